// The caption of a check box or radio button set beside it: word-wrapped,
// and a click on it clicks the button, as a click on the button's own text
// would.
#pragma once

#include "TWrappedLabel.h"

#include <QAbstractButton>
#include <QMouseEvent>

class TCaptionLabel : public TWrappedLabel {
public:
  TCaptionLabel(const QString& text, QAbstractButton& button, QWidget* parent)
      : TWrappedLabel(text, parent), Button(button) {}

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    TWrappedLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Button.isEnabled()) Button.click();
  }

private:
  QAbstractButton& Button;
};
