// The manual window: the time-out advice first, then its buttons drive the
// exchange in manual mode, which ends when the window closes.
#include "DialogsFixture.h"
#include "filing/ui/Tdlg_TimeOut.h"
#include "filing/ui/TfManual.h"
#include "tests/filing/core/ExchangeRig.h"
#include "tests/filing/core/GatewayReplies.h"

#include <QPlainTextEdit>

namespace {

const std::string Server = "https://gateway.test/submission";

class ManualWindow : public FilingDialogsTest {
protected:
  // The correlation dialog's next answer: an identifier, or Cancel when none.
  void AnswerIdentifier(const char* id) { Rig.Prompts.Identifiers.push_back(id ? id : ""); }
  bool Posted(std::size_t n, const std::string& part) const {
    return Transport.Posts.size() == n &&
           Transport.Posts.back().Body.find(part) != std::string::npos;
  }

  TFakeTransport Transport;
  TExchangeRig Rig{Server, Transport};
  TGatewayExchange& Exchange = Rig.Exchange;
};

}  // namespace

TEST_F(ManualWindow, ButtonsSendEachMessageInManualMode) {
  Script.Then<Tdlg_TimeOut>([](Tdlg_TimeOut& advice) { Click(advice, "OKBtn"); });
  Script.Then<TfManual>([this](TfManual& manual) {
    EXPECT_TRUE(Exchange.ManualMode);
    EXPECT_EQ(manual.windowTitle(), "fManual");

    Click(manual, "btnSubmissionRequest");
    EXPECT_TRUE(Posted(1, "<Function>submit</Function>"));
    EXPECT_TRUE(Rig.HasCopy("SubmissionRequest.xml"));
    // The reply is only shown: no timer, no identifier stored.
    Transport.Answer(ReplyText(Shape("acknowledgement", "submit")));
    ASSERT_EQ(Rig.Display.ManualReplies.size(), 1u);
    EXPECT_TRUE(Rig.Timers.Armed.empty());
    EXPECT_EQ(Rig.Document.Document().CorrelationID, "");
    Dialogs.ShowManualReply(Rig.Display.ManualReplies[0]);
    const QString shown = manual.Memo1->toPlainText();
    EXPECT_TRUE(shown.startsWith("<?xml version=\"1.0\"?>\n\t<GovTalkMessage>"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("<Qualifier>acknowledgement</Qualifier>"));

    AnswerIdentifier("C0FFEE42");
    Click(manual, "btnSubmissionPoll");
    EXPECT_TRUE(Posted(2, "<CorrelationID>C0FFEE42</CorrelationID>"));
    EXPECT_EQ(Rig.Document.Document().CorrelationID, "C0FFEE42");
    EXPECT_TRUE(Rig.HasCopy("SubmissionPollManual.xml"));

    AnswerIdentifier("DEAD01");
    Click(manual, "btnDeleteRequest");
    EXPECT_TRUE(Posted(3, "<CorrelationID>DEAD01</CorrelationID>"));
    EXPECT_EQ(Exchange.DeleteCorrelationID, "DEAD01");
    EXPECT_TRUE(Rig.HasCopy("DeleteRequest1.xml"));

    Click(manual, "btnDataRequest");
    EXPECT_TRUE(Posted(4, "<Function>list</Function>"));
    EXPECT_TRUE(Rig.HasCopy("DataRequest.xml"));

    Click(manual, "btnShowFiles");
    EXPECT_EQ(Transport.Posts.size(), 4u);
    manual.reject();
  });
  Dialogs.RunManual(Exchange);
  EXPECT_TRUE(Script.Done());
  EXPECT_FALSE(Exchange.ManualMode);
}

// Cancel in the correlation dialog or in the login sends nothing.
TEST_F(ManualWindow, ACancelledQuestionSendsNothing) {
  Script.Then<Tdlg_TimeOut>([](Tdlg_TimeOut& advice) { Click(advice, "CancelBtn"); });
  Script.Then<TfManual>([this](TfManual& manual) {
    AnswerIdentifier(nullptr);
    Click(manual, "btnSubmissionPoll");
    AnswerIdentifier(nullptr);
    Click(manual, "btnDeleteRequest");
    Rig.Prompts.LoginOK = false;
    for (const char* button : {"btnSubmissionRequest", "btnDataRequest"}) Click(manual, button);
    AnswerIdentifier("C0FFEE42");
    Click(manual, "btnSubmissionPoll");
    EXPECT_TRUE(Transport.Posts.empty());
    EXPECT_EQ(Rig.Document.Document().CorrelationID, "");
    manual.reject();
  });
  Dialogs.RunManual(Exchange);
  EXPECT_FALSE(Exchange.ManualMode);
}
