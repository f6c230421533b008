// The list-page piece on a small page over the jobs: the combo box of names,
// choosing, committing a typed name, adding with the confirm-add dialog and
// deleting.
#include "PageHostDouble.h"
#include "platform/qt/TNumericField.h"
#include "shell/TKelButton.h"
#include "shell/TListPart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

TOwningList<TJob>& Jobs(TTaxDocument& doc) {
  return doc.Income.Employment.JobList;
}

// Handed to Bind as a function and not as one fixed job, so the fields can follow CurrentIndex
// when another job is chosen.
TJob& CurrentJob(TTaxDocument& doc) {
  return Jobs(doc).Current();
}

// The first text of each line is the field's object name, which the tests use to find it.
const TBinding<TJob> JobBindings[] = {
    {"edPAYEReference", TKind::Text, "Reference", "", "", &TJob::PAYEReference},
    {"ovcnTaxableIncome", TKind::Money, "Taxable income", "", "", &TJob::TaxablePay},
};

// Gives the object names of the combo box and the two buttons, their captions, and the words
// employer and name that are worked into the titles and questions of the dialogs.
const TListBar EmployerBar{"cbEmployer", "Employer's name",  "",       "vrAddEmployer",
                           "Add",        "vrDeleteEmployer", "Delete", "employer",
                           "name"};

class TfJobsPage : public TfEntryForm {
public:
  TfJobsPage(TTaxDocument& doc, TPageHost& host) : TfEntryForm(doc, host, nullptr) {
    // The list part and the bound fields share the same job list: the part changes which job is
    // current, the fields show and store that job.
    List = &AddPart<TListPartOf<TJob>>(EmployerBar, Jobs, &TJob::EmployerName);
    Bind(JobBindings, CurrentJob);
  }
  TListPart* List = nullptr;
};

class ListPart : public PageTest {
protected:
  ListPart() {
    Page = std::make_unique<TfJobsPage>(Doc, Host);
    Page->show();
  }
  ~ListPart() override { Page.reset(); }

  // Adds jobs until the index exists. It changes the document only, so a page already on show
  // needs LoadPage before it has the name.
  void Name(int index, const std::string& name) {
    while (Jobs(Doc).Count() <= index) Jobs(Doc).Add();
    Jobs(Doc)[index].EmployerName = name;
  }
  QComboBox& Combo() { return *Page->findChild<QComboBox*>("cbEmployer"); }
  void Click(const char* button) { Page->findChild<TKelButton*>(button)->click(); }

  std::unique_ptr<TfJobsPage> Page;
};

}  // namespace

TEST_F(ListPart, TheComboListsTheNamesAndShowsTheCurrentItem) {
  Name(0, "Acme");
  Name(1, "Bolt");
  // Set before loading, as the page shows whichever item is current at that moment.
  Jobs(Doc).CurrentIndex = 1;
  Jobs(Doc)[1].TaxablePay = 200;
  Page->LoadPage();
  EXPECT_EQ(Combo().count(), 2);
  EXPECT_EQ(Combo().itemText(0), "Acme");
  EXPECT_EQ(Combo().currentText(), "Bolt");
  EXPECT_EQ(Page->findChild<TNumericField*>("ovcnTaxableIncome")->Value(), 200);
  EXPECT_EQ(Page->findChild<QLabel*>("cbEmployerLabel")->text(), "Employer's name");
}

TEST_F(ListPart, ChoosingAnotherItemStoresThePageFirst) {
  Name(0, "Acme");
  Name(1, "Bolt");
  Jobs(Doc).CurrentIndex = 0;
  Page->LoadPage();
  QTest::keyClicks(Page->findChild<QLineEdit*>("edPAYEReference"), "123/A");
  Combo().setCurrentIndex(1);
  // Setting the index from code does not emit the signal Qt sends for a user's choice, so the
  // choice is made by this call. The reference typed above must be stored while job 0 is still
  // current; stored later it would land on Bolt.
  Page->List->Choose(1);
  EXPECT_EQ(Jobs(Doc)[0].PAYEReference, "123/A");
  EXPECT_EQ(Jobs(Doc).CurrentIndex, 1);
  EXPECT_EQ(Page->findChild<QLineEdit*>("edPAYEReference")->text(), "");
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(ListPart, ANameTypedBeforeChoosingAnotherItemIsKept) {
  Name(0, "Acme");
  Name(1, "Bolt");
  Jobs(Doc).CurrentIndex = 0;
  Page->LoadPage();
  Combo().lineEdit()->selectAll();
  QTest::keyClicks(Combo().lineEdit(), "Acme Ltd");
  // This replaces the typed text in the combo box with Bolt before Choose runs, so the new name
  // cannot simply be read back from the edit line at that point; it must still reach job 0.
  Combo().setCurrentIndex(1);
  Page->List->Choose(1);
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "Acme Ltd");
}

TEST_F(ListPart, CommittingGivesTheTypedNameCutTo255Characters) {
  Page->LoadPage();
  // Of the 300 characters 255 remain, both in the job and in the combo box's own entry, so list
  // and document agree.
  Combo().setEditText(QString(300, 'n'));
  Page->CommitItemName();
  EXPECT_EQ(CurrentJob(Doc).EmployerName, std::string(255, 'n'));
  EXPECT_EQ(Combo().itemText(0), QString(255, 'n'));
}

