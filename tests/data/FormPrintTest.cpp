// Every form printed to one PDF file, as without a printer: the pages stay
// vector drawings with their text, so a page costs tens of kilobytes and its
// words can be found and copied.
#include "../platform/qt/PdfFile.h"
#include "FacsimileLayoutCheck.h"
#include "FullReturns.h"
#include "PageHostDouble.h"

#include "app/PageMakers.h"
#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prints every form of the one kind of return into the PDF file.
void PrintEveryForm(TTaxDocument& doc, bool partnership, const QString& path) {
  TPageHostDouble host(doc);
  LoadShippedLayouts(host);
  host.WindowCaption = "/home/ann/Smith.tax";
  host.Printed = std::make_unique<TPrintSession>(TPrintSession::TTarget::Printer);
  host.Printed->SetPdfFile(path);
  ForEveryForm(doc, host, partnership, [](TfTaxReturnForm& form) { form.PrintAllPages(); });
  host.Printed->EndRun();
}

// The PDF's streams, inflated where they are compressed.
QList<QByteArray> Streams(const QByteArray& pdf) {
  static const QRegularExpression stream(R"((<<[^>]*>>)\s*stream\r?\n)");
  QList<QByteArray> streams;
  const QString text = QString::fromLatin1(pdf);
  for (const auto& m : stream.globalMatch(text)) {
    const qsizetype start = m.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    QByteArray data = pdf.mid(start, end - start);
    if (m.captured(1).contains("/FlateDecode")) {
      QByteArray sized(4, '\0');
      const quint32 room = quint32(data.size()) * 64 + 1024;  // qUncompress's size hint
      for (int i = 0; i < 4; ++i) sized[i] = char((room >> (24 - 8 * i)) & 0xFF);
      data = qUncompress(sized + data);
    }
    streams << data;
  }
  return streams;
}

}  // namespace

class FormPrint : public PageTest {};

TEST_F(FormPrint, EveryFormPrintsToAPdfOfVectorPagesWithTheirText) {
  if (TPrintSession::PrinterAvailable()) GTEST_SKIP() << "a printer prints each page apart";
  CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
  QTemporaryDir folder;
  TTaxDocument personal, partnership;
  ASSERT_TRUE(MakeFullPersonalReturn(personal));
  MakeFullPartnership(partnership);
  const struct {
    TTaxDocument& Doc;
    bool Partnership;
    const char* File;
  } runs[] = {{personal, false, "personal.pdf"}, {partnership, true, "partnership.pdf"}};
  for (const auto& run : runs) {
    const QString path = folder.filePath(run.File);
    PrintEveryForm(run.Doc, run.Partnership, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << run.File;
    const QByteArray pdf = file.readAll();
    const qsizetype pages = MediaBoxes(path).size();
    ASSERT_GT(pages, 20) << run.File;
    EXPECT_LT(pdf.size() / pages, 60 * 1024) << run.File << ": " << pdf.size() << " bytes";
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << run.File << ": a page drawn as a picture";
    // Text is shown with fonts that map their glyphs back to characters.
    int textStreams = 0;
    for (const QByteArray& stream : Streams(pdf))
      textStreams += stream.contains(" Tj") || stream.contains("TJ");
    EXPECT_GE(textStreams, pages) << run.File;
    EXPECT_TRUE(pdf.contains("/ToUnicode")) << run.File;
  }
  DestroyCalcEngine();
}
