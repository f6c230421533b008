#include "ForeignItemList.h"

#include <algorithm>

TForeignItem& TForeignItemList::InsertSorted(std::unique_ptr<TForeignItem> item) {
  const double rate = item->ForeignTaxRate;
  const auto place = std::find_if(Items.begin(), Items.end(), [rate](const auto& entry) {
    return entry->ForeignTaxRate < rate;
  });
  return **Items.insert(place, std::move(item));
}
