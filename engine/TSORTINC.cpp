/*
 * Takes income figures, mostly from the other calculators, and adds them up in two directions. A
 * source total such as PartnershipTotal joins the parts of one source; a category method such as
 * SavingsIncome joins the parts taxed alike across the sources. TotalIncome adds the source
 * totals. Each part must stand in one source total and in one category, or TotalIncome no longer
 * equals the six categories added. Sums held in M stay until Reset clears them.
 */
#include "TSORTINC.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

// The Box R figures are left out here and come in through EmploymentLumpSums, so EmploymentTotal
// counts them once while the two parts go to different categories.
double TSORTINC::EmploymentIncome() {
  return Root.AJOB().EmploymentIncomeExcludingBoxR() + Root.MOR().TaxableIncomeExcludingBoxR();
}

double TSORTINC::EmploymentLumpSums() {
  return Root.lumpsum().TotalFromBoxR() + Root.MORLUMP().FromBoxR();
}

double TSORTINC::EmploymentTotal() {
  return EmploymentIncome() + EmploymentLumpSums();
}

// This can be negative: with gains of -500 and pay of 20,000 as the only income, NonSavingsIncome
// and TotalIncome are both 19,500.
double TSORTINC::ShareSchemeGains() {
  return Root.SHARESCHEMES().TotalTaxableAmountShareOptions();
}

// Equal to its single part. TotalIncome reads the total and NonSavingsIncome the part, so a
// further part of another category can join the total without disturbing category 1.
double TSORTINC::ShareSchemeGainsTotal() {
  return ShareSchemeGains();
}

double TSORTINC::SelfEmploymentProfits() {
  return Root.SELF().TotalTaxableProfitsAllBusinesses();
}

double TSORTINC::SelfEmploymentTotal() {
  return SelfEmploymentProfits();
}

double TSORTINC::PartnershipTradingProfits() {
  return Root.PARTPROFIT().TotalShareOfIncomeNotAt10Or20();
}

// Taxed and untaxed income liable at 20 are joined here because both belong to category 3; what is
// liable at 10 goes to PartnershipDividends.
double TSORTINC::PartnershipSavings() {
  return Root.PARTTAXED().TotalTaxedIncomeLiableAt20() +
         Root.PARTUNTAXED().TotalUntaxedIncomeLiableAt20();
}

double TSORTINC::PartnershipDividends() {
  return Root.PARTTAXED().TotalTaxedIncomeLiableAt10();
}

double TSORTINC::PartnershipTotal() {
  return PartnershipTradingProfits() + PartnershipSavings() + PartnershipDividends();
}

double TSORTINC::PropertyProfits() {
  return Root.PROPRTY().ProfitForYear();
}

double TSORTINC::PropertyTotal() {
  return PropertyProfits();
}

// The offshore income is read from the document as entered, while the pensions amount comes from a
// calculator.
double TSORTINC::ForeignNonSavings() {
  return Root.ForOthr().TotalAmountChargeableOnPensionsEtc() +
         Document().Income.Foreign.OtherIncome.OffshoreIncome;
}

double TSORTINC::ForeignLifeGains() {
  return Root.FORLIFE().TotalGainsWithoutNotionalTax();
}

double TSORTINC::ForeignSavings() {
  return Root.ForSandI().TotalAmountChargeableOnInterestEtc();
}

double TSORTINC::ForeignDividends() {
  return Root.ForSandI().TotalAmountChargeableOnDividends() +
         Root.ForSandI().TotalAmountChargeableOnDividendsOverseas();
}

// Foreign life gains are split by whether notional tax covers them: the covered gains go to
// category 6, the others to category 2, and ForeignTotal takes both.
double TSORTINC::ForeignNotionalTaxGains() {
  return Root.FORLIFE().TotalGainsCoveredByNotionalTax();
}

double TSORTINC::ForeignTotal() {
  return M.ForeignTotal.Get([&] {
    return ForeignNonSavings() + ForeignLifeGains() + ForeignSavings() + ForeignDividends() +
           ForeignNotionalTaxGains();
  });
}

double TSORTINC::NonSavingsFromTrustsAndEstates() {
  return Root.TRUSTS().BasicRateTaxableAmount() + Root.TRUSTS().TrustRateTaxableAmount() +
         Root.Estates().BasicRateTaxableAmount();
}

// The non-repayable savings amount of the estates counts here beside the ordinary one. The
// non-repayable basic-rate amount is treated differently: it stays out of
// NonSavingsFromTrustsAndEstates and goes to EstatesNotionalTaxIncome.
double TSORTINC::SavingsFromTrustsAndEstates() {
  return Root.TRUSTS().SavingsRateTaxableAmount() + Root.Estates().SavingsRateTaxableAmount() +
         Root.Estates().NonRepayableSavingsRateTaxableAmount();
}

