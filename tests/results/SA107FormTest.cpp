// The trusts and estates pages: plain amounts and the page keys.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA107.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

namespace {

class SA107Form : public FacsimileForm {};

}  // namespace

TEST_F(SA107Form, AmountsArePlainAndTheInformationHasItsLines) {
  TOtherIncome& other = Doc.Income.OtherIncome;
  other.ForeignTaxNotClaimed = 1234.5;
  other.AdditionalInformation = {"Trust of J Lee.", "Estate of A Lee."};
  Doc.PersonalDetails.TaxReference = "456/C";
  TfSA107 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  // Amounts here have the thousands comma and two decimals but no pound sign. Box 0, which has no
  // amount, shows a single space.
  EXPECT_EQ(page1[30], "1,234.50");
  EXPECT_EQ(page1[0], " ");
  EXPECT_EQ(page1[32], "456/C");
  // Each stored line ends with a line break, the last one included.
  EXPECT_EQ(BoxTexts(form, 2)[0], "Trust of J Lee.\r\nEstate of A Lee.\r\n");
  EXPECT_TRUE(LayoutFaults(form).empty());

  // The form reads the document again for each call, so no new form is needed. A negative amount
  // goes in brackets.
  other.ForeignTaxNotClaimed = -1234.5;
  EXPECT_EQ(BoxTexts(form, 1)[30], "(1,234.50)");
}

TEST_F(SA107Form, PageKeysTurnThePages) {
  TfSA107 form(Doc, Host, nullptr);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // The event is handled before sendEvent returns, so the page can be checked at once.
  QApplication::sendEvent(form.KELTaxFormWindow1, &down);
  EXPECT_EQ(form.CurrentPage, 2);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
  QApplication::sendEvent(form.KELTaxFormWindow1, &home);
  // The page's spin box has to follow the keys.
  EXPECT_EQ(form.SpinEdit1->value(), 1);
}
