// A refused text on every route that changes the item shown, in the program
// over a document of two jobs, two cars and two assets: the route stops and
// says why, the list shows the current item again, the text stays in its box
// on its own item, and nothing reads the refused choice as a name. Delete
// takes the deleted item's text with it; nothing moves it to the next item.
#include "PageSteps.h"
#include "ShellTest.h"
#include "app/PageMakers.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "pages/capitalgains/TfMCCGTGainLoss.h"
#include "pages/minicalc/TfListTotaller.h"
#include "pages/minicalc/TfMCCompanyCars.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/PendingEntry.h"
#include "platform/qt/TEntryField.h"
#include "platform/qt/TTableGrid.h"
#include "shell/EngineLink.h"
#include "shell/TKelButton.h"
#include "SourcePaths.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QTreeWidget>

#include <functional>

namespace {

using TAnswer = TPrompts::TAnswer;

constexpr int EmployerDetailsScreen = 1200;
constexpr int IncomeScreen = 1300;
constexpr int BenefitsScreen = 1400;
constexpr int InterestScreen = 5400;
constexpr int DisposalsScreen = 8300;
constexpr int SummaryPosition = 90;

const std::vector<std::string> BothJobs{"Acme Ltd", "Beta plc"};

std::vector<std::string> JobNames(const TTaxDocument& doc) {
  std::vector<std::string> names;
  for (const auto& job : doc.Income.Employment.JobList) names.push_back(job->EmployerName);
  return names;
}

class ItemRoutes : public ShellTest {
protected:
  ItemRoutes() {
    ConfirmAddItem = false;
    SettingsIni = std::make_unique<TIniFile>(SourcePath("tests/pages/GainLossRpi.ini"));
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
  }
  ~ItemRoutes() override {
    CloseMainForm();
    DestroyCalcEngine();
    SettingsIni.reset();
    ConfirmAddItem = ConfirmedBefore;
  }

  // Both jobs started on the same day; Acme has two cars, and there are
  // two assets. The document is saved, so Save is not offered.
  void Open(int screen) {
    Path = TempPath("jobs.tax");
    TTaxDocument doc;
    TJobList& jobs = doc.Income.Employment.JobList;
    for (const std::string& name : BothJobs) {
      TJob& job = name == BothJobs[0] ? jobs[0] : jobs.Add();
      job.EmployerName = name;
      job.TaxablePay = name == BothJobs[0] ? 75 : 90;
      job.DateStarted = "01/06/2000";
    }
    jobs.CurrentIndex = 0;
    TCompanyCarList& cars = jobs[0].FringeBenefits.CompanyCars;
    cars[0].Registration = "AAA 1";
    cars[0].ListPrice = 10000;
    cars.Add().Registration = "BBB 2";
    cars.CurrentIndex = 0;
    TCGTAssetList& assets = doc.CapitalGains.Assets;
    assets[0].Description = "House";
    assets[0].InitialValue = 100;
    assets.Add().Description = "Shares";
    assets.CurrentIndex = 0;
    doc.SaveToFile(Path);
    OnDisk = ReadFileBytes(Path);

    TMainForm& main = NewMainForm();
    Child = OpenWithEveryPage(main, Path);
    ASSERT_NE(Child, nullptr);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));  // leaving a box is felt
    ASSERT_TRUE(Child->SelectScreen(screen));
  }

  QWidget& Page() { return *Child->CurrentPage; }
  TTaxDocument& Doc() { return *Child->Doc; }
  template <class T = QWidget> T* Find(QWidget& scope, const char* name) {
    auto* found = scope.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Types a text the box refuses and stays in the box.
  TEntryField* TypeRefused(QWidget& scope, const char* box, const char* text) {
    auto* field = Find<TEntryField>(scope, box);
    field->setFocus();
    Type(scope, box, text);
    EXPECT_FALSE(field->IsAccepted()) << box;
    return field;
  }

  // Types "1,00" over the amount in the grid's first row, and stays there.
  static TEntryField* TypeRefusedCell(TTableGrid& grid, int column) {
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, column));
    auto* cell = qobject_cast<TEntryField*>(grid.CellEditor());
    EXPECT_NE(cell, nullptr);
    if (!cell) return nullptr;
    cell->selectAll();
    QTest::keyClicks(cell, "1,00");
    return cell;
  }

  // Every notice says which box refused what.
  void ExpectToldAbout(const TEntryField& field) {
    ASSERT_FALSE(Prompts->Notices.empty());
    for (const QString& notice : Prompts->Notices)
      EXPECT_TRUE(notice.startsWith(RefusalMessage(field))) << notice.toStdString();
  }

  static void ExpectKept(const TEntryField& field, const char* typed) {
    EXPECT_EQ(field.text(), typed);
    EXPECT_TRUE(field.IsMarked());
  }

  const bool ConfirmedBefore = ConfirmAddItem;
  std::string Path;
  std::string OnDisk;
  TMDIChild* Child = nullptr;
};

}  // namespace

