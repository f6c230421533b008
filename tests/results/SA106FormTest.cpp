// The foreign pages' facsimile: rows and copies of every list, the property
// pages, and a print of all five pages against a golden file.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA106.h"

#include <QComboBox>

#include <functional>

namespace {

// n items named prefix1 to prefixn, amounts rising with the item; the
// list's own blank item is the first.
template <class TList> void AddItems(TList& list, const std::string& prefix, int n) {
  // Item i gets an amount of 100 times i and a foreign tax of 10 times i, so the twelfth has 1,200
  // and 120. The list must still hold its blank item at index 0.
  for (int i = 0; i < n; ++i) {
    auto& item = i == 0 ? list[0] : list.Add();
    item.Country = prefix + std::to_string(i + 1);
    // The choice is made at compile time from the item's own type, so one helper serves lists
    // whose items have either amount field.
    if constexpr (requires { item.AmountBeforeTax; }) item.AmountBeforeTax = 100.0 * (i + 1);
    else item.AmountChargeable = 100.0 * (i + 1);
    item.ForeignTax = 10.0 * (i + 1);
  }
}

// Property i has rents of 1,000 times i and repairs of 100. The profits are therefore 900, 1,900
// and so on: two properties make 2,800, and seven make 28,000 - 700 = 27,300.
void AddProperties(TTaxDocument& doc, int n, int premiums = 0) {
  TForeignPropertyList& properties = doc.Income.Foreign.Properties;
  for (int i = 0; i < n; ++i) {
    TForeignProperty& property = i == 0 ? properties[0] : properties.Add();
    property.Name = "Home " + std::to_string(i + 1);
    property.Country = "Land " + std::to_string(i + 1);
    property.TotalRents = 1000.0 * (i + 1);
    property.Repairs = 100;
    // The first ones in the list get the premium. Page 2 then shows their rents without taking off
    // the repairs: 1,000 for one, 1,000 + 2,000 = 3,000 for two.
    property.ChargeablePremium = i < premiums ? 1 : 0;
  }
  // The form must open on the first property, whatever adding the others did to the current index.
  properties.CurrentIndex = 0;
}

struct TBox {
  int Copy;  // the copy shown, from 0
  int Box;
  std::string Text;
};

}  // namespace

class SA106Form : public FacsimileForm {};

TEST_F(SA106Form, TheLayoutHoldsEveryPageOnANewAndARichReturn) {
  {
    TfSA106 form(Doc, Host, nullptr);
    EXPECT_TRUE(LayoutFaults(form).empty());
    std::vector<int> boxes;
    for (int n = 1; n <= 5; ++n) boxes.push_back(int(BoxTexts(form, n).size()));
    // The tests below address boxes by position, so a box added to or removed from a layout shows
    // up in these counts.
    EXPECT_EQ(boxes, (std::vector<int>{174, 148, 73, 21, 36}));
  }
  TForeign& f = Doc.Income.Foreign;
  // Twelve savings and four benefits are each one more than their page has rows for, so the layout
  // check also meets lists that overflow.
  AddItems(f.Savings, "Savings ", 12);
  AddItems(f.OtherIncome.SocialSecurityBenefits, "Benefit ", 4);
  f.Savings[0].Unremittable = 1;
  f.AdditionalInformation = {"Figures from the bank's statements"};
  AddProperties(Doc, 2, 1);
  Doc.Income.Foreign.Properties[0].Address = {"1 Rue Haute", "Lyon"};
  f.OtherIncome.LifeInsurance[0].Policy = "Policy A";
  f.OtherIncome.LifeInsurance.Add().Policy = "Policy B";
  TfSA106 form(Doc, Host, nullptr);
  EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
}

