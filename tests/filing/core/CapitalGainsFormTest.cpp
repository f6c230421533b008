/*
 * Checks the capital gains page of a tax return: when it appears, which of its two layouts the
 * assets select, and what is written in each field. A test puts assets and losses into the
 * fixture's document, builds the return body, finds the page or section in it and compares text or
 * values. The assets must be in place before Build, since the body is made from the document as it
 * stands then. Two tests compare a whole page line by line, so they also fix the order, nesting
 * and spelling of its elements.
 */
#include "MessageLines.h"
#include "ReturnFixture.h"
#include "ReturnPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The facts that vary between tests, given by position, so the order of the fields matters. In the
// pages below, kind 0 is a quoted share, 1 an unquoted one, 2 land and 3 any other asset. A
// negative GainOrLoss is a loss, and dates are day/month/year.
struct TAssetFacts {
  const char* Description;
  int Kind;
  double Proceeds;
  double GainOrLoss;
  const char* Acquired;
};

// Adds an asset and returns the stored item, so that a test can set fields that the facts do not
// cover. The disposal date is the same for every asset.
TCGTAsset& AddAsset(TTaxDocument& d, const TAssetFacts& facts) {
  TCGTAssetList& list = d.CapitalGains.Assets;
  // A new document may already hold one blank asset. The first call fills it, as leaving it there
  // would put an extra asset in front of the test's own. The count is checked first, so an empty
  // list is never indexed. Kind and dates are not looked at: a lone asset with no description,
  // proceeds or gain would be overwritten by the next call.
  const bool blank = list.Count() == 1 && list[0].Description.empty() && list[0].GainOrLoss == 0 &&
                     list[0].DisposalProceeds == 0;
  TCGTAsset& a = blank ? list[0] : list.Add();
  a.Description = facts.Description;
  a.AssetKind = facts.Kind;
  a.DisposalProceeds = facts.Proceeds;
  a.GainOrLoss = facts.GainOrLoss;
  a.AcquisitionDate = facts.Acquired;
  a.DisposalDate = "10/10/2000";
  return a;
}

// Small proceeds of 1,000 and a gain of 200, with no losses, must leave the page out altogether,
// not produce an empty one.
TEST(CapitalGainsForm, AbsentWithoutLossesOrDisposalsOverTheLimits) {
  TReturnFixture f;
  AddAsset(f.Document, {"BT shares", 0, 1000, 200, "01/05/1999"});
  const auto body = f.Build();
  EXPECT_EQ(body->FindByName("CapitalGainsForm"), nullptr);
}

