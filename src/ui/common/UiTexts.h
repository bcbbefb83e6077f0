// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The texts the windows show besides their laid-out controls: titles, menus, the status line's
// words, the notices of saving. The captions of the controls stand with their places in each
// window's layout table, those of the menus' commands with their declarations (ui/common/Commands.h). Each is named in
// the context "UiTexts" and said through Tr().
#include "ports/Wording.h"

namespace fazmer::ui {

// The main window's menus.
inline constexpr UserText kFileMenu = FAZMER_TEXT("UiTexts", "Файл");
inline constexpr UserText kViewMenu = FAZMER_TEXT("UiTexts", "Вид");
inline constexpr UserText kLanguageMenu = FAZMER_TEXT("UiTexts", "Язык");
// A language chosen in the menu: the windows speak it at once and the program starts in it next time.
inline constexpr UserText kLanguageChosen =
    FAZMER_TEXT("UiTexts", "Язык интерфейса: русский, и в следующий раз программа запустится на нем");
inline constexpr UserText kHelpMenu = FAZMER_TEXT("UiTexts", "Справка");
inline constexpr UserText kPaceMenu = FAZMER_TEXT("UiTexts", "Темп");
inline constexpr UserText kAboutProgram = FAZMER_TEXT("UiTexts", "О программе");
// «О программе»: the version goes in place of %1.
inline constexpr UserText kAboutProgramText =
    FAZMER_TEXT("UiTexts",
                "Fazmer3 %1\nЭффект Доплера на плоскости: эксперимент, графики, калькулятор.\n"
                "Свободная программа, GPL-3.0-or-later.");

// Window titles; those that name the program alone are the same in every language.
inline constexpr const char* kMainWindowTitle = "Fazmer3";
inline constexpr const char* kAboutWindowTitle = "About Fazmer3";
inline constexpr UserText kCalculatorWindowTitle = FAZMER_TEXT("UiTexts", "Калькулятор Fazmer3 ");
inline constexpr UserText kReportWindowTitle = FAZMER_TEXT("UiTexts", "Отчет Fazmer3");

// The caption of Label14 for each unit.
inline constexpr UserText kScaleCaptionMetres = FAZMER_TEXT("UiTexts", "Масштаб для рисунка,м/см");
inline constexpr UserText kScaleCaptionKilometres = FAZMER_TEXT("UiTexts", "Масштаб для рисунка,км/см");

// The buttons of a question.
inline constexpr UserText kYes = FAZMER_TEXT("UiTexts", "Да");
inline constexpr UserText kNo = FAZMER_TEXT("UiTexts", "Нет");

// Saving the picture.
inline constexpr const char* kSaveFailureTitle = "Fazmer2";
inline constexpr UserText kPictureSaveFailure = FAZMER_TEXT("UiTexts", "Ошибка сохранения изображения");
inline constexpr UserText kPictureSaved = FAZMER_TEXT("UiTexts", "Рисунок сохранен: ");
inline constexpr UserText kSavePictureDialog = FAZMER_TEXT("UiTexts", "Сохранить рисунок");

// Saving the report and its sound.
inline constexpr UserText kSaveReportDialog = FAZMER_TEXT("UiTexts", "Сохранить отчет");
inline constexpr UserText kReportFileName = FAZMER_TEXT("UiTexts", "Отчет Fazmer3.txt");
inline constexpr UserText kTextFilter = FAZMER_TEXT("UiTexts", "Текст (*.txt)");
inline constexpr UserText kReceivedPeriodsFileName = FAZMER_TEXT("UiTexts", "Периоды Fazmer3.csv");
inline constexpr UserText kSaveReceivedPeriodsDialog = FAZMER_TEXT("UiTexts", "Сохранить принятые периоды");
inline constexpr const char* kReportSaveFailureTitle = "Fazmer3";
inline constexpr UserText kReportSaveFailure = FAZMER_TEXT("UiTexts", "Ошибка сохранения отчета");
inline constexpr UserText kReportSaved = FAZMER_TEXT("UiTexts", "Отчет сохранен: ");
inline constexpr UserText kNoPeriodsSaved = FAZMER_TEXT("UiTexts", "Принятых периодов нет: ");
inline constexpr UserText kSaveSoundDialog = FAZMER_TEXT("UiTexts", "Сохранить звук отчета");
inline constexpr UserText kSoundFileName = FAZMER_TEXT("UiTexts", "Звук Fazmer3.wav");
inline constexpr UserText kWavFilter = FAZMER_TEXT("UiTexts", "Звук WAV (*.wav)");
inline constexpr UserText kSoundSaved = FAZMER_TEXT("UiTexts", "Звук отчета сохранен: ");
inline constexpr UserText kSoundSaveFailure = FAZMER_TEXT("UiTexts", "Ошибка сохранения звука");
inline constexpr UserText kNothingToHear = FAZMER_TEXT("UiTexts", "Принятых периодов нет: отчету нечего прозвучать");
inline constexpr UserText kReportSounding =
    FAZMER_TEXT("UiTexts", "Звучит отчет: тон наблюдаемой частоты, затем расчетной; Esc останавливает");

// The sound switch of the status line and the sound output.
inline constexpr UserText kSoundSwitch = FAZMER_TEXT("UiTexts", "Звук");
inline constexpr UserText kSoundSwitchToolTip = FAZMER_TEXT(
    "UiTexts", "Звук: каждый принятый период звучит тоном наблюдаемой частоты, когда приемник получает его конец");
inline constexpr UserText kVolumeToolTip = FAZMER_TEXT("UiTexts", "Громкость звука");
inline constexpr UserText kNoSoundOutput =
    FAZMER_TEXT("UiTexts", "Нет вывода звука: в системе не найдено звуковое устройство");
inline constexpr UserText kSoundOutputFailed =
    FAZMER_TEXT("UiTexts", "Звук прерван: звуковое устройство перестало принимать звук");
inline constexpr UserText kSoundNeedsRestart =
    FAZMER_TEXT("UiTexts", "Звука не будет до перезапуска программы: звуковая система перестала отвечать");
inline constexpr UserText kSoundFormatRefused =
    FAZMER_TEXT("UiTexts", "Нет вывода звука: звуковое устройство не принимает звук 16 бит, 44,1 кГц");

// Lessons: saving, opening, the recent ones.
inline constexpr const char* kLessonSaveFailureTitle = "Fazmer3";
inline constexpr UserText kLessonSaveFailure = FAZMER_TEXT("UiTexts", "Ошибка сохранения урока");
inline constexpr UserText kLessonSaved = FAZMER_TEXT("UiTexts", "Урок сохранен: ");
inline constexpr UserText kLessonOpened = FAZMER_TEXT("UiTexts", "Урок открыт: ");
inline constexpr UserText kLessonFilter = FAZMER_TEXT("UiTexts", "Уроки Fazmer3 (*.fazmer)");
inline constexpr UserText kLessonFileName = FAZMER_TEXT("UiTexts", "Урок.fazmer");
inline constexpr const char* kLessonSuffix = "fazmer";
inline constexpr UserText kSaveLessonDialog = FAZMER_TEXT("UiTexts", "Сохранить урок");
inline constexpr UserText kOpenLessonDialog = FAZMER_TEXT("UiTexts", "Открыть урок");
inline constexpr UserText kRecentLessons = FAZMER_TEXT("UiTexts", "Недавние уроки");

// The worksheet: printed, or saved as PDF.
inline constexpr UserText kExportPdfDialog = FAZMER_TEXT("UiTexts", "Экспорт в PDF");
inline constexpr const char* kPdfFilter = "PDF (*.pdf)";
inline constexpr UserText kWorksheetFileName = FAZMER_TEXT("UiTexts", "Рабочий лист Fazmer3.pdf");
inline constexpr const char* kWorksheetSaveFailureTitle = "Fazmer3";
inline constexpr UserText kWorksheetSaveFailure = FAZMER_TEXT("UiTexts", "Ошибка сохранения PDF");
inline constexpr UserText kWorksheetSaved = FAZMER_TEXT("UiTexts", "Рабочий лист сохранен: ");
inline constexpr UserText kWorksheetPrinted = FAZMER_TEXT("UiTexts", "Рабочий лист отправлен на печать: ");
inline constexpr UserText kWorksheetPrintFailure = FAZMER_TEXT("UiTexts", "Рабочий лист не удалось напечатать: ");

// The status line's pace selector; the fastest pace steps as fast as the machine goes.
inline constexpr UserText kFastestPace = FAZMER_TEXT("UiTexts", "максимально");
inline constexpr UserText kPaceLabel = FAZMER_TEXT("UiTexts", "Темп:");
inline constexpr UserText kPaceToolTip =
    FAZMER_TEXT("UiTexts", "Темп опыта: сколько секунд времени эксперимента проходит за секунду");

// The About window's notice and its button.
inline constexpr UserText kContactNotice =
    FAZMER_TEXT("UiTexts", "Замечания и предложения по программе направляйте ее автору.");
inline constexpr UserText kClose = FAZMER_TEXT("UiTexts", "Закрыть");

}  // namespace fazmer::ui
