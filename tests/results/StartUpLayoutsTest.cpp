#include "LayoutFixture.h"
#include "ShellTest.h"

#include "platform/core/AtomicFile.h"
#include "results/layouts/FormLayouts.h"

#include <QAction>
#include <QTest>

namespace {

class StartUpLayouts : public ShellTest {
protected:
  // A main window over a program folder of its own, holding the layout file
  // given if any, with the scripted prompts put in after construction, as
  // the shell tests do.
  TMainForm& MainFormWithLayouts(const std::string* layoutText) {
    QDir(Temp.path()).mkpath("program");
    if (layoutText) WriteFileAtomically(TempPath("program/irforms.frm"), *layoutText);
    Main = std::make_unique<TMainForm>(TShellFolders{TempPath("program/"), TempPath("config/"), TempPath("cache/")});
    auto prompts = std::make_unique<TScriptedPrompts>();
    Prompts = prompts.get();
    Main->Prompts = std::move(prompts);
    return *Main;
  }
};

}  // namespace

TEST_F(StartUpLayouts, TheShippedLayoutsLoadWithoutAMessage) {
  TMainForm& main = NewMainForm();
  EXPECT_GT(main.FormLayouts->Count(), 0);
  ProcessEvents();
  EXPECT_TRUE(Prompts->Failures.empty());
}

// The window comes up without the layouts; the first form that asks reads
// them, once, and a damage is reported then, once.
TEST_F(StartUpLayouts, ADamagedFileIsReportedAtFirstUseOnlyAndTheWindowIsComplete) {
  const std::string text = TwoFormsText();
  // SA999's page count becomes a word; SA998 before it was read whole.
  const std::string damaged = text.substr(0, text.find("3\r\n3   rest")) + "three\r\n";
  TMainForm& main = MainFormWithLayouts(&damaged);
  ProcessEvents();
  EXPECT_TRUE(Prompts->Failures.empty());
  EXPECT_FALSE(main.FormLayouts.Used());
  // The rest of the creation ran: commands, their states and the start page.
  EXPECT_TRUE(main.actFileNew->isEnabled());
  EXPECT_FALSE(main.actFileSave->isEnabled());
  EXPECT_TRUE(main.StartPageVisible());

  ASSERT_EQ(main.FormLayouts->Count(), 1);
  EXPECT_NE(FindForm(*main.FormLayouts, "sa998"), nullptr);
  QTRY_COMPARE(Prompts->Failures.size(), std::size_t(1));
  EXPECT_TRUE(Prompts->Failures[0].contains("irforms.frm, line 13")) << Prompts->Failures[0].toStdString();
  EXPECT_EQ(main.FormLayouts->Count(), 1);
  ProcessEvents();
  EXPECT_EQ(Prompts->Failures.size(), 1u);
}

TEST_F(StartUpLayouts, AMissingFileIsReportedAndLeavesNoForms) {
  TMainForm& main = MainFormWithLayouts(nullptr);
  EXPECT_EQ(main.FormLayouts->Count(), 0);
  QTRY_COMPARE(Prompts->Failures.size(), std::size_t(1));
  EXPECT_TRUE(Prompts->Failures[0].contains("irforms.frm")) << Prompts->Failures[0].toStdString();
}
