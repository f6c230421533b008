/*
 * Checks two figures worked out from a partner's shares: whether the full partnership pages are
 * needed, and the total tax deducted. Each case names only the fields it sets, and With builds a
 * partner from them, so an amount that should not count can be tested alone.
 */
#include "model/IndPartnerships.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TAmounts = std::vector<std::pair<double TIndPartner::*, double>>;

// Each pair holds a pointer to a member and a value, which lets a table of cases choose fields by
// name. Fields not listed keep their defaults.
TIndPartner With(const TAmounts& amounts) {
  TIndPartner partner;
  for (const auto& [field, value] : amounts) partner.*field = value;
  return partner;
}

}  // namespace

TEST(PartnerShare, TheFullPagesAreNeededForTaxedAndUntaxedIncomeBeyondInterest) {
  struct Case {
    const char* Name;
    TAmounts Amounts;
    bool Expected;
  };
  // The answer is true when the sum of the counted amounts is above zero, not when any one of them
  // is set: 500 and -500 cancel, and -20 alone gives false. Trading profit, taxed interest and
  // other tax deducted are not in the sum, however large.
  const Case cases[] = {
      {"nothing", {}, false},
      {"taxed interest only", {{&TIndPartner::SavingsShare, 1000}}, false},
      {"other tax deducted only", {{&TIndPartner::ShareOtherTaxDeducted, 50}}, false},
      {"trading profit only", {{&TIndPartner::ShareOfProfits, 50000}}, false},
      {"a penny of dividends", {{&TIndPartner::DividendShare, 0.01}}, true},
      {"notional tax", {{&TIndPartner::ShareNotionalIncomeTax, 10}}, true},
      {"the last untaxed amount", {{&TIndPartner::OtherUKLossCarriedForward, 1}}, true},
      {"a profit cancelled by its adjustment",
       {{&TIndPartner::LPAllocatedProfit, 500}, {&TIndPartner::LPAdjustment, -500}},
       false},
      {"a loss", {{&TIndPartner::OtherForeignAllocatedLoss, -20}}, false},
      // Plain doubles, no rounding: 0.1 + 0.2 - 0.3 leaves a trace above 0.
      {"unrounded",
       {{&TIndPartner::DividendShare, 0.1},
        {&TIndPartner::DividendForeignTaxNoTCR, 0.2},
        {&TIndPartner::SavingsForeignTaxNoTCR, -0.3}},
       true},
      // In the listed order 0.01 + 0.02 - 0.03 is exactly 0; 0.01 - 0.03 +
      // 0.02 would leave a trace above it.
      {"in the listed order",
       {{&TIndPartner::DividendShare, 0.01},
        {&TIndPartner::DividendForeignTaxNoTCR, 0.02},
        {&TIndPartner::SavingsForeignTaxNoTCR, -0.03}},
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(With(c.Amounts).HasPartnershipProfit(), c.Expected) << c.Name;
}

TEST(PartnerShare, TaxDeductedIsTheConstructionDeductionsAndOtherTax) {
  // The first three amounts make up the result: 120.5 + 30 + 10.25 = 160.75. The two 99s must be
  // left out, and either would show at once. These fractions are exact in binary, so comparing
  // doubles for equality works.
  const TIndPartner partner = With({{&TIndPartner::ShareOfSC60, 120.5},
                                    {&TIndPartner::OtherTaxDeducted, 30},
                                    {&TIndPartner::ShareOtherTaxDeducted, 10.25},
                                    {&TIndPartner::ShareOfTaxOnInterest, 99},
                                    {&TIndPartner::ShareTaxCredits, 99}});
  EXPECT_EQ(partner.PartnerTaxDeducted(), 160.75);
  EXPECT_EQ(TIndPartner().PartnerTaxDeducted(), 0);
}
