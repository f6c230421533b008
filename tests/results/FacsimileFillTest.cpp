// What a facsimile filler writes, and how rows of repeated items split
// into printed copies.
#include "model/PersonalDetails.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"

#include <gtest/gtest.h>

namespace {

// Checks the box writer, the name text, the progress meter and the splitting of rows into copies,
// with no form, engine or window. The filler tests write to a bare page whose boxes start with
// stale text, so a blank in the result shows that the old text was removed. The copy tests are
// plain arithmetic on item counts and row rules.
TFormPage PageOf(int boxes) {
  TFormPage page;
  for (int i = 0; i < boxes; ++i) page.Records.Add().Text = "left over";
  return page;
}

std::vector<std::string> Texts(const TFormPage& page) {
  std::vector<std::string> texts;
  for (const auto& box : page.Records) texts.push_back(box->Text);
  return texts;
}

}  // namespace

TEST(PageFiller, ClearsThePageAndWritesEachKindOfBox) {
  TFormPage page = PageOf(10);
  TPageFiller fill(page);
  fill.Money(0, 1234.5);
  fill.Money(1, -1234.5);
  fill.Money(2, 0);
  fill.MoneyOrZero(3, 0);
  fill.Tick(4, true);
  // A question takes two boxes, No first and Yes after it: the answer 1 ticks box 6 and empties
  // box 5, and the answer 2 ticks box 7 and empties box 8.
  fill.NoYes(5, 1);
  fill.NoYes(7, 2);  // anything but 1 is No
  fill.Lines(9, TStringList{"1 High Street", "", "Leeds"});
  // The pound sign is a separate literal where a digit follows, since a hex escape would take in
  // the digits after it. Money writes a zero as one space, MoneyOrZero as an amount.
  EXPECT_EQ(Texts(page), (std::vector<std::string>{
                             "\xA3" "1,234.50", "\xA3(1,234.50)", " ", "\xA3" "0.00", "\xFC",
                             "", "\xFC", "\xFC", "", "1 High Street\r\n\r\nLeeds\r\n"}));
  // Both ends are included, so this empties all ten boxes.
  fill.Clear(0, 9);
  EXPECT_EQ(Texts(page), std::vector<std::string>(10, ""));
  fill.Text(10, "past the end");  // ignored, as the layout has no such box
  EXPECT_EQ(page.Records.Count(), 10);
}

TEST(PageFiller, AnEmptyDateIsLeftBlank) {
  // Declared before the separator changes and held to the end, because FormatSettings() gives
  // access to shared state.
  const TFormatSettingsScope kept;
  FormatSettings().DateSeparator = '.';
  TFormPage page = PageOf(7);
  TPageFiller fill(page);
  // Separators with nothing but spaces between them become blank, with slashes too while the
  // separator is a dot. A date with only its year, or a single space, stays as written.
  const char* const written[] = {"  /  /    ", "  .  .    ", "  /  /  ", "01/02/2001",
                                 "  .  .2001", " ", "1 / 2 / 3"};
  for (int box = 0; box < 7; ++box) fill.Text(box, written[box]);
  EXPECT_EQ(Texts(page), (std::vector<std::string>{"", "", "", "01/02/2001", "  .  .2001", " ",
                                                   "1 / 2 / 3"}));
}

TEST(PageFiller, TheNameTextAndTheMeter) {
  TPersonalDetails details;
  details.Title = "Mrs";
  details.FirstNames = "Ann Mary";
  details.Surname = "Smith";
  EXPECT_EQ(NameText(details), "Mrs Ann Mary Smith");

  std::vector<int> meter;
  // Halves round to the even number: page 1 of 8 is 12.5 and gives 12, page 3 is 37.5 and gives
  // 38.
  for (int page = 1; page <= 8; ++page) meter.push_back(PrintMeter(page, 8));
  EXPECT_EQ(meter, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
  EXPECT_EQ(PrintMeter(3, 3), 100);
}

TEST(Copies, ItemsFillRowsAndOverflowIntoFurtherCopies) {
  struct TCase {
    int Items;
    TRowRule Rule;
    int Copy;
    int Copies;
    std::size_t Shown;
    TRowPlace First, Last;  // of the items the copy shows
  };
  // A rule is rows per copy, first box and boxes per row. With {11, 40, 5}, item 10 lands in box
  // 40 + 10 * 5 = 90, and item 11 opens copy 2 at box 40 again.
  const TCase cases[] = {
      {12, {11, 40, 5}, 1, 2, 11, {0, 40}, {10, 90}},
      {12, {11, 40, 5}, 2, 2, 1, {11, 40}, {11, 40}},
      {7, {6, 3, 4}, 1, 2, 6, {0, 3}, {5, 23}},
      {7, {6, 3, 4}, 2, 2, 1, {6, 3}, {6, 3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Items << " items, copy " << c.Copy);
    EXPECT_EQ(CopyCount(c.Items, c.Rule.Rows), c.Copies);
    const auto places = CopyRows(c.Rule, c.Copy, c.Items);
    // Stops here on a wrong count, as front() and back() need at least one place.
    ASSERT_EQ(places.size(), c.Shown);
    EXPECT_EQ(places.front(), c.First);
    EXPECT_EQ(places.back(), c.Last);
  }
  // No items still make one copy, which then has no rows to fill.
  EXPECT_EQ(CopyCount(0, 11), 1);
  EXPECT_TRUE(CopyRows({11, 40, 5}, 1, 0).empty());
  EXPECT_EQ(PrintTitle("SA800", "Smith.tax", 2), "SA800 - Smith.tax - Page 2");
  EXPECT_EQ(PrintTitle("SA800", "Smith.tax", 2, 3), "SA800 - Smith.tax - Page 2 - Copy 3");
}
