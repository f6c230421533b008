/*
 * Resets a trade to blank and exports it as one block of labelled lines, from the description and
 * dates through income, expenses and allowances to the balance sheet and notes. Expense, asset and
 * balance sheet lines come from tables whose entries pair a label with member pointers, so a
 * table's order is the order of its lines in the export. Amounts are printed as stored; nothing is
 * added up here.
 */
#include "Trades.h"

#include <string>

namespace {

void IntegerLine(TReport& out, const char* label, int value) {
  out.Line(label + std::to_string(value));
}

}  // namespace

// Expenses, allowances and the balance sheet are reset by their own methods; this body does not
// itself touch Subcontractors.
void TTrade::Clear() {
  Tag = "[Trade]";
  ItemNumber = 0;
  FullDetailsNotRequired = AccountsDontCover = AccountingDateChanged = SecondDateChange = 0;
  FiguresProvisional = 0;
  // Goes through addresses so that clear() acts on the members themselves, not on copies.
  for (std::string* text :
       {&Description, &AccountPeriodStart, &AccountPeriodEnd, &Commenced, &Ceased})
    text->clear();
  Turnover = GoodsForPersonalUse = OtherIncomeProfits = DeductionsFromNetProfit = 0;
  IncludesVAT = ExcludesVAT = ForeignTaxDeducted = 0;
  ShortAccountsExpenses = 0;
  ClearExpenses();
  ClearAllowances();
  SubcontractorDeductions = TradeCharges = OtherTaxDeducted = 0;
  ClearBalanceSheet();
  AdditionalInformation.Clear();
  CashAccountingAdjustment = 0;
}

void TTrade::Report(TReport& out) const {
  out.Heading("TRADE DETAILS", '=');
  out.Line();
  out.Line("Description              : " + Description);
  IntegerLine(out, "Full details not required: ", FullDetailsNotRequired);
  IntegerLine(out, "Accounts don't run form last accounting date: ", AccountsDontCover);
  IntegerLine(out, "Accounting date changed  : ", AccountingDateChanged);
  IntegerLine(out, "This was a second change : ", SecondDateChange);
  out.Line("Accounting period start  : " + AccountPeriodStart);
  out.Line("Accounting period end    : " + AccountPeriodEnd);
  out.Line("Date commenced           : " + Commenced);
  out.Line("Date ceased              : " + Ceased);
  IntegerLine(out, "Some figures provisional : ", FiguresProvisional);
  out.Line();

  out.Money("Turnover : ", Turnover);
  out.Money("Adjustment on transition from cash accounting : ", CashAccountingAdjustment);
  out.Money("Goods taken: ", GoodsForPersonalUse);
  out.Money("Other income/profits: ", OtherIncomeProfits);
  out.Money("Deductions from net profit: ", DeductionsFromNetProfit);
  // Unlike the answers printed above as numbers, these leave no line at all unless they are 1.
  out.Flag(IncludesVAT, "Figures include VAT");
  out.Flag(ExcludesVAT, "Figures exclude VAT");
  out.Flag(ForeignTaxDeducted, "Foreign tax deducted");
  out.Line();

  out.Heading("Expenses", '-');
  out.Money("Overall total expenses: ", ShortAccountsExpenses);
  out.Line();
  out.Heading("Disallowable", '-');
  // One table serves this section and the next, so both list the same categories in the same
  // order.
  for (const auto& category : ExpenseCategories)
    out.Money(category.TradeLabel, this->*category.Disallowable);
  out.Line();
  out.Heading("Total expenses", '-');
  for (const auto& category : ExpenseCategories)
    out.Money(category.TradeLabel, this->*category.Total);
  out.Line();

  out.Heading("Capital allowances", '-');
  for (const auto& kind : AssetKinds) out.Money(kind.TradeLabel, this->*kind.Allowance);
  out.Line();
  out.Heading("Balancing charges", '-');
  for (const auto& kind : AssetKinds) out.Money(kind.TradeLabel, this->*kind.Charge);
  out.Line();

  out.Heading("Other income/deductions", '-');
  out.Money("Subcontractors   : ", SubcontractorDeductions);
  // Each contractor's block ends with its own empty line, so a list with entries leaves two before
  // the trade charges.
  Subcontractors.Report(out);
  out.Line();
  out.Money("Trade charges     : ", TradeCharges);
  out.Money("Other tax deducted: ", OtherTaxDeducted);
  out.Line();

  out.Heading("Balance sheet", '-');
  for (const auto& line : BalanceSheetLines) out.Money(line.TradeLabel, this->*line.Amount);
  out.Line();
  // Prints nothing when there are no notes, and the trade then ends in two empty lines.
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}
