// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A lesson file: what is written reads back as the same lesson, a hand-edited file reads as the
// windows would take its lines, and a file that is not a lesson is refused at its first line that
// is not one, with the reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "Printers.h"
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "ui/lesson/LessonFile.h"

namespace fazmer::test {
namespace {

using ui::Lesson;
using ui::ReadLessonText;

// Captions as the windows would give them, so that every line has its comment above it; the
// calculator's options have no frame.
std::string NamedCaption(const ui::ScriptTarget& target) { return "caption of " + target.Name(); }
std::string FrameTitle(const ui::ScriptTarget& target) {
  return target.window == "Form1" ? "frame of " + target.Name() : "";
}
const ui::LessonCaptions kCaptions{NamedCaption, FrameTitle};
const NumberFormat kRussian{','}, kPoint{'.'};

// A lesson unlike the start in every part: fields with blanks, commas, a hash and Cyrillic,
// boxes both ways, an option in every group changed, a pace, v0 after a preset, the calculator.
Lesson UnusualLesson() {
  Lesson lesson = ui::StartingLesson();
  lesson.form1.texts[form1::kReceiverX] = " 1,5E3 ";
  lesson.form1.texts[form1::kPictureNumber] = "#2а";
  lesson.form1.texts[form1::kPointY] = "";
  lesson.form1.checks[form1::kAutoAnswer] = false;
  lesson.form1.checks[form1::kOverG] = true;
  lesson.form1.checks[form1::kReport] = true;
  lesson.form1.options = {form1::kLorentz, form1::kKilometres, form1::kSweepAngle};
  lesson.pace = "×10";
  lesson.zoom = 150;
  lesson.v0 = 5e14;
  lesson.form3 = ui::StartingCalculator();
  lesson.form3->texts[form3::kSignalSpeed] = "331";
  lesson.form3->options = {form3::kPolar, form3::kLorentz};
  return lesson;
}

std::string Written(const Lesson& lesson, const NumberFormat& numbers = kRussian) {
  return ui::LessonText(lesson, kCaptions, numbers, "3.1", QDateTime(QDate(2026, 5, 12), QTime(14, 3)));
}

// Everything a lesson keeps comes back from its file as it was.
TEST(LessonFileTest, ReadsBackWhatItWrote) {
  for (const Lesson& lesson : {ui::StartingLesson(), UnusualLesson()}) {
    const ui::LessonReading reading = ReadLessonText(QByteArray::fromStdString(Written(lesson)));
    ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
    EXPECT_EQ(*reading.lesson, lesson);
  }
}

// The file names the program's version and the date, comments every line with its caption, and
// clicks only the boxes that differ from the start.
TEST(LessonFileTest, IsReadable) {
  const std::string text = Written(UnusualLesson());
  EXPECT_EQ(text.rfind("# Урок Fazmer3 3.1, сохранен 2026-05-12 14:03.\n", 0), 0u) << text;
  EXPECT_NE(text.find("# caption of Form1.Text1\nset Form1.Text1  1,5E3 \n"), std::string::npos);
  EXPECT_NE(text.find("# caption of Form1.Check1: снят\nclick Form1.Check1\n"), std::string::npos);
  EXPECT_NE(text.find("# caption of Form1.Check3: отмечен\nclick Form1.Check3\n"), std::string::npos);
  EXPECT_EQ(text.find("click Form1.Check4"), std::string::npos);
  EXPECT_NE(text.find("set Form1.Pace ×10\n"), std::string::npos);
  EXPECT_NE(text.find("set v0 500000000000000\n"), std::string::npos);
  EXPECT_NE(text.find("zoom 150\n"), std::string::npos);
  EXPECT_NE(text.find("open Form3\n"), std::string::npos);
  EXPECT_EQ(text.find("Command"), std::string::npos);
}

// Lines as a teacher may write them by hand: Windows line ends, a byte order mark, indentation,
// clicks that a window undoes (an Einstein variant clears the other two; an option replaces its
// group's), a box clicked twice, a line without its end.
TEST(LessonFileTest, ReadsHandWrittenLines) {
  const QByteArray text =
      "\xEF\xBB\xBF# мой урок\r\n"
      "  set Form1.Text12 331\r\n"
      "click Form1.Check2\nclick Form1.Check6\n"
      "click Form1.Check4\nclick Form1.Check4\n"
      "click Form1.Option1\nclick Form1.Option3\n"
      "set v0 10000";
  const ui::LessonReading reading = ReadLessonText(text);
  ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
  Lesson expected = ui::StartingLesson();
  expected.form1.texts[form1::kSignalSpeed] = "331";
  expected.form1.checks[form1::kGOverOnePlus] = true;
  expected.form1.options[0] = form1::kLorentz;
  expected.v0 = 10000;
  EXPECT_EQ(*reading.lesson, expected);
}

struct LineEndCase {
  const char* name;
  const char* end;
  friend void PrintTo(const LineEndCase& c, std::ostream* os) { RowPrinter(os, c.name); }
};

class LessonLineEndTest : public testing::TestWithParam<LineEndCase> {};

// The lesson's lines with the given end in place of LF.
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string ended;
  for (char c : text) ended += c == '\n' ? end : std::string(1, c);
  return ended;
}

// A file whose lines end in LF, in CR LF or in CR alone, as editors on one system or another save
// it, is the same lesson, and a line it does not hold is named by the same number.
TEST_P(LessonLineEndTest, ReadsTheSameLesson) {
  const std::string text = WithLineEnds(Written(UnusualLesson()), GetParam().end);
  const ui::LessonReading reading = ReadLessonText(QByteArray::fromStdString(text));
  ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
  EXPECT_EQ(*reading.lesson, UnusualLesson());

  const std::string refused = text + WithLineEnds("click Form1.Command1\n", GetParam().end);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), GetParam().end[0]));
  EXPECT_EQ(ReadLessonText(QByteArray::fromStdString(refused)).refusal.line, lines + 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, LessonLineEndTest,
                         testing::Values(LineEndCase{"LF", "\n"}, LineEndCase{"CRLF", "\r\n"}, LineEndCase{"CR", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A field holds one line: a CR ends the lesson's line as LF does, and any other line break in a
// field's text (VT, FF, NEL, the Unicode line and paragraph separators) is read, and written, as
// a blank.
TEST(LessonFileTest, FieldTextTakesNoLineBreak) {
  const ui::LessonReading reading = ReadLessonText(
      "set Form1.Text21 1\rclick Form1.Check5\r\r\n"
      "set Form1.Text25 a\vb\fc\xC2\x85"
      "d\xE2\x80\xA8"
      "e\xE2\x80\xA9"
      "f\n");
  ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
  Lesson expected = ui::StartingLesson();
  expected.form1.texts[form1::kPictureNumber] = "1";
  expected.form1.texts[form1::kPointX] = "a b c d e f";
  expected.form1.checks[form1::kReport] = true;
  EXPECT_EQ(*reading.lesson, expected);

  Lesson broken = ui::StartingLesson();
  broken.form1.texts[form1::kPictureNumber] =
      "1\r\n2\r3\xE2\x80\xA8"
      "4";
  const ui::LessonReading written = ReadLessonText(QByteArray::fromStdString(Written(broken)));
  ASSERT_TRUE(written.lesson) << written.refusal.line << ": " << written.refusal.reason;
  EXPECT_EQ(written.lesson->form1.texts.at(form1::kPictureNumber), "1  2 3 4");
}

// A lesson read from lines with a carriage return before their end, in the middle of a field's
// text and before a Windows line end, writes back as lines that read as the same lesson.
TEST(LessonFileTest, ACarriageReturnReadsBackAsItWasRead) {
  const ui::LessonReading reading = ReadLessonText("set Form1.Text1 1\rset Form1.Text2 5\nset Form1.Text3 7\r\r\n");
  ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
  const ui::LessonReading again = ReadLessonText(QByteArray::fromStdString(Written(*reading.lesson)));
  ASSERT_TRUE(again.lesson) << again.refusal.line << ": " << again.refusal.reason;
  EXPECT_EQ(*again.lesson, *reading.lesson);
}

// Each group of options is written under a comment that lists all its options in the order of
// their numbers, by caption and name, with the chosen one marked, and the frame's title first;
// a long list is broken between options.
TEST(LessonFileTest, ListsEveryOptionOfAGroup) {
  const std::string text = Written(UnusualLesson());
  EXPECT_NE(text.find("# frame of Form1.Option1: caption of Form1.Option1 (Option1), caption of Form1.Option2 "
                      "(Option2),\n# [x] caption of Form1.Option3 (Option3)\nclick Form1.Option3\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("# frame of Form1.Option4: caption of Form1.Option4 (Option4),\n"
                      "# [x] caption of Form1.Option5 (Option5)\nclick Form1.Option5\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("# caption of Form3.Option1 (Option1), [x] caption of Form3.Option2 (Option2)\n"
                      "click Form3.Option2\n"),
            std::string::npos)
      << text;
  // Without captions the names alone are listed.
  const auto none = [](const ui::ScriptTarget&) { return std::string(); };
  const std::string bare =
      ui::LessonText(ui::StartingLesson(), {none, none}, kRussian, "3.1", QDateTime(QDate(2026, 5, 12), QTime(14, 3)));
  EXPECT_NE(bare.find("# Option1, [x] Option2, Option3\nclick Form1.Option2\n"), std::string::npos) << bare;
}

struct NumberFormCase {
  const char* name;
  NumberFormat numbers;
  double v0;
  const char* v0Line;
  const char* receiverX;  // the start-up field "86,60254" as written
  friend void PrintTo(const NumberFormCase& c, std::ostream* os) { RowPrinter(os, c.name); }
};

class LessonNumberFormTest : public testing::TestWithParam<NumberFormCase> {};

// Every number of a lesson is written with the user's decimal separator, v0 as a field shows it
// or with 17 digits where that is not the same number, and v0 reads back exactly. A field's text
// that is a number takes the same separator; one that is not is written as typed.
TEST_P(LessonNumberFormTest, WritesEveryNumberInOneForm) {
  const NumberFormCase& c = GetParam();
  Lesson lesson = ui::StartingLesson();
  lesson.v0 = c.v0;
  lesson.form1.texts[form1::kPictureNumber] = "1,5,3";
  lesson.form1.texts[form1::kPointX] = " 0.5 ";
  const std::string text = Written(lesson, c.numbers);
  EXPECT_NE(text.find(std::string("\nset v0 ") + c.v0Line + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\nset Form1.Text1 ") + c.receiverX + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nset Form1.Text21 1,5,3\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\nset Form1.Text25  0") + c.numbers.decimalSeparator + "5 \n"), std::string::npos)
      << text;
  const ui::LessonReading reading = ReadLessonText(QByteArray::fromStdString(text));
  ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
  EXPECT_EQ(reading.lesson->v0, c.v0);
  EXPECT_EQ(TextToNumber(reading.lesson->form1.texts.at(form1::kReceiverX)), 86.60254);
  EXPECT_EQ(Written(*reading.lesson, c.numbers), text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LessonNumberFormTest,
    testing::Values(NumberFormCase{"RussianStart", kRussian, 0.2, "0,2", "86,60254"},
                    NumberFormCase{"PointStart", kPoint, 0.2, "0.2", "86.60254"},
                    NumberFormCase{"RussianLight", kRussian, 5e14, "500000000000000", "86,60254"},
                    NumberFormCase{"RussianSeventeenDigits", kRussian, 0.1 + 0.2, "0,30000000000000004", "86,60254"},
                    NumberFormCase{"PointSeventeenDigits", kPoint, 1.0 / 3, "0.33333333333333331", "86.60254"},
                    NumberFormCase{"RussianLarge", kRussian, 1.25e300, "1,25E+300", "86,60254"},
                    NumberFormCase{"PointSmall", kPoint, 1e-5, "1E-05", "86.60254"}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson written before v0 took the user's separator, v0 with a point among fields with commas,
// opens with the same v0; a comma reads alike.
TEST(LessonFileTest, ReadsV0WithEitherSeparator) {
  for (const char* v0 : {"0.2", "0,2"}) {
    const ui::LessonReading reading =
        ReadLessonText(QByteArray("set Form1.Text1 86,60254\nset Form1.Text12 20\nset v0 ") + v0 + "\n");
    ASSERT_TRUE(reading.lesson) << reading.refusal.line << ": " << reading.refusal.reason;
    EXPECT_EQ(reading.lesson->v0, 0.2) << v0;
    EXPECT_EQ(*reading.lesson, ui::StartingLesson()) << v0;
  }
}

struct RefusedCase {
  const char* name;
  std::string text;
  int line;
  const char* reason;  // a part of the reason
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { RowPrinter(os, c.name)("line", c.line); }
};

class LessonRefusalTest : public testing::TestWithParam<RefusedCase> {};

// A file that is not a lesson is refused at its first line that is not one.
TEST_P(LessonRefusalTest, NamesTheLine) {
  const RefusedCase& c = GetParam();
  const ui::LessonReading reading = ReadLessonText(QByteArray::fromStdString(c.text));
  EXPECT_FALSE(reading.lesson);
  EXPECT_EQ(reading.refusal.line, c.line);
  EXPECT_NE(reading.refusal.reason.find(c.reason), std::string::npos) << reading.refusal.reason;
}

const std::string kGood = "# урок\nset Form1.Text1 5\n";

INSTANTIATE_TEST_SUITE_P(
    Files, LessonRefusalTest,
    testing::Values(RefusedCase{"StartButton", kGood + "click Form1.Command1\n", 3, "урок не нажимает кнопок"},
                    RefusedCase{"CalculatorButton", kGood + "open Form3\nclick Form3.Command2\n", 4, "кнопок"},
                    RefusedCase{"TruncatedLine", kGood + "set Form1.Pace ×1\nclick Form1.Opt", 4, "Form1.Opt"},
                    RefusedCase{"TruncatedLetter", kGood + "set Form1.Pace \xC3", 3, "UTF-8"},
                    RefusedCase{"Binary",
                                std::string("\x7F"
                                            "ELF\x02\x01\x01\0\0\0",
                                            10),
                                1, "UTF-8"},
                    RefusedCase{"NulByte", kGood + std::string("set Form1.Text2 1\0", 18), 3, "UTF-8"},
                    RefusedCase{"TooLarge", kGood + std::string(ui::kLessonSizeLimit, '#'), 0, "1 МБ"},
                    RefusedCase{"TooLargeInCrLines",
                                "# урок\r\nset Form1.Text1 5\r" + std::string(ui::kLessonSizeLimit, '#'), 0, "1 МБ"},
                    RefusedCase{"UnknownVerb", kGood + "press Form1.Check1\n", 3, "непонятна"},
                    RefusedCase{"NotALessonAction", kGood + "dump v0\n", 3, "делает другое"},
                    RefusedCase{"DisplayField", kGood + "set Form1.Text17 4\n", 3, "нет поля Form1.Text17"},
                    RefusedCase{"NoSuchBox", "click Form1.Check7\n", 1, "нет флажка Form1.Check7"},
                    RefusedCase{"AboutWindow", "set Form2.Text1 x\n", 1, "только главное окно и калькулятор"},
                    RefusedCase{"CalculatorNotOpen", "set Form3.Text7 331\n", 1, "open Form3"},
                    RefusedCase{"UnknownPace", "set Form1.Pace ×3\n", 1, "нет такого темпа"},
                    RefusedCase{"FieldTooLong", "set Form1.Text1 " + std::string(ui::kLongestFieldText + 1, '1'), 1,
                                "вмещает поле"},
                    RefusedCase{"BadV0", "set v0 fast\n", 1, "непонятна"},
                    RefusedCase{"ZoomTooLarge", "zoom 400\n", 1, "непонятна"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal names the file, and the line when one is at fault; a file too large names none.
TEST(LessonFileTest, RefusalTextNamesFileAndLine) {
  EXPECT_EQ(ui::LessonRefusalText("/tmp/a.fazmer", {3, "урок не нажимает кнопок (Form1.Command1)"}),
            "Урок не открыт: /tmp/a.fazmer, строка 3: урок не нажимает кнопок (Form1.Command1)");
  EXPECT_EQ(ui::LessonRefusalText("/tmp/a.fazmer", {0, "это не файл"}), "Урок не открыт: /tmp/a.fazmer: это не файл");
  const ui::LessonReading large = ReadLessonText(QByteArray(2 << 20, '\n'));
  EXPECT_EQ(ui::LessonRefusalText("/tmp/a.fazmer", large.refusal),
            "Урок не открыт: /tmp/a.fazmer: файл больше 1 МБ: это не урок");
}

// A folder and a missing file are refused as wholes, without waiting or reading.
TEST(LessonFileTest, RefusesWhatIsNoFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_EQ(ui::ReadLessonFile(folder.path()).refusal.reason, "это не файл");
  const ui::LessonReading missing = ui::ReadLessonFile(folder.filePath("none.fazmer"));
  EXPECT_FALSE(missing.lesson);
  EXPECT_EQ(missing.refusal.line, 0);
  EXPECT_FALSE(missing.refusal.reason.empty());
}

}  // namespace
}  // namespace fazmer::test
