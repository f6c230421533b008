// The self-employment, partnership and savings pages: the business list,
// the switch rules of the item selectors, the VAT choice, the balance-sheet
// totals, the ranges, the expense and life-insurance grids and the
// calculator buttons.
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "pages/minicalc/TfListTotaller.h"
#include "pages/partnerships/PartnershipPages.h"
#include "pages/savings/SavingsPages.h"
#include "pages/selfemployment/SelfEmploymentPages.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/Screens.h"
#include "shell/TKelButton.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "shell/TPageFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Opens pages on the fixture's document and reaches into its business list. Tests set up the model
// before opening a page, since a page takes its values from the document when it loads.
class TablePages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TBusinessList& Businesses() { return Doc.Income.SelfEmployment.Businesses; }
  // Adds businesses until index i exists, so Business(3) on a list of one adds three. Because a
  // mere look can lengthen the list, the tests that count businesses after a deletion index
  // Businesses() directly.
  TBusiness& Business(int i) {
    while (Businesses().Count() <= i) Businesses().Add();
    return Businesses()[i];
  }
  static QString LabelText(QWidget& page, const char* name) {
    return page.findChild<QLabel*>(name)->text();
  }
};

} // namespace

// With B0 to B3 and index 2 current, B2 goes and B3 moves down to index 2. The selection returns
// to index 0 and does not stay at the deleted place, so the combo box shows B0.
TEST_F(TablePages, DeletingTheThirdOfFourMakesTheFirstCurrent) {
  for (int i = 0; i < 4; ++i) Business(i).Details.Name = "B" + std::to_string(i);
  Businesses().CurrentIndex = 2;
  auto page = Open<TfSEBusinessDetails>();
  // The answer has to be waiting before the click, because the question is asked and answered
  // inside it.
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteEvent")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this business - are you sure you want to "
            "delete it?");
  ASSERT_EQ(Businesses().Count(), 3);
  EXPECT_EQ(Businesses().CurrentIndex, 0);
  EXPECT_EQ(Businesses()[2].Details.Name, "B3");
  EXPECT_EQ(page->findChild<QComboBox*>("cbBusinessName")->currentText(), "B0");
}

// The list does not become empty: the last business is replaced by a fresh one. Checking the
// turnover as well as the name shows that the figures went too, not just the label.
TEST_F(TablePages, DeletingTheOnlyBusinessLeavesOneBlankBusiness) {
  Business(0).Details.Name = "Shop";
  Business(0).Income.Turnover = 5;
  auto page = Open<TfSEBusinessDetails>();
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteEvent")->click();
  ASSERT_EQ(Businesses().Count(), 1);
  EXPECT_EQ(Businesses()[0].Details.Name, "");
  EXPECT_EQ(Businesses()[0].Income.Turnover, 0);
  EXPECT_EQ(page->findChild<QComboBox*>("cbBusinessName")->currentText(), "");
}

TEST_F(TablePages, AddingAfterAnUnnamedBusinessAddsNothingAndAddingKeepsADocumentClean) {
  auto page = Open<TfSEBusinessDetails>();
  QString text;
  // The message is copied out while the dialog is still alive, as the test has no hold on it after
  // the click returns.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    text = dialog.findChild<QLabel*>("lbMessage")->text();
    return int(QDialog::Accepted);
  };
  page->findChild<TKelButton*>("vrAddEvent")->click();
  EXPECT_TRUE(text.startsWith("The current business has a blank name"));
  EXPECT_EQ(Businesses().Count(), 1);

  Business(0).Details.Name = "Shop";
  // The name was set straight in the document, so the page is loaded again to pick it up before
  // the next click.
  page->LoadPage();
  // Cleared here so that the last check sees only what adding the second business does.
  Doc.Modified = false;
  page->findChild<TKelButton*>("vrAddEvent")->click();
  EXPECT_EQ(Businesses().Count(), 2);
  EXPECT_FALSE(Doc.Modified);
}

