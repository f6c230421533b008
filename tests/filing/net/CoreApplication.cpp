// The event loop the transport and the loopback gateway run on, for the
// whole test run.
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class TCoreApplication : public ::testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "filing_net_tests";
    static char* argv[] = {name, nullptr};
    App = new QCoreApplication(argc, argv);
  }
  void TearDown() override { delete App; }

private:
  QCoreApplication* App = nullptr;
};

const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TCoreApplication);

}  // namespace
