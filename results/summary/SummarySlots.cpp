/*
 * Turns the figures of an engine into the texts of one tax summary page. Each page is a table
 * whose entries hold a function that reads or adds up a figure and a rule for showing it; an
 * entry's position in the table is the number of the slot it fills. SummaryValueSlots picks the
 * table by page number and overwrites the leading slots with what Shown returns. The tables hold
 * no amounts, so each call asks the engine again. Inserting or removing an entry renumbers those
 * after it, and the page's template must then change with the table.
 */
#include "SummarySlots.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"

#include <algorithm>
#include <span>

namespace {

using E = TFiscora&;

// How Shown turns an amount into text. Money is TSlot's default, so a table entry that names no
// rule shows a zero as a single blank. A new rule needs its own case in Shown, or its slots come
// out empty.
enum class TShow {
  Money,
  MoneyWithZero,      // "£0.00" for a zero
  WhenStudentLoanDue, // empty unless the return says repayments are due
};

// Amount is a plain function pointer, so an entry can be a named function or a lambda that
// captures nothing; whatever it needs must come through the engine. Show may be left out:
// {OtherAtBasicRate} is shown as Money.
struct TSlot {
  double (*Amount)(TFiscora&);
  TShow Show = TShow::Money;
};

// Income other than savings and dividends, with lump sums and gains, in one
// band: the overview and the tax by band show the same sums.

double OtherAtStartingRate(E e) {
  // Adds two parts, where the basic and higher rate sums add a third for notional tax gains. What
  // NotionalTaxGainsInStartingBand returns has its own slot on page 4, number 32, and is not part
  // of this figure.
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsAtStartingRate() + b.LumpSumsAndGainsAtStartingRate();
}

// The parts must match those of OtherAtStartingRate, as the two results fill neighbouring slots: 3
// and 4 on page 1, 35 and 36 on page 4. A part added to one alone would show income without its
// tax, or tax without its income.
double OtherStartingRateTax(E e) {
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsStartingRateTax() + b.LumpSumsAndGainsStartingRateTax();
}

// The notional gains are read by NotionalTaxGainsAtBasicRate, not by the
// NotionalTaxGainsInBasicBand that page 4 shows in slot 33. Adding slots 9, 27 and 33 of that page
// is therefore no sure check on slot 37, which holds this sum.
double OtherAtBasicRate(E e) {
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsAtBasicRate() + b.LumpSumsAndGainsAtBasicRate() +
         b.NotionalTaxGainsAtBasicRate();
}

// Adds the tax on the same three kinds of income as OtherAtBasicRate. It comes from the calculator
// part by part and is not worked out here as a rate times the sum, so this code needs to know no
// rate.
double OtherBasicRateTax(E e) {
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsBasicRateTax() + b.LumpSumsAndGainsBasicRateTax() +
         b.NotionalTaxGainsBasicRateTax();
}

// On page 4 this sum, in slot 39, is made of the same accessors as slots 10, 28 and 34: amounts of
// 1,000, 200 and 50 there give 1,250 here.
double OtherAtHigherRate(E e) {
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsAtHigherRate() + b.LumpSumsAndGainsAtHigherRate() +
         b.NotionalTaxGainsAtHigherRate();
}

// Both tables point to this function, as slot 8 on page 1 and slot 40 on page 4, so a change to
// the sum alters the two pages together.
double OtherHigherRateTax(E e) {
  TTAXBANDS& b = e.TAXBANDS();
  return b.NonSavingsHigherRateTax() + b.LumpSumsAndGainsHigherRateTax() +
         b.NotionalTaxGainsHigherRateTax();
}

// Page 1: overview.
const TSlot Page1[] = {
    {[](E e) { return e.TOTINC().TotalIncome(); }},                  // 0
    {[](E e) { return e.TOTINC().TotalDeductionsAndAllowances(); }}, // 1
    {[](E e) { return e.SETOFFDEDS().TaxableIncome(); }},            // 2
    {OtherAtStartingRate},                                           // 3
    {OtherStartingRateTax},                                          // 4
    {OtherAtBasicRate},                                              // 5
    {OtherBasicRateTax},                                             // 6
    {OtherAtHigherRate},                                             // 7
    {OtherHigherRateTax},                                            // 8
    {[](E e) { return e.TAXBANDS().SavingsAtStartingRate(); }},      // 9
    {[](E e) { return e.TAXBANDS().SavingsStartingRateTax(); }},     // 10
    {[](E e) { return e.TAXBANDS().SavingsAtLowerRate(); }},         // 11
    {[](E e) { return e.TAXBANDS().SavingsLowerRateTax(); }},        // 12
    {[](E e) { return e.TAXBANDS().SavingsAtHigherRate(); }},        // 13
    {[](E e) { return e.TAXBANDS().SavingsHigherRateTax(); }},       // 14
    {[](E e) { return e.TAXBANDS().DividendsAtOrdinaryRate(); }},    // 15
    {[](E e) { return e.TAXBANDS().DividendsOrdinaryRateTax(); }},   // 16
    {[](E e) { return e.TAXBANDS().DividendsAtUpperRate(); }},       // 17
    {[](E e) { return e.TAXBANDS().DividendsUpperRateTax(); }},      // 18
    {[](E e) { return e.TAXBANDS().IncomeTaxAtBands(); }},           // 19
    {[](E e) {
      // One overview figure for the ten reductions that page 5 lists singly in slots 6, 8, 10 and
      // 12 to 18, read by the same accessors. A reduction added to that list has to be added here
      // too, or the overview falls short of the detail.
      return e.TOTTAX().RestrictedRateReduction() + e.TOTTAX().VocationalTrainingReduction() +
             e.TOTTAX().VctAndEisReduction() + e.TOTTAX().LifeGainsNotionalTax() +
             e.TOTTAX().NotionalTaxCredits() + e.TotTCR().TaxCreditReliefOnIncome() +
             e.TOTTAX().TopSlicingRelief() + e.TOTTAX().WidowsAndOrphansRelief() +
             e.TOTTAX().BonusSharesRedemptionRelief() + e.SHARESCHEMES().ReliefForTaxPaidOnGrant();
    }},                                                        // 20
    {[](E e) { return e.TOTTAX().TaxChargedOnPayments(); }},   // 21
    {[](E e) { return e.NOTTAX().NonRepayableTaxCredits(); }}, // 22
    {[](E e) { return e.TOTTAX().Class4Nic(); }},              // 23
    {[](E e) {
      // Joins two figures that page 6 keeps apart, in slots 6 and 5. They are added as numbers, so
      // 300 and 45.50 show as one £345.50.
      return e.SUM().StudentLoanRepaymentDue() + e.SUM().EarlierYearsTaxInPAYECode();
    }},                                                           // 24
    {[](E e) { return e.SUM().TotalChargeBeforeTaxDeducted(); }}, // 25
    {[](E e) { return e.SUM().TotalTaxDeducted(); }},             // 26
    {[](E e) { return e.SUM().TotalDueAfterTaxDeducted(); }},     // 27
    {[](E e) { return e.CGTAX().CapitalGainsTaxDue(); }},         // 28
    {[](E e) { return e.SUM().TotalTaxDue(); }},                  // 29
    {[](E e) { return e.PAY().JanuaryPaymentDue(); }},            // 30
    {[](E e) { return e.PAY().FirstPaymentOnAccount(); }},        // 31
};

// Page 2: income by source.
const TSlot Page2[] = {
    {[](E e) { return e.SORTINC().EmploymentIncome(); }},               // 0
    {[](E e) { return e.SORTINC().EmploymentLumpSums(); }},             // 1
    {[](E e) { return e.SORTINC().EmploymentTotal(); }},                // 2
    {[](E e) { return e.SORTINC().ShareSchemeGains(); }},               // 3
    {[](E e) { return e.SORTINC().ShareSchemeGainsTotal(); }},          // 4
    {[](E e) { return e.SORTINC().SelfEmploymentProfits(); }},          // 5
    {[](E e) { return e.SORTINC().SelfEmploymentTotal(); }},            // 6
    {[](E e) { return e.SORTINC().PartnershipTradingProfits(); }},      // 7
    {[](E e) { return e.SORTINC().PartnershipSavings(); }},             // 8
    {[](E e) { return e.SORTINC().PartnershipDividends(); }},           // 9
    {[](E e) { return e.SORTINC().PartnershipTotal(); }},               // 10
    {[](E e) { return e.SORTINC().PropertyProfits(); }},                // 11
    {[](E e) { return e.SORTINC().PropertyTotal(); }},                  // 12
    {[](E e) { return e.SORTINC().ForeignNonSavings(); }},              // 13
    {[](E e) { return e.SORTINC().ForeignLifeGains(); }},               // 14
    {[](E e) { return e.SORTINC().ForeignSavings(); }},                 // 15
    {[](E e) { return e.SORTINC().ForeignDividends(); }},               // 16
    {[](E e) { return e.SORTINC().ForeignNotionalTaxGains(); }},        // 17
    {[](E e) { return e.SORTINC().ForeignTotal(); }},                   // 18
    {[](E e) { return e.SORTINC().NonSavingsFromTrustsAndEstates(); }}, // 19
    {[](E e) { return e.SORTINC().SavingsFromTrustsAndEstates(); }},    // 20
    {[](E e) { return e.SORTINC().DividendsFromTrustsAndEstates(); }},  // 21
    {[](E e) { return e.SORTINC().TrustsAndEstatesTotal(); }},          // 22
    {[](E e) { return e.SORTINC().UKInterest(); }},                     // 23
    {[](E e) { return e.SORTINC().UKInterestTotal(); }},                // 24
    {[](E e) { return e.SORTINC().UKDividends(); }},                    // 25
    {[](E e) { return e.SORTINC().UKDividendsTotal(); }},               // 26
    {[](E e) { return e.SORTINC().PensionsAndBenefits(); }},            // 27
    {[](E e) { return e.SORTINC().PensionsAndBenefitsTotal(); }},       // 28
    {[](E e) { return e.SORTINC().LifeGainsNoTaxTreatedAsPaid(); }},    // 29
    {[](E e) { return e.SORTINC().LifeGainsTaxTreatedAsPaid(); }},      // 30
    {[](E e) { return e.SORTINC().LifeInsuranceTotal(); }},             // 31
    {[](E e) { return e.SORTINC().OtherIncome(); }},                    // 32
    {[](E e) { return e.SORTINC().NonSavingsIncome(); }},               // 33
    {[](E e) { return e.SORTINC().LumpSumsAndGains(); }},               // 34
    {[](E e) { return e.SORTINC().SavingsIncome(); }},                  // 35
    {[](E e) { return e.SORTINC().DividendIncome(); }},                 // 36
    {[](E e) { return e.SORTINC().NotionalTaxGains(); }},               // 37
    {[](E e) { return e.SORTINC().TotalIncome(); }},                    // 38
    {[](E e) { return e.SORTINC().OtherIncomeTotal(); }},               // 39
};

// Page 3: deductions and allowances.
const TSlot Page3[] = {
    {[](E e) { return e.SETOFFDEDS().TotalIncome(); }},               // 0
    {[](E e) { return e.TOTINC().PensionContributionsDeduction(); }}, // 1
    {[](E e) { return e.TOTINC().QualifyingLoanInterest(); }},        // 2
    {[](E e) { return e.TOTINC().AnnuitiesGross(); }},                // 3
    {[](E e) { return e.TOTINC().GiftsOfInvestmentsToCharity(); }},   // 4
    {[](E e) { return e.TOTINC().LossesAndOtherDeductions(); }},      // 5
    {[](E e) { return e.TOTINC().TradeUnionDeduction(); }},           // 6
    {[](E e) { return e.TOTINC().TrustsForeignTaxDeduction(); }},     // 7
    {[](E e) { return e.ALLOWS().BasicPersonalAllowance(); }},        // 8
    {[](E e) { return e.ALLOWS().AgeAllowanceAddition(); }},          // 9
    {[](E e) { return e.ALLOWS().BlindPersonsAllowance(); }},         // 10
    {[](E e) { return e.ALLOWS().BlindPersonsSurplusAllowance(); }},  // 11
    {[](E e) { return e.TOTINC().TotalDeductionsAndAllowances(); }},  // 12
    {[](E e) { return e.SETOFFDEDS().TaxableIncome(); }},             // 13
};

// Page 4: income tax by band.
const TSlot Page4[] = {
    {[](E e) { return e.TAXBANDS().BasicBandWidth(); }}, // 0
    {[](E e) {
       // Adds three amounts into one slot beside the plain band width in slot 0. This is the only
       // entry in the tables shown as MoneyWithZero: when all three are zero the page reads £0.00,
       // where the default rule would leave a blank.
       return e.TAXBANDS().CorrespondingDeficiencyRelief() +
              e.TAXBANDS().PensionContributionsExtension() + e.TAXBANDS().GiftAidExtension();
     },
     TShow::MoneyWithZero},                                         // 1
    {[](E e) { return e.SORTINC().TotalIncome(); }},                // 2
    {[](E e) { return e.SETOFFDEDS().DeductionsAndAllowances(); }}, // 3
    {[](E e) { return e.TAXBANDS().ExtendedBasicBand(); }},         // 4
    {[](E e) { return e.SORTINC().NonSavingsIncome(); }},           // 5
    {[](E e) {
      // The deductions used against this income are worked out as the income less what stays
      // taxable: 20,000 with 16,000 taxable gives 4,000. The floor keeps a negative amount off the
      // page when the taxable figure is the larger. It is written 0.0 because std::max needs both
      // arguments of one type; a plain 0 would not compile.
      return std::max(0.0, e.SORTINC().NonSavingsIncome() - e.SETOFFDEDS().NonSavingsTaxable());
    }},                                                            // 6
    {[](E e) { return e.SETOFFDEDS().NonSavingsTaxable(); }},      // 7
    {[](E e) { return e.TAXBANDS().NonSavingsAtStartingRate(); }}, // 8
    {[](E e) { return e.TAXBANDS().NonSavingsAtBasicRate(); }},    // 9
    {[](E e) { return e.TAXBANDS().NonSavingsAtHigherRate(); }},   // 10
    {[](E e) { return e.SORTINC().SavingsIncome(); }},             // 11
    {[](E e) {
      // Savings can use no more deductions than there are savings, so the smaller figure is shown.
      // With 1,200 of deductions left, savings of 500 give £500.00 and savings of 3,000 give
      // £1,200.00.
      return std::min(e.SORTINC().SavingsIncome(), e.SETOFFDEDS().DeductionsLeftForSavings());
    }},                                                         // 12
    {[](E e) { return e.SETOFFDEDS().SavingsTaxable(); }},      // 13
    {[](E e) { return e.TAXBANDS().SavingsAtStartingRate(); }}, // 14
    {[](E e) { return e.TAXBANDS().SavingsAtLowerRate(); }},    // 15
    {[](E e) { return e.TAXBANDS().SavingsAtHigherRate(); }},   // 16
    {[](E e) { return e.SORTINC().DividendIncome(); }},         // 17
    {[](E e) {
      // The same cap for dividends, but against a remainder of their own,
      // DeductionsLeftForDividends, and not the one used for savings. With no dividends and 700
      // left the result is zero, and the slot shows a blank.
      return std::min(e.SORTINC().DividendIncome(), e.SETOFFDEDS().DeductionsLeftForDividends());
    }},                                                           // 18
    {[](E e) { return e.SETOFFDEDS().DividendsTaxable(); }},      // 19
    {[](E e) { return e.TAXBANDS().DividendsInStartingBand(); }}, // 20
    {[](E e) { return e.TAXBANDS().DividendsInBasicBand(); }},    // 21
    {[](E e) { return e.TAXBANDS().DividendsAtUpperRate(); }},    // 22
    {[](E e) { return e.SORTINC().LumpSumsAndGains(); }},         // 23
    {[](E e) {
      // Capped in the same way by the remainder for this kind of income: 2,000 against 350 left
      // gives 350. With nothing left the result is zero, however large the income.
      return std::min(e.SORTINC().LumpSumsAndGains(),
                      e.SETOFFDEDS().DeductionsLeftForLumpSumsAndGains());
    }},                                                                  // 24
    {[](E e) { return e.SETOFFDEDS().LumpSumsAndGainsTaxable(); }},      // 25
    {[](E e) { return e.TAXBANDS().LumpSumsAndGainsAtStartingRate(); }}, // 26
    {[](E e) { return e.TAXBANDS().LumpSumsAndGainsAtBasicRate(); }},    // 27
    {[](E e) { return e.TAXBANDS().LumpSumsAndGainsAtHigherRate(); }},   // 28
    {[](E e) { return e.SORTINC().NotionalTaxGains(); }},                // 29
    {[](E e) {
      // Slots 29 to 31 show the gains, the deductions used and the taxable rest. Only this middle
      // one is worked out here; the other two are read as they are, so whether the three agree
      // rests on the calculators.
      return std::min(e.SORTINC().NotionalTaxGains(),
                      e.SETOFFDEDS().DeductionsLeftForNotionalTaxGains());
    }},                                                                  // 30
    {[](E e) { return e.SETOFFDEDS().NotionalTaxGainsTaxable(); }},      // 31
    {[](E e) { return e.TAXBANDS().NotionalTaxGainsInStartingBand(); }}, // 32
    {[](E e) { return e.TAXBANDS().NotionalTaxGainsInBasicBand(); }},    // 33
    {[](E e) { return e.TAXBANDS().NotionalTaxGainsAtHigherRate(); }},   // 34
    {OtherAtStartingRate},                                               // 35
    {OtherStartingRateTax},                                              // 36
    {OtherAtBasicRate},                                                  // 37
    {OtherBasicRateTax},                                                 // 38
    {OtherAtHigherRate},                                                 // 39
    {OtherHigherRateTax},                                                // 40
    {[](E e) { return e.TAXBANDS().SavingsAtStartingRate(); }},          // 41
    {[](E e) { return e.TAXBANDS().SavingsStartingRateTax(); }},         // 42
    {[](E e) { return e.TAXBANDS().SavingsAtLowerRate(); }},             // 43
    {[](E e) { return e.TAXBANDS().SavingsLowerRateTax(); }},            // 44
    {[](E e) { return e.TAXBANDS().SavingsAtHigherRate(); }},            // 45
    {[](E e) { return e.TAXBANDS().SavingsHigherRateTax(); }},           // 46
    {[](E e) { return e.TAXBANDS().DividendsAtOrdinaryRate(); }},        // 47
    {[](E e) { return e.TAXBANDS().DividendsOrdinaryRateTax(); }},       // 48
    {[](E e) { return e.TAXBANDS().DividendsAtUpperRate(); }},           // 49
    {[](E e) { return e.TAXBANDS().DividendsUpperRateTax(); }},          // 50
    {[](E e) { return e.TAXBANDS().IncomeTaxAtBands(); }},               // 51
};

// Page 5: reliefs and reductions.
const TSlot Page5[] = {
    {[](E e) { return e.TAXBANDS().IncomeTaxAtBands(); }},               // 0
    {[](E e) { return e.RRALLOWS().MarriedCouplesAllowance(); }},        // 1
    {[](E e) { return e.RRALLOWS().MarriedCouplesSurplusAllowance(); }}, // 2
    {[](E e) { return e.RRALLOWS().MaintenanceRelief(); }},              // 3
    {[](E e) { return e.RRALLOWS().WidowsBereavementAllowance(); }},     // 4
    {[](E e) { return e.TOTTAX().RestrictedRateReliefs(); }},            // 5
    {[](E e) { return e.TOTTAX().RestrictedRateReduction(); }},          // 6
    {[](E e) { return e.TOTTAX().VocationalTrainingPayments(); }},       // 7
    {[](E e) { return e.TOTTAX().VocationalTrainingReduction(); }},      // 8
    {[](E e) { return e.TOTTAX().VctAndEisSubscriptions(); }},           // 9
    {[](E e) { return e.TOTTAX().VctAndEisReduction(); }},               // 10
    {[](E e) { return e.TOTTAX().LifeGainsTaxableSlice(); }},            // 11
    {[](E e) { return e.TOTTAX().LifeGainsNotionalTax(); }},             // 12
    {[](E e) { return e.TOTTAX().NotionalTaxCredits(); }},               // 13
    {[](E e) { return e.TotTCR().TaxCreditReliefOnIncome(); }},          // 14
    {[](E e) { return e.TOTTAX().TopSlicingRelief(); }},                 // 15
    {[](E e) { return e.TOTTAX().WidowsAndOrphansRelief(); }},           // 16
    {[](E e) { return e.TOTTAX().BonusSharesRedemptionRelief(); }},      // 17
    {[](E e) { return e.SHARESCHEMES().ReliefForTaxPaidOnGrant(); }},    // 18
    {[](E e) { return e.TOTTAX().TaxAfterReductions(); }},               // 19
};

// Page 6: tax due and tax deducted.
const TSlot Page6[] = {
    {[](E e) { return e.TOTTAX().TaxAfterReductions(); }},              // 0
    {[](E e) { return e.TOTTAX().TaxChargedOnPayments(); }},            // 1
    {[](E e) { return e.TOTTAX().IncomeTaxAfterCredits(); }},           // 2
    {[](E e) { return e.TOTTAX().Class4Nic(); }},                       // 3
    {[](E e) { return e.TOTTAX().IncomeTaxAndClass4Due(); }},           // 4
    {[](E e) { return e.SUM().EarlierYearsTaxInPAYECode(); }},          // 5
    {[](E e) { return e.SUM().StudentLoanRepaymentDue(); }},            // 6
    {[](E e) { return e.SUM().TotalChargeBeforeTaxDeducted(); }},       // 7
    {[](E e) { return e.TaxPaid().EmploymentTaxDeducted(); }},          // 8
    {[](E e) { return e.TaxPaid().SelfEmploymentTaxDeducted(); }},      // 9
    {[](E e) { return e.TaxPaid().PartnershipTaxDeducted(); }},         // 10
    {[](E e) { return e.TaxPaid().PropertyTaxDeducted(); }},            // 11
    {[](E e) { return e.TaxPaid().ForeignIncomeUkTaxDeducted(); }},     // 12
    {[](E e) { return e.TaxPaid().TrustsAndEstatesTaxDeducted(); }},    // 13
    {[](E e) { return e.TaxPaid().SavingsTaxDeducted(); }},             // 14
    {[](E e) { return e.TaxPaid().PensionsAndBenefitsTaxDeducted(); }}, // 15
    {[](E e) { return e.TaxPaid().DoubleTaxationRelief(); }},           // 16
    {[](E e) { return e.TaxPaid().VoidIsaTaxDeducted(); }},             // 17
    {[](E e) { return e.TaxPaid().OtherIncomeTaxDeducted(); }},         // 18
    {[](E e) { return e.TaxPaid().TotalTaxDeducted(); }},               // 19
    {[](E e) { return e.SUM().TaxDueInLaterYearPAYECode(); }},          // 20
    {[](E e) { return e.SUM().TotalDueAfterTaxDeducted(); }},           // 21
};

// Page 7: capital gains tax, balance and payments on account.
const TSlot Page7[] = {
    {[](E e) { return e.SUM().TotalDueAfterTaxDeducted(); }},                         // 0
    {[](E e) { return e.CGTAX().AssessableChargeableGains(); }},                      // 1
    {[](E e) { return e.CGTAX().GainsAtStartingRate(); }},                            // 2
    {[](E e) { return e.CGTAX().StartingRateTax(); }},                                // 3
    {[](E e) { return e.CGTAX().GainsAtLowerRate(); }},                               // 4
    {[](E e) { return e.CGTAX().LowerRateTax(); }},                                   // 5
    {[](E e) { return e.CGTAX().GainsAtHigherRate(); }},                              // 6
    {[](E e) { return e.CGTAX().HigherRateTax(); }},                                  // 7
    {[](E e) { return e.CGTAX().AdditionalLiabilityInRespectOfOffshoreTrusts(); }},   // 8
    {[](E e) { return e.CGTAX().CapitalGainsTaxDue(); }},                             // 9
    {[](E e) { return e.SUM().TotalTaxDue(); }},                                      // 10
    {[](E e) { return e.SUM().TotalTaxDue(); }},                                      // 11
    {[](E e) { return e.SUM().TaxRefunded() + e.SUM().UnpaidTaxForEarlierYears(); }}, // 12
    {[](E e) { return e.SUM().TotalDueIncludingEarlierYears(); }},                    // 13
    {[](E e) { return e.SUM().OverpaidTaxForEarlierYears(); }},                       // 14
    {[](E e) { return e.CarryBack().TaxReclaimingNow(); }},                           // 15
    {[](E e) { return e.SUM().PaymentsOnAccountMade(); }},                            // 16
    {[](E e) { return e.SUM().TaxToBeCodedOut(); }},                                  // 17
    {[](E e) { return e.SUM().BalancingPayment(); }},                                 // 18
    {[](E e) { return e.SUM().RepaymentDue(); }},                                     // 19
    {[](E e) { return e.PAY().FirstPaymentOnAccount(); }},                            // 20
    {[](E e) { return e.PAY().JanuaryPaymentDue(); }},                                // 21
    {[](E e) { return e.PAY().FirstPaymentOnAccount(); }},                            // 22
};

// Page 8: student loan repayment.
const TSlot Page8[] = {
    {[](E e) { return e.STUDENTS().EmploymentEarnings(); }},             // 0
    {[](E e) { return e.STUDENTS().MinisterEarnings(); }},               // 1
    {[](E e) { return e.STUDENTS().ShareSchemeGains(); }},               // 2
    {[](E e) { return e.STUDENTS().TradingProfits(); }},                 // 3
    {[](E e) { return e.STUDENTS().PartnershipInvestmentIncome(); }},    // 4
    {[](E e) { return e.STUDENTS().FurnishedHolidayLettingsProfit(); }}, // 5
    {[](E e) { return e.STUDENTS().OtherPropertyIncome(); }},            // 6
    {[](E e) { return e.STUDENTS().ForeignIncome(); }},                  // 7
    {[](E e) { return e.STUDENTS().TrustsAndEstatesIncome(); }},         // 8
    {[](E e) { return e.STUDENTS().UKInterestAndDividends(); }},         // 9
    {[](E e) { return e.STUDENTS().StatutorySickAndMaternityPay(); }},   // 10
    {[](E e) { return e.STUDENTS().PensionsAndBenefits(); }},            // 11
    {[](E e) { return e.STUDENTS().LifeInsuranceGains(); }},             // 12
    {[](E e) { return e.STUDENTS().OtherIncome(); }},                    // 13
    {[](E e) { return e.STUDENTS().EarnedIncome(); }},                   // 14
    {[](E e) { return e.STUDENTS().UnearnedIncome(); }},                 // 15
    {[](E e) { return e.STUDENTS().IncomeForRepayment(); }},             // 16
    {[](E e) {
      // Three amounts share one slot: 400, 0 and 150 show as £550.00. No sign is changed, so the
      // page shows the total with the sign the calculator gives it.
      return e.STUDENTS().LossesSetAgainstOtherIncome() +
             e.STUDENTS().PropertyLossesAgainstTotalIncome() + e.STUDENTS().PostCessationExpenses();
    }},                                                                                        // 17
    {[](E e) { return e.STUDENTS().PensionContributions(); }},                                 // 18
    {[](E e) { return e.STUDENTS().RepaymentThreshold(); }},                                   // 19
    {[](E e) { return e.STUDENTS().IncomeAboveThreshold(); }},                                 // 20
    {[](E e) { return e.STUDENTS().RepaymentBeforeDeductions(); }, TShow::WhenStudentLoanDue}, // 21
    {[](E e) { return e.STUDENTS().RepaymentsAlreadyDeducted(); }},                            // 22
    {[](E e) { return e.SUM().StudentLoanRepaymentDue(); }},                                   // 23
};

// Indexed from 0 while pages are numbered from 1, so page 4 is Pages[3]; the order of the names is
// what ties a table to its page. Each span keeps its table's own length, from 14 entries on page 3
// to 52 on page 4, without copying it. If SummaryPageCount were raised with no table added, the
// new element would be an empty span and its page would keep only "var" texts.
const std::span<const TSlot> Pages[SummaryPageCount] = {Page1, Page2, Page3, Page4,
                                                        Page5, Page6, Page7, Page8};

// Makes the text of one slot for SummaryValueSlots. The amount is read before the rule is looked
// at, so the engine is asked even where the result is then left empty.
std::string Shown(const TSlot& slot, TFiscora& engine) {
  const double amount = slot.Amount(engine);
  switch (slot.Show) {
  case TShow::Money:
    // A zero comes back as a single blank, which SummaryValueSlots looks for on page 1.
    return FormatMoney(amount);
  case TShow::MoneyWithZero:
    return FormatMoney(amount, true);
  case TShow::WhenStudentLoanDue: {
    // The engine may have no document, so the pointer is tested before the flag behind it is read.
    const TTaxDocument* doc = engine.Document();
    // Only the value 1 counts as liable. Any other gives an empty string, not a blank, and hides
    // the amount even when it is 250.00.
    return doc && doc->OtherInformation.StudentLoanLiable == 1 ? FormatMoney(amount) : "";
  }
  }
  // Reached only by a Show value without a case above, since each of the three cases returns.
  return {};
}

} // namespace

// Fills the slots in the order of the page's table. Page 3 has 14 entries, so slots 0 to 13 get
// figures and 14 to 512 keep their "var" texts.
TValueSlots SummaryValueSlots(TFiscora& engine, int page) {
  TValueSlots values = UnfilledValueSlots();
  // Page 0 or 9 would index outside Pages, so this test has to come before the lookup.
  if (page < 1 || page > SummaryPageCount) return values;
  const std::span<const TSlot> table = Pages[page - 1];
  // The loop runs to the table's own length and the array index is not checked, so a table must
  // stay within the 513 slots.
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Replaces the "var" text even by an empty string: without a student loan, slot 21 of page 8
    // is empty and does not read "var21".
    values[i] = Shown(table[i], engine);
    // Matches exactly one blank, the form Shown gives a zero under the Money rule; an empty string
    // or "£0.00" would stay as it is. FillLine copies the value unchanged, so the entity reaches
    // the page as HTML.
    if (page == 1 && values[i] == " ") values[i] = "&nbsp;";
  }
  return values;
}