// Quoted shares alone give one section with a row for each sale and no separate sections for
// liability, land or other disposals. The second asset has no description but still gets its row,
// adds 1,000 to the total of 13,000 and is counted among the 2 transactions.
TEST(CapitalGainsForm, QuotedSharesOnlyGiveTheShortForm) {
  TReturnFixture f;
  AddAsset(f.Document, {"BT shares", 0, 30000, 12000, "01/05/1999"})
      .FurtherInfo.Add("Sold in two lots");
  AddAsset(f.Document, {"", 0, 5000, 1000, "01/06/1999"});
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "CapitalGainsForm");
  ASSERT_NE(form, nullptr);
  // Fields without a value are written as empty elements, amounts carry two decimals, and dates
  // change from 10/10/2000 to 2000-10-10. The assessable gain is 13,000 less 7,200, which is
  // 5,800.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<CapitalGainsForm>",
      "\t\t\t<GainsOrLossesFromQuotedSecurities>",
      "\t\t\t\t<GainsOrLossesFromQuotedSecuritiesRow>",
      "\t\t\t\t\t<DescriptionOfAsset>BT shares</DescriptionOfAsset>",
      "\t\t\t\t\t<Estimate>N</Estimate>",
      "\t\t\t\t\t<DateOfDisposal>2000-10-10</DateOfDisposal>",
      "\t\t\t\t\t<DisposalProceeds>30000.00</DisposalProceeds>",
      "\t\t\t\t\t<GainOrLoss>12000.00</GainOrLoss>",
      "\t\t\t\t\t<FurtherInformationGainsOrLosses>Sold in two lots</FurtherInformationGainsOrLosses>",
      "\t\t\t\t</GainsOrLossesFromQuotedSecuritiesRow>",
      "\t\t\t\t<GainsOrLossesFromQuotedSecuritiesRow>",
      "\t\t\t\t\t<DescriptionOfAsset></DescriptionOfAsset>",
      "\t\t\t\t\t<Estimate>N</Estimate>",
      "\t\t\t\t\t<DateOfDisposal>2000-10-10</DateOfDisposal>",
      "\t\t\t\t\t<DisposalProceeds>5000.00</DisposalProceeds>",
      "\t\t\t\t\t<GainOrLoss>1000.00</GainOrLoss>",
      "\t\t\t\t\t<FurtherInformationGainsOrLosses></FurtherInformationGainsOrLosses>",
      "\t\t\t\t</GainsOrLossesFromQuotedSecuritiesRow>",
      "\t\t\t\t<TotalQuotedGains>13000.00</TotalQuotedGains>",
      "\t\t\t\t<TotalQuotedLosses>0.00</TotalQuotedLosses>",
      "\t\t\t\t<TotalQuotedNetGainOrLoss>13000.00</TotalQuotedNetGainOrLoss>",
      "\t\t\t\t<IncomeLossesSetAgainstQuotedGains>0.00</IncomeLossesSetAgainstQuotedGains>",
      "\t\t\t\t<QuotedGainsAfterIncomeLosses>13000.00</QuotedGainsAfterIncomeLosses>",
      "\t\t\t\t<MinusLossesBroughtForward>0.00</MinusLossesBroughtForward>",
      "\t\t\t\t<TotalTaxableQuotedGains>13000.00</TotalTaxableQuotedGains>",
      "\t\t\t</GainsOrLossesFromQuotedSecurities>",
      "\t\t\t<AdditionalInformationCapitalGains></AdditionalInformationCapitalGains>",
      "\t\t\t<CopiedInformation>",
      "\t\t\t\t<EstimateValuationUsedBox>N</EstimateValuationUsedBox>",
      "\t\t\t\t<ReliefClaimedBox>N</ReliefClaimedBox>",
      "\t\t\t\t<AreYouClaimingAndOrUsingAnyCloggedLosses>N</AreYouClaimingAndOrUsingAnyCloggedLosses>",
      "\t\t\t\t<TransactionsInQuotedSharesOrSecurities>2</TransactionsInQuotedSharesOrSecurities>",
      "\t\t\t\t<ChargeableGainsForYear>13000.00</ChargeableGainsForYear>",
      "\t\t\t\t<AssessableChargeableGains>5800.00</AssessableChargeableGains>",
      "\t\t\t\t<AdditionalLiabilityInRespectOfOffshoreTrusts>0.00</AdditionalLiabilityInRespectOfOffshoreTrusts>",
      "\t\t\t</CopiedInformation>",
      "\t\t\t<CapitalLossesSection>",
      "\t\t\t\t<ThisYearTotalLosses>0.00</ThisYearTotalLosses>",
      "\t\t\t\t<UsedThisYear>0.00</UsedThisYear>",
      "\t\t\t\t<UsedAgainstEarlierYears>0.00</UsedAgainstEarlierYears>",
      "\t\t\t\t<UsedAgainstIncome>0.00</UsedAgainstIncome>",
      "\t\t\t\t<AmountClaimedThisYear>0.00</AmountClaimedThisYear>",
      "\t\t\t\t<AmountClaimedLastYear>0.00</AmountClaimedLastYear>",
      "\t\t\t\t<UnusedLosses>0.00</UnusedLosses>",
      "\t\t\t\t<BroughtForwardLosses>0.00</BroughtForwardLosses>",
      "\t\t\t\t<BroughtForwardUsedThisYear>0.00</BroughtForwardUsedThisYear>",
      "\t\t\t\t<RemainingUnusedLossesSAYears>0.00</RemainingUnusedLossesSAYears>",
      "\t\t\t\t<UnusedLossesPreSA>0.00</UnusedLossesPreSA>",
      "\t\t\t\t<BroughtForwardLossesUsedThisYear>0.00</BroughtForwardLossesUsedThisYear>",
      "\t\t\t\t<CarriedForwardSAYears>0.00</CarriedForwardSAYears>",
      "\t\t\t\t<CarriedForwardPreSA>0.00</CarriedForwardPreSA>",
      "\t\t\t</CapitalLossesSection>",
      "\t\t</CapitalGainsForm>",
  }));
  ReadBack(*form);
}

