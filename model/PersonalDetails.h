// The first section of a return: the taxpayer's identity, addresses, tax
// office and agent, and the answers of the non-residence pages.
#pragma once

#include "model/TReport.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// A forward declaration is enough, as the loader is only named by reference here.
class TLoader;

// Answers of the non-residence pages. Several integers act as switches: Report prints the fields
// that belong to a claim only when its switch is 1, while Io stores all of them regardless.
class TNonResidence {
public:
  TNonResidence() { Clear(); }

  std::string Tag;
  int ClaimingNonResidence;
  int DaysInUKInTaxYear;
  int ResidentLastYear;
  int DaysInUKSince95;
  std::string CountryOfNationality;
  std::string CountryOfResidence;
  double ReliefUnderDTA;
  double IncomeForWhichReliefClaimed;
  int ClaimUKAllowances;
  int UKAllowancesOtherReason;
  int SplitYearTreatment;
  // Dates are held as text; Io passes them through Date with a pivot instead of through Text.
  std::string ArrivalDate;
  std::string DepartureDate;
  int ClaimingNotOrdinarilyResident;
  int NotOrdinarilyResidentLastYear;
  int IntendToStay;         // 0 No, 1 Yes, 2 Not applicable
  int IntendToLiveOutside;  // 0 No, 1 Yes, 2 Not applicable
  int ClaimingNonDomicile;
  int FullFactsGiven;
  int RelevantChange;  // 0 No, 1 Yes, 2 Not applicable
  int DualResident;
  std::string OtherCountryOfResidence;
  int ResidentInOtherCountryLastYear;
  double DualResidentReliefUnderDTA;
  double DualResidentIncomeForRelief;
  TStringList AdditionalInformation;

  void Clear();
  void Report(TReport& out) const;

  // One template serves loading and saving, so the order of the calls is the file layout. Moving a
  // line makes existing files load into the wrong fields.
  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ClaimingNonResidence);
    ar.Integer(DaysInUKInTaxYear);
    ar.Integer(ResidentLastYear);
    ar.Integer(DaysInUKSince95);
    ar.Text(CountryOfNationality);
    ar.Text(CountryOfResidence);
    ar.Money(ReliefUnderDTA);
    ar.Money(IncomeForWhichReliefClaimed);
    ar.Integer(ClaimUKAllowances);
    ar.Integer(UKAllowancesOtherReason);
    ar.Integer(SplitYearTreatment);
    ar.Date(ArrivalDate, Pivot1);
    ar.Date(DepartureDate, Pivot1);
    ar.Integer(ClaimingNotOrdinarilyResident);
    ar.Integer(NotOrdinarilyResidentLastYear);
    ar.Integer(IntendToStay);
    ar.Integer(IntendToLiveOutside);
    ar.Integer(ClaimingNonDomicile);
    ar.Integer(FullFactsGiven);
    ar.Integer(RelevantChange);
    ar.Integer(DualResident);
    ar.Text(OtherCountryOfResidence);
    ar.Integer(ResidentInOtherCountryLastYear);
    ar.Money(DualResidentReliefUnderDTA);
    ar.Money(DualResidentIncomeForRelief);
    ar.Lines(AdditionalInformation);
  }
};

// The taxpayer's own record, with the non-residence record nested in it and stored last.
class TPersonalDetails {
public:
  // NonResidence is already reset by its own constructor when this body runs.
  TPersonalDetails() { Clear(); }

  std::string Tag;
  std::string FullName;  // FirstNames, a blank, Surname; not stored
  std::string Surname;
  std::string FirstNames;
  std::string Title;
  std::string DateOfBirth;
  std::string NINumber;
  TStringList Address;
  std::string Postcode;
  std::string Telephone;
  std::string SpouseDateOfBirth;
  std::string ReservedText;
  TStringList TaxOfficeAddress;
  std::string TaxReference;
  std::string DateOfIssue;
  // Stored separately from Female, and nothing in this class keeps the two opposite.
  int Male;
  int Female;
  int MaritalStatusStart;  // index into MaritalStatusNames
  int MaritalStatusEnd;
  int DetailsIncorrect;
  std::string AgentPhone;
  TStringList AgentAddress;
  std::string AgentPostcode;
  std::string TaxOfficePhone;
  std::string Capacity;
  std::string AgentReference;
  std::string OfficialUse;
  TNonResidence NonResidence;

  // Leaves NonResidence as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.MarkedTag(Tag);
    // The branch is dropped at compile time when saving, since ApplyLayoutMarker accepts nothing
    // but a TLoader. It must follow the tag, which it inspects, and precede the other fields.
    if constexpr (A::IsLoading) ApplyLayoutMarker(ar);
    // Files below version 6 have no title. The member then keeps what it held, which is empty
    // after Clear, so reuse of a filled record needs a Clear first.
    if (ar.Version() >= 6) ar.Text(Title);
    ar.Text(FirstNames);
    ar.Text(Surname);
    // Built at load time only, so later edits to either name do not reach it. The blank is added
    // even if a name is empty: "Ann" and "" give "Ann ".
    if constexpr (A::IsLoading) FullName = FirstNames + " " + Surname;
    ar.Date(DateOfBirth, Pivot1);
    ar.Text(NINumber);
    ar.Lines(Address);
    // The version test applies to saving as well, so writing an older version leaves the postcode
    // out.
    if (ar.Version() >= 7) ar.Text(Postcode);
    ar.Text(Telephone);
    ar.Date(SpouseDateOfBirth, Pivot1);
    ar.Text(ReservedText);
    ar.Lines(TaxOfficeAddress);
    ar.Text(TaxReference);
    ar.Date(DateOfIssue, Pivot1);
    ar.Integer(Male);
    ar.Integer(Female);
    ar.Integer(MaritalStatusEnd);  // the end-of-year status comes first
    ar.Integer(MaritalStatusStart);
    ar.Integer(DetailsIncorrect);
    ar.Text(AgentPhone);
    // The two agent fields came in together and sit in the middle of the record. Reading them from
    // a version 6 file would take the tax office phone for an address.
    if (ar.Version() >= 7) {
      ar.Lines(AgentAddress);
      ar.Text(AgentPostcode);
    }
    ar.Text(TaxOfficePhone);
    ar.Text(Capacity);
    ar.Text(AgentReference);
    ar.ShortText(OfficialUse);
    NonResidence.Io(ar);
  }

private:
  // A tag with "+" anywhere marks the partnership-return layout; a tag
  // without one gets it in front, so the next save carries the marker.
  void ApplyLayoutMarker(TLoader& ar);
};
