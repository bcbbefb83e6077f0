// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every text a window shows or says: its title, each widget's caption, label, title, items,
// text, tooltip and what a screen reader names and describes it with, and each action's text and
// tips, the menus' included, each with the widget or action it belongs to.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWidget>
#include <string>
#include <vector>

namespace fazmer::test {

struct ShownText {
  QString where;  // "Command1 text", "Text12 tooltip", ...
  QString text;
};

inline void AddShown(std::vector<ShownText>& texts, const QString& where, const QString& text) {
  if (!text.isEmpty()) texts.push_back({where, text});
}

inline void AddShownAction(std::vector<ShownText>& texts, const QString& owner, QAction& action) {
  const QString where = owner + " action " + action.objectName();
  AddShown(texts, where + " text", action.text());
  AddShown(texts, where + " tooltip", action.toolTip());
  AddShown(texts, where + " status tip", action.statusTip());
}

// The texts of every action that `owner` holds, wherever it is shown.
inline void AddShownActions(std::vector<ShownText>& texts, QObject& owner) {
  for (QAction* action : owner.findChildren<QAction*>()) AddShownAction(texts, owner.objectName(), *action);
}

inline std::vector<ShownText> ShownTexts(QWidget& window) {
  std::vector<ShownText> texts;
  AddShownActions(texts, window);
  AddShown(texts, window.objectName() + " title", window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    AddShown(texts, name + " tooltip", widget->toolTip());
    AddShown(texts, name + " accessible name", widget->accessibleName());
    AddShown(texts, name + " accessible description", widget->accessibleDescription());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) AddShown(texts, name + " text", button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) AddShown(texts, name + " text", label->text());
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) AddShown(texts, name + " title", frame->title());
    if (auto* field = qobject_cast<QLineEdit*>(widget)) AddShown(texts, name + " text", field->text());
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) AddShown(texts, name + " text", text->toPlainText());
    if (auto* menu = qobject_cast<QMenu*>(widget)) AddShown(texts, name + " title", menu->title());
    if (auto* list = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < list->count(); ++i) AddShown(texts, name + " item", list->itemText(i));
    for (QAction* action : widget->actions()) AddShownAction(texts, name, *action);
  }
  return texts;
}

// The texts that hold a Cyrillic letter, one a line, for a failure's message.
inline std::string Cyrillic(const std::vector<ShownText>& texts) {
  static const QRegularExpression kCyrillic("[\\x{0400}-\\x{04FF}]");
  std::string found;
  for (const ShownText& shown : texts)
    if (shown.text.contains(kCyrillic)) found += (shown.where + ": " + shown.text).toStdString() + "\n";
  return found;
}

}  // namespace fazmer::test
