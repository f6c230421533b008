// Building and loading every registered page offscreen, with the engine and
// the form layouts the program has, against building the same number of plain
// line edits with captions in one form layout in the same run. The counter
// "vs_plain_form" is the cost of the binding machinery (aim: within 2).
// A facsimile page filled and drawn against its image alone, and shown
// against drawn.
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

// The engine the program has, with the constants it reads, pointed at the
// document, and the form layouts it reads: facsimiles fill their pages.
class TProgramRun {
public:
  explicit TProgramRun(TTaxDocument& doc) : Host(doc) {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    AttachCalcEngine(&doc, nullptr);
    LoadFormLayoutFile(Host.Layouts, SourcePath("data/irforms.frm"));
  }
  ~TProgramRun() {
    AttachCalcEngine(nullptr, nullptr);
    DestroyCalcEngine();
  }
  TProgramRun(const TProgramRun&) = delete;
  TProgramRun& operator=(const TProgramRun&) = delete;

  TBenchHost Host;
};

void BuildAndLoadPages(benchmark::State& state) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  TTaxDocument doc;
  TProgramRun run(doc);
  int fields = 0;
  for (const TScreen& screen : Screens())
    if (factory.HasMaker(screen.Id))
      fields += int(factory.Create(screen.Id, doc, run.Host, nullptr)->Bindings().size());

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
      const auto page = factory.Create(screen.Id, doc, run.Host, nullptr);
      page->LoadPage();
    }
  });
}
BENCHMARK(BuildAndLoadPages)->Unit(benchmark::kMillisecond);

// SA100 page 1 of a full document at 100 %, drawn into an image of the
// page's size.
class TFormPageRun {
public:
  TFormPageRun() : Run(Filled(Doc)), Form(Doc, Run.Host, nullptr) {}

  TKelDisplayArea2001& Area() { return Form.KELTaxFormWindow1->Area(); }
  QSize Size() { return Area().ImageSize() * Zoom; }
  TTiming Draw() {
    QImage target(Size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    return TimingOf([&] { Area().DrawFormPage(painter); });
  }

  static TTaxDocument& Filled(TTaxDocument& doc) {
    FillLargeDocument(doc, 20);
    return doc;
  }

  static constexpr double Zoom = 0.5;  // "100%"
  TTaxDocument Doc;
  TProgramRun Run;
  TfSA100 Form;
};

// The page filled and drawn against drawing its image alone: the counter
// "vs_page_image" is the cost of the engine, the filler and the box texts.
void FillAndDrawFormPage(benchmark::State& state) {
  TFormPageRun page;
  TKelDisplayArea2001& area = page.Area();
  const QSize size = page.Size();
  const std::unique_ptr<TPageImage> image = LoadSvgPageImage(
      QString::fromStdString(page.Run.Host.FormImageFolder() + page.Form.LayoutPage->ImageFile));

  const auto imageAlone = [&] {
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    return SecondsOf([&] {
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
    page.Form.ShowFormPage(1, *page.Form.KELTaxFormWindow1);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    area.DrawFormPage(painter);
  });
}
BENCHMARK(FillAndDrawFormPage)->Unit(benchmark::kMillisecond);

// Showing the page again (filled, its image and boxes set, then drawn) against
// drawing it alone: the counter "vs_draw" is what showing adds to the
// drawing (aim: within 1.3).
void ShowFormPage(benchmark::State& state) {
  TFormPageRun page;
  ReportRatios(state, "vs_draw", [&] { return page.Draw(); }, [&] {
    TTiming shown = TimingOf([&] { page.Form.ShowFormPage(1, *page.Form.KELTaxFormWindow1); });
    return shown += page.Draw();
  });
}
BENCHMARK(ShowFormPage)->Unit(benchmark::kMillisecond);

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