// A gain of 1,000 and a loss of 9,000 net to -8,000. With no net gain to set losses against, the
// four fields after the net figure must be empty, not 0.00.
TEST(CapitalGainsForm, NetQuotedLossLeavesTheRestEmpty) {
  TReturnFixture f;
  AddAsset(f.Document, {"BT shares", 0, 30000, 1000, "01/05/1999"});
  AddAsset(f.Document, {"Railtrack", 0, 2000, -9000, "01/06/1999"});
  const auto body = f.Build();
  const std::vector<std::string> values =
      ChildValues(body->Children[0], "GainsOrLossesFromQuotedSecurities");
  // Stops the test on a shorter list, where end() - 4 would point before the first value.
  ASSERT_GE(values.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(values.end() - 4, values.end()),
            (std::vector<std::string>{"", "", "", ""}));
}

// Exactly one of the two layouts must appear in each case. An unquoted asset beside a quoted one
// selects the liability layout, and so does a quoted share acquired in 1980. In the second case
// the first asset is a business asset, so the scan ends there, the unquoted one after it has no
// effect and the quoted layout remains.
TEST(CapitalGainsForm, WhichFormTheAssetsGive) {
  struct TCase {
    const char* Name;
    std::vector<TAssetFacts> Assets;
    int FirstBusiness;
    bool Quoted;
  };
  const std::vector<TCase> cases = {
      {"an unquoted asset", {{"A", 0, 30000, 500, "01/05/1999"}, {"B", 1, 100, 50, "01/05/1999"}},
       0, false},
      {"a business asset ends the scan",
       {{"A", 0, 30000, 500, "01/01/2000"}, {"B", 1, 100, 50, "01/01/2000"}}, 1, true},
      {"an early acquisition", {{"A", 0, 30000, 500, "01/05/1980"}}, 0, false},
  };
  for (const TCase& c : cases) {
    TReturnFixture f;
    for (const TAssetFacts& facts : c.Assets) AddAsset(f.Document, facts);
    // The facts have no field for this, so it is set afterwards. Item 0 is the first asset of the
    // case, because AddAsset reuses the blank item; every case therefore needs at least one asset.
    f.Document.CapitalGains.Assets[0].BusinessAsset = c.FirstBusiness;
    const auto body = f.Build();
    EXPECT_EQ(body->FindByName("GainsOrLossesFromQuotedSecurities") != nullptr, c.Quoted)
        << c.Name;
    EXPECT_EQ(body->FindByName("CapitalGainsLiability") != nullptr, !c.Quoted) << c.Name;
  }
}

// No acquisition date before 31 March 1982 is written. 1970 is raised to that day, and an empty
// date or an impossible one such as 31 February falls back to it as well.
TEST(CapitalGainsForm, AcquisitionDates) {
  struct TCase {
    const char* Acquired;
    const char* Written;
  };
  const TCase cases[] = {{"01/05/1999", "1999-05-01"},
                         {"31/03/1982", "1982-03-31"},
                         {"01/01/1970", "1982-03-31"},
                         {"", "1982-03-31"},
                         {"31/02/1999", "1982-03-31"}};
  for (const TCase& c : cases) {
    TReturnFixture f;
    // Kind 3 leads to the liability layout, whose rows show the acquisition date; the rows for
    // quoted shares have no such field.
    AddAsset(f.Document, {"Field", 3, 30000, 500, c.Acquired});
    const auto body = f.Build();
    EXPECT_EQ(ValueOf(*body, "DateOfAquisition"), c.Written) << c.Acquired;
  }
}

