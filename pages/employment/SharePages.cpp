/*
 * Builds six pages, each editing one list of taxable events in the document's share schemes. A
 * TSchemeList type gives a page its list, the current event and that event's common part; the
 * constructor adds the event bar, binds the common rows and the page's own table, then the
 * additional information that all six pages share. Four pages go on to register kinds of event.
 * The kind comes from the stored amounts on load or from a radio click, and both routes end in
 * ChooseKind, which opens one kind's controls and clears the others'.
 */
#include "SharePages.h"

#include "model/TTaxDocument.h"
#include "shell/TBoundControl.h"
#include "shell/TListPart.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

TShareSchemes& Schemes(TTaxDocument& d) {
  return d.Income.Employment.ShareSchemes;
}

// One page's list of events, its current event, and that event's common lines.
template <class E, TOwningList<E> TShareSchemes::*List> struct TSchemeList {
  using TEvent = E;
  // List is a pointer to member fixed at compile time, so each alias below is a type of its own
  // with plain static functions, which can be handed to Bind and the event bar without an object.
  static TOwningList<E>& Events(TTaxDocument& d) { return Schemes(d).*List; }
  // Current is asked afresh on each call, so rows bound through this function follow the list's
  // current event and not the one that was current when the page was built.
  static E& Event(TTaxDocument& d) { return Events(d).Current(); }
  // The conversion to the base part lets one table of TTaxableEvent members serve all six event
  // types.
  static TTaxableEvent& Common(TTaxDocument& d) { return Event(d); }
};
using ASRList = TSchemeList<TApprTaxableEvent, &TShareSchemes::ApprovedEvents>;
using ADList = TSchemeList<TDiscTaxableEvent, &TShareSchemes::DiscretionaryEvents>;
using EMIList =
    TSchemeList<TEnterpriseManagementIncentiveEvent, &TShareSchemes::EMIEvents>;
using UNAPList = TSchemeList<TUnapprTaxableEvent, &TShareSchemes::UnapprovedEvents>;
using AESPList = TSchemeList<TApprovedAllEmployeeEvent, &TShareSchemes::AllEmployeeEvents>;
using ACQList = TSchemeList<TAcqTaxableEvent, &TShareSchemes::AcquiredEvents>;

// One description serves all six pages; AddEventLines supplies the list it works on. The values
// are positional, so their order matters.
const TListBar EventBar{"cbEvent",
                        "Taxable event",
                        "",
                        "vrAddEvent",
                        "Click here to enter details of another taxable event",
                        "vrDeleteEvent",
                        "Click here to delete all details for this taxable event",
                        "taxable event",
                        "reference",
                        "event",
                        true};

}  // namespace

// This type stands outside the unnamed namespace because the header declares it for AddEventLines.
// Inside, it would be a different type and the header's would stay incomplete.
struct TCommonTable {
  TBinding<TTaxableEvent> Rows[3];
};

