// The partnership return's first pages: the details, the chargeable assets,
// the trades kept parallel to the partners' statements, the trading
// accounts over the chosen trade, the two property pages, the dates of the
// trade page, and names typed and saved in the program.
#include "PageSteps.h"
#include "StatementSteps.h"
#include "pages/minicalc/TfListTotaller.h"
#include "pages/partnershipreturn/DetailsPages.h"
#include "pages/partnershipreturn/PropertyPages.h"
#include "pages/partnershipreturn/TradingPages.h"
#include "pages/personal/TfTaxDetails.h"
#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/TDateField.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TKelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// Drives the partnership pages through their own controls and then reads the model, the labels or
// the modified flag. A test first fills the document with Trade or Partnership, or sets it
// directly, and then opens a page over it, because a page shows what the model held when it was
// loaded. It types, chooses or clicks, and calls SavePage where a stored value is to be checked
// without a switch of trade. Questions and dialogs are answered from Host.Scripted, which has to
// be set before the click that raises them. The last fixture runs the whole program instead and
// checks the names through a saved and reopened document.
class PartnershipReturn : public PageTest {
protected:
  // Pages opened in one test share the same Doc and Host, so a second page sees what the first one
  // stored.
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TPartnership& P() { return Doc.Partnership; }
  // The first trade stays current.
  TTrade& Trade(int i) {
    // Grows the list until position i exists, so Trade(1) on a list of one adds a single trade.
    // The index is put back after each Add, so a page opened next starts on the first trade.
    while (P().Trades.Count() <= i) {
      P().Trades.Add();
      P().Trades.CurrentIndex = 0;
    }
    return P().Trades[i];
  }
  // Named trades, each partner with one item per trade holding its position
  // as profit.
  void Partnership(int trades, int partners) {
    // Both lists are emptied first so that the counts come out exactly as asked; a new document
    // may already hold entries.
    P().Trades.Clear();
    P().Partners.Clear();
    for (int t = 0; t < trades; ++t) P().Trades.Add().Description = "Trade " + std::to_string(t);
    P().Trades.CurrentIndex = 0;
    for (int n = 0; n < partners; ++n) {
      TStatementItemList& items = P().Partners.Add().StatementItems;
      items.Clear();
      for (int t = 0; t < trades; ++t) {
        TStatementItem& item = items.Add();
        // An item names its trade by position, held as text. Partnership(3, 2) gives both partners
        // the items that StatementNames lists as 0:0, 1:1 and 2:2, trade before the colon and
        // profit after it.
        item.TradeIndex = std::to_string(t);
        item.Profit = t;
      }
      items.CurrentIndex = 0;
    }
  }
  static QString LabelText(QWidget& page, const char* name) {
    return page.findChild<QLabel*>(name)->text();
  }
  void AcceptDialogs() {
    // Ends a dialog at once as accepted, with none of its controls touched.
    Host.Scripted.OnExec = [](QDialog&) { return int(QDialog::Accepted); };
  }
};

}  // namespace

TEST_F(PartnershipReturn, PostcodesTypedInLowerCaseAreShownAndStoredInCapitals) {
  auto page = Open<TfPRDetails>();
  const struct {
    const char* Control;
    // A reference into the model, so the check after SavePage reads the value just stored and not
    // a copy taken when the table was built.
    const std::string& Field;
  } cases[] = {{"edPostcode", P().Postcode}, {"edAgentsPostcode", P().AgentsPostcode}};
  for (const auto& c : cases) {
    Type(*page, c.Control, "ls1 4ab");
    // Checked before SavePage, because the capitals must show in the box itself and not appear
    // only on storing.
    EXPECT_EQ(page->findChild<QLineEdit*>(c.Control)->text(), "LS1 4AB") << c.Control;
    page->SavePage();
    EXPECT_EQ(c.Field, "LS1 4AB") << c.Control;
  }
}

TEST_F(PartnershipReturn, AddingATradeGivesEveryPartnerAnItemForIt) {
  Partnership(1, 2);
  auto page = Open<TfPRTradeDetails>();
  AcceptDialogs();
  page->findChild<TKelButton*>("vrAddAsset")->click();
  ASSERT_EQ(P().Trades.Count(), 2);
  EXPECT_EQ(P().Trades.CurrentIndex, 1);
  for (const auto& partner : P().Partners) {
    // The first item keeps its profit of 0 from the setup; the added one is blank and carries the
    // new trade's position, 1.
    EXPECT_EQ(StatementNames(*partner), (std::vector<std::string>{"0:0", "1:0"}));
    // The partners' current item has to move along with Trades.CurrentIndex, or the statement
    // would show the share of another trade.
    EXPECT_EQ(partner->StatementItems.CurrentIndex, 1);
  }
  EXPECT_EQ(page->findChild<QComboBox*>("cbDescription")->currentIndex(), 1);
}

