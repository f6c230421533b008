// The body of a gateway reply while its parts arrive. Parts are joined as
// bytes and the text is read only from the whole body, so a line end or a
// character split between two parts arrives whole.
//
// A reply larger or deeper than any the gateway sends is refused rather than
// read: its bytes beyond the size limit are not even kept.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TXMLObject;

constexpr std::size_t MaxReplyBytes = 16 * 1024 * 1024;
constexpr int MaxReplyDepth = 256;  // levels of elements below the root

class TReplyBuffer {
public:
  void Clear() {
    Body.clear();
    TooLarge = false;
  }
  void Append(std::string_view part);
  std::size_t Size() const { return Body.size(); }
  bool Empty() const { return Body.empty() && !TooLarge; }

  // The reply text: the body's lines, each followed by CR LF; "" for an empty body.
  std::string Text() const;

  // The reply parsed into a new root so named; none, with the reason in
  // refusal, when it is larger than MaxReplyBytes or nested deeper than
  // MaxReplyDepth.
  std::unique_ptr<TXMLObject> Parse(std::string rootName, std::string& refusal) const;

private:
  std::string Body;
  bool TooLarge = false;
};
