// A drop-down list in the pages' flat style: the style sheet draws the box,
// and this draws the arrow its drop-down button would otherwise lose.
#pragma once

#include <QComboBox>

class TChoiceBox : public QComboBox {
  Q_OBJECT
public:
  using QComboBox::QComboBox;

protected:
  void paintEvent(QPaintEvent* event) override;
};
