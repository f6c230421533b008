// Share scheme income and the relief for tax paid on grant.
#pragma once

#include "engine/TTaxBase.h"

class TApprTaxableEvent;
class TDiscTaxableEvent;
class TEnterpriseManagementIncentiveEvent;
class TUnapprTaxableEvent;

class TSHARESCHEMES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double SavingsRelatedExerciseAmount(const TApprTaxableEvent& event);
  double SavingsRelatedCancellationAmount(const TApprTaxableEvent& event);
  double SavingsRelatedIncludedAmount(const TApprTaxableEvent& event);
  double DiscretionaryExerciseAmount(const TDiscTaxableEvent& event);
  double DiscretionaryCancellationAmount(const TDiscTaxableEvent& event);
  double DiscretionaryIncludedAmount(const TDiscTaxableEvent& event);
  double UnapprovedGrantAmount(const TUnapprTaxableEvent& event);
  double UnapprovedExerciseAmount(const TUnapprTaxableEvent& event);
  double UnapprovedIncludedAmount(const TUnapprTaxableEvent& event);
  double UnapprovedCancellationAmount(const TUnapprTaxableEvent& event);
  double UnapprovedTaxPaidOnGrant(const TUnapprTaxableEvent& event);
  double EmiExerciseAmount(const TEnterpriseManagementIncentiveEvent& event);
  double EmiCancellationAmount(const TEnterpriseManagementIncentiveEvent& event);
  double EmiIncludedAmount(const TEnterpriseManagementIncentiveEvent& event);

  double ApprovedSavingsRelatedExercise();
  double ApprovedSavingsRelatedCancellation();
  double ApprovedDiscretionaryExercise();
  double ApprovedDiscretionaryCancellation();
  double UnapprovedGrant();
  double UnapprovedExercise();
  double UnapprovedCancellation();
  double IncomeTaxPaidOnGrantOfYourOption();
  double EnterpriseManagementIncentiveExercise();
  double EnterpriseManagementIncentiveCancellation();
  double ApprovedSavingsRelatedAlreadyIncluded();
  double ApprovedDiscretionaryAlreadyIncluded();
  double UnapprovedAlreadyIncluded();
  double EnterpriseManagementIncentiveAlreadyIncluded();

  double OptionsTaxableAmount();
  double SharesAcquiredTaxableAmount();
  double TaxableAmount();
  double OptionsAlreadyIncluded();
  double SharesAcquiredAlreadyIncluded();
  double AlreadyIncluded();
  // Not floored: amounts entered elsewhere above the taxable amounts reduce
  // the rest of the first income category.
  double TotalTaxableAmountShareOptions();

  // The share gains as the top slice of non-savings income: higher band
  // first, then basic, then what is left at the starting rate.
  double ShareGainsTaxable();
  double ShareGainsAtHigherRate();
  double ShareGainsHigherRateTax();
  double ShareGainsBelowHigherRate();
  double ShareGainsAtBasicRate();
  double ShareGainsBasicRateTax();
  double ShareGainsAtStartingRate();
  double ShareGainsStartingRateTax();
  double TaxOnShareGains();
  // The tax paid on grant, no more than the tax the gains bear; never below
  // 0, so that negative gains cannot raise the liability.
  double ReliefForTaxPaidOnGrant();
};
