#include "TMDIChild.h"

#include "EngineLink.h"
#include "ErrorText.h"
#include "Screens.h"
#include "SpouseLookup.h"
#include "TBusyCursor.h"
#include "TDlgPrintSelection.h"
#include "THelpViewer.h"
#include "TMainForm.h"
#include "model/Globals.h"
#include "platform/qt/DrawnIcon.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "results/layouts/FormLayouts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

const std::string NewDocumentPrefix = "NewTaxDocument";

std::string FolderOf(const std::string& path) {
  return PathFromQt(QFileInfo(PathToQt(path)).absolutePath());
}

}  // namespace

TMDIChild::TMDIChild(TMainForm& main, std::string caption, const TNavigatorFiles& navigator)
    : Doc(std::make_unique<TTaxDocument>()), NavigatorWidth(main.NavigatorWidth),
      ScreenMap(navigator.ScreenMap), Main(main) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());  // also on the menu bar while maximised
  setWindowFlags(Qt::SubWindow | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  SetCaption(std::move(caption));
  BuildWindow();
  BuildNavigator(navigator.Nodes);
}

// The tree reports its last selection change while it goes; nothing here
// may answer it once this window's destruction has begun.
TMDIChild::~TMDIChild() {
  disconnect(Tree, nullptr, this, nullptr);
}

void TMDIChild::SetCaption(std::string caption) {
  DocCaption = std::move(caption);
  setWindowTitle(PathToQt(DocCaption));
}

bool TMDIChild::IsNewDocument() const {
  return DocCaption.starts_with(NewDocumentPrefix);
}

bool TMDIChild::LoadDocument(const std::string& path) {
  std::string refusal;
  QString failure;
  try {
    TBusyCursor busy;
    if (!Doc->LoadFromFile(path, refusal)) failure = OpenRefusal(path, refusal);
  } catch (const std::exception& e) {
    failure = OpenFailure(path, e);
  }
  if (!failure.isEmpty()) {
    Main.Prompts->Failure(&Main, failure);
    return false;
  }
  Doc->FileName = path;
  FileName = path;
  DiskCopy.Remember(path, *Doc);
  AttachEngine();
  ReloadCurrentPage();
  SetModified(false);
  return true;
}

// Another program may have written the file since this window read or wrote
// it: the filing program's identifier is kept, and anything else there is
// written over only when the user says so.
bool TMDIChild::MayWriteOver(const std::string& path) {
  if (!DiskCopy.Of(path) || DiskCopy.TakeChanges(*Doc) != TDiskChange::Other) return true;
  const QString question = "The file " + PathToQt(path) +
                           " was changed on disk by another program since it was opened or last "
                           "saved here. Do you want to write over those changes?";
  return Main.Prompts->Ask(&Main, question, false) == TPrompts::TAnswer::Yes;
}

// The file is replaced whole or not at all.
bool TMDIChild::WriteDocument(const std::string& path) {
  if (!MayWriteOver(path)) return false;
  QString failure;
  try {
    TBusyCursor busy;
    Doc->SaveToFile(path);
  } catch (const std::exception& e) {
    // The write replaces the file whole or not at all: whatever is there was there before.
    failure = SaveFailure(path, e, QFileInfo::exists(PathToQt(path)));
  }
  if (failure.isEmpty()) {
    Doc->FileName = path;
    FileName = path;
    DiskCopy.Remember(path, *Doc);
    return true;
  }
  Main.Prompts->Failure(&Main, failure);
  return false;
}

bool TMDIChild::SaveDocument() {
  if (!SettleEntry()) return false;
  if (IsNewDocument()) return SaveDocumentAs();
  StoreCurrentPage();
  if (!WriteDocument(DocCaption)) return false;
  ReloadCurrentPage();
  SetModified(false);
  return true;
}

bool TMDIChild::SaveDocumentAs() {
  if (!SettleEntry()) return false;
  // A saved document is offered under its own name, a new one under none.
  const QFileInfo own(PathToQt(DocCaption));
  const QString folder = IsNewDocument() ? Main.DocumentFolder() : own.absolutePath();
  const QString name = IsNewDocument() ? QString() : own.fileName();
  const QString chosen = Main.Prompts->SaveFileName(
      &Main, {"Save tax document file", "Tax documents (*.tax)", "tax", folder, name});
  if (chosen.isEmpty() || !Main.MayOverwrite(chosen)) return false;
  const std::string path = PathFromQt(chosen);
  StoreCurrentPage();
  // The caption follows only a file that was written.
  if (!WriteDocument(path)) return false;
  Main.LastFolder = FolderOf(path);
  SetCaption(path);
  SetModified(false);
  ReloadCurrentPage();
  return true;
}

