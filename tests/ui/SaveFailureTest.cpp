// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Every save the program makes, where the file cannot simply be written: a full disk over an
// existing file, a folder that allows no new file in it (the file is then written in place,
// and put back when that fails), a missing folder, a name taken by a folder. An old file keeps
// its bytes, nothing is left or made beside it, and the failure is told with the file and the
// system's reason: in a message and on the status line for the user's saves, and as an
// "error save" line for the runner's.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>
#include <tuple>

#include "ControlNames.h"
#include "FileChecks.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"
#include "SmallDisk.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

const QByteArray kOld = "old report\n";
constexpr uid_t kNobody = 65534;

class SaveFailureTest;

struct Writer {
  const char* name;
  const char* file;  // the name it saves under
  // The message of its failure up to the file's path, or "" for the runner's own pictures,
  // which the runner reports alone.
  const char* message;
  const char* saved;     // the status line's words for a saved file, or "" where it says nothing
  bool scripted;         // played by the runner, which then writes "error save FILE: REASON"
  bool inCurrentFolder;  // the button saves in the current folder, whose path it names
  std::function<void(SaveFailureTest&, const QString& path)> save;
  friend void PrintTo(const Writer& w, std::ostream* os) { RowPrinter(os, w.name)("file", w.file); }
};

struct Place {
  const char* name;
  int error;      // the system's error the failure names; 0 where the file is written
  bool oldFile;   // whether a file of that name stands there first, holding kOld
  bool asNobody;  // the save is made by a user without write permission on the folder
  // Makes the folder for a file of that name; returns why it cannot, or "".
  std::function<std::string(SaveFailureTest&, const QString& folder, const QString& file)> prepare;
  friend void PrintTo(const Place& p, std::ostream* os) {
    RowPrinter(os, p.name)("error", p.error ? std::strerror(p.error) : "none")("oldFile", p.oldFile);
  }
};

class SaveFailureTest : public WindowsFixture<testing::TestWithParam<std::tuple<Writer, Place>>> {
 public:
  SaveFailureTest() {
    previous = QDir::currentPath();
    folder = base.filePath("saves");
    // A run of 100 periods, so that the report, its CSV and every picture are larger than the
    // page of a full tmpfs that an old file of a few bytes holds.
    for (auto [field, text] : {std::pair{"Text3", "0"}, {"Text4", "0"}, {"Text9", "0,05"}})
      app.Form1().findChild<QLineEdit*>(field)->setText(text);
    app.Form1().CheckBox(form1::kReport)->click();
    app.Form1().Command(form1::kSetConventionalPeriod)->click();
    app.Form1().Command(form1::kStartExperiment)->click();
    // A blinking cursor in a field would make two pictures of the window differ.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  }
  ~SaveFailureTest() override {
    QDir::setCurrent(previous);
    chmod(QFile::encodeName(folder).constData(), 0755);  // for the temporary folder's removal
    if (mounted) Unmount(folder);
  }

  // For the writers' saves: the windows, and a scenario's lines.
  ui::Application& App() { return app; }
  void Play(const std::string& line) {
    std::istringstream scenario(line + "\n");
    session.Play(scenario);
  }
  void InFolderOf(const QString& path, const std::function<void(const QString& name)>& save) {
    // A folder that does not exist is one removed while the program stood in it.
    const QString parent = QFileInfo(path).path();
    const bool missing = !QFileInfo::exists(parent);
    if (missing) QDir().mkpath(parent);
    QDir::setCurrent(parent);
    if (missing) QDir().rmdir(parent);
    save(QFileInfo(path).fileName());
    QDir::setCurrent(previous);
  }
  QString Outcome() { return app.Form1().findChild<QLabel*>("Outcome")->text(); }

  // The folder as the tmpfs it stands on: `options` for its size.
  std::string Mount(const char* options) {
    std::string why = MountTmpfs(folder, options);
    mounted = why.empty();
    return why;
  }
  // The old file, writable by the user who saves.
  std::string WriteOld(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kOld) != kOld.size()) return "cannot write the old file";
    file.close();
    if (geteuid() == 0 && chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
      return "cannot give the old file to nobody";
    return "";
  }
  // What the writer writes where nothing stands in its way.
  QByteArray Reference(const Writer& writer) {
    const QString path = QDir(base.filePath("reference")).filePath(writer.file);
    QDir().mkpath(QFileInfo(path).path());
    writer.save(*this, path);
    out.str("");
    return FileBytes(path);
  }

