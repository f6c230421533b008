// Times a piece of work against a baseline in the same run, iteration by
// iteration, and reports the ratio as a counter: bare times differ from one
// machine to the next, the ratio much less. The ratio is taken from the CPU
// time of the thread that works, so other work on a busy machine does not
// blur it; work that also waits (for the disk, for a child process) reports
// its wall-time ratio beside it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

struct TTiming {
  double Cpu = 0;   // seconds of CPU time
  double Wall = 0;  // seconds on the clock
  TTiming& operator+=(const TTiming& other) {
    Cpu += other.Cpu;
    Wall += other.Wall;
    return *this;
  }
};

inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <class F> TTiming TimingOf(F&& work) {
  const double cpu = ThreadCpuSeconds();
  const auto wall = std::chrono::steady_clock::now();
  work();
  return {ThreadCpuSeconds() - cpu,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
}

template <class F> double SecondsOf(F&& work) {
  return TimingOf(work).Cpu;
}

// Both sides time themselves (return a TTiming), so each can leave its own
// set-up out of the figure. The counter is the CPU ratio, counter + "_wall"
// the wall-time ratio.
template <class B, class W>
void ReportRatios(benchmark::State& state, const char* counter, B&& baselineTiming,
                  W&& workTiming) {
  TTiming work, baseline;
  for (auto _ : state) {
    baseline += baselineTiming();
    work += workTiming();
  }
  state.counters[counter] = work.Cpu / baseline.Cpu;
  state.counters[std::string(counter) + "_wall"] = work.Wall / baseline.Wall;
}

// The CPU ratio alone; the baseline returns its CPU seconds, the work is
// timed here.
template <class B, class W>
void ReportRatio(benchmark::State& state, const char* counter, B&& baseline, W&& work) {
  double workSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    baselineSeconds += baseline();
    workSeconds += SecondsOf(work);
  }
  state.counters[counter] = workSeconds / baselineSeconds;
}
