#include "QtApplication.h"

#include <QApplication>

namespace {

// The application ends with the tests, so Qt lets go of what it holds.
class TApplicationEnvironment : public ::testing::Environment {
public:
  void TearDown() override { delete QApplication::instance(); }
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

void EnsureQtApplication() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "platform_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}
