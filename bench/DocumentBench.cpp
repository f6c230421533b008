// Load and save of a large document, each against reading the same bytes line
// by line with std::getline in the same run. The counters "vs_getline" are the
// ratios that matter (aim: within 3).
#include "LargeDocument.h"
#include "RatioTimer.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

constexpr int Scale = 20000;

const std::string& Bytes() {
  static const std::string bytes = LargeDocumentBytes(Scale);
  return bytes;
}

double GetlineSeconds() {
  std::istringstream in(Bytes());
  return SecondsOf([&] {
    std::string line;
    std::size_t total = 0;
    while (std::getline(in, line)) total += line.size();
    benchmark::DoNotOptimize(total);
  });
}

template <class F> void Compare(benchmark::State& state, F&& work) {
  ReportRatio(state, "vs_getline", GetlineSeconds, work);
  state.SetBytesProcessed(std::int64_t(state.iterations() * Bytes().size()));
}

void Load(benchmark::State& state) {
  Compare(state, [] {
    TTaxDocument doc;
    std::string refusal;
    benchmark::DoNotOptimize(doc.Load(std::string_view(Bytes()), refusal));
  });
}

void Save(benchmark::State& state) {
  TTaxDocument doc;
  std::string refusal;
  doc.Load(std::string_view(Bytes()), refusal);
  Compare(state, [&] { benchmark::DoNotOptimize(doc.SaveToBytes().size()); });
}

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
