/*
 * Writes the groups of boxes that the partnership forms have in common. The caller passes the
 * page's filler and a trade or partner, and for a group that sits at different places also its
 * first box, from which the others are fixed offsets. Stored amounts come straight from the trade
 * or the partner's statement item, while most totals come from the engine's calculators; the
 * balance sheet adds up its own. FullAccountsGiven decides between the full and the short accounts
 * for both the allowances and the accounts page, so the two cannot disagree.
 */
#include "TfSA800Blocks.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/Partnership.h"
#include "results/facsimile/PageFiller.h"

#include <iterator>
#include <numeric>

// A turnover equal to the limit already counts as full accounts, and so does any positive total of
// itemised expenses, however small the turnover.
bool FullAccountsGiven(TFiscora& engine, const TTrade& trade) {
  return engine.PARTEXP().TotalItemisedExpenses(trade) > 0 ||
         engine.PARTTURN().TurnoverLimit(trade) <= engine.PARTTURN().TurnoverForLimit(trade);
}

const TTrade& TradeAt(const TPartnership& partnership, int index) {
  // Static, so that the returned reference stays valid after the call; all callers share this one
  // blank trade.
  static const TTrade blank;
  if (index < 0 || index >= partnership.Trades.Count()) return blank;
  return partnership.Trades[index];
}

// Items are matched to trades by position alone, so a partner's list must keep the order of the
// partnership's trades. Callers have to test for null.
const TStatementItem* StatementFor(const TPartner& partner, int trade) {
  if (trade < 0 || trade >= partner.StatementItems.Count()) return nullptr;
  return &partner.StatementItems[trade];
}

void FillTradeDetails(TPageFiller& fill, int first, const TPartnership& partnership,
                      const TTrade& trade) {
  fill.Text(first, partnership.PartnershipName);
  fill.Text(first + 1, trade.Description);
  fill.Text(first + 2, trade.AccountPeriodStart);
  fill.Text(first + 3, trade.AccountPeriodEnd);
  fill.Text(first + 4, trade.Commenced);
  fill.Tick(first + 5, trade.AccountsDontCover == 1);
  fill.Text(first + 6, trade.Ceased);
  fill.Tick(first + 7, trade.AccountingDateChanged == 1);
  fill.Tick(first + 8, trade.FullDetailsNotRequired == 1);
  fill.Tick(first + 9, trade.SecondDateChange == 1);
}

void FillCapitalAllowances(TPageFiller& fill, int first, TFiscora& engine, const TTrade& trade) {
  // Each kind of asset takes two boxes, allowance then charge. The totals stand at first + 8
  // whatever the table's length, which leaves room for four kinds; a fifth would run into them.
  int box = first;
  for (const TAssetKind& kind : AssetKinds) {
    fill.Money(box++, trade.*kind.Allowance);
    fill.Money(box++, trade.*kind.Charge);
  }
  fill.Money(first + 8, engine.PARTCAPT().TotalCapitalAllowances(trade));
  fill.Money(first + 9, engine.PARTCAPT().TotalBalancingCharges(trade));
  // The last three boxes belong to the short accounts only; for full accounts FillAccounts enters
  // the matching figures on its own page.
  if (FullAccountsGiven(engine, trade)) return;
  fill.Money(first + 10, engine.PARTTURN().TurnoverBelowLimit(trade));
  fill.Money(first + 11, engine.PARTTURN().ExpensesAllowableBelowLimit(trade));
  fill.Money(first + 12, engine.PARTTURN().NetProfitBelowLimit(trade));
}

void FillAccounts(TPageFiller& fill, TFiscora& engine, const TTrade& trade) {
  // The page stays without figures for a trade that need not give full details.
  if (trade.FullDetailsNotRequired != 0) return;
  const bool full = FullAccountsGiven(engine, trade);
  TPARTTURN& turnover = engine.PARTTURN();
  fill.Tick(0, trade.IncludesVAT == 1);
  fill.Tick(1, trade.ExcludesVAT == 1);
  if (full) fill.Money(2, turnover.SalesBusinessIncome(trade));
  // The direct costs from box 3, the overheads from box 11, each category
  // as its disallowable part and then its total.
  for (int c = 0; c < int(std::size(ExpenseCategories)); ++c) {
    // Direct costs have boxes 3 to 8, room for three categories before the gross profit in box 9.
    // Overheads count again from their own start: the first takes boxes 11 and 12, the second 13
    // and 14, and box 36 is the last free one before the total in 37. Moving a category in the
    // table moves its boxes.
    const int box = c < DirectCostCategories ? 3 + 2 * c : 11 + 2 * (c - DirectCostCategories);
    fill.Money(box, trade.*ExpenseCategories[c].Disallowable);
    fill.Money(box + 1, trade.*ExpenseCategories[c].Total);
  }
  if (full) fill.Money(9, turnover.GrossProfit(trade));
  fill.Money(10, turnover.OtherBusinessIncome(trade));
  if (full) fill.Money(37, engine.PARTEXP().TotalExpenses(trade));
  if (full) fill.MoneyOrZero(38, turnover.NetProfitAboveLimit(trade));
  fill.Money(39, engine.PARTEXP().TotalDisallowableExpenses(trade));
  fill.Money(40, turnover.GoodsForPersonalUse(trade));
  // The boxes from 41 on lead from the net profit to the profit for tax, which is worked out here
  // for full accounts only.
  if (!full) return;
  fill.Money(41, engine.PARTCAPT().TotalBalancingCharges(trade));
  fill.Money(42, turnover.TotalAdditionsToNetProfit(trade));
  fill.Money(43, engine.PARTCAPT().TotalCapitalAllowances(trade));
  fill.Money(44, turnover.DeductionsFromNetProfit(trade));
  fill.Money(45, turnover.TotalDeductionsFromNetProfit(trade));
  fill.MoneyOrZero(46, turnover.NetProfitForTaxPurposes(trade));
}

