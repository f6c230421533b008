// The facsimile base: paging, zoom and keys, and print runs to the
// recording target, with a test form of eight pages.
#include "../platform/qt/PdfFile.h"
#include "../platform/qt/QtWarnings.h"
#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"
#include "TestForms.h"

#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"
#include "results/facsimile/PrintPresets.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "shell/EngineLink.h"
#include "shell/TDlgPrintProgress.h"
#include "shell/TDlgPrintSelection.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>

namespace {

// Drives facsimile forms through paging, zooming and printing, and reads the results from the
// host's recorded print session. The fixture starts the engine and lays out SA999, a form of eight
// pages with one box each. Tests hook into a run through OnFill, which is called as a page is
// filled, and answer dialogs through the host's scripted OnExec, so their checks often run inside
// the call being tested. The recording grows over a whole test, so later counts include earlier
// runs. No document is attached to the engine here; a test that needs one attaches it and detaches
// it again.
class Facsimile : public PageTest {
protected:
  Facsimile() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    // Titles and the suggested PDF name use only the last part of this path, Smith.tax, while the
    // folder part becomes the folder offered for the file.
    Host.WindowCaption = "/home/ann/Smith.tax";
    TFormIRForm& form = Host.Layouts.Add();
    form.FormCode = "SA999";
    for (int n = 1; n <= 8; ++n) {
      TFormPage& page = form.Pages.Add();
      page.PageNumber = n;
      // Only the last page is landscape, so a run over all pages has to change orientation on the
      // way.
      page.Landscape = n == 8;
      page.ImageFile = "SA999-1.svg";
      // The single box is box 0. A write to any higher number counts as missed, which the layout
      // check's test relies on.
      page.Records.Add();
    }
  }
  ~Facsimile() override { DestroyCalcEngine(); }

  std::vector<QString> Titles() {
    std::vector<QString> titles;
    for (const auto& document : Host.PrintSession().Recorded()) titles.push_back(document.Title);
    return titles;
  }

  // A layout of the pages given (true for a landscape one) under the code.
  void AddLayout(const char* code, const std::vector<bool>& landscape) {
    TFormIRForm& layout = Host.Layouts.Add();
    layout.FormCode = code;
    // Pages are numbered from 1 while the vector starts at 0, hence the n - 1 below.
    for (std::size_t n = 1; n <= landscape.size(); ++n) {
      TFormPage& page = layout.Pages.Add();
      page.PageNumber = int(n);
      page.Landscape = landscape[n - 1];
      page.ImageFile = "SA999-1.svg";
      page.Records.Add();
    }
  }

  // Two-page facsimiles of the forms, each made through the factory by its
  // screen as a selection makes it; Made lists them in the order made.
  void MakeTwoPageForms(std::initializer_list<const char*> codes,
                        std::function<void(TfTwoPageForm&)> setUp = {}) {
    for (const char* code : codes) {
      // The code must be one of those in PrintOrder, because its index is used unchecked.
      const int screen = PrintOrder[std::size_t(PrintIndex(code))].ScreenId;
      // The maker runs later, when a selection is printed, so it holds its own copies of setUp and
      // of the code pointer. The codes are string literals, which live long enough.
      Host.Factory.SetMaker(screen, [this, code, setUp](TTaxDocument& doc, TPageHost& host,
                                                        QWidget* parent) {
        auto form = std::make_unique<TfTwoPageForm>(doc, host, parent, code);
        Made.push_back(code);
        // Runs before the form is handed over, so hooks set here are in place for its first
        // printed page.
        if (setUp) setUp(*form);
        return form;
      });
    }
  }

  // The selection dialog ticks the forms named by their check boxes and
  // prints; other dialogs are confirmed.
  void SelectForms(std::vector<const char*> boxes) {
    // The names are copied into the handler because the dialog opens only after this function has
    // returned.
    Host.Scripted.OnExec = [this, boxes](QDialog& shown) {
      TDlgPrintSelection& dialog = Host.PrintSelectionDialog();
      if (&shown != &dialog) return int(QDialog::Accepted);
      // Choosing the selection first enables the check boxes, which are grey while the current
      // form is chosen.
      dialog.rbPrintSelection->click();
      // Clears the ticks the dialog opened with, so that only the named forms print.
      for (QCheckBox* box : dialog.CheckBoxes) box->setChecked(false);
      // A name must match a check box in the dialog, since the result of findChild is used without
      // a test for null.
      for (const char* name : boxes) dialog.findChild<QCheckBox*>(name)->setChecked(true);
      dialog.btnPrintClick();
      return dialog.result();
    };
  }

