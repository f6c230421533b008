/*
 * Resets the property record and writes it to the text export, furnished holiday lettings first
 * and other property income second. Both halves hand their expenses to the same shared block, and
 * further shared blocks print the holiday adjustments and the other income lines. The adjustments
 * and losses of the second half are written here directly. Amounts are printed as stored, and no
 * profit, loss or total is worked out.
 */
#include "Property.h"

#include "model/PropertyBlocks.h"

void TProperty::Clear() {
  Tag = "[Property]";
  LetJointly = Reserved1 = Reserved2 = WithinRentARoom = Reserved3 = Reserved4 = 0;
  IncomeStopped = 0;
  // The list holds every double of the record, and a new one must be added to it. Io skips
  // ReversePremiums below version 6, so for such a file the zero set here is the value that
  // remains.
  for (double* amount :
       {&HolidayLetsIncome, &HolidayLetsRentRates, &HolidayLetsRepairs,
        &HolidayLetsFinanceCharges, &HolidayLetsLegalCosts, &HolidayLetsServicesCosts,
        &HolidayLetsOtherExpenses, &HolidayLetsPrivateUse, &HolidayLetsBalancingCharges,
        &HolidayLetsCapitalAllowances, &HolidayLetsLossAgainstTotalIncome,
        &HolidayLetsLossCarriedBack, &HolidayLetsLossAgainstOtherPropertyIncome,
        &HolidayLetsExpensesTotal, &RentsAndOtherIncome, &TaxDeducted, &ChargeablePremiums,
        &ReversePremiums, &RentRates, &Repairs, &FinanceCharges, &LegalCosts, &ServicesCosts,
        &OtherExpenses, &PrivateUse, &BalancingCharges, &RentARoomExempt, &CapitalAllowances,
        &WearAndTear, &LossBroughtForward, &LossAgainstTotalIncome, &Reserved5,
        &PooledExpenses, &ExpensesTotal})
    *amount = 0;
}

void TProperty::Report(TReport& out) const {
  out.Heading("PROPERTY DETAILS", '-');
  out.Line();
  out.Flag(IncomeStopped,
           "All property income stopped in 2000-01 and I don't expect to receive any in 2001-02");
  out.Line();

  out.Heading("Furnished holiday lets details", '-');
  out.Line();
  out.Flag(LetJointly, "Some properties let jointly");
  out.Money("Total income from furnished holiday lets : ", HolidayLetsIncome);
  out.Line();
  // The six values are matched to their labels by position alone. Leaving one out still compiles:
  // the array is filled up with 0 and the later amounts move under the wrong labels.
  ReportPropertyExpenses(out, HolidayLetsExpensesTotal,
                         {HolidayLetsRentRates, HolidayLetsRepairs, HolidayLetsFinanceCharges,
                          HolidayLetsLegalCosts, HolidayLetsServicesCosts,
                          HolidayLetsOtherExpenses});
  ReportHolidayLetAdjustments(out, HolidayLetsPrivateUse, HolidayLetsBalancingCharges,
                              HolidayLetsCapitalAllowances);
  out.Heading("Losses", '-');
  out.Money("Offset against total income: ", HolidayLetsLossAgainstTotalIncome);
  out.Money("Carried back               : ", HolidayLetsLossCarriedBack);
  out.Money("Offset against other income: ", HolidayLetsLossAgainstOtherPropertyIncome);
  out.Line();

  out.Heading("Other property income", '-');
  out.Line();
  out.Flag(WithinRentARoom, "Total income within Rent-a-room scheme");
  // All five amounts are doubles, so the compiler will not notice a swap. The order is that of the
  // printed lines, with the tax after both kinds of premium, unlike the order of the members.
  ReportOtherPropertyIncome(out, RentsAndOtherIncome, ChargeablePremiums, ReversePremiums,
                            TaxDeducted, PooledExpenses);
  ReportPropertyExpenses(out, ExpensesTotal,
                         {RentRates, Repairs, FinanceCharges, LegalCosts, ServicesCosts,
                          OtherExpenses});
  // Written out here because this list has Rent-a-room and wear and tear lines, which the shared
  // holiday block lacks.
  out.Heading("Adjustments", '-');
  out.Money("Private use              : ", PrivateUse);
  out.Money("Balancing charges        : ", BalancingCharges);
  out.Money("Rent-a-room exempt amount: ", RentARoomExempt);
  out.Money("Capital allowances       : ", CapitalAllowances);
  out.Money("Wear and tear            : ", WearAndTear);
  out.Line();
  out.Heading("Losses", '-');
  out.Money("Brought forward from previous year : ", LossBroughtForward);
  out.Money("Offset against total income        : ", LossAgainstTotalIncome);
  out.Line();
}
