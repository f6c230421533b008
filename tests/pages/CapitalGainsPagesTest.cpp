// The capital gains pages and the gain/loss calculator: the held-at-1982
// flag, the asset kind, a description typed and saved in the combo box, the
// calculator's rows, its result when another asset was made current, the
// index that does not convert, the report and the clogged losses.
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "model/Globals.h"
#include "pages/capitalgains/CapitalGainsPages.h"
#include "pages/capitalgains/TfMCCGTGainLoss.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "shell/TfrmViewMinicalcReport.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

namespace {

// The fixture points the global SettingsIni at a small index table kept with the tests, so the
// calculator's indexing rests on known figures. Each test gets its own document and host from
// PageTest and opens its pages on them.
class CapitalGainsPages : public PageTest {
protected:
  // This runs before the test body, so the table is in place before a page is opened. A test that
  // needs other figures replaces SettingsIni itself.
  CapitalGainsPages() {
    SettingsIni = std::make_unique<TIniFile>(SourcePath("tests/pages/GainLossRpi.ini"));
  }
  // The pointer is global and outlives the fixture, so it is emptied here, whichever table the
  // test left in it.
  ~CapitalGainsPages() override { SettingsIni.reset(); }

  TCGTAssetList& Assets() { return Doc.CapitalGains.Assets; }
  // Grows the list until index i exists, so Asset(1) can be asked for without setting up a list
  // first. Tests that depend on which asset is current set CurrentIndex after the last new asset
  // is made.
  TCGTAsset& Asset(int i) {
    while (Assets().Count() <= i) Assets().Add();
    return Assets()[i];
  }
  std::unique_ptr<TfCGTDisposals> OpenDisposals() { return OpenPage<TfCGTDisposals>(Doc, Host); }
  // The click runs the calculator from opening to result before it returns, so
  // Host.Scripted.OnExec has to be set beforehand.
  void ClickCalculator(QWidget& page) { page.findChild<TKelButton*>("vrMCCGTGainLoss")->click(); }
};

// Writes to the row store directly, past the grid's editors. A test that reads cells through the
// grid's model calls Reload first.
void SetExpense(TGridRows& rows, int row, const char* date, double amount) {
  rows.SetText(row, 0, date);
  rows.SetNumber(row, 1, amount);
}

}  // namespace

TEST_F(CapitalGainsPages, HeldAt31March1982IsDerivedFromTheAcquisitionDateOnEveryStore) {
  // The two middle dates stand either side of the limit: 31 March 1982 itself counts as held, 1
  // April does not. A blank date counts as not held.
  const struct {
    const char* Typed;
    int Held;
  } cases[] = {{"31031982", 1}, {"01041982", 0}, {"01011965", 1}, {"", 0}};
  for (const auto& c : cases) {
    Asset(0).AcquisitionDate = "";
    // 7 is neither answer, so a 0 or 1 afterwards can only come from the store, even when the date
    // is left blank.
    Asset(0).AcquiredBefore1982 = 7;
    auto page = OpenDisposals();
    Type(*page, "ovcpfDateOfAcquisition", c.Typed);
    page->SavePage();
    EXPECT_EQ(Asset(0).AcquiredBefore1982, c.Held) << c.Typed;
  }
}

TEST_F(CapitalGainsPages, TheKindIsTheCheckedButtonAndStaysWhenNoneIsChecked) {
  Asset(0).AssetKind = 2;
  auto page = OpenDisposals();
  EXPECT_TRUE(page->findChild<QRadioButton*>("rbLandAndProperty")->isChecked());
  QTest::mouseClick(page->findChild<QRadioButton*>("rbUnquotedShares"), Qt::LeftButton);
  page->SavePage();
  EXPECT_EQ(Asset(0).AssetKind, 1);

  Asset(0).AssetKind = 9;  // no button of its own: none is checked
  // The unquoted shares button is still checked from the click above. The load has to uncheck it,
  // or the save that follows would write 1 over the 9.
  page->LoadPage();
  page->SavePage();
  EXPECT_EQ(Asset(0).AssetKind, 9);
}

