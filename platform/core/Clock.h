// Today's date, from the system clock unless a test has fixed it.
#pragma once

#include <optional>

struct TYmd {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  bool operator==(const TYmd&) const = default;
};

TYmd Today();

// Fixes "today" for as long as it lives.
class TFixedToday {
public:
  explicit TFixedToday(TYmd day);
  ~TFixedToday();
  TFixedToday(const TFixedToday&) = delete;
  TFixedToday& operator=(const TFixedToday&) = delete;

private:
  std::optional<TYmd> Saved;
};
