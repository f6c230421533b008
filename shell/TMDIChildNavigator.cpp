// The document window's layout, its navigator tree and the way a selection
// becomes a screen and a page.
#include "TMDIChild.h"

#include "Screens.h"
#include "TMainForm.h"
#include "TNavigatorSplitter.h"
#include "model/Globals.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A floor used only when the navigator is shown again: one hidden at 120 comes back at 200.
constexpr int MinNavigatorWidth = 200;
const QString TitleFont = "font: bold 16px Verdana; color: #2121B5;";

QToolButton* TitleButton(QWidget* parent, const char* name, Qt::ArrowType arrow,
                         const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  button->setFixedSize(20, 19);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  return button;
}

QLabel* TitlePanel(const QString& text, const char* name, int height, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setObjectName(name);
  panel->setFixedHeight(height);
  panel->setStyleSheet("background: #DCD6AD; " + TitleFont);
  return panel;
}

const QString AtBeginning = "You are at the beginning of the document";
const QString AtEnd = "You are at the end of the document";

}  // namespace

void TMDIChild::BuildWindow() {
  auto* body = new QWidget(this);
  Splitter = new TNavigatorSplitter(body);
  Splitter->setObjectName("Splitter1");

  // A widget made with the splitter as its parent becomes its next pane, so the order of creation
  // fixes the indexes: navigator 0, page side 1. The stretch factors below and the width read in
  // ShowNavigator count on that.
  auto* navigatorPane = new QWidget(Splitter);
  auto* navigatorLayout = new QVBoxLayout(navigatorPane);
  navigatorLayout->setContentsMargins(0, 0, 0, 0);
  navigatorLayout->setSpacing(0);
  navigatorLayout->addWidget(TitlePanel("Navigator", "pnNavigatorTitle", 21, navigatorPane));
  Tree = new QTreeWidget(navigatorPane);
  Tree->setObjectName("TreeView1");
  Tree->setHeaderHidden(true);
  Tree->setRootIsDecorated(true);
  Tree->setIndentation(19);
  Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tree->setMouseTracking(true);  // the hint of a cut caption follows the mouse
  navigatorLayout->addWidget(Tree);

  auto* pageSide = new QWidget(Splitter);
  auto* pageLayout = new QVBoxLayout(pageSide);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);
  auto* titleBar = TitlePanel("", "pnScreenTitle", 22, pageSide);
  auto* titleLayout = new QHBoxLayout(titleBar);
  titleLayout->setContentsMargins(2, 1, 2, 1);
  UpButton = TitleButton(titleBar, "vbUpPage", Qt::UpArrow, "Go to the parent section");
  PrevButton = TitleButton(titleBar, "vbPrevPage", Qt::LeftArrow, "Go to the previous screen");
  NextButton = TitleButton(titleBar, "vbNextPage", Qt::RightArrow, "Go to the next screen");
  ScreenTitle = new QLabel(titleBar);
  ScreenTitle->setObjectName("lbScreenTitle");
  ScreenTitle->setStyleSheet(TitleFont);
  for (QWidget* w : {static_cast<QWidget*>(UpButton), static_cast<QWidget*>(PrevButton),
                     static_cast<QWidget*>(NextButton), static_cast<QWidget*>(ScreenTitle)})
    titleLayout->addWidget(w);
  titleLayout->addStretch();
  pageLayout->addWidget(titleBar);
  PagePanel = new QScrollArea(pageSide);
  PagePanel->setObjectName("pnPage");
  PagePanel->setWidgetResizable(true);
  PagePanel->setFrameShape(QFrame::NoFrame);
  pageLayout->addWidget(PagePanel);

  // A wider window widens the page, never the navigator.
  Splitter->setStretchFactor(0, 0);
  Splitter->setStretchFactor(1, 1);
  Splitter->SetNavigatorWidth(NavigatorWidth);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Splitter);
  setWidget(body);
  resize(820, 560);

  // The signal also passes the item that was left; it is dropped here, since TreeView1Change
  // measures a change against CurrentNode, the node of the page really shown.
  connect(Tree, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { TreeView1Change(node); });
  connect(Tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { ShowNodeImage(n); });
  connect(Tree, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* n) { ShowNodeImage(n); });
  connect(Splitter, &QSplitter::splitterMoved, this, [this](int position) {
    // With the navigator dragged shut the position is 0; that is not passed on, or the next window
    // would open without a navigator.
    if (position > 0) Main.NavigatorWidth = position;  // for the next window of the run
  });
  connect(UpButton, &QToolButton::clicked, this, [this] { GoUp(); });
  connect(PrevButton, &QToolButton::clicked, this, [this] { GoPrevious(); });
  connect(NextButton, &QToolButton::clicked, this, [this] { GoNext(); });
}