TEST_F(CapitalGainsPages, OnlyTheGainOrLossTakesANegativeAmount) {
  auto page = OpenDisposals();
  Type(*page, "ovcnChargeableGainLoss", "-9999999.99");
  // The new asset starts at 0, so a result of 5 would show that only the minus sign had been
  // dropped.
  Type(*page, "ovcnDisposalProceeds", "-5");
  page->SavePage();
  EXPECT_EQ(Asset(0).GainOrLoss, -9999999.99);
  EXPECT_EQ(Asset(0).DisposalProceeds, 0);  // refused: the model keeps its amount
}

TEST_F(CapitalGainsPages, TheCalculatorDropsUndatedExpensesAndIndexesTheRest) {
  Asset(0).Description = "Shares";
  Asset(0).AcquisitionDate = "15/06/1990";
  auto page = OpenDisposals();
  // The proceeds and the disposal date are only typed, never saved by the test. The page itself
  // has to store them before the calculator opens.
  Type(*page, "ovcnDisposalProceeds", "50000");
  Type(*page, "ovcpfDateOfDisposal", "20051998");
  // The hook stands in for the dialog's modal loop, and what it returns becomes the dialog's
  // result. The cast to a reference throws if some other dialog opens.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto& calculator = dynamic_cast<TfMCCGTGainLoss&>(dialog);
    EXPECT_EQ(calculator.Rows.RowCount(), 49);
    Type(calculator, "ovcnInitialValue", "10000");
    SetExpense(calculator.Rows, 0, "01/01/1970", 2000);  // indexed from March 1982
    SetExpense(calculator.Rows, 1, "", 750);             // no date: dropped
    SetExpense(calculator.Rows, 2, "10/07/1985", 1000);  // an index of 0
    calculator.Grid->Reload();
    calculator.vbOK->click();
    return calculator.result();
  };
  ClickCalculator(*page);
  // 50,000 less 10,000, 2,000 and 1,000 leaves 37,000; indexing takes off the other 8,000. Had the
  // undated 750 been counted, the gain would be lower still.
  EXPECT_EQ(Asset(0).GainOrLoss, 29000);
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnChargeableGainLoss")->Value(), 29000);
  EXPECT_EQ(Asset(0).InitialValue, 10000);
  const TCGTAllowableExpenseList& expenses = Asset(0).AllowableExpenses;
  // The blank rows are dropped along with the undated one, so the expense typed in row 2 is stored
  // at index 1.
  ASSERT_EQ(expenses.Count(), 2);
  EXPECT_EQ(expenses[0].DateIncurred, "01/01/1970");
  EXPECT_EQ(expenses[1].DateIncurred, "10/07/1985");
  EXPECT_EQ(expenses[1].Amount, 1000);
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(CapitalGainsPages, ARowShowsItsAmountOnlyOnceItHasADate) {
  TfCGTDisposals page(Doc, Host, nullptr);
  // Built directly and never run, with an empty index table, since only the grid's display is
  // tested. The page is declared first so that it outlives the calculator that refers to it.
  TfMCCGTGainLoss calculator(page, TRpiTable(), ZeroDate);
  SetExpense(calculator.Rows, 0, "", 750);
  SetExpense(calculator.Rows, 1, "01/01/1990", 20);
  calculator.Grid->Reload();
  QAbstractItemModel& cells = *calculator.Grid->model();
  EXPECT_EQ(cells.index(0, 1).data().toString(), "");
  EXPECT_EQ(cells.index(1, 1).data().toString(), "20.00");
}

