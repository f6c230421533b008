// The allowances pages and the tax-credit dialogs: a new document's choices,
// the previous wife's date, the children grid, the eligibility flags the
// engine writes, the dialogs' OK and Cancel, and the pages in the program.
#include "pages/allowances/AllowancesPages.h"
#include "PageSteps.h"
#include "app/PageMakers.h"
#include "engine/TFiscora.h"
#include "pages/allowances/TaxCreditDialogs.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/TTableGrid.h"
#include "shell/Screens.h"
#include "shell/TKelButton.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "shell/TMiniCalcForm.h"
#include "shell/TPageFactory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class AllowancesPages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TTaxCreditsAll& Credits() { return Doc.Allowances.TaxCredits; }
  // Adds blank children until index i exists, so a test can fill any row directly, even after the
  // list has been cleared.
  TTaxCreditChild& Child(int i) {
    while (Credits().Children.Count() <= i) Credits().Children.Add();
    return Credits().Children[i];
  }
  // Plays the user's part in a tax-credit dialog: what it does to the
  // dialog's fields, then OK or Cancel.
  template <class TDialog> void InDialog(std::function<void(TDialog&)> act, bool ok) {
    // Nothing opens here: the handler is kept and runs when a later click on the page executes the
    // dialog. It therefore holds copies of act and ok, which would otherwise be gone by then.
    Host.Scripted.OnExec = [act, ok](QDialog& dialog) {
      // The cast to a reference throws if the page opened a different kind of dialog, so a wrong
      // button cannot pass unnoticed.
      auto& calculator = dynamic_cast<TDialog&>(dialog);
      act(calculator);
      (ok ? calculator.vbOK : calculator.vbCancel)->click();
      return calculator.result();
    };
  }
};

// The engine computing for the page's document, as the window attaches it.
class AllowancesWithEngine : public AllowancesPages {
protected:
  AllowancesWithEngine() {
    CalcEngine = std::make_unique<TFiscora>(TIniFile{SourcePath("data/FR2001.INI")});
    // The engine keeps working on the fixture's own document, so figures a test changes later are
    // the ones it computes from.
    CalcEngine->SetDocuments(&Doc, nullptr);
    CalcEngine->Reset();
    // No allowances for a non-resident, so pay above the basic band is
    // all taxed at the higher rate.
    Doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
    Doc.Income.Employment.JobList[0].TaxablePay = 20000;
    Child(0).Name = "Amy";
    Child(0).BirthDate = "01/01/1995";
  }
  // The engine was given the address of Doc, so it goes first; the base fixture and its document
  // are destroyed after this body.
  ~AllowancesWithEngine() override { CalcEngine.reset(); }
};

bool Checked(QWidget& w, const char* name) {
  return w.findChild<QAbstractButton*>(name)->isChecked();
}
// A check box, a radio button or a picture button.
void Click(QWidget& w, const char* name) {
  // A click on a disabled Qt button does nothing, so a test must first bring the page into a state
  // where the button is enabled.
  if (auto* button = w.findChild<QAbstractButton*>(name))
    button->click();
  else
    w.findChild<TKelButton*>(name)->click();
}

} // namespace

TEST_F(AllowancesPages, ANewDocumentChoosesNoAllocationAndNoSurplus) {
  auto married = Open<TfAllowancesMCA>();
  EXPECT_TRUE(Checked(*married, "vrbNone"));
  EXPECT_TRUE(Checked(*married, "vrbNoSurplusAvailable"));
  EXPECT_FALSE(Checked(*married, "vrbAllToMe"));
  auto blind = Open<TfAllowancesBlind>();
  EXPECT_TRUE(Checked(*blind, "vrbNoSurplus"));

  // Choices within a group exclude each other: the second surplus click replaces the first, so
  // SurplusToSpouse must end at 0 while NoSurplus is 1.
  Click(*married, "vrbAllToSpouse");
  Click(*married, "vrbSpouseHasSurplus");
  Click(*married, "vrbNoSurplusAvailable");
  EXPECT_TRUE(Doc.Modified);
  // The document's fields are read after closing, which is when the page must have stored its
  // choices; Modified was already set by the clicks.
  married->close();
  const TMarriedAll& m = Doc.Allowances.Married;
  EXPECT_EQ(m.AllToSpouse, 1);
  EXPECT_EQ(m.NoAllocation, 0);
  EXPECT_EQ(m.NoSurplus, 1);
  EXPECT_EQ(m.SurplusToSpouse, 0);
  married = Open<TfAllowancesMCA>();
  EXPECT_TRUE(Checked(*married, "vrbNoSurplusAvailable"));
}