  QTemporaryDir base;
  QString folder, previous;
  bool mounted = false;
};

// Makes the save as the user nobody, where the tests run as root: root passes over permission
// bits, and nobody meets them as any user does.
class AsNobody {
 public:
  explicit AsNobody(bool wanted) : switched_(wanted && geteuid() == 0 && seteuid(kNobody) == 0) {}
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;
  ~AsNobody() {
    if (switched_ && seteuid(0) != 0) std::abort();  // the rest of the tests need root back
  }

 private:
  bool switched_;
};

TEST_P(SaveFailureTest, OldFileKeptAndTheFailureTold) {
  const auto& [writer, place] = GetParam();
  ASSERT_TRUE(base.isValid());
  // Nobody must reach the folder through the test's own.
  ASSERT_EQ(chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
  const QByteArray reference = Reference(writer);
  ASSERT_GT(reference.size(), 4096) << "too small to fail on a full disk";
  const QString path = QDir(folder).filePath(writer.file);
  const std::string unavailable = place.prepare(*this, folder, writer.file);
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  const QStringList before = Tree(base.path());
  const struct stat old = StatusOf(path);
  const QString outcomeBefore = Outcome();
  {
    AsNobody user(place.asNobody);
    writer.save(*this, path);
  }

  // The file's name as the save names it: the button's current folder, once removed, has no path.
  const QString named = writer.inCurrentFolder && place.error == ENOENT ? QString(writer.file) : path;
  std::string transcript;
  if (place.error != 0) {
    const std::string reason = std::strerror(place.error);
    const std::string failure = *writer.message ? writer.message + named.toStdString() + ": " + reason : "";
    if (!failure.empty()) transcript += "message " + failure + "\n";
    if (writer.scripted) transcript += "error save " + path.toStdString() + ": " + reason + "\n";
    const QString outcome =
        failure.empty() ? outcomeBefore : QString::fromStdString(failure.substr(failure.find("| ") + 2));
    EXPECT_EQ(Outcome(), outcome);
  } else {
    EXPECT_EQ(Outcome(), *writer.saved ? writer.saved + path : outcomeBefore);
  }
  EXPECT_EQ(out.str(), transcript);
  EXPECT_EQ(Tree(base.path()), before) << "a file made or left beside the old one";
  if (place.oldFile) {
    EXPECT_EQ(FileBytes(path), place.error ? kOld : reference);
    // Kept, or written where it is: the same file, its owner and permissions as they were.
    const struct stat now = StatusOf(path);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(now.st_uid, old.st_uid);
    EXPECT_EQ(now.st_mode, old.st_mode);
  }
}

// The runner's save lines, with the file's path.
std::function<void(SaveFailureTest&, const QString&)> Scripted(const char* action) {
  return [action](SaveFailureTest& test, const QString& path) { test.Play(action + path.toStdString()); };
}

const Writer kWriters[] = {
    {"PictureButton", "Fazmer1.bmp", "Fazmer2 | Ошибка сохранения изображения: ", "Рисунок сохранен: ", false, true,
     [](SaveFailureTest& test, const QString& path) {
       test.InFolderOf(path, [&test](const QString& name) {
         test.App().Form1().findChild<QLineEdit*>("Text21")->setText(name.mid(6, name.size() - 10));
         test.App().Form1().Command(form1::kSavePicture)->click();
       });
     }},
    {"PictureMenu", "Fazmer.png", "Fazmer2 | Ошибка сохранения изображения: ", "Рисунок сохранен: ", false, false,
     [](SaveFailureTest& test, const QString& path) { test.App().Form1().Picture1Box().SavePictureAs(path); }},
    {"ReportTextMenu", "Отчет Fazmer3.txt", "Fazmer3 | Ошибка сохранения отчета: ", "Отчет сохранен: ", false, false,
     [](SaveFailureTest& test, const QString& path) { test.App().Form4()->SaveText(path); }},
    {"ReportCsvMenu", "Периоды Fazmer3.csv", "Fazmer3 | Ошибка сохранения отчета: ", "Отчет сохранен: ", false, false,
     [](SaveFailureTest& test, const QString& path) { test.App().Form4()->SaveCsv(path); }},
    {"ScriptReportText", "report.txt", "Fazmer3 | Ошибка сохранения отчета: ", "Отчет сохранен: ", true, false,
     Scripted("save report ")},
    {"ScriptReportCsv", "periods.csv", "Fazmer3 | Ошибка сохранения отчета: ", "Отчет сохранен: ", true, false,
     Scripted("save report ")},
    {"ScriptPicture", "picture.png", "", "", true, false, Scripted("save Picture1 ")},
    {"ScriptPictureBmp", "picture.bmp", "", "", true, false, Scripted("save Picture1 ")},
    {"ScriptWindow", "window.png", "", "", true, false, Scripted("save Form1 ")},
};

const Place kPlaces[] = {
    // A disk with no room left, over an old file: the new content goes to a temporary file,
    // which cannot be written.
    {"FullDisk", ENOSPC, true, false,
     [](SaveFailureTest& test, const QString& folder, const QString& file) {
       std::string why = test.Mount("size=512k");
       if (why.empty()) why = test.WriteOld(QDir(folder).filePath(file));
       if (why.empty() && !FillUp(folder)) why = "cannot fill the disk";
       return why;
     }},
    // A folder without write permission for the user, holding a file the user may write: no
    // temporary file can be made beside it, so the file is written in place.
    {"ReadOnlyFolderWithRoom", 0, true, true,
     [](SaveFailureTest& test, const QString& folder, const QString& file) {
       QDir().mkpath(folder);
       std::string why = test.WriteOld(QDir(folder).filePath(file));
       if (why.empty() && chmod(QFile::encodeName(folder).constData(), 0555) != 0)
         why = "cannot take the folder's write permission";
       return why;
     }},
    // The same on a full disk: the new content fits only as far as the old file's room, and
    // the old content is written back.
    {"ReadOnlyFolderOnAFullDisk", ENOSPC, true, true,
     [](SaveFailureTest& test, const QString& folder, const QString& file) {
       std::string why = test.Mount("size=512k");
       if (why.empty()) why = test.WriteOld(QDir(folder).filePath(file));
       if (why.empty() && !FillUp(folder)) why = "cannot fill the disk";
       if (why.empty() && chmod(QFile::encodeName(folder).constData(), 0555) != 0)
         why = "cannot take the folder's write permission";
       return why;
     }},
    {"MissingFolder", ENOENT, false, false,
     [](SaveFailureTest&, const QString&, const QString&) { return std::string(); }},
    {"NameTakenByAFolder", EISDIR, false, false,
     [](SaveFailureTest&, const QString& folder, const QString& file) {
       QDir().mkpath(QDir(folder).filePath(file + "/inside"));
       return std::string();
     }},
};

INSTANTIATE_TEST_SUITE_P(Saves, SaveFailureTest,
                         testing::Combine(testing::ValuesIn(kWriters), testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

struct ReportCase {
  const char* name;
  const char* file;
  friend void PrintTo(const ReportCase& c, std::ostream* os) { RowPrinter(os, c.name)("file", c.file); }
};

class SaveReportOnAFullDiskTest : public testing::TestWithParam<ReportCase> {
 protected:
  ~SaveReportOnAFullDiskTest() override {
    if (mounted) Unmount(folder);
  }
  QTemporaryDir base;
  QString folder = base.filePath("disk");
  bool mounted = false;
};

// The save that first lost a file, as a scenario plays it: the default run's report (a few
// kilobytes, as its CSV) saved over an old report of 11 bytes on a full disk.
TEST_P(SaveReportOnAFullDiskTest, OldReportKept) {
  const std::string unavailable = MountTmpfs(folder, "size=512k");
  mounted = unavailable.empty();
  if (!mounted) GTEST_SKIP() << unavailable;
  const QString path = QDir(folder).filePath(GetParam().file);
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(kOld), kOld.size());
  }
  ASSERT_TRUE(FillUp(folder));
  auto result = RunScript(
      Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
                "click " + Form1Control(form1::kStartExperiment), "save report " + path.toStdString()}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string failure = path.toStdString() + ": No space left on device";
  EXPECT_TRUE(Holds(result.lines, "message Fazmer3 | Ошибка сохранения отчета: " + failure));
  EXPECT_TRUE(Holds(result.lines, "error save " + failure));
  EXPECT_EQ(FileBytes(path), kOld);
  EXPECT_EQ(Tree(folder), (QStringList{"filler", GetParam().file}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveReportOnAFullDiskTest,
                         testing::Values(ReportCase{"Text", "r.txt"}, ReportCase{"Csv", "r.csv"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
