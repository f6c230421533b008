#include "TMainForm.h"

#include "EngineLink.h"
#include "ErrorText.h"
#include "TDlgPrintSelection.h"
#include "THelpViewer.h"
#include "TMDIChild.h"
#include "model/Globals.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/DrawnIcon.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "results/layouts/FormLayouts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

bool IsFile(const std::string& path) {
  return QFileInfo(PathToQt(path)).isFile();
}

std::string UserIniPath(const TShellFolders& folders) {
  return folders.UserConfig + "FR2001.INI";
}

}  // namespace

TMainForm::TMainForm(TShellFolders folders)
    : Folders(std::move(folders)), Prompts(std::make_unique<TDialogPrompts>()),
      PrintSession([] { return std::make_unique<TPrintSession>(); }),
      FormLayouts([this] { return LoadFormLayouts(); }),
      Help([this] {
        auto help = std::make_unique<THelpViewer>(PathToQt(Folders.Program + "help/"), this);
        help->ScreenLink = [this](int position) {
          if (TMDIChild* child = ActiveDocumentWindow()) child->PostLinkPosition(position);
        };
        return help;
      }),
      DlgPrintSelection([this] { return std::make_unique<TDlgPrintSelection>(this); }) {
  setObjectName("MainForm");
  setWindowTitle("Fiscora 2001");
  setWindowIcon(ProgramIcon());  // its own windows and dialogs take it too
  SetProgramDefaults(Folders.Program);
  SetBlankDates();

  Mdi = new QMdiArea(this);
  Mdi->setObjectName("MdiArea");
  StartPage = new THtmlView(this);
  StartPage->setObjectName("StartPage");
  Centre = new QStackedWidget(this);
  Centre->addWidget(StartPage);
  Centre->addWidget(Mdi);
  setCentralWidget(Centre);

  InitStyle();
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  LoadRecentFiles();

  StartPage->LoadFile(PathToQt(HtmlFolder + "startup.html"));
  connect(StartPage, &THtmlView::LinkClicked, this, &TMainForm::StartPageLink);
  connect(Mdi, &QMdiArea::subWindowActivated, this, &TMainForm::ActiveWindowChanged);
  ShowStartPage(true);
}

// Nothing reaches the window's own code once its destruction has begun.
TMainForm::~TMainForm() {
  SaveRecentFiles();
  const QObject* const senders[] = {qApp, QApplication::clipboard(), Mdi, StartPage};
  for (const QObject* sender : senders) disconnect(sender, nullptr, this, nullptr);
}

