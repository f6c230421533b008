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
  TRefusalLine(QWidget& scope, QWidget* parent);

  void Update();

private:
  QPointer<QWidget> Scope;
};
