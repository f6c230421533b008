/*
 * Carries the liability from tax at the bands to the final charge. Each stage calls the one before
 * it, so IncomeTaxAndClass4Due sets off the whole chain and callers need no particular order. The
 * inputs come from the other calculators through Root, and the stage results are held in M until
 * Reset. A few plain products and the bonus share relief are fetched or worked out on each call.
 */
#include "TTOTTAX.h"

#include "engine/TANNUITIES.h"
#include "engine/TCGTAX.h"
#include "engine/TFiscora.h"
#include "engine/TNICS.h"
#include "engine/TNONRES.h"
#include "engine/TNOTTAX.h"
#include "engine/TOthouts.h"
#include "engine/TPersonal.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TSHARESCHEMES.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTopopt.h"
#include "engine/TTotTCR.h"
#include "model/TTaxDocument.h"

double TTOTTAX::TaxAtBands() {
  return M.TaxAtBands.Get([&] { return Root.TAXBANDS().IncomeTaxAtBands(); });
}

double TTOTTAX::WidowsAndOrphansRelief() {
  return M.WidowsAndOrphansRelief.Get([&] { return Root.Othouts().DeathBenefitSchemeRelief(); });
}

double TTOTTAX::VocationalTrainingPayments() {
  return M.VocationalTrainingPayments.Get([&] {
    const TDate born = Root.Personal().DateOfBirth();  // ZeroDate when blank or unreadable
    // A birth date equal to C30 also gives nothing, as does a missing one. Both returns are
    // doubles because the lambda's return type is deduced and must agree.
    if (born == ZeroDate || born <= Root.Varia().C30) return 0.0;
    return Root.Othouts().VocationalTrainingPayments();
  });
}

double TTOTTAX::VocationalTrainingReduction() {
  return VocationalTrainingPayments() * Root.Varia().C9;
}

double TTOTTAX::VctAndEisSubscriptions() {
  return M.VctAndEisSubscriptions.Get([&] { return Root.Othouts().VctPlusEisSubscriptions(); });
}

double TTOTTAX::VctAndEisReduction() {
  return VctAndEisSubscriptions() * Root.Varia().C8;
}

double TTOTTAX::RestrictedRateReliefs() {
  return M.RestrictedRateReliefs.Get([&] { return Root.RRALLOWS().RestrictedRateReliefsTotal(); });
}

// TSurpOpt takes this amount back out of the total reductions and prices the married couple's
// allowance at the same F18, so the two must keep using one rate.
double TTOTTAX::RestrictedRateReduction() {
  return RestrictedRateReliefs() * Root.Varia().F18;
}

double TTOTTAX::BonusSharesRedemptionRelief() {
  return Root.Othouts().BonusSharesRedemptionReliefDue();
}

double TTOTTAX::LifeGainsTaxableSlice() {
  return M.LifeGainsTaxableSlice.Get([&] { return Root.SETOFFDEDS().NotionalTaxGainsTaxable(); });
}

// Covers the whole slice, including the part above the bands, so gains within the bands bear no
// net tax. With C9 at 0.22 and C11 at 0.40, a slice of 5,000 with 2,000 above the bands is charged
// 660 + 800 and gets 1,100 back, leaving 360.
double TTOTTAX::LifeGainsNotionalTax() {
  return M.LifeGainsNotionalTax.Get([&] { return LifeGainsTaxableSlice() * Root.Varia().C9; });
}

double TTOTTAX::NotionalTaxCredits() {
  return M.NotionalTaxCredits.Get([&] { return Root.NOTTAX().NotionalTaxCredits(); });
}

double TTOTTAX::ForeignAndShareSchemeReliefs() {
  return M.ForeignAndShareSchemeReliefs.Get([&] {
    return Root.TotTCR().TaxCreditReliefOnIncome() + Root.SHARESCHEMES().ReliefForTaxPaidOnGrant();
  });
}

