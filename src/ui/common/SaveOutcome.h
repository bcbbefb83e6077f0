// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a save tells the user: the saved file's full path, or the failure with that path and the
// system's reason.
#include <QString>

#include "ui/common/FileWriting.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {

// The words of one kind of save.
struct SaveWords {
  UserText saved;            // before a saved file's path
  const char* failureTitle;  // the title of the failure's message, the program's name
  UserText failure;          // the failure's own words
};

inline constexpr SaveWords kPictureSaveWords{kPictureSaved, kSaveFailureTitle, kPictureSaveFailure};
inline constexpr SaveWords kReportSaveWords{kReportSaved, kReportSaveFailureTitle, kReportSaveFailure};
inline constexpr SaveWords kSoundSaveWords{kSoundSaved, kReportSaveFailureTitle, kSoundSaveFailure};
inline constexpr SaveWords kLessonSaveWords{kLessonSaved, kLessonSaveFailureTitle, kLessonSaveFailure};
inline constexpr SaveWords kWorksheetSaveWords{kWorksheetSaved, kWorksheetSaveFailureTitle, kWorksheetSaveFailure};
// The CSV or the sound of a page that holds no run's report: a CSV header alone, a silent WAV.
inline constexpr SaveWords kNoPeriodsSaveWords{kNoPeriodsSaved, kReportSaveFailureTitle, kReportSaveFailure};

// "Рисунок сохранен: FILE" when written; "Ошибка сохранения изображения: FILE: REASON" when not,
// in the language installed. `file` is the file's full path.
QString SaveOutcome(const SaveWords& words, const QString& file, const WriteResult& result);

}  // namespace fazmer::ui
