/*
 * Adds up the five benefit entries and joins to them the payments received towards expenses, which
 * it asks of TMOREXP. The rate of pay plays no part here: TMOR tests it before asking for the
 * combined total.
 */
#include "TMORBEN.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TMOREXP.h"
#include "model/TTaxDocument.h"

namespace {

const TMORBenefits& Benefits(const TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.Benefits;
}

// A benefit left off this list could still be read on its own but would be missing from the total.
constexpr double TMORBenefits::*BenefitLines[] = {
    &TMORBenefits::CarProvided,     &TMORBenefits::FuelForCar,    &TMORBenefits::VicarageServices,
    &TMORBenefits::BeneficialLoans, &TMORBenefits::OtherBenefits,
};

}  // namespace

double TMORBEN::CarProvidedForYou() {
  return Benefits(Document()).CarProvided;
}

double TMORBEN::FuelForCar() {
  return Benefits(Document()).FuelForCar;
}

double TMORBEN::VicarageOrManseServicesAndBenefits() {
  return Benefits(Document()).VicarageServices;
}

double TMORBEN::InterestFreeLowInterestLoans() {
  return Benefits(Document()).BeneficialLoans;
}

double TMORBEN::OtherBenefits() {
  return Benefits(Document()).OtherBenefits;
}

double TMORBEN::TotalBenefits() {
  return SumOfFields(Benefits(Document()), BenefitLines);
}

double TMORBEN::TotalBenefitsAndExpenses() {
  return TotalBenefits() + Root.MOREXP().ExpensesPaymentsReceived();
}
