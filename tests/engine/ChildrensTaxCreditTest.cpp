/*
 * Checks the Children's Tax Credit from the qualifying child through to the advice shown to the
 * user. TCTCEngine builds a document with one child and just enough pay to give a chosen
 * higher-rate income; a test then sets the share and partner answers, calls Recompute and reads
 * the credit. Higher-rate income reduces the amount the credit is worked out on, and a shared
 * child reduces what is left. Reading the credit or the advice also writes CTCDue in the document,
 * so the tests check that flag as well as the returned values. The expected paragraphs are
 * compared character by character.
 */
#include "EngineFixture.h"

#include "engine/TCTC.h"
#include "engine/TTAXBANDS.h"

#include <gtest/gtest.h>

#include <string>

// With the shipped constants: C29 5,200; C7 0.10 (so the full credit is 520);
// E29 05/04/1985; E4 365; F10 28,400.
namespace {

// One byte, as in the Latin-1 and Windows character sets; a UTF-8 pound sign is two bytes and
// would not compare equal. It stands in a string of its own because a hex escape swallows the hex
// digits that follow it, so it can't be written directly before 520.
const std::string Pound = "\xA3";
// Must stay below Pound, since both are built at start-up in the order they are written.
const std::string Full = Pound + "520.00";

// The advice paragraphs as the report shows them.
std::string FullCredit(const std::string& ctc) {
  return "<P>Based on last year's income and tax rates, you are likely to qualify for the full "
         "Children's Tax Credit of " +
         ctc +
         " in the current year (2001-02). If you have not already claimed this, you should "
         "send your tax office form <A HREF=\"IDD_11CTC\">11CTC</A> (in the Inland Revenue "
         "Forms section of Fiscora).";
}
// Stops before the reason, which each of the three functions below adds in its own words.
std::string LessThanMaximum(const std::string& ctc) {
  return "<P>Based on last year's income and tax rates, you are likely to qualify for "
         "Children's Tax Credit of " +
         ctc + " in the current year (2001-02). This is less than the maximum possible (" + Full;
}
std::string HigherRateAndShared(const std::string& ctc) {
  return LessThanMaximum(ctc) +
         " because you are a higher-rate taxpayer and because the child lives with someone "
         "else for part of the year. If you have another eligible child who lives with you for "
         "more of the tax year, you should claim for that child instead.";
}
std::string SharedOnly(const std::string& ctc) {
  return LessThanMaximum(ctc) +
         " because the child lives with someone else for part of the year. If you have another "
         "eligible child who lives with you for more of the tax year, you should claim for that "
         "child instead.";
}
// Here "higher rate" has no hyphen, unlike the wording for a shared child above; the comparison is
// exact, so the two must not be brought into line on one side only.
std::string HigherRateOnly(const std::string& ctc) {
  return LessThanMaximum(ctc) + " because you are a higher rate taxpayer.";
}
const std::string TooHigh =
    "<P>Based on last year's income and tax rates, you are unlikely to qualify for Children's "
    "Tax Credit in the current year (2001-02) because your income is too high.";
const std::string NoChild =
    "<P>You do not qualify for Children's Tax Credit because you do not have any eligible "
    "children.";
// Comes last, after the other paragraphs, in the cases where the user does not have the higher
// income.
const std::string PartnerEarnsMore =
    "<P>Children's tax credit is calculated on the basis of the partner with the higher income "
    "(although once the amount is calculated it can be paid to either partner, or shared "
    "equally). This does not make any difference unless one or both of you are higher-rate "
    "taxpayers. If either of you are higher-rate taxpayers, you should set up a Fiscora file "
    "for the partner with the higher income and then use the minicalc in that file to work out "
    "your tax credit, otherwise Fiscora will give the wrong answer.";

// A non-resident without allowances, so that pay above F10 is all taxed at
// the higher rate.
class TCTCEngine : public TEngineOnDocument {
public:
  // With no allowance to use up the first pounds, pay of 28,400 fills the bands exactly and
  // anything on top is higher-rate income: 3,000 asked for means pay of 31,400. When 0 is asked
  // for there is no pay at all. The 28,400 is F10 written out, so it has to follow the shipped
  // file.
  TCTCEngine(const char* born, double higherRateIncome) {
    Doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
    Job().TaxablePay = higherRateIncome > 0 ? 28400 + higherRateIncome : 0;
    Child().Name = "Amy";
    Child().BirthDate = born;
  }
  TTaxCreditsAll& Answers() { return Doc.Allowances.TaxCredits; }
  // Child 0 can be used without an Add; the first child added after it is Child(1).
  TTaxCreditChild& Child(int i = 0) { return Answers().Children[i]; }
  TCTC& CTC() { return Engine.CTC(); }
};

}  // namespace

