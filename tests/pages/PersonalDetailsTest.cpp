// The personal details and tax details pages: every bound field both ways,
// the full name, the husband's-death date, the cut official-use text, the
// additional information, and a return typed, saved and opened again.
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "pages/personal/TfPersonalDetails.h"
#include "pages/personal/TfTaxDetails.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/ProgramFormats.h"
#include "platform/qt/TDateField.h"
#include "shell/TKelButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Checks the two personal pages in both directions between their controls and the document, and
// then once more through a file on disk. The round trips fill a document, open the page, blank the
// model and save, so that what comes back can only have come from the controls. Not all the data
// sits in PersonalDetails: the marriage and husband's-death dates are kept under Allowances, and
// the tax choices and additional information under OtherInformation. The last fixture types into
// the running program, where moving to another page and saving take the place of the direct
// SavePage calls.
class PersonalPages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TPersonalDetails& Details() { return Doc.PersonalDetails; }
  TTaxOtherMatters& Matters() { return Doc.OtherInformation.OtherMatters; }

};

// Called for the document under test and again for the one it is compared with, so both hold the
// same values. FullName is left out on purpose of the comparison: the page has to build it from
// the names.
void FillPersonalDetails(TTaxDocument& doc) {
  TPersonalDetails& d = doc.PersonalDetails;
  d.Surname = "O'Brien";
  // The literal is split because a hex escape runs on for as long as hex digits follow, and the
  // next letter, a, is one.
  d.FirstNames = "Ann Mar\xED"
                 "a";  // Windows-1252
  d.Title = "Mrs";
  d.Address = {"1 High Street", "Oldtown"};
  d.Postcode = "OT1 2AB";
  d.DateOfBirth = "12/05/1945";
  d.Male = 0;
  d.Female = 1;
  // Status 4 is shown as Widowed. Together with Female set to 1 it is what lets the
  // husband's-death date below outlive a save.
  d.MaritalStatusStart = 4;
  d.MaritalStatusEnd = 1;
  d.SpouseDateOfBirth = "01/01/1940";
  doc.Allowances.Married.MarriageDate = "14/02/2001";
  doc.Allowances.Widows.HusbandDeathDate = "03/11/1999";
  doc.OtherInformation.OtherMatters.CalculateOwnTax = 0;
  doc.OtherInformation.OtherMatters.CollectThroughCode = 1;
}

// These values all lie in PersonalDetails, so clearing that one object blanks everything the tax
// page is to write back.
void FillTaxDetails(TTaxDocument& doc) {
  TPersonalDetails& d = doc.PersonalDetails;
  d.TaxReference = "123/A456";
  d.TaxOfficeAddress = {"HM Inspector of Taxes", "Oldtown"};
  d.DateOfIssue = "06/04/2001";
  d.TaxOfficePhone = "01234 567890";
  d.OfficialUse = "1234567890";
  d.NINumber = "AB 12 34 56 C";
  d.Telephone = "01234 000000";
  d.AgentAddress = {"Smith & Co", "Newtown"};
  d.AgentPostcode = "NT9 9ZZ";
  d.AgentPhone = "0800 111111";
  d.AgentReference = "SC/99";
  d.Capacity = "Executor";
  d.DetailsIncorrect = 1;
}

}  // namespace

