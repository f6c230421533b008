/*
 * Drives an exchange with the Government Gateway from the submission to the delete, over a fake
 * transport and with timers fired by hand. A test sends a request, hands the transport a reply,
 * then looks at what was posted, shown, logged, stored or armed. The usual path is submission,
 * acknowledgement, polls, response and delete; an acknowledgement or a response arms a timer, and
 * the next request goes out when a test fires it. An acknowledgement writes its CorrelationID into
 * the document, in memory and on disk, while a response leaves the document's identifier alone.
 */
#include "ExchangeRig.h"
#include "GatewayReplies.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::string Server = "https://gateway.test/submission";

class GatewayExchange : public ::testing::Test {
protected:
  // Declared before the rig, which is built with it, and the rig before the Exchange reference
  // into it: members are initialised in the order of declaration.
  TFakeTransport Transport;
  TExchangeRig Rig{Server, Transport};
  TGatewayExchange& Exchange = Rig.Exchange;

  void Answer(const TReplyShape& shape) { Transport.Answer(ReplyText(shape)); }
  // Fires a timer without waiting, but only one the exchange has armed. A failed ASSERT leaves
  // just this helper, so the test then goes on without the request the timer would have sent.
  void Fire(TFilingTimer timer) {
    ASSERT_TRUE(Rig.Timers.Armed.count(timer));
    Exchange.TimerFired(timer);
  }
  std::string DocumentOnDisk() const { return ReadFileBytes(Rig.TaxPath); }
};