namespace {

// Only the first caption varies between schemes. The control names are the same on every page, and
// wrapping the rows in a struct lets the function return them.
TCommonTable CommonTable(const char* company) {
  return {{
      {"edCompany", TKind::Text, company, "", "", &TTaxableEvent::Company},
      {"edClassOfShare", TKind::Text, "Class of share", "", "", &TTaxableEvent::ClassOfShare},
      {"vcbUnlisted", TKind::Flag, "Click here if shares are unlisted", "", "",
       &TTaxableEvent::Unlisted},
  }};
}

// Four pages use this table: savings-related, discretionary, unapproved and acquired. A change to
// its caption shows on all of them.
const TCommonTable SchemeCommon = CommonTable("Name of company and share scheme");
const TCommonTable EMICommon = CommonTable("Name of company and unique option reference");
const TCommonTable PlanCommon = CommonTable("Name of company and share plan");

// These rows belong to the share schemes as a whole, not to an event, so the text stays the same
// whichever event or page is shown.
const TBinding<TShareSchemes> InformationBindings[] = {
    {"vrAddInfo", TKind::AddInfo, "", "Click to type in any extra information for your tax return",
     "", &TShareSchemes::AdditionalInformation},
};

// The caption says "above", so a row using it must come after the taxable amount it refers to, as
// it does in each table here.
const char* const Elsewhere = "Enter any of the 'taxable amount' above already entered elsewhere";
const char* const CancelRadio =
    "Click here if the 'taxable event' arose on cancellation/release of an option:";
const char* const ExerciseRadio = "Click here if the 'taxable event' arose on exercising your option:";

// The approved options: cancelled or released, else exercised.
enum { Cancellation, Exercise };
// The result is used as an index into ApprovedKinds or EMIKinds, so the enumerators must keep the
// order of those vectors. With 250 received it returns 0, the cancellation entry. With nothing
// received it returns 1, so an event with no amounts opens as exercised.
template <class L> int CancelledOrExercised(TTaxDocument& d) {
  return L::Event(d).AmountReceived > 0 ? Cancellation : Exercise;
}
// Each name must match a row of OptionBindings or ExerciseBindings. Rows listed under neither
// kind, such as the date granted and the amount entered elsewhere, stay as they are when the kind
// changes.
const std::vector<TEventKind> ApprovedKinds = {
    {"vrbCancellation", {"ovcnAmtRecvCancel", "ovcnTaxableAmountCancel"}},
    {"vrbExercise",
     {"ovcpfDateExercised", "ovcnSharesBought", "ovcnPricePerShare", "ovcnMarketValue",
      "ovcnTaxableAmount"}},
};
// The cancellation entry equals that of ApprovedKinds, but the exercise entry needs its own list:
// this page has no ovcpfDateExercised control, and has a disqualifying event and two more market
// values.
const std::vector<TEventKind> EMIKinds = {
    {"vrbCancellation", {"ovcnAmtRecvCancel", "ovcnTaxableAmountCancel"}},
    {"vrbExercise",
     {"ovcpfDateOfDisqualifyingEvent", "ovcnSharesBought", "ovcnPricePerShare",
      "ovcnMarketValueAtDateGranted", "ovcnMarketValueAtDateOfDisqualifyingEvent",
      "ovcnMarketValueAtDateExercised", "ovcnTaxableAmount"}},
};

// The unapproved options: exercised, else cancelled, else granted.
enum { Grant, UnapprovedCancel, UnapprovedExercise };
// The order of the tests settles events that hold more than one amount: 100 shares bought and 500
// received count as exercised. With no shares bought, 500 received gives cancelled and 0 gives
// granted, which is also how an event with no amounts opens.
int UnapprovedKind(TTaxDocument& d) {
  const TUnapprTaxableEvent& e = Schemes(d).UnapprovedEvents.Current();
  if (e.SharesBought > 0) return UnapprovedExercise;
  return e.AmountReceived > 0 ? UnapprovedCancel : Grant;
}
// The entries follow the order of Grant, UnapprovedCancel and UnapprovedExercise, since those
// values index this vector. The income tax paid on the grant is left out of the first entry,
// because listing it would disable and clear it under the other two kinds.
const std::vector<TEventKind> UnapprovedKinds = {
    {"vrbGrant",
     {"ovcnOptNumberGranted", "ovcnOptExercisePrice", "ovcnOptMarketValue", "ovcnOptTaxableAmount"}},
    {"vrbCancel", {"ovcnAmtRecvCancel", "ovcnTaxableAmountCancel"}},
    {"vrbExercise",
     {"ovcpfExDateExercised", "ovcnExNumberBought", "ovcnExPricePerShare", "ovcnExMarketValue",
      "ovcnExTaxableAmount"}},
};

// clang-format off
template <class E> const TBinding<E> OptionBindings[] = {
  {"ovcpfDateGranted",        TKind::Date,   "Date option granted", "", "", &E::DateGranted},
  {"ovcnAmountPaidForOption", TKind::Money,  std::is_same_v<E, TApprTaxableEvent> ? "Amount paid for grant of option" : "Amount paid for option", "", "", &E::AmountPaidForOption},
  {"vrbCancellation",         TKind::Option, CancelRadio, "", "", {}},
  {"ovcnAmtRecvCancel",       TKind::Money,  "Amount you received for cancellation/release", "", "", &E::AmountReceived},
  {"ovcnTaxableAmountCancel", TKind::Money,  "Taxable amount", "", "", &E::TaxableAmountCancel},
  {"vrbExercise",             TKind::Option, ExerciseRadio, "", "", {}},
};
// A template, because the approved event types share these member names and differ here in one
// caption. It is separate from OptionBindings so that the incentive page can use that table and
// follow it with its own exercise rows.
template <class E> const TBinding<E> ExerciseBindings[] = {
  {"ovcpfDateExercised", TKind::Date,  "Date option was exercised", "", "", &E::DateExercised},
  {"ovcnSharesBought",   TKind::Money, std::is_same_v<E, TApprTaxableEvent> ? "No. of shares bought" : "No. of shares", "", "", &E::SharesBought},
  {"ovcnPricePerShare",  TKind::Money, "Exercise price/option price per share", "", "", &E::PricePerShare},
  {"ovcnMarketValue",    TKind::Money, "Market value per share at date exercised", "", "", &E::MarketValue},
  {"ovcnTaxableAmount",  TKind::Money, "Taxable amount", "", "", &E::TaxableAmount},
  {"ovcnExElsewhere",    TKind::Money, Elsewhere, "", "", &E::EnteredElsewhere},
};

using EMI = TEnterpriseManagementIncentiveEvent;
// Some control names repeat those of ExerciseBindings, but the two tables are bound on different
// pages. The fields can differ too: ovcnSharesBought goes to NumberOfShares here and to
// SharesBought there.
const TBinding<EMI> EMIExerciseBindings[] = {
  {"ovcpfDateOfDisqualifyingEvent", TKind::Date,  "Date of disqualifying event", "", "", &EMI::DateOfDisqualifyingEvent},
  {"ovcnSharesBought",              TKind::Money, "No. of shares", "", "", &EMI::NumberOfShares},
  {"ovcnPricePerShare",             TKind::Money, "Exercise price/option price per share", "", "", &EMI::PricePerShare},
  {"ovcnMarketValueAtDateGranted",  TKind::Money, "Market value per share at date option granted", "", "", &EMI::MarketValueAtGrant},
  {"ovcnMarketValueAtDateOfDisqualifyingEvent", TKind::Money, "Market value per share at date of disqualifying event", "", "", &EMI::MarketValueAtDisqualifyingEvent},
  {"ovcnMarketValueAtDateExercised", TKind::Money, "Market value per share at date exercised", "", "", &EMI::MarketValueAtExercise},
  {"ovcnTaxableAmount",             TKind::Money, "Taxable amount", "", "", &EMI::TaxableAmount},
  {"ovcnExElsewhere",               TKind::Money, Elsewhere, "", "", &EMI::EnteredElsewhere},
};

using UNAP = TUnapprTaxableEvent;
// "Taxable amount" appears three times, once for each kind, and each has its own control and
// field: GrantTaxableAmount, TaxableAmountCancel and TaxableAmount. The option rows are tied to no
// field; UnapprovedKind works the choice out again from the amounts.
const TBinding<UNAP> UnapprovedBindings[] = {
  {"ovcpfDateGranted",        TKind::Date,   "Date option granted", "", "", &UNAP::DateGranted},
  {"ovcnAmountPaidForOption", TKind::Money,  "Amount paid for option", "", "", &UNAP::AmountPaidForOption},
  {"vrbGrant",                TKind::Option, "Click here if the 'taxable event' was the grant of an option:", "", "", {}},
  {"ovcnOptNumberGranted",    TKind::Money,  "Number of shares granted", "", "", &UNAP::NumberGranted},
  {"ovcnOptExercisePrice",    TKind::Money,  "Exercise price/option price per share", "", "", &UNAP::ExercisePrice},
  {"ovcnOptMarketValue",      TKind::Money,  "Market value per share at date option granted", "", "", &UNAP::GrantMarketValue},
  {"ovcnOptTaxableAmount",    TKind::Money,  "Taxable amount", "", "", &UNAP::GrantTaxableAmount},
  {"ovcnIncomeTaxAlreadyPaid", TKind::Money, "Income tax paid on grant of option", "", "", &UNAP::IncomeTaxAlreadyPaid},
  {"vrbCancel",               TKind::Option, CancelRadio, "", "", {}},
  {"ovcnAmtRecvCancel",       TKind::Money,  "Amount you received for cancellation/release", "", "", &UNAP::AmountReceived},
  {"ovcnTaxableAmountCancel", TKind::Money,  "Taxable amount", "", "", &UNAP::TaxableAmountCancel},
  {"vrbExercise",             TKind::Option, ExerciseRadio, "", "", {}},
  {"ovcpfExDateExercised",    TKind::Date,   "Date option was exercised", "", "", &UNAP::DateExercised},
  {"ovcnExNumberBought",      TKind::Money,  "Number of shares", "", "", &UNAP::SharesBought},
  {"ovcnExPricePerShare",     TKind::Money,  "Exercise price/option price per share", "", "", &UNAP::PricePerShare},
  {"ovcnExMarketValue",       TKind::Money,  "Market value per share at date exercised", "", "", &UNAP::MarketValue},
  {"ovcnExTaxableAmount",     TKind::Money,  "Taxable amount", "", "", &UNAP::TaxableAmount},
  {"ovcnExElsewhere",         TKind::Money,  Elsewhere, "", "", &UNAP::EnteredElsewhere},
};

using AESP = TApprovedAllEmployeeEvent;
const TBinding<AESP> PlanBindings[] = {
  {"ovcpfDateCeasedToBeSubject", TKind::Date,  "Date shares ceased to be subject to the plan", "", "", &AESP::DateCeased},
  {"ovcnMarketValueAtDate",      TKind::Money, "Market value per share at that date", "", "", &AESP::MarketValueAtDate},
  {"ovcnNumberOfShares",         TKind::Money, "Number of shares", "", "", &AESP::NumberOfShares},
  {"ovcnTaxableAmount",          TKind::Money, "Taxable amount", "", "", &AESP::TaxableAmount},
  {"ovcnAmountEnteredElsewhere", TKind::Money, Elsewhere, "", "", &AESP::EnteredElsewhere},
};

using ACQ = TAcqTaxableEvent;
// The three questions are separate flags with a field each, not radio buttons, so this page
// registers no kinds and ticking one does not clear another.
const TBinding<ACQ> AcquiredBindings[] = {
  {"lblWasTheTaxableEvent", TKind::Label, "", "", "", {}, {.Text = "Was the taxable event:"}},
  {"vcbAsPaymentFromJob",  TKind::Flag,  "Acquiring shares as payment from your job?", "", "", &ACQ::AsPaymentFromJob},
  {"vcbAsBenefitFromJob",  TKind::Flag,  "Acquiring shares as a benefit of your job?", "", "", &ACQ::AsBenefitFromJob},
  {"vcbAsPostAcquisition", TKind::Flag,  "Arising from shares you already own (a post-acquisition charge)?", "", "", &ACQ::FromSharesOwned},
  {"ovcpfDateAcquired",    TKind::Date,  "Date shares acquired or forfeiture lifted", "", "", &ACQ::DateAcquired},
  {"ovcnNumberOfShares",   TKind::Money, "Number of shares", "", "", &ACQ::NumberOfShares},
  {"ovcnAmountPerShare",   TKind::Money, "Amount paid per share", "", "", &ACQ::AmountPerShare},
  {"ovcnMarketValue",      TKind::Money, "Market value per share when acquired or forfeiture lifted", "", "", &ACQ::MarketValue},
  {"ovcnTaxableAmount",    TKind::Money, "Taxable amount", "", "", &ACQ::TaxableAmount},
  {"ovcnElsewhere",        TKind::Money, Elsewhere, "", "", &ACQ::EnteredElsewhere},
  {"moDetails",            TKind::Memo,  "Details of post-acquistion charge", "", "", &ACQ::Details},
};
// clang-format on

}  // namespace

