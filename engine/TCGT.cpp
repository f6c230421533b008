/*
 * Computes the chargeable gains for the year from a working list of copies, leaving the document's
 * disposals as they are. Reset builds the list with a taper percentage for each copy, sets the
 * loss pools against it and then tapers what remains. The totals of gains and set-offs read that
 * list, while the totals of losses read the document, since disposals at a loss are not copied. A
 * change to the document therefore reaches the gains only after another Reset.
 */
#include "TCGT.h"

#include "engine/DateOrNone.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

const TCapitalGains& Gains(const TTaxDocument& doc) {
  return doc.CapitalGains;
}

// Percentage kept after taper for 1 to 10 whole years held; longer holdings
// keep the ten-year percentage.
constexpr TVariaNumber TVaria::*BusinessTaper[] = {
    &TVaria::B59, &TVaria::B60, &TVaria::B61, &TVaria::B62, &TVaria::B63,
    &TVaria::B64, &TVaria::B65, &TVaria::B66, &TVaria::B67, &TVaria::B68,
};
constexpr TVariaNumber TVaria::*NonBusinessTaper[] = {
    &TVaria::C59, &TVaria::C60, &TVaria::C61, &TVaria::C62, &TVaria::C63,
    &TVaria::C64, &TVaria::C65, &TVaria::C66, &TVaria::C67, &TVaria::C68,
};

// Entry 0 stands for one year, so 3 years read entry 2 and 12 years read the last entry. Less than
// a whole year keeps the full 100 per cent.
template <class TTable> double TaperFor(const TVaria& v, const TTable& table, int years) {
  if (years <= 0) return 100;
  const int last = int(std::size(table));
  return v.*table[std::min(years, last) - 1];
}

// A pool of losses set off asset by asset against the working list.
struct TLossPool {
  double TCGTAsset::*SetOff;
  double (TCGT::*Available)();
  bool DownToExemptAmount;  // losses brought forward leave the exempt amount
};

}  // namespace

TCGT::TCGT(TFiscora& root) : TTaxBase(root) {
  Working.Clear();
}

// The three steps depend on each other in this order: the set-offs follow the sorted list, and the
// taper needs the set-offs stored. Without a document the list stays empty and its totals are 0.
void TCGT::Reset() noexcept {
  Working.Clear();
  if (!Doc) return;
  BuildWorkingAssets();
  SetOffLosses();
  ApplyTaper();
}

void TCGT::BuildWorkingAssets() {
  std::vector<std::unique_ptr<TCGTAsset>> copies;
  for (const auto& disposal : Gains(*Doc).Assets) {
    const double gain = GainOrLoss(*disposal);
    // A loss gets no copy of its own; it reaches the gains through the pool of current-year
    // losses. A gain of exactly 0 is kept.
    if (gain < 0) continue;
    if (IsMixedUse(*disposal)) {
      const double privateUse = PrivateUsePercentage(*disposal);
      // One disposal becomes two copies, each with its own taper: a gain of 1,000 with 30 per cent
      // private use gives 300 as non-business and 700 as business.
      copies.push_back(WorkingCopy(*disposal, privateUse / 100 * gain, 0, 1));
      copies.push_back(WorkingCopy(*disposal, gain * ((100 - privateUse) / 100), 1, 1));
    } else {
      copies.push_back(WorkingCopy(*disposal, gain, disposal->BusinessAsset, 0));
    }
  }
  // Highest percentage first, ties in the order added.
  std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    // Losses are thus used first where taper would remove least: 100 of loss saves 100 of taxable
    // gain at 100 per cent, but 75 at 75 per cent.
    return a->TaperPercentage > b->TaperPercentage;
  });
  for (auto& copy : copies) Working.Append(std::move(copy));
}

std::unique_ptr<TCGTAsset> TCGT::WorkingCopy(const TCGTAsset& disposal, double gain, int business,
                                             int splitPart) {
  auto copy = std::make_unique<TCGTAsset>();
  copy->Assign(disposal);
  copy->GainOrLoss = gain;
  copy->BusinessAsset = business;
  // BusinessAsset must be set by now, as it selects the taper table; with the disposal's own flag
  // both halves of a split would get the same percentage.
  copy->TaperPercentage = TaperPercentage(*copy);
  copy->SplitPart = splitPart;
  return copy;
}

