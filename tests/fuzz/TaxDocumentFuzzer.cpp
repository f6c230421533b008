// Feeds arbitrary bytes to the document loader. Whatever loads must save, and
// what it saves must load back and save to the same bytes.
#include "model/TTaxDocument.h"
#include "platform/core/TInOutError.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {
std::string Saved(TTaxDocument& doc) {
  return doc.SaveToBytes();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  TTaxDocument doc;
  std::string refusal;
  try {
    if (!doc.Load(in, refusal)) return 0;
  } catch (const TInOutError&) {
    return 0;
  }
  const std::string first = Saved(doc);
  std::ostringstream report;
  doc.Report(report);

  std::istringstream again(first);
  TTaxDocument reloaded;
  if (!reloaded.Load(again, refusal) || Saved(reloaded) != first) std::abort();
  return 0;
}
