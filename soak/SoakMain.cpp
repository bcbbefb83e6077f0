// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// fazmer_soak: plays seeded random scenarios on the program and prints the figures.
//   fazmer_soak --program PATH [--scenarios N] [--actions M] [--seed S] [--jobs J]
//               [--timeout SECONDS] [--failures DIR]
// A failing scenario is written to DIR as soak-SEED.txt, to be replayed with --script. The
// programs it plays keep what Qt keeps for a user in a home of the soak's own.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlayScenario.h"
#include "TemporaryHome.h"

namespace {

// Runs generated scenarios on several threads and reports the totals. Parse fills the options,
// keeping these defaults for those not given; main then starts the workers, which draw scenario
// numbers from one shared atomic counter until it reaches o.scenarios. For each number a worker
// derives a seed, generates and plays the scenario and folds the outcome into shared totals; a
// failing one is also saved and printed under a mutex. The totals are read after the workers are
// joined. The exit status is 0 when nothing failed, 1 when a scenario did and 2 for a bad command
// line.
struct Options {
  QString program;
  long scenarios = 100;
  int actions = 200;
  unsigned long long seed = 1;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  int timeout = 120;
  QString failures = "soak-failures";
};

// A whole number option within its range, or an error naming it.
template <class T>
bool ReadCount(const QCommandLineParser& parser, const QCommandLineOption& option, T least, T& value, QString& error) {
  // An absent option is no error: value keeps the default it came in with.
  if (!parser.isSet(option)) return true;
  bool ok = false;
  const qulonglong read = parser.value(option).toULongLong(&ok);
  // The upper bound is tested before the cast narrows the number: for an int option 3000000000
  // parses well but is refused here. A minus sign already fails in toULongLong.
  if (!ok || read < static_cast<qulonglong>(least) || read > static_cast<qulonglong>(std::numeric_limits<T>::max())) {
    error = "--" + option.names().first() + " needs a whole number from " + QString::number(least) + ", not '" +
            parser.value(option) + "'";
    return false;
  }
  value = static_cast<T>(read);
  return true;
}

// The options, or an error to print with the usage.
bool Parse(const QStringList& arguments, QCommandLineParser& parser, Options& o, QString& error) {
  const QCommandLineOption program("program", "The program under test (fazmer3).", "PATH");
  const QCommandLineOption scenarios("scenarios", "How many scenarios to play (100).", "N");
  const QCommandLineOption actions("actions", "Actions in each scenario (200).", "M");
  const QCommandLineOption seed("seed", "The seed of the first scenario (1).", "S");
  const QCommandLineOption jobs("jobs", "Scenarios played at once (the number of processors).", "J");
  const QCommandLineOption timeout("timeout", "Seconds a scenario may take (120).", "SECONDS");
  const QCommandLineOption failures("failures", "Where failing scenarios are kept (soak-failures).", "DIR");
  parser.addOptions({program, scenarios, actions, seed, jobs, timeout, failures});
  parser.addHelpOption();
  if (!parser.parse(arguments)) {
    error = parser.errorText();
    return false;
  }
  if (!parser.positionalArguments().isEmpty()) {
    error = "Unexpected argument '" + parser.positionalArguments().first() + "'.";
    return false;
  }
  // Help is accepted before the check for --program, so it works alone. The other options are then
  // unread, and main must handle help before it uses them.
  if (parser.isSet("help")) return true;
  if (!parser.isSet(program)) {
    error = "--program is required";
    return false;
  }
  // Made absolute against the soak's own current folder, so that the path still names the same
  // file when a scenario is played from a scratch folder.
  o.program = QFileInfo(parser.value(program)).absoluteFilePath();
  if (parser.isSet(failures)) o.failures = parser.value(failures);
  // The chain stops at the first bad option, which leaves its message in error. The suffixes of 1L
  // and 0ULL matter: T is deduced from both the least value and the field, and the two must agree.
  return ReadCount(parser, scenarios, 1L, o.scenarios, error) && ReadCount(parser, actions, 1, o.actions, error) &&
         ReadCount(parser, seed, 0ULL, o.seed, error) && ReadCount(parser, jobs, 1, o.jobs, error) &&
         ReadCount(parser, timeout, 1, o.timeout, error);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the application object and the worker threads, so that they and the programs
  // played start with the temporary home in place.
  fazmer::test::UseTemporaryHome();
  QCoreApplication application(argc, argv);
  Options o;
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays seeded random scenarios on the program and checks their outcome.");
  QString error;
  if (!Parse(application.arguments(), parser, o, error)) {
    std::fprintf(stderr, "fazmer_soak: %s\n%s", error.toStdString().c_str(), parser.helpText().toStdString().c_str());
    return 2;
  }
  if (parser.isSet("help")) {
    std::printf("%s", parser.helpText().toStdString().c_str());
    return 0;
  }
  std::atomic<long> next{0}, actions{0}, failing{0};
  std::atomic<long long> longestMs{0};
  std::mutex report;
  const auto start = std::chrono::steady_clock::now();
  auto work = [&] {
    // The post-increment hands each number to exactly one worker. Every worker takes one number
    // too many before it stops: 100 scenarios on 4 jobs leave next at 104, so next is no count of
    // scenarios played.
    for (long i = next++; i < o.scenarios; i = next++) {
      // The seed depends on the number alone, not on the worker or the timing: with --seed 500,
      // number 3 is seed 503. Generating that scenario again also needs the same --actions.
      const unsigned long long seed = o.seed + static_cast<unsigned long long>(i);
      const fazmer::soak::Scenario scenario = fazmer::soak::GenerateScenario(seed, o.actions);
      const fazmer::soak::Outcome outcome = fazmer::soak::PlayScenario(o.program, scenario, o.timeout);
      actions += scenario.actions;
      const auto ms = static_cast<long long>(outcome.seconds * 1000);
      // An atomic maximum. A failed exchange reloads seen, so the loop retries only while ms is
      // still larger: if 1200 is stored while another worker tries to replace 900 with 1500, that
      // worker sees 1200 and tries again.
      for (long long seen = longestMs; ms > seen && !longestMs.compare_exchange_weak(seen, ms);) {
      }
      if (outcome.faults.empty()) continue;
      ++failing;
      // Held to the end of the iteration, so that the lines of one failure stay together in the
      // output. Passing scenarios never wait for it.
      std::lock_guard<std::mutex> lock(report);
      QDir().mkpath(o.failures);
      const QString file = QDir(o.failures).filePath(QString("soak-%1.txt").arg(seed));
      QFile saved(file);
      if (saved.open(QIODevice::WriteOnly))
        saved.write(scenario.text.data(), static_cast<qint64>(scenario.text.size()));
      std::printf("FAIL seed %llu (%s), %zu faults:\n", seed, file.toStdString().c_str(), outcome.faults.size());
      // The heading gives the full count, but at most five faults are printed, each cut to 300
      // bytes: 12 faults print as "12 faults" and five lines.
      for (std::size_t k = 0; k < outcome.faults.size() && k < 5; ++k)
        std::printf("  %s\n", outcome.faults[k].substr(0, 300).c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) workers.emplace_back(work);
  // The workers use main's locals by reference, so they must all end before the totals are read
  // and before main returns.
  for (auto& worker : workers) worker.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld scenarios, %ld actions, %ld failing, %.1f s (longest scenario %.1f s), seeds %llu..%llu\n",
              o.scenarios, actions.load(), failing.load(), seconds, longestMs.load() / 1000.0, o.seed,
              o.seed + static_cast<unsigned long long>(o.scenarios) - 1);
  return failing == 0 ? 0 : 1;
}