// Each set-off is stored before the next is worked out. A pool with nothing
// left (or less than nothing, when more was used elsewhere than there was)
// sets off 0, never a negative amount that would raise the gain. Each pool's
// use so far and the gains left after losses are running totals: they stand
// for the sums over the list at that moment, as the assets after the current
// one have set off nothing yet.
void TCGT::SetOffLosses() {
  // The rows are in order of use. The first two pools can take a gain down to 0, even where the
  // exempt amount would have covered it.
  static constexpr TLossPool Pools[] = {
      {&TCGTAsset::CurrentYearLossesSetOff, &TCGT::CurrentYearLossesAvailable, false},
      {&TCGTAsset::IncomeLossesSetOff, &TCGT::IncomeLossesSetAgainstGains, false},
      {&TCGTAsset::BroughtForwardLossesSetOff, &TCGT::BroughtForwardPool, true},
      {&TCGTAsset::PreSALossesSetOff, &TCGT::UnusedLossesPreSA, true},
  };
  constexpr std::size_t PoolCount = std::size(Pools);
  double available[PoolCount] = {};
  double used[PoolCount] = {};
  std::size_t filled = 0;
  // The pools are worked out from the document and not from the working list, so the set-offs
  // stored below do not change them.
  for (const TLossPool& pool : Pools) available[filled++] = (this->*pool.Available)();
  const double exemptAmountLeft = ExemptAmountLeft();
  double gainsAfterLosses = TotalGainsAfterLosses();
  for (const auto& asset : Working) {
    for (std::size_t p = 0; p < PoolCount; ++p) {
      const TLossPool& pool = Pools[p];
      const double left = available[p] - used[p];
      double room = GainAfterLosses(*asset);
      // With a single gain of 10,000 and 7,000 of exempt amount left, 5,000 brought forward sets
      // off 3,000 and 2,000 stays unused.
      if (pool.DownToExemptAmount)
        room = MinDouble(room, AboveExemptAmount(gainsAfterLosses, exemptAmountLeft));
      const double setOff = (left <= 0 || room <= 0) ? 0 : MinDouble(left, room);
      asset.get()->*pool.SetOff = setOff;
      used[p] += setOff;
      gainsAfterLosses -= setOff;
    }
  }
}

// Losses come off before taper: 10,000 less 3,000 at 75 per cent is 5,250, where tapering first
// would give 4,500.
void TCGT::ApplyTaper() {
  for (const auto& asset : Working)
    asset->TaperedGain = GainAfterLosses(*asset) * (asset->TaperPercentage / 100);
}

double TCGT::GainOrLoss(const TCGTAsset& asset) {
  return asset.GainOrLoss;
}

double TCGT::NetLoss(const TCGTAsset& asset) {
  return GainOrLoss(asset) < 0 ? -GainOrLoss(asset) : 0;
}

double TCGT::ChargeableGain(const TCGTAsset& asset) {
  return MaxDouble(0, GainOrLoss(asset));
}

double TCGT::AssetTaperedGain(const TCGTAsset& asset) {
  return MaxDouble(0, asset.TaperedGain);
}

double TCGT::TaperedGains(const TCGTAsset& asset) {
  return AssetTaperedGain(asset);
}

double TCGT::GainAfterLosses(const TCGTAsset& asset) {
  return asset.GainOrLoss - (asset.CurrentYearLossesSetOff + asset.IncomeLossesSetOff +
                             asset.BroughtForwardLossesSetOff + asset.PreSALossesSetOff);
}

// Whole years from E59 at the earliest. An asset held from before E60 (or
// with no valid acquisition date) earns a bonus non-business year, and a
// disposal after 28 February 2000 counts one day less. Dates are whole day
// counts, so the days held need no rounding.
double TCGT::TaperPercentage(const TCGTAsset& asset) {
  const TVaria& v = Root.Varia();
  TDate acquired = DateOrNone(asset.AcquisitionDate);
  const bool bonusYear = acquired < v.E60;
  // The day before E60 replaces the real or absent date, so a very early or empty one cannot
  // stretch the period held.
  if (bonusYear) acquired = v.E60 - 1;
  TDate disposed = DateOrNone(asset.DisposalDate);
  if (disposed > EncodeDate(2000, 2, 28)) disposed -= 1;
  const TDate start = std::max(v.E59, acquired);
  // At least one day, so a disposal on or before the start gives 0 years and not a negative count.
  const int days = std::max(disposed - start, 1);
  // A year is 365 days: 1,095 days make 3 years, 1,094 make 2.
  const int years = days / 365;
  if (asset.BusinessAsset == 1) return TaperFor(v, BusinessTaper, years);
  // The bonus year counts in this table alone: after 2 whole years an early asset reads the third
  // entry here, but the second one as a business asset.
  return TaperFor(v, NonBusinessTaper, years + (bonusYear ? 1 : 0));
}

// The 100 returned for other assets means "not split", not "wholly private": BuildWorkingAssets
// then copies the asset whole with its own business flag. A business asset with 0 entered is
// treated the same way.
double TCGT::PrivateUsePercentage(const TCGTAsset& asset) {
  if (asset.BusinessAsset == 1 && asset.PrivateUsePercent != 0) return asset.PrivateUsePercent;
  return 100;
}

bool TCGT::IsMixedUse(const TCGTAsset& asset) {
  const double privateUse = PrivateUsePercentage(asset);
  return privateUse > 0 && privateUse < 100;
}

