#include "TKelHints.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCursor>
#include <QMouseEvent>

namespace {

// The hint of a control, or of the nearest container that has one.
QString HintOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (!widget->toolTip().isEmpty()) return widget->toolTip();
    if (widget->isWindow()) break;
  }
  return {};
}

// The item view whose items the widget shows, when it is a view's viewport.
QAbstractItemView* ItemViewOf(QWidget* widget) {
  auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
  return view && view->viewport() == widget ? view : nullptr;
}

// An item whose text the view cuts has its whole text as its hint.
QString CutItemText(const QAbstractItemView& view, const QPoint& globalPos) {
  const QModelIndex index = view.indexAt(view.viewport()->mapFromGlobal(globalPos));
  if (!index.isValid()) return {};
  const QRect shown = view.visualRect(index).intersected(view.viewport()->rect());
  if (view.sizeHintForIndex(index).width() <= shown.width()) return {};
  return index.data(Qt::DisplayRole).toString();
}

// Where the mouse was when the event came; some enter events carry no place.
QPoint PointerPos(const QEvent& event) {
  if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event))
    return pointer->globalPosition().toPoint();
  return QCursor::pos();
}

QString HintAt(QWidget* widget, const QPoint& globalPos) {
  if (const QAbstractItemView* view = ItemViewOf(widget)) {
    const QString cut = CutItemText(*view, globalPos);
    if (!cut.isEmpty()) return cut;
  }
  return HintOf(widget);
}

}  // namespace

TKelHints::TKelHints() : HintWindow(std::make_unique<TKelHintWindow>()) {
  Clock.start();
  Now = [this] { return long(Clock.elapsed()); };
  Timer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, &TKelHints::Update);
  qApp->installEventFilter(this);
}

TKelHints::~TKelHints() {
  qApp->removeEventFilter(this);
}

QString TKelHints::ShortHint(const QString& hint) {
  return hint.section('|', 0, 0);
}

bool TKelHints::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::ToolTip:
    return true;  // Qt's own tip never shows
  case QEvent::Enter:
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget != HintWindow.get())
      Rest(widget, PointerPos(*event));
    break;
  case QEvent::MouseMove:  // over an item view, each item has a hint of its own
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && ItemViewOf(widget))
      Rest(widget, PointerPos(*event));
    break;
  case QEvent::Leave:
    if (watched == Control) Leave();
    break;
  case QEvent::MouseButtonPress:
  case QEvent::KeyPress:
  case QEvent::Wheel:
    Leave();
    break;
  default:
    break;
  }
  return false;
}

void TKelHints::Rest(QWidget* control, const QPoint& globalPos) {
  const QString hint = HintAt(control, globalPos);
  if (control == Control && hint == RestedHint) return;
  if (hint.isEmpty()) {
    if (control == Control) Leave();  // onto an item that shows its whole text
    return;
  }
  Control = control;
  RestedHint = hint;
  MousePos = globalPos;
  Timing.Rest(Now());
  Update();
}

void TKelHints::Leave() {
  Control = nullptr;
  RestedHint.clear();
  Timing.Leave();
  Update();
}

void TKelHints::Update() {
  const long now = Now();
  if (Control && Timing.Showing(now)) {
    if (!HintWindow->isVisible()) {
      const QPoint at = MousePos + QPoint(0, 20);
      HintWindow->ActivateHint(QRect(at, QSize(TKelHintWindow::HintWidth, 1)),
                               ShortHint(HintAt(Control, MousePos)));
    }
  } else {
    HintWindow->hide();
  }
  const long next = Timing.NextChange(now);
  if (next >= 0)
    Timer.start(int(next));
  else
    Timer.stop();
}
