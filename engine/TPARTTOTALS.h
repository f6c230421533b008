// Partnership statement: per trade, for the partnership and per partner.
#pragma once

#include "engine/TTaxBase.h"

class TPartner;
class TStatementItem;
class TTrade;

class TPARTTOTALS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Per trade.
  double TradeProfit(const TTrade& trade);
  double TradeAdjustmentOnTransitionFromCashAccounting(const TTrade& trade);
  // Zero or negative.
  double TradeLoss(const TTrade& trade);
  double TradeSC60Deductions(const TTrade& trade);
  double TradeOtherTaxDeducted(const TTrade& trade);
  double TradeCharges(const TTrade& trade);

  // The partnership's.
  double UntaxedUKSavings();
  double UntaxedForeignSavings();
  double ForeignDividends();
  double OtherUntaxedIncome();
  double LossFromOtherUntaxedUKIncome();
  double OtherUntaxedForeignIncome();
  double IncomeFromOffshoreFunds();
  // May be negative.
  double ProfitLossOnPropertyInUK();
  double ProfitOnFurnishedHolLetsInUK();
  // A positive amount.
  double LossOnFurnishedHolLetsInUK();
  // A positive amount.
  double LossOnForeignLetProperty();
  double TaxedSavingsAtLowerRate();
  double TaxedSavingsAtHigherRate();
  double OtherTaxedIncome();
  double UKIncomeTax();
  double UKTaxCredits();
  double UKNotionalIncomeTax();
  double ForeignTaxPaid();
  double DisposalProceeds();
  // The full statement is needed. Taxed interest and the UK income tax are
  // left out: the short statement carries them.
  bool HasNonTradingIncome();

  // One partner's line for one trade.
  double PartnerProfit(const TStatementItem& line);
  double PartnerAdjustmentOnTransitionFromCashAccounting(const TStatementItem& line);
  double PartnerLoss(const TStatementItem& line);
  double PartnerSC60Deductions(const TStatementItem& line);
  double PartnerOtherTaxDeductedFromTradingIncome(const TStatementItem& line);
  double PartnerTradeCharges(const TStatementItem& line);

  // One partner's. The ratio is used as stored, with no scaling.
  double PartnerShareRatio(const TPartner& partner);
  double PartnerShareOfDisposalOfChargeableAssets(const TPartner& partner);

  // The partner's shares: the share entered when above 0, else the
  // partnership's figure times the partner's ratio.
  double PartnerUntaxedUKSavings(const TPartner& partner);
  double PartnerUntaxedForeignSavings(const TPartner& partner);
  double PartnerForeignDividends(const TPartner& partner);
  double PartnerOtherUntaxedIncome(const TPartner& partner);
  double PartnerLossFromOtherUntaxedUKIncome(const TPartner& partner);
  double PartnerOtherUntaxedForeignIncome(const TPartner& partner);
  double PartnerIncomeFromOffshoreFunds(const TPartner& partner);
  double PartnerProfitLossOnPropertyInUK(const TPartner& partner);
  double PartnerProfitOnFurnishedHolLetsInUK(const TPartner& partner);
  double PartnerLossOnFurnishedHolLetsInUK(const TPartner& partner);
  double PartnerLossOnForeignLetProperty(const TPartner& partner);
  double PartnerTaxedSavingsAtLowerRate(const TPartner& partner);
  double PartnerTaxedSavingsAtHigherRate(const TPartner& partner);
  double PartnerOtherTaxedIncome(const TPartner& partner);
  double PartnerUKIncomeTax(const TPartner& partner);
  double PartnerUKTaxCredits(const TPartner& partner);
  double PartnerUKNotionalIncomeTax(const TPartner& partner);
  double PartnerForeignTaxPaid(const TPartner& partner);

private:
  double Share(const TPartner& partner, double TPartner::*entered,
               double (TPARTTOTALS::*partnershipFigure)());

  struct TMemos {
  } M;
};
