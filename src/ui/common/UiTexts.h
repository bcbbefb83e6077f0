// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The texts the windows show besides their laid-out controls: titles, menus, the status line's
// words, the notices of saving. The captions of the controls stand with their places in each
// window's layout table.

namespace fazmer::ui {

// The main window's menus.
inline constexpr const char* kFileMenu = "Файл";
inline constexpr const char* kViewMenu = "Вид";
inline constexpr const char* kHelpMenu = "Справка";
inline constexpr const char* kPaceMenu = "Темп";
inline constexpr const char* kSavePictureNumbered = "Сохранить рисунок (график) в FazmerN.bmp";
inline constexpr const char* kAboutProgram = "О программе";
// «О программе»: the version goes in place of %1.
inline constexpr const char* kAboutProgramText =
    "Fazmer3 %1\nЭффект Доплера на плоскости: эксперимент, графики, калькулятор.\n"
    "Свободная программа, GPL-3.0-or-later.";

// Window titles.
inline constexpr const char* kMainWindowTitle = "Fazmer3";
inline constexpr const char* kAboutWindowTitle = "About Fazmer3";
inline constexpr const char* kCalculatorWindowTitle = "Калькулятор Fazmer3 ";
inline constexpr const char* kReportWindowTitle = "Отчет Fazmer3";

// The caption of Label14 for each unit.
inline constexpr const char* kScaleCaptionMetres = "Масштаб для рисунка,м/см";
inline constexpr const char* kScaleCaptionKilometres = "Масштаб для рисунка,км/см";

// The buttons of a question.
inline constexpr const char* kYes = "Да";
inline constexpr const char* kNo = "Нет";

// Saving the picture.
inline constexpr const char* kSaveFailureTitle = "Fazmer2";
inline constexpr const char* kPictureSaveFailure = "Ошибка сохранения изображения";
inline constexpr const char* kPictureSaved = "Рисунок сохранен: ";
inline constexpr const char* kCopyPicture = "Копировать рисунок";
inline constexpr const char* kSavePictureAs = "Сохранить рисунок как...";
inline constexpr const char* kSavePictureDialog = "Сохранить рисунок";

// The report window's menu and its saving.
inline constexpr const char* kCopyReport = "Копировать отчет";
inline constexpr const char* kSaveReportText = "Сохранить отчет как текст...";
inline constexpr const char* kSaveReportDialog = "Сохранить отчет";
inline constexpr const char* kSaveReceivedPeriods = "Сохранить принятые периоды в CSV...";
inline constexpr const char* kSaveReceivedPeriodsDialog = "Сохранить принятые периоды";
inline constexpr const char* kClearReport = "Очистить отчет";
inline constexpr const char* kZoomIn = "Крупнее";
inline constexpr const char* kZoomOut = "Мельче";
inline constexpr const char* kZoomReset = "Обычный размер";
inline constexpr const char* kReportSaveFailureTitle = "Fazmer3";
inline constexpr const char* kReportSaveFailure = "Ошибка сохранения отчета";
inline constexpr const char* kReportSaved = "Отчет сохранен: ";
inline constexpr const char* kNoPeriodsSaved = "Принятых периодов нет: ";
inline constexpr const char* kPlayReport = "Прослушать отчет";
inline constexpr const char* kSaveSound = "Сохранить звук...";
inline constexpr const char* kSaveSoundDialog = "Сохранить звук отчета";
inline constexpr const char* kSoundSaved = "Звук отчета сохранен: ";
inline constexpr const char* kSoundSaveFailure = "Ошибка сохранения звука";
inline constexpr const char* kNothingToHear = "Принятых периодов нет: отчету нечего прозвучать";
inline constexpr const char* kReportSounding =
    "Звучит отчет: тон наблюдаемой частоты, затем расчетной; Esc останавливает";

// The sound switch of the status line and the sound output.
inline constexpr const char* kSoundSwitch = "Звук";
inline constexpr const char* kSoundSwitchToolTip =
    "Звук: каждый принятый период звучит тоном наблюдаемой частоты, когда приемник получает его конец";
inline constexpr const char* kVolumeToolTip = "Громкость звука";
inline constexpr const char* kNoSoundOutput = "Нет вывода звука: в системе не найдено звуковое устройство";
inline constexpr const char* kSoundOutputFailed = "Звук прерван: звуковое устройство перестало принимать звук";
inline constexpr const char* kSoundFormatRefused =
    "Нет вывода звука: звуковое устройство не принимает звук 16 бит, 44,1 кГц";

// The status line's pace selector; the fastest pace steps as fast as the machine goes.
inline constexpr const char* kFastestPace = "максимально";
inline constexpr const char* kPaceLabel = "Темп:";
inline constexpr const char* kPaceToolTip = "Темп опыта: сколько секунд времени эксперимента проходит за секунду";

// The About window's notice and its button.
inline constexpr const char* kContactNotice = "Замечания и предложения по программе направляйте ее автору.";
inline constexpr const char* kClose = "Закрыть";

}  // namespace fazmer::ui