TEST_F(PersonalPages, EveryPersonalDetailRoundTripsThroughThePage) {
  FillPersonalDetails(Doc);
  // A separate copy to compare with, as the document on the page is cleared halfway through.
  const TTaxDocument filled = [] {
    TTaxDocument d;
    FillPersonalDetails(d);
    return d;
  }();
  auto page = Open<TfPersonalDetails>();
  // The model holds the name in Windows-1252, where the byte ED is the accented i; the page must
  // show it as that character.
  EXPECT_EQ(page->findChild<QLineEdit*>("edFirstTwoNames")->text(), QString::fromUtf8("Ann María"));
  EXPECT_EQ(page->findChild<QComboBox*>("cbMaritalStatusStart")->currentText(), "Widowed");
  EXPECT_TRUE(page->findChild<QRadioButton*>("vrbFemale")->isChecked());
  EXPECT_FALSE(page->findChild<QCheckBox*>("vcbCalculateTax")->isChecked());

  // From here on the controls hold the only copy. A field that SavePage forgot would stay blank
  // and fail below, whereas without the clearing it would pass untouched.
  Doc.PersonalDetails.Clear();
  Doc.Allowances.Married.Clear();
  Doc.Allowances.Widows.Clear();
  Doc.OtherInformation.OtherMatters.Clear();
  page->SavePage();
  const TPersonalDetails& d = Details();
  const TPersonalDetails& f = filled.PersonalDetails;
  EXPECT_EQ(d.Surname, f.Surname);
  EXPECT_EQ(d.FirstNames, f.FirstNames);
  EXPECT_EQ(d.Title, f.Title);
  EXPECT_EQ(d.Address, f.Address);
  EXPECT_EQ(d.Postcode, f.Postcode);
  EXPECT_EQ(d.DateOfBirth, f.DateOfBirth);
  EXPECT_EQ(d.Male, 0);
  EXPECT_EQ(d.Female, 1);
  EXPECT_EQ(d.MaritalStatusStart, 4);
  EXPECT_EQ(d.MaritalStatusEnd, 1);
  EXPECT_EQ(d.SpouseDateOfBirth, f.SpouseDateOfBirth);
  // Built on saving from the first names, one blank and the surname, in the model's own encoding.
  EXPECT_EQ(d.FullName, "Ann Mar\xED"
                        "a O'Brien");
  EXPECT_EQ(Doc.Allowances.Married.MarriageDate, "14/02/2001");
  EXPECT_EQ(Doc.Allowances.Widows.HusbandDeathDate, "03/11/1999");
  EXPECT_EQ(Matters().CalculateOwnTax, 0);
  EXPECT_EQ(Matters().CollectThroughCode, 1);
}

TEST_F(PersonalPages, EveryTaxDetailRoundTripsThroughThePage) {
  FillTaxDetails(Doc);
  TTaxDocument filled;
  FillTaxDetails(filled);
  auto page = Open<TfTaxDetails>();
  // Cleared after the page has loaded; before that, the page would have nothing to give back.
  Doc.PersonalDetails.Clear();
  page->SavePage();
  const TPersonalDetails& d = Details();
  const TPersonalDetails& f = filled.PersonalDetails;
  EXPECT_EQ(d.TaxReference, f.TaxReference);
  EXPECT_EQ(d.TaxOfficeAddress, f.TaxOfficeAddress);
  EXPECT_EQ(d.DateOfIssue, f.DateOfIssue);
  EXPECT_EQ(d.TaxOfficePhone, f.TaxOfficePhone);
  EXPECT_EQ(d.OfficialUse, f.OfficialUse);
  EXPECT_EQ(d.NINumber, f.NINumber);
  EXPECT_EQ(d.Telephone, f.Telephone);
  EXPECT_EQ(d.AgentAddress, f.AgentAddress);
  EXPECT_EQ(d.AgentPostcode, f.AgentPostcode);
  EXPECT_EQ(d.AgentPhone, f.AgentPhone);
  EXPECT_EQ(d.AgentReference, f.AgentReference);
  EXPECT_EQ(d.Capacity, f.Capacity);
  EXPECT_EQ(d.DetailsIncorrect, 1);
}

TEST_F(PersonalPages, DatesTypedWithTwoDigitYearsAreStoredWithWholeYears) {
  // These refer to the model's own strings, so the loop sees what each save has just stored.
  const std::string& birth = Details().DateOfBirth;
  const std::string& spouse = Details().SpouseDateOfBirth;
  const std::string& marriage = Doc.Allowances.Married.MarriageDate;
  const struct {
    const char* Control;
    const char* Typed;
    const std::string& Field;
    const char* Stored;
  } cases[] = {
      {"ovcpfDateOfBirth", "120545", birth, "12/05/1945"},
      {"ovcpfSpouseDateOfBirth", "010110", spouse, "01/01/1910"},
      {"ovcpfDateOfMarriage", "140201", marriage, "14/02/2001"},
      {"ovcpfDateOfBirth", "1/2/09", birth, "01/02/2009"},
  };
  auto page = Open<TfPersonalDetails>();
  // Two-digit years here run from 1910 to 2009, so 10 and 09 are the two ends of the range: 010110
  // becomes 1910 and 1/2/09 becomes 2009. The last case also shows that single digits typed with
  // slashes are filled up to 01/02.
  for (const auto& c : cases) {
    Type(*page, c.Control, c.Typed);
    page->SavePage();
    EXPECT_EQ(c.Field, c.Stored) << c.Control << " " << c.Typed;
  }
}

