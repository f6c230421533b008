/*
 * Resets the taxpayer's record and its non-residence answers, settles the partnership layout while
 * a file is loading, and writes both records to the text export. Loading goes through Io in the
 * header, which calls ApplyLayoutMarker straight after the tag, so the loader knows the layout
 * before it reads the next field. TPersonalDetails::Report ends by calling the non-residence
 * report, whereas its Clear does not touch those answers. Yes/no answers are integers, and the
 * tests here take 1 alone as yes.
 */
#include "PersonalDetails.h"

#include "model/Globals.h"
#include "model/TLoader.h"

namespace {

// The answer line of a No / Yes / Not applicable question; none for any other value.
void Answer(TReport& out, int answer) {
  // The stored code is the index, so the order of the texts must follow the codes 0, 1 and 2. The
  // range test keeps other codes out of the array: 3 or -1 writes no line, and the question
  // printed before it stands without an answer.
  static const char* const answers[] = {"No", "Yes", "Not applicable"};
  if (answer >= 0 && answer <= 2) out.Line(answers[answer]);
}

}  // namespace

// Zero is also the code for "No", so after a reset the three-way questions print "No" and cannot
// be told apart from questions answered that way.
void TNonResidence::Clear() {
  Tag = "[Non-residence]";
  ClaimingNonResidence = DaysInUKInTaxYear = ResidentLastYear = DaysInUKSince95 = 0;
  CountryOfNationality.clear();
  CountryOfResidence.clear();
  ReliefUnderDTA = IncomeForWhichReliefClaimed = 0;
  ClaimUKAllowances = UKAllowancesOtherReason = SplitYearTreatment = 0;
  ArrivalDate.clear();
  DepartureDate.clear();
  ClaimingNotOrdinarilyResident = NotOrdinarilyResidentLastYear = 0;
  IntendToStay = IntendToLiveOutside = 0;
  ClaimingNonDomicile = FullFactsGiven = RelevantChange = DualResident = 0;
  OtherCountryOfResidence.clear();
  ResidentInOtherCountryLastYear = 0;
  DualResidentReliefUnderDTA = DualResidentIncomeForRelief = 0;
  AdditionalInformation.Clear();
}

void TNonResidence::Report(TReport& out) const {
  out.Heading("NON_RESIDENCE DETAILS", '=');
  // Day counts, countries and relief amounts appear only under this claim. The groups further down
  // have tests of their own and can be printed without it.
  if (ClaimingNonResidence == 1) {
    out.Line("Claiming non-residence for tax year");
    out.Line("No. of days spent in the UK during 1998-1999: " + std::to_string(DaysInUKInTaxYear));
    out.Flag(ResidentLastYear, "Resident in the UK for 1997-1998");
    out.Line("No. of days spent in the UK up to 5 April 1999 since 5 April 1995 ");
    out.Line("or, if later, since you orginally left the UK: " + std::to_string(DaysInUKSince95));
    out.Line("Country of nationality: " + CountryOfNationality);
    out.Line("Country of residence  : " + CountryOfResidence);
    out.Money("Amount of relief claimed from UK tax under a double taxation agreement: ",
              ReliefUnderDTA);
    out.Money("Amount of income for which the relief is claimed: ", IncomeForWhichReliefClaimed);
    // The six categories share one stored answer, so the export lists them all and cannot say
    // which one applies.
    if (ClaimUKAllowances == 1) {
      out.Line("Claiming UK allowances as one of : ");
      out.Line("- Commonwealth citizen or EEA national");
      out.Line("- Present or former Crown employee (or widow/widower of one)");
      out.Line("- UK missionary society employee");
      out.Line("- Civil servant in a territory under the protection of the British Crown");
      out.Line("- Resident of the Isle of Man or the Channel Islands");
      out.Line("- Former UK resident of the UK living abroad for health reasons");
    }
    out.Flag(UKAllowancesOtherReason, "Claiming UK allowances for another reason : ");
  }
  if (SplitYearTreatment == 1) {
    out.Line("Claiming split-year treatment");
    out.Line("Date of arrival in UK    : " + ArrivalDate);
    out.Line("Date of departure from UK: " + DepartureDate);
  }
  if (ClaimingNotOrdinarilyResident == 1) {
    out.Line("Claiming to be not ordinarily resident for 1998-1999");
    // One of the two lines is printed in either case: 1 gives the first, and any other value,
    // including the 0 left by Clear, gives the second.
    out.Line(NotOrdinarilyResidentLastYear == 1 ? "Not ordinarily resident for 1997-1998"
                                                : "Ordinarily resident for 1997-1998");
    out.Line("Intended to stay for at least three years:");
    Answer(out, IntendToStay);
    out.Line("Intend to live outside the UK permanently:");
    Answer(out, IntendToLiveOutside);
  }
  if (ClaimingNonDomicile == 1) {
    out.Flag(FullFactsGiven, "Have given the Revenue full facts regarding domicile in the six "
                             "years to 5 April 1999");
    out.Line("Relevant change during 1998-99:");
    Answer(out, RelevantChange);
  }
  if (DualResident == 1) {
    out.Line("Other country in which regarded as resident for 1998-99: " + OtherCountryOfResidence);
    out.Line(ResidentInOtherCountryLastYear == 1
                 ? "Regarded as resident in the other country for 1997-98"
                 : "Not regarded as resident in the other country for 1997-98");
    out.Money("Amount of relief claimed from UK tax under a double taxation agreement",
              DualResidentReliefUnderDTA);
    out.Money("Amount of income for which the relief is claimed", DualResidentIncomeForRelief);
  }
  out.Line();
  // The free text is written whichever claims were made, because it belongs to the whole section
  // and not to one group.
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}

