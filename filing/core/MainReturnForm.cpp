/*
 * Builds the main form of the return from what the document holds and what the engine's
 * calculators return. The entry point first writes a Y/N answer for each row of a table, then
 * calls the section writers one after another, most of them only when the engine says the section
 * applies. The tax calculation, the personal details and the further information are written every
 * time. Each writer adds its own group below the form, so the order of the calls fixes the order
 * of the elements, and nothing is remembered between calls.
 */
#include "MainReturnForm.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"
#include "platform/core/DateTime.h"

#include <cmath>

namespace {

// Pairs an element name with the engine method that answers it, which lets AddMainReturnForm write
// the whole list in one loop. A new question needs only a new row, placed where its element
// belongs in the output.
struct TStep2Answer {
  const char* Name;
  // Only a method that takes no arguments, returns bool and is not const fits this pointer type.
  bool (TFiscora::*Answer)();
};

// The supplementary pages asked about in Step 2, in the return's order.
constexpr TStep2Answer Step2Answers[] = {
    {"Employment", &TFiscora::Employment},
    {"ShareSchemes", &TFiscora::ShareSchemes},
    {"SelfEmployment", &TFiscora::SelfEmployment},
    {"Partnership", &TFiscora::Partnership},
    {"LandProperty", &TFiscora::LandProperty},
    {"TaxableIncomeFromOverseasPensionsEtc", &TFiscora::TaxableIncomeFromOverseasPensionsEtc},
    {"TransferOfAssets", &TFiscora::TransferOfAssets},
    {"TaxCreditReliefClaim", &TFiscora::TaxCreditReliefClaim},
    {"TrustsEtc", &TFiscora::TrustsEtc},
    {"CapitalGainsDisposalOfOnlyMainResidence",
     &TFiscora::CapitalGainsDisposalOfOnlyMainResidence},
    {"CapitalGainsDisposalOfAssetsOverLimit", &TFiscora::CapitalGainsDisposalOfAssetsOverLimit},
    {"CapitalGainsChargeableGainsExemption", &TFiscora::CapitalGainsChargeableGainsExemption},
    {"ClaimResidentNotOrdinarilyResidentEtc", &TFiscora::ClaimResidentNotOrdinarilyResidentEtc},
    {"Step2", &TFiscora::Step2},
};

// Adds the group only when its total is not zero.
void AddWhenTotal(TXMLObject& parent, const char* name, double total,
                  std::initializer_list<TNamedAmount> amounts) {
  // Only an exact 0 leaves the group out; a total of -5 still adds it. The caller's list of
  // amounts is worked out before this test, so the calculator methods named in it run in either
  // case.
  if (total != 0) AddAmountGroup(parent, name, amounts);
}

// Gives each kind of savings income its own group, present only when its deciding figure is not 0.
// Apart from the bank interest, that figure is also the last amount in the group, so test and
// content agree. When adding a kind, pass the same calculator method in both places.
void AddSavings(TXMLObject& form, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "IncomeFromUKSavingsAndInvestments");
  TINTEREST& i = e.INTEREST();
  TNATSAV& n = e.NATSAV();
  TDIVIDENDS& d = e.DIVIDENDS();
  const double bankGross = i.InterestFromUKBanksEtcGross();
  AddAmounts(g, {{"InterestFromUKBanksEtcGross", bankGross}});
  // The bank interest group is decided by the gross figure already written beside it, while its
  // own last amount comes from a different calculator method. The two are separate values and one
  // should not be swapped for the other.
  AddWhenTotal(g, "InterestFromUKBanksEtc", bankGross,
               {{"Net", i.InterestFromUKBanksEtcNet()},
                {"TaxDeducted", i.InterestFromUKBanksEtcTaxDeducted()},
                {"GrossAmountBeforeTax", i.InterestFromUKBanksEtcGrossAmountBeforeTax()}});
  AddWhenTotal(g, "InterestDistributionsFromUKAuthorisedUnitTrustsEtc",
               i.UnitTrustInterestGrossAmountBeforeTax(),
               {{"AmountAfterTaxDeducted", i.UnitTrustInterestAmountAfterTaxDeducted()},
                {"TaxDeducted", i.UnitTrustInterestTaxDeducted()},
                {"GrossAmountBeforeTax", i.UnitTrustInterestGrossAmountBeforeTax()}});
  AddWhenTotal(g, "NationalSavings", n.NationalSavingsTaxableAmount(),
               {{"TaxableAmount", n.NationalSavingsTaxableAmount()}});
  AddWhenTotal(g, "FirstOptionBonds", n.FirstOptionBondsGross(),
               {{"AmountAfterTaxDeducted", n.FirstOptionBondsNet()},
                {"TaxDeducted", n.FirstOptionBondsTaxDeducted()},
                {"GrossAmountBeforeTax", n.FirstOptionBondsGross()}});
  AddWhenTotal(g, "OtherIncomeFromUKSavings", i.OtherIncomeFromUKSavingsGrossAmountBeforeTax(),
               {{"AmountAfterTaxDeducted", i.OtherIncomeFromUKSavingsAmountAfterTaxDeducted()},
                {"TaxDeducted", i.OtherIncomeFromUKSavingsTaxDeducted()},
                {"GrossAmountBeforeTax", i.OtherIncomeFromUKSavingsGrossAmountBeforeTax()}});
  AddWhenTotal(g, "DividendsAndOtherQualifyingDistributions", d.DividendPlusCredit(),
               {{"DividendDistribution", d.UKCompanyDividends()},
                {"TaxCredit", d.DividendTaxCredit()},
                {"DividendDistributionPlusCredit", d.DividendPlusCredit()}});
  AddWhenTotal(g, "DividendDistributionsFromUKAuthorisedUnitTrustAndOpenEndedInvestment",
               d.UnitTrustDividendPlusCredit(),
               {{"DividendDistribution", d.UnitTrustDividends()},
                {"TaxCredit", d.UnitTrustTaxCredit()},
                {"DividendDistributionPlusCredit", d.UnitTrustDividendPlusCredit()}});
  AddWhenTotal(g, "ScripDividendsFromUKCompanies", d.ScripDividendPlusNotionalTax(),
               {{"Dividend", d.ScripDividends()},
                {"NotionalTax", d.ScripNotionalTax()},
                {"DividendPlusNotionalTax", d.ScripDividendPlusNotionalTax()}});
  AddWhenTotal(g, "NonQualifyingDistributionsAndLoansWrittenOff", d.NonQualifyingTaxableAmount(),
               {{"Distribution", d.LoansWrittenOff()},
                {"NotionalTax", d.NonQualifyingNotionalTax()},
                {"TaxableAmount", d.NonQualifyingTaxableAmount()}});
}

