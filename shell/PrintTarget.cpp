#include "PrintTarget.h"

#include "TPrompts.h"
#include "platform/qt/TPrintSession.h"

#include <QFileInfo>
#include <QPrintDialog>

bool ChoosePrintTarget(TPrompts& prompts, QWidget* parent, TPrintSession& session,
                       const QString& folder, const QString& pdfName) {
  if (TPrintSession::PrinterAvailable()) {
    QPrintDialog dialog(&session.Printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return prompts.Exec(dialog) == QDialog::Accepted;
  }
  const QString pdf = prompts.SaveFileName(
      parent, {"Print to a PDF file", "PDF files (*.pdf)", "pdf", folder, pdfName});
  if (pdf.isEmpty() || !MayOverwrite(prompts, parent, pdf)) return false;
  session.SetPdfFile(pdf);
  return true;
}

bool MayOverwrite(TPrompts& prompts, QWidget* parent, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return prompts.Ask(parent, "File exists.  Do you want to overwrite it?", false) ==
         TPrompts::TAnswer::Yes;
}
