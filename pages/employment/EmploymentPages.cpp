/*
 * Builds the five employment pages by binding tables of controls to parts of one job in the
 * document. The accessors start from the current job of a single list, so the pages show different
 * parts of the same job, and a change of current job changes what they reach. The details page has
 * the bar that adds and deletes jobs, the income page has one that only names them, and the other
 * three use a selector. The tables point straight at document members, so the constructors copy no
 * figures. Beyond the tables, the details page links two boxes and the benefits page adds a car
 * calculator.
 */
#include "EmploymentPages.h"

#include "LumpSumTable.h"
#include "model/TTaxDocument.h"
#include "pages/minicalc/TfMCCompanyCars.h"
#include "shell/TItemSelector.h"

#include <QCheckBox>

namespace {

TOwningList<TJob>& Jobs(TTaxDocument& d) {
  return d.Income.Employment.JobList;
}
// Finds the job afresh at each call. The accessors below go through it, so none of them needs
// telling when another job becomes current, and a reference taken from one should not be kept
// across such a change.
TJob& Job(TTaxDocument& d) {
  return Jobs(d).Current();
}
TWorkAbroad& WorkAbroad(TTaxDocument& d) {
  return Job(d).WorkAbroad;
}
TFringeBenefits& Benefits(TTaxDocument& d) {
  return Job(d).FringeBenefits;
}
// Returns a part of the object that Benefits returns. The benefits page needs both, because its
// two tables point to members at different levels of that object.
TOtherFringeBenefits& OtherBenefits(TTaxDocument& d) {
  return Job(d).FringeBenefits.OtherBenefits;
}
TExpenses& Expenses(TTaxDocument& d) {
  return Job(d).Expenses;
}
TLumpSums& LumpSums(TTaxDocument& d) {
  return Job(d).LumpSums;
}

// Both bars give their combo box the name cbEmployer. They can share it because the details page
// uses one and the income page the other.
const TListBar EmployerBar{"cbEmployer",
                           "Employer",
                           "",
                           "vrAddEmployer",
                           "If more than one job, click here to enter details of another employer",
                           "vrDeleteEmployer",
                           "Click here to delete all details entered for this employer",
                           "employer",
                           "name",
                           "job"};
// The income page names the current job but neither adds nor deletes one.
const TListBar EmployerNameBar{"cbEmployer", "Employer", "", nullptr, "", nullptr, "", "employer", "name"};

// clang-format off
const TBinding<TJob> DetailsBindings[] = {
  {"moEmpAddress",         TKind::Memo, "Address", "Enter the address of this employer, excluding the postcode", "", &TJob::Address},
  {"edEmpPostcode",        TKind::Text, "Postcode", "", "", &TJob::Postcode, {.MaxLength = 255, .Width = 110, .UpperCase = true}},
  {"edEmpPAYERef",         TKind::Text, "PAYE Reference", "", "", &TJob::PAYEReference, {.MaxLength = 255}},
  {"ovcpfEmpDateStarted",  TKind::Date, "Date job started (if after 5 April 2000)", "", "", &TJob::DateStarted},
  {"ovcpfEmpDateFinished", TKind::Date, "Date job finished (if before 6 April 2001)", "", "", &TJob::DateFinished},
  {"vcbEmpDirector",       TKind::Flag, "Click here if you were a director of this company", "", "", &TJob::Director},
  {"vcbEmpCloseCompany",   TKind::Flag, "If a director, click if this was a close company", "", "", &TJob::CloseCompany},
  {"vrAddInfo",            TKind::AddInfo, "", "Click to type in additional information to go on your tax return", "", &TJob::AdditionalInformation},
};

// Tax deducted is the one row with a rule of its own, since it may be negative: a refund of 150 is
// entered as -150. The other rows keep the default for money.
const TBinding<TJob> PayBindings[] = {
  {"ovcnTaxableIncome",         TKind::Money, "Taxable income", "Enter your taxable pay (on your P60 or P45 - see help)", "", &TJob::TaxablePay},
  {"ovcnTaxAlreadyDeducted",    TKind::Money, "Tax already deducted", "A refund of tax is entered as a negative amount", "", &TJob::TaxDeducted, {.Rule = &SignedMoneyRule}},
  {"ovcnTips",                  TKind::Money, "Tips", "", "", &TJob::Tips},
  {"ovcnAnyOtherPayments",      TKind::Money, "Any other payments", "", "", &TJob::OtherPayments},
  {"ovcnStudentLoanDeductions", TKind::Money, "Student loan deductions", "", "", &TJob::StudentLoanDeductions},
};

// The three rows below carry this one text, which marks them as a group of their own beneath the
// pay fields.
const char* const Abroad = "WORK ABROAD";

// These members belong to TWorkAbroad and not to TJob, so they cannot join PayBindings. They need
// their own table, bound with the WorkAbroad accessor.
const TBinding<TWorkAbroad> AbroadBindings[] = {
  {"ovcnJobWorkAbrdFENotTaxable",    TKind::Money, "Foreign earnings included with taxable income but not taxable in the UK ", "", Abroad, &TWorkAbroad::FENotTaxable},
  {"ovcnJobWorkAbrdFEDeduction",     TKind::Money, "Foreign Earnings Deduction for seafarers", "", Abroad, &TWorkAbroad::FEDeduction},
  {"ovcnJobWorkAbrdFETaxNotClaimed", TKind::Money, "Foreign tax for which tax credit relief not claimed", "", Abroad, &TWorkAbroad::FETaxNotClaimed},
};

const TBinding<TOtherFringeBenefits> OtherBenefitBindings[] = {
  {"ovcnAssetsTransferred",   TKind::Money, "Assets transferred to you/payments made for you", "", "", &TOtherFringeBenefits::AssetsTransferred},
  {"ovcnVouchers",            TKind::Money, "Vouchers/credit cards", "", "", &TOtherFringeBenefits::Vouchers},
  {"ovcnLivingAccommodation", TKind::Money, "Living accommodation", "", "", &TOtherFringeBenefits::LivingAccommodation},
  {"ovcnInterestFreeLoans",   TKind::Money, "Interest free and low interest loans", "", "", &TOtherFringeBenefits::BeneficialLoans},
  {"ovcnVans",                TKind::Money, "Vans", "", "", &TOtherFringeBenefits::Vans},
  {"ovcnPrivateMedical",      TKind::Money, "Private medical or dental insurance", "", "", &TOtherFringeBenefits::PrivateMedical},
  {"ovcnOtherBenefits",       TKind::Money, "Other benefits", "", "", &TOtherFringeBenefits::OtherBenefits},
};

// The two car figures sit directly in TFringeBenefits, while the table above points into its
// OtherBenefits part. A row moved from one table to the other would need a member of the other
// type.
const TBinding<TFringeBenefits> CarBindings[] = {
  {"ovcnCarBenefit",     TKind::Money, "Car benefit figure on P11D", "Enter figure shown on your P11D, or leave blank if you want Fiscora to calculate your car benefit", "", &TFringeBenefits::CarBenefit},
  {"ovcnCarFuelBenefit", TKind::Money, "Car fuel benefit figure on P11D", "Enter figure shown on your P11D, or leave blank if you want Fiscora to calculate your fuel benefit", "", &TFringeBenefits::CarFuelBenefit},
};

// The third text has to match a control name in CarBindings, here the car benefit. The fuel
// benefit has no button in this table.
const TMiniCalcButton CarButton[] = {
  {"vrMCCarBenefit", "Click here for Fiscora to work out the taxable value of your car", "ovcnCarBenefit", "TfMCCompanyCars"},
};

// Laid out as two columns, claimed and received. A row with SameRow goes beside the row before it
// and has no caption of its own, so the pairs must stay next to each other: a row put between the
// two hotel rows would take the received figure as its partner. The two labels head the columns
// and point to no member. Fixed deductions and expense allowances are captioned separately and do
// not share a row.
const TBinding<TExpenses> ExpenseBindings[] = {
  {"lblTaxReliefClaimed", TKind::Label, "", "", "", {}, {.Text = "Tax relief claimed"}},
  {"lblTaxableAmount",    TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Taxable amount"}},
  {"ovcnTRUseOfOwnCarForWork",  TKind::Money, "Use of own vehicle/mileage allowance", "", "", &TExpenses::OwnCarClaimed},
  {"ovcnTAUseOfOwnCarForWork",  TKind::Money, "", "", "", &TExpenses::OwnCarReceived, {.SameRow = true}},
  {"ovcnTROtherTravelExpenses", TKind::Money, "Other travel expenses", "", "", &TExpenses::OtherTravelClaimed},
  {"ovcnTAOtherTravelExpenses", TKind::Money, "", "", "", &TExpenses::OtherTravelReceived, {.SameRow = true}},
  {"ovcnTRHotelExpenses",       TKind::Money, "Hotel and meal expenses", "", "", &TExpenses::HotelClaimed},
  {"ovcnTAHotelExpenses",       TKind::Money, "", "", "", &TExpenses::HotelReceived, {.SameRow = true}},
  {"ovcnTRPhoneExpenses",       TKind::Money, "Phone expenses", "", "", &TExpenses::PhoneClaimed},
  {"ovcnTAPhoneExpenses",       TKind::Money, "", "", "", &TExpenses::PhoneReceived, {.SameRow = true}},
  {"ovcnTROtherExpenses",       TKind::Money, "Other expenses", "", "", &TExpenses::OtherExpensesClaimed},
  {"ovcnTAOtherExpenses",       TKind::Money, "", "", "", &TExpenses::OtherExpensesReceived, {.SameRow = true}},
  {"ovcnTRProfessionalFees",    TKind::Money, "Professional fees and subscriptions", "", "", &TExpenses::ProfessionalFeesClaimed},
  {"ovcnTAProfessionalFees",    TKind::Money, "", "", "", &TExpenses::ProfessionalFeesReceived, {.SameRow = true}},
  {"ovcnTRFixedDeductions",     TKind::Money, "Fixed deductions for expenses", "Enter the flat-rate expense deductions you are claiming for 2000-2001", "", &TExpenses::FixedDeductions},
  {"ovcnTAExpenseAllowances",   TKind::Money, "Expense allowances", "Enter the total of the flat-rate expense payments you received during 2000-2001", "", &TExpenses::ExpenseAllowances},
  {"vcbJobExpHomeToWorkIncluded", TKind::Flag, "Travel and subsistence expenses include travelling from home to a permanent workplace", "", "", &TExpenses::HomeToWorkIncluded},
};
// clang-format on

const TLumpSumTable JobLumpSums = MakeLumpSumTable(
    {"ovcnTermsOfEmployment", "ovcnFromNonApprovedRetirementScheme", "ovcnOtherLumpSumPayments",
     "ovcnLumpSumsTaxDeducted", "ovcnDisability", "ovcnFullForeign", "ovcnPartialForeign",
     "ovcnRetirementDeath", "ovcnExemptionPortion"});

// The pages after the income page show the job chosen in their own combo
// box; a choice alone never marks the document.
void SelectJob(TfEntryForm& page, const char* combo) {
  // The combo box's name is passed in because each page has its own, while the list and the name
  // member are the same for all of them. A page calls this before it binds its fields, which puts
  // the choice of employer first.
  page.AddPart<TItemSelectorOf<TJob>>(TSelectorBar{combo, "Employer", "", false}, Jobs,
                                      &TJob::EmployerName);
}

}  // namespace

TfEmployerDetails::TfEmployerDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfEmployerDetails");
  AddPart<TListPartOf<TJob>>(EmployerBar, Jobs, &TJob::EmployerName);
  // Has to come before the two steps below, which look up the director and close company boxes by
  // the names this table gives them.
  Bind(DetailsBindings, Job);
  // Only a director's company can be a close company. The answer is cleared
  // by the user's own click on the director box alone: a document read with
  // the two at odds keeps both as they are.
  AddDependency("vcbEmpDirector", {"vcbEmpCloseCompany"}, false);
  // Qt emits clicked for the user's action but not for setChecked, so filling the box from the
  // document does not run the handler; toggled would run it then as well. The cast is unchecked
  // and relies on a Flag control having a QCheckBox as its input. Passing this as the context ends
  // the connection when the page is destroyed.
  connect(static_cast<QCheckBox*>(Control("vcbEmpDirector")->Input), &QCheckBox::clicked, this,
          [this](bool director) {
            // Clearing works one way only. With both boxes ticked, unticking the director box
            // clears the close company box, and ticking the director box again does not bring that
            // answer back.
            if (!director) Control("vcbEmpCloseCompany")->Clear();
          });
}