// Only a folder that is there: the file dialog takes the last part of any
// other path for the file name.
QString TMainForm::DocumentFolder() const {
  const QString last = PathToQt(LastFolder);
  if (!LastFolder.empty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void TMainForm::FileNew() {
  const std::string caption = "NewTaxDocument" + std::to_string(DocumentWindows().size() + 1);
  if (TMDIChild* child = AddDocumentWindow(caption)) ShowDocumentWindow(child);
}

void TMainForm::FileOpen() {
  const QString chosen = Prompts->OpenFileName(
      this, {"Open tax document", "Tax documents (*.tax)", "tax", DocumentFolder(), ""});
  if (!chosen.isEmpty()) OpenDocument(PathFromQt(chosen));
}

void TMainForm::OpenDocument(const std::string& path) {
  if (RefuseIfOpen(path)) return;
  LastFolder = PathFromQt(QFileInfo(PathToQt(path)).absolutePath());
  CreateDocumentWindow(path);
}

void TMainForm::OpenRecentFile(const std::string& path) {
  if (!RefuseIfOpen(path)) CreateDocumentWindow(path);
}

bool TMainForm::RefuseIfOpen(const std::string& path) {
  if (!IsDocumentOpen(path)) return false;
  Prompts->Notice(this, "This file is already open");
  return true;
}

bool TMainForm::IsDocumentOpen(const std::string& path) const {
  for (const TMDIChild* child : DocumentWindows())
    if (child->Caption() == path) return true;
  return false;
}

// A path with no file behind it opens a new, empty document under that path.
TMDIChild* TMainForm::CreateDocumentWindow(const std::string& path) {
  TMDIChild* child = AddDocumentWindow(path);
  if (!child) return nullptr;
  if (IsFile(path) && !child->LoadDocument(path)) {
    DiscardDocumentWindow(child);
    return nullptr;
  }
  ShowDocumentWindow(child);
  return child;
}

// Another window comes to the front only once the active one's entry is
// settled.
TMDIChild* TMainForm::AddDocumentWindow(const std::string& caption) {
  if (TMDIChild* active = ActiveDocumentWindow(); active && !active->SettleEntry()) return nullptr;
  TNavigatorFiles navigator;
  try {
    navigator = ReadNavigatorFiles(Folders.Program);
  } catch (const TInOutError& e) {
    Prompts->Failure(this, DescribeError(e));
    return nullptr;
  }
  auto* child = new TMDIChild(*this, caption, navigator);
  Mdi->addSubWindow(child);
  ShowStartPage(false);
  return child;
}

// A document window fills the work area; its restored size is its own.
void TMainForm::ShowDocumentWindow(TMDIChild* child) {
  child->SelectFirstScreen();
  child->showMaximized();
  Mdi->setActiveSubWindow(child);
  UpdateCommandStates();
}

// A window whose file was refused: it goes without its close question and
// leaves no trace in the recently-used list.
void TMainForm::DiscardDocumentWindow(TMDIChild* child) {
  Mdi->removeSubWindow(child);
  delete child;
  DocumentsChanged();
}

void TMainForm::DocumentWindowClosed(TMDIChild& child) {
  if (IsFile(child.Caption())) {
    RecentFiles.Add(child.Caption());
    ShowRecentFiles();
  }
  DocumentsChanged();
}

// A document has gone. The engine may still hold it, as the active
// document's spouse or as the active one itself: it is pointed afresh before
// anything can read a figure.
void TMainForm::DocumentsChanged() {
  if (TMDIChild* active = ActiveDocumentWindow())
    active->AttachEngine();
  else
    AttachCalcEngine(nullptr, nullptr);
  if (DocumentWindows().empty()) ShowStartPage(true);
  UpdateCommandStates();
}

// The first start's own path arrives here too. A path already open is
// refused; one that names no file opens a new document under that name.
void TMainForm::ReceiveHandOver(const std::string& path) {
  if (!path.empty()) OpenDocument(path);
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

std::vector<TMDIChild*> TMainForm::DocumentWindows() const {
  std::vector<TMDIChild*> children;
  for (QMdiSubWindow* window : Mdi->subWindowList(QMdiArea::StackingOrder)) {
    auto* child = qobject_cast<TMDIChild*>(window);
    if (child && child->Doc) children.push_back(child);
  }
  return children;
}

std::vector<TOpenDocument> TMainForm::OpenDocuments() const {
  std::vector<TOpenDocument> documents;
  for (TMDIChild* child : DocumentWindows())
    documents.push_back({child->Caption(), child->Doc.get()});
  return documents;
}

TMDIChild* TMainForm::ActiveDocumentWindow() const {
  auto* child = qobject_cast<TMDIChild*>(Mdi->currentSubWindow());
  return child && child->Doc ? child : nullptr;
}

// Qt also reports "no active window" while a modal dialog is up; only a
// real change stores one page and points the engine at the other document.
// A page holding a refused text keeps its window in front.
void TMainForm::ActiveWindowChanged(QMdiSubWindow* window) {
  auto* child = qobject_cast<TMDIChild*>(window);
  if (child && child != LastActive && !PrintRunActive && LastActive && !LastActive->MayLeave()) {
    Mdi->setActiveSubWindow(LastActive);
    // The switch brings the other window up once this returns.
    QMetaObject::invokeMethod(LastActive, &QWidget::raise, Qt::QueuedConnection);
    LastActive->SettleEntry();
    UpdateCommandStates();
    return;
  }
  if (child && child != LastActive && !PrintRunActive) {
    if (LastActive) LastActive->Deactivated();
    LastActive = child;
    child->Activated();
  }
  UpdateCommandStates();
}

// What the run held back follows it: the window that came up meanwhile
// takes the engine, and an exit asked for goes ahead.
void TMainForm::PrintRunEnded() {
  ActiveWindowChanged(Mdi->currentSubWindow());
  if (!PrintExitPending) return;
  PrintExitPending = false;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TMainForm::ShowStartPage(bool visible) {
  Centre->setCurrentWidget(visible ? static_cast<QWidget*>(StartPage) : Mdi);
  if (visible) StartPage->setFocus();
  UpdateCommandStates();
}

bool TMainForm::StartPageVisible() const {
  return Centre->currentWidget() == StartPage;
}

// Leaving during a print run would free the page that prints: the run
// stops after its page and the exit follows it.
void TMainForm::closeEvent(QCloseEvent* event) {
  if (PrintRunActive) {
    PrintCancelled = true;
    PrintExitPending = true;
    event->ignore();
    return;
  }
  Mdi->closeAllSubWindows();
  if (!DocumentWindows().empty()) {
    event->ignore();
    return;
  }
  if (Help.Used()) Help->close();
  event->accept();
}

// Read once, when the first form asks. A damaged layout file still gives the
// forms read before the damage. The message waits for the event loop, so it
// does not come up in the middle of building the form that asked.
std::unique_ptr<TFormIRFormList> TMainForm::LoadFormLayouts() {
  auto layouts = std::make_unique<TFormIRFormList>();
  try {
    LoadFormLayoutFile(*layouts, Folders.Program + FormLayoutsFileName);
  } catch (const TInOutError& e) {
    QMetaObject::invokeMethod(
        this, [this, text = DescribeError(e)] { Prompts->Failure(this, text); },
        Qt::QueuedConnection);
  }
  return layouts;
}

void TMainForm::LoadRecentFiles() {
  try {
    RecentFiles.Load(TIniFile(UserIniPath(Folders)));
    RecentFilesOnDisk = RecentFiles.Items();
  } catch (const TInOutError&) {
    // An unreadable list starts empty; it is written afresh at exit.
  }
  ShowRecentFiles();
}

// Only a changed list is written: replacing the file waits for the disk,
// which would hold up the end of the program for nothing.
void TMainForm::SaveRecentFiles() {
  if (RecentFiles.Items() == RecentFilesOnDisk) return;
  try {
    TIniFile ini(UserIniPath(Folders));
    RecentFiles.Save(ini);
  } catch (const TInOutError& e) {
    qWarning("The recently-used list was not saved: %s", e.what());
  }
}