TEST_F(PersonalPages, AnEmptyDateClickedAtItsRightEndTakesTheDigitsTyped) {
  auto page = Open<TfPersonalDetails>();
  auto* birth = page->findChild<TDateField*>("ovcpfDateOfBirth");
  // Clicks three pixels inside the right edge, away from where the first digit belongs. The digits
  // must still fill the date from its start.
  QTest::mouseClick(birth, Qt::LeftButton, {}, QPoint(birth->width() - 3, birth->height() / 2));
  QTest::keyClicks(birth, "12052000");
  page->SavePage();
  EXPECT_EQ(Details().DateOfBirth, "12/05/2000");
}

// No such day is ever stored: the field is marked when left, and the model
// keeps the date it had. Only a real date other than the one held marks the
// document modified, not a refused one that passed a real date on the way.
TEST_F(PersonalPages, AnImpossibleDateIsRefusedAndTheModelKeepsItsDate) {
  // The year 2000 was a leap year and 2001 was not, so 29 February is stored for the one and
  // refused for the other.
  const struct {
    const char* Typed;
    bool Refused;
    const char* Stored;
    bool Modified;
  } cases[] = {
      {"31022001", true, "01/01/1950", false},
      {"29022001", true, "01/01/1950", false},  // "29/02/20" on the way is 29/02/1920, a real day
      {"00012000", true, "01/01/1950", false},
      {"99999999", true, "01/01/1950", false},
      {"29022000", false, "29/02/2000", true},
  };
  for (const auto& c : cases) {
    // The held date and the flag are set before the page opens, so each case starts from the same
    // loaded date and a clean document.
    Details().DateOfBirth = "01/01/1950";
    Doc.Modified = false;
    auto page = Open<TfPersonalDetails>();
    page->activateWindow();
    // The field is checked when focus leaves it, and focus moves reliably only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    auto* birth = page->findChild<TDateField*>("ovcpfDateOfBirth");
    birth->setFocus();
    // The date held is on view, so it is selected for the typing to replace it.
    birth->selectAll();
    QTest::keyClicks(birth, c.Typed);
    // Moving to another box is the leaving that makes the field check its text.
    page->findChild<QLineEdit*>("edSurname")->setFocus();
    EXPECT_EQ(birth->IsMarked(), c.Refused) << c.Typed;
    // Saved with the refused text still in the box, which must not overwrite 01/01/1950.
    page->SavePage();
    EXPECT_EQ(Details().DateOfBirth, c.Stored) << c.Typed;
    EXPECT_EQ(Doc.Modified, c.Modified) << c.Typed;
  }
}

TEST_F(PersonalPages, EmptyNamesMakeAFullNameOfOneBlank) {
  Details().FullName = "Old Name";
  auto page = Open<TfPersonalDetails>();
  page->SavePage();
  // The blank between the two names is put in even when both are empty, and the old full name is
  // replaced all the same.
  EXPECT_EQ(Details().FullName, " ");
}

TEST_F(PersonalPages, TheHusbandsDeathDateBelongsToAWidowOnly) {
  Doc.Allowances.Widows.HusbandDeathDate = "03/11/1999";
  const struct {
    int StartStatus;
    bool Female;
    bool Shown;
  } cases[] = {{4, true, true}, {4, false, false}, {3, true, false}, {1, true, false}};
  // The date needs a woman whose status at the start of the year is 4. The other cases break one
  // of these conditions at a time.
  for (const auto& c : cases) {
    Details().MaritalStatusStart = c.StartStatus;
    Details().MaritalStatusEnd = 4;  // the end of the year plays no part
    Details().Male = c.Female ? 0 : 1;
    Details().Female = c.Female ? 1 : 0;
    auto page = Open<TfPersonalDetails>();
    // Qt calls a widget visible only when its parents are shown too, so this also depends on the
    // page being on screen.
    EXPECT_EQ(page->findChild<TDateField*>("ovcpfdateOfHusbandsDeath")->isVisible(), c.Shown);
    EXPECT_EQ(page->findChild<QLabel*>("vlbHusbandsDeath")->isVisible(), c.Shown);
    page->SavePage();
    // Saving with the field hidden empties the stored date, so a date that no longer applies does
    // not stay in the return unseen.
    EXPECT_EQ(Doc.Allowances.Widows.HusbandDeathDate, c.Shown ? "03/11/1999" : "")
        << c.StartStatus << " " << c.Female;
    // The save may just have emptied the date; without this the next case would start with none to
    // keep or to clear.
    Doc.Allowances.Widows.HusbandDeathDate = "03/11/1999";
  }
}

