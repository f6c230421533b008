#include "TSingleInstance.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"
#include "platform/qt/QtText.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

constexpr int WaitMs = 15000;  // for the running program to listen, read and answer
// Far more than the token: a client that sends this much without a line end
// is not a later start, and is dropped before it can fill the memory.
constexpr qint64 MostLineBytes = 64 * 1024;
const QByteArray Acknowledgement = "OK\n";

QString SocketPath(const std::string& folder) {
  return PathToQt(folder + "FR2001.socket");
}

}  // namespace

TSingleInstance::TSingleInstance(std::string runtimeFolder)
    : Folder(std::move(runtimeFolder)), Instance(PathToQt(Folder + "FR2001.lock")),
      Turn(PathToQt(Folder + "fr2001cl.lock")) {
  // Held for the whole run: only a lock whose program has died is stale.
  Instance.setStaleLockTime(0);
  Turn.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
  Server.close();
  if (Turn.isLocked()) Turn.unlock();
}

bool TSingleInstance::Acquire() {
  if (!Instance.tryLock(0)) return false;
  const QString socket = SocketPath(Folder);
  QLocalServer::removeServer(socket);  // left by a program that died; the lock is ours now
  Server.setSocketOptions(QLocalServer::UserAccessOption);
  Server.listen(socket);
  QObject::connect(&Server, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* socket = Server.nextPendingConnection()) {
      socket->setReadBufferSize(MostLineBytes);
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [this, socket] { Answer(socket); });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  return true;
}

QString TSingleInstance::HandOver(const std::string& path) {
  QLockFile turn(PathToQt(Folder + "fr2001cl.lock"));
  turn.setStaleLockTime(0);
  if (!turn.tryLock(WaitMs))
    return "Fiscora 2001 is busy opening another document. Please try again.";
  try {
    WriteFileAtomically(HandOverFile(), path + "\r\n");
  } catch (const TInOutError& e) {
    return QString::fromStdString(e.what());
  }

  QDeadlineTimer deadline(WaitMs);
  QLocalSocket socket;
  for (;;) {  // the running program may still be starting
    socket.connectToServer(SocketPath(Folder));
    if (socket.waitForConnected(int(deadline.remainingTime()))) break;
    if (deadline.hasExpired()) return "Fiscora 2001 is running but does not answer.";
    QThread::msleep(50);
  }
  socket.write(QByteArray(OpenFileToken) + "\n");
  socket.waitForBytesWritten(int(deadline.remainingTime()));
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(int(deadline.remainingTime())))
      return "Fiscora 2001 is running but did not take the document.";
  return socket.readLine() == Acknowledgement ? QString()
                                              : "Fiscora 2001 did not take the document.";
}

void TSingleInstance::HandOverOwnPath(const std::string& path) {
  if (!Turn.tryLock(WaitMs)) return;
  WriteFileAtomically(HandOverFile(), path + "\r\n");
  QTimer::singleShot(0, &Server, [this] {
    const std::string received = TakePath();
    Turn.unlock();
    if (OnPath) OnPath(received);
  });
}

void TSingleInstance::Answer(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() >= MostLineBytes) {
      socket->abort();
      socket->deleteLater();
    }
    return;
  }
  const QByteArray token = socket->readLine().trimmed();
  if (token != OpenFileToken) {
    socket->disconnectFromServer();
    return;
  }
  const std::string path = TakePath();
  socket->write(Acknowledgement);
  socket->flush();
  socket->disconnectFromServer();
  Deliver(path);
}

// Opening a document may ask the user something; that waits until the
// socket's own handler has returned.
void TSingleInstance::Deliver(const std::string& path) {
  QTimer::singleShot(0, &Server, [this, path] {
    if (OnPath) OnPath(path);
  });
}

// The file is emptied once read, so a repeated signal finds no path.
std::string TSingleInstance::TakePath() {
  std::string bytes;
  try {
    bytes = ReadFileBytes(HandOverFile());
    WriteFileAtomically(HandOverFile(), "");
  } catch (const TInOutError&) {
    return "";  // no file: nothing was handed over
  }
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}
