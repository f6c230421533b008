// The return's yes/no questions and the trade that carries Class 4: members of
// the root, since they read the whole engine.
#include "engine/TFiscora.h"

#include "engine/Calculators.h"
#include "engine/HolidayLetsAmounts.h"
#include "engine/SumOver.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"

namespace {

// The other property amounts the question adds, after the adjusted loss and
// the holiday lettings.
constexpr double TProperty::*OtherPropertyAmounts[] = {
    &TProperty::RentsAndOtherIncome,
    &TProperty::TaxDeducted,
    &TProperty::ChargeablePremiums,
    &TProperty::ReversePremiums,
};

// Payments made, used earlier, carried back and brought back are all added with the same sign, so
// nothing is netted off: 1000 paid and 1000 carried back come to 2000, not 0.
constexpr double TOutPension::*PensionContributionAmounts[] = {
    &TOutPension::RAPaymentsMade,
    &TOutPension::RAUsedInEarlierYear,
    &TOutPension::RACarriedBack,
    &TOutPension::RABroughtBack,
    &TOutPension::SEPaymentsMade,
    &TOutPension::SEUsedInEarlierYear,
    &TOutPension::SECarriedBack,
    &TOutPension::SEBroughtBack,
    &TOutPension::EmployeePaymentsMade,
    &TOutPension::EmployeeUsedInEarlierYear,
    &TOutPension::EmployeeCarriedBack,
    &TOutPension::EmployeeBroughtBack,
    &TOutPension::EmployerSchemeNotDeducted,
    &TOutPension::FsavcNetPaid,
};

// Losses brought forward and losses used are added alike, not netted, so a positive sum answers
// the exemption question even when the gains are below C57.
constexpr double TCGTLoss::*CapitalLossAmounts[] = {
    &TCGTLoss::PostSALossesBroughtForward, &TCGTLoss::PreSALossesBroughtForward,
    &TCGTLoss::UsedAgainstEarlierGains,    &TCGTLoss::UsedAgainstIncome,
    &TCGTLoss::UsedAgainstIncomeLastYear,
};

// Gains that count towards the limits besides disposals and chargeable gains.
double OtherGains(const TCapitalGains& gains) {
  // Both capital gains questions add this sum, one against twice C57 and the other against C57
  // itself, so a field added here moves both.
  return gains.OffshoreTrustLiability + gains.AttributedGainsUK + gains.AttributedGainsNonUK;
}

}  // namespace

// A minister of religion's appointment or church name, when not empty, answers yes by itself, even
// where HasEmployment says no.
bool TFiscora::Employment() {
  return Questions.Employment.Get([&] {
    const TEmployment& employment = CurrentDocument().Income.Employment;
    const TMORIncome& minister = employment.MinistersOfReligion.Income;
    return employment.HasEmployment() || !minister.NatureOfAppointment.empty() ||
           !minister.NameOfChurch.empty();
  });
}

bool TFiscora::ShareSchemes() {
  return Questions.ShareSchemes.Get(
      [&] { return CurrentDocument().Income.Employment.ShareSchemes.HasShareSchemeData(); });
}

bool TFiscora::SelfEmployment() {
  return Questions.SelfEmployment.Get(
      [&] { return CurrentDocument().Income.SelfEmployment.HasSelfEmployment(); });
}

bool TFiscora::Partnership() {
  return Questions.Partnership.Get([&] { return CurrentDocument().Income.HasPartnershipIncome(); });
}

bool TFiscora::LandProperty() {
  return Questions.LandProperty.Get([&] {
    const TProperty& property = CurrentDocument().Income.Property;
    // The adjusted loss starts the running total, the lettings amounts go onto it, and the result
    // starts the next sum. Income and expenses are added alike: lettings income of 5000 and an
    // expenses total of 3000, with nothing else, give 8000, not 2000.
    const double lettings = SumOfFields(property, HolidayLetsAmounts, PROPRTY().AdjustedLoss());
    // Any total other than 0 counts, so a negative one also answers yes; the rent-a-room tick does
    // so with no amounts at all.
    return SumOfFields(property, OtherPropertyAmounts, lettings) != 0 ||
           property.WithinRentARoom == 1;
  });
}

