// The two partnership forms: each lists the partnerships of its version,
// an entry stands for the partnership at its place, Class 4 goes on the
// largest partnership's page of its own version, and the tax credits fall
// back to the dividend rate.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA104.h"
#include "results/forms/TfSA104F.h"

#include <QComboBox>

namespace {

class SA104Form : public FacsimileForm {
protected:
  // With the list emptied, entry 0 is the first partnership a test adds, and no blank one is
  // listed beside it.
  SA104Form() { Doc.Income.Partnerships.Clear(); }

  TIndPartner& AddPartnership(const std::string& name, double profit, bool full) {
    TIndPartner& partner = Doc.Income.Partnerships.Add();
    partner.PartnershipName = name;
    partner.ShareOfProfits = profit;
    // This amount is what places the partnership on the full form. Without it the partnership goes
    // to the short one.
    if (full) partner.UKSavingsAllocatedIncome = 500;
    return partner;
  }

  static QStringList Items(TfTaxReturnForm& form) {
    QStringList items;
    // The list box is tested on each pass, so a form without one gives an empty list just as a
    // form with an empty one does.
    for (int i = 0; form.cbItemList && i < form.cbItemList->count(); ++i)
      items << form.cbItemList->itemText(i);
    return items;
  }
};

}  // namespace

TEST_F(SA104Form, TheLayoutsHoldWhatEveryPageWrites) {
  // The blank partnership stays in the list, so the second round of checks runs on three
  // partnerships and the first on this one alone.
  Doc.Income.Partnerships.Add();
  {
    TfSA104 shortForm(Doc, Host, nullptr);
    TfSA104F fullForm(Doc, Host, nullptr);
    EXPECT_EQ(LayoutFaults(shortForm), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(fullForm), std::vector<std::string>{});
  }
  TIndPartner& trading = AddPartnership("Hill & Dale", 20000, false);
  trading.Class4Exception = 1;
  trading.AdditionalInformation = {"Joined in June", "Second line"};
  TIndPartner& full = AddPartnership("Hill & Dale Savings", 30000, true);
  full.DividendShare = 900;
  full.AdditionalInformation = {"Savings allocated quarterly"};
  TfSA104 shortForm(Doc, Host, nullptr);
  TfSA104F fullForm(Doc, Host, nullptr);
  EXPECT_EQ(LayoutFaults(shortForm), std::vector<std::string>{});
  EXPECT_EQ(LayoutFaults(fullForm), std::vector<std::string>{});
}

TEST_F(SA104Form, EachVersionListsItsOwnPartnershipsWithTheMultipleHeading) {
  AddPartnership("Hill & Dale", 20000, false).AdditionalInformation = {"Short one"};
  AddPartnership("Moor Farm", 10000, true).AdditionalInformation = {"Full one"};
  TfSA104 shortForm(Doc, Host, nullptr);
  TfSA104F fullForm(Doc, Host, nullptr);
  EXPECT_EQ(Items(shortForm), QStringList{"Hill & Dale"});
  EXPECT_EQ(Items(fullForm), QStringList{"Moor Farm"});
  // Each form lists a single partnership and still prints the heading, because the count takes in
  // the partnerships of both versions.
  EXPECT_EQ(Boxes(shortForm, 2).at(6), "Multiple partnerships\r\nShort one\r\n");
  EXPECT_EQ(Boxes(fullForm, 4).at(0), "Multiple partnerships\r\nFull one\r\n");
  // This is the 500 that AddPartnership stores for a full partnership.
  EXPECT_EQ(Boxes(fullForm, 2).at(2), "\xA3" "500.00");
}

TEST_F(SA104Form, WithoutAFullPartnershipEveryFullPageIsEmpty) {
  AddPartnership("Hill & Dale", 20000, false);
  // The full form must not fall back on the short partnership: it lists nothing and fills no box
  // on its four pages.
  TfSA104F form(Doc, Host, nullptr);
  EXPECT_EQ(Items(form), QStringList{});
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Filled(form, n), (std::map<int, std::string>{})) << n;
}

TEST_F(SA104Form, OfTwoPartnershipsNamedAlikeTheSecondChosenShowsItsOwnFigures) {
  // The two reference numbers tell the partnerships apart where the names cannot.
  AddPartnership("Hill & Dale", 20000, false).ReferenceNumber = "111";
  AddPartnership("Hill & Dale", 5000, false).ReferenceNumber = "222";
  TfSA104 form(Doc, Host, nullptr);
  EXPECT_EQ(Boxes(form, 1).at(0), "111");
  // Entry 1 must lead to the second partnership. A lookup by name would find the first again and
  // show 111 and 20,000.
  form.cbItemListChange(1);
  const auto page1 = Boxes(form, 1);
  EXPECT_EQ(page1.at(0), "222");
  EXPECT_EQ(page1.at(6), "\xA3" "5,000.00");
  EXPECT_EQ(page1.at(24), "");  // the larger, first one carries Class 4
  EXPECT_EQ(Doc.Income.Partnerships.CurrentIndex, 1);
}

TEST_F(SA104Form, Class4GoesOnTheLargestPartnershipOfItsOwnVersion) {
  AddPartnership("Hill & Dale", 20000, false);
  // Moor Farm is the larger of the two, but each form compares only the partnerships of its own
  // version.
  AddPartnership("Moor Farm", 30000, true);
  TfSA104 shortForm(Doc, Host, nullptr);
  TfSA104F fullForm(Doc, Host, nullptr);
  const auto shortPage = Boxes(shortForm, 1);
  const auto fullPage = Boxes(fullForm, 1);
  EXPECT_EQ(shortPage.at(25), "");
  EXPECT_NE(fullPage.at(27), "");
  // Box numbers on the full form's first page run two ahead of the short form's, so box 22 there
  // is box 24 here. The same shift links box 25 of the short page with box 27 of the full one.
  EXPECT_EQ(fullPage.at(2 + 22), "\xA3" "30,000.00");  // the short page's box 22
}

TEST_F(SA104Form, TaxCreditsFallBackToTheDividendRate) {
  TIndPartner& partner = AddPartnership("Moor Farm", 0, true);
  partner.DividendShare = 900;
  partner.OtherTaxDeducted = 40;
  TfSA104F form(Doc, Host, nullptr);
  auto page3 = Boxes(form, 3);
  // No tax credit is stored, so the form takes a tenth of the dividends: 900 gives 90. Box 26 adds
  // the other tax deducted, 90 + 40 = 130.
  EXPECT_EQ(page3.at(25), "\xA3" "90.00");
  EXPECT_EQ(page3.at(26), "\xA3" "130.00");
  // A stored credit takes precedence over the computed one. The same form is read again, so the
  // page is worked out from the document at each read.
  partner.ShareTaxCredits = 75;
  page3 = Boxes(form, 3);
  EXPECT_EQ(page3.at(25), "\xA3" "75.00");
}
