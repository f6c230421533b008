// What a job costs and what it gives besides pay: the expenses claimed and
// received, the fringe benefits, and the company cars (which the ministers'
// benefits use too).
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"

#include <string>

// Kept in the file only: no page sets one and nothing reads it.
class TSubExpense {
public:
  TSubExpense() { Clear(); }

  std::string Tag;
  int ItemNumber;
  std::string Name;
  std::string ItemDate;
  double Amount;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Name);
    ar.ShortDate(ItemDate, Pivot20);
    ar.Money(Amount);
  }
};

using TSubExpenseList = TOwningList<TSubExpense>;

class TExpenses {
public:
  TExpenses() { Clear(); }

  std::string Tag;
  double ReservedAmount1;
  double ReservedAmount2;
  double ReservedAmount3;
  double ReservedAmount4;
  int HomeToWorkIncluded;  // travel and subsistence include home to a permanent workplace
  double ReservedAmount5;
  double ReservedAmount6;
  TSubExpenseList SubExpenses;
  // Each expense as relief claimed and amount received from the employer.
  double OwnCarClaimed;
  double OwnCarReceived;
  double OtherTravelClaimed;
  double OtherTravelReceived;
  double HotelClaimed;
  double HotelReceived;
  double PhoneClaimed;
  double PhoneReceived;
  double OtherExpensesClaimed;
  double OtherExpensesReceived;
  double ProfessionalFeesClaimed;
  double ProfessionalFeesReceived;
  double FixedDeductions;    // claimed
  double ExpenseAllowances;  // received

  // Leaves SubExpenses as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(ReservedAmount1);
    ar.Money(ReservedAmount2);
    ar.Money(ReservedAmount3);
    ar.Money(ReservedAmount4);
    ar.Integer(HomeToWorkIncluded);
    ar.Money(ReservedAmount5);
    ar.Money(ReservedAmount6);
    SubExpenses.Io(ar);
    if (ar.Version() >= 6) {  // the claimed and received pairs
      ar.Money(OwnCarClaimed);
      ar.Money(OwnCarReceived);
      ar.Money(OtherTravelClaimed);
      ar.Money(OtherTravelReceived);
      ar.Money(HotelClaimed);
      ar.Money(HotelReceived);
      ar.Money(PhoneClaimed);
      ar.Money(PhoneReceived);
      ar.Money(OtherExpensesClaimed);
      ar.Money(OtherExpensesReceived);
      ar.Money(ProfessionalFeesClaimed);
      ar.Money(ProfessionalFeesReceived);
      ar.Money(FixedDeductions);
      ar.Money(ExpenseAllowances);
    }
  }
};

class TCompanyCar {
public:
  TCompanyCar() { Clear(); }

  std::string Tag;
  int ItemNumber;            // kept in the file only
  std::string Registration;  // the item name
  double ListPrice;
  double PrivateUsePayment;
  std::string DateFirstAvailable;
  std::string DateLastAvailable;
  int DaysUnavailable;
  int SecondaryCar;
  int ChangedCar;  // kept in the file and exported only
  int FourOrMoreYearsOld;
  int FuelForPrivateUse;
  int Petrol;  // one of the three fuels
  int Diesel;
  int OtherFuel;
  int NoCylinderCapacity;  // one of the four capacity bands
  int Capacity1400OrLess;
  int Capacity1401To2000;
  int CapacityOver2000;
  double BusinessMileage;     // miles
  double CarBenefitEntered;   // kept in the file and exported only
  double FuelBenefitEntered;  // kept in the file and exported only

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(Registration);
    ar.Money(ListPrice);
    ar.Money(PrivateUsePayment);
    ar.Date(DateFirstAvailable, Pivot1);
    ar.Date(DateLastAvailable, Pivot1);
    ar.Integer(DaysUnavailable);
    ar.Integer(SecondaryCar);
    ar.Integer(ChangedCar);
    ar.Integer(FourOrMoreYearsOld);
    ar.Integer(FuelForPrivateUse);
    ar.Integer(Petrol);
    ar.Integer(Diesel);
    ar.Integer(OtherFuel);
    ar.Integer(NoCylinderCapacity);
    ar.Integer(Capacity1400OrLess);
    ar.Integer(Capacity1401To2000);
    ar.Integer(CapacityOver2000);
    ar.Money(BusinessMileage);
    ar.Money(CarBenefitEntered);
    ar.Money(FuelBenefitEntered);
  }
};

using TCompanyCarList = TOwningList<TCompanyCar>;

class TOtherFringeBenefits {
public:
  TOtherFringeBenefits() { Clear(); }

  std::string Tag;
  double AssetsTransferred;  // and payments made for the employee
  double Vouchers;           // and credit cards
  double LivingAccommodation;
  double BeneficialLoans;
  double MobileTelephones;  // always 0 after a load
  double PrivateMedical;
  double Vans;
  double OtherBenefits;
  double MileageAllowance;  // always 0 after a load

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(AssetsTransferred);
    ar.Money(Vouchers);
    ar.Money(LivingAccommodation);
    ar.Money(BeneficialLoans);
    ar.Money(MobileTelephones);
    ar.Money(PrivateMedical);
    ar.Money(Vans);
    ar.Money(OtherBenefits);
    ar.Money(MileageAllowance);
    ar.Blank();
    // These two are no longer benefits to enter: what an older file holds is
    // dropped, and the next save writes 0.00.
    if constexpr (A::IsLoading) MobileTelephones = MileageAllowance = 0;
  }
};

class TFringeBenefits {
public:
  TFringeBenefits() { Clear(); }

  std::string Tag;
  int ReservedNumber1;
  int ReservedNumber2;
  int ReservedNumber3;
  TCompanyCarList CompanyCars;
  TOtherFringeBenefits OtherBenefits;
  double CarBenefit;  // from the P11D, or the company-car calculator's total
  double CarFuelBenefit;

  // Leaves CompanyCars and OtherBenefits as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ReservedNumber1);
    ar.Integer(ReservedNumber2);
    ar.Integer(ReservedNumber3);
    CompanyCars.Io(ar);
    OtherBenefits.Io(ar);
    ar.Money(CarBenefit);
    ar.Money(CarFuelBenefit);
  }
};
