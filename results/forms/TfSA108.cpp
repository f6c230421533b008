/*
 * Fills and prints the eight capital gains pages from the document's disposals and the engine's
 * results. The constructor first copies the engine's working assets and the disposals at a loss
 * into four lists, which pages 2 and 3 then read. QuotedSharesOnly decides whether the disposals
 * go on page 1 or on pages 2 and 3, and the copy counts, the totals and the text of page 7 follow
 * the same answer. In a print run each sheet carries a step that sets CopyIndex or ShadowDisposal,
 * and both return to their defaults at the end.
 */
#include "TfSA108.h"

#include "engine/TCGT.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/DateTime.h"
#include "platform/core/FixedText.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TPrompts.h"
#include "results/facsimile/PageFiller.h"
#include "results/layouts/FormLayouts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Items a copy holds, the first box of row 0 and the boxes of a row.
constexpr TRowRule DisposalRows{8, 2, 6};
// The row limits of pages 2 and 3 have to agree (8 gains, 2 business parts, 4 losses), so that an
// asset stands on the same copy of both pages.
constexpr TRowRule GainRows2{8, 0, 7};
constexpr TRowRule BusinessRows2{2, 56, 7};
constexpr TRowRule LossRows2{4, 70, 7};
constexpr TRowRule GainRows3{8, 0, 9};
// A pair takes 17 boxes: the relief, eight columns for the business part and eight for the private
// part. The two pairs fill boxes 72 to 105, just short of the totals from 106 on.
constexpr TRowRule PairRows3{2, 72, 17};
// Row r from 1 on starts at 114 + 2r; row 0 sits at 113, as box 115 (the
// total of the gains) falls inside the rows.
constexpr TRowRule LossRows3{4, 114, 2};
constexpr TRowRule KindRows{2, 0, 4};
constexpr TRowRule LandRows{2, 0, 5};

TCGT& Cgt() {
  return CalcEngine->CGT();
}

const char* KindLetter(int kind) {
  static const char* const letters[] = {"Q", "U", "L", "O"};
  return kind >= 0 && kind <= 3 ? letters[kind] : "";
}

// "100" exactly, otherwise "#,##0.00;(#,##0.00);;": the money format
// without its pound sign.
std::string TaperText(double percentage) {
  // A full 100 goes without decimals, while 75 prints as 75.00.
  if (percentage == 100) return "100";
  std::string text = FormatMoney(percentage);
  if (text == " ") return "";
  return text.substr(1);
}

// On or before E56, or no date at all: E56 itself.
std::string AcquisitionText(const TCGTAsset& asset) {
  const TDate e56 = CalcEngine->Varia().E56;
  // The validity test comes first, so StrToDate is not called on an empty or malformed date.
  if (IsValidDate(asset.AcquisitionDate) && StrToDate(asset.AcquisitionDate) > e56)
    return asset.AcquisitionDate;
  return DateToStr(e56);
}

// The sum of all four set-offs, though page 3 shows the last two in one column. A gain of 1000
// with set-offs of 100, 50, 30 and 20 prints 100, 50 and 50, then 800 as the gain after them.
double SetOffs(const TCGTAsset& asset) {
  return asset.CurrentYearLossesSetOff + asset.IncomeLossesSetOff +
         asset.BroughtForwardLossesSetOff + asset.PreSALossesSetOff;
}

// Runs over the engine's own working assets, so the parts of assets with mixed use count as well.
double IncomeLossesSetOff() {
  double total = 0;
  for (const auto& asset : Cgt().WorkingAssets()) total += asset->IncomeLossesSetOff;
  return total;
}

// Page 2's columns of an asset from box.
void AssetRow(TPageFiller& fill, int box, const TCGTAsset& asset, const std::string& description) {
  fill.Text(box, description);
  fill.Text(box + 1, KindLetter(asset.AssetKind));
  fill.Tick(box + 2, asset.Estimated == 1);
  fill.Tick(box + 3, asset.AcquiredBefore1982 == 1);
  fill.Text(box + 4, AcquisitionText(asset));
  fill.Text(box + 5, asset.DisposalDate);
  fill.MoneyOrZero(box + 6, asset.DisposalProceeds);
}

