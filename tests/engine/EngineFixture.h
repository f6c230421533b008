// The engine tests' shared pieces: the shipped settings file, that file with
// one line changed, and an engine attached to a document filled in code.
#pragma once

#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TIniFile.h"
#include "SourcePaths.h"

#include <stdexcept>
#include <string>

// Money is right when it is right to the penny.
constexpr double Penny = 0.005;

inline const std::string ShippedPath = SourcePath("data/FR2001.INI");

inline std::string ShippedText() {
  return ReadFileBytes(ShippedPath);
}

// The shipped text with one line changed; an empty replacement drops the line.
inline std::string WithLine(const std::string& line, const std::string& replacement) {
  std::string text = ShippedText();
  const auto at = text.find("\r\n" + line + "\r\n");
  if (at == std::string::npos) throw std::logic_error("no line " + line);
  const std::string newLine = replacement.empty() ? "" : "\r\n" + replacement;
  return text.replace(at, line.size() + 2, newLine);
}

// Born in time for the ordinary personal allowance; a document with no date
// of birth gets the oldest age band's.
inline constexpr const char* WorkingAge = "14/03/1968";

// Income entered the way a user enters it, given as the gross amount.
inline void AddTaxedInterest(TTaxDocument& doc, double gross) {
  doc.Income.Savings.Interest.NetTotal += gross * 0.8;
}
inline void AddDividends(TTaxDocument& doc, double withCredit) {
  doc.Income.Savings.Dividends.CompanyDividendsTotal += withCredit * 0.9;
}
// Box R with no exemption: the whole payment is a lump sum of category 2.
inline void AddBoxR(TJob& job, double amount) {
  job.LumpSums.OtherLumpSumPayments += amount;
}

// An engine on the shipped constants (or a changed text of them) computing
// Doc. Fill Doc, then Recompute, then read.
class TEngineOnDocument {
public:
  TEngineOnDocument() : Engine(TIniFile{ShippedPath}) { Attach(); }
  explicit TEngineOnDocument(const std::string& settingsText)
      : Engine(TIniFile::FromText(settingsText, ShippedPath)) {
    Attach();
  }

  void Recompute() { Engine.Reset(); }
  const TVaria& V() const { return Engine.Varia(); }
  TJob& Job(int i = 0) { return Doc.Income.Employment.JobList[i]; }
  TJob& AddJob() { return Doc.Income.Employment.JobList.Add(); }

  TFormatSettingsScope Restore;
  TTaxDocument Doc;
  TFiscora Engine;

private:
  void Attach() {
    Engine.SetDocuments(&Doc, nullptr);
    Engine.Reset();
  }
};
