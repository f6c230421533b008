#include "filing/net/TQtTimerHost.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(QtTimerHost, FiresOnceWhatIsArmedAndNothingCancelled) {
  TQtTimerHost host;
  std::vector<TFilingTimer> fired;
  host.Fired = [&](TFilingTimer timer) { fired.push_back(timer); };
  host.Arm(TFilingTimer::Poll, 0);
  host.Arm(TFilingTimer::Delete, 0);
  host.Cancel(TFilingTimer::Delete);
  EXPECT_TRUE(host.IsArmed(TFilingTimer::Poll));
  EXPECT_FALSE(host.IsArmed(TFilingTimer::Delete));
  QTRY_VERIFY_WITH_TIMEOUT(!fired.empty(), 5000);
  EXPECT_EQ(fired, std::vector<TFilingTimer>{TFilingTimer::Poll});
  EXPECT_FALSE(host.IsArmed(TFilingTimer::Poll));
}

// The gateway refuses a poll that comes before its interval: a timer may run
// late, never early, also when others run out around it.
TEST(QtTimerHost, NeverRunsOutEarly) {
  TQtTimerHost host;
  QElapsedTimer clock;
  std::map<TFilingTimer, qint64> firedAt;  // milliseconds after arming
  host.Fired = [&](TFilingTimer timer) { firedAt[timer] = clock.elapsed(); };
  clock.start();
  host.Arm(TFilingTimer::Poll, 1);
  host.Arm(TFilingTimer::SubmissionResponse, 1);
  host.Arm(TFilingTimer::Delete, 2);
  QTRY_VERIFY_WITH_TIMEOUT(firedAt.size() == 3, 10000);
  EXPECT_GE(firedAt[TFilingTimer::Poll], 1000);
  EXPECT_GE(firedAt[TFilingTimer::SubmissionResponse], 1000);
  EXPECT_GE(firedAt[TFilingTimer::Delete], 2000);
}

}  // namespace
