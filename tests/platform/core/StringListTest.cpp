/*
 * Checks that SetText splits at CR LF, LF or a lone CR, and that Text() ends each line in CR LF.
 */
#include "platform/core/TStringList.h"

#include <gtest/gtest.h>

TEST(StringList, TextSplitsAtEveryKindOfLineEnd) {
  TStringList list;
  list.SetText("one\r\ntwo\nthree\rfour\r\n");
  EXPECT_EQ(list, (TStringList{"one", "two", "three", "four"}));
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
  // An empty line in the middle is an item, but a missing last line end loses nothing.
  list.SetText("a\r\n\r\nb");
  EXPECT_EQ(list, (TStringList{"a", "", "b"}));
  list.SetText("");
  EXPECT_TRUE(list.Empty());
}
