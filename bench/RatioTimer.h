// Times a piece of work against a baseline in the same run, iteration by
// iteration, and reports the ratio as a counter: bare times differ from one
// machine to the next, the ratio much less.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

template <class F> double SecondsOf(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The baseline times itself (returns its seconds), so that it can leave its
// own set-up out of the figure.
template <class B, class W>
void ReportRatio(benchmark::State& state, const char* counter, B&& baselineSeconds, W&& work) {
  double workSeconds = 0, baselineTotal = 0;
  for (auto _ : state) {
    baselineTotal += baselineSeconds();
    workSeconds += SecondsOf(work);
  }
  state.counters[counter] = workSeconds / baselineTotal;
}
