// The non-residence pages: the five check-box group rules as click
// sequences, the three-way questions, the continuation label and the digit
// limits.
#include "pages/nonresidence/NonResidencePages.h"
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "platform/qt/TNumericField.h"
#include "shell/TPageFactory.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <sstream>
#include <string>

namespace {

// Drives the page screens 600, 700, 800 and 900 through their widgets and checks what reaches the
// document. A test puts known values in the non-residence record first, then opens a page by
// screen number, since loading is what carries the record into the widgets. Clicks and typing
// follow, and the result is read from the widgets or from the record. Some values reach the record
// on the click and others wait for SavePage, so whether a test saves before it checks is part of
// what it proves.
class NonResidencePages : public PageTest {
protected:
  NonResidencePages() { RegisterPageMakers(Factory); }

  // The record must be filled before this call, because LoadPage reads it here. The caller owns
  // the page, and a page opened earlier can stay alive beside it.
  std::unique_ptr<TfEntryForm> Open(int screen) {
    auto page = Factory.Create(screen, Doc, Host, nullptr);
    page->show();
    page->LoadPage();
    return page;
  }
  TNonResidence& NonRes() { return Doc.PersonalDetails.NonResidence; }

  TPageFactory Factory;
};

// Serves check boxes and radio buttons alike, as both derive from QAbstractButton. The name must
// exist on the page, since the lookup is used directly.
bool Ticked(QWidget& page, const char* box) {
  return page.findChild<QAbstractButton*>(box)->isChecked();
}

// A figure of the non-residence group, and the box that governs it.
void Claimed(TNonResidence& n) {
  n.ClaimingNonResidence = 1;
  n.DaysInUKInTaxYear = 120;
  n.CountryOfResidence = "France";
}
// The answers 1, 1 and 0 each differ from the 0, 2 and 2 that unticking writes, so a rule that
// missed one of them would show.
void NotOrdinarilyResident(TNonResidence& n) {
  n.ClaimingNotOrdinarilyResident = 1;
  n.NotOrdinarilyResidentLastYear = 1;
  n.IntendToStay = 1;
  n.IntendToLiveOutside = 0;
}
// Both answers start at 1, so a cleared one can be told from a kept one.
void NonDomiciled(TNonResidence& n) {
  n.ClaimingNonDomicile = 1;
  n.FullFactsGiven = 1;
  n.RelevantChange = 1;
}
// Leaves the record as Clear() made it; the table needs something to call in its Fill column.
void NothingClaimed(TNonResidence&) {}
// Dates held while the flag is off: one case stores them away as empty, the other ticks the box
// first and keeps them.
void SplitYearCleared(TNonResidence& n) {
  n.SplitYearTreatment = 0;
  n.ArrivalDate = "01/05/2000";
  n.DepartureDate = "02/03/2001";
}

} // namespace

