// The employment part of the income section: the jobs with what each owns,
// the share schemes and the ministers of religion.
#pragma once

#include "model/JobExpenses.h"
#include "model/JobLumpSums.h"
#include "model/Ministers.h"
#include "model/ShareSchemes.h"
#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

class TJob {
public:
  TJob() { Clear(); }

  std::string Tag;
  int ItemNumber;            // kept in the file only
  std::string EmployerName;  // the item name
  TStringList Address;       // without the postcode
  std::string PAYEReference;
  std::string DateStarted;   // if after 5 April 2000
  std::string DateFinished;  // if before 6 April 2001
  int Director;
  int CloseCompany;
  double Tips;                  // not included in the pay
  double ShareSchemesAmount;    // stored and exported; nothing sets or reads it
  double TaxablePay;            // from the P60 or P45
  double PayrollGiving;         // stored and exported; nothing sets or reads it
  double PensionContributions;  // stored and exported; nothing sets or reads it
  double OtherPayments;
  double TaxDeducted;
  std::string Postcode;
  TStringList AdditionalInformation;
  TExpenses Expenses;
  TFringeBenefits FringeBenefits;
  TLumpSums LumpSums;
  TWorkAbroad WorkAbroad;
  double StudentLoanDeductions;

  // Leaves the owned records as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(EmployerName);
    ar.Lines(Address);
    ar.ShortText(PAYEReference);
    ar.ShortDate(DateStarted, Pivot20);
    ar.ShortDate(DateFinished, Pivot20);
    ar.Integer(Director);
    ar.Integer(CloseCompany);
    ar.Money(Tips);
    ar.Money(ShareSchemesAmount);
    ar.Money(TaxablePay);
    ar.Money(PayrollGiving);
    ar.Money(PensionContributions);
    ar.Money(OtherPayments);
    ar.Money(TaxDeducted);
    ar.ShortText(Postcode);
    ar.Lines(AdditionalInformation);
    Expenses.Io(ar);
    FringeBenefits.Io(ar);
    LumpSums.Io(ar);
    WorkAbroad.Io(ar);
    if (ar.Version() >= 7) ar.Money(StudentLoanDeductions);
  }
};

class TJobList : public TOwningList<TJob> {
public:
  int LoadedCount = 0;  // the count the last load read; nothing else uses it

  template <class A> void Io(A& ar) {
    TOwningList<TJob>::Io(ar);
    if constexpr (A::IsLoading) LoadedCount = Count();
  }
};

class TEmployment {
public:
  TEmployment() { Clear(); }

  std::string Tag;
  TJobList JobList;
  TShareSchemes ShareSchemes;
  TMinistersOfReligion MinistersOfReligion;

  // Sets the tag only.
  void Clear() { Tag = "[Employment]"; }
  void Report(TReport& out) const;

  // Some job names its employer.
  bool HasEmployment() const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    JobList.Io(ar);
    ShareSchemes.Io(ar);
    if (ar.Version() >= 7) MinistersOfReligion.Io(ar);
  }
};
