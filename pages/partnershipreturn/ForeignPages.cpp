/*
 * Builds the partnership's three foreign income pages on one shared record, TPForeign. The two
 * income pages each show a grid for interest and one for dividends, created by AddGrid from a
 * column table and a function that finds the list. The property page instead shows one property at
 * a time, with a list bar to change the current one and a field table bound to it. Texts and
 * amounts that belong to the partnership as a whole are bound through Foreign, so they do not
 * change with the property chosen.
 */
#include "ForeignPages.h"

#include "model/TTaxDocument.h"
#include "shell/TGridPart.h"

namespace {

using F = TPForeign;
using T = TPForeignIncomeTax;
using N = TPForeignIncomeNoTax;
using R = TPForeignProperty;

TPForeign& Foreign(TTaxDocument& d) {
  return d.Partnership.Foreign;
}
TPForeignPropertyList& Properties(TTaxDocument& d) {
  return Foreign(d).Properties;
}
// Fetches the current property anew on each call, so the same bindings serve whichever property
// the bar has made current.
TPForeignProperty& Property(TTaxDocument& d) {
  return Properties(d).Current();
}

// One row count for all four grids, passed on by AddGrid.
constexpr int GridRows = 49;
// Limit for a country in a grid, while the single country fields use TextLength. A text of 200
// characters is thus within the limit of 255 there but over the 127 allowed in a grid row.
constexpr int CountryLength = 127;
// The widths add up to 160 + 3 * 120 = 520 for the taxed grids and 160 + 100 + 2 * 120 = 500 for
// the untaxed ones, so widening a column here widens the grids that use it.
constexpr int CountryWidth = 160;
constexpr int CheckWidth = 100;
constexpr int AmountWidth = 120;
constexpr int TextLength = 255;

// clang-format off
const TGridColumnOf<T> TaxColumns[] = {
  {"Country",           TKind::Text,  CountryWidth, &T::Country, CountryLength},
  {"Amount before tax", TKind::Money, AmountWidth,  &T::AmountBeforeTax},
  {"UK Tax",            TKind::Money, AmountWidth,  &T::UKTax},
  {"Foreign Tax",       TKind::Money, AmountWidth,  &T::ForeignTax},
};

// The two grids differ only in the last heading's capital.
template <const char* ForeignTaxHeading> constexpr TGridColumnOf<N> NoTaxColumns[] = {
  {"Country",           TKind::Text,  CountryWidth, &N::Country, CountryLength},
  {"Unremittable?",     TKind::Flag,  CheckWidth,   &N::Unremittable},
  {"Amount before tax", TKind::Money, AmountWidth,  &N::AmountBeforeTax},
  {ForeignTaxHeading,   TKind::Money, AmountWidth,  &N::ForeignTax},
};
// Named arrays are needed because a string literal cannot be a template argument. Each one gives
// NoTaxColumns a separate table with its own last heading.
constexpr char InterestForeignTax[] = "Foreign tax";
constexpr char DividendForeignTax[] = "Foreign Tax";

// Bound on both income pages to the same member, so text entered on one is also the text of the
// other.
const TBinding<F> AdditionalInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about the partnership's foreign income", "", &F::AdditionalInformation},
};

const char* const Premiums = "CHARGEABLE PREMIUMS";

// These period dates belong to the foreign record as a whole. The property page has controls of
// the same names, but they store into the property, so each property carries a period of its own.
const TBinding<F> NoTaxBindings[] = {
  {"ovcpfReturnPeriodBegins", TKind::Date,  "Return period begins ", "", "", &F::ReturnPeriodBegins},
  {"ovcpfReturnPeriodEnds",   TKind::Date,  "and ends ", "", "", &F::ReturnPeriodEnds, {.SameRow = true}},
  {"edCPCountry",             TKind::Text,  "Country", "", Premiums, &F::CPCountry, {.MaxLength = TextLength}},
  {"ovcnCPAmountBeforeTax",   TKind::Money, "Amount before tax", "", Premiums, &F::CPAmountBeforeTax},
  {"ovcnCPForeignTax",        TKind::Money, "Foreign tax", "", Premiums, &F::CPForeignTax},
  {"ovcnDisposalOfOffshoreFunds", TKind::Money, "Disposal of offshore funds", "", "", &F::DisposalOfOffshoreFunds},
};

const TListBar PropertyBar{"cbForProperty", "Property", "",
                           "vrAddProperty", "Click here to add another foreign property",
                           "vrDeleteProperty", "Click here to delete this foreign property",
                           "property", "name"};

const char* const Expenses = "EXPENSES";
const char* const Adjustments = "TAX ADJUSTMENTS";

