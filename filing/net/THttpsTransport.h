// One HTTPS POST at a time to the gateway. The certificate chain, the host
// name and the dates are always verified; only absolute https addresses are
// posted to or followed on a redirect. Bodies are never logged, so the
// password a message carries stays in memory.
#pragma once

#include "filing/core/FilingTransport.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>

class QNetworkReply;

class THttpsTransport : public QObject, public TFilingTransport {
  Q_OBJECT
public:
  static constexpr int DefaultTransferTimeout = 30000;  // milliseconds

  // Authorities added to the system's trusted set (the tests' own); a
  // transfer that stalls for the time-out is abandoned.
  explicit THttpsTransport(const QList<QSslCertificate>& extraAuthorities = {},
                           int transferTimeout = DefaultTransferTimeout, QObject* parent = nullptr);

  void SetEvents(TTransportEvents& events) override { Events = &events; }
  void Post(const std::string& url, const std::string& body) override;

signals:
  // A request completed, failed or was abandoned: nothing more comes of it.
  void RequestEnded();

private:
  void Connect(QNetworkReply* reply, qint64 bodySize);
  void Log(const QString& line);
  void TakeData(QNetworkReply* reply);
  void Finished(QNetworkReply* reply);
  void Redirected(QNetworkReply* reply, const QUrl& url);
  // Logs why and drops the request: it is aborted and never dispatched.
  void Abandon(QNetworkReply* reply, const QString& line);
  // The request has ended: no event of it reaches the exchange any more.
  void Release(QNetworkReply* reply);
  void Fail(TReplyFailure failure, const std::string& reason);

  QNetworkAccessManager Manager;  // a child, so its requests are among the transport's
  QSslConfiguration Ssl;
  int TransferTimeout;
  TTransportEvents* Events = nullptr;
  QPointer<QNetworkReply> Current;
  qint64 Received = 0;
};
