// The self-employment pages: the short and full accounts, Class 4 on the
// largest business's page only, and the balance sheet's sums.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA103.h"

namespace {

class SA103Form : public FacsimileForm {
protected:
  // Clearing the list first means that index 0 is the first business a test adds, and that the
  // number of businesses is exactly the number added.
  SA103Form() { Doc.Income.SelfEmployment.Businesses.Clear(); }

  // Each test finishes with the returned reference before it adds another business.
  TBusiness& AddBusiness(const std::string& name, double turnover) {
    TBusiness& business = Doc.Income.SelfEmployment.Businesses.Add();
    business.Details.Name = name;
    business.Income.Turnover = turnover;
    return business;
  }

  // Page 3's two Class 4 boxes for the business at index.
  static bool ShowsClass4(TfSA103& form, int index) {
    // The choice has to come before the read, because page 3 shows the chosen business. It also
    // stays in force after the call, so a later read of the form sees this business.
    form.cbItemListChange(index);
    const auto boxes = Boxes(form, 3);
    return !boxes.at(21).empty() || !boxes.at(22).empty();
  }
};

}  // namespace

TEST_F(SA103Form, TheLayoutHoldsWhatEveryPageWrites) {
  {
    // The block ends this form before the document changes. It checks the pages with no business
    // in the list at all.
    TfSA103 form(Doc, Host, nullptr);
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
  }
  TBusiness& business = AddBusiness("Acme Joinery", 90000);
  business.Details.Address = {"1 High Street", "Leeds"};
  business.Details.DetailsChanged = 1;
  business.Income.IncludesVAT = 1;
  business.Income.CostOfSalesTotal = 20000;
  business.Income.CostOfSalesDisallowable = 500;
  business.Balance.AdditionalInformation = {"Stock valued at cost"};
  business.Details.AdditionalInformation = {"Started in May"};
  // A second business, even under the same name, is what brings the "Multiple businesses" heading
  // into box 17 of page 4.
  AddBusiness("Acme Joinery", 1000);
  TfSA103 form(Doc, Host, nullptr);
  EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
  // The first business is still the one shown. Its balance sheet information comes first, then a
  // blank line, then the information from its details.
  EXPECT_EQ(Boxes(form, 4).at(17),
            "Multiple businesses\r\nStock valued at cost\r\n\r\nStarted in May\r\n");
  EXPECT_EQ(Boxes(form, 1).at(2), "1 High Street\r\nLeeds\r\n");
}

TEST_F(SA103Form, AShortAccountShowsTheFixedTextsAndLeavesTheFullOnesEmpty) {
  AddBusiness("Corner Shop", 10000);
  TfSA103 form(Doc, Host, nullptr);
  const auto page1 = Boxes(form, 1);
  // The literal is split after the pound sign because a hex escape takes in every hex digit that
  // follows. Written as one piece, the 1 and the 0 would become part of the escape.
  EXPECT_EQ(page1.at(24), "\xA3" "10,000.00");
  EXPECT_EQ(page1.at(26), "\xA3" "10,000.00");
  const auto page2 = Boxes(form, 2);
  // These zeros are fixed texts of the short account and carry no pound sign, unlike the amounts
  // on page 1.
  EXPECT_EQ(page2.at(9), "0.00");
  EXPECT_EQ(page2.at(38), "0.0");
  EXPECT_EQ(page2.at(46), "0.00");
  for (const int box : {2, 41, 42, 43, 44, 45}) EXPECT_EQ(page2.at(box), "") << box;
}

TEST_F(SA103Form, AFullAccountFillsItsBoxesAndEmptiesTheShortOnes) {
  // A turnover of 60,000 gives the full account, where the 10,000 of the test above gives the
  // short one.
  TBusiness& business = AddBusiness("Builder", 60000);
  business.Income.PremisesCostsTotal = 4000;
  business.Income.PremisesCostsDisallowable = 1000;
  TfSA103 form(Doc, Host, nullptr);
  const auto page1 = Boxes(form, 1);
  for (const int box : {24, 25, 26}) EXPECT_EQ(page1.at(box), "") << box;
  const auto page2 = Boxes(form, 2);
  EXPECT_EQ(page2.at(2), "\xA3" "60,000.00");
  EXPECT_EQ(page2.at(13), "\xA3" "1,000.00");
  EXPECT_EQ(page2.at(14), "\xA3" "4,000.00");
  // The premises costs are not taken off yet at this box, so it still shows the whole turnover.
  EXPECT_EQ(page2.at(9), "\xA3" "60,000.00");
  // The disallowable part is added back: 60,000 - 4,000 + 1,000 = 57,000.
  EXPECT_EQ(page2.at(46), "\xA3" "57,000.00");
}