// The Part's edge cases: which copies a page prints and what each shows.
TEST_F(SA106Form, ListsFillTheirRowsAndOverflowIntoCopies) {
  // Joining the sign at run time keeps the digits after it out of the hex escape.
  const std::string pound = "\xA3";
  struct TCase {
    const char* Name;
    std::function<void(TTaxDocument&)> Make;
    int Page;
    int Copies;
    std::vector<TBox> Boxes;
  };
  // A savings row takes seven boxes and a page has eleven rows: S1 starts at box 0, S11 at box 70,
  // and S12 opens the second copy at box 0. The total, 100 + 200 + ... + 1,200 = 7,800, appears on
  // the first copy only. On later copies the unused rows and the totals are empty texts.
  const TCase cases[] = {
      {"twelve savings items", [](TTaxDocument& doc) { AddItems(doc.Income.Foreign.Savings, "S", 12); },
       1, 2,
       {{0, 0, "S1"}, {0, 70, "S11"}, {0, 72, pound + "1,100.00"}, {0, 77, " "},
        {0, 78, pound + "7,800.00"}, {1, 0, "S12"}, {1, 2, pound + "1,200.00"},
        {1, 4, pound + "120.00"}, {1, 7, ""}, {1, 77, ""}, {1, 78, ""}}},
      {"four benefits",
       [](TTaxDocument& doc) {
         // Three rows of seven boxes begin at box 56, so B3 is at box 70 and B4 moves to the
         // second copy. The first copy's total covers all four: 100 + 200 + 300 + 400 = 1,000.
         AddItems(doc.Income.Foreign.OtherIncome.SocialSecurityBenefits, "B", 4);
       },
       2, 2,
       {{0, 56, "B1"}, {0, 70, "B3"}, {0, 116, pound + "1,000.00"}, {1, 56, "B4"},
        {1, 58, pound + "400.00"}, {1, 63, ""}, {1, 116, ""}, {1, 145, ""}}},
      {"one property", [](TTaxDocument& doc) { AddProperties(doc, 1); }, 5, 1,
       {{0, 0, pound + "900.00"}, {0, 2, pound + "900.00"}, {0, 5, ""}, {0, 29, ""}}},
      {"one property on page 2", [](TTaxDocument& doc) { AddProperties(doc, 1); }, 2, 1,
       {{0, 77, "Land 1"}, {0, 79, pound + "900.00"}, {0, 84, ""}}},
      {"two properties", [](TTaxDocument& doc) { AddProperties(doc, 2); }, 5, 1,
       {{0, 0, ""}, {0, 5, "Land 1"}, {0, 6, pound + "900.00"}, {0, 9, "Land 2"},
        {0, 10, pound + "1,900.00"}, {0, 13, ""}, {0, 31, pound + "2,800.00"}}},
      {"two properties on page 2", [](TTaxDocument& doc) { AddProperties(doc, 2); }, 2, 1,
       {{0, 77, "See page F5"}, {0, 79, pound + "2,800.00"}}},
      {"seven properties", [](TTaxDocument& doc) { AddProperties(doc, 7); }, 5, 2,
       {{0, 25, "Land 6"}, {0, 29, pound + "27,300.00"}, {1, 5, "Land 7"}, {1, 9, ""},
        {1, 29, ""}, {1, 35, ""}}},
      {"one chargeable premium", [](TTaxDocument& doc) { AddProperties(doc, 1, 1); }, 2, 1,
       {{0, 84, "Land 1"}, {0, 86, pound + "1,000.00"}}},
      {"two chargeable premiums", [](TTaxDocument& doc) { AddProperties(doc, 2, 2); }, 2, 1,
       {{0, 84, "See additional info"}, {0, 86, pound + "3,000.00"}}},
      {"premiums in the additional information",
       [](TTaxDocument& doc) {
         // Three properties with two premiums: the names of the two are added after the text that
         // is already stored, and Land 3 is left out. On page 5 a row takes four boxes from box 5
         // on, so Land 6 is at box 25 and Land 7 needs a second copy.
         AddProperties(doc, 3, 2);
         doc.Income.Foreign.AdditionalInformation = {"See the schedule"};
       },
       5, 1, {{0, 35, "See the schedule\r\nChargeable premiums:\r\nLand 1\r\nLand 2\r\n"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTaxDocument doc;
    c.Make(doc);
    // The engine has to be given this case's document before the form is built and its figures are
    // read.
    AttachCalcEngine(&doc, nullptr);
    TPageHostDouble host(doc);
    // The host is new for each case as well, so it needs its layouts before the form can use them.
    LoadShippedLayouts(host);
    TfSA106 form(doc, host, nullptr);
    EXPECT_EQ(form.PageCopies(c.Page), c.Copies);
    for (const TBox& box : c.Boxes) {
      // There is one copy index for each list of rows. Setting them all saves the case from naming
      // the list that its page shows.
      form.CopyIndex.fill(box.Copy);
      EXPECT_EQ(BoxTexts(form, c.Page).at(std::size_t(box.Box)), box.Text)
          << "copy " << box.Copy << " box " << box.Box;
    }
    form.CopyIndex.fill(0);
  }
  // The engine was last given a document local to the loop, which no longer exists. It goes back
  // to the fixture's own document for whatever runs after this.
  AttachCalcEngine(&Doc, nullptr);
}

TEST_F(SA106Form, APropertyPageShowsTheChosenPropertyAndZeroProfitAsAnAmount) {
  AddProperties(Doc, 2);
  TForeignProperty& second = Doc.Income.Foreign.Properties[1];
  second.TotalRents = 100;
  // Rents of 100 less repairs of 100 make a profit of exactly zero, which must print as an amount
  // and not as the blank of a missing one.
  second.Repairs = 100;
  second.Address = {"Via Roma 3", "Siena"};
  TfSA106 form(Doc, Host, nullptr);
  // The test stops here if there is no list box, since the next lines use the pointer.
  ASSERT_NE(form.cbItemList, nullptr);
  EXPECT_EQ(form.cbItemList->count(), 2);
  EXPECT_EQ(form.cbItemList->itemText(1), "Home 2");
  EXPECT_EQ(form.cbItemList->toolTip(),
            "Select the overseas property whose details you wish to view/print");
  form.cbItemListChange(1);
  EXPECT_EQ(Doc.Income.Foreign.Properties.CurrentIndex, 1);
  const auto texts = BoxTexts(form, 4);
  EXPECT_EQ(texts[0], "Via Roma 3\r\nSiena\r\n");
  EXPECT_EQ(texts[2], "\xA3" "100.00");
  EXPECT_EQ(texts[5], " ");  // no rent or rates: a blank
  EXPECT_EQ(texts[12], "\xA3" "0.00");
}

TEST_F(SA106Form, PropertyPagesPrintOncePerPropertyAndTheShownOneComesBack) {
  AddProperties(Doc, 7);
  TfSA106 form(Doc, Host, nullptr);
  // The third of seven is neither the first nor the last to be printed, so finding it again at the
  // end proves that the choice was put back.
  form.cbItemListChange(2);
  form.PrintPages(4, 5);
  std::vector<QString> expected;
  // Page 4 is printed once for each property before page 5 begins. Page 5 holds six properties, so
  // seven need two copies.
  for (int k = 1; k <= 7; ++k) expected.push_back("SA106 - Smith.tax - Page 4 - Copy " + QString::number(k));
  expected.push_back("SA106 - Smith.tax - Page 5 - Copy 1");
  expected.push_back("SA106 - Smith.tax - Page 5 - Copy 2");
  EXPECT_EQ(Titles(), expected);
  const auto& recorded = Host.PrintSession().Recorded();
  EXPECT_EQ(recorded[6].Texts[2], QStringLiteral("£7,000.00"));  // the seventh property's rents
  // Entries 0 to 6 are the copies of page 4, so entry 8 is the second copy of page 5, where the
  // seventh property has the first row.
  EXPECT_EQ(recorded[8].Texts[5], "Land 7");
  EXPECT_EQ(form.CurrentItem, 2);
  EXPECT_EQ(Doc.Income.Foreign.Properties.CurrentIndex, 2);
  // Printing steps through the copies and must leave every copy index at zero.
  EXPECT_EQ(form.CopyIndex, (std::array<int, TfSA106::RowListCount>{}));
}

TEST_F(SA106Form, PrintingAllPagesMatchesTheGolden) {
  TPersonalDetails& details = Doc.PersonalDetails;
  details.Title = "Mrs";
  details.FirstNames = "Ann";
  details.Surname = "Smith";
  details.TaxReference = "12345 67890";
  TForeign& f = Doc.Income.Foreign;
  // Twelve savings here and four benefits below overflow their rows, so the run includes second
  // copies of pages 1 and 2.
  AddItems(f.Savings, "France ", 12);
  AddItems(f.Dividends, "Germany ", 2);
  AddItems(f.RemittanceDividends, "India ", 1);
  AddItems(f.OtherIncome.Pensions, "Spain ", 1);
  AddItems(f.OtherIncome.SocialSecurityBenefits, "Italy ", 4);
  AddItems(f.TrustOtherIncome, "Jersey ", 1);
  AddItems(f.TrustDividends, "Guernsey ", 1);
  AddItems(f.TaxCredits, "USA ", 1);
  f.CapitalGainsTaxCredits[0].UKRulesGain = 5000;
  f.CapitalGainsTaxCredits[0].UKRulesPeriod = "1995-2000";
  f.CapitalGainsTaxCredits[0].ForeignTax = 400;
  f.OtherIncome.OffshoreIncome = 250;
  f.OtherIncome.LifeInsurance[0].NumberOfYears = 4;
  f.OtherIncome.LifeInsurance[0].AmountOfGain = 2000;
  f.OtherIncome.LifeInsurance[0].NotionalTax = 440;
  f.OtherIncome.LifeInsurance.Add().AmountOfGain = 1000;
  f.AdditionalInformation = {"Rents are converted at the year's average rate."};
  AddProperties(Doc, 2, 1);
  f.Properties[1].Address = {"Via Roma 3", "Siena"};
  TfSA106 form(Doc, Host, nullptr);
  form.PrintAllPages();
  // The whole run is compared as text, so a change to the data above, the order of pages or the
  // format of an amount needs a matching golden file.
  ExpectGolden(RunText(), "SA106.txt");
}

