/*
 * Fills the eight pages of the main return, one method to a page, from two sources: calculated
 * amounts and yes/no answers come from the engine, while names, dates and some entered amounts
 * come straight from the document. The base form chooses the method by page number and sets
 * LayoutPage, which each method dereferences without a check, so it must point to a page before a
 * fill starts. Several sections write their boxes only when the question above them is answered
 * yes. Some decisions are made on two pages, such as the supplementary pages on pages 2 and 8, and
 * must be changed together.
 */
#include "TfSA100.h"

#include "engine/Calculators.h"
#include "engine/DateOrNone.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"
#include "platform/core/FixedText.h"
#include "platform/core/Numbers.h"
#include "results/facsimile/PageFiller.h"

#include <string>

namespace {

// The years of a list's policy when the list holds exactly one; else nothing.
template <class TList> std::string OnePolicyYears(const TList& policies) {
  // Several policies have no single number of years to print: with two policies of 5 and 7 years
  // the result is empty, as it is for an empty list. The count is tested first, so element 0 is
  // read only when it exists.
  return policies.Count() == 1 ? std::to_string(policies[0].Years) : "";
}

}  // namespace

TfSA100::TfSA100(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  // The page count of 8 matches the overrides FillPage1 to FillPage8. Start is called here and not
  // in the base constructor so that showing page 1 can reach this class's overrides.
  Start(8, "SA100");
}

// The front page.
void TfSA100::FillPage1() {
  const TPersonalDetails& p = Doc.PersonalDetails;
  TPageFiller fill(*LayoutPage);
  fill.Text(0, p.OfficialUse);
  fill.Text(1, p.TaxReference);
  const TJobList& jobs = Doc.Income.Employment.JobList;
  // The list may be empty, and then box 2 is not written; without the test there would be no first
  // job to read.
  if (jobs.Count() > 0) fill.Text(2, jobs[0].PAYEReference);
  fill.Text(3, NameText(p) + "\r\n" + p.Address.Text() + "\r\n" + p.Postcode);
  fill.Text(4, p.DateOfIssue);
  fill.Lines(5, p.TaxOfficeAddress);
  fill.Text(7, p.TaxOfficePhone);
  fill.Text(8, p.AgentReference);
}

// Step 2: which supplementary pages are needed.
void TfSA100::FillPage2() {
  TFiscora& e = *CalcEngine;
  TPageFiller fill(*LayoutPage);
  // A question's No/Yes pair and, where the form has one, its pages-needed tick.
  const auto question = [&fill](int k, bool answer, bool withPages) {
    fill.NoYes(k, answer);
    if (withPages) fill.Tick(k + 2, answer);
  };
  question(0, e.Employment(), true);
  question(3, e.ShareSchemes(), true);
  question(6, e.SelfEmployment(), true);
  question(9, e.Partnership(), true);
  question(12, e.LandProperty(), true);
  question(15, e.TaxableIncomeFromOverseasPensionsEtc(), false);
  question(17, e.TransferOfAssets(), false);
  question(19, e.TaxCreditReliefClaim(), false);
  // Questions 15, 17 and 19 share this one pages-needed tick, which is why they pass false and the
  // tick is set apart from them.
  fill.Tick(21, e.ForeignPages());
  question(22, e.TrustsEtc(), true);
  question(25, e.CapitalGainsDisposalOfOnlyMainResidence(), false);
  question(27, e.CapitalGainsDisposalOfAssetsOverLimit(), false);
  question(29, e.CapitalGainsChargeableGainsExemption(), false);
  // One tick serves the three capital gains questions above. Allowable losses alone are enough to
  // set it, whatever those three answers are. FillPage8 repeats this test for its box 12, so the
  // two must stay the same.
  fill.Tick(31, e.CGT().TotalAllowableLosses() > 0 || e.CapitalGainsOverLimits());
  question(32, e.ClaimResidentNotOrdinarilyResidentEtc(), true);
  fill.Tick(35, e.Step2());
}

