/*
 * Resets the capital gains records, prints them as one section of the export and answers two
 * questions about the asset list. Report goes from the flags through each asset's own Report to
 * the losses and then the attributed gains. The flags and totals it prints are the stored ones;
 * nothing here derives them from the assets. Clearing TCapitalGains does not reach its assets or
 * losses, so emptying the whole section means clearing those separately.
 */
#include "CapitalGains.h"

namespace {

// The rules under the two headings are one longer than the headings, and the
// same label stands before both income amounts, as the export has always had.
void ReportLosses(TReport& out, const TCGTLoss& losses) {
  out.Heading("CAPITAL LOSSES DETAILS", '-');
  out.Line();
  out.Line();
  out.Line();
  out.Line("Earlier year's losses");
  out.Line("----------------------");
  out.Money("Unused losses of 1996-1997    : ", losses.PostSALossesBroughtForward);
  out.Money("Unused losses of earlier years: ", losses.PreSALossesBroughtForward);
  out.Line();
  out.Line("This year's losses");
  out.Line("-------------------");
  out.Money("Used against earlier year's gains: ", losses.UsedAgainstEarlierGains);
  out.Money("Used against income 1997-1998    : ", losses.UsedAgainstIncome);
  out.Money("Used against income 1997-1998    : ", losses.UsedAgainstIncomeLastYear);
  out.Line();
  out.AdditionalInformation(losses.AdditionalInfo);
  out.Line();
}

}  // namespace

void TCGTCloggedLoss::Clear() {
  Tag = "[CloggedLoss]";
  BroughtForward = UsedThisYear = 0;
}

void TCGTLoss::Clear() {
  Tag = "[Capital Losses]";
  PostSALossesBroughtForward = PreSALossesBroughtForward = UsedAgainstEarlierGains = 0;
  UsedAgainstIncome = UsedAgainstIncomeLastYear = IncomeLossesAgainstGains = 0;
  AdditionalInfo.Clear();
}

void TAttributedGain::Clear() {
  Tag = "[Attributed Gain]";
  SpareFlag = 0;
  Name.clear();
  Amount = 0;
}

void TCapitalGains::Clear() {
  Tag = "[Capital Gains]";
  OnlyMainResidence = OtherAssetsOverLimit = GainsOverExemption = 0;
  OffshoreTrustLiability = SpareAmount1 = SpareAmount2 = 0;
  AdditionalInfo.Clear();
  AttributedGainsUK = AttributedGainsNonUK = 0;
}

// Counts every asset, whatever its kind: proceeds of 5,000 and 8,500 give 13,500, and an empty
// list gives 0.
double TCapitalGains::TotalDisposalProceeds() const {
  double total = 0;
  for (const auto& asset : Assets) total += asset->DisposalProceeds;
  return total;
}

// Stops at the first asset whose flag is exactly 1; an empty list gives false.
bool TCapitalGains::AnyReliefClaimed() const {
  for (const auto& asset : Assets)
    if (asset->ReliefsClaimed == 1) return true;
  return false;
}

void TCapitalGains::Report(TReport& out) const {
  out.Heading("CAPITAL GAINS DETAILS", '=');
  out.Line();
  out.Flag(OnlyMainResidence, "Disposed of exempt only or main residence");
  // The literal is split after the pound sign because a hex escape takes in every hex digit that
  // follows it: unsplit, the 13 would become part of the escape.
  out.Flag(OtherAssetsOverLimit, "Disposed of other assets worth more than \xA3" "13,000 in total");
  out.Flag(GainsOverExemption, "Total chargeable gains were over \xA3" "7,100");
  out.Money("Additional liability in respect of offshore trusts : ", OffshoreTrustLiability);
  out.Line();
  out.Heading("Asset details", '-');
  for (const auto& asset : Assets) asset->Report(out);  // blank ones too
  ReportLosses(out, Losses);
  out.Heading("ATTRIBUTED GAINS DETAILS", '-');
  out.Line();
  // Only these two totals are printed; the items of AttributedGains do not appear.
  out.Money("Attributed gains from UK resident trusts    : ", AttributedGainsUK);
  out.Money("Attributed gains from non-UK resident trusts: ", AttributedGainsNonUK);
  out.AdditionalInformation(AdditionalInfo);
  out.Line();
}
