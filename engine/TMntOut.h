// Maintenance payments made, limited for relief.
#pragma once

#include "engine/TTaxBase.h"

class TMntOut : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double MaintenancePaymentsEntered();
  double MaintenancePayments();
  double MaintenanceLimit();
  double MaintenanceRelief();
};
