// The review's warning predicates, numbered in the order the review asks them.
// Each holds or not; one that holds raises AnyWarning. The spouse's figures
// are computed by swapping the engine to the spouse's document for as long as
// they are read, so a predicate holds the claimant's own figures in locals.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

#include <array>
#include <optional>

class TWARN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  bool WARN_ALLOC_MCA();         // 1
  bool WARN_BOTH_MCA();          // 2
  bool WARN_NEITHER_MCA();       // 3
  bool WARN_HALF_MCA();          // 4
  bool WARN_SPOUSE_HALF_MCA();   // 5
  bool WARN_NO_MCA_CLAIMED();    // 6
  bool WARN_PEN_CONT();          // 7
  bool WARN_TAX_AS_COUPLE();     // 8
  bool WARN_RECENTLY_WIDOWED();  // 9
  bool WARN_WIDOWED();           // 10
  bool WARN_CGT_TAX_FREE();      // 11
  bool WARN_INTEREST();          // 12
  bool WARN_GIFT_AID();          // 13
  bool WARN_COVENANTS();         // 14
  bool WARN_HIGHER_CGT();        // 15, swaps
  bool WARN_JOINT_INCOME();      // 16, swaps
  bool WARN_NO_MCA();            // 17
  bool WARN_CTC();               // 18
  bool WARN_LONE_CTC();          // 19
  bool WARN_MAINT_DEDUCT_NEW();  // 20
  bool WARN_NO_MAINT_DEDUCT();   // 21
  bool WARN_NAT_SAVINGS();       // 22
  bool WARN_TRANSFER_TO();       // 23, swaps
  bool WARN_TRANSFER_FROM();     // 24
  bool WARN_DIVIDENDS();         // 25
  // The amount is the spouse's, set whenever the spouse's figures were read,
  // also when the predicate does not hold; left alone otherwise.
  bool WARN_TRANS_BLIND_TO(double& amount);  // 26, swaps
  bool WARN_TRANS_MCA_TO(double& amount);    // 27, swaps
  bool WARN_TRANS_BLIND_FROM2();             // 28
  bool WARN_TRANS_BLIND_FROM1();             // 29
  bool WARN_TRANS_MCA_FROM();                // 30
  bool WARN_PAYE();                          // 31
  bool WARN_LOSSES();                        // 32
  bool WARN_NIC_ADJUSTMENTS();               // 33
  bool WARN_NIC_CARRY_FORWARD();             // 34
  bool WARN_EXCESS_ADJUSTS();                // 35
  bool WARN_QUERY_RAR();                     // 36
  bool WARN_MOR_EXCLUDE();                   // 37
  bool WARN_PART_LOSSES_WRONG();             // 38
  bool WARN_FURN_LOSSES();                   // 39
  bool WARN_PART_OVERLAP();                  // 40
  bool WARN_CHARGEABLE_PREMIUMS();           // 41
  bool WARN_CLOGGED_LOSSES();                // 42
  bool WARN_MOR_EXPENSES();                  // 43
  bool WARN_CTC_AND_MCA();                   // 44
  bool WARN_CGT_CLOGGED();                   // 45
  bool WARN_PART_DIVIDENDS();                // 46, never holds
  bool WARN_BUSINESS_EXPENSES();             // 47

  // Set by every predicate that holds and cleared only by the review, which
  // clears it before it asks them. No Reset touches it, so it survives the
  // resets of the spouse swaps in the middle of a review.
  bool AnyWarning = false;

private:
  bool Raise(bool condition);
  bool Linked() const { return SpouseDoc != nullptr; }
  // The married couple's allowance can be due at the couple's ages.
  bool AgeEligible();
  bool MarriedAtStart();
  bool MarriedAtEnd();
  bool HasChildren();
  // None when the text is not a date.
  std::optional<TDate> DateOfBirth();
};

struct TWarningPredicate {
  int Number;
  const char* Code;  // the name of the review message
  // Only WARN_TRANS_BLIND_TO and WARN_TRANS_MCA_TO set the amount.
  bool (*Ask)(TWARN& warn, double& amount);
};

// In number order, which is the order the review asks them.
extern const std::array<TWarningPredicate, 47> WarningPredicates;
