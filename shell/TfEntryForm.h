// The base of every page a document window shows. The window drives a page
// through its hooks: SetModified marks the document, LoadPage copies model
// fields into the controls, SavePage copies them back, CommitItemName stores
// a list page's typed item name, and PrintPage prints it.
//
// A data-entry page declares its controls as tables of bindings (TBinding.h);
// the base builds, lays out and styles them in the order declared, loads and
// stores them, and marks the document modified on every edit. The page
// writes code only for what a table cannot say, with the pieces below: list
// pages, grid pages, dependent controls and mini-calculator buttons.
#pragma once

#include "TBinding.h"
#include "TBoundControl.h"
#include "platform/qt/DateText.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QDialog;
class QGridLayout;
class QVBoxLayout;
class TDlgPrintSelection;
class THelpViewer;
class TFormIRFormList;
class TKelButton;
class TPrintSession;
class TPrompts;
class TTaxDocument;
class TfEntryForm;

// What a page asks of the document window that holds it.
class TPageHost {
public:
  virtual void SetModified(bool modified) = 0;
  virtual void UpdateCommandStates() = 0;
  virtual void PopupControlsMenu(const QPoint& globalPos) = 0;
  // Selects the navigator node at the position once events run.
  virtual void PostLinkPosition(int position) = 0;
  virtual TPrompts& Prompts() = 0;
  virtual THelpViewer& Help() = 0;
  virtual TPrintSession& PrintSession() = 0;
  // Which forms a facsimile's print command prints: the one dialog the main
  // window keeps.
  virtual TDlgPrintSelection& PrintSelectionDialog() = 0;
  // The official forms' layouts, and the folder of their page images
  // (ending with "/").
  virtual TFormIRFormList& FormLayouts() = 0;
  virtual std::string FormImageFolder() const = 0;
  // A page of the screen, as the navigator makes it; none when the screen
  // has no page.
  virtual std::unique_ptr<TfEntryForm> CreatePage(int screenId, QWidget* parent) = 0;
  // The window's caption: the document's path, or its "NewTaxDocument" name.
  virtual const std::string& Caption() const = 0;
  // Where pages write the HTML they fill for showing (ending with "/").
  virtual std::string CacheFolder() const = 0;

protected:
  ~TPageHost() = default;
};

// A part of a page that loads from and stores to the document: a table of
// bindings, a list's item bar, a grid.
class TPagePart {
public:
  virtual ~TPagePart() = default;
  virtual void Load() = 0;
  virtual void Store() = 0;
  virtual void CommitItemName() {}
  // The fields it edits, for the check that every kind fits its field.
  virtual std::vector<TBindingInfo> Infos() const { return {}; }
};

// A mini-calculator button as a table row: beside a field of the page, it
// runs the named dialog, which hands its totals back to the page's fields
// when it closes with OK.
struct TMiniCalcButton {
  const char* Button;
  const char* Hint;
  const char* Beside;
  const char* Dialog;
};

using TMiniCalcRunner = bool (*)(TfEntryForm& page, std::string_view dialog);

// Where a table's record lives in the document, found afresh on every load
// and store (a list page's record is the list's current item).
template <class R> using TRecordOf = R& (*)(TTaxDocument&);

class TfEntryForm : public QWidget {
  Q_OBJECT
public:
  TfEntryForm(TTaxDocument& doc, TPageHost& host, QWidget* parent);
  ~TfEntryForm() override;

  // The hooks, in the document window's order.
  virtual void SetModified(bool modified);
  // Never makes a clean document modified.
  virtual void LoadPage();
  virtual void SavePage();
  virtual void CommitItemName();
  virtual void PrintPage() {}

  // An HTML link's jump: true when the text names a screen, whose position is
  // then posted to the document window.
  bool NavigateToSection(std::string_view link);
  // The mini-calculator glyph and size on a picture button.
  void StyleMiniCalcButton(TKelButton& button);
  // The user changed something: the document is modified.
  void DoChange();
  // The entry being typed on the page, before a route stores the page or
  // leaves it: true when it can be stored; otherwise the user is told which
  // box refuses what, the focus goes there and the route stops.
  bool SettleEntry();

