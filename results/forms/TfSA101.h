// The employment pages SA101: two pages for each job, the job chosen from
// the list of employers.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TJob;

class TfSA101 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA101(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  int ItemCount() const override;
  std::string ItemLabel() const override { return "Employer"; }
  std::string ItemHint() const override {
    return "Select the employer whose details you wish to view/print";
  }
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;

private:
  const TJob* Job() const;  // the job whose pages show
};
