// The document chosen for filing and the ".tax" file it came from. The
// exchange stores the gateway's correlation identifier in it, possibly many
// times during a filing; each rewrite keeps whatever the user saved to the
// file in the meantime.
#pragma once

#include "filing/core/DocumentStore.h"
#include "model/TTaxDocument.h"
#include "platform/core/FileStamp.h"

#include <string>

class TFiledDocument : public TDocumentStore {
public:
  TTaxDocument& Document() override { return Doc; }
  std::string Path() const override { return FilePath; }
  bool StoreCorrelationID(const std::string& id, std::string& failure) override;

  // Loads a ".tax" document. Only a document that loaded is ever rewritten;
  // a refused or broken one keeps what was read in memory. TInOutError from
  // the model is passed on, as for any load.
  bool Load(const std::string& path, std::string& refusal);
  // A file that is not a ".tax" document was chosen: nothing is rewritten.
  void Choose(const std::string& path);

  // Writes the document with the identifier to the file it was loaded from,
  // atomically. When the file changed on disk since it was loaded or last
  // written here, it is read again first and only the identifier is set, so
  // edits saved elsewhere are kept. Does nothing when no ".tax" was loaded.
  bool SaveTaxDocument(const std::string& id, std::string& failure);

private:
  TTaxDocument Doc;
  std::string FilePath;
  bool TaxLoaded = false;
  TFileStamp Stamp;
};
