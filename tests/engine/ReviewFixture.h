// The review's predicates asked as the review asks them: the flag cleared
// first, then every predicate in its order. The claimant is E.Doc; Link
// attaches Spouse as the spouse's document.
#pragma once

#include "EngineFixture.h"

#include "engine/TVALID.h"
#include "engine/TWARN.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using TCodes = std::vector<std::string>;

// Born in time for the married couple's allowance (C21 is 05/04/1935).
inline constexpr const char* Elderly = "01/01/1930";

inline void MarriedAllYear(TTaxDocument& doc, int male, const char* born, const char* spouseBorn) {
  TPersonalDetails& p = doc.PersonalDetails;
  p.Male = male;
  p.Female = 1 - male;
  p.MaritalStatusStart = p.MaritalStatusEnd = 1;
  p.DateOfBirth = born;
  p.SpouseDateOfBirth = spouseBorn;
}

// One of the four ways to allocate the married couple's allowance.
inline void Allocate(TMarriedAll& married, int TMarriedAll::*choice) {
  married.NoAllocation = married.AllToYou = married.AllToSpouse = married.DividedEqually = 0;
  married.*choice = 1;
}

// The validation codes raised.
inline TCodes ValidationErrors(TFiscora& engine) {
  engine.Reset();
  engine.VALID().AnyError = false;
  TCodes codes;
  for (const auto& p : ValidationPredicates)
    if ((engine.VALID().*p.Ask)()) codes.push_back(p.Code);
  return codes;
}

// The warnings raised, in number order; only those among the codes given
// when there are some.
inline TCodes RaisedWarnings(TFiscora& engine, const TCodes& among = {}) {
  engine.Reset();
  engine.WARN().AnyWarning = false;
  TCodes codes;
  for (const auto& p : WarningPredicates) {
    double amount = 0;
    if (!p.Ask(engine.WARN(), amount)) continue;
    if (among.empty() || std::find(among.begin(), among.end(), p.Code) != among.end())
      codes.push_back(p.Code);
  }
  return codes;
}

struct TReviewFixture : ::testing::Test {
  TEngineOnDocument E;
  TTaxDocument Spouse;

  TVALID& Valid() { return E.Engine.VALID(); }
  TWARN& Warn() { return E.Engine.WARN(); }
  void Link() { E.Engine.SetDocuments(&E.Doc, &Spouse); }
  TCodes Errors() { return ValidationErrors(E.Engine); }
  TCodes Warnings(const TCodes& among = {}) { return RaisedWarnings(E.Engine, among); }
};