// Covers the liability layout with one gain and one loss. Each asset appears twice: in the gains
// or the losses table by the sign of its result, and again in the section for its kind. The loss
// of 3,000 is written as a positive amount and reported in its own total, while the taxable gains
// stay at 20,000.
TEST(CapitalGainsForm, LiabilityWithLandAndALoss) {
  TReturnFixture f;
  TCGTAsset& land = AddAsset(f.Document, {"Cottage", 2, 60000, 20000, "01/05/1999"});
  // Six lines are more than the page takes: only the first four are written, and County and
  // Country must not appear.
  for (const char* line : {"1 Lane", "Hamlet", "Village", "Town", "County", "Country"})
    land.PropertyAddress.Add(line);
  // The line break inside this text is dropped with nothing put in its place, so the page shows
  // the two parts joined.
  land.FurtherInfo.Add("Let\r\nfor years");
  land.ReliefType.Add("Roll-over");
  // This flag turns ReliefClaimedBox to Y, while the relief text above goes into the details field
  // of the gain row.
  land.ReliefsClaimed = 1;
  TCGTAsset& loss = AddAsset(f.Document, {"Boat", 3, 1000, -3000, "01/05/1999"});
  // Marks the asset in two places: the word Clogged is added to its description in the losses
  // table, and the question about clogged losses is answered Y.
  loss.CloggedLoss = 1;
  // The section for other disposals has no address, so this text must not turn up anywhere on the
  // page.
  loss.PropertyAddress.Add("ignored");
  const auto body = f.Build();
  const TXMLObject* form = PageOf(body->Children[0], "CapitalGainsForm");
  ASSERT_NE(form, nullptr);
  // The type of disposal is spelt TypeofDisposal in a gain row and TypeOfDisposal in a loss row;
  // the comparison is exact, so both spellings must stay. Boat has no further information, yet its
  // description keeps the separator, as "Boat - ". Transactions are counted only for the kinds
  // present, here land and other. The assessable gain is 20,000 - 7,200 = 12,800.
  EXPECT_EQ(form->AsText(), CrLfLines({
      "\t\t<CapitalGainsForm>",
      "\t\t\t<CapitalGainsLiability>",
      "\t\t\t\t<GainsOnAssetsWithoutMixedUse>",
      "\t\t\t\t\t<GainsOnAssetsWithoutMixedUseRow>",
      "\t\t\t\t\t\t<DescriptionOfAsset>Cottage</DescriptionOfAsset>",
      "\t\t\t\t\t\t<TypeofDisposal>L</TypeofDisposal>",
      "\t\t\t\t\t\t<Estimate>N</Estimate>",
      "\t\t\t\t\t\t<AssetHeldAt31382>N</AssetHeldAt31382>",
      "\t\t\t\t\t\t<DateOfAquisition>1999-05-01</DateOfAquisition>",
      "\t\t\t\t\t\t<DateOfDisposal>2000-10-10</DateOfDisposal>",
      "\t\t\t\t\t\t<DisposalProceeds>60000.00</DisposalProceeds>",
      "\t\t\t\t\t\t<DetailsOfReliefClaimed>Roll-over</DetailsOfReliefClaimed>",
      "\t\t\t\t\t\t<ChargeableGains>20000.00</ChargeableGains>",
      "\t\t\t\t\t\t<BusinessAsset></BusinessAsset>",
      "\t\t\t\t\t\t<TaperRate>100.00</TaperRate>",
      "\t\t\t\t\t\t<AllowableLosses>0.00</AllowableLosses>",
      "\t\t\t\t\t\t<IncomeLosses>0.00</IncomeLosses>",
      "\t\t\t\t\t\t<UnusedLossesBF>0.00</UnusedLossesBF>",
      "\t\t\t\t\t\t<GainsAfterLosses>20000.00</GainsAfterLosses>",
      "\t\t\t\t\t\t<TaperedGains>20000.00</TaperedGains>",
      "\t\t\t\t\t</GainsOnAssetsWithoutMixedUseRow>",
      "\t\t\t\t</GainsOnAssetsWithoutMixedUse>",
      "\t\t\t\t<GainsOnAssetsWithMixedUse></GainsOnAssetsWithMixedUse>",
      "\t\t\t\t<TotalChargeableGains>20000.00</TotalChargeableGains>",
      "\t\t\t\t<TradingLossesEtc>0.00</TradingLossesEtc>",
      "\t\t\t\t<AllowableLossesBroughtForward>0.00</AllowableLossesBroughtForward>",
      "\t\t\t\t<NetChargeableGainsForYear>20000.00</NetChargeableGainsForYear>",
      "\t\t\t\t<CapitalLosses>",
      "\t\t\t\t\t<CapitalLossesRow>",
      "\t\t\t\t\t\t<DescriptionOfAsset>Boat Clogged</DescriptionOfAsset>",
      "\t\t\t\t\t\t<TypeOfDisposal>O</TypeOfDisposal>",
      "\t\t\t\t\t\t<Estimate>N</Estimate>",
      "\t\t\t\t\t\t<AssetHeldAt31382>N</AssetHeldAt31382>",
      "\t\t\t\t\t\t<DateOfAquisition>1999-05-01</DateOfAquisition>",
      "\t\t\t\t\t\t<DateOfDisposal>2000-10-10</DateOfDisposal>",
      "\t\t\t\t\t\t<DisposalProceeds>1000.00</DisposalProceeds>",
      "\t\t\t\t\t\t<DetailsOfReliefClaimed></DetailsOfReliefClaimed>",
      "\t\t\t\t\t\t<NetLosses>3000.00</NetLosses>",
      "\t\t\t\t\t</CapitalLossesRow>",
      "\t\t\t\t</CapitalLosses>",
      "\t\t\t\t<TotalAttributedGains>0.00</TotalAttributedGains>",
      "\t\t\t\t<AttributedGainsFromUKResidentTrusts>0.00</AttributedGainsFromUKResidentTrusts>",
      "\t\t\t\t<AttributedGainsFromNonUKResidentTrusts>0.00</AttributedGainsFromNonUKResidentTrusts>",
      "\t\t\t\t<TotalAllowableLosses>3000.00</TotalAllowableLosses>",
      "\t\t\t\t<TotalTaxableCapitalGains>20000.00</TotalTaxableCapitalGains>",
      "\t\t\t</CapitalGainsLiability>",
      "\t\t\t<UnquotedSharesOrSecurities></UnquotedSharesOrSecurities>",
      "\t\t\t<LandAndPropertyDisposal>",
      "\t\t\t\t<LandAndPropertyDisposalRow>",
      "\t\t\t\t\t<FullAddress>",
      "\t\t\t\t\t\t<Line1>1 Lane</Line1>",
      "\t\t\t\t\t\t<Line2>Hamlet</Line2>",
      "\t\t\t\t\t\t<Line3>Village</Line3>",
      "\t\t\t\t\t\t<Line4>Town</Line4>",
      "\t\t\t\t\t\t<Postcode> </Postcode>",
      "\t\t\t\t\t</FullAddress>",
      "\t\t\t\t\t<AlreadySubmittedCG34>N</AlreadySubmittedCG34>",
      "\t\t\t\t\t<DescriptionLandAndProperty>Cottage - Letfor years</DescriptionLandAndProperty>",
      "\t\t\t\t\t<AnyConnectionLandAndProperty></AnyConnectionLandAndProperty>",
      "\t\t\t\t\t<DetailsEstimateValuationLandAndProperty></DetailsEstimateValuationLandAndProperty>",
      "\t\t\t\t</LandAndPropertyDisposalRow>",
      "\t\t\t</LandAndPropertyDisposal>",
      "\t\t\t<OtherDisposals>",
      "\t\t\t\t<OtherDisposalsRow>",
      "\t\t\t\t\t<AlreadySubmittedCG34>N</AlreadySubmittedCG34>",
      "\t\t\t\t\t<DescriptionOtherDisposals>Boat - </DescriptionOtherDisposals>",
      "\t\t\t\t\t<AnyConnectionOtherDisposals></AnyConnectionOtherDisposals>",
      "\t\t\t\t\t<DetailsEstimateValuationOtherDisposals></DetailsEstimateValuationOtherDisposals>",
      "\t\t\t\t</OtherDisposalsRow>",
      "\t\t\t</OtherDisposals>",
      "\t\t\t<AdditionalInformationCapitalGains></AdditionalInformationCapitalGains>",
      "\t\t\t<CopiedInformation>",
      "\t\t\t\t<EstimateValuationUsedBox>N</EstimateValuationUsedBox>",
      "\t\t\t\t<ReliefClaimedBox>Y</ReliefClaimedBox>",
      "\t\t\t\t<AreYouClaimingAndOrUsingAnyCloggedLosses>Y</AreYouClaimingAndOrUsingAnyCloggedLosses>",
      "\t\t\t\t<TransactionsInLandAndProperty>1</TransactionsInLandAndProperty>",
      "\t\t\t\t<OtherTransactions>1</OtherTransactions>",
      "\t\t\t\t<ChargeableGainsForYear>20000.00</ChargeableGainsForYear>",
      "\t\t\t\t<AssessableChargeableGains>12800.00</AssessableChargeableGains>",
      "\t\t\t\t<AdditionalLiabilityInRespectOfOffshoreTrusts>0.00</AdditionalLiabilityInRespectOfOffshoreTrusts>",
      "\t\t\t</CopiedInformation>",
      "\t\t\t<CapitalLossesSection>",
      "\t\t\t\t<ThisYearTotalLosses>0.00</ThisYearTotalLosses>",
      "\t\t\t\t<UsedThisYear>0.00</UsedThisYear>",
      "\t\t\t\t<UsedAgainstEarlierYears>0.00</UsedAgainstEarlierYears>",
      "\t\t\t\t<UsedAgainstIncome>0.00</UsedAgainstIncome>",
      "\t\t\t\t<AmountClaimedThisYear>0.00</AmountClaimedThisYear>",
      "\t\t\t\t<AmountClaimedLastYear>0.00</AmountClaimedLastYear>",
      "\t\t\t\t<UnusedLosses>0.00</UnusedLosses>",
      "\t\t\t\t<BroughtForwardLosses>0.00</BroughtForwardLosses>",
      "\t\t\t\t<BroughtForwardUsedThisYear>0.00</BroughtForwardUsedThisYear>",
      "\t\t\t\t<RemainingUnusedLossesSAYears>0.00</RemainingUnusedLossesSAYears>",
      "\t\t\t\t<UnusedLossesPreSA>0.00</UnusedLossesPreSA>",
      "\t\t\t\t<BroughtForwardLossesUsedThisYear>0.00</BroughtForwardLossesUsedThisYear>",
      "\t\t\t\t<CarriedForwardSAYears>0.00</CarriedForwardSAYears>",
      "\t\t\t\t<CarriedForwardPreSA>0.00</CarriedForwardPreSA>",
      "\t\t\t</CapitalLossesSection>",
      "\t\t</CapitalGainsForm>",
  }));
  ReadBack(*form);
}

