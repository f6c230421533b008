// The item bar of a list page (jobs, businesses, partnerships ...), edited
// one item at a time: a combo box that lists the items' names in list order
// and selects the current one, and the Add and Delete buttons. The bound
// tables of the page read the list's current item.
#pragma once

#include "TfEntryForm.h"
#include "model/TOwningList.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class TPrompts;

// A row across the page of a caption and a combo box of a list's items,
// the row's layout ready for more beside them.
QComboBox* AddItemCombo(TfEntryForm& page, const char* name, const char* caption,
                        const char* hint);

struct TListBar {
  const char* Combo;  // objectName of the combo box
  const char* Caption;
  const char* Hint;
  const char* AddButton;
  const char* AddHint;
  const char* DeleteButton;
  const char* DeleteHint;
  const char* Kind;                 // "employer": the confirm-add dialog's item kind
  const char* NameWord;             // "name" or "reference": what the combo box holds
  const char* DeleteKind = nullptr;  // the delete question's word, where it is not Kind
  bool LongNames = false;            // names are kept whole, not cut to TListPart::NameLength
};

// A bar without AddButton and DeleteButton is the combo box alone: it names
// and chooses items, never adds or deletes them.

// What an item bar asks of the window that edits the list's current item: a
// page, or a dialog that edits a list of the document in place.
class TListHost {
public:
  // Stores the controls into the current item, and loads them from it.
  virtual void StoreItem() = 0;
  virtual void LoadItem() = 0;
  // The user changed something: the document is modified.
  virtual void MarkChanged() = 0;
  virtual TPrompts& ListPrompts() = 0;
  virtual QWidget* ListWindow() = 0;

protected:
  ~TListHost() = default;
};

template <class T> using TListOf = TOwningList<T>& (*)(TTaxDocument&);

// A list of the document as the item bar and the item selector see it:
// named items, one of them current.
class TItemList {
public:
  virtual ~TItemList() = default;
  virtual int Count() = 0;
  virtual int CurrentIndex() = 0;
  virtual void SetCurrentIndex(int index) = 0;
  virtual std::string Name(int index) = 0;
  virtual void SetCurrentName(std::string name) = 0;
  virtual void AddItem() = 0;
  virtual void DeleteCurrentItem() = 0;
};

// The item's name: a field of the item, or of one of its records.
template <class T> using TNameOf = std::string& (*)(T&);

template <class T> class TItemListOf : public TItemList {
public:
  TItemListOf(TTaxDocument& doc, TListOf<T> list, std::string T::*name)
      : Doc(doc), List(list), NameField(name) {}
  TItemListOf(TTaxDocument& doc, TListOf<T> list, TNameOf<T> name)
      : Doc(doc), List(list), NameOf(name) {}

  int Count() override { return List(Doc).Count(); }
  int CurrentIndex() override { return List(Doc).CurrentIndex; }
  void SetCurrentIndex(int index) override { List(Doc).CurrentIndex = index; }
  std::string Name(int index) override { return NameIn(List(Doc)[index]); }
  void SetCurrentName(std::string name) override { NameIn(List(Doc).Current()) = std::move(name); }
  void AddItem() override { List(Doc).Add(); }
  void DeleteCurrentItem() override { List(Doc).DeleteCurrent(); }

private:
  std::string& NameIn(T& item) { return NameOf ? NameOf(item) : item.*NameField; }

  TTaxDocument& Doc;
  TListOf<T> List;
  std::string T::*NameField = nullptr;
  TNameOf<T> NameOf = nullptr;
};

class TListPart : public QObject, public TPagePart {
  Q_OBJECT
public:
  // Names are stored cut to this many characters.
  static constexpr int NameLength = 255;

  // On a page: a row across the page.
  TListPart(TfEntryForm& page, const TListBar& bar, std::unique_ptr<TItemList> items);
  // In another window: the row is made in the parent, for the host to lay out.
  TListPart(TListHost& host, QWidget* parent, const TListBar& bar,
            std::unique_ptr<TItemList> items);
  ~TListPart() override;

  // The combo box lists the names and shows the current item.
  void Load() override;
  void Store() override {}
  // The page stored, the typed name given to the current item, the page loaded.
  void CommitItemName() override;
  // Another entry picked in the combo box.
  void Choose(int index);
  // After the confirm-add dialog where it is on: a new blank item, made current.
  void Add();
  // After the user agrees: the current item goes; the list is never left empty.
  void Delete();
  // The combo box and the two buttons, for the check that each is there.
  std::vector<TBindingInfo> Infos() const override;

  QComboBox* Combo = nullptr;
  QWidget* Row = nullptr;  // the caption, the combo box and the buttons

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class TPageAdapter;

  TListPart(std::unique_ptr<TPageAdapter> own, QWidget* parent, const TListBar& bar,
            std::unique_ptr<TItemList> items);
  void MakeRow(QWidget* parent);
  void AddNow();
  // The current item, or the name typed over it, whatever was chosen.
  void ShowCurrent();
  bool Settled();
  std::string ItemName(std::string text) const;

  std::unique_ptr<TPageAdapter> OwnHost;  // on a page
  TListHost& Host;
  TListBar Bar;
  std::unique_ptr<TItemList> Items;
  std::optional<std::string> Typed;  // what was typed into the combo box since the last load
};

template <class T> class TListPartOf : public TListPart {
public:
  template <class Name>
  TListPartOf(TfEntryForm& page, const TListBar& bar, TListOf<T> list, Name name)
      : TListPart(page, bar, std::make_unique<TItemListOf<T>>(page.Doc, list, name)) {}
  template <class Name>
  TListPartOf(TListHost& host, QWidget* parent, TTaxDocument& doc, const TListBar& bar,
              TListOf<T> list, Name name)
      : TListPart(host, parent, bar, std::make_unique<TItemListOf<T>>(doc, list, name)) {}
};
