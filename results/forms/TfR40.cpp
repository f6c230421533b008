/*
 * Fills the four pages of the repayment claim from the engine's figures and the taxpayer's
 * document. The base form picks the fill method by page number; each method wraps the current
 * LayoutPage in a filler and writes boxes by index, so the numbers start afresh on each page and
 * no method needs another to have run. Much of the work is regrouping: amounts the engine holds
 * apart are added into one box, and income taxed at source is moved out of one sum into another.
 * The two halves of such a move must stay in step.
 */
#include "TfR40.h"

#include "ClaimTexts.h"
#include "engine/Calculators.h"
#include "engine/DateOrNone.h"
#include "engine/DivideByConstant.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

TfR40::TfR40(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  // Start belongs in this constructor's body: it ends by showing page 1, and a virtual call made
  // while the base was still being constructed would not reach the overrides here.
  Start(4, "R40");
}

void TfR40::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPersonalDetails& details = Doc.PersonalDetails;
  TDIVIDENDS& dividends = CalcEngine->DIVIDENDS();
  fill.Text(0, details.AgentReference);
  fill.Text(1, details.TaxReference);
  fill.Lines(2, details.TaxOfficeAddress);
  fill.Text(3, NameAndAddress(details));
  fill.Text(4, ShortDateText(CalcEngine->Varia().C5));
  // Company and unit trust dividends share box 7. Scrip dividends have boxes 10 and 11 to
  // themselves, so adding them here would show them twice.
  fill.Money(7, dividends.UKCompanyDividends() + dividends.UnitTrustDividends());
  fill.Money(8, dividends.TotalTaxCredits());
  fill.Money(10, dividends.ScripDividends());
  fill.Money(11, dividends.ScripNotionalTax());
}

