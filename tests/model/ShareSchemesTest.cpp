/*
 * Checks the share-scheme section of a tax return from file bytes to fields, back to bytes, and
 * out to the printed export. Tests that need filled events load share-schemes.tax, which holds all
 * six kinds of event, then look at fields, save again or compare the report text; the others start
 * from a new TShareSchemes or a single event. Two different fields decide whether an event counts:
 * its Event text for HasShareSchemeData, its Company for the export. Each test builds its own
 * objects, so none relies on another having run.
 */
#include "DocumentText.h"

#include "model/ShareSchemes.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ShareSchemes : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture object for each test and destroys it afterwards, so this scope
  // spans exactly one test. The expected texts, such as 02/01/2001, depend on the date separator
  // in force.
  TFormatSettingsScope Restore;
};

}  // namespace

// The kinds store similar fields in different orders, so each is checked by name. Neighbouring
// amounts in the fixture differ, and a field filled from the line next to its own shows up as a
// wrong number.
TEST_F(ShareSchemes, AnEventOfEachKindIsReadInItsOwnLayoutAndWrittenBackAsItWas) {
  const std::string bytes = Fixture("share-schemes.tax");
  TShareSchemes s;
  ASSERT_TRUE(LoadRecord(s, bytes));

  const TApprTaxableEvent& appr = s.ApprovedEvents[0];
  EXPECT_EQ(appr.Event, "SAYE 1995");
  EXPECT_EQ(appr.DateExercised, "02/01/2001");
  // The export prints no line for this amount, nor for the 22 of the discretionary event, so a
  // mix-up here would not show in the report test below.
  EXPECT_EQ(appr.TaxableAmountCancel, 11);
  EXPECT_EQ(appr.EnteredElsewhere, 250);
  EXPECT_EQ(appr.AmountPaidForOption, 12);

  const TDiscTaxableEvent& disc = s.DiscretionaryEvents[0];
  EXPECT_EQ(disc.Unlisted, 1);
  EXPECT_EQ(disc.TaxableAmountCancel, 22);
  EXPECT_EQ(disc.AmountPaidForOption, 10);  // stored after the cancellation amount
  EXPECT_EQ(disc.EnteredElsewhere, 20);

  const TUnapprTaxableEvent& unappr = s.UnapprovedEvents[0];
  EXPECT_EQ(unappr.TaxCreditRelief, 6);
  EXPECT_EQ(unappr.GrantTaxableAmount, 100);
  // An unset date is not an empty string: it is this ten-character picture, two blanks, two blanks
  // and four blanks around the separators. The export prints it as it is.
  EXPECT_EQ(unappr.DateExercised, "  /  /    ");
  EXPECT_EQ(unappr.EnteredElsewhere, 35);
  EXPECT_EQ(unappr.AmountReceived, 36);
  EXPECT_EQ(unappr.IncomeTaxAlreadyPaid, 38);

  const TAcqTaxableEvent& acq = s.AcquiredEvents[0];
  EXPECT_EQ(acq.AsBenefitFromJob, 1);
  EXPECT_EQ(acq.DateAcquired, "03/03/2001");
  EXPECT_EQ(acq.EnteredElsewhere, 42);
  EXPECT_EQ(acq.Details, (TStringList{"Given at the AGM", "as a long-service award"}));

  const TEnterpriseManagementIncentiveEvent& emi = s.EMIEvents[0];
  EXPECT_EQ(emi.CancellationFlag, 1);
  // A reserved value has no line in the export but still has to be loaded, because saving must put
  // the same line back.
  EXPECT_EQ(emi.ReservedNumber2, 7);
  EXPECT_EQ(emi.DateOfDisqualifyingEvent, "15/01/2001");
  // EXPECT_EQ on a double is an exact comparison, so the text in the file has to be parsed to the
  // very double that the literal 0.4 gives.
  EXPECT_EQ(emi.MarketValueAtExercise, 0.4);
  EXPECT_EQ(emi.EnteredElsewhere, 55);

  const TApprovedAllEmployeeEvent& all = s.AllEmployeeEvents[0];
  EXPECT_EQ(all.DateCeased, "20/02/2001");
  EXPECT_EQ(all.MarketValueAtDate, 61);
  EXPECT_EQ(all.EnteredElsewhere, 64);
  EXPECT_EQ(s.AdditionalInformation, (TStringList{"Approved scheme shares"}));

  // The byte comparison also covers the lines that no check above names: any field dropped,
  // reordered or formatted differently on saving breaks it.
  EXPECT_EQ(SavedRecord(s), bytes);
}

