/*
 * Answers the yes-or-no questions behind the partnership review messages. PartnershipWarnings
 * pairs each message code with a member function, so a caller holding a TPARTWARN can ask them in
 * turn. Conditions that hold pass through Raise into the shared WarningRaised flag, which stays
 * set until it is cleared from outside the predicates. Trade checks stop at the first match, while
 * property checks read the document and the rental classes.
 */
#include "TPARTWARN.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTEXP.h"
#include "engine/TPARTHOLLETS.h"
#include "engine/TPARTOTHERRENTALS.h"
#include "engine/TPARTTURN.h"
#include "model/TTaxDocument.h"

namespace {

constexpr double FifteenMillion = 15'000'000;

}  // namespace

// The size must match the declaration in the header. With fewer than 8 entries the rest would hold
// null pointers.
const std::array<TPartnershipWarning, 8> PartnershipWarnings = {{
    {"WARN_PART_OVER15K", &TPARTWARN::WARN_PART_OVER15K},
    {"WARN_PART_BELOW15K", &TPARTWARN::WARN_PART_BELOW15K},
    {"WARN_PART_EXPENSES", &TPARTWARN::WARN_PART_EXPENSES},
    {"WARN_PART_RENTEXPENSES", &TPARTWARN::WARN_PART_RENTEXPENSES},
    {"WARN_PART_WEAR_AND_TEAR", &TPARTWARN::WARN_PART_WEAR_AND_TEAR},
    {"WARN_PART_SHARES", &TPARTWARN::WARN_PART_SHARES},
    {"WARN_PART_CT", &TPARTWARN::WARN_PART_CT},
    {"WARN_PART_15MILLION", &TPARTWARN::WARN_PART_15MILLION},
}};

// A false condition leaves the flag alone, so a later predicate can't wipe out an earlier warning.
bool TPARTWARN::Raise(bool condition) {
  if (condition) WarningRaised = true;
  return condition;
}

template <class F> bool TPARTWARN::AnyTrade(F&& condition) {
  for (const auto& trade : Document().Partnership.Trades)
    if (condition(*trade)) return true;
  return false;
}

double TPARTWARN::ItemisedExpenses(const TTrade& trade) {
  return Root.PARTEXP().DirectCosts(trade) + Root.PARTEXP().TotalExpenses(trade);
}

bool TPARTWARN::WARN_PART_OVER15K() {
  return Raise(AnyTrade([&](const TTrade& trade) {
    return Root.PARTTURN().TurnoverForLimit(trade) > Root.PARTTURN().TurnoverLimit(trade) &&
           Root.PARTEXP().ShortAccountsExpenses(trade) > 0;
  }));
}

// Mirror of WARN_PART_OVER15K. Both comparisons are strict, so a turnover equal to the limit
// raises neither.
bool TPARTWARN::WARN_PART_BELOW15K() {
  return Raise(AnyTrade([&](const TTrade& trade) {
    return Root.PARTTURN().TurnoverLimit(trade) > Root.PARTTURN().TurnoverForLimit(trade) &&
           ItemisedExpenses(trade) > 0;
  }));
}

bool TPARTWARN::WARN_PART_EXPENSES() {
  return Raise(AnyTrade([&](const TTrade& trade) {
    return Root.PARTEXP().ShortAccountsExpenses(trade) > 0 && ItemisedExpenses(trade) > 0;
  }));
}

// Total and categories must belong to the same kind of letting; a holiday-let total beside other
// rental categories raises nothing.
bool TPARTWARN::WARN_PART_RENTEXPENSES() {
  const TPartnershipProperty& property = Document().Partnership.Property;
  const bool otherProperty =
      Root.PARTOTHERRENTALS().ItemisedExpenses() > 0 && property.OpExpTotal > 0;
  const bool holidayLets =
      Root.PARTHOLLETS().ItemisedExpenses() > 0 && property.FurnHolExpTotal > 0;
  return Raise(otherProperty || holidayLets);
}

bool TPARTWARN::WARN_PART_WEAR_AND_TEAR() {
  const TPartnershipProperty& property = Document().Partnership.Property;
  return Raise(property.OpAdjCapAllows > 0 && property.OpAdjWearAndTear > 0);
}

bool TPARTWARN::WARN_PART_SHARES() {
  return false;
}

bool TPARTWARN::WARN_PART_CT() {
  return Raise(Document().Partnership.IncludedCompany == 1);
}

bool TPARTWARN::WARN_PART_15MILLION() {
  const TPartnership& partnership = Document().Partnership;
  // The turnover is summed over the trades: two trades of 8 million raise it, while exactly 15
  // million in all does not.
  return Raise(partnership.IncludedCompany == 1 ||
               SumOver(partnership.Trades, &TTrade::Turnover) > FifteenMillion);
}
