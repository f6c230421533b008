#include "THttpsTransport.h"

#include "filing/core/HttpsAddress.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QByteArray UserAgent = "Fiscora 2001";

// The server answered with a status of its own; what it sent is the reply.
bool IsStatusError(QNetworkReply::NetworkError error) {
  return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
         (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError) ||
         error == QNetworkReply::ProtocolInvalidOperationError;
}

QString Shown(const QUrl& url) { return url.toDisplayString(QUrl::RemoveUserInfo); }

// A transfer that stalls for the time-out ends as cancelled.
bool IsNoAnswer(QNetworkReply::NetworkError error) {
  return error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError ||
         error == QNetworkReply::RemoteHostClosedError;
}

}  // namespace

THttpsTransport::THttpsTransport(const QList<QSslCertificate>& extraAuthorities, int transferTimeout,
                                 QObject* parent)
    : QObject(parent), Manager(this), Ssl(QSslConfiguration::defaultConfiguration()),
      TransferTimeout(transferTimeout) {
  Ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!extraAuthorities.isEmpty()) Ssl.addCaCertificates(extraAuthorities);
  connect(&Manager, &QNetworkAccessManager::authenticationRequired, this,
          [this](QNetworkReply* reply, QAuthenticator*) {
            if (reply == Current) Abandon(reply, "Need server authentication");
          });
  connect(&Manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
          [this](const QNetworkProxy&, QAuthenticator*) {
            if (Current) Abandon(Current, "Need proxy authentication");
          });
}

void THttpsTransport::Post(const std::string& url, const std::string& body) {
  if (QNetworkReply* running = Current) {  // aborted quietly: it is never dispatched
    Release(running);
    running->abort();
  }
  Received = 0;
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  std::string problem = HttpsAddressProblem(url);
  if (problem.empty() && (!address.isValid() || address.host().isEmpty()))
    problem = "\"" + url + "\" is not a valid address";
  if (!problem.empty()) {
    Fail(TReplyFailure::Other, "Not sent: " + problem);
    return;
  }

  QNetworkRequest request(address);
  request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=UTF-8");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setTransferTimeout(TransferTimeout);
  request.setSslConfiguration(Ssl);

  Log("Sending request " + Shown(address));
  QNetworkReply* reply = Manager.post(request, QByteArray::fromStdString(body));
  Current = reply;
  Connect(reply, qint64(body.size()));
}

void THttpsTransport::Connect(QNetworkReply* reply, qint64 bodySize) {
  connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  connect(reply, &QNetworkReply::socketStartedConnecting, this,
          [this, reply] { Log("Connecting to " + reply->url().host()); });
  connect(reply, &QNetworkReply::requestSent, this,
          [this, bodySize] { Log(QString("%1 bytes sent.").arg(bodySize)); });
  connect(reply, &QNetworkReply::encrypted, this, [this] {
    Log("State Changed");
    Log("SSL IS ON");
  });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] { Log("Receiving response"); });
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] { TakeData(reply); });
  connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& url) { Redirected(reply, url); });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(reply); });
}

void THttpsTransport::Log(const QString& line) {
  if (Events) Events->TransportLog(line.toStdString());
}

void THttpsTransport::TakeData(QNetworkReply* reply) {
  if (!reply->isOpen()) return;
  const QByteArray part = reply->readAll();
  if (part.isEmpty()) return;
  Received += part.size();
  if (Events) Events->ReplyData(std::string_view(part.constData(), std::size_t(part.size())));
}

void THttpsTransport::Redirected(QNetworkReply* reply, const QUrl& url) {
  Log("Redirecting to " + Shown(url));
  if (const std::string problem = HttpsAddressProblem(url.toString(QUrl::FullyEncoded).toStdString());
      !problem.empty()) {
    Abandon(reply, QString::fromStdString("Not followed: " + problem));
    return;
  }
  emit reply->redirectAllowed();
}

// A reply whose server answered with a body is dispatched whatever its
// status: the gateway sends its errors that way.
void THttpsTransport::Finished(QNetworkReply* reply) {
  if (reply != Current) return;
  TakeData(reply);
  // Before the outcome is reported: the exchange may show a modal window, and
  // its event loop would deliver the reply's late events after the stop.
  Release(reply);
  const QNetworkReply::NetworkError error = reply->error();
  const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  if (error == QNetworkReply::NoError || (answered && IsStatusError(error) && Received > 0)) {
    Log(QString("%1 bytes received.").arg(Received));
    if (Events) Events->ReplyComplete();
    emit RequestEnded();
    return;
  }
  // Once the reply has begun, any break is a reply cut short.
  TReplyFailure failure = TReplyFailure::Other;
  if (answered || Received > 0)
    failure = IsStatusError(error) ? TReplyFailure::Other : TReplyFailure::CutShort;
  else if (IsNoAnswer(error))
    failure = TReplyFailure::NotAnswered;
  Fail(failure, reply->errorString().toStdString());
}

void THttpsTransport::Abandon(QNetworkReply* reply, const QString& line) {
  Log(line);
  Release(reply);
  // Not from inside the reply's own signal: the abort runs once it returns.
  QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
  emit RequestEnded();
}

void THttpsTransport::Release(QNetworkReply* reply) {
  if (reply == Current) Current = nullptr;
  disconnect(reply, nullptr, this, nullptr);  // its deleteLater stays
}

void THttpsTransport::Fail(TReplyFailure failure, const std::string& reason) {
  if (Events) Events->ReplyFailed(failure, reason);
  emit RequestEnded();
}