// Choosing another item counts as a change to the document on some pages and not on others. Each
// case opens its page, switches from item 0 to item 1 and compares the Modified flag with the
// Marks column.
TEST_F(TablePages, OnlyTheTurnoverAndListPagesMarkASwitch) {
  Business(0).Details.Name = "A";
  Business(1).Details.Name = "B";
  Doc.Income.Partnerships.Add();
  Doc.Income.Partnerships[0].PartnershipName = "P";
  Doc.Income.Partnerships.Add();
  Doc.Income.Partnerships[1].PartnershipName = "Q";
  const struct {
    // A function and not a ready page, so that each page is built after the loop has reset the
    // indexes and the flag.
    std::function<std::unique_ptr<TfEntryForm>()> Make;
    const char* Combo;
    bool Marks;
  } cases[] = {
      {[&] { return Open<TfSETurnover>(); }, "cbBusiness", true},
      {[&] { return Open<TfSEExpenses>(); }, "cbBusiness", false},
      {[&] { return Open<TfSEBalanceSheet>(); }, "cbBusiness", false},
      {[&] { return Open<TfSEBusinessDetails>(); }, "cbBusinessName", true},
      {[&] { return Open<TfPIProfits>(); }, "cbPartnershipName", false},
      {[&] { return Open<TfPIPartnershipDetails>(); }, "cbPartnershipName", true},
  };
  for (const auto& c : cases) {
    // The cases share one document. A page opened with item 1 already current would have no switch
    // to make when the test chooses 1.
    Businesses().CurrentIndex = 0;
    Doc.Income.Partnerships.CurrentIndex = 0;
    Doc.Modified = false;
    auto page = c.Make();
    // Checked before the switch as well, so that a mark made by opening the page is not mistaken
    // for one made by choosing.
    EXPECT_FALSE(Doc.Modified) << page->objectName().toStdString();
    Choose(*page, c.Combo, 1);
    EXPECT_EQ(Doc.Modified, c.Marks) << page->objectName().toStdString();
  }
}

// Nothing here calls SavePage, so the switch itself must write 12.5 to the business being left
// before it loads the next. In the wrong order the figure would land on B or be lost. The field
// then shows 0, the loss offset of B.
TEST_F(TablePages, TheBusinessLeftIsStoredFirst) {
  Business(0).Details.Name = "A";
  Business(1).Details.Name = "B";
  Businesses().CurrentIndex = 0;
  auto page = Open<TfSELosses>();
  Type(*page, "ovcnLossOffset", "12.5");
  Choose(*page, "cbBusiness", 1);
  EXPECT_EQ(Business(0).Losses.LossOffset, 12.5);
  EXPECT_EQ(Businesses().CurrentIndex, 1);
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnLossOffset")->Value(), 0);
}

// The tick has no flag of its own in this test: it shows because IncludesVAT is 1. Clearing it
// disables the choice below it, and saving must then write 0 to both flags, whatever the disabled
// radio buttons still hold.
TEST_F(TablePages, ClearingTheVATTickStoresBothFlagsAsNought) {
  Business(0).Income.IncludesVAT = 1;
  auto page = Open<TfSETurnover>();
  auto* tick = page->findChild<QCheckBox*>("vcbVATRegistered");
  EXPECT_TRUE(tick->isChecked());
  EXPECT_TRUE(page->findChild<QRadioButton*>("vrbIncludeVAT")->isEnabled());
  QTest::mouseClick(tick, Qt::LeftButton);
  EXPECT_FALSE(page->findChild<QRadioButton*>("vrbIncludeVAT")->isEnabled());
  EXPECT_FALSE(page->findChild<QLabel*>("lblVATFigures")->isEnabled());
  page->SavePage();
  EXPECT_EQ(Business(0).Income.IncludesVAT, 0);
  EXPECT_EQ(Business(0).Income.ExcludesVAT, 0);
}

TEST_F(TablePages, TheBalanceSheetShowsItsTotalsWithEveryPenny) {
  Business(0).Balance.BalanceAtStart = -500;
  Business(0).Balance.Drawings = 20;
  auto page = Open<TfSEBalanceSheet>();
  // A start balance of -500 less drawings of 20 gives -520, shown as soon as the page opens. The
  // minus sign comes before the pound sign.
  EXPECT_EQ(LabelText(*page, "lblBalanceAtEndOfPeriod"), QString::fromUtf8("-£520.00"));
  Type(*page, "ovcnPlant", "100");
  // The signal is sent by hand, standing in for the user finishing the entry, so that the totals
  // are up to date when read. Assets of 100 less loans of 40 leave 60.
  emit page->findChild<QLineEdit*>("ovcnPlant")->editingFinished();
  Type(*page, "ovcnLoans", "40");
  emit page->findChild<QLineEdit*>("ovcnLoans")->editingFinished();
  EXPECT_EQ(LabelText(*page, "lblTotalAssets"), QString::fromUtf8("£100.00"));
  EXPECT_EQ(LabelText(*page, "lblTotalLiabilities"), QString::fromUtf8("£40.00"));
  EXPECT_EQ(LabelText(*page, "lblNetBusinessAssets"), QString::fromUtf8("£60.00"));

  // Ten significant digits are more than a single-precision float can hold, so a total kept or
  // formatted at lower precision would lose its pence here.
  Business(0).Balance.Plant = 12345678.91;
  Business(0).Balance.Loans = 0;
  page->LoadPage();
  EXPECT_EQ(LabelText(*page, "lblTotalAssets"), QString::fromUtf8("£12,345,678.91"));
}

