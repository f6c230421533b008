// Building and loading every registered page offscreen, against building the
// same number of plain line edits with captions in one form layout in the
// same run. The counter "vs_plain_form" is the cost of the binding machinery.
// Filling and drawing a facsimile page against drawing its image alone: the
// counter "vs_page_image" is the cost of the engine, the filler and the box
// texts.
#include "LargeDocument.h"
#include "RatioTimer.h"
#include "SourcePaths.h"
#include "app/PageMakers.h"
#include "engine/TFiscora.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/TPrompts.h"
#include "results/TKELTaxFormWindow2001.h"
#include "results/forms/TfSA100.h"
#include "results/layouts/FormLayouts.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"
#include "shell/TPageFactory.h"
#include "shell/TfEntryForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFormLayout>
#include <QImage>
#include <QPainter>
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
  TDlgPrintSelection& PrintSelectionDialog() override { throw std::logic_error("no printing"); }
  TFormIRFormList& FormLayouts() override { return Layouts; }
  std::string FormImageFolder() const override { return SourcePath("data/IRFORMS/"); }
  std::unique_ptr<TfEntryForm> CreatePage(int, QWidget*) override { return nullptr; }
  const std::string& Caption() const override { return Name; }
  std::string CacheFolder() const override { return Cache.path().toStdString() + "/"; }

  TTaxDocument& Doc;
  TSilentPrompts Silent;
  TFormIRFormList Layouts;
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

// SA100 page 1 of a full document at 100 %: the engine reset, the page
// filled and drawn with its image into an image of the page's size.
void FillAndDrawFormPage(benchmark::State& state) {
  CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
  TTaxDocument doc;
  FillLargeDocument(doc, 20);
  AttachCalcEngine(&doc, nullptr);
  TBenchHost host(doc);
  LoadFormLayoutFile(host.Layouts, SourcePath("data/irforms.frm"));
  constexpr double Zoom = 0.5;  // "100%"
  TfSA100 form(doc, host, nullptr);
  TKelDisplayArea2001& area = form.KELTaxFormWindow1->Area();
  const QSize size = area.ImageSize() * Zoom;
  const std::unique_ptr<TPageImage> image = LoadSvgPageImage(
      QString::fromStdString(host.FormImageFolder() + form.LayoutPage->ImageFile));

  const auto imageAlone = [&] {
    return SecondsOf([&] {
      QImage target(size, QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&target);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.setWindow(QRect(QPoint(0, 0), area.ImageSize()));
      painter.setViewport(QRect(QPoint(0, 0), size));
      painter.fillRect(QRect(QPoint(0, 0), area.ImageSize()), Qt::white);
      image->Draw(painter);
    });
  };
  ReportRatio(state, "vs_page_image", imageAlone, [&] {
    CalcEngine->Reset();
    form.ShowFormPage(1, *form.KELTaxFormWindow1);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    area.DrawFormPage(painter);
  });
  AttachCalcEngine(nullptr, nullptr);
  DestroyCalcEngine();
}
BENCHMARK(FillAndDrawFormPage)->Unit(benchmark::kMillisecond);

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
