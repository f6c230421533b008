#include "TreeDump.h"
#include "filing/core/FreeText.h"
#include "filing/core/TReplyBuffer.h"
#include "filing/core/TXMLObject.h"

#include <gtest/gtest.h>

namespace {

// A list reply as the gateway sends it: UTF-8, CR LF line ends.
const std::string ListReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<GovTalkMessage xmlns=\"http://www.govtalk.gov.uk/CM/envelope\">\r\n"
    "  <EnvelopeVersion>1.0</EnvelopeVersion>\r\n"
    "  <Header>\r\n"
    "    <MessageDetails>\r\n"
    "      <Class>IR-SA-2001</Class>\r\n"
    "      <Qualifier>response</Qualifier>\r\n"
    "      <Function>list</Function>\r\n"
    "      <CorrelationID></CorrelationID>\r\n"
    "      <ResponseEndPoint PollInterval=\"10\">https://gw.example/poll</ResponseEndPoint>\r\n"
    "      <GatewayTimestamp>2001-05-14T10:23:45.000</GatewayTimestamp>\r\n"
    "    </MessageDetails>\r\n"
    "  </Header>\r\n"
    "  <GovTalkDetails><Keys/></GovTalkDetails>\r\n"
    "  <!-- two submissions found -->\r\n"
    "  <Body>\r\n"
    "    <StatusReport>\r\n"
    "      <StatusRecord>\r\n"
    "        <TimeStamp>2001-05-10T09:00:00</TimeStamp>\r\n"
    "        <CorrelationID>1A2B3C4D5E6F</CorrelationID>\r\n"
    "        <Status>SUBMISSION_RESPONSE \xC2\xA3 0 &amp; done</Status>\r\n"
    "      </StatusRecord>\r\n"
    "      <StatusRecord>\r\n"
    "        <TimeStamp>2001-05-11T09:00:00</TimeStamp>\r\n"
    "        <CorrelationID>99AA</CorrelationID>\r\n"
    "        <Status>SUBMISSION_ERROR</Status>\r\n"
    "      </StatusRecord>\r\n"
    "    </StatusReport>\r\n"
    "  </Body>\r\n"
    "</GovTalkMessage>\r\n";

}  // namespace

