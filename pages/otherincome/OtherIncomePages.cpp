/*
 * Builds the two other income pages almost wholly from tables. A binding row ties a named control
 * to a field of the document's other income record, and the accessor functions tell the form where
 * in the document that record or its list of items lives. The constructors hand tables and
 * accessors to the base form, which does the work of moving values; nothing is calculated here. On
 * the trusts page the button rows refer to controls by name, so those names must agree between the
 * two tables.
 */
#include "OtherIncomePages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"
#include "shell/TGridPart.h"

namespace {

// Returns a reference into the document, so what a page stores through it changes the document
// itself and not a copy.
TOtherIncome& OtherIncome(TTaxDocument& d) {
  return d.Income.OtherIncome;
}
// The list is part of the same record as the losses, so the grid and the loss boxes of one page
// work on a single TOtherIncome.
TOtherIncomeItemList& OtherItems(TTaxDocument& d) {
  return OtherIncome(d).OtherItems;
}

using O = TOtherIncome;

// Headings shared by rows of TrustBindings: the first four rows stand under trusts and the next
// six under estates. The foreign tax and additional information rows have an empty heading and
// belong to neither. Rows of one group carry the same constant, so a change of wording here
// reaches them together.
const char* const Trusts = "INCOME FROM TRUSTS/SETTLEMENTS";
const char* const Estates = "INCOME FROM THE ESTATES OF PEOPLE WHO HAVE DIED";

// clang-format off
const TBinding<O> TrustBindings[] = {
  {"ovcnTBRIncomeReceived",   TKind::Money, "Income receivable from trusts taxed at basic rate", "", Trusts, &O::TrustBasicRateIncome},
  {"ovcnTATIncomeReceived",   TKind::Money, "Income receivable from trusts taxed at the rate applicable to trusts", "", Trusts, &O::TrustRateIncome},
  {"ovcnTLRIncomeReceived",   TKind::Money, "Income receivable from trusts taxed at the lower rate", "", Trusts, &O::TrustSavingsRateIncome},
  {"ovcnTDRIncomeReceived",   TKind::Money, "Income receivable from trusts taxed at the dividend rate", "", Trusts, &O::TrustDividendRateIncome},
  {"ovcnEBRIncomeReceived",   TKind::Money, "Income receivable from estates bearing basic rate tax", "", Estates, &O::EstateBasicRateIncome},
  {"ovcnELRIncomeReceived",   TKind::Money, "Income receivable from estates bearing lower rate tax", "", Estates, &O::EstateSavingsRateIncome},
  {"ovcnEDRIncomeReceived",   TKind::Money, "Income receivable from estates taxed at the dividend rate", "", Estates, &O::EstateDividendRateIncome},
  {"ovcnENRBRIncomeReceived", TKind::Money, "Income receivable from estates bearing non-repayable basic rate tax", "", Estates, &O::EstateNonRepayableBasicRateIncome},
  {"ovcnENRLRIncomeReceived", TKind::Money, "Income receivable from estates bearing non-repayable lower rate tax", "", Estates, &O::EstateNonRepayableSavingsRateIncome},
  {"ovcnENRDRIncomeReceived", TKind::Money, "Income receivable from estates taxed at the non-repayable dividend rate", "", Estates, &O::EstateNonRepayableDividendRateIncome},
  {"ovcnForeignTax",          TKind::Money, "Foreign tax for which tax credit relief not claimed", "", "", &O::ForeignTaxNotClaimed},
  {"vrAddInfo",               TKind::AddInfo, "", "Click here to type in any additional information about your income from trusts and estates", "", &O::AdditionalInformation},
};

// Each hands back its own total only.
const TMiniCalcButton TrustButtons[] = {
  {"vrMCBRTrusts",    "Click here to total up your income from trusts taxed at basic rate", "ovcnTBRIncomeReceived", "TfMCBRTrusts"},
  {"vrMCATTrusts",    "Click here to total up your income from trusts taxed at the rate applicable to trusts", "ovcnTATIncomeReceived", "TfMCATTrusts"},
  {"vrMCLRTrusts",    "Click here to total up your income from trusts taxed at the lower rate", "ovcnTLRIncomeReceived", "TfMCLRTrusts"},
  {"vrMCDRTrusts",    "Click here to total up your income from trusts taxed at the dividend rate", "ovcnTDRIncomeReceived", "TfMCDRTrusts"},
  {"vrMCBREstates",   "Click here to total up your income from estates bearing basic rate tax", "ovcnEBRIncomeReceived", "TfMCBREstates"},
  {"vrMCLREstates",   "Click here to total up your income from estates bearing lower rate tax", "ovcnELRIncomeReceived", "TfMCLREstates"},
  {"vrMCDREstates",   "Click here to total up your income from estates taxed at the dividend rate", "ovcnEDRIncomeReceived", "TfMCDREstates"},
  {"vrMCNRBREstates", "Click here to total up your income from estates bearing non-repayable basic rate tax", "ovcnENRBRIncomeReceived", "TfMCNRBREstates"},
  {"vrMCNRLREstates", "Click here to total up your income from estates bearing non-repayable lower rate tax", "ovcnENRLRIncomeReceived", "TfMCNRLREstates"},
  {"vrMCNRDREstates", "Click here to total up your income from estates taxed at the non-repayable dividend rate", "ovcnENRDRIncomeReceived", "TfMCNRDREstates"},
};

// Each amount is stored as typed; none is worked out from the others.
const TGridColumnOf<TOtherIncomeItem> OtherIncomeColumns[] = {
  {"Source",            TKind::Text,  300, &TOtherIncomeItem::Source, 127},
  {"Amount after tax",  TKind::Money, 130, &TOtherIncomeItem::AmountAfterTax},
  {"Tax deducted",      TKind::Money, 130, &TOtherIncomeItem::TaxDeducted},
  {"Amount before tax", TKind::Money, 130, &TOtherIncomeItem::AmountBeforeTax},
};

// Shared by the three rows below, and by nothing on the trusts page.
const char* const Losses = "LOSSES";

// Three separate amounts as entered: bringing forward 500 and using 200 does not fill in 300 to
// carry forward. The tax year is written into the labels, so it has to be changed by hand for
// another year.
const TBinding<O> LossBindings[] = {
  {"ovcnLossesBroughtForward", TKind::Money, "Losses brought forward", "", Losses, &O::LossesBroughtForward},
  {"ovcnLossesUsed",           TKind::Money, "Earlier years' losses used in 2000-01", "", Losses, &O::LossesUsed},
  {"ovcnLossesSustained",      TKind::Money, "2000-01 losses carried forward", "", Losses, &O::LossesCarriedForward},
};
// clang-format on

constexpr int OtherIncomeRows = 49;
// The 0 is an index into OtherIncomeColumns, where Source comes first. Putting another column in
// front would turn this rule onto that column without any compile error, so change the two
// together.
constexpr TKeepRow NamedSource{TKeepRow::Text, 0};

} // namespace

// Binds twelve rows, ten of them totals with a calculator button. Foreign tax and the additional
// information have no button and are entered directly.
TfOITrusts::TfOITrusts(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOITrusts");
  Bind(TrustBindings, OtherIncome);
  // Comes after Bind because the button rows name controls which that call sets up. One handler,
  // RunTotaller, serves all ten buttons; the last column of a row says which totaller is meant,
  // and the third says which control takes its total. A new total therefore needs a row in both
  // tables.
  AddMiniCalcButtons(TrustButtons, RunTotaller);
}

// Mixes two kinds of content: a grid over a list of items, then single amounts bound to the record
// that holds the list. The caption, grid and losses are added in the order they are meant to be
// read.
TfOIOther::TfOIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOIOther");
  AddGridCaption(*this, "ANY OTHER INCOME");
  AddPart<TGridPartOf<TOtherIncomeItem>>("gridOtherIncome", OtherIncomeColumns, OtherIncomeRows,
                                         OtherItems, NamedSource);
  Bind(LossBindings, OtherIncome);
}
