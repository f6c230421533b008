#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

// The group follows the dividends with their credit; a credit typed on an item
// of a list whose total is zero opens nothing.
TEST(DividendsGroup, ZeroDividendsWithACreditOnTheirItemWriteNoGroup) {
  TReturnFixture f;
  TSavings& savings = f.Document.Income.Savings;
  savings.Dividends.CompanyDividendsTotal = 0;
  savings.Dividends.CompanyDividends[0].CompanyName = "Acme";
  savings.Dividends.CompanyDividends[0].NotionalTax = 10;
  savings.Dividends.ScripDividendsTotal = 90;
  savings.Dividends.ScripNotionalTaxTotal = 10;
  const auto body = f.Build();
  const TXMLObject* group = PageOf(body->Children[0], "IncomeFromUKSavingsAndInvestments");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->FindByName("DividendsAndOtherQualifyingDistributions"), nullptr);
  EXPECT_EQ(ValueOf(*group, "DividendPlusNotionalTax"), "100.00");
}

} // namespace
