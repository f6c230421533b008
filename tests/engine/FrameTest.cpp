/*
 * Pins down when the engine's figures change: the root holds the document pointers and the
 * carry-back switch, and calculators attached to it cache figures until a reset reaches them. The
 * fixture binds two documents, resets once, and lets a probe calculator read through the root.
 * Setting other documents leaves a cached figure standing, while the swap and carry-back scopes
 * refresh it both on entry and on exit, even when an exception ends the scope.
 */
#include "engine/TCarryBackScope.h"
#include "engine/TFiscora.h"
#include "engine/TMemo.h"
#include "engine/TSpouseSwap.h"
#include "engine/TTST.h"
#include "engine/TTaxBase.h"
#include "model/TTaxDocument.h"
#include "platform/core/DateTime.h"
#include "platform/core/TConvertError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A calculator of the test's own on the real root: one memoised cell, one that
// recomputes on every read, one that reads the spouse's document and one that
// fails on a date it cannot read.
class TProbe : public TTaxBase {
public:
  // Attaching is what lets Engine.Reset() reach this probe's memo; the destructor detaches, so the
  // root must outlive the probe.
  explicit TProbe(TFiscora& root) : TTaxBase(root) { Root.Attach(*this); }
  ~TProbe() override { Root.Detach(*this); }
  // Empties the memo but leaves Computations alone, so the count runs on across resets: one read
  // before and one after give 2.
  void Reset() noexcept override { M = {}; }

  double Memoised() {
    return M.Relief.Get([&] {
      ++Computations;
      return Live();
    });
  }
  double Live() {
    // With the switch at 0 a relief of 100 stays 100; at 1 it doubles to 200, which shows whether
    // the switch was seen.
    return Document().PersonalDetails.NonResidence.ReliefUnderDTA *
           (1 + Root.TST().CarryBackSwitch);
  }
  double SpouseRelief() {
    if (!SpouseDoc) return 0;
    return SpouseDoc->PersonalDetails.NonResidence.ReliefUnderDTA;
  }
  TDate BirthDate() { return StrToDate(Document().PersonalDetails.DateOfBirth); }

  int Computations = 0;

private:
  struct TMemos {
    TMemo<double> Relief;
  } M;
};

class Frame : public ::testing::Test {
protected:
  Frame() {
    Claimant.PersonalDetails.NonResidence.ReliefUnderDTA = 100;
    Claimant.PersonalDetails.DateOfBirth = "06/04/1960";
    Spouse.PersonalDetails.NonResidence.ReliefUnderDTA = 40;
    Spouse.PersonalDetails.DateOfBirth = "31/02/1962";  // no such day
    Engine.SetDocuments(&Claimant, &Spouse);
    Engine.Reset();
  }

  void ExpectClaimantAttached() {
    EXPECT_EQ(Engine.Document(), &Claimant);
    EXPECT_EQ(Engine.SpouseDocument(), &Spouse);
    EXPECT_EQ(Probe.Memoised(), 100);
    EXPECT_EQ(Probe.SpouseRelief(), 40);
  }

  // Declaration order matters: members are destroyed in reverse, so the probe detaches while the
  // engine still exists, and the documents outlast the engine that points at them.
  TTaxDocument Claimant, Spouse;
  TFiscora Engine;
  TProbe Probe{Engine};
};

}  // namespace

TEST_F(Frame, AMemoisedFigureIsComputedOnceAndKeptUntilTheNextReset) {
  EXPECT_EQ(Probe.Memoised(), 100);
  EXPECT_EQ(Probe.Memoised(), 100);
  EXPECT_EQ(Probe.Computations, 1);

  Claimant.PersonalDetails.NonResidence.ReliefUnderDTA = 250;
  EXPECT_EQ(Probe.Memoised(), 100);
  EXPECT_EQ(Probe.Live(), 250);

  Engine.Reset();
  EXPECT_EQ(Probe.Memoised(), 250);
  EXPECT_EQ(Probe.Computations, 2);
}

TEST_F(Frame, TwoResetsInARowChangeNoFigure) {
  const double memoised = Probe.Memoised(), live = Probe.Live();
  Engine.Reset();
  Engine.Reset();
  EXPECT_EQ(Probe.Memoised(), memoised);
  EXPECT_EQ(Probe.Live(), live);
}

TEST_F(Frame, AnotherDocumentShowsOnlyAfterReset) {
  TTaxDocument other;
  other.PersonalDetails.NonResidence.ReliefUnderDTA = 7;
  Probe.Memoised();
  Engine.SetDocuments(&other, nullptr);
  // The cached 100 belongs to the previous document, while the uncached reads already follow the
  // new pointers.
  EXPECT_EQ(Probe.Memoised(), 100);
  EXPECT_EQ(Probe.Live(), 7);
  EXPECT_EQ(Probe.SpouseRelief(), 0);

  Engine.Reset();
  EXPECT_EQ(Probe.Memoised(), 7);
}

TEST_F(Frame, TheSpouseSwapComputesTheSpouseThenPutsTheClaimantBack) {
  for (const bool readThrows : {false, true}) {
    Engine.Reset();
    ASSERT_EQ(Probe.Memoised(), 100);
    try {
      TSpouseSwap swap(Engine);
      EXPECT_EQ(Engine.Document(), &Spouse);
      EXPECT_EQ(Probe.Memoised(), 40);
      EXPECT_EQ(Probe.SpouseRelief(), 100);  // the claimant is the spouse's spouse
      // The spouse is now the current document, so this parses 31/02/1962 and throws while the
      // swap is still in force.
      if (readThrows) Probe.BirthDate();
    } catch (const TConvertError&) {
      EXPECT_TRUE(readThrows);
    }
    ExpectClaimantAttached();
  }
}

TEST_F(Frame, NoSpouseSwapWithoutASpousesDocument) {
  Engine.SetDocuments(&Claimant, nullptr);
  EXPECT_THROW(TSpouseSwap{Engine}, std::logic_error);
  // The failed construction must leave the pointers as they were, since no destructor runs to
  // restore them.
  EXPECT_EQ(Engine.Document(), &Claimant);
  EXPECT_EQ(Engine.SpouseDocument(), nullptr);
}

TEST_F(Frame, TheCarryBackSwitchIsOnOnlyInsideItsScope) {
  for (const bool readThrows : {false, true}) {
    ASSERT_EQ(Probe.Memoised(), 100);
    try {
      TCarryBackScope carryBack(Engine, 1.0);
      EXPECT_EQ(Engine.TST().CarryBackSwitch, 1.0);
      // The 100 cached just before the scope must have been dropped on entry, or this would not
      // read 200.
      EXPECT_EQ(Probe.Memoised(), 200);
      if (readThrows) throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
      EXPECT_TRUE(readThrows);
    }
    EXPECT_EQ(Engine.TST().CarryBackSwitch, 0);
    ExpectClaimantAttached();
  }
}

TEST_F(Frame, TheCarryBackSwitchSurvivesAResetOfTheEngine) {
  TCarryBackScope carryBack(Engine, 1.0);
  Engine.Reset();
  EXPECT_EQ(Engine.TST().CarryBackSwitch, 1.0);
}
