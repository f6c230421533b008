// Building and loading every registered page offscreen, against building the
// same number of plain line edits with captions in one form layout in the
// same run. The counter "vs_plain_form" is the cost of the binding machinery.
#include "RatioTimer.h"
#include "app/PageMakers.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "shell/Screens.h"
#include "shell/TPageFactory.h"
#include "shell/TPrompts.h"
#include "shell/TfEntryForm.h"
#include "SourcePaths.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Building and loading a page asks nothing of the user.
class TSilentPrompts : public TPrompts {
public:
  TAnswer Ask(QWidget*, const QString&, bool) override { return TAnswer::No; }
  void Notice(QWidget*, const QString&) override {}
  void Failure(QWidget*, const QString&) override {}
  QString OpenFileName(QWidget*, const TFileQuestion&) override { return {}; }
  QString SaveFileName(QWidget*, const TFileQuestion&) override { return {}; }
  int Exec(QDialog&) override { return 0; }
};

class TBenchHost : public TPageHost {
public:
  explicit TBenchHost(TTaxDocument& doc) : Doc(doc) {}
  void SetModified(bool modified) override { Doc.Modified = modified; }
  void UpdateCommandStates() override {}
  void PopupControlsMenu(const QPoint&) override {}
  void PostLinkPosition(int) override {}
  TPrompts& Prompts() override { return Silent; }
  THelpViewer& Help() override { throw std::logic_error("no help while building pages"); }
  TPrintSession& PrintSession() override { throw std::logic_error("no printing"); }
  TFormIRFormList& FormLayouts() override { throw std::logic_error("no forms"); }
  std::string FormImageFolder() const override { return {}; }
  std::unique_ptr<TfEntryForm> CreatePage(int, QWidget*) override { return nullptr; }
  const std::string& Caption() const override { return Name; }
  std::string CacheFolder() const override { return Cache.path().toStdString() + "/"; }

  TTaxDocument& Doc;
  TSilentPrompts Silent;
  std::string Name = "NewTaxDocument1";
  QTemporaryDir Cache;
};

void BuildAndLoadPages(benchmark::State& state) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  TTaxDocument doc;
  TBenchHost host(doc);
  int fields = 0;
  for (const TScreen& screen : Screens())
    if (factory.HasMaker(screen.Id))
      fields += int(factory.Create(screen.Id, doc, host, nullptr)->Bindings().size());

  const auto plainForm = [fields] {
    return SecondsOf([fields] {
      QWidget form;
      auto* layout = new QFormLayout(&form);
      for (int i = 0; i < fields; ++i)
        layout->addRow(new QLabel("Caption", &form), new QLineEdit(&form));
      benchmark::DoNotOptimize(layout->rowCount());
    });
  };
  ReportRatio(state, "vs_plain_form", plainForm, [&] {
    for (const TScreen& screen : Screens()) {
      if (!factory.HasMaker(screen.Id)) continue;
      const auto page = factory.Create(screen.Id, doc, host, nullptr);
      page->LoadPage();
    }
  });
}
BENCHMARK(BuildAndLoadPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetProgramDefaults(SourcePath("data/"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