  std::vector<std::string> Made;
};

}  // namespace

// The meter is read as it moves, which is after a page is filled and
// before it prints.
void WatchMeter(TfTestForm& form, std::vector<int>& meter) {
  // Replaces any hook the form already had. The meter vector is held by reference and must outlive
  // the form's runs.
  form.OnFill = [&form, &meter, watched = false](int) mutable {
    // Pages are also filled for the screen, when there is no dialog. The flag keeps it to one
    // connection; connecting at each page would record later values several times. It stays set,
    // so the dialog of a second run is not watched.
    if (!form.PrintProgressDialog || watched) return;
    watched = true;
    QObject::connect(form.PrintProgressDialog->ovcmProgress, &QProgressBar::valueChanged,
                     [&meter](int value) { meter.push_back(value); });
  };
}

TEST_F(Facsimile, PrintingPagesTitlesEachAndMovesTheMeterBeforeIt) {
  TfTestForm form(Doc, Host);
  std::vector<int> meter;
  WatchMeter(form, meter);
  // Shows page 5 before the run, so that the check of CurrentPage below proves the run puts the
  // shown page back.
  form.SpinEdit1->setValue(5);
  form.PrintPages(1, 8);

  std::vector<QString> expected;
  for (int n = 1; n <= 8; ++n) expected.push_back("SA999 - Smith.tax - Page " + QString::number(n));
  EXPECT_EQ(Titles(), expected);
  // The first page's 12 is caught because the page is filled, and the watcher connected, before
  // the meter moves.
  EXPECT_EQ(meter, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
  EXPECT_TRUE(Host.PrintSession().Recorded().back().Landscape);
  EXPECT_FALSE(Host.PrintSession().Recorded().front().Landscape);
  EXPECT_EQ(Host.PrintSession().Recorded()[2].Texts, QStringList{"Page 3"});
  EXPECT_EQ(form.CurrentPage, 5);
  EXPECT_EQ(form.PrintProgressDialog, nullptr);
  EXPECT_FALSE(PrintRunActive);
}

// The progress dialog comes and goes on a page that is up, focus moving with it.
TEST_F(Facsimile, APrintRunLogsNoQtWarning) {
  TfTestForm form(Doc, Host);
  form.show();
  // Created after the form is shown, so that only messages from the print run are collected.
  const TQtWarnings warnings;
  form.PrintPages(1, 8);
  EXPECT_EQ(Titles().size(), 8u);
  EXPECT_EQ(warnings.Logged.join("\n").toStdString(), "");
}

TEST_F(Facsimile, AOnePageRangeAndACancelledRun) {
  TfTestForm form(Doc, Host);
  std::vector<int> meter;
  WatchMeter(form, meter);
  form.PrintPages(3, 3);
  EXPECT_EQ(Titles(), std::vector<QString>{"SA999 - Smith.tax - Page 3"});
  // The meter counts the pages of the range, not page numbers: page 3 alone is 1 of 1, hence 100.
  EXPECT_EQ(meter, std::vector<int>{100});

  // Takes the place of the meter's hook, so the cancelled run adds nothing to the meter.
  form.OnFill = [&form](int page) {
    if (page == 2 && form.PrintProgressDialog) form.PrintProgressDialog->vrCancel->click();
  };
  form.SpinEdit1->setValue(4);
  form.PrintPages(1, 8);
  // One title from the run above and two from this one.
  EXPECT_EQ(Titles().size(), 3u);  // page 2 still prints, then the run ends
  EXPECT_EQ(Titles().back(), "SA999 - Smith.tax - Page 2");
  EXPECT_EQ(form.CurrentPage, 4);
  // The flag is shared between runs, so it has to be down again or it could end the next one.
  EXPECT_FALSE(PrintCancelled);
  EXPECT_EQ(form.PrintProgressDialog, nullptr);
}

TEST_F(Facsimile, SheetsPrintTheirCopiesInOneRunAndTheMeterCountsSheets) {
  TfTestForm form(Doc, Host);
  std::vector<int> meter;
  WatchMeter(form, meter);
  std::vector<int> prepared;
  // The numbers at the front are page and copy; copy 0 leaves the copy out of the title. The
  // function runs once for its sheet, and the last sheet shows that it may be empty.
  std::vector<TPrintSheet> sheets{{2, 1, 0, [&] { prepared.push_back(1); }},
                                  {2, 2, 0, [&] { prepared.push_back(2); }},
                                  {3, 0, 0, {}}};
  CountSheets(sheets, 4);  // a total above the sheets printed ends below 100
  form.PrintSheets(sheets);

  EXPECT_EQ(Titles(), (std::vector<QString>{"SA999 - Smith.tax - Page 2 - Copy 1",
                                            "SA999 - Smith.tax - Page 2 - Copy 2",
                                            "SA999 - Smith.tax - Page 3"}));
  EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
  // Three sheets out of a total of 4 give 25, 50 and 75.
  EXPECT_EQ(meter, (std::vector<int>{25, 50, 75}));
  EXPECT_EQ(form.CurrentPage, 1);
}

TEST_F(Facsimile, ARunOfCopiesShowsEachSheetsTitleInTheDialog) {
  const std::vector<TPrintSheet> sheets{{2, 1, 0, {}}, {2, 2, 0, {}}, {3, 0, 0, {}}};
  for (const auto runTitle : {TfTestForm::TRunTitle::Form, TfTestForm::TRunTitle::Sheet}) {
    TfTestForm form(Doc, Host);
    QStringList shown;
    // The caption is read while each page is being filled, so the dialog must already carry that
    // sheet's title by then.
    form.OnFill = [&form, &shown](int) {
      if (form.PrintProgressDialog) shown << form.PrintProgressDialog->pnlTitle->Caption();
    };
    form.PrintSheets(sheets, runTitle);
    if (runTitle == TfTestForm::TRunTitle::Form) {
      // The form's title stays the same for all three sheets, so the list is one text repeated
      // three times.
      EXPECT_EQ(shown, QStringList(3, "SA999 - Smith.tax"));
    } else {
      EXPECT_EQ(shown, (QStringList{"SA999 - Smith.tax - Page 2 - Copy 1",
                                    "SA999 - Smith.tax - Page 2 - Copy 2",
                                    "SA999 - Smith.tax - Page 3"}));
    }
  }
}

TEST_F(Facsimile, TheLayoutCheckFindsWhatAPageLacks) {
  TfTestForm form(Doc, Host);
  // The untouched form passes first, so each fault found below comes from the hook.
  EXPECT_TRUE(LayoutFaults(form).empty());
  form.OnFill = [&form](int page) {
    // LayoutPage is already the page being filled: the check clears it, and ShowFormPage sets it
    // before the hook is called.
    TPageFiller fill(*form.LayoutPage);
    if (page == 2) fill.Text(5, "past the last box");
    if (page == 3) fill.Text(0, "two\r\nlines");
    if (page == 4) fill.Tick(0, true);
    // Written directly to the record because the filler would turn an empty date into a blank, and
    // the check would have nothing to find.
    if (page == 5) SetRecordText(form.LayoutPage->Records, 0, "  /  /    ");  // past the filler
  };
  EXPECT_EQ(LayoutFaults(form),
            (std::vector<std::string>{"SA999 page 2: a write past its boxes",
                                      "SA999 page 3 box 0: lines in a single-line box",
                                      "SA999 page 4 box 0: a tick without the symbol font",
                                      "SA999 page 5 box 0: an empty date's picture"}));
}

TEST_F(Facsimile, EachItemPrintsAsARunOfItsOwnAndTheShownItemComesBack) {
  TfTestForm form(Doc, Host, {"Acme", "Bolt", "Crane"});
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 3);
  form.cbItemList->setCurrentIndex(1);
  // The handler is called directly too, so the test does not depend on which of the combo box's
  // signals is connected.
  form.cbItemListChange(1);
  EXPECT_EQ(form.ListCurrent, 1);
  form.PrintAllPages();
  const auto& recorded = Host.PrintSession().Recorded();
  // Three items of eight pages make 24 sheets, item by item, so Bolt starts at index 8 and Crane
  // ends at 23. The assertion guards the indexing that follows.
  ASSERT_EQ(recorded.size(), 24u);
  EXPECT_EQ(recorded[0].Texts, QStringList{"Page 1 Acme"});
  EXPECT_EQ(recorded[8].Texts, QStringList{"Page 1 Bolt"});
  EXPECT_EQ(recorded[23].Texts, QStringList{"Page 8 Crane"});
  // Printing steps through the items, so Bolt, chosen before the run, has to be current again.
  EXPECT_EQ(form.ListCurrent, 1);
  EXPECT_EQ(form.CurrentItem, 1);
}