// The page stays with the asset the list makes current, so it never stores
// its controls into an asset it does not show.
TEST_F(CapitalGainsPages, AResultWorkedOutForAnotherAssetGoesToThatAssetAndThePageShowsIt) {
  Asset(0).Description = "House";
  Asset(0).GainOrLoss = 11;
  Asset(1).Description = "Shares";
  Asset(1).DisposalProceeds = 5000;
  Asset(1).InitialValue = 6000;
  Assets().CurrentIndex = 0;
  auto page = OpenDisposals();
  Type(*page, "ovcnDisposalProceeds", "123");
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto& calculator = dynamic_cast<TfMCCGTGainLoss&>(dialog);
    // Changing the asset inside the calculator loads that asset's own figures, hence the 6,000 on
    // the next line.
    Choose(calculator, "cbDescription", 1);
    EXPECT_EQ(calculator.ovcnInitialValue->Value(), 6000);
    calculator.vbOK->click();
    return calculator.result();
  };
  ClickCalculator(*page);
  EXPECT_EQ(Assets().CurrentIndex, 1);
  EXPECT_EQ(page->findChild<QComboBox*>("cbAsset")->currentText(), "Shares");
  // 5,000 less 6,000 is a loss of 1,000. The asset has no dates and no expenses, so nothing else
  // enters the sum.
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnChargeableGainLoss")->Value(), -1000);
  // If the page still held the house's controls, this save would write them over the shares. The
  // checks below read both assets to rule that out.
  page->SavePage();
  EXPECT_EQ(Asset(1).GainOrLoss, -1000);
  EXPECT_EQ(Asset(0).GainOrLoss, 11);
  EXPECT_EQ(Asset(0).DisposalProceeds, 123);  // stored before the calculator opened
}

TEST_F(CapitalGainsPages, CancelKeepsWhatAChangeOfAssetStored) {
  Asset(0).Description = "House";
  Asset(1).Description = "Shares";
  Assets().CurrentIndex = 0;
  auto page = OpenDisposals();
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto& calculator = dynamic_cast<TfMCCGTGainLoss&>(dialog);
    Type(calculator, "ovcnInitialValue", "400");
    SetExpense(calculator.Rows, 0, "01/01/1990", 20);
    // Leaving the first asset stores its initial value and its rows at once, in the document and
    // not in a copy, so the cancel below cannot take them back.
    Choose(calculator, "cbDescription", 1);
    Type(calculator, "ovcnInitialValue", "900");  // not stored: cancelled
    return int(QDialog::Rejected);
  };
  ClickCalculator(*page);
  EXPECT_EQ(Asset(0).InitialValue, 400);
  EXPECT_EQ(Asset(0).AllowableExpenses[0].Amount, 20);
  EXPECT_EQ(Asset(1).InitialValue, 0);
  EXPECT_EQ(Asset(0).GainOrLoss, 0);
}

TEST_F(CapitalGainsPages, AnIndexThatIsNoNumberStopsTheCalculatorAndNamesTheKey) {
  // Replaces the fixture's table with one held in memory, in which a month's index is text. The
  // fixture's destructor releases this one instead.
  SettingsIni = std::make_unique<TIniFile>(
      TIniFile::FromText("[RPI - 1991]\r\nJan=130.2\r\nFeb=abc\r\n", "FR2001.INI"));
  Asset(0).GainOrLoss = 55;
  auto page = OpenDisposals();
  ClickCalculator(*page);
  // The table is read before the dialog is opened, so the user gets one notice and no calculator.
  EXPECT_TRUE(Host.Scripted.Dialogs.empty());
  ASSERT_EQ(Host.Scripted.Notices.size(), 1u);
  EXPECT_TRUE(Host.Scripted.Notices[0].contains("Feb in [RPI - 1991]")) << Host.Scripted.Notices[0].toStdString();
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnChargeableGainLoss")->Value(), 55);
  // Saving after the stopped calculation shows that the gain was not blanked or zeroed on the page
  // either.
  page->SavePage();
  EXPECT_EQ(Asset(0).GainOrLoss, 55);
}

