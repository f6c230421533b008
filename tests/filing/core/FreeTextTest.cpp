/*
 * Checks how free text becomes the Line elements of a return. WrapLines breaks a text with CR LF
 * at a fixed width; AddFreeTextLines escapes the text, cuts it at 80 characters and adds a Line
 * child for each resulting line, and writing the tree must not escape those values again.
 * Characters such as the percent sign are expected as xx and their decimal code, here xx37.
 */
#include "filing/core/FreeText.h"
#include "filing/core/TXMLObject.h"

#include <gtest/gtest.h>

namespace {

// Code 163 in this code page, hence the xx163 expected below.
const std::string Pound = "\xA3";  // Windows-1252

std::string Repeat(char c, int n) { return std::string(std::size_t(n), c); }

std::vector<std::string> LineValues(const TXMLObject& parent) {
  std::vector<std::string> values;
  for (const auto& child : parent.Children) {
    EXPECT_EQ(child->Name, "Line");
    values.push_back(child->Value);
  }
  return values;
}

}  // namespace

TEST(FreeText, WrapLines) {
  struct Case {
    std::string Text;
    int Width;
    std::string Wrapped;
  };
  const std::string a80 = Repeat('a', 80);
  const Case cases[] = {
      {Repeat('a', 161), 80, a80 + "\r\n" + a80 + "\r\na"},
      {Repeat('a', 160), 80, a80 + "\r\n" + a80 + "\r\n"},  // an exact multiple ends in CR LF
      {a80, 80, a80},
      {Repeat('a', 81), 80, a80 + "\r\na"},
      {"", 80, ""},
      {"ab\r\ncd", 3, "ab\r\r\n\ncd\r\n"},  // line ends are ordinary characters
      {"abcdef", 0, "abcdef"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLines(c.Text, c.Width), c.Wrapped) << c.Text;
}

// In the case with abc, that word and its CR LF take 5 of the first 80 characters, which leaves 75
// for the y's.
TEST(FreeText, LinesOfTheReturn) {
  struct Case {
    TStringList Text;
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      {{}, {}},
      {{""}, {""}},
      {{"Hello & welcome", "it's 50%"}, {"Hello &amp; welcome", "it&apos;s 50xx37"}},
      {{Repeat('x', 100)}, {Repeat('x', 80), Repeat('x', 20)}},
      // The cut falls between the CR and the LF that end the line.
      {{Repeat('x', 79)}, {Repeat('x', 79), "", ""}},
      // Earlier lines move the cuts of later ones: the text is cut as a whole.
      {{"abc", Repeat('y', 80)}, {"abc", Repeat('y', 75), Repeat('y', 5)}},
      {{"one\rtwo\nthree"}, {"one", "two", "three"}},
  };
  for (const auto& c : cases) {
    TXMLObject parent("AdditionalInformation");
    AddFreeTextLines(parent, c.Text);
    EXPECT_EQ(LineValues(parent), c.Lines) << c.Text;
  }
}

// The width counts escaped characters: 78 a's and the 5 of an escaped ampersand make 83, so the
// cut moves back to 78, while 75 and 5 make exactly 80 and stay together.
TEST(FreeText, ACutNeverSplitsTheEscapeOfACharacter) {
  struct Case {
    std::string Line;
    std::vector<std::string> Lines;
  };
  const Case cases[] = {
      {Repeat('a', 78) + "&b", {Repeat('a', 78), "&amp;b"}},
      {Repeat('a', 76) + "'", {Repeat('a', 76), "&apos;"}},
      {Repeat('a', 77) + Pound + "5", {Repeat('a', 77), "xx1635"}},
      {Repeat('a', 79) + ";", {Repeat('a', 79), "xx59"}},
      {Repeat('a', 75) + "&b", {Repeat('a', 75) + "&amp;", "b"}},  // fits: cut where it was
  };
  for (const auto& c : cases) {
    TXMLObject parent("AdditionalInformation");
    AddFreeTextLines(parent, {c.Line});
    EXPECT_EQ(LineValues(parent), c.Lines) << c.Line;
  }
}

TEST(FreeText, LinesAreEscapedOnceWhenWritten) {
  TXMLObject root("?xml", "version=\"1.0\"?");
  TXMLObject& sa100 = root.AddChild("SA100");
  // Makes the writer escape plain values such as the second line. The first was already escaped
  // when AddFreeTextLines stored it, and a second pass would escape the ampersand of its entity
  // again.
  sa100.Escape = true;
  TXMLObject& info = sa100.AddChild("AdditionalInformationMainReturnOtherInfo");
  AddFreeTextLines(info, {"Smith & Sons (1990)"});
  info.AddValue("Line", "Extra reliefs being claimed (re 23.5) = 12.00");
  EXPECT_EQ(root.AsText(),
            "<?xml version=\"1.0\"?>\r\n"
            "\t<SA100>\r\n"
            "\t\t<AdditionalInformationMainReturnOtherInfo>\r\n"
            "\t\t\t<Line>Smith &amp; Sons xx401990xx41</Line>\r\n"
            "\t\t\t<Line>Extra reliefs being claimed xx40re 23.5xx41 xx61 12.00</Line>\r\n"
            "\t\t</AdditionalInformationMainReturnOtherInfo>\r\n"
            "\t</SA100>\r\n");
}
