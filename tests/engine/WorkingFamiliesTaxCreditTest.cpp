/*
 * Checks the estimate of two tax credits, WFTC and DPTC, by filling in a claimant's answers,
 * recomputing the engine and reading the results from its credits object. The table-driven tests
 * build a fresh engine for each case, so no answer carries over from one row to the next. Answers
 * and results are linked through one document: the credits object reads the answers there and
 * writes its two eligibility flags back to it. The expected amounts rest on the shipped constants
 * listed below, so a change to those constants changes the figures here.
 */
#include "EngineFixture.h"

#include "engine/TWFTCDPTC.h"

#include <gtest/gtest.h>

#include <string>

// With the shipped constants (weekly): D74 03/06/2001; B96 04/09/2001;
// WFTC basic B74 54.00, after D74 E74 59.00; 30 hours B76 11.45; children
// B77 26.00 and B78 26.75; disabled child B79 30.00; childcare limits B81 100,
// B82 150, after D74 E81 135 and F82 200; threshold B85 92.90; enhanced
// disability B87 16.00 and B88 11.05; capital B71 3,000 to B72 8,000.
// DPTC basic C74 56.05 and C75 86.25, after D74 F74 61.05 and F75 91.25;
// disabled child C79 30.00; childcare C81 100, C82 150, after D74 F81 135;
// thresholds C84 72.25 and C85 92.90; enhanced disability C87 16.00 and
// C88 11.05; capital C71 3,000 to C72 16,000.
namespace {

// A resident claimant born in 1960. The children list keeps its first, blank
// item: a child without a name that every walk must leave out.
class TWFTCEngine : public TEngineOnDocument {
public:
  // The default claim date lies before both D74 and B96, so a test gets the earlier rates unless
  // it sets a later date.
  TWFTCEngine() {
    Doc.PersonalDetails.DateOfBirth = "01/01/1960";
    Answers().ClaimDate = "10/05/2001";
  }
  TTaxCreditWorkingFamily& Answers() { return Doc.Allowances.TaxCredits.WorkingFamily; }
  // Appends after the blank first item and returns the stored child, so a test can pass that same
  // object to the per-child methods. An empty name makes a child that the totals must skip.
  TTaxCreditChild& AddChild(const char* name, const char* born, int fullTimeEducation = 0) {
    TTaxCreditChild& child = Doc.Allowances.TaxCredits.Children.Add();
    child.Name = name;
    child.BirthDate = born;
    child.FullTimeEducation = fullTimeEducation;
    return child;
  }
  TWFTCDPTC& Credits() { return Engine.WFTCDPTC(); }
};

}  // namespace

// Follows one child through age, qualification, band and credit. A child of 16 or 18 needs
// full-time education to qualify, and at 19 even that is not enough. Band 0 earns 26.00 and band 1
// earns 26.75, but a child who does not qualify earns 0 whatever the band. A missing date gives
// age -1 and band -1; such a child still qualifies and gets 26.75, the amount for any band other
// than 0.
TEST(WorkingFamiliesTaxCredit, AChildsAgeBandAndCredit) {
  struct Case {
    const char* What;
    const char* ClaimDate;
    const char* Born;
    int FullTimeEducation;
    int Age;
    bool Qualifies;
    int Band;
    double Credit;
  };
  // The two rows for a 17-year-old differ only in the claim date: from B96 itself the child is in
  // band 1, one day earlier in band 0.
  const Case cases[] = {
      {"nine", "10/05/2001", "10/05/1991", 0, 9, true, 0, 26.00},
      {"exactly 16 in full-time education", "10/05/2001", "10/05/1985", 1, 16, true, 0, 26.00},
      {"exactly 16 and left school", "10/05/2001", "10/05/1985", 0, 16, false, 0, 0},
      {"18 in full-time education", "10/05/2001", "01/01/1983", 1, 18, true, 1, 26.75},
      {"19 in full-time education", "10/05/2001", "10/05/1982", 1, 19, false, 1, 0},
      {"17 with a claim on B96", "04/09/2001", "01/09/1984", 1, 17, true, 1, 26.75},
      {"17 with a claim the day before B96", "03/09/2001", "01/09/1984", 1, 17, true, 0, 26.00},
      {"no claim date", "", "10/05/1991", 0, -1, true, -1, 26.75},
      {"no date of birth", "10/05/2001", "", 0, -1, true, -1, 26.75},
  };
  for (const auto& c : cases) {
    TWFTCEngine e;
    e.Answers().ClaimDate = c.ClaimDate;
    const TTaxCreditChild& child = e.AddChild("Tom", c.Born, c.FullTimeEducation);
    e.Recompute();
    TWFTCDPTC& w = e.Credits();
    EXPECT_EQ(w.ChildAge(child), c.Age) << c.What;
    EXPECT_EQ(w.ChildQualifies(child), c.Qualifies) << c.What;
    EXPECT_EQ(w.ChildAgeBand(child), c.Band) << c.What;
    EXPECT_DOUBLE_EQ(w.ChildCredit(child), c.Credit) << c.What;
    EXPECT_DOUBLE_EQ(w.DPTCChildCredit(child), c.Credit) << c.What;
  }
}