bool TFiscora::TaxableIncomeFromOverseasPensionsEtc() {
  return Questions.TaxableIncomeFromOverseasPensionsEtc.Get([&] {
    // Each figure is tested by itself, so a negative one cannot cancel another, and a rental loss
    // brought or carried forward is enough without income. The omitted income tick needs no
    // amount.
    return SORTINC().ForeignTotal() > 0 || ForProp().TotalChargeablePremiums() > 0 ||
           ForProp().ForeignRentalIncomeLossBroughtForward() > 0 ||
           ForProp().ForeignRentalIncomeTotalLossToCarryForward() > 0 ||
           CurrentDocument().Income.Foreign.OtherIncome.OmittedIncome == 1;
  });
}

bool TFiscora::TransferOfAssets() {
  return Questions.TransferOfAssets.Get(
      [&] { return CurrentDocument().Income.Foreign.HasForeignTrustIncome(); });
}

bool TFiscora::TaxCreditReliefClaim() {
  return Questions.TaxCreditReliefClaim.Get([&] {
    // Answered from the relief worked out, not from a claim on the document: where both reliefs
    // come to 0 the answer is no.
    return TotTCR().TaxCreditReliefOnIncome() > 0 || TotTCR().TaxCreditReliefOnGains() > 0;
  });
}

bool TFiscora::TrustsEtc() {
  return Questions.TrustsEtc.Get([&] { return SORTINC().TrustsAndEstatesTotal() > 0; });
}

bool TFiscora::CapitalGainsDisposalOfOnlyMainResidence() {
  return Questions.CapitalGainsDisposalOfOnlyMainResidence.Get(
      [&] { return CurrentDocument().CapitalGains.OnlyMainResidence == 1; });
}

bool TFiscora::CapitalGainsDisposalOfAssetsOverLimit() {
  return Questions.CapitalGainsDisposalOfAssetsOverLimit.Get([&] {
    const TCapitalGains& gains = CurrentDocument().CapitalGains;
    // Strictly above twice C57: with C57 at 5000, proceeds of 9000 and other gains of 1000 answer
    // no, and one pound more answers yes. With the constants at 0, a positive sum is enough.
    return gains.TotalDisposalProceeds() + OtherGains(gains) > 2 * Varia().C57;
  });
}

bool TFiscora::CapitalGainsChargeableGainsExemption() {
  return Questions.CapitalGainsChargeableGainsExemption.Get([&] {
    const TCapitalGains& gains = CurrentDocument().CapitalGains;
    // The gains are set against C57 itself here, not twice it. Losses and reliefs are alternatives
    // to that test, so they can answer yes with gains at 0.
    return CGT().TotalChargeableGains() + OtherGains(gains) > Varia().C57 ||
           SumOfFields(gains.Losses, CapitalLossAmounts) > 0 || CGT().TotalAllowableLosses() > 0 ||
           gains.AnyReliefClaimed();
  });
}

bool TFiscora::ClaimResidentNotOrdinarilyResidentEtc() {
  return Questions.ClaimResidentNotOrdinarilyResidentEtc.Get([&] {
    const TNonResidence& n = CurrentDocument().PersonalDetails.NonResidence;
    return n.ClaimingNonResidence == 1 || n.SplitYearTreatment == 1 ||
           n.ClaimingNotOrdinarilyResident == 1 || n.ClaimingNonDomicile == 1 ||
           n.DualResident == 1;
  });
}

bool TFiscora::IncomeFromUKSavingsAndInvestments() {
  return Questions.IncomeFromUKSavingsAndInvestments.Get(
      [&] { return SORTINC().UKInterestTotal() + SORTINC().UKDividendsTotal() > 0; });
}

bool TFiscora::ReceiptOfUKPensionEtc() {
  return Questions.ReceiptOfUKPensionEtc.Get([&] {
    return BENEFITS().TotalTaxableBenefits() > 0 ||
           PENSIONS().StatePensions() + PENSIONS().OtherPensionsTaxable() > 0;
  });
}

bool TFiscora::ReceiptOfGainsOrRefunds() {
  return Questions.ReceiptOfGainsOrRefunds.Get(
      [&] { return LifeIns().TotalGainsAndRefunds() > 0; });
}

