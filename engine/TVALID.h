// The review's validation predicates. While any of them holds the review
// shows no warnings, and the summary and the forms are not shown.
#pragma once

#include "engine/TTaxBase.h"

#include <array>

class TVALID : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  bool VAL_USER_DOB();
  // The spouse's date of birth of a couple: with a spouse's document linked,
  // the one that document holds in its own spouse's date of birth.
  bool VAL_SPOUSE_DOB();
  // Only a man married during the year is asked for the date.
  bool VAL_USER_DATE_OF_MARRIAGE();

  // Set by every predicate that holds and cleared only by the review, which
  // clears it before it asks them. No Reset touches it.
  bool AnyError = false;

private:
  bool Raise(bool condition);
};

struct TValidationPredicate {
  const char* Code;  // the name of the review message
  bool (TVALID::*Ask)();
};

// In the order the review asks them.
extern const std::array<TValidationPredicate, 3> ValidationPredicates;
