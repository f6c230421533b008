// UK land and property: furnished holiday lettings, other property income,
// Rent a Room and the background answers, in one flat record.
#pragma once

#include "model/TReport.h"

#include <string>

class TProperty {
public:
  TProperty() { Clear(); }

  std::string Tag;
  int LetJointly;
  int Reserved1;  // kept in the file only
  int Reserved2;  // kept in the file only
  int WithinRentARoom;
  int Reserved3;  // kept in the file only
  double HolidayLetsIncome;
  double HolidayLetsRentRates;  // rent, rates, insurance, ground rents
  double HolidayLetsRepairs;
  double HolidayLetsFinanceCharges;
  double HolidayLetsLegalCosts;
  double HolidayLetsServicesCosts;
  double HolidayLetsOtherExpenses;
  double HolidayLetsPrivateUse;
  double HolidayLetsBalancingCharges;
  double HolidayLetsCapitalAllowances;
  double HolidayLetsLossAgainstTotalIncome;
  double HolidayLetsLossCarriedBack;
  double HolidayLetsLossAgainstOtherPropertyIncome;
  double HolidayLetsExpensesTotal;  // instead of the categories when the income is small
  int Reserved4;                    // kept in the file only
  double RentsAndOtherIncome;
  double TaxDeducted;
  double ChargeablePremiums;
  double ReversePremiums;
  double RentRates;
  double Repairs;
  double FinanceCharges;
  double LegalCosts;
  double ServicesCosts;
  double OtherExpenses;
  double PrivateUse;
  double BalancingCharges;
  double RentARoomExempt;
  double CapitalAllowances;
  double WearAndTear;
  double LossBroughtForward;
  double LossAgainstTotalIncome;
  double Reserved5;       // kept in the file only
  double PooledExpenses;  // from agricultural or estate land
  double ExpensesTotal;   // instead of the categories when the income is small
  int IncomeStopped;      // none expected next year either

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(LetJointly);
    ar.Integer(Reserved1);
    ar.Integer(Reserved2);
    ar.Integer(WithinRentARoom);
    ar.Integer(Reserved3);
    ar.Money(HolidayLetsIncome);
    ar.Money(HolidayLetsRentRates);
    ar.Money(HolidayLetsRepairs);
    ar.Money(HolidayLetsFinanceCharges);
    ar.Money(HolidayLetsLegalCosts);
    ar.Money(HolidayLetsServicesCosts);
    ar.Money(HolidayLetsOtherExpenses);
    ar.Money(HolidayLetsPrivateUse);
    ar.Money(HolidayLetsBalancingCharges);
    ar.Money(HolidayLetsCapitalAllowances);
    ar.Money(HolidayLetsLossAgainstTotalIncome);
    ar.Money(HolidayLetsLossCarriedBack);
    ar.Money(HolidayLetsLossAgainstOtherPropertyIncome);
    ar.Money(HolidayLetsExpensesTotal);
    ar.Integer(Reserved4);
    ar.Money(RentsAndOtherIncome);
    ar.Money(TaxDeducted);
    ar.Money(ChargeablePremiums);
    ar.Money(RentRates);
    ar.Money(Repairs);
    ar.Money(FinanceCharges);
    ar.Money(LegalCosts);
    ar.Money(ServicesCosts);
    ar.Money(OtherExpenses);
    ar.Money(PrivateUse);
    ar.Money(BalancingCharges);
    ar.Money(RentARoomExempt);
    ar.Money(CapitalAllowances);
    ar.Money(WearAndTear);
    ar.Money(LossBroughtForward);
    ar.Money(LossAgainstTotalIncome);
    ar.Money(Reserved5);
    ar.Money(PooledExpenses);
    ar.Money(ExpensesTotal);
    // Each later layout added its line at the end of the record.
    if (ar.Version() >= 6) ar.Money(ReversePremiums);
    if (ar.Version() >= 7) ar.Integer(IncomeStopped);
  }
};
