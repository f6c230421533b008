/*
 * Checks how the older partner layout is told from the newer one by what follows a statement item,
 * and that loading a document stores the answer in the global OldPartnerLayout.
 */
#include "DocumentText.h"

#include "model/Globals.h"
#include "model/PartnerLayoutScan.h"

#include <gtest/gtest.h>

namespace {

// A statement item: its tag and eleven number lines.
std::string Item() { return CrLf({"[StatementItem]", "0", "0", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}); }

}  // namespace

TEST(PartnerLayoutScan, RecognisesTheOlderStatementLayout) {
  struct Case {
    const char* Name;
    std::string Bytes;
    bool Old;
  };
  // An item's eleven lines followed directly by "[Partner]", or by a count and then the interest
  // tag, mean the older layout. Any other text there does not, even if "[Partner]" comes one line
  // later. The cut at 40 characters falls inside the item's sixth number line.
  const Case cases[] = {
      {"no statement items", CrLf({"[Tax Document]", "7.0", "[Partner]"}), false},
      {"older, two partners", Item() + Item() + CrLf({"[Partner]"}) + Item(), true},
      {"older, one partner",
       CrLf({"[Partner]", "1"}) + Item() + CrLf({"1", "[Partnership Interest Paid Net]", "0"}),
       true},
      {"newer: partner fields follow the items",
       Item() + CrLf({"Agent name", "[Partner]"}) + Item() + CrLf({"0", "0.00", "1"}), false},
      {"a count without the interest item", Item() + CrLf({"1", "[Something else]"}), false},
      {"cut short", Item().substr(0, 40), false},
      {"LF line ends", "[StatementItem]\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n[Partner]\n", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanForOldPartnerLayout(c.Bytes), c.Old) << c.Name;
}

TEST(PartnerLayoutScan, EveryLoadScansFirst) {
  TTaxDocument doc;
  // Cleared first, so that the true below can only come from the load. The second load must then
  // set it back to false.
  OldPartnerLayout = false;
  LoadBytes(doc, Item() + CrLf({"[Partner]"}));
  EXPECT_TRUE(OldPartnerLayout);
  LoadBytes(doc, Fixture("new-document.tax"));
  EXPECT_FALSE(OldPartnerLayout);
}
