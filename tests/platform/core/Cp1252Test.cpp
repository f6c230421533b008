/*
 * Checks conversion between Windows-1252 and UTF-8 both ways, with a question mark for whatever
 * cannot be converted.
 */
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, TheSymbolsOfTheCodePage) {
  EXPECT_EQ(Cp1252ToUtf8("\xA3" "12"), "\u00A3" "12");
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("\x92"), "\u2019");
  EXPECT_EQ(Cp1252ToUtf8("\xFF"), "\u00FF");
  EXPECT_EQ(Utf8ToCp1252("\u00A3" "5 \u20AC"), "\xA3" "5 \x80");
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // Zero is left out, but the five bytes Windows-1252 leaves undefined are in, so they must
  // survive too.
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, WhatTheCodePageLacksBecomesAQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("\u0100x"), "?x");           // Latin A with macron
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // an emoji, four bytes
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");            // cut short
  EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");         // not UTF-8 at all
}
