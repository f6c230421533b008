// The partnership statement pages: partners added and deleted with one
// statement item per trade, the trade selector, the shares always those of
// the trade shown, statement lists from a file repaired before they are
// shown, and the partner selector of the other income page.
#include "PageSteps.h"
#include "StatementSteps.h"
#include "pages/partnershipreturn/StatementPages.h"
#include "pages/partnershipreturn/TradingPages.h"
#include "platform/qt/TNumericField.h"
#include "shell/TKelButton.h"

#include <QComboBox>

namespace {

// Checks that the partners' statement items stay in step with the list of trades while both are
// edited through the pages. Trades.CurrentIndex is the choice the pages share: the statement page
// takes its trade from there, brings the partner's current item to the same position, and writes a
// trade chosen on it back. The tests set lists and indexes first and open the page afterwards,
// since opening is also when items that do not match are put right. StatementNames lists a
// partner's items as trade and profit, such as 1:11, so that one comparison shows both a wrong
// name and a misplaced amount.
class PartnershipStatement : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TPartnership& P() { return Doc.Partnership; }
  // Named trades, each partner named and holding one item per trade whose
  // profit is 10 times the partner's number plus the trade's position.
  void Partnership(int trades, int partners) {
    P().Trades.Clear();
    P().Partners.Clear();
    for (int t = 0; t < trades; ++t) P().Trades.Add().Description = "Trade " + std::to_string(t);
    P().Trades.CurrentIndex = 0;
    for (int n = 0; n < partners; ++n) {
      TPartner& partner = P().Partners.Add();
      partner.PartnerName = "Partner " + std::to_string(n);
      // Emptied first, so that a partner holds exactly the items added here.
      partner.StatementItems.Clear();
      for (int t = 0; t < trades; ++t) {
        TStatementItem& item = partner.StatementItems.Add();
        item.TradeIndex = std::to_string(t);
        // With up to ten trades no two items have the same profit, so a wrong partner or trade
        // shows up as a wrong number: 11 can only be partner 1 on trade 1.
        item.Profit = 10 * n + t;
      }
      partner.StatementItems.CurrentIndex = 0;
    }
    // Partner 0 is made current again, so the page opens on the partner whose profits equal the
    // trade positions.
    P().Partners.CurrentIndex = 0;
  }
  static double Shown(QWidget& page, const char* field) {
    return page.findChild<TNumericField*>(field)->Value();
  }
};

} // namespace

TEST_F(PartnershipStatement, AnAddedPartnerHoldsOneItemPerTrade) {
  Partnership(2, 1);
  auto page = Open<TfPRStatement>();
  Host.Scripted.OnExec = [](QDialog&) { return int(QDialog::Accepted); };
  page->findChild<TKelButton*>("vrAddEmployer")->click();
  ASSERT_EQ(P().Partners.Count(), 2);
  EXPECT_EQ(P().Partners.CurrentIndex, 1);
  // The new partner's items carry the trade names but no profit.
  EXPECT_EQ(StatementNames(P().Partners[1]), (std::vector<std::string>{"0:0", "1:0"}));
  // The partner already there keeps its profits of 0 and 1.
  EXPECT_EQ(StatementNames(P().Partners[0]), (std::vector<std::string>{"0:0", "1:1"}));
}

TEST_F(PartnershipStatement, DeletingTheOnlyPartnerLeavesABlankPartnerWithAnItemPerTrade) {
  Partnership(3, 1);
  auto page = Open<TfPRStatement>();
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteEmployer")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this partner - are you sure you want to "
            "delete it?");
  // The list does not become empty: a blank partner takes the place of the last one.
  ASSERT_EQ(P().Partners.Count(), 1);
  EXPECT_EQ(P().Partners[0].PartnerName, "");
  // The deleted partner had profits of 0, 1 and 2, so the zeros on trades 1 and 2 show that the
  // items are new and not left over.
  EXPECT_EQ(StatementNames(P().Partners[0]), (std::vector<std::string>{"0:0", "1:0", "2:0"}));
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(PartnershipStatement, ChoosingAnotherPartnerShowsItsShareOfTheCurrentTrade) {
  Partnership(2, 2);
  P().Trades.CurrentIndex = 1;
  auto page = Open<TfPRStatement>();
  // The partner's own index still stood at 0 from the setup. The page must go by the current trade
  // instead and show 10 * 0 + 1.
  EXPECT_EQ(Shown(*page, "ovcnProfit"), 1);
  Choose(*page, "cbPartnerName", 1);
  EXPECT_EQ(P().Partners.CurrentIndex, 1);
  EXPECT_EQ(P().Partners[1].StatementItems.CurrentIndex, 1);
  // Partner 1 on trade 1 has 10 * 1 + 1; a 10 would mean that changing partner fell back to the
  // first trade.
  EXPECT_EQ(Shown(*page, "ovcnProfit"), 11);
  EXPECT_EQ(page->findChild<QComboBox*>("cbDescription")->currentText(), "Trade 1");
}

TEST_F(PartnershipStatement, ATradeChosenHereIsTheTradeOfTheTradingPages) {
  Partnership(3, 1);
  auto page = Open<TfPRStatement>();
  Choose(*page, "cbDescription", 2);
  EXPECT_EQ(P().Trades.CurrentIndex, 2);
  EXPECT_EQ(P().Partners[0].StatementItems.CurrentIndex, 2);
  EXPECT_EQ(Shown(*page, "ovcnProfit"), 2);
  // Choosing a trade on this page marks the document, although no amount was changed.
  EXPECT_TRUE(Doc.Modified);
  auto turnover = Open<TfPRTurnover>();
  EXPECT_EQ(turnover->findChild<QComboBox*>("cbTrade")->currentText(), "Trade 2");
  auto sheet = Open<TfPRBalanceSheet>();
  EXPECT_EQ(sheet->findChild<QComboBox*>("cbDescription")->currentText(), "Trade 2");
}

