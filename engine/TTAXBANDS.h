// Income tax by bands on the taxable income. Five slices are stacked in a
// fixed order, whatever their sizes, into the starting band (F7 wide) and the
// extended basic band: non-savings, savings, dividends, lump sums and gains,
// notional-tax gains. Each slice takes what the slices before it left of each
// band, and the rest of it is above the bands.
#pragma once

#include "engine/BandPart.h"
#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TTAXBANDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double CorrespondingDeficiencyRelief();
  double PensionContributionsExtension();
  double GiftAidExtension();
  double BasicBandWidth();
  double StartingBandWidth();
  double ExtendedBasicBand();

  double NonSavingsSlice();
  double NonSavingsAtStartingRate() { return NonSavings().AtStartingRate; }
  double NonSavingsStartingRate();
  double NonSavingsStartingRateTax();
  double NonSavingsAboveStartingBand() { return NonSavings().AboveStartingBand; }
  double NonSavingsAtBasicRate() { return NonSavings().AtBasicRate; }
  double NonSavingsBasicRate();
  double NonSavingsBasicRateTax();
  double NonSavingsInBands() { return NonSavings().InBands; }
  double NonSavingsAtHigherRate() { return NonSavings().AboveBands; }  // not floored
  double NonSavingsHigherRate();
  double NonSavingsHigherRateTax();
  double StartingBandLeftAfterNonSavings() { return NonSavings().StartingBandLeft; }
  double BasicBandLeftAfterNonSavings() { return NonSavings().BasicBandLeft; }

  double SavingsSlice();
  double SavingsAtStartingRate() { return Savings().AtStartingRate; }
  double SavingsStartingRate();
  double SavingsStartingRateTax();
  double SavingsAboveStartingBand() { return Savings().AboveStartingBand; }
  double SavingsAtLowerRate() { return Savings().AtBasicRate; }
  double SavingsLowerRate();
  double SavingsLowerRateTax();
  double SavingsInBands() { return Savings().InBands; }
  double SavingsAtHigherRate() { return Savings().AboveBands; }
  double SavingsHigherRate();
  double SavingsHigherRateTax();
  double StartingBandLeftAfterSavings() { return Savings().StartingBandLeft; }
  double BasicBandLeftAfterSavings() { return Savings().BasicBandLeft; }

  // Dividends pay the ordinary rate in both bands.
  double DividendsSlice();
  double DividendsInStartingBand() { return Dividends().AtStartingRate; }
  double DividendsAboveStartingBand() { return Dividends().AboveStartingBand; }
  double DividendsInBasicBand() { return Dividends().AtBasicRate; }
  double DividendsAtOrdinaryRate() { return Dividends().InBands; }
  double DividendsOrdinaryRate();
  double DividendsOrdinaryRateTax();
  double DividendsAtUpperRate() { return Dividends().AboveBands; }
  double DividendsUpperRate();
  double DividendsUpperRateTax();
  double StartingBandLeftAfterDividends() { return Dividends().StartingBandLeft; }
  double BasicBandLeftAfterDividends() { return Dividends().BasicBandLeft; }

  double LumpSumsAndGainsSlice();
  double LumpSumsAndGainsAtStartingRate() { return LumpSumsAndGains().AtStartingRate; }
  double LumpSumsAndGainsStartingRate();
  double LumpSumsAndGainsStartingRateTax();
  double LumpSumsAndGainsAboveStartingBand() { return LumpSumsAndGains().AboveStartingBand; }
  double LumpSumsAndGainsAtBasicRate() { return LumpSumsAndGains().AtBasicRate; }
  double LumpSumsAndGainsBasicRate();
  double LumpSumsAndGainsBasicRateTax();
  double LumpSumsAndGainsInBands() { return LumpSumsAndGains().InBands; }
  double LumpSumsAndGainsAtHigherRate() { return LumpSumsAndGains().AboveBands; }
  double LumpSumsAndGainsHigherRate();
  double LumpSumsAndGainsHigherRateTax();
  double StartingBandLeftAfterLumpSumsAndGains() { return LumpSumsAndGains().StartingBandLeft; }
  double BasicBandLeftAfterLumpSumsAndGains() { return LumpSumsAndGains().BasicBandLeft; }

  // Notional-tax gains pay the basic rate even in the starting band.
  double NotionalTaxGainsSlice();
  double NotionalTaxGainsInStartingBand() { return NotionalTaxGains().AtStartingRate; }
  double NotionalTaxGainsAboveStartingBand() { return NotionalTaxGains().AboveStartingBand; }
  double NotionalTaxGainsInBasicBand() { return NotionalTaxGains().AtBasicRate; }
  double NotionalTaxGainsAtBasicRate() { return NotionalTaxGains().InBands; }
  double NotionalTaxGainsBasicRate();
  double NotionalTaxGainsBasicRateTax();
  double NotionalTaxGainsAtHigherRate() { return NotionalTaxGains().AboveBands; }
  double NotionalTaxGainsHigherRate();
  double NotionalTaxGainsHigherRateTax();

  double IncomeTaxAtBands();

private:
  TBandPart NonSavings();
  TBandPart Savings();
  TBandPart Dividends();
  TBandPart LumpSumsAndGains();
  TBandPart NotionalTaxGains();

  struct TMemos {
    TMemo<double> ExtendedBasicBand;  // read once per foreign item
  } M;
};