// What each reply shape leads to: the message shown (or none), the line that
// names the handler (or none) and the timer armed (or none).
TEST_F(GatewayExchange, DispatchesEachReplyShape) {
  struct Case {
    const char* Name;
    std::string Body;
    const char* Message;
    const char* Received;
    std::optional<TFilingTimer> Armed;
  };
  const char* const unknownQualifier = "An unknown qualifier was received from the Government Gateway";
  const char* const unknownAck = "The program received an unknown acknowledgement from the Gateway.";
  const char* const noQualifier = "No Qualifier tag was found in the Inland Revenue message";
  // The qualifier is compared exactly, so a capital letter or a leading blank makes it unknown,
  // while a text without one gets a message of its own. A response with the function foo leads to
  // no message, handler or timer, yet one with no function is taken as the submission's.
  const Case cases[] = {
      {"empty", "", "An empty response was received from the Government Gateway", nullptr, {}},
      {"plain text", "Service unavailable", noQualifier, nullptr, {}},
      {"html", "<html><body><h1>502 Bad Gateway</h1></body></html>", noQualifier, nullptr, {}},
      {"other case", ReplyText(Shape("Acknowledgement", "submit")), unknownQualifier, nullptr, {}},
      {"leading blank", ReplyText(Shape(" acknowledgement", "submit")), unknownQualifier, nullptr, {}},
      {"ack list", ReplyText(Shape("acknowledgement", "list")), unknownAck, nullptr, {}},
      {"ack no function", ReplyText(Shape("acknowledgement", std::nullopt)), unknownAck, nullptr, {}},
      {"ack submit", ReplyText(Shape("acknowledgement", "submit")), nullptr,
       "Received SUBMISSION_ACKNOWLEDGEMENT", TFilingTimer::Poll},
      {"ack delete", ReplyText(Shape("acknowledgement", "delete")), nullptr, "Received DELETE_ACKNOWLEDGE",
       TFilingTimer::Delete},
      {"response foo", ReplyText(Shape("response", "foo")), nullptr, nullptr, {}},
      {"response no function", ReplyText(Shape("response", std::nullopt)), nullptr,
       "Received SUBMISSION_RESPONSE", TFilingTimer::SubmissionResponse},
      {"response delete", ReplyText(Shape("response", "delete")), nullptr, "Received DELETE_RESPONSE", {}},
      {"error", ReplyText(Shape("error", "submit")), nullptr, "Received SUBMISSION_ERROR", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeTransport transport;
    TExchangeRig rig(Server, transport);
    rig.Exchange.SendSubmissionRequest();
    transport.Answer(c.Body);
    EXPECT_EQ(rig.Prompts.Messages, c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
    EXPECT_TRUE(rig.Display.Logged("Request complete"));
    // Logged finds part of a line, so the bare word shows that no handler was named at all in the
    // cases that expect none.
    EXPECT_EQ(rig.Display.Logged("Received "), c.Received != nullptr);
    if (c.Received) {
      EXPECT_TRUE(rig.Display.Logged(c.Received));
    }
    std::map<TFilingTimer, int> armed;
    // The armed value is the wait in seconds; 1 is the interval Shape gives a reply unless a test
    // changes it.
    if (c.Armed) armed[*c.Armed] = 1;
    EXPECT_EQ(rig.Timers.Armed, armed);
  }
}

TEST_F(GatewayExchange, SubmissionGoesToTheServerWithoutThePasswordInItsCopy) {
  Exchange.SendSubmissionRequest();
  ASSERT_EQ(Transport.Posts.size(), 1u);
  EXPECT_EQ(Transport.Posts[0].Url, Server);
  // The password goes out with its XML characters escaped. The copy is searched for the first four
  // characters only, which read the same escaped or not, so either form would be found.
  EXPECT_NE(Transport.Posts[0].Body.find("<Value>pa55&amp;&lt;word&gt;</Value>"), std::string::npos);
  EXPECT_EQ(Rig.CopyText("SubmissionRequest.xml").find("pa55"), std::string::npos);
  EXPECT_TRUE(Rig.Display.Logged("Sending SUBMISSION_REQUEST"));
}

// The tree's Windows-1252 text goes out as UTF-8, once.
TEST_F(GatewayExchange, AMessageIsPostedAsUtf8) {
  // The byte EB becomes the two bytes C3 AB; converting twice would give C3 83 C2 AB, which the
  // search below would miss. ShowLogin has to run before the request, as it takes the typed name
  // into the login.
  Rig.Prompts.Typed.UserID = "Zo\xEB";
  ASSERT_TRUE(Exchange.ShowLogin());
  Exchange.SendSubmissionRequest();
  ASSERT_EQ(Transport.Posts.size(), 1u);
  EXPECT_NE(Transport.Posts[0].Body.find("<SenderID>Zo\xC3\xAB</SenderID>"), std::string::npos)
      << Transport.Posts[0].Body;
}

TEST_F(GatewayExchange, AcknowledgementStoresTheIdentifierAndPollsTheNamedEndpoint) {
  Exchange.SendSubmissionRequest();
  TReplyShape ack = Shape("acknowledgement", "submit");
  ack.EndPoint = "https://gateway.test/poll";
  ack.PollInterval = "10";
  Answer(ack);
  EXPECT_EQ(Rig.Timers.Armed, (std::map<TFilingTimer, int>{{TFilingTimer::Poll, 10}}));
  EXPECT_EQ(Exchange.Endpoint(), "https://gateway.test/poll");
  EXPECT_EQ(Rig.Document.Document().CorrelationID, "C0FFEE0123456789");
  // Loaded into a second document, so the check sees what was written to the file and not what the
  // exchange holds in memory.
  TTaxDocument onDisk;
  std::string refusal;
  ASSERT_TRUE(onDisk.LoadFromFile(Rig.TaxPath, refusal));
  EXPECT_EQ(onDisk.CorrelationID, "C0FFEE0123456789");
  EXPECT_TRUE(Rig.HasCopy("SubmissionAcknowledgement.xml"));

  // One firing sends one poll and leaves nothing armed; the next poll has to wait for the reply to
  // this one. The first poll's copy already has the number 2.
  Fire(TFilingTimer::Poll);
  ASSERT_EQ(Transport.Posts.size(), 2u);
  EXPECT_EQ(Transport.Posts[1].Url, "https://gateway.test/poll");
  EXPECT_NE(Transport.Posts[1].Body.find("<CorrelationID>C0FFEE0123456789</CorrelationID>"), std::string::npos);
  EXPECT_TRUE(Rig.HasCopy("SubmissionPoll2.xml"));
  EXPECT_TRUE(Rig.Timers.Armed.empty());
}

// Thirty polls, each acknowledged, copies numbered 2 to 31; the thirty-first
// firing shows the time-out advice and sends nothing.
TEST_F(GatewayExchange, GivesUpAfterThirtyPolls) {
  Exchange.SendSubmissionRequest();
  Answer(Shape("acknowledgement", "submit"));
  // Each acknowledgement arms the timer again, the thirtieth too, which is what makes the firing
  // after the loop possible. The posts come to 1 submission + 30 polls = 31.
  for (int poll = 1; poll <= 30; ++poll) {
    Fire(TFilingTimer::Poll);
    Answer(Shape("acknowledgement", "submit"));
  }
  EXPECT_EQ(Transport.Posts.size(), 31u);
  for (int n = 2; n <= 31; ++n) EXPECT_TRUE(Rig.HasCopy("SubmissionPoll" + std::to_string(n) + ".xml")) << n;
  EXPECT_FALSE(Rig.HasCopy("SubmissionPoll1.xml"));
  EXPECT_TRUE(Rig.Prompts.TimeOuts.empty());

  Fire(TFilingTimer::Poll);
  // The advice is shown once, with an empty opening: the sentences about silence or a broken-off
  // reply belong to failed requests, not to polls that ran out.
  EXPECT_EQ(Rig.Prompts.TimeOuts, std::vector<std::string>{""});
  EXPECT_EQ(Transport.Posts.size(), 31u);
  EXPECT_FALSE(Rig.HasCopy("SubmissionPoll32.xml"));
  EXPECT_TRUE(Rig.Timers.Armed.empty());
}

// The response arms a timer whose firing sends DeleteRequest1, and each delete acknowledgement
// arms the next try. One request and thirty retries give copies 1 to 31 and, with the submission,
// 32 posts. The firing after the last retry finds no tries left and ends in a message.
TEST_F(GatewayExchange, GivesUpAfterThirtyDeleteRetries) {
  Exchange.SendSubmissionRequest();
  Answer(Shape("response", "submit"));
  Fire(TFilingTimer::SubmissionResponse);
  EXPECT_TRUE(Rig.HasCopy("DeleteRequest1.xml"));
  // The submission was not acknowledged in this test, so the identifier in the delete can only
  // have come from the response.
  EXPECT_NE(Transport.Posts.back().Body.find("<CorrelationID>C0FFEE0123456789</CorrelationID>"),
            std::string::npos);
  for (int retry = 1; retry <= 30; ++retry) {
    Answer(Shape("acknowledgement", "delete"));
    Fire(TFilingTimer::Delete);
  }
  for (int n = 1; n <= 31; ++n) EXPECT_TRUE(Rig.HasCopy("DeleteRequest" + std::to_string(n) + ".xml")) << n;
  EXPECT_TRUE(Rig.Prompts.Messages.empty());

  Answer(Shape("acknowledgement", "delete"));
  Fire(TFilingTimer::Delete);
  EXPECT_EQ(Rig.Prompts.Messages,
            std::vector<std::string>{"The program has tried thirty times to delete the submission request"});
  EXPECT_EQ(Transport.Posts.size(), 32u);
}

// A reply that lacks what a handler needs stops it at that step: nothing is
// armed and the log names what was missing.
TEST_F(GatewayExchange, StopsWhereTheReplyLacksWhatTheHandlerNeeds) {
  struct Case {
    const char* Name;
    TReplyShape Reply;
    const char* Logged;
    // Whether the document got the identifier before the handler stopped. An acknowledgement
    // stores it before it looks at the endpoint and the interval, so trouble with either of those
    // leaves it stored; a response does not store it at all.
    bool IdentifierStored;
  };
  // Starts from a complete reply and lets each case spoil one thing, so the stop can be laid to
  // that alone.
  auto ack = [](auto change) {
    TReplyShape shape = Shape("acknowledgement", "submit");
    change(shape);
    return shape;
  };
  auto response = [](auto change) {
    TReplyShape shape = Shape("response", "submit");
    change(shape);
    return shape;
  };
  const Case cases[] = {
      {"ack without identifier", ack([](TReplyShape& s) { s.CorrelationID.reset(); }), "no CorrelationID", false},
      {"ack with a bad identifier", ack([](TReplyShape& s) { s.CorrelationID = "a b"; }),
       "The reply's CorrelationID is refused: The correlation identifier \"a b\" holds the "
       "character with code 32: only letters, digits, \"-\", \"_\", \".\" and \":\" may "
       "stand in one; the filing stops here",
       false},
      {"ack without endpoint", ack([](TReplyShape& s) { s.EndPoint.reset(); }), "no ResponseEndPoint", true},
      {"ack with an http endpoint", ack([](TReplyShape& s) { s.EndPoint = "http://gateway.test/poll"; }),
       "is not an https address", true},
      {"ack with a relative endpoint", ack([](TReplyShape& s) { s.EndPoint = "/poll"; }),
       "is not an https address", true},
      {"ack without interval", ack([](TReplyShape& s) { s.PollInterval.reset(); }), "no PollInterval", true},
      {"ack with a negative interval", ack([](TReplyShape& s) { s.PollInterval = "-5"; }),
       "PollInterval \"-5\"", true},
      {"ack with a word for interval", ack([](TReplyShape& s) { s.PollInterval = "ten"; }),
       "PollInterval \"ten\"", true},
      {"response without identifier", response([](TReplyShape& s) { s.CorrelationID.reset(); }),
       "no CorrelationID", false},
      {"response without endpoint", response([](TReplyShape& s) { s.EndPoint.reset(); }),
       "no ResponseEndPoint", false},
      {"response without interval", response([](TReplyShape& s) { s.PollInterval.reset(); }),
       "no PollInterval", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeTransport transport;
    TExchangeRig rig(Server, transport);
    rig.Exchange.SendSubmissionRequest();
    transport.Answer(ReplyText(c.Reply));
    EXPECT_TRUE(rig.Timers.Armed.empty());
    EXPECT_TRUE(rig.Display.Logged(c.Logged)) << rig.Display.Log;
    EXPECT_TRUE(rig.Display.Logged("the filing stops here"));
    // The stop is joined to its reason with a semicolon, so a reason must not bring a full stop of
    // its own.
    EXPECT_FALSE(rig.Display.Logged(".;")) << rig.Display.Log;  // each thing said once
    EXPECT_EQ(rig.Document.Document().CorrelationID, c.IdentifierStored ? "C0FFEE0123456789" : "");
    EXPECT_FALSE(rig.HasCopy("SubmissionAcknowledgement.xml"));
    // Chosen by the case's name: a new case with the word endpoint in its name also claims that
    // the address stays the configured server's.
    if (std::string(c.Name).find("endpoint") != std::string::npos) {
      EXPECT_EQ(rig.Exchange.Endpoint(), Server);
    }
  }
}

// Zero is accepted, unlike -5 or a word, but raised to 1.
TEST_F(GatewayExchange, AZeroIntervalWaitsOneSecond) {
  Exchange.SendSubmissionRequest();
  TReplyShape ack = Shape("acknowledgement", "submit");
  ack.PollInterval = "0";
  Answer(ack);
  EXPECT_EQ(Rig.Timers.Armed, (std::map<TFilingTimer, int>{{TFilingTimer::Poll, 1}}));
}

TEST_F(GatewayExchange, ManualModeOnlyShowsTheReply) {
  // In manual mode a reply is for reading only. Three qualifiers and three functions make nine
  // replies, and each is shown once and changes neither timers, endpoint, identifiers nor
  // document. The endpoint in them differs from the server's, so taking it over would be noticed.
  Exchange.ManualMode = true;
  Exchange.SendSubmissionPollManual();
  EXPECT_TRUE(Rig.HasCopy("SubmissionPollManual.xml"));
  const std::string before = DocumentOnDisk();
  int shown = 0;
  for (const char* qualifier : {"acknowledgement", "response", "error"}) {
    for (const char* function : {"submit", "delete", "list"}) {
      SCOPED_TRACE(std::string(qualifier) + "/" + function);
      Transport.Answer(ReplyText(WithEndPoint(Shape(qualifier, function), "https://gateway.test/elsewhere")));
      ASSERT_EQ(Rig.Display.ManualReplies.size(), std::size_t(++shown));
      EXPECT_EQ(Rig.Display.ManualReplies.back().rfind("<?xml version=\"1.0\"?>\r\n\t<GovTalkMessage>", 0), 0u);
      EXPECT_TRUE(Rig.Timers.Armed.empty());
      EXPECT_EQ(Exchange.Endpoint(), Server);
      EXPECT_EQ(Exchange.DeleteCorrelationID, "");
      EXPECT_EQ(Rig.Document.Document().CorrelationID, "");
      EXPECT_TRUE(Exchange.ReceiptLines.Empty());
    }
  }
  EXPECT_EQ(DocumentOnDisk(), before);
  EXPECT_FALSE(Rig.HasCopy("SubmissionAcknowledgement.xml"));
  EXPECT_FALSE(Rig.HasCopy("SubmissionResponse.xml"));
  EXPECT_TRUE(Rig.Prompts.Messages.empty());
  EXPECT_TRUE(Rig.Prompts.StatusReports.empty());
}

TEST_F(GatewayExchange, RefusesToPostToAnAddressThatIsNotHttps) {
  // An http address, one without a scheme and an empty one are refused alike, with a log line and
  // no post. The submission carries the password, so it must not travel unencrypted.
  for (const char* server : {"http://gateway.test/submission", "gateway.test/submission", ""}) {
    SCOPED_TRACE(server);
    TFakeTransport transport;
    TExchangeRig rig(server, transport);
    rig.Exchange.SendSubmissionRequest();
    EXPECT_TRUE(transport.Posts.empty());
    EXPECT_TRUE(rig.Display.Logged("Not sent: "));
  }
}

// A new submission stops an earlier filing's timers, so no stale poll can
// abort it, and goes to the configured server again.
TEST_F(GatewayExchange, ANewSubmissionStopsTheEarlierFilingsTimers) {
  Exchange.SendSubmissionRequest();
  Answer(Shape("acknowledgement", "submit"));
  // Makes sure the acknowledgement really moved the endpoint, or the later check that the post
  // went to the server would prove nothing. The address is the one Shape gives by default.
  ASSERT_EQ(Exchange.Endpoint(), "https://localhost/poll");
  Exchange.SendSubmissionRequest();
  EXPECT_TRUE(Rig.Timers.Armed.empty());
  EXPECT_EQ(Transport.Posts.back().Url, Server);
  EXPECT_EQ(Exchange.PollsLeft, FilingTries);
}

TEST_F(GatewayExchange, AReplyInManyPartsParsesAsInOne) {
  TReplyShape ack = Shape("acknowledgement", "submit");
  // More than 40000 bytes, so in parts of 4099 the reply takes at least ten, and the parser has to
  // carry its state from one to the next.
  ack.Body = "<Padding>" + std::string(40000, 'x') + "\r\n\xC2\xA3" + std::string(100, 'y') + "</Padding>";
  const std::string text = ReplyText(ack);
  Exchange.SendSubmissionRequest();
  Transport.Answer(text);
  const std::string whole = Exchange.LastReply()->AsText();
  Exchange.SendSubmissionRequest();
  Transport.Answer(text, 4099);  // parts that split the line end and the two-byte pound sign
  EXPECT_EQ(Exchange.LastReply()->AsText(), whole);
  EXPECT_TRUE(Rig.Display.Logged("Data available. Bytes: 4099"));
}

// The window is given the path of a saved file, not the text of the reply. Nothing follows a list,
// so no timer is armed.
TEST_F(GatewayExchange, ListResponseOpensTheListWindowFromItsCopy) {
  Exchange.SendDataRequest();
  ASSERT_EQ(Transport.Posts.size(), 1u);
  EXPECT_NE(Transport.Posts[0].Body.find("<Function>list</Function>"), std::string::npos);
  TReplyShape list = Shape("response", "list");
  list.Body = "<StatusReport><StatusRecord><Timestamp>t</Timestamp><CorrelationID>AB</CorrelationID>"
              "<Status>SUBMISSION_RECEIPT</Status></StatusRecord></StatusReport>";
  Answer(list);
  EXPECT_EQ(Rig.Prompts.StatusReports, std::vector<std::string>{Rig.Folder.File("returnDataResponse.xml")});
  EXPECT_NE(Rig.Display.Session.Text().find("SUBMISSION_RECEIPT"), std::string::npos);
  EXPECT_TRUE(Rig.Timers.Armed.empty());
}

// Elements nested levels deep, each named apart, a value at the bottom.
std::string Nest(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += "<N" + std::to_string(i) + ">";
    // Each closing tag goes in front of those already there, so they come out in reverse order:
    // two levels open N0 and N1, hold x, then close N1 and N0.
    close = "</N" + std::to_string(i) + ">" + close;
  }
  return open + "x" + close;
}

// A reply deeper or larger than any the gateway sends is refused with a line
// that says so and stops the exchange, as an unreadable reply does; one just
// within the limits is dispatched. The body of a reply lies two levels down.
TEST_F(GatewayExchange, RefusesRepliesTooDeepOrTooLarge) {
  // The size of the reply apart from the p's, so MaxReplyBytes - frame of them make a reply of
  // exactly the limit, and one more passes it by a byte. For the depth, Nest(254) lying two levels
  // down reaches 256, the last depth accepted, and Nest(255) reaches 257.
  const std::size_t frame = ReplyText(Shape("acknowledgement", "submit")).size() +
                            std::string("<P></P>").size();
  struct Case {
    const char* Name;
    std::string Body;
    const char* Refusal;  // none: dispatched
  };
  const Case cases[] = {
      {"256 levels", Nest(MaxReplyDepth - 2), nullptr},
      {"257 levels", Nest(MaxReplyDepth - 1), "nested more than 256 levels deep"},
      {"16 MB", "<P>" + std::string(MaxReplyBytes - frame, 'p') + "</P>", nullptr},
      {"a byte more", "<P>" + std::string(MaxReplyBytes - frame + 1, 'p') + "</P>",
       "larger than 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeTransport transport;
    TExchangeRig rig(Server, transport);
    rig.Exchange.SendSubmissionRequest();
    TReplyShape ack = Shape("acknowledgement", "submit");
    ack.Body = c.Body;
    // Sent in parts of 1048576 bytes, so the size limit has to hold for the sum of the parts, not
    // for each one.
    transport.Answer(ReplyText(ack), 1 << 20);
    if (!c.Refusal) {
      EXPECT_TRUE(rig.Display.Logged("Received SUBMISSION_ACKNOWLEDGEMENT")) << rig.Display.Log;
      EXPECT_EQ(rig.Timers.Armed.count(TFilingTimer::Poll), 1u);
      continue;
    }
    EXPECT_TRUE(rig.Display.Logged(c.Refusal)) << rig.Display.Log;
    EXPECT_TRUE(rig.Display.Logged("the filing stops here"));
    ASSERT_EQ(rig.Prompts.Messages.size(), 1u);
    EXPECT_NE(rig.Prompts.Messages[0].find(c.Refusal), std::string::npos);
    // The refusal comes before the dispatch, so no handler is named, no identifier is stored and
    // no copy of an acknowledgement is written.
    EXPECT_FALSE(rig.Display.Logged("Received "));
    EXPECT_TRUE(rig.Timers.Armed.empty());
    EXPECT_EQ(rig.Document.Document().CorrelationID, "");
    EXPECT_FALSE(rig.HasCopy("SubmissionAcknowledgement.xml"));
  }
}

// Manual mode shows a reply whatever its qualifier, but the limits are checked before that. This
// body is 256 levels deep and lies two down, which makes 258, so the reply is logged as refused
// and not shown.
TEST_F(GatewayExchange, ARefusedReplyIsNotShownInManualMode) {
  Exchange.ManualMode = true;
  Exchange.SendSubmissionPollManual();
  TReplyShape ack = Shape("acknowledgement", "submit");
  ack.Body = Nest(MaxReplyDepth);
  Transport.Answer(ReplyText(ack));
  EXPECT_TRUE(Rig.Display.ManualReplies.empty());
  EXPECT_TRUE(Rig.Display.Logged("nested more than 256 levels deep"));
}

// A gateway that falls silent or breaks its reply off leaves the user not
// knowing whether the return arrived: the time-out advice says so in plain
// words, with the correlation identifier when one was received. A list
// request's failure is only a message; a refused connection only its line.
TEST_F(GatewayExchange, SaysWhatAnExchangeThatBrokeOffMeans) {
  struct Case {
    const char* Name;
    bool Acknowledged;  // fails on the first poll, after the identifier came
    bool ListRequest;
    TReplyFailure Failure;
    std::vector<const char*> Told;  // parts of the time-out advice's opening, or of the message
  };
  const Case cases[] = {
      {"silent after the submission", false, false, TReplyFailure::NotAnswered,
       {"did not answer in time", "may have reached the gateway",
        "No correlation identifier had been received"}},
      {"cut short after the submission", false, false, TReplyFailure::CutShort,
       {"broke off before its end", "may have reached the gateway"}},
      {"silent after a poll", true, false, TReplyFailure::NotAnswered,
       {"did not answer in time", "C0FFEE0123456789, is kept in the document"}},
      {"list request", false, true, TReplyFailure::CutShort,
       {"broke off before its end", "list of submitted documents was not received"}},
      {"connection refused", false, false, TReplyFailure::Other, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeTransport transport;
    TExchangeRig rig(Server, transport);
    if (c.ListRequest) {
      rig.Exchange.SendDataRequest();
    } else {
      rig.Exchange.SendSubmissionRequest();
      // The acknowledgement stores the identifier and arms the timer, and the firing opens the
      // poll that then fails. That is why the advice can name an identifier in this case only.
      if (c.Acknowledged) {
        transport.Answer(ReplyText(Shape("acknowledgement", "submit")));
        rig.Exchange.TimerFired(TFilingTimer::Poll);
      }
    }
    transport.Fail(c.Failure, "Operation canceled");
    EXPECT_TRUE(rig.Display.Logged("Operation canceled"));
    EXPECT_TRUE(rig.Timers.Armed.empty());
    // With the connection refused nothing was sent, so there is no doubt to explain and neither
    // kind of window opens.
    if (c.Told.empty()) {
      EXPECT_TRUE(rig.Prompts.TimeOuts.empty());
      EXPECT_TRUE(rig.Prompts.Messages.empty());
      continue;
    }
    EXPECT_TRUE(rig.Display.Logged("the filing stops here"));
    // A failed list request goes to Messages, a failed filing to TimeOuts. The other list must
    // stay empty, so that the user is told in one window, not two.
    const std::vector<std::string>& shown = c.ListRequest ? rig.Prompts.Messages : rig.Prompts.TimeOuts;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(c.ListRequest ? rig.Prompts.TimeOuts.size() : rig.Prompts.Messages.size(), 0u);
    for (const char* part : c.Told) EXPECT_NE(shown[0].find(part), std::string::npos) << part << "\n" << shown[0];
  }
}

// The identifier an earlier, finished filing left in the document, and the
// one this filing's replies carry.
const std::string EarlierID = "0123456789ABCDEF";
// Has to equal the identifier Shape gives a reply, since the cases below do not set it themselves.
const std::string NewID = "C0FFEE0123456789";

// A document holding an earlier filing's identifier, submitted again and
// answered with each reply in turn; a poll is sent between when one is due.
struct TRefiling {
  // Stores the earlier identifier before submitting. An armed poll is fired before each reply, so
  // an acknowledgement followed by a response answers first the submission and then the poll. The
  // timer that the last reply arms is left for the test to fire. The check is an EXPECT because
  // Google Test's ASSERT cannot be used in a constructor.
  explicit TRefiling(const std::vector<TReplyShape>& replies) {
    std::string failure;
    EXPECT_TRUE(Rig.Document.StoreCorrelationID(EarlierID, failure)) << failure;
    Rig.Exchange.SendSubmissionRequest();
    for (const TReplyShape& reply : replies) {
      if (Rig.Timers.Armed.count(TFilingTimer::Poll)) Rig.Exchange.TimerFired(TFilingTimer::Poll);
      Transport.Answer(ReplyText(reply));
    }
  }
  // Asks before each timer whether it is armed, in the order of AllTimers, so one armed by an
  // earlier firing in the same pass would go off as well if it stands later in the list. With none
  // armed it does nothing, which the cases of an unanswered submission rely on.
  void FireAnyArmed() {
    for (const TFilingTimer timer : AllTimers)
      if (Rig.Timers.Armed.count(timer)) Rig.Exchange.TimerFired(timer);
  }
  std::vector<std::string> Log() const { return {Rig.Display.Log.begin(), Rig.Display.Log.end()}; }
  std::string IdentifierOnDisk() const {
    TTaxDocument onDisk;
    std::string refusal;
    EXPECT_TRUE(onDisk.LoadFromFile(Rig.TaxPath, refusal)) << refusal;
    return onDisk.CorrelationID;
  }

  static constexpr TFilingTimer AllTimers[] = {TFilingTimer::Poll, TFilingTimer::Delete,
                                               TFilingTimer::SubmissionResponse};
  TFakeTransport Transport;
  TExchangeRig Rig{Server, Transport};
};

// A receipt names the transaction it reports, never the earlier filing's the
// document still holds; only an acknowledgement writes the new one into the
// document, and the delete asks about the new one.
TEST(Refiling, TheReceiptNamesThisFilingsTransaction) {
  const TReplyShape ack = Shape("acknowledgement", "submit");
  const TReplyShape response = Shape("response", "submit");
  TReplyShape error = Shape("error", "submit");
  // Without an identifier of its own the error can only be reported under one that an
  // acknowledgement gave before, so an error at once leaves that place in the receipt blank.
  error.CorrelationID.reset();
  struct Case {
    const char* Name;
    std::vector<TReplyShape> Replies;
    std::string Line;  // of the receipt
    std::string Kept;  // in the document, in memory and on disk
  };
  const Case cases[] = {
      {"response at once", {response}, "CorrelationID: " + NewID, EarlierID},
      {"response after an acknowledgement", {ack, response}, "CorrelationID: " + NewID, NewID},
      {"error at once", {error}, "Correlation ID : <BR>", EarlierID},
      {"error after an acknowledgement", {ack, error}, "Correlation ID : " + NewID + "<BR>", NewID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRefiling filing(c.Replies);
    const TStringList& page = filing.Rig.Display.Session;
    EXPECT_NE(std::find(page.begin(), page.end(), c.Line), page.end()) << page.Text();
    EXPECT_EQ(page.Text().find(EarlierID), std::string::npos) << page.Text();
    EXPECT_EQ(filing.Rig.Document.Document().CorrelationID, c.Kept);
    EXPECT_EQ(filing.IdentifierOnDisk(), c.Kept);
    // Only the cases that end in a response have this timer armed. After a response at once the
    // document still holds the earlier identifier; a delete that took it from there would ask
    // about the wrong filing.
    if (filing.Rig.Timers.Armed.count(TFilingTimer::SubmissionResponse)) {
      filing.FireAnyArmed();
      const std::string& deleteRequest = filing.Transport.Posts.back().Body;
      EXPECT_NE(deleteRequest.find("<CorrelationID>" + NewID + "</CorrelationID>"),
                std::string::npos);
    }
  }
}

// The time-out advice offers only this filing's identifier: none before its
// acknowledgement, though the document holds an earlier filing's.
TEST(Refiling, TheTimeOutAdviceNamesOnlyThisFilingsIdentifier) {
  const std::string silent =
      "The Government Gateway did not answer in time, so the program stopped waiting for its "
      "reply. Your return may have reached the gateway even so. ";
  const std::string cut =
      "The Government Gateway's reply broke off before its end, so the program could not read it. "
      "Your return may have reached the gateway even so. ";
  const std::string none = "No correlation identifier had been received for it yet.";
  struct Case {
    const char* Name;
    std::vector<TReplyShape> Replies;  // before the request that fails
    TReplyFailure Failure;
    std::string Advice;
  };
  // After a poll the advice says the identifier is kept in the document. After a response at once
  // it only states the identifier, because no acknowledgement had written it there.
  const Case cases[] = {
      {"submission unanswered", {}, TReplyFailure::NotAnswered, silent + none},
      {"submission's reply broken off", {}, TReplyFailure::CutShort, cut + none},
      {"poll unanswered", {Shape("acknowledgement", "submit")}, TReplyFailure::NotAnswered,
       silent + "The correlation identifier the gateway gave it, " + NewID +
           ", is kept in the document."},
      {"delete's reply broken off after a response at once", {Shape("response", "submit")},
       TReplyFailure::CutShort,
       cut + "The correlation identifier the gateway gave it is " + NewID + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRefiling filing(c.Replies);
    // Brings the exchange to the request that is to fail: the submission itself when there was no
    // reply, a poll after an acknowledgement, the delete after a response.
    filing.FireAnyArmed();
    filing.Transport.Fail(c.Failure, "Operation canceled");
    EXPECT_EQ(filing.Rig.Prompts.TimeOuts, std::vector<std::string>{c.Advice});
    EXPECT_TRUE(filing.Rig.Prompts.Messages.empty());
  }
}

// A time-out's log tells each thing once, in order, and ends with the stop;
// nothing comes after the advice is shown.
TEST(Refiling, ATimedOutRunLogsEachThingOnceAndEndsWithTheStop) {
  const TReplyShape ack = Shape("acknowledgement", "submit");
  const std::string received = "Data available. Bytes: " + std::to_string(ReplyText(ack).size());
  struct Case {
    const char* Name;
    std::vector<TReplyShape> Replies;
    std::function<void(TRefiling&)> Then;
    std::vector<std::string> Log;
  };
  const Case cases[] = {
      {"submission unanswered", {},
       [](TRefiling& filing) {
         // These two lines are put into the log by hand, as a transport would report them while
         // sending; the fake one adds none itself, as the second case's log shows.
         filing.Transport.Events->TransportLog("Sending request " + Server);
         filing.Transport.Events->TransportLog("2345 bytes sent.");
         filing.Transport.Fail(TReplyFailure::NotAnswered, "Operation canceled");
       },
       {"Sending SUBMISSION_REQUEST", "Sending request " + Server, "2345 bytes sent.",
        "Operation canceled",
        "The Government Gateway did not answer in time, so the program stopped waiting for its "
        "reply; the filing stops here"}},
      {"polls run out", {ack},
       [&](TRefiling& filing) {
         // One try left instead of thirty: the first firing uses it up, the acknowledgement arms
         // the timer again, and the second firing gives up. The log line speaks of thirty polls
         // whatever the count was set to.
         filing.Rig.Exchange.PollsLeft = 1;
         filing.FireAnyArmed();
         filing.Transport.Answer(ReplyText(ack));
         filing.FireAnyArmed();
       },
       {"Sending SUBMISSION_REQUEST", received, "Request complete",
        "Received SUBMISSION_ACKNOWLEDGEMENT", "Sending SUBMISSION_POLL", received,
        "Request complete", "Received SUBMISSION_ACKNOWLEDGEMENT",
        "The gateway gave no outcome in thirty polls; the filing stops here"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRefiling filing(c.Replies);
    std::vector<std::string> atTheAdvice;
    // Takes the log at the moment the advice opens. When it equals the final log, the stop was
    // logged before the window opened and nothing came after it.
    filing.Rig.Prompts.WhileTimeOutShown = [&] { atTheAdvice = filing.Log(); };
    c.Then(filing);
    EXPECT_EQ(filing.Log(), c.Log);
    EXPECT_EQ(atTheAdvice, c.Log);
  }
}

// Which server is meant is not known: nothing goes out, and the user is told
// which setting to mend.
TEST_F(GatewayExchange, SendsNothingWhileTheServerChoiceIsUnknown) {
  // The server address is an https one that would be accepted, so the refusal text alone holds
  // back both requests, and each of them shows it in a message.
  TFilingSettings settings = ServerSettings(Server);
  settings.SendRefusal = "FR2001QFL.INI, [Servers] UseTestServer: \"true\" is not a whole number, so "
                        "nothing is sent until it is mended.";
  TFakeTransport transport;
  TExchangeRig rig(settings, transport);
  rig.Exchange.SendSubmissionRequest();
  rig.Exchange.SendDataRequest();
  EXPECT_TRUE(transport.Posts.empty());
  EXPECT_FALSE(rig.HasCopy("SubmissionRequest.xml"));
  EXPECT_EQ(rig.Prompts.Messages, std::vector<std::string>(2, settings.SendRefusal));
  EXPECT_TRUE(rig.Display.Logged(settings.SendRefusal));
}

TEST_F(GatewayExchange, ACancelledLoginSendsNoListRequest) {
  // A list request asks for the login first, so cancelling ends it before anything is posted.
  Rig.Prompts.LoginOK = false;
  Exchange.SendDataRequest();
  EXPECT_TRUE(Transport.Posts.empty());
  EXPECT_EQ(Exchange.Login.UserID, "ANN01");  // the earlier login stands
}

}  // namespace
