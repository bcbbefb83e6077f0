// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FormBuilder.h"

#include <QLineEdit>

#include "ui/windows/Twips.h"

namespace fazmer::ui {
namespace {

template <class Id>
void Place(QWidget* widget, const char* prefix, const Placed<Id>& placed) {
  widget->setObjectName(QString("%1%2").arg(prefix).arg(placed.id.number));
  widget->setGeometry(TwipsRect(placed.left, placed.top, placed.width, placed.height));
}

}  // namespace

QWidget* FormBuilder::Container(FrameId frame) const { return frame == kOnWindow ? &window_ : frames_.at(frame); }

void FormBuilder::AddFrame(const Placed<FrameId>& placed) {
  auto* frame = new QGroupBox(placed.caption, Container(placed.frame));
  frame->setFlat(true);
  Place(frame, "Frame", placed);
  frames_[placed.id] = frame;
}

void FormBuilder::AddFrames(std::span<const Placed<FrameId>> frames) {
  for (const Placed<FrameId>& frame : frames) AddFrame(frame);
}

void FormBuilder::AddButtons(std::span<const Placed<ButtonId>> buttons) {
  for (const Placed<ButtonId>& b : buttons) {
    auto* button = new QPushButton(b.caption, Container(b.frame));
    Place(button, "Command", b);
    buttons_[b.id] = button;
  }
}

void FormBuilder::AddChecks(std::span<const Placed<CheckId>> checks,
                            const std::vector<std::pair<CheckId, bool>>& ticked) {
  const std::map<CheckId, bool> starts(ticked.begin(), ticked.end());
  for (const Placed<CheckId>& c : checks) {
    auto* box = new QCheckBox(c.caption, Container(c.frame));
    box->setChecked(starts.at(c.id));
    Place(box, "Check", c);
    checks_[c.id] = box;
    controls_.AddCheck(c.id, box);
  }
}

void FormBuilder::AddOption(const Placed<OptionId>& placed) {
  auto* option = new QRadioButton(placed.caption, Container(placed.frame));
  Place(option, "Option", placed);
  options_[placed.id] = option;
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
    if (*f.label == '\0') continue;
    auto* label = new QLabel(f.label, &window_);
    label->setGeometry(TwipsRect(f.labelLeft, f.labelTop, f.left - f.labelLeft, f.height));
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

}  // namespace fazmer::ui
