/*
 * Checks single rules of the share schemes page: when it appears, how events of one kind share a
 * box, what an acquired event keeps, and how long a line of notes may get. Each test changes the
 * fixture's document through Schemes, builds the body once and then looks elements up by name. The
 * elements found belong to the built tree, so each test keeps the body in a local variable while
 * it uses them.
 */
#include "LibXml.h"
#include "MessageLines.h"
#include "ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

TShareSchemes& Schemes(TReturnFixture& f) { return f.Document.Income.Employment.ShareSchemes; }

// The body must contain the page, since the result is a reference into its tree. EXPECT is used
// because the ASSERT macros return without a value and so only compile in void functions.
const TXMLObject& Form(const TXMLObject& body) {
  const TXMLObject* form = body.FindByName("SharesSchemesForm");
  EXPECT_NE(form, nullptr);
  return *form;
}

// Gives the values as the tree holds them, entities included. A form without the element yields an
// empty list, because the loop condition tests the pointer first.
std::vector<std::string> Lines(const TXMLObject& form) {
  std::vector<std::string> lines;
  const TXMLObject* info = form.FindByName("AdditionalInformationShares");
  for (int i = 0; info && i < info->Children.Count(); ++i) lines.push_back(info->Children[i].Value);
  return lines;
}

// A company name alone does not count as an event: Event has to be filled before the page is made.
TEST(SharesSchemesForm, AbsentWithoutAnEventReference) {
  TReturnFixture f;
  Schemes(f).ApprovedEvents[0].Company = "A";
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("SharesSchemesForm"), nullptr);
}

TEST(SharesSchemesForm, AnEventFillingNoBoxLeavesTheGroupsEmpty) {
  TReturnFixture f;
  Schemes(f).ApprovedEvents[0].Event = "R";
  const auto body = f.Build();
  const TXMLObject& form = Form(*body);
  const TXMLObject* options = form.FindByName("ShareOptions");
  ASSERT_NE(options, nullptr);
  // The count is fatal so that the loop below never indexes past the end.
  ASSERT_EQ(options->Children.Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(options->Children[i].HasChildren());
  const TXMLObject* acquired = form.FindByName("SharesAcquired");
  ASSERT_NE(acquired, nullptr);
  for (const char* box : {"FromYourEmployment", "AsBenefits", "PostAcquisitionCharges"}) {
    const TXMLObject* b = acquired->FindByName(box);
    ASSERT_NE(b, nullptr) << box;
    EXPECT_EQ(ValueOf(*b, "NameOfCompany"), "");
    // A box without any event still answers N rather than staying blank.
    EXPECT_EQ(ValueOf(*b, "UnquotedShares"), "N");
  }
  EXPECT_EQ(form.FindByName("ShareOptionEvent"), nullptr);
  // The event's empty company is appended to the " - " line.
  EXPECT_EQ(Lines(form), std::vector<std::string>{" - xx44 "});
}

// Two events of one kind and stage share one box: the amounts are added, 100 + 50 = 150.00, the
// first event names the company, and the second company moves to the additional information.
TEST(SharesSchemesForm, TwoSavingsRelatedExercises) {
  TReturnFixture f;
  TApprTaxableEvent& first = Schemes(f).ApprovedEvents[0];
  first.Event = "one";
  first.Company = "Alpha";
  // Only the first event is unlisted, and the shared box is expected to say Y.
  first.Unlisted = 1;
  first.TaxableAmount = 100;
  first.DateGranted = "01/02/1998";
  first.DateExercised = "03/04/2000";
  // The fraction is dropped by rounding: 1234.4 is expected as 1234.
  first.SharesBought = 1234.4;
  first.PricePerShare = 1.5;
  TApprTaxableEvent& second = Schemes(f).ApprovedEvents.Add();
  second.Event = "two";
  second.Company = "Beta";
  second.TaxableAmount = 50;
  Schemes(f).AdditionalInformation.SetText("Note");
  const auto body = f.Build();
  const TXMLObject& form = Form(*body);
  const TXMLObject* box = form.FindByName("ApprovedSavingsRelatedExercise");
  ASSERT_NE(box, nullptr);
  // FindByName also finds elements deeper down, so the parent is checked to pin the box to the
  // right group.
  EXPECT_EQ(box->Parent->Name, "ApprovedSavingsRelatedOptions");
  EXPECT_EQ(ValueOf(*box, "NameOfCompany"), "Alpha");
  EXPECT_EQ(ValueOf(*box, "UnquotedShares"), "Y");
  EXPECT_EQ(ValueOf(*box, "Amount"), "150.00");
  EXPECT_EQ(form.FindByName("ApprovedSavingsRelatedCancellation"), nullptr);
  // The user's own note comes before the generated line. The extra parentheses keep the macro from
  // splitting its arguments at the comma inside the braces.
  EXPECT_EQ(Lines(form), (std::vector<std::string>{"Note", " - xx44 Beta"}));

  const TXMLObject* event = form.FindByName("ShareOptionEvent");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->AsText(), CrLfLines({
      "\t\t\t<ShareOptionEvent>",
      "\t\t\t\t<NameOfCompany>Alpha</NameOfCompany>",
      "\t\t\t\t<ClassOfShare></ClassOfShare>",
      "\t\t\t\t<ExerciseOfOptionSO>",
      "\t\t\t\t\t<DateOfOptionGrant>1998-02-01</DateOfOptionGrant>",
      "\t\t\t\t\t<DateOfOptionExercise>2000-04-03</DateOfOptionExercise>",
      "\t\t\t\t\t<NumberOfShares>1234</NumberOfShares>",
      "\t\t\t\t\t<OptionPricePerShare>1.50</OptionPricePerShare>",
      "\t\t\t\t\t<AmountPaidForOption></AmountPaidForOption>",
      "\t\t\t\t\t<MarketValue></MarketValue>",
      "\t\t\t\t</ExerciseOfOptionSO>",
      "\t\t\t</ShareOptionEvent>",
  }));
  // The form's text is parsed on its own as a complete document. The elements are not compared;
  // only the success of the parse matters.
  std::vector<TLibXmlElement> elements;
  std::string error;
  EXPECT_TRUE(ReadWithLibXml(form.AsText(), elements, error)) << error;
}