// The boxes are fixed, as both pages that call this have the results at their top and go on with
// box 6.
void FillTradeResults(TPageFiller& fill, TFiscora& engine, const TTrade& trade) {
  fill.Money(0, trade.CashAccountingAdjustment);
  fill.Money(1, engine.PARTTRADE().NetProfit(trade));
  fill.Money(2, engine.PARTTRADE().NetLoss(trade));
  fill.Tick(3, trade.FiguresProvisional == 1);
  fill.Money(4, trade.SubcontractorDeductions);
  fill.Money(5, trade.OtherTaxDeducted);
}

void FillBalanceSheet(TPageFiller& fill, int first, const TTrade& trade) {
  // The order in these three arrays is the order of the boxes, so entries must not be rearranged.
  const double assets[] = {trade.Plant,   trade.OtherFixedAssets, trade.WorkInProgress,
                           trade.Debtors, trade.BankBalance,      trade.CashInHand};
  const double liabilities[] = {trade.TradeCreditors, trade.Loans, trade.OtherLiabilities};
  const double capital[] = {trade.BalanceAtStart, trade.NetProfitLoss, trade.CapitalIntroduced,
                            trade.Drawings};
  // From first = 6 the assets take boxes 6 to 11 and their total 12, the liabilities 13 to 15 and
  // their total 16, net assets 17, the capital account 18 to 21 and its closing balance 22.
  int box = first;
  for (double amount : assets) fill.Money(box++, amount);
  const double a = std::accumulate(std::begin(assets), std::end(assets), 0.0);
  fill.Money(box++, a);
  for (double amount : liabilities) fill.Money(box++, amount);
  const double l = std::accumulate(std::begin(liabilities), std::end(liabilities), 0.0);
  fill.Money(box++, l);
  fill.MoneyOrZero(box++, a - l);
  for (double amount : capital) fill.Money(box++, amount);
  // Drawings are stored as a positive amount and taken off here: 1000 at the start, 500 profit,
  // 200 introduced and 300 drawn leave 1400.
  fill.MoneyOrZero(box, trade.BalanceAtStart + trade.NetProfitLoss + trade.CapitalIntroduced -
                            trade.Drawings);
}

// Both the short and the full statement begin with these boxes, so a change here shows on SA800
// page 6 and SA800PS page 1.
void FillStatementTrade(TPageFiller& fill, TFiscora& engine, const TPartnership& partnership,
                        const TTrade& trade) {
  TPARTTOTALS& totals = engine.PARTTOTALS();
  fill.Text(0, trade.AccountPeriodStart);
  fill.Text(1, trade.AccountPeriodEnd);
  fill.Text(2, trade.Description);
  fill.Tick(3, partnership.IncludedCompany == 1);
  fill.Tick(4, partnership.IncludedNonResident == 1);
  fill.Tick(5, trade.ForeignTaxDeducted == 1);
  fill.Money(6, totals.TradeProfit(trade));
  fill.Money(7, totals.TradeAdjustmentOnTransitionFromCashAccounting(trade));
  fill.Money(9, totals.TradeLoss(trade));
}

void FillPartnerShare(TPageFiller& fill, int first, TFiscora& engine, const TPartner& partner,
                      int trade) {
  fill.Text(first, partner.PartnerName);
  fill.Lines(first + 1, partner.Address);
  fill.Text(first + 2, partner.Postcode);
  fill.Text(first + 3, partner.DateAppointed);
  fill.Text(first + 4, partner.TaxReference);
  fill.Text(first + 5, partner.DateLeft);
  fill.Text(first + 6, partner.NINumber);
  // A partner without an item for this trade still gets the name and address boxes; only the
  // share's amounts are left out.
  if (const TStatementItem* share = StatementFor(partner, trade)) {
    fill.Money(first + 7, share->Profit);
    fill.Money(first + 8, share->AdjustmentOnTransitionFromCashAccounting);
    fill.Money(first + 9, share->Loss);
    fill.Money(first + 11, share->SC60Deductions);
    fill.Money(first + 12, share->OtherTaxDeductedFromTradingIncome);
    fill.Money(first + 14, share->PartnershipTradeCharges);
  }
  // The two amounts below are the partner's for the whole partnership, so they go with trade 0 and
  // are not repeated for each trade.
  if (trade != 0) return;
  fill.Money(first + 10, engine.PARTTOTALS().PartnerTaxedSavingsAtHigherRate(partner));
  fill.Money(first + 13, engine.PARTTOTALS().PartnerUKIncomeTax(partner));
}
