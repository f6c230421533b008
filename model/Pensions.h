// The taxable state benefits and the pensions, with the other pensions and
// retirement annuities one payer at a time.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

class TBenefits {
public:
  TBenefits() { Clear(); }

  std::string Tag;
  std::string Reserved1;  // kept in the file only
  double Reserved2;       // kept in the file only
  double JobseekersAllowance;
  double Reserved3;  // kept in the file only
  double WidowedMothersAllowance;
  double InvalidCareAllowance;
  double StatutorySickAndMaternityPay;  // paid by the Department of Social Security
  double IncapacityBenefitGross;
  double IncapacityBenefitTax;

  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(Reserved1);
    ar.Money(Reserved2);
    ar.Money(JobseekersAllowance);
    ar.Money(Reserved3);
    ar.Money(WidowedMothersAllowance);
    ar.Money(InvalidCareAllowance);
    ar.Money(StatutorySickAndMaternityPay);
    ar.Money(IncapacityBenefitGross);
    ar.Money(IncapacityBenefitTax);
  }
};

// One payer of the other-pensions calculator.
class TCurrentPension {
public:
  TCurrentPension() { Clear(); }

  std::string Tag;
  int ItemNumber;         // kept in the file only
  std::string PayerName;  // the item name
  std::string Reserved1;  // kept in the file only
  int Reserved2;          // kept in the file only
  double GrossAmount;
  double TaxDeducted;
  double NetAmount;  // kept and exported; the calculator never sets it
  double ExemptAmount;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ItemNumber);
    ar.ShortText(PayerName);
    ar.Text(Reserved1);
    ar.Integer(Reserved2);
    ar.Money(GrossAmount);
    ar.Money(TaxDeducted);
    ar.Money(NetAmount);
    ar.Money(ExemptAmount);
  }
};

using TCurrentPensionList = TOwningList<TCurrentPension>;

class TPensions {
public:
  TPensions() { Clear(); }

  std::string Tag;
  TCurrentPensionList OtherPensions;
  double StateRetirementPension;
  double WidowsPension;
  double IndustrialDeathBenefitPension;
  double AVCRefund;  // surplus additional voluntary contributions refunded
  double AVCRefundNotionalTax;
  // The calculator's column totals; the model never adds the items up.
  double OtherPensionsGross;
  double OtherPensionsTaxDeducted;
  double OtherPensionsDeduction;

  // Leaves OtherPensions as it is.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(StateRetirementPension);
    ar.Money(WidowsPension);
    ar.Money(IndustrialDeathBenefitPension);
    ar.Money(AVCRefund);
    ar.Money(AVCRefundNotionalTax);
    ar.Money(OtherPensionsGross);
    ar.Money(OtherPensionsTaxDeducted);
    ar.Money(OtherPensionsDeduction);
    OtherPensions.Io(ar);
  }
};
