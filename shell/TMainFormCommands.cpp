// The main window's commands that reach outside the windows: the ASCII
// export, printing, help, the start page's links and the filing program.
#include "TMainForm.h"

#include "ErrorText.h"
#include "TDlgWarning.h"
#include "THelpViewer.h"
#include "TMDIChild.h"
#include "model/Globals.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Cp1252.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"

#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QProcess>
#include <QStatusBar>

#include <sstream>

namespace {

constexpr int ExportMessageMs = 10000;

}  // namespace

bool TMainForm::MayOverwrite(const QString& path) {
  return ::MayOverwrite(*Prompts, this, path);
}

void TMainForm::ExportToAscii() {
  TMDIChild* child = ActiveDocumentWindow();
  if (!child || !child->SettleEntry()) return;
  const QString chosen = Prompts->SaveFileName(
      this, {"Export to ASCII", "ASCII Text File (*.txt)", "txt", DocumentFolder(), ""});
  if (chosen.isEmpty() || !MayOverwrite(chosen)) return;
  child->StoreCurrentPage();  // the export shows what the page holds now
  // The report is Windows-1252 like the document; the export is for reading
  // in any editor, so it is written as UTF-8.
  std::ostringstream report;
  child->Doc->Report(report);
  try {
    WriteFileAtomically(PathFromQt(chosen), Cp1252ToUtf8(report.view()));
  } catch (const std::exception& e) {
    Prompts->Failure(this, "The export was not written.\n\n" + DescribeError(e));
    return;
  }
  statusBar()->showMessage("The export was written to " + chosen, ExportMessageMs);
}

// No shell and no arguments: the filing program asks for its document itself.
void TMainForm::StartFilingProgram() {
  const QString program = PathToQt(Folders.Program + "FR2001QFL");
  if (!QFileInfo(program).isFile()) {
    TDlgWarning warning(this);
    Prompts->Exec(warning);
    return;
  }
  QProcess filing;
  filing.setProgram(program);
  filing.setWorkingDirectory(PathToQt(Folders.Program));
  if (filing.startDetached()) {
    showMinimized();
    return;
  }
  Prompts->Notice(this, "FR2001QFL could not be started. " + filing.errorString());
}

void TMainForm::PrintSetup() {
  if (PrintRunActive) return;
  QPageSetupDialog setup(&PrintSession->Printer(), this);
  Prompts->Exec(setup);
}

void TMainForm::Print() {
  if (PrintRunActive) return;
  if (DocumentWindows().empty()) {
    PrintStartPage();
    return;
  }
  TMDIChild* child = ActiveDocumentWindow();
  if (child && child->CanPrintPage()) child->PrintCurrent();
  PrintRunEnded();
}

// Without a printer the start page goes to a PDF file the user names.
void TMainForm::PrintStartPage() {
  if (!PrintSession->Recording() &&
      !ChoosePrintTarget(*Prompts, this, *PrintSession, DocumentFolder(), "startup.pdf"))
    return;
  const bool printed = StartPage->PrintTo(*PrintSession, "Fiscora 2001");
  PrintSession->EndRun();
  if (!printed) Prompts->Notice(this, "The start page could not be printed.");
}

void TMainForm::PrintTaxReturnForms() {
  if (PrintRunActive) return;
  if (TMDIChild* child = ActiveDocumentWindow()) child->PrintTaxReturnForms();
  PrintRunEnded();
}

void TMainForm::ShowHelpContents() {
  Help->ShowContents();
}

void TMainForm::ShowHelpContext(int context) {
  Help->ShowContext(context);
}

void TMainForm::ContextHelp() {
  if (TMDIChild* child = ActiveDocumentWindow())
    ShowHelpContext(child->ScreenId);
  else
    ShowHelpContents();
}

void TMainForm::PopupControlsMenu(const QPoint& globalPos) {
  ControlsMenu->popup(globalPos);
}

// Every text the link target holds acts, in this order.
void TMainForm::StartPageLink(const QString& target) {
  const std::pair<const char*, void (TMainForm::*)()> hotSpots[] = {
      {"start_a_new_tax_document", &TMainForm::FileNew},
      {"open_an_existing_tax_document", &TMainForm::FileOpen},
      {"explore_the_help_files", &TMainForm::ShowHelpContents},
      {"submit_a_return", &TMainForm::StartFilingProgram},
  };
  for (const auto& [text, command] : hotSpots)
    if (target.contains(text)) (this->*command)();
}
