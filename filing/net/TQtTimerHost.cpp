#include "TQtTimerHost.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

constexpr TFilingTimer Kinds[] = {TFilingTimer::Poll, TFilingTimer::Delete, TFilingTimer::SubmissionResponse};

}  // namespace

TQtTimerHost::TQtTimerHost() {
  for (const TFilingTimer kind : Kinds) {
    QTimer& timer = Timers[std::size_t(kind)];
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this, kind] {
      if (Fired) Fired(kind);
    });
  }
}

void TQtTimerHost::Arm(TFilingTimer timer, int seconds) {
  // A QTimer counts in int milliseconds: about 24 days at most.
  constexpr long long longest = std::numeric_limits<int>::max();
  Timers[std::size_t(timer)].start(int(std::min(longest, 1000LL * std::max(seconds, 0))));
}

void TQtTimerHost::Cancel(TFilingTimer timer) { Timers[std::size_t(timer)].stop(); }

bool TQtTimerHost::IsArmed(TFilingTimer timer) const { return Timers[std::size_t(timer)].isActive(); }
