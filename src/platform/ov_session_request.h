#pragma once
// One platform session request as it travels: the frame [uri, header, body]. The header holds
// "txNo", the transaction number, once the request has been sent.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ov_value.h"

class OVSessionRequest {
 public:
  static constexpr const char* keyTransactionNo = "txNo";

  OVSessionRequest(std::string uri, OVDictionaryPtr header, OVDictionaryPtr body);
  OVSessionRequest(std::string uri, OVDictionaryPtr body);  // with a new empty header

  const std::string& uri() const { return uri_; }
  OVDictionaryPtr header() const { return header_; }
  OVDictionaryPtr body() const { return body_; }

  // The header's "txNo" as a 32-bit integer; 0 without one.
  int32_t transactionNo() const;
  // Replaces any "txNo" (creating the header when there is none) with a 32-bit value.
  void SetTransactionNo(int32_t number);

  // The compact frame text; none when a value inside cannot be written.
  std::optional<std::string> RequestString() const;
  // Base64 of the frame text's UTF-8 bytes.
  std::optional<std::string> EncodedRequestString() const;
  // Debug text for traces: {"uri":...,"header":...,"body":...}. Mask before any other use.
  std::string ToString() const;

 private:
  std::string uri_;
  OVDictionaryPtr header_;
  OVDictionaryPtr body_;
};
