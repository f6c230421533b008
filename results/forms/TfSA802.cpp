/*
 * Fills and prints four pages from the document's Foreign data and the figures of CalcEngine.
 * Lists longer than a page go through FillRows, which asks CopyRows for the entries of the copy
 * held in Copy and writes each across four boxes; page 3 goes by CurrentItem instead. PrintPages
 * turns each copy into a sheet whose callback sets Copy or the chosen property, the state the Fill
 * methods read. Copies and the Fill methods share the row rules, so the number of copies agrees
 * with the rows placed on them.
 */
#include "TfSA802.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"

#include <algorithm>

namespace {

// Rows on a copy, first box, boxes per row. Here six rows of four from box 2 take boxes 2 to 25,
// so the totals start at 26; the third row starts at 2 + 2 * 4 = 10. Changing a rule moves the
// boxes of its rows but not the totals' fixed numbers in the Fill methods.
constexpr TRowRule InterestWithTax{6, 2, 4};
constexpr TRowRule DividendsWithTax{6, 29, 4};
constexpr TRowRule InterestNoTax{4, 2, 4};
constexpr TRowRule DividendsNoTax{6, 19, 4};
constexpr TRowRule PropertyTotals{6, 3, 4};

// Hands row the first box of each place and the list entry that belongs there. The copy counts
// from 0 here as in Copy, while CopyRows is given it from 1, hence the + 1.
template <class TList, class TRow>
void FillRows(const TRowRule& rule, int copy, const TList& list, TRow row) {
  for (const TRowPlace& place : CopyRows(rule, copy + 1, list.Count()))
    row(place.Box, list[place.Item]);
}

// Writes the four boxes of a row in the order of the layout's columns; the rule's third number
// must match this count.
void WithTaxRow(TPageFiller& fill, int box, const TPForeignIncomeTax& item) {
  fill.Text(box, item.Country);
  fill.Money(box + 1, item.AmountBeforeTax);
  fill.Money(box + 2, item.UKTax);
  fill.Money(box + 3, item.ForeignTax);
}

// Also four boxes, but a tick takes the second, so the amount stands at box + 2 and not at box + 1
// as in WithTaxRow.
void NoTaxRow(TPageFiller& fill, int box, const TPForeignIncomeNoTax& item) {
  fill.Text(box, item.Country);
  fill.Tick(box + 1, item.Unremittable == 1);
  fill.Money(box + 2, item.AmountBeforeTax);
  fill.Money(box + 3, item.ForeignTax);
}

}  // namespace

TfSA802::TfSA802(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  // The page count bounds the loop in PrintPages, and there is one Fill method for each of the
  // four pages.
  Start(4, "SA802");
}

// Gives a reference into the document, not a copy, so what SelectItem sets through it changes the
// document itself.
TPForeign& TfSA802::Foreign() const {
  return Doc.Partnership.Foreign;
}

int TfSA802::ItemCount() const {
  return Foreign().Properties.Count();
}

std::string TfSA802::ItemName(int index) const {
  return Foreign().Properties[index].Name;
}

// Carries the choice into the document's own list only when asked to, and never stores a negative
// index, which stands for no choice.
void TfSA802::SelectItem(int index, bool inModelList) {
  if (inModelList && index >= 0) Foreign().Properties.CurrentIndex = index;
}

std::string TfSA802::ItemHint() const {
  return "Select the overseas property whose details you wish to view/print";
}

// The longer of a page's two lists decides: eight interest entries and three dividends at six rows
// each need two copies, the second with no dividend rows.
int TfSA802::Copies(int page) const {
  const TPForeign& f = Foreign();
  switch (page) {
  case 1:
    return std::max(CopyCount(f.SavingsWithUKTax.Count(), InterestWithTax.Rows),
                    CopyCount(f.DividendsWithUKTax.Count(), DividendsWithTax.Rows));
  case 2:
    return std::max(CopyCount(f.SavingsNoUKTax.Count(), InterestNoTax.Rows),
                    CopyCount(f.DividendsNoUKTax.Count(), DividendsNoTax.Rows));
  case 3:
    // At least one page 3, even without a property; FillPage3 then leaves its boxes unfilled.
    return std::max(1, f.Properties.Count());
  default:
    return CopyCount(f.Properties.Count(), PropertyTotals.Rows);
  }
}

