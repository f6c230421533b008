/*
 * These tests drive a document window's navigator: the tree of screens, the arrow buttons, the
 * header, the divider and the hints for cut captions. The fixture opens one new document, and the
 * tests then select a screen by tree position, screen id, button or link and compare ScreenId, the
 * page's object name and the title. Hooks set on the main form's PageFactory stand in for
 * validation and for pages. Tests that measure widths or pixels run the pending events first, so
 * that the layout has settled.
 */
#include "ShellTest.h"

#include "shell/Screens.h"
#include "shell/TKelHints.h"
#include "shell/TNavigatorSplitter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class Navigator : public ShellTest {
protected:
  // Runs before each test, so each starts with its own main form and one clean document. The
  // windows own what Child and Tree point to.
  void SetUp() override {
    NewMainForm().FileNew();
    Child = Main->ActiveDocumentWindow();
    ASSERT_NE(Child, nullptr);
    Tree = Child->findChild<QTreeWidget*>("TreeView1");
    ASSERT_NE(Tree, nullptr);
  }

  QString Title() const { return Child->findChild<QLabel*>("lbScreenTitle")->text(); }
  QString PageClass() const { return Child->CurrentPage ? Child->CurrentPage->objectName() : ""; }
  void Click(const char* button) { Child->findChild<QToolButton*>(button)->click(); }
  // Positions count from 0 in the order the tree is read, each node before its children. The
  // position must lie within the tree, as past the end the result is null.
  QTreeWidgetItem* Node(int position) const {
    QTreeWidgetItemIterator it(Tree);
    for (int i = 0; i < position; ++i) ++it;
    return *it;
  }

  TMDIChild* Child = nullptr;
  QTreeWidget* Tree = nullptr;
};

}  // namespace

TEST_F(Navigator, TheTreeHoldsEveryScreenAndOpensOnTheFirst) {
  int count = 0;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) ++count;
  EXPECT_EQ(count, 142);
  EXPECT_EQ(Tree->topLevelItemCount(), 2);
  EXPECT_EQ(Child->ScreenId, DocumentScreenId);
  EXPECT_EQ(PageClass(), "TfTaxDocument");
  EXPECT_EQ(Title(), "Personal tax document");
  EXPECT_EQ(Child->CurrentNode, Node(0));
  EXPECT_EQ(Child->MessagesNode->text(0), "Messages");
  EXPECT_EQ(Child->PartnershipMessagesNode->text(0), "Partnership messages");
}

TEST_F(Navigator, ClicksAndArrowsShowTheirScreens) {
  // Position and screen id are different numbers. Position 11 holds screen 1200, but the pattern
  // does not last: position 105 holds 11300.
  Tree->setCurrentItem(Node(11));
  EXPECT_EQ(Child->ScreenId, 1200);
  EXPECT_EQ(PageClass(), "TfEmployerDetails");
  EXPECT_EQ(Title(), "Employer details");
  EXPECT_EQ(Child->findChild<QToolButton*>("vbPrevPage")->toolTip(), "Employment");
  EXPECT_EQ(Child->findChild<QToolButton*>("vbNextPage")->toolTip(), "Income and tax paid");

  Click("vbNextPage");
  EXPECT_EQ(Child->ScreenId, 1300);
  // Up goes to the parent and not to the node before: from 1300 it passes over 1200 and lands on
  // 1100.
  Click("vbUpPage");
  EXPECT_EQ(Child->ScreenId, 1100);
  Click("vbPrevPage");
  EXPECT_EQ(Child->ScreenId, 1000);

  Child->SelectPosition(130);  // out of id order: the partnership messages stand here
  EXPECT_EQ(Child->ScreenId, PartnershipMessagesScreenId);
  EXPECT_EQ(PageClass(), "TfPRMessages");
}