TEST(ChildrensTaxCredit, TheCreditAndTheAdvice) {
  struct Case {
    const char* What;
    const char* Born;
    double HigherRateIncome;
    double SharePercent;
    int Days;
    int YouHaveHigherIncome;
    double Reduction, Credit;
    int Due;
    std::string Advice;
  };
  // The reduction is 2 pounds for each whole 3 pounds of higher-rate income: 3,000 gives 2,000,
  // 3,002 still gives 2,000, and 2 gives nothing. The credit is then (5,200 - 2,000) x 0.10 = 320,
  // and a half share makes it 160. By days the share is 73 / 365, a fifth, so 520 becomes 104. A
  // child must be born after E29, not on it. A reduction equal to C29 leaves no credit and no
  // advice, while one above it gives the "too high" paragraph.
  const Case cases[] = {
      {"born on E29", "05/04/1985", 0, 0, 0, 1, 0, 0, 0, NoChild},
      {"born on E29, the partner earns more", "05/04/1985", 0, 0, 0, 0, 0, 0, 0,
       NoChild + PartnerEarnsMore},
      {"a date that is not one", "31/02/1995", 0, 0, 0, 1, 0, 0, 0, NoChild},
      {"born the day after E29", "06/04/1985", 0, 0, 0, 1, 0, 520, 1, FullCredit(Full)},
      {"half shared", "01/01/1995", 0, 50, 0, 1, 0, 260, 1, SharedOnly(Pound + "260.00")},
      {"the percentage wins over days", "01/01/1995", 0, 50, 73, 1, 0, 260, 1,
       SharedOnly(Pound + "260.00")},
      {"a fifth of the year by days", "01/01/1995", 0, 0, 73, 1, 0, 104, 1,
       SharedOnly(Pound + "104.00")},
      {"every day of the year is no share", "01/01/1995", 0, 0, 365, 1, 0, 520, 1,
       FullCredit(Full)},
      {"higher-rate income of 3,000", "01/01/1995", 3000, 0, 0, 1, 2000, 320, 1,
       HigherRateOnly(Pound + "320.00")},
      {"higher-rate income of 3,002", "01/01/1995", 3002, 0, 0, 1, 2000, 320, 1,
       HigherRateOnly(Pound + "320.00")},
      {"a higher-rate income too small to reduce", "01/01/1995", 2, 0, 0, 1, 0, 520, 1,
       FullCredit(Full) + HigherRateOnly(Full)},
      {"higher rate and shared", "01/01/1995", 3000, 50, 0, 1, 2000, 160, 1,
       HigherRateAndShared(Pound + "160.00")},
      {"the reduction above C29", "01/01/1995", 9000, 0, 0, 1, 6000, 0, 0, TooHigh},
      {"the reduction equal to C29", "01/01/1995", 7800, 0, 0, 1, 5200, 0, 0, ""},
      {"a share with no qualifying child", "01/01/1980", 0, 50, 0, 1, 0, 0, 0,
       SharedOnly("") + NoChild},
      {"too high and no child", "01/01/1980", 9000, 0, 0, 0, 6000, 0, 0,
       TooHigh + NoChild + PartnerEarnsMore},
  };
  for (const auto& c : cases) {
    // A new document and engine for each row, so no flag or figure is left from the row before.
    TCTCEngine e(c.Born, c.HigherRateIncome);
    e.Answers().CTCSharePercent = c.SharePercent;
    e.Answers().CTCDaysWithYou = c.Days;
    e.Answers().YouHaveHigherIncome = c.YouHaveHigherIncome;
    // Starts the flag at the opposite of the expected value, so the check below passes only if it
    // was really written, whether the answer is 1 or 0.
    e.Doc.Allowances.CTCDue = 1 - c.Due;
    e.Recompute();
    EXPECT_NEAR(e.CTC().HigherRateIncome(), c.HigherRateIncome, Penny) << c.What;
    EXPECT_DOUBLE_EQ(e.CTC().HigherRateReduction(), c.Reduction) << c.What;
    EXPECT_NEAR(e.CTC().ChildrensTaxCredit(), c.Credit, Penny) << c.What;
    EXPECT_EQ(e.Doc.Allowances.CTCDue, c.Due) << c.What;
    // Turned round again to show that AdviceText sets the flag by itself, without a Recompute in
    // between.
    e.Doc.Allowances.CTCDue = 1 - c.Due;
    EXPECT_EQ(e.CTC().AdviceText(), c.Advice) << c.What;
    EXPECT_EQ(e.Doc.Allowances.CTCDue, c.Due) << c.What;
  }
}

