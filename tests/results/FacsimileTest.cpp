// The facsimile base: paging, zoom and keys, and print runs to the
// recording target, with a test form of eight pages.
#include "FacsimileLayoutCheck.h"
#include "PageHostDouble.h"

#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "results/TKELTaxFormWindow2001.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"
#include "results/facsimile/PrintPresets.h"
#include "results/facsimile/TDlgPrintProgress.h"
#include "results/facsimile/TDlgPrintSelection.h"
#include "results/facsimile/TfTaxReturnForm.h"
#include "shell/EngineLink.h"
#include "shell/TKelButton.h"
#include "shell/TKelPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

// Every page writes its number and the item shown into box 0.
class TfTestForm : public TfTaxReturnForm {
public:
  TfTestForm(TTaxDocument& doc, TPageHost& host, std::vector<std::string> items = {},
             bool pageKeys = false)
      : TfTaxReturnForm(doc, host, nullptr), Items(std::move(items)) {
    if (pageKeys) UsePageKeys();
    Start(8, "SA999");
  }

  using TfTaxReturnForm::PrintSheets;

  std::vector<std::string> Items;
  int ListCurrent = -1;  // the model list's current item
  std::function<void(int page)> OnFill;

protected:
  void Fill(int page) {
    TPageFiller fill(*LayoutPage);
    fill.Text(0, "Page " + std::to_string(page) + (Items.empty() ? "" : " " + Items[CurrentItem]));
    if (OnFill) OnFill(page);
  }
  void FillPage1() override { Fill(1); }
  void FillPage2() override { Fill(2); }
  void FillPage3() override { Fill(3); }
  void FillPage4() override { Fill(4); }
  void FillPage5() override { Fill(5); }
  void FillPage6() override { Fill(6); }
  void FillPage7() override { Fill(7); }
  void FillPage8() override { Fill(8); }
  int ItemCount() const override { return int(Items.size()); }
  std::string ItemName(int index) const override { return Items.at(std::size_t(index)); }
  void SelectItem(int index, bool inModelList) override {
    if (inModelList) ListCurrent = index;
  }
};

// A form of two pages under any code, for printing a selection.
class TfTwoPageForm : public TfTaxReturnForm {
public:
  TfTwoPageForm(TTaxDocument& doc, TPageHost& host, QWidget* parent, const char* code)
      : TfTaxReturnForm(doc, host, parent) {
    Start(2, code);
  }
  std::function<void(int page)> OnFill;

protected:
  void FillPage1() override { Fill(1); }
  void FillPage2() override { Fill(2); }

private:
  void Fill(int page) {
    TPageFiller fill(*LayoutPage);
    if (OnFill) OnFill(page);
  }
};

class Facsimile : public PageTest {
protected:
  Facsimile() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    Host.WindowCaption = "/home/ann/Smith.tax";
    TFormIRForm& form = Host.Layouts.Add();
    form.FormCode = "SA999";
    for (int n = 1; n <= 8; ++n) {
      TFormPage& page = form.Pages.Add();
      page.PageNumber = n;
      page.Landscape = n == 8;
      page.ImageFile = "SA999-1.svg";
      page.Records.Add();
    }
  }
  ~Facsimile() override { DestroyCalcEngine(); }

  std::vector<QString> Titles() {
    std::vector<QString> titles;
    for (const auto& document : Host.PrintSession().Recorded()) titles.push_back(document.Title);
    return titles;
  }
};

}  // namespace

