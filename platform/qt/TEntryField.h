// A one-line entry field that may refuse the text it holds. Left holding a
// text it cannot take, it shows a red frame and a hint saying what is wrong,
// and its owner keeps the model's value; the mark goes with the next text it
// takes. Edited reports only the user's edits that leave a text it takes, so
// a refused text never marks a document modified. Setting a text from code
// sends nothing.
#pragma once

#include <QLineEdit>
#include <QString>

class TEntryField : public QLineEdit {
  Q_OBJECT
public:
  explicit TEntryField(QWidget* parent = nullptr);

  // Why the field cannot take its text; empty when it can.
  virtual QString Refusal() const { return {}; }
  bool IsAccepted() const { return Refusal().isEmpty(); }
  bool IsMarked() const { return Marked; }

signals:
  void Edited();

protected:
  void focusOutEvent(QFocusEvent* event) override;
  // On leaving with a text the field takes: shows it in the field's own form.
  virtual void Tidy() {}

private:
  void Mark(const QString& refusal);

  bool Marked = false;
  QString OwnHint;  // shown again once the mark goes
};
