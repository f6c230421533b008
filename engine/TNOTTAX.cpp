/*
 * Works out two separate totals. NotionalTaxCredits limits three kinds of income to what
 * SETOFFDEDS leaves taxable and applies each one's rate. NonRepayableTaxCredits starts from the
 * dividends with neither a repayable nor a notional credit, reduces them by the dividends that
 * deductions cover, and applies C7 to what is left. Most steps are floored at 0, so a shortfall in
 * one does not increase the next.
 */
#include "TNOTTAX.h"

#include "engine/DivideByConstant.h"
#include "engine/TDIVIDENDS.h"
#include "engine/TEstates.h"
#include "engine/TFiscora.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"
#include "model/Utils.h"

double TNOTTAX::PartnershipNotionalDividends() {
  // Turns the tax back into income at the rate DividendNotionalCredit applies later: with a C7 of
  // 0.1, tax of 100 stands for 1,000 of dividends.
  return DivideByConstant(Root.PARTPROFIT().TotalShareNotionalIncomeTax(), Root.Varia().C7);
}

double TNOTTAX::UKNotionalDividends() {
  return Root.DIVIDENDS().NotionalTaxIncome();
}

double TNOTTAX::NotionalCreditDividends() {
  return PartnershipNotionalDividends() + UKNotionalDividends();
}

double TNOTTAX::DividendsTaxable() {
  return Root.SETOFFDEDS().DividendsTaxable();
}

double TNOTTAX::TaxableNotionalCreditDividends() {
  // Dividends covered by deductions carry no credit: 1,000 of notional dividends with 600 taxable
  // counts as 600.
  return MinDouble(DividendsTaxable(), NotionalCreditDividends());
}

double TNOTTAX::DividendNotionalCredit() {
  return TaxableNotionalCreditDividends() * Root.Varia().C7;
}

double TNOTTAX::NotionalTaxIncomeTaxable() {
  return Root.SETOFFDEDS().NotionalTaxIncomeTaxable();
}

double TNOTTAX::NotionalTaxIncome() {
  return Root.SORTINC().NotionalTaxIncome();
}

double TNOTTAX::TaxableNotionalTaxIncome() {
  return MinDouble(NotionalTaxIncomeTaxable(), NotionalTaxIncome());
}

double TNOTTAX::NotionalTaxIncomeCredit() {
  return TaxableNotionalTaxIncome() * Root.Varia().C9;
}

double TNOTTAX::TaxableNonRepayableEstateSavings() {
  return MinDouble(Root.SETOFFDEDS().SavingsTaxable(),
                   Root.Estates().NonRepayableSavingsRateTaxableAmount());
}

double TNOTTAX::EstateSavingsNotionalCredit() {
  return TaxableNonRepayableEstateSavings() * Root.Varia().C8;
}

double TNOTTAX::NotionalTaxCredits() {
  return DividendNotionalCredit() + NotionalTaxIncomeCredit() + EstateSavingsNotionalCredit();
}

double TNOTTAX::DividendIncome() {
  return Root.SORTINC().DividendIncome();
}

double TNOTTAX::TaxableDividends() {
  return Root.SETOFFDEDS().DividendsTaxable();
}

double TNOTTAX::DividendsCoveredByDeductions() {
  return MaxDouble(0, DividendIncome() - TaxableDividends());
}

double TNOTTAX::RepayableCreditDividends() {
  return Root.SORTINC().ForeignDividends() + Root.Estates().RepayableDividendRateTaxableAmount();
}

double TNOTTAX::DividendsWithoutRepayableCredit() {
  return MaxDouble(0, DividendIncome() - RepayableCreditDividends());
}

double TNOTTAX::CoveredDividendsWithoutRepayableCredit() {
  // Deductions are treated as covering repayable-credit dividends first: 1,000 covered with 300 of
  // those leaves 700.
  return MaxDouble(0, DividendsCoveredByDeductions() - RepayableCreditDividends());
}

double TNOTTAX::NonRepayableCreditDividends() {
  return MaxDouble(0, DividendsWithoutRepayableCredit() - NotionalCreditDividends());
}

double TNOTTAX::GiftAidTaxAboveBands() {
  // Only gift-aid tax beyond the tax at the bands counts; 250 against 200 leaves 50, which the
  // next method turns into 500 of income.
  return MaxDouble(0, Root.TOTTAX().GiftAidTaxNotCoveredByGainsTax() - Root.TOTTAX().TaxAtBands());
}

// The gift-aid tax back at the 10% dividend rate: a fixed factor, not a constant.
double TNOTTAX::GiftAidIncomeAboveBands() {
  return GiftAidTaxAboveBands() * 10;
}

double TNOTTAX::CoveredDividendsLeft() {
  return MaxDouble(0, CoveredDividendsWithoutRepayableCredit() - GiftAidIncomeAboveBands());
}

double TNOTTAX::CoveredDividendsWithinAllowances() {
  // Splits the covered dividends at the total allowances; CoveredDividendsBeyondAllowances takes
  // the rest, so the two parts add up to CoveredDividendsLeft.
  return MinDouble(CoveredDividendsLeft(), Root.TOTINC().TotalAllowances());
}

double TNOTTAX::NonRepayableDividendsCharged() {
  return MaxDouble(0, NonRepayableCreditDividends() - CoveredDividendsWithinAllowances());
}

double TNOTTAX::CoveredDividendsBeyondAllowances() {
  return MaxDouble(0, CoveredDividendsLeft() - CoveredDividendsWithinAllowances());
}

double TNOTTAX::NonRepayableCreditBase() {
  // With 2,000 of non-repayable dividends, 700 covered and allowances of 500, 500 comes off first
  // to leave 1,500, then the other 200 to leave 1,300.
  return MaxDouble(0, NonRepayableDividendsCharged() - CoveredDividendsBeyondAllowances());
}

double TNOTTAX::NonRepayableTaxCredits() {
  return NonRepayableCreditBase() * Root.Varia().C7;
}
