// Help in the program: F1 opens the topic of the screen shown, and a
// dialog's "&Context help" the topic of the dialog.
#include "ShellTest.h"
#include "SourcePaths.h"

#include "app/PageMakers.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"
#include "shell/THelpViewer.h"
#include "shell/TKelButton.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

class HelpInTheProgram : public ShellTest {
protected:
  HelpInTheProgram() { CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")}); }
  ~HelpInTheProgram() override {
    CloseMainForm();
    DestroyCalcEngine();
  }

  // A new document without validation errors, so the summary and the forms
  // open.
  TMDIChild& OpenDocument() {
    TMainForm& main = NewMainForm();
    RegisterPageMakers(main.PageFactory);
    main.FileNew();
    TMDIChild& child = *main.ActiveDocumentWindow();
    child.Doc->PersonalDetails.DateOfBirth = "14/03/1968";
    return child;
  }

  QString Topic(int context) const {
    return HelpFileFor(QString::fromStdString(SourcePath("data/help/")), context);
  }
};

}  // namespace

TEST_F(HelpInTheProgram, F1OpensTheTopicOfTheScreenShown) {
  TMDIChild& child = OpenDocument();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  for (const int screen : {1200, 10100, 9100}) {  // a data page, a facsimile, the summary
    child.SelectScreen(screen);
    ASSERT_EQ(child.ScreenId, screen);
    Main->Help->close();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Main.get(), Qt::Key_F1);
    EXPECT_TRUE(Main->Help->isVisible()) << screen;
    EXPECT_EQ(Main->Help->ShownFile(), Topic(screen)) << screen;
    EXPECT_TRUE(Main->Help->ShownFile().endsWith(QString("/%1.html").arg(screen))) << screen;
  }
}

TEST_F(HelpInTheProgram, ContextHelpInADialogOpensTheDialogsTopic) {
  struct Case {
    int Screen;
    const char* Button;
    int Context;
  };
  const Case cases[] = {{600, "vrMCNonRes", 10031}, {8100, "vrMCCTC", 10038}};
  TMDIChild& child = OpenDocument();
  for (const Case& c : cases) {
    child.SelectScreen(c.Screen);
    Main->Help->close();
    Prompts->OnExec = [](QDialog& dialog) {
      dialog.findChild<QAction*>("Contexthelp1")->trigger();
      return int(QDialog::Rejected);
    };
    child.CurrentPage->findChild<TKelButton*>(c.Button)->click();
    EXPECT_TRUE(Main->Help->isVisible()) << c.Button;
    EXPECT_EQ(Main->Help->ShownFile(), Topic(c.Context)) << c.Button;
    EXPECT_TRUE(Main->Help->ShownFile().endsWith(QString("/%1.html").arg(c.Context))) << c.Button;
  }
}

TEST_F(HelpInTheProgram, AContextWithoutATopicShowsTheContents) {
  TMainForm& main = NewMainForm();
  main.ShowHelpContext(4242);
  EXPECT_TRUE(main.Help->ShownFile().endsWith("/contents.html"));
}
