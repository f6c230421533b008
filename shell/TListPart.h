// The item bar of a list page (jobs, businesses, partnerships ...), edited
// one item at a time: a combo box that lists the items' names in list order
// and selects the current one, and the Add and Delete buttons. The bound
// tables of the page read the list's current item.
#pragma once

#include "TfEntryForm.h"
#include "model/TOwningList.h"

#include <QObject>

#include <optional>
#include <string>

class QComboBox;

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
};

template <class T> using TListOf = TOwningList<T>& (*)(TTaxDocument&);

class TListPart : public QObject, public TPagePart {
  Q_OBJECT
public:
  // Names are stored cut to this many characters.
  static constexpr int NameLength = 255;

  TListPart(TfEntryForm& page, const TListBar& bar);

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

  QComboBox* Combo = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  virtual int Count() = 0;
  virtual int CurrentIndex() = 0;
  virtual void SetCurrentIndex(int index) = 0;
  virtual std::string Name(int index) = 0;
  virtual void SetCurrentName(std::string name) = 0;
  virtual void AddItem() = 0;
  virtual void DeleteCurrentItem() = 0;

  TfEntryForm& Page;

private:
  void AddNow();

  TListBar Bar;
  std::optional<std::string> Typed;  // what was typed into the combo box since the last load
};

template <class T> class TListPartOf : public TListPart {
public:
  TListPartOf(TfEntryForm& page, const TListBar& bar, TListOf<T> list, std::string T::*name)
      : TListPart(page, bar), List(list), NameField(name) {}

protected:
  int Count() override { return List(Page.Doc).Count(); }
  int CurrentIndex() override { return List(Page.Doc).CurrentIndex; }
  void SetCurrentIndex(int index) override { List(Page.Doc).CurrentIndex = index; }
  std::string Name(int index) override { return List(Page.Doc)[index].*NameField; }
  void SetCurrentName(std::string name) override {
    List(Page.Doc).Current().*NameField = std::move(name);
  }
  void AddItem() override { List(Page.Doc).Add(); }
  void DeleteCurrentItem() override { List(Page.Doc).DeleteCurrent(); }

private:
  TListOf<T> List;
  std::string T::*NameField;
};
