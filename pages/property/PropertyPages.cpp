/*
 * Builds the three land and property screens from binding tables over one shared TProperty record,
 * which the Property accessor finds in the document. Holiday lettings and other lettings ask much
 * the same questions, so their tables reuse headings and even control names, but point at separate
 * sets of fields. The holiday screen also edits the additional information of the whole return,
 * which lies outside the property record. The constructors only name the form and bind its tables;
 * no totals are worked out here.
 */
#include "PropertyPages.h"

#include "model/TTaxDocument.h"

namespace {

// All three forms go through this accessor, so they edit different fields of the same record and
// must not bind one field twice with different meanings.
TProperty& Property(TTaxDocument& d) {
  return d.Income.Property;
}

using P = TProperty;

// Used as the caption of a single total, whereas the next constants are group headings over
// several rows. The pound sign is outside ASCII, so the encoding of this file has to survive
// editing.
const char* const SmallIncomeExpenses = "Expenses if rental income is below £15,000 p.a.";
// Kept apart from OtherExpenses because the holiday screen words the heading differently; the two
// sit over different fields.
const char* const HolidayExpenses = "EXPENSES IF INCOME IS £15,000 p.a. OR MORE";
const char* const OtherExpenses = "EXPENSES IF YOUR RENTAL INCOME IS £15,000 p.a. OR MORE";
// This heading and the next serve both the holiday and the other property tables, so a change of
// wording shows on both screens.
const char* const Adjustments = "TAX ADJUSTMENTS";
const char* const Losses = "LOSSES";

// clang-format off
const TBinding<P> BackgroundBindings[] = {
  {"cbPropertyIncomeStopped",      TKind::Flag,  "Click here if all your property income stopped in 2000-01 and you don't expect to receive any in 2001-02", "", "", &P::IncomeStopped},
  {"cbTotalRentalIncomeWithinRAR", TKind::Flag,  "Click here if total rental income is within Rent a Room scheme", "", "", &P::WithinRentARoom},
  {"cbPropertiesLetJointly",       TKind::Flag,  "Click here if any properties are let jointly", "", "", &P::LetJointly},
  {"ovcnPooledExpenses",           TKind::Money, "Pooled expenses from 'one estate election'", "", "", &P::PooledExpenses},
};

// Several control names here, such as ovcnExpTotal, occur again in OtherBindings with another
// field behind them: HolidayLetsExpensesTotal here, ExpensesTotal there. That works because the
// tables belong to different forms; binding both to one form would give two controls the same
// name. The total and the itemised expenses are separate fields, all bound whatever the income. By
// the captions, £14,000 of income calls for the total alone and £15,000 for the itemised rows.
const TBinding<P> HolidayBindings[] = {
  {"ovcnTotIncFurnHol",     TKind::Money, "Total income from furnished holiday lettings", "", "", &P::HolidayLetsIncome},
  {"ovcnExpTotal",          TKind::Money, SmallIncomeExpenses, "", "", &P::HolidayLetsExpensesTotal},
  {"ovcnExpRentRates",      TKind::Money, "Rent, rates, insurance, ground rents etc", "", HolidayExpenses, &P::HolidayLetsRentRates},
  {"ovcnExpRepairs",        TKind::Money, "Repairs, maintenance and renewals", "", HolidayExpenses, &P::HolidayLetsRepairs},
  {"ovcnExpFinance",        TKind::Money, "Finance charges, including interest", "", HolidayExpenses, &P::HolidayLetsFinanceCharges},
  {"ovcnExpLegal",          TKind::Money, "Legal and professional costs", "", HolidayExpenses, &P::HolidayLetsLegalCosts},
  {"ovcnExpCostOfServices", TKind::Money, "Cost of services provided (inc. wages)", "", HolidayExpenses, &P::HolidayLetsServicesCosts},
  {"ovcnExpOtherExpenses",  TKind::Money, "Other expenses", "", HolidayExpenses, &P::HolidayLetsOtherExpenses},
  {"ovcnAdjPrivateUse",     TKind::Money, "Private use", "", Adjustments, &P::HolidayLetsPrivateUse},
  {"ovcnAdjBalCharges",     TKind::Money, "Balancing charges", "", Adjustments, &P::HolidayLetsBalancingCharges},
  {"ovcnAdjCapAllows",      TKind::Money, "Capital allowances", "", Adjustments, &P::HolidayLetsCapitalAllowances},
  {"ovcnLossOffTotal",      TKind::Money, "Loss offset against total income for 2000-01", "", Losses, &P::HolidayLetsLossAgainstTotalIncome},
  {"ovcnLossCarriedBack",   TKind::Money, "Loss carried back", "", Losses, &P::HolidayLetsLossCarriedBack},
  {"ovcnLossOffOther",      TKind::Money, "Loss offset against other income from property", "", Losses, &P::HolidayLetsLossAgainstOtherPropertyIncome},
};

// The return's own additional information, which the tax details page edits too.
const TBinding<TTaxOtherMatters> ReturnInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any other information to go with your tax return", "", &TTaxOtherMatters::AdditionalInfo},
};

