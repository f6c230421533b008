// Chargeable gains asset by asset: losses, taper relief and the exempt amount.
// Reset does the work: it copies the disposals with a gain into a working
// list ordered by taper percentage, sets the losses off against them and
// tapers them, each step once over the list. The cells only read or sum that
// list or the document.
#pragma once

#include "engine/TTaxBase.h"
#include "model/CGTAssets.h"

#include <memory>

class TCGT : public TTaxBase {
public:
  explicit TCGT(TFiscora& root);
  void Reset() noexcept override;

  // The working list, highest taper percentage first. A Reset rebuilds it:
  // readers index it afresh after anything that can reset the engine.
  const TCGTAssetList& WorkingAssets() const { return Working; }

  // Per asset: a disposal of the section or a working asset.
  double GainOrLoss(const TCGTAsset& asset);
  double NetLoss(const TCGTAsset& asset);
  double ChargeableGain(const TCGTAsset& asset);
  double AssetTaperedGain(const TCGTAsset& asset);
  double TaperedGains(const TCGTAsset& asset);
  double GainAfterLosses(const TCGTAsset& asset);
  double TaperPercentage(const TCGTAsset& asset);
  double PrivateUsePercentage(const TCGTAsset& asset);
  bool IsMixedUse(const TCGTAsset& asset);

  double LossesUsedAgainstEarlierYears();
  double LossesUsedAgainstIncome();
  double TotalAttributedGains();
  double IncomeLossesSetAgainstGains();
  double BroughtForwardLosses();
  double UnusedLossesPreSA();
  double UnusedCloggedLosses();
  double CloggedLossesUsedThisYear();
  double ThisYearCloggedLossesUsed();
  double TotalAllowableLosses();
  double TotalQuotedLosses();
  double ThisYearTotalLosses();
  double CurrentYearLossesAvailable();
  double ExemptAmountLeft();

  double TotalGainsAfterLosses();
  double GainsAboveExemptAmount();
  double TotalChargeableGains();
  double ThisYearLossesSetAgainstGains();
  double AllowableLossesBroughtForward();
  double NetChargeableGainsForYear();
  double TotalTaxableGains();
  double AssessableChargeableGains();

private:
  void BuildWorkingAssets();
  std::unique_ptr<TCGTAsset> WorkingCopy(const TCGTAsset& disposal, double gain, int business,
                                         int splitPart);
  void SetOffLosses();
  void ApplyTaper();
  // Losses brought forward, with the clogged losses used this year.
  double BroughtForwardPool();
  static double AboveExemptAmount(double gainsAfterLosses, double exemptAmountLeft);

  TCGTAssetList Working;
};