// Each step is "click <box>", "type <field> <text>", "store" (the page is
// stored) or "leave" (stored, closed and opened again).
TEST_F(NonResidencePages, EachGroupRuleStoresAndClearsWhatItShould) {
  struct Case {
    const char* What;
    int Screen;
    void (*Fill)(TNonResidence&);
    const char* Steps;
    // A plain function pointer, so a check cannot capture anything and judges by the record it is
    // handed.
    void (*Check)(const TNonResidence&);
  };
  const Case cases[] = {
      {"untick and tick again before leaving: the figures come back", 600, Claimed,
       "click vcbClaimingNonResidence; click vcbClaimingNonResidence; store",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.ClaimingNonResidence, 1);
         EXPECT_EQ(n.DaysInUKInTaxYear, 120);
         EXPECT_EQ(n.CountryOfResidence, "France");
       }},
      {"untick: the flag is stored at once, the figures wait for the store", 600, Claimed,
       "click vcbClaimingNonResidence",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.ClaimingNonResidence, 0);
         // No store step has run, so the old 120 is still in the record although the flag is
         // already 0.
         EXPECT_EQ(n.DaysInUKInTaxYear, 120);
       }},
      {"untick, leave and come back: the figures are cleared", 600, Claimed,
       "click vcbClaimingNonResidence; leave; click vcbClaimingNonResidence; store",
       [](const TNonResidence& n) {
         // The second click falls on the reopened page and ticks the box again. A flag of 1 beside
         // empty figures shows that leaving cleared them for good.
         EXPECT_EQ(n.ClaimingNonResidence, 1);
         EXPECT_EQ(n.DaysInUKInTaxYear, 0);
         EXPECT_EQ(n.CountryOfResidence, "");
       }},
      {"a page opened with split year clear stores empty dates", 600, SplitYearCleared, "store",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.ArrivalDate, "");
         EXPECT_EQ(n.DepartureDate, "");
       }},
      {"ticking split year fills the dates from the document", 600, SplitYearCleared,
       "click vcbSplitYearTreatment; store",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.SplitYearTreatment, 1);
         EXPECT_EQ(n.ArrivalDate, "01/05/2000");
       }},
      {"untick not ordinarily resident: 0, 2 and 2 at once", 700, NotOrdinarilyResident,
       "click vcbClaimingNotOrd",
       [](const TNonResidence& n) {
         // The reverse of the claim box on screen 600: here the answers change on the click while
         // the flag still reads 1.
         EXPECT_EQ(n.ClaimingNotOrdinarilyResident, 1); // stored by the next store
         EXPECT_EQ(n.NotOrdinarilyResidentLastYear, 0);
         EXPECT_EQ(n.IntendToStay, 2);
         EXPECT_EQ(n.IntendToLiveOutside, 2);
       }},
      {"untick non-domicile: full facts 0, the relevant change kept", 800, NonDomiciled,
       "click vcbClaimingNonDom; store",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.ClaimingNonDomicile, 0);
         EXPECT_EQ(n.FullFactsGiven, 0);
         EXPECT_EQ(n.RelevantChange, 1);
       }},
      {"tick and untick resident elsewhere: 0 and no country", 900, NothingClaimed,
       "click vcbClaimingResidentOutsideUK; type edCountry Spain; "
       "click vcbClaimingResidentOutsideUK; store",
       [](const TNonResidence& n) {
         EXPECT_EQ(n.DualResident, 0);
         // Spain was typed while the box was ticked, so an empty country shows that the typed text
         // is dropped too.
         EXPECT_EQ(n.OtherCountryOfResidence, "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The cases share one document, so each starts from a cleared record.
    NonRes().Clear();
    c.Fill(NonRes());
    auto page = Open(c.Screen);
    std::istringstream steps(c.Steps);
    // Splits at semicolons and skips the blank after each: "click vcbSplitYearTreatment; store"
    // gives "click vcbSplitYearTreatment", then "store".
    for (std::string step; std::getline(steps >> std::ws, step, ';');) {
      std::istringstream words(step);
      std::string verb, control, text;
      // Each part is a single word, so a text to type cannot contain a space. For "store" and
      // "leave" the other two stay empty.
      words >> verb >> control >> text;
      if (verb == "click") {
        page->findChild<QAbstractButton*>(QString::fromStdString(control))->click();
      } else if (verb == "type") {
        Type(*page, control.c_str(), text.c_str());
      } else if (verb == "store") {
        page->SavePage();
      } else if (verb == "leave") {
        page->close();
        // The close has to come first: Open runs before the assignment destroys the old page, and
        // the new one must load what the old one stored.
        page = Open(c.Screen);
      }
    }
    c.Check(NonRes());
  }
}

TEST_F(NonResidencePages, AThreeWayQuestionShowsAndStoresItsStoredAnswerOrNone) {
  const struct {
    int Stored;
    // A stored 7 matches none of the three radios, so it stands for an answer out of range.
    const char* Chosen; // nullptr for none
  } cases[] = {{0, "vrbChangeNo"}, {1, "vrbChangeYes"}, {2, "vrbChangeNA"}, {7, nullptr}};
  for (const auto& c : cases) {
    NonDomiciled(NonRes());
    NonRes().RelevantChange = c.Stored;
    auto page = Open(800);
    for (const char* radio : {"vrbChangeYes", "vrbChangeNo", "vrbChangeNA"})
      EXPECT_EQ(Ticked(*page, radio), c.Chosen && std::string(radio) == c.Chosen)
          << c.Stored << " " << radio;
    page->SavePage();
    EXPECT_EQ(NonRes().RelevantChange, c.Stored); // none chosen keeps the value
  }
  NotOrdinarilyResident(NonRes());
  // Filling the record and opening come before the click, so the flag is reset to let the click
  // account for the change.
  Doc.Modified = false;
  auto page = Open(700);
  page->findChild<QRadioButton*>("vrbLiveOutNA")->click();
  EXPECT_TRUE(Doc.Modified);
  page->SavePage();
  EXPECT_EQ(NonRes().IntendToLiveOutside, 2);
}

TEST_F(NonResidencePages, TheContinuationLabelClicksTheResidentElsewhereBox) {
  auto page = Open(900);
  auto* label = page->findChild<QLabel*>("KelLabel1");
  ASSERT_NE(label, nullptr);
  // The mouse event goes to the label itself, so the test covers the label passing the click on to
  // the box.
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_TRUE(Ticked(*page, "vcbClaimingResidentOutsideUK"));
  // Nothing has been saved yet, so the flag is written on the click.
  EXPECT_EQ(NonRes().DualResident, 1);
  EXPECT_TRUE(page->findChild<QLineEdit*>("edCountry")->isEnabled());
}

TEST_F(NonResidencePages, DaysTakeThreeAndFourDigits) {
  NonRes().ClaimingNonResidence = 1;
  auto page = Open(600);
  auto* year = page->findChild<TNumericField*>("ovcnDaysInUKInTaxYear");
  auto* since = page->findChild<TNumericField*>("ovcnDaysInUKSince95");
  // Each text is one digit over its field's limit, four where three fit and five where four fit.
  // The same fields then take 123 and 1234.
  Type(*page, "ovcnDaysInUKInTaxYear", "1234");
  Type(*page, "ovcnDaysInUKSince95", "12345");
  EXPECT_FALSE(year->IsAccepted());
  EXPECT_FALSE(since->IsAccepted());
  Type(*page, "ovcnDaysInUKInTaxYear", "123");
  Type(*page, "ovcnDaysInUKSince95", "1234");
  EXPECT_EQ(year->Value(), 123);
  EXPECT_EQ(since->Value(), 1234);
}

TEST_F(NonResidencePages, OpeningThePagesLeavesACleanDocumentClean) {
  Claimed(NonRes());
  NonRes().ClaimingNotOrdinarilyResident = 0;
  // An answer of 1 under an unclaimed box is a state that unticking would have turned into 2.
  // Opening screen 700 must not mark the document over it.
  NonRes().IntendToStay = 1;
  for (int screen : {600, 700, 800, 900}) {
    // The previous page is destroyed at the end of its turn, before this reset, so nothing it did
    // counts against the next screen.
    Doc.Modified = false;
    auto page = Open(screen);
    EXPECT_FALSE(Doc.Modified) << screen;
  }
}

TEST_F(NonResidencePages, ClearingTheClaimLeavesOnlyNotApplicableChosen) {
  NotOrdinarilyResident(NonRes());
  auto page = Open(700);
  // The stored answers 1 and 0 must both move to not applicable on this click, with no save in
  // between.
  page->findChild<QAbstractButton*>("vcbClaimingNotOrd")->click();
  for (const char* radio : {"vrbStayYes", "vrbStayNo", "vrbLiveOutYes", "vrbLiveOutNo"})
    EXPECT_FALSE(Ticked(*page, radio)) << radio;
  EXPECT_TRUE(Ticked(*page, "vrbStayNA"));
  EXPECT_TRUE(Ticked(*page, "vrbLiveOutNA"));
}
