// Every message the writer produces must be well-formed XML to an independent
// parser, with the elements our tree holds and the texts the user typed.
#include "LibXml.h"
#include "TreeDump.h"
#include "filing/core/FreeText.h"
#include "filing/core/MessageText.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/XmlEscape.h"

#include <gtest/gtest.h>

namespace {

// The predefined entities the return's escaping writes, decoded.
std::string DecodeEntities(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each entity is decoded once and then skipped, so &amp;apos; becomes &apos; and not an
    // apostrophe. The step is one less than the entity's length because the loop adds the last
    // one.
    if (text.substr(i).starts_with("&amp;")) {
      out += '&';
      i += 4;
    } else if (text.substr(i).starts_with("&apos;")) {
      out += '\'';
      i += 5;
    } else {
      out += text[i];
    }
  }
  return out;
}

// What a reader of the message sees in a value, in UTF-8.
std::string DecodedValue(const TXMLObject& e) {
  // A verbatim value already holds entities and only needs decoding. This is asked first, so such
  // a value is never escaped a second time.
  if (e.Verbatim) return ToMessageBytes(DecodeEntities(e.Value));
  // Here the tree holds the raw text, so it is escaped as for writing and then decoded. Whatever
  // escaping replaces by something other than an entity stays replaced in the expectation.
  if (e.Escape) return ToMessageBytes(DecodeEntities(EscapeXmlText(e.Value)));
  return ToMessageBytes(e.Value);
}

// Our tree as libxml2 should see it: the declaration root is no element.
void Expected(const TXMLObject& e, int depth, std::vector<TLibXmlElement>& out) {
  TLibXmlElement element;
  element.Depth = depth;
  element.Name = ToMessageBytes(e.Name);
  // Only elements without children are given a text; for the others it stays empty.
  if (!e.HasChildren()) element.Text = DecodedValue(e);
  // The parent is added before its children, which gives document order, so the result can be
  // compared index by index.
  out.push_back(element);
  for (const auto& child : e.Children) Expected(*child, depth + 1, out);
}

std::vector<std::string> TypedTexts() {
  std::string everyCharacter = "\t";
  // Covers the printable codes and everything up to 255; of the control characters only the tab is
  // included. The counter is an int because a char could not reach 256.
  for (int c = 32; c < 256; ++c) everyCharacter += char(c);
  return {
      everyCharacter,
      "</Value><Injected>1</Injected><Value>",
      "<!-- x --> <![CDATA[ y ]]> <?pi?>",
      "]]>",
      "&amp; &#60; &lt;",
      "\"double\" 'single'",
      "xxxampersand XX59",
      "",
      " ",
  };
}

}  // namespace

TEST(WellFormed, MessagesWithEveryTypedCharacter) {
  for (const auto& typed : TypedTexts()) {
    auto root = NewMessageRoot();
    TXMLObject& envelope =
        root->AddElement("GovTalkMessage", "", "xmlns=\"http://www.govtalk.gov.uk/CM/envelope\"");
    TXMLObject& auth =
        envelope.AddChild("Header").AddChild("SenderDetails").AddChild("Authentication");
    auth.AddValue("Method", "clear");
    auth.AddValue("Value", typed);
    // The key and the password lie outside SA100, so the typed text is also tried where the Escape
    // flag set below was not given.
    envelope.AddChild("GovTalkDetails").AddChild("Keys").AddElement("Key", typed, "Type=\"UTR\"");
    TXMLObject& sa100 = envelope.AddChild("Body").AddElement("SA100", "", "xmlns=\"urn:sa100\"");
    sa100.Escape = true;
    sa100.AddChild("TaxPayer").AddValue("FullName", typed);
    sa100.AddValue("Empty", "");
    // Takes the text once, doubled to make longer input, and as an empty line.
    AddFreeTextLines(sa100.AddChild("AdditionalInformation"), {typed, typed + typed, ""});

    const std::string text = root->AsText();
    std::vector<TLibXmlElement> seen;
    std::string error;
    ASSERT_TRUE(ReadWithLibXml(text, seen, error)) << error << "\n" << text;

    std::vector<TLibXmlElement> expected;
    // Starts at the envelope with depth 0, because the message root stands for the declaration
    // only.
    Expected(envelope, 0, expected);
    EXPECT_EQ(seen.size(), expected.size()) << text;
    // The count above is not a fatal check, so the loop stops at the shorter list and still
    // reports the first element that differs.
    for (std::size_t i = 0; i < std::min(seen.size(), expected.size()); ++i) {
      EXPECT_EQ(seen[i].Depth, expected[i].Depth) << i << " " << expected[i].Name;
      EXPECT_EQ(seen[i].Name, expected[i].Name) << i;
      EXPECT_EQ(seen[i].Text, expected[i].Text) << i << " " << expected[i].Name;
    }
    // Index 5 is Value: GovTalkMessage, Header, SenderDetails, Authentication and Method come
    // before it. An element added ahead of it moves the index. This compares with the typed text
    // directly, without going through DecodedValue.
    EXPECT_EQ(seen[5].Text, ToMessageBytes(typed));  // the password arrives as typed
  }
}

// A reply is loaded into our tree and written out again, with a comment, a CDATA section and an
// empty element on the way. Both texts must parse to the same number of elements, here six, so the
// root's own name may not appear as one more.
TEST(WellFormed, RepliesWrittenBackStayWellFormed) {
  const std::string reply =
      "<?xml version=\"1.0\"?>\r\n"
      "<GovTalkMessage>\r\n"
      "<!-- a comment, with blanks -->\r\n"
      "<Header><Qualifier>error</Qualifier><Keys/></Header>\r\n"
      "<Body><![CDATA[raw <text> & more]]><Text>Smith &amp; Sons</Text></Body>\r\n"
      "</GovTalkMessage>\r\n";
  std::vector<TLibXmlElement> original, written;
  std::string error;
  ASSERT_TRUE(ReadWithLibXml(reply, original, error)) << error;

  TXMLObject parsed("SubmissionError");
  parsed.LoadFromString(reply);
  ASSERT_TRUE(ReadWithLibXml(parsed.AsText(), written, error)) << error << parsed.AsText();
  EXPECT_EQ(written.size(), original.size());
  // Text is the last element in document order. An ampersand escaped twice on the way would read
  // back as &amp; here.
  EXPECT_EQ(written.back().Text, "Smith & Sons");
}
