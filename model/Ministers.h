// The ministers of religion pages: income with the UK tax on it, benefits
// with company cars, expenses and lump sums.
#pragma once

#include "model/JobExpenses.h"
#include "model/JobLumpSums.h"
#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

class TMORIncome {
public:
  TMORIncome() { Clear(); }

  std::string Tag;
  std::string NatureOfAppointment;
  std::string NameOfChurch;
  int PaidAt8500OrMore;  // a year
  // Amounts received, some with the UK tax deducted from them.
  double SalaryOrStipend;
  double SalaryOrStipendTax;
  double Fees;  // for services, preaching and other activities
  double Offerings;
  double GiftsAndGrants;
  double GiftsAndGrantsTax;
  double ExpensesPaidForYou;  // personal or vicarage expenses
  double ExcludedItems;
  double AccommodationVouchersCards;
  double RoundSumExpenses;  // and rent allowances
  double RoundSumExpensesTax;
  double MileageAllowance;
  double OtherIncomeFromPost;  // with balancing charges
  double OtherIncomeFromPostTax;
  double StudentLoanDeductions;
  double ChaplaincyIncome;
  double ChaplaincyIncomeTax;
  double OtherIncomeAsMinister;
  double OtherIncomeAsMinisterTax;
  double ClergyPension;
  double ClergyPensionTax;
  double ForeignEarningsNotTaxable;  // included above but not liable to UK tax
  double ForeignTaxNotClaimed;       // no tax credit relief claimed for it
  TStringList AdditionalInformation;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(NatureOfAppointment);
    ar.Text(NameOfChurch);
    ar.Integer(PaidAt8500OrMore);
    ar.Money(SalaryOrStipend);
    ar.Money(SalaryOrStipendTax);
    ar.Money(Fees);
    ar.Money(Offerings);
    ar.Money(GiftsAndGrants);
    ar.Money(GiftsAndGrantsTax);
    ar.Money(ExpensesPaidForYou);
    ar.Money(ExcludedItems);
    ar.Money(AccommodationVouchersCards);
    ar.Money(RoundSumExpenses);
    ar.Money(RoundSumExpensesTax);
    ar.Money(MileageAllowance);
    ar.Money(OtherIncomeFromPost);
    ar.Money(OtherIncomeFromPostTax);
    ar.Money(StudentLoanDeductions);
    ar.Money(ChaplaincyIncome);
    ar.Money(ChaplaincyIncomeTax);
    ar.Money(OtherIncomeAsMinister);
    ar.Money(OtherIncomeAsMinisterTax);
    ar.Money(ClergyPension);
    ar.Money(ClergyPensionTax);
    ar.Money(ForeignEarningsNotTaxable);
    ar.Money(ForeignTaxNotClaimed);
    ar.Lines(AdditionalInformation);
  }
};

class TMORBenefits {
public:
  TMORBenefits() { Clear(); }

  std::string Tag;
  TCompanyCarList CompanyCars;
  double CarProvided;
  double FuelForCar;
  double VicarageServices;  // vicarage or manse services and benefits
  double BeneficialLoans;
  double OtherBenefits;

  // Leaves CompanyCars as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(CarProvided);
    ar.Money(FuelForCar);
    ar.Money(VicarageServices);
    ar.Money(BeneficialLoans);
    ar.Money(OtherBenefits);
    CompanyCars.Io(ar);  // after the amounts, unlike the declaration
  }
};

// Each expense as the relief claimed and the amount received for it.
class TMORExpenses {
public:
  TMORExpenses() { Clear(); }

  std::string Tag;
  double RentRelief;
  double RentAmount;
  double MaintenanceRelief;  // maintenance, repairs and insurance of the vicarage or manse
  double MaintenanceAmount;
  double TravellingRelief;  // travelling and capital allowances
  double TravellingAmount;
  double BooksRelief;
  double BooksAmount;
  double StationeryRelief;  // stationery, postage and telephone
  double StationeryAmount;
  double RobesRelief;  // robes and expenses of divine service
  double RobesAmount;
  double SecretarialRelief;
  double SecretarialAmount;
  double OtherExpensesRelief;
  double OtherExpensesAmount;
  double ServiceBenefitCap;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(RentRelief);
    ar.Money(RentAmount);
    ar.Money(MaintenanceRelief);
    ar.Money(MaintenanceAmount);
    ar.Money(TravellingRelief);
    ar.Money(TravellingAmount);
    ar.Money(BooksRelief);
    ar.Money(BooksAmount);
    ar.Money(StationeryRelief);
    ar.Money(StationeryAmount);
    ar.Money(RobesRelief);
    ar.Money(RobesAmount);
    ar.Money(SecretarialRelief);
    ar.Money(SecretarialAmount);
    ar.Money(OtherExpensesRelief);
    ar.Money(OtherExpensesAmount);
    ar.Money(ServiceBenefitCap);
  }
};

// The job's lump sums under the ministers' tag and heading.
class TMORLumpSums : public TLumpSums {
public:
  TMORLumpSums() : TLumpSums("[MORLumpSums]", "LUMP SUMS") {}
};

class TMinistersOfReligion {
public:
  TMinistersOfReligion() { Clear(); }

  std::string Tag;
  TMORIncome Income;
  TMORBenefits Benefits;
  TMORExpenses Expenses;
  TMORLumpSums LumpSums;

  // Sets the tag only.
  void Clear() { Tag = "[MinistersOfReligion]"; }
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Income.Io(ar);
    Benefits.Io(ar);
    Expenses.Io(ar);
    LumpSums.Io(ar);
  }
};
