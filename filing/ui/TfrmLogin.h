// The login asked before every message the user starts: user ID, password
// and the "Test only" box. Made once for the run, so what was typed is there
// again at the next showing; the password is kept in memory only.
#pragma once

#include "filing/core/FilingPrompts.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

class TfrmLogin : public QDialog {
  Q_OBJECT
public:
  explicit TfrmLogin(QWidget* parent = nullptr);

  // What the edits and the box hold now.
  TLogin Typed() const;

  QLineEdit* edLogin;
  QLineEdit* edPIN;  // shows "*" for every character
  QCheckBox* cbTestOnly;
};
