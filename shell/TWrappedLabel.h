// A word-wrapped label: its lines are counted at the width it may take, not
// at the width of the layout cell it stands in, which a layout asks about
// and which may be wider than a label of fixed width.
#pragma once

#include <QLabel>

#include <algorithm>

class TWrappedLabel : public QLabel {
public:
  TWrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

  int heightForWidth(int width) const override {
    return QLabel::heightForWidth(std::min(width, maximumWidth()));
  }
};
