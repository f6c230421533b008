/*
 * Resets, deep-copies and prints the record of one disposed asset and the expenses listed under
 * it. Clear and Assign both go through ClearWorkingFields, so a calculation starts from zeros on a
 * reused record as well as on a new one. Report only reads stored fields: it prints the gain as
 * held and does not work it out from the proceeds, the initial value and the expenses.
 */
#include "CGTAssets.h"

#include "platform/core/Format.h"

#include <memory>

namespace {

// Indexed by AssetKind, so the order must follow the codes 0 to 3.
const char* const AssetKindNames[] = {"Quoted shares/securities", "Unquoted shares/securities",
                                      "Land and property", "Other type of asset"};

}  // namespace

void TCGTAllowableExpense::Clear() {
  Tag = "[Allowable Expense]";
  SpareFlag = 0;
  DateIncurred.clear();
  Amount = 0;
}

void TCGTAsset::Clear() {
  Tag = "[Asset]";
  SpareFlag = Estimated = AssetKind = CG34Submitted = PurchaserConnected = 0;
  BusinessAsset = ReliefsClaimed = AcquiredBefore1982 = CloggedLoss = 0;
  Description.clear();
  AcquisitionDate.clear();
  DisposalDate.clear();
  for (TStringList* lines :
       {&FurtherInfo, &EstimateReason, &ConnectionNature, &ReliefType, &PropertyAddress})
    lines->Clear();
  PrivateUsePercent = SpareAmount = DisposalProceeds = GainOrLoss = InitialValue = 0;
  CloggedLossUsed = 0;
  ClearWorkingFields();
}

// A new working field needs its zero here, or a reused record would carry over the result of an
// earlier calculation.
void TCGTAsset::ClearWorkingFields() {
  TaperPercentage = TaperedGain = CurrentYearLossesSetOff = IncomeLossesSetOff = 0;
  BroughtForwardLossesSetOff = PreSALossesSetOff = 0;
  SplitPart = 0;
}

void TCGTAsset::Assign(const TCGTAsset& source) {
  // Copying onto itself must stop here: clearing AllowableExpenses below would empty the very list
  // the loop then reads. The working fields are still zeroed, as after any other copy.
  if (&source == this) {
    ClearWorkingFields();
    return;
  }
  Tag = source.Tag;
  SpareFlag = source.SpareFlag;
  Description = source.Description;
  Estimated = source.Estimated;
  // Io does not write this field, so a copy made by saving and loading would lose it.
  AcquiredBefore1982 = source.AcquiredBefore1982;
  AssetKind = source.AssetKind;
  FurtherInfo = source.FurtherInfo;
  EstimateReason = source.EstimateReason;
  CG34Submitted = source.CG34Submitted;
  PurchaserConnected = source.PurchaserConnected;
  ConnectionNature = source.ConnectionNature;
  BusinessAsset = source.BusinessAsset;
  PrivateUsePercent = source.PrivateUsePercent;
  ReliefsClaimed = source.ReliefsClaimed;
  ReliefType = source.ReliefType;
  SpareAmount = source.SpareAmount;
  DisposalProceeds = source.DisposalProceeds;
  AcquisitionDate = source.AcquisitionDate;
  DisposalDate = source.DisposalDate;
  GainOrLoss = source.GainOrLoss;
  InitialValue = source.InitialValue;
  AllowableExpenses.Clear();
  for (const auto& expense : source.AllowableExpenses)
    AllowableExpenses.Append(std::make_unique<TCGTAllowableExpense>(*expense));
  // The copy starts at its first expense, whichever was current in the source; -1 goes with an
  // empty list.
  AllowableExpenses.CurrentIndex = AllowableExpenses.Count() > 0 ? 0 : -1;
  ClearWorkingFields();
  PropertyAddress = source.PropertyAddress;
  CloggedLoss = source.CloggedLoss;
  CloggedLossUsed = source.CloggedLossUsed;
}

void TCGTAsset::Report(TReport& out) const {
  out.Line("Description        : " + Description);
  // A kind outside 0 to 3 prints no line instead of reading past the table.
  if (AssetKind >= 0 && AssetKind < 4) out.Line(AssetKindNames[AssetKind]);
  if (Estimated == 1) {
    out.Line("Estimate/valuation used");
    out.Block("Reason for estimate: ", EstimateReason, 21);
  }
  out.Flag(CG34Submitted, "Form CG34 submitted");
  if (PurchaserConnected == 1) {
    out.Line("Purchaser connected");
    out.Block("Nature of connection: ", ConnectionNature, 22);
  }
  if (BusinessAsset == 1) {
    out.Line("This is a business asset");
    out.Money("Private use percentage : ", PrivateUsePercent);
  }
  if (ReliefsClaimed == 1) {
    out.Line("Reliefs apply - ");
    out.Block("Type of relief: ", ReliefType, 16);
  }
  out.Line("Date of acquisition : " + AcquisitionDate);
  out.Money("Initial value       : ", InitialValue);
  out.Line("Date of disposal    : " + DisposalDate);
  out.Money("Disposal proceeds   : ", DisposalProceeds);
  out.Money("Gain/loss           : ", GainOrLoss);
  out.Block("Additional information : ", FurtherInfo, 21);
  out.Line();
  out.Heading("Allowable expenses", '-');
  out.Line(Format("%-14s %-12s", "Date incurred", "Amount"));
  out.Line(Format("%-14s %-12s", "-------------", "------"));
  // Amounts are right-aligned in 12 places with two decimals: 250 prints as six spaces and 250.00.
  for (const auto& expense : AllowableExpenses)
    out.Line(Format("%-14s %12.2f", expense->DateIncurred, expense->Amount));
  out.Line();
  out.Line();
}
