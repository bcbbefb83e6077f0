// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Makes a window's frames, buttons, check boxes, options, fields and labels from its tables
// (ui/windows/FormTable.h) with the defaults its core declares, and keeps them by their ids. The
// Tab key goes through the controls in the order they are made until SetTabOrderByPlaces. Their
// captions, tooltips and names are the tables' texts in the language installed, said again by
// the window's texts when it changes; a button's are its command's, which follow the language themselves.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/TextDefault.h"
#include "ui/common/Commands.h"
#include "ui/common/WindowTexts.h"
#include "ui/windows/FormTable.h"
#include "ui/windows/ReadingOrder.h"
#include "ui/windows/WidgetControls.h"

namespace fazmer::ui {

class FormBuilder {
 public:
  // Controls are made on `window` and handed to `controls`, the core's view of them; their texts
  // are those of the table of `context` (FormTable::context) in the language installed.
  FormBuilder(QWidget& window, WidgetControls& controls, const char* context = "")
      : window_(window), controls_(controls), context_(context) {}

  void AddFrames(std::span<const Placed<FrameId>> frames);
  void AddButtons(std::span<const PlacedButton> buttons);
  void AddChecks(std::span<const Placed<CheckId>> checks, const std::vector<std::pair<CheckId, bool>>& ticked);
  // The options, and in each group its first option selected.
  void AddOptions(std::span<const Placed<OptionId>> options, const std::vector<std::vector<OptionId>>& groups);
  // The frames, each made just before the options in it; the groups as AddOptions selects them.
  void AddFramesWithOptions(std::span<const Placed<FrameId>> frames, std::span<const Placed<OptionId>> options,
                            const std::vector<std::vector<OptionId>>& groups);
  // The fields with their default texts, each with its label.
  void AddFields(std::span<const PlacedField> fields, const std::vector<TextDefault>& defaults);
  void AddLabels(std::span<const PlacedLabel> labels);
  // The Tab key then goes through the controls made so far in reading order by their places
  // (ui/windows/ReadingOrder.h), each frame's controls where the frame stands.
  void SetTabOrderByPlaces();
  // Says every text of the controls made so far again, in the language installed now.
  void SayAgain() const { texts_.SayAgain(); }

  QPushButton* Button(ButtonId button) const { return buttons_.at(button); }
  // A button's command, made once from its declaration, for the menus and the keyboard to share with the button:
  // a click on the button triggers it, and the button shows its texts and is enabled while it is.
  QAction* Command(ButtonId button) const { return commands_.at(button); }
  const std::map<ButtonId, QPushButton*>& Buttons() const { return buttons_; }
  // The buttons' commands, by the ids of their declarations.
  void AddCommandsTo(CommandActions& commands) const;
  QCheckBox* Check(CheckId box) const { return checks_.at(box); }
  QRadioButton* Option(OptionId option) const { return options_.at(option); }
  // The labels beside the fields, by their fields; the builder gives them no names.
  const std::map<FieldId, QLabel*>& FieldLabels() const { return fieldLabels_; }

 private:
  QWidget* Container(FrameId frame) const;
  // A button's, check box's or option's caption and hint.
  template <class Id>
  void Caption(QAbstractButton* button, const Placed<Id>& placed);
  template <class Id>
  void CaptionToggle(QAbstractButton* button, const Placed<Id>& placed);
  void AddFrame(const Placed<FrameId>& placed);
  void AddOption(const Placed<OptionId>& placed);
  void SelectFirstOptions(const std::vector<std::vector<OptionId>>& groups);
  // A control, or a frame with the controls in it, as the tab order meets it.
  struct TabStop {
    QWidget* widget;
    FrameId container;
    ReadPlace place;
    std::optional<FrameId> frame;  // the frame's own id when the stop is a frame
  };
  void AddTabStop(QWidget* widget, FrameId container, ReadPlace place, std::optional<FrameId> frame = std::nullopt);
  void AppendInReadingOrder(FrameId container, std::vector<QWidget*>& order) const;

  QWidget& window_;
  WidgetControls& controls_;
  const char* context_;
  WindowTexts texts_;
  std::map<FrameId, QGroupBox*> frames_;
  std::map<ButtonId, QPushButton*> buttons_;
  std::map<ButtonId, QAction*> commands_;
  std::map<CommandId, QAction*> declared_;
  std::map<CheckId, QCheckBox*> checks_;
  std::map<OptionId, QRadioButton*> options_;
  std::map<FieldId, QLabel*> fieldLabels_;
  std::vector<TabStop> tabStops_;
};

}  // namespace fazmer::ui
