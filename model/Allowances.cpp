#include "Allowances.h"

void TMarriedAll::Clear() {
  Tag = "[Married Couples Allowance]";
  for (std::string* text : {&MarriageDate, &SpouseName, &SpareText1, &PreviousWifeBirthDate,
                            &SpareText2, &SpareDate, &SpareText3, &SpareText4, &SpareText5})
    text->clear();
  NoAllocation = 1;
  AllToYou = AllToSpouse = DividedEqually = 0;
  NoSurplus = 1;
  SurplusToSpouse = SurplusFromSpouse = 0;
  SurplusAmount = 0;
  SpareInteger = 0;
}

void TMarriedAll::Report(TReport& out) const {
  // The rule is one longer than the heading, as the export has always had it.
  out.Line("MARRIED COUPLE'S ALLOWANCE");
  out.Line("---------------------------");
  out.Line("Date of marriage     : " + MarriageDate);
  out.Line("Spouse name          : " + SpouseName);
  out.Line("Date of birth of previous wife : " + PreviousWifeBirthDate);
  out.Line();
  out.Flag(NoAllocation, "No allocation of MCA");
  out.Flag(AllToYou, "Allocation of MCA to you");
  out.Flag(AllToSpouse, "Allocation of MCA to spouse");
  out.Flag(DividedEqually, "Allocation of MCA divided equally");
  if (NoSurplus == 0) {
    out.Line(SurplusToSpouse == 1 ? "Transfer surplus MCA to spouse"
                                  : "Transfer surplus MCA from spouse");
    out.Money("Amount of surplus MCA to transfer : ", SurplusAmount);
  }
  out.Line();
}

void TTransAll::Clear() {
  Tag = "[Transitional Allowance]";
  ClaimTransitional = 0;
  AdditionalInfo.Clear();
  HusbandUnusedAllowance = TransitionalAllowance9697 = PersonalAllowance9697 = 0;
}

void TTransAll::Report(TReport& out) const {
  out.Heading("TRANSITIONAL ALLOWANCE DETAILS", '-');
  out.Flag(ClaimTransitional, "Claim transitional allowance");
  out.Money("Husband's unused personal allowance : ", HusbandUnusedAllowance);
  out.Money("Transitional allowance 1996-1997    : ", TransitionalAllowance9697);
  out.Money("Personal allowance 1996-1997        : ", PersonalAllowance9697);
  out.Line();
  out.AdditionalInformation(AdditionalInfo);
  out.Line();
}

void TBlindAll::Clear() {
  Tag = "[Blind Allowance]";
  RegistrationDate.clear();
  SurplusAmount = 0;
  Authority.clear();
  NoSurplus = 1;
  SurplusToSpouse = SurplusFromSpouse = 0;
}

void TBlindAll::Report(TReport& out) const {
  out.Heading("BLIND ALLOWANCE DETAILS", '-');
  out.Line("Date of registration : " + RegistrationDate);
  out.Line("Name of authority    : " + Authority);
  if (NoSurplus == 0) {
    out.Line(SurplusToSpouse == 1 ? "Transfer surplus to spouse" : "Transfer surplus from spouse");
    out.Money("Amount transferred from spouse : ", SurplusAmount);  // either way
  }
  out.Line();
}

void TAgedAll::Clear() {
  Tag = "[Age Related Allowance]";
  SingleUnder75 = SingleOver75 = MarriedUnder75 = MarriedOver75 = 0;
}

void TAgedAll::Report(TReport& out) const {
  const bool single = SingleUnder75 == 1 || SingleOver75 == 1;
  if (!single && MarriedUnder75 != 1 && MarriedOver75 != 1) return;
  out.Heading("AGE RELATED ALLOWANCE DETAILS", '-');
  out.Line(single ? "Single" : "Married");
  out.Flag(single ? SingleUnder75 : MarriedUnder75, "Under 75");
  out.Flag(single ? SingleOver75 : MarriedOver75, "Over 75");
  out.Line();
}

void TAdditionalAll::Clear() {
  Tag = "[Additional Allowance]";
  ChildName.clear();
  ChildBirthDate.clear();
  ChildLivesWithMe = 0;
  EducationalInstitution.clear();
  OtherClaimants.Clear();
  SharePercent = 100;
  DaysWithMe = DaysWithOther = SpouseIncapacitated = SpareInteger = SharedClaim = 0;
}

void TAdditionalAll::Report(TReport& out) const {
  out.Heading("ADDITIONAL PERSONAL ALLOWANCE DETAILS", '-');
  out.Line("Name of child claimed for  : " + ChildName);
  out.Line("Date of birth of child     : " + ChildBirthDate);
  out.Line("Full-time educational inst.: " + EducationalInstitution);
  out.Flag(ChildLivesWithMe, "Child lives with me");
  out.Line();
  if (SharedClaim == 1) {
    out.Heading("Shared claims", '-');
    if (!OtherClaimants.Empty()) {
      out.Heading("Other claimant name and address", '-');
      for (const auto& line : OtherClaimants) out.Line(line);
    }
    out.Line();
    out.Line("My share as a percentage : " + std::to_string(SharePercent));
    out.Line("Days with me             : " + std::to_string(DaysWithMe));
    out.Line("Days with other          : " + std::to_string(DaysWithOther));
    out.Line();
  }
  out.Flag(SpouseIncapacitated,
           "Spouse was unable to look after himself/herself throughout the tax year");
  out.Line();
}

void TWidowsAll::Clear() {
  Tag = "[Widows Allowance]";
  HusbandDeathDate.clear();
  ClaimWidowsBereavement = 0;
}

void TWidowsAll::Report(TReport& out) const {
  out.Heading("WIDOWS BEREAVEMENT ALLOWANCE DETAILS", '-');
  out.Flag(ClaimWidowsBereavement, "Claim widow's bereavement allowance");
  out.Line("Date of husband's death : " + HusbandDeathDate);
  out.Line();
}

void TAllowances::Clear() {
  Tag = "[Allowances]";
  WFTCEligible = DPTCEligible = CTCDue = 0;
}

void TAllowances::Report(TReport& out) const {
  out.Heading("ALLOWANCES DETAILS", '=');
  out.Line();
  Married.Report(out);
  Transitional.Report(out);
  Blind.Report(out);
  Aged.Report(out);
  Additional.Report(out);
  Widows.Report(out);
  TaxCredits.Report(out);
}
