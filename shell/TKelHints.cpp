#include "TKelHints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace {

// The hint of a control, or of the nearest container that has one.
QString HintOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (!widget->toolTip().isEmpty()) return widget->toolTip();
    if (widget->isWindow()) break;
  }
  return {};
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
      Rest(widget);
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

void TKelHints::Rest(QWidget* control) {
  if (HintOf(control).isEmpty()) return;
  if (control == Control) return;
  Control = control;
  Timing.Rest(Now());
  Update();
}

void TKelHints::Leave() {
  Control = nullptr;
  Timing.Leave();
  Update();
}

void TKelHints::Update() {
  const long now = Now();
  if (Control && Timing.Showing(now)) {
    if (!HintWindow->isVisible()) {
      const QPoint at = QCursor::pos() + QPoint(0, 20);
      HintWindow->ActivateHint(QRect(at, QSize(TKelHintWindow::HintWidth, 1)),
                               ShortHint(HintOf(Control)));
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
