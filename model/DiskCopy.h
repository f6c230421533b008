// What a document's file held when its window last read or wrote it, so that
// a save over it can tell what another program wrote there since: the filing
// program stores the gateway's correlation identifier in the same file while
// the main program keeps the document open.
#pragma once

#include "model/TTaxDocument.h"
#include "platform/core/FileStamp.h"

#include <string>

enum class TDiskChange {
  None,        // as read or written, or gone: nothing there to lose
  Identifier,  // only the correlation identifier, now taken into the document
  Other,       // anything else, or what no longer loads: a save would overwrite it
};

class TDiskCopy {
public:
  // After the document was read from the file or written to it.
  void Remember(const std::string& path, TTaxDocument& doc);
  bool Of(const std::string& path) const { return !Path.empty() && path == Path; }

  // Before a save over the file: when it changed on disk since, the
  // identifier found there is kept in the document (the filing program writes
  // nothing else), and whether anything else changed there is told.
  TDiskChange TakeChanges(TTaxDocument& doc) const;

private:
  std::string Path;
  TFileStamp Stamp;
  std::string CorrelationID;
  std::string Bytes;  // the document as saved, with CorrelationID
};