// Page 3's eight columns of a gain from box: the gain, business, taper,
// the three set-offs, the gain after them and the tapered gain.
void GainColumns(TPageFiller& fill, int box, const TCGTAsset& asset, double gain) {
  fill.MoneyOrZero(box, gain);
  fill.Text(box + 1, asset.BusinessAsset == 1 ? "Bus" : "");
  fill.Text(box + 2, TaperText(asset.TaperPercentage));
  fill.MoneyOrZero(box + 3, asset.CurrentYearLossesSetOff);
  fill.MoneyOrZero(box + 4, asset.IncomeLossesSetOff);
  fill.MoneyOrZero(box + 5, asset.BroughtForwardLossesSetOff + asset.PreSALossesSetOff);
  fill.MoneyOrZero(box + 6, gain - SetOffs(asset));
  fill.MoneyOrZero(box + 7, Cgt().TaperedGains(asset));
}

// A disposal's details on pages 4 to 6 from box.
void DetailColumns(TPageFiller& fill, int box, const TCGTAsset& disposal) {
  fill.Tick(box, disposal.CG34Submitted == 1);
  fill.Text(box + 1, disposal.Description + " - " + disposal.FurtherInfo.Text());
  fill.Lines(box + 2, disposal.ConnectionNature);
  fill.Lines(box + 3, disposal.EstimateReason);
}

void AddLines(TStringList& to, const TStringList& lines) {
  for (const std::string& line : lines) to.Add(line);
}

}  // namespace

TfSA108::TfSA108(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  // The lists are filled before Start is called, as pages 2 and 3 take their rows from them.
  BuildLists();
  Start(8, "SA108");
}

// The base has reset the engine: its working assets are this calculation's.
// Without an engine (windows tested alone) the lists stay empty.
void TfSA108::BuildLists() {
  for (TCGTAssetList* list : {&GainsList, &BusinessList, &PrivateList, &LossList}) list->Clear();
  if (!CalcEngine) return;
  // Assign leaves the working fields at 0: the pages show this calculation's.
  auto copy = [](TCGTAssetList& list, const TCGTAsset& asset) {
    auto item = std::make_unique<TCGTAsset>();
    item->Assign(asset);
    for (double TCGTAsset::*field :
         {&TCGTAsset::TaperPercentage, &TCGTAsset::TaperedGain,
          &TCGTAsset::CurrentYearLossesSetOff, &TCGTAsset::IncomeLossesSetOff,
          &TCGTAsset::BroughtForwardLossesSetOff, &TCGTAsset::PreSALossesSetOff})
      (*item).*field = asset.*field;
    item->SplitPart = asset.SplitPart;
    list.Append(std::move(item));
  };
  // Part 0 is an asset that was not split. The parts of a split one go to the business or the
  // private list, and PrivatePartOf later pairs them again by description.
  for (const auto& asset : Cgt().WorkingAssets()) {
    if (asset->SplitPart == 0)
      copy(GainsList, *asset);
    else
      copy(asset->BusinessAsset == 1 ? BusinessList : PrivateList, *asset);
  }
  // Losses come from the document's disposals, not from the working assets. A disposal that breaks
  // even gives 0 and is left out.
  for (const auto& disposal : Doc.CapitalGains.Assets)
    if (Cgt().GainOrLoss(*disposal) < 0) copy(LossList, *disposal);
}

// The references point into the document's own list, so the result must not outlive a change to
// that list; the callers here use it at once.
std::vector<std::reference_wrapper<const TCGTAsset>> TfSA108::OfKind(int kind) const {
  std::vector<std::reference_wrapper<const TCGTAsset>> disposals;
  for (const auto& disposal : Doc.CapitalGains.Assets)
    if (disposal->AssetKind == kind) disposals.push_back(*disposal);
  return disposals;
}

// True only if every disposal is of kind 0, without reliefs or business use and not acquired
// before E57, every working asset has a taper of 100, and no trust or attributed gains are
// present. One failing item moves the whole set to pages 2 and 3.
bool TfSA108::QuotedSharesOnly() const {
  const TVaria& v = CalcEngine->Varia();
  for (const auto& disposal : Doc.CapitalGains.Assets) {
    if (disposal->AssetKind != 0 || disposal->ReliefsClaimed == 1 || disposal->BusinessAsset == 1)
      return false;
    // A missing or invalid date does not rule page 1 out, nor does a date equal to E57.
    if (IsValidDate(disposal->AcquisitionDate) && StrToDate(disposal->AcquisitionDate) < v.E57)
      return false;
  }
  for (const auto& asset : Cgt().WorkingAssets())
    if (asset->TaperPercentage != 100) return false;
  const TCapitalGains& gains = Doc.CapitalGains;
  return gains.OffshoreTrustLiability + gains.AttributedGainsUK + gains.AttributedGainsNonUK <= 0;
}

