// The other information pages: the student loan amount that follows its
// tick, and the payee buttons that enable the bank and nominee details
// without ever clearing them.
#include "PageSteps.h"
#include "pages/otherinformation/OtherInformationPages.h"
#include "platform/qt/TNumericField.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Checks two pages, tax already paid and tax refund, for which controls a tick or a payee choice
// enables and what ends up in the document. Values are set in the document before a page opens, or
// typed into it afterwards, and are read back after SavePage or straight after a click. The two
// pages differ in one respect: unticking the student loan zeroes its amount, while changing the
// payee disables details but keeps them.
class OtherInformationPages : public PageTest {
protected:
  TOtherInformation& Other() { return Doc.OtherInformation; }
  TTaxRefund& Refund() { return Doc.OtherInformation.Refund; }
  static bool Enabled(QWidget& page, const char* name) {
    return page.findChild<QWidget*>(name)->isEnabled();
  }
  // Sends a mouse event rather than calling click(), so the button must be enabled to react.
  static void Click(QWidget& page, const char* name) {
    QTest::mouseClick(page.findChild<QAbstractButton*>(name), Qt::LeftButton);
  }
};

}  // namespace

TEST_F(OtherInformationPages, UntickingTheStudentLoanZeroesAndDisablesItsAmount) {
  Other().StudentLoanLiable = 1;
  // A non-zero start, so that the later 0 can be seen to come from the untick.
  Other().StudentLoanRepayment = 250;
  auto page = OpenPage<TfTaxAlreadyPaid>(Doc, Host);
  auto* amount = page->findChild<TNumericField*>("ovcnAmountOfStudentLoanRepayment");
  EXPECT_TRUE(amount->isEnabled());
  EXPECT_EQ(amount->Value(), 250);

  Click(*page, "cbNeedToMakeStudentLoanRepayments");
  EXPECT_FALSE(amount->isEnabled());
  EXPECT_FALSE(Enabled(*page, "ovcnAmountOfStudentLoanRepaymentLabel"));
  page->SavePage();
  EXPECT_EQ(Other().StudentLoanLiable, 0);
  EXPECT_EQ(Other().StudentLoanRepayment, 0);

  // The amount was saved as 0, so ticking again enables the field but does not bring back the 250.
  Click(*page, "cbNeedToMakeStudentLoanRepayments");
  EXPECT_TRUE(amount->isEnabled());
  EXPECT_EQ(amount->Value(), 0);
}

TEST_F(OtherInformationPages, TheReducedPaymentOnAccountIsAlwaysEnabled) {
  // The claim is off while an amount is held, the combination in which a field tied to its tick
  // would be disabled or cleared.
  Other().ClaimToReducePOA = 0;
  Other().ReducedPaymentOnAccount = 300;
  auto page = OpenPage<TfTaxAlreadyPaid>(Doc, Host);
  EXPECT_TRUE(Enabled(*page, "ovcnReducedPOA"));
  page->SavePage();
  EXPECT_EQ(Other().ReducedPaymentOnAccount, 300);
}

TEST_F(OtherInformationPages, ThePayeeChoiceEnablesTheBankAndNomineeDetails) {
  const struct {
    const char* Choice;
    bool Bank;
    bool Nominee;
  } cases[] = {
      {"vrbSendToYou", false, false},
      {"vrbSendToBank", true, false},
      {"rbSendToNominee", true, true},
  };
  // One page serves all the cases in turn, so each choice must also undo the one before it. The
  // order matters to the checks after the loop, which expect the nominee to be chosen last.
  auto page = OpenPage<TfTaxRefund>(Doc, Host);
  for (const auto& c : cases) {
    Click(*page, c.Choice);
    EXPECT_EQ(Enabled(*page, "edNameOfBank"), c.Bank) << c.Choice;
    EXPECT_EQ(Enabled(*page, "edBuildSocRef"), c.Bank) << c.Choice;
    EXPECT_EQ(Enabled(*page, "edNameOfBankLabel"), c.Bank) << c.Choice;
    EXPECT_EQ(Enabled(*page, "moNomineeAddress"), c.Nominee) << c.Choice;
    EXPECT_EQ(Enabled(*page, "cbNomineeIsAgent"), c.Nominee) << c.Choice;
  }
  // No SavePage has run, so the choice itself is written on the click.
  EXPECT_EQ(Refund().SendToNominee, 1);
  EXPECT_EQ(Refund().SendToYou, 0);
}

TEST_F(OtherInformationPages, ANewDocumentSendsToYouWithBothGroupsDisabled) {
  Doc.Modified = false;
  auto page = OpenPage<TfTaxRefund>(Doc, Host);
  EXPECT_TRUE(page->findChild<QRadioButton*>("vrbSendToYou")->isChecked());
  EXPECT_FALSE(page->findChild<QCheckBox*>("vcbClaimRepayment")->isChecked());
  EXPECT_FALSE(Enabled(*page, "edAccountNo"));
  EXPECT_FALSE(Enabled(*page, "edNomineeName"));
  // Showing the default choice must not count as an edit.
  EXPECT_FALSE(Doc.Modified);
}

TEST_F(OtherInformationPages, BankDetailsTypedThenYouChosenStayInTheDocument) {
  auto page = OpenPage<TfTaxRefund>(Doc, Host);
  // The bank must be chosen before typing, since its fields are disabled until then.
  Click(*page, "vrbSendToBank");
  Type(*page, "edNameOfBank", "Northern Bank");
  Type(*page, "edAccountNo", "12345678");
  Click(*page, "vrbSendToYou");
  EXPECT_FALSE(Enabled(*page, "edAccountNo"));
  // The save runs with the bank fields disabled, so it shows that disabled fields still keep their
  // text in the document.
  page->SavePage();
  EXPECT_EQ(Refund().SendToYou, 1);
  EXPECT_EQ(Refund().SendToBank, 0);
  EXPECT_EQ(Refund().BankName, "Northern Bank");
  EXPECT_EQ(Refund().AccountNumber, "12345678");
  EXPECT_TRUE(Doc.Modified);
}
