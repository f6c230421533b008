// Feeds arbitrary bytes to the reply parser, as the gateway or a chosen file
// might. Whatever tree comes of them must keep every Parent right, answer the
// reply handlers' searches, and write out text that parses again. Read as a
// reply, the tree is refused or lies within the reply depth.
#include "filing/core/TReplyBuffer.h"
#include "filing/core/TXMLObject.h"

#include <string>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The depth of the deepest element below root.
int CheckParents(const TXMLObject& root) {
  struct TAt {
    const TXMLObject* Element;
    int Depth;
  };
  int deepest = 0;
  std::vector<TAt> todo{{&root, 0}};
  while (!todo.empty()) {
    const TAt at = todo.back();
    todo.pop_back();
    deepest = std::max(deepest, at.Depth);
    for (const auto& child : at.Element->Children) {
      if (child->Parent != at.Element) std::abort();
      todo.push_back({child.get(), at.Depth + 1});
    }
  }
  return deepest;
}

void Search(const TXMLObject& reply) {
  for (const char* name :
       {"Qualifier", "Function", "CorrelationID", "GovTalkErrors", "StatusReport"})
    if (const TXMLObject* e = reply.FindByName(name)) e->Children.Count();
  if (const TXMLObject* endPoint = reply.FindByName("ResponseEndPoint"))
    endPoint->GetAttribute("PollInterval");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TXMLObject reply("SubmissionResponse");
  reply.LoadFromString(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckParents(reply);
  Search(reply);

  TXMLObject copy("SubmissionResponse");
  copy.LoadFromString(reply.AsText());
  CheckParents(copy);

  TReplyBuffer buffer;
  buffer.Append(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string refusal;
  if (const auto read = buffer.Parse("SubmissionResponse", refusal)) {
    if (CheckParents(*read) > MaxReplyDepth) std::abort();
    Search(*read);
  } else if (refusal.empty()) {
    std::abort();
  }
  return 0;
}
