// The share-scheme pages: six lists of taxable events, one per kind of
// scheme, and the working list the share-schemes form gathers them into.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>
#include <string_view>

// What every kind of event begins with. Each kind has its own tag, lines and
// export block; Clear and Report work on an event of any kind.
class TTaxableEvent {
public:
  virtual ~TTaxableEvent() = default;

  std::string Tag;
  int ItemNumber;       // kept in the file only
  std::string Event;    // the user's reference for the event; the item name
  std::string Company;  // and the option reference
  std::string ClassOfShare;
  int Unlisted;

  virtual void Clear();
  virtual void Report(TReport& out) const = 0;

protected:
  explicit TTaxableEvent(const char* tag) : DefaultTag(tag) {}
  TTaxableEvent(const TTaxableEvent&) = default;
  TTaxableEvent& operator=(const TTaxableEvent&) = default;

  // The common lines after the tag line, whose length each kind decides.
  template <class A> void IoCommon(A& ar) {
    ar.Integer(ItemNumber);
    ar.Text(Event);
    ar.Text(Company);
    ar.Text(ClassOfShare);
    ar.Integer(Unlisted);
  }
  // The heading with its rule, then the common lines.
  void ReportCommon(TReport& out, std::string_view heading) const;

private:
  const char* DefaultTag;
};

class TApprTaxableEvent final : public TTaxableEvent {
public:
  TApprTaxableEvent() : TTaxableEvent("[Approved taxable event]") { Clear(); }

  std::string DateGranted;
  std::string DateExercised;
  double SharesBought;
  double PricePerShare;
  double MarketValue;  // per share at exercise
  double TaxableAmount;
  double AmountReceived;  // for cancelling or releasing the option
  double TaxableAmountCancel;
  double EnteredElsewhere;  // already taxed under PAYE
  double AmountPaidForOption;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    IoCommon(ar);
    ar.ShortDate(DateGranted, Pivot20);
    ar.ShortDate(DateExercised, Pivot20);
    ar.Money(SharesBought);
    ar.Money(PricePerShare);
    ar.Money(MarketValue);
    ar.Money(TaxableAmount);
    ar.Money(AmountReceived);
    if (ar.Version() >= 7) ar.Money(TaxableAmountCancel);
    ar.Money(EnteredElsewhere);
    if (ar.Version() >= 7) ar.Money(AmountPaidForOption);
  }
};

class TDiscTaxableEvent final : public TTaxableEvent {
public:
  TDiscTaxableEvent() : TTaxableEvent("[Discretionary taxable event]") { Clear(); }

  std::string DateGranted;
  double AmountPaidForOption;
  std::string DateExercised;
  double SharesBought;
  double PricePerShare;
  double MarketValue;
  double TaxableAmount;
  double AmountReceived;
  double TaxableAmountCancel;
  double EnteredElsewhere;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.LongTag(Tag);
    IoCommon(ar);
    ar.ShortDate(DateGranted, Pivot20);
    ar.ShortDate(DateExercised, Pivot20);
    ar.Money(SharesBought);
    ar.Money(PricePerShare);
    ar.Money(MarketValue);
    ar.Money(TaxableAmount);
    ar.Money(AmountReceived);
    if (ar.Version() >= 7) ar.Money(TaxableAmountCancel);
    ar.Money(AmountPaidForOption);  // after the cancellation, unlike the approved event
    ar.Money(EnteredElsewhere);
  }
};

class TUnapprTaxableEvent final : public TTaxableEvent {
public:
  TUnapprTaxableEvent() : TTaxableEvent("[Unapproved taxable event]") { Clear(); }

