/*
 * Keeps each partner's statement items in step with the trade list. A trade's position is the only
 * link between the two, so adding or deleting a trade first pads short lists with FillStatements,
 * then makes the same change at the same position for every partner.
 */
#include "ParallelStatements.h"

#include "Partnership.h"

#include <string>

namespace {

void RenameByPosition(TStatementItemList& items) {
  for (int i = 0; i < items.Count(); ++i) items[i].TradeIndex = std::to_string(i);
}

}  // namespace

void FillStatements(TPartner& partner, int trades) {
  TStatementItemList& items = partner.StatementItems;
  // Add makes the new item current, so the old index is saved and put back.
  const int current = items.CurrentIndex;
  // With one item and three trades this adds "1" and "2"; a list already long enough is untouched.
  for (int position = items.Count(); position < trades; ++position)
    items.Add().TradeIndex = std::to_string(position);
  items.CurrentIndex = current;
}

void AddTrade(TPartnership& partnership) {
  const int position = partnership.Trades.Count();
  // Padding to the old count comes first, so that position is a valid place to insert even in a
  // short list.
  for (auto& partner : partnership.Partners) FillStatements(*partner, position);
  partnership.Trades.Add();
  for (auto& partner : partnership.Partners) {
    TStatementItemList& items = partner->StatementItems;
    items.Insert(position, std::make_unique<TStatementItem>()).TradeIndex = std::to_string(position);
    items.CurrentIndex = position;
  }
}

void DeleteCurrentTrade(TPartnership& partnership) {
  // Read before DeleteCurrent, which moves the current index to the first trade.
  const int position = partnership.Trades.CurrentIndex;
  for (auto& partner : partnership.Partners)
    FillStatements(*partner, partnership.Trades.Count());
  partnership.Trades.DeleteCurrent();
  for (auto& partner : partnership.Partners) {
    TStatementItemList& items = partner->StatementItems;
    items.CurrentIndex = position;
    items.DeleteCurrent();
    // Deleting position 1 of 0, 1, 2 leaves items named 0 and 2, which become 0 and 1.
    RenameByPosition(items);
  }
}

void AddPartner(TPartnership& partnership) {
  FillStatements(partnership.Partners.Add(), partnership.Trades.Count());
}

void DeleteCurrentPartner(TPartnership& partnership) {
  TPartnerList& partners = partnership.Partners;
  // Must be read before the deletion: an emptied list is refilled, so the count afterwards is 1
  // whether one or two partners were there.
  const bool last = partners.Count() == 1;
  partners.DeleteCurrent();
  if (last) FillStatements(partners.Current(), partnership.Trades.Count());
}

void AlignWithCurrentTrade(TPartnership& partnership) {
  TStatementItemList& items = partnership.Partners.Current().StatementItems;
  const int trades = partnership.Trades.Count();
  FillStatements(partnership.Partners.Current(), trades);
  RenameByPosition(items);
  const int trade = partnership.Trades.CurrentIndex;
  if (trade >= 0 && trade < trades) items.CurrentIndex = trade;
  if (items.CurrentIndex < 0 || items.CurrentIndex >= items.Count()) items.CurrentIndex = 0;
}
