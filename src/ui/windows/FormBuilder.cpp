// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FormBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>

#include "ui/windows/Twips.h"

namespace fazmer::ui {
namespace {

template <class Id>
void Place(QWidget* widget, const char* prefix, const Placed<Id>& placed) {
  widget->setObjectName(QString("%1%2").arg(prefix).arg(placed.id.number));
  widget->setGeometry(TwipsRect(placed.left, placed.top, placed.width, placed.height));
}

// The hint as the tooltip, naming the shortcut, and as what a screen reader describes it with.
template <class Id>
void Explain(QAbstractButton* button, const Placed<Id>& placed) {
  QString tip = placed.hint;
  if (*placed.keys != '\0') tip += QString(" (%1)").arg(QKeySequence(placed.keys).toString(QKeySequence::NativeText));
  button->setToolTip(tip);
  button->setAccessibleDescription(placed.hint);
}

// A check box or an option: its shortcut toggles it as a click does.
template <class Id>
void ExplainToggle(QAbstractButton* button, const Placed<Id>& placed) {
  Explain(button, placed);
  if (*placed.keys != '\0') button->setShortcut(QKeySequence(placed.keys));
}

// A label as a screen reader says it: "T, с =" is "T, с".
QString NameOfLabel(const char* label) {
  QString name = QString(label).trimmed();
  if (name.endsWith('=')) name.chop(1);
  return name.trimmed();
}

}  // namespace

void FormBuilder::AddTabStop(QWidget* widget, FrameId container, ReadPlace place, std::optional<FrameId> frame) {
  tabStops_.push_back({widget, container, place, frame});
}

QWidget* FormBuilder::Container(FrameId frame) const { return frame == kOnWindow ? &window_ : frames_.at(frame); }

void FormBuilder::AddFrame(const Placed<FrameId>& placed) {
  auto* frame = new QGroupBox(placed.caption, Container(placed.frame));
  frame->setFlat(true);
  Place(frame, "Frame", placed);
  frames_[placed.id] = frame;
  AddTabStop(frame, placed.frame, {placed.left, placed.top, placed.height}, placed.id);
}

void FormBuilder::AddFrames(std::span<const Placed<FrameId>> frames) {
  for (const Placed<FrameId>& frame : frames) AddFrame(frame);
}

QAction* FormBuilder::MakeCommand(QPushButton& button, const Placed<ButtonId>& placed) {
  auto* command = new QAction(placed.caption, &window_);
  command->setObjectName(button.objectName());
  command->setToolTip(button.toolTip());
  command->setStatusTip(placed.hint);
  if (*placed.keys != '\0') command->setShortcut(QKeySequence(placed.keys));
  // The shortcut works wherever the focus is in the window, a field included.
  command->setShortcutContext(Qt::WindowShortcut);
  window_.addAction(command);
  QObject::connect(&button, &QPushButton::clicked, command, &QAction::trigger);
  QObject::connect(command, &QAction::enabledChanged, &button, &QPushButton::setEnabled);
  return command;
}

void FormBuilder::AddButtons(std::span<const Placed<ButtonId>> buttons) {
  for (const Placed<ButtonId>& b : buttons) {
    auto* button = new QPushButton(b.caption, Container(b.frame));
    Place(button, "Command", b);
    Explain(button, b);
    buttons_[b.id] = button;
    commands_[b.id] = MakeCommand(*button, b);
    AddTabStop(button, b.frame, {b.left, b.top, b.height});
  }
}

void FormBuilder::AddChecks(std::span<const Placed<CheckId>> checks,
                            const std::vector<std::pair<CheckId, bool>>& ticked) {
  const std::map<CheckId, bool> starts(ticked.begin(), ticked.end());
  for (const Placed<CheckId>& c : checks) {
    auto* box = new QCheckBox(c.caption, Container(c.frame));
    box->setChecked(starts.at(c.id));
    Place(box, "Check", c);
    ExplainToggle(box, c);
    checks_[c.id] = box;
    AddTabStop(box, c.frame, {c.left, c.top, c.height});
    controls_.AddCheck(c.id, box);
  }
}

void FormBuilder::AddOption(const Placed<OptionId>& placed) {
  auto* option = new QRadioButton(placed.caption, Container(placed.frame));
  Place(option, "Option", placed);
  ExplainToggle(option, placed);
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
    edit->setAccessibleName(*f.name != '\0' ? QString(f.name) : NameOfLabel(f.label));
    edit->setAccessibleDescription(f.hint);
    edit->setToolTip(f.hint);
    controls_.AddText(f.id, edit);
    AddTabStop(edit, kOnWindow, {f.left, f.top, f.height});
    if (*f.label == '\0') continue;
    auto* label = new QLabel(f.label, &window_);
    label->setGeometry(TwipsRect(f.labelLeft, f.labelTop, f.left - f.labelLeft, f.height));
    label->setBuddy(edit);
    label->setToolTip(f.hint);
    fieldLabels_[f.id] = label;
  }
}

void FormBuilder::AddLabels(std::span<const PlacedLabel> labels) {
  for (const PlacedLabel& l : labels) {
    auto* label = new QLabel(l.caption, &window_);
    label->setObjectName(l.name);
    label->setWordWrap(true);
    label->setGeometry(TwipsRect(l.left, l.top, l.width, l.height));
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