TEST_F(PartnershipReturn, DeletingATradeTakesEveryPartnersItemForItAfterAsking) {
  Partnership(3, 2);
  P().Trades.CurrentIndex = 1;
  auto page = Open<TfPRTradeDetails>();
  // Answers are used up in order. The first click meets No and must leave all three trades and the
  // modified flag alone; the second meets Yes.
  Host.Scripted.Answers = {TPrompts::TAnswer::No, TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteAsset")->click();
  EXPECT_EQ(P().Trades.Count(), 3);
  EXPECT_FALSE(Doc.Modified);
  page->findChild<TKelButton*>("vrDeleteAsset")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this trade/profession - are you sure you want "
            "to delete it?");
  ASSERT_EQ(P().Trades.Count(), 2);
  // With the middle trade gone, the one from position 2 moves up to position 1.
  EXPECT_EQ(P().Trades[1].Description, "Trade 2");
  // The surviving third item must be renamed from 2 to 1 and keep its profit of 2. A result of 1:1
  // would mean that the wrong item went, and 2:2 that the names no longer match the positions.
  for (const auto& partner : P().Partners)
    EXPECT_EQ(StatementNames(*partner), (std::vector<std::string>{"0:0", "1:2"}));
  // After the delete the page shows Trade 0, not the trade that moved into the freed place.
  EXPECT_EQ(page->findChild<QComboBox*>("cbDescription")->currentText(), "Trade 0");
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(PartnershipReturn, TheAssetPageAsksAboutAnAssetAndKeepsOneTextForAllAssets) {
  // A new document already has one asset, so a single Add makes two.
  P().ChargeableAssets[0].Description = "Shares";
  P().ChargeableAssets.Add().Description = "Land";
  P().ChargeableAssetsInformation = {"For both"};
  auto page = Open<TfPRCGT>();
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteAsset")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this asset - are you sure you want to delete "
            "it?");
  ASSERT_EQ(P().ChargeableAssets.Count(), 1);
  // Land goes and Shares stays: the page opened on the asset added last, and the delete takes the
  // asset shown.
  EXPECT_EQ(P().ChargeableAssets[0].Description, "Shares");
  // The text belongs to the partnership and not to one asset, so deleting an asset must not take
  // it away.
  EXPECT_EQ(P().ChargeableAssetsInformation, (TStringList{"For both"}));
}

TEST_F(PartnershipReturn, TheVATTickShowsEitherAnswerAndClearsBoth) {
  Trade(0).Description = "A";
  Trade(1).Description = "B";
  // The tick follows from the two answers. Trade 0 has neither, so it starts unticked with both
  // radio buttons disabled; trade 1 has one of them, which is enough to tick it.
  Trade(1).ExcludesVAT = 1;
  auto page = Open<TfPRTurnover>();
  auto* tick = page->findChild<QCheckBox*>("vcbVATRegistered");
  auto* include = page->findChild<QRadioButton*>("vrbIncludeVAT");
  auto* exclude = page->findChild<QRadioButton*>("vrbExcludeVAT");
  EXPECT_FALSE(tick->isChecked());
  EXPECT_FALSE(include->isEnabled());
  EXPECT_FALSE(exclude->isEnabled());
  QTest::mouseClick(tick, Qt::LeftButton);
  EXPECT_TRUE(include->isEnabled());
  // Ticking opens the choice but makes none for the user.
  EXPECT_FALSE(include->isChecked());
  EXPECT_FALSE(exclude->isChecked());

  Choose(*page, "cbTrade", 1);
  EXPECT_TRUE(tick->isChecked());
  EXPECT_TRUE(exclude->isChecked());
  QTest::mouseClick(tick, Qt::LeftButton);
  // SavePage is not called, so the cleared answers must have reached trade 1 by the time the page
  // has moved back to trade 0.
  Choose(*page, "cbTrade", 0);
  EXPECT_EQ(Trade(1).IncludesVAT, 0);
  EXPECT_EQ(Trade(1).ExcludesVAT, 0);
}

