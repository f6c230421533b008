/*
 * Checks the text of the messages sent to the gateway to submit, poll, delete and list. Sample
 * derives the values from settings and a document, BuildMessage turns them into a tree, and the
 * tree's text is compared with expected texts put together from shared parts. Further tests cover
 * the mark for the test server, the escaping of typed values, the cleaning of the key reference
 * and the use of the values as they stand when a message is built.
 */
#include "LibXml.h"
#include "MessageLines.h"
#include "TreeDump.h"
#include "filing/core/Envelope.h"
#include "filing/core/FilingSettings.h"
#include "model/TTaxDocument.h"

#include <gtest/gtest.h>

namespace {

// The user "U1" with password "pw", reference "12/345-678 90", document
// identifier "ABC", channel "1234", through the document and the settings.
TEnvelopeValues Sample(bool testServer) {
  TFilingSettings settings;
  settings.UseTestServer = testServer;
  settings.ChannelID = "1234";
  settings.EnvelopeNamespace = DefaultEnvelopeNamespace;
  TTaxDocument document;
  document.PersonalDetails.OfficialUse = "12/345-678 90";
  document.CorrelationID = "ABC";
  // Settings and document must be filled before this call, which derives the values from them. The
  // login and the identifier to delete are then set on the result by hand.
  TEnvelopeValues v = EnvelopeValuesFor(settings, document);
  v.UserID = "U1";
  v.Password = "pw";
  v.DeleteCorrelationID = "D7E8";
  return v;
}

std::string Text(TMessageKind kind, const TEnvelopeValues& values) {
  return BuildMessage(kind, values)->AsText();
}

// The messages in their parts, each part as it is written.
std::string Head(std::initializer_list<std::string> details) {
  // The caller's lines go between Class and the end of MessageDetails, the only part of the head
  // that differs between messages. The text stops just after the opening Keys tag, so a key and
  // the closing Keys tag have to follow.
  std::string out = CrLfLines({
      "<?xml version=\"1.0\"?>",
      "\t<GovTalkMessage xmlns=\"http://www.govtalk.gov.uk/CM/envelope\">",
      "\t\t<EnvelopeVersion>1.0</EnvelopeVersion>",
      "\t\t<Header>",
      "\t\t\t<MessageDetails>",
      "\t\t\t\t<Class>IR-SA-2001</Class>",
  });
  out += CrLfLines(details);
  return out + CrLfLines({
      "\t\t\t</MessageDetails>",
      "\t\t\t<SenderDetails>",
      "\t\t\t\t<IDAuthentication>",
      "\t\t\t\t\t<SenderID>U1</SenderID>",
      "\t\t\t\t\t<Authentication>",
      "\t\t\t\t\t\t<Method>clear</Method>",
      "\t\t\t\t\t\t<Role>principal</Role>",
      "\t\t\t\t\t\t<Value>pw</Value>",
      "\t\t\t\t\t</Authentication>",
      "\t\t\t\t</IDAuthentication>",
      "\t\t\t</SenderDetails>",
      "\t\t</Header>",
      "\t\t<GovTalkDetails>",
      "\t\t\t<Keys>",
  });
}

// Poll, delete and list write the attribute with spaces around the equals sign. The submission
// writes it without them and so spells out its own key line. Both mean the same in XML, but the
// comparison is of text.
const std::string SpacedKey = CrLfLines({
    "\t\t\t\t<Key Type = \"UTR\">1234567890</Key>",
    "\t\t\t</Keys>",
});

// Only the submission and the delete request carry this part. It leaves GovTalkDetails open, which
// EmptyBody then closes.
const std::string Routing = CrLfLines({
    "\t\t\t<TargetDetails>",
    "\t\t\t\t<Organisation>IR</Organisation>",
    "\t\t\t</TargetDetails>",
    "\t\t\t<ChannelRouting>",
    "\t\t\t\t<Channel>",
    "\t\t\t\t\t<Name>1234</Name>",
    "\t\t\t\t\t<Product>Fiscora 2001</Product>",
    "\t\t\t\t\t<Version>7.0</Version>",
    "\t\t\t\t</Channel>",
    "\t\t\t</ChannelRouting>",
});

const std::string EmptyBody = CrLfLines({
    "\t\t</GovTalkDetails>",
    "\t\t<Body></Body>",
    "\t</GovTalkMessage>",
});

// The expected texts are built when the program starts, in the order they are defined in this
// file. Head's parts and the shared constants above must therefore stay above the texts that use
// them.
const std::string TestPoll = Head({
    "\t\t\t\t<Qualifier>poll</Qualifier>",
    "\t\t\t\t<Function>submit</Function>",
    "\t\t\t\t<CorrelationID>ABC</CorrelationID>",
    "\t\t\t\t<Transformation>XML</Transformation>",
    "\t\t\t\t<GatewayTest>1</GatewayTest>",
}) + SpacedKey + EmptyBody;

const std::string LivePoll = Head({
    "\t\t\t\t<Qualifier>poll</Qualifier>",
    "\t\t\t\t<Function>submit</Function>",
    "\t\t\t\t<CorrelationID>ABC</CorrelationID>",
    "\t\t\t\t<Transformation>XML</Transformation>",
}) + SpacedKey + EmptyBody;

// A new submission leaves its CorrelationID empty although the sample document holds ABC, so an
// identifier from an earlier filing must not slip into it.
const std::string LiveSubmission = Head({
    "\t\t\t\t<Qualifier>request</Qualifier>",
    "\t\t\t\t<Function>submit</Function>",
    "\t\t\t\t<TransactionID></TransactionID>",
    "\t\t\t\t<AuditID></AuditID>",
    "\t\t\t\t<CorrelationID></CorrelationID>",
    "\t\t\t\t<Transformation>XML</Transformation>",
}) + CrLfLines({
    "\t\t\t\t<Key Type=\"UTR\">1234567890</Key>",
    "\t\t\t</Keys>",
}) + Routing + EmptyBody;

// The identifier here is D7E8, the one set for deletion, and not the document's own ABC.
const std::string LiveDelete = Head({
    "\t\t\t\t<Qualifier>request</Qualifier>",
    "\t\t\t\t<Function>delete</Function>",
    "\t\t\t\t<CorrelationID>D7E8</CorrelationID>",
    "\t\t\t\t<Transformation>XML</Transformation>",
}) + SpacedKey + Routing + EmptyBody;

// The one message here whose body is not empty, so it closes GovTalkDetails itself and does not
// use EmptyBody. Its dates are written day first, and like the poll it has no routing part.
const std::string LiveDataRequest = Head({
    "\t\t\t\t<Qualifier>request</Qualifier>",
    "\t\t\t\t<Function>list</Function>",
    "\t\t\t\t<CorrelationID></CorrelationID>",
    "\t\t\t\t<Transformation>XML</Transformation>",
}) + SpacedKey + CrLfLines({
    "\t\t</GovTalkDetails>",
    "\t\t<Body>",
    "\t\t\t<StartDate>01/01/1999</StartDate>",
    "\t\t\t<EndDate>05/04/2002</EndDate>",
    "\t\t\t<StartTime>00:00:00</StartTime>",
    "\t\t\t<EndTime>23:59:59</EndTime>",
    "\t\t</Body>",
    "\t</GovTalkMessage>",
});

}  // namespace

