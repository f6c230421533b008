// What the accounts pages of a self-employed business and of a partnership
// trade share: the VAT choice of the turnover page, the expense grid's rows,
// and the balance sheet with its four totals.
#pragma once

#include "model/BusinessAccounts.h"
#include "shell/TGridPart.h"

#include <functional>
#include <vector>

// clang-format off
inline constexpr char NoGroup[] = "";
inline constexpr char LargeTurnover[] =
    "IF YOUR ANNUAL TURNOVER IS \xC2\xA3" "15,000 OR MORE YOU MUST ALSO COMPLETE THIS BOX";

// "Registered for VAT" is not stored: it shows ticked when either answer is
// 1. The tick enables the two answers; unticking clears them, so the next
// store writes 0 into both.
template <class R, int R::*Includes, int R::*Excludes, const char* Group>
inline const TBinding<R> VATChoiceBindings[] = {
    {"vcbVATRegistered", TKind::Flag, "Click here if this business is registered for VAT", "", Group, {}},
    {"lblVATFigures", TKind::Label, "", "", Group, {}, {.Width = 400, .Text = "Do the figures on this screen and the expenses screen:"}},
    {"vrbIncludeVAT", TKind::Option, "include VAT?", "", Group, Includes},
    {"vrbExcludeVAT", TKind::Option, "exclude VAT?", "", Group, Excludes},
};

// clang-format on

class TfTurnoverPage : public TfEntryForm {
  Q_OBJECT
protected:
  using TfEntryForm::TfEntryForm;

  template <class R, int R::*Includes, int R::*Excludes, const char* Group>
  void BindVATChoice(TRecordOf<R> record) {
    Bind(VATChoiceBindings<R, Includes, Excludes, Group>, record);
    AddDependency("vcbVATRegistered", {"lblVATFigures", "vrbIncludeVAT", "vrbExcludeVAT"}, true);
    Registered = [record](TTaxDocument& doc) {
      const R& r = record(doc);
      return r.*Includes == 1 || r.*Excludes == 1;
    };
  }
  void Loaded() override;

private:
  std::function<bool(TTaxDocument&)> Registered;
};

// clang-format off
// The total for small accounts above the expense grid.
template <class R, double R::*Total>
inline const TBinding<R> ExpenseTotalBindings[] = {
    {"ovcnTotExpenses", TKind::Money, "If your annual turnover is below \xC2\xA3" "15,000 enter your total expenses here ", "", "", Total},
    {"lblExpenseLines", TKind::Label, "", "", "", {}, {.Width = 560, .Text = "If your annual turnover is \xC2\xA3" "15,000 or more enter the details in the table below:"}},
};

// clang-format on

// The sixteen expense categories in stored order, each as its heading and
// its disallowable part beside its total.
std::vector<TFixedRowOf<TExpenseTable>> ExpenseRows();
// The heading column, then the two amounts, which may be negative.
std::vector<TGridColumn> ExpenseColumns(const char* headingTitle);

