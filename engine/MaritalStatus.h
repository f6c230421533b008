// The marital statuses at the start and end of the year, as the personal
// details hold them (the indexes of MaritalStatusNames).
#pragma once

namespace MaritalStatus {
constexpr int Single = 0;
constexpr int Married = 1;
constexpr int Separated = 2;
constexpr int Divorced = 3;
constexpr int Widowed = 4;
}  // namespace MaritalStatus