int TfSA108::PageCopies(int page) const {
  switch (page) {
    case 1: return QuotedSharesOnly() ? CopyCount(Doc.CapitalGains.Assets.Count(), DisposalRows.Rows) : 1;
    case 2:
    case 3:
      // Several copies of page 1 mean that QuotedSharesOnly holds, so pages 2 and 3 are blank and
      // one of each is enough.
      if (PageCopies(1) > 1) return 1;
      // The longest list sets the count: 9 gains need 2 copies even if 2 business parts and 4
      // losses fit on one. PrivateList is not counted, because its parts print beside their
      // business parts.
      return std::max({CopyCount(GainsList.Count(), GainRows2.Rows),
                       CopyCount(BusinessList.Count(), BusinessRows2.Rows),
                       CopyCount(LossList.Count(), LossRows2.Rows)});
    case 4:
    case 5:
    // Page 4 holds kind 1, page 5 kind 2 and page 6 kind 3, the same kinds that FillPage4 to
    // FillPage6 pass on.
    case 6: return CopyCount(int(OfKind(page - 3).size()), KindRows.Rows);
    default: return 1;
  }
}

void TfSA108::ShowCopy(int page, int copy) {
  switch (page) {
    case 1: CopyIndex[Disposals] = copy; break;
    case 2:
    case 3:
      // Pages 2 and 3 have one copy number for all their lists; a list that has run out leaves its
      // rows empty on the later copies.
      for (TCopyList list : {Gains, BusinessParts, PrivateParts, Losses}) CopyIndex[list] = copy;
      break;
    case 4: CopyIndex[Unquoted] = copy; break;
    case 5: CopyIndex[Land] = copy; break;
    case 6: CopyIndex[Other] = copy; break;
    default: break;
  }
}

void TfSA108::FillPage1() {
  TPageFiller fill(*LayoutPage);
  fill.Text(0, NameText(Doc.PersonalDetails));
  fill.Text(1, Doc.PersonalDetails.TaxReference);
  if (!QuotedSharesOnly()) return;
  TCGT& cgt = Cgt();
  // CopyIndex counts from 0 but ForCopyRows takes copies from 1, hence the + 1 here and in the
  // other fills.
  ForCopyRows(DisposalRows, CopyIndex[Disposals] + 1, Doc.CapitalGains.Assets,
          [&](const TCGTAsset& disposal, int box) {
            if (disposal.Description.empty()) return;
            fill.Text(box, disposal.Description);
            fill.Tick(box + 1, disposal.Estimated == 1);
            fill.Text(box + 2, disposal.DisposalDate);
            fill.MoneyOrZero(box + 3, disposal.DisposalProceeds);
            fill.MoneyOrZero(box + 4, cgt.GainOrLoss(disposal));
            fill.Text(box + 5, disposal.FurtherInfo.Text() + (disposal.CloggedLoss == 1 ? " Clogged" : ""));
          });
  // The totals cover all disposals, so they stand on the first copy only.
  if (CopyIndex[Disposals] != 0) return;
  const double t = cgt.TotalChargeableGains();
  const double l = cgt.TotalQuotedLosses();
  const double n = t - l;
  const double s = IncomeLossesSetOff();
  const double n2 = n - s;
  const double exempt = CalcEngine->Varia().C57;
  fill.MoneyOrZero(50, t);
  fill.MoneyOrZero(51, l);
  fill.MoneyOrZero(52, n);
  fill.Money(53, s);
  fill.Money(54, n2);
  fill.Money(55, cgt.AllowableLossesBroughtForward());
  fill.Money(56, cgt.TotalTaxableGains());
  // The boxes are filled first and then corrected, and the order of the tests matters. Take an
  // exempt amount of 7000. Gains of 9000 less losses of 1000 give n = 8000; with s = 2000, n2 is
  // 6000, so box 55 is cleared and box 56 shows 6000. With s = 8500, n2 is -500 and box 56 goes
  // blank. Were n itself 4000, the second branch would show 4000 and disregard s. If n2 is above
  // the exempt amount, the figures stay as filled.
  if (n < 0) {
    fill.Clear(53, 56);
  } else if (n <= exempt) {
    fill.Clear(53, 55);
    fill.Money(56, n);
  } else if (n2 >= 0 && n2 <= exempt) {
    fill.Clear(55, 55);
    fill.Money(56, n2);
  } else if (n2 < 0) {
    fill.Clear(55, 55);
    fill.Text(56, " ");
  }
}

