/*
 * Keeps the chosen document together with a stamp of its file, so that storing an identifier can
 * tell whether the file has changed meanwhile. StoreCorrelationID checks the identifier and sets
 * it in memory before SaveTaxDocument writes the file.
 */
#include "FiledDocument.h"

#include "model/CorrelationID.h"
#include "platform/core/TInOutError.h"

#include <utility>

bool TFiledDocument::Load(const std::string& path, std::string& refusal) {
  Choose(path);
  // Taken before reading, so a change made during the load shows up as a different stamp at the
  // next save.
  const TFileStamp stamp = StampOf(path);
  if (!Doc.LoadFromFile(path, refusal)) return false;
  TaxLoaded = true;
  Stamp = stamp;
  return true;
}

void TFiledDocument::Choose(const std::string& path) {
  FilePath = path;
  TaxLoaded = false;
  Stamp = {};
}

bool TFiledDocument::StoreCorrelationID(const std::string& id, std::string& failure) {
  failure = CorrelationIDProblem(id);
  if (!failure.empty()) return false;
  Doc.CorrelationID = id;
  return SaveTaxDocument(id, failure);
}

bool TFiledDocument::SaveTaxDocument(const std::string& id, std::string& failure) {
  failure.clear();
  if (!TaxLoaded) return true;
  try {
    if (StampOf(FilePath) != Stamp) {
      TTaxDocument saved;
      std::string refusal;
      if (!saved.LoadFromFile(FilePath, refusal)) {
        failure = FilePath + " changed since it was loaded and now reads as: " + refusal;
        return false;
      }
      Doc = std::move(saved);
    }
    // Set again because Doc may just have been replaced by the file's newer content.
    Doc.CorrelationID = id;
    Doc.SaveToFile(FilePath);
  } catch (const TInOutError& e) {
    failure = e.what();
    return false;
  }
  Stamp = StampOf(FilePath);
  return true;
}
