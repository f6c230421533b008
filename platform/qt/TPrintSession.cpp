/*
 * Runs one painter over a printer, a PDF file or a PDF held in memory for recording. On a printer
 * or in a recording, each document begins and ends the painter. In a PDF file the painter stays
 * active from the first document until EndRun, and later documents only add pages, so a run has to
 * finish with EndRun.
 */
#include "TPrintSession.h"

#include <QPrinterInfo>

TPrintSession::TPrintSession(TTarget target)
    : Target(target), ThePrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  if (!PrinterAvailable()) ThePrinter->setOutputFormat(QPrinter::PdfFormat);
}

TPrintSession::~TPrintSession() {
  if (ThePainter.isActive()) ThePainter.end();
}

bool TPrintSession::PrinterAvailable() {
  return !QPrinterInfo::availablePrinters().isEmpty();
}

void TPrintSession::SetPdfFile(const QString& path) {
  ThePrinter->setOutputFormat(QPrinter::PdfFormat);
  ThePrinter->setOutputFileName(path);
}

bool TPrintSession::OneFilePerRun() const {
  return !Recording() && ThePrinter->outputFormat() == QPrinter::PdfFormat;
}

QPagedPaintDevice& TPrintSession::Device() {
  // The writer is made by BeginDocument, so a recording session must begin a document before it
  // asks for its device.
  if (Recording()) return *RecordingWriter;
  return *ThePrinter;
}

bool TPrintSession::BeginDocument(const QString& title) {
  return BeginDocument(title, ThePrinter->pageLayout().orientation());
}

bool TPrintSession::BeginDocument(const QString& title, QPageLayout::Orientation orientation) {
  if (Recording()) {
    // The order matters: the painter lets go of the old writer before that is replaced, and a
    // buffer takes new data only while closed.
    if (ThePainter.isActive()) ThePainter.end();
    RecordingBuffer.close();
    RecordingBuffer.setData({});
    RecordingBuffer.open(QIODevice::WriteOnly);
    RecordingWriter = std::make_unique<QPdfWriter>(&RecordingBuffer);
    RecordingWriter->setTitle(title);
    RecordingWriter->setPageOrientation(orientation);
    // The count starts at 1 because the first page needs no NewPage; three pages take two calls.
    Documents.push_back({title, 1, orientation == QPageLayout::Landscape, false, {}});
    return ThePainter.begin(RecordingWriter.get());
  }
  // The orientation is set before the page is started, as it does not turn a page already begun.
  ThePrinter->setPageOrientation(orientation);
  if (OneFilePerRun() && ThePainter.isActive()) {  // the run's file goes on
    ThePrinter->newPage();
    return true;
  }
  if (ThePrinter->outputFormat() == QPrinter::PdfFormat && ThePrinter->outputFileName().isEmpty())
    return false;
  ThePrinter->setDocName(title);
  return ThePainter.begin(ThePrinter.get());
}

void TPrintSession::NewPage() {
  Device().newPage();
  if (Recording()) ++Documents.back().Pages;
}

void TPrintSession::EndDocument() {
  if (OneFilePerRun()) return;
  if (ThePainter.isActive()) ThePainter.end();
}

void TPrintSession::AbortDocument() {
  if (!ThePainter.isActive()) return;
  if (Recording()) {
    Documents.back().Aborted = true;
  } else if (!OneFilePerRun()) {
    // The job is aborted while the painter is still active; ending the painter first would finish
    // the job normally.
    ThePrinter->abort();
  } else {
    return;  // the run's file goes on
  }
  ThePainter.end();
}

void TPrintSession::NoteText(const QString& text) {
  if (Recording() && !Documents.empty()) Documents.back().Texts.push_back(text);
}

void TPrintSession::EndRun() {
  if (ThePainter.isActive()) ThePainter.end();
}

QRectF TPrintSession::PageRect() {
  if (Recording()) {
    if (!RecordingWriter) return {};
    return QRectF(0, 0, RecordingWriter->width(), RecordingWriter->height());
  }
  // Only the size is taken, because the painter's origin already lies at the corner of the
  // printable area.
  return QRectF(QPointF(0, 0), ThePrinter->pageRect(QPrinter::DevicePixel).size());
}
