#include "filing/net/TQtTimerHost.h"

#include <QTest>

#include <gtest/gtest.h>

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

}  // namespace
