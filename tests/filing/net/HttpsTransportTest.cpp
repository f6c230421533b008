#include "LoopbackGateway.h"
#include "TestPki.h"
#include "filing/net/THttpsTransport.h"
#include "tests/filing/core/ExchangeRig.h"
#include "tests/filing/core/GatewayReplies.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslError>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

const std::string Password = "pa55&<word>";  // as the rig's login types it

// The exchange over the real transport to a loopback gateway; timers are
// fired by hand once a request has ended.
struct TNetRig {
  explicit TNetRig(const QSslCertificate& served = TestPki().Localhost, bool trustTestAuthority = true,
                   int transferTimeout = 10000)
      : Gateway(served, TestPki().Key),
        Transport(trustTestAuthority ? QList<QSslCertificate>{TestPki().Authority} : QList<QSslCertificate>{},
                  transferTimeout),
        Rig(Gateway.Url("/submission"), Transport) {}

  // Runs send and waits until the request it posted has ended.
  void Await(const std::function<void()>& send) {
    QSignalSpy ended(&Transport, &THttpsTransport::RequestEnded);
    send();
    if (ended.isEmpty()) {
      ASSERT_TRUE(ended.wait(20000)) << Rig.Display.Log;
    }
  }
  void Submit() { Await([this] { Rig.Exchange.SendSubmissionRequest(); }); }
  void Fire(TFilingTimer timer) {
    ASSERT_TRUE(Rig.Timers.Armed.count(timer)) << Rig.Display.Log;
    Await([this, timer] { Rig.Exchange.TimerFired(timer); });
  }
  int Count(const std::string& line) const {
    return int(std::count(Rig.Display.Log.begin(), Rig.Display.Log.end(), line));
  }

  TLoopbackGateway Gateway;
  THttpsTransport Transport;
  TExchangeRig Rig;
};

TAnswer Reply(const TReplyShape& shape) {
  TAnswer answer;
  answer.Body = ReplyText(shape);
  return answer;
}

// An error reply as the gateway sends it, with HTTP status 500.
TAnswer GatewayError() {
  TReplyShape error = Shape("error", "submit");
  error.Body = "<GovTalkErrors><Error><Text>Authentication failure</Text></Error></GovTalkErrors>";
  TAnswer answer = Reply(error);
  answer.Status = 500;
  return answer;
}

// Records whether anything connected: a refused address must never be reached.
struct TPlainListener {
  TPlainListener() { server.listen(QHostAddress::LocalHost, 0); }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
  }
  bool Reached() const { return server.hasPendingConnections(); }
  QTcpServer server;
};

TEST(HttpsExchange, FilesEndToEnd) {
  TNetRig net;
  net.Gateway.Rule = [&](const TRecordedRequest& request) {
    if (request.Qualifier == "request" && request.Function == "submit")
      return Reply(WithEndPoint(Shape("acknowledgement", "submit"), net.Gateway.Url("/poll")));
    if (request.Qualifier == "poll")
      return Reply(WithEndPoint(Shape("response", "submit"), net.Gateway.Url("/delete")));
    return Reply(WithEndPoint(Shape("response", "delete"), net.Gateway.Url("/done")));
  };
  net.Submit();
  net.Fire(TFilingTimer::Poll);
  net.Fire(TFilingTimer::SubmissionResponse);
  const TExchangeRig& rig = net.Rig;
  EXPECT_TRUE(rig.Timers.Armed.empty());
  EXPECT_TRUE(rig.Prompts.Messages.empty());

  ASSERT_EQ(net.Gateway.Requests.size(), 3u);
  const char* const paths[] = {"/submission", "/poll", "/delete"};
  for (std::size_t i = 0; i < 3; ++i) {
    const TRecordedRequest& request = net.Gateway.Requests[i];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Path, paths[i]);
    EXPECT_EQ(request.UserAgent, "Fiscora 2001");
    EXPECT_NE(request.Body.find("<Value>pa55&amp;&lt;word&gt;</Value>"), std::string::npos);
  }
  EXPECT_EQ(net.Gateway.Requests[2].Function, "delete");
  EXPECT_NE(net.Gateway.Requests[2].Body.find("<CorrelationID>C0FFEE0123456789</CorrelationID>"),
            std::string::npos);

  for (const char* copy : {"SubmissionRequest.xml", "SubmissionAcknowledgement.xml", "SubmissionPoll2.xml",
                           "SubmissionResponse.xml", "DeleteRequest1.xml", "DeleteResponse.xml"})
    EXPECT_TRUE(rig.HasCopy(copy)) << copy;
  TStringList taxLines;
  taxLines.SetText(ReadFileBytes(rig.TaxPath));
  EXPECT_EQ(taxLines[2], "C0FFEE0123456789");

  const std::string page = rig.Display.Session.Text();
  const auto response = page.find("Inland Revenue Internet Filing Response");
  const auto receipt = page.find("Inland Revenue Internet Filing Receipt");
  ASSERT_NE(response, std::string::npos);
  ASSERT_NE(receipt, std::string::npos);
  EXPECT_LT(response, receipt);

  EXPECT_EQ(net.Count("SSL IS ON"), 3);
  EXPECT_EQ(net.Count("Request complete"), 3);
  for (const auto& entry : std::filesystem::directory_iterator(rig.Folder.Path))
    EXPECT_EQ(ReadFileBytes(entry.path().string()).find("pa55"), std::string::npos) << entry.path();
  for (const std::string& line : rig.Display.Log) EXPECT_EQ(line.find("pa55"), std::string::npos) << line;
}

