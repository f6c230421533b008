#include "filing/core/XmlEscape.h"

#include <gtest/gtest.h>

namespace {
const std::string Pound = "\xA3";  // Windows-1252
}  // namespace

TEST(XmlEscape, TheReturnsOwnEscaping) {
  struct Case {
    std::string Text, Escaped;
  };
  const Case cases[] = {
      {"A & B", "A &amp; B"},
      {"O'Neil", "O&apos;Neil"},
      {"50%", "50xx37"},
      {"a;b", "axx59b"},
      {"12/03", "12xx4703"},
      {"\\", "xx92"},
      {"&;'", "&amp;xx59&apos;"},  // the entities keep their semicolons
      {"</Value><Value>", "xx60xx47Valuexx62xx60Valuexx62"},
      {Pound + "12.50", "xx16312.50"},
      {"Caf\xE9", "Cafxx233"},
      {"xxxampersand & XXXAmpersand", "xxxampersand &amp; XXXAmpersand"},  // typed text stays
      {"Flat 2-3. Abc 09", "Flat 2-3. Abc 09"},
      {"\t\x01\x7F\x80\x9F\xA0", "\t\x01\x7F\x80\x9F\xA0"},  // controls and 127 to 160 pass
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeXmlText(c.Text), c.Escaped) << c.Text;
}

TEST(XmlEscape, EveryPunctuationMarkOfTheTable) {
  struct Case {
    char Character;
    const char* Escaped;
  };
  const Case table[] = {
      {';', "xx59"}, {'!', "xx33"},  {'"', "xx34"},    {'#', "xx35"},  {'$', "xx36"},
      {'%', "xx37"}, {'&', "&amp;"}, {'\'', "&apos;"}, {'(', "xx40"},  {')', "xx41"},
      {'*', "xx42"}, {'+', "xx43"},  {',', "xx44"},    {'/', "xx47"},  {':', "xx58"},
      {'<', "xx60"}, {'=', "xx61"},  {'>', "xx62"},    {'?', "xx63"},  {'@', "xx64"},
      {'[', "xx91"}, {'\\', "xx92"}, {']', "xx93"},    {'^', "xx94"},  {'_', "xx95"},
      {'`', "xx96"}, {'{', "xx123"}, {'|', "xx124"},   {'}', "xx125"}, {'~', "xx126"},
  };
  std::string listed;
  for (const auto& c : table) {
    EXPECT_EQ(EscapeXmlText(std::string(1, c.Character)), c.Escaped) << c.Character;
    listed += c.Character;
  }
  // Everything else up to 160 passes unchanged; everything from 161 is coded.
  for (int code = 1; code < 256; ++code) {
    const std::string one(1, char(code));
    if (listed.find(char(code)) != std::string::npos) continue;
    const std::string expected = code >= 161 ? "xx" + std::to_string(code) : one;
    EXPECT_EQ(EscapeXmlText(one), expected) << code;
  }
}

TEST(XmlEscape, PlainMarkupEscapingForEveryOtherValue) {
  EXPECT_EQ(EscapeXmlMarkup("a<b>&c\"'"), "a&lt;b&gt;&amp;c\"'");
  EXPECT_EQ(EscapeXmlMarkup("&amp;"), "&amp;amp;");  // typed text, not markup
  EXPECT_EQ(EscapeXmlMarkup("]]>"), "]]&gt;");
  EXPECT_EQ(EscapeXmlMarkup("p\xA3ss;word"), "p\xA3ss;word");
}
