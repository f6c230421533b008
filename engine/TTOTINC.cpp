/*
 * Builds two results from total income and the deductions. One is the sum of deductions and
 * allowances; the other is the income for the age-related allowances, which adds some reliefs back
 * and takes further payments off. Each figure is held in M once worked out, so Reset must follow a
 * change to the document or the old figures stay.
 */
#include "TTOTINC.h"

#include "engine/TALLOWS.h"
#include "engine/TFiscora.h"
#include "engine/TLoans.h"
#include "engine/TOthouts.h"
#include "engine/TPenCont.h"
#include "engine/TSORTINC.h"
#include "model/TTaxDocument.h"

double TTOTINC::TotalIncome() {
  return M.TotalIncome.Get([&] { return Root.SORTINC().TotalIncome(); });
}

double TTOTINC::PensionContributionsDeduction() {
  return M.PensionContributionsDeduction.Get([&] {
    TPenCont& p = Root.PenCont();
    return p.RetirementAnnuityReliefClaimed() + p.EmployerSchemeContributionsNotDeducted() +
           p.SelfEmployedPensionReliefClaimed();
  });
}

double TTOTINC::AnnuitiesGross() {
  return M.AnnuitiesGross.Get([&] { return Root.Othouts().QualifyingAnnuityPaymentsGross(); });
}

double TTOTINC::QualifyingLoanInterest() {
  return M.QualifyingLoanInterest.Get([&] { return Root.Loans().InterestOnQualifyingLoans(); });
}

double TTOTINC::GiftsOfInvestmentsToCharity() {
  return M.GiftsOfInvestmentsToCharity.Get(
      [&] { return Document().Outgoings.Other.GiftsOfInvestments; });
}

double TTOTINC::LossesAndOtherDeductions() {
  return M.LossesAndOtherDeductions.Get([&] { return Root.Othouts().OtherDeductionsTotal(); });
}

double TTOTINC::TradeUnionDeduction() {
  return M.TradeUnionDeduction.Get([&] { return Root.Othouts().TradeUnionDeathBenefitRelief(); });
}

// The smaller figure wins: foreign tax of 450 against trust and estate income of 300 deducts 300.
double TTOTINC::TrustsForeignTaxDeduction() {
  return M.TrustsForeignTaxDeduction.Get([&] {
    return MinDouble(Root.SORTINC().TrustsAndEstatesTotal(),
                     Document().Income.OtherIncome.ForeignTaxNotClaimed);
  });
}

double TTOTINC::TotalDeductions() {
  return M.TotalDeductions.Get([&] {
    return PensionContributionsDeduction() + AnnuitiesGross() + QualifyingLoanInterest() +
           GiftsOfInvestmentsToCharity() + LossesAndOtherDeductions() + TradeUnionDeduction() +
           TrustsForeignTaxDeduction();
  });
}

double TTOTINC::TotalAllowances() {
  return M.TotalAllowances.Get([&] { return Root.ALLOWS().TotalAllowances(); });
}

double TTOTINC::TotalDeductionsAndAllowances() {
  return M.TotalDeductionsAndAllowances.Get([&] { return TotalDeductions() + TotalAllowances(); });
}

// The trade union relief is also inside TotalDeductions through TradeUnionDeduction. Adding it
// here cancels that deduction, so it does not lower the income for age allowance.
double TTOTINC::AgeAllowanceIncomeAdditions() {
  return M.AgeAllowanceIncomeAdditions.Get([&] {
    const TNonResidence& n = Document().PersonalDetails.NonResidence;
    return Root.Othouts().TradeUnionDeathBenefitRelief() + n.IncomeForWhichReliefClaimed +
           n.DualResidentIncomeForRelief;
  });
}

double TTOTINC::IncomeBeforeAgeDeductions() {
  return M.IncomeBeforeAgeDeductions.Get(
      [&] { return TotalIncome() + AgeAllowanceIncomeAdditions(); });
}

// Starts from TotalDeductions, without the allowances: the age-related allowances depend on this
// result, so including them would make the calculation circular. The payments added here get no
// deduction in TotalDeductions.
double TTOTINC::AgeAllowanceDeductions() {
  return M.AgeAllowanceDeductions.Get([&] {
    return TotalDeductions() + Root.PenCont().EmployeePensionReliefClaimed() +
           Root.PenCont().FreeStandingAvcGross() +
           Document().Outgoings.Other.VocationalTrainingPayments +
           Root.Othouts().GiftAidAndCovenantsGross();
  });
}

// Total income of 18,000 with additions of 100 and deductions of 1,500 gives 16,600; deductions
// above 18,100 give 0.
double TTOTINC::IncomeForAgeAllowance() {
  return M.IncomeForAgeAllowance.Get(
      [&] { return MaxDouble(0, IncomeBeforeAgeDeductions() - AgeAllowanceDeductions()); });
}
