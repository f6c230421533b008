/*
 * Builds the savings, dividend and other income pages of the partnership return. Tables tie the
 * controls to four records under Savings, and each page binds its tables with the function that
 * finds the matching record. Each page then adds buttons that open a totaller through RunTotaller,
 * linking a button to a money field and a totaller page by their names. Those names are plain
 * strings, so renaming a control in a binding table means renaming it in the button table as well.
 */
#include "SavingsPages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"

namespace {

using D = TPDividends;
using U = TPUnitTrusts;
using I = TPInterest;
using O = TPOtherIncome;

// Common root of the four functions below, so a move of the savings record in the document needs a
// change here alone.
TPSavings& Savings(TTaxDocument& d) {
  return d.Partnership.Savings;
}
TPDividends& Dividends(TTaxDocument& d) {
  return Savings(d).Dividends;
}
TPUnitTrusts& UnitTrusts(TTaxDocument& d) {
  return Savings(d).UnitTrusts;
}
TPInterest& Interest(TTaxDocument& d) {
  return Savings(d).Interest;
}
TPOtherIncome& OtherIncome(TTaxDocument& d) {
  return Savings(d).OtherIncome;
}

// clang-format off
// Captions have buddies, so a single "&" would be taken as a mnemonic.
const TBinding<D> CompanyDividendBindings[] = {
  {"lblDividends",          TKind::Label, "", "", "", {}, {.Text = "Dividends"}},
  {"lblScripNotionalTax",   TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Notional tax"}},
  {"ovcnUKShareTotalValue", TKind::Money, "Dividends && other qualifying distributions from UK companies", "", "", &D::UKShareTotalValue},
};
// A table can point into one record type only. As the dividends page alternates between the
// dividend and the unit trust record, its rows are split into five tables.
const TBinding<U> UnitDividendBindings[] = {
  {"ovcnUKDividendTotalValue", TKind::Money, "Dividend distributions from UK authorised unit trusts/OEICs", "", "", &U::UKDividendTotalValue},
};
// The second field has no caption of its own and shares the row of the first. Its heading,
// "Notional tax", is a label in CompanyDividendBindings, so the two tables have to stay on the
// same page and in that order.
const TBinding<D> ScripBindings[] = {
  {"ovcnUKStockTotalValue", TKind::Money, "Scrip / stock dividends from UK companies", "", "", &D::UKStockTotalValue},
  {"ovcnUKStockTotalTax",   TKind::Money, "", "", "", &D::UKStockTotalTax, {.SameRow = true}},
};
// The labels have empty braces in place of a member because they store nothing, and their wording
// goes in Text, not in the caption. They head the value and tax fields in the same order.
const TBinding<U> UnitInterestBindings[] = {
  {"lblInterestAfterTax", TKind::Label, "", "", "", {}, {.Text = "Amount after tax"}},
  {"lblInterestTax",      TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Tax deducted"}},
  {"ovcnInterestIncomeTotalValue", TKind::Money, "Interest income from UK authorised unit trusts/OEICs", "", "", &U::InterestIncomeTotalValue},
  {"ovcnInterestIncomeTotalTax",   TKind::Money, "", "", "", &U::InterestIncomeTotalTax, {.SameRow = true}},
};
const TBinding<D> DistributionBindings[] = {
  {"ovcnNQDistAmount", TKind::Money, "Non-qualifying distributions - amount of distribution", "", "", &D::NQDistAmount},
  {"ovcnLWOAmount",    TKind::Money, "Loans written off - amount of loans written off", "", "", &D::LWOAmount},
};

// Each entry gives the button, its hint, the money field it belongs to and the totaller page. For
// scrip dividends and unit trust interest the field named is the value, not the tax beside it.
const TMiniCalcButton DividendButtons[] = {
  {"vrMCUKDividends",    "Click here to total up the partnership's dividends from UK companies", "ovcnUKShareTotalValue", "TfPRMCUKDividends"},
  {"vrMCUKUnitDivis",    "Click here to total up the partnership's unit trust dividend distributions", "ovcnUKDividendTotalValue", "TfPRMCUKDiviUnits"},
  {"vrMCScripDivis",     "Click here to total up the partnership's scrip dividends", "ovcnUKStockTotalValue", "TfPRMCScripDividends"},
  {"vrMCInterestIncome", "Click here to total up the partnership's unit trust interest", "ovcnInterestIncomeTotalValue", "TfPRMCInterestUnits"},
};

const char* const Taxed = "INTEREST FROM WHICH UK TAX HAS BEEN DEDUCTED";
const char* const Untaxed = "INTEREST WHERE NO TAX HAS BEEN DEDUCTED";

// The three labels share a row and so do the three amounts under them, so both must keep the order
// after tax, tax, before tax. The amounts are separate members: 80, 20 and 100 are three stored
// values, and nothing in the table derives one from the others. The tax control's name has a small
// t in "Incometax" where the member has a capital, so a lookup by name must use that spelling.
const TBinding<I> InterestBindings[] = {
  {"ovcnInterestPaidNetTotal", TKind::Money, "Interest where tax has been deducted (amount actually received)", "", Taxed, &I::InterestPaidNetTotal},
  {"ovcnNatSavFirstOption",    TKind::Money, "National Savings FIRST Option and Fixed Rate Savings Bonds", "", Taxed, &I::NatSavFirstOption},
  {"lblOtherAfterTax",  TKind::Label, "", "", Taxed, {}, {.Text = "Amount after tax"}},
  {"lblOtherTax",       TKind::Label, "", "", Taxed, {}, {.SameRow = true, .Text = "Tax deducted"}},
  {"lblOtherBeforeTax", TKind::Label, "", "", Taxed, {}, {.SameRow = true, .Text = "Amount before tax"}},
  {"ovcnOtherInvestmentIncomeNet",         TKind::Money, "Other investment income with tax deducted", "", Taxed, &I::OtherInvestmentIncomeNet},
  {"ovcnOtherInvestmentIncometaxDeducted", TKind::Money, "", "", Taxed, &I::OtherInvestmentIncomeTaxDeducted, {.SameRow = true}},
  {"ovcnOtherInvestmentIncomeGross",       TKind::Money, "", "", Taxed, &I::OtherInvestmentIncomeGross, {.SameRow = true}},
  {"ovcpfReturnPeriodBegins", TKind::Date, "Return period begins ", "", Untaxed, &I::ReturnPeriodBegins},
  {"ovcpfReturnPeriodEnds",   TKind::Date, "and ends ", "", Untaxed, &I::ReturnPeriodEnds, {.SameRow = true}},
  {"ovcnBankAndBuildingSocietyGrossTotal", TKind::Money, "Bank and building society interest paid gross", "", Untaxed, &I::BankAndBuildingSocietyGrossTotal},
  {"ovcnNationalSavingsGrossTotal", TKind::Money, "National Savings interest paid gross", "", Untaxed, &I::NationalSavingsGrossTotal},
  {"ovcnOtherSavingsGrossTotal",    TKind::Money, "Other savings income paid gross", "", Untaxed, &I::OtherSavingsGrossTotal},
};

// Five fields have a totaller. The FIRST Option amount has none, nor have the tax and before-tax
// amounts of other investment income.
const TMiniCalcButton InterestButtons[] = {
  {"vrMCInterestNet", "Click here to total up the partnership's interest paid after tax", "ovcnInterestPaidNetTotal", "TfPRMCInterestPaidNet"},
  {"vrMCOtherInvestmentIncomeNet", "Click here to total up the partnership's other investment income with tax deducted", "ovcnOtherInvestmentIncomeNet", "TfPRMCOtherInterestNet"},
  {"vrMCBankAndBuildingSocietyGross", "Click here to total up the partnership's bank and building society interest paid gross", "ovcnBankAndBuildingSocietyGrossTotal", "TfPRMCBuildingSocietyGrossInterest"},
  {"vrMCNationalSavingsGross", "Click here to total up the partnership's National Savings interest paid gross", "ovcnNationalSavingsGrossTotal", "TfPRMCNationalSavings"},
  {"vrMCOtherSavingsGross", "Click here to total up the partnership's other savings income paid gross", "ovcnOtherSavingsGrossTotal", "TfPRMCOtherSavingsGross"},
};

const char* const OtherTaxed = "OTHER INCOME RECEIVED WITH UK TAX DEDUCTED";
const char* const OtherUntaxed = "OTHER INCOME RECEIVED WITHOUT UK TAX DEDUCTED";

// The return period here is stored with the other income, separately from the one on the interest
// page, so changing one leaves the other alone.
const TBinding<O> OtherBindings[] = {
  {"ovcnOtherIncomeNetTotal",         TKind::Money, "Amount after tax", "", OtherTaxed, &O::OtherIncomeNetTotal},
  {"ovcnOtherIncomeTaxDeductedTotal", TKind::Money, "Tax deducted", "", OtherTaxed, &O::OtherIncomeTaxDeductedTotal},
  {"ovcnOtherIncomeGrossTotal",       TKind::Money, "Amount before tax", "", OtherTaxed, &O::OtherIncomeGrossTotal},
  {"ovcpfOIReturnPeriodBegins", TKind::Date,  "Return period begins ", "", OtherUntaxed, &O::OIReturnPeriodBegins},
  {"ovcpfOIReturnPeriodEnds",   TKind::Date,  "and ends ", "", OtherUntaxed, &O::OIReturnPeriodEnds, {.SameRow = true}},
  {"ovcnOIProfit",              TKind::Money, "Profit", "", OtherUntaxed, &O::OIProfit},
  {"ovcnOILoss",                TKind::Money, "Loss", "", OtherUntaxed, &O::OILoss},
};

// Of the three taxed amounts only the one after tax is named, so the button belongs to that field.
const TMiniCalcButton OtherButtons[] = {
  {"vrMCPartOther", "Click here to total up the partnership's other income received with tax deducted", "ovcnOtherIncomeNetTotal", "TfPRMCOtherInvestmentIncomePaidNet"},
};
// clang-format on

} // namespace

TfPRSIDividends::TfPRSIDividends(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRSIDividends");
  // The calls alternate between the two records to keep the fields in page order. Each table must
  // go with its own function, since a table of TPDividends members cannot be applied to a
  // TPUnitTrusts record.
  Bind(CompanyDividendBindings, Dividends);
  Bind(UnitDividendBindings, UnitTrusts);
  Bind(ScripBindings, Dividends);
  Bind(UnitInterestBindings, UnitTrusts);
  Bind(DistributionBindings, Dividends);
  // Comes after the Bind calls because the buttons refer by name to fields those calls set up.
  AddMiniCalcButtons(DividendButtons, RunTotaller);
}

TfPRSIInterest::TfPRSIInterest(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRSIInterest");
  Bind(InterestBindings, Interest);
  AddMiniCalcButtons(InterestButtons, RunTotaller);
}

TfPROther::TfPROther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPROther");
  // One record serves both the taxed and the untaxed group, so a single call binds the whole page.
  Bind(OtherBindings, OtherIncome);
  AddMiniCalcButtons(OtherButtons, RunTotaller);
}
