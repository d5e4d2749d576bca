#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "play/driver.hpp"

namespace bench {

/// What the process holds in memory now.
inline double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmRSS:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// The figures that every view is held to, over the frames since the driver was last asked.
inline void reportView(benchmark::State& state, test::Driver& driver) {
  const test::Driver::Stats stats = driver.takeStats();
  state.counters["update_ms_p99"] = stats.updateMillisP99;
  state.counters["draw_ms_p50"] = stats.drawMillisP50;
  state.counters["fps"] = 1000 / (stats.updateMillisP99 + stats.drawMillisP50);
  state.counters["draw_calls"] = stats.most.drawCalls;
  state.counters["triangles"] = stats.most.triangles;
  state.counters["memory_mb"] = residentMegabytes();
}

}  // namespace bench