  std::string DateGranted;
  double AmountPaidForOption;
  double TaxCreditRelief;  // kept in the file and exported only
  // On the grant of the option.
  double NumberGranted;
  double ExercisePrice;
  double GrantMarketValue;
  double GrantTaxableAmount;
  // On its exercise.
  std::string DateExercised;
  double SharesBought;
  double PricePerShare;
  double MarketValue;
  double TaxableAmount;
  double EnteredElsewhere;
  // On its cancellation or release.
  double AmountReceived;
  double TaxableAmountCancel;
  double IncomeTaxAlreadyPaid;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.LongTag(Tag);
    IoCommon(ar);
    ar.ShortDate(DateGranted, Pivot20);
    ar.Money(AmountPaidForOption);
    ar.Money(TaxCreditRelief);
    ar.Money(NumberGranted);
    ar.Money(ExercisePrice);
    ar.Money(GrantMarketValue);
    ar.Money(GrantTaxableAmount);
    ar.ShortDate(DateExercised, Pivot20);
    ar.Money(SharesBought);
    ar.Money(PricePerShare);
    ar.Money(MarketValue);
    ar.Money(TaxableAmount);
    ar.Money(EnteredElsewhere);
    ar.Money(AmountReceived);
    if (ar.Version() >= 7) {
      ar.Money(TaxableAmountCancel);
      ar.Money(IncomeTaxAlreadyPaid);
    }
  }
};

class TAcqTaxableEvent final : public TTaxableEvent {
public:
  TAcqTaxableEvent() : TTaxableEvent("[Acquired taxable event]") { Clear(); }

  int AsPaymentFromJob;
  int AsBenefitFromJob;
  int FromSharesOwned;
  std::string DateAcquired;
  double NumberOfShares;
  double AmountPerShare;
  double MarketValue;
  double TaxableAmount;
  double EnteredElsewhere;
  TStringList Details;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    IoCommon(ar);
    ar.Integer(AsPaymentFromJob);
    ar.Integer(AsBenefitFromJob);
    ar.Integer(FromSharesOwned);
    ar.ShortDate(DateAcquired, Pivot20);
    ar.Money(NumberOfShares);
    ar.Money(AmountPerShare);
    ar.Money(MarketValue);
    ar.Money(TaxableAmount);
    ar.Money(EnteredElsewhere);
    ar.Lines(Details);
  }
};

class TEnterpriseManagementIncentiveEvent final : public TTaxableEvent {
public:
  TEnterpriseManagementIncentiveEvent() : TTaxableEvent("[Enterprise Management Incentive Event]") {
    Clear();
  }

  std::string DateGranted;
  double AmountPaidForOption;
  int CancellationFlag;   // no page sets it; the export reads it
  double AmountReceived;  // for cancellation or release
  double TaxableAmountCancel;
  int ReservedNumber2;
  std::string DateOfDisqualifyingEvent;  // when the option lost its tax advantages
  double NumberOfShares;
  double PricePerShare;  // the exercise price
  double MarketValueAtGrant;
  double MarketValueAtDisqualifyingEvent;
  double MarketValueAtExercise;
  double TaxableAmount;  // on exercise
  double EnteredElsewhere;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    IoCommon(ar);
    ar.ShortDate(DateGranted, Pivot20);
    ar.Money(AmountPaidForOption);
    ar.Integer(CancellationFlag);
    ar.Money(AmountReceived);
    ar.Money(TaxableAmountCancel);
    ar.Integer(ReservedNumber2);
    ar.Date(DateOfDisqualifyingEvent, Pivot20);
    ar.Money(NumberOfShares);
    ar.Money(PricePerShare);
    ar.Money(MarketValueAtGrant);
    ar.Money(MarketValueAtDisqualifyingEvent);
    ar.Money(MarketValueAtExercise);
    ar.Money(TaxableAmount);
    ar.Money(EnteredElsewhere);
  }
};

class TApprovedAllEmployeeEvent final : public TTaxableEvent {
public:
  TApprovedAllEmployeeEvent() : TTaxableEvent("[All Employee Event]") { Clear(); }

