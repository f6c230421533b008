/*
 * Puts four records back to a blank state. Each constructor runs its own Clear, which gives the
 * numeric members their first values. TOtherInformation's parts are cleared by their own
 * constructors, not by its Clear.
 */
#include "OtherInformation.h"

void TTaxAlreadyPaid::Clear() {
  Tag = "[Tax Already Paid]";
  SpareAmount = TaxRefunded = FirstPaymentOnAccount = SecondPaymentOnAccount = 0;
}

void TTaxOtherMatters::Clear() {
  Tag = "[Other Tax Matters]";
  CalculateOwnTax = 1;
  UnpaidTaxInCode = TaxDueInLaterCode = TaxDueEarlierYears = OverpaidEarlierYears = 0;
  FiguresNotFinal = SpareInteger1 = ClaimOtherReliefs = NewPension = CollectThroughCode = 0;
  AdditionalInfo.Clear();
  TaxReliefClaimedNow = 0;
  SpareInteger2 = 0;
  ExtraRelief = 0;
}

void TTaxRefund::Clear() {
  Tag = "[Tax Refund]";
  ClaimRepayment = 0;
  SendToYou = 1;
  // With SendToYou at 1, zeros here keep exactly one destination chosen.
  SendToBank = SendToNominee = NomineeIsAgent = 0;
  for (std::string* text : {&BankName, &SortCode, &AccountNumber, &AccountName, &BuildingSocietyRef,
                            &NomineeName, &AgentRefForYou, &NomineePostcode})
    text->clear();
  SpareInteger = 0;
}

void TOtherInformation::Clear() {
  Tag = "[Other Information]";
  SpareAmount = ReducedPaymentOnAccount = 0;
  ClaimToReducePOA = SpareInteger = 0;
  // Io stops before these three for versions below 7, so it leaves them unchanged.
  StudentLoanLiable = 0;
  StudentLoanRepayment = 0;
  ClaimLossRelief = 0;
}
