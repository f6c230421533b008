// Pension contributions: retirement annuities and the personal pension
// contracts of the self-employed and of employees.
#pragma once

#include "model/TOwningList.h"
#include "model/TReport.h"

#include <string>

class TOutPersonalPension {
public:
  TOutPersonalPension() { Clear(); }

  std::string Tag;
  std::string Provider;   // the item name
  std::string Reference;  // of the contract
  double Payments;

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.ShortText(Provider);
    ar.ShortText(Reference);
    ar.Money(Payments);
  }
};

class TOutPersonalPensionList : public TOwningList<TOutPersonalPension> {
public:
  // Every contract, blank ones included.
  void Report(TReport& out) const;
};

class TOutPension {
public:
  TOutPension() { Clear(); }

  std::string Tag;
  // Each kind of contribution as paid in the year, already used in an
  // earlier year, to be carried back, and brought back from the next year.
  double RAPaymentsMade;  // retirement annuity contracts
  double RAUsedInEarlierYear;
  double RACarriedBack;
  double RABroughtBack;
  TOutPersonalPensionList SEPensions;  // self-employed
  double SEPaymentsMade;
  double SEUsedInEarlierYear;
  double SECarriedBack;
  double SEBroughtBack;
  TOutPersonalPensionList EmployeePensions;
  double EmployeePaymentsMade;  // net
  double EmployeeUsedInEarlierYear;
  double EmployeeCarriedBack;
  double EmployeeBroughtBack;
  double EmployerSchemeNotDeducted;  // not deducted at source
  double FsavcNetPaid;               // free-standing additional voluntary contributions

  // Leaves the two lists as they are.
  void Clear();
  void Report(TReport& out) const;

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(RAPaymentsMade);
    ar.Money(RAUsedInEarlierYear);
    ar.Money(RACarriedBack);
    ar.Money(RABroughtBack);
    SEPensions.Io(ar);
    ar.Money(SEPaymentsMade);
    ar.Money(SEUsedInEarlierYear);
    ar.Money(SECarriedBack);
    ar.Money(SEBroughtBack);
    EmployeePensions.Io(ar);
    ar.Money(EmployeePaymentsMade);
    ar.Money(EmployeeUsedInEarlierYear);
    ar.Money(EmployeeCarriedBack);
    ar.Money(EmployeeBroughtBack);
    ar.Money(EmployerSchemeNotDeducted);
    ar.Money(FsavcNetPaid);
  }
};
