/*
 * Checks a list that owns its items and is stored as a count line followed by the items. Load and
 * Save run the list's single Io method with a loader or a saver, so both directions follow the
 * same order of lines. The remaining tests edit the list directly and check which item is current
 * after each change, since callers reach items through Current().
 */
#include "DocumentText.h"

#include "model/TLoader.h"
#include "model/TOwningList.h"
#include "model/TSaver.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

namespace {

// A small item of three lines: tag, name and amount. Io serves both directions, so the order of
// its calls is the stored order.
struct TItem {
  std::string Tag = "[Item]";
  std::string Name;
  double Amount = 0;
  template <class A> void Io(A& ar) {
    ar.Tag(Tag);
    ar.Text(Name);
    ar.Money(Amount);
  }
};

using TItems = TOwningList<TItem>;

// Bad input is reported by an exception that passes through to the caller.
void Load(TItems& list, const std::string& bytes) {
  TLineReader reader(bytes, "list.tax");
  TLoader ar(reader, TLayout{});
  list.Io(ar);
}

std::string Save(TItems& list) {
  std::string out;
  TLineWriter writer(out);
  TSaver ar(writer);
  list.Io(ar);
  return out;
}

}  // namespace

TEST(OwningList, ANewListHoldsOneBlankCurrentItem) {
  TItems list;
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.CurrentIndex, 0);
  EXPECT_EQ(Save(list), CrLf({"1", "[Item]", "", "0.00"}));
}

TEST(OwningList, LoadsItsCountAndItemsAndMakesTheFirstCurrent) {
  TItems list;
  // The list now has two items. Both must be gone after the load, not merely added to.
  list.Add().Name = "old";
  Load(list, CrLf({"2", "[Item]", "Acme", "10.50", "[Other]", "Bolt", "3"}));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.CurrentIndex, 0);
  EXPECT_EQ(list[1].Tag, "[Other]");  // each item writes back the tag it read
  EXPECT_EQ(list[1].Name, "Bolt");
  EXPECT_EQ(Save(list), CrLf({"2", "[Item]", "Acme", "10.50", "[Other]", "Bolt", "3.00"}));
}

TEST(OwningList, ABadCountOrAListCutShortFailsAndLeavesAUsableList) {
  // Line is the line number, counted from 1, that the error must report. CountAfter is the length
  // of the list once the load has failed.
  struct Case {
    std::string Bytes;
    int Line;
    int CountAfter;
  };
  const Case cases[] = {
      {CrLf({"0", "[Item]"}), 1, 2},               // never written: the old items stay
      {CrLf({"-3"}), 1, 2},
      {"", 1, 2},                                   // no count line at all
      {CrLf({"1000000000", "[Item]"}), 1, 2},       // more items than lines: blamed on the count
      {CrLf({"2", "[Item]", "A", "1", "[Item]"}), 6, 2},  // the file ends inside the second item
      {CrLf({"3", "[Item]", "A", "1", "[Item]", "B", "2"}), 7, 2},
      {CrLf({"2", "[Item]", "A", "x"}), 4, 1},      // a bad amount in an item
  };
  for (const auto& c : cases) {
    TItems list;
    list.Add();
    try {
      Load(list, c.Bytes);
      // Reached only when the load did not throw, which is itself a failure.
      ADD_FAILURE() << c.Bytes;
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.LineNo, c.Line) << c.Bytes;
    }
    EXPECT_EQ(list.Count(), c.CountAfter) << c.Bytes;
    EXPECT_NO_THROW(list.Current()) << c.Bytes;
  }
}

TEST(OwningList, DeletingTheOnlyItemLeavesOneBlankItem) {
  TItems list;
  list.Current().Name = "Acme";
  list.DeleteCurrent();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current().Name, "");

  // Adding makes the new item current. Deleting it leaves the blank item, so this time no
  // replacement is needed.
  list.Add().Name = "Bolt";
  EXPECT_EQ(list.CurrentIndex, 1);
  list.DeleteCurrent();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.CurrentIndex, 0);
}

TEST(OwningList, ItemsTakenOutBelongToTheCaller) {
  TItems list;
  list.Current().Name = "first";
  list.Add().Name = "second";
  std::unique_ptr<TItem> taken = list.Extract(1);
  EXPECT_EQ(taken->Name, "second");
  EXPECT_EQ(list.CurrentIndex, 0);
  // Unlike deleting the last item, Clear leaves the list truly empty, with index -1 and no current
  // item. The extracted item is unaffected because the caller's pointer owns it.
  list.Clear();
  EXPECT_EQ(list.CurrentIndex, -1);
  EXPECT_THROW(list.Current(), std::out_of_range);
  list.Append(std::move(taken));
  EXPECT_EQ(list.Count(), 1);
}

TEST(OwningList, InsertedItemsGoBeforeTheGivenPlaceAndKeepTheCurrentItem) {
  TItems list;
  list.Current().Name = "b";
  auto named = [](const char* name) {
    auto item = std::make_unique<TItem>();
    item->Name = name;
    return item;
  };
  // Inserting at 0 moves the current item "b" to place 1, and the index must follow it. Place 2
  // equals the count at that point and means the end; with three items, place 4 is out of range
  // and the list stays as it was.
  list.Insert(0, named("a"));
  list.Insert(2, named("c"));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0].Name, "a");
  EXPECT_EQ(list[2].Name, "c");
  EXPECT_EQ(list.Current().Name, "b");
  EXPECT_THROW(list.Insert(4, named("d")), std::out_of_range);
  EXPECT_EQ(list.Count(), 3);
}