// Takes its figures from the pensions and benefits calculators, with one exception: the tax on
// incapacity benefit is read from the document as entered. No totals are tested here, so the three
// groups are requested whenever the engine reports pension income.
void AddPensions(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "ReceiptOfUKPensionEtc");
  TPENSIONS& p = e.PENSIONS();
  TBENEFITS& b = e.BENEFITS();
  AddAmountGroup(g, "StatePensionsAndBenefits",
                 {{"StateRetirementPension", p.StateRetirementPension()},
                  {"WidowsPension", p.WidowsPension()},
                  {"WidowedMothersAllowance", b.WidowedMothersAllowance()},
                  {"IndustrialDeathBenefitPension", b.IndustrialDeathBenefitPension()},
                  {"JobseekersAllowance", b.JobseekersAllowance()},
                  {"InvalidCareAllowance", b.InvalidCareAllowance()},
                  {"StatutorySickAndMaternityPay", b.StatutorySickAndMaternityPay()}});
  AddAmountGroup(g, "TaxableIncapacityBenefit",
                 {{"TaxDeducted", doc.Income.Benefits.IncapacityBenefitTax},
                  {"GrossAmountBeforeTax", b.TaxableIncapacityBenefit()}});
  AddAmountGroup(g, "TotalOtherNonStatePensions",
                 {{"AmountAfterTaxDeducted", p.OtherPensionsAfterTax()},
                  {"TaxDeducted", p.OtherPensionsTaxDeducted()},
                  {"GrossAmountBeforeTax", p.OtherPensionsGross()}});
  AddAmounts(g, {{"AmountOfDeduction", p.OtherPensionsDeduction()}});
}

// The years of the first item of a gains list; only the first decides.
template <class TList> double FirstItemYears(const TList& gains) {
  // An empty list gives 0, which AddGains reads as having no such gains. A list whose items have 4
  // and 7 years gives 4. Being a template, it accepts any list with Count() and items that have
  // Years.
  return gains.Count() > 0 ? double(gains[0].Years) : 0.0;
}

