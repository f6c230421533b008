// The body of a gateway reply while its parts arrive. Parts are joined as
// bytes and the text is read only from the whole body, so a line end or a
// character split between two parts arrives whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TReplyBuffer {
public:
  void Clear() { Body.clear(); }
  void Append(std::string_view part) { Body += part; }
  std::size_t Size() const { return Body.size(); }

  // The reply text: the body's lines, each followed by CR LF; "" for an empty body.
  std::string Text() const;

private:
  std::string Body;
};
