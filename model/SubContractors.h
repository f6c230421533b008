// The contractors who made construction-industry deductions from payments to
// a business or a partnership trade, with the amount each deducted.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

class TSubContractor {
public:
  TSubContractor() { Clear(); }

  std::string Tag;
  int ItemNumber;  // kept in the file only
  std::string ContractorName;
  double Deduction;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Text(ContractorName);
    ar.Money(Deduction);
  }
};

class TSubContractorList : public TOwningList<TSubContractor> {
public:
  // Every contractor, named or not, with no heading.
  void Report(TReport& out) const;
};
