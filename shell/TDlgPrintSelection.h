// Which forms a print from a facsimile screen prints: the form on the
// screen, or a selection of the 22 official forms. Made once and kept; the
// flags are both the presets and the user's choices.
#pragma once

#include "PrintForms.h"
#include "shell/TKelDialog.h"

#include <vector>

class QCheckBox;
class QRadioButton;

class TDlgPrintSelection : public TKelDialog {
  Q_OBJECT
public:
  explicit TDlgPrintSelection(QWidget* parent);

  bool PrintCurrentForm = true;
  TPrintFlags Flags{};  // by PrintOrder

  QRadioButton* rbPrintCurrentForm;
  QRadioButton* rbPrintSelection;
  // The check boxes in the order they stand on the dialog.
  std::vector<QCheckBox*> CheckBoxes;

  void rbPrintCurrentFormClick();
  void btnPrintClick();
  void vbCancelClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  QCheckBox* CheckBoxFor(int printIndex) const;
};