TEST_F(Navigator, TheEndsOfTheTreeGoNoFurther) {
  Child->SelectPosition(0);
  // The first node has neither a predecessor nor a parent, so both buttons must leave the
  // selection alone.
  Click("vbPrevPage");
  Click("vbUpPage");
  EXPECT_EQ(Tree->currentItem(), Node(0));
  EXPECT_EQ(Child->findChild<QToolButton*>("vbPrevPage")->toolTip(),
            "You are at the beginning of the document");

  // The last of the 142 positions, counted from 0.
  Child->SelectPosition(141);
  EXPECT_EQ(Child->ScreenId, 14800);
  Click("vbNextPage");
  EXPECT_EQ(Child->ScreenId, 14800);
  EXPECT_EQ(Child->findChild<QToolButton*>("vbNextPage")->toolTip(),
            "You are at the end of the document");
}

TEST_F(Navigator, AValidationErrorTurnsTheGatedScreensToTheMessages) {
  bool error = true;
  int collections = 0;
  // The hook captures error by reference, so changing the variable later changes the outcome
  // without setting the hook again.
  Main->PageFactory.CollectMessages = [&](TMDIChild&) {
    ++collections;
    return error;
  };
  Child->SelectPosition(90);  // Summary
  EXPECT_EQ(Child->ScreenId, MessagesScreenId);
  EXPECT_EQ(Child->CurrentNode, Child->MessagesNode);
  // The tree's selection has to move with the screen, or it would still mark the Summary that was
  // refused.
  EXPECT_EQ(Tree->currentItem(), Child->MessagesNode);
  EXPECT_EQ(PageClass(), "TfTaxReviewSection");
  EXPECT_EQ(collections, 2);  // the gate, then the messages page itself

  Child->SelectPosition(105);  // R40 has no gate
  EXPECT_EQ(Child->ScreenId, 11300);

  error = false;
  // The same position now opens its own screen, so the earlier refusal is not remembered.
  Child->SelectPosition(90);
  EXPECT_EQ(Child->ScreenId, 9100);
  EXPECT_EQ(PageClass(), "TfTaxSumm");
}

TEST_F(Navigator, PrintTaxReturnFormsStopsAtTheMessagesWhileThereAreErrors) {
  int printed = 0;
  class TfPrintCounter : public TfEntryForm {
  public:
    TfPrintCounter(TTaxDocument& doc, TPageHost& host, QWidget* parent, int& printed)
        : TfEntryForm(doc, host, parent), Printed(printed) {}
    void PrintPage() override { ++Printed; }
    // A reference to the test's own counter, so the count can be read whatever becomes of the
    // page.
    int& Printed;
  };
  // The messages screen gets the counting page as well, so a print sent to it by mistake would be
  // counted and not missed.
  for (int id : {MessagesScreenId, CoreReturnScreenId})
    Main->PageFactory.SetMaker(id, [&](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
      return std::make_unique<TfPrintCounter>(doc, host, parent, printed);
    });
  Main->PageFactory.CollectMessages = [](TMDIChild&) { return true; };
  Main->PrintTaxReturnForms();
  EXPECT_EQ(Child->ScreenId, MessagesScreenId);
  EXPECT_EQ(printed, 0);

  // With no hook there are no errors to stop at, so the forms are reached and printed once.
  Main->PageFactory.CollectMessages = nullptr;
  Main->PrintTaxReturnForms();
  EXPECT_EQ(Child->ScreenId, CoreReturnScreenId);
  EXPECT_EQ(printed, 1);
}

TEST_F(Navigator, ALinkPositionSelectsItsNodeOnceEventsRun) {
  Child->PostLinkPosition(11);
  // Still the first screen: the call only posts the position, and the selection follows when
  // events are processed.
  EXPECT_EQ(Child->ScreenId, DocumentScreenId);
  ProcessEvents();
  EXPECT_EQ(Child->ScreenId, 1200);
  EXPECT_EQ(Tree->currentItem(), Node(11));
}

