/*
 * Writes the blocks of lines that the property exports have in common. The functions keep no state
 * and see only the values passed in, so a caller with any record layout can use them.
 */
#include "PropertyBlocks.h"

void ReportPropertyExpenses(TReport& out, double total, const double (&categories)[6]) {
  static const char* const labels[6] = {"Rent/rates      : ", "Repairs         : ",
                                        "Finance charges : ", "Legal costs     : ",
                                        "Services costs  : ", "Other expenses  : "};
  out.Heading("Expenses", '-');
  // The literal is split after \xA3 because a hex escape takes in all the hex digits that follow
  // and would swallow the 15.
  out.Money("Expenses total if income < \xA3" "15,000       : ", total);
  out.Line();
  // Label and amount share the index: i = 2 prints "Finance charges : " with categories[2].
  for (int i = 0; i < 6; ++i) out.Money(labels[i], categories[i]);
  out.Line();
}

void ReportHolidayLetAdjustments(TReport& out, double privateUse, double balancingCharges,
                                 double capitalAllowances) {
  out.Heading("Adjustments", '-');
  out.Money("Private use       : ", privateUse);
  out.Money("Balancing charges : ", balancingCharges);
  out.Money("Capital allowances: ", capitalAllowances);
  out.Line();
}

// Prints no heading of its own; the caller writes one first.
void ReportOtherPropertyIncome(TReport& out, double rents, double chargeablePremiums,
                               double reversePremiums, double taxDeducted, double pooledExpenses) {
  out.Money("Rents and other income : ", rents);
  out.Money("Chargeable premiums    : ", chargeablePremiums);
  out.Money("Reverse premiums       : ", reversePremiums);
  out.Money("Tax deducted           : ", taxDeducted);
  out.Money("Pooled expenses        : ", pooledExpenses);
  out.Line();
}