TfShareEventPage::TfShareEventPage(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                                   const char* name)
    : TfEntryForm(doc, host, parent) {
  setObjectName(name);
}

// Call this after the radio buttons are bound, because the loop uses the result of Control at
// once. A kind's position in the vector becomes its number for ChooseKind, and kindOnLoad must
// return numbers in the same order.
void TfShareEventPage::AddKinds(const std::vector<TEventKind>& kinds, TKindOnLoad kindOnLoad) {
  Kinds = kinds;
  KindOnLoad = kindOnLoad;
  // The lambda copies k, as the loop variable is gone by the time of a click. Qt emits clicked for
  // the user's action and not when code checks a button, so the radios set in ChooseKind do not
  // call it again.
  for (int k = 0; k < int(Kinds.size()); ++k)
    connect(static_cast<QAbstractButton*>(Control(Kinds[std::size_t(k)].Radio)->Input),
            &QAbstractButton::clicked, this, [this, k] { ChooseKind(k); });
}

void TfShareEventPage::AddInformation() {
  Bind(InformationBindings, Schemes);
}

void TfShareEventPage::Loaded() {
  // KindOnLoad stays null on the two pages without kinds, which skip this step.
  if (KindOnLoad) ChooseKind(KindOnLoad(Doc));
}

// The controls of the other kinds show 0 and the blank date; the next store
// writes that into the event.
void TfShareEventPage::ChooseKind(int kind) {
  // A kind outside the vector would match no entry, leaving every radio off and every kind's
  // controls cleared. No control may be listed under two kinds: if it were in entries 0 and 1,
  // choosing 0 would enable it and the next pass would disable and clear it.
  for (int k = 0; k < int(Kinds.size()); ++k) {
    const TEventKind& each = Kinds[std::size_t(k)];
    // Every radio is set here, not just left to the click, because on load no button has been
    // pressed.
    Control(each.Radio)->SetInteger(k == kind ? 1 : 0);
    // The second argument enables and the third clears, so the chosen kind keeps its figures.
    // Choosing Exercise on an approved page disables and clears the two cancellation controls and
    // opens the five exercise ones.
    SetDependentsEnabled(each.Controls, k == kind, k != kind);
  }
  // Only the label is greyed; the control stays open and keeps its value. The pointer is null on
  // pages that set no such control.
  if (LabelOnlyControl) Control(LabelOnlyControl)->Label->setEnabled(kind == LabelOnlyKind);
}

