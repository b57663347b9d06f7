#pragma once
// A throw-away certificate for serving TLS on the loopback address: a fresh EC P-256 key and a
// self-signed certificate naming IP 127.0.0.1 and DNS localhost, made in memory. A client trusts
// it by loading the certificate's PEM as an extra trust anchor.

#include <ctime>
#include <optional>
#include <string>

namespace loopback {

struct SelfSignedCertificate {
  std::string certificatePem;
  std::string privateKeyPem;  // never written anywhere by the server
};

// Valid from an hour before `now` until a day after it. None, with the reason in *error, when
// the TLS library fails.
std::optional<SelfSignedCertificate> MakeSelfSignedCertificate(std::time_t now,
                                                               std::string* error = nullptr);

}  // namespace loopback