// Cuts the fraction off instead of rounding: 3.9 becomes "3". The conversion to a whole number
// also keeps to_string from writing decimals.
std::string WholeYears(double years) { return std::to_string(static_cast<long long>(std::trunc(years))); }

// The first three groups appear when their number of years is above 0, not when their amount is.
// For untaxed and taxed policies the years come from the document's lists, for void ISAs from the
// calculator; the amounts come from the calculator throughout.
void AddGains(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "ReceiptOfGainsOrRefunds");
  const TLifeInsurance& life = doc.Income.Savings.LifeInsurance;
  TLifeIns& l = e.LifeIns();
  const double noTaxYears = FirstItemYears(life.NoTaxGains);
  if (noTaxYears > 0) {
    TXMLObject& s = g.AddChild("GainsOnUKLifeInsurancePoliciesEtcNoTaxTreatedAsPaid");
    s.AddValue("NumberOfYears", WholeYears(noTaxYears));
    AddAmounts(s, {{"AmountOfGain", l.NoTaxAndVoidIsaGains()}});
  }
  const double taxPaidYears = FirstItemYears(life.TaxPaidGains);
  if (taxPaidYears > 0) {
    TXMLObject& s = g.AddChild("GainsOnUKLifeInsurancePoliciesEtcTaxTreatedAsPaid");
    s.AddValue("NumberOfYears", WholeYears(taxPaidYears));
    // The last amount adds the yearly gains of all three kinds, not just the taxed one: 100
    // untaxed, 200 taxed and 50 from void ISAs give 350. It is written only as part of this group.
    AddAmounts(s, {{"TaxTreatedAsPaid", l.TaxTreatedAsPaid()},
                   {"AmountOfGain", l.TaxPaidGains()},
                   {"CEGYEARsTOTAL", l.NoTaxGainsPerYear() + l.TaxPaidGainsPerYear() +
                                         l.VoidIsaGainsPerYear()}});
  }
  if (l.VoidIsaYears() > 0) {
    TXMLObject& s = g.AddChild("GainsOnVoidIsas");
    s.AddValue("NumberOfYears", WholeYears(l.VoidIsaYears()));
    AddAmounts(s, {{"TaxDeducted", l.VoidIsaTaxDeducted()}, {"AmountOfGain", l.VoidIsaGains()}});
  }
  if (life.DeficiencyRelief > 0)
    AddAmounts(g, {{"CorrespondingDeficiencyRelief", life.DeficiencyRelief}});
  // The refund received decides for the whole group; the notional tax and the sum of both are not
  // tested separately.
  if (l.SurplusAvcRefundsReceived() > 0)
    AddAmountGroup(g, "SurplusAdditionalVoluntaryContributionsRefunds",
                   {{"AmountReceived", l.SurplusAvcRefundsReceived()},
                    {"NotionalTax", l.SurplusAvcNotionalTax()},
                    {"AmountPlusNotionalTax", l.SurplusAvcRefundsPlusNotionalTax()}});
}

void AddOtherIncome(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "ReceiptOfAnyOtherIncomeEtc");
  TAllOthInc& o = e.AllOthInc();
  // Only the income group depends on an amount above 0. The three loss figures below are passed on
  // regardless, so losses can be reported in a year without such income. The losses used come from
  // the calculator, the other two from the document.
  if (o.AmountAfterTaxDeducted() > 0)
    AddAmountGroup(g, "OtherIncome",
                   {{"AmountAfterTaxDeducted", o.AmountAfterTaxDeducted()},
                    {"TaxDeducted", o.TaxDeducted()},
                    {"AmountBeforeTax", o.AmountBeforeTax()}});
  AddAmounts(g, {{"LossesBroughtForward", doc.Income.OtherIncome.LossesBroughtForward},
                 {"LossesUsedThisYear", o.LossesUsedThisYear()},
                 {"LossesCarriedForward", doc.Income.OtherIncome.LossesCarriedForward}});
}