// Question 10: income from UK savings and investments.
void TfSA100::FillPage3() {
  TFiscora& e = *CalcEngine;
  TINTEREST& interest = e.INTEREST();
  TNATSAV& natSav = e.NATSAV();
  TDIVIDENDS& dividends = e.DIVIDENDS();
  TPageFiller fill(*LayoutPage);
  // The answer does not guard the rest of this page: the amounts below are written whether it is
  // yes or no, unlike the sections of pages 4 and 5 that sit inside an if.
  fill.NoYes(0, e.IncomeFromUKSavingsAndInvestments());
  fill.Money(2, interest.InterestFromUKBanksEtcGross());
  fill.Money(3, interest.InterestFromUKBanksEtcNet());
  fill.Money(4, interest.InterestFromUKBanksEtcTaxDeducted());
  fill.Money(5, interest.InterestFromUKBanksEtcGrossAmountBeforeTax());
  fill.Money(6, interest.UnitTrustInterestAmountAfterTaxDeducted());
  fill.Money(7, interest.UnitTrustInterestTaxDeducted());
  fill.Money(8, interest.UnitTrustInterestGrossAmountBeforeTax());
  fill.Money(9, natSav.NationalSavingsTaxableAmount());
  fill.Money(10, natSav.FirstOptionBondsNet());
  fill.Money(11, natSav.FirstOptionBondsTaxDeducted());
  fill.Money(12, natSav.FirstOptionBondsGross());
  // Once there is other savings income its three boxes show even a zero.
  const double otherGross = interest.OtherIncomeFromUKSavingsGrossAmountBeforeTax();
  // The gross amount decides for all three boxes. With a gross of 250 and no tax deducted, box 14
  // still shows its zero; with a gross of 0, none of the three is asked to show one.
  const bool showZero = otherGross > 0;
  fill.Text(13, FormatMoney(interest.OtherIncomeFromUKSavingsAmountAfterTaxDeducted(), showZero));
  fill.Text(14, FormatMoney(interest.OtherIncomeFromUKSavingsTaxDeducted(), showZero));
  fill.Text(15, FormatMoney(otherGross, showZero));
  fill.Money(16, dividends.UKCompanyDividends());
  fill.Money(17, dividends.DividendTaxCredit());
  fill.Money(18, dividends.DividendPlusCredit());
  fill.Money(19, dividends.UnitTrustDividends());
  fill.Money(20, dividends.UnitTrustTaxCredit());
  fill.Money(21, dividends.UnitTrustDividendPlusCredit());
  fill.Money(22, dividends.ScripDividends());
  fill.Money(23, dividends.ScripNotionalTax());
  fill.Money(24, dividends.ScripDividendPlusNotionalTax());
  fill.Money(25, dividends.LoansWrittenOff());
  fill.Money(26, dividends.NonQualifyingNotionalTax());
  fill.Money(27, dividends.NonQualifyingTaxableAmount());
}

// Questions 11 to 13: pensions and benefits, gains on life policies and
// refunds, other income.
void TfSA100::FillPage4() {
  TFiscora& e = *CalcEngine;
  TPENSIONS& pensions = e.PENSIONS();
  TBENEFITS& benefits = e.BENEFITS();
  TPageFiller fill(*LayoutPage);
  fill.NoYes(0, e.ReceiptOfUKPensionEtc());
  fill.Money(2, pensions.StateRetirementPension());
  fill.Money(3, pensions.WidowsPension());
  fill.Money(4, benefits.WidowedMothersAllowance());
  fill.Money(5, benefits.IndustrialDeathBenefitPension());
  fill.Money(6, benefits.JobseekersAllowance());
  fill.Money(7, benefits.InvalidCareAllowance());
  fill.Money(8, benefits.StatutorySickAndMaternityPay());
  // This amount is read from the document as entered, while the other benefit amounts around it
  // come from the engine.
  fill.Money(9, Doc.Income.Benefits.IncapacityBenefitTax);
  fill.Money(10, benefits.TaxableIncapacityBenefit());
  fill.Money(11, pensions.OtherPensionsAfterTax());
  fill.Money(12, pensions.OtherPensionsTaxDeducted());
  fill.Money(13, pensions.OtherPensionsGross());
  fill.Money(14, pensions.OtherPensionsDeduction());

  fill.NoYes(15, e.ReceiptOfGainsOrRefunds());
  // On a no, boxes 17 to 28 are not written at all, even if the document still holds policies.
  if (e.ReceiptOfGainsOrRefunds()) {
    const TLifeInsurance& policies = Doc.Income.Savings.LifeInsurance;
    TLifeIns& life = e.LifeIns();
    fill.Text(17, OnePolicyYears(policies.NoTaxGains));
    fill.Money(18, life.NoTaxGains());
    fill.Text(19, OnePolicyYears(policies.TaxPaidGains));
    fill.Money(20, life.TaxTreatedAsPaid());
    fill.Money(21, life.TaxPaidGains());
    // The engine gives the years as a double, so they are rounded to print as a whole number.
    // Going through to_string means that zero years is passed on as the text 0, not as an empty
    // string.
    fill.Text(22, std::to_string(Round(life.VoidIsaYears())));
    fill.Money(23, life.VoidIsaTaxDeducted());
    fill.Money(24, life.VoidIsaGains());
    fill.Money(25, policies.DeficiencyRelief);
    fill.Money(26, life.SurplusAvcRefundsReceived());
    fill.Money(27, life.SurplusAvcNotionalTax());
    fill.Money(28, life.SurplusAvcRefundsPlusNotionalTax());
  }

  fill.NoYes(29, e.ReceiptOfAnyOtherIncomeEtc());
  if (e.ReceiptOfAnyOtherIncomeEtc()) {
    const TOtherIncome& other = Doc.Income.OtherIncome;
    TAllOthInc& all = e.AllOthInc();
    fill.Money(31, all.AmountAfterTaxDeducted());
    fill.Money(32, all.TaxDeducted());
    fill.Money(33, all.AmountBeforeTax());
    // The three loss figures come from the document as entered; the amounts above them are the
    // engine's totals.
    fill.Money(34, other.LossesBroughtForward);
    fill.Money(35, other.LossesUsed);
    fill.Money(36, other.LossesCarriedForward);
  }
}