TEST_F(ListPart, AddingAsksFirstAndAddsABlankItemOnOK) {
  Name(0, "Acme");
  Page->LoadPage();
  QString title, text;
  int result = QDialog::Rejected;
  // The handler takes its locals by reference, so changing result below changes the answer to the
  // second click. The first click is refused and leaves one job.
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    title = dialog.windowTitle();
    text = dialog.findChild<QLabel*>("lbMessage")->text();
    return result;
  };
  Click("vrAddEmployer");
  EXPECT_EQ(title, "Add employer");
  EXPECT_TRUE(text.startsWith("Are you sure you want to add another employer?"));
  EXPECT_EQ(Jobs(Doc).Count(), 1);

  result = QDialog::Accepted;
  // Cleared just before the click, so the check below sees only what adding does.
  Doc.Modified = false;
  Click("vrAddEmployer");
  EXPECT_EQ(Jobs(Doc).Count(), 2);
  EXPECT_EQ(Jobs(Doc).CurrentIndex, 1);
  EXPECT_EQ(Combo().currentText(), "");
  EXPECT_FALSE(Doc.Modified);  // adding alone changes nothing the user typed
}

TEST_F(ListPart, AnItemWithoutANameIsNotFollowedByAnother) {
  Page->LoadPage();
  QString text;
  // Starts as true so that the test fails if no dialog ever comes up.
  bool cancelOffered = true;
  Host.Scripted.OnExec = [&](QDialog& dialog) {
    text = dialog.findChild<QLabel*>("lbMessage")->text();
    // Asks whether the button itself was hidden, whatever the state of the dialog around it.
    cancelOffered = !dialog.findChild<QWidget*>("vbCancel")->isHidden();
    return int(QDialog::Accepted);
  };
  Click("vrAddEmployer");
  EXPECT_TRUE(text.startsWith("The current employer has a blank name - please enter a name."));
  EXPECT_FALSE(cancelOffered);
  // Accepting the message adds nothing: with a blank name there is only the notice, not a
  // question.
  EXPECT_EQ(Jobs(Doc).Count(), 1);
}

TEST_F(ListPart, TickingDontAskAgainAddsAtOnceFromThenOn) {
  Name(0, "Acme");
  Page->LoadPage();
  Host.Scripted.OnExec = [](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QCheckBox*>("cbDontShowAgain"), Qt::LeftButton);
    return int(QDialog::Accepted);
  };
  Click("vrAddEmployer");
  EXPECT_FALSE(ConfirmAddItem);
  EXPECT_EQ(Jobs(Doc).Count(), 2);

  // The job just added has no name, and a blank name would stop the next add with its own dialog.
  // Named, it lets the second click go straight through: three jobs, and still the one dialog from
  // the first click.
  Name(1, "Bolt");
  Page->LoadPage();
  Click("vrAddEmployer");
  EXPECT_EQ(Jobs(Doc).Count(), 3);
  EXPECT_EQ(Host.Scripted.Dialogs.size(), 1u);
}

TEST_F(ListPart, DeletingTheOnlyItemLeavesOneBlankItem) {
  Name(0, "Acme");
  CurrentJob(Doc).TaxablePay = 100;
  Page->LoadPage();
  // Answering No first shows that the question guards the deletion; only the Yes below carries it
  // out.
  Host.Scripted.Answers = {TPrompts::TAnswer::No};
  Click("vrDeleteEmployer");
  EXPECT_EQ(CurrentJob(Doc).EmployerName, "Acme");

  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  Click("vrDeleteEmployer");
  EXPECT_EQ(Host.Scripted.Questions.back(),
            "This will delete all information for this employer - are you sure you want to "
            "delete it?");
  // The list does not become empty: the deleted job is replaced by a blank one, which CurrentJob
  // can still refer to.
  ASSERT_EQ(Jobs(Doc).Count(), 1);
  EXPECT_EQ(CurrentJob(Doc).EmployerName, "");
  EXPECT_EQ(CurrentJob(Doc).TaxablePay, 0);
  EXPECT_EQ(Combo().count(), 1);
  EXPECT_TRUE(Doc.Modified);
}

TEST_F(ListPart, DeletingMakesTheFirstItemCurrent) {
  Name(0, "Acme");
  Name(1, "Bolt");
  Name(2, "Crane");
  // The last of three, so that going to the first item, index 0, can be told from going to the
  // neighbour at index 1.
  Jobs(Doc).CurrentIndex = 2;
  Page->LoadPage();
  Host.Scripted.Answers = {TPrompts::TAnswer::Yes};
  Click("vrDeleteEmployer");
  EXPECT_EQ(Jobs(Doc).Count(), 2);
  EXPECT_EQ(Jobs(Doc).CurrentIndex, 0);
  EXPECT_EQ(Combo().currentText(), "Acme");
}

TEST_F(ListPart, APageGoesSafelyWhileItsComboBoxHasTheFocus) {
  Name(0, "Acme");
  Page->LoadPage();
  // A widget can hold the keyboard focus only in the active window, so the page is made active
  // first.
  QApplication::setActiveWindow(Page.get());
  Combo().setFocus();
  Combo().setEditText("Typed");
  ASSERT_TRUE(Combo().hasFocus());
  // Destroying the page takes the focus from its combo box, so the commit runs while the page is
  // being taken down. The document belongs to the fixture and is still there to receive the name.
  Page.reset();
  EXPECT_EQ(Jobs(Doc)[0].EmployerName, "Typed");  // leaving the combo box still commits
}