bool TFiscora::ReceiptOfAnyOtherIncomeEtc() {
  return Questions.ReceiptOfAnyOtherIncomeEtc.Get([&] {
    const TOtherIncome& other = CurrentDocument().Income.OtherIncome;
    // The three amounts are summed before the comparison with 0. Losses are added to the gross
    // amount rather than taken off it, so losses without income still answer yes.
    return AllOthInc().GrossAmountEntered() + other.LossesBroughtForward +
               other.LossesCarriedForward >
           0;
  });
}

bool TFiscora::ClaimForReliefOfPensionContribution() {
  return Questions.ClaimForReliefOfPensionContribution.Get([&] {
    return SumOfFields(CurrentDocument().Outgoings.Pension, PensionContributionAmounts) > 0;
  });
}

bool TFiscora::ClaimForAnyOfTheFollowingReliefs() {
  return Questions.ClaimForAnyOfTheFollowingReliefs.Get([&] {
    const TOutOther& other = CurrentDocument().Outgoings.Other;
    TOthouts& outgoings = Othouts();
    // Two of these amounts are read straight from the document and the others from calculators.
    // All go into one sum, so a further relief has to join it to affect the answer.
    return other.VocationalTrainingPayments + Loans().InterestOnQualifyingLoans() +
               RRALLOWS().MaintenanceRelief() + other.GiftsOfInvestments +
               outgoings.VctSubscriptions() + outgoings.EisSubscriptions() +
               outgoings.GiftAidAndCovenantsGross() + outgoings.PostCessationExpensesEtc() +
               outgoings.QualifyingAnnuityPayments() + outgoings.DeathBenefitSchemePayments() +
               outgoings.QualifyingDistributionsOnRedemption() +
               outgoings.TradeUnionDeathBenefitRelief() >
           0;
  });
}

bool TFiscora::DoYouWantToClaimAnyOfTheFollowingAllowances() {
  return Questions.DoYouWantToClaimAnyOfTheFollowingAllowances.Get([&] {
    const TTaxDocument& doc = CurrentDocument();
    // The ticks can answer yes with every total at 0. Giving the whole married allowance to the
    // spouse counts only where Male is 1, while the two surplus ticks count without that test.
    return RRALLOWS().AllowancesClaimedTotal() > 0 || ALLOWS().BlindAllowancesTotal() > 0 ||
           ALLOWS().BlindPersonsAllowance() > 0 || ALLOWS().BlindPersonsSurplusAllowance() > 0 ||
           doc.Allowances.Married.SurplusToSpouse == 1 ||
           doc.Allowances.Blind.SurplusToSpouse == 1 ||
           (doc.PersonalDetails.Male == 1 && doc.Allowances.Married.AllToSpouse == 1);
  });
}

bool TFiscora::AreYouLiableToMakeStudentLoanRepayments() {
  return Questions.AreYouLiableToMakeStudentLoanRepayments.Get(
      [&] { return CurrentDocument().OtherInformation.StudentLoanLiable == 1; });
}

bool TFiscora::CalculateOwnTax() {
  return Questions.CalculateOwnTax.Get(
      [&] { return CurrentDocument().OtherInformation.OtherMatters.CalculateOwnTax == 1; });
}

bool TFiscora::ClaimRepayment() {
  return Questions.ClaimRepayment.Get(
      [&] { return CurrentDocument().OtherInformation.Refund.ClaimRepayment == 1; });
}

bool TFiscora::TaxRefunded() {
  return Questions.TaxRefunded.Get([&] { return SUM().TaxRefunded() > 0; });
}

bool TFiscora::AreYourDetailsOnTheFrontOfTheFormWrong() {
  return Questions.AreYourDetailsOnTheFrontOfTheFormWrong.Get(
      [&] { return CurrentDocument().PersonalDetails.DetailsIncorrect == 1; });
}

bool TFiscora::PartnershipLandProperty() {
  return Questions.PartnershipLandProperty.Get([&] {
    // The sum must be above 0 here, unlike the individual's land and property question, which
    // takes a negative total as yes.
    return SumOfFields(CurrentDocument().Partnership.Property, PartnershipPropertyAmounts) > 0;
  });
}