// Each line's level is its depth: one level deeper than the line before
// makes a first child.
void TMDIChild::BuildNavigator(const std::vector<TNavigatorNode>& nodes) {
  std::vector<QTreeWidgetItem*> parents;  // the last node seen at each level
  for (const TNavigatorNode& node : nodes) {
    const std::size_t level = std::min(std::size_t(node.Level), parents.size());
    // Cutting the list to the level leaves the parent at its end. With levels 0, 1, 2, 1 the
    // fourth line finds three entries, keeps one and becomes the second child of the first line. A
    // line that skips levels is clamped to one below the line before it.
    parents.resize(level);
    auto* item = level == 0 ? new QTreeWidgetItem(Tree) : new QTreeWidgetItem(parents.back());
    item->setText(0, ToQt(node.Caption));
    // Nodes keeps the order of the lines, which is the tree read from top to bottom, so a position
    // is an index here and Previous and Next also stop at parent nodes.
    Nodes.push_back(item);
    parents.push_back(item);
  }
  // A second pass, because whether a node has children, and so which icon it gets, is known only
  // once every line has its item.
  for (QTreeWidgetItem* item : Nodes) {
    if (item->parent() == nullptr) item->setExpanded(true);
    ShowNodeImage(item);
    const QString caption = item->text(0);
    if (!MessagesNode && caption == "Messages") MessagesNode = item;
    if (!PartnershipMessagesNode && caption == "Partnership messages")
      PartnershipMessagesNode = item;
  }
}

void TMDIChild::ShowNodeImage(QTreeWidgetItem* node) {
  const QStyle::StandardPixmap image = node->childCount() == 0 ? QStyle::SP_FileIcon
                                       : node->isExpanded()    ? QStyle::SP_DirOpenIcon
                                                               : QStyle::SP_DirClosedIcon;
  node->setIcon(0, style()->standardIcon(image));
}

// Gives -1 for null as well as for an unknown node, which is how GoPrevious and GoNext notice that
// the tree has no current item.
int TMDIChild::Position(QTreeWidgetItem* node) const {
  const auto at = std::find(Nodes.begin(), Nodes.end(), node);
  return at == Nodes.end() ? -1 : int(at - Nodes.begin());
}

bool TMDIChild::LookUpScreenId(const QString& caption, int& id) const {
  const std::string key = FromQt(caption);
  for (const auto& [name, value] : ScreenMap)
    if (SameText(name, key)) return TryStrToInt(value, id);
  return false;
}

void TMDIChild::ShowTitle(QTreeWidgetItem* node) {
  ScreenTitle->setText(node->text(0));
  const int position = Position(node);
  // With five nodes last is 4: position 4 gets the end text, position 3 the caption of node 4. The
  // test also keeps the index below inside the list.
  const int last = int(Nodes.size()) - 1;
  PrevButton->setToolTip(position <= 0 ? AtBeginning : Nodes[position - 1]->text(0));
  UpButton->setToolTip(node->parent() ? node->parent()->text(0) : AtBeginning);
  NextButton->setToolTip(position >= last ? AtEnd : Nodes[position + 1]->text(0));
}

void TMDIChild::SelectFirstScreen() {
  if (!Nodes.empty()) SelectNode(Nodes.front());
}

void TMDIChild::TreeView1Change(QTreeWidgetItem* node) {
  // The tree reports a null node when nothing is current any more, and Doc is null once Release
  // has run.
  if (!node || !Doc) return;
  if (PrintRunActive && CurrentNode) {
    MarkSelected(CurrentNode);  // the page that prints stays, and so does its node
  } else if (!CurrentNode) {
    // The window's first selection always shows the document's first screen.
    CurrentNode = node;
    ShowScreen(DocumentScreenId);
  } else if (node->text(0) != CurrentNode->text(0)) {
    // Nodes are compared by caption because the screen is looked up by caption: choosing the node
    // already shown, or another of the same name, does not rebuild the page.
    int id = 0;
    if (!LookUpScreenId(node->text(0), id)) {
      Main.Prompts->Notice(&Main, "The screen \"" + node->text(0) +
                                      "\" has no screen number in screens.ini.");
    } else {
      QTreeWidgetItem* left = CurrentNode;
      CurrentNode = node;  // before the page: the validation gate may make Messages current
      if (!ShowScreen(id)) {
        // The page shown keeps what is typed, and its node: now, and once a
        // click has done selecting the node it fell on.
        CurrentNode = left;
        MarkSelected(left);
        // The queued call reads CurrentNode when it runs rather than capturing the node left, so a
        // selection made in between is not undone.
        QMetaObject::invokeMethod(
            this, [this] { if (CurrentNode) MarkSelected(CurrentNode); }, Qt::QueuedConnection);
      }
    }
  }
  Main.UpdateCommandStates();
}

