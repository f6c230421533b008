// The message box, the about box, the time-out advice, the correlation
// identifier dialog, and who frees the windows.
#include "DialogsFixture.h"
#include "filing/ui/TDlgABout.h"
#include "filing/ui/TdlgDeleteRequest.h"
#include "filing/ui/Tdlg_TimeOut.h"

#include <QLabel>
#include <QMessageBox>

namespace {

using SmallDialogs = FilingDialogsTest;

QString Label(const QWidget& window, const QString& name) {
  const auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : "(no " + name + ")";
}

}  // namespace

TEST_F(SmallDialogs, AMessageIsABoxWithOK) {
  Script.Then<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.text(), "An empty response was received from the Government Gateway");
    EXPECT_EQ(box.windowTitle(), "Fiscora 2001 QFL Program");
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->click();
  });
  Dialogs.ShowMessage("An empty response was received from the Government Gateway");
}

TEST_F(SmallDialogs, TheAboutBoxNamesTheTestServerOnlyWhenItIsUsed) {
  struct ServerCase {
    TServerFacts Server;
    const char* Button;
    bool Shown;
  };
  const ServerCase cases[] = {
      {{true, "https://test.gateway.example/SAFiling/post.slt"}, "vbOK", true},
      {{false, "https://gateway.example/SAFiling/post.slt"}, "vbCancel", false},
  };
  for (const ServerCase& c : cases) {
    SCOPED_TRACE(c.Server.Endpoint);
    Script.Then<TDlgABout>([&](TDlgABout& about) {
      EXPECT_EQ(about.windowTitle(), "About Fiscora 2001 QFL Program");
      EXPECT_EQ(Label(about, "lbVersion"), "Version 2.3 Government Gateway");
      EXPECT_EQ(about.lbTestServer->isVisible(), c.Shown);
      if (c.Shown) {
        EXPECT_EQ(about.lbTestServer->text(),
                  "Using test server " + QString::fromStdString(c.Server.Endpoint));
      }
      Click(about, c.Button);
    });
    Dialogs.ShowAbout(c.Server);
  }
}

TEST_F(SmallDialogs, TheTimeOutAdviceGivesItsSteps) {
  Script.Then<Tdlg_TimeOut>([](Tdlg_TimeOut& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Exceeded expected number of retries");
    const QString advice[] = {
        QString::fromUtf8("The Inland Revenue\u2019s filing system has not responded to the filing "
                          "of your return. Please follow these steps:"),
        "1) Try filing again in two hours time.",
        "2) If you receive a message saying that \"you have already submitted\", then you have "
        "successfully filed.",
        "3) If not, and the IR has your email address, wait 24 hours for a confirmation email.",
        QString::fromUtf8(
            "4) If you still have no confirmation, telephone the Inland Revenue\u2019s "
            "helpline whose number is given on your tax return and in its guide, and "
            "ask whether your return was received."),
    };
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Label(dialog, QString("lbAdvice%1").arg(i)), advice[i]) << i;
    EXPECT_FALSE(dialog.findChild<QLabel*>("lbWhatHappened")->isVisible());
    auto* ok = dialog.findChild<QPushButton*>("OKBtn");
    EXPECT_TRUE(ok->isDefault());
    Click(dialog, "CancelBtn");
  });
  Dialogs.ShowTimeOut("");
}

// An exchange that broke off says what happened above the same advice, and
// the next time-out after the polls shows the advice alone again.
TEST_F(SmallDialogs, TheTimeOutAdviceOpensWithWhatHappened) {
  const std::string whatHappened = "The Government Gateway did not answer in time.";
  Script.Then<Tdlg_TimeOut>([&](Tdlg_TimeOut& dialog) {
    const auto* label = dialog.findChild<QLabel*>("lbWhatHappened");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromStdString(whatHappened));
    EXPECT_TRUE(dialog.findChild<QLabel*>("lbAdvice0")->isVisible());
    Click(dialog, "OKBtn");
  });
  Dialogs.ShowTimeOut(whatHappened);
  Script.Then<Tdlg_TimeOut>([](Tdlg_TimeOut& dialog) {
    EXPECT_FALSE(dialog.findChild<QLabel*>("lbWhatHappened")->isVisible());
    Click(dialog, "OKBtn");
  });
  Dialogs.ShowTimeOut("");
}

TEST_F(SmallDialogs, TheCorrelationDialogTakesOnlyAnIdentifierThatMayBeUsed) {
  std::string id = "before";
  Script.Then<TdlgDeleteRequest>([](TdlgDeleteRequest& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "dlgDeleteRequest");
    Click(dialog, "CancelBtn");
  });
  EXPECT_FALSE(Dialogs.AskCorrelationID(id));
  EXPECT_EQ(id, "before");

  Script.Then<TdlgDeleteRequest>([](TdlgDeleteRequest& dialog) { Click(dialog, "OKBtn"); });
  ASSERT_TRUE(Dialogs.AskCorrelationID(id));
  EXPECT_EQ(id, "Edit1");

  // A blank inside is refused with the reason, and the dialog stays for another try.
  Script.Then<TdlgDeleteRequest>([this](TdlgDeleteRequest& dialog) {
    Retype(dialog.Edit1, "AB 12");
    Script.Then<QMessageBox>([](QMessageBox& box) {
      EXPECT_TRUE(box.text().startsWith("The correlation identifier \"AB 12\" holds"))
          << box.text().toStdString();
      box.accept();
    });
    Click(dialog, "OKBtn");
    EXPECT_TRUE(dialog.isVisible());
    Retype(dialog.Edit1, "C0FFEE42");
    Click(dialog, "OKBtn");
  });
  ASSERT_TRUE(Dialogs.AskCorrelationID(id));
  EXPECT_EQ(id, "C0FFEE42");
}

// The windows are made when first asked for, as the main window's children:
// whichever of the two goes first, each window is freed once (the sanitizer
// sees a second free).
TEST_F(SmallDialogs, TheMainWindowMayGoBeforeTheDialogs) {
  auto main = std::make_unique<QWidget>();
  auto dialogs = std::make_unique<TFilingDialogs>(main.get());
  EXPECT_EQ(main->findChild<QDialog*>(), nullptr);
  Script.Then<TDlgABout>([](TDlgABout& about) { about.accept(); });
  dialogs->ShowAbout({});
  EXPECT_NE(main->findChild<QDialog*>("DlgABout"), nullptr);
  main.reset();
  dialogs.reset();
}
