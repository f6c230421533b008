// The car calculators: the company cars of the current employment, or the
// minister's cars, edited in place in the document (every switch, add,
// delete and stored car stays, also after Cancel), with the benefit of each
// worked out on OK and the breakdown of the car shown printed from a
// template. The two differ only in their configuration.
#pragma once

#include "model/JobExpenses.h"
#include "shell/TListPart.h"
#include "shell/TfMiniCalcBase.h"

#include <memory>
#include <string_view>
#include <vector>

class TBoundControl;
class TVaria;

struct TCarCalculator {
  const char* ClassName;
  const char* Title;
  const char* Kind;      // the confirm-add dialog's item kind
  const char* Template;  // the breakdown's template in the HTML folder
  TListOf<TCompanyCar> Cars;
  const std::string& (*Employer)(TTaxDocument&);  // what the breakdown names as the employer
};

extern const TCarCalculator CompanyCarCalculator;
extern const TCarCalculator MORCarCalculator;

class TfMCCompanyCars : public TfMiniCalcBase, public TListHost {
  Q_OBJECT
public:
  static constexpr int HelpContextId = 10000;  // both calculators

  TfMCCompanyCars(TfEntryForm& page, const TCarCalculator& config, const TVaria& constants);
  ~TfMCCompanyCars() override;

  void vbPrintClick();
  TBoundControl* Control(std::string_view name);

  void StoreItem() override;
  void LoadItem() override;
  void MarkChanged() override { DoChange(); }
  TPrompts& ListPrompts() override;
  QWidget* ListWindow() override { return this; }

  const TCarCalculator& Config;
  // Zero until OK sums every car of the list.
  double TotalCarBenefit = 0;
  double TotalFuelBenefit = 0;
  std::unique_ptr<TListPart> Registration;

protected:
  bool Accept() override;
  void done(int result) override;

private:
  void AddControls();
  void ApplyFuelRule();
  TCompanyCar& Car();

  const TVaria& Constants;
  std::vector<std::unique_ptr<TBoundControl>> Controls;
  bool Closing = false;  // the car on screen is no longer stored or loaded
};

// The fringe benefits or the ministers' benefits page's button: on OK the
// two totals replace the page's car and car fuel benefit fields.
bool RunCarCalculator(TfEntryForm& page, std::string_view className);
