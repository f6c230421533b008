/*
 * Builds the capital gains part of the return as a tree of named elements under sa100.
 * AddCapitalGainsForm decides whether a form is needed, then writes either the short layout for
 * quoted shares or the full one with gain rows, loss rows and details by kind of asset. Free text,
 * copied information and the losses section follow in both layouts. Totals come from the engine's
 * TCGT, while rows come partly from its working assets and partly from the document's own list, so
 * the two lists must describe the same state throughout one call.
 */
#include "CapitalGainsForm.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"
#include "platform/core/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using TAssets = std::vector<const TCGTAsset*>;

// Kinds run from 0 to 3: quoted, unquoted, land and property, other. The letters, the transaction
// counts and their element names are all indexed by kind, so a new kind needs an entry in each, in
// the same position.
constexpr int AssetKinds = 4;
// TCGTAsset.AssetKind as the rows write it.
constexpr std::array<const char*, AssetKinds> KindLetters{"Q", "U", "L", "O"};

// The engine's working assets and the document's losses, sorted for the rows.
// They point into the engine's working list: nothing may reset the engine
// while they are in use.
struct TGainAssets {
  // Working assets with SplitPart 0, shown as whole assets.
  TAssets WithoutMixedUse;
  // Split parts marked as business use.
  TAssets MixedUseBusiness;
  // The remaining split parts.
  TAssets MixedUsePrivate;
  // These point at the document's own assets, not at the working list, and follow the sign of
  // GainOrLoss as entered there.
  TAssets Losses;
};

TGainAssets SortGainAssets(const TCapitalGains& gains, TCGT& cgt) {
  TGainAssets sorted;
  for (const auto& a : cgt.WorkingAssets()) {
    // SplitPart is tested first, so a business asset that was never split stays with the whole
    // assets and gets its business mark later, in AddGainRow.
    if (a->SplitPart == 0)
      sorted.WithoutMixedUse.push_back(a.get());
    else if (a->BusinessAsset == 1)
      sorted.MixedUseBusiness.push_back(a.get());
    else
      sorted.MixedUsePrivate.push_back(a.get());
  }
  for (const auto& a : gains.Assets)
    if (a->GainOrLoss < 0) sorted.Losses.push_back(a.get());
  return sorted;
}

// The lines run together, every CR and LF dropped.
std::string OneLine(const TStringList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  RemoveChar(text, '\r');
  RemoveChar(text, '\n');
  return text;
}

bool ValidDateOf(const std::string& text, TDate& date) {
  // Text that IsValidDate refuses never reaches TryStrToDate, and the caller's date then keeps its
  // starting value.
  return IsValidDate(text) && TryStrToDate(text, date);
}

// Quoted shares only, with no reliefs, no early acquisition and no taper: the
// short form. A business asset ends the scan without a verdict.
bool QuotedSharesOnly(const TCapitalGains& gains, TFiscora& e) {
  for (const auto& a : gains.Assets) {
    if (a->AssetKind != 0 || a->ReliefsClaimed == 1) return false;
    if (a->BusinessAsset == 1) break;
    TDate acquired = ZeroDate;
    // Only a date that reads can rule out the short form here; an acquisition on E57 itself is
    // still allowed.
    if (ValidDateOf(a->AcquisitionDate, acquired) && acquired < e.Varia().E57) return false;
  }
  const TCGTAssetList& working = e.CGT().WorkingAssets();
  // Taper is tested on the engine's working assets, the other conditions on the document's. With
  // no working assets this holds, as all_of is true for an empty list.
  return std::all_of(working.begin(), working.end(),
                     [](const auto& a) { return a->TaperPercentage == 100; });
}

std::string KindLetter(int kind) {
  // A kind outside 0 to 3 gives an empty text instead of reading past the array.
  return kind >= 0 && kind < AssetKinds ? KindLetters[std::size_t(kind)] : "";
}

// Acquisitions on or before E56, and dates that do not read, give E56.
std::string AcquisitionText(const TCGTAsset& a, TFiscora& e) {
  TDate acquired = ZeroDate;
  const TDate earliest = e.Varia().E56;
  return FormatDate("yyyy-MM-dd",
                    ValidDateOf(a.AcquisitionDate, acquired) && acquired > earliest ? acquired
                                                                                     : earliest);
}

