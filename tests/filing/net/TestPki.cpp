/*
 * Makes one P-256 key with OpenSSL and, over it, an authority and four server certificates, handed
 * to the tests as Qt objects. Generate needs the authority first, because Make takes it as issuer
 * for three of the others. Each finished certificate passes through Pem as text, which
 * QSslCertificate then parses. A checked step that fails makes Require throw, so it surfaces in
 * the call to TestPki that set off the work.
 */
#include "TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr long Day = 24 * 60 * 60;

using TKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using TCert = std::unique_ptr<X509, decltype(&X509_free)>;

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Require(extension && X509_add_ext(cert, extension, -1), "extension");
  // X509_add_ext stored a copy, so this one is still to be freed here.
  X509_EXTENSION_free(extension);
}

// AltNames also decides the kind: null makes an authority that may sign others, a value makes a
// server certificate for those names.
struct TCertFacts {
  const char* CommonName;
  const char* AltNames;  // none for the authority
  long FromDays;         // relative to now
  long ToDays;
};

// Signed by the issuer, or by itself when there is none.
TCert Make(const TCertFacts& facts, EVP_PKEY* key, X509* issuer) {
  // Counts up over all calls, so no two certificates of the same issuer share a serial number.
  static long serial = 1;
  TCert cert(X509_new(), &X509_free);
  X509* x = cert.get();
  // Versions count from zero: 2 means X.509 v3, the one that has extensions.
  Require(X509_set_version(x, 2), "version");
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
  X509_gmtime_adj(X509_getm_notBefore(x), facts.FromDays * Day);
  X509_gmtime_adj(X509_getm_notAfter(x), facts.ToDays * Day);
  Require(X509_set_pubkey(x, key), "public key");
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Fiscora tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(facts.CommonName), -1, -1, 0);
  Require(X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name), "issuer");
  X509* signer = issuer ? issuer : x;
  // The hash is taken from the subject's public key, so the key must be set by now.
  AddExtension(x, signer, NID_subject_key_identifier, "hash");
  if (facts.AltNames) {
    AddExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(x, signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(x, signer, NID_ext_key_usage, "serverAuth");
    AddExtension(x, signer, NID_subject_alt_name, facts.AltNames);
  } else {
    AddExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Signing covers everything set above, so it comes last. It uses the subject's key even under an
  // issuer, which works only because the issuer has the same key.
  Require(X509_sign(x, key, EVP_sha256()) > 0, "signature");
  return cert;
}

template <class Write> QByteArray Pem(Write write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  Require(write(bio.get()), "PEM");
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, size);
}

QSslCertificate Qt(X509* cert) {
  return QSslCertificate(Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert); }));
}

TTestPki Generate() {
  TKey key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  Require(key != nullptr, "key");
  const TCert authority = Make({"Fiscora Test Authority", nullptr, -1, 3650}, key.get(), nullptr);
  const char* const localhost = "DNS:localhost,IP:127.0.0.1";
  TTestPki pki;
  pki.Authority = Qt(authority.get());
  pki.Key = QSslKey(Pem([&](BIO* bio) {
                      return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                    }),
                    QSsl::Ec);
  pki.Localhost = Qt(Make({"localhost", localhost, -1, 365}, key.get(), authority.get()).get());
  pki.Expired = Qt(Make({"localhost", localhost, -30, -1}, key.get(), authority.get()).get());
  pki.OtherHost =
      Qt(Make({"gateway.example", "DNS:gateway.example", -1, 365}, key.get(), authority.get()).get());
  pki.SelfSigned = Qt(Make({"localhost", localhost, -1, 365}, key.get(), nullptr).get());
  return pki;
}

}  // namespace

const TTestPki& TestPki() {
  // Made on the first call and shared from then on; if Generate throws, the next call tries again.
  static const TTestPki pki = Generate();
  return pki;
}
