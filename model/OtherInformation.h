// Tax already paid, other tax matters, the repayment instructions, the claim
// to reduce payments on account, the student loan and loss relief. The
// section has no block in the export.
#pragma once

#include "model/TReport.h"
#include "platform/core/TStringList.h"

#include <string>

class TTaxAlreadyPaid {
public:
  TTaxAlreadyPaid() { Clear(); }

  std::string Tag;
  double SpareAmount;             // kept in the file only
  double TaxRefunded;             // or set off, for the year
  double FirstPaymentOnAccount;   // paid against the 31 January 2001 instalment
  double SecondPaymentOnAccount;  // paid against the 31 July 2001 instalment

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Money(SpareAmount);
    ar.Money(TaxRefunded);
    ar.Money(FirstPaymentOnAccount);
    ar.Money(SecondPaymentOnAccount);
  }
};

class TTaxOtherMatters {
public:
  TTaxOtherMatters() { Clear(); }

  std::string Tag;
  int CalculateOwnTax;        // 1: the taxpayer wants the tax worked out on the return
  double UnpaidTaxInCode;     // of earlier years, in this year's PAYE code
  double TaxDueInLaterCode;   // this year's underpayment, through next year's code
  double TaxDueEarlierYears;  // unpaid and not in a code
  double OverpaidEarlierYears;
  int FiguresNotFinal;
  int SpareInteger1;  // kept in the file only
  int ClaimOtherReliefs;
  int NewPension;              // or benefit expected next year
  int CollectThroughCode;      // 1: tax owed collected through the PAYE code
  TStringList AdditionalInfo;  // for the tax office, about the return as a whole
  double TaxReliefClaimedNow;  // next year's relief
  int SpareInteger2;           // kept in the file only
  double ExtraRelief;          // not claimed elsewhere

  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(CalculateOwnTax);
    ar.Money(UnpaidTaxInCode);
    ar.Money(TaxDueInLaterCode);
    ar.Money(TaxDueEarlierYears);
    ar.Money(OverpaidEarlierYears);
    ar.Integer(FiguresNotFinal);
    ar.Integer(SpareInteger1);
    ar.Integer(ClaimOtherReliefs);
    ar.Integer(NewPension);
    ar.Integer(CollectThroughCode);
    ar.Lines(AdditionalInfo);
    ar.Money(TaxReliefClaimedNow);
    ar.Integer(SpareInteger2);
    ar.Money(ExtraRelief);
  }
};

class TTaxRefund {
public:
  TTaxRefund() { Clear(); }

  std::string Tag;
  int ClaimRepayment;  // if too much tax was paid
  // Where the repayment goes: one of the three is 1.
  int SendToYou;
  int SendToBank;  // or building society account
  int SendToNominee;
  int NomineeIsAgent;
  std::string BankName;
  std::string SortCode;
  std::string AccountNumber;
  std::string AccountName;
  std::string BuildingSocietyRef;
  std::string NomineeName;
  int SpareInteger;            // kept in the file only
  std::string AgentRefForYou;  // the reference the agent has given the taxpayer
  TStringList NomineeAddress;
  std::string NomineePostcode;

  // Leaves NomineeAddress as it is.
  void Clear();

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Integer(ClaimRepayment);
    ar.Integer(SendToYou);
    ar.Integer(SendToBank);
    ar.Text(BankName);
    ar.Text(SortCode);
    ar.Text(AccountNumber);
    ar.Text(AccountName);
    ar.Text(BuildingSocietyRef);
    ar.Text(NomineeName);
    ar.Integer(SpareInteger);
    ar.Text(AgentRefForYou);
    ar.Lines(NomineeAddress);
    ar.Text(NomineePostcode);
    ar.Integer(SendToNominee);  // added after the rest, so they close the record
    ar.Integer(NomineeIsAgent);
  }
};

class TOtherInformation {
public:
  TOtherInformation() { Clear(); }

  std::string Tag;
  TTaxAlreadyPaid AlreadyPaid;
  TTaxOtherMatters OtherMatters;
  TTaxRefund Refund;
  double SpareAmount;              // kept in the file only
  double ReducedPaymentOnAccount;  // each of next year's payments on account, when reduced
  int ClaimToReducePOA;
  int SpareInteger;             // kept in the file only
  int StudentLoanLiable;        // repayments are due for the year
  double StudentLoanRepayment;  // 0: the calculator works it out
  int ClaimLossRelief;          // now, for next year's trading or capital losses

  // Leaves the three parts as they are.
  void Clear();
  void Report(TReport& /*out*/) const {}

  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    AlreadyPaid.Io(ar);
    OtherMatters.Io(ar);
    Refund.Io(ar);
    ar.Money(ReducedPaymentOnAccount);
    ar.Integer(ClaimToReducePOA);
    ar.Integer(SpareInteger);
    ar.Money(SpareAmount);         // declared first, stored after the two above
    if (ar.Version() < 7) return;  // older files have no student loan or loss relief
    ar.Integer(StudentLoanLiable);
    ar.Money(StudentLoanRepayment);
    ar.Integer(ClaimLossRelief);
  }
};
