// A number as people type it into a box: blanks around it, a pound sign
// before it and commas between groups of three whole digits, as in
// "£1,234.56". Documents never hold these: the model reads its numbers as
// they are written.
#pragma once

#include <string>
#include <string_view>

struct TTypedNumber {
  // The number without blanks, pound sign and grouping commas ("-1234.56"),
  // for the ordinary conversions to read and judge.
  std::string Plain;
  // False when a comma stands anywhere but between groups of three digits
  // before the decimal point ("1,00", "12,34.5", "1.000,5").
  bool Grouped = true;
};

// One pound sign ("\xA3" in Windows-1252) may come before the number or just
// after its minus sign. Where the process-wide DecimalSeparator is a comma,
// commas are decimal points and no grouping is read.
TTypedNumber ReadTypedNumber(std::string_view typed);
