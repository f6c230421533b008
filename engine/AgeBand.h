// The age bands of the age-related allowances: born after F14, on or after
// F15, or earlier. A date of 0 (none) falls in the oldest band.
#pragma once

#include "engine/TVaria.h"
#include "platform/core/DateTime.h"

inline double ByAgeBand(const TVaria& v, TDate born, double youngest, double first,
                        double second) {
  if (born > v.F14) return youngest;
  if (born >= v.F15) return first;
  return second;
}
