// The partner's share of each partnership's trading profit.
#pragma once

#include "engine/TTaxBase.h"

class TIndPartner;

class TPARTPROFIT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double ShareOfProfits(const TIndPartner& partner);
  double AllowableLossNegated(const TIndPartner& partner);
  double BasisPeriodAdjustment(const TIndPartner& partner);
  double FarmersAveragingAdjustment(const TIndPartner& partner);
  double ForeignTaxDeduction(const TIndPartner& partner);
  double OverlapBroughtForward(const TIndPartner& partner);
  double OverlapUsed(const TIndPartner& partner);
  double AmountsNotInAccounts(const TIndPartner& partner);
  double ChangeOfBasisInstalment(const TIndPartner& partner);
  // The share of profits, or when that is 0 the allowable loss entered.
  double ShareOfProfitOrLoss(const TIndPartner& partner);
  double ProfitAfterBasisAdjustment(const TIndPartner& partner);
  double ProfitAfterOverlap(const TIndPartner& partner);
  double FarmersAndChangeOfBasis(const TIndPartner& partner);
  double ProfitAfterAllAdjustments(const TIndPartner& partner);
  double NetProfit(const TIndPartner& partner);
  // A positive figure, shown even when the adjustments make a net profit.
  double AllowableLoss(const TIndPartner& partner);
  double LossesBroughtForwardUsed(const TIndPartner& partner);
  double TaxableProfitAfterLosses(const TIndPartner& partner);
  double TotalTaxableProfits(const TIndPartner& partner);
  // With the untaxed other income and the other taxed income of the same
  // partnership.
  double ShareOfIncomeNotAt10Or20(const TIndPartner& partner);

  double TotalAllowableLoss();
  double TotalShareOfIncomeNotAt10Or20();
  double TotalShareNotionalIncomeTax();

private:
  struct TMemos {
  } M;
};
