/*
 * Builds seven pages over the list of partnerships kept in the document's income. The details page
 * can add, name and delete partnerships; the other six only choose one, through a selector they
 * have in common. List part, selectors and rows all start from the same list, and Partner returns
 * its current entry, so a choice made on one page decides whose figures the others show. All the
 * rows point into one record type, TIndPartner, which is why pages can share fields such as the
 * untaxed basis period.
 */
#include "PartnershipPages.h"

#include "model/TTaxDocument.h"
#include "shell/TItemSelector.h"

namespace {

// The one place that says where the list lives. The list part and the selectors are given this
// function, not the list, and its reference lets them change the document's list in place.
TOwningList<TIndPartner>& Partnerships(TTaxDocument& d) {
  return d.Income.Partnerships;
}
// Serves as the accessor for the Bind calls below. It finds the current entry anew at each call,
// so the tables need no change when another partnership is chosen; a reference kept across a
// change of selection would still point at the earlier partnership.
TIndPartner& Partner(TTaxDocument& d) {
  return Partnerships(d).Current();
}

using P = TIndPartner;

// Has the same control name as the selector below. The two do not meet, because the details page
// uses only this bar and the other six pages only the selector.
const TListBar PartnershipBar{"cbPartnershipName",
                              "Partnership name",
                              "",
                              "vrAdd",
                              "Click here to add another partnership",
                              "vrDelete",
                              "Click here to delete this partnership",
                              "partnership",
                              "name"};

// The closing false means that looking at another partnership does not mark the document.
const TSelectorBar PartnershipSelector{"cbPartnershipName", "Partnership name",
                                       "Choose the partnership whose figures this page shows",
                                       false};

const char* const Class4 = "ADJUSTMENTS TO PROFITS FOR CLASS 4 NIC PURPOSES";
// Heads the two dates that the property, foreign income and other untaxed income pages have in
// common.
const char* const BasisPeriod = "INCOME TAX BASIS PERIOD";
// A label, not a heading: it is repeated on three rows of TaxedBindings and three of
// ForeignBindings, where only the heading and the control name tell one such row from another.
const char* const NoRelief = "Foreign tax for which tax credit relief not claimed";
// Goes in the hint column of the three carry-forward rows for property, other foreign income and
// other UK income. The carry-forward row on the losses page has no such hint.
const char* const WorkedOut = "May be left blank for the program to work out";

// clang-format off
const TBinding<P> DetailsBindings[] = {
  {"edReferenceNo",       TKind::Text,  "Reference number", "", "", &P::ReferenceNumber},
  {"edTradeProfession",   TKind::Text,  "Trade/profession", "", "", &P::TradeProfession},
  {"ovcpfDateAppointed",  TKind::Date,  "Date appointed if during 2000-01", "", "", &P::DateAppointed},
  {"ovcpfDateLeft",       TKind::Date,  "Date left if during 2000-01", "", "", &P::DateLeft},
  {"ovcpfBasisPeriodStart", TKind::Date, "Basis period start", "", "", &P::BasisPeriodStart},
  {"ovcpfBasisPeriodEnd", TKind::Date,  "Basis period end", "", "", &P::BasisPeriodEnd},
  {"ovcnAmountsNeeded",   TKind::Money, "Amounts not in partnership accounts needed to calculate your taxable profit", "", "", &P::AmountsNeeded},
  {"vcbDefermentApplies", TKind::Flag,  "Click here if exempt from Class 4 NICs or a deferment applies", "", "", &P::Class4Exception},
  {"vrAddInfo",           TKind::AddInfo, "", "Click here to type in any additional information about this partnership", "", &P::AdditionalInformation},
};

// The basis period and farmer's averaging adjustments take AdjustmentRule, while the cash
// accounting adjustment keeps the plain Money handling, so the word "adjustment" in a label does
// not settle which rule a row has. The last three rows stand under the Class 4 heading and have
// NIC fields of their own, apart from the income tax figures above them.
const TBinding<P> ProfitBindings[] = {
  {"ovcnShareOfProfits",      TKind::Money, "Your share of profits for tax purposes", "", "", &P::ShareOfProfits},
  {"ovcnAdjustmentDiffers",   TKind::Money, "Adjustment if your basis period differs from partnership's accounting period", "", "", &P::AdjustmentDiffers, {.Rule = &AdjustmentRule}},
  {"ovcnFarmersAveraging",    TKind::Money, "Adjustment for farmer's averaging", "", "", &P::FarmersAveraging, {.Rule = &AdjustmentRule}},
  {"ovcnAdjustmentOnTransitionFromCashAccounting", TKind::Money, "Adjustment on transition from cash accounting", "", "", &P::CashAccountingAdjustment},
  {"ovcnForeignTaxDeduction", TKind::Money, "Foreign tax deductions", "", "", &P::ForeignTaxDeduction},
  {"ovcnOverlapReliefBF",     TKind::Money, "Overlap profit brought forward", "", "", &P::OverlapReliefBroughtForward},
  {"ovcnOverlapReliefUsed",   TKind::Money, "Overlap relief used this year", "", "", &P::OverlapReliefUsed},
  {"ovcnCYLossesFromOtherBusinesses", TKind::Money, "2000-01 losses from other businesses", "", Class4, &P::NICLossesFromOtherBusinesses},
  {"ovcnCYOtherAdjustments",  TKind::Money, "Other 2000-01 adjustments", "", Class4, &P::NICOtherAdjustments},
  {"ovcnAdjustmentsBroughtForward", TKind::Money, "Losses and adjustments brought forward", "", Class4, &P::NICAdjustmentsBroughtForward},
};

// Each figure is a field of its own. The table only ties controls to fields and derives nothing,
// so the offset, the carry back and the carry forward are three separate entries beside the
// allowable loss.
const TBinding<P> LossBindings[] = {
  {"ovcnAllowableLoss",    TKind::Money, "Allowable loss for 2000-01", "", "", &P::AllowableLoss},
  {"ovcnShareOfSC60",      TKind::Money, "Share of C1S25 subcontractor's deductions", "", "", &P::ShareOfSC60},
  {"ovcnOtherTaxDeducted", TKind::Money, "Share of any other tax deducted from trading income", "", "", &P::OtherTaxDeducted},
  {"ovcnLossOffset",       TKind::Money, "Loss offset against other income for 2000-2001", "", "", &P::LossOffset},
  {"ovcnLossCarryBack",    TKind::Money, "Loss to carry back", "", "", &P::LossCarryBack},
  {"ovcnLossesBF",         TKind::Money, "Losses brought forward", "", "", &P::LossesBroughtForward},
  {"ovcnLossesCF",         TKind::Money, "Losses to carry forward", "", "", &P::LossCarryForward},
};

// The headings are written out on each row, so rows meant to stand together need exactly the same
// text and must stay next to each other. Each of the first three headings pairs a share of income
// with the foreign tax on it for which no credit relief is claimed; the last gathers the tax
// already paid.
const TBinding<P> TaxedBindings[] = {
  {"ovcnDividendShare",           TKind::Money, "Share of dividend income", "", "DIVIDEND INCOME", &P::DividendShare},
  {"ovcnDividendForeignTaxNoTCR", TKind::Money, NoRelief, "", "DIVIDEND INCOME", &P::DividendForeignTaxNoTCR},
  {"ovcnSIShare",                 TKind::Money, "Share of taxed interest", "", "SAVINGS INCOME", &P::SavingsShare},
  {"ovcnSIForeignTaxNoTCR",       TKind::Money, NoRelief, "", "SAVINGS INCOME", &P::SavingsForeignTaxNoTCR},
  {"ovcnOTIShare",                TKind::Money, "Share of income", "", "OTHER TAXED INCOME", &P::OtherTaxedIncomeShare},
  {"ovcnOTITaxNoTCR",             TKind::Money, NoRelief, "", "OTHER TAXED INCOME", &P::OtherTaxedIncomeTaxNoTCR},
  {"ovcnTAPShareTaxCredits",      TKind::Money, "Share of tax credits", "", "TAX ALREADY PAID", &P::ShareTaxCredits},
  {"ovcnTAPShareNotionalIncomeTax", TKind::Money, "Share of notional income tax", "", "TAX ALREADY PAID", &P::ShareNotionalIncomeTax},
  {"ovcnTAPShareOtherTaxDeducted", TKind::Money, "Share of other tax deducted", "", "TAX ALREADY PAID", &P::ShareOtherTaxDeducted},
};

// The three untaxed-income pages share these two dates.
const TBinding<P> UntaxedBasisPeriod[] = {
  {"ovcpfUntaxedBasisPeriodStart", TKind::Date, "Start", "", BasisPeriod, &P::UntaxedBasisPeriodStart},
  {"OvcpfUntaxedBasisPeriodEnd",   TKind::Date, "End", "", BasisPeriod, &P::UntaxedBasisPeriodEnd},
};

const char* const Property = "INCOME FROM UK LAND AND PROPERTY";
const char* const Holiday = "LOSSES ON FURNISHED HOLIDAY LETTINGS";

// Two kinds of loss meet here: the property rows, and the holiday letting rows under their own
// heading. Their fields start with LP because the record also has an AllowableLoss and other loss
// fields for the trade, which the losses page binds; mixing the two sets up would overwrite the
// trade's figures.
const TBinding<P> PropertyBindings[] = {
  {"ovcnAllocatedProfit",           TKind::Money, "Allocated profit", "", Property, &P::LPAllocatedProfit},
  {"ovcnAllocatedLoss",             TKind::Money, "Allocated loss", "", Property, &P::LPAllocatedLoss},
  {"ovcnLandAndPropertyAdjustment", TKind::Money, "Adjustment", "", Property, &P::LPAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnLossBroughtForward",        TKind::Money, "Loss brought forward", "", Property, &P::LPLossBroughtForward},
  {"ovcnLossToCarryForward",        TKind::Money, "Loss to carry forward", WorkedOut, Property, &P::LPLossToCarryForward},
  {"ovcnLandAndPropertyAllowableLoss", TKind::Money, "Allowable loss", "", Holiday, &P::LPAllowableLoss},
  {"ovcnLossSetAgainstOtherProperty", TKind::Money, "Loss to set against other property income", "", Holiday, &P::LPLossSetAgainstOtherProperty},
  {"ovcnLossSetAgainstOtherIncome", TKind::Money, "Loss to set against other income for 2000-01", "", Holiday, &P::LPLossSetAgainstOtherIncome},
  {"ovcnLandAndPropertyLossToCarryBack", TKind::Money, "Loss to carry back", "", Holiday, &P::LPLossToCarryBack},
};

const char* const ForeignSavings = "INCOME FROM FOREIGN SAVINGS";
const char* const Offshore = "INCOME FROM OFFSHORE FUNDS";
const char* const OtherForeign = "OTHER UNTAXED FOREIGN INCOME";

// "Allocated income" and "Adjustment" appear under two headings, so a row has to be identified by
// its control name or field and not by its label. The last group keeps profit and loss apart, each
// with its own adjustment, where the first two have a single income figure. All four adjustments
// take AdjustmentRule.
const TBinding<P> ForeignBindings[] = {
  {"ovcnPIFIAllocatedIncome",   TKind::Money, "Allocated income", "", ForeignSavings, &P::ForeignSavingsAllocatedIncome},
  {"ovcnPIFIAdjustment",        TKind::Money, "Adjustment", "", ForeignSavings, &P::ForeignSavingsAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnPIFINoTCR",             TKind::Money, NoRelief, "", ForeignSavings, &P::ForeignSavingsTaxNoTCR},
  {"ovcnPIFIOFAllocatedIncome", TKind::Money, "Allocated income", "", Offshore, &P::OffshoreFundsAllocatedIncome},
  {"ovcnPIFIOFAdjustment",      TKind::Money, "Adjustment", "", Offshore, &P::OffshoreFundsAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnPIFIOFNoTCR",           TKind::Money, NoRelief, "", Offshore, &P::OffshoreFundsTaxNoTCR},
  {"ovcnPIOUFIAllocatedProfit", TKind::Money, "Allocated profit", "", OtherForeign, &P::OtherForeignAllocatedProfit},
  {"ovcnPIOUFIAdjustmentToProfit", TKind::Money, "Adjustment to profit", "", OtherForeign, &P::OtherForeignAdjustmentToProfit, {.Rule = &AdjustmentRule}},
  {"ovcnPIOUFIAllocatedLoss",   TKind::Money, "Allocated loss", "", OtherForeign, &P::OtherForeignAllocatedLoss},
  {"ovcnPIOUFIAdjustmentToLoss", TKind::Money, "Adjustment to loss", "", OtherForeign, &P::OtherForeignAdjustmentToLoss, {.Rule = &AdjustmentRule}},
  {"ovcnPIOUFINoTCR",           TKind::Money, NoRelief, "", OtherForeign, &P::OtherForeignTaxNoTCR},
  {"ovcnPIOUFILossBroughtForward", TKind::Money, "Loss brought forward", "", OtherForeign, &P::OtherForeignLossBroughtForward},
  {"ovcnPIOUFILossCarriedForward", TKind::Money, "Loss carried forward", WorkedOut, OtherForeign, &P::OtherForeignLossCarriedForward},
};

const char* const UKSavings = "UNTAXED INCOME FROM UK SAVINGS";
const char* const OtherUK = "OTHER UNTAXED UK INCOME";

// The two overlap rows have no heading and come before both groups. UK savings has only an income
// and its adjustment, while the other UK income also has a loss, an adjustment to that loss, and
// losses brought and carried forward.
const TBinding<P> OtherUntaxedBindings[] = {
  {"ovcnPIUTOtherOverlapProfitBroughtForward", TKind::Money, "Overlap profit brought forward", "", "", &P::OtherOverlapProfitBroughtForward},
  {"ovcnPIUTOtherOverlapReliefUsedThisYear", TKind::Money, "Overlap relief used this year", "", "", &P::OtherOverlapReliefUsed},
  {"ovcnPIUTUKSavingsAllocatedIncome", TKind::Money, "Allocated income", "", UKSavings, &P::UKSavingsAllocatedIncome},
  {"ovcnPIUTUKSavingsAdjustment",      TKind::Money, "Adjustment", "", UKSavings, &P::UKSavingsAdjustment, {.Rule = &AdjustmentRule}},
  {"ovcnPIUTOtherUKAllocatedIncome",   TKind::Money, "Allocated income", "", OtherUK, &P::OtherUKAllocatedIncome},
  {"ovcnPIUTOtherUKAdjustmentToIncome", TKind::Money, "Adjustment to income", "", OtherUK, &P::OtherUKAdjustmentToIncome, {.Rule = &AdjustmentRule}},
  {"ovcnPIUTOtherUKAllocatedLoss",     TKind::Money, "Allocated loss", "", OtherUK, &P::OtherUKAllocatedLoss},
  {"ovcnPIUTOtherUKAdjustmentToLoss",  TKind::Money, "Adjustment to loss", "", OtherUK, &P::OtherUKAdjustmentToLoss, {.Rule = &AdjustmentRule}},
  {"ovcnPIUTOtherUKLossBroughtForward", TKind::Money, "Loss brought forward", "", OtherUK, &P::OtherUKLossBroughtForward},
  {"ovcnPIUTOtherUKLossCarriedForward", TKind::Money, "Loss carried forward", WorkedOut, OtherUK, &P::OtherUKLossCarriedForward},
};
// clang-format on

void SelectPartnership(TfEntryForm& page, const char* name) {
  // Does the two things the six choosing pages have in common. Call it before Bind, so that the
  // selector is added ahead of the figures it governs.
  page.setObjectName(name);
  // Lists the partnerships by the same PartnershipName that the details page edits, so there is no
  // second copy of the name to keep in step.
  page.AddPart<TItemSelectorOf<P>>(PartnershipSelector, Partnerships, &P::PartnershipName);
}

} // namespace

TfPIPartnershipDetails::TfPIPartnershipDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPIPartnershipDetails");
  // The list part looks after PartnershipName, which is why the details table has no row for the
  // name.
  AddPart<TListPartOf<P>>(PartnershipBar, Partnerships, &P::PartnershipName);
  Bind(DetailsBindings, Partner);
}

TfPIProfits::TfPIProfits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  // The selector and the rows below work on the same list: the first moves its current position,
  // and Partner reads the entry found there.
  SelectPartnership(*this, "TfPIProfits");
  Bind(ProfitBindings, Partner);
}

TfPILossesDeductions::TfPILossesDeductions(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  SelectPartnership(*this, "TfPILossesDeductions");
  Bind(LossBindings, Partner);
}

TfPITaxedIncome::TfPITaxedIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  SelectPartnership(*this, "TfPITaxedIncome");
  Bind(TaxedBindings, Partner);
}

TfPIUTILandAndProperty::TfPIUTILandAndProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  SelectPartnership(*this, "TfPIUTILandAndProperty");
  // Bound ahead of the property rows so that the dates come first. They are single fields of the
  // partnership, so dates entered here are also the ones on the foreign income and other untaxed
  // income pages.
  Bind(UntaxedBasisPeriod, Partner);
  Bind(PropertyBindings, Partner);
}

TfPIUTIForeignIncome::TfPIUTIForeignIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  SelectPartnership(*this, "TfPIUTIForeignIncome");
  // The same dates as on the property page, not a basis period of its own for foreign income;
  // giving this page separate dates would need new fields in the record.
  Bind(UntaxedBasisPeriod, Partner);
  Bind(ForeignBindings, Partner);
}

TfPIUTIOther::TfPIUTIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  SelectPartnership(*this, "TfPIUTIOther");
  // As on the other two untaxed pages, the dates come first; a row added to that shared table
  // appears on all three.
  Bind(UntaxedBasisPeriod, Partner);
  Bind(OtherUntaxedBindings, Partner);
}
