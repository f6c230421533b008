// Where printed pages go. A print run holds one or more print documents; a
// printer prints each document as a job of its own, a PDF file holds the
// whole run, and the recording target keeps each document's title and page
// count for tests to read back.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include <memory>
#include <vector>

struct TRecordedDocument {
  QString Title;
  int Pages = 0;
  bool operator==(const TRecordedDocument&) const = default;
};

class TPrintSession {
public:
  enum class TTarget { Printer, Recording };

  explicit TPrintSession(TTarget target = TTarget::Printer);
  ~TPrintSession();
  TPrintSession(const TPrintSession&) = delete;
  TPrintSession& operator=(const TPrintSession&) = delete;

  static bool PrinterAvailable();

  bool Recording() const { return Target == TTarget::Recording; }
  // The printer that Print setup configures; it writes PDF when the system
  // has no printer, and then needs a file before a run starts.
  QPrinter& Printer() { return *ThePrinter; }
  void SetPdfFile(const QString& path);

  // False when the device cannot start (no file chosen, printer error).
  bool BeginDocument(const QString& title);
  void NewPage();
  void EndDocument();
  void EndRun();  // closes a PDF file that holds the whole run

  QPainter& Painter() { return ThePainter; }
  QPagedPaintDevice& Device();
  QRectF PageRect();  // the printable area in device pixels, from 0,0

  const std::vector<TRecordedDocument>& Recorded() const { return Documents; }

private:
  bool OneFilePerRun() const;

  TTarget Target;
  std::unique_ptr<QPrinter> ThePrinter;
  QBuffer RecordingBuffer;
  std::unique_ptr<QPdfWriter> RecordingWriter;
  QPainter ThePainter;
  std::vector<TRecordedDocument> Documents;
};
