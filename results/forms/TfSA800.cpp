/*
 * Fills the eight pages of the return from the partnership's data and the engine's figures,
 * leaving the parts shared with other forms to the block functions. Pages 2 to 4 read the first
 * trade whatever is chosen in the list, pages 5 to 7 follow the chosen trade, and page 7 also
 * follows PartnerCopy. Pages 6 and 7 are filled only while the engine does not ask for the full
 * statement. Printing builds a list of sheets, each with its own trade and partner copy, and hands
 * it to the base form.
 */
#include "TfSA800.h"

#include "TfSA800Blocks.h"
#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"

#include <algorithm>

namespace {

// FillPartnerShare writes boxes first to first + 14, so the second partner's block on page 7
// starts at box 15.
constexpr int PartnerBoxes = 15;

}  // namespace

TfSA800::TfSA800(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfSA800TradeForm(doc, host, parent, 0) {
  Start(8, "SA800");
}

// Without trades this is the blank trade from TradeAt, so pages 2 to 4 need no check of their own.
const TTrade& TfSA800::FirstTrade() const {
  return TradeAt(Partnership(), 0);
}

// With five partners four are further ones, which take two copies; with one partner or none the
// result is 0.
int TfSA800::Page7Copies() const {
  const int further = Partnership().Partners.Count() - 1;
  return further > 0 ? CopyCount(further, PartnersPerCopy) : 0;
}

bool TfSA800::ShortStatement() const {
  return !CalcEngine->FullPartnershipStatement();
}

void TfSA800::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPartnership& p = Partnership();
  fill.Text(0, p.TaxReference);
  fill.Text(1, p.DateOfIssue);
  fill.Text(2, p.PartnershipName + "\r\n" + p.Address.Text() + p.Postcode);
  fill.Lines(3, p.TaxOfficeAddress);
  fill.Text(5, p.TaxOfficePhone);
}

void TfSA800::FillPage2() {
  TPageFiller fill(*LayoutPage);
  TFiscora& engine = *CalcEngine;
  fill.NoYes(0, engine.PartnershipLandProperty());
  fill.Tick(2, engine.PartnershipLandProperty());
  fill.NoYes(3, engine.PartnershipForeignIncome());
  fill.Tick(5, engine.PartnershipForeignIncome());
  fill.NoYes(6, engine.PartnershipTrade());
  fill.NoYes(8, engine.PartnershipChargeableAssets());
  fill.Tick(10, engine.PartnershipChargeableAssets());
  fill.NoYes(11, engine.PartnershipIncludedCompany());
  fill.NoYes(13, engine.PartnershipIncludedNonResident());
  fill.NoYes(15, engine.PartnershipIncludesControlledAbroad());
  fill.NoYes(17, engine.PartnershipOnBehalfOfEEIG());
  FillTradeDetails(fill, 19, Partnership(), FirstTrade());
}

void TfSA800::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TTrade& trade = FirstTrade();
  if (trade.FullDetailsNotRequired != 0) return;
  FillCapitalAllowances(fill, 0, *CalcEngine, trade);
  fill.Lines(13, trade.AdditionalInformation);
}

void TfSA800::FillPage4() {
  TPageFiller fill(*LayoutPage);
  FillAccounts(fill, *CalcEngine, FirstTrade());
}

void TfSA800::FillPage5() {
  TPageFiller fill(*LayoutPage);
  const TTrade& trade = ShownTrade();
  FillTradeResults(fill, *CalcEngine, trade);
  // The results take boxes 0 to 5 and the balance sheet boxes 6 to 22, so the charges at 23 follow
  // directly and are entered even when the balance sheet is left out.
  if (trade.FullDetailsNotRequired == 0) FillBalanceSheet(fill, 6, trade);
  fill.Money(23, trade.TradeCharges);
}

void TfSA800::FillPage6() {
  TPageFiller fill(*LayoutPage);
  if (!ShortStatement()) return;
  TFiscora& engine = *CalcEngine;
  TPARTTOTALS& totals = engine.PARTTOTALS();
  const TPartnership& p = Partnership();
  const TTrade& trade = ShownTrade();
  // Boxes 10 and 13 hold figures of the whole partnership, not of a trade; on later trades'
  // statements they would be repeated.
  const bool first = ShownTradeIndex() == 0;
  FillStatementTrade(fill, engine, p, trade);
  if (first) fill.Money(10, totals.TaxedSavingsAtHigherRate());
  fill.Money(11, totals.TradeSC60Deductions(trade));
  fill.Money(12, totals.TradeOtherTaxDeducted(trade));
  if (first) fill.Money(13, totals.UKIncomeTax());
  fill.Money(14, totals.TradeCharges(trade));
  if (p.Partners.Count() > 0) FillPartnerShare(fill, 15, engine, p.Partners[0], ShownTradeIndex());
}

