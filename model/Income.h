// Every source of income: employment, self-employment, partnership shares,
// savings, foreign income, benefits, pensions, property and other income.
#pragma once

#include "model/Employment.h"
#include "model/Foreign.h"
#include "model/IndPartnerships.h"
#include "model/OtherIncome.h"
#include "model/Pensions.h"
#include "model/Property.h"
#include "model/Savings.h"
#include "model/SelfEmployment.h"
#include "model/TReport.h"

#include <string>

class TIncome {
public:
  TIncome() { Clear(); }

  std::string Tag;
  TEmployment Employment;
  TSelfEmployment SelfEmployment;
  TIndPartnershipList Partnerships;
  TSavings Savings;
  TForeign Foreign;
  TBenefits Benefits;
  TPensions Pensions;
  TProperty Property;
  TOtherIncome OtherIncome;

  // Sets the tag only; each source cleared itself when it was made.
  void Clear() { Tag = "[Income]"; }

  // A partnership share counts once it is named, whatever its amounts.
  bool HasPartnershipIncome() const {
    for (const auto& partner : Partnerships)
      if (!partner->PartnershipName.empty()) return true;
    return false;
  }

  void Report(TReport& out) const {
    out.Heading("INCOME DETAILS", '=');
    out.Line();
    Employment.Report(out);
    SelfEmployment.Report(out);
    Partnerships.Report(out);
    Savings.Report(out);
    Foreign.Report(out);
    Benefits.Report(out);
    Pensions.Report(out);
    Property.Report(out);
    OtherIncome.Report(out);
  }

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Employment.Io(ar);
    SelfEmployment.Io(ar);
    Partnerships.Io(ar);
    Savings.Io(ar);
    Foreign.Io(ar);
    Benefits.Io(ar);
    Pensions.Io(ar);
    OtherIncome.Io(ar);
    Property.Io(ar);  // stored after OtherIncome, exported before it
  }
};
