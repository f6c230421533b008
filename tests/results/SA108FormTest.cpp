// The capital gains pages' facsimile: quoted shares on page 1 or the gains
// on pages 2 and 3, the kind pages in pairs, the losses block and its
// shadow pages, and a print of all pages against a golden file.
#include "FacsimileFormTest.h"

#include "engine/TCGT.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "results/forms/TfSA108.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The tests use kind 0 for quoted shares, 1 for unquoted shares, 2 for land and 3 for other
// assets. Dates are texts with the day first.
struct TDisposal {
  std::string Description;
  int Kind = 0;
  std::string Acquired = "01/01/2000";
  std::string Disposed = "01/06/2000";
  double Proceeds = 0;
  double Gain = 0;
};

// The document's blank disposal is the first.
TCGTAsset& AddDisposal(TTaxDocument& doc, const TDisposal& d) {
  TCGTAssetList& assets = doc.CapitalGains.Assets;
  // An empty description marks the blank disposal. Each test disposal therefore needs a
  // description, or the next call would overwrite it.
  TCGTAsset& asset = assets[0].Description.empty() ? assets[0] : assets.Add();
  asset.Description = d.Description;
  asset.AssetKind = d.Kind;
  asset.AcquisitionDate = d.Acquired;
  asset.DisposalDate = d.Disposed;
  asset.DisposalProceeds = d.Proceeds;
  asset.GainOrLoss = d.Gain;
  return asset;
}

// Proceeds rise by 1,000 with each share while the gain stays at 500, so the total gain is 500
// times n.
void AddQuotedShares(TTaxDocument& doc, int n) {
  for (int i = 1; i <= n; ++i)
    AddDisposal(doc, {"Share " + std::to_string(i), 0, "01/01/2000", "01/06/2000", 1000.0 * i, 500});
}

TCGTAsset& AddVan(TTaxDocument& doc) {
  TCGTAsset& van = AddDisposal(doc, {"Van", 3, "01/01/1990", "01/06/2000", 15000, 10000});
  van.BusinessAsset = 1;
  // The private use divides the gain of 10,000 into 3,000 private and 7,000 business.
  van.PrivateUsePercent = 30;
  return van;
}

struct TBox {
  int Copy;  // the copy shown, from 0
  int Box;
  std::string Text;
};

const std::string Pound = "\xA3";

}  // namespace

class SA108Form : public FacsimileForm {};

TEST_F(SA108Form, TheLayoutHoldsEveryPageOnANewAndARichReturn) {
  {
    TfSA108 form(Doc, Host, nullptr);
    EXPECT_TRUE(LayoutFaults(form).empty());
    std::vector<int> boxes;
    for (int n = 1; n <= 8; ++n) boxes.push_back(int(BoxTexts(form, n).size()));
    // The box numbers used below depend on these counts, one for each of the eight pages.
    EXPECT_EQ(boxes, (std::vector<int>{57, 98, 123, 8, 10, 8, 1, 28}));
  }
  AddVan(Doc).ReliefType = {"Rollover relief", "claimed in full"};
  TCGTAsset& land = AddDisposal(Doc, {"Field", 2, "01/01/1985", "01/06/2000", 9000, 4000});
  land.PropertyAddress = {"Low Field", "Thirsk"};
  land.ConnectionNature = {"My brother"};
  AddDisposal(Doc, {"Shares in Acme Ltd", 1, "01/01/1991", "01/06/2000", 500, -300}).FurtherInfo = {
      "Company wound up"};
  Doc.CapitalGains.Losses.AdditionalInfo = {"Losses agreed with the tax office"};
  TfSA108 form(Doc, Host, nullptr);
  EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
  // Building and reading the pages must not report an error for a return whose disposals are
  // complete.
  EXPECT_TRUE(Host.Scripted.Notices.empty());
}

