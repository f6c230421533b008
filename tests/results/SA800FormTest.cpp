// The partnership return SA800 with its full statement SA800PS and the
// further trades' pages SA800TP: which trade and partners each page shows,
// and the copies they print.
#include "PartnershipForms.h"

#include "results/facsimile/PageFiller.h"

#include <QComboBox>

namespace {

std::vector<QString> TitlesOf(const std::vector<QString>& titles, const QString& page) {
  std::vector<QString> found;
  for (const QString& title : titles)
    if (title.contains(page)) found.push_back(title);
  return found;
}

std::vector<QString> Copies(const char* code, int page, int copies) {
  std::vector<QString> titles;
  for (int k = 1; k <= copies; ++k)
    titles.push_back(QString("%1 - Smith.tax - Page %2 - Copy %3").arg(code).arg(page).arg(k));
  return titles;
}

}  // namespace

TEST_F(PartnershipForms, SA800ShortStatementCopiesFollowTradesAndPartners) {
  struct TCase {
    int Trades, Partners;
    bool Full;
    int Page6, Page7;  // copies printed
    const char* Box20;
    const char* Box21;
  };
  const TCase cases[] = {
      {1, 3, false, 1, 1, "0", "3"},
      {2, 5, false, 2, 4, "3", "5"},
      {1, 1, false, 1, 0, "0", "1"},
      {2, 3, true, 2, 2, "", "3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Trades << " trades, " << c.Partners << " partners");
    Doc.Partnership = TPartnership{};
    Build(c.Trades, c.Partners);
    if (c.Full) NeedFullStatement();
    Host.Printed.reset();
    TfSA800 form(Doc, Host, nullptr);
    const auto page8 = BoxTexts(form, 8);
    EXPECT_EQ(page8[20], c.Box20);
    EXPECT_EQ(page8[21], c.Box21);
    EXPECT_EQ(page8[14], c.Full ? "" : TickText);
    EXPECT_EQ(page8[16], c.Full ? TickText : "");
    EXPECT_EQ(page8[15], c.Trades >= 2 ? TickText : "");

    form.PrintPages(6, 7);
    EXPECT_EQ(TitlesOf(Titles(), "Page 6"), Copies("SA800", 6, c.Page6));
    EXPECT_EQ(TitlesOf(Titles(), "Page 7"), Copies("SA800", 7, c.Page7));
    const auto page6 = BoxTexts(form, 6);
    const auto page7 = BoxTexts(form, 7);
    if (c.Full) {
      EXPECT_TRUE(Blank(page6, 0, 29));
      EXPECT_TRUE(Blank(page7, 0, 29));
      continue;
    }
    EXPECT_EQ(page6[15], "Partner 1");
    EXPECT_EQ(page6[16], "1 Mill Lane\r\nLeeds\r\n");
    EXPECT_EQ(page6[22], Pounds("1,000.00"));
    if (c.Partners == 1) {
      EXPECT_TRUE(Blank(page7, 0, 29));
    } else {
      EXPECT_EQ(page7[0], "Partner 2");
      EXPECT_EQ(page7[15], "Partner 3");
      EXPECT_EQ(page7[22], Pounds("3,000.00"));
    }
  }
}

TEST_F(PartnershipForms, SA800PagesTwoToFourKeepTheFirstTradeWhenAnotherIsChosen) {
  Build(2, 5);
  TPartnership& p = Doc.Partnership;
  p.Trades[0].Plant = 500;
  p.Trades[1].Plant = 700;
  TfSA800 form(Doc, Host, nullptr);
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 2);
  const auto before = BoxTexts(form, 7);
  form.cbItemListChange(1);
  EXPECT_EQ(p.Trades.CurrentIndex, 1);
  EXPECT_EQ(BoxTexts(form, 2)[20], "Trade 1");
  EXPECT_EQ(BoxTexts(form, 5)[6], Pounds("700.00"));
  EXPECT_EQ(BoxTexts(form, 5)[23], Pounds("20.00"));
  const auto page6 = BoxTexts(form, 6);
  EXPECT_EQ(page6[2], "Trade 2");
  EXPECT_EQ(page6[22], Pounds("1,001.00"));  // the first partner's share of trade 2
  EXPECT_EQ(page6[25], "");                  // taxed savings: with the first trade only
  EXPECT_EQ(page6[28], "");
  EXPECT_EQ(BoxTexts(form, 7)[7], Pounds("2,001.00"));
  EXPECT_NE(BoxTexts(form, 7), before);

  // A print shows the first trade on page 5 and every trade on pages 6 and
  // 7, then the trade chosen comes back.
  form.PartnerCopy = 1;
  form.PrintPages(1, 8);
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 12u);
  EXPECT_TRUE(recorded[4].Texts.contains(QString::fromUtf8("£500.00")));
  EXPECT_EQ(recorded[10].Title, "SA800 - Smith.tax - Page 7 - Copy 4");
  EXPECT_EQ(recorded[11].Title, "SA800 - Smith.tax - Page 8");
  EXPECT_EQ(form.CurrentItem, 1);
  EXPECT_EQ(p.Trades.CurrentIndex, 1);
  EXPECT_EQ(form.PartnerCopy, 1);
}

