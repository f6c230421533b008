/*
 * Totals the partnership's foreign income that bore no UK tax, and the foreign tax on it. Savings
 * and dividends are lists whose items pass through Remittable before they are summed. Property
 * figures come from the PARTFOREIGNPROPERTY calculator, and chargeable premiums are read straight
 * from the document. TotalForeignTax joins the tax of these four sources.
 */
#include "TPARTFOREIGNNOUKTAX.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTFOREIGNPROPERTY.h"
#include "model/TTaxDocument.h"

#include <functional>

namespace {

const TPForeign& Foreign(const TTaxDocument& doc) {
  return doc.Partnership.Foreign;
}

}  // namespace

bool TPARTFOREIGNNOUKTAX::IsUnremittable(const TPForeignIncomeNoTax& item) {
  return item.Unremittable == 1;
}

// Income and foreign tax share this one test, so an unremittable item with 100 of income and 15 of
// tax drops out of both totals together.
double TPARTFOREIGNNOUKTAX::Remittable(const TPForeignIncomeNoTax& item, double amount) {
  if (IsUnremittable(item)) return 0;
  return amount;
}

double TPARTFOREIGNNOUKTAX::SavingsItemAmount(const TPForeignIncomeNoTax& item) {
  return Remittable(item, item.AmountBeforeTax);
}

double TPARTFOREIGNNOUKTAX::SavingsItemForeignTax(const TPForeignIncomeNoTax& item) {
  return Remittable(item, item.ForeignTax);
}

// Binding this object leaves a callable that takes just the item, which is how SumOver applies a
// member function to the list.
double TPARTFOREIGNNOUKTAX::SavingsIncome() {
  return SumOver(Foreign(Document()).SavingsNoUKTax,
                 std::bind_front(&TPARTFOREIGNNOUKTAX::SavingsItemAmount, this));
}

double TPARTFOREIGNNOUKTAX::SavingsForeignTax() {
  return SumOver(Foreign(Document()).SavingsNoUKTax,
                 std::bind_front(&TPARTFOREIGNNOUKTAX::SavingsItemForeignTax, this));
}

double TPARTFOREIGNNOUKTAX::DividendItemAmount(const TPForeignIncomeNoTax& item) {
  return Remittable(item, item.AmountBeforeTax);
}

double TPARTFOREIGNNOUKTAX::DividendItemForeignTax(const TPForeignIncomeNoTax& item) {
  return Remittable(item, item.ForeignTax);
}

double TPARTFOREIGNNOUKTAX::DividendIncome() {
  return SumOver(Foreign(Document()).DividendsNoUKTax,
                 std::bind_front(&TPARTFOREIGNNOUKTAX::DividendItemAmount, this));
}

double TPARTFOREIGNNOUKTAX::DividendForeignTax() {
  return SumOver(Foreign(Document()).DividendsNoUKTax,
                 std::bind_front(&TPARTFOREIGNNOUKTAX::DividendItemForeignTax, this));
}

double TPARTFOREIGNNOUKTAX::PropertyProfit() {
  return Root.PARTFOREIGNPROPERTY().TotalProfit();
}

double TPARTFOREIGNNOUKTAX::PropertyForeignTax() {
  return Root.PARTFOREIGNPROPERTY().TotalForeignTax();
}

double TPARTFOREIGNNOUKTAX::ChargeablePremiums() {
  return Foreign(Document()).CPAmountBeforeTax;
}

double TPARTFOREIGNNOUKTAX::ChargeablePremiumsForeignTax() {
  return Foreign(Document()).CPForeignTax;
}

// Covers income only; the matching taxes stay separate until TotalForeignTax.
double TPARTFOREIGNNOUKTAX::PropertyAndPremiumsIncome() {
  return PropertyProfit() + ChargeablePremiums();
}

// Premium tax is added as entered, with no unremittable test.
double TPARTFOREIGNNOUKTAX::TotalForeignTax() {
  return SavingsForeignTax() + DividendForeignTax() + PropertyForeignTax() +
         ChargeablePremiumsForeignTax();
}
