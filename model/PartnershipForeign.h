// The foreign income pages of the partnership return: savings and dividends
// with and without UK tax, chargeable premiums, offshore funds and the
// properties abroad.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// A source from which UK tax was deducted.
class TPForeignIncomeTax {
public:
  TPForeignIncomeTax() { Clear(); }

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Country;  // at most 255 characters
  double AmountBeforeTax;
  double UKTax;
  double ForeignTax;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Country);
    ar.Money(AmountBeforeTax);
    ar.Money(UKTax);
    ar.Money(ForeignTax);
  }
};

// A source with no UK tax deducted.
class TPForeignIncomeNoTax {
public:
  TPForeignIncomeNoTax() { Clear(); }

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Country;  // at most 255 characters
  int Unremittable;
  double AmountBeforeTax;
  double ForeignTax;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Country);
    ar.Integer(Unremittable);
    ar.Money(AmountBeforeTax);
    ar.Money(ForeignTax);
  }
};

// A property abroad, or a group of them.
class TPForeignProperty {
public:
  TPForeignProperty() { Clear(); }

  std::string Tag;
  int ItemNumber;    // kept in the file only
  std::string Name;  // the item name; at most 255 characters
  std::string ForPropCountry;  // at most 255 characters
  TStringList ForPropAddress;
  std::string Postcode;  // at most 255 characters
  int ForPropUnremittable;
  std::string ReturnPeriodBegins;
  std::string ReturnPeriodEnds;
  double ForPropTotalRents;  // and other income from the property
  int IncludesIncomeFromMultipleProperties;
  double ForPropForeignTax;
  double ForPropRentRates;  // and insurance, ground rents
  double ForPropRepairs;
  double ForPropFinanceCharges;
  double ForPropLegalCosts;
  double ForPropCostServices;
  double ForPropOtherExpenses;
  double ForPropPrivateUse;
  double ForPropBalancingCharges;
  double ForPropCapitalAllowances;
  double ForPropWearTear;
  double CurrentYearLosses;  // on other foreign property, set against this one

  void Clear();

  template <class A> void Io(A& ar);
};

// The amounts stored after the multiple-properties answer, in file order.
inline constexpr double TPForeignProperty::*ForeignPropertyAmounts[] = {
    &TPForeignProperty::ForPropForeignTax,        &TPForeignProperty::ForPropRentRates,
    &TPForeignProperty::ForPropRepairs,           &TPForeignProperty::ForPropFinanceCharges,
    &TPForeignProperty::ForPropLegalCosts,        &TPForeignProperty::ForPropCostServices,
    &TPForeignProperty::ForPropOtherExpenses,     &TPForeignProperty::ForPropPrivateUse,
    &TPForeignProperty::ForPropBalancingCharges,  &TPForeignProperty::ForPropCapitalAllowances,
    &TPForeignProperty::ForPropWearTear,          &TPForeignProperty::CurrentYearLosses,
};

template <class A> void TPForeignProperty::Io(A& ar) {
  ar.Tag(Tag);
  ar.Integer(ItemNumber);
  ar.ShortText(Name);
  ar.ShortText(ForPropCountry);
  ar.Lines(ForPropAddress);
  ar.ShortText(Postcode);
  ar.Integer(ForPropUnremittable);
  ar.Date(ReturnPeriodBegins, Pivot1);
  ar.Date(ReturnPeriodEnds, Pivot1);
  ar.Money(ForPropTotalRents);
  ar.Integer(IncludesIncomeFromMultipleProperties);
  for (double TPForeignProperty::*amount : ForeignPropertyAmounts) ar.Money(this->*amount);
}

using TPForeignIncomeTaxList = TOwningList<TPForeignIncomeTax>;
using TPForeignIncomeNoTaxList = TOwningList<TPForeignIncomeNoTax>;
using TPForeignPropertyList = TOwningList<TPForeignProperty>;

class TPForeign {
public:
  TPForeign() { Clear(); }

  std::string Tag;
  TPForeignIncomeTaxList SavingsWithUKTax;  // interest and other savings income
  TPForeignIncomeTaxList DividendsWithUKTax;
  TPForeignIncomeNoTaxList SavingsNoUKTax;
  TPForeignIncomeNoTaxList DividendsNoUKTax;
  TStringList AdditionalInformation;
  std::string ReturnPeriodBegins;  // of the untaxed foreign income
  std::string ReturnPeriodEnds;
  std::string CPCountry;  // chargeable premiums
  double CPAmountBeforeTax;
  double CPForeignTax;
  double DisposalOfOffshoreFunds;
  TPForeignPropertyList Properties;  // stored, not exported
  TStringList PropertyAdditionalInformation;

  // Leaves the lists and the additional information as they are.
  void Clear();
  void Report(TReport& out) const;

  // The additional information sits between the lists with UK tax and those
  // without.
  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    SavingsWithUKTax.Io(ar);
    DividendsWithUKTax.Io(ar);
    ar.Lines(AdditionalInformation);
    SavingsNoUKTax.Io(ar);
    DividendsNoUKTax.Io(ar);
    ar.Date(ReturnPeriodBegins, Pivot1);
    ar.Date(ReturnPeriodEnds, Pivot1);
    ar.Text(CPCountry);
    ar.Money(CPAmountBeforeTax);
    ar.Money(CPForeignTax);
    ar.Money(DisposalOfOffshoreFunds);
    Properties.Io(ar);
    ar.Lines(PropertyAdditionalInformation);
  }
};