TEST(Envelope, TheFourMessagesAsWritten) {
  struct Case {
    const char* What;
    TMessageKind Kind;
    bool TestServer;
    // A reference is enough, since the expected texts live as long as the program.
    const std::string& Golden;
  };
  const Case cases[] = {
      {"poll, test server", TMessageKind::SubmissionPoll, true, TestPoll},
      {"poll", TMessageKind::SubmissionPoll, false, LivePoll},
      {"submission request", TMessageKind::SubmissionRequest, false, LiveSubmission},
      {"delete request", TMessageKind::DeleteRequest, false, LiveDelete},
      {"list request", TMessageKind::DataRequest, false, LiveDataRequest},
  };
  for (const Case& c : cases) {
    const std::string text = Text(c.Kind, Sample(c.TestServer));
    EXPECT_EQ(Visible(text), Visible(c.Golden)) << c.What;
    // Equal texts alone would not show that the expected text is well formed, so libxml reads each
    // message as well.
    std::vector<TLibXmlElement> elements;
    std::string error;
    EXPECT_TRUE(ReadWithLibXml(text, elements, error)) << c.What << ": " << error;
  }
}

TEST(Envelope, TheTestServerMarksEveryMessageRightAfterTransformation) {
  for (const TMessageKind kind : {TMessageKind::SubmissionRequest, TMessageKind::SubmissionPoll,
                                  TMessageKind::DeleteRequest, TMessageKind::DataRequest}) {
    const std::string text = Text(kind, Sample(true));
    // The searched text runs over the line end after Transformation, so the mark must be on the
    // very next line and not merely somewhere in the message.
    EXPECT_NE(text.find("\t\t\t\t<Transformation>XML</Transformation>\r\n"
                        "\t\t\t\t<GatewayTest>1</GatewayTest>\r\n"),
              std::string::npos)
        << int(kind);
    EXPECT_EQ(Text(kind, Sample(false)).find("GatewayTest"), std::string::npos) << int(kind);
  }
}