// The meter is read as it moves, which is after a page is filled and
// before it prints.
void WatchMeter(TfTestForm& form, std::vector<int>& meter) {
  form.OnFill = [&form, &meter, watched = false](int) mutable {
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
  form.SpinEdit1->setValue(5);
  form.PrintPages(1, 8);

  std::vector<QString> expected;
  for (int n = 1; n <= 8; ++n) expected.push_back("SA999 - Smith.tax - Page " + QString::number(n));
  EXPECT_EQ(Titles(), expected);
  EXPECT_EQ(meter, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
  EXPECT_TRUE(Host.PrintSession().Recorded().back().Landscape);
  EXPECT_FALSE(Host.PrintSession().Recorded().front().Landscape);
  EXPECT_EQ(Host.PrintSession().Recorded()[2].Texts, QStringList{"Page 3"});
  EXPECT_EQ(form.CurrentPage, 5);
  EXPECT_EQ(form.PrintProgressDialog, nullptr);
  EXPECT_FALSE(PrintRunActive());
}

TEST_F(Facsimile, AOnePageRangeAndACancelledRun) {
  TfTestForm form(Doc, Host);
  std::vector<int> meter;
  WatchMeter(form, meter);
  form.PrintPages(3, 3);
  EXPECT_EQ(Titles(), std::vector<QString>{"SA999 - Smith.tax - Page 3"});
  EXPECT_EQ(meter, std::vector<int>{100});

  form.OnFill = [&form](int page) {
    if (page == 2 && form.PrintProgressDialog) form.PrintProgressDialog->vrCancel->click();
  };
  form.SpinEdit1->setValue(4);
  form.PrintPages(1, 8);
  EXPECT_EQ(Titles().size(), 3u);  // page 2 still prints, then the run ends
  EXPECT_EQ(Titles().back(), "SA999 - Smith.tax - Page 2");
  EXPECT_EQ(form.CurrentPage, 4);
  EXPECT_FALSE(PrintCancelled);
  EXPECT_EQ(form.PrintProgressDialog, nullptr);
}

TEST_F(Facsimile, SheetsPrintTheirCopiesInOneRunAndTheMeterCountsSheets) {
  TfTestForm form(Doc, Host);
  std::vector<int> meter;
  WatchMeter(form, meter);
  std::vector<int> prepared;
  std::vector<TPrintSheet> sheets{{2, 1, 0, [&] { prepared.push_back(1); }},
                                  {2, 2, 0, [&] { prepared.push_back(2); }},
                                  {3, 0, 0, {}}};
  CountSheets(sheets, 4);  // a total above the sheets printed ends below 100
  form.PrintSheets(sheets);

  EXPECT_EQ(Titles(), (std::vector<QString>{"SA999 - Smith.tax - Page 2 - Copy 1",
                                            "SA999 - Smith.tax - Page 2 - Copy 2",
                                            "SA999 - Smith.tax - Page 3"}));
  EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
  EXPECT_EQ(meter, (std::vector<int>{25, 50, 75}));
  EXPECT_EQ(form.CurrentPage, 1);
}

TEST_F(Facsimile, TheLayoutCheckFindsWhatAPageLacks) {
  TfTestForm form(Doc, Host);
  EXPECT_TRUE(LayoutFaults(form).empty());
  form.OnFill = [&form](int page) {
    TPageFiller fill(*form.LayoutPage);
    if (page == 2) fill.Text(5, "past the last box");
    if (page == 3) fill.Text(0, "two\r\nlines");
    if (page == 4) fill.Tick(0, true);
  };
  EXPECT_EQ(LayoutFaults(form),
            (std::vector<std::string>{"SA999 page 2: a write past its boxes",
                                      "SA999 page 3 box 0: lines in a single-line box",
                                      "SA999 page 4 box 0: a tick without the symbol font"}));
}

TEST_F(Facsimile, EachItemPrintsAsARunOfItsOwnAndTheShownItemComesBack) {
  TfTestForm form(Doc, Host, {"Acme", "Bolt", "Crane"});
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 3);
  form.cbItemList->setCurrentIndex(1);
  form.cbItemListChange(1);
  EXPECT_EQ(form.ListCurrent, 1);
  form.PrintAllPages();
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 24u);
  EXPECT_EQ(recorded[0].Texts, QStringList{"Page 1 Acme"});
  EXPECT_EQ(recorded[8].Texts, QStringList{"Page 1 Bolt"});
  EXPECT_EQ(recorded[23].Texts, QStringList{"Page 8 Crane"});
  EXPECT_EQ(form.ListCurrent, 1);
  EXPECT_EQ(form.CurrentItem, 1);
}