  std::string DateCeased;  // the shares ceased to be subject to the plan
  double MarketValueAtDate;
  double NumberOfShares;
  double TaxableAmount;
  double EnteredElsewhere;

  void Clear() override;
  void Report(TReport& out) const override;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    IoCommon(ar);
    ar.ShortDate(DateCeased, Pivot20);
    ar.Money(MarketValueAtDate);
    ar.Money(NumberOfShares);
    ar.Money(TaxableAmount);
    ar.Money(EnteredElsewhere);
  }
};

using TApprTaxableEventList = TOwningList<TApprTaxableEvent>;
using TDiscTaxableEventList = TOwningList<TDiscTaxableEvent>;
using TUnapprTaxableEventList = TOwningList<TUnapprTaxableEvent>;
using TAcqTaxableEventList = TOwningList<TAcqTaxableEvent>;
using TEnterpriseManagementIncentiveEventList = TOwningList<TEnterpriseManagementIncentiveEvent>;
using TApprovedAllEmployeeEventList = TOwningList<TApprovedAllEmployeeEvent>;

class TShareSchemes {
public:
  TShareSchemes() { Clear(); }

  std::string Tag;
  TApprTaxableEventList ApprovedEvents;
  TDiscTaxableEventList DiscretionaryEvents;
  TUnapprTaxableEventList UnapprovedEvents;
  TAcqTaxableEventList AcquiredEvents;
  TEnterpriseManagementIncentiveEventList EMIEvents;
  TApprovedAllEmployeeEventList AllEmployeeEvents;
  TStringList AdditionalInformation;  // not exported

  // Leaves the lists as they are.
  void Clear();
  // Only the events that name a company.
  void Report(TReport& out) const;

  // Some event of any kind has a reference, whether or not it names a company.
  bool HasShareSchemeData() const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ApprovedEvents.Io(ar);
    DiscretionaryEvents.Io(ar);
    UnapprovedEvents.Io(ar);
    AcquiredEvents.Io(ar);
    if (ar.Version() >= 7) {
      EMIEvents.Io(ar);
      AllEmployeeEvents.Io(ar);
    }
    ar.Lines(AdditionalInformation);
  }
};

// One event of any kind in one shape, for the share-schemes form. Never stored.
class TTmpTaxableEvent {
public:
  TTmpTaxableEvent() { Clear(); }

  std::string Name;
  int Kind = 0;     // 1 approved, 2 discretionary, 3 unapproved, 4 acquired, 5 EMI, 6 all-employee
  int SubKind = 0;  // what it taxes: 0 nothing, 1 the grant, 2 the exercise, 3 the cancellation
  std::string Company;
  std::string ClassOfShare;
  double Shares = 0;
  double MarketValue = 0;
  std::string DateGranted;
  std::string DateExercised;
  double PricePerShare = 0;
  double AmountPaid = 0;
  double AmountReceived = 0;
  double TaxableAmountCancel = 0;
  std::string DateAcquired;
  double AmountPerShare = 0;
  TStringList Details;
  int FromSharesOwned = 0;
  int Unlisted = 0;
  std::string EventDateGranted;
  int CancellationFlag = 0;
  double EMIAmountReceived = 0;
  int ReservedNumber2 = 0;
  std::string DateOfDisqualifyingEvent;
  double ExercisePrice = 0;
  double MarketValueAtGrant = 0;
  double MarketValueAtDisqualifyingEvent = 0;
  double MarketValueAtExercise = 0;
  double TaxableAmount = 0;
  double EnteredElsewhere = 0;
  std::string DateCeased;
  double MarketValueAtDate = 0;
  double IncomeTaxAlreadyPaid = 0;
  bool FirstOfKind = false;  // set by the form on the first event of some kinds

  // Leaves Name, Unlisted and the fields from EventDateGranted to
  // IncomeTaxAlreadyPaid as they are.
  void Clear();
};

using TTmpTaxableEventList = TOwningList<TTmpTaxableEvent>;
