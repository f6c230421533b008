// A line that says, without hovering, why a field holds a text it refuses:
// the focused field's reason, else the first marked field's, inside its
// scope's window. Empty while no field there is marked.
#pragma once

#include <QLabel>
#include <QPointer>

class TEntryField;

class TRefusalLine : public QLabel {
  Q_OBJECT
public:
  enum class TShape {
    OneLine,  // a status bar: a box name too long for the line is shortened, the reason never
    Wrapped,  // a row of its own: as many lines as the reason needs, out of sight while empty
  };

  TRefusalLine(QWidget& scope, QWidget* parent, TShape shape);

  void Update();

signals:
  // The text was set again: a window that counts the lines of a wrapped line
  // does so before it lays itself out.
  void Said();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Say();

  QPointer<QWidget> Scope;
  QPointer<const TEntryField> Shown;
  TShape Shape;
};
