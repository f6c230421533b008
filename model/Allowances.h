// The allowances claimed on the return, one record per allowance, the
// tax-credit claims, and the three tax-credit flags the engine writes back.
#pragma once

#include "model/TReport.h"
#include "model/TaxCredits.h"
#include "model/Utils.h"
#include "platform/core/TStringList.h"

#include <string>

// Fields marked "kept in the file only" are read, saved and cleared, and
// nothing else reads them.
class TMarriedAll {
public:
  TMarriedAll() { Clear(); }

  std::string Tag;
  std::string MarriageDate;
  std::string SpouseName;
  std::string SpareText1;             // kept in the file only
  std::string PreviousWifeBirthDate;  // of a previous wife lived with during the year
  std::string SpareText2;             // kept in the file only
  std::string SpareDate;              // kept in the file only
  std::string SpareText3;             // kept in the file only
  // How the allowance is allocated: one of the four is 1.
  int NoAllocation;
  int AllToYou;
  int AllToSpouse;
  int DividedEqually;
  std::string SpareText4;  // kept in the file only
  std::string SpareText5;  // kept in the file only
  // Surplus allowance to transfer: none, to the spouse or from the spouse.
  int NoSurplus;
  int SurplusToSpouse;
  int SurplusFromSpouse;
  double SurplusAmount;
  int SpareInteger;  // kept in the file only

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Date(MarriageDate, Pivot1);
    ar.Text(SpareText2);
    ar.Date(SpareDate, Pivot1);
    ar.Text(SpareText3);
    ar.Integer(NoAllocation);
    ar.Integer(AllToYou);
    ar.Integer(AllToSpouse);
    ar.Integer(DividedEqually);
    ar.Text(SpareText4);
    ar.Text(SpareText5);
    ar.Integer(SurplusToSpouse);
    ar.Integer(SurplusFromSpouse);
    ar.Money(SurplusAmount);
    ar.Integer(SpareInteger);
    ar.Text(SpouseName);
    ar.Text(SpareText1);
    ar.Integer(NoSurplus);
    if (ar.Version() >= 7) ar.Date(PreviousWifeBirthDate, Pivot1);
  }
};

// Lives only in the file and the export.
class TTransAll {
public:
  TTransAll() { Clear(); }

  std::string Tag;
  int ClaimTransitional;
  TStringList AdditionalInfo;
  double HusbandUnusedAllowance;  // the husband's personal allowance left over
  double TransitionalAllowance9697;
  double PersonalAllowance9697;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ClaimTransitional);
    ar.Lines(AdditionalInfo);
    ar.Money(HusbandUnusedAllowance);
    ar.Money(TransitionalAllowance9697);
    ar.Money(PersonalAllowance9697);
  }
};

class TBlindAll {
public:
  TBlindAll() { Clear(); }

  std::string Tag;
  std::string RegistrationDate;
  double SurplusAmount;
  std::string Authority;  // the registering authority
  // Surplus allowance to transfer: none, to the spouse or from the spouse.
  int NoSurplus;
  int SurplusToSpouse;
  int SurplusFromSpouse;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Date(RegistrationDate, Pivot1);
    ar.Money(SurplusAmount);
    ar.Text(Authority);
    ar.Integer(SurplusToSpouse);
    ar.Integer(SurplusFromSpouse);
    ar.Integer(NoSurplus);
  }
};

// Lives only in the file and the export.
class TAgedAll {
public:
  TAgedAll() { Clear(); }

  std::string Tag;
  int SingleUnder75;
  int SingleOver75;
  int MarriedUnder75;
  int MarriedOver75;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SingleUnder75);
    ar.Integer(SingleOver75);
    ar.Integer(MarriedUnder75);
    ar.Integer(MarriedOver75);
  }
};

// The additional personal allowance; lives only in the file and the export.
class TAdditionalAll {
public:
  TAdditionalAll() { Clear(); }

  std::string Tag;
  std::string ChildName;
  std::string ChildBirthDate;
  int ChildLivesWithMe;
  std::string EducationalInstitution;  // full-time
  TStringList OtherClaimants;          // name and address
  int SharePercent;                    // of a shared claim
  int DaysWithMe;
  int DaysWithOther;
  int SpouseIncapacitated;  // throughout the year
  int SpareInteger;         // kept in the file only
  int SharedClaim;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(ChildName);
    ar.Date(ChildBirthDate, Pivot1);
    ar.Integer(ChildLivesWithMe);
    ar.Text(EducationalInstitution);
    ar.Lines(OtherClaimants);
    ar.Integer(SharePercent);
    ar.Integer(DaysWithMe);
    ar.Integer(DaysWithOther);
    ar.Integer(SpouseIncapacitated);
    ar.Integer(SpareInteger);
    ar.Integer(SharedClaim);
  }
};

class TWidowsAll {
public:
  TWidowsAll() { Clear(); }

  std::string Tag;
  std::string HusbandDeathDate;
  int ClaimWidowsBereavement;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Date(HusbandDeathDate, Pivot1);
    ar.Integer(ClaimWidowsBereavement);
  }
};

class TAllowances {
public:
  TAllowances() { Clear(); }

  std::string Tag;
  TMarriedAll Married;
  TTransAll Transitional;
  TBlindAll Blind;
  TAgedAll Aged;
  TAdditionalAll Additional;
  TWidowsAll Widows;
  TTaxCreditsAll TaxCredits;
  // Written by the tax-credit cells of the engine each time they run, so a
  // save stores what they last found.
  int WFTCEligible;
  int DPTCEligible;
  int CTCDue;

  // Leaves the records as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Married.Io(ar);
    Transitional.Io(ar);
    Blind.Io(ar);
    Aged.Io(ar);
    Additional.Io(ar);
    Widows.Io(ar);
    if (ar.Version() < 7) return;  // older files have no tax-credit claims
    TaxCredits.Io(ar);
    ar.Integer(WFTCEligible);
    ar.Integer(DPTCEligible);
    ar.Integer(CTCDue);
  }
};