// Each case tests a field twice: the lower limit of its rule, and whether typing -1 is accepted.
// The two limits in use differ by a digit, with seven figures before the point on the profit, loss
// and partnership pages and eight on the balance sheet.
TEST_F(TablePages, NegativeAmountsGoOnlyWhereTheirRuleAllows) {
  Business(0).Details.Name = "A";
  Doc.Income.Partnerships.Add();
  const struct {
    std::function<std::unique_ptr<TfEntryForm>()> Make;
    const char* Control;
    double Lowest; // 0 where no negative amount goes
  } cases[] = {
      {[&] { return Open<TfSEAdProfitLoss>(); }, "ovcnAdjustmentProfitLoss", -9999999.99},
      {[&] { return Open<TfSEAdProfitLoss>(); }, "ovcnAdjustmentFarmers", -9999999.99},
      {[&] { return Open<TfSEAdProfitLoss>(); }, "ovcnOverlapReliefUsed", 0},
      {[&] { return Open<TfSEBalanceSheet>(); }, "ovcnBalanceAtStart", -99999999.99},
      {[&] { return Open<TfSEBalanceSheet>(); }, "ovcnNetProfitLoss", -99999999.99},
      {[&] { return Open<TfSEBalanceSheet>(); }, "ovcnDrawings", 0},
      {[&] { return Open<TfPIProfits>(); }, "ovcnAdjustmentDiffers", -9999999.99},
      {[&] { return Open<TfPIProfits>(); }, "ovcnShareOfProfits", 0},
      {[&] { return Open<TfPIUTIOther>(); }, "ovcnPIUTOtherUKAdjustmentToLoss", -9999999.99},
      {[&] { return Open<TfSINatSavings>(); }, "ovcnOrdAccount", 0},
  };
  for (const auto& c : cases) {
    auto page = c.Make();
    auto* field = page->findChild<TNumericField*>(c.Control);
    ASSERT_NE(field, nullptr) << c.Control;
    // A minimum above -1 is counted as 0, so the table can give 0 for a field whose rule has no
    // real negative range.
    EXPECT_EQ(field->Rule().Min <= -1 ? field->Rule().Min : 0, c.Lowest) << c.Control;
    Type(*page, c.Control, "-1");
    EXPECT_EQ(field->IsAccepted(), c.Lowest < 0) << c.Control;
  }
}

// Column 0 holds the headings and columns 1 and 2 the amounts. The test checks which document
// field sits behind a cell, how the cursor moves between amounts, and that saving changes what was
// edited and keeps the rest.
TEST_F(TablePages, TheExpenseGridShowsEveryLineAndPassesOverItsHeadings) {
  Business(0).Income.CostOfSalesDisallowable = -5;
  Business(0).Income.OtherExpensesTotal = 70;
  auto page = Open<TfSEExpenses>();
  auto* grid = page->findChild<TTableGrid*>("gridBusinessExpenses");
  TGridRows& rows = grid->Rows();
  ASSERT_EQ(rows.RowCount(), 16);
  EXPECT_EQ(rows.Text(0, 0), "Cost of sales");
  EXPECT_EQ(rows.Text(9, 0), "Advertising, promotion and entertainment");
  EXPECT_EQ(rows.Text(14, 0), "Depreciation and loss/(profit) on sale");
  EXPECT_EQ(rows.Number(0, 1), -5);
  EXPECT_EQ(rows.Number(15, 2), 70);
  // Moving right from the last amount of row 14 skips the heading and lands on the first amount of
  // row 15. Moving left from {1, 1} goes back to {0, 2} in the same way.
  EXPECT_EQ(MoveCell(rows, {14, 2}, TCellMove::Right), (TCellPos{15, 1}));
  EXPECT_EQ(MoveCell(rows, {1, 1}, TCellMove::Left), (TCellPos{0, 2}));
  rows.SetNumber(3, 2, -99999999.99);
  page->SavePage();
  EXPECT_EQ(Business(0).Income.EmployeeCostsTotal, -99999999.99);
  // This cell was not touched, so its 70 must come through the save unchanged.
  EXPECT_EQ(Business(0).Income.OtherExpensesTotal, 70);
}