void TPersonalDetails::Clear() {
  Tag = "+[Personal Details]";
  // Going through pointers lets one loop empty all the text fields except Tag, which has its value
  // already. A new string member has to be added to this list, or it keeps its old text after a
  // reset.
  for (std::string* text :
       {&FullName, &Surname, &FirstNames, &Title, &DateOfBirth, &NINumber, &Postcode, &Telephone,
        &SpouseDateOfBirth, &ReservedText, &TaxReference, &DateOfIssue, &AgentPhone,
        &AgentPostcode, &TaxOfficePhone, &Capacity, &AgentReference, &OfficialUse})
    text->clear();
  Address.Clear();
  TaxOfficeAddress.Clear();
  AgentAddress.Clear();
  // Male and Female are separate fields, so a reset has to set both; a cleared record counts as
  // male.
  Male = 1;
  Female = MaritalStatusStart = MaritalStatusEnd = DetailsIncorrect = 0;
}

void TPersonalDetails::ApplyLayoutMarker(TLoader& ar) {
  // The answer is taken before the tag is changed below; taken afterwards it would be true for
  // every file. "+[Personal Details]" gives true, "[Personal Details]" gives false.
  const bool marked = Tag.find('+') != std::string::npos;
  // This is not a member of the record, so it holds the layout of the return loaded last.
  PartnershipLayout = marked;
  ar.SetPartnershipLayout(marked);
  // Only the tag changes here. The loader keeps the unmarked layout for the rest of this load.
  if (!marked) Tag.insert(0, "+");
}

void TPersonalDetails::Report(TReport& out) const {
  out.Heading("PERSONAL DETAILS", '=');
  out.Line("Title             : " + Title);
  out.Line("Surname           : " + Surname);
  out.Line("First names       : " + FirstNames);
  out.Line("Date of birth     : " + DateOfBirth);
  out.Line("N.I. Number       : " + NINumber);
  // The number equals the length of the label, 20 here and 21 for the tax office address; recount
  // it when a label is reworded.
  out.Block("Address           : ", Address, 20);
  out.Line("PostCodee         : " + Postcode);
  out.Line("Telephone         : " + Telephone);
  out.Block("Agent's Address   : ", AgentAddress, 20);
  out.Line(AgentPostcode);
  out.Line("Agent's telephone : " + AgentPhone);
  // The explicit std::string is needed because two character pointers cannot be added. Female is
  // not consulted, so any Male value other than 1 prints "Female".
  out.Line(std::string("Gender            : ") + (Male == 1 ? "Male" : "Female"));
  out.Line();
  out.Heading("Marital status", '-');
  out.Line(" as at 06/04/1999 : " + MaritalStatusName(MaritalStatusStart));
  out.Line(" as at 05/04/2000 : " + MaritalStatusName(MaritalStatusEnd));
  // Status 1 at either end of the year is enough: 0 at the start and 1 at the end still prints the
  // date.
  if (MaritalStatusStart == 1 || MaritalStatusEnd == 1)
    out.Line(" spouse's date of birth  : " + SpouseDateOfBirth);
  if (DetailsIncorrect == 1) {
    out.Line();
    out.Line("Some details on the tax return are incorrect.");
  }
  out.Line();
  out.Heading("Tax office", '-');
  out.Line("Tax reference      : " + TaxReference);
  out.Line("Date of issue      : " + DateOfIssue);
  out.Line("Official use       : " + OfficialUse);
  out.Block("Tax office address : ", TaxOfficeAddress, 21);
  out.Line("Tax office phone   : " + TaxOfficePhone);
  out.Line();
  NonResidence.Report(out);
}