// Writes three groups of the same five steps: payments made, used earlier, carried back, brought
// back and relief claimed. The two remaining contribution figures stand directly in the section,
// outside those groups.
void AddPensionContributions(TXMLObject& form, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "ClaimForReliefOfPensionContribution");
  TPenCont& p = e.PenCont();
  AddAmountGroup(g, "RetirementAnnuityContracts",
                 {{"PaymentsMade", p.RetirementAnnuityPaymentsMade()},
                  {"PaymentsUsedInEarlierYears", p.RetirementAnnuityUsedInEarlierYears()},
                  {"PaymentsNowToBeCarriedBack", p.RetirementAnnuityCarriedBack()},
                  {"PaymentsBroughtBack", p.RetirementAnnuityBroughtBack()},
                  {"ReliefClaimed", p.RetirementAnnuityReliefClaimed()}});
  // This group says "PaymentsUsedInAnEarlierYear" where the other two say
  // "PaymentsUsedInEarlierYears". Folding the three lists into one shared set of names would
  // therefore change the output.
  AddAmountGroup(g, "SelfEmploymentContributionsToPersonalPensionPlans",
                 {{"PaymentsMade", p.SelfEmployedPensionPaymentsMade()},
                  {"PaymentsUsedInAnEarlierYear", p.SelfEmployedPensionUsedInEarlierYear()},
                  {"PaymentsNowToBeCarriedBack", p.SelfEmployedPensionCarriedBack()},
                  {"PaymentsBroughtBack", p.SelfEmployedPensionBroughtBack()},
                  {"ReliefClaimed", p.SelfEmployedPensionReliefClaimed()}});
  AddAmountGroup(g, "EmployeeContributionsToPersonalPensionPlans",
                 {{"PaymentsMade", p.EmployeePensionPaymentsMade()},
                  {"PaymentsUsedInEarlierYears", p.EmployeePensionUsedInEarlierYear()},
                  {"PaymentsNowToBeCarriedBack", p.EmployeePensionCarriedBack()},
                  {"PaymentsBroughtBack", p.EmployeePensionBroughtBack()},
                  {"ReliefClaimed", p.EmployeePensionReliefClaimed()}});
  AddAmounts(g, {{"AmountOfContributionsToEmployersSchemesNotDeductedAtSource",
                  p.EmployerSchemeContributionsNotDeducted()},
                 {"GrossAmountOfFreeStandingAdditionalVoluntaryContributions",
                  p.FreeStandingAvcGross()}});
}

// Collects one flat list of reliefs from several places: training payments and gifts of
// investments are read from the document as entered, while the rest are asked of four different
// calculators.
void AddReliefs(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "ClaimForAnyOfTheFollowingReliefs");
  const TOutOther& other = doc.Outgoings.Other;
  TOthouts& o = e.Othouts();
  AddAmounts(g, {{"PaymentsYouMadeForVocationalTrainining", other.VocationalTrainingPayments},
                 {"InterestOnQualifyingLoans", e.Loans().InterestOnQualifyingLoans()},
                 {"AlimonyOrMaintenancePayments", e.RRALLOWS().MaintenanceRelief()},
                 {"SubscriptionsForVentureCapitalTrustShares", o.VctSubscriptions()},
                 {"SubscriptionsUnderTheEnterpriseInvestmentScheme", o.EisSubscriptions()},
                 {"GiftAid", o.GiftAidAndCovenants()},
                 {"GiftsOfQualifyingInvestmentsToCharities", other.GiftsOfInvestments},
                 {"PostCessationExpensesEtc", o.PostCessationExpensesEtc()},
                 {"Annuities", o.QualifyingAnnuityPayments()},
                 {"PaymentsToATradeUnionOrFriendlySociety", o.TradeUnionDeathBenefitRelief()},
                 {"WidowsAndOrphansScheme", e.TOTTAX().WidowsAndOrphansRelief()},
                 {"ReliefOnRedemptionOfBonusSharesEtc", o.QualifyingDistributionsOnRedemption()}});
}

// A date the married couple's allowance test passes: not later than C21,
// where a date that is not valid counts as day 0 and so passes, written empty.
bool BornByC21(const std::string& date, const TFiscora& e) {
  TDate day = ZeroDate;
  // The day is set back to ZeroDate on failure, so whatever a failed conversion may have left in
  // it cannot reach the comparison.
  if (!IsValidDate(date) || !TryStrToDate(date, day)) day = ZeroDate;
  return day <= e.Varia().C21;
}

