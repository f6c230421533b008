// Maintenance payments under court orders. Lives only in the file and the
// export: the relief itself uses the amount entered with the other outgoings.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"

#include <string>

// Fields marked "kept in the file only" are read, saved and cleared, and
// nothing else reads them.
class TOutMaintenanceItem {
public:
  TOutMaintenanceItem() { Clear(); }

  std::string Tag;
  int OptedForNewRules;
  std::string CurrentOrderDate;
  std::string PreviousOrderDate;
  double SpareAmount1;  // kept in the file only
  std::string Recipient;
  int ExSpouseRemarried;
  std::string SpareDate;  // kept in the file only
  // New rules: orders after March 1988.
  double NewRulesToExSpouse;
  double SpareAmount2;  // kept in the file only
  double NewRulesToDSS;
  // Old rules: orders before March 1988, this year and in the base year 1988-89.
  double OldRulesToExSpouse;
  double OldRulesToChildren;  // paid direct
  double SpareAmount3;        // kept in the file only
  double BaseYearToExSpouse;
  double BaseYearToChildren;
  double SpareAmount4;  // kept in the file only

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(OptedForNewRules);
    ar.ShortDate(CurrentOrderDate, Pivot1);
    ar.ShortDate(PreviousOrderDate, Pivot1);
    ar.Money(SpareAmount1);
    ar.ShortText(Recipient);
    ar.Integer(ExSpouseRemarried);
    ar.ShortDate(SpareDate, Pivot1);
    ar.Money(NewRulesToExSpouse);
    ar.Money(SpareAmount2);
    ar.Money(NewRulesToDSS);
    ar.Money(OldRulesToExSpouse);
    ar.Money(OldRulesToChildren);
    ar.Money(SpareAmount3);
    ar.Money(BaseYearToExSpouse);
    ar.Money(BaseYearToChildren);
    ar.Money(SpareAmount4);
  }
};

using TOutMaintenanceItemList = TOwningList<TOutMaintenanceItem>;

class TOutMaintenance {
public:
  TOutMaintenance() { Clear(); }

  std::string Tag;
  TOutMaintenanceItemList Items;

  // Sets the tag only.
  void Clear() { Tag = "[Maintenance Payments]"; }
  // Every item, blank ones included.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Items.Io(ar);
  }
};
