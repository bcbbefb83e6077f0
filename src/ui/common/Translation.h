// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The texts of the core and of the windows in the language installed (ui/InterfaceLanguage.h): a
// text is found by its context and its Russian source, and one without a translation is said as
// written, in Russian.
#include <QCoreApplication>
#include <QString>
#include <string>

#include "ports/Wording.h"

namespace fazmer::ui {

inline QString Tr(const UserText& text) { return QCoreApplication::translate(text.context, text.source); }

// What the core says, as the windows say it.
class InstalledWording final : public Wording {
 public:
  std::string Say(const UserText& text) const override { return Tr(text).toStdString(); }
};

}  // namespace fazmer::ui
