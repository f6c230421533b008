// Whole filings from the window, over HTTPS to a loopback gateway.
#include "FilingWindowRig.h"
#include "filing/net/THttpsTransport.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/THtmlView.h"
#include "tests/filing/core/GatewayReplies.h"
#include "tests/filing/net/LoopbackGateway.h"
#include "tests/filing/net/TestPki.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

TAnswer Reply(const TReplyShape& shape) {
  TAnswer answer;
  answer.Body = ReplyText(shape);
  return answer;
}

// Gateway, Transport and Rig are made in the order they are declared, and that order matters:
// Rig's settings hold Gateway's address and its window posts through Transport. They go in
// reverse, so the window is gone before the transport it uses.
class LoopbackFiling : public QtTest {
protected:
  LoopbackFiling()
      : Gateway(TestPki().Localhost, TestPki().Key), Transport({TestPki().Authority}, 10000),
        Rig({true, "", ServersIni(Gateway.Url("/submission"), "", "0")}, &Transport) {
    // Each reply names the address for the next step: /submission leads to /poll, /poll to
    // /delete, and /delete to /done. The first poll already gets the final response, so a filing
    // takes three requests.
    Gateway.Rule = [this](const TRecordedRequest& request) {
      if (request.Qualifier == "request" && request.Function == "submit")
        return Reply(WithEndPoint(Shape("acknowledgement", "submit"), Gateway.Url("/poll")));
      if (request.Qualifier == "poll")
        return Reply(WithEndPoint(Shape("response", "submit"), Gateway.Url("/delete")));
      return Reply(WithEndPoint(Shape("response", "delete"), Gateway.Url("/done")));
    };
  }

  // Runs send and waits until the request it posted has ended.
  void Await(const std::function<void()>& send) {
    // The spy has to exist before send runs, or a request that ends within send would go unseen.
    // wait is called only if nothing was recorded yet, since it waits for a further signal.
    QSignalSpy ended(&Transport, &THttpsTransport::RequestEnded);
    send();
    if (ended.isEmpty()) {
      ASSERT_TRUE(ended.wait(20000)) << Rig.Log().toStdString();
    }
  }
  // The rig's timers are fakes, so the test itself says when one runs out, and only after the
  // window has armed it.
  void Fire(TFilingTimer timer) {
    ASSERT_TRUE(Rig.Timers.Armed.count(timer)) << Rig.Log().toStdString();
    Await([this, timer] { Rig.Window->Exchange().TimerFired(timer); });
  }
  void FileAReturn() {
    Rig.Prompts.Answers = {TPrompts::TAnswer::Yes};
    Await([this] { Rig.Window->Submittaxdocument1Click(); });
    Fire(TFilingTimer::Poll);
    Fire(TFilingTimer::SubmissionResponse);
  }

  TFormatSettingsScope Formats;
  TLoopbackGateway Gateway;
  THttpsTransport Transport;
  TFilingWindowRig Rig;
};

TEST_F(LoopbackFiling, FilesAReturnAndKeepsThePasswordOutOfEveryFileAndTheLog) {
  const std::string tax = Rig.ChooseTaxFile("return.tax");
  FileAReturn();

  ASSERT_EQ(Gateway.Requests.size(), 3u);
  EXPECT_EQ(Gateway.Requests[2].Function, "delete");
  EXPECT_TRUE(Rig.Dialogs().Messages.empty());
  TStringList taxLines;
  taxLines.SetText(ReadFileBytes(tax));
  EXPECT_EQ(taxLines[2], "C0FFEE0123456789");
  const QString session = Rig.Window->findChild<THtmlView*>("htmlvResponse")->toPlainText();
  EXPECT_TRUE(session.contains("Inland Revenue Internet Filing Receipt")) << session.toStdString();
  EXPECT_TRUE(session.contains("Mrs Ann Smith"));

  // Saving and printing come before the search, so that what they write into the folder is
  // searched too.
  Rig.Prompts.FileNames.push_back(PathToQt(Rig.Folder.File("saved.html")));
  Rig.Window->SaveIRresponsetofile1Click();
  Rig.Window->FilePrint();
  EXPECT_EQ(Rig.Print->Recorded().size(), 1u);

  Rig.Window->resize(800, 600);
  Rig.Window->grab().save("/tmp/fr2001qfl-after-filing.png");

  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Rig.Folder.Path)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // pa55 is the start of the typed password, before its ampersand and angle brackets, so it is
    // found even where the rest was escaped for XML.
    EXPECT_EQ(ReadFileBytes(entry.path().string()).find("pa55"), std::string::npos) << entry.path();
  }
  EXPECT_GE(files, 9);  // the document, six copies, the session page, the saved response
  EXPECT_TRUE(std::filesystem::exists(Rig.Folder.File("cache/SessionHTMLResponse.html")));
  EXPECT_FALSE(Rig.Log().contains("pa55"));
  EXPECT_TRUE(Rig.Log().contains("Received DELETE_RESPONSE"));
}

// The login keeps what was confirmed last, for the next filing of the run.
TEST_F(LoopbackFiling, ASecondFilingShowsTheLastLogin) {
  Rig.ChooseTaxFile("return.tax");
  FileAReturn();
  // The double records what the dialog was filled with before it cancels, so the second login can
  // still be checked.
  Rig.Dialogs().LoginOK = false;
  Rig.ChooseTaxFile("return.tax");
  Rig.Prompts.Answers = {TPrompts::TAnswer::Yes};
  // Called without Await: a cancelled login posts nothing, so there is no request whose end could
  // be waited for.
  Rig.Window->Submittaxdocument1Click();

  ASSERT_EQ(Rig.Dialogs().LoginsShown.size(), 2u);
  EXPECT_EQ(Rig.Dialogs().LoginsShown[0].UserID, "");
  EXPECT_EQ(Rig.Dialogs().LoginsShown[1].UserID, "ANN01");
  EXPECT_EQ(Rig.Dialogs().LoginsShown[1].Password, "pa55&<word>");
  EXPECT_EQ(Gateway.Requests.size(), 3u);  // the cancelled login sent nothing
}

}  // namespace
