// The item selector of a page that shows one item of a list edited on
// another page (a business's figures, a partnership's figures): a drop-down
// of the items' names, no typing, at the list's current item. A choice stores
// the page first; another valid item becomes current and the page reloads.
#pragma once

#include "TListPart.h"

struct TSelectorBar {
  const char* Combo; // objectName of the combo box
  const char* Caption;
  const char* Hint;
  bool MarksOnSwitch; // a choice marks the document modified
};

class TItemSelector : public QObject, public TPagePart {
  Q_OBJECT
public:
  TItemSelector(TfEntryForm& page, const TSelectorBar& bar, std::unique_ptr<TItemList> items);

  void Load() override;
  void Store() override {}
  void Choose(int index);
  std::vector<TBindingInfo> Infos() const override;

  QComboBox* Combo = nullptr;

private:
  TfEntryForm& Page;
  TSelectorBar Bar;
  std::unique_ptr<TItemList> Items;
};

template <class T> class TItemSelectorOf : public TItemSelector {
public:
  template <class Name>
  TItemSelectorOf(TfEntryForm& page, const TSelectorBar& bar, TListOf<T> list, Name name)
      : TItemSelector(page, bar, std::make_unique<TItemListOf<T>>(page.Doc, list, name)) {}
};