TEST_F(AllowancesPages, OnlyAManGivesAPreviousWifesDateOfBirth) {
  for (int female : {0, 1}) {
    Doc.PersonalDetails.Female = female;
    Doc.PersonalDetails.Male = 1 - female;
    // Set again on each pass, because storing the page for a woman empties the date instead of
    // leaving the disabled box's old value.
    Doc.Allowances.Married.PreviousWifeBirthDate = "03/04/1930";
    auto page = Open<TfAllowancesMCA>();
    auto* date = page->findChild<QLineEdit*>("ovcpfDateOfBirthOfPreviousWife");
    EXPECT_EQ(date->isEnabled(), female == 0) << female;
    page->SavePage();
    EXPECT_EQ(Doc.Allowances.Married.PreviousWifeBirthDate, female ? "" : "03/04/1930");
  }
}

TEST_F(AllowancesPages, TheGridKeepsNamedChildrenWithADateOfBirth) {
  Child(0).Name = "Amy";
  Child(0).BirthDate = "02/03/1995";
  Child(0).FullTimeEducation = 1;
  // The grid drops rows between Amy and Dan, so a value like this must move with its child and not
  // stay at an index.
  Child(0).SpareFlag = 7;
  Child(1).Name = "Ben"; // no date of birth
  Child(2).Name = "";
  Child(2).BirthDate = "04/05/1996";
  Child(3).Name = "Cat";
  Child(3).BirthDate = "31/02/1997"; // no such day
  Child(4).Name = "Dan" + std::string(200, 'n');  // longer than a name is typed
  Child(4).BirthDate = "05/06/1998";
  auto page = Open<TfAllowancesTaxCredits>();
  page->SavePage();
  const TOwningList<TTaxCreditChild>& children = Credits().Children;
  // Of five children only the first and last have both a name and a real date; they close up, so
  // Dan moves from index 4 to 1.
  ASSERT_EQ(children.Count(), 2);
  EXPECT_EQ(children[0].Name, "Amy");
  EXPECT_EQ(children[0].BirthDate, "02/03/1995");
  EXPECT_EQ(children[0].FullTimeEducation, 1);
  EXPECT_EQ(children[0].SpareFlag, 7); // travels with its row
  EXPECT_EQ(children[1].Name, "Dan" + std::string(200, 'n'));

  Credits().Children.Clear();
  // Ben has no date of birth and is dropped on storing, which would empty the list; one blank
  // child takes his place.
  Child(0).Name = "Ben";
  page->LoadPage();
  page->SavePage();
  ASSERT_EQ(children.Count(), 1); // never empty
  EXPECT_EQ(children[0].Name, "");
}

TEST_F(AllowancesPages, MoreChildrenThanTheGridsRowsAreShownAndKept) {
  for (int i = 0; i < 55; ++i) {
    Child(i).Name = "C" + std::to_string(i);
    Child(i).BirthDate = "01/01/1990";
  }
  auto page = Open<TfAllowancesTaxCredits>();
  // The row count follows the document when it holds many children, so storing cannot cut off
  // those at the end.
  EXPECT_EQ(page->findChild<TTableGrid*>("gridTaxCreditChildren")->model()->rowCount(), 55);
  page->SavePage();
  ASSERT_EQ(Credits().Children.Count(), 55);
  EXPECT_EQ(Credits().Children[54].Name, "C54");
}

TEST_F(AllowancesPages, AnEligibilityBoxIsEnabledOnlyWhileItsFlagIsSet) {
  // The flag drives both the enabled state and the tick; the other two flags keep a new document's
  // 0, so their boxes are disabled or unticked.
  Doc.Allowances.WFTCEligible = 1;
  auto page = Open<TfAllowancesTaxCredits>();
  EXPECT_TRUE(page->findChild<QCheckBox*>("cbEligibleWFTC")->isEnabled());
  EXPECT_TRUE(Checked(*page, "cbEligibleWFTC"));
  EXPECT_FALSE(page->findChild<QCheckBox*>("cbEligibleDPTC")->isEnabled());
  EXPECT_FALSE(Checked(*page, "cbEligibleCTC"));
}

