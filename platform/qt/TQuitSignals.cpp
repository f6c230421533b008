#include "TQuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int Pipe[2] = {-1, -1};  // the handler writes, the event loop reads
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(Pipe[0], &byte, 1);  // all a handler may do
}

}  // namespace

TQuitSignals::TQuitSignals(std::function<void()> quit) : Quit(std::move(quit)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, Pipe) != 0) return;
  Notifier = new QSocketNotifier(Pipe[1], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    [[maybe_unused]] const ssize_t n = ::read(Pipe[1], &byte, 1);
    // Queued behind whatever the program was already asked to do.
    QMetaObject::invokeMethod(
        this, [this] { Quit(); }, Qt::QueuedConnection);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : Signals) sigaction(signal, &action, nullptr);
}

TQuitSignals::~TQuitSignals() {
  for (int signal : Signals) std::signal(signal, SIG_DFL);
  delete Notifier;
  Notifier = nullptr;
  for (int& fd : Pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}
