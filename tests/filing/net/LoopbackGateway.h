// A gateway on 127.0.0.1 for the transport's tests: HTTPS with a test
// certificate, just enough HTTP/1.1 (request line, headers, a body of
// Content-Length bytes, "Connection: close"), recording what it was sent and
// answering from a per-test queue, then from a per-test rule.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslServer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QSslCertificate;
class QSslKey;
class QSslSocket;

struct TRecordedRequest {
  QByteArray Method;
  QByteArray Path;
  QByteArray UserAgent;
  std::string Body;
  std::string Qualifier;  // of the message posted
  std::string Function;
};

struct TAnswer {
  int Status = 200;
  QList<QPair<QByteArray, QByteArray>> Headers;  // besides Content-Length and Connection
  std::string Body;
  int Parts = 1;          // the body is written in this many writes, one event-loop turn apart
  bool CutShort = false;  // Content-Length promises more than is sent before the close
  bool Silent = false;    // reads the request and never answers
};

class TLoopbackGateway : public QObject {
  Q_OBJECT
public:
  TLoopbackGateway(const QSslCertificate& certificate, const QSslKey& key);

  // "https://localhost:<port>" + path.
  std::string Url(const std::string& path) const;

  std::vector<TRecordedRequest> Requests;
  std::deque<TAnswer> Queue;
  std::function<TAnswer(const TRecordedRequest&)> Rule;  // when the queue is empty; else 404

signals:
  void RequestRecorded();

private:
  void Serve(QSslSocket* socket);
  void Respond(QSslSocket* socket, const TAnswer& answer);

  QSslServer Server;
};
