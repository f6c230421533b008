// A date of the document as a day count for comparing with the constants:
// 0 (none) when the text is blank or not a date.
#pragma once

#include "model/Utils.h"
#include "platform/core/DateTime.h"

#include <string_view>

inline TDate DateOrNone(std::string_view text) {
  if (!IsValidDate(text)) return ZeroDate;
  return StrToDate(text);
}