// The two car and other allowances add up to 120, while the balancing charge of 7 belongs to its
// own total and is not taken off the first.
TEST_F(TablePages, TheCapitalAllowancePageStoresItsTwoTotals) {
  auto page = Open<TfSECapAllow>();
  Type(*page, "ovcnCapAllMotorCars", "100");
  Type(*page, "ovcnCapAllOther", "20");
  Type(*page, "ovcnBalChaOtherPlant", "7");
  page->SavePage();
  EXPECT_EQ(Business(0).Allowance.TotalCapitalAllowances, 120);
  EXPECT_EQ(Business(0).Allowance.TotalBalancingCharges, 7);
}

// Saving rewrites the list from the grid's rows. Row 1 is left blank, so the policy in row 2
// becomes item 1, and row 3 has an amount but no policy name and is dropped, which leaves two
// items.
TEST_F(TablePages, LifeInsuranceRowsCloseUpAndKeepWhatNoColumnShows) {
  TLifeInsuranceGains& gains = Doc.Income.Savings.LifeInsurance.TaxPaidGains;
  gains.Clear();
  gains.Add().PolicyName = "First";
  // No grid column shows this field, so a save that built its items from the cells alone would
  // turn the 33 into 0.
  gains[0].Reserved1 = 33;
  auto page = Open<TfSILifeInsurance>();
  TGridRows& rows = page->findChild<TTableGrid*>("gridLifeInsurance")->Rows();
  rows.SetText(2, 0, "Third");
  rows.SetNumber(2, 1, 50);
  rows.SetNumber(2, 2, 4);
  rows.SetNumber(3, 1, 99); // no policy: dropped
  page->SavePage();
  ASSERT_EQ(gains.Count(), 2);
  EXPECT_EQ(gains[0].PolicyName, "First");
  EXPECT_EQ(gains[0].Reserved1, 33);
  EXPECT_EQ(gains[1].PolicyName, "Third");
  EXPECT_EQ(gains[1].Gain, 50);
  EXPECT_EQ(gains[1].Years, 4);
  // The new item must start from 0 and not inherit the hidden value of its neighbour.
  EXPECT_EQ(gains[1].Reserved1, 0);
  // Loading again shows the closed-up list, with the policy typed in row 2 now in row 1.
  page->LoadPage();
  EXPECT_EQ(rows.Text(1, 0), "Third");

  // Saving an empty grid leaves one blank item, not an empty list.
  rows.Clear();
  page->SavePage();
  ASSERT_EQ(gains.Count(), 1);
  EXPECT_EQ(gains[0].PolicyName, "");
}

// The grid must grow to fit the list: with a fixed number of rows, the save would cut off the
// policies beyond the last row. Row 59 is checked on screen and again after saving.
TEST_F(TablePages, ALongerListThanTheGridShowsAndKeepsEveryItem) {
  TLifeInsuranceGainsNoTax& gains = Doc.Income.Savings.LifeInsurance.NoTaxGains;
  gains.Clear();
  for (int i = 0; i < 60; ++i) gains.Add().PolicyName = "P" + std::to_string(i);
  auto page = Open<TfSILifeInsurance>();
  TGridRows& rows = page->findChild<TTableGrid*>("gridLifeInsuranceNoTax")->Rows();
  EXPECT_EQ(rows.RowCount(), 60);
  EXPECT_EQ(rows.Text(59, 0), "P59");
  page->SavePage();
  ASSERT_EQ(gains.Count(), 60);
  EXPECT_EQ(gains[59].PolicyName, "P59");
}

