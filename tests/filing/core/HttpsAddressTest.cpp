/*
 * Runs a table of addresses through HttpsAddressProblem, where an empty result means the address
 * is accepted.
 */
#include "filing/core/HttpsAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpsAddress, AcceptsOnlyAbsoluteHttpsAddresses) {
  struct Case {
    const char* Url;
    bool Accepted;
  };
  // A scheme in capitals, a port and a user part pass; a missing host fails even when a port
  // follows, as does a space or line break in the path.
  const Case cases[] = {
      {"https://gateway.test/submission", true},
      {"HTTPS://gateway.test", true},
      {"https://127.0.0.1:8443/poll?id=1", true},
      {"https://user@gateway.test/", true},
      {"http://gateway.test/submission", false},
      {"ftp://gateway.test/", false},
      {"//gateway.test/poll", false},
      {"/submission/poll", false},
      {"gateway.test", false},
      {"https://", false},
      {"https:///poll", false},
      {"https://:443/poll", false},
      {"https://gateway.test/a b", false},
      {"https://gateway.test/\r\nHost: elsewhere", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpsAddressProblem(c.Url).empty(), c.Accepted) << c.Url;
}

}  // namespace