TEST_F(PartnershipReturn, OnlyTheTurnoverPageMarksASwitchOfTrade) {
  Trade(0).Description = "A";
  Trade(1).Description = "B";
  const struct {
    // The pages have different types, so they are handed back as their common base. Wrapping the
    // call also delays the opening until the loop has reset the index and the flag.
    std::function<std::unique_ptr<TfEntryForm>()> Make;
    const char* Combo;
    // Whether choosing another trade is by itself a change that marks the document.
    bool Marks;
  } cases[] = {
      {[&] { return Open<TfPRTurnover>(); }, "cbTrade", true},
      {[&] { return Open<TfPRExpenses>(); }, "cbDescription", false},
      {[&] { return Open<TfPRCapitalAllowances>(); }, "cbTrade", false},
      {[&] { return Open<TfPRBalanceSheet>(); }, "cbDescription", false},
  };
  for (const auto& c : cases) {
    // The case before left trade 1 current, and choosing 1 again would be no switch at all. The
    // reset comes before Make because the page takes its trade when it loads.
    P().Trades.CurrentIndex = 0;
    Doc.Modified = false;
    auto page = c.Make();
    Choose(*page, c.Combo, 1);
    EXPECT_EQ(P().Trades.CurrentIndex, 1) << c.Combo;
    EXPECT_EQ(Doc.Modified, c.Marks) << page->objectName().toStdString();
  }
}

TEST_F(PartnershipReturn, TheExpenseGridStartsOnItsFirstAmountAndKeepsTheTradeLeft) {
  Trade(0).Description = "A";
  Trade(1).Description = "B";
  Trade(0).OtherExpensesTotal = 70;
  auto page = Open<TfPRExpenses>();
  auto* grid = page->findChild<TTableGrid*>("gridTradeExpenses");
  // The same rows object serves to the end of the test; after the switch it gives the amounts of
  // the trade then shown.
  TGridRows& rows = grid->Rows();
  ASSERT_EQ(rows.RowCount(), 16);
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_EQ(grid->currentIndex().column(), 1);
  EXPECT_EQ(rows.Text(1, 0), "Construction industry subcontractor costs");
  // Rows run from 0 to 15 and the last holds the other expenses. Column 1 is the disallowable part
  // and column 2 the total.
  EXPECT_EQ(rows.Number(15, 2), 70);
  EXPECT_EQ(rows.Column(1).Kind, TCellKind::SignedMoney);
  EXPECT_EQ(rows.Column(2).Kind, TCellKind::SignedMoney);
  // Moving past the end of a row goes on in the next one and skips the captions in column 0: right
  // from row 14, column 2 lands on row 15, column 1, and left from row 1, column 1 lands on row 0,
  // column 2.
  EXPECT_EQ(MoveCell(rows, {14, 2}, TCellMove::Right), (TCellPos{15, 1}));
  EXPECT_EQ(MoveCell(rows, {1, 1}, TCellMove::Left), (TCellPos{0, 2}));

  auto* editor = qobject_cast<QLineEdit*>(grid->CellEditor());
  ASSERT_NE(editor, nullptr);
  // The editor sits on row 0, column 1, so this is the disallowable cost of sales. The cell is not
  // left afterwards, and the switch of trade has to take the open text with it.
  QTest::keyClicks(editor, "-1234.5");
  rows.SetNumber(12, 2, 45);
  Choose(*page, "cbDescription", 1);
  // The amount typed must land on the trade being left. Storing after the index had moved would
  // put it on trade 1.
  EXPECT_EQ(Trade(0).CostOfSalesDisallowable, -1234.5);
  EXPECT_EQ(Trade(0).LoanInterestTotal, 45);
  EXPECT_EQ(Trade(0).OtherExpensesTotal, 70);
  // Trade 1 has no other expenses, so a 70 here would be left over from trade 0.
  EXPECT_EQ(rows.Number(15, 2), 0);
  EXPECT_EQ(grid->currentIndex().column(), 1);
}

