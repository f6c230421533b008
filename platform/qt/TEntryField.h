// A one-line entry field that may refuse the text it holds. Left holding a
// text it cannot take, it shows a red frame and a hint saying what is wrong,
// and its owner keeps the model's value; the mark goes with the next text it
// takes. Nothing refused is dropped: the routes that store a page settle the
// field first (PendingEntry.h), and Esc puts back the text it kept.
//
// The field keeps the text its owner last set or stored; a text with the
// same value counts as unchanged. Edited reports only the user's edits that
// leave a text it takes, so a refused text never marks a document modified.
// Setting a text from code sends nothing.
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
  // Marks a refused text now, without waiting for the field to be left.
  void ShowRefusal() { Mark(Refusal()); }

  // The box as the user knows it, for messages: its caption, or a grid's
  // column and row; else its accessible or object name.
  QString BoxName() const;
  void SetBoxName(const QString& name) { Box = name; }

  // The text shown is what the owner holds now, after loading or storing.
  void Keep() { Kept = text(); }
  const QString& KeptText() const { return Kept; }
  // A text it takes, with another value than the kept one.
  bool IsChanged() const { return IsAccepted() && !SameValue(Kept, text()); }
  // Puts the kept text back as the user's own edit, as Esc does.
  void Revert();

signals:
  void Edited();

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // On leaving with a text the field takes: shows it in the field's own form.
  virtual void Tidy() {}
  virtual bool SameValue(const QString& a, const QString& b) const { return a == b; }

private:
  void Mark(const QString& refusal);

  bool Marked = false;
  QString OwnHint;  // shown again once the mark goes
  QString Box;
  QString Kept;
};

// Tells whoever shows refusals (TRefusalLine) that a field's mark came or
// went, wherever the field is.
class TEntryMarks : public QObject {
  Q_OBJECT
signals:
  void Changed(TEntryField* field);
};
TEntryMarks& EntryMarks();
