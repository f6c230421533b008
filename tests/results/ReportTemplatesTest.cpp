// The one-pass template filler, the working files' names, and the figures of
// the summary and the tax-credit report. The shipped templates are checked
// with the rest of the data (tests/data).
#include "SourcePaths.h"
#include "engine/TCTC.h"
#include "engine/TFiscora.h"
#include "engine/TWFTCDPTC.h"
#include "model/TTaxDocument.h"
#include "platform/core/TIniFile.h"
#include "results/review/TemplateFiller.h"
#include "results/review/WorkingFiles.h"
#include "results/summary/SummarySlots.h"
#include "results/summary/TaxCreditReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Pound = "\xA3";

TValueSlots SlotsOneAndTwelve() {
  TValueSlots slots = UnfilledValueSlots();
  slots[1] = Pound + "10.00";
  slots[12] = Pound + "(5.00)";
  return slots;
}

class TEngineOnNewDocument {
public:
  TEngineOnNewDocument() : Engine(TIniFile{SourcePath("data/FR2001.INI")}) {
    Doc.PersonalDetails.DateOfBirth = "14/03/1968";
    Engine.SetDocuments(&Doc, nullptr);
    Engine.Reset();
  }
  TTaxDocument Doc;
  TFiscora Engine;
};

} // namespace

