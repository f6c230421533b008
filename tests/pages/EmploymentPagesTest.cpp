// The employment, ministers and share scheme pages: the employer list, a
// job's name seen on every page, the switch rules, the signed tax fields,
// the director and £8,500 rules, and the kinds of share event.
#include "PageSteps.h"
#include "model/Utils.h"
#include "pages/employment/EmploymentPages.h"
#include "pages/employment/MinisterPages.h"
#include "pages/employment/SharePages.h"
#include "platform/core/FormatSettings.h"
#include "shell/TBoundControl.h"
#include "shell/TKelButton.h"
#include "shell/TfDlgAddInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace {

// The fixture keeps one document for the whole test, and pages opened one after another read and
// write it. Anything a second page shows of the first has therefore passed through the document.
class EmploymentPages : public PageTest {
protected:
  template <class TPage> std::unique_ptr<TPage> Open() { return OpenPage<TPage>(Doc, Host); }
  TJobList& Jobs() { return Doc.Income.Employment.JobList; }
  // Adds jobs until index i exists, so a test can name the job it wants without building the list
  // first.
  TJob& Job(int i) {
    while (Jobs().Count() <= i) Jobs().Add();
    return Jobs()[i];
  }
  TShareSchemes& Shares() { return Doc.Income.Employment.ShareSchemes; }
  TMORIncome& Minister() { return Doc.Income.Employment.MinistersOfReligion.Income; }

  TFormatSettingsScope Restore;
};

// Looks the button up by name and uses it without a test, so a wrong name crashes the test instead
// of counting as unchecked.
bool Checked(QWidget& page, const char* radio) {
  return page.findChild<QAbstractButton*>(radio)->isChecked();
}

}  // namespace

TEST_F(EmploymentPages, DeletingTheThirdOfFourJobsMakesTheFirstCurrent) {
  for (int i = 0; i < 4; ++i) Job(i).EmployerName = "J" + std::to_string(i);
  Jobs().CurrentIndex = 2;
  auto page = Open<TfEmployerDetails>();
  // The answer has to be waiting before the click, as the question is asked and answered inside
  // it.
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteEmployer")->click();
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this job - are you sure you want to delete it?");
  ASSERT_EQ(Jobs().Count(), 3);
  // The selection goes back to the first job and not to J3, which has moved into the deleted job's
  // place at index 2.
  EXPECT_EQ(Jobs().CurrentIndex, 0);
  EXPECT_EQ(Jobs()[2].EmployerName, "J3");
  EXPECT_EQ(page->findChild<QComboBox*>("cbEmployer")->currentText(), "J0");
}

TEST_F(EmploymentPages, DeletingTheOnlyJobLeavesOneBlankJobAndAnUnnamedOneAddsNothing) {
  Job(0).EmployerName = "Acme";
  // A value deep inside the job shows that the whole job is replaced by a blank one, not just its
  // name cleared.
  Job(0).FringeBenefits.CompanyCars.Current().ListPrice = 9000;
  auto page = Open<TfEmployerDetails>();
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  page->findChild<TKelButton*>("vrDeleteEmployer")->click();
  // The list does not become empty: deleting its last job leaves a blank one, so there is still a
  // current job for the pages to show.
  ASSERT_EQ(Jobs().Count(), 1);
  EXPECT_EQ(Jobs()[0].EmployerName, "");
  EXPECT_EQ(Jobs()[0].FringeBenefits.CompanyCars.Current().ListPrice, 0);

  QString text;
  // The message is read inside the hook, while the dialog certainly exists. Accepting it still
  // adds no job, as the count below shows.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    text = dialog.findChild<QLabel*>("lbMessage")->text();
    return int(QDialog::Accepted);
  };
  page->findChild<TKelButton*>("vrAddEmployer")->click();
  EXPECT_TRUE(text.startsWith("The current employer has a blank name")) << text.toStdString();
  EXPECT_EQ(Jobs().Count(), 1);
}

