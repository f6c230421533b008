/*
 * Turns the taxpayer's names and address into the texts and elements that the return needs.
 */
#include "PersonalText.h"

#include "filing/core/TXMLObject.h"
#include "model/PersonalDetails.h"

#include <algorithm>

std::string ReturnFullName(const TPersonalDetails& details) {
  std::string out;
  for (const std::string* part : {&details.Title, &details.FirstNames, &details.Surname}) {
    if (part->empty()) continue;
    // The blank is added only after an earlier part, so an empty title gives "John Smith" without
    // a leading blank.
    if (!out.empty()) out += ' ';
    out += *part;
  }
  return out;
}

TForeNames SplitForeNames(const std::string& firstNames) {
  const std::size_t blank = firstNames.find(' ');
  if (blank == std::string::npos) return {firstNames, ""};
  // "Anne Mary Jane" gives "Anne" and "Mary Jane"; the blank between them is dropped.
  return {firstNames.substr(0, blank), firstNames.substr(blank + 1)};
}

void AddForeNames(TXMLObject& parent, const TPersonalDetails& details) {
  const TForeNames names = SplitForeNames(details.FirstNames);
  parent.AddValue("FirstForeName", names.First);
  parent.AddValue("SecondForeName", names.Second);
}

void AddAddressLines(TXMLObject& parent, const TStringList& lines) {
  // With fewer than four lines only those are written, so two lines give "Line1" and "Line2".
  const int count = std::min(lines.Count(), 4);
  for (int i = 0; i < count; ++i) parent.AddValue("Line" + std::to_string(i + 1), lines[i]);
}
