/*
 * Sets the mini-calculator epoch, which AddControl also uses to choose whole-number rules.
 */
#include "TMiniCalcForm.h"

TMiniCalcForm::TMiniCalcForm(TTaxDocument& doc, TPageHost& host, QWidget* body)
    : TfEntryForm(doc, host, body) {
  DateEpoch = MiniCalcDateEpoch;
}
