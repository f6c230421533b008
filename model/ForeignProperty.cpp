/*
 * Resets one foreign property and prints it as a labelled block. The report runs from
 * identification and flags through income and tax to expenses and adjustments. TForeign::Report
 * calls it for each property in its list. The figures are printed as stored: no total or profit is
 * worked out here.
 */
#include "ForeignProperty.h"

// The constructor depends on this to give every number its first value, so a numeric field added
// to the class needs a line here.
void TForeignProperty::Clear() {
  Tag = "[Foreign Property]";
  ItemNumber = Unremittable = ChargeablePremium = SeveralProperties = 0;
  // Kept out of the zero chain above because a blank property starts with the relief claim on.
  ClaimRelief = 1;
  Name.clear();
  Country.clear();
  Address.Clear();
  TotalRents = UKTax = ForeignTax = AmountChargeable = 0;
  RentRates = Repairs = FinanceCharges = LegalCosts = ServicesCosts = OtherExpenses = 0;
  PrivateUse = BalancingCharges = RelevantDeductions = CapitalAllowances = WearAndTear = 0;
  LossesBroughtForward = CurrentYearLosses = 0;
}

void TForeignProperty::Report(TReport& out) const {
  out.Line("Property         : " + Name);
  out.Line("Country          : " + Country);
  out.Block("Address          : ", Address, 19);
  out.Flag(Unremittable, "Unremittable");
  out.Flag(ClaimRelief, "Claiming relief");
  out.Flag(ChargeablePremium, "Chrageable premium");
  out.Line();
  out.Money("Total rents       : ", TotalRents);
  out.Money("UK tax            : ", UKTax);
  out.Money("Foreign tax       : ", ForeignTax);
  out.Money("Chargeable amount : ", AmountChargeable);
  out.Line();
  // This heading and the next are subheadings within one property, so they repeat for every
  // property printed.
  out.Heading("Expenses details", '-');
  out.Money("Rent/rates        : ", RentRates);
  out.Money("Repairs           : ", Repairs);
  out.Money("Finance charges   : ", FinanceCharges);
  out.Money("Legal costs       : ", LegalCosts);
  out.Money("Services costs    : ", ServicesCosts);
  out.Money("Other expenses    : ", OtherExpenses);
  out.Line();
  out.Heading("Tax adjustments", '-');
  out.Money("Private use           : ", PrivateUse);
  out.Money("Balancing charges     : ", BalancingCharges);
  out.Money("Relevant deductions   : ", RelevantDeductions);
  out.Money("Capital allowances    : ", CapitalAllowances);
  out.Money("10% wear and tear     : ", WearAndTear);
  out.Money("Losses brought forward: ", LossesBroughtForward);
  // Parts this property from whatever the caller prints next.
  out.Line();
}
