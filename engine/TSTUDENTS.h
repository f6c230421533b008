// Student loan repayment due through self-assessment: a share of the income
// above the threshold, less what employers have already deducted.
#pragma once

#include "engine/TTaxBase.h"

class TJob;

class TSTUDENTS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double JobEarnings(const TJob& job);
  double JobDeductions(const TJob& job);
  // Each job floored at 0, so one job's expenses never reduce another's pay.
  double EmploymentEarnings();
  double MinisterIncome();
  double MinisterExclusions();
  double MinisterEarnings();
  double ShareSchemeGains();
  double TradingProfits();
  double PartnershipInvestmentIncome();
  double FurnishedHolidayLettingsProfit();
  double OtherPropertyIncome();
  double ForeignIncome();
  double TrustsAndEstatesIncome();
  double UKInterestAndDividends();
  double StatutorySickAndMaternityPay();
  double PensionsAndBenefits();
  double LifeInsuranceGains();
  double OtherIncome();
  double EarnedIncome();
  double UnearnedIncome();
  // All of it above B92, none of it otherwise.
  double UnearnedIncomeCounted();
  double IncomeForRepayment();
  double LossesSetAgainstOtherIncome();
  double PropertyLossesAgainstTotalIncome();
  double PostCessationExpenses();
  double PensionContributions();
  double RepaymentThreshold();
  double DeductionsAndThreshold();
  double IncomeAboveThreshold();
  double RepaymentBeforeDeductions();
  double RepaymentsAlreadyDeducted();
  // Whole pounds, truncated; 0 when more was deducted than is due.
  double StudentLoanRepaymentDue();
};
