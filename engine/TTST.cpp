#include "TTST.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

namespace {

using TPropertyAmount = double TProperty::*;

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

template <std::size_t N>
double AddAmounts(const TProperty& property, const TPropertyAmount (&amounts)[N]) {
  double total = 0;
  for (const TPropertyAmount amount : amounts) total += property.*amount;
  return total;
}

}  // namespace

double TTST::BusinessLossesAgainstOtherIncome() {
  return SumOver(Document().Income.SelfEmployment.Businesses,
                 [](const TBusiness& business) { return business.Losses.LossOffset; });
}

double TTST::PartnershipLossesAgainstOtherIncome() {
  return SumOver(Document().Income.Partnerships,
                 [](const TIndPartner& partner) { return partner.LossOffset; });
}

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

double TTST::HolidayLetsEntries() {
  return AddAmounts(Document().Income.Property, HolidayLetsAmounts);
}

double TTST::OtherPropertyEntries() {
  return AddAmounts(Document().Income.Property, OtherPropertyAmounts);
}
