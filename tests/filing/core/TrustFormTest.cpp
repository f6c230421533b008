/*
 * Checks when the trust page appears and what it contains. The user enters net income; the page is
 * expected to show it with the tax already taken off and the gross amount, for each kind of trust
 * and estate income. The full text is compared, so the blank rows and their order are part of what
 * is checked. The document has to be filled before Build, which makes the tree the checks read.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

namespace {

// Additional information alone does not bring the page into the message; some trust or estate
// income is needed.
TEST(TrustForm, AbsentWithoutTrustOrEstateIncome) {
  TReturnFixture f;
  f.Document.Income.OtherIncome.AdditionalInformation.SetText("Nothing received");
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("TrustForm"), nullptr);
}

TEST(TrustForm, TrustsAndEstates) {
  TReturnFixture f;
  TOtherIncome& o = f.Document.Income.OtherIncome;
  // Grossed up at 34%: 660 / 0.66 = 1000.00 taxable, of which 340.00 is tax.
  o.TrustRateIncome = 660;
  // At 22%, 780 / 0.78 is again 1000.00, with 220.00 tax. The equal gross amounts make the
  // difference in rate easy to see.
  o.TrustBasicRateIncome = 780;
  // At 20%, 800 / 0.8 = 1000.00, with 200.00 tax.
  o.EstateSavingsRateIncome = 800;
  // At 10%, 90 / 0.9 = 100.00, with 10.00 tax. This has to land in the non-repayable dividend row,
  // while the repayable one stays blank.
  o.EstateNonRepayableDividendRateIncome = 90;
  // Passed on as entered, without grossing up, to TotalForeignTax at the end of the estates group.
  o.ForeignTaxNotClaimed = 12.34;
  // The ampersand is expected as an entity, but the angle brackets become xx60 and xx62, the
  // decimal character codes of < and > after xx.
  o.AdditionalInformation.SetText("Estate of A & B <late>");
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "TrustForm");
  ASSERT_NE(form, nullptr);
  // Kinds of income left at zero keep their three elements, which are blank and not 0.00.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<TrustForm>",
      "\t\t\t<IncomeFromTrusts>",
      "\t\t\t\t<IncomeTaxedAtRateApplicableToTrusts>",
      "\t\t\t\t\t<IncomeReceivable>660.00</IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid>340.00</TaxPaid>",
      "\t\t\t\t\t<TaxableAmount>1000.00</TaxableAmount>",
      "\t\t\t\t</IncomeTaxedAtRateApplicableToTrusts>",
      "\t\t\t\t<IncomeTaxedAtBasicRate>",
      "\t\t\t\t\t<IncomeReceivable>780.00</IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid>220.00</TaxPaid>",
      "\t\t\t\t\t<TaxableAmount>1000.00</TaxableAmount>",
      "\t\t\t\t</IncomeTaxedAtBasicRate>",
      "\t\t\t\t<IncomeTaxedAtTheSavingsRate>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeTaxedAtTheSavingsRate>",
      "\t\t\t\t<IncomeTaxedAtTheDividendRate>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeTaxedAtTheDividendRate>",
      "\t\t\t</IncomeFromTrusts>",
      "\t\t\t<IncomeFromEstatesOfDeceased>",
      "\t\t\t\t<IncomeBearingBasicRateTax>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeBearingBasicRateTax>",
      "\t\t\t\t<IncomeBearingSavingsRateTax>",
      "\t\t\t\t\t<IncomeReceivable>800.00</IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid>200.00</TaxPaid>",
      "\t\t\t\t\t<TaxableAmount>1000.00</TaxableAmount>",
      "\t\t\t\t</IncomeBearingSavingsRateTax>",
      "\t\t\t\t<IncomeBearingRepayableDividendRateTax>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeBearingRepayableDividendRateTax>",
      "\t\t\t\t<IncomeBearingNonRepayableBasicRateTax>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeBearingNonRepayableBasicRateTax>",
      "\t\t\t\t<IncomeBearingNonRepayableSavingsRateTax>",
      "\t\t\t\t\t<IncomeReceivable></IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid></TaxPaid>",
      "\t\t\t\t\t<TaxableAmount></TaxableAmount>",
      "\t\t\t\t</IncomeBearingNonRepayableSavingsRateTax>",
      "\t\t\t\t<IncomeBearingNonRepayableDividendRateTax>",
      "\t\t\t\t\t<IncomeReceivable>90.00</IncomeReceivable>",
      "\t\t\t\t\t<TaxPaid>10.00</TaxPaid>",
      "\t\t\t\t\t<TaxableAmount>100.00</TaxableAmount>",
      "\t\t\t\t</IncomeBearingNonRepayableDividendRateTax>",
      "\t\t\t\t<TotalForeignTax>12.34</TotalForeignTax>",
      "\t\t\t</IncomeFromEstatesOfDeceased>",
      "\t\t\t<AdditionalInformationTrusts>",
      "\t\t\t\t<Line>Estate of A &amp; B xx60latexx62</Line>",
      "\t\t\t</AdditionalInformationTrusts>",
      "\t\t</TrustForm>",
  }));
  ReadBack(body->Children[0]);
}

} // namespace
