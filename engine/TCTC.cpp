/*
 * Takes the maximum allowance, cuts it for income at the higher rate, scales it by the claim share
 * and multiplies it by the rate C7 to get the credit. Without a qualifying child the credit is 0
 * whatever the allowance. AdviceText builds its HTML from these same figures. Reading the credit
 * or the advice also sets CTCDue in the document, so neither is a pure read.
 */
#include "TCTC.h"

#include "engine/DateOrNone.h"
#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "engine/TTAXBANDS.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "platform/core/Numbers.h"

namespace {

// The advice shows an amount that rounds to nothing as no text at all.
std::string AdviceMoney(double amount) {
  const std::string text = FormatMoney(amount);
  return text == " " ? "" : text;
}

// Compares whole pence, because amounts reached by different multiplications may differ in their
// last digits: 520.001 and 520.004 both become 52000 and match.
bool SamePence(double a, double b) {
  return Round(a * 100) == Round(b * 100);
}

const char* const LikelyToQualify =
    "Based on last year's income and tax rates, you are likely to qualify for ";

}  // namespace

TDate TCTC::ChildDateOfBirth(const TTaxCreditChild& child) {
  return DateOrNone(child.BirthDate);
}

// The test is strict: a child born on E29 itself does not qualify.
bool TCTC::ChildQualifies(const TTaxCreditChild& child) {
  return ChildDateOfBirth(child) > Root.Varia().E29;
}

bool TCTC::AnyChildQualifies() {
  for (const auto& child : Document().Allowances.TaxCredits.Children)
    if (ChildQualifies(*child)) return true;
  return false;
}

// AdviceText also uses this sum as its test for a higher-rate taxpayer, so a kind of income added
// here changes the wording as well as the credit.
double TCTC::HigherRateIncome() {
  TTAXBANDS& bands = Root.TAXBANDS();
  return bands.NonSavingsAtHigherRate() + bands.SavingsAtHigherRate() +
         bands.DividendsAtUpperRate() + bands.LumpSumsAndGainsAtHigherRate() +
         bands.NotionalTaxGainsAtHigherRate();
}

// Truncates before doubling, so a part of three pounds costs nothing: 100 gives 33 whole threes
// and a reduction of 66.
double TCTC::HigherRateReduction() {
  return 2.0 * static_cast<double>(Trunc(HigherRateIncome() / 3));
}

double TCTC::MaximumAllowance() {
  return Root.Varia().C29;
}

// Stops at 0, so a large income ends the allowance and cannot turn the credit negative.
double TCTC::ReducedAllowance() {
  return MaxDouble(0, MaximumAllowance() - HigherRateReduction());
}

// A percentage above 0 wins over the days, which are then ignored: 50 gives 0.5. Otherwise the
// share is the days divided by E4.
double TCTC::ClaimShare() {
  const TTaxCreditsAll& answers = Document().Allowances.TaxCredits;
  if (answers.CTCSharePercent > 0) return answers.CTCSharePercent / 100;
  return DivideByConstant(answers.CTCDaysWithYou, Root.Varia().E4);
}

// A share of 0 means the question was not answered, so it leaves the allowance whole. With 3,000
// left after the reduction, a share of 0.5 gives 1,500 and a share of 0 gives 3,000.
double TCTC::SharedAllowance() {
  const double share = ClaimShare();
  if (share > 0) return share * ReducedAllowance();
  return ReducedAllowance();
}

double TCTC::ChildrensTaxCredit() {
  const double shared = SharedAllowance();
  const bool due = AnyChildQualifies() && shared > 0;
  // Set before the early return, so that a claim no longer due also clears a flag left by an
  // earlier call.
  SetAllowancesFlag(&TAllowances::CTCDue, due);
  if (!due) return 0;
  return shared * Root.Varia().C7;
}

TDate TCTC::ChildBirthDate() {
  if (!AnyChildQualifies()) return ZeroDate;
  TDate born = ZeroDate;
  for (const auto& child : Document().Allowances.TaxCredits.Children) {
    const TDate date = ChildDateOfBirth(*child);
    // A later child without a date must not wipe out a date already found.
    if (date > 0) born = date;
  }
  return born;
}

std::string TCTC::AdviceText() {
  const double credit = ChildrensTaxCredit();
  // The yardstick for the advice: the credit before any reduction for income or share.
  const double maximum = Root.Varia().C29 * Root.Varia().C7;
  const std::string ctc = AdviceMoney(credit);
  const std::string max = AdviceMoney(maximum);
  const double share = ClaimShare();
  // Both 0, for no answer, and 1, for the whole year, count as unshared, so neither brings in the
  // part-time wording.
  const bool partialShare = share > 0 && share < 1;
  // The credit must be above 0 too: once income has used it all up, the wording about a smaller
  // credit for higher-rate taxpayers would be wrong.
  const bool higherRate = HigherRateIncome() > 0 && credit > 0;

  std::string text;
  if (SamePence(credit, maximum))
    text += ParagraphPrefix + LikelyToQualify + "the full Children's Tax Credit of " + ctc +
            " in the current year (2001-02). "
            "If you have not already claimed this, you should send your tax office "
            "form <A HREF=\"IDD_11CTC\">11CTC</A>"
            " (in the Inland Revenue Forms section of Fiscora).";
  // Why the credit falls short of the maximum: at most one of three reasons.
  const std::string lessThanMaximum = ParagraphPrefix + LikelyToQualify +
                                      "Children's Tax Credit of " + ctc +
                                      " in the current year (2001-02). This is less than the "
                                      "maximum possible (" +
                                      max;
  const char* const partTime = "the child lives with someone else for part of the year. "
                               "If you have another eligible child who lives with you for "
                               "more of the tax year, you should claim for that child instead.";
  // The three tests exclude one another. A higher-rate taxpayer with a share of 0.5 gets this
  // combined paragraph and neither of the next two.
  if (higherRate && partialShare)
    text += lessThanMaximum + " because you are a higher-rate taxpayer and because " + partTime;
  if (partialShare && !higherRate) text += lessThanMaximum + " because " + partTime;
  if (higherRate && !partialShare)
    text += lessThanMaximum + " because you are a higher rate taxpayer.";
  if (MaximumAllowance() < HigherRateReduction())
    text += ParagraphPrefix +
            "Based on last year's income and tax rates, you are unlikely to qualify "
            "for Children's Tax Credit in the current year (2001-02) because your "
            "income is too high.";
  if (!AnyChildQualifies())
    text += ParagraphPrefix +
            "You do not qualify for Children's Tax Credit because you "
            "do not have any eligible children.";
  // Depends on this answer alone, so the note can follow any of the paragraphs above.
  if (Document().Allowances.TaxCredits.YouHaveHigherIncome == 0)
    text += ParagraphPrefix +
            "Children's tax credit is calculated on the basis of the "
            "partner with the higher income (although once the amount "
            "is calculated it can be paid to either partner, or shared "
            "equally). This does not make any difference unless one or "
            "both of you are higher-rate taxpayers. If either of you "
            "are higher-rate taxpayers, you should set up a Fiscora "
            "file for the partner with the higher income and then use "
            "the minicalc in that file to work out your tax credit, "
            "otherwise Fiscora will give the wrong answer.";
  return text;
}
