// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "Printers.h"
#include "help/HelpText.h"

namespace fazmer::test {
namespace {

constexpr std::size_t kPieceCount = 33;
// Pieces 14 to 17, counted from 1, are the formula lines.
constexpr std::size_t kFirstFormulaLine = 13;
constexpr std::size_t kFormulaLineCount = 4;

bool IsFormulaLine(std::size_t index) {
  return index >= kFirstFormulaLine && index < kFirstFormulaLine + kFormulaLineCount;
}

std::size_t CountOccurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

class HelpTextTest : public testing::Test {
 protected:
  const std::vector<std::string> pieces_ = HelpPieces();
  const std::string text_ = HelpText();
};

// The manual has 29 paragraphs and the four formula lines.
TEST_F(HelpTextTest, HasThirtyThreePieces) { EXPECT_EQ(pieces_.size(), kPieceCount); }

// The formula block stands as pieces 14 to 17, word for word.
TEST_F(HelpTextTest, FormulaLinesAreExact) {
  ASSERT_EQ(pieces_.size(), kPieceCount);
  EXPECT_EQ(pieces_[13], "  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]");
  EXPECT_EQ(pieces_[14], "  v0 - частота передатчика");
  EXPECT_EQ(pieces_[15], "  V1, V2 - скорости приемника и источника относительно среды распространения");
  EXPECT_EQ(pieces_[16], "  Vs - скорость распространения сигнала в среде");
}

// Read piece by piece, the text is each piece followed by its separator: an empty line after a
// paragraph, a single line break after a formula line, and nothing after the last separator.
TEST_F(HelpTextTest, EveryPieceIsFollowedByItsSeparator) {
  ASSERT_EQ(pieces_.size(), kPieceCount);
  std::size_t offset = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    const std::string separator = IsFormulaLine(i) ? "\r\n" : "\r\n\r\n";
    ASSERT_EQ(text_.substr(offset, pieces_[i].size()), pieces_[i]);
    offset += pieces_[i].size();
    ASSERT_EQ(text_.substr(offset, separator.size()), separator);
    offset += separator.size();
  }
  EXPECT_EQ(offset, text_.size());
}

// Seen as lines, the text shows the paragraphs parted by empty lines and the formula block with
// no empty line inside it; every line break is a CR LF pair.
TEST_F(HelpTextTest, LineBreaksAreCrLfPairsInTheRightPlaces) {
  EXPECT_EQ(CountOccurrences(text_, "\r\n\r\n"), kPieceCount - kFormulaLineCount);
  EXPECT_EQ(CountOccurrences(text_, "\r\n"), 2 * (kPieceCount - kFormulaLineCount) + kFormulaLineCount);
  EXPECT_EQ(CountOccurrences(text_, "\r"), CountOccurrences(text_, "\r\n"));
  EXPECT_EQ(CountOccurrences(text_, "\n"), CountOccurrences(text_, "\r\n"));

  const std::string block =
      "\r\n\r\n  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]\r\n"
      "  v0 - частота передатчика\r\n"
      "  V1, V2 - скорости приемника и источника относительно среды распространения\r\n"
      "  Vs - скорость распространения сигнала в среде\r\n";
  ASSERT_EQ(pieces_.size(), kPieceCount);
  EXPECT_NE(text_.find(pieces_[12] + block + pieces_[17] + "\r\n\r\n"), std::string::npos);
}

// A paragraph is one line that the field wraps; the first is indented by two blanks, the others
// by one, and the formula lines by two.
TEST_F(HelpTextTest, PiecesAreSingleLinesWithTheirIndent) {
  ASSERT_EQ(pieces_.size(), kPieceCount);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    const std::string& piece = pieces_[i];
    EXPECT_EQ(piece.find_first_of("\r\n"), std::string::npos);
    const std::size_t indent = (i == 0 || IsFormulaLine(i)) ? 2 : 1;
    ASSERT_GT(piece.size(), indent);
    EXPECT_EQ(piece.find_first_not_of(' '), indent);
  }
}

// A Russian reader expects a decimal comma: no paragraph writes a number as "0.2".
TEST_F(HelpTextTest, ParagraphsWriteNumbersWithADecimalComma) {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (IsFormulaLine(i)) continue;
    SCOPED_TRACE("piece " + std::to_string(i + 1));
    const std::string& piece = pieces_[i];
    for (std::size_t at = piece.find('.'); at != std::string::npos; at = piece.find('.', at + 1)) {
      const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(piece[at - 1]));
      const bool digitAfter = at + 1 < piece.size() && std::isdigit(static_cast<unsigned char>(piece[at + 1]));
      EXPECT_FALSE(digitBefore && digitAfter) << piece.substr(at > 8 ? at - 8 : 0, 16);
    }
  }
}

// The text writes "е" for "ё" throughout, as the rest of the program does.
TEST_F(HelpTextTest, WritesEWhereYoCouldStand) {
  EXPECT_EQ(text_.find("ё"), std::string::npos);
  EXPECT_EQ(text_.find("Ё"), std::string::npos);
}

