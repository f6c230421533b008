/*
 * Builds the relief screens from tables of money fields, all stored beneath the Outgoings record
 * of the document. Small accessors step down from there to pensions or to the other reliefs, and
 * pairs of screens share those records while editing different fields. Where a figure is usually
 * the sum of many payments, a second table adds a button that ties a calculator to the control
 * holding the total. These forms bind their fields first and add the buttons afterwards, passing
 * RunTotaller as the function that serves them.
 */
#include "ReliefPages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"

namespace {

// The other accessors go through this one, so a move of the outgoings within the document needs a
// change only here.
TOutgoings& Outgoings(TTaxDocument& d) {
  return d.Outgoings;
}
TOutPension& Pension(TTaxDocument& d) {
  return Outgoings(d).Pension;
}
// Serves both the charity form and the form for the remaining reliefs, whose tables use separate
// fields of the one record.
TOutOther& Other(TTaxDocument& d) {
  return Outgoings(d).Other;
}

using L = TOutLoanList;
using P = TOutPension;
using O = TOutOther;

// These four captions repeat under three headings, so the heading tells the user which figure is
// meant. Made, for instance, stands for SEPaymentsMade, EmployeePaymentsMade or RAPaymentsMade
// depending on the group.
const char* const Made = "Payments made in 2000-01";
const char* const Used = "2000-01 payments used in earlier year";
const char* const CarriedBack = "2000-01 payments to be carried back";
const char* const BroughtBack = "Payments brought back from 2001-02";
const char* const SelfEmployed = "SELF-EMPLOYED CONTRIBUTIONS TO PERSONAL PENSION PLANS";
const char* const Employee = "EMPLOYEE CONTRIBUTIONS TO PERSONAL PENSION PLANS";
const char* const Annuities = "RETIREMENT ANNUITY CONTRACTS";

// clang-format off
const TBinding<L> LoanBindings[] = {
  {"ovcnOtherLoans", TKind::Money, "Qualifying interest paid", "", "LOANS QUALIFYING FOR TAX RELIEF", &L::TotalInterest},
};
// Each row gives the button's name, its hint, the control for the total and the calculator's name.
// The last two are plain strings that the compiler can't check, so renaming ovcnOtherLoans in the
// table above means renaming it here too.
const TMiniCalcButton LoanButtons[] = {
  {"vrMCOtherLoans", "Click here to total up the interest on your qualifying loans", "ovcnOtherLoans", "TfMCOutOtherLoans"},
};

// Self-employed contributions are gross, employees' net.
const TBinding<P> PersonalBindings[] = {
  {"ovcnSEPaymentsMade",        TKind::Money, Made, "", SelfEmployed, &P::SEPaymentsMade},
  {"ovcnSEPaymentsUsed",        TKind::Money, Used, "", SelfEmployed, &P::SEUsedInEarlierYear},
  {"ovcnSEPaymentsCarriedBack", TKind::Money, CarriedBack, "", SelfEmployed, &P::SECarriedBack},
  {"ovcnSEPaymentsBroughtBack", TKind::Money, BroughtBack, "", SelfEmployed, &P::SEBroughtBack},
  {"ovcnECPaymentsMade",        TKind::Money, Made, "", Employee, &P::EmployeePaymentsMade},
  {"ovcnECPaymentsUsed",        TKind::Money, Used, "", Employee, &P::EmployeeUsedInEarlierYear},
  {"ovcnECPaymentsCarriedBack", TKind::Money, CarriedBack, "", Employee, &P::EmployeeCarriedBack},
  {"ovcnECPaymentsBroughtBack", TKind::Money, BroughtBack, "", Employee, &P::EmployeeBroughtBack},
};
// Only the payments made have a calculator. The amounts used earlier, carried back or brought back
// are typed in directly.
const TMiniCalcButton PersonalButtons[] = {
  {"vrMCSEPaymentsMade", "Click here to total up your self-employed personal pension contributions", "ovcnSEPaymentsMade", "TfMCSEPersonalPensions"},
  {"vrMCECPaymentsMade", "Click here to total up your employee personal pension contributions", "ovcnECPaymentsMade", "TfMCECPersonalPensions"},
};

// The last two rows have no group, so they don't fall under the annuity heading. No button table
// goes with this one, and its form therefore makes no call to AddMiniCalcButtons.
const TBinding<P> OtherPensionBindings[] = {
  {"ovcnRAPaymentsMade",        TKind::Money, Made, "", Annuities, &P::RAPaymentsMade},
  {"ovcnRAPaymentsUsed",        TKind::Money, Used, "", Annuities, &P::RAUsedInEarlierYear},
  {"ovcnRAPaymentsCarriedBack", TKind::Money, CarriedBack, "", Annuities, &P::RACarriedBack},
  {"ovcnRAPaymentsBroughtBack", TKind::Money, BroughtBack, "", Annuities, &P::RABroughtBack},
  {"ovcnAmountNotDeducted",     TKind::Money, "Amount of contributions to employer's schemes not deducted at source ", "", "", &P::EmployerSchemeNotDeducted},
  {"ovcnNetAmountFSAVC",        TKind::Money, "Net amount of FSAVCs paid in 2000-01", "", "", &P::FsavcNetPaid},
};

// The first two captions are identical and only the group tells them apart, so neither group can
// be dropped without making the rows ambiguous.
const TBinding<O> CharityBindings[] = {
  {"ovcnTotalCovenants", TKind::Money, "Amount paid", "", "CHARITABLE COVENANTS", &O::CovenantPayments},
  {"ovcnTotalGiftAid",   TKind::Money, "Amount paid", "", "GIFT AID", &O::GiftAidPayments},
  {"ovcnGiftsOfQualifyingInvestmentsReliefClaimed", TKind::Money, "Relief claimed", "", "GIFTS OF QUALIFYING INVESTMENTS TO CHARITIES", &O::GiftsOfInvestments},
};
// Gifts of investments have no row here: that figure is entered as the relief claimed, not
// totalled from a list of payments.
const TMiniCalcButton CharityButtons[] = {
  {"vrMCCovenants", "Click here to total up your charitable covenants", "ovcnTotalCovenants", "TfMCCovenants"},
  {"vrMCGiftAid",   "Click here to total up your gift aid payments", "ovcnTotalGiftAid", "TfMCGiftAid"},
};

// Each row stands alone as a single figure, without a heading or a calculator.
const TBinding<O> OtherReliefBindings[] = {
  {"ovcnVocationalTraining",  TKind::Money, "Payments you made for vocational training", "", "", &O::VocationalTrainingPayments},
  {"ovcnVentureCapitalTrust", TKind::Money, "Venture Capital Trust subscriptions", "", "", &O::VctSubscriptions},
  {"ovcnEIS",                 TKind::Money, "Enterprise Investment scheme subscriptions", "", "", &O::EisSubscriptions},
  {"ovcnExpensesPaid",        TKind::Money, "Post-cessation expenses and pre-incorporation losses", "", "", &O::PostCessationExpenses},
  {"ovcnLosses",              TKind::Money, "Losses on discounted securities", "", "", &O::DiscountedSecuritiesLosses},
  {"ovcnPaymentsTU",          TKind::Money, "Payments to a trade union or friendly society for death benefits", "", "", &O::DeathBenefitSubscriptions},
  {"ovcnQualifyingMaintenancePayments", TKind::Money, "Qualifying maintenance payments", "", "", &O::MaintenancePayments},
  {"ovcnQualifyingAnnuityPayments", TKind::Money, "Qualifying annuity payments", "", "", &O::QualifyingAnnuities},
  {"ovcnQualifyingDistributionsOnRedemption", TKind::Money, "Qualifying distributions on redemption of bonus shares/securities", "", "", &O::BonusShareRedemptionRelief},
  {"ovcnCompulsoryPaymentsToEmployerForDeathBenefits", TKind::Money, "Compulsory payments to employer for death benefits", "", "", &O::CompulsoryDeathBenefitPayments},
};
// clang-format on

} // namespace

TfOutLoansMortgages::TfOutLoansMortgages(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOutLoansMortgages");
  // Loans are reached from one place only, so a lambda does instead of a named accessor. Its L&
  // return type is essential, since a deduced type would bind the form to a copy.
  Bind(LoanBindings, [](TTaxDocument& d) -> L& { return Outgoings(d).Loans; });
  AddMiniCalcButtons(LoanButtons, RunTotaller);
}

TfOutPenPersonal::TfOutPenPersonal(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOutPenPersonal");
  Bind(PersonalBindings, Pension);
  // Comes after Bind so that the controls named in PersonalButtons already exist on the form.
  AddMiniCalcButtons(PersonalButtons, RunTotaller);
}

TfOutPenOther::TfOutPenOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOutPenOther");
  Bind(OtherPensionBindings, Pension);
}

TfOutCharity::TfOutCharity(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOutCharity");
  Bind(CharityBindings, Other);
  // Both buttons write to controls from CharityBindings, so the two tables have to be changed
  // together.
  AddMiniCalcButtons(CharityButtons, RunTotaller);
}

TfOutOther::TfOutOther(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfOutOther");
  Bind(OtherReliefBindings, Other);
}
