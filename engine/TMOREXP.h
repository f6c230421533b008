// Ministers of religion: expenses and payments towards them.
#pragma once

#include "engine/TTaxBase.h"

class TMOREXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Paid out, as entered.
  double Rent();
  double MaintenanceRepairsAndInsuranceOfVicarageOrManse();
  double TravellingCapitalAllowances();
  double Books();
  double StationeryPostageAndTelephone();
  double RobesAndExpensesOfDivineService();
  double Secretarial();
  double OtherExpenses();
  double ServiceBenefitCap();
  // Received towards them, as entered.
  double RentReceived();
  double MaintenanceRepairsAndInsuranceReceived();
  double TravellingCapitalAllowancesReceived();
  double BooksReceived();
  double StationeryPostageAndTelephoneReceived();
  double RobesAndExpensesOfDivineServiceReceived();
  double SecretarialReceived();
  double OtherExpensesReceived();

  // The eight expenses and the service benefit cap, not reduced by what was received.
  double TotalExpensesPaidOut();
  // Covers the eight expenses only; TMORBEN adds it to the benefits.
  double ExpensesPaymentsReceived();

private:
  // Empty, so Reset has nothing to clear and each figure is read from the document on every call.
  struct TMemos {
  } M;
};
