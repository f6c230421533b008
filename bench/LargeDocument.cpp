#include "LargeDocument.h"

#include <sstream>

namespace {

std::string Numbered(const char* text, int i) { return text + std::to_string(i); }

TStringList ManyLines(const char* text, int count) {
  TStringList lines;
  for (int i = 0; i < count; ++i) lines.Add(Numbered(text, i));
  return lines;
}

void FillPersonalDetails(TPersonalDetails& p, int scale) {
  p.Title = "Mrs";
  p.FirstNames = "Ann Beth";
  p.Surname = "Smith";
  p.DateOfBirth = "05/04/1960";
  p.Address = ManyLines("Address line ", 4);
  p.TaxOfficeAddress = ManyLines("Tax office line ", 4);
  p.NonResidence.ReliefUnderDTA = 1234.56;
  p.NonResidence.AdditionalInformation = ManyLines("Additional information line ", scale);
}

}  // namespace

void FillLargeDocument(TTaxDocument& doc, int scale) {
  FillPersonalDetails(doc.PersonalDetails, scale);
}

std::string LargeDocumentBytes(int scale) {
  TTaxDocument doc;
  FillLargeDocument(doc, scale);
  std::ostringstream out;
  doc.Save(out);
  return out.str();
}