// The user then puts the box back with Esc and saves: both jobs are in the
// file under their own names, with their own values.
TEST_F(ItemRoutes, EveryRouteThatChangesTheJobStopsAndTheRefusedTextStaysOnItsJob) {
  const struct {
    const char* Route;
    int Screen;
    const char* List;  // the combo box that shows the current job
    const char* Box;
    const char* Typed;
    std::function<void()> Take;
    bool Tells;  // the route stops and says why; leaving the list alone goes on
  } routes[] = {
      {"a choice in the list", IncomeScreen, "cbEmployer", "ovcnTaxableIncome", "abc",
       [this] { Choose(Page(), "cbEmployer", 1); }, true},
      {"leaving the list after a refused choice", IncomeScreen, "cbEmployer", "ovcnTaxableIncome",
       "abc",
       [this] {
         Choose(Page(), "cbEmployer", 1);
         Find(Page(), "cbEmployer")->setFocus();
         Find(Page(), "ovcnTips")->setFocus();
       },
       true},
      {"leaving the list", IncomeScreen, "cbEmployer", "ovcnTaxableIncome", "abc",
       [this] {
         Find(Page(), "cbEmployer")->setFocus();
         Find(Page(), "ovcnTips")->setFocus();
       },
       false},
      {"a navigator click after a refused choice", EmployerDetailsScreen, "cbEmployer",
       "ovcpfEmpDateStarted", "31/02/2000",
       [this] {
         Choose(Page(), "cbEmployer", 1);
         Child->SelectPosition(SummaryPosition);
       },
       true},
      {"Add", EmployerDetailsScreen, "cbEmployer", "ovcpfEmpDateStarted", "31/02/2000",
       [this] { Find<TKelButton>(Page(), "vrAddEmployer")->click(); }, true},
      {"the item selector", BenefitsScreen, "cbJobOfbsEmployer", "ovcnVouchers", "abc",
       [this] { Choose(Page(), "cbJobOfbsEmployer", 1); }, true},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(r.Route);
    Open(r.Screen);
    TEntryField* field = TypeRefused(Page(), r.Box, r.Typed);
    r.Take();
    ProcessEvents();

    ASSERT_EQ(Child->CurrentPage->findChild<TEntryField*>(r.Box), field);
    ExpectKept(*field, r.Typed);
    EXPECT_EQ(Find<QComboBox>(Page(), r.List)->currentText(), "Acme Ltd");
    EXPECT_EQ(JobNames(Doc()), BothJobs);
    EXPECT_EQ(Doc().Income.Employment.JobList.CurrentIndex, 0);
    if (r.Tells)
      ExpectToldAbout(*field);
    else
      EXPECT_TRUE(Prompts->Notices.empty());

    QTest::keyClick(field, Qt::Key_Escape);
    ASSERT_TRUE(Child->SaveDocument());
    TTaxDocument saved;
    std::string refusal;
    ASSERT_TRUE(saved.LoadFromFile(Path, refusal)) << refusal;
    EXPECT_EQ(JobNames(saved), BothJobs);
    EXPECT_EQ(saved.Income.Employment.JobList[0].TaxablePay, 75);
    EXPECT_EQ(saved.Income.Employment.JobList[1].DateStarted, "01/06/2000");
  }
}