void TfSA802::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPForeign& f = Foreign();
  TPARTFOREIGNUKTAX& totals = CalcEngine->PARTFOREIGNUKTAX();
  const int copy = Copy[0];
  fill.Text(0, Doc.Partnership.PartnershipName);
  fill.Text(1, Doc.Partnership.TaxReference);
  // Binds the page's filler so that FillRows can call the row writer with just a box and an item;
  // both lists of the page share it.
  auto withTax = [&fill](int box, const TPForeignIncomeTax& item) { WithTaxRow(fill, box, item); };
  FillRows(InterestWithTax, copy, f.SavingsWithUKTax, withTax);
  FillRows(DividendsWithTax, copy, f.DividendsWithUKTax, withTax);
  // The totals cover the whole list, not the rows of one copy, so they stand on the first copy
  // only.
  if (copy != 0) return;
  fill.Money(26, totals.SavingsIncome());
  fill.Money(27, totals.SavingsUKTax());
  fill.Money(28, totals.SavingsForeignTax());
  fill.Money(53, totals.DividendIncome());
  fill.Money(54, totals.DividendUKTax());
  fill.Money(55, totals.DividendForeignTax());
}

void TfSA802::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TPForeign& f = Foreign();
  TPARTFOREIGNNOUKTAX& totals = CalcEngine->PARTFOREIGNNOUKTAX();
  const int copy = Copy[1];
  fill.Text(0, f.ReturnPeriodBegins);
  fill.Text(1, f.ReturnPeriodEnds);
  auto noTax = [&fill](int box, const TPForeignIncomeNoTax& item) { NoTaxRow(fill, box, item); };
  FillRows(InterestNoTax, copy, f.SavingsNoUKTax, noTax);
  FillRows(DividendsNoTax, copy, f.DividendsNoUKTax, noTax);
  if (copy == 0) {
    fill.Money(18, totals.SavingsIncome());
    fill.Money(43, totals.DividendIncome());
  }
  // A single property is named here; with several the box points to the pages that show them one
  // by one, and with none it is not written.
  if (f.Properties.Count() == 1)
    fill.Text(44, f.Properties[0].Name);
  else if (f.Properties.Count() > 1)
    fill.Text(44, "See page PF3");
  fill.Money(45, totals.PropertyProfit());
  fill.Money(46, totals.PropertyForeignTax());
  fill.Text(47, f.CPCountry);
  fill.Money(49, totals.ChargeablePremiums());
  fill.Money(50, totals.ChargeablePremiumsForeignTax());
  fill.Money(51, totals.PropertyAndPremiumsIncome());
  fill.Money(52, totals.TotalForeignTax());
  fill.Money(53, f.DisposalOfOffshoreFunds);
  fill.Money(54, CalcEngine->PARTFOREIGNPROPERTY().TotalLoss());
}

