// The taxpayer's share of each partnership he or she is a member of: the
// trading income, the taxed savings and other taxed income, and the untaxed
// income that calls for the full version of the partnership pages.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// Fields marked 6 or 7 are only in files of that version or newer; an older
// file leaves them cleared.
class TIndPartner {
public:
  TIndPartner() { Clear(); }

  std::string Tag;
  int ItemNumber;               // kept in the file only
  std::string PartnershipName;  // the item name
  std::string ReferenceNumber;  // the partnership's tax reference
  std::string TradeProfession;
  std::string DateAppointed;  // if after 5 April 2000
  std::string DateLeft;
  std::string BasisPeriodStart;  // of the trading income
  std::string BasisPeriodEnd;
  double AmountsNeeded;  // not in the partnership accounts, to work out the taxable profit
  double ShareOfProfits;
  double ShareOfInterest;    // exported only
  double AdjustmentDiffers;  // when the basis period differs from the accounting period
  double FarmersAveraging;
  double CashAccountingAdjustment;  // 6
  double ForeignTaxDeduction;       // claimed as a deduction
  double OverlapReliefBroughtForward;
  double OverlapReliefUsed;
  double AllowableLoss;
  double ShareOfTaxOnInterest;  // exported only
  double ShareOfSC60;           // construction-industry deductions
  double LossOffset;            // against other income
  double LossCarryBack;
  double LossesBroughtForward;
  double LossCarryForward;
  double OtherTaxDeducted;
  int Class4Exception;                  // exception or deferment applies
  double Class4Adjustments;             // exported only
  double NICLossesFromOtherBusinesses;  // 7
  double NICOtherAdjustments;           // 7
  double NICAdjustmentsBroughtForward;  // 7
  double DividendShare;                 // 7
  double DividendForeignTaxNoTCR;       // 7: no tax credit relief claimed for it
  double SavingsShare;                  // 7: taxed interest
  double SavingsForeignTaxNoTCR;        // 7
  double OtherTaxedIncomeShare;         // 7
  double OtherTaxedIncomeTaxNoTCR;      // 7
  double ShareTaxCredits;               // 7: on dividends
  double ShareNotionalIncomeTax;        // 7
  double ShareOtherTaxDeducted;         // 7: at source
  double Reserved1;                     // kept in the file only
  TStringList AdditionalInformation;
  std::string UntaxedBasisPeriodStart;  // 7
  std::string UntaxedBasisPeriodEnd;    // 7
  // The untaxed income, all 7, in stored order (see UntaxedIncomeAmounts).
  double LPAllocatedProfit;  // land and property
  double LPAllocatedLoss;
  double LPAdjustment;
  double LPLossBroughtForward;
  double LPLossToCarryForward;
  double LPAllowableLoss;
  double LPLossSetAgainstOtherProperty;
  double LPLossSetAgainstOtherIncome;
  double LPLossToCarryBack;
  double ForeignSavingsAllocatedIncome;
  double ForeignSavingsAdjustment;
  double ForeignSavingsTaxNoTCR;
  double OffshoreFundsAllocatedIncome;
  double OffshoreFundsAdjustment;
  double OffshoreFundsTaxNoTCR;
  double OtherForeignAllocatedProfit;
  double OtherForeignAdjustmentToProfit;
  double OtherForeignAllocatedLoss;
  double OtherForeignAdjustmentToLoss;
  double OtherForeignTaxNoTCR;
  double OtherForeignLossBroughtForward;
  double OtherForeignLossCarriedForward;
  double OtherOverlapProfitBroughtForward;
  double OtherOverlapReliefUsed;
  double UKSavingsAllocatedIncome;
  double UKSavingsAdjustment;
  double OtherUKAllocatedIncome;
  double OtherUKAdjustmentToIncome;
  double OtherUKAllocatedLoss;
  double OtherUKAdjustmentToLoss;
  double OtherUKLossBroughtForward;
  double OtherUKLossCarriedForward;

  void Clear();
  void Report(TReport& out) const;

  // The partnership needs the full pages: its taxed income other than
  // interest, and its untaxed income, add up to more than 0. Amounts of
  // opposite sign cancel.
  bool HasPartnershipProfit() const;
  // Construction-industry deductions and the other tax deducted.
  double PartnerTaxDeducted() const;

  template <class A> void Io(A& ar);
};

