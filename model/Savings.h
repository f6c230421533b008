// The savings part of the income section: interest, National Savings, unit
// trusts, dividends, other savings income and life insurance.
#pragma once

#include "model/Dividends.h"
#include "model/Interest.h"
#include "model/LifeInsurance.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/UnitTrusts.h"

#include <string>

class TOtherSaving {
public:
  TOtherSaving() { Clear(); }

  std::string Tag;
  int ItemNumber;      // kept in the file only
  std::string Source;  // payer or kind of income, the item name; at most 255 characters
  double AmountReceived;  // after tax
  double TaxDeducted;
  double GrossAmount;  // before tax

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Source);
    ar.Money(AmountReceived);
    ar.Money(TaxDeducted);
    ar.Money(GrossAmount);
  }
};

// Other savings sources, and the three totals the savings page takes, stored
// after the last item. The model never adds the items up into the totals.
class TOtherSavings : public TOwningList<TOtherSaving> {
public:
  double AmountReceivedTotal = 0;
  double TaxDeductedTotal = 0;
  double GrossAmountTotal = 0;

  template <class A> void Io(A& ar) {
    TOwningList<TOtherSaving>::Io(ar);
    ar.Money(AmountReceivedTotal);
    ar.Money(TaxDeductedTotal);
    ar.Money(GrossAmountTotal);
  }
};

class TSavings {
public:
  TSavings() { Clear(); }

  std::string Tag;
  TInterest Interest;
  TSavingsBonds SavingsBonds;
  TUnitTrusts UnitTrusts;
  TDividends Dividends;
  TOtherSavings OtherSavings;
  TLifeInsurance LifeInsurance;

  // Sets the tag only; each part cleared itself when it was made.
  void Clear() { Tag = "[Savings]"; }
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Interest.Io(ar);
    SavingsBonds.Io(ar);
    UnitTrusts.Io(ar);
    Dividends.Io(ar);
    OtherSavings.Io(ar);
    LifeInsurance.Io(ar);
  }
};