TEST_F(AllowancesWithEngine, TheStoreWritesTheEnginesVerdictOnFiguresReadAfresh) {
  auto page = Open<TfAllowancesTaxCredits>();
  page->SavePage();
  ASSERT_EQ(Doc.Allowances.CTCDue, 1);
  // The page was first loaded while the flag was still 0, with the box disabled. Loading again
  // after the store enables it, without which the next click would do nothing.
  page->LoadPage();
  Click(*page, "cbEligibleCTC"); // the user unticks an enabled box
  page->SavePage();
  EXPECT_EQ(Doc.Allowances.CTCDue, 1); // the engine still finds the claimant eligible

  // Another page of the window raises the pay well into the higher rate.
  Doc.Income.Employment.JobList[0].TaxablePay = 60000;
  // The page is not reloaded in between, so the 0 can only come from the engine taking in the new
  // pay during the store.
  page->SavePage();
  EXPECT_EQ(Doc.Allowances.CTCDue, 0);
}

TEST_F(AllowancesWithEngine, NothingIsAskedOfAnEngineComputingAnotherDocument) {
  TTaxDocument other;
  CalcEngine->SetDocuments(&other, nullptr);
  // With the engine attached to this document the same figures give 1, so a 0 after storing shows
  // that the page left the flag alone.
  Doc.Allowances.CTCDue = 0;
  auto page = Open<TfAllowancesTaxCredits>();
  page->SavePage();
  EXPECT_EQ(Doc.Allowances.CTCDue, 0);
  EXPECT_EQ(other.Allowances.CTCDue, 0);
}

TEST_F(AllowancesPages, TheChildrensCreditDialogOpensOnANewDocumentsAnswers) {
  auto page = Open<TfAllowancesTaxCredits>();
  // The checks below sit in a handler that would silently never run if no dialog opened; this flag
  // turns that into a failure.
  bool opened = false;
  InDialog<TfMCCTC>(
      [&opened](TfMCCTC& d) {
        opened = true;
        TMiniCalcForm& f = *d.Form;
        EXPECT_TRUE(Checked(f, "rbSingleOrLoneClaimant"));
        EXPECT_TRUE(Checked(f, "rbYouHaveTheHigherIncome"));
        EXPECT_TRUE(Checked(f, "rbChildLivesWithYouAllTheTimeYes"));
        // A single claimant has no partner to compare incomes with, so the question is disabled
        // although its answer is still shown.
        EXPECT_FALSE(f.findChild<QWidget*>("rbYouHaveTheHigherIncome")->isEnabled());
        EXPECT_FALSE(f.findChild<QWidget*>("lblWhoHasTheHigherIncome")->isEnabled());
        EXPECT_FALSE(f.findChild<QWidget*>("ovcnYourShareAsAPercentage")->isEnabled());
        EXPECT_FALSE(f.findChild<QWidget*>("ovcnNumberOfDaysChildWithYou")->isEnabled());

        Click(f, "rbLivingWithSomeoneAsSpouse");
        // This answer, not the choice of a partner, is what opens the share box for typing.
        Click(f, "rbChildLivesWithYouAllTheTimeNo");
        EXPECT_TRUE(f.findChild<QWidget*>("rbYourPartnerHasTheHigherIncome")->isEnabled());
        EXPECT_TRUE(f.findChild<QWidget*>("ovcnYourShareAsAPercentage")->isEnabled());
        Click(f, "rbYourPartnerHasTheHigherIncome");
        Type(f, "ovcnYourShareAsAPercentage", "40");
        Click(f, "rbSingleOrLoneClaimant"); // disabled, the partner's answer stays
      },
      true);
  Click(*page, "vrMCCTC");
  ASSERT_TRUE(opened);
  EXPECT_EQ(Credits().SingleClaimant, 1);
  EXPECT_EQ(Credits().YouHaveHigherIncome, 0);
  EXPECT_EQ(Credits().ChildLivesWithYou, 0);
  EXPECT_EQ(Credits().CTCSharePercent, 40);
}