// Address lines that are not given are left out, not written as empty elements, so the two lines
// are followed directly by the postcode, which is a single space.
TEST(CapitalGainsForm, ShortPropertyAddress) {
  TReturnFixture f;
  TCGTAsset& land = AddAsset(f.Document, {"Cottage", 2, 60000, 20000, "01/05/1999"});
  land.PropertyAddress.Add("1 Lane");
  land.PropertyAddress.Add("Town");
  const auto body = f.Build();
  EXPECT_EQ(ChildValues(*body, "FullAddress"),
            (std::vector<std::string>{"1 Lane", "Town", " "}));
}

// Sets clogged losses used this year against a document whose only other brought-forward losses
// are the 100 of PostSALossesBroughtForward. The asset with a gain is there so that the page is
// built at all.
TEST(CapitalGainsForm, CloggedLossesUsedAboveTheBroughtForwardPool) {
  TReturnFixture f;
  AddAsset(f.Document, {"Field", 3, 30000, 5000, "01/05/1999"});
  TCGTLoss& losses = f.Document.CapitalGains.Losses;
  // Uses the item that the list already holds in a new document; nothing is added here.
  TCGTCloggedLoss& clogged = losses.CloggedLosses[0];
  clogged.BroughtForward = 400;
  clogged.UsedThisYear = 300;
  losses.PostSALossesBroughtForward = 100;
  const auto body = f.Build();
  const TXMLObject* section = PageOf(body->Children[0], "CapitalLossesSection");
  ASSERT_NE(section, nullptr);
  // The 100 passes through untouched: brought forward, remaining and carried forward, with none
  // used. The 300 of clogged losses used shows as -300 in BroughtForwardLossesUsedThisYear and as
  // 300 in CarriedForwardPreSA, so neither figure is held at 0. The 400 brought forward as clogged
  // does not appear in this section.
  EXPECT_EQ(section->AsText(), CrLfLines({
      "\t\t\t<CapitalLossesSection>",
      "\t\t\t\t<ThisYearTotalLosses>0.00</ThisYearTotalLosses>",
      "\t\t\t\t<UsedThisYear>0.00</UsedThisYear>",
      "\t\t\t\t<UsedAgainstEarlierYears>0.00</UsedAgainstEarlierYears>",
      "\t\t\t\t<UsedAgainstIncome>0.00</UsedAgainstIncome>",
      "\t\t\t\t<AmountClaimedThisYear>0.00</AmountClaimedThisYear>",
      "\t\t\t\t<AmountClaimedLastYear>0.00</AmountClaimedLastYear>",
      "\t\t\t\t<UnusedLosses>0.00</UnusedLosses>",
      "\t\t\t\t<BroughtForwardLosses>100.00</BroughtForwardLosses>",
      "\t\t\t\t<BroughtForwardUsedThisYear>0.00</BroughtForwardUsedThisYear>",
      "\t\t\t\t<RemainingUnusedLossesSAYears>100.00</RemainingUnusedLossesSAYears>",
      "\t\t\t\t<UnusedLossesPreSA>0.00</UnusedLossesPreSA>",
      "\t\t\t\t<BroughtForwardLossesUsedThisYear>-300.00</BroughtForwardLossesUsedThisYear>",
      "\t\t\t\t<CarriedForwardSAYears>100.00</CarriedForwardSAYears>",
      "\t\t\t\t<CarriedForwardPreSA>300.00</CarriedForwardPreSA>",
      "\t\t\t</CapitalLossesSection>",
  }));
}

} // namespace