TEST_F(ShareSchemes, TwoKindsKeepATagLineOfAnyLengthAndTheOthersItsFirst255Characters) {
  // The tag is 302 characters long, 300 between two brackets, which puts it well past the 255 that
  // some kinds keep.
  const std::string longTag = "[" + std::string(300, 'x') + "]";
  std::string bytes = Fixture("share-schemes.tax");
  // Both tags must be in the fixture: find would otherwise give npos, and replace throws
  // std::out_of_range for that position.
  for (const char* tag : {"[Discretionary taxable event]", "[Unapproved taxable event]"})
    bytes.replace(bytes.find(tag), std::string(tag).size(), longTag);
  TShareSchemes s;
  ASSERT_TRUE(LoadRecord(s, bytes));
  EXPECT_EQ(s.DiscretionaryEvents[0].Tag, longTag);
  EXPECT_EQ(s.UnapprovedEvents[0].Tag, longTag);

  // Cut as it always was, the tag has lost its "]": what is saved so still
  // loads, and saves the same again.
  for (const char* tag : {"[Approved taxable event]", "[All Employee Event]"}) {
    // Each round starts from the untouched fixture, so just one tag is overlong and a failure
    // belongs to the kind named in the message.
    std::string changed = Fixture("share-schemes.tax");
    changed.replace(changed.find(tag), std::string(tag).size(), longTag);
    TShareSchemes cut;
    ASSERT_TRUE(LoadRecord(cut, changed)) << tag;
    const std::string saved = SavedRecord(cut);
    // The first 255 characters are the "[" and 254 times "x". Looking for them with the line end
    // directly behind shows that the cut falls exactly there: a longer tag would have another "x"
    // in that place, and a shorter one would not match.
    EXPECT_NE(saved.find(longTag.substr(0, 255) + "\r\n"), std::string::npos) << tag;
    // The first save differs from what was loaded, as the tag got shorter. From then on nothing
    // may change, so the second save is compared with the first and not with the input.
    TShareSchemes again;
    ASSERT_TRUE(LoadRecord(again, saved)) << tag;
    EXPECT_EQ(SavedRecord(again), saved) << tag;
  }
}

// The Event text alone decides. A company without one does not count, and an Event text counts
// without a company, which is the reverse of the rule that the export follows.
TEST_F(ShareSchemes, HasShareSchemeDataWhenAnyEventHasAReference) {
  struct Case {
    const char* Name;
    void (*Fill)(TShareSchemes&);
    bool Expected;
  };
  // A new TShareSchemes already holds one blank event of each kind, so Current() can be filled at
  // once and Add() makes the second. In the all-employee case the first event stays blank, which
  // shows that the search does not stop at index 0.
  const Case cases[] = {
      {"new", [](TShareSchemes&) {}, false},
      {"a company but no reference",
       [](TShareSchemes& s) { s.ApprovedEvents.Current().Company = "Acme plc"; }, false},
      {"an approved reference without a company",
       [](TShareSchemes& s) { s.ApprovedEvents.Current().Event = "SAYE"; }, true},
      {"the second all-employee event",
       [](TShareSchemes& s) { s.AllEmployeeEvents.Add().Event = "Plan"; }, true},
      {"an EMI reference", [](TShareSchemes& s) { s.EMIEvents.Current().Event = "EMI"; }, true},
  };
  for (const auto& c : cases) {
    TShareSchemes s;
    c.Fill(s);
    EXPECT_EQ(s.HasShareSchemeData(), c.Expected) << c.Name;
  }
}

