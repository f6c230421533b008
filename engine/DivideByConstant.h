// Every cell that divides by a tax-year constant goes through here. An engine
// built without a settings file has every constant at 0, and its figures must
// stay 0 rather than turn infinite or not-a-number.
#pragma once

inline double DivideByConstant(double value, double constant) {
  if (constant == 0) return 0;
  return value / constant;
}
