// The built program, started as a user would start it: the first start
// runs, later starts hand their paths over and end.
#include "ShellTest.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "platform/qt/QtText.h"
#include "shell/TRecentFiles.h"
#include "shell/TSingleInstance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

class HandOver : public ShellTest {
protected:
  HandOver() {
    QDir(Temp.path()).mkpath("runtime");
    QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ~HandOver() override {
    for (auto& process : Processes)
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
      }
  }

  QString Runtime() const { return Temp.path() + "/runtime"; }

  QProcess& Start(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", Runtime());
    env.insert("XDG_CONFIG_HOME", Temp.path() + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(FISCORA_FR2001, arguments);
    Processes.push_back(std::move(process));
    return *Processes.back();
  }

  // The first start listens once its socket is there.
  bool WaitUntilListening() const {
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(Runtime() + "/FR2001.socket")) {
      if (clock.elapsed() > 30000) return false;
      QThread::msleep(50);
    }
    return true;
  }

  // The running program empties the hand-over file once it has taken the path.
  bool WaitUntilTaken() const {
    QElapsedTimer clock;
    clock.start();
    const QFileInfo file(Runtime() + "/fr2001cl.dat");
    while (!QFileInfo::exists(file.filePath()) || QFileInfo(file.filePath()).size() != 0) {
      if (clock.elapsed() > 30000) return false;
      QThread::msleep(50);
    }
    return true;
  }

  static int Finish(QProcess& process) {
    if (!process.waitForFinished(30000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  }

  std::vector<std::unique_ptr<QProcess>> Processes;
};

}  // namespace

TEST_F(HandOver, PathsOfLaterStartsOpenInTheFirstAndNoneIsLost) {
  const std::string first = WriteDocument("first.tax");
  const std::string second = WriteDocument("second.tax");
  const std::string third = WriteDocument("third.tax");

  QProcess& running = Start({});
  ASSERT_TRUE(WaitUntilListening());
  EXPECT_EQ(Finish(Start({QString::fromStdString(first)})), 0);
  EXPECT_EQ(Finish(Start({})), 0);  // without a path: the running program is left alone

  QProcess& a = Start({QString::fromStdString(second)});
  QProcess& b = Start({QString::fromStdString(third)});
  EXPECT_EQ(Finish(a), 0);
  EXPECT_EQ(Finish(b), 0);

  // Ended as the system ends it: its windows close and the list is written.
  running.terminate();
  EXPECT_EQ(Finish(running), 0);
  EXPECT_EQ(ReadFileBytes((Runtime() + "/fr2001cl.dat").toStdString()), "");
  TRecentFiles recent;
  recent.Load(TIniFile(TempPath("config/fiscora2001/FR2001.INI")));
  std::vector<std::string> opened = recent.Items();
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{first, second, third}));
}

TEST_F(HandOver, AFirstStartWithAPathOpensItThroughTheHandOverFile) {
  const std::string path = WriteDocument("only.tax");
  QProcess& running = Start({QString::fromStdString(path)});
  ASSERT_TRUE(WaitUntilListening());
  ASSERT_TRUE(WaitUntilTaken());
  running.terminate();
  EXPECT_EQ(Finish(running), 0);
  EXPECT_EQ(ReadFileBytes((Runtime() + "/fr2001cl.dat").toStdString()), "");
  TRecentFiles recent;
  recent.Load(TIniFile(TempPath("config/fiscora2001/FR2001.INI")));
  EXPECT_EQ(recent.Items(), std::vector<std::string>{path});
}

// The running program reads a later start's line on its socket. A client that
// sends on and on without a line end is dropped once it has sent more than a
// line may hold, instead of being buffered until memory runs out; later
// starts are answered as before.
TEST_F(ShellTest, AHandOverLineWithoutEndIsCutOffAndItsSenderDropped) {
  QDir(Temp.path()).mkpath("runtime");
  const std::string folder = TempPath("runtime/");
  TSingleInstance instance(folder);
  ASSERT_TRUE(instance.Acquire());
  std::vector<std::string> received;
  instance.OnPath = [&received](const std::string& path) { received.push_back(path); };

  QLocalSocket flood;
  flood.connectToServer(PathToQt(folder + "FR2001.socket"));
  ASSERT_TRUE(flood.waitForConnected(5000));
  QSignalSpy dropped(&flood, &QLocalSocket::disconnected);
  const QByteArray chunk(64 * 1024, 'x');
  for (int i = 0; i < 64 && dropped.isEmpty(); ++i) {  // 4 MB at most
    flood.write(chunk);
    QTest::qWait(0);
  }
  EXPECT_TRUE(!dropped.isEmpty() || dropped.wait(10000));
  EXPECT_TRUE(received.empty());

  WriteFileAtomically(instance.HandOverFile(), "/home/ann/2001.tax\r\n");
  QLocalSocket later;
  later.connectToServer(PathToQt(folder + "FR2001.socket"));
  ASSERT_TRUE(later.waitForConnected(5000));
  later.write(QByteArray(OpenFileToken) + "\n");
  ASSERT_TRUE(QTest::qWaitFor([&later] { return later.canReadLine(); }, 10000));
  EXPECT_EQ(later.readLine(), "OK\n");
  ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.empty(); }, 10000));
  EXPECT_EQ(received, std::vector<std::string>{"/home/ann/2001.tax"});
}
