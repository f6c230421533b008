// The share-scheme pages: the summary with its notes, the pages of one
// event, and the print run's sheets, one per event on pages 2 and 3.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA102.h"

#include <QComboBox>

namespace {

// A new list holds one blank event: the first added takes its place.
template <class T> T& Fresh(TOwningList<T>& list) {
  if (list.Count() == 1 && list[0].Company.empty()) return list[0];
  return list.Add();
}

class SA102Form : public FacsimileForm {
protected:
  TShareSchemes& Schemes() { return Doc.Income.Employment.ShareSchemes; }

  TApprTaxableEvent& Savings(const std::string& company, double taxable) {
    TApprTaxableEvent& e = Fresh(Schemes().ApprovedEvents);
    e.Event = company + " option";
    e.Company = company;
    e.TaxableAmount = taxable;
    return e;
  }

  TEnterpriseManagementIncentiveEvent& Emi(const std::string& company, double shares) {
    TEnterpriseManagementIncentiveEvent& e = Fresh(Schemes().EMIEvents);
    e.Event = company + " EMI";
    e.Company = company;
    e.NumberOfShares = shares;
    e.TaxableAmount = 100;
    return e;
  }

  TAcqTaxableEvent& Acquired(const std::string& company) {
    TAcqTaxableEvent& e = Fresh(Schemes().AcquiredEvents);
    e.Event = company + " shares";
    e.Company = company;
    e.AsPaymentFromJob = 1;
    return e;
  }

  std::vector<QString> Titles() {
    std::vector<QString> titles;
    for (const auto& document : Host.PrintSession().Recorded()) titles.push_back(document.Title);
    return titles;
  }

};

int LineCount(const std::string& text) {
  int lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lines;
  return lines;
}

}  // namespace

TEST_F(SA102Form, TheLayoutHoldsWhatEveryPageWrites) {
  {
    TfSA102 form(Doc, Host, nullptr);
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
  }
  Savings("Alpha", 500).Unlisted = 1;
  Emi("Beta", 40);
  TAcqTaxableEvent& charged = Acquired("Gamma");
  charged.FromSharesOwned = 1;
  charged.Details = {"Restriction lifted", "on 1 June 2000"};
  for (int i = 0; i < 20; ++i) Schemes().AdditionalInformation.Add("Note " + std::to_string(i));
  TfSA102 form(Doc, Host, nullptr);
  EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
  for (int item = 0; item < 3; ++item) {
    form.cbItemListChange(item);
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{}) << item;
  }
}

TEST_F(SA102Form, TheFirstEventNamesTheBoxAndTheNextJoinsTheNotes) {
  Savings("Alpha", 500).Unlisted = 1;
  Savings("Beta", 300);
  Schemes().AdditionalInformation = {"Options held through the savings plan"};
  TfSA102 form(Doc, Host, nullptr);
  const auto page1 = Boxes(form, 1);
  EXPECT_EQ(page1.at(2), "Alpha");
  EXPECT_EQ(page1.at(3), TickText);
  EXPECT_EQ(page1.at(4), "\xA3" "800.00");
  EXPECT_EQ(page1.at(5), "");
  EXPECT_EQ(Boxes(form, 3).at(16), "Options held through the savings plan\r\n - , Beta\r\n");
  EXPECT_EQ(form.ShowAdditionalInfo, false);
  EXPECT_EQ(Boxes(form, 3).at(16), "");  // shown once until the first event is chosen
  form.cbItemListChange(0);
  EXPECT_NE(Boxes(form, 3).at(16), "");
}

TEST_F(SA102Form, AnUnapprovedOptionGrantedAndExercisedShowsTheExercise) {
  TUnapprTaxableEvent& e = Schemes().UnapprovedEvents[0];
  e.Event = "Delta option";
  e.Company = "Delta";
  e.DateGranted = "01/05/2000";
  e.NumberGranted = 10;
  e.GrantTaxableAmount = 50;
  e.DateExercised = "01/02/2001";
  e.SharesBought = 200;
  e.PricePerShare = 1.5;
  e.TaxableAmount = 70;
  TfSA102 form(Doc, Host, nullptr);
  const auto filled = Filled(form, 2);
  EXPECT_EQ(filled, (std::map<int, std::string>{{0, "Delta"},
                                                {3, "01/05/2000"},
                                                {5, "01/02/2001"},
                                                {7, "200"},
                                                {9, "\xA3" "1.50"}}));
}

TEST_F(SA102Form, EachEmiEventPrintsItsOwnPage2SheetTitledCopy1) {
  Emi("Acme", 100);
  Emi("Bolt", 200);
  Emi("Crane", 300);
  TfSA102 form(Doc, Host, nullptr);
  form.cbItemListChange(1);
  form.PrintPages(2, 2);
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 3u);
  const char* companies[] = {"Acme", "Bolt", "Crane"};
  const char* shares[] = {"100", "200", "300"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(recorded[i].Title, "SA102 - Smith.tax - Page 2 - Copy 1");
    EXPECT_TRUE(recorded[i].Texts.contains(companies[i])) << i;
    EXPECT_TRUE(recorded[i].Texts.contains(shares[i])) << i;
  }
  EXPECT_EQ(Boxes(form, 2).at(16), "Bolt");  // the chosen event comes back
}

TEST_F(SA102Form, TwentyLinesOfNotesSplitFourteenAndSix) {
  for (int i = 0; i < 18; ++i) Schemes().AdditionalInformation.Add("Line " + std::to_string(i + 1));
  TUnapprTaxableEvent& relief = Schemes().UnapprovedEvents[0];
  relief.Event = "Relief";
  relief.Company = "Echo";
  relief.TaxCreditRelief = 25;
  TfSA102 form(Doc, Host, nullptr);
  const std::string page3 = Boxes(form, 3).at(16);
  const std::string page4 = Boxes(form, 4).at(0);
  EXPECT_EQ(LineCount(page3), 14);
  EXPECT_EQ(LineCount(page4), 6);
  EXPECT_EQ(page4, "Line 15\r\nLine 16\r\nLine 17\r\nLine 18\r\n - \r\n"
                   "Echo - Tax credit relief = \xA3" "25.00\r\n");
}

TEST_F(SA102Form, WithoutEventsEveryPagePrintsOnce) {
  TfSA102 form(Doc, Host, nullptr);
  EXPECT_EQ(form.cbItemList, nullptr);
  form.PrintAllPages();
  std::vector<QString> expected;
  for (int n = 1; n <= 4; ++n)
    expected.push_back("SA102 - Smith.tax - Page " + QString::number(n) + " - Copy 1");
  EXPECT_EQ(Titles(), expected);
}

TEST_F(SA102Form, OnlyThePrintRunsFirstPage3SheetCarriesTheNotes) {
  Acquired("Fox");
  Acquired("Gull");
  Schemes().AdditionalInformation = {"Held in a nominee account"};
  TfSA102 form(Doc, Host, nullptr);
  Boxes(form, 3);  // viewing page 3 uses up the screen's showing
  form.PrintPages(3, 3);
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_TRUE(recorded[0].Texts.contains("Held in a nominee account\n - , Gull\n"));
  EXPECT_TRUE(recorded[0].Texts.contains("Fox"));
  EXPECT_FALSE(recorded[1].Texts.contains("Held in a nominee account\n - , Gull\n"));
  EXPECT_TRUE(recorded[1].Texts.contains("Gull"));
  EXPECT_TRUE(form.ShowAdditionalInfo);
}
