// Ministers of religion: income, taxable income and UK tax paid.
#pragma once

#include "engine/TTaxBase.h"

class TMOR : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // As entered.
  double SalaryOrStipend();
  double Fees();
  double Offerings();
  double GiftsAndGrants();
  double PersonalAndVicarageOrManseExpenses();
  double LivingAccommodationVouchersAndCreditCards();
  double RoundSumExpensesAndRentAllowances();
  double MileageAllowance();
  double OtherIncomeFromPostOrAppointmentAndBalancingCharges();
  double ExcludedItems();
  double ChaplaincyIncome();
  double AnyOtherIncomeAsMinister();
  double ClergyPension();
  double ForeignEarningsAndForeignEarningsDeduction();
  double ForeignTaxForWhichTaxCreditReliefNotClaimed();
  double SalaryOrStipendUkTax();
  double GiftsAndGrantsUkTax();
  double RoundSumExpensesAndRentAllowancesUkTax();
  double OtherIncomeFromPostOrAppointmentUkTax();
  double ChaplaincyIncomeUkTax();
  double AnyOtherIncomeAsMinisterUkTax();
  double ClergyPensionUkTax();
  bool PaidAtRateOf8500OrMore();

  // The nine income lines; the excluded items are not among them.
  double TotalIncomeReceived();
  double TotalIncomeLessExcludedItems();
  // Benefits and payments received count only at a rate of 8,500 or more.
  double TaxableBenefitsAndExpenses();
  double TaxableIncomeBenefitsAndExpensesReceived();
  // Not floored: expenses above the income reduce the other income too.
  double TaxableIncomeLessExpenses();
  double OtherIncomeAsMinisterTotalIncome();
  double LumpSumsTotal();
  double ForeignDeductions();
  double TotalTaxableIncome();
  // Employment income; box R is taxed apart from it.
  double TaxableIncomeExcludingBoxR();
  double TotalTaxPaidOnIncome();
  double OtherIncomeAsMinisterTotalTax();
  double TotalUkTaxPaid();

private:
  struct TMemos {
  } M;
};
