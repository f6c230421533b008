// Income from UK authorised unit trusts and open-ended investment companies.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

// A dividend distribution. The partnership return reuses the record under a
// tag of its own.
class TUKDividendUnit {
public:
  TUKDividendUnit() : TUKDividendUnit("[Dividend/Distribution from UK authorised unit trust]") {}

  std::string Tag;
  int ItemNumber;         // kept in the file only
  std::string TrustName;  // the item name, kept whole
  double Dividend;        // distribution received
  double Reserved1;       // kept in the file only

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(TrustName);
    ar.Money(Dividend);
    ar.Money(Reserved1);
  }

protected:
  explicit TUKDividendUnit(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

class TForeignDividendUnit {
public:
  TForeignDividendUnit() { Clear(); }

  std::string Tag;
  int ItemNumber;         // kept in the file only
  std::string TrustName;  // the item name, kept whole
  double Dividend;
  double NotionalTax;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(TrustName);
    ar.Money(Dividend);
    ar.Money(NotionalTax);
  }
};

// An interest distribution. The partnership return reuses the record under a
// tag of its own.
class TInterestDividendUnit {
public:
  TInterestDividendUnit() : TInterestDividendUnit("[Interest Income Unit Trust]") {}

  std::string Tag;
  int ItemNumber;         // kept in the file only
  std::string TrustName;  // the item name, kept whole
  double AmountAfterTax;
  double TaxDeducted;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(TrustName);
    ar.Money(AmountAfterTax);
    ar.Money(TaxDeducted);
  }

protected:
  explicit TInterestDividendUnit(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

using TUKDividendUnits = TOwningList<TUKDividendUnit>;
using TForeignDividendUnits = TOwningList<TForeignDividendUnit>;
using TInterestDividendUnits = TOwningList<TInterestDividendUnit>;

// The items of the unit-trust mini-calculators and the totals the dividends
// page takes; the model never adds the items up into the totals.
class TUnitTrusts {
public:
  TUnitTrusts() { Clear(); }

  std::string Tag;
  TUKDividendUnits UKDividendUnits;
  TForeignDividendUnits ForeignDividendUnits;
  TInterestDividendUnits InterestUnits;
  double UKDividendsTotal;
  double Reserved1;  // kept in the file only
  double InterestAfterTaxTotal;
  double Reserved2;  // kept in the file only
  double Reserved3;  // kept in the file only
  double InterestTaxTotal;

  // Leaves the items as they are.
  void Clear();
  // Every item, blank ones included; not the totals.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    UKDividendUnits.Io(ar);
    ForeignDividendUnits.Io(ar);
    InterestUnits.Io(ar);
    ar.Money(UKDividendsTotal);
    ar.Money(Reserved1);
    ar.Money(InterestAfterTaxTotal);
    ar.Money(Reserved2);
    ar.Money(Reserved3);
    ar.Money(InterestTaxTotal);
  }
};