void TfR40::FillPage2() {
  TPageFiller fill(*LayoutPage);
  TFiscora& engine = *CalcEngine;
  TForSandI& foreign = engine.ForSandI();
  TNATSAV& natSav = engine.NATSAV();
  TINTEREST& interest = engine.INTEREST();
  const TForeign& items = Doc.Income.Foreign;
  // Foreign dividends and the dividends of overseas trusts go in one sum.
  auto foreignSum = [&](auto dividendCell, auto trustCell) {
    // The two cells are member function pointers called on the one engine object, each over its
    // own list. With 100 and 50 in the dividend list and 30 in the trust list the box gets 180.
    // The cells passed in must not be overloaded, or their auto parameters could not be deduced.
    return SumOver(items.Dividends, [&](const auto& item) { return (foreign.*dividendCell)(item); }) +
           SumOver(items.TrustDividends, [&](const auto& item) { return (foreign.*trustCell)(item); });
  };
  fill.Money(1, foreignSum(&TForSandI::DividendAmountBeforeTax, &TForSandI::TrustDividendAmountBeforeTax));
  fill.Money(2, foreignSum(&TForSandI::DividendUKTax, &TForSandI::TrustDividendUKTax));
  fill.Money(3, foreignSum(&TForSandI::DividendForeignTax, &TForSandI::TrustDividendForeignTax));
  // Boxes 5, 6 and 7 give the gross, net and tax of the same three sources: first option bonds,
  // bank interest and unit trust interest. A source added to one box has to be added to all three,
  // or the row no longer agrees.
  fill.Money(5, natSav.FirstOptionBondsGross() + interest.InterestFromUKBanksEtcGrossAmountBeforeTax() +
                    interest.UnitTrustInterestGrossAmountBeforeTax());
  fill.Money(6, natSav.FirstOptionBondsNet() + interest.InterestFromUKBanksEtcNet() +
                    interest.UnitTrustInterestAmountAfterTaxDeducted());
  fill.Money(7, natSav.FirstOptionBondsTaxDeducted() + interest.InterestFromUKBanksEtcTaxDeducted() +
                    interest.UnitTrustInterestTaxDeducted());
  // Ordinary account interest is named and shown by itself here, and it is also part of the box 11
  // sum below.
  if (natSav.OrdinaryAccountInterest() > 0) {
    fill.Text(8, "National Savings");
    fill.Tick(9, true);
    fill.Money(20, natSav.OrdinaryAccountInterest());
  }
  // Tax deducted at a rate, divided by that rate, gives the gross amount:
  // C8 for savings, C9 for other income.
  const double c8 = engine.Varia().C8;
  const double c9 = engine.Varia().C9;
  const double savingsTax = interest.OtherIncomeFromUKSavingsTaxDeducted();
  const double otherTax = engine.AllOthInc().TaxDeducted();
  // Savings income that had tax deducted is taken out here and put into box 15 by the same
  // quotient. If the entered gross amounts come to 500 and the tax divided by C8 gives 150, this
  // box keeps 350 of them and box 15 receives the 150. Changing one side alone would drop or
  // double that income.
  fill.Money(11, natSav.OrdinaryAccountInterest() + natSav.CapitalBondsInterest() +
                     natSav.IncomeBondsInterest() + natSav.InvestmentAccountInterest() +
                     natSav.DepositBondInterest() + natSav.PensionersBondInterest() +
                     interest.InterestFromUKBanksEtcGrossEntered() +
                     interest.OtherIncomeFromUKSavingsGrossEntered() -
                     DivideByConstant(savingsTax, c8));
  fill.Money(12, engine.PENSIONS().StateRetirementPension());
  // Both quotients are added here: the savings one removed from box 11 and the other-income one
  // removed from box 18.
  fill.Money(15, engine.SORTINC().EmploymentIncome() + engine.PENSIONS().OtherPensionsGross() +
                     engine.ForOthr().TotalPensionsAmountBeforeTax() +
                     DivideByConstant(savingsTax, c8) + engine.LifeIns().TotalGainsAndRefunds() +
                     DivideByConstant(otherTax, c9));
  TTaxPaid& taxPaid = engine.TaxPaid();
  // This collects the tax that goes with the income in box 15, which is why savingsTax and
  // otherTax enter as the tax itself and not divided by their rates.
  fill.Money(16, taxPaid.PayeTaxDeducted() + taxPaid.MinisterTaxDeducted() +
                     taxPaid.LumpSumTaxDeducted() + taxPaid.PensionTaxDeducted() +
                     engine.ForOthr().TotalPensionsUKTax() + savingsTax +
                     engine.LifeIns().TaxTreatedAsPaid() + engine.LifeIns().SurplusAvcNotionalTax() +
                     otherTax);
  // The entered gross amount still includes the income that had tax deducted, so the part already
  // counted in box 15 comes off first.
  fill.Money(18, engine.AllOthInc().GrossAmountEntered() - DivideByConstant(otherTax, c9) +
                     engine.BENEFITS().TotalTaxableBenefits() + engine.PENSIONS().WidowsPension() +
                     engine.PROPRTY().ProfitForYear() +
                     engine.ForProp().ForeignRentalIncomeTotalTaxableProfitOrLoss() +
                     engine.SORTINC().SelfEmploymentTotal() + engine.SORTINC().PartnershipTotal());
}

