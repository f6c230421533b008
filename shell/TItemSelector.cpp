/*
 * Fills a drop-down from an item list and turns a pick into settling, storing, switching and
 * reloading the page, in that order, so that entries stay with the item they were typed for.
 */
#include "TItemSelector.h"

#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

TItemSelector::TItemSelector(TfEntryForm& page, const TSelectorBar& bar,
                             std::unique_ptr<TItemList> items)
    : Page(page), Bar(bar), Items(std::move(items)) {
  Combo = AddItemCombo(page, bar.Combo, bar.Caption, bar.Hint);
  connect(Combo, &QComboBox::activated, this, &TItemSelector::Choose);
}

void TItemSelector::Load() {
  const QSignalBlocker quiet(Combo);
  Combo->clear();
  for (int i = 0; i < Items->Count(); ++i) Combo->addItem(ToQt(Items->Name(i)));
  Combo->setCurrentIndex(Items->CurrentIndex());
}

// Another item is loaded only once the fields of this one take their text.
void TItemSelector::Choose(int index) {
  if (!Page.SettleEntry()) {
    const QSignalBlocker quiet(Combo);
    // The box already shows the pick, so a refused entry puts it back on the item still on the
    // page.
    Combo->setCurrentIndex(Items->CurrentIndex());
    return;
  }
  Page.SavePage();
  if (index >= 0 && index < Items->Count() && index != Items->CurrentIndex()) {
    Items->SetCurrentIndex(index);
    Page.LoadPage();
  }
  // The signal activated also comes when the current item is picked again, so that marks the
  // document too.
  if (Bar.MarksOnSwitch) Page.DoChange();
}

std::vector<TBindingInfo> TItemSelector::Infos() const {
  return {{Bar.Combo, TKind::Choice, Bar.Caption, Bar.Hint, "", {}, TFieldType::None}};
}
