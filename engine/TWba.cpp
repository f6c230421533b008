/*
 * Compares the date of death with two dates from Root.Varia() and checks the marital status; a
 * death on C26 or on C4 itself does not count.
 */
#include "TWba.h"

#include "engine/DateOrNone.h"
#include "engine/MaritalStatus.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

TDate TWba::HusbandsDateOfDeath() {
  return DateOrNone(Document().Allowances.Widows.HusbandDeathDate);
}

bool TWba::WidowedAtStartOfYear() {
  return Document().PersonalDetails.MaritalStatusStart == MaritalStatus::Widowed;
}

bool TWba::IsWidowsBereavementDue() {
  const TDate died = HusbandsDateOfDeath();
  return died > Root.Varia().C26 && died < Root.Varia().C4 && WidowedAtStartOfYear();
}