TEST_F(EmploymentPages, ANameChangedOnTheIncomePageShowsOnAllFivePages) {
  Job(0).EmployerName = "Acme";
  Job(1).EmployerName = "Bee";
  Jobs().CurrentIndex = 1;
  {
    // This page is closed at the end of the block, before the others open, so they can learn the
    // new name only from the document.
    auto income = Open<TfEmployerIncomeAndTaxPaid>();
    EXPECT_EQ(income->findChild<TKelButton*>("vrAddEmployer"), nullptr);
    auto* combo = income->findChild<QComboBox*>("cbEmployer");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Busy Bee");
    // Stores the typed name without waiting for the combo box to lose the focus.
    income->CommitItemName();
    // Renaming must leave the same item selected. An index of 0 or 2 here would mean the text was
    // taken for another job or a new one.
    EXPECT_EQ(combo->currentIndex(), 1);
  }
  EXPECT_EQ(Jobs().CurrentIndex, 1);
  EXPECT_EQ(Jobs()[1].EmployerName, "Busy Bee");
  // The five page types are opened through one function type, and each goes with the name its own
  // page gives the employer combo box.
  const std::pair<std::function<std::unique_ptr<TfEntryForm>()>, const char*> pages[] = {
      {[&] { return Open<TfEmployerDetails>(); }, "cbEmployer"},
      {[&] { return Open<TfEmployerIncomeAndTaxPaid>(); }, "cbEmployer"},
      {[&] { return Open<TfEmpFringeBenefits>(); }, "cbJobOfbsEmployer"},
      {[&] { return Open<TfEmpExpenses>(); }, "vcbJobExpEmployer"},
      {[&] { return Open<TfEmpLumpSums>(); }, "vcbJobLumpSumsEmployer"},
  };
  for (const auto& [open, name] : pages) {
    const auto page = open();
    auto* combo = page->findChild<QComboBox*>(name);
    ASSERT_NE(combo, nullptr) << name;
    EXPECT_EQ(combo->currentText(), "Busy Bee") << page->objectName().toStdString();
    // The new name has replaced the old one in the list. A count of 3 would mean it had been added
    // beside it.
    EXPECT_EQ(combo->count(), 2);
  }
}

TEST_F(EmploymentPages, ASwitchOnTheFringeBenefitsPageStoresFirstAndKeepsACleanDocumentClean) {
  Job(0).EmployerName = "Acme";
  Job(1).EmployerName = "Bee";
  Job(1).FringeBenefits.OtherBenefits.Vans = 50;
  Doc.Modified = false;
  auto page = Open<TfEmpFringeBenefits>();
  // The switch stores the first job before it loads the second. Nothing was typed, so that store
  // must not mark the document as changed.
  Choose(*page, "cbJobOfbsEmployer", 1);
  EXPECT_EQ(Jobs().CurrentIndex, 1);
  EXPECT_EQ(page->Control("ovcnVans")->Number(), 50);
  EXPECT_FALSE(Doc.Modified);
  Type(*page, "ovcnVans", "75");
  // Leaving the second job stores the 75 in it, and the field then shows the first job's own 0.
  Choose(*page, "cbJobOfbsEmployer", 0);
  EXPECT_EQ(Jobs()[1].FringeBenefits.OtherBenefits.Vans, 75);
  EXPECT_EQ(page->Control("ovcnVans")->Number(), 0);
}

TEST_F(EmploymentPages, OnlyTheTaxFieldsTakeANegativeAmount) {
  {
    // This page is destroyed at the end of the block, before the ministers' page opens on the same
    // document.
    auto page = Open<TfEmployerIncomeAndTaxPaid>();
    Type(*page, "ovcnTaxAlreadyDeducted", "-250.00");
    Type(*page, "ovcnTips", "-5");
    page->SavePage();
  }
  EXPECT_EQ(Job(0).TaxDeducted, -250);
  EXPECT_EQ(Job(0).Tips, 0);  // the minus sign is refused, not dropped
  auto page = Open<TfMORIncome>();
  // The same rule on the ministers' page: the tax field takes the sign and the fee field refuses
  // it.
  Type(*page, "ovcnSalaryStipendTaxPaid", "-120.00");
  Type(*page, "ovcnFees", "-3");
  page->SavePage();
  EXPECT_EQ(Minister().SalaryOrStipendTax, -120);
  EXPECT_EQ(Minister().Fees, 0);
}

