// Life-insurance gains of the main return and the deficiency relief.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

// A gain with notional tax treated as paid.
class TLifeInsuranceGain {
public:
  TLifeInsuranceGain() { Clear(); }

  std::string Tag;
  int ItemNumber;          // kept in the file only
  std::string PolicyName;  // the item name; at most 255 characters
  double Gain;
  double Reserved1;  // kept in the file only
  int Years;         // complete years the policy was held

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(PolicyName);
    ar.Money(Gain);
    ar.Money(Reserved1);
    ar.Integer(Years);
  }
};

class TLifeInsuranceGainNoTax {
public:
  TLifeInsuranceGainNoTax() { Clear(); }

  std::string Tag;
  int ItemNumber;          // kept in the file only
  std::string PolicyName;  // the item name; at most 255 characters
  double Gain;
  int Years;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(PolicyName);
    ar.Money(Gain);
    ar.Integer(Years);
  }
};

// A gain on an insurance ISA that became void. Its amounts come before the
// policy name in the file.
class TLifeInsuranceISA {
public:
  TLifeInsuranceISA() { Clear(); }

  std::string Tag;
  int ItemNumber;  // kept in the file only
  double Gain;
  double TaxDeducted;      // treated as paid
  std::string PolicyName;  // the item name; at most 255 characters
  int Years;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.Money(Gain);
    ar.Money(TaxDeducted);
    ar.ShortText(PolicyName);
    ar.Integer(Years);
  }
};

using TLifeInsuranceGains = TOwningList<TLifeInsuranceGain>;
using TLifeInsuranceGainsNoTax = TOwningList<TLifeInsuranceGainNoTax>;
using TLifeInsuranceISAs = TOwningList<TLifeInsuranceISA>;

class TLifeInsurance {
public:
  TLifeInsurance() { Clear(); }

  std::string Tag;
  double DeficiencyRelief;  // corresponding deficiency relief claimed
  TLifeInsuranceGains TaxPaidGains;
  TLifeInsuranceGainsNoTax NoTaxGains;
  TLifeInsuranceISAs VoidISAs;  // from layout 7
  double Reserved1;  // kept in the file only
  double Reserved2;  // kept in the file only
  int Reserved3;     // kept in the file only

  // Leaves the three lists as they are.
  void Clear();
  // Every item, blank ones included.
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    TaxPaidGains.Io(ar);
    NoTaxGains.Io(ar);
    ar.Money(DeficiencyRelief);
    if (ar.Version() >= 6) {
      ar.Money(Reserved1);
      ar.Money(Reserved2);
      ar.Integer(Reserved3);
    }
    if (ar.Version() >= 7) VoidISAs.Io(ar);
  }
};
