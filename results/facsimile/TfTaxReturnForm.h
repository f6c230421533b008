// The base of every official-form screen: the form page by page in a form
// window, with page buttons, a page number and a zoom list, and its print
// runs. A form says how many pages it has, its code, how each page is filled
// (FillPage1 to FillPage8, chosen by the layout page's number) and, when it
// repeats per item, what its items are.
#pragma once

#include "shell/TfEntryForm.h"

#include <QPointer>

#include <string>
#include <vector>

class QComboBox;
class QKeyEvent;
class QSpinBox;
class TDlgPrintProgress;
class TFormIRForm;
class TFormPage;
class TKELTaxFormWindow2001;
class TKelButton;
class TKelPanel;
class TPrintSession;
struct TPrintSheet;

class TfTaxReturnForm : public TfEntryForm {
  Q_OBJECT
public:
  TfTaxReturnForm(TTaxDocument& doc, TPageHost& host, QWidget* parent);
  ~TfTaxReturnForm() override;

  void LoadPage() override;
  void PrintPage() override;

  virtual void ShowFormPage(int n, TKELTaxFormWindow2001& window);
  virtual void LookupFormLayout();
  // Presets the selection from the document and the engine and shows it;
  // the dialog's result.
  virtual int ShowPrintSelection();
  virtual void PrintPages(int from, int to);
  virtual void PrintAllPages();

  // The page keys of a form that binds them: Page Up, Page Down, Ctrl+Home,
  // Ctrl+End. True when the key was one of them.
  bool KELTaxFormWindow1KeyDown(const QKeyEvent& key);

  // The hidden window pages are filled in for printing, made at its first
  // use: most pages shown are never printed.
  TKELTaxFormWindow2001& PrintTaxFormWindow();

  void SpinEdit1Change();
  void vbNextPageClick();
  void vbPrevPageClick();
  void cbZoomChange();
  void cbItemListChange(int index);

  int PageCount = 0;
  int CurrentPage = 1;
  int CurrentItem = -1;  // the index of the item whose pages show; -1 without items
  TFormIRForm* FormLayout = nullptr;
  TFormPage* LayoutPage = nullptr;
  std::string FormCode;

  TKelPanel* Panel1;
  TKelButton* vrPrevPage;
  TKelButton* vrNextPage;
  QSpinBox* SpinEdit1;
  QComboBox* cbZoom;
  QComboBox* cbItemList = nullptr;
  TKELTaxFormWindow2001* KELTaxFormWindow1;
  TKELTaxFormWindow2001* PrintWindow = nullptr;
  QPointer<TDlgPrintProgress> PrintProgressDialog;

protected:
  // The end of a form's creation: its page count and code, the item list
  // when it has items, and page 1 shown.
  void Start(int pageCount, std::string formCode);
  // Binds the page keys to the form window (SA107 does).
  void UsePageKeys();

  virtual void FillPage1() {}
  virtual void FillPage2() {}
  virtual void FillPage3() {}
  virtual void FillPage4() {}
  virtual void FillPage5() {}
  virtual void FillPage6() {}
  virtual void FillPage7() {}
  virtual void FillPage8() {}

  // A form that repeats per item names its items; SelectItem makes one the
  // item shown, and the model list's current one too when asked.
  virtual int ItemCount() const { return 0; }
  virtual std::string ItemName(int) const { return {}; }
  virtual void SelectItem(int /*index*/, bool /*inModelList*/) {}
  // The caption beside the item list and the list's hint.
  virtual std::string ItemLabel() const { return "Item"; }
  virtual std::string ItemHint() const { return {}; }
  // Without items the list stays empty and no item shows.
  void BuildItemList();
  // Shows the item and makes it the model list's current one.
  void ChooseItem(int index);

  // What the progress dialog's title line shows: the form and file for the
  // whole run, or each sheet's own title as it prints.
  enum class TRunTitle { Form, Sheet };
  // Prints the sheets in order as one run behind the progress dialog; a
  // cancel or an exit seen after a sheet ends the run. The shown page comes back; a form
  // that prepares copies or items puts its own back afterwards.
  void PrintSheets(const std::vector<TPrintSheet>& sheets, TRunTitle title = TRunTitle::Form);

  // The file-name part of the window's caption, for print titles.
  std::string DocumentFileName() const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void TellMissingFaces();
  void ShowPage(int page);
  // Where the pages go: false when the user cancels.
  bool ChooseTarget(TPrintSession& session, bool withRange, int& from, int& to);
  void PrintSelection();
  bool PageKeys = false;
};
