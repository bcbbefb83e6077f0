// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The soak's own guarantees: its scenarios are bounded and reproducible, and its transcript
// checks catch what they are there to catch.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Printers.h"
#include "ScenarioGenerator.h"
#include "TranscriptCheck.h"

namespace fazmer::test {
namespace {

using namespace soak;  // the soak's classes under test, by their plain names

// The newline that ends the text adds no empty last line: "a\nb\n" gives two lines, and an empty
// text gives none. Blank lines inside the text are kept, so index i here is always line i + 1 of
// the text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned. A text shorter than the prefix gives npos and so false.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Every click that may start the engine comes right after a queued Stop, so no run goes on
// for ever (a step of 0 or NC0 <= 0 never ends by itself).
TEST(SoakScenarioTest, EveryRunHasItsStop) {
  // The seeds are fixed, so a failure can be repeated from the seed printed in its message.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const std::vector<std::string> lines = Lines(GenerateScenario(seed, 300).text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      // The whole line is compared, so a click queued behind "after " is not taken for a direct
      // one and is skipped here.
      if (line != "click Form1.Command1" && line != "click Form1.Command3" && line != "click Form1.Command4") continue;
      // This has to be an ASSERT: i is unsigned, so with i = 0 the index i - 1 below would wrap
      // round and read outside the vector. A failed ASSERT leaves the test before that.
      ASSERT_GT(i, 0u);
      // Only the two ends of the preceding line are fixed; the delay between them is free, so
      // "after 40 click Form1.Command2" passes. Any line put between the queued Stop and the click
      // fails the check, even a harmless one.
      EXPECT_TRUE(StartsWith(lines[i - 1], "after ") && lines[i - 1].ends_with(" click Form1.Command2"))
          << "seed " << seed << " line " << i + 1 << ": " << lines[i - 1];
    }
  }
}

// A seed names one scenario; the closing shows cover every field of both windows with fields.
TEST(SoakScenarioTest, SeedNamesTheScenario) {
  // Two separate calls, so state carried over from one generation to the next would show up as a
  // difference in the texts.
  const Scenario first = GenerateScenario(42, 150), again = GenerateScenario(42, 150);
  EXPECT_EQ(first.text, again.text);
  // Without this, a generator that ignored its seed would pass the comparison above.
  EXPECT_NE(first.text, GenerateScenario(43, 150).text);
  // A lower bound of 192: the 150 actions asked for, then 26 shows for Form1 and 16 for Form3. A
  // field added to either window needs its number raised here and the last field's name changed
  // below.
  EXPECT_GE(first.actions, 150 + 26 + 16);
  // The newline in the pattern ends the field's name, so a longer name that begins the same way
  // does not match.
  EXPECT_NE(first.text.find("show Form1.Text26\n"), std::string::npos);
  EXPECT_NE(first.text.find("show Form3.Text16\n"), std::string::npos);
}

// The scenario is given beside the transcript because the verdict can depend on what was typed.
// The name also becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct TranscriptCase {
  const char* name;
  const char* scenario;
  const char* transcript;
  bool faulty;
  friend void PrintTo(const TranscriptCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("scenario", c.scenario)("transcript", c.transcript)("faulty", c.faulty);
  }
};

class TranscriptCheckTest : public testing::TestWithParam<TranscriptCase> {};

TEST_P(TranscriptCheckTest, FindsTheFault) {
  const TranscriptCase& c = GetParam();
  // Only the presence of a fault is compared, not how many there are or how they are worded. A row
  // that expects a fault should therefore hold a single cause, or another one could hide its loss.
  EXPECT_EQ(!TranscriptFaults(c.scenario, c.transcript).empty(), c.faulty) << c.transcript;
}