TEST_F(PartnershipStatement, StoringWritesTheSpareFieldsOfTheShownItemAsZero) {
  Partnership(2, 1);
  for (const auto& item : P().Partners[0].StatementItems) {
    // Anything but zero will do here, so that a field written as zero can be told from one left
    // alone.
    item->ReservedNumber1 = item->ReservedNumber2 = 7;
    item->ReservedAmount1 = item->ReservedAmount2 = 7;
  }
  P().Trades.CurrentIndex = 1;
  auto page = Open<TfPRStatement>();
  page->SavePage();
  const TStatementItem& shown = P().Partners[0].StatementItems[1];
  EXPECT_EQ(shown.ReservedNumber1 + shown.ReservedNumber2, 0);
  EXPECT_EQ(shown.ReservedAmount1 + shown.ReservedAmount2, 0);
  // Storing touches the item on view and no other, so the first trade's item keeps its 7.
  EXPECT_EQ(P().Partners[0].StatementItems[0].ReservedNumber1, 7);
}

// The trade was changed on another page after the statement page had shown
// the first trade.
TEST_F(PartnershipStatement, AProfitTypedLandsOnTheTradeChosenOnTheTurnoverPage) {
  Partnership(3, 2);
  // The page is stored and destroyed within this statement, with the partner's current item on the
  // first trade.
  Open<TfPRStatement>()->SavePage();
  auto turnover = Open<TfPRTurnover>();
  Choose(*turnover, "cbTrade", 2);
  auto page = Open<TfPRStatement>();
  EXPECT_EQ(page->findChild<QComboBox*>("cbDescription")->currentText(), "Trade 2");
  Type(*page, "ovcnProfit", "500");
  page->SavePage();
  // The amount belongs on trade 2. Had the page gone by the item shown earlier, 500 would stand at
  // position 0.
  EXPECT_EQ(StatementNames(P().Partners[0]), (std::vector<std::string>{"0:0", "1:1", "2:500"}));
  // The second partner was not on view, so its 10, 11 and 12 stay.
  EXPECT_EQ(StatementNames(P().Partners[1]), (std::vector<std::string>{"0:10", "1:11", "2:12"}));
}

TEST_F(PartnershipStatement, ItemsOutOfStepFromAFileAreRepairedBeforeTheyAreShown) {
  const struct {
    const char* Case;
    // The trade names given to the items, in list order, in place of the well-formed ones from the
    // setup.
    std::vector<std::string> Names;
  } cases[] = {
      {"one item for three trades", {"0"}},
      {"an item named past the trades", {"0", "7", "2"}},
      {"an item named by no number", {"0", "1", "x"}},
  };
  for (const auto& c : cases) {
    Partnership(3, 1);
    TStatementItemList& items = P().Partners[0].StatementItems;
    items.Clear();
    for (const std::string& name : c.Names) items.Add().TradeIndex = name;
    items.CurrentIndex = 0;
    // Trade 2 lies past the end of the one-item list, so the page cannot show a share for it until
    // the missing items exist.
    P().Trades.CurrentIndex = 2;
    Doc.Modified = false;
    auto page = Open<TfPRStatement>();
    // Putting the list right on opening is no change by the user.
    EXPECT_FALSE(Doc.Modified) << c.Case;
    auto* trades = page->findChild<QComboBox*>("cbDescription");
    // The selector offers the three trades by description, however many items the partner came
    // with.
    ASSERT_EQ(trades->count(), 3) << c.Case;
    EXPECT_EQ(trades->itemText(1), "Trade 1") << c.Case;
    Type(*page, "ovcnProfit", "300");
    page->SavePage();
    // All three cases end alike: one item per trade, named by position, with the typed amount on
    // the third. The other profits are 0 because the items were made without any.
    EXPECT_EQ(StatementNames(P().Partners[0]), (std::vector<std::string>{"0:0", "1:0", "2:300"}))
        << c.Case;
  }
}

TEST_F(PartnershipStatement, TheOtherIncomePageSwitchesPartnerWithoutMarking) {
  Partnership(1, 2);
  P().Partners[1].UKIncomeTax = 42;
  auto page = Open<TfPRStateOther>();
  Type(*page, "ovcnUKIncomeTax", "15");
  // Typing may mark the document, so the flag is cleared afterwards and what is tested is the
  // switch alone.
  Doc.Modified = false;
  Choose(*page, "vcbNameOfPartner", 1);
  EXPECT_FALSE(Doc.Modified);
  // The 15 was never saved by the test; changing partner has to store it on the partner being
  // left.
  EXPECT_EQ(P().Partners[0].UKIncomeTax, 15);
  EXPECT_EQ(P().Partners.CurrentIndex, 1);
  EXPECT_EQ(Shown(*page, "ovcnUKIncomeTax"), 42);
}

TEST_F(PartnershipStatement, PostcodeAndNINumberAreStoredInCapitals) {
  auto page = Open<TfPRStatement>();
  Type(*page, "edPostcode", "ab1 2cd");
  Type(*page, "edNINumber", "ab123456c");
  page->SavePage();
  // A new document already has one partner, which is why nothing is set up here.
  EXPECT_EQ(P().Partners[0].Postcode, "AB1 2CD");
  EXPECT_EQ(P().Partners[0].NINumber, "AB123456C");
}
