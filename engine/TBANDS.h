// Foreign tax credit relief: the tax at the bands once one foreign item's
// income has left the computation, and so the UK tax that item bears. The
// five slices are stacked as the income tax bands stack them, except that no
// part above the bands is ever negative.
#pragma once

#include "engine/BandPart.h"
#include "engine/TTaxBase.h"

class TForeignItem;
struct TReliefWork;

class TBANDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double StartingBand();
  double BasicBand();  // the extended basic band of the year

  double NonSavingsSlice(const TReliefWork& work, const TForeignItem& item);
  double SavingsSlice(const TReliefWork& work, const TForeignItem& item);
  double DividendsSlice(const TReliefWork& work, const TForeignItem& item);
  double LumpSumsSlice(const TReliefWork& work);
  double NotionalTaxGainsSlice(const TReliefWork& work);

  double NonSavingsAtStartingRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NonSavings.AtStartingRate;
  }
  double NonSavingsAtBasicRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NonSavings.AtBasicRate;
  }
  double NonSavingsAtHigherRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NonSavings.AboveBands;
  }
  double SavingsAtStartingRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Savings.AtStartingRate;
  }
  double SavingsAtLowerRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Savings.AtBasicRate;
  }
  double SavingsAtHigherRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Savings.AboveBands;
  }
  double DividendsAtStartingRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Dividends.AtStartingRate;
  }
  double DividendsAtLowerRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Dividends.AtBasicRate;
  }
  double DividendsAtUpperRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).Dividends.AboveBands;
  }
  double LumpSumsAtStartingRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).LumpSums.AtStartingRate;
  }
  double LumpSumsAtBasicRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).LumpSums.AtBasicRate;
  }
  double LumpSumsAtHigherRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).LumpSums.AboveBands;
  }
  double NotionalTaxGainsInStartingBand(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NotionalTaxGains.AtStartingRate;
  }
  double NotionalTaxGainsInBasicBand(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NotionalTaxGains.AtBasicRate;
  }
  double NotionalTaxGainsAtHigherRate(const TReliefWork& work, const TForeignItem& item) {
    return Stack(work, item).NotionalTaxGains.AboveBands;
  }

  double TaxAtBands(const TReliefWork& work, const TForeignItem& item);
  // Only for a man who can claim the married couple's allowance.
  double MarriedCouplesReliefIncrease(const TReliefWork& work);
  double TaxAfterItem(const TReliefWork& work, const TForeignItem& item);
  double UKTaxOnItem(const TReliefWork& work, const TForeignItem& item);
  double ItemForeignTax(const TForeignItem& item);
  // The smaller of the item's foreign tax and the UK tax it bears.
  double ItemRelief(const TReliefWork& work, const TForeignItem& item);

private:
  struct TBandStack {
    TBandPart NonSavings, Savings, Dividends, LumpSums, NotionalTaxGains;
  };
  TBandStack Stack(const TReliefWork& work, const TForeignItem& item);
};