// Writes the dates of birth into one group and the marriage details into a second, whose name and
// elements depend on who is filing. The caller has already checked that the allowance can be
// claimed. The first group is added even if neither date passes the test.
void AddMarriedCouples(TXMLObject& g, const TTaxDocument& doc, TFiscora& e) {
  const TPersonalDetails& p = doc.PersonalDetails;
  const TMarriedAll& m = doc.Allowances.Married;
  TXMLObject& mca = g.AddChild("MarriedCouplesAllowance");
  if (BornByC21(p.DateOfBirth, e)) mca.AddValue("DateOfBirth", XmlDateText(p.DateOfBirth));
  if (BornByC21(p.SpouseDateOfBirth, e))
    mca.AddValue("SpousesDateOfBirth", XmlDateText(p.SpouseDateOfBirth));
  // Any value other than 1, an unset one included, takes the woman's branch.
  if (p.Male == 1) {
    TXMLObject& man = g.AddChild("MarriedCouplesAllowanceMan");
    man.AddValue("WifesFullName", m.SpouseName);
    man.AddValue("DateOfMarriage", XmlDateText(m.MarriageDate));
    man.AddValue("SharedMCA", IntToYN(m.DividedEqually));
    // "Wife" means the spouse here but the filer in the other branch, so this answer is read from
    // AllToSpouse and the one below from AllToYou. Using the same field in both would reverse the
    // meaning in one of them.
    man.AddValue("MCAAllocatedToWife", IntToYN(m.AllToSpouse));
    man.AddValue("DateOfBirthOfFormerWife", XmlDateText(m.PreviousWifeBirthDate));
  } else {
    TXMLObject& woman = g.AddChild("MarriedCouplesAllowanceWoman");
    woman.AddValue("ShardMCA", IntToYN(m.DividedEqually));
    woman.AddValue("MCAAllocatedToWife", IntToYN(m.AllToYou));
    woman.AddValue("HusbandsFullName", m.SpouseName);
    woman.AddValue("DateOfMarriage", XmlDateText(m.MarriageDate));
  }
}

// Settles whether surplus allowances go to the spouse, come from the spouse, or neither. Each path
// writes both tick elements exactly once, so an early return must not skip one of them.
void AddSurplusTransfer(TXMLObject& g, const TTaxDocument& doc, TFiscora& e) {
  const TAllowances& a = doc.Allowances;
  // Giving away either surplus rules out receiving: the second tick is "N" and the engine's
  // surplus figures are not consulted.
  if (a.Married.SurplusToSpouse == 1 || a.Blind.SurplusToSpouse == 1) {
    g.AddValue("SpouseToHaveYourUnusedAllowances", "Y");
    g.AddValue("TickIfYouWantToHaveYourSpousesUnusedAllowances", "N");
    return;
  }
  g.AddValue("SpouseToHaveYourUnusedAllowances", "N");
  const double blind = e.ALLOWS().BlindPersonsSurplusAllowance();
  const double married = e.RRALLOWS().MarriedCouplesSurplusAllowance();
  // Both amounts must be 0 or less for the answer to be "N". With 0 for blind and 150 for married,
  // the tick below is "Y" and only the married couple's amount follows.
  if (blind <= 0 && married <= 0) {
    g.AddValue("TickIfYouWantToHaveYourSpousesUnusedAllowances", "N");
    return;
  }
  g.AddValue("TickIfYouWantToHaveYourSpousesUnusedAllowances", "Y");
  if (blind > 0) AddAmounts(g, {{"BlindPersonsSurplusAllowance", blind}});
  if (married > 0) AddAmounts(g, {{"MarriedCouplesSurplusAllowance", married}});
}

void AddAllowances(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  TXMLObject& g = AddTickedGroup(form, "DoYouWantToClaimAnyOfTheFollowingAllowances");
  const TBlindAll& blind = doc.Allowances.Blind;
  // Either a registration date or an authority is enough to add the group; the one not entered is
  // then still passed on, empty.
  if (!blind.RegistrationDate.empty() || !blind.Authority.empty()) {
    TXMLObject& b = g.AddChild("BlindPersonsAllowance");
    b.AddValue("DateOfRegistration", XmlDateText(blind.RegistrationDate));
    b.AddValue("LocalAuthority", blind.Authority);
  }
  if (e.RRALLOWS().CanClaimMarriedCouplesAllowance()) AddMarriedCouples(g, doc, e);
  // The calculator's amount only decides whether the element is there; what is written is the
  // husband's date of death.
  if (e.RRALLOWS().WidowsBereavementAllowance() > 0)
    g.AddValue("WidowsBereavementAllowance", XmlDateText(doc.Allowances.Widows.HusbandDeathDate));
  // Runs whatever was claimed above, so the transfer ticks are part of every allowances section.
  AddSurplusTransfer(g, doc, e);
}