// Many rows pair an accepted line with a near twin that differs in one detail. "nan" shown in
// Form1.Text9 passes because the scenario set that field to it, while the same value in
// Form1.Text13 is a fault; the report message passes with its trailing blank and fails without it.
INSTANTIATE_TEST_SUITE_P(
    Transcripts, TranscriptCheckTest,
    testing::Values(
        TranscriptCase{"OwnMessages", "",
                       "message Fazmer3 | Введите правильно данные\nmessage Fazmer2 | Ошибка сохранения изображения\n"
                       "message Fazmer1 | Ошибка решения\nmessage Fazmer3 | Ошибка в отчете \n"
                       "question Fazmer2 | ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> yes\n",
                       false},
        TranscriptCase{"OwnMessagesInEnglish", "",
                       "message Fazmer3 | Enter the data correctly\nmessage Fazmer2 | Error saving the picture\n"
                       "message Fazmer1 | Solution error\nmessage Fazmer3 | Error in the report \n"
                       "question Fazmer2 | CONTINUE EXPERIMENT -> no\n",
                       false},
        TranscriptCase{"LessonNotOpened", "",
                       "message Fazmer3 | Урок не открыт: /tmp/s/a.fazmer: No such file or directory\n"
                       "message Fazmer3 | Урок не открыт: /tmp/s/b.fazmer, строка 3: строка непонятна: «x»\n"
                       "message Fazmer3 | Lesson not opened: /tmp/s/c.fazmer: not a file\n",
                       false},
        TranscriptCase{"LessonNotOpenedUnderAnotherTitle", "",
                       "message Fazmer2 | Урок не открыт: /tmp/s/a.fazmer: No such file or directory\n", true},
        TranscriptCase{"AnotherQuestion", "", "question Fazmer2 | CONTINUE? -> yes\n", true},
        TranscriptCase{"ForeignMessage", "", "message Fazmer3 | std::bad_alloc\n", true},
        TranscriptCase{"MessageUnderAnotherTitle", "", "message Fazmer1 | Ошибка сохранения изображения\n", true},
        TranscriptCase{"ReportTextWithoutItsBlank", "", "message Fazmer3 | Ошибка в отчете\n", true},
        TranscriptCase{"InfInAField", "", "field Form1.Text13 = inf\n", true},
        TranscriptCase{"MinusNanInAField", "", "field Form3.Text13 = -nan\n", true},
        TranscriptCase{"InfinityPrinted", "", "print Picture1 1 2 0 |  X1= -Infinity \n", true},
        TranscriptCase{"NanPrintedInTheReport", "", "print picMain 0 591 4 |  Tk1(0) = NaN\n", true},
        TranscriptCase{"TheStudentsOwnText", "set Form1.Text9 nan\n", "field Form1.Text9 = nan\n", false},
        TranscriptCase{"OwnTextOfAnotherField", "set Form1.Text9 nan\n", "field Form1.Text13 = nan\n", true},
        TranscriptCase{"ClosedWindow", "", "error Form3.Text1: window not open\nerror Form2: window not open\n", false},
        TranscriptCase{"DisabledButton", "", "disabled Form1.Command3\n", false},
        TranscriptCase{"PictureNotWritten", "", "error save soak-reference.bmp: No space left on device\n", true},
        TranscriptCase{"PictureSaveFailureWithItsReason", "",
                       "message Fazmer2 | Ошибка сохранения изображения: /tmp/s/Fazmer1.bmp: File name too long\n",
                       false},
        TranscriptCase{"SaveFailureUnderAnotherTitle", "",
                       "message Fazmer3 | Ошибка сохранения изображения: /tmp/s/Fazmer1.bmp: File name too long\n",
                       true},
        TranscriptCase{"UnknownLine", "", "QPainter::begin: Paint device returned engine == 0\n", true}),
    [](const testing::TestParamInfo<TranscriptCase>& info) { return std::string(info.param.name); });

// Anything on standard error is a fault: sanitizer reports and the toolkit's warnings alike.
TEST(SoakScenarioTest, AnythingOnStandardErrorIsAFault) {
  EXPECT_TRUE(ErrorOutputFaults("").empty());
  // Each line counts as a fault of its own, so these two lines give 2, and the closing newline
  // adds no third.
  EXPECT_EQ(ErrorOutputFaults("==1==ERROR: AddressSanitizer: heap-use-after-free\nSUMMARY: x\n").size(), 2u);
}

}  // namespace
}  // namespace fazmer::test
