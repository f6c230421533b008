/*
 * Fills two pages from the partnership's chargeable assets and prints page 1 as often as the list
 * needs. AssetCopy selects the group of assets FillPage1 shows; PrintPages changes it sheet by
 * sheet.
 */
#include "TfSA803.h"

#include "model/TTaxDocument.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/PageFiller.h"

namespace {

// Seven rows of four boxes from box 2 end at box 29, just before the total in box 30.
constexpr TRowRule AssetRows{7, 2, 4};

}  // namespace

TfSA803::TfSA803(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA803");
}

void TfSA803::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPartnership& p = Doc.Partnership;
  fill.Text(0, p.PartnershipName);
  fill.Text(1, p.TaxReference);
  for (const TRowPlace& row : CopyRows(AssetRows, AssetCopy + 1, p.ChargeableAssets.Count())) {
    const TPCGTAsset& asset = p.ChargeableAssets[row.Item];
    fill.Text(row.Box, asset.Description);
    // Ticked for any value but 1, so an asset with no answer counts as unquoted too.
    fill.Tick(row.Box + 1, asset.QuotedShares != 1);
    fill.Money(row.Box + 2, asset.DisposalProceeds);
    fill.Lines(row.Box + 3, asset.FurtherInformation);
  }
  if (AssetCopy != 0) return;
  // Adds up the whole list, not just the seven rows shown, which is why later copies return before
  // it.
  double proceeds = 0;
  for (const auto& asset : p.ChargeableAssets) proceeds += asset->DisposalProceeds;
  fill.Money(30, proceeds);
}

void TfSA803::FillPage2() {
  TPageFiller fill(*LayoutPage);
  fill.Lines(0, Doc.Partnership.ChargeableAssetsInformation);
}

// Page 1 once per group of seven assets, page 2 once.
void TfSA803::PrintPages(int from, int to) {
  std::vector<TPrintSheet> sheets;
  // Sixteen assets give three sheets: 1 to 7, 8 to 14, then 15 and 16. Each callback keeps its own
  // k, as it is called after the loop.
  if (from <= 1 && to >= 1)
    for (int k = 0; k < CopyCount(Doc.Partnership.ChargeableAssets.Count(), AssetRows.Rows); ++k)
      sheets.push_back({1, k + 1, 0, [this, k] { AssetCopy = k; }});
  // Page 2 depends on no copy, so its sheet has an empty callback and copy number 0.
  if (from <= 2 && to >= 2) sheets.push_back({2, 0, 0, {}});
  CountSheets(sheets, int(sheets.size()));
  PrintSheets(sheets, TRunTitle::Sheet);
  AssetCopy = 0;
}
