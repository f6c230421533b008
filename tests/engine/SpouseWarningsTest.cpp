#include "ReviewFixture.h"

#include "engine/TCGT.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSurpOpt.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTTAX.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// An elderly couple married all year and linked. He earns 50,000, pays
// higher-rate tax, has attributed gains and gives her all the married couple's
// allowance; she earns 5,000, is registered blind and takes it all, so she
// has no tax to use her blind person's allowance or the married couple's.

namespace {

const TCodes Swapping{"WARN_HIGHER_CGT", "WARN_JOINT_INCOME", "WARN_TRANSFER_TO",
                      "WARN_TRANS_BLIND_TO", "WARN_TRANS_MCA_TO"};

const TWarningPredicate& Predicate(const std::string& code) {
  for (const auto& p : WarningPredicates)
    if (code == p.Code) return p;
  throw std::logic_error("no warning " + code);
}

struct TSpouseWarnings : TReviewFixture {
  TSpouseWarnings() {
    MarriedAllYear(E.Doc, 1, Elderly, "01/02/1931");
    E.Job().EmployerName = "Acme";
    E.Job().TaxablePay = 50000;
    E.Doc.CapitalGains.AttributedGainsUK = 1000;
    Allocate(E.Doc.Allowances.Married, &TMarriedAll::AllToSpouse);
    MarriedAllYear(Spouse, 0, "01/02/1931", Elderly);
    Spouse.Income.Employment.JobList[0].TaxablePay = 5000;
    Spouse.Allowances.Blind.Authority = "Kent County Council";
    Allocate(Spouse.Allowances.Married, &TMarriedAll::AllToYou);
    Link();
    E.Recompute();
  }

  // An engine of its own on the spouse's return, to compare with.
  TFiscora& SpousesOwn() {
    SpouseEngine.SetDocuments(&Spouse, &E.Doc);
    SpouseEngine.Reset();
    return SpouseEngine;
  }

  // Memoised and unmemoised figures from across the chain.
  static std::vector<double> Figures(TFiscora& engine) {
    return {
        engine.TOTTAX().TaxAfterReductions(),        engine.TOTTAX().TaxIncludingAnnualPayments(),
        engine.TAXBANDS().NonSavingsHigherRateTax(), engine.CGT().TotalTaxableGains(),
        engine.RRALLOWS().MarriedCouplesAllowance(), engine.SurpOpt().SurplusBlindAllowance(),
        engine.SurpOpt().SurplusMCARelief(),         double(engine.Step2())};
  }

  bool Ask(const std::string& code, double& amount) { return Predicate(code).Ask(Warn(), amount); }
  bool Ask(const std::string& code) {
    double amount = 0;
    return Ask(code, amount);
  }

  TFiscora SpouseEngine{TIniFile{ShippedPath}};
};

}  // namespace

TEST_F(TSpouseWarnings, EverySwapPutsTheClaimantBack) {
  const std::vector<double> before = Figures(E.Engine);
  const std::vector<double> spouses = Figures(SpousesOwn());
  for (std::size_t i = 0; i < before.size(); ++i)
    ASSERT_NE(before[i], spouses[i]) << "figure " << i << " cannot tell the two apart";

  for (const auto& code : Swapping) {
    Ask(code);
    EXPECT_EQ(E.Engine.Document(), &E.Doc) << code;
    EXPECT_EQ(E.Engine.SpouseDocument(), &Spouse) << code;
    EXPECT_EQ(Figures(E.Engine), before) << code;
  }
}

TEST_F(TSpouseWarnings, AWarningRaisedBeforeASwapStaysRaised) {
  Warn().AnyWarning = false;
  E.Doc.Outgoings.Other.CovenantPayments = 10;
  ASSERT_TRUE(Warn().WARN_COVENANTS());
  EXPECT_FALSE(Ask("WARN_TRANS_BLIND_TO"));
  EXPECT_FALSE(Ask("WARN_TRANS_MCA_TO"));
  EXPECT_TRUE(Warn().AnyWarning);
}

