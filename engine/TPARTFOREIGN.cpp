/*
 * Works out one partner's share of foreign income under three heads: savings, offshore funds and
 * other foreign income. The first methods read entries from the partner record, and the later ones
 * add the adjustments and take off the foreign tax. Only the third head deals with losses: profit
 * after tax and the loss available decide the loss used, which in turn feeds both the taxable
 * profit and the loss carried forward.
 */
#include "TPARTFOREIGN.h"

#include "engine/Losses.h"
#include "model/IndPartnerships.h"

double TPARTFOREIGN::ForeignSavingsAllocatedIncome(const TIndPartner& partner) {
  return partner.ForeignSavingsAllocatedIncome;
}

double TPARTFOREIGN::ForeignSavingsAdjustment(const TIndPartner& partner) {
  return partner.ForeignSavingsAdjustment;
}

double TPARTFOREIGN::ForeignSavingsTaxDeducted(const TIndPartner& partner) {
  return partner.ForeignSavingsTaxNoTCR;
}

double TPARTFOREIGN::OffshoreFundsAllocatedIncome(const TIndPartner& partner) {
  return partner.OffshoreFundsAllocatedIncome;
}

double TPARTFOREIGN::OffshoreFundsAdjustment(const TIndPartner& partner) {
  return partner.OffshoreFundsAdjustment;
}

double TPARTFOREIGN::OffshoreFundsTaxDeducted(const TIndPartner& partner) {
  return partner.OffshoreFundsTaxNoTCR;
}

double TPARTFOREIGN::OtherForeignProfit(const TIndPartner& partner) {
  return partner.OtherForeignAllocatedProfit;
}

double TPARTFOREIGN::OtherForeignAdjustmentToProfit(const TIndPartner& partner) {
  return partner.OtherForeignAdjustmentToProfit;
}

double TPARTFOREIGN::OtherForeignAllocatedLoss(const TIndPartner& partner) {
  return partner.OtherForeignAllocatedLoss;
}

double TPARTFOREIGN::OtherForeignAdjustmentToLoss(const TIndPartner& partner) {
  return partner.OtherForeignAdjustmentToLoss;
}

double TPARTFOREIGN::OtherForeignTaxDeducted(const TIndPartner& partner) {
  return partner.OtherForeignTaxNoTCR;
}

double TPARTFOREIGN::OtherForeignLossBroughtForward(const TIndPartner& partner) {
  return partner.OtherForeignLossBroughtForward;
}

double TPARTFOREIGN::OtherForeignLossCarriedForwardEntered(const TIndPartner& partner) {
  return partner.OtherForeignLossCarriedForward;
}

double TPARTFOREIGN::ForeignSavingsIncomeBeforeTax(const TIndPartner& partner) {
  return ForeignSavingsAllocatedIncome(partner) + ForeignSavingsAdjustment(partner);
}

double TPARTFOREIGN::OffshoreFundsIncomeBeforeTax(const TIndPartner& partner) {
  return OffshoreFundsAllocatedIncome(partner) + OffshoreFundsAdjustment(partner);
}

double TPARTFOREIGN::OtherForeignAdjustedProfit(const TIndPartner& partner) {
  return OtherForeignProfit(partner) + OtherForeignAdjustmentToProfit(partner);
}

double TPARTFOREIGN::OtherForeignAdjustedLoss(const TIndPartner& partner) {
  return OtherForeignAllocatedLoss(partner) + OtherForeignAdjustmentToLoss(partner);
}

double TPARTFOREIGN::ForeignSavingsAdjustedIncome(const TIndPartner& partner) {
  return ForeignSavingsIncomeBeforeTax(partner) - ForeignSavingsTaxDeducted(partner);
}

// Has no floor, so tax above the income gives a negative figure that lowers TaxableForeignIncome.
double TPARTFOREIGN::OffshoreFundsTaxableProfit(const TIndPartner& partner) {
  return OffshoreFundsIncomeBeforeTax(partner) - OffshoreFundsTaxDeducted(partner);
}

// The floor stops foreign tax from turning a profit into a loss: an adjusted profit of 800 with
// tax of 900 gives 0, not -100.
double TPARTFOREIGN::OtherForeignProfitAfterTax(const TIndPartner& partner) {
  return MaxDouble(0, OtherForeignAdjustedProfit(partner) - OtherForeignTaxDeducted(partner));
}

// The carry-forward entered by the user holds back part of the old loss: 500 brought forward with
// 200 entered leaves 300 to use. The difference is not floored here.
double TPARTFOREIGN::OtherForeignLossAvailable(const TIndPartner& partner) {
  return OtherForeignLossBroughtForward(partner) - OtherForeignLossCarriedForwardEntered(partner);
}

// Compares the loss with the profit after foreign tax, so the tax is deducted before any loss is
// used.
double TPARTFOREIGN::OtherForeignLossUsed(const TIndPartner& partner) {
  return Losses::UsedAgainstProfit(OtherForeignLossAvailable(partner),
                                   OtherForeignProfitAfterTax(partner));
}

double TPARTFOREIGN::OtherForeignTaxableProfit(const TIndPartner& partner) {
  return Losses::ProfitAfterLosses(OtherForeignProfitAfterTax(partner),
                                   OtherForeignLossUsed(partner));
}

// Foreign savings are left out; a caller reads them from ForeignSavingsAdjustedIncome.
double TPARTFOREIGN::TaxableForeignIncome(const TIndPartner& partner) {
  return OffshoreFundsTaxableProfit(partner) + OtherForeignTaxableProfit(partner);
}

// The only place where the adjusted loss of the year enters the calculation. It does not reduce
// OtherForeignTaxableProfit, which takes only the loss from OtherForeignLossUsed.
double TPARTFOREIGN::OtherForeignLossCarriedForward(const TIndPartner& partner) {
  return Losses::CarriedForward(OtherForeignLossCarriedForwardEntered(partner),
                                OtherForeignLossBroughtForward(partner),
                                OtherForeignAdjustedLoss(partner), OtherForeignLossUsed(partner));
}