TEST(XmlParse, TheSubsetTheRepliesUse) {
  struct Case {
    const char* Text;
    const char* Tree;
  };
  const Case cases[] = {
      {"<A><B>1</B><B>2</B></A>", "SubmissionResponse\n  A\n    B = '1'\n    B = '2'\n"},
      // The inner A ends the outer one; the inner finds no end tag and loses its text.
      {"<A><A>1</A></A>", "SubmissionResponse\n  A\n    A = ' '\n"},
      {"<R><X/><Y a=\"1\" /></R>",
       "SubmissionResponse\n  R\n    X = ' '\n    Y [a=\"1\" ] = ' '\n"},
      {"<?xml version=\"1.0\"?>\r\n<A>x</A>", "?xml [version=\"1.0\"?]\n  A = 'x'\n"},
      {"<R><?pi data?></R>", "SubmissionResponse\n  R\n    ?pi [data?] = ' '\n"},
      {"<A>Smith &amp; Sons &#163;</A>", "SubmissionResponse\n  A = 'Smith &amp; Sons &#163;'\n"},
      {"<A>before<B>1</B>after</A>", "SubmissionResponse\n  A\n    B = '1'\n"},
      {"<A>  x \r\n</A>", "SubmissionResponse\n  A = '  x \\r\\n'\n"},
      {"<A></A>", "SubmissionResponse\n  A\n"},
      {"just text", "SubmissionResponse = 'just text'\n"},
      {"<R><A>1</A\r\n><AB>2</AB\t></R>", "SubmissionResponse\n  R\n    A = '1'\n    AB = '2'\n"},
      {"<R><A>1</AB></A></R>", "SubmissionResponse\n  R\n    A\n      /AB = ' '\n"},
      // An element never closed runs to the next start of its name, or is empty.
      {"<R><A>1<A>2</R>", "SubmissionResponse\n  R\n    A = '1'\n"},
      {"<R><A>1<B>2</B></R>", "SubmissionResponse\n  R\n    A = ' '\n    B = '2'\n"},
      // A stray end tag is stepped over.
      {"<R><A>1</A></X><B>2</B></R>", "SubmissionResponse\n  R\n    A = '1'\n    B = '2'\n"},
      // A "<" that never closes ends its range.
      {"<R><A>1</A><B</R><C>3</C>", "SubmissionResponse\n  R\n    A = '1'\n  C = '3'\n"},
      {"<R><!-- a b --><!--x--><A>1</A></R>",
       "SubmissionResponse\n  R\n    !-- = ' a b '\n    !--x-- = 'x'\n    A = '1'\n"},
      {"<R><!-- 1 > 0 --></R>", "SubmissionResponse\n  R\n    !-- = ' 1 > 0 '\n"},
      {"<R><!-- never closed <A>1</A></R>",
       "SubmissionResponse\n  R\n    !-- = ' never closed <A>1</A>'\n"},
      {"<R><![CDATA[x <y> z]]><A>1</A></R>",
       "SubmissionResponse\n  R\n    ![CDATA[x = 'x <y> z'\n    A = '1'\n"},
      {"<Key Type = \"UTR\">123</Key>", "SubmissionResponse\n  Key [Type = \"UTR\"] = '123'\n"},
      {"", "SubmissionResponse\n"},
      {"<", "SubmissionResponse\n"},
      {"<>", "SubmissionResponse\n   = ' '\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.Text), c.Tree) << Visible(c.Text);
}

TEST(XmlParse, AReplyIsSearchedByName) {
  TXMLObject reply("DataResponse");
  reply.LoadFromString(ListReply);
  EXPECT_EQ(reply.Name, "?xml");
  EXPECT_EQ(reply.GetAttribute("encoding"), "UTF-8");
  EXPECT_EQ(reply.FindByName("qualifier")->Value, "response");
  EXPECT_EQ(reply.FindByName("CorrelationID")->Value, "");
  EXPECT_EQ(reply.FindByName("ResponseEndPoint")->GetAttribute("PollInterval"), "10");
  EXPECT_EQ(reply.FindByName("Keys")->Value, " ");

  const TXMLObject* report = reply.FindByName("StatusReport");
  ASSERT_NE(report, nullptr);
  ASSERT_EQ(report->Children.Count(), 2);
  EXPECT_EQ(report->Children[0].FindByName("Status")->Value,
            "SUBMISSION_RESPONSE \xA3 0 &amp; done");
  EXPECT_EQ(report->Children[1].FindByName("CorrelationID")->Value, "99AA");
}

TEST(XmlParse, WrittenTreesReadBackEqual) {
  auto built = NewMessageRoot();
  TXMLObject& envelope = built->AddElement("GovTalkMessage", "", "xmlns=\"urn:envelope\"");
  TXMLObject& details = envelope.AddChild("Header").AddChild("MessageDetails");
  details.AddValue("Qualifier", "request");
  details.AddValue("CorrelationID", "");
  details.AddValue("Blanks", "  two  ");
  details.AddValue("Channel", "1");  // a prefix of its parent's sibling below
  envelope.AddChild("GovTalkDetails").AddChild("Keys").AddElement("Key", "123", "Type = \"UTR\"");
  TXMLObject& routing = envelope.AddChild("ChannelRouting").AddChild("Channel");
  routing.AddValue("Product", "Fiscora 2001");
  routing.AddValue("Name", "Caf\xE9 \xA3 5");
  envelope.AddChild("Body").AddChild("Empty");

  TXMLObject back("reply");
  back.LoadFromString(built->AsText());
  EXPECT_EQ(Dump(back), Dump(*built));

  // A parsed reply written and read again is the same tree, comments and all.
  TXMLObject reply("reply");
  reply.LoadFromString(ListReply);
  TXMLObject again("reply");
  again.LoadFromString(reply.AsText());
  EXPECT_EQ(Dump(again), Dump(reply));
  EXPECT_EQ(again.AsText(), reply.AsText());
}

TEST(XmlParse, WrittenFreeTextReadsBackAsItsLines) {
  auto root = NewMessageRoot();
  TXMLObject& info = root->AddChild("SA100").AddChild("Info");
  AddFreeTextLines(info, {"Line one & two", std::string(100, 'x')});
  TXMLObject back("reply");
  back.LoadFromString(root->AsText());
  EXPECT_EQ(Dump(back), Dump(*root));
}

TEST(XmlParse, AReplyInManyPartsGivesTheTreeOfOnePiece) {
  TReplyBuffer whole;
  whole.Append(ListReply);
  const std::string expected = Parsed(whole.Text());

  // Split anywhere: inside a tag name, between CR and LF, inside the two bytes of "£".
  for (std::size_t at = 0; at <= ListReply.size(); ++at) {
    TReplyBuffer parts;
    parts.Append(std::string_view(ListReply).substr(0, at));
    parts.Append(std::string_view(ListReply).substr(at));
    ASSERT_EQ(Parsed(parts.Text()), expected) << "split at " << at;
  }
  for (const std::size_t size : {1, 3, 7, 64}) {
    TReplyBuffer parts;
    for (std::size_t at = 0; at < ListReply.size(); at += size)
      parts.Append(std::string_view(ListReply).substr(at, size));
    EXPECT_EQ(Parsed(parts.Text()), expected) << "parts of " << size;
  }
}

TEST(XmlParse, TheReplyTextEndsEveryLineInCrLf) {
  TReplyBuffer buffer;
  EXPECT_EQ(buffer.Text(), "");
  buffer.Append("<A>1</A>\n<B>");
  buffer.Append("2</B>\r");
  buffer.Append("\n<C/>");
  EXPECT_EQ(buffer.Size(), 23u);
  EXPECT_EQ(buffer.Text(), "<A>1</A>\r\n<B>2</B>\r\n<C/>\r\n");
  buffer.Clear();
  EXPECT_EQ(buffer.Text(), "");
}

// Each element's end lies past everything it holds: searched for afresh at
// every level, a deep nest took minutes.
TEST(XmlParse, ADeepNestParsesWholeAndQuickly) {
  constexpr int Depth = 20000;
  std::string text;
  for (int i = 0; i < Depth; ++i) text += "<E" + std::to_string(i) + ">";
  text += "x";
  for (int i = Depth - 1; i >= 0; --i) text += "</E" + std::to_string(i) + ">";

  TXMLObject reply("reply");
  reply.LoadFromString(text);
  const TXMLObject* e = &reply;
  for (int i = 0; i < Depth; ++i) {
    ASSERT_EQ(e->Children.Count(), 1) << i;
    e = &e->Children[0];
    ASSERT_EQ(e->Name, "E" + std::to_string(i));
  }
  EXPECT_EQ(e->Value, "x");
  EXPECT_EQ(e->Depth(), Depth);
  EXPECT_EQ(reply.FindByName("e19999"), e);

  // The same nest with every element left open, and with one name throughout.
  std::string open = text.substr(0, text.find('x'));
  TXMLObject unclosed("reply");
  unclosed.LoadFromString(open);
  EXPECT_NE(unclosed.FindByName("E19999"), nullptr);

  std::string same;
  for (int i = 0; i < Depth; ++i) same += "<A>";
  same += "x";
  for (int i = 0; i < Depth; ++i) same += "</A>";
  TXMLObject nested("reply");
  nested.LoadFromString(same);
  // The first end tag closes the outer A; each inner A runs to the next start.
  ASSERT_GE(nested.Children.Count(), 2);
  const TXMLObject& outer = nested.Children[0];
  EXPECT_EQ(outer.Name, "A");
  EXPECT_EQ(outer.Children.Count(), Depth / 2);
  EXPECT_EQ(outer.Children[0].Value, "");
  EXPECT_EQ(outer.Children[Depth / 2 - 1].Value, " ");
  EXPECT_EQ(nested.Children[1].Name, "/A");  // a stray end tag after one stepped over
}

// Depth is counted as the tree nests, not by start tags: elements left open
// or named alike lie side by side and never make a reply too deep.
TEST(XmlParse, AReplyIsReadWithinItsDepth) {
  const auto nest = [](int levels, const std::string& bottom = "x") {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += "<N" + std::to_string(i) + ">";
      close = "</N" + std::to_string(i) + ">" + close;
    }
    return open + bottom + close;
  };
  std::string open, same;
  for (int i = 0; i < 2000; ++i) open += "<E" + std::to_string(i) + ">";
  for (int i = 0; i < 2000; ++i) same += "<A>";
  same += "x";
  for (int i = 0; i < 2000; ++i) same += "</A>";
  struct Case {
    const char* Name;
    std::string Text;
    bool Read;
  };
  const Case cases[] = {
      {"at the limit", "<?xml version=\"1.0\"?>\r\n" + nest(MaxReplyDepth), true},
      {"a level deeper", "<?xml version=\"1.0\"?>\r\n" + nest(MaxReplyDepth + 1), false},
      {"deeper still", nest(20000), false},
      {"a leaf one level deeper", nest(MaxReplyDepth, "<L/>"), false},
      {"a comment one level deeper", nest(MaxReplyDepth, "<!-- x -->"), false},
      {"left open", open, true},
      {"one name", same, true},
  };
  for (const Case& c : cases) {
    TReplyBuffer buffer;
    buffer.Append(c.Text);
    std::string refusal = "before";
    const auto reply = buffer.Parse("SubmissionResponse", refusal);
    EXPECT_EQ(reply != nullptr, c.Read) << c.Name;
    if (c.Read) {
      EXPECT_EQ(refusal, "") << c.Name;
    } else {
      EXPECT_EQ(refusal, "The reply is refused: its elements are nested more than 256 levels deep")
          << c.Name;
    }
  }
  TReplyBuffer read;
  read.Append(nest(MaxReplyDepth));
  std::string refusal;
  const auto reply = read.Parse("SubmissionResponse", refusal);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->FindByName("N255")->Depth(), MaxReplyDepth);
  EXPECT_EQ(reply->FindByName("N255")->Value, "x");
}

// Bytes beyond the limit are not kept; the next reply starts afresh.
TEST(XmlParse, AReplyLargerThanTheLimitIsRefused) {
  TReplyBuffer buffer;
  const std::string part(1024 * 1024, 'p');
  for (std::size_t size = 0; size < MaxReplyBytes; size += part.size()) buffer.Append(part);
  std::string refusal;
  EXPECT_NE(buffer.Parse("SubmissionResponse", refusal), nullptr);
  buffer.Append("x");
  EXPECT_EQ(buffer.Parse("SubmissionResponse", refusal), nullptr);
  EXPECT_EQ(refusal, "The reply is refused: it is larger than 16 MB");
  EXPECT_FALSE(buffer.Empty());
  EXPECT_EQ(buffer.Size(), 0u);
  buffer.Clear();
  EXPECT_TRUE(buffer.Empty());
  buffer.Append("<A>1</A>");
  EXPECT_NE(buffer.Parse("SubmissionResponse", refusal), nullptr);
}
