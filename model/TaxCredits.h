// What the tax-credit calculators need: the children living with the
// taxpayer, the Working Families' and Disabled Person's Tax Credit
// questionnaire and the Children's Tax Credit answers. Only documents of
// layout 7 hold them. Their dates expand two-digit years with pivot 20.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"
#include "model/Utils.h"

#include <string>

class TTaxCreditChild {
public:
  TTaxCreditChild() { Clear(); }

  std::string Tag;   // a whole line, unlike the other tags
  std::string Name;  // a child without a name is ignored by every calculation
  std::string BirthDate;
  int FullTimeEducation;
  int SpareFlag;  // kept in the file only

  void Clear();

  template <class A> void Io(A& ar) {
    ar.LongTag(Tag);
    ar.Text(Name);
    ar.Date(BirthDate, Pivot20);
    ar.Integer(FullTimeEducation);
    ar.Integer(SpareFlag);
  }
};

class TTaxCreditChildren : public TOwningList<TTaxCreditChild> {
public:
  // Some child has a name, with or without a date of birth.
  bool HasChildren() const;
};

class TTaxCreditWorkingFamily {
public:
  TTaxCreditWorkingFamily() { Clear(); }

  std::string Tag;
  int SinglePerson;
  int LoneParent;
  int LivingWithPartner;
  int IncapacitatedPartner;
  int DisabilityBenefits;  // receiving qualifying disability benefits
  int EnhancedDisability;  // eligible for the enhanced disability credit
  int HoursWorkedByYou;    // average hours a week
  int HoursWorkedByPartner;
  double ChildcarePerWeek;
  int ChildrenInChildcare;
  int DisabledChildren;            // eligible for the disabled child tax credit
  int EnhancedDisabilityChildren;  // eligible for the enhanced disability credit
  double Capital;                  // of the taxpayer and partner together
  double NetWeeklyIncome;          // normal income after tax, both together
  std::string ClaimDate;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(SinglePerson);
    ar.Integer(LoneParent);
    ar.Integer(LivingWithPartner);
    ar.Integer(IncapacitatedPartner);
    ar.Integer(DisabilityBenefits);
    ar.Integer(EnhancedDisability);
    ar.Integer(HoursWorkedByYou);
    ar.Integer(HoursWorkedByPartner);
    ar.Money(ChildcarePerWeek);
    ar.Integer(ChildrenInChildcare);
    ar.Integer(DisabledChildren);
    ar.Integer(EnhancedDisabilityChildren);
    ar.Money(Capital);
    ar.Money(NetWeeklyIncome);
    ar.Date(ClaimDate, Pivot20);
  }
};

class TTaxCreditsAll {
public:
  TTaxCreditsAll() { Clear(); }

  std::string Tag;
  TTaxCreditChildren Children;
  TTaxCreditWorkingFamily WorkingFamily;
  // The Children's Tax Credit answers.
  int SingleClaimant;       // 0: living with someone as husband and wife
  int YouHaveHigherIncome;  // 0: the partner has
  int ChildLivesWithYou;    // all the time
  double CTCSharePercent;   // 0: not given
  int CTCDaysWithYou;

  // Leaves Children and WorkingFamily as they are.
  void Clear();
  // The heading only: none of the answers is exported.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    Children.Io(ar);
    WorkingFamily.Io(ar);
    ar.Integer(SingleClaimant);
    ar.Integer(YouHaveHigherIncome);
    ar.Integer(ChildLivesWithYou);
    ar.Money(CTCSharePercent);
    ar.Integer(CTCDaysWithYou);
  }
};
