// The capital gains supplementary pages. Quoted shares alone go on page 1;
// otherwise pages 2 and 3 list the gains, the business and private parts of
// assets with private use, and the losses. Pages 4 to 6 give two disposals
// of a kind per copy, page 8 the losses, with a shadow page 8 printed for
// every clogged loss.
#pragma once

#include "model/CGTAssets.h"
#include "results/facsimile/Copies.h"
#include "results/facsimile/TfTaxReturnForm.h"

#include <array>
#include <functional>
#include <vector>

class TPageFiller;

class TfSA108 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA108(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  // The copy each list or kind page shows: 0 but inside a print run.
  enum TCopyList {
    Disposals,
    Gains,
    BusinessParts,
    PrivateParts,
    Losses,
    Unquoted,
    Land,
    Other,
    CopyListCount
  };
  std::array<int, CopyListCount> CopyIndex{};
  // The clogged-loss disposal a shadow page 8 shows, or -1 for page 8.
  int ShadowDisposal = -1;

  // The calculation at creation: working assets without and with mixed
  // use, and the disposals at a loss, as copies of their own.
  TCGTAssetList GainsList, BusinessList, PrivateList, LossList;

  // Page 1 carries the disposals, pages 2 and 3 stay blank.
  bool QuotedSharesOnly() const;
  int PageCopies(int page) const;

  void PrintPages(int from, int to) override;

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  void FillPage5() override;
  void FillPage6() override;
  void FillPage7() override;
  void FillPage8() override;

private:
  void BuildLists();
  // The document's disposals of a kind, in list order.
  std::vector<std::reference_wrapper<const TCGTAsset>> OfKind(int kind) const;
  // The private part of a business part, or a notice that it is missing.
  const TCGTAsset* PrivatePartOf(const TCGTAsset& business);
  void FillKindPage(int kind, TCopyList list, bool withAddress);
  void FillShadowPage(TPageFiller& fill, const TCGTAsset& disposal) const;
  void ShowCopy(int page, int copy);
};
