/*
 * Resets, prints and tests for presence the six kinds of share-scheme event and the object holding
 * their lists. Each kind's Clear first calls the base Clear and then resets its own fields, and
 * each Report starts with ReportCommon before printing its own lines. The holder prints the lists
 * in a fixed order, choosing events by Company, while its presence test looks at Event, so the two
 * can disagree about the same data. The flat work event at the end is reset separately, as it
 * shares no base with the others.
 */
#include "ShareSchemes.h"

namespace {

// Serves all six lists, since each item type inherits Event from TTaxableEvent. One non-empty
// reference is enough, and an empty list gives false.
template <class List> bool AnyReference(const List& events) {
  for (const auto& event : events)
    if (!event->Event.empty()) return true;
  return false;
}

}  // namespace

// The base constructor has stored DefaultTag before a derived constructor's body calls Clear, so
// the tag is ready to copy here. DefaultTag itself is not reset, which lets an event be cleared
// repeatedly and still get back the tag of its own kind.
void TTaxableEvent::Clear() {
  Tag = DefaultTag;
  ItemNumber = 0;
  Event.clear();
  Company.clear();
  ClassOfShare.clear();
  Unlisted = 0;
}

// Exactly 1 in Unlisted prints as unlisted; 0 and every other value print as listed.
void TTaxableEvent::ReportCommon(TReport& out, std::string_view heading) const {
  out.Heading(heading, '-');
  out.Line("Event               : " + Event);
  out.Line("Company             : " + Company);
  out.Line("Class of share      : " + ClassOfShare);
  out.Line(Unlisted == 1 ? "Shares unlisted" : "Shares listed");
}

// The numeric fields have no initialisers in the class, so this call from the constructor gives
// them their first values. A field added to the class must be reset here too, or a new event would
// hold an indeterminate number. The other kinds of event follow the same pattern.
void TApprTaxableEvent::Clear() {
  TTaxableEvent::Clear();
  DateGranted.clear();
  DateExercised.clear();
  SharesBought = PricePerShare = MarketValue = TaxableAmount = AmountReceived = 0;
  TaxableAmountCancel = EnteredElsewhere = AmountPaidForOption = 0;
}

void TApprTaxableEvent::Report(TReport& out) const {
  ReportCommon(out, "Approved taxable event");
  out.Line("Date granted        : " + DateGranted);
  out.Money("Amount paid for grant  : ", AmountPaidForOption);
  out.Line("Date exercised      : " + DateExercised);
  out.Money("Number bought       : ", SharesBought);
  out.Money("Price per share     : ", PricePerShare);
  out.Money("Market value        : ", MarketValue);
  out.Money("Taxable amount      : ", TaxableAmount);
  // This text and the next label form one caption split over two lines, with the amount after the
  // second half.
  out.Line("Amount received for");
  out.Money("cancellation/release: ", AmountReceived);
  out.Money("Entered elsewhere   : ", EnteredElsewhere);
  out.Line();
}

void TDiscTaxableEvent::Clear() {
  TTaxableEvent::Clear();
  DateGranted.clear();
  DateExercised.clear();
  AmountPaidForOption = SharesBought = PricePerShare = MarketValue = TaxableAmount = 0;
  AmountReceived = TaxableAmountCancel = EnteredElsewhere = 0;
}

void TDiscTaxableEvent::Report(TReport& out) const {
  ReportCommon(out, "Discretionary taxable event");
  out.Money("Amount paid for opt.: ", AmountPaidForOption);
  out.Line("Date granted        : " + DateGranted);
  out.Line("Date exercised      : " + DateExercised);
  out.Money("Number bought       : ", SharesBought);
  out.Money("Price per share     : ", PricePerShare);
  out.Money("Market value        : ", MarketValue);
  out.Money("Taxable amount      : ", TaxableAmount);
  out.Line("Amount received for");
  out.Money("cancellation/release: ", AmountReceived);
  out.Money("Entered elsewhere   : ", EnteredElsewhere);
  out.Line();
}

