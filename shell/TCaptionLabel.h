// The caption of a check box or radio button set beside it: word-wrapped,
// and a click on it clicks the button, as a click on the button's own text
// would.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

class TCaptionLabel : public QLabel {
public:
  TCaptionLabel(const QString& text, QAbstractButton& button, QWidget* parent)
      : QLabel(text, parent), Button(button) {
    setWordWrap(true);
  }

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Button.isEnabled()) Button.click();
  }

private:
  QAbstractButton& Button;
};