double TSORTINC::DividendsFromTrustsAndEstates() {
  return Root.TRUSTS().DividendRateTaxableAmount() +
         Root.Estates().RepayableDividendRateTaxableAmount() +
         Root.Estates().NonRepayableDividendRateTaxableAmount();
}

double TSORTINC::EstatesNotionalTaxIncome() {
  return Root.Estates().NonRepayableBasicRateTaxableAmount();
}

double TSORTINC::TrustsAndEstatesTotal() {
  return M.TrustsAndEstatesTotal.Get([&] {
    return NonSavingsFromTrustsAndEstates() + SavingsFromTrustsAndEstates() +
           DividendsFromTrustsAndEstates() + EstatesNotionalTaxIncome();
  });
}

double TSORTINC::UKInterest() {
  return Root.NATSAV().TotalNationalSavingsGross() + Root.INTEREST().TotalUKInterestGross();
}

double TSORTINC::UKInterestTotal() {
  return UKInterest();
}

double TSORTINC::UKDividends() {
  return Root.DIVIDENDS().UKDividendIncome();
}

double TSORTINC::UKDividendsTotal() {
  return UKDividends();
}

double TSORTINC::PensionsAndBenefits() {
  return Root.BENEFITS().TotalTaxableBenefits() + Root.PENSIONS().TotalPensions();
}

double TSORTINC::PensionsAndBenefitsTotal() {
  return PensionsAndBenefits();
}

double TSORTINC::LifeGainsNoTaxTreatedAsPaid() {
  return Root.LifeIns().NoTaxAndVoidIsaGains();
}

double TSORTINC::AVCRefunds() {
  return Root.LifeIns().SurplusAvcRefundsPlusNotionalTax();
}

double TSORTINC::LifeGainsTaxTreatedAsPaid() {
  return Root.LifeIns().TaxPaidGains();
}

double TSORTINC::LifeInsuranceTotal() {
  return LifeGainsNoTaxTreatedAsPaid() + AVCRefunds() + LifeGainsTaxTreatedAsPaid();
}

double TSORTINC::OtherIncome() {
  return Root.AllOthInc().OtherIncomeAfterLosses();
}

double TSORTINC::OtherIncomeTotal() {
  return OtherIncome();
}

// Adds parts, not source totals: EmploymentTotal in place of EmploymentIncome would bring in lump
// sums that LumpSumsAndGains already holds.
double TSORTINC::NonSavingsIncome() {
  return M.NonSavingsIncome.Get([&] {
    return EmploymentIncome() + ShareSchemeGains() + SelfEmploymentProfits() +
           PartnershipTradingProfits() + PropertyProfits() + ForeignNonSavings() +
           NonSavingsFromTrustsAndEstates() + PensionsAndBenefits() + OtherIncome();
  });
}

double TSORTINC::LumpSumsAndGains() {
  return M.LumpSumsAndGains.Get(
      [&] { return EmploymentLumpSums() + ForeignLifeGains() + LifeGainsNoTaxTreatedAsPaid(); });
}

double TSORTINC::SavingsIncome() {
  return M.SavingsIncome.Get([&] {
    return PartnershipSavings() + ForeignSavings() + SavingsFromTrustsAndEstates() + UKInterest();
  });
}

double TSORTINC::DividendIncome() {
  return M.DividendIncome.Get([&] {
    return PartnershipDividends() + ForeignDividends() + DividendsFromTrustsAndEstates() +
           UKDividends();
  });
}

double TSORTINC::NotionalTaxIncome() {
  return M.NotionalTaxIncome.Get([&] { return EstatesNotionalTaxIncome() + AVCRefunds(); });
}

double TSORTINC::NotionalTaxGains() {
  return M.NotionalTaxGains.Get(
      [&] { return ForeignNotionalTaxGains() + LifeGainsTaxTreatedAsPaid(); });
}

// Partnership trading profits of 1,000, savings of 200 and dividends of 50 add 1,250 here through
// PartnershipTotal, and the same 1,250 through categories 1, 3 and 4.
double TSORTINC::TotalIncome() {
  return M.TotalIncome.Get([&] {
    return EmploymentTotal() + ShareSchemeGainsTotal() + SelfEmploymentTotal() +
           PartnershipTotal() + PropertyTotal() + ForeignTotal() + TrustsAndEstatesTotal() +
           UKInterestTotal() + UKDividendsTotal() + PensionsAndBenefitsTotal() +
           LifeInsuranceTotal() + OtherIncomeTotal();
  });
}