// Paragraph 5 does not tell to type velocities relative to the medium together with a common
// velocity of the system, which the program would add twice.
TEST_F(HelpTextTest, LightVelocitiesAreNotCountedTwice) {
  ASSERT_EQ(pieces_.size(), kPieceCount);
  EXPECT_EQ(pieces_[4].find("прямо относительно этой среды, а скорость системы полагается равной нулю или общей"),
            std::string::npos);
}

struct TopicCase {
  const char* name;
  std::size_t piece;  // counted from 1, as the reader counts paragraphs
  std::vector<std::string> captions;
  friend void PrintTo(const TopicCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("piece", c.piece)("captions", c.captions);
  }
};

class HelpTopicTest : public testing::TestWithParam<TopicCase> {};

// Each paragraph names the controls of its topic by their real captions, so a piece out of its
// place shows up as a missing caption.
TEST_P(HelpTopicTest, PieceNamesTheCaptionsOfItsTopic) {
  const TopicCase& c = GetParam();
  const std::vector<std::string> pieces = HelpPieces();
  ASSERT_LE(c.piece, pieces.size());
  const std::string& piece = pieces[c.piece - 1];
  for (const std::string& caption : c.captions)
    EXPECT_NE(piece.find(caption), std::string::npos) << "missing: " << caption;
}

INSTANTIATE_TEST_SUITE_P(
    Topics, HelpTopicTest,
    testing::Values(
        TopicCase{"Purpose", 1, {"Fazmer3", "Лоренца", "Зелмина", "Эйнштейна"}},
        TopicCase{"MainActions",
                  2,
                  {"Начать эксперимент", "Построить график в функции от", "теоретические расчеты по формуле"}},
        TopicCase{"EinsteinVariants", 3, {"v/G", "v*G", "v=v0*G/(1+V/Vs)"}},
        TopicCase{"InitialData", 4, {"X2n", "Y2n", "X1n", "Y1n", "VXsys", "VYsys", "Vs"}},
        TopicCase{"ConventionalPeriod", 6, {"Задать T00, с", "Nv0, шт="}},
        TopicCase{"Defaults", 7, {"v0 = 0,2 Гц", "Vs = 20 м/с"}},
        TopicCase{"Presets", 8, {"для звука", "для света", "Задать исходные данные", "X, VX"}},
        TopicCase{"WorkedExample", 11, {"86,60254", "100 м", "Tn2", "Tk1"}},
        TopicCase{"Animation", 12, {"+sin", "+ вывести текст расчетов на рисунок"}},
        TopicCase{"LorentzAngles", 18, {"Qn1(i)", "Qn2(i)", "сиреневые"}},
        TopicCase{"ZelminFormula", 19, {"Зелмина", "зеленые", "Эйнштейна"}},
        TopicCase{
            "Report", 21, {"+Создать отчет", "v1n(i)", "v1k(i)", "Tk1(i − 1)", "+ вывести текст расчетов на рисунок"}},
        TopicCase{"Comparison", 22, {"Сравнение формул", "Вид", "Лоренца", "v=v0*G/(1+V/Vs)", "CSV", "PNG"}},
        TopicCase{"Displays", 23, {"T, с =", "№ условного периода=", "R, м=", "шаг, с", "NC0"}},
        TopicCase{
            "RunControl", 24, {"Auto", "Остановить", "Продолжить", "Сделать NC0 шагов", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"}},
        TopicCase{"PictureAndSaving",
                  25,
                  {"Очистить рисунок", "Очистить график", "Сохранить рисунок (график) №", "Масштаб для рисунка, м/см"}},
        TopicCase{"LongitudinalGraphs", 26, {"Построить график в функции от", "VX1", "VX2"}},
        TopicCase{"SystemVelocityGraphs", 27, {"VXsys", "Очистить график"}},
        TopicCase{"AngleGraphs", 28, {"углов Q", "Вывести на график экспериментальные точки", "Очистить график"}},
        TopicCase{"TimeDilation", 29, {"учесть замедление времени для формул Лоренца и Зелмина"}},
        TopicCase{"ManualPoints", 30, {"Поставить точку на график с координатами", "«X»", "«Y»"}},
        TopicCase{"LightAndSound", 5, {"VXsys = VYsys = 0", "VX1 + VXsys", "дважды", "скорость ветра"}},
        TopicCase{"Calculator",
                  31,
                  {"Калькулятор", "Координаты приемника", "декартовы", "полярные", "«X2, м»", "«Y2, м»", "«X1, м»",
                   "«Y1, м»", "«R, м»", "«Alfa, град»", "Задать координаты"}},
        TopicCase{"CalculatorUse", 32, {"Формула для расчета", "Рассчитать частоту приема", "v1, Гц"}},
        TopicCase{"CalculatorOutputsAndExit", 33, {"Alfa", "About", "Выход"}},
        TopicCase{"Keyboard", 33, {"Tab", "Alt", "подсказк"}},
        TopicCase{"Sound", 33, {"«Звук»", "«Прослушать отчет»", "Ctrl+L", "Esc", "«Сохранить звук...»", "440 Гц"}},
        TopicCase{"LessonsAndWorksheet",
                  33,
                  {"Сохранить урок...", "Открыть урок...", "Недавние уроки", "Задать T00, с", "Печать...",
                   "Экспорт в PDF..."}}),
    [](const testing::TestParamInfo<TopicCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
