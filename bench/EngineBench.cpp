// The whole computation of a large document, from a Reset to the balance for
// the year and the next January's payment, against loading the same document
// in the same run. The counter "vs_load" is the ratio that matters.
#include "LargeDocument.h"
#include "RatioTimer.h"
#include "SourcePaths.h"

#include "engine/TFiscora.h"
#include "engine/TPAY.h"
#include "engine/TSUM.h"
#include "platform/core/TIniFile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Scale = 2000;

const std::string& Bytes() {
  static const std::string bytes = LargeDocumentBytes(Scale);
  return bytes;
}

double LoadSeconds() {
  const std::string& bytes = Bytes();
  return SecondsOf([&] {
    TTaxDocument doc;
    std::string refusal;
    benchmark::DoNotOptimize(doc.Load(std::string_view(bytes), refusal));
  });
}

void Compute(benchmark::State& state) {
  TTaxDocument doc;
  FillLargeDocument(doc, Scale);
  TFiscora engine(TIniFile{SourcePath("data/FR2001.INI")});
  engine.SetDocuments(&doc, nullptr);
  ReportRatio(state, "vs_load", LoadSeconds, [&] {
    engine.Reset();
    benchmark::DoNotOptimize(engine.SUM().BalanceForYear());
    benchmark::DoNotOptimize(engine.PAY().JanuaryPaymentDue());
  });
}

}  // namespace

BENCHMARK(Compute)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
