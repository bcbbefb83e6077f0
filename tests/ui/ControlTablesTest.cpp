// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Each window's controls are declared in its core header, with their defaults, and placed by its
// table in ui/windows: both tables name every declared control once, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Printers.h"
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/windows/CalculatorTable.h"
#include "ui/windows/MainWindowTable.h"

namespace fazmer::test {
namespace {

// Controls by the names they have on the screen ("Text12", "Check5", "Command3"), in order.
using Names = std::vector<std::string>;

struct WindowTables {
  const char* name;
  const char* header;  // the core header that declares the window's ids, under src/
  std::vector<TextDefault> texts;
  std::vector<std::pair<CheckId, bool>> checks;
  std::vector<std::vector<OptionId>> optionGroups;
  const ui::FormTable& (*form)();
};

void PrintTo(const WindowTables& w, std::ostream* os) { RowPrinter(os, w.name)("header", w.header); }

std::string Source(const std::string& header) {
  std::ifstream file(std::string(FAZMER_SOURCE_DIR) + "/" + header);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every id the header declares as `inline constexpr FieldId kName{12};`, by its control's name.
Names Declared(const std::string& source) {
  static const std::map<std::string, std::string> kPrefixes = {
      {"FieldId", "Text"}, {"CheckId", "Check"}, {"OptionId", "Option"}, {"ButtonId", "Command"}, {"FrameId", "Frame"}};
  static const std::regex kDeclaration(R"(constexpr\s+(\w+Id)\s+k\w+\s*\{\s*(\d+)\s*\};)");
  Names names;
  for (std::sregex_iterator m(source.begin(), source.end(), kDeclaration), end; m != end; ++m)
    names.push_back(kPrefixes.at((*m)[1].str()) + (*m)[2].str());
  return names;
}

template <class Kind>
std::string Name(ControlId<Kind> id) {
  return testing::PrintToString(id);
}

Names CoreNames(const WindowTables& w) {
  Names names;
  for (const TextDefault& d : w.texts) names.push_back(Name(d.field));
  for (const auto& [box, ticked] : w.checks) names.push_back(Name(box));
  for (const std::vector<OptionId>& group : w.optionGroups)
    for (OptionId option : group) names.push_back(Name(option));
  return names;
}

Names UiNames(const ui::FormTable& table) {
  Names names;
  for (const auto& f : table.frames) names.push_back(Name(f.id));
  for (const auto& b : table.buttons) names.push_back(Name(b.command.button.id));
  for (const auto& c : table.checks) names.push_back(Name(c.id));
  for (const auto& o : table.options) names.push_back(Name(o.id));
  for (const auto& f : table.fields) names.push_back(Name(f.id));
  return names;
}

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The names of `names` that `others` lacks, each once.
Names Without(const Names& names, const Names& others) {
  Names a = Sorted(names);
  a.erase(std::unique(a.begin(), a.end()), a.end());
  const Names b = Sorted(others);
  Names left;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(left));
  return left;
}

// The names that stand in the list more than once.
Names Twice(const Names& names) {
  Names sorted = Sorted(names), twice;
  for (std::size_t k = 1; k < sorted.size(); ++k)
    if (sorted[k] == sorted[k - 1] && (twice.empty() || twice.back() != sorted[k])) twice.push_back(sorted[k]);
  return twice;
}

// The fields, check boxes and options among the names: the controls the core gives defaults.
Names WithDefaults(const Names& names) {
  Names kept;
  for (const std::string& name : names)
    if (name.starts_with("Text") || name.starts_with("Check") || name.starts_with("Option")) kept.push_back(name);
  return kept;
}

class ControlTablesTest : public testing::TestWithParam<WindowTables> {
 protected:
  Names declared = Declared(Source(GetParam().header));
};

// The header is read whole: every id it declares is found, and each names a control of its own.
TEST_P(ControlTablesTest, ReadsEveryDeclaredId) {
  const std::string source = Source(GetParam().header);
  ASSERT_FALSE(source.empty()) << GetParam().header;
  const std::regex anyId(R"(constexpr\s+\w+Id\b)");
  const auto count = std::distance(std::sregex_iterator(source.begin(), source.end(), anyId), std::sregex_iterator());
  EXPECT_EQ(static_cast<std::size_t>(count), declared.size()) << "ids declared in a way this test does not read";
  EXPECT_FALSE(WithDefaults(declared).empty());
  EXPECT_EQ(Twice(declared), Names{}) << "declared twice";
}

// The ui table places every declared control once.
TEST_P(ControlTablesTest, UiTableNamesEachDeclaredControlOnce) {
  const Names ui = UiNames(GetParam().form());
  EXPECT_EQ(Twice(ui), Names{}) << "twice in the ui table";
  EXPECT_EQ(Without(declared, ui), Names{}) << "declared, but not in the ui table";
  EXPECT_EQ(Without(ui, declared), Names{}) << "in the ui table, but not declared";
}

// The core table gives every declared field, check box and option its default once.
TEST_P(ControlTablesTest, CoreTableNamesEachDeclaredControlOnce) {
  const Names core = CoreNames(GetParam());
  EXPECT_EQ(Twice(core), Names{}) << "twice in the core table";
  EXPECT_EQ(Without(WithDefaults(declared), core), Names{}) << "declared, but without a default";
  EXPECT_EQ(Without(core, declared), Names{}) << "with a default, but not declared";
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlTablesTest,
                         testing::Values(WindowTables{"MainWindow", "model/MainWindowControls.h",
                                                      MainWindowTextDefaults(), MainWindowCheckDefaults(),
                                                      MainWindowOptionGroups(), &ui::MainWindowTable},
                                         WindowTables{"Calculator",
                                                      "calculator/CalculatorControls.h",
                                                      CalculatorTextDefaults(),
                                                      {},
                                                      CalculatorOptionGroups(),
                                                      &ui::CalculatorTable}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