// Each amount is stored as entered, the 10% wear and tear included; the table works out no
// percentage or total. The property's name is missing because the list bar handles it.
const TBinding<R> PropertyBindings[] = {
  {"edForPropCountry",        TKind::Text,  "Country", "", "", &R::ForPropCountry, {.MaxLength = TextLength}},
  {"moForPropAddress",        TKind::Memo,  "Address", "", "", &R::ForPropAddress},
  {"edPostcode",              TKind::Text,  "Post code", "", "", &R::Postcode, {.MaxLength = TextLength, .Width = 110}},
  {"ovcpfReturnPeriodBegins", TKind::Date,  "Return period begins ", "", "", &R::ReturnPeriodBegins},
  {"ovcpfReturnPeriodEnds",   TKind::Date,  "and ends ", "", "", &R::ReturnPeriodEnds, {.SameRow = true}},
  {"vcbForPropUnremittable",  TKind::Flag,  "Unremittable income", "", "", &R::ForPropUnremittable},
  {"ovcnForPropTotalRents",   TKind::Money, "Total rents and other receipts", "", "", &R::ForPropTotalRents},
  {"cbIncludesIncomeFromMultipleProperties", TKind::Flag, "Includes income from more than one property", "", "", &R::IncludesIncomeFromMultipleProperties},
  {"ovcnForPropForeignTax",   TKind::Money, "Foreign tax", "", "", &R::ForPropForeignTax},
  {"ovcnForPropRentRates",    TKind::Money, "Rent, rates, insurance", "", Expenses, &R::ForPropRentRates},
  {"ovcnForPropRepairs",      TKind::Money, "Repairs, maintenance, renewals", "", Expenses, &R::ForPropRepairs},
  {"ovcnForPropFinanceCharges", TKind::Money, "Finance charges", "", Expenses, &R::ForPropFinanceCharges},
  {"ovcnForPropLegalCosts",   TKind::Money, "Legal/professional costs", "", Expenses, &R::ForPropLegalCosts},
  {"ovcnForPropCostServices", TKind::Money, "Costs of services", "", Expenses, &R::ForPropCostServices},
  {"ovcnForPropOtherExpenses", TKind::Money, "Other expenses", "", Expenses, &R::ForPropOtherExpenses},
  {"ovcnForPropPrivateUse",   TKind::Money, "Private use proportions", "", Adjustments, &R::ForPropPrivateUse},
  {"ovcnForPropBalancingCharges", TKind::Money, "Balancing charges", "", Adjustments, &R::ForPropBalancingCharges},
  {"ovcnForPropCapitalAllowances", TKind::Money, "Capital allowances", "", Adjustments, &R::ForPropCapitalAllowances},
  {"ovcnForPropWearTear",     TKind::Money, "10% wear and tear", "", Adjustments, &R::ForPropWearTear},
  {"ovcnCurrentYearLosses",   TKind::Money, "Current year losses", "", Adjustments, &R::CurrentYearLosses},
};

// Uses the same control name as AdditionalInformation but a different member, so the property text
// and the income text stay separate.
const TBinding<F> PropertyInformation[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about the partnership's foreign property income", "", &F::PropertyAdditionalInformation},
};
// clang-format on

// A row is kept by its country.
constexpr TKeepRow Named{TKeepRow::Text, 0};

// The record type is deduced from the column table alone. The identity wrapper keeps the list
// parameter out of deduction, since a lambda passed there would not match TListOf and the call
// would fail to compile. Named points at column 0, so a column table used here must keep Country
// first; with another column in front, rows would be kept by the wrong value.
template <class I, std::size_t C>
void AddGrid(TfEntryForm& page, const char* caption, const char* name,
             const TGridColumnOf<I> (&columns)[C], std::type_identity_t<TListOf<I>> list) {
  AddGridCaption(page, caption);
  page.AddPart<TGridPartOf<I>>(name, columns, GridRows, list, Named);
}

const char* const Interest = "INTEREST AND OTHER SAVINGS INCOME";
const char* const Dividends = "DIVIDENDS";

} // namespace

TfPRForeignUKTax::TfPRForeignUKTax(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRForeignUKTax");
  // The lambda spells out its reference return type because without it a lambda returns a copy,
  // and the grid would not be working on the document's own list.
  AddGrid(*this, Interest, "gridForeignIncomeTaxInterest", TaxColumns,
          [](TTaxDocument& d) -> TPForeignIncomeTaxList& { return Foreign(d).SavingsWithUKTax; });
  AddGrid(*this, Dividends, "gridForeignIncomeTaxDividends", TaxColumns,
          [](TTaxDocument& d) -> TPForeignIncomeTaxList& { return Foreign(d).DividendsWithUKTax; });
  Bind(AdditionalInformation, Foreign);
}

TfPRForeignNoUKTax::TfPRForeignNoUKTax(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRForeignNoUKTax");
  // The template argument picks the heading "Foreign tax" for this grid; the dividend grid below
  // gets "Foreign Tax".
  AddGrid(*this, Interest, "gridForeignIncomeNoTaxInterest", NoTaxColumns<InterestForeignTax>,
          [](TTaxDocument& d) -> TPForeignIncomeNoTaxList& { return Foreign(d).SavingsNoUKTax; });
  AddGrid(*this, Dividends, "gridForeignIncomeNoTaxDividends", NoTaxColumns<DividendForeignTax>,
          [](TTaxDocument& d) -> TPForeignIncomeNoTaxList& { return Foreign(d).DividendsNoUKTax; });
  Bind(NoTaxBindings, Foreign);
  Bind(AdditionalInformation, Foreign);
}

TfPRForeignProperty::TfPRForeignProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRForeignProperty");
  // The bar gets the list and a pointer to the name member, so properties need no name function
  // and no adapter like the one for trades.
  AddPart<TListPartOf<R>>(PropertyBar, Properties, &R::Name);
  Bind(PropertyBindings, Property);
  // Bound through Foreign and not Property, because this one text covers all the properties.
  Bind(PropertyInformation, Foreign);
}