// A server the transport cannot verify gets nothing: the handshake fails,
// the reason is logged and the filing stops.
TEST(HttpsExchange, RefusesAServerItCannotVerify) {
  struct Case {
    const char* Name;
    QSslCertificate Served;
    bool TrustTestAuthority;
    QSslError::SslError Error;
  };
  const TTestPki& pki = TestPki();
  const Case cases[] = {
      {"unknown authority", pki.Localhost, false, QSslError::UnableToGetLocalIssuerCertificate},
      {"self-signed", pki.SelfSigned, true, QSslError::SelfSignedCertificate},
      {"wrong host", pki.OtherHost, true, QSslError::HostNameMismatch},
      {"expired", pki.Expired, true, QSslError::CertificateExpired},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TNetRig net(c.Served, c.TrustTestAuthority);
    net.Gateway.Rule = [](const TRecordedRequest&) { return Reply(Shape("acknowledgement", "submit")); };
    net.Submit();
    EXPECT_TRUE(net.Gateway.Requests.empty());
    const std::string why = QSslError(c.Error).errorString().toStdString();
    const TStringList& log = net.Rig.Display.Log;
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& line) { return line.find(why) != std::string::npos; }),
              1)
        << log;  // said once, in the reason the request failed with
    EXPECT_EQ(net.Count("Request complete"), 0);
    EXPECT_TRUE(net.Rig.Timers.Armed.empty());
  }
}