// Takes whole claims from eligibility to payment. The payable amount is the maximum less a taper
// of 55% of the income above the threshold, and never falls below 0. For the couple before D74,
// childcare of 120 is cut to the limit of 100 and counts at 70%, giving 70; the taper is (150 -
// 92.90) * 0.55 = 31.405, and 161.45 - 31.405 leaves 130.045.
TEST(WorkingFamiliesTaxCredit, TheEstimateOfBothCredits) {
  struct Case {
    const char* What;
    const char* ClaimDate = "10/05/2001";
    int Couple = 0, HoursYou = 20, HoursPartner = 0, Disability = 0, Enhanced = 0;
    int NonResident = 0;
    // The default income equals thresholds B85 and C85, so a row measured against them has no
    // taper unless it sets its own income.
    double Capital = 0, Income = 92.90;
    int InChildcare = 0;
    double ChildcareCost = 0;
    int Children = 0, DisabledChildren = 0;
    bool WFTC = false, DPTC = false;
    double WFTCMaximum = 0, WFTCTaper = 0, WFTCPayable = 0;
    double DPTCMaximum = 0, DPTCTaper = 0, DPTCPayable = 0;
  };
  // In the first row the enhanced element of 11.05 enters both maximums although neither credit is
  // due, while taper and payment stay 0. Hours of 20 and 29 earn no 30-hour element, as the
  // partners' hours are not added up. With capital of 9,000 the tariff is 6,000 / 250 = 24, so
  // income is 74 and the DPTC taper (74 - 72.25) * 0.55 = 0.9625.
  const Case cases[] = {
      {.What = "no child and no disability, with the enhanced disability element",
       .Enhanced = 1, .Income = 500,
       .WFTCMaximum = 11.05, .DPTCMaximum = 11.05},
      {.What = "a couple with a child in childcare, before D74",
       .Couple = 1, .HoursYou = 35, .Income = 150, .InChildcare = 1, .ChildcareCost = 120,
       .Children = 1, .WFTC = true,
       .WFTCMaximum = 54 + 11.45 + 26 + 70, .WFTCTaper = 31.405, .WFTCPayable = 130.045},
      {.What = "two children in childcare after D74",
       .ClaimDate = "01/07/2001", .Couple = 1, .HoursPartner = 29, .InChildcare = 2,
       .ChildcareCost = 300, .Children = 2, .WFTC = true,
       .WFTCMaximum = 59 + 52 + 140, .WFTCPayable = 251},
      {.What = "a taper above the maximum",
       .Couple = 1, .HoursYou = 35, .Income = 500, .InChildcare = 1, .ChildcareCost = 120,
       .Children = 1, .WFTC = true,
       .WFTCMaximum = 161.45, .WFTCTaper = 223.905, .WFTCPayable = 0},
      {.What = "a DPTC claimant without children",
       .Disability = 1, .Income = 100, .DPTC = true,
       .DPTCMaximum = 56.05, .DPTCTaper = 15.2625, .DPTCPayable = 40.7875},
      {.What = "a disabled parent qualifies for both after D74",
       .ClaimDate = "01/07/2001", .Couple = 1, .HoursYou = 30, .Disability = 1,
       .Children = 1, .DisabledChildren = 1, .WFTC = true, .DPTC = true,
       .WFTCMaximum = 59 + 11.45 + 26 + 30, .WFTCPayable = 126.45,
       .DPTCMaximum = 91.25 + 11.45 + 26 + 30, .DPTCPayable = 158.70},
      {.What = "capital above B72 leaves DPTC only, with tariff income",
       .Disability = 1, .Capital = 9000, .Income = 50, .Children = 1, .DPTC = true,
       .DPTCMaximum = 56.05 + 26, .DPTCTaper = 0.9625, .DPTCPayable = 81.0875},
      {.What = "a non-resident gets neither",
       .ClaimDate = "01/07/2001", .Couple = 1, .HoursYou = 30, .Disability = 1,
       .NonResident = 1, .Children = 1},
  };
  for (const auto& c : cases) {
    TWFTCEngine e;
    TTaxCreditWorkingFamily& a = e.Answers();
    a.ClaimDate = c.ClaimDate;
    a.LivingWithPartner = c.Couple;
    a.HoursWorkedByYou = c.HoursYou;
    a.HoursWorkedByPartner = c.HoursPartner;
    a.DisabilityBenefits = c.Disability;
    a.EnhancedDisability = c.Enhanced;
    a.Capital = c.Capital;
    a.NetWeeklyIncome = c.Income;
    a.ChildrenInChildcare = c.InChildcare;
    a.ChildcarePerWeek = c.ChildcareCost;
    a.DisabledChildren = c.DisabledChildren;
    e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = c.NonResident;
    // Both children are in band 0 on every claim date used here, so each adds 26.00. The array has
    // two entries, so a row may ask for at most two children.
    const char* const born[] = {"10/05/1991", "01/01/1994"};
    for (int i = 0; i < c.Children; ++i) e.AddChild(i == 0 ? "Tom" : "Ann", born[i]);
    e.Recompute();
    TWFTCDPTC& w = e.Credits();
    EXPECT_EQ(w.EligibleWFTC(), c.WFTC) << c.What;
    EXPECT_EQ(w.EligibleDPTC(), c.DPTC) << c.What;
    EXPECT_NEAR(w.WFTCMaximumCredit(), c.WFTCMaximum, 1e-9) << c.What;
    EXPECT_NEAR(w.WFTCTaper(), c.WFTCTaper, 1e-9) << c.What;
    EXPECT_NEAR(w.WFTCPayable(), c.WFTCPayable, 1e-9) << c.What;
    EXPECT_NEAR(w.DPTCMaximumCredit(), c.DPTCMaximum, 1e-9) << c.What;
    EXPECT_NEAR(w.DPTCTaper(), c.DPTCTaper, 1e-9) << c.What;
    EXPECT_NEAR(w.DPTCPayable(), c.DPTCPayable, 1e-9) << c.What;
    EXPECT_EQ(e.Doc.Allowances.WFTCEligible, c.WFTC ? 1 : 0) << c.What;
    EXPECT_EQ(e.Doc.Allowances.DPTCEligible, c.DPTC ? 1 : 0) << c.What;
  }
}

