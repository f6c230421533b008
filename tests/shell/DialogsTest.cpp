// The shared dialogs: the confirm-add question in both its forms with its
// "don't ask again" tick, the additional-information memo, the notice and
// the about box.
#include "PageHostDouble.h"
#include "shell/TAboutBox.h"
#include "shell/TDlgWarning.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"
#include "shell/TdlgConfirmAddItem.h"
#include "shell/TfDlgAddInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class Dialogs : public PageTest {
protected:
  static QString Text(const QDialog& dialog, const char* label) {
    return dialog.findChild<QLabel*>(label)->text();
  }
  static QString Title(const QDialog& dialog) {
    return dialog.findChild<TKelPanel*>("KelPanel2")->Caption();
  }
};

}  // namespace

TEST_F(Dialogs, TheConfirmAddDialogAsksOrPointsAtTheBlankName) {
  TdlgConfirmAddItem dialog;
  dialog.Setup("taxable event", "reference", false);
  EXPECT_EQ(Title(dialog), "Add taxable event");
  EXPECT_EQ(Text(dialog, "lbMessage"),
            "Are you sure you want to add another taxable event? If you do, then press the OK "
            "button and enter the new reference in the box provided; otherwise press the Cancel "
            "button and just continue entering data for the current taxable event or continue "
            "completing the tax document.");
  EXPECT_FALSE(dialog.findChild<QWidget*>("vbCancel")->isHidden());

  dialog.Setup("employer", "name", true);
  EXPECT_EQ(Title(dialog), "Add employer");
  EXPECT_EQ(Text(dialog, "lbMessage"),
            "The current employer has a blank name - please enter a name. If you have another "
            "employer to be entered, click the OK button, enter the rest of the details for this "
            "employer and then click on the Add button to create another employer.\n\nTo view "
            "entries already made, use the drop down box and select from the list. Note that "
            "blank lines in the drop down list represent an entry with a blank name and these "
            "should be either completed or deleted.");
  EXPECT_TRUE(dialog.findChild<QWidget*>("vbCancel")->isHidden());
}

TEST_F(Dialogs, EveryClickOfTheTickTurnsTheQuestionOffOrOnAgain) {
  TdlgConfirmAddItem dialog;
  dialog.Setup("employer", "name", false);
  dialog.show();
  auto* tick = dialog.findChild<QCheckBox*>("cbDontShowAgain");
  EXPECT_EQ(tick->text(), "Click here if you don't want to see this message");
  EXPECT_EQ(Text(dialog, "lbAgain"), "again during this Fiscora session");
  EXPECT_FALSE(tick->isChecked());

  QTest::mouseClick(tick, Qt::LeftButton);
  EXPECT_FALSE(ConfirmAddItem);
  QTest::mouseClick(dialog.findChild<QLabel*>("lbAgain"), Qt::LeftButton);
  EXPECT_FALSE(tick->isChecked());
  EXPECT_TRUE(ConfirmAddItem);
}

TEST_F(Dialogs, TheAdditionalInformationMemoReportsTypingButNotLoading) {
  TfDlgAddInfo dialog;
  QSignalSpy edits(&dialog, &TfDlgAddInfo::Edited);
  dialog.SetLines({"one", "", "three"});
  EXPECT_EQ(edits.count(), 0);
  EXPECT_EQ(dialog.Lines(), (TStringList{"one", "", "three"}));
  EXPECT_EQ(Title(dialog), "Additional Information");

  QTest::keyClicks(dialog.moAddInfo, "x");
  EXPECT_GE(edits.count(), 1);
}

TEST_F(Dialogs, TheNoticeAndTheAboutBoxSayWhatTheyAre) {
  TDlgWarning warning;
  EXPECT_EQ(Title(warning), "Internet Filing Component");
  EXPECT_TRUE(Text(warning, "lbMessage").contains("internet filing program is not available"));

  TAboutBox about;
  EXPECT_EQ(Title(about), "Fiscora 2001");
  EXPECT_EQ(Text(about, "lbVersion"), "Version 7.0.1.7");
}

TEST_F(Dialogs, OKAndCancelEndTheDialogWithTheirResults) {
  for (const auto& [button, result] :
       {std::pair{"vbOK", int(QDialog::Accepted)}, std::pair{"vbCancel", int(QDialog::Rejected)}}) {
    TfDlgAddInfo dialog;
    dialog.show();
    dialog.findChild<TKelButton*>(button)->click();
    EXPECT_EQ(dialog.result(), result) << button;
    EXPECT_FALSE(dialog.isVisible());
  }
}