// How the transport takes what the gateway does: a reply with a body is
// dispatched whatever its status; anything else is logged and abandoned, and
// a gateway that fell silent or broke its reply off is explained to the user.
TEST(HttpsExchange, TakesEachKindOfAnswer) {
  TPlainListener plain;
  TReplyShape padded = Shape("acknowledgement", "submit");
  padded.Body = "<Padding>" + std::string(50000, 'p') + "</Padding>";

  struct Case {
    const char* Name;
    std::function<TAnswer(TLoopbackGateway&)> Answer;
    int TransferTimeout;
    const char* Logged;
    bool Dispatched;
    bool PollArmed;
    const char* Told = nullptr;  // in the time-out advice
  };
  auto status = [](int code, TAnswer answer) {
    answer.Status = code;
    return answer;
  };
  auto redirect = [](std::string to) {
    TAnswer answer;
    answer.Status = 307;
    answer.Headers = {{"Location", QByteArray::fromStdString(to)}};
    return answer;
  };
  const Case cases[] = {
      {"500 with an error body", [&](auto&) { return GatewayError(); }, 10000,
       "Received SUBMISSION_ERROR", true, false},
      {"401", [&](auto&) {
         TAnswer answer = status(401, TAnswer{});
         answer.Headers = {{"WWW-Authenticate", "Basic realm=\"gateway\""}};
         return answer;
       }, 10000, "Need server authentication", false, false},
      {"500 without a body", [&](auto&) { return status(500, TAnswer{}); }, 10000, "Gateway", false, false},
      {"no answer in time", [&](auto&) {
         TAnswer answer;
         answer.Silent = true;
         return answer;
       }, 300, "Operation canceled", false, false, "did not answer in time"},
      {"body cut short", [&](auto&) {
         TAnswer answer = Reply(Shape("acknowledgement", "submit"));
         answer.CutShort = true;
         return answer;
       }, 10000, "closed", false, false, "broke off before its end"},
      {"reply in many parts", [&](auto&) {
         TAnswer answer = Reply(padded);
         answer.Parts = 9;
         return answer;
       }, 10000, "Received SUBMISSION_ACKNOWLEDGEMENT", true, true},
      {"307 to the same origin", [&](TLoopbackGateway& gateway) { return redirect(gateway.Url("/moved")); },
       10000, "Received SUBMISSION_ACKNOWLEDGEMENT", true, true},
      {"307 to http", [&](auto&) { return redirect(plain.Url("/moved")); }, 10000, "is not an https address",
       false, false},
      {"http endpoint", [&](auto&) { return Reply(WithEndPoint(Shape("acknowledgement", "submit"), plain.Url("/poll"))); },
       10000, "ResponseEndPoint is refused", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TNetRig net(TestPki().Localhost, true, c.TransferTimeout);
    net.Gateway.Queue.push_back(c.Answer(net.Gateway));
    net.Gateway.Rule = [](const TRecordedRequest&) { return Reply(Shape("acknowledgement", "submit")); };
    net.Submit();
    EXPECT_TRUE(net.Rig.Display.Logged(c.Logged)) << net.Rig.Display.Log;
    EXPECT_EQ(net.Count("Request complete"), c.Dispatched ? 1 : 0) << net.Rig.Display.Log;
    EXPECT_EQ(net.Rig.Timers.Armed.count(TFilingTimer::Poll), c.PollArmed ? 1u : 0u);
    EXPECT_FALSE(plain.Reached());
    ASSERT_EQ(net.Rig.Prompts.TimeOuts.size(), c.Told ? 1u : 0u);
    if (c.Told) {
      EXPECT_NE(net.Rig.Prompts.TimeOuts[0].find(c.Told), std::string::npos) << net.Rig.Prompts.TimeOuts[0];
    }
  }
}

TEST(HttpsExchange, AnErrorReplyGivesTheErrorReceipt) {
  TNetRig net;
  net.Gateway.Queue.push_back(GatewayError());
  net.Submit();
  EXPECT_NE(net.Rig.Display.Session.Text().find("Number of gateway errors: 1<BR>"), std::string::npos);
  EXPECT_TRUE(net.Rig.HasCopy("SubmissionError.xml"));
}

// Posting again aborts the request in flight; the aborted one is never
// dispatched nor reported.
TEST(HttpsExchange, AnAbortedRequestIsNeverDispatched) {
  TNetRig net;
  TAnswer silent;
  silent.Silent = true;
  net.Gateway.Queue.push_back(silent);
  net.Gateway.Rule = [](const TRecordedRequest&) { return Reply(Shape("acknowledgement", "submit")); };
  QSignalSpy recorded(&net.Gateway, &TLoopbackGateway::RequestRecorded);
  net.Rig.Exchange.SendSubmissionRequest();
  ASSERT_TRUE(recorded.wait(20000));
  net.Submit();
  EXPECT_EQ(net.Gateway.Requests.size(), 2u);
  EXPECT_EQ(net.Count("Request complete"), 1);
  EXPECT_FALSE(net.Rig.Display.Logged("Operation canceled"));
  EXPECT_EQ(net.Rig.Timers.Armed.count(TFilingTimer::Poll), 1u);
}

// The time-out advice is modal, and its event loop delivers what the ended
// request still had queued: nothing of it reaches the log after the stop.
TEST(HttpsExchange, NothingOfAnEndedRequestIsLoggedAfterTheStop) {
  TNetRig net(TestPki().Localhost, true, 300);
  TAnswer silent;
  silent.Silent = true;
  net.Gateway.Queue.push_back(silent);
  int lateEvents = 0;
  net.Rig.Prompts.WhileTimeOutShown = [&] {
    for (QNetworkReply* reply : net.Transport.findChildren<QNetworkReply*>()) {
      ++lateEvents;
      emit reply->metaDataChanged();
      emit reply->encrypted();
      emit reply->requestSent();
      emit reply->readyRead();
    }
  };
  net.Submit();
  ASSERT_EQ(lateEvents, 1);
  ASSERT_EQ(net.Gateway.Requests.size(), 1u);
  const std::vector<std::string> log = {
      "Sending SUBMISSION_REQUEST",
      "Sending request " + net.Gateway.Url("/submission"),
      "Connecting to localhost",
      "State Changed",
      "SSL IS ON",
      std::to_string(net.Gateway.Requests[0].Body.size()) + " bytes sent.",
      "Operation canceled",
      "The Government Gateway did not answer in time, so the program stopped waiting for its "
      "reply; the filing stops here"};
  EXPECT_EQ(std::vector<std::string>(net.Rig.Display.Log.begin(), net.Rig.Display.Log.end()), log);
}

TEST(HttpsExchange, TheTransportPostsOnlyToHttpsAddresses) {
  TPlainListener plain;
  TNetRig net;
  for (const std::string& url : {plain.Url("/submission"), std::string("/submission"), std::string("https://")}) {
    net.Await([&] { net.Transport.Post(url, "<x/>"); });
    EXPECT_TRUE(net.Rig.Display.Logged("Not sent: ")) << url;
  }
  EXPECT_FALSE(plain.Reached());
}

}  // namespace
