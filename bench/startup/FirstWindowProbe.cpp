// A Qt generic plugin the start-up benchmark loads into the program it starts
// (QT_QPA_GENERIC_PLUGINS=firstwindowprobe): once the first window has been
// exposed and its first paint has run, it writes the process's CPU seconds
// so far, as one double, to the descriptor FIRST_WINDOW_FD names. The
// program itself knows nothing of it.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <unistd.h>

namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

class TFirstWindowProbe : public QObject {
public:
  explicit TFirstWindowProbe(int fd) : Fd(fd) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched)) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Queued behind the expose, so the window's first paint is counted.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
  }

private:
  void Report() {
    const double seconds = ProcessCpuSeconds();
    if (write(Fd, &seconds, sizeof seconds) != sizeof seconds) _exit(3);
    close(Fd);
  }

  int Fd;
};

}  // namespace

class TFirstWindowProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstWindowProbe.json")
public:
  QObject* create(const QString& key, const QString&) override {
    bool read = false;
    const int fd = qEnvironmentVariableIntValue("FIRST_WINDOW_FD", &read);
    if (key.compare("firstwindowprobe", Qt::CaseInsensitive) != 0 || !read) return nullptr;
    return new TFirstWindowProbe(fd);
  }
};

#include "FirstWindowProbe.moc"
