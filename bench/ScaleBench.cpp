// How the real work grows with one list of the return: loading the file, the
// whole computation, the review messages and the tax summary, for 100, 1,000
// and 10,000 jobs, disposals and foreign items. Each benchmark reports the
// time per item at each size ("us_per_item_<n>") and the growth exponent
// between 1,000 and 10,000 items ("exponent": 1 is linear, 2 quadratic). At
// 10,000 items the computation, the messages and the summary also report
// their time against loading the same file ("vs_load_10k").
//
// The messages and the summary run in the program's own windows, offscreen,
// each on figures the engine has to work out afresh, as after an edit.
#include "LargeDocument.h"
#include "RatioTimer.h"
#include "SourcePaths.h"

#include "app/PageMakers.h"
#include "engine/TFiscora.h"
#include "engine/TPAY.h"
#include "engine/TSUM.h"
#include "model/TTaxDocument.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/TPrintSession.h"
#include "results/review/ReviewMessages.h"
#include "results/summary/SummarySlots.h"
#include "results/summary/TfTaxSumm.h"
#include "shell/EngineLink.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Sizes[] = {100, 1000, 10000};

struct TListKind {
  const char* Name;
  void (*Fill)(TTaxDocument&, int);
};

constexpr TListKind Kinds[] = {
    {"jobs", FillWithJobs},
    {"disposals", FillWithDisposals},
    {"foreign_items", FillWithForeignItems},
};

const std::string& FileBytes(const TListKind& kind, int count) {
  static std::map<std::pair<const TListKind*, int>, std::string> files;
  std::string& bytes = files[{&kind, count}];
  if (bytes.empty()) {
    TTaxDocument doc;
    kind.Fill(doc, count);
    bytes = doc.SaveToBytes();
  }
  return bytes;
}

void Load(TTaxDocument& doc, const std::string& bytes) {
  std::string refusal;
  if (!doc.Load(std::string_view(bytes), refusal)) throw std::runtime_error(refusal);
}

// The program's main window with one new document window, on the shipped
// files and the program's engine, for the whole run.
class TProgram {
public:
  TProgram()
      : Main(TShellFolders{SourcePath("data/"), Dir("config/"), Dir("cache/")}) {
    Main.PrintSession = std::make_unique<TPrintSession>(TPrintSession::TTarget::Recording);
    RegisterPageMakers(Main.PageFactory);
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    Main.FileNew();
  }
  ~TProgram() { DestroyCalcEngine(); }

  TMDIChild& Window() { return *Main.ActiveDocumentWindow(); }

  // The window's document read from the bytes, with nothing computed yet.
  TTaxDocument& Open(const std::string& bytes) {
    TTaxDocument& doc = *Window().Doc;
    Load(doc, bytes);
    AttachCalcEngine(&doc, nullptr);
    CalcEngine->Reset();
    return doc;
  }

private:
  std::string Dir(const char* name) {
    QDir(Temp.path()).mkpath(name);
    return Temp.path().toStdString() + "/" + name;
  }

  QTemporaryDir Temp;
  TMainForm Main;
};

// Made at first use, gone before the application object.
std::unique_ptr<TProgram> TheProgram;

TProgram& Program() {
  if (!TheProgram) TheProgram = std::make_unique<TProgram>();
  return *TheProgram;
}

double LoadSeconds(const std::string& bytes) {
  TTaxDocument doc;
  return SecondsOf([&] { Load(doc, bytes); });
}

double ComputeSeconds(const std::string& bytes) {
  static TFiscora engine(TIniFile{SourcePath("data/FR2001.INI")});
  TTaxDocument doc;
  Load(doc, bytes);
  engine.SetDocuments(&doc, nullptr);
  const double seconds = SecondsOf([&] {
    engine.Reset();
    benchmark::DoNotOptimize(engine.SUM().BalanceForYear());
    benchmark::DoNotOptimize(engine.PAY().JanuaryPaymentDue());
  });
  engine.SetDocuments(nullptr, nullptr);
  return seconds;
}

double MessagesSeconds(const std::string& bytes) {
  TProgram& program = Program();
  program.Open(bytes);
  return SecondsOf([&] { CollectMessages(program.Window(), *CalcEngine); });
}

// Every page of the summary, as the user turns them.
double SummarySeconds(const std::string& bytes) {
  TProgram& program = Program();
  TTaxDocument& doc = program.Open(bytes);
  return SecondsOf([&] {
    TfTaxSumm summary(doc, program.Window(), nullptr);
    for (int page = 2; page <= SummaryPageCount; ++page) summary.ShowReportPage(page);
  });
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Every size in each iteration, so a slow spell of the machine touches them
// all alike.
void Scale(benchmark::State& state, const TListKind& kind, double (*work)(const std::string&),
           bool againstLoad) {
  std::map<int, std::vector<double>> seconds;
  std::vector<double> loadSeconds;
  for (auto _ : state) {
    for (const int count : Sizes) seconds[count].push_back(work(FileBytes(kind, count)));
    if (againstLoad) loadSeconds.push_back(LoadSeconds(FileBytes(kind, Sizes[2])));
  }
  std::map<int, double> median;
  for (const int count : Sizes) {
    median[count] = Median(seconds[count]);
    state.counters["us_per_item_" + std::to_string(count)] = median[count] / count * 1e6;
  }
  state.counters["exponent"] = std::log10(median[Sizes[2]] / median[Sizes[1]]);
  if (againstLoad) state.counters["vs_load_10k"] = median[Sizes[2]] / Median(loadSeconds);
}

struct TWork {
  const char* Name;
  double (*Seconds)(const std::string&);
  bool AgainstLoad;
};

constexpr TWork Works[] = {
    {"load", LoadSeconds, false},
    {"compute", ComputeSeconds, true},
    {"messages", MessagesSeconds, true},
    {"summary", SummarySeconds, true},
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const TListKind& kind : Kinds)
    for (const TWork& work : Works)
      benchmark::RegisterBenchmark((std::string(work.Name) + "/" + kind.Name).c_str(),
                                   [&kind, &work](benchmark::State& state) {
                                     Scale(state, kind, work.Seconds, work.AgainstLoad);
                                   })
          ->Iterations(7)
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TheProgram.reset();
  return 0;
}
