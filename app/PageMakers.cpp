#include "PageMakers.h"

#include "pages/personal/TfPersonalDetails.h"
#include "pages/personal/TfTaxDetails.h"
#include "shell/TPageFactory.h"

namespace {

template <class TPage>
std::unique_ptr<TfEntryForm> Make(TTaxDocument& doc, TPageHost& host, QWidget* parent) {
  return std::make_unique<TPage>(doc, host, parent);
}

struct TPageMaker {
  int ScreenId;
  TPageFactory::TMaker Maker;
};

}  // namespace

void RegisterPageMakers(TPageFactory& factory) {
  const TPageMaker makers[] = {
      {300, Make<TfPersonalDetails>},
      {400, Make<TfTaxDetails>},
  };
  for (const TPageMaker& page : makers) factory.SetMaker(page.ScreenId, page.Maker);
}
