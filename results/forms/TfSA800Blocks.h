// The parts of the partnership return's pages that more than one page
// shows: a trade's details, capital allowances, accounts, results and
// balance sheet (SA800 for the first trade, SA800TP for the others) and a
// partner's share of a trade on the short statement.
#pragma once

class TFiscora;
class TPageFiller;
class TPartner;
class TPartnership;
class TStatementItem;
class TTrade;

// The trade's full accounts are given: itemised expenses, or a turnover
// over the limit for short accounts.
bool FullAccountsGiven(TFiscora& engine, const TTrade& trade);

// The trade at this position, or a blank one outside the list.
const TTrade& TradeAt(const TPartnership& partnership, int index);

// A partner's statement item for the trade at this position; none when the
// partner's list is shorter.
const TStatementItem* StatementFor(const TPartner& partner, int trade);

// Ten boxes from first: the partnership's name, the trade's description,
// period, dates and ticks.
void FillTradeDetails(TPageFiller& fill, int first, const TPartnership& partnership,
                      const TTrade& trade);

// Thirteen boxes from first: allowance and charge by kind of asset, their
// totals and the short accounts' three figures.
void FillCapitalAllowances(TPageFiller& fill, int first, TFiscora& engine, const TTrade& trade);

// The whole accounts page (SA800 page 4, SA800TP page 2).
void FillAccounts(TPageFiller& fill, TFiscora& engine, const TTrade& trade);

// Six boxes from 0: the cash accounting adjustment, net profit or loss, the
// provisional tick and the tax taken off.
void FillTradeResults(TPageFiller& fill, TFiscora& engine, const TTrade& trade);

// Seventeen boxes from first: assets, liabilities, net assets and the
// capital account.
void FillBalanceSheet(TPageFiller& fill, int first, const TTrade& trade);

// Boxes 0 to 9 of a partnership statement's trade: its period and
// description, the partnership's ticks, its profit, cash accounting
// adjustment and loss (box 8 stays blank).
void FillStatementTrade(TPageFiller& fill, TFiscora& engine, const TPartnership& partnership,
                        const TTrade& trade);

// Fifteen boxes from first: the partner's details and share of the trade
// at this position; the partner's share of the taxed savings and the tax
// only with the first trade.
void FillPartnerShare(TPageFiller& fill, int first, TFiscora& engine, const TPartner& partner,
                      int trade);