// The body can stay out of the header because the pages that use it are all in this file, as are
// the list types it is given.
template <class L> void TfShareEventPage::AddEventLines(const TCommonTable& common) {
  using E = typename L::TEvent;
  // E::Event is a member of the event itself, not the accessor of the same name in L.
  AddPart<TListPartOf<E>>(EventBar, L::Events, &E::Event);
  Bind(common.Rows, L::Common);
}

TfEmpShareASR::TfEmpShareASR(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareASR") {
  AddEventLines<ASRList>(SchemeCommon);
  Bind(OptionBindings<TApprTaxableEvent>, ASRList::Event);
  Bind(ExerciseBindings<TApprTaxableEvent>, ASRList::Event);
  AddInformation();
  // The kinds come last, since their radio buttons are rows of OptionBindings.
  AddKinds(ApprovedKinds, CancelledOrExercised<ASRList>);
}

TfEmpShareAD::TfEmpShareAD(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareAD") {
  AddEventLines<ADList>(SchemeCommon);
  Bind(OptionBindings<TDiscTaxableEvent>, ADList::Event);
  Bind(ExerciseBindings<TDiscTaxableEvent>, ADList::Event);
  AddInformation();
  AddKinds(ApprovedKinds, CancelledOrExercised<ADList>);
}