TEST_F(CapitalGainsPages, TheReportShowsTheEscapedDescriptionAndTheDatedExpenses) {
  Asset(0).Description = "Smith & Sons <Ltd>";
  auto page = OpenDisposals();
  TStringList report;
  // The hook is entered twice, once for the calculator and again, from inside the print click, for
  // the report viewer. The cast to a pointer tells the two apart.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    if (auto* calculator = dynamic_cast<TfMCCGTGainLoss*>(&dialog)) {
      Type(*calculator, "ovcnInitialValue", "6000");
      SetExpense(calculator->Rows, 0, "01/01/1990", 20);
      SetExpense(calculator->Rows, 1, "", 750);
      calculator->vbPrint->click();
      report = calculator->ReportLines;
      return int(QDialog::Rejected);
    }
    auto& viewer = dynamic_cast<TfrmViewMinicalcReport&>(dialog);
    EXPECT_EQ(viewer.ReportTitle, "Calculate chargeable gain/loss");
    return int(QDialog::Accepted);
  };
  ClickCalculator(*page);
  const std::string text = report.Text();
  EXPECT_NE(text.find("Smith &amp; Sons &lt;Ltd&gt;"), std::string::npos) << text;
  // A3 is the pound sign in a one-byte character set. The literal is split because a hex escape
  // takes in every hex digit after it, and the 6 would be read as part of it.
  EXPECT_NE(text.find("\xA3" "6,000.00"), std::string::npos);
  EXPECT_NE(text.find("01/01/1990"), std::string::npos);
  EXPECT_NE(text.find("\xA3" "20.00"), std::string::npos);
  EXPECT_EQ(text.find("750"), std::string::npos);        // no date, not printed
  EXPECT_EQ(text.find("30/12/1899"), std::string::npos);  // nor any blank row
  EXPECT_EQ(Asset(0).InitialValue, 6000);  // print stores the initial value
  EXPECT_EQ(Asset(0).AllowableExpenses[0].Amount, 0);  // but not the rows
}

TEST_F(CapitalGainsPages, ACloggedLossIsKeptOnlyWithSomethingBroughtForward) {
  TCGTCloggedLosses& clogged = Doc.CapitalGains.Losses.CloggedLosses;
  clogged[0].BroughtForward = 100;
  clogged[0].UsedThisYear = 40;
  clogged.Add().UsedThisYear = 30;  // used, nothing brought forward
  clogged.Add().BroughtForward = 5;
  auto page = OpenPage<TfCGTLosses>(Doc, Host);
  page->SavePage();
  // Three entries go in. The middle one has only a used amount and is dropped, so the third moves
  // up to index 1.
  ASSERT_EQ(clogged.Count(), 2);
  EXPECT_EQ(clogged[0].UsedThisYear, 40);
  EXPECT_EQ(clogged[1].BroughtForward, 5);

  // i + 1 keeps every amount above zero, as an entry with nothing brought forward would be
  // dropped. The 2 kept and these 60 make the 62 expected, so rows beyond the grid must survive
  // the store.
  for (int i = 0; i < 60; ++i) clogged.Add().BroughtForward = i + 1;  // more than the grid's rows
  page->LoadPage();
  page->SavePage();
  EXPECT_EQ(clogged.Count(), 62);
}

// A user types a description, saves at once with the combo box still
// focused, and finds the description in the file.
class CapitalGainsInTheProgram : public ShellTest {};

TEST_F(CapitalGainsInTheProgram, ADescriptionTypedAndSavedInTheComboIsInTheFile) {
  const std::string path = WriteDocument("gains.tax");
  TMainForm& main = NewMainForm();
  // The makers have to be registered before a screen is selected, because that is when the page is
  // made.
  RegisterPageMakers(main.PageFactory);
  main.OpenDocument(path);
  TMDIChild& child = *main.ActiveDocumentWindow();
  child.activateWindow();
  child.SelectScreen(8300);
  ASSERT_NE(child.CurrentPage, nullptr);
  ASSERT_EQ(child.CurrentPage->objectName(), "TfCGTDisposals");
  auto* combo = child.CurrentPage->findChild<QComboBox*>("cbAsset");
  combo->setFocus();
  QTest::keyClicks(combo, "Smith & Sons");
  // Triggering the action does not move the focus, so the combo box gets no focus-out event to
  // store its text. The save has to fetch the text itself.
  main.actFileSave->trigger();
  EXPECT_FALSE(child.Modified);
  // The line breaks on both sides show that the description is a whole line of its own, and the
  // ampersand is written unescaped, unlike in the report.
  EXPECT_NE(ReadFileBytes(path).find("\r\nSmith & Sons\r\n"), std::string::npos);
}