double TTOTTAX::TopSlicingRelief() {
  return M.TopSlicingRelief.Get([&] {
    if (Root.Topopt().TotalLifeGains() <= 0) return 0.0;
    return Root.Topopt().TopSlicingReliefDue();
  });
}

double TTOTTAX::TotalTaxReductions() {
  return M.TotalTaxReductions.Get([&] {
    return WidowsAndOrphansRelief() + VocationalTrainingReduction() + VctAndEisReduction() +
           RestrictedRateReduction() + BonusSharesRedemptionRelief() + LifeGainsNotionalTax() +
           NotionalTaxCredits() + ForeignAndShareSchemeReliefs() + TopSlicingRelief();
  });
}

// Reductions above the tax are lost at this point; none is carried on to later stages.
double TTOTTAX::TaxAfterReductions() {
  return M.TaxAfterReductions.Get([&] {
    const double tax = TaxAtBands() - TotalTaxReductions();
    if (tax > 0) return tax;
    return 0.0;
  });
}

double TTOTTAX::GiftAidGross() {
  return M.GiftAidGross.Get([&] { return Root.Othouts().GiftAidAndCovenantsGross(); });
}

double TTOTTAX::GiftAidBasicRateTax() {
  return M.GiftAidBasicRateTax.Get([&] { return GiftAidGross() * Root.Varia().C9; });
}

// Capital gains tax counts towards the tax to be covered. Gross gifts of 1,000 at 0.22 give 220,
// and gains tax of 50 leaves 170.
double TTOTTAX::GiftAidTaxNotCoveredByGainsTax() {
  return M.GiftAidTaxNotCoveredByGainsTax.Get(
      [&] { return MaxDouble(0, GiftAidBasicRateTax() - Root.CGTAX().CapitalGainsTaxDue()); });
}

// Takes the greater of the two, not their sum. Tax of 100 against 170 still to cover gives 170.
double TTOTTAX::TaxBeforeAnnualPayments() {
  return M.TaxBeforeAnnualPayments.Get(
      [&] { return MaxDouble(TaxAfterReductions(), GiftAidTaxNotCoveredByGainsTax()); });
}

double TTOTTAX::TaxIncludingAnnualPayments() {
  return M.TaxIncludingAnnualPayments.Get(
      [&] { return TaxBeforeAnnualPayments() + Root.ANNUITIES().TaxRetainedOnAnnuities(); });
}

// Credits beyond the tax are not repaid and do not reduce Class 4, which is added later.
double TTOTTAX::IncomeTaxAfterCredits() {
  return M.IncomeTaxAfterCredits.Get([&] {
    return MaxDouble(0, TaxIncludingAnnualPayments() - Root.NOTTAX().NonRepayableTaxCredits());
  });
}

double TTOTTAX::Class4Nic() {
  return M.Class4Nic.Get([&] { return Root.NICS().Class4NicDue(); });
}

// The non-resident limit applies to income tax alone, before Class 4 goes on. Income tax of 3,000
// with a limit of 2,000 and Class 4 of 400 gives 2,400.
double TTOTTAX::IncomeTaxAndClass4Due() {
  return M.IncomeTaxAndClass4Due.Get([&] {
    double incomeTax = IncomeTaxAfterCredits();
    if (Document().PersonalDetails.NonResidence.ClaimingNonResidence == 1)
      incomeTax = MinDouble(incomeTax, Root.NONRES().NonResidentLimit());
    return incomeTax + Class4Nic();
  });
}

// The first term is the top-up made by TaxBeforeAnnualPayments: 170 against tax of 100 adds 70. It
// is nil when the tax already covers the gift aid.
double TTOTTAX::TaxChargedOnPayments() {
  return M.TaxChargedOnPayments.Get([&] {
    return MaxDouble(0, TaxBeforeAnnualPayments() - TaxAfterReductions()) +
           Root.ANNUITIES().TaxRetainedOnAnnuities();
  });
}