// Takes the first private part with the same description. The pointer leads into PrivateList and
// holds until that list is rebuilt; callers must allow for null.
const TCGTAsset* TfSA108::PrivatePartOf(const TCGTAsset& business) {
  for (const auto& part : PrivateList)
    if (part->Description == business.Description) return part.get();
  Prompts().Notice(this, ToQt("Error: missing private asset part of " + business.Description));
  return nullptr;
}

void TfSA108::FillPage2() {
  TPageFiller fill(*LayoutPage);
  if (QuotedSharesOnly()) return;
  auto row = [&](const TCGTAsset& asset, int box) {
    if (!asset.Description.empty()) AssetRow(fill, box, asset, asset.Description);
  };
  ForCopyRows(GainRows2, CopyIndex[Gains] + 1, GainsList, row);
  ForCopyRows(BusinessRows2, CopyIndex[BusinessParts] + 1, BusinessList,
          [&](const TCGTAsset& asset, int box) {
            if (asset.Description.empty()) return;
            // Called only for its notice when the private part is missing. Page 2 prints the
            // business part's row, and the private figures follow on page 3.
            PrivatePartOf(asset);
            AssetRow(fill, box, asset, asset.Description);
          });
  ForCopyRows(LossRows2, CopyIndex[Losses] + 1, LossList, [&](const TCGTAsset& asset, int box) {
    if (asset.Description.empty()) return;
    AssetRow(fill, box, asset, asset.Description + (asset.CloggedLoss == 1 ? " Clogged" : ""));
  });
}

void TfSA108::FillPage3() {
  TPageFiller fill(*LayoutPage);
  if (QuotedSharesOnly()) return;
  TCGT& cgt = Cgt();
  ForCopyRows(GainRows3, CopyIndex[Gains] + 1, GainsList, [&](const TCGTAsset& asset, int box) {
    if (asset.Description.empty()) return;
    fill.Lines(box, asset.ReliefType);
    GainColumns(fill, box + 1, asset, cgt.ChargeableGain(asset));
  });
  ForCopyRows(PairRows3, CopyIndex[BusinessParts] + 1, BusinessList, [&](const TCGTAsset& asset, int h) {
    if (asset.Description.empty()) return;
    fill.Lines(h, asset.ReliefType);
    GainColumns(fill, h + 1, asset, cgt.GainOrLoss(asset));
    // Without a private part its eight boxes are left unwritten and the business columns still
    // print.
    if (const TCGTAsset* part = PrivatePartOf(asset))
      GainColumns(fill, h + 9, *part, cgt.GainOrLoss(*part));
  });
  ForCopyRows(LossRows3, CopyIndex[Losses] + 1, LossList, [&](const TCGTAsset& asset, int box) {
    if (asset.Description.empty()) return;
    // Row 0 moves from 114 to 113, so its relief and loss take 113 and 114 and leave 115 to the
    // total. Row 1 stays at 116 and 117, and the last row ends at 121, before the total in 122.
    const int first = box == LossRows3.FirstBox ? box - 1 : box;
    fill.Lines(first, asset.ReliefType);
    fill.MoneyOrZero(first + 1, cgt.NetLoss(asset));
  });
  // Box 115 adds up boxes 109 and 112. Like the other totals it belongs to the first copy.
  if (CopyIndex[Gains] == 0) {
    fill.MoneyOrZero(106, cgt.TotalChargeableGains());
    fill.MoneyOrZero(107, IncomeLossesSetOff());
    fill.MoneyOrZero(108, cgt.AllowableLossesBroughtForward());
    fill.MoneyOrZero(109, cgt.NetChargeableGainsForYear());
    fill.MoneyOrZero(110, Doc.CapitalGains.AttributedGainsUK);
    fill.MoneyOrZero(111, Doc.CapitalGains.AttributedGainsNonUK);
    fill.MoneyOrZero(112, cgt.TotalAttributedGains());
    fill.MoneyOrZero(115, cgt.NetChargeableGainsForYear() + cgt.TotalAttributedGains());
  }
  if (CopyIndex[Losses] == 0) fill.MoneyOrZero(122, cgt.TotalAllowableLosses());
}

