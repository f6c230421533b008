/*
 * Builds the two UK property pages of the partnership return, one for furnished holiday lettings
 * and one for other property income. Both bind their tables to the single TPartnershipProperty
 * record, so they differ only in which members they show. The return period table is bound on
 * both, which makes a date changed on one page the date of the other.
 */
#include "PropertyPages.h"

#include "model/TTaxDocument.h"

namespace {

using R = TPartnershipProperty;

// Shared by the adjustment rows of both pages, so a new wording shows on both.
const char* const Adjustments = "TAX ADJUSTMENTS";

// clang-format off
const TBinding<R> ReturnPeriod[] = {
  {"ovcpfReturnPeriodBegins", TKind::Date, "Return period begins ", "", "", &R::ReturnPeriodBegins},
  {"ovcpfReturnPeriodEnds",   TKind::Date, "and ends ",             "", "", &R::ReturnPeriodEnds, {.SameRow = true}},
};

// The two escaped bytes are the pound sign in UTF-8. The literal is split after them because a hex
// escape takes in every hex digit that follows: joined up, the 1 and 5 of 15,000 would become part
// of it.
const char* const HolidayExpenses = "EXPENSES IF ANNUAL INCOME IS \xC2\xA3" "15,000 p.a. OR MORE";

// By the captions, income of 12,000 calls for the one expenses total and income of 15,000 or more
// for the separate expenses. Both sets are bound whatever the income is, and each has its own
// members, so filling in one leaves the other as it was.
const TBinding<R> HolidayBindings[] = {
  {"ovcnTotIncFurnHol",     TKind::Money, "Total income from furnished holiday lettings", "", "", &R::TotIncFurnHol},
  {"ovcnExpTotal",          TKind::Money, "Expenses if rental income is below \xC2\xA3" "15,000 p.a.", "", "", &R::FurnHolExpTotal},
  {"ovcnExpRentRates",      TKind::Money, "Rent, rates, insurance, ground rents etc", "", HolidayExpenses, &R::FurnHolExpRentRates},
  {"ovcnExpRepairs",        TKind::Money, "Repairs, maintenance and renewals", "", HolidayExpenses, &R::FurnHolExpRepairs},
  {"ovcnExpFinance",        TKind::Money, "Finance charges, including interest", "", HolidayExpenses, &R::FurnHolExpFinance},
  {"ovcnExpLegal",          TKind::Money, "Legal and professional costs", "", HolidayExpenses, &R::FurnHolExpLegal},
  {"ovcnExpCostOfServices", TKind::Money, "Cost of services provided (inc. wages)", "", HolidayExpenses, &R::FurnHolExpCostOfServices},
  {"ovcnExpOtherExpenses",  TKind::Money, "Other expenses", "", HolidayExpenses, &R::FurnHolExpOtherExpenses},
  {"ovcnAdjPrivateUse",     TKind::Money, "Private use", "", Adjustments, &R::FurnHolAdjPrivateUse},
  {"ovcnAdjBalCharges",     TKind::Money, "Balancing charges", "", Adjustments, &R::FurnHolAdjBalCharges},
  {"ovcnAdjCapAllows",      TKind::Money, "Capital allowances", "", Adjustments, &R::FurnHolAdjCapAllows},
};

const char* const OtherExpenses = "EXPENSES IF YOUR RENTAL INCOME IS \xC2\xA3" "15,000 p.a. OR MORE";

// Some control names, such as ovcnExpTotal, also occur in HolidayBindings but store into different
// members: OpExpTotal here, FurnHolExpTotal there. Copying a row between the tables means changing
// its member too.
const TBinding<R> OtherBindings[] = {
  {"ovcnOpIncome",           TKind::Money, "Rents and other property income", "", "", &R::OpIncome},
  {"ovcnChargeablePremiums", TKind::Money, "Chargeable premiums", "", "", &R::OpChargeablePremiums},
  {"ovcnReversePremiums",    TKind::Money, "Reverse premiums", "", "", &R::OpReversePremiums},
  {"ovcnTaxDeducted",        TKind::Money, "Tax deducted", "", "", &R::OpTaxDeducted},
  {"ovcnExpTotal",           TKind::Money, "Expenses if rental income is below \xC2\xA3" "15,000 p.a.", "", "", &R::OpExpTotal},
  {"ovcnExpRentRates",       TKind::Money, "Rents, rates, insurance, ground rents", "", OtherExpenses, &R::OpExpRentRates},
  {"ovcnExpRepairs",         TKind::Money, "Repairs, maintenance, renewals", "", OtherExpenses, &R::OpExpRepairs},
  {"ovcnExpFinance",         TKind::Money, "Finance charges including interest", "", OtherExpenses, &R::OpExpFinance},
  {"ovcnExpLegal",           TKind::Money, "Legal and professional costs", "", OtherExpenses, &R::OpExpLegal},
  {"ovcnExpServices",        TKind::Money, "Costs of services provided", "", OtherExpenses, &R::OpExpServices},
  {"ovcnExpOther",           TKind::Money, "Other expenses", "", OtherExpenses, &R::OpExpOther},
  {"ovcnAdjPrivateUse",      TKind::Money, "Private use", "", Adjustments, &R::OpAdjPrivateUse},
  {"ovcnAdjBalCharges",      TKind::Money, "Balancing charges", "", Adjustments, &R::OpAdjBalCharges},
  {"ovcnAdjCapAllows",       TKind::Money, "Capital allowances", "", Adjustments, &R::OpAdjCapAllows},
  {"ovcnAdjWearAndTear",     TKind::Money, "10% wear and tear", "", Adjustments, &R::OpAdjWearAndTear},
  {"ovcnPooledExpenses",     TKind::Money, "Pooled expenses from 'one estate' election", "", Adjustments, &R::OpPooledExpenses},
};
// clang-format on

TPartnershipProperty& Property(TTaxDocument& d) {
  // One record for the whole partnership and not a list, so these pages need no list bar.
  return d.Partnership.Property;
}

}  // namespace

TfPRPropFurnHol::TfPRPropFurnHol(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRPropFurnHol");
  // The period has a table of its own so that both constructors can bind it; a row added to it
  // appears on both pages.
  Bind(ReturnPeriod, Property);
  Bind(HolidayBindings, Property);
}

TfPRPropOther::TfPRPropOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRPropOther");
  Bind(ReturnPeriod, Property);
  Bind(OtherBindings, Property);
}