void TfSA800::FillPage7() {
  TPageFiller fill(*LayoutPage);
  if (!ShortStatement()) return;
  const TPartnerList& partners = Partnership().Partners;
  // PartnerCopy counts from 0 and CopyRows from 1, hence the + 1. With five partners and
  // PartnerCopy 1, the rows are items 2 and 3, which are partners[3] and partners[4] in the blocks
  // at boxes 0 and 15.
  const TRowRule rule{PartnersPerCopy, 0, PartnerBoxes};
  // The first partner is on page 6: the rows count from the second.
  for (const TRowPlace& row : CopyRows(rule, PartnerCopy + 1, partners.Count() - 1))
    FillPartnerShare(fill, row.Box, *CalcEngine, partners[row.Item + 1], ShownTradeIndex());
}

void TfSA800::FillPage8() {
  TPageFiller fill(*LayoutPage);
  TFiscora& engine = *CalcEngine;
  TPARTINTEREST& interest = engine.PARTINTEREST();
  const TPartnership& p = Partnership();
  const bool full = engine.FullPartnershipStatement();
  fill.NoYes(0, interest.TotalSavingsIncome() > 0);
  // The interest is entered here only when the separate savings pages are not needed; otherwise
  // box 19 is ticked instead.
  if (!interest.SavingsPagesNeeded()) {
    fill.Money(2, interest.TaxedInterest());
    fill.Money(3, interest.TaxedInterestTax());
    fill.Money(4, interest.TaxedInterestGross());
  }
  fill.NoYes(5, p.DetailsWrong);
  fill.Text(7, p.PhoneNumber);
  fill.Text(8, p.AgentPhoneNumber);
  fill.Text(9, p.AgentsName + "\r\n" + p.AgentsAddress.Text());
  fill.Text(10, p.AgentsPostcode);
  fill.Tick(11, p.FiguresProvisional == 1);
  fill.Tick(12, true);
  fill.Tick(13, engine.PartnershipForeignIncome());
  fill.Tick(14, !full);
  fill.Tick(15, p.Trades.Count() >= 2);
  fill.Tick(16, full);
  fill.Tick(17, engine.PartnershipChargeableAssets());
  fill.Tick(18, engine.PartnershipLandProperty());
  fill.Tick(19, interest.SavingsPagesNeeded());
  const int partners = p.Partners.Count();
  // Half the partners, rounded down, is the number of page 7 copies for a trade, as the first
  // partner is on page 6. Three trades and five partners give 3 * 2 - 1 = 5; the maximum keeps a
  // lone partner from giving -1.
  if (!full) fill.Text(20, std::to_string(std::max(0, p.Trades.Count() * (partners / 2) - 1)));
  fill.Text(21, std::to_string(partners));
  fill.Text(25, p.Capacity);
}

// Pages 1 to 5 show the first trade; page 6 prints once per trade and page
// 7 its further partners per trade, the copies numbered across the trades.
void TfSA800::PrintPages(int from, int to) {
  // For all pages with two trades and four partners, page 6 gives two sheets, page 7 four sheets
  // numbered 1 to 4 and the other pages one each, a total of 12.
  const int trades = Partnership().Trades.Count();
  std::vector<TPrintSheet> sheets;
  int total = 0;
  for (int n = from; n <= to; ++n) {
    if (n == 6) {
      total += trades;
      for (int t = 0; t < trades; ++t) sheets.push_back(TradeSheet(6, t + 1, t, 0));
    } else if (n == 7) {
      total += std::max(1, trades * Page7Copies());
      int copy = 0;
      for (int t = 0; t < trades; ++t)
        for (int k = 0; k < Page7Copies(); ++k) sheets.push_back(TradeSheet(7, ++copy, t, k));
    } else {
      total += 1;
      // Page 5 fills the chosen trade, so item 0 here is what makes its printed sheet show the
      // first one.
      sheets.push_back(TradeSheet(n, 0, 0, 0));
    }
  }
  PrintTradeSheets(sheets, total);
}

void TfSA800::PrintAllPages() {
  PrintPages(1, PageCount);
}
