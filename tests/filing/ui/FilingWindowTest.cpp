/*
 * Drives the filing window by its Submit command, instruction links and buttons, then checks what
 * the doubles recorded and what the window and the folder show. The window tests that walk a table
 * of cases build a new TFilingWindowRig for each, so no messages, answers or posts carry over.
 * Within a case the chosen file, the answers and the typed login or identifier go into the doubles
 * before the click, because the click takes them at once. The posts end in a fake transport, so a
 * test sees the request and no reply.
 */
#include "FilingWindowRig.h"
#include "filing/ui/InstructionsPage.h"
#include "platform/core/FormatSettings.h"
#include "platform/qt/THtmlView.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Carries the two things these tests look for in a prepared file: the IR_SA_Envelope element and a
// FullName, which ends up in edTaxpayer.
const std::string SAXml =
    "<?xml version=\"1.0\"?>\r\n<GovTalkMessage><Body><IR_SA_Envelope><SA100><FullName>Mrs Ann "
    "Smith</FullName></SA100></IR_SA_Envelope></Body></GovTalkMessage>\r\n";

class FilingWindow : public QtTest {
protected:
  // Made before a test's body builds its rigs and destroyed after they are gone.
  TFormatSettingsScope Formats;
};

// Without usable constants the window still opens and reads a prepared XML
// file, but a ".tax" document is never filed: its tax would be wrong.
TEST_F(FilingWindow, StartsWithoutConstantsAndRefusesToFileATaxDocument) {
  // The second case replaces the shipped value of E4 with "not a number", so the start message has
  // to quote both the text and the key.
  const struct {
    const char* Name;
    TProgramFiles Files;
    std::string StartMessage;  // the whole message, or a part of it
  } cases[] = {
      {"no FR2001.INI", {false, "", ServersIni("https://localhost/live", "", "0")},
       NoSettingsFileMessage},
      {"a bad constant", {true, "E4", ServersIni("https://localhost/live", "", "0")},
       "\"not a number\" for E4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFilingWindowRig rig(c.Files);
    rig.Window->show();
    ASSERT_EQ(rig.Dialogs().Messages.size(), 1u);
    // The missing file gives a fixed text that can be compared whole; for the bad constant only
    // the part that names the value and its key is looked for.
    if (c.Files.Constants) {
      EXPECT_NE(rig.Dialogs().Messages[0].find(c.StartMessage), std::string::npos)
          << rig.Dialogs().Messages[0];
    } else {
      EXPECT_EQ(rig.Dialogs().Messages[0], c.StartMessage);
    }

    const std::string tax = rig.ChooseTaxFile("return.tax");
    const std::string before = ReadFileBytes(tax);
    rig.Window->Submittaxdocument1Click();
    ASSERT_EQ(rig.Dialogs().Messages.size(), 2u);
    EXPECT_NE(rig.Dialogs().Messages[1].find("cannot be submitted"), std::string::npos);
    EXPECT_NE(rig.Dialogs().Messages[1].find(rig.Engine.NoConstants), std::string::npos);
    // The refusal comes before the question and leaves the document's bytes as they were.
    EXPECT_TRUE(rig.Prompts.Questions.empty());
    EXPECT_TRUE(rig.Transport.Posts.empty());
    EXPECT_EQ(ReadFileBytes(tax), before);

    rig.ChooseFile("prepared.xml", SAXml);
    rig.Window->Submittaxdocument1Click();
    EXPECT_TRUE(rig.Window->XmlFileLoaded());
    EXPECT_EQ(rig.Field("edTaxpayer"), "Mrs Ann Smith");
  }
}

// "FR2001QFL.INI" is only read; UseTestServer is a whole number, and "true"
// leaves the server unknown, so nothing is sent until it is mended.
TEST_F(FilingWindow, ReadsItsServersFromItsSettingsFile) {
  const std::string live = "https://localhost/live", test = "https://localhost/test";
  // In the last case the value cannot be read, so UseTestServer stays false and Endpoint shows the
  // live address, yet the filing is refused.
  const struct {
    const char* Name;
    std::string Ini;
    bool UseTestServer;
    std::string Endpoint;
    bool Refused;
  } cases[] = {
      {"no settings file", "", false, "", false},
      {"the test server", ServersIni(live, test, "1"), true, test, false},
      {"\"true\"", ServersIni(live, test, "true"), false, live, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFilingWindowRig rig({true, "", c.Ini});
    const std::string settingsPath = rig.ProgramFolder() + FilingSettingsFileName;
    const bool existed = std::filesystem::exists(settingsPath);
    EXPECT_EQ(rig.Window->ServerFacts().UseTestServer, c.UseTestServer);
    EXPECT_EQ(rig.Window->ServerFacts().Endpoint, c.Endpoint);
    EXPECT_EQ(std::filesystem::exists(settingsPath), existed);
    if (c.Endpoint.empty()) {
      EXPECT_TRUE(rig.Log().contains("LiveServer is not set")) << rig.Log().toStdString();
    }

    rig.ChooseTaxFile("return.tax");
    rig.Prompts.Answers = {TPrompts::TAnswer::Yes};
    rig.Window->Submittaxdocument1Click();
    // One post is due only when there is an address and the choice was readable: "1" gives one, no
    // file and "true" give none.
    ASSERT_EQ(rig.Transport.Posts.size(), c.Endpoint.empty() || c.Refused ? 0u : 1u);
    if (c.Refused) {
      EXPECT_TRUE(rig.Log().contains("UseTestServer: \"true\" is not a whole number"))
          << rig.Log().toStdString();
    }
    if (c.Endpoint.empty() || c.Refused) continue;
    EXPECT_EQ(rig.Transport.Posts[0].Url, c.Endpoint);
    // Only the test server's case gets this far, so the GatewayTest mark has to be present.
    EXPECT_EQ(rig.Transport.Posts[0].Body.find("<GatewayTest>1</GatewayTest>") != std::string::npos,
              c.UseTestServer);
  }
}

// Without the gateway's address or the channel identifier nothing can reach
// the gateway: Submit says what is missing and where it is set, and asks and
// sends nothing.
TEST_F(FilingWindow, SubmitSaysWhatTheSettingsLackAndAsksNothing) {
  const std::string live = "https://localhost/live";
  // The address asked for follows the server choice. With no file it is LiveServer, and TestServer
  // goes unmentioned; with UseTestServer=1 and an empty TestServer it is TestServer that is named.
  const struct {
    const char* Name;
    std::string Ini;
    std::vector<std::string> Named;     // in the message
    std::vector<std::string> NotNamed;  // set, so not in it
  } cases[] = {
      {"no settings file", "", {"LiveServer", "ChannelID"}, {"TestServer"}},
      {"no address", "[Servers]\nChannelID=1234\n", {"LiveServer, the gateway's address: no address is given"},
       {"ChannelID"}},
      {"no channel identifier", "[Servers]\nLiveServer=" + live + "\n", {"ChannelID"},
       {"LiveServer"}},
      {"a channel identifier of two digits", "[Servers]\nLiveServer=" + live + "\nChannelID=12\n",
       {"ChannelID"}, {"LiveServer"}},
      {"the test server unset", ServersIni(live, "", "1"), {"TestServer"}, {"ChannelID"}},
      {"an address that is not https", ServersIni("http://localhost/live", "", "0"),
       {"LiveServer", "not an https address"}, {"ChannelID"}},
      {"a server choice that is not a whole number", ServersIni(live, live, "true"),
       {"UseTestServer"}, {"ChannelID", "LiveServer"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFilingWindowRig rig({true, "", c.Ini});
    rig.ChooseTaxFile("return.tax");
    // A file and a Yes stand ready, so a check made too late would show up as a file question, a
    // question, a login or a post.
    rig.Prompts.Answers = {TPrompts::TAnswer::Yes};

    rig.Window->Submittaxdocument1Click();

    ASSERT_EQ(rig.Dialogs().Messages.size(), 1u);
    const std::string& message = rig.Dialogs().Messages[0];
    EXPECT_NE(message.find("[Servers] section of FR2001QFL.INI"), std::string::npos) << message;
    EXPECT_NE(message.find(rig.ProgramFolder() + "FR2001QFL.INI"), std::string::npos) << message;
    for (const std::string& named : c.Named)
      EXPECT_NE(message.find(named), std::string::npos) << named << " in " << message;
    for (const std::string& set : c.NotNamed)
      EXPECT_EQ(message.find(set), std::string::npos) << set << " in " << message;
    EXPECT_TRUE(rig.Prompts.FileQuestions.empty());
    EXPECT_TRUE(rig.Prompts.Questions.empty());
    EXPECT_TRUE(rig.Dialogs().LoginsShown.empty());
    EXPECT_TRUE(rig.Transport.Posts.empty());
    EXPECT_EQ(rig.Field("edCurrentFile"), "");
  }
}

// At the window's default size the connection log shows the lines the
// settings leave there whole: wrapped to its width, none out of sight.
TEST_F(FilingWindow, TheConnectionLogShowsTheSettingsLinesWhole) {
  TFilingWindowRig rig({true, "", ""});  // no FR2001QFL.INI: no address, no channel identifier
  rig.Window->show();
  // The scroll bars' ranges depend on the laid-out size, so the window has to be on screen before
  // they are read.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rig.Window.get()));
  const auto* log = rig.Window->findChild<QPlainTextEdit*>("memProgress");
  // Blocks are lines of text before wrapping, so the count stays two however narrow the log is.
  ASSERT_EQ(log->blockCount(), 2) << rig.Log().toStdString();
  // A maximum of zero means there is nowhere to scroll, so no text lies beyond the right or lower
  // edge.
  EXPECT_EQ(log->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(log->verticalScrollBar()->maximum(), 0);
}

TEST_F(FilingWindow, SubmitGoesAsFarAsTheUserAgrees) {
  using TAnswer = TPrompts::TAnswer;
  // The cases run in the order of the steps: file, header, question, login, post. A No or a
  // cancelled login still leaves the document shown in the details pane, though nothing is posted.
  const struct {
    const char* Name;
    bool ChooseFile;
    bool WrongHeader;
    TAnswer Answer;
    bool LoginOK;
    std::size_t Questions;
    bool Shown;  // the document in the details pane
    std::size_t Posts;
  } cases[] = {
      {"file dialog cancelled", false, false, TAnswer::Yes, true, 0, false, 0},
      {"wrong header", true, true, TAnswer::Yes, true, 0, false, 0},
      {"No to the question", true, false, TAnswer::No, true, 1, true, 0},
      {"login cancelled", true, false, TAnswer::Yes, false, 1, true, 0},
      {"OK", true, false, TAnswer::Yes, true, 1, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFilingWindowRig rig;
    std::string path;
    // With no file queued the file dialog counts as cancelled, and path stays empty.
    if (c.ChooseFile) path = rig.ChooseTaxFile("return.tax");
    if (c.WrongHeader) path = rig.ChooseFile("return.tax", "[Not a Tax Document]\r\n7.0\r\n\r\n");
    const std::string before = path.empty() ? "" : ReadFileBytes(path);
    rig.Prompts.Answers = {c.Answer};
    rig.Dialogs().LoginOK = c.LoginOK;

    rig.Window->Submittaxdocument1Click();

    EXPECT_EQ(rig.Prompts.FileQuestions.size(), 1u);
    EXPECT_EQ(rig.Prompts.Questions.size(), c.Questions);
    if (c.Questions) {
      EXPECT_EQ(rig.Prompts.Questions[0],
                "Are you sure you want to submit this tax document to the Inland Revenue?");
    }
    EXPECT_EQ(rig.Dialogs().Messages.size(), c.WrongHeader ? 1u : 0u);
    EXPECT_EQ(rig.Field("edTaxpayer"), c.Shown ? "Mrs Ann Smith" : "");
    EXPECT_EQ(rig.Field("edCurrentFile"), c.Shown ? PathToQt(path) : "");
    EXPECT_EQ(rig.Field("edDateLastModified").isEmpty(), !c.Shown);
    ASSERT_EQ(rig.Transport.Posts.size(), c.Posts);
    if (!path.empty()) {
      EXPECT_EQ(ReadFileBytes(path), before);
    }
    if (!c.Posts) continue;
    EXPECT_EQ(rig.Transport.Posts[0].Url, "https://localhost/live");
    EXPECT_NE(rig.Transport.Posts[0].Body.find("Smith"), std::string::npos);
    // A copy of the request is written beside the document; the rig put return.tax in this same
    // folder.
    EXPECT_TRUE(std::filesystem::exists(rig.Folder.File("returnSubmissionRequest.xml")));
  }
}

// The branch is chosen by the file's suffix, in any case; a folder's name
// plays no part.
TEST_F(FilingWindow, AnXmlFileIsReadAndShownButNeverSent) {
  // Loaded means the envelope and a name were found: noname.xml has the envelope but no FullName,
  // so it counts as not loaded, yet no message is due.
  const struct {
    const char* Name;
    std::string File;
    std::string Bytes;  // "" for a ".tax" document
    QString Taxpayer;
    bool XmlLoaded;
    const char* Message;
  } cases[] = {
      {"envelope and name", "prepared.xml", SAXml, "Mrs Ann Smith", true, nullptr},
      {"upper-case suffix", "PREPARED.XML", SAXml, "Mrs Ann Smith", true, nullptr},
      {"envelope without a name", "noname.xml", "<IR_SA_Envelope><SA100/></IR_SA_Envelope>", "",
       false, nullptr},
      {"no envelope", "other.xml", "<GovTalkMessage><Body/></GovTalkMessage>", "", false,
       "This is not a valid SA XML message file"},
      {"a .tax in a folder x.xml.d", "x.xml.d/return.tax", "", "Mrs Ann Smith", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFilingWindowRig rig;
    const std::string path =
        c.Bytes.empty() ? rig.ChooseTaxFile(c.File) : rig.ChooseFile(c.File, c.Bytes);

    rig.Window->Submittaxdocument1Click();

    EXPECT_EQ(rig.Window->XmlFileLoaded(), c.XmlLoaded);
    EXPECT_EQ(rig.Field("edTaxpayer"), c.Taxpayer);
    EXPECT_EQ(rig.Prompts.Questions.size(),
              c.Bytes.empty() ? 1u : 0u);  // only a .tax is asked about
    // Only the file without the envelope is complained about, and by this one message. The other
    // cases must name their file in edCurrentFile, noname.xml included.
    if (c.Message) {
      EXPECT_EQ(rig.Dialogs().Messages, std::vector<std::string>{c.Message});
    } else {
      EXPECT_EQ(rig.Field("edCurrentFile"), PathToQt(path));
    }
    // This holds for the .tax document too: no Yes was queued for its question.
    EXPECT_TRUE(rig.Transport.Posts.empty());
  }
}

TEST_F(FilingWindow, InstructionLinksRunTheirCommands) {
  TFilingWindowRig rig;
  auto* instructions = rig.Window->findChild<THtmlView*>("htmlvInstructions");
  ASSERT_TRUE(instructions);
  for (const char* link : {"submitreturn", "saveresponse", "printresponse"})
    EXPECT_TRUE(instructions->toHtml().contains(QString("href=\"%1\"").arg(link))) << link;
  // Emits the viewer's signal directly, as a click on the link would, so the test needs no mouse
  // position on the page.
  auto click = [&](const char* target) { emit instructions->anchorClicked(QUrl(target)); };

  rig.ChooseTaxFile("return.tax");
  rig.Prompts.Answers = {TPrompts::TAnswer::Yes};
  click("submitreturn");
  ASSERT_EQ(rig.Transport.Posts.size(), 1u);
  EXPECT_EQ(instructions->source(), QUrl());  // the viewer never follows a link itself

  // The fake transport brings no reply, so the receipt line is put in by hand for the save and
  // print commands to work on.
  rig.Window->Exchange().ReceiptLines.Add("<P>Filed<BR>");
  rig.Prompts.FileNames.push_back(PathToQt(rig.Folder.File("saved.html")));
  click("saveresponse");
  // The saved page is compared byte by byte: the receipt line between the HTML and BODY tags, with
  // CRLF after each line.
  EXPECT_EQ(ReadFileBytes(rig.Folder.File("saved.html")),
            "<HTML>\r\n<BODY>\r\n<P>Filed<BR>\r\n</BODY>\r\n</HTML>\r\n");
  EXPECT_EQ(rig.Prompts.FileQuestions.back().Filter, "HTML File (*.html)");
  EXPECT_EQ(rig.Prompts.FileQuestions.back().Folder, PathToQt(rig.Folder.Path.string()));

  EXPECT_FALSE(rig.Print.Used());  // the printer waits for the first print
  click("printresponse");
  ASSERT_EQ(rig.Print->Recorded().size(), 1u);
  EXPECT_GE(rig.Print->Recorded()[0].Pages, 1);
  EXPECT_FALSE(rig.Print->Recorded()[0].Aborted);
}

// The printer is made at the first print setup, and what the user set there
// is what the next print gets.
TEST_F(FilingWindow, PrintSetupMakesThePrinterThatThePrintThenUses) {
  TFilingWindowRig rig;
  EXPECT_FALSE(rig.Print.Used());
  // Stands in for the user: any dialog other than page setup is rejected, and in page setup the
  // dialog's own printer is turned to landscape.
  rig.Prompts.OnExec = [](QDialog& dialog) {
    auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
    if (!setup) return int(QDialog::Rejected);
    setup->printer()->setPageOrientation(QPageLayout::Landscape);
    return int(QDialog::Accepted);
  };
  rig.Window->findChild<QAction*>("actFilePrintSetup")->trigger();
  ASSERT_TRUE(rig.Print.Used());

  rig.Window->FilePrint();
  ASSERT_EQ(rig.Print->Recorded().size(), 1u);
  EXPECT_TRUE(rig.Print->Recorded()[0].Landscape);
}

TEST(InstructionLinks, AreKnownByTheWordTheyHold) {
  const struct {
    const char* Target;
    TInstructionLink Link;
  } cases[] = {
      {"submitreturn", TInstructionLink::Submit},
      {"file:///x/submitreturn#top", TInstructionLink::Submit},
      {"saveresponse", TInstructionLink::SaveResponse},
      {"printresponse", TInstructionLink::PrintResponse},
      {"SubmitReturn", TInstructionLink::None},
      {"http://example.com/", TInstructionLink::None},
  };
  for (const auto& c : cases) EXPECT_EQ(InstructionLinkOf(c.Target), c.Link) << c.Target;
}

// The hidden commands ask for the identifier and the login, then send.
TEST_F(FilingWindow, HiddenButtonsSendTheirMessagesWithTheTypedIdentifier) {
  // An empty TypedID makes AskCorrelationID return false, which counts as a cancel, so Button2
  // then posts nothing. btnSendDataRequest posts with an empty one all the same, so its message
  // does not depend on the identifier.
  const struct {
    const char* Button;
    std::string TypedID;
    const char* Qualifier;  // of the message posted; nullptr when nothing is
  } cases[] = {
      {"Button2", "C0FFEE0123456789", "<Function>delete</Function>"},
      {"Button2", "", nullptr},
      {"btnSendSubmissionPoll", "C0FFEE0123456789", "<Qualifier>poll</Qualifier>"},
      {"btnSendDataRequest", "", "<Function>list</Function>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " " + c.TypedID);
    TFilingWindowRig rig;
    rig.Dialogs().TypedID = c.TypedID;
    auto* button = rig.Window->findChild<QPushButton*>(c.Button);
    ASSERT_TRUE(button);
    // isHidden asks about the button's own state; isVisible would be false for any child of a
    // window not yet shown and prove nothing.
    EXPECT_TRUE(button->isHidden());
    button->click();
    ASSERT_EQ(rig.Transport.Posts.size(), c.Qualifier ? 1u : 0u);
    if (!c.Qualifier) continue;
    EXPECT_NE(rig.Transport.Posts[0].Body.find(c.Qualifier), std::string::npos);
    if (!c.TypedID.empty()) {
      EXPECT_NE(rig.Transport.Posts[0].Body.find("<CorrelationID>" + c.TypedID), std::string::npos);
    }
  }
  TFilingWindowRig rig;
  // An action's isVisible is its own setting, so this can be checked without showing the window.
  EXPECT_FALSE(rig.Window->findChild<QAction*>("actManual")->isVisible());
}

}  // namespace
