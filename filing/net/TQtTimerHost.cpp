#include "TQtTimerHost.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

constexpr TFilingTimer Kinds[] = {TFilingTimer::Poll, TFilingTimer::Delete, TFilingTimer::SubmissionResponse};

// A QTimer counts in int milliseconds: about 24 days at most.
int Milliseconds(qint64 ms) {
  return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

}  // namespace

TQtTimerHost::TQtTimerHost() {
  for (const TFilingTimer kind : Kinds) {
    QTimer& timer = Slots[std::size_t(kind)].Timer;
    timer.setSingleShot(true);
    // A coarse timer may run out up to a twentieth of its interval early.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this, kind] { RunOut(kind); });
  }
}

void TQtTimerHost::Arm(TFilingTimer timer, int seconds) {
  TSlot& slot = Slots[std::size_t(timer)];
  const qint64 ms = Milliseconds(1000LL * std::max(seconds, 0));
  slot.Due = QDeadlineTimer(ms, Qt::PreciseTimer);
  slot.Timer.start(int(ms));
}

void TQtTimerHost::Cancel(TFilingTimer timer) { Slots[std::size_t(timer)].Timer.stop(); }

bool TQtTimerHost::IsArmed(TFilingTimer timer) const {
  return Slots[std::size_t(timer)].Timer.isActive();
}

// Should the event loop still wake it early, it waits out the rest.
void TQtTimerHost::RunOut(TFilingTimer timer) {
  TSlot& slot = Slots[std::size_t(timer)];
  if (const qint64 left = slot.Due.remainingTimeNSecs(); left > 0) {
    slot.Timer.start(Milliseconds((left + 999999) / 1000000));
    return;
  }
  if (Fired) Fired(timer);
}
