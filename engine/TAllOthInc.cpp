/*
 * Adds up the other income items and sets the entered losses against the result. The gross amount
 * entered is preferred, with net plus tax as the fallback.
 */
#include "TAllOthInc.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

namespace {

const TOtherIncomeItemList& Items(const TTaxDocument& doc) {
  return doc.Income.OtherIncome.OtherItems;
}

}  // namespace

double TAllOthInc::TaxDeducted() {
  return SumOver(Items(Document()), &TOtherIncomeItem::TaxDeducted);
}

double TAllOthInc::AmountAfterTaxDeducted() {
  return SumOver(Items(Document()), &TOtherIncomeItem::AmountAfterTax);
}

double TAllOthInc::GrossAmountEntered() {
  return SumOver(Items(Document()), &TOtherIncomeItem::AmountBeforeTax);
}

double TAllOthInc::LossesUsedEntered() {
  return Document().Income.OtherIncome.LossesUsed;
}

double TAllOthInc::NetAndTax() {
  return TaxDeducted() + AmountAfterTaxDeducted();
}

// The totals are not compared: a gross total of 100 is used even where net and tax come to 120.
double TAllOthInc::GrossAmount() {
  if (GrossAmountEntered() > 0) return GrossAmountEntered();
  return NetAndTax();
}

double TAllOthInc::AmountBeforeTax() {
  return GrossAmount();
}

// Losses entered beyond the income are not used: 800 against an income of 500 uses 500 and leaves
// 0.
double TAllOthInc::LossesUsedThisYear() {
  return MinDouble(LossesUsedEntered(), AmountBeforeTax());
}

double TAllOthInc::OtherIncomeAfterLosses() {
  return MaxDouble(0, AmountBeforeTax() - LossesUsedThisYear());
}
