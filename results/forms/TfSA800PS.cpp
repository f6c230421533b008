/*
 * Fills the full partnership statement from tables that pair a box number with a calculator
 * method, so most boxes are a table row and not a line of code. Page 1 takes the chosen trade and,
 * for the first trade, the partnership's other income as well. Page 2 places up to two partners,
 * picked by PartnerCopy, and each place has its own column of box numbers. Both pages are filled
 * only when the engine asks for the full statement. Printing goes through every trade for page 1,
 * then through every trade and partner copy for page 2.
 */
#include "TfSA800PS.h"

#include "TfSA800Blocks.h"
#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"

namespace {

// A figure of the partnership, or of a partner's share, on the statement.
using TTradeFigure = double (TPARTTOTALS::*)(const TTrade&);
using TPartyFigure = double (TPARTTOTALS::*)();
using TItemFigure = double (TPARTTOTALS::*)(const TStatementItem&);
using TPartnerFigure = double (TPARTTOTALS::*)(const TPartner&);

// The figure is a pointer to a calculator method. Methods that take a trade, a statement item, a
// partner or nothing have different types, which is why each kind has its own table.
struct TTradeBox {
  int Box;
  TTradeFigure Figure;
};

// These boxes are filled for every trade, and must stay clear of boxes 0 to 9, which
// FillStatementTrade writes.
constexpr TTradeBox TradeBoxes[] = {
    {30, &TPARTTOTALS::TradeSC60Deductions},
    {31, &TPARTTOTALS::TradeOtherTaxDeducted},
    {36, &TPARTTOTALS::TradeCharges},
};

// The partnership's other income, on the first trade's statement only.
struct TIncomeBox {
  int Box;
  TPartyFigure Figure;
};

// Boxes 11, 16, 24 and 26 are missing from this table because FillPage1 sets them as ticks.
constexpr TIncomeBox IncomeBoxes[] = {
    {10, &TPARTTOTALS::UntaxedUKSavings},
    {12, &TPARTTOTALS::UntaxedForeignSavings},
    {13, &TPARTTOTALS::ForeignDividends},
    {14, &TPARTTOTALS::OtherUntaxedIncome},
    {15, &TPARTTOTALS::LossFromOtherUntaxedUKIncome},
    {17, &TPARTTOTALS::OtherUntaxedForeignIncome},
    {19, &TPARTTOTALS::IncomeFromOffshoreFunds},
    {20, &TPARTTOTALS::ProfitLossOnPropertyInUK},
    {21, &TPARTTOTALS::ProfitOnFurnishedHolLetsInUK},
    {22, &TPARTTOTALS::LossOnFurnishedHolLetsInUK},
    {23, &TPARTTOTALS::LossOnForeignLetProperty},
    {25, &TPARTTOTALS::TaxedSavingsAtLowerRate},
    {27, &TPARTTOTALS::TaxedSavingsAtHigherRate},
    {29, &TPARTTOTALS::OtherTaxedIncome},
    {32, &TPARTTOTALS::UKIncomeTax},
    {33, &TPARTTOTALS::UKTaxCredits},
    {34, &TPARTTOTALS::UKNotionalIncomeTax},
    {35, &TPARTTOTALS::ForeignTaxPaid},
    {37, &TPARTTOTALS::DisposalProceeds},
};

// A partner's boxes on page 2: the first partner's and the second's.
struct TPartnerBox {
  // Indexed by the slot, 0 or 1.
  int Box[2];
  TItemFigure Figure;
};

// The second partner's box is the first's plus 31, as in 7 and 38; the same holds for
// PartnerIncomeBoxes.
constexpr TPartnerBox ShareBoxes[] = {
    {{7, 38}, &TPARTTOTALS::PartnerProfit},
    {{8, 39}, &TPARTTOTALS::PartnerAdjustmentOnTransitionFromCashAccounting},
    {{9, 40}, &TPARTTOTALS::PartnerLoss},
    {{24, 55}, &TPARTTOTALS::PartnerSC60Deductions},
    {{25, 56}, &TPARTTOTALS::PartnerOtherTaxDeductedFromTradingIncome},
    {{30, 61}, &TPARTTOTALS::PartnerTradeCharges},
};

struct TPartnerIncomeBox {
  int Box[2];
  TPartnerFigure Figure;
};

// These figures depend on the partner and not on a trade, so FillPartner enters them with the
// first trade only.
constexpr TPartnerIncomeBox PartnerIncomeBoxes[] = {
    {{10, 41}, &TPARTTOTALS::PartnerUntaxedUKSavings},
    {{11, 42}, &TPARTTOTALS::PartnerUntaxedForeignSavings},
    {{12, 43}, &TPARTTOTALS::PartnerForeignDividends},
    {{13, 44}, &TPARTTOTALS::PartnerOtherUntaxedIncome},
    {{14, 45}, &TPARTTOTALS::PartnerLossFromOtherUntaxedUKIncome},
    {{15, 46}, &TPARTTOTALS::PartnerOtherUntaxedForeignIncome},
    {{16, 47}, &TPARTTOTALS::PartnerIncomeFromOffshoreFunds},
    {{17, 48}, &TPARTTOTALS::PartnerProfitLossOnPropertyInUK},
    {{18, 49}, &TPARTTOTALS::PartnerProfitOnFurnishedHolLetsInUK},
    {{19, 50}, &TPARTTOTALS::PartnerLossOnFurnishedHolLetsInUK},
    {{20, 51}, &TPARTTOTALS::PartnerLossOnForeignLetProperty},
    {{21, 52}, &TPARTTOTALS::PartnerTaxedSavingsAtLowerRate},
    {{22, 53}, &TPARTTOTALS::PartnerTaxedSavingsAtHigherRate},
    {{23, 54}, &TPARTTOTALS::PartnerOtherTaxedIncome},
    {{26, 57}, &TPARTTOTALS::PartnerUKIncomeTax},
    {{27, 58}, &TPARTTOTALS::PartnerUKTaxCredits},
    {{28, 59}, &TPARTTOTALS::PartnerUKNotionalIncomeTax},
    {{29, 60}, &TPARTTOTALS::PartnerForeignTaxPaid},
    {{31, 62}, &TPARTTOTALS::PartnerShareOfDisposalOfChargeableAssets},
};

// The details boxes of the two places: name, address, postcode, date
// appointed, tax reference, date left, National Insurance number.
constexpr int DetailBoxes[2][7] = {{0, 1, 2, 3, 4, 5, 6}, {32, 33, 63, 34, 35, 36, 37}};

}  // namespace

