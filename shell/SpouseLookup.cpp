/*
 * Picks the spouse's document from the open windows by comparing sex and marital status only.
 */
#include "SpouseLookup.h"

#include "model/TTaxDocument.h"

namespace {

constexpr int Married = 1;
constexpr int Separated = 2;

bool IsSpouse(const TPersonalDetails& self, const TPersonalDetails& other) {
  return other.Male != self.Male && other.MaritalStatusStart == self.MaritalStatusStart &&
         other.MaritalStatusEnd == self.MaritalStatusEnd;
}

}  // namespace

TTaxDocument* FindSpouseDocument(const TTaxDocument& doc, const std::string& caption,
                                 const std::vector<TOpenDocument>& windows) {
  const TPersonalDetails& self = doc.PersonalDetails;
  // IsSpouse demands an equal start status, so checking self here also limits the other taxpayer
  // to these two.
  if (self.MaritalStatusStart != Married && self.MaritalStatusStart != Separated) return nullptr;
  if (windows.size() < 2) return nullptr;
  for (const TOpenDocument& window : windows) {
    // A null Doc must be skipped before its details are read below.
    if (!window.Doc || window.Caption == caption) continue;
    if (IsSpouse(self, window.Doc->PersonalDetails)) return window.Doc;
  }
  return nullptr;
}
