/*
 * Fills one return with share scheme events of several kinds and stages, builds the message body
 * and compares the whole SharesSchemesForm page with its expected text. An event is followed along
 * two paths: its taxable amount goes to a summary box near the top, and its dates, numbers and
 * prices go to an event element further down. Every event has its own company name, so a value
 * that lands under the wrong event shows up as a changed line. Since the full text is compared,
 * the order of elements, the indentation and the blank elements count as much as the values do.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

// Every kind of event in every stage the pages can give it: the events
// follow the boxes, options first, then EMI, all-employee and acquired shares.
TEST(ShareEvents, EveryKindAndStage) {
  TReturnFixture f;
  // The events are written through references into the fixture's own document, so they must all be
  // set before Build is called. Entry [0] of each list is used without an Add, which relies on the
  // list starting out with one entry.
  TShareSchemes& s = f.Document.Income.Employment.ShareSchemes;
  TApprTaxableEvent& cancelled = s.ApprovedEvents[0];
  cancelled.Event = "sr";
  cancelled.Company = "Alpha";
  // Dates are typed day first: 01/02/1998 is 1 February and is expected as 1998-02-01. Day and
  // month differ here, so swapping them would break the comparison.
  cancelled.DateGranted = "01/02/1998";
  cancelled.AmountReceived = 30;
  // The cancellation amount, with no exercise date and no TaxableAmount, puts this event in
  // ApprovedSavingsRelatedCancellation and gives it a CancellationOfOptionSO. The option price
  // paid is left unset and is expected as 0.00 there, whereas the exercise of Beta below leaves
  // the same element blank.
  cancelled.TaxableAmountCancel = 30;
  TDiscTaxableEvent& exercised = s.DiscretionaryEvents[0];
  exercised.Event = "disc";
  exercised.Company = "Beta";
  exercised.ClassOfShare = "Ord";
  exercised.DateGranted = "01/05/1997";
  exercised.DateExercised = "01/06/2000";
  // Share numbers of this kind are expected without decimals, as 200, while the price and market
  // value next to them get two, as 2.00 and 3.00.
  exercised.SharesBought = 200;
  exercised.PricePerShare = 2;
  exercised.MarketValue = 3;
  exercised.TaxableAmount = 200;
  TUnapprTaxableEvent& granted = s.UnapprovedEvents[0];
  granted.Event = "grant";
  granted.Company = "Gamma";
  granted.DateGranted = "10/10/2000";
  granted.NumberGranted = 1000;
  // A grant has its own set of fields. ExercisePrice is expected as OptionPricePerShare 0.50,
  // GrantMarketValue as MarketValue 1.00 and NumberGranted as NumberOfShares 1000.
  granted.ExercisePrice = 0.5;
  granted.GrantMarketValue = 1;
  // GrantTaxableAmount is what the UnapprovedGrant box shows, and its 40 also counts in the page
  // total.
  granted.GrantTaxableAmount = 40;
  granted.AmountPaidForOption = 5;
  // The first unapproved event is complete before Add is called, so nothing here depends on the
  // earlier reference staying valid while the list grows. The same order is kept for the EMI
  // events.
  TUnapprTaxableEvent& untaxed = s.UnapprovedEvents.Add();
  untaxed.Event = "none";
  untaxed.Company = "Delta";
  // With neither dates nor taxable amounts this event belongs to no stage: its ShareOptionEvent
  // holds just the company and the blank class, and no box mentions it. The relief of 7 comes out
  // as a line of the additional information, headed by the company name.
  untaxed.TaxCreditRelief = 7;
  TAcqTaxableEvent& acquired = s.AcquiredEvents[0];
  acquired.Event = "acq";
  acquired.Company = "Eta";
  // This flag selects the FromYourEmployment box and the NumberOfSharesAcquired group. The other
  // two boxes of SharesAcquired are still written, with a blank name and amount and an N.
  acquired.AsPaymentFromJob = 1;
  acquired.DateAcquired = "05/05/2000";
  acquired.NumberOfShares = 50;
  // The expected SharesAcquiredEvent has no market value: for shares received this way only the
  // date and the number appear.
  acquired.MarketValue = 4;
  acquired.TaxableAmount = 200;
  TEnterpriseManagementIncentiveEvent& emi = s.EMIEvents[0];
  emi.Event = "emi";
  emi.Company = "Zeta";
  emi.DateGranted = "01/01/2000";
  emi.DateOfDisqualifyingEvent = "01/07/2000";
  // A fraction survives for EMI shares: 100.5 is expected as 100.50, with two decimals, unlike the
  // whole numbers of the other kinds.
  emi.NumberOfShares = 100.5;
  emi.PricePerShare = 1;
  // The option price and the three market values are 1, 1.5, 2 and 2.5, all different, so that
  // exchanging two of them changes the text.
  emi.MarketValueAtGrant = 1.5;
  emi.MarketValueAtDisqualifyingEvent = 2;
  emi.MarketValueAtExercise = 2.5;
  // The amount is taken as entered, not worked out from the shares: 100.5 shares gaining 2.5 - 1
  // would give 150.75, yet the box shows 50.00.
  emi.TaxableAmount = 50;
  TEnterpriseManagementIncentiveEvent& emiCancelled = s.EMIEvents.Add();
  emiCancelled.Event = "emi2";
  emiCancelled.Company = "Theta";
  emiCancelled.DateGranted = "02/01/2000";
  emiCancelled.PricePerShare = 1;
  emiCancelled.AmountPaidForOption = 3;
  // No AmountReceived is set on this event, so the 60.00 expected in AmountReceivedAtCancellation
  // comes from the taxable amount, as does the 60.00 in the cancellation box.
  emiCancelled.TaxableAmountCancel = 60;
  TApprovedAllEmployeeEvent& plan = s.AllEmployeeEvents[0];
  plan.Event = "plan";
  plan.Company = "Iota";
  plan.DateCeased = "03/03/2001";
  // This plan has a single box and no stages. The value at the date goes to the event element and
  // the taxable amount to the box; both are 700 here.
  plan.MarketValueAtDate = 700;
  plan.NumberOfShares = 70;
  plan.TaxableAmount = 700;
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "SharesSchemesForm");
  // A fatal check, because the pointer is dereferenced in the next statement.
  ASSERT_NE(form, nullptr);
  // The text starts at two tabs because AsText indents the form by its place in the message.
  // TaxableAmount sums the boxes: 30 + 200 + 50 + 60 + 40 + 700 + 200 = 1280, and with nothing
  // already included the final total is the same. The boxes put EMI before the unapproved options,
  // but the event elements put the unapproved ones first, so the two orders must not be merged.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<SharesSchemesForm>",
      "\t\t\t<ShareOptions>",
      "\t\t\t\t<ApprovedSavingsRelatedOptions>",
      "\t\t\t\t\t<ApprovedSavingsRelatedCancellation>",
      "\t\t\t\t\t\t<NameOfCompany>Alpha</NameOfCompany>",
      "\t\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t\t<Amount>30.00</Amount>",
      "\t\t\t\t\t</ApprovedSavingsRelatedCancellation>",
      "\t\t\t\t</ApprovedSavingsRelatedOptions>",
      "\t\t\t\t<ApprovedDiscretionaryOptions>",
      "\t\t\t\t\t<ApprovedDiscretionaryExercise>",
      "\t\t\t\t\t\t<NameOfCompany>Beta</NameOfCompany>",
      "\t\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t\t<Amount>200.00</Amount>",
      "\t\t\t\t\t</ApprovedDiscretionaryExercise>",
      "\t\t\t\t</ApprovedDiscretionaryOptions>",
      "\t\t\t\t<EnterpriseManagementIncentiveOptions>",
      "\t\t\t\t\t<EnterpriseManagementIncentiveExercise>",
      "\t\t\t\t\t\t<NameOfCompany>Zeta</NameOfCompany>",
      "\t\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t\t<Amount>50.00</Amount>",
      "\t\t\t\t\t</EnterpriseManagementIncentiveExercise>",
      "\t\t\t\t\t<EnterpriseManagementIncentiveCancellation>",
      "\t\t\t\t\t\t<NameOfCompany>Theta</NameOfCompany>",
      "\t\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t\t<Amount>60.00</Amount>",
      "\t\t\t\t\t</EnterpriseManagementIncentiveCancellation>",
      "\t\t\t\t</EnterpriseManagementIncentiveOptions>",
      "\t\t\t\t<UnapprovedShareOptions>",
      "\t\t\t\t\t<UnapprovedGrant>",
      "\t\t\t\t\t\t<NameOfCompany>Gamma</NameOfCompany>",
      "\t\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t\t<Amount>40.00</Amount>",
      "\t\t\t\t\t</UnapprovedGrant>",
      "\t\t\t\t</UnapprovedShareOptions>",
      "\t\t\t</ShareOptions>",
      "\t\t\t<ApprovedAllEmployeeSharePlan>",
      "\t\t\t\t<NameOfCompany>Iota</NameOfCompany>",
      "\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t<Amount>700.00</Amount>",
      "\t\t\t</ApprovedAllEmployeeSharePlan>",
      "\t\t\t<SharesAcquired>",
      "\t\t\t\t<FromYourEmployment>",
      "\t\t\t\t\t<NameOfCompany>Eta</NameOfCompany>",
      "\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t<Amount>200.00</Amount>",
      "\t\t\t\t</FromYourEmployment>",
      "\t\t\t\t<AsBenefits>",
      "\t\t\t\t\t<NameOfCompany></NameOfCompany>",
      "\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t<Amount></Amount>",
      "\t\t\t\t</AsBenefits>",
      "\t\t\t\t<PostAcquisitionCharges>",
      "\t\t\t\t\t<NameOfCompany></NameOfCompany>",
      "\t\t\t\t\t<UnquotedShares>N</UnquotedShares>",
      "\t\t\t\t\t<Amount></Amount>",
      "\t\t\t\t</PostAcquisitionCharges>",
      "\t\t\t\t<TaxableAmount>1280.00</TaxableAmount>",
      "\t\t\t\t<AlreadyIncluded></AlreadyIncluded>",
      "\t\t\t\t<TotalTaxableAmountShareOptions>1280.00</TotalTaxableAmountShareOptions>",
      "\t\t\t</SharesAcquired>",
      "\t\t\t<ShareOptionEvent>",
      "\t\t\t\t<NameOfCompany>Alpha</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<CancellationOfOptionSO>",
      "\t\t\t\t\t<DateOfOptionGrant>1998-02-01</DateOfOptionGrant>",
      "\t\t\t\t\t<AmountPaidForOption>0.00</AmountPaidForOption>",
      "\t\t\t\t\t<AmountReceivedAtCancellation>30.00</AmountReceivedAtCancellation>",
      "\t\t\t\t</CancellationOfOptionSO>",
      "\t\t\t</ShareOptionEvent>",
      "\t\t\t<ShareOptionEvent>",
      "\t\t\t\t<NameOfCompany>Beta</NameOfCompany>",
      "\t\t\t\t<ClassOfShare>Ord</ClassOfShare>",
      "\t\t\t\t<ExerciseOfOptionSO>",
      "\t\t\t\t\t<DateOfOptionGrant>1997-05-01</DateOfOptionGrant>",
      "\t\t\t\t\t<DateOfOptionExercise>2000-06-01</DateOfOptionExercise>",
      "\t\t\t\t\t<NumberOfShares>200</NumberOfShares>",
      "\t\t\t\t\t<OptionPricePerShare>2.00</OptionPricePerShare>",
      "\t\t\t\t\t<AmountPaidForOption></AmountPaidForOption>",
      "\t\t\t\t\t<MarketValue>3.00</MarketValue>",
      "\t\t\t\t</ExerciseOfOptionSO>",
      "\t\t\t</ShareOptionEvent>",
      "\t\t\t<ShareOptionEvent>",
      "\t\t\t\t<NameOfCompany>Gamma</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<GrantOfOptionSO>",
      "\t\t\t\t\t<DateOfOptionGrant>2000-10-10</DateOfOptionGrant>",
      "\t\t\t\t\t<NumberOfShares>1000</NumberOfShares>",
      "\t\t\t\t\t<OptionPricePerShare>0.50</OptionPricePerShare>",
      "\t\t\t\t\t<AmountPaidForOption>5.00</AmountPaidForOption>",
      "\t\t\t\t\t<MarketValue>1.00</MarketValue>",
      "\t\t\t\t</GrantOfOptionSO>",
      "\t\t\t</ShareOptionEvent>",
      "\t\t\t<ShareOptionEvent>",
      "\t\t\t\t<NameOfCompany>Delta</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t</ShareOptionEvent>",
      "\t\t\t<EnterpriseManagementIncentiveOptionsEvent>",
      "\t\t\t\t<NameOfCompany>Zeta</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<ExerciseOfOptionEMI>",
      "\t\t\t\t\t<DateOfOptionGrant>2000-01-01</DateOfOptionGrant>",
      "\t\t\t\t\t<DateOfDisqualifyingEvent>2000-07-01</DateOfDisqualifyingEvent>",
      "\t\t\t\t\t<NumberOfShares>100.50</NumberOfShares>",
      "\t\t\t\t\t<OptionPricePerShare>1.00</OptionPricePerShare>",
      "\t\t\t\t\t<AmountPaidForOption></AmountPaidForOption>",
      "\t\t\t\t\t<MarketValueGranted>1.50</MarketValueGranted>",
      "\t\t\t\t\t<MarketValueDisqualifyingEvent>2.00</MarketValueDisqualifyingEvent>",
      "\t\t\t\t\t<MarketValueExercised>2.50</MarketValueExercised>",
      "\t\t\t\t</ExerciseOfOptionEMI>",
      "\t\t\t</EnterpriseManagementIncentiveOptionsEvent>",
      "\t\t\t<EnterpriseManagementIncentiveOptionsEvent>",
      "\t\t\t\t<NameOfCompany>Theta</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<CancellationOfOptionEMI>",
      "\t\t\t\t\t<DateOfOptionGrant>2000-01-02</DateOfOptionGrant>",
      "\t\t\t\t\t<OptionPricePerShare>1.00</OptionPricePerShare>",
      "\t\t\t\t\t<AmountPaidForOption>3.00</AmountPaidForOption>",
      "\t\t\t\t\t<AmountReceivedAtCancellation>60.00</AmountReceivedAtCancellation>",
      "\t\t\t\t</CancellationOfOptionEMI>",
      "\t\t\t</EnterpriseManagementIncentiveOptionsEvent>",
      "\t\t\t<ApprovedAllEmployeeSharePlanEvent>",
      "\t\t\t\t<NameOfCompany>Iota</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<DateSharesCeased>2001-03-03</DateSharesCeased>",
      "\t\t\t\t<MarketValue>700.00</MarketValue>",
      "\t\t\t\t<NumberOfShares>70</NumberOfShares>",
      "\t\t\t</ApprovedAllEmployeeSharePlanEvent>",
      "\t\t\t<SharesAcquiredEvent>",
      "\t\t\t\t<NameOfCompany>Eta</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<NumberOfSharesAcquired>",
      "\t\t\t\t\t<DateSharesAcquired>2000-05-05</DateSharesAcquired>",
      "\t\t\t\t\t<NumberOfShares>50</NumberOfShares>",
      "\t\t\t\t</NumberOfSharesAcquired>",
      "\t\t\t</SharesAcquiredEvent>",
      "\t\t\t<IncomeTaxPaid>",
      "\t\t\t\t<IncomeTaxPaidOnGrantOfYourOption></IncomeTaxPaidOnGrantOfYourOption>",
      "\t\t\t</IncomeTaxPaid>",
      "\t\t\t<AdditionalInformationShares>",
      "\t\t\t\t<Line> - </Line>",
      "\t\t\t\t<Line>Delta - Tax credit relief xx61 7.00</Line>",
      "\t\t\t</AdditionalInformationShares>",
      "\t\t</SharesSchemesForm>",
  }));
  // ReadBack gets the child of the body that holds the page, not just the form compared above.
  ReadBack(body->Children[0]);
}

} // namespace
