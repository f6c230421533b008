/*
 * Adds up single amounts from the document. For lists, SumOver is given a function that picks one
 * field from each row; for the property page, SumOfFields is given a table of member pointers.
 * Nothing is held between calls, so there is no Reset here.
 */
#include "TTST.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

namespace {

using TPropertyAmount = double TProperty::*;

// A new holiday lettings field must be listed here, or an entry in it alone would go unnoticed by
// HolidayLetsEntries.
constexpr TPropertyAmount HolidayLetsAmounts[] = {
    &TProperty::HolidayLetsIncome,         &TProperty::HolidayLetsExpensesTotal,
    &TProperty::HolidayLetsRentRates,      &TProperty::HolidayLetsRepairs,
    &TProperty::HolidayLetsFinanceCharges, &TProperty::HolidayLetsLegalCosts,
    &TProperty::HolidayLetsServicesCosts,  &TProperty::HolidayLetsOtherExpenses,
};

constexpr TPropertyAmount OtherPropertyAmounts[] = {
    &TProperty::RentsAndOtherIncome, &TProperty::ChargeablePremiums, &TProperty::TaxDeducted,
    &TProperty::ExpensesTotal,       &TProperty::RentRates,          &TProperty::Repairs,
    &TProperty::FinanceCharges,      &TProperty::LegalCosts,         &TProperty::ServicesCosts,
    &TProperty::OtherExpenses,
};

}  // namespace

double TTST::BusinessLossesAgainstOtherIncome() {
  return SumOver(Document().Income.SelfEmployment.Businesses,
                 [](const TBusiness& business) { return business.Losses.LossOffset; });
}

double TTST::PartnershipLossesAgainstOtherIncome() {
  return SumOver(Document().Income.Partnerships,
                 [](const TIndPartner& partner) { return partner.LossOffset; });
}

// Reads the same partnership list as the method above but a different field, so the two losses
// stay separate.
double TTST::PartnershipPropertyLossesAgainstOtherIncome() {
  return SumOver(Document().Income.Partnerships,
                 [](const TIndPartner& partner) { return partner.LPLossSetAgainstOtherIncome; });
}

double TTST::VoidIsaTaxDeducted() {
  return SumOver(Document().Income.Savings.LifeInsurance.VoidISAs,
                 [](const TLifeInsuranceISA& gain) { return gain.TaxDeducted; });
}

double TTST::ForeignTaxCreditReliefOnGains() {
  return SumOver(Document().Income.Foreign.CapitalGainsTaxCredits,
                 [](const TForeignTaxCreditCG& row) { return row.TaxCreditRelief; });
}

// Income and expenses are added together, so this shows whether anything was entered and is not a
// profit: income of 500 and repairs of 200 give 700.
double TTST::HolidayLetsEntries() {
  return SumOfFields(Document().Income.Property, HolidayLetsAmounts);
}

double TTST::OtherPropertyEntries() {
  return SumOfFields(Document().Income.Property, OtherPropertyAmounts);
}
