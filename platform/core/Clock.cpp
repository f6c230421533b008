/*
 * Reads today's date from the local clock unless a TFixedToday has set the shared override; each
 * restores what it saved, so nest them.
 */
#include "Clock.h"

#include <ctime>

namespace {
std::optional<TYmd>& Fixed() {
  static std::optional<TYmd> fixed;
  return fixed;
}
}  // namespace

TYmd Today() {
  if (Fixed()) return *Fixed();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TFixedToday::TFixedToday(TYmd day) : Saved(Fixed()) { Fixed() = day; }

TFixedToday::~TFixedToday() { Fixed() = Saved; }
