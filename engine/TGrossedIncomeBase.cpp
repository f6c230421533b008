/*
 * Reads both the receipt and its divisor through the member pointers in the kind, so one set of
 * formulas serves each kind of income.
 */
#include "TGrossedIncomeBase.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

double TGrossedIncomeBase::Received(const TKind& kind) const {
  return Document().Income.OtherIncome.*kind.Received;
}

double TGrossedIncomeBase::TaxableAmount(const TKind& kind) const {
  return DivideByConstant(Received(kind), Root.Varia().*kind.Divisor);
}

double TGrossedIncomeBase::TaxPaid(const TKind& kind) const {
  return TaxableAmount(kind) - Received(kind);
}
