// The main window's commands: menus, toolbar, status line and the rules
// that enable them.
#include "TMainForm.h"

#include "TAboutBox.h"
#include "THelpViewer.h"
#include "TMDIChild.h"
#include "ToolGlyphs.h"
#include "model/Globals.h"
#include "platform/qt/EditCommands.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TEntryField.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TRefusalLine.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// The single-value form of fromRgb ignores the top byte, so the result is opaque whatever that
// byte holds.
QColor Colour(TColor rgb) {
  return QColor::fromRgb(rgb);
}

}  // namespace

// The template's body is visible in this source file only, so commands have to be made here. The
// window owns the action and is also the connection's context. The command may be a member
// function of the window or a lambda; one without parameters simply drops the checked flag that
// triggered carries.
template <class F>
QAction* TMainForm::MakeAction(const char* name, const QString& text, const QKeySequence& shortcut,
                               F command) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, command);
  return action;
}

// Has to run before CreateMenus and CreateToolBar, which put these same action objects into the
// menus and onto the buttons.
void TMainForm::CreateActions() {
  // Wraps a method of the document window as a command. The window is looked up when the command
  // fires, not when it is made, so one action serves whichever document is active then. Without
  // one nothing happens, and the method's bool result is dropped.
  const auto onActive = [this](bool (TMDIChild::*command)()) {
    return [this, command] {
      if (TMDIChild* child = ActiveDocumentWindow()) (child->*command)();
    };
  };
  // The focused widget is asked for at the moment of the command, so the edit goes to the field
  // the user is in by then.
  const auto edit = [](TEditCommand command) {
    return [command] { SendEditCommand(command, QApplication::focusWidget()); };
  };
  const auto taxGuide = [this] { ShowHelpContext(TaxGuideContext); };

  actFileNew = MakeAction("actFileNew", "&New", QKeySequence("Ctrl+N"), &TMainForm::FileNew);
  actFileOpen = MakeAction("actFileOpen", "&Open", QKeySequence("Ctrl+O"), &TMainForm::FileOpen);
  actFileClose = MakeAction("actFileClose", "&Close", {}, [this] {
    if (TMDIChild* child = ActiveDocumentWindow()) child->close();
  });
  actFileSave = MakeAction("actFileSave", "&Save", QKeySequence("Ctrl+S"),
                           onActive(&TMDIChild::SaveDocument));
  actFileSaveAs =
      MakeAction("actFileSaveAs", "Save &As...", {}, onActive(&TMDIChild::SaveDocumentAs));
  actExportToAscii =
      MakeAction("actExportToAscii", "&Export to ASCII...", {}, &TMainForm::ExportToAscii);
  actPrintSetup = MakeAction("actPrintSetup", "Print &setup", {}, &TMainForm::PrintSetup);
  actFilePrint = MakeAction("actFilePrint", "&Print...", {}, &TMainForm::Print);
  actPrintForms = MakeAction("actPrintForms", "Print &tax return forms...", {},
                             &TMainForm::PrintTaxReturnForms);
  // Exit takes the same way as closing the frame: closeEvent decides, and it may refuse or put the
  // exit off until a print run has ended.
  actExit = MakeAction("actExit", "E&xit", {}, &QWidget::close);
  actEditCut = MakeAction("actEditCut", "Cu&t", QKeySequence("Ctrl+X"), edit(TEditCommand::Cut));
  actEditCopy =
      MakeAction("actEditCopy", "&Copy", QKeySequence("Ctrl+C"), edit(TEditCommand::Copy));
  actEditPaste =
      MakeAction("actEditPaste", "&Paste", QKeySequence("Ctrl+V"), edit(TEditCommand::Paste));
  actWindowCascade =
      MakeAction("actWindowCascade", "&Cascade", {}, [this] { Mdi->cascadeSubWindows(); });
  // The argument is the direction in which the windows are stacked, so it reads as the opposite of
  // the menu text.
  actWindowTileHorizontally = MakeAction("actWindowTileHorizontally", "Tile &Horizontally", {},
                                         [this] { TileWindows(Qt::Vertical); });
  actWindowTileVertically = MakeAction("actWindowTileVertically", "Tile &Vertically", {},
                                       [this] { TileWindows(Qt::Horizontal); });
  actWindowArrangeAll =
      MakeAction("actWindowArrangeAll", "&Arrange All", {}, &TMainForm::ArrangeMinimised);
  actHelpAbout = MakeAction("actHelpAbout", "&About...", {}, [this] {
    TAboutBox about(this);
    Prompts->Exec(about);
  });
  actHelpContents = MakeAction("actHelpContents", "Contents", {}, &TMainForm::ShowHelpContents);
  actTaxGuide = MakeAction("actTaxGuide", "Tax Guide", QKeySequence("F2"), taxGuide);
  actContextHelp =
      MakeAction("actContextHelp", "&Context help", QKeySequence("F1"), &TMainForm::ContextHelp);
  // A second action for the same command, with its own text for the popup menu. It carries no
  // shortcut: F2 on two actions of one window would be ambiguous to Qt, and neither would fire.
  actPopupTaxGuide = MakeAction("actPopupTaxGuide", "Tax &guide", {}, taxGuide);
  actNavigator = MakeAction("actNavigator", "Toggle navigator on/off", {}, [this] {
    if (TMDIChild* child = ActiveDocumentWindow()) child->ShowNavigator(!child->NavigatorVisible);
  });
  addAction(actContextHelp);  // F1 works without a menu item of its own
  // F3 is taken here so that no page or control acts on it.
  addAction(MakeAction("actF3", {}, QKeySequence("F3"), [] {}));

  // These connections come last because UpdateCommandStates tests only actFileNew before it uses
  // the other actions. A signal arriving halfway through the list above would meet null pointers.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
          &TMainForm::UpdateCommandStates);
  connect(qApp, &QApplication::focusChanged, this, &TMainForm::UpdateCommandStates);
  connect(&EntryMarks(), &TEntryMarks::Refusing, this, &TMainForm::UpdateCommandStates);
}

