/*
 * Gives each kind of foreign item its blank state: texts empty, numbers 0 and the relief claim on.
 * Constructors call these functions, so a new record and a cleared one are alike, and a field left
 * out here would start indeterminate.
 */
#include "ForeignItems.h"

void TForeignStandardItem::Clear() {
  // The derived class passed this tag to the constructor, which stores it before calling Clear, so
  // one function serves every kind.
  Tag = DefaultTag;
  ItemNumber = Unremittable = 0;
  Country.clear();
  AmountBeforeTax = UKTax = ForeignTax = AmountChargeable = RelevantDeductions = 0;
  ClaimRelief = 1;
}

void TForeignRemittanceDividend::Clear() {
  Tag = "[Foreign Remittance Dividend]";
  ItemNumber = 0;
  Country.clear();
  AmountBeforeTax = UKTax = ForeignTax = AmountChargeable = RelevantDeductions = 0;
  ClaimRelief = 1;
}

void TForeignOtherIncomeLifeIns::Clear() {
  Tag = "[Foreign Life Insurance]";
  ItemNumber = NumberOfYears = 0;
  Policy.clear();
  AmountOfGain = NotionalTax = 0;
}

void TForeignTaxCredit::Clear() {
  Tag = "[Foreign Tax Credit]";
  ItemNumber = Unremittable = 0;
  Country.clear();
  ForeignTax = AmountChargeable = RelevantDeductions = 0;
  ClaimRelief = 1;
}

void TForeignTaxCreditCG::Clear() {
  Tag = "[Foreign Tax Credit Capital Gain]";
  ItemNumber = 0;
  UKRulesPeriod.clear();
  ForeignRulesPeriod.clear();
  UKRulesGain = ForeignRulesGain = ForeignTax = TaxCreditRelief = 0;
  ClaimRelief = 1;
}
