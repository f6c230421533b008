/*
 * Reports trust income in four kinds, each as the amount received, the taxable amount and the tax
 * paid. The public methods only choose a kind; the arithmetic is in TGrossedIncomeBase.
 */
#include "TTRUSTS.h"

#include "model/OtherIncome.h"

namespace {

using TKind = TGrossedIncomeBase::TKind;

// Each kind pairs an income field with its rate as pointers to members, so it holds no amounts
// itself. A wrong pairing would gross the income up at another kind's rate.
constexpr TKind BasicRate{&TOtherIncome::TrustBasicRateIncome, &TVaria::F11};
constexpr TKind TrustRate{&TOtherIncome::TrustRateIncome, &TVaria::F12};
constexpr TKind SavingsRate{&TOtherIncome::TrustSavingsRateIncome, &TVaria::F8};
constexpr TKind DividendRate{&TOtherIncome::TrustDividendRateIncome, &TVaria::H7};

}  // namespace

double TTRUSTS::BasicRateIncomeReceivable() {
  return Received(BasicRate);
}

double TTRUSTS::BasicRateTaxableAmount() {
  return TaxableAmount(BasicRate);
}

double TTRUSTS::BasicRateTaxPaid() {
  return TaxPaid(BasicRate);
}

double TTRUSTS::TrustRateIncomeReceivable() {
  return Received(TrustRate);
}

double TTRUSTS::TrustRateTaxableAmount() {
  return TaxableAmount(TrustRate);
}

double TTRUSTS::TrustRateTaxPaid() {
  return TaxPaid(TrustRate);
}

double TTRUSTS::SavingsRateIncomeReceivable() {
  return Received(SavingsRate);
}

double TTRUSTS::SavingsRateTaxableAmount() {
  return TaxableAmount(SavingsRate);
}

double TTRUSTS::SavingsRateTaxPaid() {
  return TaxPaid(SavingsRate);
}

double TTRUSTS::DividendRateIncomeReceivable() {
  return Received(DividendRate);
}

double TTRUSTS::DividendRateTaxableAmount() {
  return TaxableAmount(DividendRate);
}

double TTRUSTS::DividendRateTaxPaid() {
  return TaxPaid(DividendRate);
}

// Adds the taxable amounts, not the sums received, so a new kind must be added here too.
double TTRUSTS::TotalTaxableAmount() {
  return BasicRateTaxableAmount() + TrustRateTaxableAmount() + SavingsRateTaxableAmount() +
         DividendRateTaxableAmount();
}