// She has both surpluses, so the transfer of both is the one to make; the
// amounts of the other two are hers all the same.
TEST_F(TSpouseWarnings, TransfersFromTheSpouse) {
  TSurpOpt& hers = SpousesOwn().SurpOpt();
  ASSERT_TRUE(hers.SurplusBlindAndMCA());
  const double blind = hers.SurplusBlindAllowance(), mca = hers.SurplusMCARelief();
  ASSERT_GT(blind, 0);
  ASSERT_GT(mca, 0);

  double blindAmount = -1, mcaAmount = -1;
  EXPECT_TRUE(Ask("WARN_TRANSFER_TO"));
  EXPECT_FALSE(Ask("WARN_TRANS_BLIND_TO", blindAmount));
  EXPECT_FALSE(Ask("WARN_TRANS_MCA_TO", mcaAmount));
  EXPECT_EQ(blindAmount, blind);
  EXPECT_EQ(mcaAmount, mca);

  Spouse.Allowances.Blind.Authority = "";  // only the married couple's surplus now
  E.Recompute();
  EXPECT_FALSE(Ask("WARN_TRANSFER_TO"));
  EXPECT_FALSE(Ask("WARN_TRANS_BLIND_TO", blindAmount));
  EXPECT_TRUE(Ask("WARN_TRANS_MCA_TO", mcaAmount));
  EXPECT_EQ(blindAmount, 0);
  EXPECT_EQ(mcaAmount, SpousesOwn().SurpOpt().SurplusMCARelief());
}

// The claimant's own conditions come first: without them there is no swap
// and the amount is left as it was.
TEST_F(TSpouseWarnings, NoSwapWithoutTheClaimantsConditions) {
  double amount = -1;
  E.Doc.Allowances.Married.SurplusAmount = 100;  // a transfer already entered
  E.Doc.Allowances.Blind.SurplusAmount = 100;
  E.Recompute();
  EXPECT_FALSE(Ask("WARN_TRANSFER_TO"));
  EXPECT_FALSE(Ask("WARN_TRANS_BLIND_TO", amount));
  EXPECT_FALSE(Ask("WARN_TRANS_MCA_TO", amount));
  EXPECT_EQ(amount, -1);

  E.Engine.SetDocuments(&E.Doc, nullptr);
  E.Doc.Allowances.Married.SurplusAmount = E.Doc.Allowances.Blind.SurplusAmount = 0;
  E.Recompute();
  EXPECT_FALSE(Ask("WARN_TRANS_BLIND_TO", amount));
  EXPECT_FALSE(Ask("WARN_TRANS_MCA_TO", amount));
  EXPECT_EQ(amount, -1);
}

TEST_F(TSpouseWarnings, JointIncomeAndTheSpousesGains) {
  const TCodes group{"WARN_HIGHER_CGT", "WARN_JOINT_INCOME"};
  EXPECT_EQ(Warnings(group), group);  // she has neither tax nor gains

  Spouse.Income.Employment.JobList[0].TaxablePay = 20000;
  EXPECT_EQ(Warnings(group), TCodes{"WARN_HIGHER_CGT"});
  Spouse.CapitalGains.AttributedGainsUK = 0.01;
  EXPECT_EQ(Warnings(group), TCodes{});

  E.Engine.SetDocuments(&E.Doc, nullptr);  // no spouse's tax to set against his
  EXPECT_EQ(Warnings(group), TCodes{"WARN_JOINT_INCOME"});
  E.Doc.PersonalDetails.MaritalStatusStart = 0;
  EXPECT_EQ(Warnings(group), TCodes{});
}

TEST_F(TSpouseWarnings, AskedTwiceEveryPredicateAnswersTheSame) {
  E.Doc.Outgoings.Other.MaintenancePayments = 100;
  E.Doc.Income.Savings.SavingsBonds.OrdinaryAccount = 20;
  const auto answers = [&] {
    std::vector<std::pair<bool, double>> all;
    for (const auto& p : WarningPredicates) {
      double amount = 0;
      const bool raised = p.Ask(Warn(), amount);
      all.emplace_back(raised, amount);
    }
    return all;
  };
  const auto first = answers();
  EXPECT_EQ(answers(), first);
  EXPECT_GE(std::count_if(first.begin(), first.end(), [](const auto& a) { return a.first; }), 4);
}
