// Trades added and deleted keep every partner's statement items parallel to
// the trades: one per trade, in trade order, named by position.
#include "model/ParallelStatements.h"
#include "model/Partnership.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A partner's items as "name:profit", in list order.
std::vector<std::string> Items(const TPartner& partner) {
  std::vector<std::string> items;
  for (const auto& item : partner.StatementItems)
    items.push_back(item->TradeIndex + ":" + std::to_string(int(item->Profit)));
  return items;
}

// Trades named T0, T1 ... and partners whose item i holds a profit of
// 10 * (partner + 1) + i, as the pages keep them.
void Fill(TPartnership& p, int trades, int partners) {
  p.Trades.Clear();
  p.Partners.Clear();
  for (int t = 0; t < trades; ++t) p.Trades.Add().Description = "T" + std::to_string(t);
  for (int n = 0; n < partners; ++n) {
    TPartner& partner = p.Partners.Add();
    partner.PartnerName = "P" + std::to_string(n);
    partner.StatementItems.Clear();
    for (int t = 0; t < trades; ++t) {
      TStatementItem& item = partner.StatementItems.Add();
      item.TradeIndex = std::to_string(t);
      item.Profit = 10 * (n + 1) + t;
    }
    partner.StatementItems.CurrentIndex = 0;
  }
  p.Trades.CurrentIndex = 0;
}

struct TCase {
  const char* Name;
  int Trades;
  int DeleteAt;  // -1 to add a trade
  int Trades2;   // the trade count afterwards
  std::vector<std::string> First, Second;  // each partner's items afterwards
  int ItemCurrent;
};

}  // namespace

TEST(ParallelStatements, TradesAddedAndDeletedKeepEveryPartnersItemsByPosition) {
  const TCase cases[] = {
      {"add to one", 1, -1, 2, {"0:10", "1:0"}, {"0:20", "1:0"}, 1},
      {"delete the second of three", 3, 1, 2, {"0:10", "1:12"}, {"0:20", "1:22"}, 0},
      {"delete the only trade", 1, 0, 1, {"0:0"}, {"0:0"}, 0},
  };
  for (const TCase& c : cases) {
    TPartnership p;
    Fill(p, c.Trades, 2);
    if (c.DeleteAt < 0) {
      AddTrade(p);
      EXPECT_EQ(p.Trades.CurrentIndex, c.Trades2 - 1) << c.Name;
    } else {
      p.Trades.CurrentIndex = c.DeleteAt;
      DeleteCurrentTrade(p);
      EXPECT_EQ(p.Trades.CurrentIndex, 0) << c.Name;
    }
    ASSERT_EQ(p.Trades.Count(), c.Trades2) << c.Name;
    EXPECT_EQ(Items(p.Partners[0]), c.First) << c.Name;
    EXPECT_EQ(Items(p.Partners[1]), c.Second) << c.Name;
    for (const auto& partner : p.Partners)
      EXPECT_EQ(partner->StatementItems.CurrentIndex, c.ItemCurrent) << c.Name;
  }
}

TEST(ParallelStatements, DeletingATradeKeepsTheOtherTradesInOrder) {
  TPartnership p;
  Fill(p, 3, 1);
  p.Trades.CurrentIndex = 1;
  DeleteCurrentTrade(p);
  ASSERT_EQ(p.Trades.Count(), 2);
  EXPECT_EQ(p.Trades[0].Description, "T0");
  EXPECT_EQ(p.Trades[1].Description, "T2");
  DeleteCurrentTrade(p);
  DeleteCurrentTrade(p);
  ASSERT_EQ(p.Trades.Count(), 1);
  EXPECT_EQ(p.Trades[0].Description, "");
}

// A file may give a partner fewer items than trades: the list is made whole
// before the trade goes, and nothing but the list changes.
TEST(ParallelStatements, AShortListIsRepairedBeforeATradeIsDeleted) {
  TPartnership p;
  Fill(p, 3, 2);
  TPartner& shortOne = p.Partners[1];
  shortOne.StatementItems.Clear();
  shortOne.StatementItems.Add().Profit = 7;
  shortOne.PartnerName = "Short";
  shortOne.Postcode = "LS1 1AA";
  p.Trades.CurrentIndex = 1;
  DeleteCurrentTrade(p);
  EXPECT_EQ(Items(p.Partners[0]), (std::vector<std::string>{"0:10", "1:12"}));
  EXPECT_EQ(Items(shortOne), (std::vector<std::string>{"0:7", "1:0"}));
  EXPECT_EQ(shortOne.PartnerName, "Short");
  EXPECT_EQ(shortOne.Postcode, "LS1 1AA");
}

TEST(ParallelStatements, AddingATradePutsItsItemAtItsPositionWhateverTheListHeld) {
  TPartnership p;
  Fill(p, 2, 2);
  p.Partners[0].StatementItems.Clear();
  p.Partners[0].StatementItems.Add();
  AddTrade(p);
  EXPECT_EQ(Items(p.Partners[0]), (std::vector<std::string>{"0:0", "1:0", "2:0"}));
  EXPECT_EQ(Items(p.Partners[1]), (std::vector<std::string>{"0:20", "1:21", "2:0"}));
  EXPECT_EQ(p.Partners[0].StatementItems.CurrentIndex, 2);
}