double TCGT::LossesUsedAgainstEarlierYears() {
  return Gains(Document()).Losses.UsedAgainstEarlierGains;
}

double TCGT::LossesUsedAgainstIncome() {
  const TCGTLoss& losses = Gains(Document()).Losses;
  return losses.UsedAgainstIncome + losses.UsedAgainstIncomeLastYear;
}

double TCGT::TotalAttributedGains() {
  const TCapitalGains& gains = Gains(Document());
  return gains.AttributedGainsUK + gains.AttributedGainsNonUK;
}

double TCGT::IncomeLossesSetAgainstGains() {
  return Gains(Document()).Losses.IncomeLossesAgainstGains;
}

double TCGT::BroughtForwardLosses() {
  return Gains(Document()).Losses.PostSALossesBroughtForward;
}

double TCGT::UnusedLossesPreSA() {
  return Gains(Document()).Losses.PreSALossesBroughtForward;
}

// Clogged losses used this year join this pool, so they too stop at the exempt amount.
double TCGT::BroughtForwardPool() {
  return BroughtForwardLosses() + CloggedLossesUsedThisYear();
}

double TCGT::UnusedCloggedLosses() {
  return SumOver(Gains(Document()).Assets, [](const TCGTAsset& asset) {
    // The loss is stored as a negative amount: -1,000 with 400 used gives 600 unused.
    return asset.CloggedLoss == 1 ? -(asset.GainOrLoss + asset.CloggedLossUsed) : 0;
  });
}

double TCGT::CloggedLossesUsedThisYear() {
  return SumOver(Gains(Document()).Losses.CloggedLosses, &TCGTCloggedLoss::UsedThisYear);
}

double TCGT::ThisYearCloggedLossesUsed() {
  return SumOver(Gains(Document()).Assets, [](const TCGTAsset& asset) {
    return asset.CloggedLoss == 1 ? asset.CloggedLossUsed : 0;
  });
}

double TCGT::TotalAllowableLosses() {
  return SumOfCell(Gains(Document()).Assets, *this, &TCGT::NetLoss);
}

double TCGT::TotalQuotedLosses() {
  return TotalAllowableLosses() - UnusedCloggedLosses();
}

// Adding the negative amount removes a clogged loss in full, used or not. With an ordinary loss of
// 500 and a clogged one of 1,000, of which 400 is used, this gives 500, while TotalQuotedLosses
// gives 900.
double TCGT::ThisYearTotalLosses() {
  return TotalAllowableLosses() + SumOver(Gains(Document()).Assets, [](const TCGTAsset& asset) {
           return asset.CloggedLoss == 1 ? asset.GainOrLoss : 0;
         });
}

// May fall below 0; SetOffLosses then sets nothing off from this pool.
double TCGT::CurrentYearLossesAvailable() {
  return TotalAllowableLosses() -
         (LossesUsedAgainstEarlierYears() + LossesUsedAgainstIncome() + UnusedCloggedLosses());
}

// Attributed gains use the exempt amount first: 2,000 of them against 7,000 leaves 5,000 to
// shelter the other gains.
double TCGT::ExemptAmountLeft() {
  return MaxDouble(0, Root.Varia().C57 - TotalAttributedGains());
}

double TCGT::TotalGainsAfterLosses() {
  return SumOfCell(Working, *this, &TCGT::GainAfterLosses);
}

// Takes its figures as arguments so that SetOffLosses can pass its running total in the middle of
// the loop.
double TCGT::AboveExemptAmount(double gainsAfterLosses, double exemptAmountLeft) {
  return MaxDouble(0, gainsAfterLosses - exemptAmountLeft);
}

double TCGT::GainsAboveExemptAmount() {
  return AboveExemptAmount(TotalGainsAfterLosses(), ExemptAmountLeft());
}

double TCGT::TotalChargeableGains() {
  return SumOfCell(Working, *this, &TCGT::ChargeableGain);
}

double TCGT::ThisYearLossesSetAgainstGains() {
  return SumOver(Working, &TCGTAsset::CurrentYearLossesSetOff);
}

// Includes the clogged losses used this year, as they are set off through the brought-forward
// pool.
double TCGT::AllowableLossesBroughtForward() {
  return SumOver(Working, &TCGTAsset::BroughtForwardLossesSetOff) +
         SumOver(Working, &TCGTAsset::PreSALossesSetOff);
}

double TCGT::NetChargeableGainsForYear() {
  return SumOfCell(Working, *this, &TCGT::TaperedGains);
}

// Attributed gains are added in full, with no losses or taper applied to them here.
double TCGT::TotalTaxableGains() {
  return NetChargeableGainsForYear() + TotalAttributedGains();
}

// The whole exempt amount comes off, since the attributed gains are in the total: 5,250 plus 2,000
// less 7,000 leaves 250.
double TCGT::AssessableChargeableGains() {
  return MaxDouble(0, TotalTaxableGains() - Root.Varia().C57);
}
