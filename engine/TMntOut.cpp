/*
 * The relief is the smaller of the payments entered and C18: payments of 2,500 against a C18 of
 * 2,000 give 2,000.
 */
#include "TMntOut.h"

#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

double TMntOut::MaintenancePaymentsEntered() {
  return Document().Outgoings.Other.MaintenancePayments;
}

double TMntOut::MaintenancePayments() {
  return MaintenancePaymentsEntered();
}

// The minimum amount of the married couple's allowance.
double TMntOut::MaintenanceLimit() {
  return Root.Varia().C18;
}

double TMntOut::MaintenanceRelief() {
  return MinDouble(MaintenanceLimit(), MaintenancePayments());
}
