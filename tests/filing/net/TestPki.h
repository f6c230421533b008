// Certificates made fresh for each test run, so none is kept in the
// repository: a test authority and the server certificates the loopback
// gateway presents, good and bad. One key serves them all.
#pragma once

#include <QSslCertificate>
#include <QSslKey>

struct TTestPki {
  QSslCertificate Authority;   // the tests add it to the transport's trusted set
  QSslKey Key;
  QSslCertificate Localhost;   // by the authority, for localhost and 127.0.0.1
  QSslCertificate Expired;     // the same, but its dates ended yesterday
  QSslCertificate OtherHost;   // by the authority, for another host
  QSslCertificate SelfSigned;  // for localhost, signed by itself: outside the trusted set
};

const TTestPki& TestPki();