// One event carries figures for three stages, the grant, the exercise and the cancellation, and
// all of them are reset together with the fields they share.
void TUnapprTaxableEvent::Clear() {
  TTaxableEvent::Clear();
  DateGranted.clear();
  DateExercised.clear();
  AmountPaidForOption = TaxCreditRelief = 0;
  NumberGranted = ExercisePrice = GrantMarketValue = GrantTaxableAmount = 0;
  SharesBought = PricePerShare = MarketValue = TaxableAmount = EnteredElsewhere = 0;
  AmountReceived = TaxableAmountCancel = IncomeTaxAlreadyPaid = 0;
}

// Prints the blocks of all three stages without testing which one applies, so an event that was
// only granted still gets its exercise and cancellation blocks, with the amounts left at zero.
void TUnapprTaxableEvent::Report(TReport& out) const {
  ReportCommon(out, "Unapproved taxable event");
  out.Line("Date granted        : " + DateGranted);
  out.Money("Amount paid for opt.: ", AmountPaidForOption);
  out.Money("Tax credit relief   : ", TaxCreditRelief);
  out.Line("If event grant of an option - ");
  out.Money("    Number granted       : ", NumberGranted);
  out.Money("    Exercise price       : ", ExercisePrice);
  out.Money("    Market value         : ", GrantMarketValue);
  out.Money("    Taxable amount       : ", GrantTaxableAmount);
  out.Line();
  out.Line("If event on exercise of an option - ");
  out.Line("    Date exercised      : " + DateExercised);
  out.Money("    Number bought       : ", SharesBought);
  out.Money("    Price per share     : ", PricePerShare);
  out.Money("    Market value        : ", MarketValue);
  out.Money("    Taxable amount      : ", TaxableAmount);
  out.Money("    Entered elsewhere   : ", EnteredElsewhere);
  out.Line();
  out.Line("If event on cancellation/release of an option - ");
  out.Line("    Amount received for");
  out.Money("    cancellation/release: ", AmountReceived);
  out.Money("Income tax already paid : ", IncomeTaxAlreadyPaid);
  out.Line();
}

void TAcqTaxableEvent::Clear() {
  TTaxableEvent::Clear();
  AsPaymentFromJob = AsBenefitFromJob = FromSharesOwned = 0;
  DateAcquired.clear();
  NumberOfShares = AmountPerShare = MarketValue = TaxableAmount = EnteredElsewhere = 0;
  Details.Clear();
}

void TAcqTaxableEvent::Report(TReport& out) const {
  ReportCommon(out, "Acquired taxable event");
  out.Flag(AsPaymentFromJob, "Acquired as payment from job");
  out.Flag(AsBenefitFromJob, "Acquired as benefit from job");
  out.Flag(FromSharesOwned, "Arising from shares already owned");
  out.Line("Date acquired       : " + DateAcquired);
  out.Money("Number of shares    : ", NumberOfShares);
  out.Money("Amount per share    : ", AmountPerShare);
  out.Money("Market value        : ", MarketValue);
  out.Money("Taxable amount      : ", TaxableAmount);
  out.Money("Entered elsewhere   : ", EnteredElsewhere);
  out.Line("Details :-");
  // Each stored line of the free text becomes one report line; with no text the caption above is
  // followed directly by the blank line.
  for (const auto& line : Details) out.Line(line);
  out.Line();
}

void TEnterpriseManagementIncentiveEvent::Clear() {
  TTaxableEvent::Clear();
  DateGranted.clear();
  AmountPaidForOption = 0;
  // Zero is the exercise case in Report, so a freshly cleared event is described as arising on
  // exercise.
  CancellationFlag = 0;
  AmountReceived = TaxableAmountCancel = 0;
  ReservedNumber2 = 0;
  DateOfDisqualifyingEvent.clear();
  NumberOfShares = PricePerShare = 0;
  MarketValueAtGrant = MarketValueAtDisqualifyingEvent = MarketValueAtExercise = 0;
  TaxableAmount = EnteredElsewhere = 0;
}

