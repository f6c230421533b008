/*
 * Writes the expenses block: the single total first, then the six categories by position. Both are
 * printed whatever their values, and the total is not compared with the categories.
 */
#include "PropertyExpenses.h"

void ReportPropertyExpenses(TReport& out, double total, const double (&categories)[6]) {
  static const char* const labels[6] = {"Rent/rates      : ", "Repairs         : ",
                                        "Finance charges : ", "Legal costs     : ",
                                        "Services costs  : ", "Other expenses  : "};
  out.Heading("Expenses", '-');
  out.Money("Expenses total if income < \xA3" "15,000       : ", total);
  out.Line();
  for (int i = 0; i < 6; ++i) out.Money(labels[i], categories[i]);
  out.Line();
}
