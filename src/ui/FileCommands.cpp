// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/FileCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "model/RunEnding.h"
#include "ui/InterfaceLanguage.h"
#include "ui/common/Commands.h"
#include "ui/common/FollowLanguage.h"
#include "ui/common/SaveDialog.h"
#include "ui/common/SaveOutcome.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/compare/ComparisonChart.h"
#include "ui/compare/ComparisonTexts.h"
#include "ui/lesson/LessonWindows.h"
#include "ui/lesson/RecentLessons.h"
#include "ui/picture/PictureFont.h"

namespace fazmer::ui {
namespace {

// A group's caption and the caption of the option chosen in it, as the window shows them.
std::pair<QString, QString> Chosen(const MainWindowForm& form1, const std::vector<OptionId>& group) {
  // Reads the choice off the window itself, so both strings come out in the language the window
  // shows at that moment. The search stops at the first checked button.
  for (OptionId option : group) {
    const QRadioButton* radio = form1.OptionButton(option);
    if (!radio->isChecked()) continue;
    // The group's caption is found through the button's parent, so a button that does not sit
    // directly in a group box gives an empty caption but still its own text.
    const auto* frame = qobject_cast<const QGroupBox*>(radio->parentWidget());
    return {frame ? frame->title() : QString(), radio->text()};
  }
  // With no option checked both strings are empty; the worksheet then still gets a pair for the
  // group, a blank one.
  return {};
}

}  // namespace

// Makes the four commands and the recent lessons menu, and connects each to its private handler.
// The menu is a child of the main window, not of this object, so `app` must already have its
// window set and Form1 when this runs.
FileCommands::FileCommands(FileCommandsHost& app, QObject* parent)
    : QObject(parent),
      app_(app),
      openLesson_(MakeCommand(CommandId::kOpenLesson, this)),
      saveLesson_(MakeCommand(CommandId::kSaveLesson, this)),
      recentLessons_(new QMenu(&app.Windows().Form1())),
      print_(MakeCommand(CommandId::kPrint, this)),
      exportPdf_(MakeCommand(CommandId::kExportPdf, this)) {
  recentLessons_->setObjectName("RecentLessonsMenu");
  FollowLanguage(*recentLessons_, [this] { recentLessons_->setTitle(Tr(kRecentLessons)); });
  // The lessons opened last open while a lesson may be opened.
  connect(openLesson_, &QAction::enabledChanged, this, [this] { ListRecentLessons(); });
  connect(openLesson_, &QAction::triggered, this, [this] { AskAndOpenLesson(); });
  connect(saveLesson_, &QAction::triggered, this, [this] { AskAndSaveLesson(); });
  connect(print_, &QAction::triggered, this, [this] { AskAndPrint(); });
  connect(exportPdf_, &QAction::triggered, this, [this] { AskAndExportPdf(); });
  // The list is made again just before it is seen. That alone is not enough: a disabled submenu
  // does not open, so the calls after a save, after an opening and on a change of the open command
  // are what enable it again.
  connect(recentLessons_, &QMenu::aboutToShow, this, [this] { ListRecentLessons(); });
  ListRecentLessons();
}

// Collects the windows, the calculator if there is one, and the shared v0 into a text and writes
// it. Only a successful write puts the path among the recent lessons; reporting a failure is left
// to the caller, which gets the result.
WriteResult FileCommands::WriteLesson(const QString& path) {
  MainWindowForm& form1 = app_.Windows().Form1();
  const Lesson lesson = LessonOf(form1, app_.Windows().Form3(), app_.SharedState().v0);
  const std::string text = LessonText(lesson, CaptionsOf(form1, app_.Windows().Form3()), app_.Numbers(),
                                      FAZMER3_VERSION, QDateTime::currentDateTime());
  WriteResult result = WriteWholeFile(path, QByteArray::fromStdString(text));
  if (result) {
    RememberLesson(path);
    ListRecentLessons();
  }
  return result;
}

bool FileCommands::OpenLesson(const QString& path) {
  // Messages name the file by its absolute path, so a relative path given by a script or a command
  // line is still shown in full.
  const QString file = QFileInfo(path).absoluteFilePath();
  const LessonReading reading = ReadLessonFile(path);
  // The refusal comes before the stopped run is ended and before any field is set, which is what
  // keeps the windows and the run as they were.
  if (!reading.lesson) {
    const std::string text = LessonRefusalText(file, reading.refusal);
    app_.ShowOutcome(QString::fromStdString(text), file);
    app_.Boxes().Show(app_.Windows().Form1(), MessageKind::Warning, kMainWindowTitle, text);
    return false;
  }
  // A lesson sets v0 and the fields anew: a stopped run would go on with another v0.
  EndStoppedRun(app_.SharedState(), RunState::kLessonEnd, app_.Loop());
  // The calculator is passed as a function, so it is shown only if the lesson asks for it. Form3
  // is dereferenced right after ShowCalculator, which therefore has to leave it existing.
  ApplyLesson(*reading.lesson, app_.Windows().Form1(), app_.SharedState().v0, [this]() -> CalculatorForm& {
    app_.Windows().ShowCalculator();
    return *app_.Windows().Form3();
  });
  RememberLesson(path);
  ListRecentLessons();
  app_.ShowOutcome(Tr(kLessonOpened) + file, file);
  return true;
}

WorksheetContent FileCommands::Worksheet() const {
  MainWindowForm& form1 = app_.Windows().Form1();
  WorksheetContent content;
  const QLocale language(InstalledLanguage() == Language::kEnglish ? QLocale::English : QLocale::Russian);
  content.date = language.toString(QDateTime::currentDateTime(), "d MMMM yyyy, HH:mm");
  // Each typed field is looked up by its object name, so number 5 is found as "Text5". The result
  // is used unchecked: every field in this list needs a QLineEdit of that name in the main window.
  for (const TextDefault& field : TypedFields(MainWindowTextDefaults(), form1::kDisplayFields)) {
    const auto* edit = form1.findChild<QLineEdit*>(QString("Text%1").arg(field.field.number));
    content.parameters.emplace_back(edit->accessibleName(), edit->text());
  }
  // The formula and the unit, the option groups that the run reads; the graph's argument is the drawing's own.
  const auto& groups = MainWindowOptionGroups();
  // The groups are taken by position, so the order of MainWindowOptionGroups decides what is
  // printed here.
  content.parameters.push_back(Chosen(form1, groups[0]));
  content.parameters.push_back(Chosen(form1, groups[1]));
  // The calculator's caption of v0, which no field of the main window holds.
  content.parameters.emplace_back(QCoreApplication::translate("CalculatorTable", "v0, Гц"),
                                  QString::fromStdString(NumberToText(app_.SharedState().v0, app_.Numbers())));
  const RasterCanvas& picture = form1.Picture1();
  content.pictureSize = picture.Image().size();
  content.pictureFont = PictureFont();
  // The drawing again from Picture1's own drawing operations, so that it is drawn anew at the
  // paper's resolution.
  content.drawing = [&picture](Canvas& canvas) { picture.Record().Replay(canvas); };
  if (ReportWindowForm* form4 = app_.Windows().Form4()) content.report = form4->Surface().Blocks();
  content.comparison = Comparison();
  return content;
}

std::optional<WorksheetComparison> FileCommands::Comparison() const {
  const std::optional<ReceivedPeriods>& received = app_.Windows().Compared();
  if (NothingToCompare(received)) return std::nullopt;
  WorksheetComparison comparison;
  comparison.heading = Tr(kComparisonWindowTitle);
  comparison.summary = ComparisonSummary(received->formulas, app_.Numbers());
  // On paper the table stands in two: the frequencies, then the deviations, each a page wide.
  const QStringList columns = ComparisonColumns();
  // The first four cells are fixed columns, followed by pairs of a frequency and its deviation.
  // With eight cells, 0 to 7, the frequency table takes 0, 1, 2, 3, 4 and 6, and the deviation
  // table takes 0, 5 and 7. Cell 0 is in both, so that rows can be matched across the two.
  auto pick = [](const QStringList& cells, bool deviations) {
    QStringList picked = deviations ? QStringList{cells[0]} : cells.mid(0, 4);
    for (qsizetype c = 4 + (deviations ? 1 : 0); c < cells.size(); c += 2) picked << cells[c];
    return picked;
  };
  for (bool deviations : {false, true}) {
    WorksheetTable table{pick(columns, deviations), {}};
    // Headings and rows go through the same `pick`, so ComparisonRow has to give its cells in the
    // order of ComparisonColumns.
    for (std::size_t k = 0; k < received->formulas.periods.size(); ++k)
      table.rows.push_back(pick(ComparisonRow(*received, k, app_.Numbers()), deviations));
    comparison.tables.push_back(std::move(table));
  }
  const ComparisonForm* shown = app_.Windows().FormCompare();
  // The chart follows the abscissa chosen in the comparison window, or uses the period when that
  // window does not exist.
  const ChartAbscissa abscissa = shown ? shown->Abscissa() : ChartAbscissa::kPeriod;
  // The chart keeps its own shared copy of the periods, so it can be painted after the window
  // set's data has changed, and copying the function does not copy them again.
  comparison.chart = [periods = std::make_shared<const ReceivedPeriods>(*received), abscissa](QPainter& painter,
                                                                                              const QRectF& target) {
    PaintComparisonChart(painter, target, *periods, abscissa);
  };
  return comparison;
}

WriteResult FileCommands::WritePdf(const QString& path) { return WriteWholeFile(path, WorksheetPdf(Worksheet())); }

void FileCommands::AskAndOpenLesson() {
  const QString path = AskOpenPath(&app_.Windows().Form1(), Tr(kOpenLessonDialog), Tr(kLessonFilter));
  if (!path.isEmpty()) OpenLesson(path);
}

void FileCommands::AskAndSaveLesson() {
  const QString path = AskSavePathWithSuffix(&app_.Windows().Form1(), Tr(kSaveLessonDialog), Tr(kLessonFileName),
                                             Tr(kLessonFilter), kLessonSuffix);
  // An empty path means the dialog was cancelled, and nothing is written or reported. Otherwise
  // the lesson is written first, as an argument, and ShowSave tells the result.
  if (!path.isEmpty()) app_.ShowSave(kLessonSaveWords, path, WriteLesson(path), app_.Windows().Form1());
}

void FileCommands::AskAndExportPdf() {
  const QString path =
      AskSavePathWithSuffix(&app_.Windows().Form1(), Tr(kExportPdfDialog), Tr(kWorksheetFileName), kPdfFilter, "pdf");
  if (!path.isEmpty()) app_.ShowSave(kWorksheetSaveWords, path, WritePdf(path), app_.Windows().Form1());
}

void FileCommands::AskAndPrint() {
  QPrinter printer(QPrinter::HighResolution);
  // The page is set before the dialog is made, so the dialog starts from it and the user's own
  // changes there come later and stand.
  UseWorksheetPage(printer);
  QPrintDialog dialog(&printer, &app_.Windows().Form1());
  if (dialog.exec() != QDialog::Accepted) return;
  const bool printed = PaintWorksheet(printer, Worksheet());
  const QString file = printer.outputFileName();
  // The outcome ends with the output file when printing goes to one, and with the printer's name
  // otherwise; the status line then gets an empty path.
  const QString outcome =
      Tr(printed ? kWorksheetPrinted : kWorksheetPrintFailure) + (file.isEmpty() ? printer.printerName() : file);
  app_.ShowOutcome(outcome, file);
  if (!printed)
    app_.Boxes().Show(app_.Windows().Form1(), MessageKind::Warning, kMainWindowTitle, outcome.toStdString());
}

void FileCommands::AddTo(CommandActions& commands) const {
  commands.Add(CommandId::kOpenLesson, *openLesson_);
  commands.Add(CommandId::kSaveLesson, *saveLesson_);
  commands.Add(CommandId::kPrint, *print_);
  commands.Add(CommandId::kExportPdf, *exportPdf_);
}

void FileCommands::ListRecentLessons() {
  recentLessons_->clear();
  const QStringList lessons = RecentLessons();
  // Both conditions are needed: the menu is greyed when opening is disabled, even with lessons to
  // list, and when the list is empty.
  recentLessons_->setEnabled(openLesson_->isEnabled() && !lessons.isEmpty());
  for (const QString& path : lessons) {
    QAction* item = recentLessons_->addAction(QFileInfo(path).fileName());
    // The item shows only the file name, so two lessons of the same name in different folders are
    // told apart by the full path kept here.
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] { OpenLesson(path); });
  }
}

}  // namespace fazmer::ui
