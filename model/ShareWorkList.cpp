/*
 * Flattens the six lists of share-scheme events into one list of work events. For each event that
 * names a company, the shared fields are copied first, then the Fill overload for its type adds
 * the rest and, for option events, works out the stage. The finished item is moved into the list,
 * so the source events are only read.
 */
#include "ShareWorkList.h"

#include <memory>

namespace {

// The values are stored in the int SubKind and must keep matching the numbers documented there.
enum TStage { NoStage = 0, GrantStage = 1, ExerciseStage = 2, CancellationStage = 3 };

std::unique_ptr<TTmpTaxableEvent> WorkEvent(const TTaxableEvent& source, int kind) {
  auto w = std::make_unique<TTmpTaxableEvent>();
  w->Name = source.Event;
  w->Kind = kind;
  w->Unlisted = source.Unlisted;
  w->Company = source.Company;
  w->ClassOfShare = source.ClassOfShare;
  return w;
}

// Savings-related and discretionary options share their shape.
template <class TEvent> void FillApproved(TTmpTaxableEvent& w, const TEvent& e) {
  // The later test overwrites the earlier one: a taxable amount of 500 with 200 received gives
  // stage 3, not 2. The exercise figures below are copied in either case.
  if (e.TaxableAmount > 0) w.SubKind = ExerciseStage;
  if (e.AmountReceived > 0) w.SubKind = CancellationStage;
  w.DateGranted = e.DateGranted;
  w.DateExercised = e.DateExercised;
  w.Shares = e.SharesBought;
  w.PricePerShare = e.PricePerShare;
  w.AmountPaid = e.AmountPaidForOption;
  w.MarketValue = e.MarketValue;
  w.AmountReceived = e.AmountReceived;
}

void Fill(TTmpTaxableEvent& w, const TApprTaxableEvent& e) { FillApproved(w, e); }
void Fill(TTmpTaxableEvent& w, const TDiscTaxableEvent& e) { FillApproved(w, e); }

void Fill(TTmpTaxableEvent& w, const TUnapprTaxableEvent& e) {
  // An option granted and exercised in the year is taxed on its exercise:
  // the exercise stage, like its figures, wins over the grant.
  if (e.GrantTaxableAmount > 0) w.SubKind = GrantStage;
  if (e.TaxableAmount > 0) w.SubKind = ExerciseStage;
  if (e.AmountReceived > 0) w.SubKind = CancellationStage;
  w.DateGranted = e.DateGranted;
  // The blocks run in the same order as the stage tests, so figures and stage agree. With 50
  // granted, 20 bought and both taxable amounts above zero, Shares becomes 50, then 20, and the
  // stage is 2.
  if (e.GrantTaxableAmount > 0) {
    w.DateExercised.clear();
    w.Shares = e.NumberGranted;
    w.PricePerShare = e.ExercisePrice;
    w.MarketValue = e.GrantMarketValue;
  }
  if (e.TaxableAmount > 0) {
    w.DateExercised = e.DateExercised;
    w.Shares = e.SharesBought;
    w.PricePerShare = e.PricePerShare;
    w.MarketValue = e.MarketValue;
  }
  // A cancellation has no exercise figures, so those set by the blocks above are wiped; the grant
  // date and amount paid remain.
  if (e.AmountReceived > 0) {
    w.DateExercised.clear();
    w.Shares = w.PricePerShare = w.MarketValue = 0;
  }
  w.AmountPaid = e.AmountPaidForOption;
  w.AmountReceived = e.AmountReceived;
  w.IncomeTaxAlreadyPaid = e.IncomeTaxAlreadyPaid;
}

// SubKind stays 0, since an acquisition has no option stages.
void Fill(TTmpTaxableEvent& w, const TAcqTaxableEvent& e) {
  w.DateAcquired = e.DateAcquired;
  w.Shares = e.NumberOfShares;
  w.AmountPerShare = e.AmountPerShare;
  w.MarketValue = e.MarketValue;
  w.Details = e.Details;
  w.FromSharesOwned = e.FromSharesOwned;
}

void Fill(TTmpTaxableEvent& w, const TEnterpriseManagementIncentiveEvent& e) {
  if (e.TaxableAmount > 0) w.SubKind = ExerciseStage;
  // Here the taxable amount on cancellation decides the stage, not the amount received as for the
  // other options.
  if (e.TaxableAmountCancel > 0) w.SubKind = CancellationStage;
  w.EventDateGranted = e.DateGranted;
  w.AmountPaid = e.AmountPaidForOption;
  w.EMIAmountReceived = e.AmountReceived;
  w.TaxableAmountCancel = e.TaxableAmountCancel;
  w.DateOfDisqualifyingEvent = e.DateOfDisqualifyingEvent;
  w.Shares = e.NumberOfShares;
  w.ExercisePrice = e.PricePerShare;
  w.MarketValueAtGrant = e.MarketValueAtGrant;
  w.MarketValueAtDisqualifyingEvent = e.MarketValueAtDisqualifyingEvent;
  w.MarketValueAtExercise = e.MarketValueAtExercise;
  w.TaxableAmount = e.TaxableAmount;
}

void Fill(TTmpTaxableEvent& w, const TApprovedAllEmployeeEvent& e) {
  w.DateCeased = e.DateCeased;
  w.MarketValueAtDate = e.MarketValueAtDate;
  w.Shares = e.NumberOfShares;
}

template <class TList>
void AddKind(const TList& events, int kind, TTmpTaxableEventList& list) {
  for (const auto& e : events) {
    // An event without a company is skipped even if it has a reference.
    if (e->Company.empty()) continue;
    auto w = WorkEvent(*e, kind);
    Fill(*w, *e);
    list.Append(std::move(w));
  }
}

}  // namespace

void BuildShareWorkList(const TShareSchemes& schemes, TTmpTaxableEventList& list) {
  list.Clear();
  AddKind(schemes.ApprovedEvents, 1, list);
  AddKind(schemes.DiscretionaryEvents, 2, list);
  AddKind(schemes.UnapprovedEvents, 3, list);
  AddKind(schemes.AcquiredEvents, 4, list);
  AddKind(schemes.EMIEvents, 5, list);
  AddKind(schemes.AllEmployeeEvents, 6, list);
  // An empty list has no current item, marked by -1.
  list.CurrentIndex = list.Count() > 0 ? 0 : -1;
}