TEST_F(Facsimile, PagingZoomAndKeys) {
  TfTestForm form(Doc, Host, {}, true);
  EXPECT_FALSE(form.vrPrevPage->isEnabled());
  EXPECT_TRUE(form.vrNextPage->isEnabled());
  const struct {
    const char* Item;
    double Zoom;
  } zooms[] = {{"125%", 0.625}, {"300%", 1.5}, {"50%", 0.25}};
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
  press(Qt::Key_PageDown);
  EXPECT_EQ(form.CurrentPage, 8);
  press(Qt::Key_PageUp);
  EXPECT_EQ(form.CurrentPage, 7);
  press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(form.CurrentPage, 1);
  form.vbNextPageClick();
  EXPECT_EQ(form.CurrentPage, 2);
  EXPECT_EQ(form.LayoutPage->Records[0].Text, "Page 2");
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
    AttachCalcEngine(&doc, nullptr);
    const TPrintFlags flags = PrintPresets(doc, *CalcEngine);
    for (const auto& [code, ticked] : c.Expected) EXPECT_EQ(Flag(flags, code), ticked) << code;
    AttachCalcEngine(nullptr, nullptr);
  }
}

TEST_F(Facsimile, TheSelectionOpensOnTheCurrentFormAndTheRadiosGreyTheBoxes) {
  TfTestForm form(Doc, Host);
  TDlgPrintSelection& dialog = PrintSelectionDialog(form);
  Host.Scripted.OnExec = [&](QDialog& shown) {
    shown.show();
    EXPECT_TRUE(dialog.rbPrintCurrentForm->isChecked());
    EXPECT_EQ(dialog.CheckBoxes.size(), 22u);
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(dialog.CheckBoxes[0]->isChecked());  // the individual return
    dialog.rbPrintSelection->click();
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_TRUE(box->isEnabled());
    dialog.CheckBoxes[1]->setChecked(true);
    dialog.rbPrintCurrentForm->click();
    for (QCheckBox* box : dialog.CheckBoxes) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(dialog.CheckBoxes[1]->isChecked());
    dialog.rbPrintSelection->click();
    dialog.btnPrintClick();
    return dialog.result();
  };
  EXPECT_EQ(form.ShowPrintSelection(), QDialog::Accepted);
  EXPECT_FALSE(dialog.PrintCurrentForm);
  EXPECT_TRUE(Flag(dialog.Flags, "SA101"));
}

// Three ticked forms print in the fixed order, each from a hidden facsimile;
// a form cancelled during its run does not stop the next.
TEST_F(Facsimile, ASelectionPrintsInTheFixedOrder) {
  std::vector<std::string> made;
  for (const char* code : {"SA108", "SA101", "SA800"}) {
    TFormIRForm& layout = Host.Layouts.Add();
    layout.FormCode = code;
    for (int n = 1; n <= 2; ++n) {
      TFormPage& page = layout.Pages.Add();
      page.PageNumber = n;
      page.ImageFile = "SA999-1.svg";
      page.Records.Add();
    }
    const int screen = PrintOrder[std::size_t(PrintIndex(code))].ScreenId;
    Host.Factory.SetMaker(screen, [code, &made](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
      auto form = std::make_unique<TfTwoPageForm>(doc, host, parent, code);
      made.push_back(code);
      if (std::string_view(code) == "SA101")
        form->OnFill = [page = form.get()](int n) {
          if (n == 1 && page->PrintProgressDialog) page->PrintProgressDialog->vrCancel->click();
        };
      return form;
    });
  }
  TfTestForm form(Doc, Host);
  TDlgPrintSelection& dialog = PrintSelectionDialog(form);
  Host.Scripted.OnExec = [&](QDialog& shown) {
    if (&shown != &dialog) return int(QDialog::Accepted);
    dialog.rbPrintSelection->click();
    for (QCheckBox* box : dialog.CheckBoxes) box->setChecked(false);
    for (const char* name : {"vcbPartnershipReturn", "vcbCapitalGains", "vcbEmployment"})
      dialog.findChild<QCheckBox*>(name)->setChecked(true);
    dialog.btnPrintClick();
    return dialog.result();
  };
  form.PrintPage();
  EXPECT_EQ(made, (std::vector<std::string>{"SA101", "SA108", "SA800"}));
  EXPECT_EQ(Titles(), (std::vector<QString>{
                          "SA101 - Smith.tax - Page 1", "SA108 - Smith.tax - Page 1",
                          "SA108 - Smith.tax - Page 2", "SA800 - Smith.tax - Page 1",
                          "SA800 - Smith.tax - Page 2"}));
}