// The tree shows the selection without reporting it: the caller decides
// what a selection shows.
void TMDIChild::MarkSelected(QTreeWidgetItem* node) {
  // Unblocked, setCurrentItem would enter TreeView1Change through the connection, and SelectNode
  // would then handle one selection twice.
  const QSignalBlocker quiet(Tree);
  Tree->setCurrentItem(node);
  Tree->scrollToItem(node);
}

void TMDIChild::SelectNode(QTreeWidgetItem* node) {
  if (!node) return;
  MarkSelected(node);
  // Called directly rather than through the signal, which the tree would not send for a node that
  // is already its current one.
  TreeView1Change(node);
}

// A window's first page may come up during a print run; no other, as the
// page shown may be the one printing. A page holding a refused text is not
// left.
bool TMDIChild::ShowScreen(int id) {
  if (CurrentPage && (PrintRunActive || !SettleEntry())) return false;
  if (CurrentPage) {
    // The old page is stored and destroyed before messages are collected, so the check sees the
    // document with that page's changes in it.
    CurrentPage->SavePage();
    CurrentPage.reset();
  }
  if (id == MessagesScreenId) {
    CollectMessages();
  } else if (id == PartnershipMessagesScreenId) {
    CollectPartnershipMessages();
  } else if (IsGatedScreen(id) && CollectMessages()) {
    // A gated screen with a validation error gives way to Messages. This re-enters ShowScreen
    // through TreeView1Change, with no page left to settle, and leaves CurrentNode on Messages.
    // The result is true because the old page was left, so the caller must not put its node back.
    SelectNode(MessagesNode);
    return true;
  }
  CurrentPage = Main.PageFactory.Create(id, *Doc, *this, PagePanel);
  // The scroll area deletes the widget it held when given another; the old page is already gone by
  // then, so CurrentPage alone destroys pages.
  PagePanel->setWidget(CurrentPage.get());
  ScreenId = id;
  CurrentPage->show();
  CurrentPage->LoadPage();
  // The header names the screen shown, however it was reached.
  if (QTreeWidgetItem* node = NodeOfScreen(id)) ShowTitle(node);
  return true;
}

// The reverse of LookUpScreenId: the first map entry with this number gives the caption, and the
// first node with that caption is the answer. Entries whose value is no number are passed over.
QTreeWidgetItem* TMDIChild::NodeOfScreen(int id) const {
  std::string caption;
  for (const auto& [name, value] : ScreenMap) {
    int entry = 0;
    if (TryStrToInt(value, entry) && entry == id) {
      caption = name;
      break;
    }
  }
  if (caption.empty()) return nullptr;
  const auto node = std::find_if(Nodes.begin(), Nodes.end(), [&](QTreeWidgetItem* n) {
    return SameText(FromQt(n->text(0)), caption);
  });
  return node == Nodes.end() ? nullptr : *node;
}

bool TMDIChild::SelectScreen(int id) {
  // Settled before the tree is touched, so a refusal leaves node and page as they were. ShowScreen
  // asks again for callers that come to it directly.
  if (CurrentPage && (PrintRunActive || !SettleEntry())) return false;
  QTreeWidgetItem* node = NodeOfScreen(id);
  if (!node) return false;
  // Set before ShowScreen, which may move it on to Messages. There is no caption comparison here,
  // so the page is rebuilt even when its screen is already shown.
  CurrentNode = node;
  MarkSelected(node);
  return ShowScreen(id);
}

void TMDIChild::PostLinkPosition(int position) {
  // Queued because the selection destroys the current page, which may still be handling the click
  // on its link.
  QMetaObject::invokeMethod(
      this, [this, position] { SelectPosition(position); }, Qt::QueuedConnection);
}

void TMDIChild::SelectPosition(int position) {
  // Positions outside the list are ignored; GoNext on the last node relies on this.
  if (position >= 0 && position < int(Nodes.size())) SelectNode(Nodes[std::size_t(position)]);
}

void TMDIChild::GoUp() {
  if (QTreeWidgetItem* node = Tree->currentItem(); node && node->parent())
    SelectNode(node->parent());
}

void TMDIChild::GoPrevious() {
  const int position = Position(Tree->currentItem());
  if (position > 0) SelectPosition(position - 1);
}

void TMDIChild::GoNext() {
  const int position = Position(Tree->currentItem());
  // Without the test, a tree with no current item would give -1 + 1 = 0 and jump to the first
  // node.
  if (position >= 0) SelectPosition(position + 1);
}

void TMDIChild::ShowNavigator(bool visible) {
  if (visible) {
    NavigatorWidth = std::max(NavigatorWidth, MinNavigatorWidth);
    Splitter->SetNavigatorWidth(NavigatorWidth);
  } else {
    // The width must be read before the pane is shut, or 0 would be remembered. Hiding twice does
    // store 0, which the minimum above turns into 200.
    NavigatorWidth = Splitter->sizes().value(0);
    Splitter->SetNavigatorWidth(0);
  }
  NavigatorVisible = visible;
}
