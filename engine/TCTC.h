// The Children's Tax Credit estimate for the next year, guided by this year's
// income at the higher rate, and the advice the tax-credit report shows.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

#include <string>

class TTaxCreditChild;

class TCTC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { ParagraphPrefix = "<P>"; }

  // The name plays no part here.
  TDate ChildDateOfBirth(const TTaxCreditChild& child);
  bool ChildQualifies(const TTaxCreditChild& child);
  bool AnyChildQualifies();
  double HigherRateIncome();
  // Two pounds for every whole three pounds taxed above the basic band.
  double HigherRateReduction();
  double MaximumAllowance();
  double ReducedAllowance();
  // The part of the year the child lives with the taxpayer; 0 when not given.
  double ClaimShare();
  double SharedAllowance();
  // Writes CTCDue into the document on every call.
  double ChildrensTaxCredit();
  // For the claim form: the last dated child's date, once any child qualifies.
  TDate ChildBirthDate();
  // HTML paragraphs; writes CTCDue as ChildrensTaxCredit does.
  std::string AdviceText();

  // Starts every advice paragraph.
  std::string ParagraphPrefix = "<P>";
};