// A share the dialog cannot take keeps it open at the share, says why, and
// leaves the share the document holds.
TEST_F(AllowancesPages, ARefusedShareStopsOKAndTheShareStaysAsItWas) {
  auto page = Open<TfAllowancesTaxCredits>();
  // With the child living with the claimant all the time the share box is disabled, so this answer
  // is needed before a share can be typed.
  Credits().ChildLivesWithYou = 0;
  Credits().CTCSharePercent = 40;
  // The rows share one document and their order matters: the refused ones come first and must
  // leave the 40 set above, then 100, the highest share allowed, and 62.5 replace it. "4O" ends in
  // a letter, not a zero.
  const struct {
    const char* Typed;
    double Share;
    const char* Reason;
  } cases[] = {
      {"150", 40, "A percentage: no more than 100"},
      {"-40", 40, "No minus sign in this box"},
      {"4O", 40, "Only digits and one decimal point"},
      {"100", 100, nullptr},
      {"62.5", 62.5, nullptr},
  };
  for (const auto& c : cases) {
    // Notices pile up across rows, and the check below expects exactly one from this row.
    Host.Scripted.Notices.clear();
    InDialog<TfMCCTC>([&c](TfMCCTC& d) { Type(*d.Form, "ovcnYourShareAsAPercentage", c.Typed); },
                      true);
    Click(*page, "vrMCCTC");
    EXPECT_EQ(Credits().CTCSharePercent, c.Share) << c.Typed;
    if (!c.Reason) {
      EXPECT_TRUE(Host.Scripted.Notices.empty()) << c.Typed;
      continue;
    }
    // Stops the test here if there is no notice, since the next check reads the first one.
    ASSERT_EQ(Host.Scripted.Notices.size(), 1u) << c.Typed;
    EXPECT_TRUE(Host.Scripted.Notices[0].startsWith(
        QString("The box \"If you are sharing the claim, enter your share as a percentage\" "
                "cannot take \"%1\": %2.")
            .arg(c.Typed, c.Reason)))
        << Host.Scripted.Notices[0].toStdString();
  }
}

// The reason shows whole below the boxes, on as many lines as it needs, and
// the dialog grows for it rather than squeezing them.
TEST_F(AllowancesPages, ARefusedShareIsExplainedWholeBelowTheBoxes) {
  auto page = Open<TfAllowancesTaxCredits>();
  Credits().ChildLivesWithYou = 0;
  // Set directly and not through InDialog, because the dialog has to be measured between the
  // refused OK and the closing Cancel.
  Host.Scripted.OnExec = [](QDialog& dialog) {
    auto& d = dynamic_cast<TfMCCTC&>(dialog);
    // Visibility and heights mean something only once the dialog is on screen and laid out, so it
    // is shown before the starting sizes are taken.
    d.show();
    const int body = d.Body()->height();
    const int height = d.height();
    auto* line = d.findChild<QLabel*>("RefusalLine");
    EXPECT_FALSE(line->isVisible());
    Type(*d.Form, "ovcnYourShareAsAPercentage", "150");
    d.vbOK->click();
    // The window system resizes the dialog when it next gets the chance.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.height() != height; }, 5000));
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().endsWith("cannot take \"150\": A percentage: no more than 100."));
    // The height needed exceeds one line of text plus 8 pixels, which means the reason wraps; the
    // next check makes sure all of it fits.
    EXPECT_GT(line->heightForWidth(line->width()), line->fontMetrics().lineSpacing() + 8);
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_EQ(d.Body()->height(), body);
    // The growth equals the height of the line exactly, so the room for the reason was added and
    // not taken from the boxes.
    EXPECT_EQ(d.height(), height + line->height());
    d.vbCancel->click();
    return d.result();
  };
  Click(*page, "vrMCCTC");
  EXPECT_EQ(Credits().CTCSharePercent, 0);
}

TEST_F(AllowancesPages, CancelInEitherDialogLeavesTheParticularsAndMarksTheDocument) {
  auto page = Open<TfAllowancesTaxCredits>();
  // The rows build on one another in one document: the cancelled 30 hours leave 0, the accepted
  // ones stay 30 through both later rows, and SingleClaimant turns 0 only with the last OK. Two
  // buttons lead to the same working-hours dialog.
  const struct {
    const char* Button;
    bool Ok;
    int Hours;
    int SingleClaimant;
  } cases[] = {
      {"vrMCWFTC", false, 0, 1},
      {"vrMCDPTC", true, 30, 1},
      {"vrMCCTC", false, 30, 1},
      {"vrMCCTC", true, 30, 0},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so that the mark found afterwards comes from this dialog, even a
    // cancelled one.
    Doc.Modified = false;
    Host.Scripted.OnExec = [&c](QDialog& dialog) {
      // The pointer cast gives null for the other dialog, which lets one handler serve both kinds.
      if (auto* wf = dynamic_cast<TfMCWFTCDPTC*>(&dialog)) {
        Type(*wf->Form, "ovcnHoursWorkedByYou", "30");
        (c.Ok ? wf->vbOK : wf->vbCancel)->click();
      } else {
        auto& ctc = dynamic_cast<TfMCCTC&>(dialog);
        Click(*ctc.Form, "rbLivingWithSomeoneAsSpouse");
        (c.Ok ? ctc.vbOK : ctc.vbCancel)->click();
      }
      return dialog.result();
    };
    Click(*page, c.Button);
    SCOPED_TRACE(std::string(c.Button) + (c.Ok ? " OK" : " Cancel"));
    EXPECT_EQ(Credits().WorkingFamily.HoursWorkedByYou, c.Hours);
    EXPECT_EQ(Credits().SingleClaimant, c.SingleClaimant);
    EXPECT_TRUE(Doc.Modified);
  }
}

