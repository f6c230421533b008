// The claim for Children's Tax Credit (11CTC): its first page is filled,
// the other two are the printed form's notes and declaration.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class Tf11CTC : public TfTaxReturnForm {
  Q_OBJECT
public:
  Tf11CTC(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
};
