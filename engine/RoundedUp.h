// The married couple's allowance cut to the months of marriage is rounded up
// to the next whole pound.
#pragma once

#include "platform/core/Numbers.h"

// Only a positive fraction rounds up: a whole or negative amount stands.
inline double RoundedUp(double amount) {
  if (amount - double(Trunc(amount)) > 0) return double(Round(amount + 0.5));
  return amount;
}
