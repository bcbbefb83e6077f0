// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FormBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <algorithm>

#include "ui/windows/Twips.h"

namespace fazmer::ui {
namespace {

template <class Id>
void NameAndPlace(QWidget* widget, const char* prefix, const Placed<Id>& placed) {
  widget->setObjectName(QString("%1%2").arg(prefix).arg(placed.id.number));
  widget->setGeometry(TwipsRect(placed.left, placed.top, placed.width, placed.height));
}

// A text of the table of `context` in the language installed.
QString Said(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// A label as a screen reader says it: "T, с =" is "T, с".
QString NameOfLabel(const QString& label) {
  QString name = label.trimmed();
  if (name.endsWith('=')) name.chop(1);
  return name.trimmed();
}

}  // namespace

template <class Id>
void FormBuilder::Caption(QAbstractButton* button, const Placed<Id>& placed) {
  texts_.Add([context = context_, button, &placed] {
    const QString hint = Said(context, placed.hint);
    button->setText(Said(context, placed.caption));
    // The hint tells what the control is or does, and a screen reader describes it so.
    button->setToolTip(NamingKey(hint, QKeySequence(placed.keys)));
    button->setAccessibleDescription(hint);
  });
}

template <class Id>
void FormBuilder::CaptionToggle(QAbstractButton* button, const Placed<Id>& placed) {
  Caption(button, placed);
  // A check box's or an option's shortcut toggles it as a click does.
  if (*placed.keys != '\0') button->setShortcut(QKeySequence(placed.keys));
}

void FormBuilder::AddTabStop(QWidget* widget, FrameId container, ReadPlace place, std::optional<FrameId> frame) {
  tabStops_.push_back({widget, container, place, frame});
}

QWidget* FormBuilder::Container(FrameId frame) const { return frame == kOnWindow ? &window_ : frames_.at(frame); }

void FormBuilder::AddFrame(const Placed<FrameId>& placed) {
  auto* frame = new QGroupBox(Container(placed.frame));
  texts_.Add([context = context_, frame, &placed] { frame->setTitle(Said(context, placed.caption)); });
  frame->setFlat(true);
  NameAndPlace(frame, "Frame", placed);
  frames_[placed.id] = frame;
  AddTabStop(frame, placed.frame, {placed.left, placed.top, placed.height}, placed.id);
}

void FormBuilder::AddFrames(std::span<const Placed<FrameId>> frames) {
  for (const Placed<FrameId>& frame : frames) AddFrame(frame);
}

void FormBuilder::AddButtons(std::span<const PlacedButton> buttons) {
  for (const PlacedButton& b : buttons) {
    const ButtonId id = b.command.button.id;
    auto* button = new QPushButton(Container(b.frame));
    button->setObjectName(ButtonName(id));
    button->setGeometry(TwipsRect(b.left, b.top, b.width, b.height));
    QAction* command = MakeCommand(b.command, &window_);
    // The shortcut works wherever the focus is in the window, a field included.
    window_.addAction(command);
    auto show = [button, command] {
      button->setText(command->iconText());
      button->setToolTip(command->toolTip());
      button->setAccessibleDescription(command->statusTip());
    };
    show();
    QObject::connect(command, &QAction::changed, button, show);
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    QObject::connect(command, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    buttons_[id] = button;
    commands_[id] = command;
    declared_[b.command.id] = command;
    AddTabStop(button, b.frame, {b.left, b.top, b.height});
  }
}

void FormBuilder::AddCommandsTo(CommandActions& commands) const {
  for (auto [id, command] : declared_) commands.Add(id, *command);
}

void FormBuilder::AddChecks(std::span<const Placed<CheckId>> checks,
                            const std::vector<std::pair<CheckId, bool>>& ticked) {
  const std::map<CheckId, bool> starts(ticked.begin(), ticked.end());
  for (const Placed<CheckId>& c : checks) {
    auto* box = new QCheckBox(Container(c.frame));
    box->setChecked(starts.at(c.id));
    NameAndPlace(box, "Check", c);
    CaptionToggle(box, c);
    checks_[c.id] = box;
    AddTabStop(box, c.frame, {c.left, c.top, c.height});
    controls_.AddCheck(c.id, box);
  }
}

void FormBuilder::AddOption(const Placed<OptionId>& placed) {
  auto* option = new QRadioButton(Container(placed.frame));
  NameAndPlace(option, "Option", placed);
  CaptionToggle(option, placed);
  options_[placed.id] = option;
  AddTabStop(option, placed.frame, {placed.left, placed.top, placed.height});
  controls_.AddOption(placed.id, option);
}

void FormBuilder::SelectFirstOptions(const std::vector<std::vector<OptionId>>& groups) {
  for (const std::vector<OptionId>& group : groups) options_.at(group.front())->setChecked(true);
}

void FormBuilder::AddOptions(std::span<const Placed<OptionId>> options,
                             const std::vector<std::vector<OptionId>>& groups) {
  for (const Placed<OptionId>& option : options) AddOption(option);
  SelectFirstOptions(groups);
}

void FormBuilder::AddFramesWithOptions(std::span<const Placed<FrameId>> frames,
                                       std::span<const Placed<OptionId>> options,
                                       const std::vector<std::vector<OptionId>>& groups) {
  for (const Placed<FrameId>& frame : frames) {
    AddFrame(frame);
    for (const Placed<OptionId>& option : options)
      if (option.frame == frame.id) AddOption(option);
  }
  SelectFirstOptions(groups);
}

void FormBuilder::AddFields(std::span<const PlacedField> fields, const std::vector<TextDefault>& defaults) {
  std::map<FieldId, const char*> texts;
  for (const TextDefault& d : defaults) texts[d.field] = d.text;
  for (const PlacedField& f : fields) {
    auto* edit = new QLineEdit(texts.at(f.id), &window_);
    edit->setCursorPosition(0);  // a default shows from its first character, as every write does
    edit->setObjectName(QString("Text%1").arg(f.id.number));
    edit->setGeometry(TwipsRect(f.left, f.top, f.width, f.height));
    controls_.AddText(f.id, edit);
    AddTabStop(edit, kOnWindow, {f.left, f.top, f.height});
    QLabel* label = nullptr;
    if (*f.label != '\0') {
      label = new QLabel(&window_);
      label->setGeometry(TwipsRect(f.labelLeft, f.labelTop, f.left - f.labelLeft, f.height));
      label->setBuddy(edit);
      fieldLabels_[f.id] = label;
    }
    texts_.Add([context = context_, edit, label, &f] {
      const QString hint = Said(context, f.hint);
      edit->setAccessibleName(*f.name != '\0' ? Said(context, f.name) : NameOfLabel(Said(context, f.label)));
      edit->setAccessibleDescription(hint);
      edit->setToolTip(hint);
      if (!label) return;
      label->setText(Said(context, f.label));
      label->setToolTip(hint);
    });
  }
}

void FormBuilder::AddLabels(std::span<const PlacedLabel> labels) {
  for (const PlacedLabel& l : labels) {
    auto* label = new QLabel(&window_);
    texts_.Add([context = context_, label, &l] { label->setText(Said(context, l.caption)); });
    label->setObjectName(l.name);
    label->setWordWrap(true);
    // A text wrapped beyond the window's edge would be cut by it: the label ends at the edge.
    QRect place = TwipsRect(l.left, l.top, l.width, l.height);
    place.setRight(std::min(place.right(), window_.width() - 1));
    label->setGeometry(place);
  }
}

void FormBuilder::AppendInReadingOrder(FrameId container, std::vector<QWidget*>& order) const {
  std::vector<const TabStop*> stops;
  std::vector<ReadPlace> places;
  for (const TabStop& stop : tabStops_) {
    if (stop.container != container) continue;
    stops.push_back(&stop);
    places.push_back(stop.place);
  }
  for (std::size_t k : ReadingOrder(places)) {
    if (stops[k]->frame)
      AppendInReadingOrder(*stops[k]->frame, order);
    else
      order.push_back(stops[k]->widget);
  }
}

void FormBuilder::SetTabOrderByPlaces() {
  std::vector<QWidget*> order;
  AppendInReadingOrder(kOnWindow, order);
  // Qt leaves a pair alone when the second already comes next of the widgets that take the
  // focus, counting round the window's ring: a control still in front of the first would come
  // "next" after the last and stay in front. While the window itself takes the focus it stands
  // between them, and the ring starts with the first control.
  const Qt::FocusPolicy windowPolicy = window_.focusPolicy();
  window_.setFocusPolicy(Qt::TabFocus);
  for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
  window_.setFocusPolicy(windowPolicy);
}

}  // namespace fazmer::ui