TEST_F(PartnershipReturn, TheBalanceSheetTotalsFollowTheAmountsLeft) {
  auto page = Open<TfPRBalanceSheet>();
  EXPECT_EQ(LabelText(*page, "lblTotalAssets"), QString::fromUtf8("£0.00"));
  for (const auto& [control, typed] : {std::pair{"ovcnPlant", "1000"}, std::pair{"ovcnCashInHand", "500"},
                                       std::pair{"ovcnLoans", "300"}}) {
    Type(*page, control, typed);
    // Sends by hand the signal Qt gives when a line edit loses focus or takes Enter, which is what
    // the totals follow.
    emit page->findChild<QLineEdit*>(control)->editingFinished();
  }
  // Plant of 1000 and cash of 500 make the assets of 1,500; less the loans of 300 that leaves
  // 1,200 net.
  EXPECT_EQ(LabelText(*page, "lblTotalAssets"), QString::fromUtf8("£1,500.00"));
  EXPECT_EQ(LabelText(*page, "lblTotalLiabilities"), QString::fromUtf8("£300.00"));
  EXPECT_EQ(LabelText(*page, "lblNetBusinessAssets"), QString::fromUtf8("£1,200.00"));
  // The amount is in the model although SavePage was not called.
  EXPECT_EQ(Trade(0).CashInHand, 500);

  // Set behind the page's back, so LoadPage is needed to show it. Drawings are taken off: -100
  // less 20 is -120, with the minus sign before the pound sign.
  Trade(0).BalanceAtStart = -100;
  Trade(0).Drawings = 20;
  page->LoadPage();
  EXPECT_EQ(LabelText(*page, "lblBalanceAtEndOfPeriod"), QString::fromUtf8("-£120.00"));
}

TEST_F(PartnershipReturn, NegativeAmountsGoOnlyIntoTheOpeningBalanceAndTheProfitOrLoss) {
  const struct {
    std::function<std::unique_ptr<TfEntryForm>()> Make;
    const char* Control;
    bool Negative;
  } cases[] = {
      {[&] { return Open<TfPRBalanceSheet>(); }, "ovcnBalanceAtStart", true},
      {[&] { return Open<TfPRBalanceSheet>(); }, "ovcnNetProfitLoss", true},
      {[&] { return Open<TfPRBalanceSheet>(); }, "ovcnDrawings", false},
      {[&] { return Open<TfPRBalanceSheet>(); }, "ovcnPlant", false},
      {[&] { return Open<TfPRTurnover>(); }, "ovcnTurnover", false},
      {[&] { return Open<TfPRExpenses>(); }, "ovcnTotExpenses", false},
      {[&] { return Open<TfPRCapitalAllowances>(); }, "ovcnBalChaOther", false},
      {[&] { return Open<TfPRPropOther>(); }, "ovcnAdjWearAndTear", false},
  };
  // A fresh page for each case keeps a refused text from reaching the next one.
  for (const auto& c : cases) {
    auto page = c.Make();
    auto* field = page->findChild<TNumericField*>(c.Control);
    ASSERT_NE(field, nullptr) << c.Control;
    Type(*page, c.Control, "-1");
    EXPECT_EQ(field->IsAccepted(), c.Negative) << c.Control;
  }
  EXPECT_EQ(SignedMoneyRule.Min, -99999999.99);
}

TEST_F(PartnershipReturn, TheContractorsTotalComesBackOnOK) {
  Trade(0).Subcontractors[0].ContractorName = "Builder Ltd";
  Trade(0).Subcontractors[0].Deduction = 180;
  auto page = Open<TfPRCapitalAllowances>();
  // Runs inside the click, while the page waits for the dialog. The cast to a reference throws if
  // some other dialog was opened, so the test cannot pass on the wrong one.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto& totaller = dynamic_cast<TfListTotaller&>(dialog);
    totaller.vbOK->click();
    // Hands back the dialog's own result, so it is the OK button that decides and not the script.
    return totaller.result();
  };
  page->findChild<TKelButton*>("MCPRSubcontractors")->click();
  // One contractor with a deduction of 180 gives a total of 180.
  EXPECT_EQ(page->findChild<TNumericField*>("ovcnContractors")->Value(), 180);
}

TEST_F(PartnershipReturn, TheReturnPeriodIsOneForBothPropertyPages) {
  auto holidays = Open<TfPRPropFurnHol>();
  Type(*holidays, "ovcpfReturnPeriodBegins", "06042000");
  Type(*holidays, "ovcpfReturnPeriodEnds", "05042001");
  // The period has to be in the model before the second page is opened, because that page fills
  // its boxes on loading.
  holidays->SavePage();
  auto other = Open<TfPRPropOther>();
  EXPECT_EQ(other->findChild<TDateField*>("ovcpfReturnPeriodBegins")->Text(), "06/04/2000");
  EXPECT_EQ(other->findChild<TDateField*>("ovcpfReturnPeriodEnds")->Text(), "05/04/2001");
  EXPECT_EQ(P().Property.ReturnPeriodEnds, "05/04/2001");
}

