// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The language the user reads. Russian is the source: every text the core shows is written in
// Russian and named by its context (the file or table that holds it) and that Russian text, and
// the toolkit says it in the language the user chose, finding it by that name and never by its
// words. A text the core hands on whole (a message) crosses its port so named; a text the core
// builds with numbers (the report, the status line's account) is said piece by piece through
// `Wording`, its fixed words by their names, so that the numbers keep their own form.
#include <string>

namespace fazmer {

// A text the user reads, by its name: where it belongs and its Russian source.
struct UserText {
  const char* context;
  const char* source;
};

// Names a text and marks it for the translators' tools (lupdate takes it for QT_TRANSLATE_NOOP),
// which collect every text so marked into the translations.
#define FAZMER_TEXT(context, source) (::fazmer::UserText{context, source})

class Wording {
 public:
  virtual ~Wording() = default;
  // The text in the user's language; a text without a translation there is said as written.
  virtual std::string Say(const UserText& text) const = 0;
};

// The source language: every text as written.
class RussianWording final : public Wording {
 public:
  std::string Say(const UserText& text) const override { return text.source; }
};

// The wording of whatever chooses no language (the tests, the benchmarks): Russian.
inline const RussianWording kRussianWording;

}  // namespace fazmer