TEST_F(PartnershipForms, SA800TradeWithoutFullDetailsLeavesItsAccountsBlank) {
  Build(1, 1);
  TTrade& trade = Doc.Partnership.Trades[0];
  trade.CapAllMotorCars = 300;
  trade.CostOfSalesTotal = 900;
  trade.Plant = 500;
  trade.SubcontractorDeductions = 45;
  {
    TfSA800 form(Doc, Host, nullptr);
    EXPECT_EQ(BoxTexts(form, 3)[0], Pounds("300.00"));
    EXPECT_EQ(BoxTexts(form, 4)[4], Pounds("900.00"));
    EXPECT_EQ(BoxTexts(form, 5)[6], Pounds("500.00"));
  }
  trade.FullDetailsNotRequired = 1;
  TfSA800 form(Doc, Host, nullptr);
  EXPECT_TRUE(Blank(BoxTexts(form, 3), 0, 13));
  EXPECT_TRUE(Blank(BoxTexts(form, 4), 0, 46));
  const auto page5 = BoxTexts(form, 5);
  EXPECT_TRUE(Blank(page5, 6, 22));
  EXPECT_EQ(page5[4], Pounds("45.00"));
  EXPECT_EQ(page5[23], Pounds("10.00"));
  EXPECT_EQ(BoxTexts(form, 2)[27], TickText);
}

TEST_F(PartnershipForms, SA800PSPrintsTwoPartnersACopyUnderTheFullStatementOnly) {
  Build(1, 3);
  {
    TfSA800PS form(Doc, Host, nullptr);
    EXPECT_TRUE(Blank(BoxTexts(form, 1), 0, 37));
    EXPECT_TRUE(Blank(BoxTexts(form, 2), 0, 63));
  }
  NeedFullStatement();
  TfSA800PS form(Doc, Host, nullptr);
  EXPECT_EQ(BoxTexts(form, 1)[10], Pounds("400.00"));
  const auto first = BoxTexts(form, 2);
  EXPECT_EQ(first[0], "Partner 1");
  EXPECT_EQ(first[32], "Partner 2");
  EXPECT_EQ(first[33], "1 Mill Lane\r\nLeeds\r\n");
  EXPECT_EQ(first[38], Pounds("2,000.00"));
  form.PrintPages(1, 2);
  EXPECT_EQ(Titles(), (std::vector<QString>{"SA800PS - Smith.tax - Page 1 - Copy 1",
                                            "SA800PS - Smith.tax - Page 2 - Copy 1",
                                            "SA800PS - Smith.tax - Page 2 - Copy 2"}));
  EXPECT_EQ(form.PartnerCopy, 0);
  form.PartnerCopy = 1;
  const auto second = BoxTexts(form, 2);
  EXPECT_EQ(second[0], "Partner 3");
  EXPECT_EQ(second[7], Pounds("3,000.00"));
  EXPECT_TRUE(Blank(second, 32, 63));
}

