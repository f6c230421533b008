/*
 * Keeps the width wanted for the navigator apart from the width shown. A drag or a caller sets
 * Wanted, and Apply, run again on every resize, gives the navigator the smaller of that and a
 * third of the splitter.
 */
#include "TNavigatorSplitter.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

class TBar : public QSplitterHandle {
public:
  using QSplitterHandle::QSplitterHandle;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), TNavigatorSplitter::BarColour());
  }
};

}  // namespace

TNavigatorSplitter::TNavigatorSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setHandleWidth(BarWidth);
  // A drag stops at a third.
  connect(this, &QSplitter::splitterMoved, this,
          [this](int position) { SetNavigatorWidth(std::min(position, width() / 3)); });
}

QColor TNavigatorSplitter::BarColour() {
  return QColor(0xC0, 0x10, 0x2A);
}

void TNavigatorSplitter::SetNavigatorWidth(int width) {
  Wanted = std::max(0, width);
  Apply();
}

QSplitterHandle* TNavigatorSplitter::createHandle() {
  return new TBar(orientation(), this);
}

void TNavigatorSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  Apply();
}

void TNavigatorSplitter::Apply() {
  if (count() != 2) return;
  const QList<int> panes = sizes();
  // With Wanted at 300, a width of 600 shows 200 and a width of 1200 shows 300 again, as Wanted
  // itself is not cut down.
  const int navigator = std::min(Wanted, width() / 3);
  setSizes({navigator, std::max(0, panes[0] + panes[1] - navigator)});
}