void TfSA802::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TPForeignPropertyList& properties = Foreign().Properties;
  // CurrentItem may be out of range when there are no properties or none is chosen; indexing the
  // list with it would then be invalid.
  if (CurrentItem < 0 || CurrentItem >= properties.Count()) return;
  const TPForeignProperty& property = properties[CurrentItem];
  TPARTFOREIGNPROPERTY& figures = CalcEngine->PARTFOREIGNPROPERTY();
  fill.Lines(0, property.ForPropAddress);
  fill.Text(1, property.Postcode);
  fill.Money(2, figures.TotalRents(property));
  fill.Tick(3, property.IncludesIncomeFromMultipleProperties == 1);
  fill.Tick(4, figures.IsUnremittable(property));
  // The order is that of boxes 5 to 10 on the page. A seventh amount would run into box 11, which
  // holds the total.
  const double expenses[] = {property.ForPropRentRates,      property.ForPropRepairs,
                             property.ForPropFinanceCharges, property.ForPropLegalCosts,
                             property.ForPropCostServices,   property.ForPropOtherExpenses};
  int box = 5;
  for (double amount : expenses) fill.Money(box++, amount);
  fill.Money(11, figures.TotalExpenses(property));
  // Net rents, and the profit below, print a zero as a figure, whereas Money leaves the box blank.
  fill.MoneyOrZero(12, figures.NetRents(property));
  fill.Money(13, figures.PrivateUse(property));
  fill.Money(14, figures.BalancingCharges(property));
  fill.Money(15, figures.TotalAdditions(property));
  fill.Money(16, figures.CapitalAllowances(property));
  fill.Money(17, figures.WearAndTear(property));
  fill.Money(18, figures.TotalDeductions(property));
  fill.MoneyOrZero(19, figures.Profit(property));
  fill.Money(20, figures.Loss(property));
}

void TfSA802::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TPForeign& f = Foreign();
  TPARTFOREIGNPROPERTY& figures = CalcEngine->PARTFOREIGNPROPERTY();
  const int copy = Copy[3];
  // One property needs no table: its figures go straight into boxes 0 to 2 and the rows from box 3
  // stay unused. Otherwise the rows fill boxes 3 to 26 and the totals 27 to 30.
  if (f.Properties.Count() == 1) {
    fill.MoneyOrZero(0, figures.TotalProfit());
    fill.Money(1, figures.TotalLoss());
    fill.Money(2, figures.TotalForeignTax());
  } else {
    FillRows(PropertyTotals, copy, f.Properties, [&](int box, const TPForeignProperty& property) {
      fill.Text(box, property.ForPropCountry);
      fill.MoneyOrZero(box + 1, figures.AdjustedProfit(property));
      fill.Money(box + 2, figures.ForeignTax(property));
      fill.Money(box + 3, figures.TaxableProfit(property));
    });
    if (copy == 0) {
      fill.Money(27, figures.TotalProfit());
      fill.Money(28, figures.TotalForeignTax());
      fill.Money(29, figures.TotalTaxableProfit());
      fill.Money(30, figures.TotalLoss());
    }
  }
  // Two separate notes of the document share this one box, joined by the CR LF that ends a line in
  // a multi-line box.
  if (copy == 0)
    fill.Text(31, f.PropertyAdditionalInformation.Text() + "\r\n" + f.AdditionalInformation.Text());
}

// Pages 1, 2 and 4 print a copy per group of rows, page 3 a copy per
// property; the shown property and copies come back afterwards.
void TfSA802::PrintPages(int from, int to) {
  const int keptProperty = CurrentItem;
  std::vector<TPrintSheet> sheets;
  for (int n = std::max(from, 1); n <= std::min(to, PageCount); ++n) {
    // The callbacks take n and k by value because they are called after the loops have moved on. A
    // page 3 sheet chooses a property; the others set the copy at n - 1, since Copy counts pages
    // from 0.
    for (int k = 0; k < Copies(n); ++k) {
      if (n == 3) {
        sheets.push_back({3, k + 1, 0, [this, k] { ChooseItem(k); }});
      } else {
        sheets.push_back({n, k + 1, 0, [this, n, k] { Copy[std::size_t(n - 1)] = k; }});
      }
    }
  }
  CountSheets(sheets, int(sheets.size()));
  PrintSheets(sheets, TRunTitle::Sheet);
  // Each page shows its first copy again after the run, and the property chosen before it is
  // chosen once more.
  Copy = {};
  ChooseItem(keptProperty);
}

// Each call builds and counts its own list of sheets, so the count given to CountSheets covers one
// run and not the whole form.
void TfSA802::PrintAllPages() {
  const int kept = CurrentItem;
  PrintPages(1, 2);
  PrintPages(3, 3);
  PrintPages(4, 4);
  ChooseItem(kept);
}
