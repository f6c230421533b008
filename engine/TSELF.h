// Self-employment: basis-period adjustments, losses and the taxable profit.
#pragma once

#include "engine/TTaxBase.h"

// Offers two kinds of figure: those for one business, passed by reference, and totals over every
// business in the document. The class keeps no fields, so results for different businesses cannot
// mix. The forward declaration is enough because the business is only passed by reference here.
class TBusiness;

class TSELF : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double AnyOtherBusinessIncome(const TBusiness& business);
  double BasisPeriodAdjustment(const TBusiness& business);
  double FarmersAveragingAdjustment(const TBusiness& business);
  double OverlapBroughtForward(const TBusiness& business);
  double OverlapUsed(const TBusiness& business);
  double ChangeOfBasisAdjustment(const TBusiness& business);
  double ProfitFromOtherBoxes(const TBusiness& business);
  double ProfitAfterBasisAdjustment(const TBusiness& business);
  double ProfitAfterOverlap(const TBusiness& business);
  double ProfitAfterAllAdjustments(const TBusiness& business);
  double NetProfit(const TBusiness& business);
  // A positive figure, shown even when the adjustments make a net profit.
  double AllowableLoss(const TBusiness& business);
  // Limited to the net profit of the same business.
  double LossesBroughtForwardUsed(const TBusiness& business);
  double TaxableProfitAfterLosses(const TBusiness& business);
  double TotalTaxableProfits(const TBusiness& business);
  double OverlapCarriedForward(const TBusiness& business);

  // The totals take no business because they walk the document's own list.
  double TotalAllowableLoss();
  double TotalTaxableProfitsAllBusinesses();
};