TEST_F(SA108Form, PagesFollowTheDisposalsAndTheirCopies) {
  struct TCase {
    const char* Name;
    std::function<void(TTaxDocument&)> Make;
    bool QuotedOnly;
    int Page;
    int Copies;
    std::vector<TBox> Boxes;
  };
  // On page 1 a share takes six boxes from box 2 on: Share 2 is at box 8 and Share 8 at 2 + 7 x 6
  // = 44. Share 9 therefore opens a second copy, whose other rows and totals stay empty. The total
  // gain of two shares is 2 x 500 = 1,000.
  const TCase cases[] = {
      {"quoted shares held since E57: page 1", [](TTaxDocument& doc) { AddQuotedShares(doc, 2); },
       true, 1, 1,
       {{0, 2, "Share 1"}, {0, 5, Pound + "1,000.00"}, {0, 6, Pound + "500.00"},
        {0, 8, "Share 2"}, {0, 52, Pound + "1,000.00"}, {0, 53, ""}, {0, 55, ""},
        {0, 56, Pound + "1,000.00"}}},
      {"quoted shares: page 2 blank", [](TTaxDocument& doc) { AddQuotedShares(doc, 2); }, true, 2, 1,
       {{0, 0, ""}, {0, 6, ""}}},
      {"quoted shares: page 7 without their information",
       [](TTaxDocument& doc) {
         // With nothing but quoted shares, page 7 does not take over the text stored with a share
         // and prints just an empty line.
         AddQuotedShares(doc, 1);
         doc.CapitalGains.Assets[0].FurtherInfo = {"Bought through a broker"};
       },
       true, 7, 1, {{0, 0, "\r\n"}}},
      {"nine quoted disposals", [](TTaxDocument& doc) { AddQuotedShares(doc, 9); }, true, 1, 2,
       {{0, 44, "Share 8"}, {1, 2, "Share 9"}, {1, 8, ""}, {1, 50, ""}, {1, 56, ""}}},
      {"nine quoted disposals: one page 3", [](TTaxDocument& doc) { AddQuotedShares(doc, 9); }, true,
       3, 1, {}},
      {"a business asset with 30% private use: page 2", [](TTaxDocument& doc) { AddVan(doc); },
       false, 2, 1,
       {{0, 0, ""}, {0, 56, "Van"}, {0, 57, "O"}, {0, 60, "01/01/1990"}, {0, 62, Pound + "15,000.00"},
        {0, 63, ""}}},
      {"a business asset with 30% private use: page 3", [](TTaxDocument& doc) { AddVan(doc); },
       false, 3, 1,
       {{0, 0, ""}, {0, 73, Pound + "7,000.00"}, {0, 74, "Bus"}, {0, 81, Pound + "3,000.00"},
        {0, 82, ""}, {0, 106, Pound + "10,000.00"}}},
      {"acquisitions on E56 or undated show E56",
       [](TTaxDocument& doc) {
         // Rows on page 2 are seven boxes apart, so the three dates stand at boxes 4, 11 and 18. A
         // missing date shows as 31/03/1982, while 01/04/1982, one day later, is shown as it is.
         AddDisposal(doc, {"On the day", 1, "31/03/1982", "01/06/2000", 100, 50});
         AddDisposal(doc, {"Undated", 1, "", "01/06/2000", 100, 50});
         AddDisposal(doc, {"Later", 1, "01/04/1982", "01/06/2000", 100, 50});
       },
       false, 2, 1, {{0, 4, "31/03/1982"}, {0, 11, "31/03/1982"}, {0, 18, "01/04/1982"}}},
      {"three unquoted disposals",
       [](TTaxDocument& doc) {
         // Page 4 holds two disposals, so the third goes to the first place of a second copy. The
         // dash follows the name even when there is no text to put after it.
         for (const char* name : {"U1", "U2", "U3"})
           AddDisposal(doc, {name, 1, "01/01/1990", "01/06/2000", 100, 50});
       },
       false, 4, 2, {{0, 1, "U1 - "}, {0, 5, "U2 - "}, {1, 1, "U3 - "}, {1, 5, ""}}},
      {"land with its address",
       [](TTaxDocument& doc) {
         // Land goes to page 5, with its address in one box and its name in another. The second
         // place on the page stays empty.
         AddDisposal(doc, {"Field", 2, "01/01/1990", "01/06/2000", 100, 50}).PropertyAddress = {
             "Low Field"};
       },
       false, 5, 1, {{0, 0, "Low Field\r\n"}, {0, 2, "Field - "}, {0, 5, ""}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTaxDocument doc;
    c.Make(doc);
    // The engine must have this case's document before the form sorts the disposals and asks for
    // figures.
    AttachCalcEngine(&doc, nullptr);
    TPageHostDouble host(doc);
    LoadShippedLayouts(host);
    TfSA108 form(doc, host, nullptr);
    EXPECT_EQ(form.QuotedSharesOnly(), c.QuotedOnly);
    EXPECT_EQ(form.PageCopies(c.Page), c.Copies);
    for (const TBox& box : c.Boxes) {
      // All the copy indexes are set together, so the case need not say which one its page uses.
      form.CopyIndex.fill(box.Copy);
      EXPECT_EQ(BoxTexts(form, c.Page).at(std::size_t(box.Box)), box.Text)
          << "copy " << box.Copy << " box " << box.Box;
    }
    form.CopyIndex.fill(0);
    EXPECT_TRUE(host.Scripted.Notices.empty());
  }
  // The engine still has the address of the last case's document, which is gone, so it is given
  // the fixture's document again.
  AttachCalcEngine(&Doc, nullptr);
}

TEST_F(SA108Form, ABusinessPartWithoutItsPrivatePartIsReportedAndStillShown) {
  AddVan(Doc);
  TfSA108 form(Doc, Host, nullptr);
  // Building the form has already divided the van into a business part and a private part, one in
  // each list.
  ASSERT_EQ(form.BusinessList.Count(), 1);
  ASSERT_EQ(form.PrivateList.Count(), 1);
  // Reading a page does not build the lists again, so the private part stays missing for both
  // reads below.
  form.PrivateList.Clear();
  EXPECT_EQ(BoxTexts(form, 2)[56], "Van");
  const auto page3 = BoxTexts(form, 3);
  EXPECT_EQ(page3[73], Pound + "7,000.00");
  EXPECT_EQ(page3[81], "");
  // The notice comes once for each page read, page 2 and page 3, and neither read stops short
  // because of it.
  EXPECT_EQ(Host.Scripted.Notices, (std::vector<QString>(2, "Error: missing private asset part of Van")));
}

TEST_F(SA108Form, TheLossesBlockOfPage8) {
  AddDisposal(Doc, {"Gain", 3, "01/01/1990", "01/06/2000", 20000, 12000});
  AddDisposal(Doc, {"Loss", 3, "01/01/1990", "01/06/2000", 100, -2000});
  TCGTLoss& losses = Doc.CapitalGains.Losses;
  losses.PostSALossesBroughtForward = 5000;
  losses.PreSALossesBroughtForward = 1000;
  losses.UsedAgainstIncome = 200;
  TfSA108 form(Doc, Host, nullptr);
  const auto texts = BoxTexts(form, 8);
  // The expected figures come from the engine that the form uses, so the test checks which figures
  // go into which box and not the tax rules themselves.
  TCGT& cgt = CalcEngine->CGT();
  // The stored 5,000 is capped by what the engine allows to be brought forward, and the clogged
  // losses used are then taken off. The result can be negative: box 21 shows that as zero, while
  // box 24 subtracts its size without the sign.
  const double d = std::min(5000.0, cgt.AllowableLossesBroughtForward()) - cgt.CloggedLossesUsedThisYear();
  // Both disposals are of kind 3, so they are counted together here.
  EXPECT_EQ(texts[9], "2");  // other assets
  EXPECT_EQ(texts[6], "0");
  EXPECT_EQ(texts[13], FormatMoney(cgt.ThisYearTotalLosses(), true));
  EXPECT_EQ(texts[18], Pound + "200.00");
  EXPECT_EQ(texts[20], Pound + "5,000.00");
  EXPECT_EQ(texts[21], FormatMoney(std::max(0.0, d), true));
  EXPECT_EQ(texts[24], FormatMoney(cgt.AllowableLossesBroughtForward() - std::fabs(d), true));
  EXPECT_EQ(texts[27], "");
}

TEST_F(SA108Form, CloggedLossesPrintShadowPagesAfterPage8) {
  AddDisposal(Doc, {"Gain", 3, "01/01/1990", "01/06/2000", 20000, 12000});
  // Each of the two clogged losses is 1,500 with 500 of it used, which leaves the 1,000 expected
  // in box 19 of its own shadow page.
  for (const char* name : {"To my son", "To my sister"}) {
    TCGTAsset& loss = AddDisposal(Doc, {name, 3, "01/01/1990", "01/06/2000", 100, -1500});
    loss.CloggedLoss = 1;
    loss.CloggedLossUsed = 500;
  }
  TfSA108 form(Doc, Host, nullptr);
  form.PrintPages(8, 8);
  // Page 8 itself comes first, then one shadow page for each clogged loss. All three have the same
  // title, so only box 27 tells them apart.
  EXPECT_EQ(Titles(), std::vector<QString>(3, "SA108 - Smith.tax - Page 8"));
  const auto& recorded = Host.PrintSession().Recorded();
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_EQ(recorded[0].Texts[27], "");
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(recorded[i].Texts[27], "SHADOW PAGE");
    EXPECT_EQ(recorded[i].Texts[13], QStringLiteral("£1,500.00"));
    EXPECT_EQ(recorded[i].Texts[19], QStringLiteral("£1,000.00"));
  }
  // -1 stands for no shadow page. Printing has to restore it, or page 8 on the screen would go on
  // showing the last clogged loss.
  EXPECT_EQ(form.ShadowDisposal, -1);
  EXPECT_EQ(BoxTexts(form, 8)[27], "");
}

TEST_F(SA108Form, PrintingAllPagesMatchesTheGolden) {
  TPersonalDetails& details = Doc.PersonalDetails;
  details.Title = "Mr";
  details.FirstNames = "John";
  details.Surname = "Smith";
  details.TaxReference = "98765 43210";
  AddDisposal(Doc, {"1000 Acme plc", 0, "01/01/1990", "01/06/2000", 8000, 3000}).FurtherInfo = {
      "Sold through a broker"};
  TCGTAsset& van = AddVan(Doc);
  van.ReliefType = {"Business asset", "taper"};
  // Three unquoted holdings are one more than page 4 takes, so the run includes a second copy of
  // it.
  for (const char* name : {"Shares in Bolt Ltd", "Shares in Crane Ltd", "Shares in Dray Ltd"})
    AddDisposal(Doc, {name, 1, "01/01/1991", "01/06/2000", 700, 400});
  TCGTAsset& land = AddDisposal(Doc, {"Field", 2, "31/03/1982", "01/06/2000", 9000, 4000});
  land.PropertyAddress = {"Low Field", "Thirsk"};
  land.Estimated = 1;
  land.EstimateReason = {"Valued by a surveyor"};
  TCGTAsset& clogged = AddDisposal(Doc, {"Car to my son", 3, "01/01/1995", "01/06/2000", 100, -1500});
  // This mark adds a shadow page after page 8 to the run.
  clogged.CloggedLoss = 1;
  clogged.CloggedLossUsed = 500;
  clogged.PurchaserConnected = 1;
  clogged.ConnectionNature = {"My son"};
  Doc.CapitalGains.Losses.PostSALossesBroughtForward = 2000;
  Doc.CapitalGains.Losses.AdditionalInfo = {"Losses agreed with the tax office"};
  Doc.CapitalGains.AttributedGainsUK = 300;
  TfSA108 form(Doc, Host, nullptr);
  form.PrintAllPages();
  // The text of the complete run is compared, so the disposals above and the golden file have to
  // change together.
  ExpectGolden(RunText(), "SA108.txt");
  EXPECT_TRUE(Host.Scripted.Notices.empty());
}
