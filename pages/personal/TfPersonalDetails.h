// Screen 300: who the taxpayer is, sex, marital status, and two choices
// about the calculation.
#pragma once

#include "shell/TfEntryForm.h"

class TfPersonalDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfPersonalDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Loaded() override;
  void Stored() override;

private:
  void ShowHusbandsDeath();
};
