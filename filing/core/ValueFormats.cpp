#include "ValueFormats.h"

#include "model/Utils.h"
#include "platform/core/DateTime.h"
#include "platform/core/FixedText.h"

#include <cmath>

std::string XmlDateText(std::string_view date) {
  TDate day = ZeroDate;
  if (!IsValidDate(date) || !TryStrToDate(date, day)) return "";
  return FormatDate("yyyy-MM-dd", day);
}

std::string AmountTextOrBlank(double amount) {
  if (amount == 0) return "";
  return MoneyToStr(amount);
}

std::string AmountText(double amount) { return MoneyToStr(amount); }

std::string WholeNumberText(double number) {
  const std::string text = FormatFixed(std::isfinite(number) ? number : 0.0, 0);
  return text == "0" ? "" : text;
}

std::string IntToYN(int answer) { return answer == 1 ? "Y" : "N"; }

std::string BoolToYN(bool answer) { return answer ? "Y" : "N"; }

void RemoveChar(std::string& text, char c) { std::erase(text, c); }

std::string StripChars(std::string_view text, std::string_view chars) {
  std::string out(text);
  for (const char c : chars) RemoveChar(out, c);
  return out;
}