void TMainForm::CreateMenus() {
  FileMenu = menuBar()->addMenu("&File");
  FileMenu->addActions({actFileNew, actFileOpen, actFileClose, actFileSave, actFileSaveAs});
  FileMenu->addSeparator();
  FileMenu->addActions({actExportToAscii, actPrintSetup, actFilePrint, actPrintForms});
  FileMenu->addSeparator();
  // The recently-used entries are inserted before this separator, so it must exist before
  // LoadRecentFiles runs. ShowRecentFiles hides it while the list is empty, which leaves the
  // separator above it as the only line before Exit.
  RecentEnd = FileMenu->addSeparator();
  FileMenu->addAction(actExit);

  EditMenu = menuBar()->addMenu("&Edit");
  EditMenu->addActions({actEditCut, actEditCopy, actEditPaste});
  // Selecting text within a field is none of the events connected in CreateActions, so Cut and
  // Copy are judged again as the menu opens.
  connect(EditMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateCommandStates);

  WindowMenu = menuBar()->addMenu("&Window");
  WindowMenu->addActions(
      {actWindowCascade, actWindowTileHorizontally, actWindowTileVertically, actWindowArrangeAll});
  // ShowWindowList appends its entries below this line each time the menu opens.
  WindowMenu->addSeparator();
  connect(WindowMenu, &QMenu::aboutToShow, this, &TMainForm::ShowWindowList);

  QMenu* help = menuBar()->addMenu("&Help");
  help->addActions({actHelpAbout, actHelpContents, actTaxGuide});

  // This menu hangs on no menu bar; PopupControlsMenu opens it at a given point. It shares the
  // Edit menu's actions, so their enabled state needs no separate care.
  ControlsMenu = new QMenu(this);
  ControlsMenu->setObjectName("pmControls");
  ControlsMenu->addActions({actEditCut, actEditCopy, actEditPaste});
  ControlsMenu->addSeparator();
  ControlsMenu->addActions({actContextHelp, actPopupTaxGuide});
}

