// Facsimiles for the tests of the base: the sample form's code over any
// number of pages, hooks that run as a page is filled.
#pragma once

#include "results/facsimile/PageFiller.h"
#include "results/facsimile/TfTaxReturnForm.h"

#include <functional>
#include <string>
#include <vector>

// Every page writes its number and the item shown into box 0.
class TfTestForm : public TfTaxReturnForm {
public:
  TfTestForm(TTaxDocument& doc, TPageHost& host, std::vector<std::string> items = {},
             bool pageKeys = false, QWidget* parent = nullptr)
      : TfTaxReturnForm(doc, host, parent), Items(std::move(items)) {
    if (pageKeys) UsePageKeys();
    Start(8, "SA999");
  }

  using TfTaxReturnForm::PrintSheets;
  using TfTaxReturnForm::TRunTitle;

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
