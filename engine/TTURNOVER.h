// Self-employment turnover, profit from the accounts and short accounts.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TBusiness;

class TTURNOVER : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TurnoverEntered(const TBusiness& business);
  double OtherBusinessIncome(const TBusiness& business);
  double GoodsForPersonalUse(const TBusiness& business);
  double DeductionsFromNetProfit(const TBusiness& business);
  double SalesBusinessIncome(const TBusiness& business);
  double GrossProfit(const TBusiness& business);
  double GrossProfitAndOtherIncome(const TBusiness& business);
  double NetProfitAboveLimit(const TBusiness& business);
  double TotalAdditionsToNetProfit(const TBusiness& business);
  double NetProfitWithAdditions(const TBusiness& business);
  double TotalDeductionsFromNetProfit(const TBusiness& business);
  // Always from the full accounts; a short-accounts total above 0 comes off
  // as well.
  double NetProfitForTaxPurposes(const TBusiness& business);

  double TurnoverForLimit(const TBusiness& business);
  // A date missing or not valid counts as the first or last day of the year.
  TDate AccountingPeriodStart(const TBusiness& business);
  TDate AccountingPeriodEnd(const TBusiness& business);
  int AccountingPeriodDays(const TBusiness& business);
  double PeriodRatio(const TBusiness& business);
  double ProRatedLimit(const TBusiness& business);
  double TurnoverLimit(const TBusiness& business);
  // The three short-accounts figures: 0 unless the turnover is strictly
  // below the limit.
  double TurnoverBelowLimit(const TBusiness& business);
  double ExpensesAllowableBelowLimit(const TBusiness& business);
  double NetProfitBelowLimit(const TBusiness& business);

private:
  bool BelowLimit(const TBusiness& business);
};
