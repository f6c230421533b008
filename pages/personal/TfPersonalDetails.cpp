/*
 * Builds the personal details screen from tables that tie a named control to a field, then adds
 * what a table can't express: when to ask for the date of a husband's death. The tables reach
 * several records of the document, so each goes to Bind with an accessor for its own. Loading the
 * page and the user's answers both lead to ShowHusbandsDeath, which reads the controls afresh.
 * Stored then derives the full name from its parts.
 */
#include "TfPersonalDetails.h"

#include "model/TTaxDocument.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Compared with the number the marital status choice gives, so it must stay in step with
// MaritalStatusNames; reordering those names without changing this would ask for the date under
// the wrong status.
constexpr int Widowed = 4;

// clang-format off
const TBinding<TPersonalDetails> Identity[] = {
  // control            kind           caption                          hint group field
  {"edSurname",         TKind::Text,   "Enter your surname",            "", "", &TPersonalDetails::Surname},
  {"edFirstTwoNames",   TKind::Text,   "Enter your first two names",    "", "", &TPersonalDetails::FirstNames},
  {"edTitle",           TKind::Text,   "Enter your title (eg Mr, Mrs)", "", "", &TPersonalDetails::Title, {.Width = 110}},
  {"moAddress",         TKind::Memo,   "Enter your postal address",     "", "", &TPersonalDetails::Address},
  {"edUserPostcode",    TKind::Text,   "Enter your postcode",           "", "", &TPersonalDetails::Postcode, {.Width = 110}},
  {"ovcpfDateOfBirth",  TKind::Date,   "Date of birth",                 "", "", &TPersonalDetails::DateOfBirth},
  {"vrbMale",           TKind::Option, "Male",                          "", "", &TPersonalDetails::Male},
  {"vrbFemale",         TKind::Option, "Female",                        "", "", &TPersonalDetails::Female},
};

const TBinding<TPersonalDetails> MaritalStatus[] = {
  {"cbMaritalStatusStart",   TKind::Choice, "As at 6 April 2000",     "", "MARITAL STATUS", &TPersonalDetails::MaritalStatusStart, {.Items = MaritalStatusNames}},
  {"cbMaritalStatusEnd",     TKind::Choice, "As at 5 April 2001",     "", "MARITAL STATUS", &TPersonalDetails::MaritalStatusEnd, {.Items = MaritalStatusNames}},
  {"ovcpfSpouseDateOfBirth", TKind::Date,   "Spouse's date of birth", "", "MARITAL STATUS", &TPersonalDetails::SpouseDateOfBirth},
};

// Shares the MARITAL STATUS group but needs its own table, because a table holds pointers to
// members of one record type and this date belongs to the married allowance.
const TBinding<TMarriedAll> Marriage[] = {
  {"ovcpfDateOfMarriage", TKind::Date, "Date of marriage (if after 5 April 2000)",
   "Enter the date you married ONLY if you married in 2000-01", "MARITAL STATUS", &TMarriedAll::MarriageDate},
};

const TBinding<TWidowsAll> Widowhood[] = {
  {"ovcpfdateOfHusbandsDeath", TKind::Date, "Date of husband's death (if after 5 April 1999)", "",
   "MARITAL STATUS", &TWidowsAll::HusbandDeathDate, {.Label = "vlbHusbandsDeath"}},
};

const TBinding<TTaxOtherMatters> Calculation[] = {
  {"vcbCalculateTax", TKind::Flag,
   "Click here if you want Fiscora to calculate your tax and/or student loan repayment for the tax return",
   "Fiscora will print the tax due on your tax return unless you click this box to remove the tick - see help",
   "", &TTaxOtherMatters::CalculateOwnTax},
  {"vcbThruPAYE", TKind::Flag,
   "Click here if you are a PAYE taxpayer and you want any tax you owe collected through your tax code",
   "", "", &TTaxOtherMatters::CollectThroughCode},
};
// clang-format on

TPersonalDetails& Details(TTaxDocument& d) {
  return d.PersonalDetails;
}

}  // namespace

TfPersonalDetails::TfPersonalDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPersonalDetails");
  Bind(Identity, Details);
  Bind(MaritalStatus, Details);
  Bind(Marriage, [](TTaxDocument& d) -> TMarriedAll& { return d.Allowances.Married; });
  Bind(Widowhood, [](TTaxDocument& d) -> TWidowsAll& { return d.Allowances.Widows; });
  Bind(Calculation,
       [](TTaxDocument& d) -> TTaxOtherMatters& { return d.OtherInformation.OtherMatters; });
  Control("ovcpfdateOfHusbandsDeath")->SetShown(false);

  // The casts are unchecked, so these names must stay bound as Choice here and as Option below.
  // The slot takes no argument: the value each signal carries is dropped and the controls are read
  // instead.
  for (const char* status : {"cbMaritalStatusStart", "cbMaritalStatusEnd"})
    connect(static_cast<QComboBox*>(Control(status)->Input), &QComboBox::activated, this,
            &TfPersonalDetails::ShowHusbandsDeath);
  for (const char* sex : {"vrbMale", "vrbFemale"})
    connect(static_cast<QAbstractButton*>(Control(sex)->Input), &QAbstractButton::clicked, this,
            &TfPersonalDetails::ShowHusbandsDeath);
}

// The two Qt signals come from the user's actions, not from code setting a control, so loaded
// answers need this call to show or hide the date.
void TfPersonalDetails::Loaded() {
  ShowHusbandsDeath();
}

void TfPersonalDetails::Stored() {
  TPersonalDetails& details = Doc.PersonalDetails;
  // Needs both parts to be in the document already. They are joined untrimmed with one space:
  // "Mary Ann" and "Hill" give "Mary Ann Hill".
  details.FullName = details.FirstNames + " " + details.Surname;
}

// Only a widow at the start of the year gives the date; any other answer
// empties it, so the next store keeps no date.
void TfPersonalDetails::ShowHusbandsDeath() {
  // Both tests must hold: status 4 with Female at 1 shows the date, while status 4 with Male
  // chosen hides and empties it.
  const bool shown =
      Control("cbMaritalStatusStart")->Integer() == Widowed && Control("vrbFemale")->Integer() == 1;
  TBoundControl& death = *Control("ovcpfdateOfHusbandsDeath");
  death.SetShown(shown);
  if (!shown) death.Clear();
}