bool TFiscora::PartnershipForeignIncome() {
  return Questions.PartnershipForeignIncome.Get([&] {
    TPARTTOTALS& totals = PARTTOTALS();
    // Foreign tax paid and the foreign letting loss are added to the income, so either of them,
    // when positive, can answer yes with no income.
    return totals.UntaxedForeignSavings() + totals.ForeignDividends() +
               totals.OtherUntaxedForeignIncome() + totals.IncomeFromOffshoreFunds() +
               totals.LossOnForeignLetProperty() + totals.ForeignTaxPaid() >
           0;
  });
}

bool TFiscora::PartnershipTrade() {
  return Questions.PartnershipTrade.Get([&] {
    const TTradeList& trades = CurrentDocument().Partnership.Trades;
    // The count is tested first, since an empty list has no first trade to read. Only the first
    // trade's description is looked at, not those of later trades.
    return trades.Count() > 0 && !trades[0].Description.empty();
  });
}

bool TFiscora::PartnershipChargeableAssets() {
  return Questions.PartnershipChargeableAssets.Get(
      [&] { return PARTTOTALS().DisposalProceeds() > 0; });
}

bool TFiscora::PartnershipIncludedCompany() {
  return Questions.PartnershipIncludedCompany.Get(
      [&] { return CurrentDocument().Partnership.IncludedCompany == 1; });
}

bool TFiscora::PartnershipIncludedNonResident() {
  return Questions.PartnershipIncludedNonResident.Get(
      [&] { return CurrentDocument().Partnership.IncludedNonResident == 1; });
}

bool TFiscora::PartnershipIncludesControlledAbroad() {
  return Questions.PartnershipIncludesControlledAbroad.Get(
      [&] { return CurrentDocument().Partnership.IncludesControlledAbroad == 1; });
}

bool TFiscora::PartnershipOnBehalfOfEEIG() {
  return Questions.PartnershipOnBehalfOfEEIG.Get(
      [&] { return CurrentDocument().Partnership.OnBehalfOfEEIG == 1; });
}

bool TFiscora::ForeignPages() {
  // The test stops at the first yes, so the relief question, which needs the tax credit relief
  // worked out, is asked only when the two before it answer no.
  return TaxableIncomeFromOverseasPensionsEtc() || TransferOfAssets() || TaxCreditReliefClaim();
}

bool TFiscora::CapitalGainsOverLimits() {
  return CapitalGainsDisposalOfAssetsOverLimit() || CapitalGainsChargeableGainsExemption();
}

// Built from the questions above, so a change to one of those reaches this answer too. UK savings,
// UK pensions, reliefs and allowances are not among them: a return with those alone answers no.
bool TFiscora::Step2() {
  return Employment() || ShareSchemes() || SelfEmployment() || Partnership() || LandProperty() ||
         ForeignPages() || TrustsEtc() || CapitalGainsOverLimits() ||
         ClaimResidentNotOrdinarilyResidentEtc();
}

bool TFiscora::FullPartnershipStatement() {
  return PARTTOTALS().HasNonTradingIncome();
}

// Leaves its result in LargestTrade, taking the self-employed businesses first and the partnership
// shares second under the same strict comparison. On a tie the earlier one stays: businesses of
// 12000 and 15000 and a partnership share of 15000 keep the second business, at index 1.
void TFiscora::FindLargestTrade() {
  // Cleared first, or a larger profit from an earlier run would outlast the trade it came from.
  LargestTrade = TBusinessNIC{};
  const TIncome& income = CurrentDocument().Income;
  for (int i = 0; i < income.SelfEmployment.Businesses.Count(); ++i) {
    const TBusiness& business = income.SelfEmployment.Businesses[i];
    const double profit = SELF().TotalTaxableProfits(business);
    // The index alone does not identify the trade: the flag before it says which list it points
    // into, false for a business and true for a partnership.
    if (profit > LargestTrade.Profit)
      LargestTrade = {business.Details.Name, profit, false, i, false};
  }
  for (int i = 0; i < income.Partnerships.Count(); ++i) {
    const TIndPartner& partner = income.Partnerships[i];
    const double profit = PARTPROFIT().TotalTaxableProfits(partner);
    if (profit > LargestTrade.Profit)
      LargestTrade = {partner.PartnershipName, profit, true, i, partner.HasPartnershipProfit()};
  }
}
