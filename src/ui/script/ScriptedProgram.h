// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program as the scripted runner plays it: its windows, its shared state, the choices of the
// locale and the language, the steps of a run, and the «Файл» menu's operations without their
// dialogs. The shell, which wires the windows, gives it.
#include <QLocale>
#include <QString>
#include <functional>

#include "model/State.h"
#include "ui/common/Commands.h"
#include "ui/common/FileWriting.h"
#include "ui/common/Language.h"
#include "ui/windows/WindowSet.h"

namespace fazmer::ui {

// What a lesson and the worksheet are written to and read from, as files.
class ScriptedFiles {
 public:
  virtual ~ScriptedFiles() = default;
  // The lesson of the windows as they stand, written whole to `path`.
  virtual WriteResult WriteLesson(const QString& path) = 0;
  // Sets the windows as the lesson at `path` keeps them; true when opened.
  virtual bool OpenLesson(const QString& path) = 0;
  // The worksheet of the windows as they stand, as a PDF file.
  virtual WriteResult WritePdf(const QString& path) = 0;
};

class ScriptedProgram {
 public:
  virtual ~ScriptedProgram() = default;
  // The one shared state that every operation reads and writes.
  virtual fazmer::State& SharedState() = 0;
  virtual WindowSet& Windows() = 0;
  virtual ScriptedFiles& Files() = 0;
  // The commands' actions, the buttons' among them, as the registry declares them.
  virtual const CommandActions& Commands() const = 0;
  // The user's locale, for the numbers shown.
  virtual void SetLocale(const QLocale& locale) = 0;
  // The language the windows speak, said at once.
  virtual void SetLanguage(Language language) = 0;
  // Called after each step of the running engine with the number of that step, and when the
  // engine has left, for what is played inside a run.
  virtual void FollowSteps(std::function<void(long step)> afterStep, std::function<void()> engineLeft) = 0;
};

}  // namespace fazmer::ui
