#include "DiskCopy.h"

#include "platform/core/TInOutError.h"

void TDiskCopy::Remember(const std::string& path, TTaxDocument& doc) {
  Path = path;
  Stamp = StampOf(path);
  CorrelationID = doc.CorrelationID;
  Bytes = doc.SaveToBytes();
}

// Compared as the documents they load to, not as bytes: the filing program's
// rewrite of a file read in an older layout differs in many lines, yet holds
// the same document.
TDiskChange TDiskCopy::TakeChanges(TTaxDocument& doc) const {
  const TFileStamp now = StampOf(Path);
  if (now == Stamp || now == TFileStamp{}) return TDiskChange::None;
  TTaxDocument onDisk;
  try {
    std::string refusal;
    if (!onDisk.LoadFromFile(Path, refusal)) return TDiskChange::Other;
  } catch (const TInOutError&) {
    return TDiskChange::Other;
  }
  TDiskChange change = TDiskChange::None;
  if (onDisk.CorrelationID != CorrelationID) {
    doc.CorrelationID = onDisk.CorrelationID;
    onDisk.CorrelationID = CorrelationID;
    change = TDiskChange::Identifier;
  }
  return onDisk.SaveToBytes() == Bytes ? change : TDiskChange::Other;
}