TEST_F(AllowancesPages, OpeningThePagesLeavesACleanDocumentClean) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  // Amy has no date of birth, so storing would drop her; merely showing and loading the pages must
  // not count as that change.
  Child(0).Name = "Amy";
  for (int screen : {7900, 8000, 8100}) {
    Doc.Modified = false;
    auto page = factory.Create(screen, Doc, Host, nullptr);
    page->show();
    page->LoadPage();
    EXPECT_FALSE(Doc.Modified) << screen;
  }
}

// A user unticks the non-residence claim and stores the tax-credits page in
// the program, whose engine computes for the window's document; both are
// in the file when it is opened again.
class AllowancesInTheProgram : public ShellTest {
protected:
  AllowancesInTheProgram() {
    CalcEngine = std::make_unique<TFiscora>(TIniFile{SourcePath("data/FR2001.INI")});
  }
  ~AllowancesInTheProgram() override {
    // The main form closes while the engine still exists, because its document window works with
    // that engine.
    CloseMainForm();
    CalcEngine.reset();
  }
  TMDIChild& Open(const std::string& path) {
    TMainForm& main = NewMainForm();
    // Each main form has its own factory, so the makers are registered again for every new form,
    // before a document needs its pages.
    RegisterPageMakers(main.PageFactory);
    main.OpenDocument(path);
    return *main.ActiveDocumentWindow();
  }
  // Turns a screen's id into its index in Screens(), which is what SelectPosition takes; an id not
  // listed gives -1.
  static int PositionOf(int screen) {
    const auto screens = Screens();
    for (std::size_t i = 0; i < screens.size(); ++i)
      if (screens[i].Id == screen) return int(i);
    return -1;
  }
};

TEST_F(AllowancesInTheProgram, WhatThePagesStoreIsThereAfterSavingAndOpeningAgain) {
  const std::string path = TempPath("credits.tax");
  {
    TTaxDocument doc;
    doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
    doc.PersonalDetails.NonResidence.DaysInUKInTaxYear = 100;
    // A new document already holds one child, so index 0 can be filled without adding any.
    doc.Allowances.TaxCredits.Children[0].Name = "Amy";
    doc.Allowances.TaxCredits.Children[0].BirthDate = "01/01/1995";
    doc.SaveToFile(path);
  }
  {
    TMDIChild& child = Open(path);
    child.SelectPosition(PositionOf(600));
    // Confirms that the id led to the intended page before anything on it is clicked.
    ASSERT_EQ(child.CurrentPage->objectName(), "TfNonRes_1");
    Click(*child.CurrentPage, "vcbClaimingNonResidence");
    child.SelectPosition(PositionOf(8100));
    ASSERT_EQ(child.CurrentPage->objectName(), "TfAllowancesTaxCredits");
    // Saving is triggered with the tax-credits page still open, so what that page stores has to
    // reach the file as well.
    Main->actFileSave->trigger();
    EXPECT_FALSE(child.Modified);
    CloseMainForm();
  }
  TMDIChild& child = Open(path);
  EXPECT_EQ(child.Doc->PersonalDetails.NonResidence.ClaimingNonResidence, 0);
  // The 100 days went with the claim when it was unticked, while the flag checked next was never
  // set in the prepared file and comes from the engine's verdict.
  EXPECT_EQ(child.Doc->PersonalDetails.NonResidence.DaysInUKInTaxYear, 0);
  EXPECT_EQ(child.Doc->Allowances.CTCDue, 1);
}
