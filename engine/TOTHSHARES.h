// Share acquisitions and other share scheme events.
#pragma once

#include "engine/TTaxBase.h"

class TAcqTaxableEvent;
class TApprovedAllEmployeeEvent;

class TOTHSHARES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double PlanTaxableAmount(const TApprovedAllEmployeeEvent& event);
  double PlanAlreadyIncluded(const TApprovedAllEmployeeEvent& event);
  // The three choices of an acquisition are not exclusive.
  bool IsAsPaymentFromJob(const TAcqTaxableEvent& event);
  bool IsAsBenefitFromJob(const TAcqTaxableEvent& event);
  bool IsPostAcquisition(const TAcqTaxableEvent& event);
  double AcquiredTaxableAmount(const TAcqTaxableEvent& event);
  double AcquiredAlreadyIncluded(const TAcqTaxableEvent& event);
  double AsPaymentFromJobAmount(const TAcqTaxableEvent& event);
  double AsBenefitFromJobAmount(const TAcqTaxableEvent& event);
  double PostAcquisitionAmount(const TAcqTaxableEvent& event);

  double ApprovedAllEmployeeSharePlan();
  double SharesAcquiredFromYourEmployment();
  double SharesAcquiredAsBenefits();
  double PostAcquisitionCharges();
  // An acquisition counts once for each of its choices that is ticked: twice
  // with two, not at all with none.
  double TaxableAmount();
  // Every acquisition's amount entered elsewhere, whatever its choices.
  double AlreadyIncluded();

private:
  struct TMemos {
  } M;
};