// Capital counts from 3,000 up to each credit's upper limit, and each 250 of it adds 1 a week.
// Part amounts round to the nearest whole: 124.99 gives 0, but 125, exactly half, gives 1. Capital
// of 8,000 still passes the WFTC test and 8,000.01 fails it, yet the tariff stays at 5,000 / 250 =
// 20 because the counted capital is capped.
TEST(WorkingFamiliesTaxCredit, TariffIncomeOnCapital) {
  struct Case {
    double Capital;
    double WFTCAbove, WFTCTariff;
    bool WFTCCapitalTest;
    double DPTCAbove, DPTCTariff;
  };
  const Case cases[] = {
      {2999.99, 0, 0, true, 0, 0},
      {3000, 0, 0, true, 0, 0},
      {3124.99, 124.99, 0, true, 124.99, 0},
      {3125, 125, 1, true, 125, 1},
      {8000, 5000, 20, true, 5000, 20},
      {8000.01, 5000, 20, false, 5000.01, 20},
      {20000, 5000, 20, false, 13000, 52},
  };
  for (const auto& c : cases) {
    TWFTCEngine e;
    e.Answers().Capital = c.Capital;
    e.Answers().NetWeeklyIncome = 80;
    e.Recompute();
    TWFTCDPTC& w = e.Credits();
    EXPECT_NEAR(w.WFTCCapitalAboveLimit(), c.WFTCAbove, 1e-9) << c.Capital;
    EXPECT_DOUBLE_EQ(w.WFTCTariffIncome(), c.WFTCTariff) << c.Capital;
    EXPECT_DOUBLE_EQ(w.WFTCIncome(), c.WFTCTariff + 80) << c.Capital;
    EXPECT_EQ(w.WFTCCapitalTest(), c.WFTCCapitalTest) << c.Capital;
    EXPECT_NEAR(w.DPTCCapitalAboveLimit(), c.DPTCAbove, 1e-9) << c.Capital;
    EXPECT_DOUBLE_EQ(w.DPTCTariffIncome(), c.DPTCTariff) << c.Capital;
    EXPECT_EQ(w.DPTCCapitalTest(), c.Capital <= 16000) << c.Capital;
  }
}

