// Screen 400: the tax office, the references, the agent and the capacity in
// which the return is signed.
#pragma once

#include "shell/TfEntryForm.h"

class TfTaxDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfTaxDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
