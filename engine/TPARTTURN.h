// Partnership return: turnover, profit and the short-accounts test per trade.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TTrade;

class TPARTTURN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double Turnover(const TTrade& trade);
  double OtherBusinessIncome(const TTrade& trade);
  double GoodsForPersonalUse(const TTrade& trade);
  double DeductionsFromNetProfit(const TTrade& trade);
  // A date missing or not valid counts as the first or last day of the year.
  TDate AccountingPeriodStart(const TTrade& trade);
  TDate AccountingPeriodEnd(const TTrade& trade);
  double SalesBusinessIncome(const TTrade& trade);
  double GrossProfit(const TTrade& trade);
  double GrossProfitAndOtherIncome(const TTrade& trade);
  double NetProfitAboveLimit(const TTrade& trade);
  double TotalAdditionsToNetProfit(const TTrade& trade);
  double NetProfitPlusAdditions(const TTrade& trade);
  double TotalDeductionsFromNetProfit(const TTrade& trade);
  // Always from the full accounts; a short-accounts total above 0 comes off
  // as well.
  double NetProfitForTaxPurposes(const TTrade& trade);

  double TurnoverForLimit(const TTrade& trade);
  // Both ends counted.
  int AccountingPeriodDays(const TTrade& trade);
  double PeriodRatio(const TTrade& trade);
  double ProRatedLimit(const TTrade& trade);
  // The pro-rated limit, never more than twice the yearly one.
  double TurnoverLimit(const TTrade& trade);
  // The three short-accounts figures: 0 unless the turnover is strictly
  // below the limit.
  double TurnoverBelowLimit(const TTrade& trade);
  // The short-accounts total is added whatever its sign.
  double ExpensesAllowableBelowLimit(const TTrade& trade);
  double NetProfitBelowLimit(const TTrade& trade);

private:
  bool BelowLimit(const TTrade& trade);
};
