// Partnership return warnings: one predicate per review message code, in the
// order the review asks them.
#pragma once

#include "engine/TTaxBase.h"

#include <array>

class TTrade;

class TPARTWARN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { WarningRaised = false; }

  // Turnover over the short-accounts limit, yet a short-accounts total given.
  bool WARN_PART_OVER15K();
  // Turnover under the limit, yet itemised expenses given.
  bool WARN_PART_BELOW15K();
  // Both a short-accounts total and itemised expenses.
  bool WARN_PART_EXPENSES();
  // A property expenses total and its categories both given.
  bool WARN_PART_RENTEXPENSES();
  bool WARN_PART_WEAR_AND_TEAR();
  // Never raised.
  bool WARN_PART_SHARES();
  // A company among the partners.
  bool WARN_PART_CT();
  // A company among the partners, or the trades' turnover over 15 million.
  bool WARN_PART_15MILLION();

  // Set by every predicate that holds; the review clears it before a run.
  bool WarningRaised = false;

private:
  bool Raise(bool condition);
  // In list order, up to the first trade that meets the condition.
  template <class F> bool AnyTrade(F&& condition);
  double ItemisedExpenses(const TTrade& trade);
};

struct TPartnershipWarning {
  const char* Code;  // the name of the review message
  bool (TPARTWARN::*Ask)();
};

// In the order the review asks them.
extern const std::array<TPartnershipWarning, 8> PartnershipWarnings;