TfSA800PS::TfSA800PS(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfSA800TradeForm(doc, host, parent, 0) {
  Start(2, "SA800PS");
}

void TfSA800PS::FillPage1() {
  TPageFiller fill(*LayoutPage);
  TFiscora& engine = *CalcEngine;
  // SA800 fills its pages 6 and 7 under the opposite condition, so a partnership's statement
  // appears on one of the two forms and not on both.
  if (!engine.FullPartnershipStatement()) return;
  TPARTTOTALS& totals = engine.PARTTOTALS();
  const TPartnership& p = Partnership();
  const TTrade& trade = ShownTrade();
  FillStatementTrade(fill, engine, p, trade);
  for (const TTradeBox& box : TradeBoxes) fill.Money(box.Box, (totals.*box.Figure)(trade));
  // What follows belongs to the partnership as a whole; on a later trade's statement it would be
  // counted again.
  if (ShownTradeIndex() != 0) return;
  for (const TIncomeBox& box : IncomeBoxes) fill.Money(box.Box, (totals.*box.Figure)());
  // The four ticks depend on whether the engine finds any foreign tax of that kind, and carry no
  // amount.
  fill.Tick(11, engine.PARTFOREIGNNOUKTAX().SavingsForeignTax() > 0);
  fill.Tick(16, engine.PARTFOREIGNNOUKTAX().TotalForeignTax() > 0);
  fill.Tick(24, engine.PARTFOREIGNUKTAX().DividendForeignTax() > 0);
  fill.Tick(26, engine.PARTFOREIGNUKTAX().SavingsForeignTax() > 0);
}

// The slot must be 0 or 1, as it indexes the box tables without a check.
void TfSA800PS::FillPartner(TPageFiller& fill, int slot, const TPartner& partner) {
  TPARTTOTALS& totals = CalcEngine->PARTTOTALS();
  // The details need a table of their own because the second place does not keep the distance of
  // 31: its postcode is box 63, while the name is 32 and the date appointed 34.
  const int* details = DetailBoxes[slot];
  fill.Text(details[0], partner.PartnerName);
  fill.Lines(details[1], partner.Address);
  fill.Text(details[2], partner.Postcode);
  fill.Text(details[3], partner.DateAppointed);
  fill.Text(details[4], partner.TaxReference);
  fill.Text(details[5], partner.DateLeft);
  fill.Text(details[6], partner.NINumber);
  // The item is looked up by the trade's position; without one the share boxes are skipped, but
  // the first trade's income boxes below are still filled.
  if (const TStatementItem* share = StatementFor(partner, ShownTradeIndex()))
    for (const TPartnerBox& box : ShareBoxes)
      fill.Money(box.Box[slot], (totals.*box.Figure)(*share));
  if (ShownTradeIndex() != 0) return;
  for (const TPartnerIncomeBox& box : PartnerIncomeBoxes)
    fill.Money(box.Box[slot], (totals.*box.Figure)(partner));
}

void TfSA800PS::FillPage2() {
  TPageFiller fill(*LayoutPage);
  if (!CalcEngine->FullPartnershipStatement()) return;
  const TPartnerList& partners = Partnership().Partners;
  // With a first box of 0 and a step of 1, row.Box is the slot itself. Three partners and
  // PartnerCopy 1 give one row, partners[2] in slot 0.
  const TRowRule rule{PartnersPerCopy, 0, 1};  // a row is a place on the page
  for (const TRowPlace& row : CopyRows(rule, PartnerCopy + 1, partners.Count()))
    FillPartner(fill, row.Box, partners[row.Item]);
}

// Page 1 once per trade, page 2 its partners two a copy, the copies
// numbered across the trades.
void TfSA800PS::PrintPages(int from, int to) {
  const int trades = Partnership().Trades.Count();
  const int copies = CopyCount(Partnership().Partners.Count(), PartnersPerCopy);
  std::vector<TPrintSheet> sheets;
  // The range is cut to the two pages there are. With two trades and three partners, page 1 gives
  // copies 1 and 2, and page 2, its count started again, copies 1 to 4, six sheets in all.
  for (int n = std::max(from, 1); n <= std::min(to, 2); ++n) {
    int copy = 0;
    for (int t = 0; t < trades; ++t)
      for (int k = 0; k < (n == 1 ? 1 : copies); ++k) sheets.push_back(TradeSheet(n, ++copy, t, k));
  }
  PrintTradeSheets(sheets, int(sheets.size()));
}

void TfSA800PS::PrintAllPages() {
  PrintPages(1, PageCount);
}
