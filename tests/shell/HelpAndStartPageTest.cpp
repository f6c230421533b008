/*
 * Drives the help window, the F3 key, the links of the start page and printing without a document
 * through a whole main window. Actions are triggered and link signals emitted as a click would do
 * it, and the result is read back from the file the help window shows, the open document windows,
 * and the recorded prompts and print jobs. A link inside the help can act on the document window
 * in front, so those tests watch both windows at once.
 */
#include "ShellTest.h"
#include "SourcePaths.h"

#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "shell/THelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QTest>

namespace {

class StartPageAndHelp : public ShellTest {};

}  // namespace

TEST_F(StartPageAndHelp, HelpShowsAPagePerContextAndOtherwiseTheContents) {
  const QString help = QString::fromStdString(SourcePath("data/help/"));
  struct Case {
    int Context;
    const char* File;
  };
  // A context with a page of its own gives that page, as 14 gives 14.html; one without, such as
  // 4242, falls back to the contents.
  const Case cases[] = {
      {TaxGuideContext, "taxguide.html"}, {14, "14.html"}, {4242, "contents.html"}};
  for (const Case& c : cases) EXPECT_EQ(HelpFileFor(help, c.Context), help + c.File) << c.Context;

  TMainForm& main = NewMainForm();
  main.actTaxGuide->trigger();
  EXPECT_TRUE(main.Help->isVisible());
  EXPECT_EQ(main.Help->ShownFile(), help + "taxguide.html");
  main.actContextHelp->trigger();  // no document window: the contents
  EXPECT_EQ(main.Help->ShownFile(), help + "contents.html");
}

TEST_F(StartPageAndHelp, EscapeAndCtrlWCloseTheHelpWindow) {
  TMainForm& main = NewMainForm();
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    // The previous key closed the window, so each round opens it again and waits until it is
    // active before sending the next key.
    main.actHelpContents->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*main.Help));
    QTest::keySequence(&*main.Help, keys);
    EXPECT_FALSE(main.Help->isVisible()) << keys.toString().toStdString();
  }
}

// A help link by a screen's link name goes to that screen of the document
// window in front, and does nothing with none open; a file link is followed.
TEST_F(StartPageAndHelp, AHelpLinkToAScreenShowsThatScreen) {
  TMainForm& main = NewMainForm();
  main.ShowHelpContext(14);
  THtmlView* view = main.Help->findChild<THtmlView*>();
  emit view->LinkClicked("IDD_PERSONAL_DETAILS");  // no document window
  // Gives a delayed screen change the chance to happen, so that finding no window afterwards means
  // the link really did nothing.
  ProcessEvents();
  EXPECT_TRUE(main.DocumentWindows().empty());
  EXPECT_TRUE(main.Help->ShownFile().endsWith("/14.html"));

  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  main.ShowHelpContents();
  // Written in lower case and with a file ending, unlike the link above, yet it still names a
  // screen and not a help file: the document goes to screen 400 and the help stays on its
  // contents.
  emit view->LinkClicked("idd_tax_details.html");
  // Polls, because the screen may change only after the signal has returned.
  QTRY_COMPARE(child.ScreenId, 400);
  EXPECT_EQ(child.CurrentNode->text(0), "Tax return details");
  EXPECT_TRUE(main.Help->ShownFile().endsWith("/contents.html"));

  emit view->LinkClicked("14.html");
  EXPECT_TRUE(main.Help->ShownFile().endsWith("/14.html"));
  EXPECT_EQ(child.ScreenId, 400);
}

// F3 is the main window's and does nothing, with or without a document.
TEST_F(StartPageAndHelp, F3ChangesNothing) {
  TMainForm& main = NewMainForm();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  // Counts that the key reached its action; without it, a key press that got lost would also pass
  // as changing nothing.
  QSignalSpy taken(main.findChild<QAction*>("actF3"), &QAction::triggered);
  QTest::keyClick(&main, Qt::Key_F3);
  EXPECT_EQ(taken.size(), 1);
  EXPECT_TRUE(main.DocumentWindows().empty());
  EXPECT_FALSE(main.Help->isVisible());

  main.FileNew();
  TMDIChild& child = *main.ActiveDocumentWindow();
  child.SelectScreen(1200);
  QWidget* focus = QApplication::focusWidget();
  // The key goes to the field that would receive a user's typing, or to the main window when
  // nothing has the focus. The spy keeps its earlier count, so one more press makes 2.
  QTest::keyClick(focus ? focus : &main, Qt::Key_F3);
  ProcessEvents();
  EXPECT_EQ(taken.size(), 2);
  EXPECT_EQ(child.ScreenId, 1200);
  EXPECT_FALSE(child.Doc->Modified);
  EXPECT_FALSE(main.Help->isVisible());
  EXPECT_EQ(main.DocumentWindows().size(), 1u);
  EXPECT_TRUE(Prompts->Dialogs.empty());
}

// Every hot-spot text in a link's target acts.
TEST_F(StartPageAndHelp, TheStartPageLinksStartTheirCommands) {
  struct Case {
    const char* Target;
    std::size_t Windows;
    std::size_t OpenQuestions;
    std::vector<QString> Dialogs;
    bool HelpShown;
  };
  // The figures are for one link alone. A target that joins two names with & runs both, giving one
  // window and one warning; an unknown name does nothing.
  const Case cases[] = {
      {"start_a_new_tax_document", 1, 0, {}, false},
      {"open_an_existing_tax_document", 0, 1, {}, false},
      {"explore_the_help_files", 0, 0, {}, true},
      {"submit_a_return", 0, 0, {"DlgWarning"}, false},  // no filing program beside the data
      {"start_a_new_tax_document&submit_a_return", 1, 0, {"DlgWarning"}, false},
      {"somewhere_else", 0, 0, {}, false},
  };
  for (const Case& c : cases) {
    // A new main window for each link, since an earlier link may have left a document or the help
    // open.
    TMainForm& main = NewMainForm();
    emit main.findChild<THtmlView*>("StartPage")->LinkClicked(c.Target);
    EXPECT_EQ(main.DocumentWindows().size(), c.Windows) << c.Target;
    EXPECT_EQ(Prompts->FileQuestions.size(), c.OpenQuestions) << c.Target;
    EXPECT_EQ(Prompts->Dialogs, c.Dialogs) << c.Target;
    EXPECT_EQ(main.Help->isVisible(), c.HelpShown) << c.Target;
    EXPECT_FALSE(main.isMinimized()) << c.Target;
  }
}

TEST_F(StartPageAndHelp, PrintingWithoutADocumentPrintsTheStartPage) {
  TMainForm& main = NewMainForm();
  main.actFilePrint->trigger();
  // Stops the test here if nothing was recorded, as the next lines read the first entry.
  ASSERT_EQ(main.PrintSession->Recorded().size(), 1u);
  EXPECT_EQ(main.PrintSession->Recorded()[0].Title, "Fiscora 2001");
  EXPECT_GE(main.PrintSession->Recorded()[0].Pages, 1);
  EXPECT_TRUE(Prompts->Notices.empty());
}
