/*
 * Works out the partnership's adjusted profit or loss from UK property other than holiday
 * lettings, though the holiday lettings profit is counted as income. Rents, that profit and the
 * two kinds of premium make up total income; expenses come off, additions go on and deductions
 * come off. The document supplies the entries, and TPARTHOLLETS is reached through Root.
 * TPARTTOTALS reads the final figure.
 */
#include "TPARTOTHERRENTALS.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTHOLLETS.h"
#include "model/TTaxDocument.h"

namespace {

const TPartnershipProperty& Property(const TTaxDocument& doc) {
  return doc.Partnership.Property;
}

constexpr double TPartnershipProperty::*OtherPropertyExpenses[] = {
    &TPartnershipProperty::OpExpRentRates, &TPartnershipProperty::OpExpRepairs,
    &TPartnershipProperty::OpExpFinance,   &TPartnershipProperty::OpExpLegal,
    &TPartnershipProperty::OpExpServices,  &TPartnershipProperty::OpExpOther,
};

}  // namespace

double TPARTOTHERRENTALS::Rents() {
  return Property(Document()).OpIncome;
}

double TPARTOTHERRENTALS::ChargeablePremiums() {
  return Property(Document()).OpChargeablePremiums;
}

double TPARTOTHERRENTALS::ReversePremiums() {
  return Property(Document()).OpReversePremiums;
}

double TPARTOTHERRENTALS::HolidayLettingsProfit() {
  // Holiday lettings expenses and allowances have already been taken off in this figure, so they
  // must not be added to the expenses below.
  return Root.PARTHOLLETS().Profit();
}

double TPARTOTHERRENTALS::RentsAndHolidayLettings() {
  return Rents() + HolidayLettingsProfit();
}

double TPARTOTHERRENTALS::TotalIncome() {
  return RentsAndHolidayLettings() + ChargeablePremiums() + ReversePremiums();
}

double TPARTOTHERRENTALS::ItemisedExpenses() {
  return SumOfFields(Property(Document()), OtherPropertyExpenses);
}

double TPARTOTHERRENTALS::TotalExpenses() {
  const double entered = Property(Document()).OpExpTotal;
  if (entered > 0) return entered;
  return ItemisedExpenses();
}

double TPARTOTHERRENTALS::NetProfit() {
  return TotalIncome() - TotalExpenses();
}

double TPARTOTHERRENTALS::BalancingCharges() {
  return Property(Document()).OpAdjBalCharges;
}

double TPARTOTHERRENTALS::PrivateUse() {
  return Property(Document()).OpAdjPrivateUse;
}

double TPARTOTHERRENTALS::TotalAdditions() {
  return BalancingCharges() + PrivateUse();
}

double TPARTOTHERRENTALS::WearAndTear() {
  return Property(Document()).OpAdjWearAndTear;
}

double TPARTOTHERRENTALS::CapitalAllowances() {
  return Property(Document()).OpAdjCapAllows;
}

double TPARTOTHERRENTALS::TotalDeductions() {
  return WearAndTear() + CapitalAllowances();
}

// Total income 5,000, expenses 6,000, additions 300 and deductions 200 give -900; the sign is
// kept, and TPARTTOTALS relies on it to show a loss.
double TPARTOTHERRENTALS::AdjustedProfit() {
  return NetProfit() + TotalAdditions() - TotalDeductions();
}
