// Dividends from UK companies.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

// One dividend of any of the three lists. The partnership return reuses the
// record under a tag of its own.
class TDividend {
public:
  TDividend() : TDividend("[Dividend]") {}

  std::string Tag;
  int ItemNumber;           // kept in the file only
  std::string CompanyName;  // the item name; at most 255 characters
  double Dividend;
  double NotionalTax;  // or tax credit: scrip and foreign income dividends

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(CompanyName);
    ar.Money(Dividend);
    ar.Money(NotionalTax);
  }

protected:
  explicit TDividend(const char* tag) : DefaultTag(tag) { Clear(); }

private:
  const char* DefaultTag;
};

using TDividendList = TOwningList<TDividend>;

// The items of the dividend mini-calculators, the totals the dividends page
// takes and two single amounts; the model never adds the items up.
class TDividends {
public:
  TDividends() { Clear(); }

  std::string Tag;
  double NonQualifyingDistributions;
  double Reserved1;  // kept in the file only
  double LoansWrittenOff;
  double Reserved2;                  // kept in the file only
  TDividendList CompanyDividends;    // and other qualifying distributions
  TDividendList ScripDividends;      // stock dividends
  TDividendList ForeignIncomeDividends;
  double CompanyDividendsTotal;
  double ScripDividendsTotal;
  double ForeignIncomeDividendsTotal;
  double Reserved3;  // kept in the file only
  double ScripNotionalTaxTotal;
  double ForeignIncomeDividendsTaxTotal;

  // Leaves the items as they are.
  void Clear();
  // Every item, blank ones included.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(NonQualifyingDistributions);
    ar.Money(Reserved1);
    ar.Money(LoansWrittenOff);
    ar.Money(Reserved2);
    CompanyDividends.Io(ar);
    ScripDividends.Io(ar);
    ForeignIncomeDividends.Io(ar);
    ar.Money(CompanyDividendsTotal);
    ar.Money(ScripDividendsTotal);
    ar.Money(ForeignIncomeDividendsTotal);
    ar.Money(Reserved3);
    ar.Money(ScripNotionalTaxTotal);
    ar.Money(ForeignIncomeDividendsTaxTotal);
  }
};