std::string CloggedText(const std::string& text, const TCGTAsset& a) {
  // The mark goes on the further information in the quoted rows and on the description in the loss
  // rows.
  return a.CloggedLoss == 1 ? text + " Clogged" : text;
}

void AddQuotedSecurities(TXMLObject& form, const TCapitalGains& gains, double incomeLosses,
                         TFiscora& e) {
  TCGT& cgt = e.CGT();
  TXMLObject& g = form.AddChild("GainsOrLossesFromQuotedSecurities");
  // Each asset in the document gets a row here, gain or loss, even with no description; the gain
  // rows of the full layout leave such assets out.
  for (const auto& asset : gains.Assets) {
    const TCGTAsset& a = *asset;
    TXMLObject& row = g.AddChild("GainsOrLossesFromQuotedSecuritiesRow");
    row.AddValue("DescriptionOfAsset", a.Description);
    row.AddValue("Estimate", IntToYN(a.Estimated));
    row.AddValue("DateOfDisposal", XmlDateText(a.DisposalDate));
    row.AddValue("DisposalProceeds", AmountText(a.DisposalProceeds));
    row.AddValue("GainOrLoss", AmountText(a.GainOrLoss));
    row.AddValue("FurtherInformationGainsOrLosses", CloggedText(OneLine(a.FurtherInfo), a));
  }
  const double net = cgt.TotalChargeableGains() - cgt.TotalQuotedLosses();
  g.AddValue("TotalQuotedGains", AmountText(cgt.TotalChargeableGains()));
  g.AddValue("TotalQuotedLosses", AmountText(cgt.TotalQuotedLosses()));
  g.AddValue("TotalQuotedNetGainOrLoss", AmountText(net));
  const char* const rest[] = {"IncomeLossesSetAgainstQuotedGains", "QuotedGainsAfterIncomeLosses",
                              "MinusLossesBroughtForward", "TotalTaxableQuotedGains"};
  // After a net loss the four remaining elements are still written, but empty, so the section
  // keeps the same elements in either case.
  if (net < 0) {
    for (const char* name : rest) g.AddValue(name, "");
    return;
  }
  const double afterIncomeLosses = net - incomeLosses;
  // Once income losses use up the net gain, the last two amounts go through the other formatter.
  // With a net gain of 500 and income losses of 600 the balance is -100, so AmountTextOrBlank is
  // chosen; a balance of exactly 0 chooses it too.
  const auto amount = afterIncomeLosses > 0 ? AmountText : AmountTextOrBlank;
  g.AddValue(rest[0], AmountText(incomeLosses));
  g.AddValue(rest[1], AmountText(afterIncomeLosses));
  g.AddValue(rest[2], amount(cgt.AllowableLossesBroughtForward()));
  g.AddValue(rest[3], amount(cgt.TotalTaxableGains()));
}

// What the gain rows and the loss rows share, from the type of disposal to
// the reliefs claimed.
void AddDisposal(TXMLObject& row, const TCGTAsset& a, const std::string& description,
                 const char* typeName, TFiscora& e) {
  row.AddValue("DescriptionOfAsset", description);
  row.AddValue(typeName, KindLetter(a.AssetKind));
  row.AddValue("Estimate", IntToYN(a.Estimated));
  row.AddValue("AssetHeldAt31382", IntToYN(a.AcquiredBefore1982));
  row.AddValue("DateOfAquisition", AcquisitionText(a, e));
  row.AddValue("DateOfDisposal", XmlDateText(a.DisposalDate));
  row.AddValue("DisposalProceeds", AmountText(a.DisposalProceeds));
  row.AddValue("DetailsOfReliefClaimed", OneLine(a.ReliefType));
}

// Which part of an asset a gain row shows.
enum class TGainPart { Whole, Business, Private };

