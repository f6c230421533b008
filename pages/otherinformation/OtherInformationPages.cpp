/*
 * Builds the page for tax already paid and other matters, and the page for a repayment. Tables
 * bind named controls to fields, and small accessors pick out the record each table belongs to.
 * The first page needs only its tables and one dependency between a tick box and an amount. The
 * repayment page adds behaviour: clicking a payee stores and reloads the page, and after a load
 * the bank and nominee details are enabled to suit the chosen payee.
 */
#include "OtherInformationPages.h"

#include "model/TTaxDocument.h"

#include <QAbstractButton>

namespace {

// The outer record; the three accessors below return parts of it. Each returns a reference, so
// storing a page writes straight into the document.
TOtherInformation& Other(TTaxDocument& d) {
  return d.OtherInformation;
}
TTaxAlreadyPaid& AlreadyPaid(TTaxDocument& d) {
  return d.OtherInformation.AlreadyPaid;
}
// Used for two separate tables on the first page, which together cover different fields of this
// one record.
TTaxOtherMatters& Matters(TTaxDocument& d) {
  return d.OtherInformation.OtherMatters;
}
TTaxRefund& Refund(TTaxDocument& d) {
  return d.OtherInformation.Refund;
}

// Group headings that rows in several tables share. The years also appear inside many of the
// labels, so changing these constants alone does not move the page to another tax year.
const char* const ThisYear = "2000-01 TAX YEAR";
const char* const NextYear = "2001-02 TAX YEAR";
const char* const Bank = "BANK OR BUILDING SOCIETY ACCOUNT";
const char* const Nominee = "NOMINEE";

// clang-format off
const TBinding<TTaxAlreadyPaid> PaidBindings[] = {
  {"lblPaymentsOnAccount", TKind::Label, "", "", ThisYear, {}, {.Width = 560, .Text = "If you have made payments on account for 2000-01 enter amounts paid:"}},
  {"ovcnFirstPOA",     TKind::Money, "31 January 2001", "", ThisYear, &TTaxAlreadyPaid::FirstPaymentOnAccount},
  {"ovcnSecondPOA",    TKind::Money, "31 July 2001", "", ThisYear, &TTaxAlreadyPaid::SecondPaymentOnAccount},
  {"ovcnTaxRefunded",  TKind::Money, "Enter amount of any 2000-01 tax already refunded", "", ThisYear, &TTaxAlreadyPaid::TaxRefunded},
};

// A binding table covers one record type, so the page's fields are split by record as well as by
// place. These rows continue the group begun in PaidBindings, and the first three rows of
// ThisYearClaims carry it on.
const TBinding<TTaxOtherMatters> ThisYearMatters[] = {
  {"ovcnUnpaidTaxIncInCode", TKind::Money, "Enter any unpaid tax for earlier years included in your tax code for 2000-01", "", ThisYear, &TTaxOtherMatters::UnpaidTaxInCode},
  {"ovcnTaxDueIncInCode",    TKind::Money, "Enter any tax due for 2000-01 already included in your tax code for 2001-02", "", ThisYear, &TTaxOtherMatters::TaxDueInLaterCode},
  {"vcbProvisional",         TKind::Flag,  "Click here if any figures you have given are provisional", "", ThisYear, &TTaxOtherMatters::FiguresNotFinal},
  {"vcbClaimOtherReliefs",   TKind::Flag,  "Claim other reliefs - see Help for details", "", ThisYear, &TTaxOtherMatters::ClaimOtherReliefs},
  {"ovcnExtraRelief",        TKind::Money, "Enter any extra relief to be deducted", "", ThisYear, &TTaxOtherMatters::ExtraRelief},
};

// Despite the name, the last two rows stand under the following year's heading. That group then
// runs on into LaterMatters, so the two tables have to stay next to each other in the constructor.
const TBinding<TOtherInformation> ThisYearClaims[] = {
  {"cbNeedToMakeStudentLoanRepayments", TKind::Flag, "Click here if you need to make student loan repayments for 2000-01", "", ThisYear, &TOtherInformation::StudentLoanLiable},
  {"ovcnAmountOfStudentLoanRepayment",  TKind::Money, "Enter amount of student loan repayment", "Leave at 0 for the program to work it out", ThisYear, &TOtherInformation::StudentLoanRepayment},
  {"cbClaimingReliefForTradingOrCapitalLosses", TKind::Flag, "Click here if you are claiming relief for 2001-02 trading or capital losses", "", ThisYear, &TOtherInformation::ClaimLossRelief},
  {"vcbClaimToReducePOA", TKind::Flag,  "Click here if you are claiming to reduce your 2001-02 payments on account", "", NextYear, &TOtherInformation::ClaimToReducePOA},
  {"ovcnReducedPOA",      TKind::Money, "Enter the reduced payments on account you want to make", "", NextYear, &TOtherInformation::ReducedPaymentOnAccount},
};

// Only the first two rows belong to the following year. The amounts for earlier years and the
// additional information have no heading.
const TBinding<TTaxOtherMatters> LaterMatters[] = {
  {"ovcnTaxClaimingNow", TKind::Money, "Enter any 2001-02 tax you are reclaiming now", "", NextYear, &TTaxOtherMatters::TaxReliefClaimedNow},
  {"vcbNewPension",      TKind::Flag,  "Click here if you expect to receive a new pension or benefit in 2001-02", "", NextYear, &TTaxOtherMatters::NewPension},
  {"ovcnTaxDueEarlier",  TKind::Money, "Enter any tax still outstanding from 1999-2000 and earlier years", "", "", &TTaxOtherMatters::TaxDueEarlierYears},
  {"ovcnTaxOverPaid",    TKind::Money, "Enter any tax overpaid in 1999-2000 and earlier years", "", "", &TTaxOtherMatters::OverpaidEarlierYears},
  {"vrAddInfo",          TKind::AddInfo, "", "Click here to type in any other information to go with your tax return", "", &TTaxOtherMatters::AdditionalInfo},
};

// The three payee options are bound to three separate fields, not to one field holding a choice,
// so code reading the payee has to look at each of them. The label row has no field and stores
// nothing. The control names are used again in PayeeButtons, BankControls and NomineeControls, so
// renaming one here means renaming it there.
const TBinding<TTaxRefund> RefundBindings[] = {
  {"vcbClaimRepayment", TKind::Flag,   "Click here if you want a repayment sent if you have paid too much tax", "", "", &TTaxRefund::ClaimRepayment},
  {"lblSendTo",         TKind::Label,  "", "", "", {}, {.Width = 400, .Text = "Do you want the repayment sent to:"}},
  {"vrbSendToYou",      TKind::Option, "You - if so, leave the rest of this screen blank", "", "", &TTaxRefund::SendToYou},
  {"vrbSendToBank",     TKind::Option, "your bank or building society account", "", "", &TTaxRefund::SendToBank},
  {"rbSendToNominee",   TKind::Option, "a nominee", "", "", &TTaxRefund::SendToNominee},
  {"edNameOfBank",      TKind::Text,   "Name of bank or building society", "", Bank, &TTaxRefund::BankName},
  {"edSortCode",        TKind::Text,   "Branch sort code", "", Bank, &TTaxRefund::SortCode, {.Width = 110}},
  {"edAccountNo",       TKind::Text,   "Account Number", "", Bank, &TTaxRefund::AccountNumber, {.Width = 160}},
  {"edAccountName",     TKind::Text,   "Name of account", "", Bank, &TTaxRefund::AccountName},
  {"edBuildSocRef",     TKind::Text,   "Building society ref.", "", Bank, &TTaxRefund::BuildingSocietyRef, {.Width = 160}},
  {"edNomineeName",     TKind::Text,   "Nominee name", "", Nominee, &TTaxRefund::NomineeName},
  {"edAgentRefForYou",  TKind::Text,   "Your agent's ref. for you", "", Nominee, &TTaxRefund::AgentRefForYou, {.Width = 160}},
  {"moNomineeAddress",  TKind::Memo,   "Nominee's address", "", Nominee, &TTaxRefund::NomineeAddress},
  {"edNomineePostcode", TKind::Text,   "Nominee's postcode", "", Nominee, &TTaxRefund::NomineePostcode, {.Width = 110, .UpperCase = true}},
  {"cbNomineeIsAgent",  TKind::Flag,   "Click here if your nominee is your agent", "", Nominee, &TTaxRefund::NomineeIsAgent},
};
// clang-format on

const char* const PayeeButtons[] = {"vrbSendToYou", "vrbSendToBank", "rbSendToNominee"};
// The rows of RefundBindings under the bank heading. A bank field added there but not here would
// stay out of the enabling and disabling done in Loaded.
const std::vector<std::string> BankControls{"edNameOfBank", "edSortCode", "edAccountNo",
                                            "edAccountName", "edBuildSocRef"};
// Likewise the rows under the nominee heading, the tick box for the agent included.
const std::vector<std::string> NomineeControls{"edNomineeName", "edAgentRefForYou",
                                               "moNomineeAddress", "edNomineePostcode",
                                               "cbNomineeIsAgent"};

}  // namespace