void AddCalculation(TXMLObject& form, TFiscora& e) {
  // The answer is fixed at "N" instead of left to the helper's default tick, as every other ticked
  // group here does.
  TXMLObject& g = AddTickedGroup(form, "DoYouWantIRToCalculateYourTax", "N");
  TSUM& s = e.SUM();
  AddAmounts(g, {{"UnpaidTaxForEarlierYearsIncludedInPAYECode", s.EarlierYearsTaxInPAYECode()},
                 {"TaxDueIncludedInPAYECodeForLaterYear", s.TaxDueInLaterYearPAYECode()},
                 {"StudentLoanRepaymentDue", s.StudentLoanRepaymentDue()}});
  g.AddValue("TotalTaxDue", AmountText(s.TotalTaxDue()));
  AddAmounts(g, {{"UnpaidTaxForEarlierYears", s.UnpaidTaxForEarlierYears()}});
  // Only the sign of the figure is reported: an overpayment of 120 gives "Y", and the 120 itself
  // is not written in this section.
  g.AddValue("OverpaidTaxForEarlierYears", BoolToYN(s.OverpaidTaxForEarlierYears() > 0));
  g.AddValue("YourFirstPaymentOnAccountForNextYear", AmountText(e.PAY().FirstPaymentOnAccount()));
  g.AddValue("TickIfYouAreMakingAClaimToReduceYourPaymentsOnAccount",
             BoolToYN(e.PAY().ClaimToReducePaymentsOnAccount()));
  // Reduced to Y/N here as well; AddFurtherInformation writes the amount itself as a line of text.
  g.AddValue("TickIfReclaimingTaxNow", BoolToYN(e.CarryBack().TaxReclaimingNow() > 0));
}

// Writes the claim purely from the document, without the engine. The bank, cheque and nominee
// answers are independent fields, and nothing here makes them exclude one another.
void AddRepayment(TXMLObject& form, const TTaxDocument& doc) {
  TXMLObject& g = AddTickedGroup(form, "ClaimRepayment");
  const TTaxRefund& r = doc.OtherInformation.Refund;
  g.AddValue("RepaymentToYouBankOrBuildingSoc", IntToYN(r.SendToBank));
  g.AddValue("RepaymentToYouCheque", IntToYN(r.SendToYou));
  g.AddValue("ShouldTheRepaymentBeSentToNominee", IntToYN(r.SendToNominee));
  g.AddValue("NameOfBankOrBuildingSociety", r.BankName);
  g.AddValue("BranchSortCode", StripChars(r.SortCode, ReferenceChars));
  g.AddValue("AccountNumber", StripChars(r.AccountNumber, ReferenceChars));
  g.AddValue("NameOfAccount", r.AccountName);
  g.AddValue("BuildingSocietyReference", r.BuildingSocietyRef);
  g.AddValue("TickBoxAgentIsNominee", IntToYN(r.NomineeIsAgent));
  g.AddValue("AgentsReferenceForYou", r.AgentRefForYou);
  // The nominee's name and address follow only when the repayment goes to a nominee. All the
  // elements above, the agent tick included, are written in either case.
  if (r.SendToNominee != 1) return;
  g.AddValue("IAuthorise", r.NomineeName);
  TXMLObject& address = g.AddChild("NomineeAddress");
  AddAddressLines(address, r.NomineeAddress);
  address.AddValue("Postcode", r.NomineePostcode);
}

void AddOtherPersonalDetails(TXMLObject& form, const TTaxDocument& doc) {
  const TPersonalDetails& p = doc.PersonalDetails;
  TXMLObject& g = form.AddChild("OtherPersonalDetails");
  g.AddValue("YourTelephoneNumber", StripChars(p.Telephone, TelephoneChars));
  g.AddValue("YourAgentsTelephoneNo", StripChars(p.AgentPhone, TelephoneChars));
  const TStringList& agent = p.AgentAddress;
  // The first line of the agent's address serves as the agent's name, and an empty list gives an
  // empty name.
  g.AddValue("AgentsName", agent.Count() > 0 ? agent[0] : "");
  std::string address;
  for (int i = 1; i < agent.Count() && i < 6; ++i) address += agent[i];
  g.AddValue("AgentsAddress", address);
  AddForeNames(g, p);
  g.AddValue("DateOfBirth", XmlDateText(p.DateOfBirth));
  g.AddValue("NINO", StripChars(p.NINumber, ReferenceChars));
}