void TMainForm::CreateToolBar() {
  struct TButton {
    QAction* Action;
    const char* Name;
    const char* ThemeImage;  // the standard name of the desktop's own picture; "" for none
    TToolGlyph Glyph;
    const char* Hint;
  };
  // The rows give the buttons from left to right; a row with a null action becomes a separator.
  const TButton buttons[] = {
      {actFileNew, "vrFileNew", "document-new", TToolGlyph::New,
       "Click here to create a new tax document"},
      {actFileOpen, "vrFileOpen", "document-open", TToolGlyph::Open,
       "Click here to open an existing tax document"},
      {actFileSave, "vrFileSave", "document-save", TToolGlyph::Save,
       "Click here to save the current tax document"},
      {actFilePrint, "vrFilePrint", "document-print", TToolGlyph::Print,
       "Click here to print the current form(s)"},
      {nullptr, "", "", {}, ""},
      {actEditCut, "vrEditCut", "edit-cut", TToolGlyph::Cut, "Cut to clipboard"},
      {actEditCopy, "vrEditCopy", "edit-copy", TToolGlyph::Copy, "Copy to clipboard"},
      {actEditPaste, "vrEditPaste", "edit-paste", TToolGlyph::Paste, "Paste from clipboard"},
      {actNavigator, "vrNavigator", "", TToolGlyph::Navigator, "Toggle navigator on/off"},
      {nullptr, "", "", {}, ""},
      {actHelpContents, "vrHelp", "help-contents", TToolGlyph::Help, "Click here for help"},
      {actTaxGuide, "vrTaxGuide", "", TToolGlyph::TaxGuide, "Click here for the tax guide"},
  };
  QToolBar* bar = addToolBar("Toolbar");
  bar->setObjectName("ToolBar1");
  bar->setMovable(false);
  for (const TButton& b : buttons) {
    if (!b.Action) {
      bar->addSeparator();
      continue;
    }
    // The button takes its picture, hint and enabled state from its command.
    b.Action->setIcon(ToolIcon(b.ThemeImage, b.Glyph));
    b.Action->setToolTip(b.Hint);
    // The hint is set on the shared action, so pointing at the command's menu entry shows it in
    // the status line as well.
    b.Action->setStatusTip(b.Hint);
    // The button is built by hand so that it can have an object name of its own, apart from its
    // action's name. The toolbar takes ownership in addWidget.
    auto* button = new QToolButton(bar);
    button->setObjectName(b.Name);
    button->setDefaultAction(b.Action);
    bar->addWidget(button);
  }
}

void TMainForm::CreateStatusBar() {
  QStatusBar* status = statusBar();
  status->setObjectName("StatusBar1");
  status->setStyleSheet("QStatusBar { background: #000080; color: white; font-weight: bold; }");
  // Why a box refuses its text, while it does; the hints cover it for a while.
  auto* refusal = new TRefusalLine(*Mdi, status, TRefusalLine::TShape::OneLine);
  refusal->setStyleSheet("color: #ffff80; font-weight: bold;");
  // Added as a normal widget, not a permanent one: a temporary message hides it and it returns
  // when the message goes.
  status->addWidget(refusal, 1);
  // Only the back picture has a message; the report of any other image name clears the line.
  connect(StartPage, &THtmlView::ImageHovered, this, [this](const QString& image) {
    if (image.compare("goback.jpg", Qt::CaseInsensitive) == 0)
      statusBar()->showMessage("Back to previous page");
    else
      statusBar()->clearMessage();
  });
}

// Needs StartPage to exist already. Font and palette set on the window pass down to child widgets
// that set none of their own.
void TMainForm::InitStyle() {
  QFont font(QString::fromStdString(DefaultFontName));
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Colour(LabelColour));
  setPalette(colours);
  // Read after the window's palette is set, so the page starts from the inherited colours and
  // changes just these two roles.
  QPalette page = StartPage->palette();
  page.setColor(QPalette::Base, Colour(PageColour));
  page.setColor(QPalette::Text, Colour(LabelColour));
  StartPage->setPalette(page);
}

// Works every state out afresh from the windows, the focus and the clipboard and keeps nothing
// between calls, so any signal may trigger it in any order.
void TMainForm::UpdateCommandStates() {
  if (!actFileNew) return;  // still being built
  const bool open = !DocumentWindows().empty();
  TMDIChild* active = ActiveDocumentWindow();
  QWidget* focused = QApplication::focusWidget();
  for (QAction* action :
       {actFileClose, actFileSaveAs, actExportToAscii, actPrintForms, actWindowCascade,
        actWindowTileHorizontally, actWindowTileVertically, actWindowArrangeAll, actNavigator})
    action->setEnabled(open);
  // Save stops at a refused text and says why, modified or not.
  actFileSave->setEnabled(active && (active->Modified || !active->MayLeave()));
  // With no document open, Print prints the start page and stays enabled. Once one is open, the
  // active window must have a page that can be printed.
  actFilePrint->setEnabled(!open || (active && active->CanPrintPage()));
  // With no document open all three are off, even if the start page has the focus.
  actEditCut->setEnabled(open && CanEdit(TEditCommand::Cut, focused));
  actEditCopy->setEnabled(open && CanEdit(TEditCommand::Copy, focused));
  actEditPaste->setEnabled(open && CanEdit(TEditCommand::Paste, focused));
}

