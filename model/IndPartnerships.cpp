/*
 * Resets a partnership share, derives two figures from it and prints it, alone or within the list.
 * Clear runs from the constructor and sets the values that Io in the header then overwrites, so
 * whatever an older data file lacks keeps its cleared value in a new partner. The two calculations
 * read the stored amounts and change nothing. Clearing, loading, saving and the profit test walk
 * the same UntaxedIncomeAmounts table.
 */
#include "IndPartnerships.h"

// The numeric fields have no initialisers, so one left out here would hold an indeterminate value
// in a new partner. A version 5 file, for instance, leaves CashAccountingAdjustment at the 0 set
// here.
void TIndPartner::Clear() {
  Tag = "[Partnership Income]";
  ItemNumber = 0;
  for (std::string* text :
       {&PartnershipName, &ReferenceNumber, &TradeProfession, &DateAppointed, &DateLeft,
        &BasisPeriodStart, &BasisPeriodEnd, &UntaxedBasisPeriodStart, &UntaxedBasisPeriodEnd})
    text->clear();
  AmountsNeeded = ShareOfProfits = ShareOfInterest = AdjustmentDiffers = FarmersAveraging = 0;
  CashAccountingAdjustment = ForeignTaxDeduction = 0;
  OverlapReliefBroughtForward = OverlapReliefUsed = AllowableLoss = ShareOfTaxOnInterest = 0;
  ShareOfSC60 = LossOffset = LossCarryBack = LossesBroughtForward = LossCarryForward = 0;
  OtherTaxDeducted = 0;
  Class4Exception = 0;
  Class4Adjustments = 0;
  NICLossesFromOtherBusinesses = NICOtherAdjustments = NICAdjustmentsBroughtForward = 0;
  DividendShare = DividendForeignTaxNoTCR = SavingsShare = SavingsForeignTaxNoTCR = 0;
  OtherTaxedIncomeShare = OtherTaxedIncomeTaxNoTCR = ShareTaxCredits = 0;
  ShareNotionalIncomeTax = ShareOtherTaxDeducted = Reserved1 = 0;
  AdditionalInformation.Clear();
  for (double TIndPartner::*amount : UntaxedIncomeAmounts) this->*amount = 0;
}

bool TIndPartner::HasPartnershipProfit() const {
  // In this order: a double sum depends on it.
  double sum = DividendShare + DividendForeignTaxNoTCR + SavingsForeignTaxNoTCR +
               OtherTaxedIncomeShare + OtherTaxedIncomeTaxNoTCR + ShareTaxCredits +
               ShareNotionalIncomeTax;
  // Losses are added as stored, not subtracted: LPAllocatedProfit 500 with LPAllocatedLoss 200
  // adds 700. SavingsShare is in neither part of the sum, so a partner with that amount alone
  // gives false.
  for (double TIndPartner::*amount : UntaxedIncomeAmounts) sum += this->*amount;
  return sum > 0;
}

// ShareOfTaxOnInterest stays out of the sum. With ShareOfSC60 100, OtherTaxDeducted 20 and
// ShareOtherTaxDeducted 5 the result is 125.
double TIndPartner::PartnerTaxDeducted() const {
  return ShareOfSC60 + OtherTaxDeducted + ShareOtherTaxDeducted;
}

void TIndPartner::Report(TReport& out) const {
  out.Heading("INCOME FROM PARTNERSHIP DETAILS", '-');
  out.Line("Partnership                         : " + PartnershipName);
  out.Line("Reference number                    : " + ReferenceNumber);
  out.Line("Trade/profession                    : " + TradeProfession);
  out.Line("Date appointed                      : " + DateAppointed);
  out.Line("Date left                           : " + DateLeft);
  out.Line("Basis period start                  : " + BasisPeriodStart);
  out.Line("Basis period end                    : " + BasisPeriodEnd);
  out.Money("Amount needed to calc profit        : ", AmountsNeeded);
  out.Money("Share of profit                     : ", ShareOfProfits);
  out.Money("Share of interest                   : ", ShareOfInterest);
  out.Money("Adjustment (basis period differs)   : ", AdjustmentDiffers);
  out.Money("Adjustment (farmers averaging)      : ", FarmersAveraging);
  out.Money("Adjustment (from cash accounting)   : ", CashAccountingAdjustment);
  out.Money("Foreign tax deductions              : ", ForeignTaxDeduction);
  out.Money("Overlap relief brought forward      : ", OverlapReliefBroughtForward);
  out.Money("Overlap relief used this year       : ", OverlapReliefUsed);
  out.Money("Allowable loss (1997-98)            : ", AllowableLoss);
  out.Money("Share of tax deducted from interest : ", ShareOfTaxOnInterest);
  out.Money("Share of SC60 subcontractor's ded.  : ", ShareOfSC60);
  out.Money("Loss offset against other income    : ", LossOffset);
  out.Money("Loss to carry back                  : ", LossCarryBack);
  out.Money("Losses brought forward              : ", LossesBroughtForward);
  out.Money("Any other tax deducted              : ", OtherTaxDeducted);
  out.Flag(Class4Exception, "NIC Exception or deferment applies.");
  out.Money("Adjustments to profit chargeable to Class 4 NICs: ", Class4Adjustments);
  out.Line();
  // Without notes the report ends on the blank line just written; with them, another follows the
  // text.
  if (AdditionalInformation.Empty()) return;
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}

void TIndPartnershipList::Report(TReport& out) const {
  out.Heading("INCOME FROM PARTNERSHIPS", '-');
  out.Line();
  out.NamedItems(*this, &TIndPartner::PartnershipName);
}
