// Feeds arbitrary bytes to the reply parser, as the gateway or a chosen file
// might. Whatever tree comes of them must keep every Parent right, answer the
// reply handlers' searches, and write out text that parses again.
#include "filing/core/TXMLObject.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void CheckParents(const TXMLObject& root) {
  std::vector<const TXMLObject*> todo{&root};
  while (!todo.empty()) {
    const TXMLObject* e = todo.back();
    todo.pop_back();
    for (const auto& child : e->Children) {
      if (child->Parent != e) std::abort();
      todo.push_back(child.get());
    }
  }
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
  return 0;
}