void TMDIChild::SetModified(bool modified) {
  Modified = modified;
  if (Doc) Doc->Modified = modified;
  Main.UpdateCommandStates();
}

bool TMDIChild::SettleEntry() {
  return !CurrentPage || CurrentPage->SettleEntry();
}

bool TMDIChild::MayLeave() const {
  return !CurrentPage || !RefusedEntry(*CurrentPage);
}

void TMDIChild::StoreCurrentPage() {
  if (!CurrentPage) return;
  CurrentPage->CommitItemName();
  CurrentPage->SavePage();
}

void TMDIChild::ReloadCurrentPage() {
  if (CurrentPage) CurrentPage->LoadPage();
}

TTaxDocument* TMDIChild::FindSpouseDocument() const {
  if (!Doc) return nullptr;
  return ::FindSpouseDocument(*Doc, DocCaption, Main.OpenDocuments());
}

bool TMDIChild::CanPrintPage() const {
  return CurrentPage && IsPrintableScreen(ScreenId);
}

void TMDIChild::PrintCurrent() {
  if (!CurrentPage || PrintRunActive || !SettleEntry()) return;
  {
    const TPrintRun run;
    CurrentPage->PrintPage();
  }
  // The printer drew the form page; the screen shows it again.
  if (IsFacsimileScreen(ScreenId)) CurrentPage->repaint();
}

void TMDIChild::PrintTaxReturnForms() {
  if (PrintRunActive) return;
  if (!SelectScreen(CoreReturnScreenId)) return;
  if (CurrentNode != MessagesNode && CanPrintPage()) PrintCurrent();
}

// A run prints from the engine: it keeps its document until the run ends,
// whichever window comes up meanwhile.
void TMDIChild::AttachEngine() {
  if (Doc && !PrintRunActive) AttachCalcEngine(Doc.get(), FindSpouseDocument());
}

void TMDIChild::Activated() {
  if (!Doc) return;
  AttachEngine();
  ReloadCurrentPage();
}

void TMDIChild::Deactivated() {
  if (Doc) StoreCurrentPage();
}

bool TMDIChild::CollectMessages() {
  ReviewMessages.Clear();
  const auto& collect = Main.PageFactory.CollectMessages;
  return collect && collect(*this);
}

void TMDIChild::CollectPartnershipMessages() {
  PartnershipReviewMessages.Clear();
  if (const auto& collect = Main.PageFactory.CollectPartnershipMessages) collect(*this);
}

void TMDIChild::PopupControlsMenu(const QPoint& globalPos) {
  Main.PopupControlsMenu(globalPos);
}

void TMDIChild::UpdateCommandStates() {
  Main.UpdateCommandStates();
}

TPrompts& TMDIChild::Prompts() {
  return *Main.Prompts;
}

THelpViewer& TMDIChild::Help() {
  return *Main.Help;
}

TPrintSession& TMDIChild::PrintSession() {
  return *Main.PrintSession;
}

TDlgPrintSelection& TMDIChild::PrintSelectionDialog() {
  return *Main.DlgPrintSelection;
}

TFormIRFormList& TMDIChild::FormLayouts() {
  return *Main.FormLayouts;
}

std::string TMDIChild::FormImageFolder() const {
  return Main.Folders.Program + "IRFORMS/";
}

std::string TMDIChild::CacheFolder() const {
  return Main.Folders.Cache;
}

std::unique_ptr<TfEntryForm> TMDIChild::CreatePage(int screenId, QWidget* parent) {
  return Main.PageFactory.Create(screenId, *Doc, *this, parent);
}

// What is typed is put right or discarded first: the question about saving
// is about what the document would keep.
bool TMDIChild::QueryClose() {
  if (CurrentPage && !SettleOrDiscardEntry(*CurrentPage, Prompts())) return false;
  if (!Modified) return true;
  const QString question = "Do you want to save the file " + PathToQt(DocCaption) + "?";
  switch (Main.Prompts->Ask(&Main, question, true)) {
  case TPrompts::TAnswer::Yes:
    // A cancelled Save As or a failed write keeps the window and its changes.
    if (!SaveDocument()) return false;
    SetModified(false);
    return true;
  case TPrompts::TAnswer::No: SetModified(false); return true;
  case TPrompts::TAnswer::Cancel: return false;
  }
  return false;
}

void TMDIChild::Release() {
  CurrentPage.reset();
  Doc.reset();
  Main.DocumentWindowClosed(*this);
}

void TMDIChild::closeEvent(QCloseEvent* event) {
  if (PrintRunActive || (Doc && !QueryClose())) {
    event->ignore();
    return;
  }
  if (Doc) Release();
  QMdiSubWindow::closeEvent(event);
}
