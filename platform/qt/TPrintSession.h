// Where printed pages go. A print run holds one or more print documents; a
// printer prints each document as a job of its own, a PDF file holds the
// whole run, and the recording target keeps each document's title, page
// count, orientation and drawn box texts for tests to read back.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TRecordedDocument {
  QString Title;
  int Pages = 0;
  bool Landscape = false;
  bool Aborted = false;
  QStringList Texts;  // what the drawing noted, in drawing order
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
  // Without an orientation the document takes the printer's; in a PDF run
  // each document starts a new page in its own orientation.
  bool BeginDocument(const QString& title);
  bool BeginDocument(const QString& title, QPageLayout::Orientation orientation);
  void NewPage();
  void EndDocument();
  // Drops the open document: a printer job is cancelled; a page already in
  // a run's PDF file stays, as the file holds what was drawn.
  void AbortDocument();
  void EndRun();  // closes a PDF file that holds the whole run
  bool DocumentOpen() const { return ThePainter.isActive(); }

  // The recording target keeps the texts a drawing notes; others ignore them.
  void NoteText(const QString& text);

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