TEST_F(PartnershipForms, SA800PSOtherIncomeIsOnTheFirstTradesStatementOnly) {
  Build(2, 2);
  NeedFullStatement();
  Doc.Partnership.Partners[0].UntaxedUKSavings = 150;
  TfSA800PS form(Doc, Host, nullptr);
  EXPECT_EQ(BoxTexts(form, 2)[10], Pounds("150.00"));
  form.cbItemListChange(1);
  const auto page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[2], "Trade 2");
  EXPECT_TRUE(Blank(page1, 10, 29));
  EXPECT_TRUE(Blank(page1, 32, 35));
  EXPECT_TRUE(Blank(page1, 37, 37));
  EXPECT_EQ(page1[36], Pounds("20.00"));
  const auto page2 = BoxTexts(form, 2);
  EXPECT_EQ(page2[7], Pounds("1,001.00"));
  EXPECT_TRUE(Blank(page2, 10, 23));
  EXPECT_TRUE(Blank(page2, 41, 54));
  form.PrintPages(1, 2);
  EXPECT_EQ(Titles(), (std::vector<QString>{"SA800PS - Smith.tax - Page 1 - Copy 1",
                                            "SA800PS - Smith.tax - Page 1 - Copy 2",
                                            "SA800PS - Smith.tax - Page 2 - Copy 1",
                                            "SA800PS - Smith.tax - Page 2 - Copy 2"}));
  EXPECT_EQ(form.CurrentItem, 1);
}

TEST_F(PartnershipForms, SA800TPWithASingleTradeIsBlank) {
  Build(1, 2);
  TfSA800TP form(Doc, Host, nullptr);
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 0);
  EXPECT_EQ(form.CurrentItem, -1);
  for (int n = 1; n <= 4; ++n) {
    const auto texts = BoxTexts(form, n);
    EXPECT_TRUE(Blank(texts, 0, int(texts.size()) - 1)) << "page " << n;
  }
  form.cbItemListChange(0);
  EXPECT_EQ(Doc.Partnership.Trades.CurrentIndex, 0);
}

// Printing all pages covers every further trade, not only the one shown.
TEST_F(PartnershipForms, SA800TPPrintsEveryFurtherTradeAndKeepsTheOneChosen) {
  Build(3, 1);
  Doc.Partnership.Trades[2].AdditionalInformation = TStringList{"Opened in May"};
  TfSA800TP form(Doc, Host, nullptr);
  ASSERT_EQ(form.cbItemList->count(), 2);
  EXPECT_EQ(form.cbItemList->itemText(0), "Trade 2");
  EXPECT_EQ(Doc.Partnership.Trades.CurrentIndex, 1);
  form.cbItemListChange(1);
  EXPECT_EQ(Doc.Partnership.Trades.CurrentIndex, 2);
  EXPECT_EQ(BoxTexts(form, 3)[6], "Opened in May\r\n");
  form.cbItemListChange(0);

  form.PrintAllPages();
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 8u);
  EXPECT_EQ(recorded[0].Title, "SA800TP - Smith.tax - Page 1");
  EXPECT_TRUE(recorded[0].Texts.contains("Trade 2"));
  EXPECT_EQ(recorded[4].Title, "SA800TP - Smith.tax - Page 1");
  EXPECT_TRUE(recorded[4].Texts.contains("Trade 3"));
  EXPECT_EQ(form.CurrentItem, 0);
  EXPECT_EQ(Doc.Partnership.Trades.CurrentIndex, 1);
}
