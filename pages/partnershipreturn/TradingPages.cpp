/*
 * Builds the four pages of a trade's accounts: turnover, expenses, capital allowances and balance
 * sheet. Each constructor first adds a selector over the partnership's trades and then binds its
 * rows through accessors that start from the current trade, so the pages share one selection and
 * one record. Rows written for a part of the accounts, such as the expense lines, reach the trade
 * through small accessors that return it as that part.
 */
#include "TradingPages.h"

#include "PartnershipRecords.h"
#include "pages/minicalc/TfListTotaller.h"
#include "platform/qt/TTableGrid.h"
#include "shell/TItemSelector.h"

namespace {

using T = TTrade;

// clang-format off
const TBinding<T> TurnoverBindings[] = {
  {"ovcnTurnover", TKind::Money, "Turnover", "", "", &T::Turnover},
};

// The three amounts carry the same LargeTurnover heading as the VAT choice, which the constructor
// binds just before them; the foreign tax flag stands outside that heading.
const TBinding<T> AdjustmentBindings[] = {
  {"ovcnGoodsEtc",           TKind::Money, "Goods taken for personal use and other adjustments which increase profits", "", LargeTurnover, &T::GoodsForPersonalUse},
  {"ovcnOtherIncomeProfits", TKind::Money, "Other income/profits", "", LargeTurnover, &T::OtherIncomeProfits},
  {"ovcnDeductions",         TKind::Money, "Deductions from net profit (other than expenses)", "", LargeTurnover, &T::DeductionsFromNetProfit},
  {"vcbForeignTaxDeducted",  TKind::Flag,  "Click here if any income has had foreign tax deducted", "", "", &T::ForeignTaxDeducted},
};

// These figures are fields of the trade itself, so they are bound through Trade even though they
// share a page with the capital allowances.
const TBinding<T> DeductionBindings[] = {
  {"ovcnContractors",      TKind::Money, "Deductions made by contractors on account of tax", "", "", &T::SubcontractorDeductions},
  {"ovcnOtherTaxDeducted", TKind::Money, "Any other tax deducted from trading income", "", "", &T::OtherTaxDeducted},
  {"ovcnTradeCharges",     TKind::Money, "Partnership trade charges", "", "", &T::TradeCharges},
  {"ovcnAdjustmentOnTransitionFromCashAccounting", TKind::Money, "Adjustment on transition from cash accounting", "", "", &T::CashAccountingAdjustment},
};

// The control name must match the ovcnContractors row of DeductionBindings, so a change of name
// has to be made in both tables.
const TMiniCalcButton ContractorsButton[] = {
  {"MCPRSubcontractors", "Click here to total up your CIS25 deductions", "ovcnContractors", "TfMCPRSubcontractors"},
};
// clang-format on

constexpr char PartnersAccounts[] = "PARTNERS' CURRENT AND CAPITAL ACCOUNTS";
// An array with static storage, like the heading above, because it is passed as a template
// argument and a string literal cannot be one.
constexpr char Cars[] = "Cars";

// Returns a reference into the trade, not a copy, so amounts typed in the expense grid land in the
// trade's own record.
TExpenseTable& Expenses(TTaxDocument& d) {
  return Trade(d);
}
TCapitalAllowances& Allowances(TTaxDocument& d) {
  return Trade(d);
}
TBalanceSheet& Sheet(TTaxDocument& d) {
  return Trade(d);
}

// Every page shows the trade chosen here; only the turnover page marks the
// document when another is chosen.
void SelectTrade(TfEntryForm& page, const char* combo, bool marks) {
  // The control name is a parameter because the pages differ: cbTrade on the turnover and
  // allowances pages, cbDescription on the expenses and balance sheet pages.
  const TSelectorBar bar{combo, "Trade/profession",
                         "Choose the trade or profession whose figures this page shows", marks};
  page.AddPart<TItemSelectorOf<TTrade>>(bar, Trades, TradeName);
}

}  // namespace

TfPRTurnover::TfPRTurnover(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTurnoverPage(doc, host, parent) {
  setObjectName("TfPRTurnover");
  SelectTrade(*this, "cbTrade", true);
  Bind(TurnoverBindings, Trade);
  // The answer is kept in two fields of the trade, one for each side, so it is bound as a single
  // choice and not as two independent flags.
  BindVATChoice<TTrade, &TTrade::IncludesVAT, &TTrade::ExcludesVAT, LargeTurnover>(Trade);
  Bind(AdjustmentBindings, Trade);
}

TfPRExpenses::TfPRExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRExpenses");
  SelectTrade(*this, "cbDescription", false);
  // The total is a field of its own on the trade, separate from the lines of the grid added next.
  Bind(ExpenseTotalBindings<TTrade, &TTrade::ShortAccountsExpenses>, Trade);
  AddPart<TFixedGridPartOf<TExpenseTable>>("gridTradeExpenses", ExpenseColumns("Description"),
                                           ExpenseRows(), Expenses);
}

// The cursor starts on the first amount.
void TfPRExpenses::Loaded() {
  // The name and type must match the grid part added in the constructor, since findChild returns
  // null when no child fits both.
  auto* grid = findChild<TTableGrid*>("gridTradeExpenses");
  // Column 0 holds the descriptions, so row 0, column 1 is the first cell that takes an amount.
  grid->setCurrentIndex(grid->model()->index(0, 1));
}

TfPRCapitalAllowances::TfPRCapitalAllowances(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPRCapitalAllowances");
  SelectTrade(*this, "cbTrade", false);
  Bind(CapitalAllowanceBindings<Cars>, Allowances);
  Bind(DeductionBindings, Trade);
  // The button's target is a control of the deduction rows bound just above.
  AddMiniCalcButtons(ContractorsButton, RunTotaller);
}

TfPRBalanceSheet::TfPRBalanceSheet(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfBalanceSheetPage(doc, host, parent) {
  setObjectName("TfPRBalanceSheet");
  SelectTrade(*this, "cbDescription", false);
  BindBalanceSheet<PartnersAccounts>(Sheet);
}