void TEnterpriseManagementIncentiveEvent::Report(TReport& out) const {
  ReportCommon(out, "Enterprise managment incentive event");
  out.Money("Amount paid for option  : ", AmountPaidForOption);
  // The flag is tested for 1 here and for 0 below, so any other value prints neither description.
  // The amount received and the cancellation's taxable amount appear only for 1, whereas the
  // TaxableAmount further down is printed whatever the flag says.
  if (CancellationFlag == 1) {
    out.Line("Arose on cancellation/release");
    out.Money("Amount received for cancellation release  : ", AmountReceived);
    out.Money("Taxable amount                            : ", TaxableAmountCancel);
  }
  if (CancellationFlag == 0) out.Line("Arose on exercise of option");
  out.Line("Date of disqualifying event : " + DateOfDisqualifyingEvent);
  out.Money("Number of shares : ", NumberOfShares);
  out.Money("Exercise price/option per share : ", PricePerShare);
  out.Money("Market value at date option granted : ", MarketValueAtGrant);
  out.Money("Market value at date of disqualifying event : ", MarketValueAtDisqualifyingEvent);
  out.Money("Market value at date exercised : ", MarketValueAtExercise);
  out.Money("Taxable amount : ", TaxableAmount);
  out.Money("Amount entered elsewhere : ", EnteredElsewhere);
}

void TApprovedAllEmployeeEvent::Clear() {
  TTaxableEvent::Clear();
  DateCeased.clear();
  MarketValueAtDate = NumberOfShares = TaxableAmount = EnteredElsewhere = 0;
}

void TApprovedAllEmployeeEvent::Report(TReport& out) const {
  ReportCommon(out, "All employee share plan event");
  out.Line("Date ceased to be subject to plan : " + DateCeased);
  out.Money("Number of shares : ", NumberOfShares);
  out.Money("Market value at date ceased to be subject : ", MarketValueAtDate);
  out.Money("Taxable amount : ", TaxableAmount);
  out.Money("Amount entered elsewhere : ", EnteredElsewhere);
}

void TShareSchemes::Clear() {
  Tag = "[Share schemes]";
  AdditionalInformation.Clear();
}

// Goes by the reference alone and stops at the first list that has one. An event with the
// reference "A1" and no company makes this true, although Report then prints nothing for it
// beneath the heading.
bool TShareSchemes::HasShareSchemeData() const {
  return AnyReference(ApprovedEvents) || AnyReference(DiscretionaryEvents) ||
         AnyReference(UnapprovedEvents) || AnyReference(AcquiredEvents) ||
         AnyReference(EMIEvents) || AnyReference(AllEmployeeEvents);
}

void TShareSchemes::Report(TReport& out) const {
  out.Line("SHARE SCHEMES DETAILS");
  out.Line("------------------");  // shorter than the heading, as it always was
  out.Line();
  // A pointer to the base class member fits all six lists because each kind derives from
  // TTaxableEvent. The order of these calls is the order of the report, and it matches the kind
  // numbers 1 to 6 used by TTmpTaxableEvent.
  out.NamedItems(ApprovedEvents, &TTaxableEvent::Company);
  out.NamedItems(DiscretionaryEvents, &TTaxableEvent::Company);
  out.NamedItems(UnapprovedEvents, &TTaxableEvent::Company);
  out.NamedItems(AcquiredEvents, &TTaxableEvent::Company);
  out.NamedItems(EMIEvents, &TTaxableEvent::Company);
  out.NamedItems(AllEmployeeEvents, &TTaxableEvent::Company);
}

// The constructor calls this too, but a new object is blank throughout only because the fields not
// touched here have initialisers in the class or are strings that start empty. On an object
// already in use those fields keep their values, so it does not become equal to a new one.
void TTmpTaxableEvent::Clear() {
  Kind = SubKind = FromSharesOwned = 0;
  Shares = MarketValue = PricePerShare = AmountPaid = AmountReceived = 0;
  TaxableAmountCancel = AmountPerShare = 0;
  FirstOfKind = false;
  Company.clear();
  ClassOfShare.clear();
  DateGranted.clear();
  DateExercised.clear();
  DateAcquired.clear();
  Details.Clear();
}