// The deleted job's typed date goes with it: the next job shows its own.
TEST_F(ItemRoutes, DeleteDiscardsTheDeletedJobsTextAndNeverMovesIt) {
  Open(EmployerDetailsScreen);
  TypeRefused(Page(), "ovcpfEmpDateStarted", "31/02/2000");
  Prompts->Answers = {TAnswer::Yes};
  Find<TKelButton>(Page(), "vrDeleteEmployer")->click();
  ProcessEvents();

  auto* date = Find<TEntryField>(Page(), "ovcpfEmpDateStarted");
  EXPECT_EQ(date->displayText(), "01/06/2000");
  EXPECT_FALSE(date->IsMarked());
  EXPECT_EQ(Find<QComboBox>(Page(), "cbEmployer")->currentText(), "Beta plc");
  EXPECT_EQ(JobNames(Doc()), std::vector<std::string>{"Beta plc"});
  EXPECT_TRUE(Prompts->Notices.empty());
  ASSERT_TRUE(Child->SaveDocument());
  TTaxDocument saved;
  std::string refusal;
  ASSERT_TRUE(saved.LoadFromFile(Path, refusal)) << refusal;
  EXPECT_EQ(saved.Income.Employment.JobList[0].DateStarted, "01/06/2000");
}

// In a saved document a click on the page offers nothing to save; a refused
// text alone offers Save, which stops at it and says why.
TEST_F(ItemRoutes, SaveIsOfferedForARefusedTextAloneAndStopsAtIt) {
  Open(IncomeScreen);
  QTest::mouseClick(&Page(), Qt::LeftButton, {}, QPoint(Page().width() - 5, Page().height() - 5));
  EXPECT_FALSE(Child->Modified);
  EXPECT_FALSE(Main->actFileSave->isEnabled());

  TEntryField* field = TypeRefused(Page(), "ovcnTips", "25,0");
  EXPECT_FALSE(Child->Modified);
  EXPECT_TRUE(Main->actFileSave->isEnabled());
  Main->actFileSave->trigger();
  ExpectKept(*field, "25,0");
  ExpectToldAbout(*field);
  EXPECT_EQ(Main->focusWidget(), field);
  EXPECT_EQ(ReadFileBytes(Path), OnDisk);

  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(Main->actFileSave->isEnabled());
}

// A refused click in the navigator leaves the node of the page shown
// selected, not the one clicked.
TEST_F(ItemRoutes, ARefusedNavigatorClickKeepsThePageShownsNodeSelected) {
  Open(IncomeScreen);
  TEntryField* field = TypeRefused(Page(), "ovcnTips", "25,0");
  auto* tree = Find<QTreeWidget>(*Child, "TreeView1");
  QTreeWidgetItem* shown = tree->currentItem();
  ASSERT_NE(shown, nullptr);
  QTreeWidgetItem* other = tree->itemBelow(shown);
  ASSERT_NE(other, nullptr);
  tree->scrollToItem(other);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
  ProcessEvents();

  EXPECT_EQ(Child->ScreenId, IncomeScreen);
  EXPECT_EQ(tree->currentItem(), shown);
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{shown});
  ExpectKept(*field, "25,0");
  ExpectToldAbout(*field);
}

// Ctrl+Tab to another document window is refused: the window holding the
// text stays active and in front.
TEST_F(ItemRoutes, ARefusedSwitchOfWindowKeepsTheWindowInFront) {
  Open(IncomeScreen);
  Main->FileNew();
  ProcessEvents();
  auto* area = Main->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  area->setActiveSubWindow(Child);
  ProcessEvents();
  ASSERT_EQ(Main->ActiveDocumentWindow(), Child);
  TEntryField* field = TypeRefused(Page(), "ovcnTips", "25,0");
  area->activateNextSubWindow();
  ProcessEvents();

  EXPECT_EQ(Main->ActiveDocumentWindow(), Child);
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), Child);
  ExpectKept(*field, "25,0");
  ExpectToldAbout(*field);
}

