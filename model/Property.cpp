#include "Property.h"

namespace {

using TAmount = double TProperty::*;

// The six expense categories, as both blocks of the export show them.
void ReportExpenses(TReport& out, const TProperty& p, TAmount total,
                    const TAmount (&categories)[6]) {
  static const char* const labels[6] = {"Rent/rates      : ", "Repairs         : ",
                                        "Finance charges : ", "Legal costs     : ",
                                        "Services costs  : ", "Other expenses  : "};
  out.Heading("Expenses", '-');
  out.Money("Expenses total if income < \xA3" "15,000       : ", p.*total);
  out.Line();
  for (int i = 0; i < 6; ++i) out.Money(labels[i], p.*categories[i]);
  out.Line();
}

}  // namespace

void TProperty::Clear() {
  Tag = "[Property]";
  LetJointly = Reserved1 = Reserved2 = WithinRentARoom = Reserved3 = Reserved4 = 0;
  IncomeStopped = 0;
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
  ReportExpenses(out, *this, &TProperty::HolidayLetsExpensesTotal,
                 {&TProperty::HolidayLetsRentRates, &TProperty::HolidayLetsRepairs,
                  &TProperty::HolidayLetsFinanceCharges, &TProperty::HolidayLetsLegalCosts,
                  &TProperty::HolidayLetsServicesCosts, &TProperty::HolidayLetsOtherExpenses});
  out.Heading("Adjustments", '-');
  out.Money("Private use       : ", HolidayLetsPrivateUse);
  out.Money("Balancing charges : ", HolidayLetsBalancingCharges);
  out.Money("Capital allowances: ", HolidayLetsCapitalAllowances);
  out.Line();
  out.Heading("Losses", '-');
  out.Money("Offset against total income: ", HolidayLetsLossAgainstTotalIncome);
  out.Money("Carried back               : ", HolidayLetsLossCarriedBack);
  out.Money("Offset against other income: ", HolidayLetsLossAgainstOtherPropertyIncome);
  out.Line();

  out.Heading("Other property income", '-');
  out.Line();
  out.Flag(WithinRentARoom, "Total income within Rent-a-room scheme");
  out.Money("Rents and other income : ", RentsAndOtherIncome);
  out.Money("Chargeable premiums    : ", ChargeablePremiums);
  out.Money("Reverse premiums       : ", ReversePremiums);
  out.Money("Tax deducted           : ", TaxDeducted);
  out.Money("Pooled expenses        : ", PooledExpenses);
  out.Line();
  ReportExpenses(out, *this, &TProperty::ExpensesTotal,
                 {&TProperty::RentRates, &TProperty::Repairs, &TProperty::FinanceCharges,
                  &TProperty::LegalCosts, &TProperty::ServicesCosts, &TProperty::OtherExpenses});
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