TEST(TemplateFiller, FillsEachLineInOnePass) {
  const TPlaceholder named[] = {
      {"xvName", "O'Brien &amp; &lt;Co&gt; xvDate"},
      {"xvDate", "01/02/2001"},
      {"xvPageNum", "3"},
      {"xvNumPages", "8"},
  };
  const TValueSlots slots = SlotsOneAndTwelve();
  struct Case {
    const char* Line;
    std::string Filled;
  };
  const Case cases[] = {
      {"xvar12|XVAR1|xvar60|xvPageNum/xvNumPages", Pound + "(5.00)|" + Pound + "10.00|var60|3/8"},
      {"XVNAME", "XVNAME"}, // only a line holding the name as written
      {"xvName and XVNAME", "O'Brien &amp; &lt;Co&gt; xvDate and O'Brien &amp; &lt;Co&gt; xvDate"},
      {"xvName on xvDate", "O'Brien &amp; &lt;Co&gt; xvDate on 01/02/2001"},
      {"xvarX xvar600 xvar xvar513 xvar512", "xvarX xvar600 xvar xvar513 var512"},
      {"xvar1xvar12 xvar012", Pound + "10.00" + Pound + "(5.00) " + Pound + "(5.00)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillLine(c.Line, named, slots), c.Filled) << c.Line;
}

TEST(TemplateFiller, LeavesSlotsAloneWithoutValuesAndJoinsLines) {
  const TPlaceholder named[] = {{"xvMessages", JoinLines({"<p>One</p>", "<p>Two xvar1</p>"})}};
  EXPECT_EQ(FillTemplate("<body>\nxvMessages\r\n</body>", named, {}),
            "<body>\r\n<p>One</p>\r\n<p>Two xvar1</p>\r\n</body>\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

TEST(WorkingFiles, TheReviewPageIsNamedAfterTheDocumentsOwnName) {
  struct Case {
    const char* Caption;
    const char* Name;
  };
  const Case cases[] = {
      {"/home/u/A.old.tax", "A_val.html"},
      {"/home/u/my.docs/S.tax", "S_val.html"},
      {"NewTaxDocument1", "NewTaxDocument1_val.html"},
      {"/home/u/.tax", "_val.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReviewFileName(c.Caption), c.Name) << c.Caption;
}

TEST(SummaryFigures, ANewDocumentShowsBlanksNbspAndOneZero) {
  struct Shown {
    int Page, Slot;
    std::string Text;
  };
  // Figures that a return without income still has.
  const std::string allowance = Pound + "4,385.00";
  const std::string band = Pound + "26,880.00";
  const Shown exceptions[] = {
      {1, 1, allowance},
      {3, 8, allowance},
      {3, 12, allowance},
      {4, 0, band},
      {4, 1, Pound + "0.00"},
      {4, 3, allowance},
      {4, 4, band},
      {8, 19, Pound + "10,000.00"},
      {8, 21, ""}, // not claimed: no text at all
  };
  TEngineOnNewDocument e;
  for (int page = 1; page <= SummaryPageCount; ++page) {
    const TValueSlots slots = SummaryValueSlots(e.Engine, page);
    for (int i = 0; slots[std::size_t(i)] != "var" + std::to_string(i); ++i) {
      std::string expected = page == 1 ? "&nbsp;" : " ";
      for (const Shown& shown : exceptions)
        if (shown.Page == page && shown.Slot == i) expected = shown.Text;
      EXPECT_EQ(slots[std::size_t(i)], expected) << "page " << page << " slot " << i;
    }
  }
  EXPECT_EQ(SummaryValueSlots(e.Engine, 9), UnfilledValueSlots());
}

TEST(SummaryFigures, TaxOverpaidShowsInBracketsAndTheLoanOnlyWhenDue) {
  TEngineOnNewDocument e;
  TJob& job = e.Doc.Income.Employment.JobList[0];
  job.EmployerName = "Acme";
  job.TaxablePay = 30000;
  job.TaxDeducted = 9000;
  e.Doc.OtherInformation.StudentLoanLiable = 1;
  e.Engine.Reset();
  const std::string due = SummaryValueSlots(e.Engine, 6)[21];
  EXPECT_EQ(due.substr(0, 2), Pound + "(") << due;
  EXPECT_EQ(due.back(), ')');
  EXPECT_EQ(SummaryValueSlots(e.Engine, 1)[27], due);
  EXPECT_NE(SummaryValueSlots(e.Engine, 8)[21], "");

  e.Doc.OtherInformation.StudentLoanLiable = 0;
  e.Engine.Reset();
  EXPECT_EQ(SummaryValueSlots(e.Engine, 8)[21], "");
}

namespace {

struct TClaim {
  const char* What;
  int HoursYou = 30;
  int Disability = 0;
  double Capital = 0;
  double Income = 92.90;
  const char* ChildBorn = "10/05/1991"; // 10 on the claim date
  bool WFTC, DPTC;
  int AmountCells;
  const char* Age = "under 16";
};

// A resident couple born in 1960, claiming on 01/07/2001 for one child.
class TClaimEngine : public TEngineOnNewDocument {
public:
  explicit TClaimEngine(const TClaim& c) {
    Doc.PersonalDetails.DateOfBirth = "01/01/1960";
    TTaxCreditWorkingFamily& a = Doc.Allowances.TaxCredits.WorkingFamily;
    a.ClaimDate = "01/07/2001";
    a.LivingWithPartner = 1;
    a.HoursWorkedByYou = c.HoursYou;
    a.DisabilityBenefits = c.Disability;
    a.Capital = c.Capital;
    a.NetWeeklyIncome = c.Income;
    TTaxCreditChild& child = Doc.Allowances.TaxCredits.Children.Add();
    child.Name = "Tom";
    child.BirthDate = c.ChildBorn;
    Engine.Reset();
  }
};

int Count(const TStringList& rows, const std::string& part) {
  int n = 0;
  for (const std::string& row : rows) n += row.find(part) != std::string::npos;
  return n;
}

} // namespace

TEST(TaxCreditReport, EligibilityDecidesTheSentenceAndTheChildsAmountCells) {
  const TClaim cases[] = {
      {.What = "both", .Disability = 1, .WFTC = true, .DPTC = true, .AmountCells = 2},
      {.What = "WFTC only", .WFTC = true, .DPTC = false, .AmountCells = 1},
      {.What = "DPTC only",
       .Disability = 1,
       .Capital = 9000,
       .WFTC = false,
       .DPTC = true,
       .AmountCells = 1},
      {.What = "neither", .HoursYou = 0, .WFTC = false, .DPTC = false, .AmountCells = 0},
      {.What = "no date of birth",
       .ChildBorn = "",
       .WFTC = true,
       .DPTC = false,
       .AmountCells = 1,
       .Age = "n/a"},
  };
  for (const TClaim& c : cases) {
    TClaimEngine e(c);
    EXPECT_EQ(e.Engine.WFTCDPTC().EligibleWFTC(), c.WFTC) << c.What;
    EXPECT_EQ(e.Engine.WFTCDPTC().EligibleDPTC(), c.DPTC) << c.What;
    const TStringList rows = ChildTaxCreditRows(e.Engine);
    // The blank first child of the list has no row.
    EXPECT_EQ(Count(rows, "<TR bgcolor=\"#FFFFFF\">"), 1) << c.What;
    EXPECT_EQ(Count(rows, "<TD width=\"140\" align=\"right\">"), c.AmountCells) << c.What;
    EXPECT_EQ(Count(rows, std::string("Child tax credit ") + c.Age + "</font>"), 1) << c.What;
    EXPECT_EQ(Count(rows, "<font size=\"-2\">" + Pound), c.AmountCells) << c.What << rows;
  }
  EXPECT_EQ(EligibilityText(false, false),
            "You do not meet the conditions for claiming either Working Families' Tax Credit or "
            "Disabled Person's Tax Credit. See Help for the conditions you need to meet.");
  EXPECT_EQ(EligibilityText(true, true).substr(0, 45),
            "You meet the conditions for claiming either W");
  EXPECT_NE(EligibilityText(true, false), EligibilityText(false, true));
}

TEST(TaxCreditReport, TapersInBracketsZerosAsAmountsAndTheAdviceAsItStands) {
  // A child of 17 who has left school: no WFTC. The couple's DPTC threshold
  // is 92.90 a week; 55% of the 22.73 above it is 12.50.
  TClaimEngine e({.What = "DPTC",
                  .Disability = 1,
                  .Income = 115.63,
                  .ChildBorn = "01/01/1984",
                  .WFTC = false,
                  .DPTC = true,
                  .AmountCells = 1});
  ASSERT_FALSE(e.Engine.WFTCDPTC().EligibleWFTC());
  const TValueSlots slots = TaxCreditValueSlots(e.Engine);
  EXPECT_EQ(slots[0], Pound + "0.00"); // a zero credit
  EXPECT_EQ(slots[17], Pound + "(12.50)");
  EXPECT_EQ(slots[20], e.Engine.CTC().AdviceText());
  EXPECT_EQ(slots[21], "var21");
}
