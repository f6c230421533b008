/*
 * Builds three entry pages over the document's capital gains data from constant tables. A table
 * row ties a control name, a kind and a caption to a member, and a constructor pairs the table
 * with an accessor that finds the object in the document. The disposals page works on the current
 * asset of a list, while the trust and loss pages each work on a single object. The calculator
 * button on the disposals page can change both which asset is current and that asset's gain or
 * loss. When the disposals page stores, it also works out a 1982 flag from the acquisition date.
 */
#include "CapitalGainsPages.h"

#include "TfMCCGTGainLoss.h"
#include "model/TTaxDocument.h"
#include "shell/TGridPart.h"

#include <QLabel>

namespace {

TCapitalGains& Gains(TTaxDocument& d) {
  return d.CapitalGains;
}
TCGTAssetList& Assets(TTaxDocument& d) {
  return d.CapitalGains.Assets;
}
// Asks the list for its current asset at the time of the call. The page is given this function and
// not a reference, so a call made after CurrentIndex has moved gives the newly chosen asset.
TCGTAsset& Asset(TTaxDocument& d) {
  return Assets(d).Current();
}
TCGTLoss& Losses(TTaxDocument& d) {
  return d.CapitalGains.Losses;
}
// Reached through Losses, so the grid's rows live inside the same object that the loss fields
// write to.
TCGTCloggedLosses& CloggedLosses(TTaxDocument& d) {
  return Losses(d).CloggedLosses;
}

const TListBar AssetBar{"cbAsset",
                        "Asset description",
                        "",
                        "vrAddAsset",
                        "Click here to add another asset",
                        "vrDeleteAsset",
                        "Click here to delete this asset",
                        "asset",
                        "description"};

// Rows that belong together carry the same one of these texts. The four asset types also share one
// member, AssetKind, which takes the chosen option's Value: picking "Land and property" stores 2.
// Renumbering the options would change what an AssetKind already stored means.
const char* const AssetType = "TYPE OF ASSET";
const char* const EarlierLosses = "EARLIER YEAR'S LOSSES";
const char* const ThisYearsLosses = "THIS YEAR'S LOSSES";

using A = TCGTAsset;

// clang-format off
const TBinding<A> AssetBindings[] = {
  {"rbQuotedShares",       TKind::OptionValue, "Quoted shares/securities",   "", AssetType, &A::AssetKind, {.Value = 0}},
  {"rbUnquotedShares",     TKind::OptionValue, "Unquoted shares/securities", "", AssetType, &A::AssetKind, {.Value = 1}},
  {"rbLandAndProperty",    TKind::OptionValue, "Land and property",          "", AssetType, &A::AssetKind, {.Value = 2}},
  {"rbOtherAssets",        TKind::OptionValue, "Other assets",               "", AssetType, &A::AssetKind, {.Value = 3}},
  {"moPropertyAddress",    TKind::Memo,  "Enter address of the property if relevant", "", "", &A::PropertyAddress},
  {"vcbFiguresEstimated",  TKind::Flag,  "Click here if any estimate/valuation used", "", "", &A::Estimated},
  {"moReasonForEstimate",  TKind::Memo,  "Enter the date, the amount and the reason for the valuation/estimate", "", "", &A::EstimateReason},
  {"cbCG34Submitted",      TKind::Flag,  "Click here if form CG34 submitted", "", "", &A::CG34Submitted},
  {"cbPurchaserConnected", TKind::Flag,  "Click here if purchaser is 'connected'", "", "", &A::PurchaserConnected},
  {"moNatureOfConnection", TKind::Memo,  "Enter the nature of your connection with the purchaser", "", "", &A::ConnectionNature},
  {"vcbBusinessAsset",     TKind::Flag,  "Click here if this is a business asset", "", "", &A::BusinessAsset},
  {"ovcnPrivateUsePC",     TKind::Money, "Enter the percentage applicable to private use", "", "", &A::PrivateUsePercent, {.Rule = &PercentRule}},
  {"vcbReliefsBeingClaimed", TKind::Flag, "Click here if any reliefs apply", "", "", &A::ReliefsClaimed},
  {"moTypeOfRelief",       TKind::Memo,  "Enter details of the type of relief and the amount being claimed", "", "", &A::ReliefType},
  {"ovcpfDateOfAcquisition", TKind::Date, "Date of acquisition", "", "", &A::AcquisitionDate},
  {"ovcpfDateOfDisposal",  TKind::Date,  "Date of disposal", "", "", &A::DisposalDate},
  {"ovcnDisposalProceeds", TKind::Money, "Disposal proceeds", "", "", &A::DisposalProceeds},
  {"ovcnChargeableGainLoss", TKind::Money, "Chargeable gain/allowable loss", "A loss is entered with a minus sign", "", &A::GainOrLoss, {.Rule = &BalancedMoneyRule}},
  {"cbCloggedLoss",        TKind::Flag,  "Click here if this is a 'clogged' loss", "", "", &A::CloggedLoss},
  {"ovcnAmountOfCloggedLossUsed", TKind::Money, "Amount of clogged loss used in 2000-01", "", "", &A::CloggedLossUsed},
  {"vrAddInfo",            TKind::AddInfo, "", "Click here to type in any additional information about this asset", "", &A::FurtherInfo},
};

// The third text must match a control name in AssetBindings. The fourth is the dialog name that
// RunGainLossCalculator checks for, and it throws std::logic_error on a different one.
const TMiniCalcButton GainLossButton[] = {
  {"vrMCCGTGainLoss", "Click here to work out the chargeable gain or allowable loss", "ovcnChargeableGainLoss", "TfMCCGTGainLoss"},
};

const TBinding<TCapitalGains> TrustBindings[] = {
  {"ovcnAdditionalLiability", TKind::Money, "Additional liability in respect of offshore trusts", "", "", &TCapitalGains::OffshoreTrustLiability},
  {"ovcnAttributedGainUK",    TKind::Money, "Attributed gain from UK resident trusts", "", "", &TCapitalGains::AttributedGainsUK},
  {"ovcnAttributedGainNonUK", TKind::Money, "Attributed gain from non-UK resident trusts", "", "", &TCapitalGains::AttributedGainsNonUK},
};

const TBinding<TCGTLoss> LossBindings[] = {
  {"ovcnUnusedLossesLastYear",         TKind::Money, "Unused losses of 1996-1997 and later years", "", EarlierLosses, &TCGTLoss::PostSALossesBroughtForward},
  {"ovcnUnusedLossesOfEarlierYears",   TKind::Money, "Unused losses of 1995-1996 and earlier years", "", EarlierLosses, &TCGTLoss::PreSALossesBroughtForward},
  {"ovcnUsedAgainstEarlierYearsGains", TKind::Money, "Used against earlier years' gains", "", ThisYearsLosses, &TCGTLoss::UsedAgainstEarlierGains},
  {"ovcnUsedAgainstIncome",            TKind::Money, "Used against income of 2000-01", "", ThisYearsLosses, &TCGTLoss::UsedAgainstIncome},
  {"ovcnUsedAgainstIncomeLastYear",    TKind::Money, "Used against income of 1999-2000", "", ThisYearsLosses, &TCGTLoss::UsedAgainstIncomeLastYear},
  {"ovcnIncomeLosses",                 TKind::Money, "Income losses, etc.", "", "", &TCGTLoss::IncomeLossesAgainstGains},
};

// The column order matters, because the BroughtForward rule below tests column 0. A row with 500
// brought forward and nothing used is kept, but one with 0 brought forward and 200 used is
// dropped.
const TGridColumnOf<TCGTCloggedLoss> CloggedLossColumns[] = {
  {"Brought forward from 1999-2000 and earlier years", TKind::Money, 330, &TCGTCloggedLoss::BroughtForward},
  {"Used this year",                                   TKind::Money, 150, &TCGTCloggedLoss::UsedThisYear},
};

// Held apart from LossBindings, though both fill the same TCGTLoss, so that it can be bound after
// the grid has been added.
const TBinding<TCGTLoss> LossInfo[] = {
  {"vrAddInfo", TKind::AddInfo, "", "Click here to type in any additional information about your losses", "", &TCGTLoss::AdditionalInfo},
};
// clang-format on

constexpr int CloggedLossRows = 49;

// A row is kept when something was brought forward.
constexpr TKeepRow BroughtForward{TKeepRow::AboveZero, 0};

// On or before 31 March 1982, the date the indexation tables start from.
const TDate HeldAtBound = EncodeDate(1982, 3, 31);

}  // namespace

