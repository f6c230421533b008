/*
 * Adds up the partnership's foreign savings and foreign dividends that had UK tax taken off,
 * giving for each the income before tax, the UK tax and the foreign tax. Two document lists feed
 * two parallel sets of methods: the item methods pick one field from a record, and the totals bind
 * them to this object and sum over the matching list. TPARTTOTALS takes its figures for this
 * income from the six totals.
 */
#include "TPARTFOREIGNUKTAX.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

#include <functional>

namespace {

const TPForeign& Foreign(const TTaxDocument& doc) {
  return doc.Partnership.Foreign;
}

}  // namespace

double TPARTFOREIGNUKTAX::SavingsItemAmount(const TPForeignIncomeTax& item) {
  return item.AmountBeforeTax;
}

double TPARTFOREIGNUKTAX::SavingsItemUKTax(const TPForeignIncomeTax& item) {
  return item.UKTax;
}

double TPARTFOREIGNUKTAX::SavingsItemForeignTax(const TPForeignIncomeTax& item) {
  return item.ForeignTax;
}

double TPARTFOREIGNUKTAX::SavingsIncome() {
  return SumOver(Foreign(Document()).SavingsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::SavingsItemAmount, this));
}

double TPARTFOREIGNUKTAX::SavingsUKTax() {
  return SumOver(Foreign(Document()).SavingsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::SavingsItemUKTax, this));
}

double TPARTFOREIGNUKTAX::SavingsForeignTax() {
  return SumOver(Foreign(Document()).SavingsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::SavingsItemForeignTax, this));
}

double TPARTFOREIGNUKTAX::DividendItemAmount(const TPForeignIncomeTax& item) {
  return item.AmountBeforeTax;
}

double TPARTFOREIGNUKTAX::DividendItemUKTax(const TPForeignIncomeTax& item) {
  return item.UKTax;
}

double TPARTFOREIGNUKTAX::DividendItemForeignTax(const TPForeignIncomeTax& item) {
  return item.ForeignTax;
}

// Both sets of item methods take the same record type, so the compiler will not notice a savings
// method bound to the dividend list; keep the pairs together.
double TPARTFOREIGNUKTAX::DividendIncome() {
  return SumOver(Foreign(Document()).DividendsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::DividendItemAmount, this));
}

double TPARTFOREIGNUKTAX::DividendUKTax() {
  return SumOver(Foreign(Document()).DividendsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::DividendItemUKTax, this));
}

double TPARTFOREIGNUKTAX::DividendForeignTax() {
  return SumOver(Foreign(Document()).DividendsWithUKTax,
                 std::bind_front(&TPARTFOREIGNUKTAX::DividendItemForeignTax, this));
}