TEST_F(TablePages, CalculatorTotalsComeBackOnlyOnOK) {
  TDividends& dividends = Doc.Income.Savings.Dividends;
  dividends.ScripDividends.Clear();
  dividends.ScripDividends.Add();
  dividends.ScripDividends[0].CompanyName = "Scrip plc";
  dividends.ScripDividends[0].Dividend = 80;
  dividends.ScripDividends[0].NotionalTax = 8.89;
  // The stored totals of 1 and 2 deliberately disagree with the single item's 80 and 8.89, so the
  // fields show whether the calculator's result was taken.
  dividends.ScripDividendsTotal = 1;
  dividends.ScripNotionalTaxTotal = 2;
  auto page = Open<TfSIDiviUnits>();
  bool ok = false;
  // The handler holds ok by reference, so setting it to true later turns the same handler from
  // Cancel to OK. It returns the result the clicked button left in the dialog.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto& totaller = dynamic_cast<TfListTotaller&>(dialog);
    (ok ? totaller.vbOK : totaller.vbCancel)->click();
    return totaller.result();
  };
  page->findChild<TKelButton*>("vrMCScripDivis")->click();
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnUKStockTotalValue")->Value(), 1);
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnUKStockTotalTax")->Value(), 2);

  ok = true;
  page->findChild<TKelButton*>("vrMCScripDivis")->click();
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnUKStockTotalValue")->Value(), 80);
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnUKStockTotalTax")->Value(), 8.89);
}

// The pages are opened over a range of screen ids. The count guards against a range that opens too
// few, and comparing with an empty list makes a failure print the names of the pages that marked
// the document.
TEST_F(TablePages, OpeningAnyOfThePagesLeavesACleanDocumentClean) {
  Business(0).Details.Name = "A";
  Business(0).Income.ExcludesVAT = 1;
  Doc.Income.Partnerships.Add();
  const TOpenedPages pages = OpenEachPage(Doc, Host, 3000, 5400);
  EXPECT_EQ(pages.Opened, 25);  // six of them section headers
  EXPECT_EQ(pages.Marked, std::vector<std::string>{});
}

// A user names a business with the combo box still focused, fills in the
// balance sheet and a life-insurance gain, saves, and finds it all again.
class TablePagesInTheProgram : public ShellTest {
protected:
  // The page makers are registered before the document is opened, because its window needs them to
  // build pages. A second call makes a new main form, so the test closes the first one beforehand.
  TMDIChild& Open(const std::string& path) {
    TMainForm& main = NewMainForm();
    RegisterPageMakers(main.PageFactory);
    main.OpenDocument(path);
    return *main.ActiveDocumentWindow();
  }
};

TEST_F(TablePagesInTheProgram, WhatIsTypedIsThereAfterSavingAndOpeningAgain) {
  const std::string path = WriteDocument("business.tax");
  {
    TMDIChild& child = Open(path);
    // These are positions in the screen list, not screen ids, so the page's name is checked before
    // its controls are used.
    child.SelectPosition(29);
    ASSERT_EQ(child.CurrentPage->objectName(), "TfSEBusinessDetails");
    auto* combo = child.CurrentPage->findChild<QComboBox*>("cbBusinessName");
    // Qt gives keyboard focus to a widget only within the active window.
    QApplication::setActiveWindow(child.CurrentPage->window());
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), "Corner Shop");
    // The combo box still has the focus, so no focus change has stored the name. The save itself
    // must collect it from the page.
    Main->actFileSave->trigger();

    child.SelectPosition(38);
    ASSERT_EQ(child.CurrentPage->objectName(), "TfSEBalanceSheet");
    EXPECT_EQ(child.CurrentPage->findChild<QComboBox*>("cbBusiness")->currentText(), "Corner Shop");
    auto* plant = child.CurrentPage->findChild<QLineEdit*>("ovcnPlant");
    // Selects what the field already shows, so that the typed figure replaces it.
    plant->selectAll();
    QTest::keyClicks(plant, "250.5");

    // The balance sheet is left without a save, so changing page has to store the 250.5.
    child.SelectPosition(52);
    ASSERT_EQ(child.CurrentPage->objectName(), "TfSILifeInsurance");
    TTableGrid& grid = *child.CurrentPage->findChild<TTableGrid*>("gridLifeInsurance");
    grid.setFocus();
    // Making the cell current is expected to open its editor, which the check below confirms
    // before typing.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(grid.CellEditor());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "Policy 1");
    // The cell editor is still open, so the save must first take the text out of it.
    Main->actFileSave->trigger();
    EXPECT_FALSE(child.Modified);
    CloseMainForm();
  }
  TMDIChild& child = Open(path);
  // Read from the newly opened document, so the values have been through the file and are not left
  // over in memory.
  const TBusiness& business = child.Doc->Income.SelfEmployment.Businesses[0];
  EXPECT_EQ(business.Details.Name, "Corner Shop");
  EXPECT_EQ(business.Balance.Plant, 250.5);
  EXPECT_EQ(child.Doc->Income.Savings.LifeInsurance.TaxPaidGains[0].PolicyName, "Policy 1");
}