// The higher limits start the day after D74, not on it, and an empty claim date keeps the earlier
// ones. Three children get the limit for two, and a negative count gets 0. The cost of 160 lies
// between the limits, so it is cut to 150 in one row and counted in full under 200 in another.
TEST(WorkingFamiliesTaxCredit, ChildcareLimitsByNumberOfChildrenAndRateDate) {
  struct Case {
    const char* ClaimDate;
    int InChildcare;
    double WFTCLimit, DPTCLimit;
  };
  const Case cases[] = {
      {"03/06/2001", 0, 0, 0},     {"03/06/2001", 1, 100, 100}, {"03/06/2001", 2, 150, 150},
      {"04/06/2001", 1, 135, 135}, {"04/06/2001", 2, 200, 200}, {"04/06/2001", 3, 200, 200},
      {"04/06/2001", -1, 0, 0},    {"", 2, 150, 150},
  };
  for (const auto& c : cases) {
    TWFTCEngine e;
    e.Answers().ClaimDate = c.ClaimDate;
    e.Answers().ChildrenInChildcare = c.InChildcare;
    e.Answers().ChildcarePerWeek = 160;
    e.Recompute();
    TWFTCDPTC& w = e.Credits();
    const std::string what = std::string(c.ClaimDate) + " " + std::to_string(c.InChildcare);
    EXPECT_DOUBLE_EQ(w.WFTCChildcareLimit(), c.WFTCLimit) << what;
    EXPECT_DOUBLE_EQ(w.DPTCChildcareLimit(), c.DPTCLimit) << what;
    EXPECT_DOUBLE_EQ(w.WFTCChildcareCostCounted(), std::min(160.0, c.WFTCLimit)) << what;
  }
}

TEST(WorkingFamiliesTaxCredit, OnlyNamedChildrenCount) {
  TWFTCEngine e;
  e.Answers().HoursWorkedByYou = 20;
  // Without a claim date a child has age -1 and qualifies, so only the missing name can keep the
  // blank item out.
  e.Answers().ClaimDate = "";  // every child of no known age
  e.Recompute();
  EXPECT_FALSE(e.Credits().AnyChildQualifies());
  EXPECT_FALSE(e.Credits().EligibleWFTC());

  e.AddChild("Tom", "");
  e.AddChild("", "10/05/1991");
  e.Recompute();
  EXPECT_TRUE(e.Credits().EligibleWFTC());
  // Counting the unnamed child born in 1991 as well would give 53.50.
  EXPECT_DOUBLE_EQ(e.Credits().WFTCChildCredits(), 26.75);
}

TEST(WorkingFamiliesTaxCredit, EveryEligibilityReadWritesItsFlag) {
  TWFTCEngine e;
  TTaxCreditWorkingFamily& a = e.Answers();
  a.HoursWorkedByYou = 20;
  a.DisabilityBenefits = 1;
  e.AddChild("Tom", "10/05/1991");
  e.Recompute();
  TWFTCDPTC& w = e.Credits();
  TAllowances& flags = e.Doc.Allowances;

  EXPECT_TRUE(w.EligibleWFTC());
  EXPECT_TRUE(w.EligibleDPTC());
  EXPECT_EQ(flags.WFTCEligible, 1);
  EXPECT_EQ(flags.DPTCEligible, 1);

  // The answers change here without another Recompute, so the eligibility methods must work from
  // the current answers and not from a stored result.
  a.HoursWorkedByYou = 10;
  EXPECT_FALSE(w.EligibleWFTC());
  EXPECT_EQ(flags.WFTCEligible, 0);
  EXPECT_EQ(flags.DPTCEligible, 1);  // not read since
  EXPECT_FALSE(w.EligibleDPTC());
  EXPECT_EQ(flags.DPTCEligible, 0);

  // An element that depends on eligibility writes the flag too.
  a.HoursWorkedByYou = 20;
  // Called only for its side effect on the flag, so the result is dropped.
  w.WFTCBasicCredit();
  EXPECT_EQ(flags.WFTCEligible, 1);
  w.DPTCChildcareCredit();
  EXPECT_EQ(flags.DPTCEligible, 1);
  // The enhanced disability elements do not.
  a.HoursWorkedByYou = 10;
  // With 10 hours an eligibility check would set both flags to 0; that they stay 1 shows that none
  // was made.
  w.WFTCEnhancedDisabilityCredit();
  w.DPTCEnhancedDisabilityCredit();
  EXPECT_EQ(flags.WFTCEligible, 1);
  EXPECT_EQ(flags.DPTCEligible, 1);
}

// An engine that was reset but never given a document must answer false and 0 instead of reaching
// for answers or flags that do not exist.
TEST(WorkingFamiliesTaxCredit, WithoutADocumentNothingIsWritten) {
  TFiscora bare;
  bare.Reset();
  EXPECT_FALSE(bare.WFTCDPTC().EligibleWFTC());
  EXPECT_FALSE(bare.WFTCDPTC().EligibleDPTC());
  EXPECT_EQ(bare.WFTCDPTC().WFTCPayable(), 0);
}