// The calculators' own lists and Print, each opened from its page: the
// route stops at the refused text, the list still shows the current item,
// and the document keeps what it held.
TEST_F(ItemRoutes, EveryRouteInsideACalculatorStopsAtARefusedText) {
  const struct {
    const char* Route;
    int Screen;
    const char* Button;
    std::function<void(QDialog&)> Work;
  } routes[] = {
      {"the car list", BenefitsScreen, "vrMCCarBenefit",
       [this](QDialog& dialog) {
         TEntryField* price = TypeRefused(dialog, "ovcnCarPrice", "12,500.5O");
         Choose(dialog, "cbJobCarRegistration", 1);
         ExpectKept(*price, "12,500.5O");
         ExpectToldAbout(*price);
         EXPECT_EQ(Find<QComboBox>(dialog, "cbJobCarRegistration")->currentText(), "AAA 1");
       }},
      {"leaving the registration box", BenefitsScreen, "vrMCCarBenefit",
       [this](QDialog& dialog) {
         TEntryField* price = TypeRefused(dialog, "ovcnCarPrice", "12,500.5O");
         Find(dialog, "cbJobCarRegistration")->setFocus();
         Find(dialog, "ovcnPrivateUse")->setFocus();
         ExpectKept(*price, "12,500.5O");
         EXPECT_TRUE(Prompts->Notices.empty());
         dynamic_cast<TfMiniCalcBase&>(dialog).vbOK->click();
         EXPECT_TRUE(dialog.isVisible());
         ExpectToldAbout(*price);
       }},
      {"the asset list", DisposalsScreen, "vrMCCGTGainLoss",
       [this](QDialog& dialog) {
         TEntryField* initial = TypeRefused(dialog, "ovcnInitialValue", "-50");
         Choose(dialog, "cbDescription", 1);
         ExpectKept(*initial, "-50");
         ExpectToldAbout(*initial);
         EXPECT_EQ(Find<QComboBox>(dialog, "cbDescription")->currentText(), "House");
       }},
      {"the asset list with a refused cell", DisposalsScreen, "vrMCCGTGainLoss",
       [this](QDialog& dialog) {
         TTableGrid& grid = *dynamic_cast<TfMCCGTGainLoss&>(dialog).Grid;
         TEntryField* cell = TypeRefusedCell(grid, 1);
         Choose(dialog, "cbDescription", 1);
         ASSERT_NE(cell, nullptr);
         ASSERT_EQ(grid.CellEditor(), cell);
         ExpectKept(*cell, "1,00");
         ExpectToldAbout(*cell);
         EXPECT_EQ(Find<QComboBox>(dialog, "cbDescription")->currentText(), "House");
       }},
      {"the totaller's Print", InterestScreen, "vrMCIntGross",
       [this](QDialog& dialog) {
         TTableGrid& grid = *dynamic_cast<TfListTotaller&>(dialog).Grid;
         TEntryField* cell = TypeRefusedCell(grid, grid.model()->columnCount() - 1);
         ASSERT_NE(cell, nullptr);
         dynamic_cast<TfMiniCalcBase&>(dialog).vbPrint->click();
         ExpectKept(*cell, "1,00");
         ExpectToldAbout(*cell);
         EXPECT_EQ(Prompts->Dialogs.size(), 1u);  // no report shown
       }},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(r.Route);
    Open(r.Screen);
    Prompts->OnExec = [&r](QDialog& dialog) {
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      r.Work(dialog);
      dynamic_cast<TfMiniCalcBase&>(dialog).vbCancel->click();
      return dialog.result();
    };
    Find<TKelButton>(Page(), r.Button)->click();
    Prompts->OnExec = nullptr;
    ProcessEvents();

    const TJob& acme = Doc().Income.Employment.JobList[0];
    EXPECT_EQ(acme.FringeBenefits.CompanyCars.CurrentIndex, 0);
    EXPECT_EQ(acme.FringeBenefits.CompanyCars[0].ListPrice, 10000);
    EXPECT_EQ(Doc().CapitalGains.Assets.CurrentIndex, 0);
    EXPECT_EQ(Doc().CapitalGains.Assets[0].InitialValue, 100);
    EXPECT_EQ(Doc().CapitalGains.Assets[0].AllowableExpenses[0].Amount, 0);
    EXPECT_EQ(ReadFileBytes(Path), OnDisk);
  }
}
