// The partner's share of foreign income.
#pragma once

#include "engine/TTaxBase.h"

// Declaring the name is enough because the methods take the partner by reference; code that reads
// its fields must include the model header.
class TIndPartner;

// Keeps no partner between calls: the record is passed to each calculation, so one object can
// serve several partners in turn.
class TPARTFOREIGN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // TMemos has no fields, so there is nothing to clear at present.
  void Reset() noexcept override { M = {}; }

  double ForeignSavingsAllocatedIncome(const TIndPartner& partner);
  double ForeignSavingsAdjustment(const TIndPartner& partner);
  double ForeignSavingsTaxDeducted(const TIndPartner& partner);
  double OffshoreFundsAllocatedIncome(const TIndPartner& partner);
  double OffshoreFundsAdjustment(const TIndPartner& partner);
  double OffshoreFundsTaxDeducted(const TIndPartner& partner);
  double OtherForeignProfit(const TIndPartner& partner);
  double OtherForeignAdjustmentToProfit(const TIndPartner& partner);
  // Kept apart from the profit, so a partner may have both entries.
  double OtherForeignAllocatedLoss(const TIndPartner& partner);
  double OtherForeignAdjustmentToLoss(const TIndPartner& partner);
  double OtherForeignTaxDeducted(const TIndPartner& partner);
  double OtherForeignLossBroughtForward(const TIndPartner& partner);
  // An entry that limits the loss available, not the computed result of
  // OtherForeignLossCarriedForward.
  double OtherForeignLossCarriedForwardEntered(const TIndPartner& partner);
  double ForeignSavingsIncomeBeforeTax(const TIndPartner& partner);
  double OffshoreFundsIncomeBeforeTax(const TIndPartner& partner);
  double OtherForeignAdjustedProfit(const TIndPartner& partner);
  double OtherForeignAdjustedLoss(const TIndPartner& partner);
  // Less the foreign tax for which no credit relief is claimed; not floored.
  double ForeignSavingsAdjustedIncome(const TIndPartner& partner);
  double OffshoreFundsTaxableProfit(const TIndPartner& partner);
  double OtherForeignProfitAfterTax(const TIndPartner& partner);
  double OtherForeignLossAvailable(const TIndPartner& partner);
  double OtherForeignLossUsed(const TIndPartner& partner);
  double OtherForeignTaxableProfit(const TIndPartner& partner);
  double TaxableForeignIncome(const TIndPartner& partner);
  double OtherForeignLossCarriedForward(const TIndPartner& partner);

private:
  // A field added here is cleared by Reset, but would need a key per partner.
  struct TMemos {
  } M;
};