// Questions 14 and 15: reliefs for pension contributions and other reliefs.
void TfSA100::FillPage5() {
  TFiscora& e = *CalcEngine;
  TPageFiller fill(*LayoutPage);
  fill.NoYes(0, e.ClaimForReliefOfPensionContribution());
  // Pension boxes 2 to 18 depend on this answer alone. The other reliefs further down have their
  // own question, so either section can be filled without the other.
  if (e.ClaimForReliefOfPensionContribution()) {
    TPenCont& pen = e.PenCont();
    fill.Money(2, pen.RetirementAnnuityPaymentsMade());
    fill.Money(3, pen.RetirementAnnuityUsedInEarlierYears());
    fill.Money(4, pen.RetirementAnnuityCarriedBack());
    fill.Money(5, pen.RetirementAnnuityBroughtBack());
    fill.Money(6, pen.RetirementAnnuityReliefClaimed());
    fill.Money(7, pen.SelfEmployedPensionPaymentsMade());
    fill.Money(8, pen.SelfEmployedPensionUsedInEarlierYear());
    fill.Money(9, pen.SelfEmployedPensionCarriedBack());
    fill.Money(10, pen.SelfEmployedPensionBroughtBack());
    fill.Money(11, pen.SelfEmployedPensionReliefClaimed());
    fill.Money(12, pen.EmployeePensionPaymentsMade());
    fill.Money(13, pen.EmployeePensionUsedInEarlierYear());
    fill.Money(14, pen.EmployeePensionCarriedBack());
    fill.Money(15, pen.EmployeePensionBroughtBack());
    fill.Money(16, pen.EmployeePensionReliefClaimed());
    fill.Money(17, pen.EmployerSchemeContributionsNotDeducted());
    fill.Money(18, pen.FreeStandingAvcGross());
  }

  fill.NoYes(19, e.ClaimForAnyOfTheFollowingReliefs());
  if (e.ClaimForAnyOfTheFollowingReliefs()) {
    const TOutOther& other = Doc.Outgoings.Other;
    TOthouts& outs = e.Othouts();
    // Box 21, like box 27 below, takes the entered figure directly; the remaining reliefs are the
    // engine's results.
    fill.Money(21, other.VocationalTrainingPayments);
    fill.Money(22, e.Loans().InterestOnQualifyingLoans());
    fill.Money(23, e.RRALLOWS().MaintenanceRelief());
    fill.Money(24, outs.VctSubscriptions());
    fill.Money(25, outs.EisSubscriptions());
    fill.Money(26, outs.GiftAidAndCovenants());
    fill.Money(27, other.GiftsOfInvestments);
    fill.Money(28, outs.PostCessationExpensesEtc());
    fill.Money(29, outs.QualifyingAnnuityPayments());
    fill.Money(30, outs.TradeUnionDeathBenefitRelief());
    fill.Money(31, e.TOTTAX().WidowsAndOrphansRelief());
    fill.Money(32, outs.QualifyingDistributionsOnRedemption());
  }
}

