// The frame of the main program: menus, toolbar, status line, the HTML start
// page shown while no document is open, the document windows and the
// recently-used list. It routes printing and help and starts the internet
// filing program.
#pragma once

#include "SpouseLookup.h"
#include "TPageFactory.h"
#include "TRecentFiles.h"
#include "platform/qt/TOnFirstUse.h"
#include "platform/qt/TPrompts.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class TDlgPrintSelection;
class THelpViewer;
class THtmlView;
class TMDIChild;
class TPrintSession;
class TFormIRFormList;

struct TShellFolders {
  std::string Program;     // the shipped files, only read; ends with "/"
  std::string UserConfig;  // the user's own FR2001.INI; ends with "/"
  std::string Cache;       // the filled HTML pages; ends with "/"
};

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(TShellFolders folders);
  ~TMainForm() override;

  // Documents.
  void FileNew();
  void FileOpen();
  void OpenDocument(const std::string& path);
  bool IsDocumentOpen(const std::string& path) const;  // an exact, case-sensitive match
  TMDIChild* CreateDocumentWindow(const std::string& path);
  void OpenRecentFile(const std::string& path);
  void ReceiveHandOver(const std::string& path);
  void DocumentWindowClosed(TMDIChild& child);

  std::vector<TMDIChild*> DocumentWindows() const;  // furthest back first
  std::vector<TOpenDocument> OpenDocuments() const;
  TMDIChild* ActiveDocumentWindow() const;

  // Commands.
  void UpdateCommandStates();
  void ShowStartPage(bool visible);
  bool StartPageVisible() const;
  void ExportToAscii();
  void StartFilingProgram();
  void PrintSetup();
  void Print();
  void PrintTaxReturnForms();
  void ShowHelpContents();
  void ShowHelpContext(int context);
  void ContextHelp();  // the active window's screen, or the contents
  void PopupControlsMenu(const QPoint& globalPos);

  // Where documents are opened and saved when the user has not chosen yet:
  // the folder last used, else the documents folder, else the home folder.
  QString DocumentFolder() const;
  // True when no file has the path, or the user agrees to replace it.
  bool MayOverwrite(const QString& path);

  const TShellFolders Folders;
  std::string LastFolder;
  // A new document window's navigator width: 200, or the last the user dragged.
  int NavigatorWidth = 200;
  TRecentFiles RecentFiles;
  TPageFactory PageFactory;
  std::unique_ptr<TPrompts> Prompts;
  // These are made when first used and kept for the run.
  TOnFirstUse<TPrintSession> PrintSession;
  // The official forms' layouts, read when a form first asks for them.
  TOnFirstUse<TFormIRFormList> FormLayouts;
  TOnFirstUse<THelpViewer> Help;
  // The facsimiles preset it before every showing.
  TOnFirstUse<TDlgPrintSelection> DlgPrintSelection;

  // The commands, named as tests and the toolbar find them.
  QAction* actFileNew = nullptr;
  QAction* actFileOpen = nullptr;
  QAction* actFileClose = nullptr;
  QAction* actFileSave = nullptr;
  QAction* actFileSaveAs = nullptr;
  QAction* actExportToAscii = nullptr;
  QAction* actPrintSetup = nullptr;
  QAction* actFilePrint = nullptr;
  QAction* actPrintForms = nullptr;
  QAction* actExit = nullptr;
  QAction* actEditCut = nullptr;
  QAction* actEditCopy = nullptr;
  QAction* actEditPaste = nullptr;
  QAction* actWindowCascade = nullptr;
  QAction* actWindowTileHorizontally = nullptr;
  QAction* actWindowTileVertically = nullptr;
  QAction* actWindowArrangeAll = nullptr;
  QAction* actHelpAbout = nullptr;
  QAction* actHelpContents = nullptr;
  QAction* actTaxGuide = nullptr;
  QAction* actContextHelp = nullptr;
  QAction* actPopupTaxGuide = nullptr;
  QAction* actNavigator = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void InitStyle();
  std::unique_ptr<TFormIRFormList> LoadFormLayouts();
  void LoadRecentFiles();
  void SaveRecentFiles();
  void ShowRecentFiles();
  void ShowWindowList();
  void TileWindows(Qt::Orientation orientation);
  void ArrangeMinimised();
  void ActiveWindowChanged(QMdiSubWindow* window);
  void StartPageLink(const QString& target);
  bool RefuseIfOpen(const std::string& path);
  void PrintStartPage();
  void PrintRunEnded();
  TMDIChild* AddDocumentWindow(const std::string& caption);
  void ShowDocumentWindow(TMDIChild* child);
  void DiscardDocumentWindow(TMDIChild* child);
  void DocumentsChanged();
  template <class F>
  QAction* MakeAction(const char* name, const QString& text, const QKeySequence& shortcut,
                      F command);

  QStackedWidget* Centre = nullptr;
  QMdiArea* Mdi = nullptr;
  THtmlView* StartPage = nullptr;
  QPointer<TMDIChild> LastActive;
  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* WindowMenu = nullptr;
  QMenu* ControlsMenu = nullptr;
  QAction* RecentEnd = nullptr;  // the separator after the recently-used entries
  std::vector<QAction*> RecentActions;
  std::vector<QAction*> WindowListActions;
  std::vector<std::string> RecentFilesOnDisk;  // as read at start
};