TEST_F(PersonalPages, ChangingSexOrStartStatusHidesTheHusbandsDeathDate) {
  Details().MaritalStatusStart = 1;
  Details().Male = 0;
  Details().Female = 1;
  auto page = Open<TfPersonalDetails>();
  auto* death = page->findChild<TDateField*>("ovcpfdateOfHusbandsDeath");
  EXPECT_FALSE(death->isVisible());

  // Becoming a widow at the start of the year brings the field up while the page is open, with no
  // reload.
  Choose(*page, "cbMaritalStatusStart", 4);
  EXPECT_TRUE(death->isVisible());
  Type(*page, "ovcpfdateOfHusbandsDeath", "03111999");
  // The status at the end of the year changes here, and the field must stay.
  Choose(*page, "cbMaritalStatusEnd", 1);
  EXPECT_TRUE(death->isVisible());

  // Going to Male and back shows that hiding is not just cosmetic: the field returns, but the date
  // typed into it does not.
  QTest::mouseClick(page->findChild<QRadioButton*>("vrbMale"), Qt::LeftButton);
  EXPECT_FALSE(death->isVisible());
  QTest::mouseClick(page->findChild<QRadioButton*>("vrbFemale"), Qt::LeftButton);
  EXPECT_TRUE(death->isVisible());
  EXPECT_EQ(death->Text(), "");  // hiding it emptied it
  page->SavePage();
  EXPECT_EQ(Doc.Allowances.Widows.HusbandDeathDate, "");
}

TEST_F(PersonalPages, AnOfficialUseTextIsStoredCutTo255Characters) {
  // Put straight into the model at 300 characters. The save drops the last 45 although nobody
  // edited the box.
  Details().OfficialUse = std::string(300, '7');
  auto page = Open<TfTaxDetails>();
  page->SavePage();
  EXPECT_EQ(Details().OfficialUse, std::string(255, '7'));
}

TEST_F(PersonalPages, LoadingEitherPageLeavesACleanDocumentClean) {
  FillPersonalDetails(Doc);
  FillTaxDetails(Doc);
  // Cleared after the filling, so that a flag found set below can come only from loading a page.
  Doc.Modified = false;
  auto personal = Open<TfPersonalDetails>();
  EXPECT_FALSE(Doc.Modified);
  auto tax = Open<TfTaxDetails>();
  EXPECT_FALSE(Doc.Modified);
}

TEST_F(PersonalPages, TheReturnsAdditionalInformationChangesOnlyOnOK) {
  Matters().AdditionalInfo = {"Kept"};
  // The model and the box are given different texts, so that a button which also stored the page
  // would be found out.
  Details().TaxReference = "in the model";
  auto page = Open<TfTaxDetails>();
  Type(*page, "edTaxReference", "typed, not stored");
  int result = QDialog::Rejected;
  // The result is taken by reference, so the same script cancels on the first click and accepts on
  // the second.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    auto* memo = dialog.findChild<QPlainTextEdit*>("moAddInfo");
    memo->selectAll();
    QTest::keyClicks(memo, "New text");
    return result;
  };
  page->findChild<TKelButton*>("vrAddInfo")->click();
  // The new text was typed into the dialog here too, but the dialog was rejected, so the model
  // keeps the old one.
  EXPECT_EQ(Matters().AdditionalInfo, TStringList{"Kept"});

  result = QDialog::Accepted;
  page->findChild<TKelButton*>("vrAddInfo")->click();
  EXPECT_EQ(Matters().AdditionalInfo, TStringList{"New text"});
  EXPECT_EQ(Details().TaxReference, "in the model");  // the button stores nothing else
}