TfEmployerIncomeAndTaxPaid::TfEmployerIncomeAndTaxPaid(TTaxDocument& doc, TPageHost& host,
                                                       QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfEmployerIncomeAndTaxPaid");
  AddPart<TListPartOf<TJob>>(EmployerNameBar, Jobs, &TJob::EmployerName);
  // Two tables fill this page from the same current job: the pay figures from the job itself, then
  // the work abroad figures from the part inside it.
  Bind(PayBindings, Job);
  Bind(AbroadBindings, WorkAbroad);
}

TfEmpFringeBenefits::TfEmpFringeBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfEmpFringeBenefits");
  SelectJob(*this, "cbJobOfbsEmployer");
  // The accessor has to match the table's type: OtherBenefits returns the inner object that these
  // members belong to, and Benefits, used next, returns the outer one.
  Bind(OtherBenefitBindings, OtherBenefits);
  Bind(CarBindings, Benefits);
  // Added after CarBindings is bound, since the button refers to the car benefit field by name.
  AddMiniCalcButtons(CarButton, RunCarCalculator);
}

TfEmpExpenses::TfEmpExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfEmpExpenses");
  SelectJob(*this, "vcbJobExpEmployer");
  // Claimed and received amounts are members of one TExpenses, so a single call fills both
  // columns.
  Bind(ExpenseBindings, Expenses);
}

TfEmpLumpSums::TfEmpLumpSums(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfEmpLumpSums");
  SelectJob(*this, "vcbJobLumpSumsEmployer");
  // The rows come from a table made by MakeLumpSumTable out of nine control names, and not from
  // one written out here. What is particular to this page is those names and the LumpSums
  // accessor, which leads to the current job.
  Bind(JobLumpSums.Rows, LumpSums);
}