// Question 16, allowances, and question 17, the student loan.
void TfSA100::FillPage6() {
  TFiscora& e = *CalcEngine;
  TPageFiller fill(*LayoutPage);
  fill.NoYes(0, e.DoYouWantToClaimAnyOfTheFollowingAllowances());
  // The whole allowances section hangs on this answer; only the student loan question at the end
  // of the method is filled regardless.
  if (e.DoYouWantToClaimAnyOfTheFollowingAllowances()) {
    const TPersonalDetails& p = Doc.PersonalDetails;
    const TMarriedAll& married = Doc.Allowances.Married;
    const TBlindAll& blind = Doc.Allowances.Blind;
    const TVaria& varia = e.Varia();
    TRRALLOWS& rr = e.RRALLOWS();
    const bool mca = rr.CanClaimMarriedCouplesAllowance();
    const bool male = p.Male == 1;
    const bool female = p.Female == 1;
    // mca says that the allowance can be claimed, mcaGiven that its amount is above zero. They are
    // kept apart because some boxes below need one, some the other and some both.
    const bool mcaGiven = rr.MarriedCouplesAllowance() > 0;
    const TDate birth = DateOrNone(p.DateOfBirth);
    const TDate spouseBirth = DateOrNone(p.SpouseDateOfBirth);
    const TDate marriage = DateOrNone(married.MarriageDate);

    // A date that is not valid counts as the zero date in these comparisons.
    if (DateOrNone(blind.RegistrationDate) > varia.C3) fill.Text(2, blind.RegistrationDate);
    fill.Text(3, blind.Authority);
    // A man needs only the right to claim; anyone else must also have an amount above zero. So a
    // woman who can claim but whose amount is 0 may get ticks in boxes 11 and 12, yet boxes 4, 5,
    // 13 and 14 stay unwritten.
    if (mca && birth <= varia.C21 && (male || mcaGiven)) fill.Text(4, p.DateOfBirth);
    // The spouse's date appears only when the spouse is the older of the two. The comparison is
    // strict, so equal birth dates leave box 5 out.
    if (mca && spouseBirth <= varia.C21 && spouseBirth < birth && (male || mcaGiven))
      fill.Text(5, p.SpouseDateOfBirth);
    if (mca && male) {
      fill.Text(6, married.SpouseName);
      if (marriage > varia.C3) fill.Text(7, married.MarriageDate);
      fill.Tick(8, married.DividedEqually == 1);
      fill.Tick(9, married.AllToSpouse == 1);
      fill.Text(10, married.PreviousWifeBirthDate);
    }
    if (mca && female) {
      fill.Tick(11, married.DividedEqually == 1);
      fill.Tick(12, married.AllToYou == 1);
    }
    // This asks for an amount above zero and not for mca, unlike the block before it, so the two
    // conditions cannot simply be merged.
    if (mcaGiven && female) {
      fill.Text(13, married.SpouseName);
      if (marriage > varia.C3) fill.Text(14, married.MarriageDate);
    }
    fill.Text(15, Doc.Allowances.Widows.HusbandDeathDate);
    // One tick covers both allowances: a surplus passed on from either the married or the blind
    // allowance sets it. Box 17 does the same for a surplus received.
    fill.Tick(16, married.SurplusToSpouse == 1 || blind.SurplusToSpouse == 1);
    fill.Tick(17, married.SurplusFromSpouse == 1 || blind.SurplusFromSpouse == 1);
    // The surplus amounts are for those working out their own tax. The document's flag is tested
    // here, whereas FillPage7 asks the engine's CalculateOwnTax.
    if (Doc.OtherInformation.OtherMatters.CalculateOwnTax == 1) {
      fill.Money(18, e.ALLOWS().BlindPersonsSurplusAllowance());
      fill.Money(19, rr.MarriedCouplesSurplusAllowance());
    }
  }
  fill.NoYes(20, e.AreYouLiableToMakeStudentLoanRepayments());
}

