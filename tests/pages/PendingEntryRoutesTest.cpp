// A refused text in a box of the program's own "Income and tax paid" screen,
// over the 75 the file holds, on every route that stores the page or ends
// the entry: the route stops or asks, the text stays with its mark, the user
// is told which box and why, and the file on disk is the same.
#include "PageSteps.h"
#include "ShellTest.h"
#include "app/PageMakers.h"
#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/TNumericField.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>

#include <functional>

namespace {

using TAnswer = TPrompts::TAnswer;

constexpr int IncomeAndTaxPaidScreen = 1300;
constexpr int SummaryPosition = 90;
const char* const Box = "ovcnTaxableIncome";
const QString Refusal = "The box \"Taxable income\" cannot take \"-50\": No minus sign in this box.";

class PendingEntryRoutes : public ShellTest {
protected:
  // The document was changed before, so Save is offered; then the user typed
  // over the taxable pay without leaving the box.
  void OpenAndType(const char* typed) {
    Path = TempPath("pay.tax");
    TTaxDocument doc;
    doc.Income.Employment.JobList[0].TaxablePay = 75;
    doc.SaveToFile(Path);
    OnDisk = ReadFileBytes(Path);
    TMainForm& main = NewMainForm();
    Child = OpenWithEveryPage(main, Path);
    ASSERT_NE(Child, nullptr);
    ASSERT_TRUE(Child->SelectScreen(IncomeAndTaxPaidScreen));
    Field = Child->CurrentPage->findChild<TNumericField*>(Box);
    ASSERT_NE(Field, nullptr);
    ASSERT_EQ(Field->text(), "75.00");
    Child->SetModified(true);
    Field->setFocus();
    Type(*Child->CurrentPage, Box, typed);
  }

  std::string Path;
  std::string OnDisk;
  TMDIChild* Child = nullptr;
  TNumericField* Field = nullptr;
};

}  // namespace

TEST_F(PendingEntryRoutes, EveryRouteStopsOrAsksAndTheTypedTextStays) {
  const std::string other = TempPath("other.tax");
  const struct {
    const char* Route;
    std::function<void()> Take;
    bool Asks;  // closing asks to put it right or discard; the answer here puts it right
  } routes[] = {
      {"Save", [this] { Main->actFileSave->trigger(); }, false},
      {"Save As",
       [&] {
         Prompts->FileNames.push_back(QString::fromStdString(other));
         Main->actFileSaveAs->trigger();
       },
       false},
      {"Export", [this] { Main->actExportToAscii->trigger(); }, false},
      {"Print forms", [this] { Main->actPrintForms->trigger(); }, false},
      {"Summary", [this] { Child->SelectPosition(SummaryPosition); }, false},
      {"Next screen", [this] { Child->GoNext(); }, false},
      {"Another window", [this] { Main->FileNew(); }, false},
      {"Close window", [this] { Child->close(); }, true},
      {"Exit", [this] { Main->close(); }, true},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(r.Route);
    OpenAndType("-50");
    Prompts->Answers = {TAnswer::Yes};
    r.Take();
    ProcessEvents();

    EXPECT_EQ(Main->ActiveDocumentWindow(), Child);
    ASSERT_NE(Child->Doc, nullptr);
    EXPECT_EQ(Child->ScreenId, IncomeAndTaxPaidScreen);
    EXPECT_EQ(Child->CurrentPage->findChild<TNumericField*>(Box), Field);
    EXPECT_EQ(Field->text(), "-50");
    EXPECT_TRUE(Field->IsMarked());
    EXPECT_EQ(Main->focusWidget(), Field);
    const std::vector<QString>& told = r.Asks ? Prompts->Questions : Prompts->Notices;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].startsWith(Refusal)) << told[0].toStdString();
    EXPECT_EQ(ReadFileBytes(Path), OnDisk);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(other)));
    EXPECT_TRUE(Prompts->FileQuestions.empty());
    EXPECT_EQ(Child->Doc->Income.Employment.JobList[0].TaxablePay, 75);
  }
}

// Put right, the text reaches the file; discarded on closing, the file keeps
// what it held.
TEST_F(PendingEntryRoutes, APutRightTextIsSavedAndADiscardedOneNever) {
  OpenAndType("-50");
  Main->actFileSave->trigger();
  Type(*Child->CurrentPage, Box, "25,000.50");
  Main->actFileSave->trigger();
  TTaxDocument saved;
  std::string refusal;
  ASSERT_TRUE(saved.LoadFromFile(Path, refusal)) << refusal;
  EXPECT_EQ(saved.Income.Employment.JobList[0].TaxablePay, 25000.5);
  EXPECT_FALSE(Child->Modified);

  OpenAndType("1,00");
  Prompts->Answers = {TAnswer::No, TAnswer::No};  // discard it; and do not save
  Child->close();
  ProcessEvents();
  EXPECT_TRUE(Main->DocumentWindows().empty());
  EXPECT_EQ(ReadFileBytes(Path), OnDisk);
  ASSERT_EQ(Prompts->Questions.size(), 2u);
  EXPECT_TRUE(Prompts->Questions[1].startsWith("Do you want to save the file"));
}

// Leaving the box with nothing typed changes nothing, and a refused text
// never marks a clean document.
TEST_F(PendingEntryRoutes, ARefusedTextLeavesACleanDocumentCleanAndSaysWhyOnTheStatusLine) {
  OpenAndType("75");
  Child->SetModified(false);
  Type(*Child->CurrentPage, Box, "-50");
  EXPECT_FALSE(Child->Modified);
  EXPECT_TRUE(Main->actFileSave->isEnabled());  // to stop at the box and say why
  Child->SelectPosition(SummaryPosition);
  auto* line = Main->findChild<QLabel*>("RefusalLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), Refusal);
  QTest::keyClick(Field, Qt::Key_Escape);
  EXPECT_EQ(Field->text(), "75.00");
  EXPECT_EQ(line->text(), "");
  EXPECT_FALSE(Child->Modified);
}