TEST_F(ShareSchemes, TheExportHoldsTheEventsThatNameACompany) {
  TShareSchemes s;
  ASSERT_TRUE(LoadRecord(s, Fixture("share-schemes.tax")));
  // This event has an Event text but no company. If it were exported, it would show up between the
  // approved and the discretionary event in the text below.
  s.ApprovedEvents.Add().Event = "No company yet";
  // The whole text is compared, so spacing and order count too. Amounts get two decimals, as 0.4
  // becomes 0.40. The unapproved event prints its grant, exercise and cancellation blocks
  // together, even with a blank exercise date, and the EMI event runs straight into the next
  // heading without the empty line that follows the four events before it.
  EXPECT_EQ(ReportText(s),
            CrLf({"SHARE SCHEMES DETAILS",
                  "------------------",
                  "",
                  "Approved taxable event",
                  "----------------------",
                  "Event               : SAYE 1995",
                  "Company             : Acme plc",
                  "Class of share      : Ordinary 10p",
                  "Shares listed",
                  "Date granted        : 01/12/1995",
                  "Amount paid for grant  : 12.00",
                  "Date exercised      : 02/01/2001",
                  "Number bought       : 1000.00",
                  "Price per share     : 1.50",
                  "Market value        : 3.25",
                  "Taxable amount      : 1750.00",
                  "Amount received for",
                  "cancellation/release: 0.00",
                  "Entered elsewhere   : 250.00",
                  "",
                  "Discretionary taxable event",
                  "---------------------------",
                  "Event               : Exec 1997",
                  "Company             : Acme plc",
                  "Class of share      : Ordinary 10p",
                  "Shares unlisted",
                  "Amount paid for opt.: 10.00",
                  "Date granted        : 15/06/1997",
                  "Date exercised      : 16/06/2000",
                  "Number bought       : 2000.00",
                  "Price per share     : 2.00",
                  "Market value        : 4.00",
                  "Taxable amount      : 4000.00",
                  "Amount received for",
                  "cancellation/release: 21.00",
                  "Entered elsewhere   : 20.00",
                  "",
                  "Unapproved taxable event",
                  "------------------------",
                  "Event               : Unapproved 1999",
                  "Company             : Bolt Ltd",
                  "Class of share      : A shares",
                  "Shares unlisted",
                  "Date granted        : 01/07/1999",
                  "Amount paid for opt.: 5.00",
                  "Tax credit relief   : 6.00",
                  "If event grant of an option - ",
                  "    Number granted       : 500.00",
                  "    Exercise price       : 1.00",
                  "    Market value         : 1.20",
                  "    Taxable amount       : 100.00",
                  "",
                  "If event on exercise of an option - ",
                  "    Date exercised      :   /  /    ",
                  "    Number bought       : 31.00",
                  "    Price per share     : 32.00",
                  "    Market value        : 33.00",
                  "    Taxable amount      : 34.00",
                  "    Entered elsewhere   : 35.00",
                  "",
                  "If event on cancellation/release of an option - ",
                  "    Amount received for",
                  "    cancellation/release: 36.00",
                  "Income tax already paid : 38.00",
                  "",
                  "Acquired taxable event",
                  "----------------------",
                  "Event               : Bonus shares",
                  "Company             : Acme plc",
                  "Class of share      : Ordinary 10p",
                  "Shares listed",
                  "Acquired as benefit from job",
                  "Date acquired       : 03/03/2001",
                  "Number of shares    : 100.00",
                  "Amount per share    : 41.00",
                  "Market value        : 3.10",
                  "Taxable amount      : 310.00",
                  "Entered elsewhere   : 42.00",
                  "Details :-",
                  "Given at the AGM",
                  "as a long-service award",
                  "",
                  "Enterprise managment incentive event",
                  "------------------------------------",
                  "Event               : EMI 2000",
                  "Company             : Start-up Ltd",
                  "Class of share      : Ordinary 1p",
                  "Shares unlisted",
                  "Amount paid for option  : 51.00",
                  "Arose on cancellation/release",
                  "Amount received for cancellation release  : 52.00",
                  "Taxable amount                            : 53.00",
                  "Date of disqualifying event : 15/01/2001",
                  "Number of shares : 5000.00",
                  "Exercise price/option per share : 0.10",
                  "Market value at date option granted : 0.20",
                  "Market value at date of disqualifying event : 0.30",
                  "Market value at date exercised : 0.40",
                  "Taxable amount : 54.00",
                  "Amount entered elsewhere : 55.00",
                  "All employee share plan event",
                  "-----------------------------",
                  "Event               : Share plan 2000",
                  "Company             : Acme plc",
                  "Class of share      : Partnership shares",
                  "Shares listed",
                  "Date ceased to be subject to plan : 20/02/2001",
                  "Number of shares : 62.00",
                  "Market value at date ceased to be subject : 61.00",
                  "Taxable amount : 63.00",
                  "Amount entered elsewhere : 64.00"}));
}

TEST_F(ShareSchemes, AnEMIEventSaysHowItAroseOnlyForFlags0And1) {
  struct Case {
    int Flag;
    bool Cancellation;
    bool Exercise;
  };
  // Flag 2 covers a value that is neither of the two known ones: the report then names no origin
  // at all instead of falling back to one of them.
  const Case cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
  for (const auto& c : cases) {
    TEnterpriseManagementIncentiveEvent emi;
    emi.CancellationFlag = c.Flag;
    const std::string text = ReportText(emi);
    EXPECT_EQ(text.find("Arose on cancellation/release") != std::string::npos, c.Cancellation)
        << c.Flag;
    // The amount received belongs to a cancellation, so its line has to come and go together with
    // the wording checked just above.
    EXPECT_EQ(text.find("Amount received for cancellation release") != std::string::npos,
              c.Cancellation)
        << c.Flag;
    EXPECT_EQ(text.find("Arose on exercise of option") != std::string::npos, c.Exercise)
        << c.Flag;
  }
}

TEST_F(ShareSchemes, AnAcquiredEventWithoutDetailsEndsWithTheHeadingAndAnEmptyLine) {
  TAcqTaxableEvent acq;
  // The heading is printed even when there is nothing under it. CrLf turns the last, empty item
  // into a bare line end, so the expected ending is the heading's line followed by one empty line,
  // the same separator that follows the details in the full export.
  EXPECT_TRUE(ReportText(acq).ends_with(CrLf({"Entered elsewhere   : 0.00", "Details :-", ""})));
}