  // Every binding of the page's tables and grids, in the order declared.
  std::vector<TBindingInfo> Bindings() const;
  TBoundControl* Control(std::string_view name);

  // For the parts: a row across the page below what is there, the prompts
  // of the program, and the controls' pop-up menu on a widget of their own.
  void AddWide(QWidget* widget);
  TPrompts& Prompts();
  TPageHost& PageHost() { return Host; }
  void UseControlsMenu(QWidget* control);

  // A list page's item bar, an item selector or a grid, added below what is
  // there.
  template <class Part, class... Args> Part& AddPart(Args&&... args);

  // Shows a mini-calculator modally. True when it closed with OK: only then
  // does the page copy its result.
  bool RunMiniCalc(QDialog& dialog);

  TTaxDocument& Doc;        // the window's document; the window outlives its page
  bool WasModified = false;  // the document's flag as LoadPage found it

protected:
  // Adds the table's controls below those declared before. Neighbours with
  // the same group share a box. The table loads and stores on its own too.
  template <class R, std::size_t N>
  TPagePart& Bind(const TBinding<R> (&table)[N], std::type_identity_t<TRecordOf<R>> record);

  // End of LoadPage, before the dependent controls are set: what the page
  // derives from the loaded values.
  virtual void Loaded() {}
  // End of SavePage: fields the page derives from others.
  virtual void Stored() {}

  // Dependent controls: the controller (a check box or radio button) enables
  // the dependents when ticked. Disabled ones are cleared when asked, so the
  // next store keeps nothing of them. The rule runs at the end of LoadPage
  // and on every click of the controller.
  void AddDependency(const char* controller, std::vector<std::string> dependents,
                     bool clearWhenOff);
  void SetDependentsEnabled(const std::vector<std::string>& dependents, bool enabled, bool clear);

  // A button with the mini-calculator glyph beside a control.
  TKelButton* AddMiniCalcButton(const char* name, const char* hint, const char* beside);
  // The buttons of the table, each running its dialog through the runner.
  void AddMiniCalcButtons(std::span<const TMiniCalcButton> buttons, TMiniCalcRunner run);
  // The additional-information dialog on a string list; the list changes
  // only on OK, but typing marks the document modified at once.
  void EditAdditionalInformation(TStringList& lines);

  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TPageHost& Host;
  // Whose fields these are: a mini-calculator's (MiniCalcDateEpoch) also
  // stops its whole numbers at nine digits. Set before the first Bind.
  int DateEpoch = PageDateEpoch;

private:
  class TTable;
  template <class R> class TTableOf;
  struct TDependency {
    std::string Controller;
    std::vector<std::string> Dependents;
    bool Clear;
  };

  TPagePart& AddTable(std::unique_ptr<TTable> table);
  void AddControl(const TBindingInfo& info, TTable& table);
  QGridLayout& Section(const char* group);
  void Watch(QWidget* input);
  // A number or date field was typed into: the document is modified while a
  // field holds another value than the document keeps.
  void EntryEdited();
  void ApplyDependency(const TDependency& dependency);

  std::vector<std::unique_ptr<TPagePart>> Parts;
  std::vector<std::unique_ptr<TBoundControl>> Controls;
  std::vector<TDependency> Dependencies;
  std::vector<TBindingInfo> MiniCalcInfos;
  // Since the last load or store: the document was marked by typing into
  // number and date fields, and by any other change.
  bool TypingMarked = false;
  bool Touched = false;
  QVBoxLayout* Column = nullptr;
  QGridLayout* CurrentSection = nullptr;
  std::string CurrentGroup;
  QWidget* LastOptionRow = nullptr;
  int LastRow = -1;     // of the section's last input, for one placed beside it
  int LastColumn = 1;
  // Inputs side by side take the columns from 1 to this; then a button.
  static constexpr int LastInputColumn = 4;
};

