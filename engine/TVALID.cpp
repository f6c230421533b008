/*
 * Checks that the dates the computation needs are valid; a predicate answers true when one is
 * needed and is not. Such an answer passes through Raise, which sets AnyError and returns it
 * unchanged, and a later false answer does not clear the flag.
 */
#include "TVALID.h"

#include "engine/MaritalStatus.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

const std::array<TValidationPredicate, 3> ValidationPredicates = {{
    {"VAL_USER_DOB", &TVALID::VAL_USER_DOB},
    {"VAL_SPOUSE_DOB", &TVALID::VAL_SPOUSE_DOB},
    {"VAL_USER_DATE_OF_MARRIAGE", &TVALID::VAL_USER_DATE_OF_MARRIAGE},
}};

bool TVALID::Raise(bool condition) {
  if (condition) AnyError = true;
  return condition;
}

bool TVALID::VAL_USER_DOB() {
  return Raise(!IsValidDate(Document().PersonalDetails.DateOfBirth));
}

bool TVALID::VAL_SPOUSE_DOB() {
  const TPersonalDetails& personal = Document().PersonalDetails;
  // Married in either status is enough to need the date; otherwise the answer is false and
  // AnyError is left as it was.
  if (personal.MaritalStatusStart != MaritalStatus::Married &&
      personal.MaritalStatusEnd != MaritalStatus::Married)
    return false;
  const std::string& spouseBorn =
      SpouseDoc ? SpouseDoc->PersonalDetails.SpouseDateOfBirth : personal.SpouseDateOfBirth;
  return Raise(!IsValidDate(spouseBorn));
}

bool TVALID::VAL_USER_DATE_OF_MARRIAGE() {
  const TPersonalDetails& personal = Document().PersonalDetails;
  return Raise(personal.Male == 1 && personal.MaritalStatusStart != MaritalStatus::Married &&
               personal.MaritalStatusEnd == MaritalStatus::Married &&
               !IsValidDate(Document().Allowances.Married.MarriageDate));
}