TEST(Envelope, AnEmptyPasswordStillGivesItsElement) {
  TEnvelopeValues v = Sample(false);
  v.Password = "";
  EXPECT_NE(Text(TMessageKind::SubmissionPoll, v).find("\t\t\t\t\t\t<Value></Value>\r\n"),
            std::string::npos);
}

// Typed values are escaped: they cannot close an element or open another.
TEST(Envelope, TypedValuesCannotChangeTheMessage) {
  TEnvelopeValues v = Sample(false);
  v.UserID = "a&b<c>";
  // Unescaped, this password would end its Value element early and open a second Role.
  v.Password = "p&q</Value><Role>x";
  const std::string text = Text(TMessageKind::SubmissionRequest, v);
  EXPECT_NE(text.find("<SenderID>a&amp;b&lt;c&gt;</SenderID>"), std::string::npos);
  EXPECT_NE(text.find("<Value>p&amp;q&lt;/Value&gt;&lt;Role&gt;x</Value>"), std::string::npos);

  std::vector<TLibXmlElement> typed, plain;
  std::string error;
  ASSERT_TRUE(ReadWithLibXml(text, typed, error)) << error;
  ASSERT_TRUE(ReadWithLibXml(LiveSubmission, plain, error)) << error;
  // Asserted before the loop, because plain is indexed by the positions of typed. Equal counts,
  // depths and names show that the typed values added, removed or moved no element.
  ASSERT_EQ(typed.size(), plain.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(typed[i].Depth, plain[i].Depth);
    EXPECT_EQ(typed[i].Name, plain[i].Name);
    // Reading undoes the escaping, so these two elements must give back exactly what was typed.
    // The text of the other elements is not compared here.
    if (typed[i].Name == "SenderID") {
      EXPECT_EQ(typed[i].Text, v.UserID);
    } else if (typed[i].Name == "Value") {
      EXPECT_EQ(typed[i].Text, v.Password);
    }
  }
}

// Slash, hyphen and space are removed, but a dot stays, as A.1 shows. A reference of spaces alone
// gives an empty key.
TEST(Envelope, TheKeyIsTheReferenceWithoutItsSeparators) {
  struct Case {
    const char* OfficialUse;
    const char* Key;
  };
  const Case cases[] = {
      {"12/345-678 90", "1234567890"}, {"1234567890", "1234567890"}, {"  ", ""}, {"A.1", "A.1"}};
  for (const Case& c : cases) EXPECT_EQ(KeyReference(c.OfficialUse), c.Key) << c.OfficialUse;
}

// Each message is built anew from the values of the moment.
TEST(Envelope, APollCarriesTheDocumentsIdentifierOfTheMoment) {
  TEnvelopeValues v = Sample(false);
  // Sample has already taken ABC from the document, so finding F00D in the poll shows that the
  // builder reads the values it is handed.
  v.CorrelationID = "F00D";
  const auto poll = BuildMessage(TMessageKind::SubmissionPoll, v);
  ASSERT_NE(poll->FindByName("CorrelationID"), nullptr);
  EXPECT_EQ(poll->FindByName("CorrelationID")->Value, "F00D");
  EXPECT_EQ(poll->FindByName("Body")->Children.Count(), 0);
}