TfCGTDisposals::TfCGTDisposals(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfCGTDisposals");
  AddPart<TListPartOf<TCGTAsset>>(AssetBar, Assets, &TCGTAsset::Description);
  Bind(AssetBindings, Asset);
  AddMiniCalcButtons(GainLossButton, RunGainLossCalculator);
}

// Derived on every store, as the file does not keep it.
void TfCGTDisposals::Stored() {
  TCGTAsset& asset = Asset(Doc);
  TDate acquired = ZeroDate;
  // The tests run from left to right, so the comparison is reached only once the text has been
  // read as a date. 31 March 1982 gives 1 and 1 April 1982 gives 0. A text that is no date also
  // gives 0, so 0 does not prove a later acquisition.
  asset.AcquiredBefore1982 = IsValidDate(asset.AcquisitionDate) &&
                                     TryStrToDate(asset.AcquisitionDate, acquired) &&
                                     acquired <= HeldAtBound
                                 ? 1
                                 : 0;
}

TfCGTTrustGains::TfCGTTrustGains(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfCGTTrustGains");
  Bind(TrustBindings, Gains);
}

TfCGTLosses::TfCGTLosses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfCGTLosses");
  // The calls run in the order of the screen's parts: the loss fields, the heading, the grid, then
  // the additional information. Moving a call moves its part.
  Bind(LossBindings, Losses);
  auto* heading = new QLabel("CLOGGED LOSSES", this);
  heading->setStyleSheet("font-weight: bold");
  AddWide(heading);
  AddPart<TGridPartOf<TCGTCloggedLoss>>("gridCloggedLosses", CloggedLossColumns, CloggedLossRows,
                                        CloggedLosses, BroughtForward);
  Bind(LossInfo, Losses);
}
