// The land and property pages: lettings answered from their amounts, a total
// of expenses in place of the categories, losses without their sign.
#include "FacsimileFormTest.h"

#include "model/TTaxDocument.h"
#include "results/forms/TfSA105.h"

namespace {

class SA105Form : public FacsimileForm {};

const std::string Tick = TickText;

}  // namespace

TEST_F(SA105Form, ATotalOfExpensesTakesThePlaceOfTheCategories) {
  TProperty& property = Doc.Income.Property;
  property.HolidayLetsIncome = 5000;
  property.HolidayLetsRentRates = 300;
  // The rates of 300 above stay in the document, but with a total stored the page leaves the
  // category boxes empty and shows the total alone.
  property.HolidayLetsExpensesTotal = 2000;
  property.RentsAndOtherIncome = 4000;
  property.Repairs = 250;
  property.OtherExpenses = 75;
  property.LetJointly = 1;
  Doc.PersonalDetails.Surname = "Lee";
  TfSA105 form(Doc, Host, nullptr);

  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[0], Tick);
  EXPECT_EQ(page1[3], Tick);
  // The end of the range is not included, so these are the five boxes 5 to 9.
  EXPECT_EQ(std::vector<std::string>(page1.begin() + 5, page1.begin() + 10),
            std::vector<std::string>(5, ""));
  EXPECT_EQ(page1[10], "\xA3" "2,000.00");
  EXPECT_EQ(page1[22], "  Lee");

  const std::vector<std::string> page2 = BoxTexts(form, 2);
  EXPECT_EQ(page2[1], "\xA3" "4,000.00");
  // A category without an amount prints a single space, which is not the same as the empty text of
  // a box that is left out.
  EXPECT_EQ(page2[6], " ");
  EXPECT_EQ(page2[7], "\xA3" "250.00");
  EXPECT_EQ(page2[11], "\xA3" "75.00");  // no total: the other expenses
  EXPECT_EQ(page2[29], Tick);
  EXPECT_EQ(page2[30], "");
  EXPECT_TRUE(LayoutFaults(form).empty());
}

TEST_F(SA105Form, ALossShowsWithoutItsSign) {
  Doc.Income.Property.HolidayLetsIncome = 700;
  Doc.Income.Property.HolidayLetsRepairs = 1000;
  TfSA105 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  // 700 - 1,000 = -300. The profit box 17 then shows zero, and the loss box 18 shows 300 without
  // brackets.
  EXPECT_EQ(page1[12], "\xA3(300.00)");  // the net profit keeps its brackets
  EXPECT_EQ(page1[17], "\xA3" "0.00");
  EXPECT_EQ(page1[18], "\xA3" "300.00");
}

TEST_F(SA105Form, ANewDocumentAnswersNo) {
  TfSA105 form(Doc, Host, nullptr);
  const std::vector<std::string> page1 = BoxTexts(form, 1);
  EXPECT_EQ(page1[0], Tick);
  // With no amounts stored the tick stands in box 2 and box 3 is empty. The first test, with
  // lettings income, finds it in box 3.
  EXPECT_EQ(page1[2], Tick);
  EXPECT_EQ(page1[3], "");
  EXPECT_EQ(page1[12], "\xA3" "0.00");
  EXPECT_TRUE(LayoutFaults(form).empty());
}