void AddGainRow(TXMLObject& parent, const char* rowName, const TCGTAsset& a, TGainPart part,
                TFiscora& e) {
  // An asset with no description gets no row. The totals in AddLiability are asked of the engine,
  // not added up from the rows, so this does not change them.
  if (a.Description.empty()) return;
  TCGT& cgt = e.CGT();
  const bool whole = part == TGainPart::Whole;
  // For a whole asset the engine works out the chargeable gain; a split part already carries its
  // own share in GainOrLoss.
  const double gain = whole ? cgt.ChargeableGain(a) : a.GainOrLoss;
  // Adds up the four kinds of loss set against this asset. In whole and business rows a gain of
  // 10,000 with set-offs of 1,000, 500, 2,000 and 0 shows 6,500 after losses.
  const double setOff = a.CurrentYearLossesSetOff + a.IncomeLossesSetOff +
                        a.BroughtForwardLossesSetOff + a.PreSALossesSetOff;
  // A split part is business or private by the list it came from; a whole asset goes by its own
  // flag.
  const bool business = part == TGainPart::Business || (whole && a.BusinessAsset == 1);
  TXMLObject& row = parent.AddChild(rowName);
  // The schema spells the type with a small o in the rows without mixed use.
  AddDisposal(row, a, a.Description, whole ? "TypeofDisposal" : "TypeOfDisposal", e);
  row.AddValue("ChargeableGains", AmountText(gain));
  row.AddValue("BusinessAsset", business ? "Bus" : "");
  row.AddValue("TaperRate", AmountText(a.TaperPercentage));
  row.AddValue("AllowableLosses", AmountText(a.CurrentYearLossesSetOff));
  row.AddValue("IncomeLosses", AmountText(a.IncomeLossesSetOff));
  row.AddValue("UnusedLossesBF", AmountText(a.BroughtForwardLossesSetOff + a.PreSALossesSetOff));
  row.AddValue("GainsAfterLosses",
               AmountText(part == TGainPart::Private ? cgt.AssetTaperedGain(a) : gain - setOff));
  row.AddValue("TaperedGains", AmountText(cgt.TaperedGains(a)));
}

void AddLiability(TXMLObject& form, const TCapitalGains& gains, const TGainAssets& sorted,
                  double incomeLosses, TFiscora& e) {
  TCGT& cgt = e.CGT();
  TXMLObject& g = form.AddChild("CapitalGainsLiability");
  TXMLObject& without = g.AddChild("GainsOnAssetsWithoutMixedUse");
  for (const TCGTAsset* a : sorted.WithoutMixedUse)
    AddGainRow(without, "GainsOnAssetsWithoutMixedUseRow", *a, TGainPart::Whole, e);
  TXMLObject& mixed = g.AddChild("GainsOnAssetsWithMixedUse");
  // Business parts and private parts share one parent and one row name, with all the business
  // parts first.
  for (const TCGTAsset* a : sorted.MixedUseBusiness)
    AddGainRow(mixed, "GainsOnAssetsWithMixedUseRow", *a, TGainPart::Business, e);
  for (const TCGTAsset* a : sorted.MixedUsePrivate)
    AddGainRow(mixed, "GainsOnAssetsWithMixedUseRow", *a, TGainPart::Private, e);
  g.AddValue("TotalChargeableGains", AmountText(cgt.TotalChargeableGains()));
  g.AddValue("TradingLossesEtc", AmountText(incomeLosses));
  g.AddValue("AllowableLossesBroughtForward", AmountText(cgt.AllowableLossesBroughtForward()));
  g.AddValue("NetChargeableGainsForYear", AmountText(cgt.NetChargeableGainsForYear()));
  TXMLObject& losses = g.AddChild("CapitalLosses");
  for (const TCGTAsset* a : sorted.Losses) {
    // The same rule as for gains: no description, no row.
    if (a->Description.empty()) continue;
    TXMLObject& row = losses.AddChild("CapitalLossesRow");
    AddDisposal(row, *a, CloggedText(a->Description, *a), "TypeOfDisposal", e);
    row.AddValue("NetLosses", AmountText(cgt.NetLoss(*a)));
  }
  g.AddValue("TotalAttributedGains", AmountText(cgt.TotalAttributedGains()));
  g.AddValue("AttributedGainsFromUKResidentTrusts", AmountText(gains.AttributedGainsUK));
  g.AddValue("AttributedGainsFromNonUKResidentTrusts", AmountText(gains.AttributedGainsNonUK));
  g.AddValue("TotalAllowableLosses", AmountText(cgt.TotalAllowableLosses()));
  // AddCopiedInformation repeats this sum as ChargeableGainsForYear in the full layout, so a
  // change to one must be made to the other for the figures to agree.
  g.AddValue("TotalTaxableCapitalGains",
             AmountText(cgt.NetChargeableGainsForYear() + cgt.TotalAttributedGains()));
}

