// The foreign tax credit relief's working values: seeded from the whole
// computation at the start of a run, then moved on entry by entry as each
// entry's income leaves the computation. The relief calculator owns them and
// hands them to the cells that measure one entry, which only read them.
#pragma once

struct TReliefWork {
  double WorkReductions = 0;  // tax reductions given before this relief
  double WorkUKTax = 0;      // UK tax still there to relieve
  double WorkMarriedCouplesAllowance = 0;
  double WorkIncomeForAgeAllowance = 0;  // less the income of the entries already taken out
  double WorkEntryIncome = 0;           // the current entry's, 0 when it does not claim
  double WorkPersonalAllowance = 0;
  // The taxable income categories left.
  double WorkNonSavings = 0;
  double WorkLumpSumsAndGains = 0;
  double WorkSavings = 0;
  double WorkDividends = 0;
  double WorkNotionalTaxIncome = 0;
  double WorkNotionalTaxGains = 0;
};
