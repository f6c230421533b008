// What the programs' windows ask the user. The program shows dialogs; tests give the
// answers.
#pragma once

#include <QString>

class QDialog;
class QWidget;

struct TFileQuestion {
  QString Title;
  QString Filter;  // "Tax documents (*.tax)"
  QString DefaultSuffix;
  QString Folder;
  QString FileName;
};

// The window a standard dialog asked from parent belongs to: parent's
// top-level window, so a page's own style sheet stays on the page and never
// dresses the file, print or message dialogs it opens.
QWidget* DialogOwner(QWidget* parent);

class TPrompts {
public:
  enum class TAnswer { Yes, No, Cancel };

  virtual ~TPrompts() = default;

  // An information box with Yes and No, and Cancel when asked for; closing
  // the box is Cancel, or No without a Cancel button.
  virtual TAnswer Ask(QWidget* parent, const QString& text, bool withCancel) = 0;
  virtual void Notice(QWidget* parent, const QString& text) = 0;
  // Something failed: the box shows the critical icon.
  virtual void Failure(QWidget* parent, const QString& text) = 0;
  // "" when the user cancels. Saving never asks about overwriting: the
  // caller asks in its own words.
  virtual QString OpenFileName(QWidget* parent, const TFileQuestion& question) = 0;
  virtual QString SaveFileName(QWidget* parent, const TFileQuestion& question) = 0;
  // Shows a dialog modally and returns its result.
  virtual int Exec(QDialog& dialog) = 0;
};

class TDialogPrompts : public TPrompts {
public:
  TAnswer Ask(QWidget* parent, const QString& text, bool withCancel) override;
  void Notice(QWidget* parent, const QString& text) override;
  void Failure(QWidget* parent, const QString& text) override;
  QString OpenFileName(QWidget* parent, const TFileQuestion& question) override;
  QString SaveFileName(QWidget* parent, const TFileQuestion& question) override;
  int Exec(QDialog& dialog) override;
};