// The element names of the further-details rows of one kind of asset.
struct TDetailsNames {
  const char* Group;
  const char* Row;
  const char* Description;
  const char* Connection;
  const char* Estimate;
};

constexpr TDetailsNames UnquotedNames{
    "UnquotedSharesOrSecurities", "UnquotedSharesOrSecuritiesRow",
    "DescriptionSharesOrSecurities", "AnyConnectionSharesOrSecurities",
    "DetailsEstimateValuationSharesOrSecurities"};
constexpr TDetailsNames LandNames{
    "LandAndPropertyDisposal", "LandAndPropertyDisposalRow", "DescriptionLandAndProperty",
    "AnyConnectionLandAndProperty", "DetailsEstimateValuationLandAndProperty"};
constexpr TDetailsNames OtherNames{"OtherDisposals", "OtherDisposalsRow",
                                   "DescriptionOtherDisposals", "AnyConnectionOtherDisposals",
                                   "DetailsEstimateValuationOtherDisposals"};

void AddDetails(TXMLObject& form, const TCapitalGains& gains, int kind, const TDetailsNames& n) {
  // The group is added before the assets are looked at, so a kind with no assets still leaves an
  // empty group in the form.
  TXMLObject& g = form.AddChild(n.Group);
  for (const auto& asset : gains.Assets) {
    const TCGTAsset& a = *asset;
    if (a.AssetKind != kind) continue;
    TXMLObject& row = g.AddChild(n.Row);
    // Kind 2 is land and property, the one kind whose rows start with an address.
    if (kind == 2) {
      TXMLObject& address = row.AddChild("FullAddress");
      AddAddressLines(address, a.PropertyAddress);
      // Written as a single space, not as an empty value; the address text itself goes out in the
      // lines above.
      address.AddValue("Postcode", " ");
    }
    row.AddValue("AlreadySubmittedCG34", IntToYN(a.CG34Submitted));
    // The separator is written even when the description or the further information is empty.
    row.AddValue(n.Description, a.Description + " - " + OneLine(a.FurtherInfo));
    row.AddValue(n.Connection, OneLine(a.ConnectionNature));
    row.AddValue(n.Estimate, OneLine(a.EstimateReason));
  }
}

void AddCopiedInformation(TXMLObject& form, const TCapitalGains& gains, bool quotedOnly,
                          TFiscora& e) {
  TCGT& cgt = e.CGT();
  bool estimated = false, reliefs = false, clogged = false;
  std::array<int, AssetKinds> counts{};
  for (const auto& asset : gains.Assets) {
    const TCGTAsset& a = *asset;
    estimated = estimated || a.Estimated == 1;
    reliefs = reliefs || a.ReliefsClaimed == 1;
    clogged = clogged || a.CloggedLoss == 1;
    // The range check keeps an unknown kind from writing outside counts; such an asset still
    // affects the three yes or no answers.
    if (a.AssetKind >= 0 && a.AssetKind < AssetKinds) ++counts[std::size_t(a.AssetKind)];
  }
  TXMLObject& g = form.AddChild("CopiedInformation");
  g.AddValue("EstimateValuationUsedBox", BoolToYN(estimated));
  g.AddValue("ReliefClaimedBox", BoolToYN(reliefs));
  g.AddValue("AreYouClaimingAndOrUsingAnyCloggedLosses", BoolToYN(clogged));
  const char* const countNames[AssetKinds] = {
      "TransactionsInQuotedSharesOrSecurities", "TransactionsInUnquotedSharesOrSecurities",
      "TransactionsInLandAndProperty", "OtherTransactions"};
  // A kind with no transactions gets no element at all, rather than a 0.
  for (std::size_t k = 0; k < counts.size(); ++k)
    if (counts[k] > 0) g.AddValue(countNames[k], std::to_string(counts[k]));
  // The yearly figure must match the layout already written: the quoted section ends in
  // TotalTaxableGains, the full one in net gains plus attributed gains.
  AddAmounts(g, {{"ChargeableGainsForYear",
                  quotedOnly ? cgt.TotalTaxableGains()
                             : cgt.NetChargeableGainsForYear() + cgt.TotalAttributedGains()},
                 {"AssessableChargeableGains", cgt.AssessableChargeableGains()}});
  g.AddValue("AdditionalLiabilityInRespectOfOffshoreTrusts",
             AmountText(gains.OffshoreTrustLiability));
}

