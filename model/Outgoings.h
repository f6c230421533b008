// Reliefs for payments made: mortgage and loan interest, pensions,
// maintenance and other outgoings.
#pragma once

#include "model/Maintenance.h"
#include "model/MortgageAndLoans.h"
#include "model/OtherOutgoings.h"
#include "model/PensionContributions.h"
#include "model/TReport.h"

#include <string>

class TOutgoings {
public:
  TOutgoings() { Clear(); }

  std::string Tag;
  TOutMortgage Mortgage;
  TOutLoanList Loans;
  TOutPension Pension;
  TOutMaintenance Maintenance;
  TOutOther Other;

  // Sets the tag only.
  void Clear() { Tag = "[Outgoings]"; }
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Mortgage.Io(ar);
    Loans.Io(ar);
    Pension.Io(ar);
    Maintenance.Io(ar);
    Other.Io(ar);
  }
};
