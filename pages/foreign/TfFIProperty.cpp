#include "ForeignPages.h"

#include "model/TTaxDocument.h"
#include "shell/TListPart.h"

namespace {

TForeignPropertyList& Properties(TTaxDocument& d) {
  return d.Income.Foreign.Properties;
}
TForeignProperty& Property(TTaxDocument& d) {
  return Properties(d).Current();
}

using P = TForeignProperty;

const TListBar PropertyBar{"cbForProperty",
                           "Property",
                           "",
                           "vrAddProperty",
                           "Click here to add another foreign property",
                           "vrDeleteProperty",
                           "Click here to delete this foreign property",
                           "property",
                           "name"};

const char* const Expenses = "EXPENSES";
const char* const Adjustments = "TAX ADJUSTMENTS";
// The first five expense lines; a small income puts them all under "Other expenses".
const char* const ItemisedHint =
    "Leave blank if your total annual property income is under £15,000|"
    "If your total annual property income is under £15,000, leave this blank and put "
    "all your expenses under \"Other expenses\"";
const char* const OtherHint =
    "All your expenses if your total annual property income is under £15,000|"
    "If your total annual property income is under £15,000, put all your expenses here "
    "and leave the other expense lines blank";

// clang-format off
const TBinding<P> PropertyBindings[] = {
  {"edForPropCountry",        TKind::Text,  "Country", "", "", &P::Country, {.MaxLength = 255}},
  {"moForPropAddress",        TKind::Memo,  "Address", "", "", &P::Address},
  {"vcbForPropUnremittable",  TKind::Flag,  "Unremittable income", "", "", &P::Unremittable},
  {"ovcnForPropTotalRents",   TKind::Money, "Total rents and other receipts", "", "", &P::TotalRents},
  {"ovcnForPropUKTax",        TKind::Money, "UK tax", "", "", &P::UKTax},
  {"ovcnForPropForeignTax",   TKind::Money, "Foreign tax", "", "", &P::ForeignTax},
  {"ovcnForPropChargeableAmount", TKind::Money, "Amount chargeable", "", "", &P::AmountChargeable},
  {"vcbForPropClaimRelief",   TKind::Flag,  "Claiming tax credit relief", "", "", &P::ClaimRelief},
  {"vcbChargeablePremium",    TKind::Flag,  "Chargeable premiums", "", "", &P::ChargeablePremium},
  {"ovcnForPropRentRates",    TKind::Money, "Rent, rates, insurance", ItemisedHint, Expenses, &P::RentRates},
  {"ovcnForPropRepairs",      TKind::Money, "Repairs, maintenance, renewals", ItemisedHint, Expenses, &P::Repairs},
  {"ovcnForPropFinanceCharges", TKind::Money, "Finance charges", ItemisedHint, Expenses, &P::FinanceCharges},
  {"ovcnForPropLegalCosts",   TKind::Money, "Legal/professional costs", ItemisedHint, Expenses, &P::LegalCosts},
  {"ovcnForPropCostServices", TKind::Money, "Costs of services", ItemisedHint, Expenses, &P::ServicesCosts},
  {"ovcnForPropOtherExpenses", TKind::Money, "Other expenses", OtherHint, Expenses, &P::OtherExpenses},
  {"ovcnForPropPrivateUse",   TKind::Money, "Private use proportions", "", Adjustments, &P::PrivateUse},
  {"ovcnForPropBalancingCharges", TKind::Money, "Balancing charges", "", Adjustments, &P::BalancingCharges},
  {"ovcnForPropDeductions",   TKind::Money, "Relevant deductions", "", Adjustments, &P::RelevantDeductions},
  {"ovcnForPropCapitalAllowances", TKind::Money, "Capital allowances", "", Adjustments, &P::CapitalAllowances},
  {"ovcnForPropWearTear",     TKind::Money, "10% wear and tear", "", Adjustments, &P::WearAndTear},
  {"ovcnForPropLossesBroughtForward", TKind::Money, "Losses brought forward", "", Adjustments, &P::LossesBroughtForward},
  {"ovcnCurrentYearLosses",   TKind::Money, "Current year losses", "", Adjustments, &P::CurrentYearLosses},
  {"cbIncludesIncomeFromMultipleProperties", TKind::Flag, "Includes income from more than one property", "", "", &P::SeveralProperties},
};

// One text for all the properties.
const TBinding<TForeign> PropertyInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about your foreign property income", "", &TForeign::PropertyAdditionalInformation},
};
// clang-format on

} // namespace

TfFIProperty::TfFIProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfFIProperty");
  AddPart<TListPartOf<P>>(PropertyBar, Properties, &P::Name);
  Bind(PropertyBindings, Property);
  Bind(PropertyInformation, [](TTaxDocument& d) -> TForeign& { return d.Income.Foreign; });
}