// D, the losses brought forward used, is floored at 0 for the SA years but
// its size is what the pre-SA line subtracts.
void AddLossesSection(TXMLObject& form, const TCGTLoss& losses, TFiscora& e) {
  TCGT& cgt = e.CGT();
  const double t = cgt.ThisYearTotalLosses();
  // Clogged losses are taken out of the losses used this year, and the floor keeps the result from
  // going below 0 when they are the larger figure.
  const double u = std::max(0.0, cgt.ThisYearLossesSetAgainstGains() - cgt.ThisYearCloggedLossesUsed());
  const double earlier = cgt.LossesUsedAgainstEarlierYears();
  const double a1 = losses.UsedAgainstIncome;
  const double a2 = losses.UsedAgainstIncomeLastYear;
  const double b = cgt.BroughtForwardLosses();
  const double allowable = cgt.AllowableLossesBroughtForward();
  // At most the losses brought forward can count as used. With 1,000 brought forward, 1,500
  // allowable and no clogged losses, d and v are 1,000 and q is the other 500; with 800 of pre-SA
  // losses, 300 of those are carried forward.
  const double d = std::min(b, allowable) - cgt.CloggedLossesUsedThisYear();
  const double v = std::max(0.0, d);
  const double p = cgt.UnusedLossesPreSA();
  const double q = allowable - std::fabs(d);
  // What is left of this year's losses after gains, earlier years and both income claims: 2,000
  // less 1,200, 0, 300 and 100 leaves 400. No floor is applied here.
  const double unused = t - (u + earlier + a1 + a2);
  TXMLObject& g = form.AddChild("CapitalLossesSection");
  const TNamedAmount values[] = {{"ThisYearTotalLosses", t},
                                 {"UsedThisYear", u},
                                 {"UsedAgainstEarlierYears", earlier},
                                 {"UsedAgainstIncome", a1 + a2},
                                 {"AmountClaimedThisYear", a1},
                                 {"AmountClaimedLastYear", a2},
                                 {"UnusedLosses", unused},
                                 {"BroughtForwardLosses", b},
                                 {"BroughtForwardUsedThisYear", v},
                                 {"RemainingUnusedLossesSAYears", b - v},
                                 {"UnusedLossesPreSA", p},
                                 {"BroughtForwardLossesUsedThisYear", q},
                                 {"CarriedForwardSAYears", unused + (b - v)},
                                 {"CarriedForwardPreSA", p - q}};
  // The elements are written in the order of the array, so moving an entry moves it in the form.
  for (const TNamedAmount& value : values) g.AddValue(value.Name, AmountText(value.Amount));
}

} // namespace

void AddCapitalGainsForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  TCGT& cgt = engine.CGT();
  double incomeLosses = 0;
  // Summed from the engine's working assets, since the set-offs are stored on each of them; both
  // layouts receive this one total.
  for (const auto& a : cgt.WorkingAssets()) incomeLosses += a->IncomeLossesSetOff;
  // No form is added, not even an empty one, unless there are allowable losses or the engine
  // reports gains over the limits.
  if (!(cgt.TotalAllowableLosses() > 0 || engine.CapitalGainsOverLimits())) return;
  const TCapitalGains& gains = document.CapitalGains;
  // Holds bare pointers until AddLiability has used them, so no step in between may rebuild the
  // working list or change the document's assets.
  const TGainAssets sorted = SortGainAssets(gains, cgt);
  TXMLObject& form = sa100.AddChild("CapitalGainsForm");
  // Decided once and handed on, so that the copied information follows the same layout as the
  // section written here.
  const bool quotedOnly = QuotedSharesOnly(gains, engine);
  if (quotedOnly) {
    AddQuotedSecurities(form, gains, incomeLosses, engine);
  } else {
    AddLiability(form, gains, sorted, incomeLosses, engine);
    AddDetails(form, gains, 1, UnquotedNames);
    AddDetails(form, gains, 2, LandNames);
    AddDetails(form, gains, 3, OtherNames);
  }
  AddFreeTextLines(form.AddChild("AdditionalInformationCapitalGains"), gains.Losses.AdditionalInfo);
  AddCopiedInformation(form, gains, quotedOnly, engine);
  AddLossesSection(form, gains.Losses, engine);
}