// A user opens a return, types on both pages, saves, and finds it all again.
class PersonalPagesInTheProgram : public ShellTest {
protected:
  // The program with its pages, the document open on its personal details.
  TMDIChild& OpenOnPersonalDetails(const std::string& path) {
    TMainForm& main = NewMainForm();
    // Registered before the document is opened, so that its window can build the pages.
    RegisterPageMakers(main.PageFactory);
    main.OpenDocument(path);
    TMDIChild& child = *main.ActiveDocumentWindow();
    // Position 2 is the personal details page and position 3, used below, the tax details page.
    child.SelectPosition(2);
    return child;
  }
};

TEST_F(PersonalPagesInTheProgram, WhatIsTypedIsThereAfterSavingAndOpeningAgain) {
  const std::string path = WriteDocument("typed.tax");
  {
    TMDIChild& child = OpenOnPersonalDetails(path);
    TMainForm& main = *Main;
    ASSERT_EQ(child.CurrentPage->objectName(), "TfPersonalDetails");
    // Opening a document offers nothing to save; typing is what enables the action, as checked
    // further down.
    EXPECT_FALSE(main.actFileSave->isEnabled());
    QWidget& personal = *child.CurrentPage;
    Type(personal, "edSurname", "Jones");
    Type(personal, "ovcpfDateOfBirth", "120545");
    auto* address = personal.findChild<QPlainTextEdit*>("moAddress");
    QTest::keyClicks(address, "1 High St");
    // Return starts a second line in the box, which has to come back as a second entry in the
    // address list.
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Oldtown");
    Type(personal, "ovcpfDateOfMarriage", "140201");
    QTest::mouseClick(personal.findChild<QCheckBox*>("vcbThruPAYE"), Qt::LeftButton);
    EXPECT_TRUE(main.actFileSave->isEnabled());

    // Leaving the page has to store it, since the save below happens with the other page on view.
    // The reference to the first page is not used after this.
    child.SelectPosition(3);
    ASSERT_EQ(child.CurrentPage->objectName(), "TfTaxDetails");
    Type(*child.CurrentPage, "edNINumber", "AB123456C");
    // The number typed last is still in its box, so Save must store the page on view before it
    // writes the file.
    main.actFileSave->trigger();
    EXPECT_FALSE(child.Modified);
    // The program is closed so that the second opening reads the file and not the document in
    // memory.
    CloseMainForm();
  }
  TMDIChild& child = OpenOnPersonalDetails(path);
  EXPECT_EQ(child.CurrentPage->findChild<QLineEdit*>("edSurname")->text(), "Jones");
  const TPersonalDetails& d = child.Doc->PersonalDetails;
  EXPECT_EQ(d.Surname, "Jones");
  EXPECT_EQ(d.DateOfBirth, "12/05/1945");
  EXPECT_EQ(d.Address, (TStringList{"1 High St", "Oldtown"}));
  EXPECT_EQ(d.NINumber, "AB123456C");
  EXPECT_EQ(child.Doc->Allowances.Married.MarriageDate, "14/02/2001");
  // The box began unticked, so the one click on it comes back as 1.
  EXPECT_EQ(child.Doc->OtherInformation.OtherMatters.CollectThroughCode, 1);
}

// Started where no locale is set, the system's date separator is a blank; the
// program takes "/" instead, so a saved date reads back as a date.
TEST_F(PersonalPagesInTheProgram, UnderTheCLocaleADateIsSavedWithASlash) {
  // Made before the formats below replace the shared settings, so that later tests get the old
  // ones back.
  TFormatSettingsScope restore;
  TProgramFormats formats(UserFormatSettings(QLocale::c()));
  formats.UseUserDateSeparator();
  const std::string path = WriteDocument("c-locale.tax");
  TMDIChild& child = OpenOnPersonalDetails(path);
  Type(*child.CurrentPage, "ovcpfDateOfBirth", "12052000");
  Main->actFileSave->trigger();
  // Looks at the raw bytes, since reading back through the program could hide a wrong separator.
  // The date must stand alone on its line, with a line end on either side.
  EXPECT_NE(ReadFileBytes(path).find("\r\n12/05/2000\r\n"), std::string::npos);
}