// A table of bindings as a page part.
class TfEntryForm::TTable : public TPagePart {
public:
  explicit TTable(TfEntryForm& page) : Page(page) {}
  // The string list an additional-information button edits.
  virtual TStringList& LinesOf(std::string_view control) = 0;

protected:
  TfEntryForm& Page;
};

template <class R> class TfEntryForm::TTableOf : public TfEntryForm::TTable {
public:
  TTableOf(TfEntryForm& page, std::span<const TBinding<R>> bindings, TRecordOf<R> record)
      : TTable(page), Bindings(bindings), Record(record) {}

  std::vector<TBindingInfo> Infos() const override {
    std::vector<TBindingInfo> infos;
    for (const TBinding<R>& b : Bindings)
      infos.push_back({b.Control, b.Kind, b.Caption, b.Hint, b.Group, b.Options, TypeOf(b.Field)});
    return infos;
  }

  void Load() override {
    R& record = Record(Page.Doc);
    for (const TBinding<R>& b : Bindings) {
      if (!Loads(b)) continue;
      TBoundControl& control = *Page.Control(b.Control);
      control.SetItem(&record);
      if (b.Kind == TKind::OptionValue)
        control.SetInteger(record.*std::get<int R::*>(b.Field) == b.Options.Value ? 1 : 0);
      else
        std::visit([&](auto field) { Put(control, record, field); }, b.Field);
    }
  }

  void Store() override {
    R& record = Record(Page.Doc);
    for (const TBinding<R>& b : Bindings) {
      if (!Loads(b)) continue;
      const TBoundControl& control = *Page.Control(b.Control);
      if (!control.Accepted()) continue;
      if (b.Kind == TKind::OptionValue) {
        if (control.Integer() == 1) record.*std::get<int R::*>(b.Field) = b.Options.Value;
      } else {
        std::visit([&](auto field) { Take(control, record, field); }, b.Field);
      }
    }
  }

  TStringList& LinesOf(std::string_view control) override {
    for (const TBinding<R>& b : Bindings)
      if (b.Control == control) return Record(Page.Doc).*std::get<TStringList R::*>(b.Field);
    throw std::logic_error("no string list is bound to " + std::string(control));
  }

private:
  // Unbound controls and the string-list buttons stay out of load and store.
  static bool Loads(const TBinding<R>& b) {
    return b.Kind != TKind::AddInfo && TypeOf(b.Field) != TFieldType::None;
  }
  static void Put(TBoundControl& c, const std::string& v) { c.SetText(v); }
  static void Put(TBoundControl& c, double v) { c.SetNumber(v); }
  static void Put(TBoundControl& c, int v) { c.SetInteger(v); }
  static void Put(TBoundControl& c, const TStringList& v) { c.SetLines(v); }
  static void Take(const TBoundControl& c, std::string& v) { v = c.Text(); }
  static void Take(const TBoundControl& c, double& v) { v = c.Number(); }
  static void Take(const TBoundControl& c, int& v) { v = c.Integer(); }
  static void Take(const TBoundControl& c, TStringList& v) { v = c.Lines(); }
  // Unbound controls are passed over before these.
  static void Put(TBoundControl&, R&, std::monostate) {}
  static void Take(const TBoundControl&, R&, std::monostate) {}
  template <class F> static void Put(TBoundControl& c, R& r, F R::*f) { Put(c, r.*f); }
  template <class F> static void Take(const TBoundControl& c, R& r, F R::*f) { Take(c, r.*f); }

  std::span<const TBinding<R>> Bindings;
  TRecordOf<R> Record;
};

template <class R, std::size_t N>
TPagePart& TfEntryForm::Bind(const TBinding<R> (&table)[N],
                             std::type_identity_t<TRecordOf<R>> record) {
  return AddTable(std::make_unique<TTableOf<R>>(*this, std::span<const TBinding<R>>(table), record));
}

template <class Part, class... Args> Part& TfEntryForm::AddPart(Args&&... args) {
  auto part = std::make_unique<Part>(*this, std::forward<Args>(args)...);
  Part& added = *part;
  Parts.push_back(std::move(part));
  return added;
}
