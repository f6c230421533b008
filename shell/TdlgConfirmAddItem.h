// Asked before a list page adds an item: the question form when the current
// item has a name, the blank-name form (OK only, nothing is added) when it
// has none. Its tick box turns the question off for the rest of the run
// through the program-wide ConfirmAddItem.
#pragma once

#include "TKelDialog.h"

class QCheckBox;
class QLabel;

class TdlgConfirmAddItem : public TKelDialog {
  Q_OBJECT
public:
  explicit TdlgConfirmAddItem(QWidget* parent = nullptr);

  // Builds the title and the text: the item kind ("employer"), the word for
  // its name ("name") and which of the two forms to show.
  void Setup(const QString& itemKind, const QString& nameWord, bool blankNameMode);

  QString ItemKind;
  QString NameWord;
  bool BlankNameMode = false;

private:
  QLabel* Message = nullptr;
  QCheckBox* DontShow = nullptr;
  TKelButton* Cancel = nullptr;
};
