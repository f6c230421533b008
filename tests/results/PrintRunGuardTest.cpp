// A facsimile screen in a document window: what the windows refuse while it
// prints, what follows the run, and how the page sits in the window.
#include "ShellTest.h"
#include "SourcePaths.h"
#include "TestForms.h"

#include "engine/TFiscora.h"
#include "model/Globals.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/TPrintSession.h"
#include "results/TKELTaxFormWindow2001.h"
#include "shell/EngineLink.h"
#include "shell/Screens.h"
#include "shell/TChoiceBox.h"
#include "shell/TDlgPrintSelection.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <initializer_list>

namespace {

constexpr int R40ScreenId = 11300;  // a facsimile screen without the review's gate

class FacsimileWindow : public ShellTest {
protected:
  FacsimileWindow() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    TMainForm& main = NewMainForm();
    main.PageFactory.SetMaker(R40ScreenId, [this](TTaxDocument& doc, TPageHost& host,
                                                  QWidget* parent) {
      return MakeForm(doc, host, parent, {"Acme", "Bolt"});
    });
    main.FileNew();
    Child = main.ActiveDocumentWindow();
    Child->SelectScreen(R40ScreenId);
    Form = dynamic_cast<TfTestForm*>(Child->CurrentPage.get());
    Tree = Child->findChild<QTreeWidget*>("TreeView1");
    PrintForms({});
  }
  ~FacsimileWindow() override {
    CloseMainForm();
    DestroyCalcEngine();
  }

  // The sample form under every screen; Hook runs once, as the first page
  // of a print run is filled.
  std::unique_ptr<TfEntryForm> MakeForm(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                                        std::vector<std::string> items = {}) {
    auto form = std::make_unique<TfTestForm>(doc, host, std::move(items), false, parent);
    form->OnFill = [this](int) {
      if (!PrintRunActive || Hooked || !Hook) return;
      Hooked = true;
      Hook();
    };
    return form;
  }

  // The selection dialog prints the current form, or the forms named by
  // their check boxes.
  void PrintForms(std::vector<const char*> boxes) {
    Prompts->OnExec = [boxes](QDialog& shown) {
      auto* dialog = qobject_cast<TDlgPrintSelection*>(&shown);
      if (!dialog) return int(QDialog::Rejected);
      dialog->show();
      if (!boxes.empty()) {
        dialog->rbPrintSelection->click();
        for (QCheckBox* box : dialog->CheckBoxes) box->setChecked(false);
        for (const char* name : boxes) dialog->findChild<QCheckBox*>(name)->setChecked(true);
      }
      dialog->btnPrintClick();
      return dialog->result();
    };
  }

  std::vector<QString> Titles() const {
    std::vector<QString> titles;
    for (const auto& document : Main->PrintSession->Recorded()) titles.push_back(document.Title);
    return titles;
  }

  TMDIChild* Child = nullptr;
  TfTestForm* Form = nullptr;
  QTreeWidget* Tree = nullptr;
  std::function<void()> Hook;
  bool Hooked = false;
};

const std::vector<QString> BothPages{"SA999 - NewTaxDocument1 - Page 1",
                                     "SA999 - NewTaxDocument1 - Page 2"};

}  // namespace

// The sample layout has two pages: the form's other six print nothing.
TEST_F(FacsimileWindow, DuringARunTheWindowKeepsItsPageAndRefusesAnotherPrint) {
  ASSERT_NE(Form, nullptr);
  const QString node = Tree->currentItem()->text(0);
  Hook = [&] {
    Child->SelectScreen(DocumentScreenId);
    Child->SelectPosition(0);
    Tree->setCurrentItem(Tree->topLevelItem(0));
    Child->PostLinkPosition(0);
    for (const char* button : {"vbUpPage", "vbPrevPage", "vbNextPage"})
      Child->findChild<QToolButton*>(button)->click();
    EXPECT_FALSE(Child->close());
    Main->actFileClose->trigger();
    Main->Print();
    Main->PrintTaxReturnForms();
    Main->PrintSetup();
  };
  Main->Print();

  EXPECT_TRUE(Hooked);
  EXPECT_FALSE(PrintRunActive);
  EXPECT_EQ(Titles(), BothPages);
  EXPECT_EQ(Prompts->Dialogs, std::vector<QString>{"DlgPrintSelection"});
  ASSERT_EQ(Main->DocumentWindows(), std::vector<TMDIChild*>{Child});
  EXPECT_EQ(Child->CurrentPage.get(), Form);
  EXPECT_EQ(Child->ScreenId, R40ScreenId);
  EXPECT_EQ(Tree->currentItem()->text(0), node);

  Child->SelectScreen(DocumentScreenId);  // the run over, the window moves on
  EXPECT_EQ(Child->ScreenId, DocumentScreenId);
}

