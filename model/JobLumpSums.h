// What a job pays on leaving it, and its foreign earnings.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

// Lump sums and compensation on leaving a job, with their exempt parts. The
// ministers' lump sums are the same record under a tag and heading of their own.
class TLumpSums {
public:
  TLumpSums() : TLumpSums("[Lump Sum]", "LUMP SUMS DETAILS") {}

  std::string Tag;
  double TermsOfEmployment;  // received under the terms of the employment
  double NonApprovedRetirementScheme;
  double RetirementDeath;       // exempt: non-approved pension scheme, retirement or death
  double OtherLumpSumPayments;  // redundancy pay included
  double Disability;            // exempt: leaving because of disability
  double FullForeign;           // exempt: job done substantially overseas
  double PartialForeign;        // exempt part: job done partly overseas
  double TaxDeducted;
  double ExemptionPortion;  // the £30,000 less what earlier years used for this job

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(TermsOfEmployment);
    ar.Money(NonApprovedRetirementScheme);
    ar.Money(RetirementDeath);
    ar.Money(OtherLumpSumPayments);
    ar.Money(Disability);
    ar.Money(FullForeign);
    ar.Money(PartialForeign);
    ar.Money(TaxDeducted);
    // The ministers' record reads it whatever the version; that record only
    // exists from version 7, so the one gate serves both.
    if (ar.Version() >= 6) ar.Money(ExemptionPortion);
  }

protected:
  TLumpSums(const char* tag, const char* heading) : DefaultTag(tag), ReportHeading(heading) {
    Clear();
  }

private:
  const char* DefaultTag;
  const char* ReportHeading;
};

// A period abroad; kept in the file and exported only. The dates are texts
// stored as typed, never normalised.
class TDatePeriod {
public:
  TDatePeriod() { Clear(); }

  std::string Tag;
  int ItemNumber;  // not stored
  std::string DateFrom;
  std::string DateTo;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(DateFrom);
    ar.Text(DateTo);
  }
};

using TDatePeriodList = TOwningList<TDatePeriod>;

class TWorkAbroad {
public:
  TWorkAbroad() { Clear(); }

  std::string Tag;
  int ItemNumber;          // kept in the file only
  std::string Occupation;  // kept in the file and exported only
  TStringList Address;     // kept in the file and exported only
  double FEDeduction;      // earnings eligible for the seafarers' deduction
  double FENotTaxable;     // foreign earnings in the pay but not taxable in the UK
  double FETaxNotClaimed;  // foreign tax for which no credit relief is claimed
  TDatePeriodList Periods;

  // Leaves Address and Periods as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(Occupation);
    ar.Lines(Address);
    ar.Money(FEDeduction);
    ar.Money(FENotTaxable);
    ar.Money(FETaxNotClaimed);
    Periods.Io(ar);
  }
};
