#include "PrintTarget.h"

#include <algorithm>

#include "TPrompts.h"
#include "platform/qt/TPrintSession.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrintDialog>

bool ChoosePrintTarget(TPrompts& prompts, QWidget* parent, TPrintSession& session,
                       const QString& folder, const QString& pdfName) {
  if (TPrintSession::PrinterAvailable()) {
    QPrintDialog dialog(&session.Printer(), DialogOwner(parent));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return prompts.Exec(dialog) == QDialog::Accepted;
  }
  const QString pdf = prompts.SaveFileName(
      parent, {"Print to a PDF file", "PDF files (*.pdf)", "pdf", folder, pdfName});
  if (pdf.isEmpty() || !MayOverwrite(prompts, parent, pdf)) return false;
  session.SetPdfFile(pdf);
  return true;
}

bool ChoosePrintRange(TPrompts& prompts, QWidget* parent, TPrintSession& session, int pageCount,
                      bool withRange, int& from, int& to) {
  from = 1;
  to = pageCount;
  QPrinter& printer = session.Printer();
  QPrintDialog dialog(&printer, DialogOwner(parent));
  dialog.setObjectName("PrintDialog1");
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
  if (withRange) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  dialog.setMinMax(1, pageCount);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(1, pageCount);
  if (prompts.Exec(dialog) != QDialog::Accepted) return false;
  if (withRange && printer.printRange() == QPrinter::PageRange) {
    from = std::clamp(printer.fromPage(), 1, pageCount);
    to = std::clamp(printer.toPage(), from, pageCount);
  }
  return true;
}

bool MayOverwrite(TPrompts& prompts, QWidget* parent, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return prompts.Ask(parent, "File exists.  Do you want to overwrite it?", false) ==
         TPrompts::TAnswer::Yes;
}