void AddFurtherInformation(TXMLObject& form, const TTaxDocument& doc, TFiscora& e) {
  const TTaxOtherMatters& m = doc.OtherInformation.OtherMatters;
  TXMLObject& g = form.AddChild("FurtherInformation");
  g.AddValue("ExpectToReceiveANewPension", IntToYN(m.NewPension));
  // The element asks the opposite of the stored field, hence the swapped letters: 1, meaning
  // collect through the code, gives "N", and every other value gives "Y".
  g.AddValue("DoNotWantAnyUnpaidTax", m.CollectThroughCode == 1 ? "N" : "Y");
  g.AddValue("TaxReturnContainsProvisionalFigures", IntToYN(m.FiguresNotFinal));
  g.AddValue("ReliefClaimedNowForCertainLosses", IntToYN(doc.OtherInformation.ClaimLossRelief));
  g.AddValue("PostCessationReceiptsEtc", IntToYN(m.ClaimOtherReliefs));
  TXMLObject& info = g.AddChild("AdditionalInformationMainReturnOtherInfo");
  // The user's own text goes in first, so the fixed lines added below always come after it.
  AddFreeTextLines(info, m.AdditionalInfo);
  // The two fixed lines are plain values, escaped by the writer like any other.
  const double reclaiming = e.CarryBack().TaxReclaimingNow();
  if (reclaiming > 0)
    info.AddValue("Line", "2001 to 2002 Tax reclaiming now is " + AmountTextOrBlank(reclaiming));
  // The relief has no element of its own in this group; it is reported in words, and only when
  // above 0.
  if (m.ExtraRelief > 0)
    info.AddValue("Line",
                  "Extra reliefs being claimed (re 23.5) = " + AmountTextOrBlank(m.ExtraRelief));
  g.AddValue("Capacity", doc.PersonalDetails.Capacity);
}

}  // namespace

// Adds the form to the return and fills it section by section. Moving a call moves its elements in
// the message. The engine is passed on as a non-const reference because its answers and
// calculators are reached through non-const methods.
void AddMainReturnForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  TXMLObject& form = sa100.AddChild("MainReturnForm");
  // The parentheses around engine.*a.Answer are required, since a call binds more tightly than the
  // .* operator.
  for (const TStep2Answer& a : Step2Answers) form.AddValue(a.Name, BoolToYN((engine.*a.Answer)()));
  if (engine.IncomeFromUKSavingsAndInvestments()) AddSavings(form, engine);
  if (engine.ReceiptOfUKPensionEtc()) AddPensions(form, document, engine);
  if (engine.ReceiptOfGainsOrRefunds()) AddGains(form, document, engine);
  if (engine.ReceiptOfAnyOtherIncomeEtc()) AddOtherIncome(form, document, engine);
  if (engine.ClaimForReliefOfPensionContribution()) AddPensionContributions(form, engine);
  if (engine.ClaimForAnyOfTheFollowingReliefs()) AddReliefs(form, document, engine);
  if (engine.DoYouWantToClaimAnyOfTheFollowingAllowances()) AddAllowances(form, document, engine);
  // This section is a bare tick with no amounts; the repayment due is written by AddCalculation.
  if (engine.AreYouLiableToMakeStudentLoanRepayments())
    AddTickedGroup(form, "AreYouLiableToMakeStudentLoanRepayments");
  AddCalculation(form, engine);
  if (engine.ClaimRepayment()) AddRepayment(form, document);
  if (engine.TaxRefunded())
    AddAmounts(AddTickedGroup(form, "TaxRefunded"), {{"AmountOfRefund", engine.SUM().TaxRefunded()}});
  // The one section switched on by a field of the document instead of an answer from the engine.
  // Nothing is added inside it.
  if (document.PersonalDetails.DetailsIncorrect == 1)
    AddTickedGroup(form, "AreYourDetailsOnTheFrontOfTheFormWrong");
  AddOtherPersonalDetails(form, document);
  AddFurtherInformation(form, document, engine);
}
