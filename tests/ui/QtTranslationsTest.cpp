// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Qt's own texts in the Russian interface: a field's context menu and the file dialog speak
// Russian with the installed translations, and stay English, silently, without them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <ostream>

#include "Printers.h"
#include "QtPrinters.h"
#include "ui/QtTranslations.h"

namespace fazmer::test {
namespace {

// Each row gives the folder to load translations from, chosen by installed, and the texts expected
// afterwards. The test loads the translator first, then builds a line edit and a file dialog and
// compares their texts with the row. Mnemonic marks count in the comparison, so "&Undo" and "Undo"
// would differ.
struct TranslationCase {
  const char* name;
  bool installed;  // the installed Qt's translations, or a folder without them
  QStringList menu;
  QString fileName, lookIn, save, cancel;
  friend void PrintTo(const TranslationCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("installed", c.installed)("menu", c.menu)("save", c.save);
  }
};

// A message handler is a plain function pointer and cannot capture, so the messages gather in this
// variable, shared by the rows.
QStringList Messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { Messages << message; }

// The context menu's entries without their shortcuts.
QStringList MenuTexts(QLineEdit& field) {
  // The caller owns the menu that Qt creates here, so the pointer deletes it.
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  // Qt puts the shortcut after a tab: "&Undo\tCtrl+Z" gives "&Undo". With the separators left out,
  // seven entries remain, in menu order.
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  return texts;
}

QString LabelText(const QFileDialog& dialog, const char* name) {
  auto* label = dialog.findChild<QLabel*>(name);
  // A missing label gives an empty string, so the comparison fails instead of the test crashing.
  return label ? label->text() : QString();
}

class QtTranslationsTest : public testing::TestWithParam<TranslationCase> {};

TEST_P(QtTranslationsTest, FieldMenuAndFileDialog) {
  const TranslationCase& c = GetParam();
  QTemporaryDir empty;
  Messages.clear();
  // Collecting covers the loading alone; the former handler returns before any widget is made, so
  // their messages are not counted.
  QtMessageHandler previous = qInstallMessageHandler(Collect);
  // The translator must outlive the widgets' checks. Its destructor removes it from the
  // application, so the next row starts without it.
  std::unique_ptr<QTranslator> translator(
      ui::InstallQtTranslations(*qApp, c.installed ? ui::InstalledQtTranslations() : empty.path()));
  qInstallMessageHandler(previous);
  EXPECT_EQ(translator != nullptr, c.installed);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();

  QLineEdit field;
  EXPECT_EQ(MenuTexts(field), c.menu);
  QFileDialog dialog(nullptr, "Сохранить рисунок как");
  // A native dialog would have none of the child widgets looked up below by object name.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // This mode gives the box its Save button; without it button(Save) would be null below.
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(LabelText(dialog, "fileNameLabel"), c.fileName);
  EXPECT_EQ(LabelText(dialog, "lookInLabel"), c.lookIn);
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), c.save);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), c.cancel);
}

// The first row fails, and is not skipped, where Qt's Russian translations are not installed.
INSTANTIATE_TEST_SUITE_P(Folders, QtTranslationsTest,
                         testing::Values(TranslationCase{"Installed",
                                                         true,
                                                         {"&Отменить действие", "&Повторить действие", "&Вырезать",
                                                          "&Копировать", "В&ставить", "Удалить", "Выделить всё"},
                                                         "&Имя файла:",
                                                         "Перейти к:",
                                                         "&Сохранить",
                                                         "Отмена"},
                                         TranslationCase{
                                             "Missing",
                                             false,
                                             {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"},
                                             "File &name:",
                                             "Look in:",
                                             "&Save",
                                             "Cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