TfEmpShareEMI::TfEmpShareEMI(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareEMI") {
  AddEventLines<EMIList>(EMICommon);
  // The option rows are shared with the approved pages, so the radio names in EMIKinds must match
  // that table as well.
  Bind(OptionBindings<EMI>, EMIList::Event);
  Bind(EMIExerciseBindings, EMIList::Event);
  AddInformation();
  AddKinds(EMIKinds, CancelledOrExercised<EMIList>);
}

TfEmpShareUNAP::TfEmpShareUNAP(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareUNAP") {
  AddEventLines<UNAPList>(SchemeCommon);
  Bind(UnapprovedBindings, UNAPList::Event);
  AddInformation();
  // The tax paid on the grant stays open whatever the kind.
  LabelOnlyControl = "ovcnIncomeTaxAlreadyPaid";
  // Both label settings must be in place before the first load, when ChooseKind reads them. Grant
  // is 0, so the label is enabled for kind 0 and grey for 1 and 2.
  LabelOnlyKind = Grant;
  AddKinds(UnapprovedKinds, UnapprovedKind);
}

TfEmpShareAESP::TfEmpShareAESP(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareAESP") {
  AddEventLines<AESPList>(PlanCommon);
  Bind(PlanBindings, AESPList::Event);
  AddInformation();
}

TfEmpShareACQ::TfEmpShareACQ(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfShareEventPage(doc, host, parent, "TfEmpShareACQ") {
  AddEventLines<ACQList>(SchemeCommon);
  Bind(AcquiredBindings, ACQList::Event);
  AddInformation();
}
