// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Texts that follow the language: said at once and again each time a translation is installed or removed, which Qt
// tells the application at once by its LanguageChange event, for as long as their owner lives.
#include <QObject>
#include <functional>

namespace fazmer::ui {

void FollowLanguage(QObject& owner, std::function<void()> say);

}  // namespace fazmer::ui
