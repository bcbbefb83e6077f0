// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A window's controls as tables: each with its id, caption, the frame it stands in, its place
// in twips and what it tells a user who asks; a button with its command, whose declaration says the rest.
// FormBuilder makes the widgets from them.
#include <span>

#include "ports/ControlIds.h"
#include "ui/common/Commands.h"

namespace fazmer::ui {

// The frame of a control that stands on the window itself.
inline constexpr FrameId kOnWindow{0};

// `hint` says what the control is or does, with the unit: its tooltip and what a screen reader
// describes it with. `keys` is a shortcut in QKeySequence's portable form ("Alt+Y"), which its
// tooltip names; a frame has neither.
template <class Id>
struct Placed {
  Id id;
  const char* caption;
  FrameId frame;
  int left, top, width, height;
  const char* hint = "";
  const char* keys = "";
};

// A button: the command it gives (with its caption, hint, keys and button id), where it stands.
struct PlacedButton {
  const CommandDeclaration& command;
  FrameId frame;
  int left, top, width, height;
};

// A field on the window and the label on its left, from labelLeft up to the field and as high
// as the field; a field with an empty label has none. A screen reader calls the field by its
// label without the blanks and the "=" around it, or by `name` when one is given.
struct PlacedField {
  FieldId id;
  int left, top, width, height;
  const char* label;
  int labelLeft, labelTop;
  const char* hint;
  const char* name = "";
};

// A label of its own on the window, by its object name; its text wraps.
struct PlacedLabel {
  const char* name;
  const char* caption;
  int left, top, width, height;
};

// The tables of one window; a kind of control it has none of stays empty. Their texts are written
// in Russian and marked for the translators' tools in the table's context, in which FormBuilder
// finds their translations.
struct FormTable {
  const char* context;
  std::span<const Placed<FrameId>> frames = {};
  std::span<const PlacedButton> buttons = {};
  std::span<const Placed<CheckId>> checks = {};
  std::span<const Placed<OptionId>> options = {};
  std::span<const PlacedField> fields = {};
  std::span<const PlacedLabel> labels = {};
};

}  // namespace fazmer::ui
