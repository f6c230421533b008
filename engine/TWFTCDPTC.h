// Working Families' and Disabled Person's Tax Credit estimates: eligibility,
// the elements of each maximum credit, the income taper and what is payable.
// Amounts are weekly. A child without a name is left out of every walk of the
// children.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TTaxCreditChild;

class TWFTCDPTC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Dates and ages; an age is -1 when a date is missing.
  TDate ChildDateOfBirth(const TTaxCreditChild& child);
  TDate ClaimantDateOfBirth();
  TDate ClaimDate();
  TDate AgeBandDate();
  bool ChildInFullTimeEducation(const TTaxCreditChild& child);
  int ChildAge(const TTaxCreditChild& child);
  int ClaimantAge();
  // A child of no known age counts as under 16.
  bool ChildQualifies(const TTaxCreditChild& child);
  // -1 no age known, 0 the younger child credit, 1 the older.
  int ChildAgeBand(const TTaxCreditChild& child);

  // Eligibility. EligibleWFTC and EligibleDPTC write their answer into the
  // document's flags on every call, also when an element calls them.
  bool AnyChildQualifies();
  bool DisabilityTest();
  bool WFTCHoursTest();
  bool DPTCHoursTest();
  bool WFTCCapitalTest();
  bool DPTCCapitalTest();
  bool WFTCResidenceTest();
  bool DPTCResidenceTest();
  bool EligibleWFTC();
  bool EligibleDPTC();

  // The elements of the maximum credits.
  double WFTCBasicCredit();
  double DPTCBasicCredit();
  double WFTC30HourCredit();
  double DPTC30HourCredit();
  // Due whether or not the claimant is eligible.
  double WFTCEnhancedDisabilityCredit();
  double DPTCEnhancedDisabilityCredit();
  double ChildCredit(const TTaxCreditChild& child);
  double DPTCChildCredit(const TTaxCreditChild& child);
  double WFTCDisabledChildCredit();
  double DPTCDisabledChildCredit();
  double WFTCEnhancedDisabledChildCredit();
  double DPTCEnhancedDisabledChildCredit();
  double WFTCChildCredits();
  double DPTCChildCredits();
  double WFTCChildcareLimit();
  double DPTCChildcareLimit();
  double WFTCChildcareCostCounted();
  double DPTCChildcareCostCounted();
  double WFTCChildcareCredit();
  double DPTCChildcareCredit();

  // Totals, income and taper.
  double WFTCMaximumCredit();
  double DPTCMaximumCredit();
  double WFTCCapitalAboveLimit();
  double DPTCCapitalAboveLimit();
  double WFTCTariffIncome();
  double DPTCTariffIncome();
  double WFTCIncome();
  double DPTCIncome();
  double WFTCThreshold();
  double DPTCThreshold();
  double WFTCExcessIncome();
  double DPTCExcessIncome();
  double WFTCTaper();
  double DPTCTaper();
  // Nothing is payable without eligibility, and never less than nothing.
  double WFTCPayable();
  double DPTCPayable();

private:
  // The newer rate for a claim dated after D74, else the older one.
  double ByRateDate(double older, double newer);
  bool LoneParentOrCouple();
  double ChildcareLimit(double oneChild, double twoOrMore);
  template <class F> double SumOverIncludedChildren(F&& credit);

  struct TMemos {
  } M;
};
