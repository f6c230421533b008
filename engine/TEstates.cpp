/*
 * Describes each kind of estate income as a pair, a document field and a rate, and hands that pair
 * to the base class, which supplies the received, taxable and tax figures. The cells differ only
 * in the pair and the base method they name. TotalTaxableAmount then adds the taxable figures of
 * the six kinds.
 */
#include "TEstates.h"

#include "model/OtherIncome.h"

namespace {

using TKind = TGrossedIncomeBase::TKind;

// The pair holds pointers to members, not values, so it can be a compile-time constant; the amount
// and the rate still have to be read from a live document and set of constants.
constexpr TKind BasicRate{&TOtherIncome::EstateBasicRateIncome, &TVaria::F11};
constexpr TKind SavingsRate{&TOtherIncome::EstateSavingsRateIncome, &TVaria::F8};
constexpr TKind RepayableDividendRate{&TOtherIncome::EstateDividendRateIncome, &TVaria::H7};
// Shares F11 with BasicRate but reads its own field. The two stay separate because only one of
// them carries tax that can be repaid, and a merged figure could not be split again.
constexpr TKind NonRepayableBasicRate{&TOtherIncome::EstateNonRepayableBasicRateIncome,
                                      &TVaria::F11};
constexpr TKind NonRepayableSavingsRate{&TOtherIncome::EstateNonRepayableSavingsRateIncome,
                                        &TVaria::F8};
constexpr TKind NonRepayableDividendRate{&TOtherIncome::EstateNonRepayableDividendRateIncome,
                                         &TVaria::H7};

}  // namespace

double TEstates::BasicRateIncomeReceivable() {
  return Received(BasicRate);
}

double TEstates::BasicRateTaxableAmount() {
  return TaxableAmount(BasicRate);
}

double TEstates::BasicRateTaxPaid() {
  return TaxPaid(BasicRate);
}

double TEstates::SavingsRateIncomeReceivable() {
  return Received(SavingsRate);
}

double TEstates::SavingsRateTaxableAmount() {
  return TaxableAmount(SavingsRate);
}

double TEstates::SavingsRateTaxPaid() {
  return TaxPaid(SavingsRate);
}

double TEstates::RepayableDividendRateIncomeReceivable() {
  return Received(RepayableDividendRate);
}

double TEstates::RepayableDividendRateTaxableAmount() {
  return TaxableAmount(RepayableDividendRate);
}

double TEstates::RepayableDividendRateTaxPaid() {
  return TaxPaid(RepayableDividendRate);
}

double TEstates::NonRepayableBasicRateIncomeReceivable() {
  return Received(NonRepayableBasicRate);
}

double TEstates::NonRepayableBasicRateTaxableAmount() {
  return TaxableAmount(NonRepayableBasicRate);
}

double TEstates::NonRepayableBasicRateTaxPaid() {
  return TaxPaid(NonRepayableBasicRate);
}

double TEstates::NonRepayableSavingsRateIncomeReceivable() {
  return Received(NonRepayableSavingsRate);
}

double TEstates::NonRepayableSavingsRateTaxableAmount() {
  return TaxableAmount(NonRepayableSavingsRate);
}

double TEstates::NonRepayableSavingsRateTaxPaid() {
  return TaxPaid(NonRepayableSavingsRate);
}

double TEstates::NonRepayableDividendRateIncomeReceivable() {
  return Received(NonRepayableDividendRate);
}

double TEstates::NonRepayableDividendRateTaxableAmount() {
  return TaxableAmount(NonRepayableDividendRate);
}

double TEstates::NonRepayableDividendRateTaxPaid() {
  return TaxPaid(NonRepayableDividendRate);
}

// Adds taxable amounts, not the sums received. The non-repayable kinds count in full, since the
// bar on repayment concerns their tax and not the income. A new kind needs a term here as well as
// its own cells, or it would be left out of the total.
double TEstates::TotalTaxableAmount() {
  return BasicRateTaxableAmount() + SavingsRateTaxableAmount() +
         RepayableDividendRateTaxableAmount() + NonRepayableBasicRateTaxableAmount() +
         NonRepayableSavingsRateTaxableAmount() + NonRepayableDividendRateTaxableAmount();
}