TEST(SharesSchemesForm, AcquiredEventKeepsItsNatureBesideTheCharge) {
  TReturnFixture f;
  TAcqTaxableEvent& e = Schemes(f).AcquiredEvents[0];
  e.Event = "acq";
  e.Company = "Gamma";
  // This flag leads to the PostAcquisitionCharge elements, where an event received as payment from
  // the job gets NumberOfSharesAcquired.
  e.FromSharesOwned = 1;
  e.NumberOfShares = 10;
  e.MarketValue = 20;
  e.Details.SetText("Rights lifted");
  const auto body = f.Build();
  const TXMLObject* event = Form(*body).FindByName("SharesAcquiredEvent");
  ASSERT_NE(event, nullptr);
  const TXMLObject* nature = event->FindByName("NatureOfPostAcquisitionEvent");
  ASSERT_NE(nature, nullptr);
  EXPECT_EQ(nature->Parent, event);
  // The line break at the end comes from the text list, which closes its line even though the text
  // was set without one.
  EXPECT_EQ(nature->Value, "Rights lifted\r\n");
  EXPECT_EQ(ValueOf(*event, "NumberOfSharesPostAcquisitionCharge"), "10");
  EXPECT_EQ(ValueOf(*event, "MarketValuePostAcquisitionCharge"), "20.00");
}

TEST(SharesSchemesForm, AnEightyCharacterNoteWithAnAmpersandStaysWithinEightyAsSent) {
  TReturnFixture f;
  Schemes(f).ApprovedEvents[0].Event = "R";
  Schemes(f).ApprovedEvents[0].Company = "C";
  // The note is 40 + 1 + 39 = 80 characters as typed, but 84 once & has become &amp;, so it cannot
  // stay on one line.
  Schemes(f).AdditionalInformation.SetText(std::string(40, 'a') + "&" + std::string(39, 'b'));
  const auto body = f.Build();
  const TXMLObject* info = Form(*body).FindByName("AdditionalInformationShares");
  ASSERT_NE(info, nullptr);
  std::string joined;
  for (int i = 0; i < info->Children.Count(); ++i) {
    // The size is that of the stored value, already escaped, so the limit of 80 counts the five
    // characters of &amp; and not the one typed.
    EXPECT_LE(info->Children[i].Value.size(), 80u);
    joined += info->Children[i].Value;
  }
  // Joining the lines must give back the text exactly: splitting may neither drop nor add a
  // character, blanks included.
  EXPECT_EQ(joined, std::string(40, 'a') + "&amp;" + std::string(39, 'b') + " - xx44 C");
}

}  // namespace