TEST_F(Facsimile, PagingZoomAndKeys) {
  // The last argument binds the paging keys; a form made without it ignores Page Down, as the next
  // test shows.
  TfTestForm form(Doc, Host, {}, true);
  EXPECT_FALSE(form.vrPrevPage->isEnabled());
  EXPECT_TRUE(form.vrNextPage->isEnabled());
  const struct {
    const char* Item;
    double Zoom;
  } zooms[] = {{"125%", 0.625}, {"300%", 1.5}, {"50%", 0.25}};
  // The scale is half the percentage shown: 125% gives 0.625 and 300% gives 1.5.
  for (const auto& z : zooms) {
    form.cbZoom->setCurrentText(z.Item);
    EXPECT_DOUBLE_EQ(form.KELTaxFormWindow1->Area().Zoom, z.Zoom) << z.Item;
  }
  auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(form.KELTaxFormWindow1, Qt::Key(key), modifiers);
  };
  press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentPage, 8);
  EXPECT_FALSE(form.vrNextPage->isEnabled());
  // Page Down on the last page stays there instead of wrapping to the first.
  press(Qt::Key_PageDown);
  EXPECT_EQ(form.CurrentPage, 8);
  press(Qt::Key_PageUp);
  EXPECT_EQ(form.CurrentPage, 7);
  press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentPage, 1);
  form.vbNextPageClick();
  EXPECT_EQ(form.CurrentPage, 2);
  EXPECT_EQ(form.LayoutPage->Records[0].Text, "Page 2");
  // Paging fills boxes and clicking touches the page, but neither may mark the document as
  // changed.
  EXPECT_FALSE(Doc.Modified);
  QTest::mouseClick(&form.KELTaxFormWindow1->Area(), Qt::LeftButton);
  QTest::mouseClick(form.Panel1, Qt::LeftButton);
  EXPECT_FALSE(Doc.Modified);
}