// A refund of tax leaves the tax deducted below zero.
const TBinding<P> OtherBindings[] = {
  {"ovcnOpIncome",           TKind::Money, "Rents and other property income", "", "", &P::RentsAndOtherIncome},
  {"ovcnChargeablePremiums", TKind::Money, "Chargeable premiums", "", "", &P::ChargeablePremiums},
  {"ovcnReversePremiums",    TKind::Money, "Reverse premiums", "", "", &P::ReversePremiums},
  {"ovcnTaxDeducted",        TKind::Money, "Tax deducted", "", "", &P::TaxDeducted, {.Rule = &BalancedMoneyRule}},
  {"ovcnExpTotal",           TKind::Money, SmallIncomeExpenses, "", "", &P::ExpensesTotal},
  {"ovcnExpRentRates",       TKind::Money, "Rents, rates, insurance, ground rents", "", OtherExpenses, &P::RentRates},
  {"ovcnExpRepairs",         TKind::Money, "Repairs, maintenance, renewals", "", OtherExpenses, &P::Repairs},
  {"ovcnExpFinance",         TKind::Money, "Finance charges including interest", "", OtherExpenses, &P::FinanceCharges},
  {"ovcnExpLegal",           TKind::Money, "Legal and professional costs", "", OtherExpenses, &P::LegalCosts},
  {"ovcnExpServices",        TKind::Money, "Costs of services provided", "", OtherExpenses, &P::ServicesCosts},
  {"ovcnExpOther",           TKind::Money, "Other expenses", "", OtherExpenses, &P::OtherExpenses},
  {"ovcnAdjPrivateUse",      TKind::Money, "Private use", "", Adjustments, &P::PrivateUse},
  {"ovcnAdjBalCharges",      TKind::Money, "Balancing charges", "", Adjustments, &P::BalancingCharges},
  {"ovcnAdjRARExempt",       TKind::Money, "Rent a Room exempt amount", "", Adjustments, &P::RentARoomExempt},
  {"ovcnAdjCapAllows",       TKind::Money, "Capital allowances", "", Adjustments, &P::CapitalAllowances},
  {"ovcnAdjWearAndTear",     TKind::Money, "10% wear and tear", "", Adjustments, &P::WearAndTear},
  {"ovcnLossBroughtForward", TKind::Money, "Brought forward from previous year", "", Losses, &P::LossBroughtForward},
  {"ovcnLossOffset",         TKind::Money, "Offset against total income", "", Losses, &P::LossAgainstTotalIncome},
};
// clang-format on

} // namespace

TfPropertyBackgroundInfo::TfPropertyBackgroundInfo(TTaxDocument& doc, TPageHost& host,
                                                   QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPropertyBackgroundInfo");
  // The flags are only stored: ticking one changes nothing else on this form, as no signal is
  // connected.
  Bind(BackgroundBindings, Property);
}

TfFurnishedHoliday::TfFurnishedHoliday(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfFurnishedHoliday");
  // This table must use the HolidayLets fields throughout; a row pointed at the plain field, say
  // Repairs instead of HolidayLetsRepairs, would still compile and would overwrite the figure of
  // the other property screen.
  Bind(HolidayBindings, Property);
  // A second Bind is needed because AdditionalInfo is a member of another record type. The
  // explicit reference return keeps the edit in the document and not in a copy.
  Bind(ReturnInformation,
       [](TTaxDocument& d) -> TTaxOtherMatters& { return d.OtherInformation.OtherMatters; });
}

TfOtherProperty::TfOtherProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOtherProperty");
  // The tax deducted row carries its own rule in this table, so the form needs no special handling
  // for a negative amount.
  Bind(OtherBindings, Property);
}
