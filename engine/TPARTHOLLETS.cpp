/*
 * Turns the partnership's furnished holiday lettings entries into one adjusted profit and splits
 * it into a profit and a loss figure. Income less expenses gives the net profit, private use and
 * balancing charges are added, and capital allowances come off last. TPARTOTHERRENTALS takes the
 * profit into UK property income, and TPARTTOTALS reads both profit and loss.
 */
#include "TPARTHOLLETS.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

namespace {

const TPartnershipProperty& Property(const TTaxDocument& doc) {
  return doc.Partnership.Property;
}

constexpr double TPartnershipProperty::*HolidayLetExpenses[] = {
    &TPartnershipProperty::FurnHolExpRentRates,      &TPartnershipProperty::FurnHolExpRepairs,
    &TPartnershipProperty::FurnHolExpFinance,        &TPartnershipProperty::FurnHolExpLegal,
    &TPartnershipProperty::FurnHolExpCostOfServices, &TPartnershipProperty::FurnHolExpOtherExpenses,
};

}  // namespace

double TPARTHOLLETS::IncomeEntered() {
  return Property(Document()).TotIncFurnHol;
}

double TPARTHOLLETS::Income() {
  return IncomeEntered();
}

double TPARTHOLLETS::ItemisedExpenses() {
  return SumOfFields(Property(Document()), HolidayLetExpenses);
}

double TPARTHOLLETS::TotalExpenses() {
  const double entered = Property(Document()).FurnHolExpTotal;
  // A zero or negative entry counts as not entered: 0 with items of 200 and 50 gives 250, but 240
  // entered gives 240 without looking at the items.
  if (entered > 0) return entered;
  return ItemisedExpenses();
}

double TPARTHOLLETS::NetProfit() {
  return Income() - TotalExpenses();
}

double TPARTHOLLETS::PrivateUse() {
  return Property(Document()).FurnHolAdjPrivateUse;
}

double TPARTHOLLETS::BalancingCharges() {
  return Property(Document()).FurnHolAdjBalCharges;
}

double TPARTHOLLETS::TotalAdditions() {
  return PrivateUse() + BalancingCharges();
}

double TPARTHOLLETS::ProfitBeforeAllowances() {
  return NetProfit() + TotalAdditions();
}

double TPARTHOLLETS::CapitalAllowances() {
  return Property(Document()).FurnHolAdjCapAllows;
}

double TPARTHOLLETS::AdjustedProfit() {
  return ProfitBeforeAllowances() - CapitalAllowances();
}

double TPARTHOLLETS::Profit() {
  const double adjusted = AdjustedProfit();
  if (adjusted >= 0) return adjusted;
  return 0;
}

// At most one of Profit and Loss is above 0.
double TPARTHOLLETS::Loss() {
  const double adjusted = AdjustedProfit();
  if (adjusted < 0) return -adjusted;
  return 0;
}
