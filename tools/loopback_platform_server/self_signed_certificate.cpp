#include "self_signed_certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>

namespace loopback {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

std::string LastError(const char* step) {
  unsigned long code = ERR_get_error();
  char text[256] = "";
  if (code) ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return std::string(step) + (code ? std::string(": ") + text : std::string());
}

bool AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) return false;
  bool added = X509_add_ext(cert, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

std::optional<std::string> ToPem(const std::function<int(BIO*)>& write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) return std::nullopt;
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  if (size <= 0 || !data) return std::nullopt;
  return std::string(data, static_cast<size_t>(size));
}

// A random positive 64-bit serial: clients may refuse two different certificates with the same
// issuer and serial, and every start makes a new one.
bool SetRandomSerial(X509* cert) {
  BIGNUM* number = BN_new();
  if (!number) return false;
  bool ok = BN_rand(number, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
            BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) != nullptr;
  BN_free(number);
  return ok;
}

}  // namespace

std::optional<SelfSignedCertificate> MakeSelfSignedCertificate(std::time_t now,
                                                               std::string* error) {
  auto fail = [error](const char* step) -> std::optional<SelfSignedCertificate> {
    if (error) *error = LastError(step);
    return std::nullopt;
  };
  KeyPtr key(EVP_EC_gen("P-256"));
  if (!key) return fail("key generation");
  CertPtr cert(X509_new());
  if (!cert) return fail("certificate");
  if (X509_set_version(cert.get(), 2) != 1 || !SetRandomSerial(cert.get())) {
    return fail("certificate serial");
  }
  std::time_t start = now - 3600;
  std::time_t end = now + 86400;
  if (!X509_time_adj_ex(X509_getm_notBefore(cert.get()), 0, 0, &start) ||
      !X509_time_adj_ex(X509_getm_notAfter(cert.get()), 0, 0, &end)) {
    return fail("validity");
  }
  X509_NAME* name = X509_get_subject_name(cert.get());
  const auto* commonName = reinterpret_cast<const unsigned char*>("localhost");
  if (X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) != 1 ||
      X509_set_issuer_name(cert.get(), name) != 1 || X509_set_pubkey(cert.get(), key.get()) != 1) {
    return fail("names");
  }
  if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
      !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
      !AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
      !AddExtension(cert.get(), NID_subject_key_identifier, "hash") ||
      !AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")) {
    return fail("extensions");
  }
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) return fail("signing");

  SelfSignedCertificate made;
  std::optional<std::string> certPem =
      ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
  std::optional<std::string> keyPem = ToPem([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  if (!certPem || !keyPem) return fail("PEM encoding");
  made.certificatePem = std::move(*certPem);
  made.privateKeyPem = std::move(*keyPem);
  return made;
}

}  // namespace loopback