// An exit ends the run after its page, the forms after it in a selection
// too, and then goes ahead.
TEST_F(FacsimileWindow, AnExitDuringARunWaitsForItsPageAndThenCloses) {
  for (int screen : {CoreReturnScreenId, R40ScreenId})
    Main->PageFactory.SetMaker(screen, [this](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
      return MakeForm(doc, host, parent);
    });
  PrintForms({"vcbTaxReturn", "vcbR40"});
  Hook = [&] { EXPECT_FALSE(Main->close()); };
  Main->Print();

  EXPECT_EQ(Titles(), std::vector<QString>{BothPages.front()});
  EXPECT_EQ(Main->DocumentWindows().size(), 1u);
  ProcessEvents();
  EXPECT_FALSE(Main->isVisible());
  EXPECT_TRUE(Main->DocumentWindows().empty());
  EXPECT_FALSE(PrintExitPending);
}

// The run prints from the engine: a window opened meanwhile takes it only
// once the run has ended.
TEST_F(FacsimileWindow, AWindowOpenedDuringARunTakesTheEngineAfterIt) {
  TTaxDocument* printing = Child->Doc.get();
  TMDIChild* opened = nullptr;
  Hook = [&] {
    Main->FileNew();
    opened = Main->ActiveDocumentWindow();
    EXPECT_EQ(CalcEngine->Document(), printing);
  };
  Main->Print();

  EXPECT_EQ(Titles(), BothPages);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, Child);
  EXPECT_EQ(opened->ScreenId, DocumentScreenId);
  EXPECT_EQ(CalcEngine->Document(), opened->Doc.get());
}

// The facsimile fills the page panel without growing it, so the form
// window's own scroll bars scroll; paging, zooming and clicking leave the
// document clean.
TEST_F(FacsimileWindow, TheFormWindowScrollsInsideThePageAndLeavesTheDocumentClean) {
  ASSERT_NE(Form, nullptr);
  auto* panel = Child->findChild<QScrollArea*>("pnPage");
  Form->cbZoom->setCurrentText("300%");
  QTRY_VERIFY(Form->KELTaxFormWindow1->verticalScrollBar()->maximum() > 0);
  EXPECT_GT(Form->KELTaxFormWindow1->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(panel->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(panel->horizontalScrollBar()->maximum(), 0);

  QTest::keyClick(Form->cbZoom, Qt::Key_Up);
  EXPECT_EQ(Form->cbZoom->currentText(), "200%");
  QTest::keyClick(Form->cbItemList, Qt::Key_Down);
  EXPECT_EQ(Form->CurrentItem, 1);
  Form->vrNextPage->click();
  EXPECT_EQ(Form->CurrentPage, 2);
  for (QWidget* clicked : {static_cast<QWidget*>(Form), static_cast<QWidget*>(Form->Panel1),
                           static_cast<QWidget*>(&Form->KELTaxFormWindow1->Area())})
    QTest::mouseClick(clicked, Qt::LeftButton);
  EXPECT_FALSE(Child->Modified);
  EXPECT_FALSE(Main->actFileSave->isEnabled());
}

// The page's style draws its own combo boxes' flat border; the zoom and
// item lists keep the ordinary look.
TEST_F(FacsimileWindow, ThePageStyleLeavesTheZoomAndItemListsAlone) {
  ASSERT_NE(Form, nullptr);
  auto* own = new TChoiceBox(Form->Panel1);
  own->addItem("100%");
  own->show();
  const QColor flat(0x8c, 0x8a, 0x78);
  auto leftEdge = [](QWidget* combo) {
    combo->resize(80, 22);
    return combo->grab().toImage().pixelColor(0, 11);
  };
  EXPECT_EQ(leftEdge(own), flat);
  EXPECT_NE(leftEdge(Form->cbZoom), flat);
  EXPECT_NE(leftEdge(Form->cbItemList), flat);
}