// Questions 18 to 22: the calculation, repayment, refund, corrections and
// personal details.
void TfSA100::FillPage7() {
  TFiscora& e = *CalcEngine;
  const TPersonalDetails& p = Doc.PersonalDetails;
  TPageFiller fill(*LayoutPage);

  fill.NoYes(0, e.CalculateOwnTax());
  if (e.CalculateOwnTax()) {
    TSUM& sum = e.SUM();
    fill.Money(2, sum.EarlierYearsTaxInPAYECode());
    fill.Money(3, sum.TaxDueInLaterYearPAYECode());
    fill.Money(4, sum.StudentLoanRepaymentDue());
    // Total tax due is the one amount in this section written with MoneyOrZero, so that a result
    // of nothing due is still shown as a figure.
    fill.MoneyOrZero(5, sum.TotalTaxDue());
    fill.Money(6, sum.UnpaidTaxForEarlierYears());
    // Overpaid tax is reported as a tick only; its amount does not go on this page here.
    fill.Tick(7, sum.OverpaidTaxForEarlierYears() > 0);
    fill.Money(8, e.PAY().FirstPaymentOnAccount());
    fill.Tick(9, e.PAY().ClaimToReducePaymentsOnAccount());
    fill.Tick(10, e.CarryBack().TaxReclaimingNow() > 0);
  }

  fill.NoYes(11, e.ClaimRepayment());
  if (e.ClaimRepayment()) {
    const TTaxRefund& refund = Doc.OtherInformation.Refund;
    // Boxes 21 to 25 are shared by the bank and nominee choices, so they are written from one
    // place. The nominee branch calls it again because it may run without the bank branch.
    const auto account = [&fill, &refund] {
      fill.Text(21, refund.BankName);
      fill.Text(22, refund.SortCode);
      fill.Text(23, refund.AccountNumber);
      fill.Text(24, refund.AccountName);
      fill.Text(25, refund.BuildingSocietyRef);
    };
    // The choices are tested in turn; each that holds writes its boxes.
    if (refund.SendToYou == 1) {
      fill.Clear(13, 26);
      fill.Tick(16, true);
    }
    if (refund.SendToBank == 1) {
      fill.Clear(13, 26);
      fill.Tick(14, true);
      account();
    }
    if (refund.SendToNominee == 1) {
      fill.Clear(14, 14);
      fill.Clear(16, 16);
      fill.Tick(18, true);
      // This one flag chooses the source of the reference, address and postcode. For an agent they
      // come from the agent's details; otherwise the reference is blank and the address and
      // postcode are the nominee's.
      const bool agent = refund.NomineeIsAgent == 1;
      fill.Tick(13, agent);
      fill.Text(15, agent ? refund.AgentRefForYou : "");
      fill.Text(17, refund.NomineeName);
      fill.Lines(19, agent ? p.AgentAddress : refund.NomineeAddress);
      fill.Text(20, agent ? p.AgentPostcode : refund.NomineePostcode);
      account();
    }
  }

  fill.NoYes(27, e.TaxRefunded());
  if (e.TaxRefunded()) fill.Money(29, e.SUM().TaxRefunded());
  fill.NoYes(30, e.AreYourDetailsOnTheFrontOfTheFormWrong());

  // The personal details are written whatever the answers above, including the question about
  // details on the front page.
  fill.Text(32, p.Telephone);
  fill.Text(33, p.FirstNames);
  fill.Text(34, p.AgentPhone);
  fill.Text(35, MaritalStatusName(p.MaritalStatusEnd));
  fill.Lines(36, p.AgentAddress);
  fill.Text(37, p.AgentPostcode);
  fill.Text(38, p.DateOfBirth);
  fill.Text(39, p.NINumber);
}

// Questions 23 and 24: other information and the declaration.
void TfSA100::FillPage8() {
  TFiscora& e = *CalcEngine;
  const TTaxOtherMatters& matters = Doc.OtherInformation.OtherMatters;
  TPageFiller fill(*LayoutPage);
  fill.Tick(0, matters.NewPension == 1);
  // This tick is set by a 0, the reverse of its neighbours: the box marks those who do not want
  // collection through the code.
  fill.Tick(1, matters.CollectThroughCode == 0);
  fill.Tick(2, matters.FiguresNotFinal == 1);
  fill.Tick(3, Doc.OtherInformation.ClaimLossRelief == 1);
  fill.Tick(4, matters.ClaimOtherReliefs == 1);
  // Relief carried back goes first, in the box text only.
  const double reclaimed = e.CarryBack().TaxReclaimingNow();
  const std::string carriedBack =
      reclaimed > 0 ? "Box 18.8 Tax relief carried back from 2001-02: " + FormatMoney(reclaimed) + "\r\n"
                    : "";
  // The carried-back line ends with its own line break, so the user's text starts on a fresh line.
  // When nothing is reclaimed the prefix is empty and the text stands unchanged.
  fill.Text(5, carriedBack + matters.AdditionalInfo.Text());
  // Box 6 is ticked without a condition. Boxes 7 to 15 then repeat the supplementary page
  // decisions of FillPage2 from the same engine answers, in a different order.
  fill.Tick(6, true);
  fill.Tick(7, e.Employment());
  fill.Tick(8, e.Partnership());
  fill.Tick(9, e.TrustsEtc());
  fill.Tick(10, e.ShareSchemes());
  fill.Tick(11, e.LandProperty());
  fill.Tick(12, e.CGT().TotalAllowableLosses() > 0 || e.CapitalGainsOverLimits());
  fill.Tick(13, e.SelfEmployment());
  fill.Tick(14, e.ForeignPages());
  fill.Tick(15, e.ClaimResidentNotOrdinarilyResidentEtc());
  fill.Text(18, Doc.PersonalDetails.Capacity);
}
