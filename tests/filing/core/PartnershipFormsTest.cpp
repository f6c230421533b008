/*
 * Checks the PartnershipForm pages of a return, one for each partnership: which of them carries
 * the Class 4 figures, what is added when there are several, and which optional groups appear.
 * AddPartnership fills the document, and after Build the tests read the pages in order.
 */
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TIndPartner& AddPartnership(TTaxDocument& d, const std::string& name, double profit) {
  TIndPartnershipList& list = d.Income.Partnerships;
  // The list already has a first entry, which is used while its name is empty; later calls add
  // one. The name must therefore not be empty, or the next call would overwrite this entry.
  TIndPartner& p = list[0].PartnershipName.empty() ? list[0] : list.Add();
  p.PartnershipName = name;
  p.ReferenceNumber = "12/345 67-8";
  p.ShareOfProfits = profit;
  return p;
}

std::vector<const TXMLObject*> Pages(const TXMLObject& sa100) {
  return PagesNamed(sa100, "PartnershipForm");
}

// The adjustment is at index 0 and the contributions due at index 1.
std::vector<std::string> Class4Of(const TXMLObject& page) {
  return {ValueOf(page, "AdjustmentToProfitChargeableToClass4NationalInsurance"),
          ValueOf(page, "Class4NationalInsuranceContributionsDue")};
}

TEST(PartnershipForms, FirstCarriesClass4AndLaterOnesZero) {
  TReturnFixture f;
  AddPartnership(f.Document, "Smith & Co", 30000).AdditionalInformation.Add("Joined in May");
  AddPartnership(f.Document, "Jones", 40000);
  const auto body = f.Build();
  const auto pages = Pages(body->Children[0]);
  ASSERT_EQ(pages.size(), 2u);
  const std::string due = Class4Of(*pages[0])[1];
  EXPECT_NE(due, "");
  EXPECT_NE(due, "0.0");
  // Later pages carry an explicit 0.0, with one decimal, and not an empty box.
  EXPECT_EQ(Class4Of(*pages[1]), (std::vector<std::string>{"0.0", "0.0"}));
  EXPECT_EQ(ValueOf(*pages[0], "PartnershipReferenceNumber"), "12345678");
  // Several partnerships: each page says so first, the document is left alone.
  EXPECT_EQ(ChildValues(*pages[0], "AdditionalInformationPartnership"),
            (std::vector<std::string>{"Multiple partnerships", "Joined in May"}));
  EXPECT_EQ(ChildValues(*pages[1], "AdditionalInformationPartnership"),
            (std::vector<std::string>{"Multiple partnerships"}));
  EXPECT_EQ(f.Document.Income.Partnerships[0].AdditionalInformation.Count(), 1);
  ReadBack(body->Children[0]);
}

TEST(PartnershipForms, SelfEmploymentProfitsTakeClass4FromThePartnership) {
  TReturnFixture f;
  AddPartnership(f.Document, "Smith & Co", 40000);
  TBusiness& b = f.Document.Income.SelfEmployment.Businesses[0];
  b.Details.Name = "Cafe";
  b.Details.Description = "Cafe";
  b.Income.Turnover = 9000;
  const auto body = f.Build();
  const auto pages = Pages(body->Children[0]);
  ASSERT_EQ(pages.size(), 1u);
  // With a business in the return both boxes are left empty, which is different from the 0.0 of a
  // second partnership.
  EXPECT_EQ(Class4Of(*pages[0]), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(ChildValues(*pages[0], "AdditionalInformationPartnership"),
            std::vector<std::string>{});
}

TEST(PartnershipForms, OptionalGroupsOnlyWhenAboveZero) {
  TReturnFixture f;
  TIndPartner& p = AddPartnership(f.Document, "Smith & Co", 30000);
  p.OffshoreFundsAllocatedIncome = 250;
  const auto body = f.Build();
  const TXMLObject* page = PageOf(body->Children[0], "PartnershipForm");
  ASSERT_NE(page, nullptr);
  for (const char* absent : {"IncomeFromUKSavings", "IncomeFromForeignSavingsAndDividends",
                             "OtherUntaxedUKIncome", "OtherUntaxedForeignIncome",
                             "UntaxedIncomeBasisPeriodBegins"})
    EXPECT_EQ(page->FindByName(absent), nullptr) << absent;
  // The 250 appears in the first and last boxes, with the two between them empty.
  EXPECT_EQ(ChildValues(*page, "IncomeFromOffshoreFunds"),
            (std::vector<std::string>{"250.00", "", "", "250.00"}));
}

} // namespace
