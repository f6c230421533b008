/*
 * Blanks and prints the maintenance orders. The outer report writes one heading and then has each
 * item print its own block, so the blocks follow list order, with no total after them.
 */
#include "Maintenance.h"

void TOutMaintenanceItem::Clear() {
  Tag = "[Maintenance Payment]";
  OptedForNewRules = ExSpouseRemarried = 0;
  // The dates too: empty, not the blank date.
  for (std::string* text : {&CurrentOrderDate, &PreviousOrderDate, &Recipient, &SpareDate})
    text->clear();
  // The numeric members have no initialisers and the constructor relies on Clear, so a number
  // added to the class must be zeroed here too or it starts undefined.
  SpareAmount1 = SpareAmount2 = SpareAmount3 = SpareAmount4 = 0;
  NewRulesToExSpouse = NewRulesToDSS = 0;
  OldRulesToExSpouse = OldRulesToChildren = BaseYearToExSpouse = BaseYearToChildren = 0;
}

void TOutMaintenanceItem::Report(TReport& out) const {
  out.Line("Date of current order      : " + CurrentOrderDate);
  out.Flag(OptedForNewRules, "Opted to switch to new rules");
  out.Line("Date of previous order     : " + PreviousOrderDate);
  out.Line("Person receiving payment   : " + Recipient);
  out.Flag(ExSpouseRemarried, "Ex-spouse remarried");
  out.Line();
  out.Line("NEW RULES - POST-MARCH 1988 ORDERS");
  out.Money("Paid to ex-spouse                 : ", NewRulesToExSpouse);
  out.Money("Paid to DSS                       : ", NewRulesToDSS);
  out.Line();
  out.Line("OLD RULES - PRE-MARCH 1988 ORDERS");
  out.Money("Paid to ex-spouse this year       : ", OldRulesToExSpouse);
  out.Money("Paid direct to children this year : ", OldRulesToChildren);
  out.Money("Paid to ex-spouse 1988-1989       : ", BaseYearToExSpouse);
  out.Money("Paid direct to children 1988-1989 : ", BaseYearToChildren);
  // This blank line is all that parts one item's block from the next.
  out.Line();
}

void TOutMaintenance::Report(TReport& out) const {
  out.Heading("MAINTENANCE PAYMENT DETAILS", '-');
  out.Line();
  for (const auto& item : Items) item->Report(out);
}