// Pay fills the bands; taxed interest, dividends and a box R lump sum all
// fall above them.
TEST(ChildrensTaxCredit, TheHigherRateIncomeAddsEverySliceAboveTheBands) {
  // The four slices are 500 + 1,000 + 2,000 + 700 = 4,200. Two thirds of that is 2,800, which
  // leaves 2,400 of the 5,200 and a credit of 240. Leaving out any slice would change both
  // figures.
  TCTCEngine e("01/01/1995", 500);
  e.Doc.Income.Savings.Interest.NetTotal = 800;                    // 1,000 gross
  e.Doc.Income.Savings.Dividends.CompanyDividendsTotal = 1800;     // 2,000 with the credit
  e.Job().LumpSums.OtherLumpSumPayments = 700;
  e.Recompute();
  TTAXBANDS& b = e.Engine.TAXBANDS();
  EXPECT_NEAR(b.NonSavingsAtHigherRate(), 500, Penny);
  EXPECT_NEAR(b.SavingsAtHigherRate(), 1000, Penny);
  EXPECT_NEAR(b.DividendsAtUpperRate(), 2000, Penny);
  EXPECT_NEAR(b.LumpSumsAndGainsAtHigherRate(), 700, Penny);
  EXPECT_NEAR(e.CTC().HigherRateIncome(), 4200, Penny);
  EXPECT_DOUBLE_EQ(e.CTC().HigherRateReduction(), 2800);
  EXPECT_NEAR(e.CTC().ChildrensTaxCredit(), 240, Penny);
}

TEST(ChildrensTaxCredit, TheClaimFormDateIsTheLastDatedChildsOnceOneQualifies) {
  TCTCEngine e("01/01/1995", 0);
  // Too old to qualify, but it has a date and stands after the qualifying child, so its date is
  // the one reported. The undated child after it does not replace that date.
  e.Answers().Children.Add().BirthDate = "01/01/1980";
  e.Answers().Children.Add();  // no date
  e.Recompute();
  EXPECT_TRUE(e.CTC().ChildQualifies(e.Child(0)));
  EXPECT_FALSE(e.CTC().ChildQualifies(e.Child(1)));
  EXPECT_EQ(e.CTC().ChildBirthDate(), EncodeDate(1980, 1, 1));

  // Now neither dated child was born after E29, so no date is reported at all.
  e.Child(0).BirthDate = "01/01/1984";
  e.Recompute();
  EXPECT_EQ(e.CTC().ChildBirthDate(), ZeroDate);
}

// After the first Recompute only the child's date changes and the credit is read again. The flag
// still follows in both directions, so the date is taken from the document at each reading and not
// from the last Recompute.
TEST(ChildrensTaxCredit, ReadingTheCreditSetsAndClearsTheFlag) {
  TCTCEngine e("01/01/1995", 0);
  e.Recompute();
  e.CTC().ChildrensTaxCredit();
  EXPECT_EQ(e.Doc.Allowances.CTCDue, 1);

  e.Child().BirthDate = "01/01/1980";
  e.CTC().ChildrensTaxCredit();
  EXPECT_EQ(e.Doc.Allowances.CTCDue, 0);

  e.Child().BirthDate = "01/01/1995";
  e.CTC().ChildrensTaxCredit();
  EXPECT_EQ(e.Doc.Allowances.CTCDue, 1);
}

TEST(ChildrensTaxCredit, WithoutADocumentOrConstantsNothingIsWrittenOrDivided) {
  TFiscora bare;
  bare.Reset();
  EXPECT_EQ(bare.CTC().ChildrensTaxCredit(), 0);
  EXPECT_EQ(bare.CTC().ChildBirthDate(), ZeroDate);

  TTaxDocument doc;
  // The share by days is divided by E4, which is 0 when no settings were loaded; the share must
  // then be 0.
  doc.Allowances.TaxCredits.CTCDaysWithYou = 100;
  bare.SetDocuments(&doc, nullptr);
  bare.Reset();
  EXPECT_EQ(bare.CTC().ClaimShare(), 0);
}

TEST(ChildrensTaxCredit, EveryParagraphStartsWithThePrefix) {
  TCTCEngine e("01/01/1980", 0);
  e.Answers().YouHaveHigherIncome = 0;
  e.Recompute();
  // Set after Recompute, because Recompute puts the plain paragraph tag back, as the last check
  // shows.
  e.CTC().ParagraphPrefix = "<P class=\"advice\">";
  const std::string advice = e.CTC().AdviceText();
  // The advice has two paragraphs here, so a prefix used for the first one only would leave a
  // plain tag behind.
  EXPECT_EQ(advice.find("<P>"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start of the text.
  EXPECT_EQ(advice.rfind("<P class=\"advice\">You do not", 0), 0u);
  e.Recompute();
  EXPECT_EQ(e.CTC().AdviceText(), NoChild + PartnerEarnsMore);
}
