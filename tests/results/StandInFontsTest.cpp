// The form tests that measure text, run again on a machine whose font
// configuration offers a stand-in for Arial that is nothing like it: their
// answers must not change.
#include "../platform/qt/QtApplication.h"
#include "SourcePaths.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Before any test makes the application, which reads the configuration once.
const bool StandIns = qputenv(
    "FONTCONFIG_FILE", QByteArray::fromStdString(SourcePath("tests/results/fonts/stand-ins.conf")));

}  // namespace

class StandInFonts : public QtTest {};

TEST_F(StandInFonts, TheMachineOffersAnotherFaceForArial) {
  ASSERT_TRUE(StandIns);
  EXPECT_EQ(QFontInfo(QFont("Arial")).family().toStdString(), "DejaVu Serif");
}
