// The login: the "Test only" box ticked at first, the password masked, and
// what was typed there again at the next showing; Cancel leaves the login
// confirmed last as it was.
#include "DialogsFixture.h"
#include "filing/ui/TfrmLogin.h"

#include <QCheckBox>

namespace {

class Login : public FilingDialogsTest {
protected:
  // Types the pair, sets the box and presses the button.
  void Answer(const char* userID, const char* password, bool testOnly, const char* button) {
    Script.Then<TfrmLogin>([=](TfrmLogin& dialog) {
      Retype(dialog.edLogin, userID);
      Retype(dialog.edPIN, password);
      dialog.cbTestOnly->setChecked(testOnly);
      Click(dialog, button);
    });
  }
};

bool operator==(const TLogin& a, const TLogin& b) {
  return a.UserID == b.UserID && a.Password == b.Password && a.TestOnly == b.TestOnly;
}

}  // namespace

TEST_F(Login, StartsTickedAndMasksThePassword) {
  Script.Then<TfrmLogin>([](TfrmLogin& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Enter identification details");
    EXPECT_EQ(dialog.edLogin->text(), "");
    EXPECT_EQ(dialog.edPIN->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.cbTestOnly->isChecked());
    EXPECT_EQ(dialog.cbTestOnly->text(), "Test only");
    QTest::keyClicks(dialog.edLogin, "ANN01");
    QTest::keyClicks(dialog.edPIN, "s3cr&t");
    EXPECT_EQ(dialog.edPIN->displayText(), "******");
    Click(dialog, "vbOK");
  });
  TLogin login;
  ASSERT_TRUE(Dialogs.AskLogin(login));
  EXPECT_TRUE(login == (TLogin{"ANN01", "s3cr&t", true}));
}

TEST_F(Login, ShowsTheLastPairAgainAndCancelKeepsTheConfirmedOne) {
  TLogin login;
  Answer("ANN01", "s3cret", false, "vbOK");
  ASSERT_TRUE(Dialogs.AskLogin(login));
  const TLogin confirmed{"ANN01", "s3cret", false};
  EXPECT_TRUE(login == confirmed);

  Script.Then<TfrmLogin>([](TfrmLogin& dialog) {
    EXPECT_EQ(dialog.edLogin->text(), "ANN01");
    EXPECT_EQ(dialog.edPIN->text(), "s3cret");
    EXPECT_FALSE(dialog.cbTestOnly->isChecked());
    Retype(dialog.edLogin, "BOB02");
    Retype(dialog.edPIN, "other");
    Click(dialog, "KelButton1");
  });
  EXPECT_FALSE(Dialogs.AskLogin(login));
  EXPECT_TRUE(login == confirmed);

  // What was typed before the Cancel is still there, and OK takes it.
  Script.Then<TfrmLogin>([](TfrmLogin& dialog) {
    EXPECT_EQ(dialog.edLogin->text(), "BOB02");
    Click(dialog, "vbOK");
  });
  ASSERT_TRUE(Dialogs.AskLogin(login));
  EXPECT_TRUE(login == (TLogin{"BOB02", "other", false}));
}
