// The taxpayer's details as the return's header and main page both write them.
#pragma once

#include <string>

class TStringList;
class TXMLObject;
class TPersonalDetails;

// "Title FirstNames Surname", leaving out a part that is empty.
std::string ReturnFullName(const TPersonalDetails& details);

// The first names split at their first blank: the name before it and the rest
// after it; without a blank the whole text and an empty second.
struct TForeNames {
  std::string First;
  std::string Second;
};
TForeNames SplitForeNames(const std::string& firstNames);
void AddForeNames(TXMLObject& parent, const TPersonalDetails& details);

// "Line1" to "Line4" for the first four lines; further lines are dropped.
void AddAddressLines(TXMLObject& parent, const TStringList& lines);

// References lose their "/", "-" and blanks.
inline constexpr const char* ReferenceChars = "/- ";
// Telephone numbers lose their "\", "/" and "-".
inline constexpr const char* TelephoneChars = "\\/-";