void TfR40::FillPage3() {
  TPageFiller fill(*LayoutPage);
  TFiscora& engine = *CalcEngine;
  TTRUSTS& trusts = engine.TRUSTS();
  TEstates& estates = engine.Estates();
  // Boxes 1, 2 and 3 run over the same ten kinds of trust and estate income, as taxable amount,
  // income receivable and tax paid. Keep the three lists of terms matched when a kind is added or
  // removed.
  fill.Money(1, trusts.BasicRateTaxableAmount() + trusts.TrustRateTaxableAmount() +
                    trusts.SavingsRateTaxableAmount() + trusts.DividendRateTaxableAmount() +
                    estates.BasicRateTaxableAmount() + estates.SavingsRateTaxableAmount() +
                    estates.RepayableDividendRateTaxableAmount() +
                    estates.NonRepayableBasicRateTaxableAmount() +
                    estates.NonRepayableSavingsRateTaxableAmount() +
                    estates.NonRepayableDividendRateTaxableAmount());
  fill.Money(2, trusts.BasicRateIncomeReceivable() + trusts.TrustRateIncomeReceivable() +
                    trusts.SavingsRateIncomeReceivable() + trusts.DividendRateIncomeReceivable() +
                    estates.BasicRateIncomeReceivable() + estates.SavingsRateIncomeReceivable() +
                    estates.RepayableDividendRateIncomeReceivable() +
                    estates.NonRepayableBasicRateIncomeReceivable() +
                    estates.NonRepayableSavingsRateIncomeReceivable() +
                    estates.NonRepayableDividendRateIncomeReceivable());
  fill.Money(3, trusts.BasicRateTaxPaid() + trusts.TrustRateTaxPaid() + trusts.SavingsRateTaxPaid() +
                    trusts.DividendRateTaxPaid() + estates.BasicRateTaxPaid() +
                    estates.SavingsRateTaxPaid() + estates.RepayableDividendRateTaxPaid() +
                    estates.NonRepayableBasicRateTaxPaid() + estates.NonRepayableSavingsRateTaxPaid() +
                    estates.NonRepayableDividendRateTaxPaid());
  TOthouts& outgoings = engine.Othouts();
  // Eight separate reliefs end up in this one box, so a single relief cannot be read back from the
  // page.
  fill.Money(5, outgoings.GiftAidPayments() + outgoings.CovenantPayments() +
                    engine.Loans().InterestOnQualifyingLoans() + engine.RRALLOWS().MaintenanceRelief() +
                    outgoings.TradeUnionDeathBenefitRelief() + outgoings.EisSubscriptions() +
                    outgoings.VctSubscriptions() + engine.TOTTAX().WidowsAndOrphansRelief());
  const TPersonalDetails& details = Doc.PersonalDetails;
  // Boxes 6, 7 and 8 are written only when Male is 1; for anyone else they are not touched.
  if (details.Male == 1) {
    fill.Tick(6, engine.RRALLOWS().MarriedCouplesAllowance() > 0);
    if (engine.Married().MarriedInTheYear())
      fill.Text(7, ShortDateText(engine.Married().DateOfMarriage()));
    // The parsed date serves only for the test, and the box gets the text as entered. The zero
    // date is ruled out first because it stands for no date and could otherwise pass as an early
    // birth. A birth exactly on C21 counts.
    const TDate born = DateOrNone(details.SpouseDateOfBirth);
    if (born != ZeroDate && born <= engine.Varia().C21)
      fill.Text(8, details.SpouseDateOfBirth);
  }
  fill.Tick(10, engine.SurpOpt().SurplusMCARelief() > 0);
  if (engine.Wba().IsWidowsBereavementDue()) {
    fill.Tick(16, true);
    fill.Text(17, ShortDateText(engine.Wba().HusbandsDateOfDeath()));
  }
  // The surplus tick in box 21 depends on this outer test too: without an allowance above zero it
  // is not considered.
  if (engine.Blind().RegisteredBlindAllowance() > 0) {
    fill.Tick(18, true);
    fill.Text(19, Doc.Allowances.Blind.RegistrationDate);
    fill.Text(20, Doc.Allowances.Blind.Authority);
    fill.Tick(21, engine.SurpOpt().SurplusBlindAllowance() > 0);
  }
  fill.Tick(22, Doc.Allowances.CTCDue == 1);
}

void TfR40::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TPersonalDetails& details = Doc.PersonalDetails;
  const TTaxRefund& refund = Doc.OtherInformation.Refund;
  fill.Tick(0, CalcEngine->CGT().AssessableChargeableGains() > 0);
  fill.Text(2, details.DateOfBirth);
  fill.Text(3, details.NINumber);
  // A nominee, when chosen, wins over sending the repayment to the taxpayer.
  if (refund.SendToYou == 1) fill.Tick(5, true);
  // This must follow the SendToYou test, since it takes back the tick in box 5. With both choices
  // set to 1, box 5 ends unticked and exactly one of boxes 6 and 7 is ticked, by whether the
  // nominee is the agent.
  if (refund.SendToNominee == 1) {
    fill.Tick(5, false);
    fill.Tick(6, refund.NomineeIsAgent == 1);
    fill.Tick(7, refund.NomineeIsAgent != 1);
  }
  fill.Text(8, refund.AccountNumber);
  fill.Text(9, refund.SortCode);
  fill.Text(10, refund.AccountName);
  // Bank name, nominee name and nominee address share one box. The line breaks between them are
  // added even when a part is empty, so the later parts then start lower down.
  fill.Text(11, refund.BankName + "\r\n" + refund.NomineeName + "\r\n" + refund.NomineeAddress.Text());
  fill.Text(12, refund.NomineePostcode);
  // The agent's number stands in only when the taxpayer's own telephone is empty.
  fill.Text(17, details.Telephone.empty() ? details.AgentPhone : details.Telephone);
  fill.Text(18, refund.BuildingSocietyRef);
}