// With today 17/12/2026 and the program's window of 90 years, two-digit
// years run from 1936 to 2035 on the trade page; a page without an epoch of
// its own keeps 1910 to 2009.
TEST_F(PartnershipReturn, TwoDigitYearsOnTheTradePageFollowTheProgramsWindow) {
  // The format settings are shared by the whole program, so this must stand before the change
  // below for the old values to come back at the end.
  TFormatSettingsScope restore;
  FormatSettings().TwoDigitYearCenturyWindow = 90;
  // The window starts at 2026 less 90, which is 1936: 35 is the last year put in the 2000s and 36
  // the first in the 1900s. With the real date these two borders would move every year.
  const TFixedToday today({2026, 12, 17});
  const struct {
    const char* Typed;
    const char* Stored;
  } cases[] = {
      {"010135", "01/01/2035"},
      {"010136", "01/01/1936"},
      {"060499", "06/04/1999"},
      {"060401", "06/04/2001"},
      {"06042001", "06/04/2001"},
  };
  auto trade = Open<TfPRTradeDetails>();
  for (const auto& c : cases) {
    Type(*trade, "ovcpfAccountPeriodStart", c.Typed);
    Type(*trade, "ovcpfCeased", c.Typed);
    trade->SavePage();
    EXPECT_EQ(Trade(0).AccountPeriodStart, c.Stored) << c.Typed;
    EXPECT_EQ(Trade(0).Ceased, c.Stored) << c.Typed;
  }
  auto details = Open<TfTaxDetails>();
  // The same digits that gave 2035 on the trade page give 1935 here, as 35 lies within 1910 to
  // 2009.
  Type(*details, "ovcpfDateOfIssue", "010135");
  details->SavePage();
  EXPECT_EQ(Doc.PersonalDetails.DateOfIssue, "01/01/1935");
}

TEST_F(PartnershipReturn, OpeningAnyOfThePagesLeavesACleanDocumentClean) {
  Partnership(2, 2);
  // Loading this trade has to set the VAT tick from code, which must not count as a change by the
  // user.
  Trade(0).IncludesVAT = 1;
  const TOpenedPages pages = OpenEachPage(Doc, Host, 11800, 12900);
  EXPECT_EQ(pages.Opened, 12);  // three of them section headers
  EXPECT_EQ(pages.Marked, std::vector<std::string>{});
}

// A user names a trade and an asset with the combo box still focused, saves
// each time, and finds both names again.
class PartnershipReturnInTheProgram : public ShellTest {
protected:
  TMDIChild& Open(const std::string& path) {
    TMainForm& main = NewMainForm();
    // The makers have to be registered before the document is opened, so that its window can build
    // the pages. The window returned must not be used after CloseMainForm.
    RegisterPageMakers(main.PageFactory);
    main.OpenDocument(path);
    return *main.ActiveDocumentWindow();
  }
  void TypeName(TMDIChild& child, int screen, const char* combo, const char* name) {
    child.SelectScreen(screen);
    auto* box = child.CurrentPage->findChild<QComboBox*>(combo);
    // A fatal assertion leaves this helper but not the test that called it, which goes on with its
    // next step.
    ASSERT_NE(box, nullptr) << combo;
    // Keyboard focus needs an active window; without one, setFocus would not take effect.
    QApplication::setActiveWindow(child.CurrentPage->window());
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), name);
    // The combo box has not been left, so Save itself must fetch the text still being typed.
    Main->actFileSave->trigger();
    EXPECT_FALSE(child.Modified) << combo;
  }
};

TEST_F(PartnershipReturnInTheProgram, NamesTypedIntoTheCombosAreSaved) {
  const std::string path = WriteDocument("partnership.tax");
  {
    TMDIChild& child = Open(path);
    TypeName(child, 12100, "cbDescription", "Joinery");
    TypeName(child, 11900, "cbAsset", "Workshop");
    // Closing the program drops the document in memory, so the names read below can come only from
    // the saved file.
    CloseMainForm();
  }
  TMDIChild& child = Open(path);
  EXPECT_EQ(child.Doc->Partnership.Trades[0].Description, "Joinery");
  EXPECT_EQ(child.Doc->Partnership.ChargeableAssets[0].Description, "Workshop");
}
