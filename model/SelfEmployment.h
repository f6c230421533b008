// The self-employment part of the income section: the taxpayer's businesses,
// each with its seven records and its subcontractors.
#pragma once

#include "model/BusinessRecords.h"
#include "model/SubContractors.h"
#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

class TBusiness {
public:
  TBusiness() { Clear(); }

  std::string Tag;
  int ItemNumber;            // kept in the file only
  TBusinessDetails Details;  // Details.Name is the item name
  TBusinessIncome Income;
  TBusinessAllowance Allowance;
  TBusinessLosses Losses;
  TBusinessNI NI;
  TBusinessTaxableProfit TaxableProfit;
  TBusinessBalance Balance;
  TSubContractorList Subcontractors;

  // Clears the seven records too, but leaves Subcontractors as it is.
  void Clear();
  // Details, income, allowances and the subcontractors.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    Details.Io(ar);
    Income.Io(ar);
    Allowance.Io(ar);
    Losses.Io(ar);
    NI.Io(ar);
    TaxableProfit.Io(ar);
    Balance.Io(ar);
    if (ar.Version() >= 7) Subcontractors.Io(ar);  // older files keep the one blank contractor
  }
};

using TBusinessList = TOwningList<TBusiness>;

class TSelfEmployment {
public:
  TSelfEmployment() { Clear(); }

  std::string Tag;
  TBusinessList Businesses;

  // Sets the tag only.
  void Clear() { Tag = "[SelfEmployment]"; }
  // The heading, then every business with a name.
  void Report(TReport& out) const;

  // Some business has a name, even one of blanks.
  bool HasSelfEmployment() const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Businesses.Io(ar);
  }
};
