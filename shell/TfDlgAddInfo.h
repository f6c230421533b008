// The additional-information dialog: a memo for the free text that goes with
// an item or with the return. Every change typed into it is reported at
// once, whatever button ends the dialog.
#pragma once

#include "TKelDialog.h"
#include "platform/core/TStringList.h"

class QPlainTextEdit;

class TfDlgAddInfo : public TKelDialog {
  Q_OBJECT
public:
  explicit TfDlgAddInfo(QWidget* parent = nullptr);

  void SetLines(const TStringList& lines);  // sends no Edited
  TStringList Lines() const;

  QPlainTextEdit* moAddInfo = nullptr;

signals:
  void Edited();
};

// The text of a memo and back, one line per list line; text is Windows-1252
// in the model and converted here.
QString MemoText(const TStringList& lines);
TStringList MemoLines(const QString& text);