inline constexpr double TIndPartner::*UntaxedIncomeAmounts[] = {
    &TIndPartner::LPAllocatedProfit,
    &TIndPartner::LPAllocatedLoss,
    &TIndPartner::LPAdjustment,
    &TIndPartner::LPLossBroughtForward,
    &TIndPartner::LPLossToCarryForward,
    &TIndPartner::LPAllowableLoss,
    &TIndPartner::LPLossSetAgainstOtherProperty,
    &TIndPartner::LPLossSetAgainstOtherIncome,
    &TIndPartner::LPLossToCarryBack,
    &TIndPartner::ForeignSavingsAllocatedIncome,
    &TIndPartner::ForeignSavingsAdjustment,
    &TIndPartner::ForeignSavingsTaxNoTCR,
    &TIndPartner::OffshoreFundsAllocatedIncome,
    &TIndPartner::OffshoreFundsAdjustment,
    &TIndPartner::OffshoreFundsTaxNoTCR,
    &TIndPartner::OtherForeignAllocatedProfit,
    &TIndPartner::OtherForeignAdjustmentToProfit,
    &TIndPartner::OtherForeignAllocatedLoss,
    &TIndPartner::OtherForeignAdjustmentToLoss,
    &TIndPartner::OtherForeignTaxNoTCR,
    &TIndPartner::OtherForeignLossBroughtForward,
    &TIndPartner::OtherForeignLossCarriedForward,
    &TIndPartner::OtherOverlapProfitBroughtForward,
    &TIndPartner::OtherOverlapReliefUsed,
    &TIndPartner::UKSavingsAllocatedIncome,
    &TIndPartner::UKSavingsAdjustment,
    &TIndPartner::OtherUKAllocatedIncome,
    &TIndPartner::OtherUKAdjustmentToIncome,
    &TIndPartner::OtherUKAllocatedLoss,
    &TIndPartner::OtherUKAdjustmentToLoss,
    &TIndPartner::OtherUKLossBroughtForward,
    &TIndPartner::OtherUKLossCarriedForward,
};

template <class A> void TIndPartner::Io(A& ar) {
  ar.Tag(Tag);
  ar.Integer(ItemNumber);
  ar.Text(PartnershipName);
  ar.Text(ReferenceNumber);
  ar.Text(TradeProfession);
  ar.Date(DateAppointed, Pivot1);
  ar.Date(DateLeft, Pivot1);
  ar.Date(BasisPeriodStart, Pivot1);
  ar.Date(BasisPeriodEnd, Pivot1);
  ar.Money(AmountsNeeded);
  ar.Money(ShareOfProfits);
  ar.Money(ShareOfInterest);
  ar.Money(AdjustmentDiffers);
  ar.Money(FarmersAveraging);
  if (ar.Version() >= 6) ar.Money(CashAccountingAdjustment);
  ar.Money(ForeignTaxDeduction);
  ar.Money(OverlapReliefBroughtForward);
  ar.Money(OverlapReliefUsed);
  ar.Money(AllowableLoss);
  ar.Money(ShareOfTaxOnInterest);
  ar.Money(ShareOfSC60);
  ar.Money(LossOffset);
  ar.Money(LossCarryBack);
  ar.Money(LossesBroughtForward);
  ar.Money(LossCarryForward);
  ar.Money(OtherTaxDeducted);
  ar.Integer(Class4Exception);
  ar.Money(Class4Adjustments);
  ar.Money(Reserved1);
  if (ar.Version() >= 7) {
    ar.Money(NICLossesFromOtherBusinesses);
    ar.Money(NICOtherAdjustments);
    ar.Money(NICAdjustmentsBroughtForward);
    ar.Money(DividendShare);
    ar.Money(DividendForeignTaxNoTCR);
    ar.Money(SavingsShare);
    ar.Money(SavingsForeignTaxNoTCR);
    ar.Money(OtherTaxedIncomeShare);
    ar.Money(OtherTaxedIncomeTaxNoTCR);
    ar.Money(ShareTaxCredits);
    ar.Money(ShareNotionalIncomeTax);
    ar.Money(ShareOtherTaxDeducted);
    ar.Date(UntaxedBasisPeriodStart, Pivot1);
    ar.Date(UntaxedBasisPeriodEnd, Pivot1);
    for (double TIndPartner::*amount : UntaxedIncomeAmounts) ar.Money(this->*amount);
  }
  ar.Lines(AdditionalInformation);
}

class TIndPartnershipList : public TOwningList<TIndPartner> {
public:
  // The heading, then every partner with a partnership name.
  void Report(TReport& out) const;
};