// The header names the screen shown however it was reached: printing the
// forms from the SA303 facsimile shows SA100, also once the print is called
// off, and the validation gate shows the messages.
TEST_F(Navigator, TheHeaderNamesTheScreenShown) {
  Child->SelectPosition(107);
  EXPECT_EQ(Title(), "Claim to reduce payments on account (SA303)");
  Main->PrintTaxReturnForms();
  EXPECT_EQ(Child->ScreenId, CoreReturnScreenId);
  EXPECT_EQ(Tree->currentItem()->text(0), "Core Tax Return (SA100)");
  EXPECT_EQ(Title(), "Core Tax Return (SA100)");
  EXPECT_EQ(Child->findChild<QToolButton*>("vbPrevPage")->toolTip(), "Inland Revenue forms");

  // Moves away from SA100 first, so that the title checked below has to come from the gate.
  Tree->setCurrentItem(Node(2));
  Main->PageFactory.CollectMessages = [](TMDIChild&) { return true; };
  Child->SelectScreen(CoreReturnScreenId);
  EXPECT_EQ(Child->ScreenId, MessagesScreenId);
  EXPECT_EQ(Title(), "Messages");
}

TEST_F(Navigator, TheNavigatorComesBackAtItsWidthAndNoNarrowerThan200) {
  auto* splitter = Child->findChild<QSplitter*>("Splitter1");
  Child->showMaximized();
  ProcessEvents();
  struct Case {
    int Width, Restored;
  };
  // A width of 300 comes back as it was, while 150 is raised to the minimum of 200.
  for (const Case& c : {Case{300, 300}, Case{150, 200}}) {
    // The sum is kept when the navigator's share is set, so the splitter has no reason to scale
    // the two sizes.
    const int total = splitter->sizes()[0] + splitter->sizes()[1];
    splitter->setSizes({c.Width, total - c.Width});
    Child->ShowNavigator(false);
    EXPECT_EQ(splitter->sizes()[0], 0);
    Child->ShowNavigator(true);
    EXPECT_EQ(splitter->sizes()[0], c.Restored) << c.Width;
  }
}

// A document window fills the work area; the navigator stays 200 wide, and
// the width the user drags is the next window's.
TEST_F(Navigator, AWindowOpensMaximisedAndTheNextKeepsTheWidthDragged) {
  ProcessEvents();
  auto* splitter = Child->findChild<QSplitter*>("Splitter1");
  EXPECT_TRUE(Child->isMaximized());
  EXPECT_EQ(splitter->sizes()[0], 200);
  EXPECT_GT(splitter->sizes()[1], 800);

  // In a QSplitter, handle 1 lies between the first two widgets; handle 0 is always hidden.
  QSplitterHandle* bar = splitter->handle(1);
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 50));
  // The bar is held at x = 2 and moved to x = 82, which is 80 to the right: 200 + 80 = 280.
  QTest::mouseMove(bar, QPoint(82, 50));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(82, 50));
  EXPECT_EQ(splitter->sizes()[0], 280);

  Main->FileNew();
  ProcessEvents();
  TMDIChild* next = Main->ActiveDocumentWindow();
  ASSERT_NE(next, Child);
  EXPECT_TRUE(next->isMaximized());
  EXPECT_EQ(next->findChild<QSplitter*>("Splitter1")->sizes()[0], 280);
}

