/*
 * Puts each string through both the yes-or-no check and the message function; a refused one must
 * also name its cause, while for an accepted one the message is not looked at.
 */
#include "model/CorrelationID.h"

#include <gtest/gtest.h>

TEST(CorrelationID, OnlyShortRunsOfPlainCharactersPass) {
  struct Case {
    std::string ID;
    bool Valid;
    const char* Reason;  // a part of the message for a refused one
  };
  const Case cases[] = {
      {"C1A2", true, ""},
      {"0123456789ABCDEF0123456789abcdef", true, ""},
      {"", true, ""},  // what a submission and a list request carry
      {"a-b_c.d:e", true, ""},
      {std::string(255, 'F'), true, ""},
      {std::string(256, 'F'), false, "longer than 255 characters"},
      {"A B", false, "the character with code 32"},
      {"x\r\ny", false, "the character with code 13"},
      {"&amp;", false, "the character \"&\""},
      {"a/b", false, "the character \"/\""},
      {"caf\xE9", false, "the character \"\xE9\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidCorrelationID(c.ID), c.Valid) << c.ID;
    const std::string problem = CorrelationIDProblem(c.ID);
    if (c.Valid) continue;
    // Only a fragment has to match, so the wording around it may change without touching the
    // table.
    EXPECT_NE(problem.find(c.Reason), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\r'), std::string::npos) << "a message stays on one line";
  }
}