void TfSA108::FillKindPage(int kind, TCopyList list, bool withAddress) {
  TPageFiller fill(*LayoutPage);
  ForCopyRows(withAddress ? LandRows : KindRows, CopyIndex[list] + 1, OfKind(kind),
          [&](const TCGTAsset& disposal, int box) {
            // The address takes the row's first box and moves the four detail boxes on by one,
            // which is why LandRows has a stride of 5 and KindRows one of 4.
            if (withAddress) fill.Lines(box++, disposal.PropertyAddress);
            DetailColumns(fill, box, disposal);
          });
}

void TfSA108::FillPage4() {
  FillKindPage(1, Unquoted, false);
}

void TfSA108::FillPage5() {
  FillKindPage(2, Land, true);
}

void TfSA108::FillPage6() {
  FillKindPage(3, Other, false);
}

void TfSA108::FillPage7() {
  TPageFiller fill(*LayoutPage);
  TStringList text;
  AddLines(text, Doc.CapitalGains.Losses.AdditionalInfo);
  text.Add("");
  // Kind 0 has no detail page of its own, so its further information, estimates and connections
  // are written out here. When page 1 carries the disposals, it shows their further information
  // itself.
  if (!QuotedSharesOnly()) {
    for (const TCGTAsset& disposal : OfKind(0)) {
      for (const char* line : {"", "FOR QUOTED SHARE ASSET: "}) text.Add(line);
      // Completes the heading line added just before, so the description follows on the same line.
      text[text.Count() - 1] += disposal.Description;
      for (const char* line :
           {"------------------------- ", "Additional information:", "-----------------------"})
        text.Add(line);
      AddLines(text, disposal.FurtherInfo);
      if (disposal.Estimated == 1) {
        for (const char* line : {"", "Figures estimated", "Date, Amount and Reason for Estimate",
                                 "------------------------------------"})
          text.Add(line);
        AddLines(text, disposal.EstimateReason);
      }
      if (disposal.PurchaserConnected == 1) {
        for (const char* line : {"", "Purchaser connected", "Nature of connection",
                                 "------------------------------------"})
          text.Add(line);
        AddLines(text, disposal.ConnectionNature);
      }
    }
  }
  fill.Lines(0, text);
}

void TfSA108::FillPage8() {
  TPageFiller fill(*LayoutPage);
  const TCGTAssetList& disposals = Doc.CapitalGains.Assets;
  // An index of -1 fails this test and gives the ordinary page.
  if (ShadowDisposal >= 0 && ShadowDisposal < disposals.Count())
    return FillShadowPage(fill, disposals[ShadowDisposal]);
  TCGT& cgt = Cgt();
  const TCapitalGains& gains = Doc.CapitalGains;
  auto any = [&](int TCGTAsset::*flag) {
    return std::any_of(disposals.begin(), disposals.end(),
                       [flag](const auto& d) { return (*d).*flag == 1; });
  };
  fill.NoYes(0, any(&TCGTAsset::Estimated) ? 1 : 0);
  fill.NoYes(2, any(&TCGTAsset::ReliefsClaimed) ? 1 : 0);
  fill.NoYes(4, any(&TCGTAsset::CloggedLoss) ? 1 : 0);
  // Boxes 6 to 9 take the number of disposals of kinds 0 to 3, in that order.
  for (int kind = 0; kind <= 3; ++kind) fill.Text(6 + kind, std::to_string(OfKind(kind).size()));
  fill.Money(10, QuotedSharesOnly() ? cgt.TotalTaxableGains()
                                    : cgt.NetChargeableGainsForYear() + cgt.TotalAttributedGains());
  fill.Money(11, cgt.AssessableChargeableGains());
  fill.MoneyOrZero(12, gains.OffshoreTrustLiability);

  const double l = cgt.ThisYearTotalLosses();
  // Clogged losses are taken out of the losses set against gains, and the result stops at 0.
  const double u = std::max(0.0, cgt.ThisYearLossesSetAgainstGains() - cgt.ThisYearCloggedLossesUsed());
  const double e = cgt.LossesUsedAgainstEarlierYears();
  const double i = gains.Losses.UsedAgainstIncome + gains.Losses.UsedAgainstIncomeLastYear;
  // With losses of 5000, of which 3000 went against gains, 500 against earlier years and 200
  // against income, 1300 is left.
  const double left = l - (u + e + i);
  const double b = cgt.BroughtForwardLosses();
  const double d = std::min(b, cgt.AllowableLossesBroughtForward()) - cgt.CloggedLossesUsedThisYear();
  const double used = std::max(0.0, d);
  const double p = cgt.UnusedLossesPreSA();
  const double preSAUsed = cgt.AllowableLossesBroughtForward() - std::fabs(d);
  // These 14 values fill boxes 13 to 26 in this order. FillShadowPage writes its figures to the
  // matching boxes by number, so a change of order here has to be made there too.
  const double boxes[] = {l, u, e, gains.Losses.UsedAgainstIncome,
                          gains.Losses.UsedAgainstIncomeLastYear, i, left, b, used, b - used, p,
                          preSAUsed, left + (b - used), p - preSAUsed};
  int box = 13;
  for (double value : boxes) fill.MoneyOrZero(box++, value);
}