// The order of the Bind calls follows the order of the page: payments made, this year's matters,
// the claims, then later and earlier years. Matters is bound twice because the claims, from
// another record, come between its two halves. The dependency comes last, as it names controls
// from ThisYearClaims.
TfTaxAlreadyPaid::TfTaxAlreadyPaid(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfTaxAlreadyPaid");
  Bind(PaidBindings, AlreadyPaid);
  Bind(ThisYearMatters, Matters);
  Bind(ThisYearClaims, Other);
  Bind(LaterMatters, Matters);
  // Unticking zeroes the amount, so the next store keeps 0.
  AddDependency("cbNeedToMakeStudentLoanRepayments", {"ovcnAmountOfStudentLoanRepayment"}, true);
}

TfTaxRefund::TfTaxRefund(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfTaxRefund");
  Bind(RefundBindings, Refund);
  // Runs after Bind, which sets up the controls looked up here; the result is not checked, so each
  // name must be bound and its input must be a button. Qt emits clicked for a user's click but not
  // when code sets the checked state, so the reload in the handler does not start the handler
  // again.
  for (const char* name : PayeeButtons)
    connect(static_cast<QAbstractButton*>(Control(name)->Input), &QAbstractButton::clicked, this,
            &TfTaxRefund::vrbSendToYouClick);
}

// Handles all three payee buttons, whatever its name suggests. The new choice is stored first,
// because the reload would otherwise put the document's old choice back. The reload then lets
// Loaded set the detail boxes to match.
void TfTaxRefund::vrbSendToYouClick() {
  SavePage();
  LoadPage();
}

// The bank details go with a repayment to the bank or to a nominee; the
// nominee's only with a nominee. Nothing is cleared: what was typed stays.
void TfTaxRefund::Loaded() {
  // Choosing the bank enables the bank details and disables the nominee's; choosing a nominee
  // enables both lists; choosing "you" disables both.
  const bool toBank = Control("vrbSendToBank")->Integer() == 1;
  const bool toNominee = Control("rbSendToNominee")->Integer() == 1;
  // With no payee chosen yet, there is nothing to go by, so both lists are left as they stand and
  // not disabled.
  if (!toBank && !toNominee && Control("vrbSendToYou")->Integer() != 1) return;
  // The final false is what keeps the typed text when a list is disabled, so switching from bank
  // to "you" and back brings the same account details into use again.
  SetDependentsEnabled(BankControls, toBank || toNominee, false);
  SetDependentsEnabled(NomineeControls, toNominee, false);
}