// clang-format off
// Each kind of asset as a row: the allowance claimed beside the balancing
// charge.
template <const char* CarsCaption>
inline const TBinding<TCapitalAllowances> CapitalAllowanceBindings[] = {
    {"lblCapitalAllowances",  TKind::Label, "", "", "", {}, {.Text = "Capital allowances"}},
    {"lblBalancingCharges",   TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Balancing charges"}},
    {"ovcnCapAllMotorCars",   TKind::Money, CarsCaption, "", "", &TCapitalAllowances::CapAllMotorCars},
    {"ovcnBalChaMotorCars",   TKind::Money, "", "", "", &TCapitalAllowances::BalChaMotorCars, {.SameRow = true}},
    {"ovcnCapAllOtherPlant",  TKind::Money, "Other business plant and machinery", "", "", &TCapitalAllowances::CapAllOtherPlant},
    {"ovcnBalChaOtherPlant",  TKind::Money, "", "", "", &TCapitalAllowances::BalChaOtherPlant, {.SameRow = true}},
    {"ovcnCapAllAgriculture", TKind::Money, "Agricultural or Industrial Buildings Allowance", "", "", &TCapitalAllowances::CapAllAgriculture},
    {"ovcnBalChaAgriculture", TKind::Money, "", "", "", &TCapitalAllowances::BalChaAgriculture, {.SameRow = true}},
    {"ovcnCapAllOther",       TKind::Money, "Other capital allowances claimed", "", "", &TCapitalAllowances::CapAllOther},
    {"ovcnBalChaOther",       TKind::Money, "", "", "", &TCapitalAllowances::BalChaOther, {.SameRow = true}},
};

// The thirteen amounts in three groups, a total under each of the first two
// and the balance at the end of the period under the third.
template <const char* CapitalGroup>
inline const TBinding<TBalanceSheet> BalanceSheetBindings[] = {
    {"ovcnPlant",            TKind::Money, "Plant, machinery and motor vehicles", "", "ASSETS", &TBalanceSheet::Plant},
    {"ovcnOtherFixedAssets", TKind::Money, "Other fixed assets (premises, goodwill, investments etc)", "", "ASSETS", &TBalanceSheet::OtherFixedAssets},
    {"ovcnWorkInProgress",   TKind::Money, "Stock and work in progress", "", "ASSETS", &TBalanceSheet::WorkInProgress},
    {"ovcnDebtors",          TKind::Money, "Debtors/prepayments/other current assets", "", "ASSETS", &TBalanceSheet::Debtors},
    {"ovcnBankBalance",      TKind::Money, "Bank/building society balances", "", "ASSETS", &TBalanceSheet::BankBalance},
    {"ovcnCashInHand",       TKind::Money, "Cash in hand", "", "ASSETS", &TBalanceSheet::CashInHand},
    {"lblTotalAssets",       TKind::Label, "Total assets", "", "ASSETS", {}, {.Text = "\xC2\xA3" "0.00"}},
    {"ovcnTradeCreditors",   TKind::Money, "Trade creditors/accruals", "", "LIABILITIES", &TBalanceSheet::TradeCreditors},
    {"ovcnLoans",            TKind::Money, "Loans and overdrawn bank accounts", "", "LIABILITIES", &TBalanceSheet::Loans},
    {"ovcnOtherLiabilities", TKind::Money, "Other liabilities", "", "LIABILITIES", &TBalanceSheet::OtherLiabilities},
    {"lblTotalLiabilities",  TKind::Label, "Total liabilities", "", "LIABILITIES", {}, {.Text = "\xC2\xA3" "0.00"}},
    {"lblNetBusinessAssets", TKind::Label, "Net business assets", "", "LIABILITIES", {}, {.Text = "\xC2\xA3" "0.00"}},
    {"ovcnBalanceAtStart",   TKind::Money, "Balance at start of period", "", CapitalGroup, &TBalanceSheet::BalanceAtStart, {.Rule = &SignedMoneyRule}},
    {"ovcnNetProfitLoss",    TKind::Money, "Net profit/loss", "", CapitalGroup, &TBalanceSheet::NetProfitLoss, {.Rule = &SignedMoneyRule}},
    {"ovcnCapitalIntroduced", TKind::Money, "Capital introduced", "", CapitalGroup, &TBalanceSheet::CapitalIntroduced},
    {"ovcnDrawings",         TKind::Money, "Drawings", "", CapitalGroup, &TBalanceSheet::Drawings},
    {"lblBalanceAtEndOfPeriod", TKind::Label, "Balance at end of period", "", CapitalGroup, {}, {.Text = "\xC2\xA3" "0.00"}},
};

// clang-format on

// The totals are worked out from the model after every load and whenever an
// amount is left, the page stored first.
class TfBalanceSheetPage : public TfEntryForm {
  Q_OBJECT
protected:
  using TfEntryForm::TfEntryForm;

  template <const char* CapitalGroup> void BindBalanceSheet(TRecordOf<TBalanceSheet> sheet) {
    Bind(BalanceSheetBindings<CapitalGroup>, sheet);
    SheetRecord = sheet;
    SetUpTotals(BalanceSheetBindings<CapitalGroup>);
  }
  void Loaded() override;

private:
  // Right-aligned under the amounts, and worked out again on leaving any.
  void SetUpTotals(std::span<const TBinding<TBalanceSheet>> bindings);
  void ShowTotals();

  TRecordOf<TBalanceSheet> SheetRecord = nullptr;
};
