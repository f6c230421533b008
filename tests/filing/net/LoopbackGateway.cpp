#include "LoopbackGateway.h"

#include "filing/core/TXMLObject.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

std::string ValueOf(const TXMLObject& message, const char* name) {
  const TXMLObject* element = message.FindByName(name);
  return element ? element->Value : "";
}

// The head and body of one request once all of it is in; false until then.
bool TakeRequest(QByteArray& buffer, TRecordedRequest& request) {
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) return false;
  const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
  qsizetype length = 0;
  for (const QByteArray& raw : lines.mid(1)) {
    const QByteArray line = raw.trimmed();
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") length = value.toLongLong();
    if (name == "user-agent") request.UserAgent = value;
  }
  if (buffer.size() < headEnd + 4 + length) return false;
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  request.Method = requestLine.value(0);
  request.Path = requestLine.value(1);
  request.Body = buffer.mid(headEnd + 4, length).toStdString();
  TXMLObject message("?xml");
  message.LoadFromString(request.Body);
  request.Qualifier = ValueOf(message, "Qualifier");
  request.Function = ValueOf(message, "Function");
  return true;
}

// Each part goes out on its own turn of the event loop, then the close.
void WritePart(QPointer<QSslSocket> socket, QByteArray body, qsizetype partSize, qsizetype at) {
  if (!socket) return;
  if (at >= body.size() || partSize == 0) {
    socket->flush();
    socket->disconnectFromHost();
    return;
  }
  socket->write(body.mid(at, partSize));
  socket->flush();
  QTimer::singleShot(0, socket, [=] { WritePart(socket, body, partSize, at + partSize); });
}

}  // namespace

TLoopbackGateway::TLoopbackGateway(const QSslCertificate& certificate, const QSslKey& key) {
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setLocalCertificate(certificate);
  ssl.setPrivateKey(key);
  ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
  Server.setSslConfiguration(ssl);
  connect(&Server, &QSslServer::pendingConnectionAvailable, this, [this] {
    while (auto* socket = qobject_cast<QSslSocket*>(Server.nextPendingConnection())) Serve(socket);
  });
  if (!Server.listen(QHostAddress::LocalHost, 0)) qFatal("the loopback gateway cannot listen");
}

std::string TLoopbackGateway::Url(const std::string& path) const {
  return "https://localhost:" + std::to_string(Server.serverPort()) + path;
}

void TLoopbackGateway::Serve(QSslSocket* socket) {
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  auto buffer = std::make_shared<QByteArray>();
  auto read = [this, socket, buffer] {
    buffer->append(socket->readAll());
    TRecordedRequest request;
    if (!TakeRequest(*buffer, request)) return;
    buffer->clear();
    Requests.push_back(request);
    emit RequestRecorded();
    TAnswer answer;
    if (!Queue.empty()) {
      answer = Queue.front();
      Queue.pop_front();
    } else if (Rule) {
      answer = Rule(request);
    } else {
      answer.Status = 404;
    }
    Respond(socket, answer);
  };
  connect(socket, &QSslSocket::readyRead, this, read);
  if (socket->bytesAvailable() > 0) read();
}

void TLoopbackGateway::Respond(QSslSocket* socket, const TAnswer& answer) {
  if (answer.Silent) return;
  const qsizetype promised = qsizetype(answer.Body.size()) + (answer.CutShort ? 100 : 0);
  QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Gateway\r\n";
  for (const auto& [name, value] : answer.Headers) head += name + ": " + value + "\r\n";
  head += "Content-Length: " + QByteArray::number(promised) + "\r\nConnection: close\r\n\r\n";
  socket->write(head);

  const QByteArray body = QByteArray::fromStdString(answer.Body);
  WritePart(socket, body, (body.size() + std::max(answer.Parts, 1) - 1) / std::max(answer.Parts, 1), 0);
}
