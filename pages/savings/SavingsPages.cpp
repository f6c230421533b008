/*
 * Builds the savings and investment screens, all stored beneath the Savings record of the
 * document. Single figures use binding tables, some with buttons that open a calculator for the
 * total. Life insurance gains use editable grids instead, where a column table describes the
 * fields of one row and an accessor supplies the list that holds the rows. Several screens mix
 * record types, so their tables are split by record and bound one after another.
 */
#include "SavingsPages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"
#include "shell/TGridPart.h"

namespace {

// Every accessor and lambda in this file starts here, and each returns a reference so that the
// forms and grids change the document and not a copy.
TSavings& Savings(TTaxDocument& d) {
  return d.Income.Savings;
}

// clang-format off
const TBinding<TSavingsBonds> BondBindings[] = {
  {"ovcnOrdAccount",  TKind::Money, "Ordinary account", "", "", &TSavingsBonds::OrdinaryAccount},
  {"ovcnCapBonds",    TKind::Money, "Capital bonds", "", "", &TSavingsBonds::CapitalBonds},
  {"ovcnIncBonds",    TKind::Money, "Income bonds", "", "", &TSavingsBonds::IncomeBonds},
  {"ovcnInvAccount",  TKind::Money, "Investment account", "", "", &TSavingsBonds::InvestmentAccount},
  {"ovcnDepBonds",    TKind::Money, "Deposit bonds", "", "", &TSavingsBonds::DepositBond},
  {"ovcnPenBonds",    TKind::Money, "Pensioners bonds", "", "", &TSavingsBonds::PensionersBond},
  {"ovcnFOAmountAfterTax", TKind::Money, "First Option bonds", "Amount after tax", "", &TSavingsBonds::FirstOptionBonds},
  {"ovcnFixedRateSavingsBond", TKind::Money, "Fixed Rate Savings bonds", "Amount after tax", "", &TSavingsBonds::FixedRateSavingsBond},
};

// Captions have buddies, so a single "&" would be taken as a mnemonic.
const TBinding<TDividends> CompanyDividendBindings[] = {
  {"ovcnUKShareTotalValue", TKind::Money, "Dividends && other qualifying distributions from UK companies", "", "", &TDividends::CompanyDividendsTotal},
};
// A table of its own for one row, because the figure belongs to TUnitTrusts while its neighbours
// on the screen belong to TDividends.
const TBinding<TUnitTrusts> UnitDividendBindings[] = {
  {"ovcnUKDividendTotalValue", TKind::Money, "Dividend distributions from UK authorised unit trusts/OEICs", "", "", &TUnitTrusts::UKDividendsTotal},
};
// The two labels head a pair of columns. They hold no data, so their member pointer is left empty.
// SameRow sets an entry beside the one before it, which makes the order matter: the tax must
// directly follow its amount. The last two rows have no tax figure and start rows of their own.
const TBinding<TDividends> ScripBindings[] = {
  {"lblScripDividends",   TKind::Label, "", "", "", {}, {.Text = "Dividends"}},
  {"lblScripNotionalTax", TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Notional tax"}},
  {"ovcnUKStockTotalValue", TKind::Money, "Scrip / stock dividends from UK companies", "", "", &TDividends::ScripDividendsTotal},
  {"ovcnUKStockTotalTax",   TKind::Money, "", "", "", &TDividends::ScripNotionalTaxTotal, {.SameRow = true}},
  {"ovcnNQDistAmount", TKind::Money, "Non-qualifying distributions - amount of distribution", "", "", &TDividends::NonQualifyingDistributions},
  {"ovcnLWOAmount",    TKind::Money, "Loans written off - amount of loans written off", "", "", &TDividends::LoansWrittenOff},
};
// Follows the layout of the scrip table, amount first and tax beside it, with an empty caption on
// the tax because the label above already names it.
const TBinding<TUnitTrusts> UnitInterestBindings[] = {
  {"lblInterestAfterTax", TKind::Label, "", "", "", {}, {.Text = "Amount after tax"}},
  {"lblInterestTax",      TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Tax deducted"}},
  {"ovcnInterestIncomeTotalValue", TKind::Money, "Interest income from UK authorised unit trusts/OEICs", "", "", &TUnitTrusts::InterestAfterTaxTotal},
  {"ovcnInterestIncomeTotalTax",   TKind::Money, "", "", "", &TUnitTrusts::InterestTaxTotal, {.SameRow = true}},
};

// The third string must match a control in one of the four tables above, whichever record that
// table serves. Where a row has an amount and a tax, the button names the amount.
const TMiniCalcButton DividendButtons[] = {
  {"vrMCUKDividends",    "Click here to total up your dividends from UK companies", "ovcnUKShareTotalValue", "TfMCUKDividends"},
  {"vrMCUKUnitDivis",    "Click here to total up your unit trust dividend distributions", "ovcnUKDividendTotalValue", "TfMCUKDiviUnits"},
  {"vrMCScripDivis",     "Click here to total up your scrip dividends", "ovcnUKStockTotalValue", "TfMCUKScripDividends"},
  {"vrMCInterestIncome", "Click here to total up your unit trust interest", "ovcnInterestIncomeTotalValue", "TfMCInterestUnits"},
};

const char* const BankInterest = "INTEREST FROM UK BANKS, BUILDING SOCIETIES AND DEPOSIT TAKERS";
const char* const OtherIncome = "OTHER INVESTMENT INCOME";

const TBinding<TInterest> InterestBindings[] = {
  {"ovcnInterestPaidGrossTotal", TKind::Money, "Interest where no tax has been deducted", "", BankInterest, &TInterest::GrossTotal},
  {"ovcnInterestPaidNetTotal",   TKind::Money, "Interest where tax has been deducted (amount actually received)", "", BankInterest, &TInterest::NetTotal},
};
// Three separately stored figures: £80 after tax with £20 deducted goes with £100 before tax, but
// nothing on this form derives one from another.
const TBinding<TOtherSavings> OtherBindings[] = {
  {"ovcnOtherNetAmount",   TKind::Money, "Amount after tax", "", OtherIncome, &TOtherSavings::AmountReceivedTotal},
  {"ovcnOtherTaxDeducted", TKind::Money, "Tax deducted", "", OtherIncome, &TOtherSavings::TaxDeductedTotal},
  {"ovcnOtherGrossAmount", TKind::Money, "Amount before tax", "", OtherIncome, &TOtherSavings::GrossAmountTotal},
};
// Draws on both tables above, so it can be added only once both are bound. For the other income
// the button names the amount after tax.
const TMiniCalcButton InterestButtons[] = {
  {"vrMCIntGross", "Click here to total up your interest paid gross", "ovcnInterestPaidGrossTotal", "TfMCIntGross"},
  {"vrMCIntNet",   "Click here to total up your interest paid after tax", "ovcnInterestPaidNetTotal", "TfMCIntNet"},
  {"vrMCOtherSI",  "Click here to total up your other investment income", "ovcnOtherNetAmount", "TfMCSIOther"},
};

// Shared by the three grids so that like columns line up down the page: the first two grids come
// to 260 + 150 + 110 = 520, and the ISA grid, with a second amount, to 670.
constexpr int PolicyWidth = 260;
constexpr int AmountWidth = 150;
constexpr int YearsWidth = 110;

// The policy must stay the first column, as NamedPolicy tests column 0. A row with a gain of 500
// but no policy name is therefore not kept.
const TGridColumnOf<TLifeInsuranceGain> GainColumns[] = {
  {"Policy",                  TKind::Text,        PolicyWidth, &TLifeInsuranceGain::PolicyName, 127},
  {"Amount of gain received", TKind::Money,       AmountWidth, &TLifeInsuranceGain::Gain},
  {"Number of years",         TKind::TinyInteger, YearsWidth,  &TLifeInsuranceGain::Years},
};
// Repeats the columns above because a pointer to a member of TLifeInsuranceGain can't be used on a
// TLifeInsuranceGainNoTax, even where the field names agree.
const TGridColumnOf<TLifeInsuranceGainNoTax> NoTaxColumns[] = {
  {"Policy",                  TKind::Text,        PolicyWidth, &TLifeInsuranceGainNoTax::PolicyName, 127},
  {"Amount of gain received", TKind::Money,       AmountWidth, &TLifeInsuranceGainNoTax::Gain},
  {"Number of years",         TKind::TinyInteger, YearsWidth,  &TLifeInsuranceGainNoTax::Years},
};
// The tax column sits before the years, so the years are column 3 here but column 2 in the other
// grids; anything that refers to a column by number has to allow for that.
const TGridColumnOf<TLifeInsuranceISA> ISAColumns[] = {
  {"Policy",                  TKind::Text,        PolicyWidth, &TLifeInsuranceISA::PolicyName, 127},
  {"Amount of gain received", TKind::Money,       AmountWidth, &TLifeInsuranceISA::Gain},
  {"Tax deducted",            TKind::Money,       AmountWidth, &TLifeInsuranceISA::TaxDeducted},
  {"Number of years",         TKind::TinyInteger, YearsWidth,  &TLifeInsuranceISA::Years},
};

const TBinding<TLifeInsurance> DeficiencyBindings[] = {
  {"ovcnDeficiencyRelief", TKind::Money, "Amount of deficiency relief", "", "", &TLifeInsurance::DeficiencyRelief},
};
// clang-format on

constexpr int LifeInsuranceRows = 49;

// Holds the three lists as well as the deficiency relief, so it serves as the accessor for a Bind
// and as the base of the list accessors below.
TLifeInsurance& Life(TTaxDocument& d) {
  return Savings(d).LifeInsurance;
}
// Hands out the list itself and not a row, since a grid needs the whole collection. The list's
// element type must match the column table it is paired with.
TOwningList<TLifeInsuranceGain>& Gains(TTaxDocument& d) {
  return Life(d).TaxPaidGains;
}
TOwningList<TLifeInsuranceGainNoTax>& GainsNoTax(TTaxDocument& d) {
  return Life(d).NoTaxGains;
}
TOwningList<TLifeInsuranceISA>& VoidISAs(TTaxDocument& d) {
  return Life(d).VoidISAs;
}

// A row is kept when its policy is named.
constexpr TKeepRow NamedPolicy{TKeepRow::Text, 0};

} // namespace

TfSINatSavings::TfSINatSavings(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSINatSavings");
  Bind(BondBindings, [](TTaxDocument& d) -> TSavingsBonds& { return Savings(d).SavingsBonds; });
}

TfSIDiviUnits::TfSIDiviUnits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSIDiviUnits");
  // Named because each accessor is used for two tables. The explicit TRecordOf type states which
  // record those tables must describe.
  const TRecordOf<TDividends> dividends = [](TTaxDocument& d) -> TDividends& {
    return Savings(d).Dividends;
  };
  const TRecordOf<TUnitTrusts> units = [](TTaxDocument& d) -> TUnitTrusts& {
    return Savings(d).UnitTrusts;
  };
  // The calls alternate between the two records to keep company dividends, unit trust dividends,
  // scrip dividends and unit trust interest in that order. Grouping the calls by record would
  // change it.
  Bind(CompanyDividendBindings, dividends);
  Bind(UnitDividendBindings, units);
  Bind(ScripBindings, dividends);
  Bind(UnitInterestBindings, units);
  AddMiniCalcButtons(DividendButtons, RunTotaller);
}

TfSILifeInsurance::TfSILifeInsurance(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSILifeInsurance");
  AddGridCaption(*this, "LIFE INSURANCE GAINS WITH NOTIONAL TAX");
  // The row type, the columns and the list accessor all have to name the same record. The row
  // limit applies to each grid separately, so filling one takes nothing from the others.
  AddPart<TGridPartOf<TLifeInsuranceGain>>("gridLifeInsurance", GainColumns, LifeInsuranceRows,
                                           Gains, NamedPolicy);
  AddGridCaption(*this, "LIFE INSURANCE GAINS WITHOUT NOTIONAL TAX");
  AddPart<TGridPartOf<TLifeInsuranceGainNoTax>>("gridLifeInsuranceNoTax", NoTaxColumns,
                                                LifeInsuranceRows, GainsNoTax, NamedPolicy);
  AddGridCaption(*this, "GAIN ON INSURANCE ISA WHICH HAS BECOME VOID");
  AddPart<TGridPartOf<TLifeInsuranceISA>>("gridLifeInsuranceISA", ISAColumns, LifeInsuranceRows,
                                          VoidISAs, NamedPolicy);
  // Added after the grids because the relief is a single figure for the whole record, not a value
  // of any one policy.
  Bind(DeficiencyBindings, Life);
}

TfSIInterestAndOther::TfSIInterestAndOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfSIInterestAndOther");
  Bind(InterestBindings, [](TTaxDocument& d) -> TInterest& { return Savings(d).Interest; });
  Bind(OtherBindings, [](TTaxDocument& d) -> TOtherSavings& { return Savings(d).OtherSavings; });
  // Last, because its buttons name controls from both of the tables just bound.
  AddMiniCalcButtons(InterestButtons, RunTotaller);
}
