// The page tests that measure text, run again on a desktop scaled to twice
// the size.
#include "../platform/qt/QtApplication.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Before any test makes the application, which reads it once.
const bool Scaled = qputenv("QT_SCALE_FACTOR", "2");

}  // namespace

class DesktopScale : public QtTest {};

TEST_F(DesktopScale, IsTwice) {
  ASSERT_TRUE(Scaled);
  EXPECT_EQ(qGuiApp->devicePixelRatio(), 2.0);
}