TEST_F(EmploymentPages, ClearingDirectorClearsAndDisablesCloseCompany) {
  Job(0).Director = Job(0).CloseCompany = 1;
  auto page = Open<TfEmployerDetails>();
  auto* close = page->findChild<QCheckBox*>("vcbEmpCloseCompany");
  EXPECT_TRUE(close->isEnabled());
  // A real click, because the rule hangs on the user's action and not on the value being loaded.
  page->findChild<QCheckBox*>("vcbEmpDirector")->click();
  EXPECT_FALSE(close->isEnabled());
  EXPECT_FALSE(close->isChecked());
  // The box was cleared on the page first, and it is this store that carries the 0 to the
  // document.
  page->SavePage();
  EXPECT_EQ(Job(0).CloseCompany, 0);
}

// Loading and storing never change the answer: only the user's click on the
// director box clears it.
TEST_F(EmploymentPages, ACloseCompanyAnswerWithoutADirectorSurvivesLoadAndStore) {
  Job(0).Director = 0;
  Job(0).CloseCompany = 1;
  Doc.Modified = false;
  auto page = Open<TfEmployerDetails>();
  auto* close = page->findChild<QCheckBox*>("vcbEmpCloseCompany");
  // Without a director the box cannot be changed, but it still shows the answer the document
  // holds.
  EXPECT_FALSE(close->isEnabled());
  EXPECT_TRUE(close->isChecked());
  // Store, load and store again, so that a change made in either direction would reach the
  // document. Writing back equal values must not mark it as changed.
  page->SavePage();
  page->LoadPage();
  page->SavePage();
  EXPECT_EQ(Job(0).CloseCompany, 1);
  EXPECT_FALSE(Doc.Modified);

  auto* director = page->findChild<QCheckBox*>("vcbEmpDirector");
  director->click();  // ticked: the answer stands and can be changed
  EXPECT_TRUE(close->isEnabled());
  EXPECT_TRUE(close->isChecked());
  page->SavePage();
  EXPECT_EQ(Job(0).Director, 1);
  EXPECT_EQ(Job(0).CloseCompany, 1);
  director->click();  // cleared by the user: the answer goes with it
  page->SavePage();
  EXPECT_EQ(Job(0).CloseCompany, 0);
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(EmploymentPages, ThePaidAtRateRuleClearsExcludedItemsInTheDocument) {
  Minister().PaidAt8500OrMore = 0;
  Minister().ExcludedItems = 75;
  Doc.Modified = false;
  // Opening the page is enough to apply the rule: the 75 is gone from the document before anything
  // is stored, and the document still counts as unchanged.
  auto page = Open<TfMORIncome>();
  EXPECT_EQ(Minister().ExcludedItems, 0);
  EXPECT_FALSE(Doc.Modified);
  EXPECT_FALSE(page->findChild<QWidget*>("ovcnExcludedItems")->isEnabled());

  auto* paid = page->findChild<QCheckBox*>("cbPaidAtRateOfXPerYear");
  // The click writes the answer to the document directly, as the next line sees it without a save.
  paid->click();
  EXPECT_EQ(Minister().PaidAt8500OrMore, 1);
  Type(*page, "ovcnExcludedItems", "40");
  page->SavePage();
  EXPECT_EQ(Minister().ExcludedItems, 40);
  paid->click();
  EXPECT_EQ(Minister().PaidAt8500OrMore, 0);
  EXPECT_EQ(Minister().ExcludedItems, 0);  // at once, before any store
  // Ticking the box again enables the field but does not bring back the 40 that was cleared.
  paid->click();
  EXPECT_EQ(page->Control("ovcnExcludedItems")->Number(), 0);
}

// The kind is read from the amounts on opening; the other kinds' controls
// are cleared and so stored.
TEST_F(EmploymentPages, ShareEventKinds) {
  // One row of the table: what to put in the document, which page to open, the button expected to
  // be checked, and what must be left after a store.
  struct Case {
    const char* What;
    // Runs before the page is opened, since the page picks the kind from these amounts while it
    // loads.
    std::function<void(TShareSchemes&)> Fill;
    std::function<std::unique_ptr<TfEntryForm>()> Open;
    const char* Radio;
    std::function<void(TShareSchemes&)> Check;  // after a store
  };
  const Case cases[] = {
      {"ASR with 0.01 received is a cancellation",
       [](TShareSchemes& s) {
         auto& e = s.ApprovedEvents.Current();
         // A single penny is enough to count as an amount received, so any amount above zero
         // decides for a cancellation.
         e.AmountReceived = 0.01;
         e.DateExercised = "01/02/2001";
         e.SharesBought = 100;
       },
       [&] { return Open<TfEmpShareASR>(); }, "vrbCancellation",
       [](TShareSchemes& s) {
         auto& e = s.ApprovedEvents.Current();
         EXPECT_EQ(e.AmountReceived, 0.01);
         EXPECT_EQ(e.SharesBought, 0);
         // Asks only that no valid date is left, so the test does not depend on how a blank date
         // is written.
         EXPECT_FALSE(IsValidDate(e.DateExercised)) << e.DateExercised;
       }},
      {"ASR with a cancellation's taxable amount but nothing received reopens as an exercise",
       [](TShareSchemes& s) { s.ApprovedEvents.Current().TaxableAmountCancel = 80; },
       [&] { return Open<TfEmpShareASR>(); }, "vrbExercise",
       [](TShareSchemes& s) { EXPECT_EQ(s.ApprovedEvents.Current().TaxableAmountCancel, 0); }},
      {"UNAP with nothing is a grant", [](TShareSchemes&) {},
       [&] { return Open<TfEmpShareUNAP>(); }, "vrbGrant", [](TShareSchemes&) {}},
      {"UNAP with shares bought and an amount received is an exercise",
       [](TShareSchemes& s) {
         // Both a purchase and a receipt are present, and the purchase decides. The amount
         // received and the number granted belong to the other kinds and are cleared, while the
         // tax paid is kept whatever the kind.
         auto& e = s.UnapprovedEvents.Current();
         e.SharesBought = 10;
         e.AmountReceived = 50;
         e.NumberGranted = 10;
         e.IncomeTaxAlreadyPaid = 7;
       },
       [&] { return Open<TfEmpShareUNAP>(); }, "vrbExercise",
       [](TShareSchemes& s) {
         auto& e = s.UnapprovedEvents.Current();
         EXPECT_EQ(e.SharesBought, 10);
         EXPECT_EQ(e.AmountReceived, 0);
         EXPECT_EQ(e.NumberGranted, 0);
         EXPECT_EQ(e.IncomeTaxAlreadyPaid, 7);
       }},
      {"EMI with an amount received is a cancellation",
       [](TShareSchemes& s) {
         auto& e = s.EMIEvents.Current();
         // The receipt makes this a cancellation, so the market value at grant and the
         // disqualifying date set below must both be gone after the store.
         e.AmountReceived = 20;
         e.MarketValueAtGrant = 3;
         e.DateOfDisqualifyingEvent = "01/02/2001";
       },
       [&] { return Open<TfEmpShareEMI>(); }, "vrbCancellation",
       [](TShareSchemes& s) {
         auto& e = s.EMIEvents.Current();
         EXPECT_EQ(e.MarketValueAtGrant, 0);
         EXPECT_FALSE(IsValidDate(e.DateOfDisqualifyingEvent));
         EXPECT_EQ(e.CancellationFlag, 0);
       }},
  };
  for (const Case& c : cases) {
    // Adds the case's description to a failure message, as all the cases share the same checks.
    SCOPED_TRACE(c.What);
    // A fresh set for every case, so that an amount left from the one before cannot decide the
    // kind.
    Doc.Income.Employment.ShareSchemes = TShareSchemes();
    c.Fill(Shares());
    // Reset after the amounts are filled in, so the check below speaks only of opening the page.
    // Clearing the other kinds' controls must not mark the document by itself.
    Doc.Modified = false;
    const auto page = c.Open();
    EXPECT_TRUE(Checked(*page, c.Radio));
    EXPECT_FALSE(Doc.Modified);
    page->SavePage();
    c.Check(Shares());
  }
}

TEST_F(EmploymentPages, TheTaxPaidOnAGrantStaysOpenWhateverTheKind) {
  Shares().UnapprovedEvents.Current().IncomeTaxAlreadyPaid = 7;
  auto page = Open<TfEmpShareUNAP>();
  auto* tax = page->findChild<QWidget*>("ovcnIncomeTaxAlreadyPaid");
  // The label and its field part ways here: the label is greyed with the rest of the grant's
  // controls, but the field stays open.
  auto* label = page->findChild<QLabel*>("ovcnIncomeTaxAlreadyPaidLabel");
  EXPECT_TRUE(label->isEnabled());
  Type(*page, "ovcnOptNumberGranted", "12");
  // Changing the kind clears the 12 typed just before, so the store below writes 0 for the number
  // granted and still keeps the tax of 7.
  page->findChild<QRadioButton*>("vrbCancel")->click();
  EXPECT_TRUE(tax->isEnabled());
  EXPECT_FALSE(label->isEnabled());
  EXPECT_FALSE(page->findChild<QWidget*>("ovcnOptNumberGranted")->isEnabled());
  EXPECT_TRUE(page->findChild<QWidget*>("ovcnAmtRecvCancel")->isEnabled());
  EXPECT_FALSE(Checked(*page, "vrbGrant"));
  page->SavePage();
  EXPECT_EQ(Shares().UnapprovedEvents.Current().NumberGranted, 0);
  EXPECT_EQ(Shares().UnapprovedEvents.Current().IncomeTaxAlreadyPaid, 7);
}

TEST_F(EmploymentPages, TheSixSharePagesShareOneAdditionalInformation) {
  const std::function<std::unique_ptr<TfEntryForm>()> pages[] = {
      [&] { return Open<TfEmpShareASR>(); },  [&] { return Open<TfEmpShareAD>(); },
      [&] { return Open<TfEmpShareEMI>(); },  [&] { return Open<TfEmpShareUNAP>(); },
      [&] { return Open<TfEmpShareAESP>(); }, [&] { return Open<TfEmpShareACQ>(); },
  };
  // Each page has to show the text the page before it left, and then writes its own name for the
  // next one. This word stands in for a page before the first.
  std::string previous = "none";
  Shares().AdditionalInformation = {previous};
  for (const auto& open : pages) {
    const auto page = open();
    const std::string name = page->objectName().toStdString();
    Host.Scripted.OnExec = [&](QDialog& dialog) {
      // The cast is not checked at run time, so this button must open no other kind of dialog.
      auto& info = static_cast<TfDlgAddInfo&>(dialog);
      EXPECT_EQ(info.Lines(), TStringList{previous});
      info.SetLines({name});
      return int(QDialog::Accepted);
    };
    page->findChild<TKelButton*>("vrAddInfo")->click();
    // Accepting the dialog stores the text at once, with no save of the page.
    EXPECT_EQ(Shares().AdditionalInformation, TStringList{name});
    previous = name;
  }
}

TEST_F(EmploymentPages, ShareReferencesAreKeptWhole) {
  // The round brackets matter: they make 300 letters, where braces would make a string of two
  // characters.
  const std::string reference(300, 'R');
  Shares().AcquiredEvents.Current().Event = reference;
  auto page = Open<TfEmpShareACQ>();
  // Writes the combo box's text back to the document, so a reference cut short by the control
  // would show up in the comparison.
  page->CommitItemName();
  EXPECT_EQ(Shares().AcquiredEvents.Current().Event, reference);
}
