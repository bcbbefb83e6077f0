// fazmer_soak: plays seeded random scenarios on the program and prints the figures.
//   fazmer_soak --program PATH [--scenarios N] [--actions M] [--seed S] [--jobs J]
//               [--timeout SECONDS] [--failures DIR]
// A failing scenario is written to DIR as soak-SEED.txt, to be replayed with --script.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlayScenario.h"

namespace {

struct Options {
  QString program;
  long scenarios = 100;
  int actions = 200;
  unsigned long long seed = 1;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  int timeout = 120;
  QString failures = "soak-failures";
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--program") o.program = QFileInfo(value).absoluteFilePath();
    else if (name == "--scenarios") o.scenarios = std::stol(value);
    else if (name == "--actions") o.actions = std::stoi(value);
    else if (name == "--seed") o.seed = std::stoull(value);
    else if (name == "--jobs") o.jobs = std::stoi(value);
    else if (name == "--timeout") o.timeout = std::stoi(value);
    else if (name == "--failures") o.failures = value;
    else return false;
  }
  return argc % 2 == 1 && !o.program.isEmpty() && o.scenarios > 0 && o.actions > 0 && o.jobs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: fazmer_soak --program PATH [--scenarios N] [--actions M] [--seed S] [--jobs J] "
                         "[--timeout SECONDS] [--failures DIR]\n");
    return 2;
  }
  std::atomic<long> next{0}, actions{0}, failing{0};
  std::atomic<long long> longestMs{0};
  std::mutex report;
  const auto start = std::chrono::steady_clock::now();
  auto work = [&] {
    for (long i = next++; i < o.scenarios; i = next++) {
      const unsigned long long seed = o.seed + static_cast<unsigned long long>(i);
      const fazmer::soak::Scenario scenario = fazmer::soak::GenerateScenario(seed, o.actions);
      const fazmer::soak::Outcome outcome = fazmer::soak::PlayScenario(o.program, scenario, o.timeout);
      actions += scenario.actions;
      const auto ms = static_cast<long long>(outcome.seconds * 1000);
      for (long long seen = longestMs; ms > seen && !longestMs.compare_exchange_weak(seen, ms);) {
      }
      if (outcome.faults.empty()) continue;
      ++failing;
      std::lock_guard<std::mutex> lock(report);
      QDir().mkpath(o.failures);
      const QString file = QDir(o.failures).filePath(QString("soak-%1.txt").arg(seed));
      QFile saved(file);
      if (saved.open(QIODevice::WriteOnly)) saved.write(scenario.text.data(), static_cast<qint64>(scenario.text.size()));
      std::printf("FAIL seed %llu (%s), %zu faults:\n", seed, file.toStdString().c_str(), outcome.faults.size());
      for (std::size_t k = 0; k < outcome.faults.size() && k < 5; ++k)
        std::printf("  %s\n", outcome.faults[k].substr(0, 300).c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) workers.emplace_back(work);
  for (auto& worker : workers) worker.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld scenarios, %ld actions, %ld failing, %.1f s (longest scenario %.1f s), seeds %llu..%llu\n",
              o.scenarios, actions.load(), failing.load(), seconds, longestMs.load() / 1000.0, o.seed,
              o.seed + static_cast<unsigned long long>(o.scenarios) - 1);
  return failing == 0 ? 0 : 1;
}
