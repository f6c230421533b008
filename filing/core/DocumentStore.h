// The document being filed, as the exchange sees it.
#pragma once

#include <string>

class TTaxDocument;

class TDocumentStore {
public:
  virtual ~TDocumentStore() = default;
  virtual TTaxDocument& Document() = 0;
  // The chosen file; "" before any.
  virtual std::string Path() const = 0;
  // Sets the document's correlation identifier and rewrites the ".tax" file
  // when one was loaded. False with the reason when the identifier is refused
  // (nothing changes) or the file could not be written.
  virtual bool StoreCorrelationID(const std::string& id, std::string& failure) = 0;
};