// A page 8 of one clogged loss: what it was, what of it this year used, and
// the clogged losses brought forward.
void TfSA108::FillShadowPage(TPageFiller& fill, const TCGTAsset& disposal) const {
  TCGT& cgt = Cgt();
  const double loss = cgt.NetLoss(disposal);
  // A loss of 900 with 300 used leaves 600 in box 19. With 400 brought forward and 100 of that
  // used, box 22 shows 300 and box 25 shows 900.
  const double left = loss - disposal.CloggedLossUsed;
  double broughtForward = 0;
  // The total of all brought-forward rows, so boxes 20 to 22 are the same on every shadow page of
  // a run.
  for (const auto& row : Doc.CapitalGains.Losses.CloggedLosses) broughtForward += row->BroughtForward;
  const double usedThisYear = cgt.CloggedLossesUsedThisYear();
  fill.MoneyOrZero(13, loss);
  fill.MoneyOrZero(14, disposal.CloggedLossUsed);
  fill.MoneyOrZero(19, left);
  fill.MoneyOrZero(20, broughtForward);
  fill.MoneyOrZero(21, usedThisYear);
  fill.MoneyOrZero(22, broughtForward - usedThisYear);
  fill.MoneyOrZero(25, left + broughtForward - usedThisYear);
  fill.Text(27, "SHADOW PAGE");
}

// Each page's copies in one run; pages 2 and 3 move all four lists
// together, and a shadow page 8 follows page 8 for every clogged loss.
void TfSA108::PrintPages(int from, int to) {
  std::vector<TPrintSheet> sheets;
  for (int page = from; page <= to; ++page) {
    // Pages 1 to 6 pass a copy number from 1 on; pages 7 and 8 pass 0.
    const bool numbered = page <= 6;
    // Each step captures page and copy by value, because it is stored in the list and the loop
    // variables are gone when PrintSheets gets it. It also resets ShadowDisposal, so an ordinary
    // page 8 cannot turn into a shadow page.
    for (int copy = 0; copy < PageCopies(page); ++copy)
      sheets.push_back({page, numbered ? copy + 1 : 0, 0, [this, page, copy] {
                          ShowCopy(page, copy);
                          ShadowDisposal = -1;
                        }});
  }
  // Shadow sheets are added only if the range takes in page 8, and after all the ordinary sheets.
  if (from <= 8 && to >= 8) {
    const TCGTAssetList& disposals = Doc.CapitalGains.Assets;
    for (int i = 0; i < disposals.Count(); ++i)
      if (disposals[i].CloggedLoss == 1)
        sheets.push_back({8, 0, 0, [this, i] { ShadowDisposal = i; }});
  }
  // Counts once the list is complete, so the shadow sheets are included.
  CountSheets(sheets, int(sheets.size()));
  PrintSheets(sheets, TRunTitle::Sheet);
  // Back to the first copies and the ordinary page 8, the state expected outside a print run.
  CopyIndex = {};
  ShadowDisposal = -1;
}
