/*
 * Builds the names and paths of the message copies and writes each one with owner-only access.
 * CopyPath joins the prefix from BasePath to the name from CopyName, and the Save functions take
 * the finished path. They run their write through Reported, which turns a file error into false
 * and a reason. A request also has its password taken out of the tree while it is being written.
 */
#include "MessageCopies.h"

#include "filing/core/Receipts.h"
#include "filing/core/TXMLObject.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Strings.h"
#include "platform/core/TInOutError.h"

#include <utility>

namespace {

constexpr std::string_view DocumentSuffix = ".tax";

struct TCopyName {
  const char* Stem;
  bool Numbered;
};

// In TCopy's order.
constexpr TCopyName CopyNames[] = {
    {"SubmissionRequest", false},  {"SubmissionPoll", true},
    {"SubmissionPollManual", false}, {"DeleteRequest", true},
    {"DataRequest", false},        {"SubmissionAcknowledgement", false},
    {"SubmissionResponse", false}, {"SubmissionError", false},
    {"DeleteAcknowledge", false},  {"DeleteResponse", false},
    {"DataResponse", false},
};

// Blanks the password element for as long as it lives, and puts it back on
// every way out.
class TPasswordLeftOut {
public:
  explicit TPasswordLeftOut(TXMLObject& request) {
    TXMLObject* authentication = request.FindByName("Authentication");
    // If either element is absent, Value stays null and both swaps are skipped.
    Value = authentication ? authentication->FindByName("Value") : nullptr;
    // Saved starts empty, so this swap empties the element and the same swap in the destructor
    // restores it.
    if (Value) std::swap(Saved, Value->Value);
  }
  ~TPasswordLeftOut() {
    if (Value) std::swap(Saved, Value->Value);
  }
  TPasswordLeftOut(const TPasswordLeftOut&) = delete;
  TPasswordLeftOut& operator=(const TPasswordLeftOut&) = delete;

private:
  TXMLObject* Value = nullptr;
  std::string Saved;
};

// Only TInOutError becomes a result; another exception passes on to the caller. Success clears the
// reason, so none is left over from an earlier call.
template <class F> bool Reported(F&& write, std::string& failure) {
  try {
    write();
    failure.clear();
    return true;
  } catch (const TInOutError& e) {
    failure = e.what();
    return false;
  }
}

}  // namespace

std::string CopyName(TCopy copy, int number) {
  // The enumerator's value is the index, so a new TCopy needs its row at the same position in
  // CopyNames.
  const TCopyName& name = CopyNames[int(copy)];
  return std::string(name.Stem) + (name.Numbered ? std::to_string(number) : "") + ".xml";
}

std::string BasePath(std::string_view documentPath) {
  // Without this check the subtraction below would wrap round for a path shorter than the suffix.
  if (documentPath.size() < DocumentSuffix.size()) return std::string(documentPath);
  const std::size_t stem = documentPath.size() - DocumentSuffix.size();
  if (!SameText(documentPath.substr(stem), DocumentSuffix)) return std::string(documentPath);
  // "smith.TAX" has 9 characters, so stem is 5 and the prefix is "smith"; CopyPath then gives
  // "smithDataResponse.xml", with no separator added.
  return std::string(documentPath.substr(0, stem));
}

std::string CopyPath(std::string_view basePath, TCopy copy, int number) {
  return std::string(basePath) + CopyName(copy, number);
}

bool SaveRequestCopy(TXMLObject& request, const std::string& path, std::string& failure) {
  // The guard must outlive the write. It is destroyed after Reported has finished, or while an
  // exception passes through.
  const TPasswordLeftOut blank(request);
  return Reported([&] { request.SaveToFile(path, TFileAccess::OwnerOnly); }, failure);
}

bool SaveReplyCopy(const TXMLObject& reply, const std::string& path, std::string& failure) {
  return Reported([&] { reply.SaveToFile(path, TFileAccess::OwnerOnly); }, failure);
}

bool SaveSessionPage(const std::string& path, const TStringList& receiptLines,
                     std::string& failure) {
  return Reported(
      [&] { WriteFileAtomically(path, SessionPageText(receiptLines), TFileAccess::OwnerOnly); },
      failure);
}