// Tiled side by side, however wide its navigator was dragged, each window
// leaves its page two thirds of the width, and a drag cannot take more;
// with room again the navigator comes back at the width dragged.
TEST_F(Navigator, TiledVerticallyANavigatorTakesAThirdOfItsWindowAtMost) {
  // With the fixture's document this makes three windows.
  Main->FileNew();
  Main->FileNew();
  ProcessEvents();
  const auto splitterOf = [](TMDIChild* child) { return child->findChild<QSplitter*>("Splitter1"); };
  const auto drag = [](QSplitter* splitter, int by) {
    QSplitterHandle* bar = splitter->handle(1);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mouseMove(bar, QPoint(2 + by, 50));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2 + by, 50));
  };
  for (TMDIChild* child : Main->DocumentWindows()) {
    // From the opening width of 200, a drag of 180 gives 380.
    drag(splitterOf(child), 180);
    ASSERT_EQ(splitterOf(child)->sizes()[0], 380);
  }
  Main->findChild<QAction*>("actWindowTileVertically")->trigger();
  ProcessEvents();
  for (TMDIChild* child : Main->DocumentWindows()) {
    QSplitter* splitter = splitterOf(child);
    // Makes sure that the limit applies: below 1140, a third of the window is less than the 380
    // dragged. A splitter 900 wide, for example, leaves the navigator 300 at most.
    ASSERT_LT(child->width(), 3 * 380);
    EXPECT_GT(splitter->sizes()[0], 0);
    EXPECT_LE(splitter->sizes()[0], splitter->width() / 3);
    // The bar's own width is allowed for, as it is taken from the space the two sides share.
    EXPECT_GE(splitter->sizes()[1], 2 * splitter->width() / 3 - TNavigatorSplitter::BarWidth);
  }

  QSplitter* dragged = splitterOf(Main->DocumentWindows().back());
  drag(dragged, 200);
  EXPECT_LE(dragged->sizes()[0], dragged->width() / 3);
  // Not the window dragged just above. Its 380 must have outlasted the squeeze by tiling.
  TMDIChild* widened = Main->DocumentWindows().front();
  widened->showMaximized();
  ProcessEvents();
  EXPECT_EQ(splitterOf(widened)->sizes()[0], 380);
}

// The divider paints its own bar: no style sheet of the window reaches the
// splitters of the dialogs its pages open, such as a file dialog's.
TEST_F(Navigator, TheRedDividerPaintsOnlyItsOwnBar) {
  ProcessEvents();
  QSplitter* splitter = Child->findChild<QSplitter*>("Splitter1");
  const QImage bar = splitter->handle(1)->grab().toImage();
  EXPECT_EQ(bar.pixelColor(bar.rect().center()), TNavigatorSplitter::BarColour());

  // The dialog is a child of the page, so a style sheet set on the document window would be passed
  // down to it.
  QDialog dialog(Child->CurrentPage.get());
  auto* inner = new QSplitter(&dialog);
  // Two widgets are needed for a bar between them; a widget made with the splitter as its parent
  // joins it by itself.
  new QWidget(inner);
  new QWidget(inner);
  inner->resize(200, 100);
  dialog.show();
  ProcessEvents();
  const QImage other = inner->handle(1)->grab().toImage();
  EXPECT_NE(other.pixelColor(other.rect().center()), TNavigatorSplitter::BarColour());
}

// The program's hint window gives the whole caption of a node the navigator
// cuts, and nothing for one it shows whole.
TEST_F(Navigator, ACutCaptionShowsWholeInTheHint) {
  ProcessEvents();
  long now = 0;
  TKelHints hints;
  // The hints read the time from this function, so the test moves the clock on instead of waiting.
  hints.Now = [&] { return now; };
  // Plays the mouse coming to rest on a node: a move is sent to the viewport, the clock goes on by
  // the pause a hint needs, and Update then decides whether to show one.
  const auto restOn = [&](QTreeWidgetItem* node) {
    const QPoint at = Tree->visualItemRect(node).center();
    QMouseEvent move(QEvent::MouseMove, at, Tree->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Tree->viewport(), &move);
    now += THintTiming::Pause;
    hints.Update();
  };
  QTreeWidgetItem* cut = Node(119);
  // Guards the position: if the tree changed, node 119 might have a caption short enough to fit.
  ASSERT_EQ(cut->text(0), "Partnership land and property section");
  restOn(cut);
  EXPECT_TRUE(hints.Window().isVisible());
  EXPECT_EQ(hints.Window().Text(), cut->text(0));
  // Moving to a caption that fits must also take away the hint still showing from the node before.
  restOn(Node(9));  // "Income"
  EXPECT_FALSE(hints.Window().isVisible());

  auto* splitter = Child->findChild<QSplitter*>("Splitter1");
  // With a wider navigator the same caption fits, so the hint depends on the room there is and not
  // on the node.
  splitter->setSizes({600, 600});
  ProcessEvents();
  restOn(cut);
  EXPECT_FALSE(hints.Window().isVisible());
}
