// Load and save of a large document, each against reading the same bytes line
// by line with std::getline in the same run. The counters "vs_getline" are the
// ratios that matter (aims: load within 2, the save in memory within 2.5).
// The save to a file is the real one, written beside its target, flushed to
// the disk and renamed; its "vs_getline_wall" shows what waiting for the disk
// adds.
#include "LargeDocument.h"
#include "RatioTimer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int Scale = 20000;

const std::string& Bytes() {
  static const std::string bytes = LargeDocumentBytes(Scale);
  return bytes;
}

TTiming GetlineTiming() {
  std::istringstream in(Bytes());
  return TimingOf([&] {
    std::string line;
    std::size_t total = 0;
    while (std::getline(in, line)) total += line.size();
    benchmark::DoNotOptimize(total);
  });
}

double GetlineSeconds() {
  return GetlineTiming().Cpu;
}

template <class F> void Compare(benchmark::State& state, F&& work) {
  ReportRatio(state, "vs_getline", GetlineSeconds, work);
  state.SetBytesProcessed(std::int64_t(state.iterations() * Bytes().size()));
}

TTaxDocument& LoadedDocument() {
  static TTaxDocument doc;
  static const bool loaded = [] {
    std::string refusal;
    return doc.Load(std::string_view(Bytes()), refusal);
  }();
  benchmark::DoNotOptimize(loaded);
  return doc;
}

// A folder of its own for the saved file, gone at the end.
class TScratchFolder {
public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "document_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    Path = pattern;
  }
  ~TScratchFolder() { std::filesystem::remove_all(Path); }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  std::filesystem::path Path;
};

void Load(benchmark::State& state) {
  Compare(state, [] {
    TTaxDocument doc;
    std::string refusal;
    benchmark::DoNotOptimize(doc.Load(std::string_view(Bytes()), refusal));
  });
}

void SaveInMemory(benchmark::State& state) {
  TTaxDocument& doc = LoadedDocument();
  Compare(state, [&] { benchmark::DoNotOptimize(doc.SaveToBytes().size()); });
}

void SaveToFile(benchmark::State& state) {
  TTaxDocument& doc = LoadedDocument();
  const TScratchFolder folder;
  const std::string path = (folder.Path / "large.tax").string();
  ReportRatios(state, "vs_getline", GetlineTiming,
               [&] { return TimingOf([&] { doc.SaveToFile(path); }); });
  state.SetBytesProcessed(std::int64_t(state.iterations() * Bytes().size()));
}

}  // namespace

BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
