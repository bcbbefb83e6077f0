// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ScenarioGenerator.h"

#include <vector>

#include "FieldText.h"
#include "Random.h"

namespace fazmer::soak {
namespace {

std::vector<std::string> Names(const std::string& window, const std::string& kind, std::vector<int> numbers) {
  std::vector<std::string> names;
  for (int n : numbers) names.push_back(window + "." + kind + std::to_string(n));
  return names;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

template <class T>
std::vector<T> Joined(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<std::string> kMainFields = Names("Form1", "Text", Range(1, 26));
const std::vector<std::string> kCalculatorFields = Names("Form3", "Text", Range(1, 16));

// Every control that does not start the engine; Exit is chosen apart, rarely.
const std::vector<std::string> kQuietClicks = Joined<std::string>({
    Names("Form1", "Command", {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
    Names("Form1", "Check", {1, 2, 3, 4, 5, 6, 8, 9}),
    Names("Form1", "Option", Range(1, 8)),
    Names("Form2", "Command", {1}),
    Names("Form3", "Option", Range(1, 4)),
    Names("Form3", "Command", {1, 2}),
});

// What a student clicks while a run is going: Stop, a second Start, Continue, a single step, the
// report switch, "Очистить рисунок", the graph buttons, the calculator, and the rest.
const std::vector<std::string> kClicksDuringRun = Joined<std::string>({
    Names("Form1", "Command", {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 15, 10, 11, 6}),
    Names("Form1", "Check", {1, 4, 5, 9}),
    Names("Form1", "Option", {1, 2, 3, 6, 7, 8}),
    Names("Form3", "Command", {1, 2}),
    Names("Form2", "Command", {1}),
});

const std::vector<std::string> kEngineStarts = {"Form1.Command1", "Form1.Command3", "Form1.Command4"};

class Writer {
 public:
  explicit Writer(std::uint64_t seed) : random_(seed), seed_(seed) {}

  Scenario Write(int actions) {
    Line("# soak scenario " + std::to_string(seed_));
    if (random_.Percent(70)) Line(std::string("locale ") + random_.Pick({"ru_RU", "en_US", "C"}));
    if (random_.Percent(50)) Line("trace Picture1 on");
    if (random_.Percent(30)) Line(std::string("click Form1.Command") + random_.Pick({"10", "11"}));
    if (random_.Percent(40)) Line("click Form1.Command13");
    if (random_.Percent(50)) Line("click Form1.Command9");
    if (random_.Percent(30)) Lesson();
    while (scenario_.actions < actions) RandomAction();
    for (const std::string& field : kMainFields) Line("show " + field);
    for (const std::string& field : kCalculatorFields) Line("show " + field);
    Line("show Form1.Check5");
    Line(std::string("save Picture1 ") + kReferencePicture);
    return scenario_;
  }

 private:
  void Line(const std::string& line) {
    scenario_.text += line + "\n";
    if (line.front() != '#') ++scenario_.actions;
  }

  void RandomAction() {
    const int kind = random_.Below(1000);
    if (kind < 330) {
      const auto& fields = random_.Percent(80) ? kMainFields : kCalculatorFields;
      Line("set " + random_.Pick(fields) + " " + RandomFieldText(random_));
    } else if (kind < 640) {
      Line("click " + random_.Pick(kQuietClicks));
    } else if (kind < 790) {
      Run();
    } else if (kind < 850) {
      Line(std::string("answer ") + random_.Pick({"yes", "no"}));
    } else if (kind < 880) {
      Line(std::string("locale ") + random_.Pick({"ru_RU", "en_US", "C"}));
    } else if (kind < 910) {
      Line(std::string("close ") + (random_.Percent(3) ? "Form1" : random_.Pick({"Form2", "Form3", "Form4"})));
    } else if (kind < 990) {
      Line("show " + random_.Pick(random_.Percent(80) ? kMainFields : kCalculatorFields));
    } else if (kind < 993) {
      Line(std::string("click Form1.Command") + random_.Pick({"8", "9"}));
    } else if (kind < 995) {
      Line("click Form1.Command16");
    } else {
      Line(std::string("click Form1.Command") + random_.Pick({"10", "11"}));
    }
  }

  // A coarse step and the report, so that runs pass many periods (up to the end of the tables)
  // and stops write reports; sometimes the manual mode with a run of Yes answers.
  void Lesson() {
    Line(std::string("set Form1.Text9 ") + random_.Pick({"0,01", "0,05", "0.1", "0,5", "1", "2,5"}));
    Line("click Form1.Check5");
    if (random_.Percent(50)) {
      Line("click Form1.Check1");
      for (int n = random_.Between(1, 120); n > 0; --n) Line("answer yes");
    }
    Line("click Form1.Command13");
  }

  // How many engine steps the run lasts before its Stop: mostly short, sometimes long.
  int StopStep() {
    const int kind = random_.Below(100);
    if (kind < 40) return random_.Between(1, 5);
    if (kind < 80) return random_.Between(6, 100);
    if (kind < 97) return random_.Between(101, 1000);
    return random_.Between(1001, 5000);
  }

  // A click that may start the engine, with clicks during the run and the Stop that ends it.
  void Run() {
    const int stop = StopStep();
    for (int n = random_.Below(5); n > 0; --n) {
      // Exit during a run ends everything; let it be rare.
      const std::string click = random_.Percent(2) ? "Form1.Command16" : random_.Pick(kClicksDuringRun);
      Line("after " + std::to_string(random_.Between(1, stop)) + " click " + click);
    }
    for (int n = random_.Below(3); n > 0; --n) Line(std::string("answer ") + random_.Pick({"yes", "no"}));
    Line("after " + std::to_string(stop) + " click Form1.Command2");
    Line("click " + random_.Pick(kEngineStarts));
  }

  Random random_;
  std::uint64_t seed_;
  Scenario scenario_;
};

}  // namespace

Scenario GenerateScenario(std::uint64_t seed, int actions) { return Writer(seed).Write(actions); }

}  // namespace fazmer::soak