void TMainForm::ShowRecentFiles() {
  // Deleting an action also takes it out of the File menu.
  for (QAction* action : RecentActions) delete action;
  RecentActions.clear();
  const auto& paths = RecentFiles.Items();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The lambda keeps its own copy of the path, because the list changes as documents are closed.
    const std::string path = paths[i];
    // Texts count from 1 and object names from 0: the first entry reads "1" and is called
    // mruItem0. The path is filled in last, so a "%1" inside it is left as it is.
    auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(PathToQt(path)), this);
    action->setObjectName(QString("mruItem%1").arg(i));
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    FileMenu->insertAction(RecentEnd, action);
    RecentActions.push_back(action);
  }
  RecentEnd->setVisible(!RecentActions.empty());
}

// The entries hold plain window pointers. They are rebuilt each time the menu opens, before one
// can be picked, so an entry for a window closed since then is gone by that time.
void TMainForm::ShowWindowList() {
  for (QAction* action : WindowListActions) delete action;
  WindowListActions.clear();
  // The default is creation order, unlike the stacking order of DocumentWindows, so bringing a
  // window to the front does not renumber the list.
  const QList<QMdiSubWindow*> windows = Mdi->subWindowList();
  for (int i = 0; i < windows.size(); ++i) {
    auto* child = qobject_cast<TMDIChild*>(windows[i]);
    // The number comes from the position in the full list, so a skipped window leaves a gap: if
    // the second of three is skipped, the entries are 1 and 3.
    if (!child || !child->Doc) continue;
    auto* action = WindowMenu->addAction(QString("&%1 %2").arg(i + 1).arg(child->windowTitle()));
    action->setCheckable(true);
    action->setChecked(child == Mdi->currentSubWindow());
    connect(action, &QAction::triggered, this, [this, child] { Mdi->setActiveSubWindow(child); });
    WindowListActions.push_back(action);
  }
}

// Horizontal tiling stacks the windows one above the other, vertical tiling
// sets them side by side.
void TMainForm::TileWindows(Qt::Orientation stacking) {
  // DocumentWindows gives the furthest back first, so that window gets the top or left place and
  // the front one the last. Minimised windows stay as they are.
  std::vector<QMdiSubWindow*> windows;
  for (TMDIChild* child : DocumentWindows())
    if (!child->isMinimized()) windows.push_back(child);
  // Also keeps n above zero for the divisions below.
  if (windows.empty()) return;
  const QRect area = Mdi->viewport()->rect();
  const int n = int(windows.size());
  for (int i = 0; i < n; ++i) {
    // Document windows are opened maximised; they must leave that state before a geometry of their
    // own can hold.
    windows[std::size_t(i)]->showNormal();
    // Multiplying before dividing spreads the rounding over the windows. For a height of 500 and
    // three windows the tops are 0, 166 and 333, each 166 high, and one pixel is left at the
    // bottom.
    if (stacking == Qt::Vertical)
      windows[std::size_t(i)]->setGeometry(0, area.height() * i / n, area.width(),
                                           area.height() / n);
    else
      windows[std::size_t(i)]->setGeometry(area.width() * i / n, 0, area.width() / n,
                                           area.height());
  }
}

// Minimised windows line up along the bottom edge.
void TMainForm::ArrangeMinimised() {
  const QRect area = Mdi->viewport()->rect();
  // The left edge of the next window, moved on by each one's own width: two windows 160 wide land
  // at 0 and 160, in a single row.
  int x = 0;
  for (TMDIChild* child : DocumentWindows()) {
    if (!child->isMinimized()) continue;
    const QSize size = child->size();
    child->move(x, area.height() - size.height());
    x += size.width();
  }
}