TEST_F(SA103Form, Class4GoesOnTheLargestBusinessPageOnly) {
  AddBusiness("Acme", 5000);
  AddBusiness("Bolt", 9000);
  {
    TfSA103 form(Doc, Host, nullptr);
    EXPECT_FALSE(ShowsClass4(form, 0));
    EXPECT_TRUE(ShowsClass4(form, 1));
  }
  TIndPartner& partner = Doc.Income.Partnerships.Current();
  partner.PartnershipName = "Crane & Co";
  // A partnership's profit counts in the same comparison. 50,000 is more than 9,000, so neither
  // business page shows Class 4 any longer.
  partner.ShareOfProfits = 50000;
  TfSA103 form(Doc, Host, nullptr);
  EXPECT_FALSE(ShowsClass4(form, 0));
  EXPECT_FALSE(ShowsClass4(form, 1));
}

// The largest business is found by its place in the list. A search by name would stop at the first
// Acme and put Class 4 on the wrong page.
TEST_F(SA103Form, OfTwoBusinessesNamedAlikeOnlyTheLargerShowsClass4) {
  AddBusiness("Acme", 5000);
  AddBusiness("Acme", 9000);
  TfSA103 form(Doc, Host, nullptr);
  EXPECT_FALSE(ShowsClass4(form, 0));
  EXPECT_TRUE(ShowsClass4(form, 1));
  // The last choice made through the form is also the document's current business.
  EXPECT_EQ(Doc.Income.SelfEmployment.Businesses.CurrentIndex, 1);
}

TEST_F(SA103Form, TheBalanceSheetAddsTheStoredAmounts) {
  TBusiness& business = AddBusiness("Acme", 5000);
  business.Balance.BankBalance = 600;
  business.Balance.CashInHand = 400;
  business.Balance.Loans = 1500;
  business.Balance.BalanceAtStart = 200;
  business.Balance.NetProfitLoss = 5000;
  business.Balance.Drawings = 5700;
  TfSA103 form(Doc, Host, nullptr);
  const auto page4 = Boxes(form, 4);
  // 600 in the bank and 400 in hand make 1,000. Less the loans of 1,500 that leaves -500, shown in
  // brackets in box 11.
  EXPECT_EQ(page4.at(6), "\xA3" "1,000.00");
  EXPECT_EQ(page4.at(10), "\xA3" "1,500.00");
  EXPECT_EQ(page4.at(11), "\xA3" "(500.00)");
  // The other side reaches the same figure from the stored amounts: 200 at the start + 5,000
  // profit - 5,700 drawings = -500.
  EXPECT_EQ(page4.at(16), "\xA3" "(500.00)");
  EXPECT_EQ(page4.at(17), "\r\n");  // one business: no heading line
}

TEST_F(SA103Form, EachBusinessPrintsItsOwnRunAndTheShownOneComesBack) {
  AddBusiness("Acme", 5000);
  AddBusiness("Bolt", 9000);
  TfSA103 form(Doc, Host, nullptr);
  form.cbItemListChange(1);
  form.PrintAllPages();
  const auto& recorded = Host.PrintSession().Recorded();
  // Two businesses of four pages each make eight. The runs follow one another, so entry 4 is the
  // first page of Bolt and entry 7 its last. The test stops here on a wrong count, since the lines
  // below index into the list.
  ASSERT_EQ(recorded.size(), 8u);
  EXPECT_TRUE(recorded[0].Texts.contains("Acme"));
  EXPECT_TRUE(recorded[4].Texts.contains("Bolt"));
  EXPECT_EQ(recorded[7].Title, "SA103 - Smith.tax - Page 4");
  EXPECT_EQ(form.CurrentItem, 1);
}
