// One property abroad, or one chargeable premium.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

class TForeignProperty {
public:
  TForeignProperty() { Clear(); }

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Name;     // the item name, at most 255 characters
  std::string Country;  // at most 255 characters
  TStringList Address;
  int Unremittable;
  double TotalRents;  // and other income from the property
  double UKTax;
  double ForeignTax;
  double AmountChargeable;
  int ClaimRelief;        // 1 after Clear
  int ChargeablePremium;  // a chargeable premium rather than a letting
  // Expenses.
  double RentRates;  // and insurance
  double Repairs;
  double FinanceCharges;
  double LegalCosts;
  double ServicesCosts;
  double OtherExpenses;  // all expenses when the property income is under the limit
  // Adjustments.
  double PrivateUse;
  double BalancingCharges;
  double RelevantDeductions;
  double CapitalAllowances;
  double WearAndTear;
  double LossesBroughtForward;  // of earlier years, not yet set off
  int SeveralProperties;        // the item holds more than one property
  double CurrentYearLosses;     // on another foreign property, set against this one

  // Empties Address too.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Name);
    ar.ShortText(Country);
    ar.Lines(Address);
    ar.Integer(Unremittable);
    ar.Money(TotalRents);
    ar.Money(UKTax);
    ar.Money(ForeignTax);
    ar.Money(AmountChargeable);
    ar.Integer(ClaimRelief);
    ar.Integer(ChargeablePremium);
    ar.Money(RentRates);
    ar.Money(Repairs);
    ar.Money(FinanceCharges);
    ar.Money(LegalCosts);
    ar.Money(ServicesCosts);
    ar.Money(OtherExpenses);
    ar.Money(PrivateUse);
    ar.Money(BalancingCharges);
    ar.Money(RelevantDeductions);
    ar.Money(CapitalAllowances);
    ar.Money(WearAndTear);
    ar.Money(LossesBroughtForward);
    if (ar.Version() >= 6) {
      ar.Integer(SeveralProperties);
      ar.Money(CurrentYearLosses);
    }
  }
};

using TForeignPropertyList = TOwningList<TForeignProperty>;
