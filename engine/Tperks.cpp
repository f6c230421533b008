/*
 * Adds the benefit amounts stored on a job to the payments reported by Root.EXPENSES(); the car
 * and fuel benefits are taken as stored, with no calculation from the car's details here.
 */
#include "Tperks.h"

#include "engine/TEXPENSES.h"
#include "engine/TFiscora.h"
#include "model/Employment.h"

double Tperks::BenefitsInKind(const TJob& job) {
  const TFringeBenefits& f = job.FringeBenefits;
  const TOtherFringeBenefits& o = f.OtherBenefits;
  return (o.AssetsTransferred + o.Vouchers + o.LivingAccommodation + o.Vans + o.BeneficialLoans +
          o.PrivateMedical + o.OtherBenefits) +
         f.CarBenefit + f.CarFuelBenefit;
}

double Tperks::ExpensesPaymentsReceived(const TJob& job) {
  return Root.EXPENSES().PaymentsReceived(job);
}

double Tperks::BenefitsAndExpensesReceived(const TJob& job) {
  return BenefitsInKind(job) + ExpensesPaymentsReceived(job);
}