TEST_F(Facsimile, PageKeysAreLeftAloneWhereAFormDoesNotBindThem) {
  TfTestForm form(Doc, Host);
  QTest::keyClick(form.KELTaxFormWindow1, Qt::Key_PageDown);
  EXPECT_EQ(form.CurrentPage, 1);
}

namespace {

bool Flag(const TPrintFlags& flags, std::string_view code) {
  return flags[std::size_t(PrintIndex(code))];
}

}  // namespace

TEST_F(Facsimile, PresetsFollowTheReturn) {
  const struct {
    const char* Case;
    std::function<void(TTaxDocument&)> Make;
    std::vector<std::pair<const char*, bool>> Expected;
  } cases[] = {
      {"empty return", [](TTaxDocument&) {},
       {{"SA100", true}, {"SA800", false}, {"SA104", false}, {"R40", false}, {"SA303", false}}},
      {"partnership return",
       [](TTaxDocument& doc) { doc.Partnership.PartnershipName = "Smith & Co"; },
       {{"SA800", true}, {"SA100", false}}},
      {"two trades",
       [](TTaxDocument& doc) { doc.Partnership.Trades.Add(); },
       {{"SA800TP", true}, {"SA100", false}, {"SA800", false}}},
      {"two individual partnerships",
       [](TTaxDocument& doc) {
         // A new document already holds one partnership, so this names the first and Add makes the
         // second. In the trades case above, a single Add likewise makes two.
         doc.Income.Partnerships[0].PartnershipName = "Acme";
         TIndPartner& second = doc.Income.Partnerships.Add();
         second.PartnershipName = "Bolt";
         second.DividendShare = 100;
       },
       {{"SA104", true}, {"SA104F", true}, {"SA100", true}, {"R40", false}, {"SA303", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TTaxDocument doc;
    c.Make(doc);
    // Attached after the answers are set and before the presets are worked out, since those take
    // the engine as well as the document.
    AttachCalcEngine(&doc, nullptr);
    const TPrintFlags flags = PrintPresets(doc, *CalcEngine);
    for (const auto& [code, ticked] : c.Expected) EXPECT_EQ(Flag(flags, code), ticked) << code;
    // Detached before the document goes out of scope at the end of this pass.
    AttachCalcEngine(nullptr, nullptr);
  }
}

TEST_F(Facsimile, TheSelectionOpensOnTheCurrentFormAndTheRadiosGreyTheBoxes) {
  TfTestForm form(Doc, Host);
  TDlgPrintSelection& dialog = Host.PrintSelectionDialog();
  // Runs in place of the dialog's own loop, so these checks happen inside the ShowPrintSelection
  // call below.
  Host.Scripted.OnExec = [&](QDialog& shown) {
    shown.show();
    EXPECT_TRUE(dialog.rbPrintCurrentForm->isChecked());
    EXPECT_EQ(dialog.CheckBoxes.size(), 22u);
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(dialog.CheckBoxes[0]->isChecked());  // the individual return
    dialog.rbPrintSelection->click();
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_TRUE(box->isEnabled());
    dialog.CheckBoxes[1]->setChecked(true);
    // Going back to the current form greys the boxes but keeps their ticks, so the box ticked
    // above still counts when the selection is chosen again.
    dialog.rbPrintCurrentForm->click();
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(dialog.CheckBoxes[1]->isChecked());
    dialog.rbPrintSelection->click();
    dialog.btnPrintClick();
    return dialog.result();
  };
  EXPECT_EQ(form.ShowPrintSelection(), QDialog::Accepted);
  EXPECT_FALSE(dialog.PrintCurrentForm);
  // The second check box stands for SA101, so its tick must come back as that form's flag.
  EXPECT_TRUE(Flag(dialog.Flags, "SA101"));
}

// Three ticked forms print in the fixed order, each from a hidden facsimile;
// a form cancelled during its run does not stop the next.
TEST_F(Facsimile, ASelectionPrintsInTheFixedOrder) {
  // The forms are registered in one order and ticked in another, and neither is the order they
  // print in, so the result can come only from the fixed order.
  for (const char* code : {"SA108", "SA101", "SA800"}) AddLayout(code, {false, false});
  MakeTwoPageForms({"SA108", "SA101", "SA800"}, [](TfTwoPageForm& form) {
    // The hook keeps a pointer to the form. The form is on the heap, so the pointer stays good
    // when its owner is passed on to the caller.
    if (form.FormCode == "SA101")
      form.OnFill = [page = &form](int n) {
        if (n == 1 && page->PrintProgressDialog) page->PrintProgressDialog->vrCancel->click();
      };
  });
  SelectForms({"vcbPartnershipReturn", "vcbCapitalGains", "vcbEmployment"});
  TfTestForm form(Doc, Host);
  form.PrintPage();
  EXPECT_EQ(Made, (std::vector<std::string>{"SA101", "SA108", "SA800"}));
  // Cancelling while page 1 of SA101 is filled still prints that page and drops page 2; the other
  // two forms print in full.
  EXPECT_EQ(Titles(), (std::vector<QString>{
                          "SA101 - Smith.tax - Page 1", "SA108 - Smith.tax - Page 1",
                          "SA108 - Smith.tax - Page 2", "SA800 - Smith.tax - Page 1",
                          "SA800 - Smith.tax - Page 2"}));
}

// Without a printer the whole selection goes to the one file asked for,
// named after the document and the form on the screen.
TEST_F(Facsimile, ASelectionPrintedToAPdfFileHoldsEveryPageInItsOwnOrientation) {
  if (TPrintSession::PrinterAvailable()) GTEST_SKIP() << "a printer prints each page apart";
  QTemporaryDir folder;
  const QString path = folder.filePath("selection.pdf");
  // Replaces the recorder with a session for a real printer; with none available, it asks for a
  // file, and the next line scripts the answer.
  Host.Printed = std::make_unique<TPrintSession>(TPrintSession::TTarget::Printer);
  Host.Scripted.FileNames = {path};
  AddLayout("SA101", {false, true});
  AddLayout("SA800", {true, false});
  MakeTwoPageForms({"SA101", "SA800"});
  SelectForms({"vcbEmployment", "vcbPartnershipReturn"});
  TfTestForm form(Doc, Host);
  form.PrintPage();

  // One question for two forms: the file is chosen once for the whole selection.
  ASSERT_EQ(Host.Scripted.FileQuestions.size(), 1u);
  EXPECT_EQ(Host.Scripted.FileQuestions[0].Folder, "/home/ann");
  EXPECT_EQ(Host.Scripted.FileQuestions[0].FileName, "Smith.tax-SA999.pdf");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"selection.pdf"});
  // SA101 is portrait then landscape and SA800 the reverse, so each page must keep its own
  // orientation, also where one form follows the other.
  EXPECT_EQ(MediaBoxes(path), (QStringList{"portrait", "landscape", "landscape", "portrait"}));
}

// A page the layout lacks prints nothing, rather than the page before it.
TEST_F(Facsimile, APageWithoutALayoutPrintsNothing) {
  // The layout has one page and the form has two, so page 2 has nothing to print on.
  AddLayout("SA101", {false});
  TfTwoPageForm form(Doc, Host, nullptr, "SA101");
  form.PrintPages(1, 2);
  EXPECT_EQ(Titles(), std::vector<QString>{"SA101 - Smith.tax - Page 1"});
  TfTwoPageForm unknown(Doc, Host, nullptr, "SA102");
  unknown.PrintPages(1, 2);
  // Still the one sheet from the first form: a code with no layout at all adds none.
  EXPECT_EQ(Titles().size(), 1u);
}
