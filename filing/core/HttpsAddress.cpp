/*
 * Tests an address for emptiness, blanks, the https scheme and a host, in that order, and returns
 * the first problem found.
 */
#include "HttpsAddress.h"

#include "platform/core/Strings.h"

#include <algorithm>

std::string HttpsAddressProblem(std::string_view url) {
  if (url.empty()) return "no address is given";
  const std::string shown(url);
  if (std::any_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= ' ' || c == 0x7F; }))
    return "\"" + shown + "\" holds a blank or a control character";
  constexpr std::string_view scheme = "https://";
  if (!SameText(url.substr(0, scheme.size()), scheme)) return "\"" + shown + "\" is not an https address";
  const std::string_view rest = url.substr(scheme.size());
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty() || authority.front() == ':') return "\"" + shown + "\" names no host";
  return "";
}
