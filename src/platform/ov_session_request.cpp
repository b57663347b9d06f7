/*
 * Writes a request as JSON text and, from that text, as Base64. The transaction number is kept in
 * the header dictionary rather than in a field, so it has to be set before the frame is written to
 * travel with it. Header and body are held by shared pointer, so a change made through another
 * holder shows in the next write.
 */
#include "platform/ov_session_request.h"

#include "platform/ov_json.h"
#include "runtime/base/base64.h"

OVSessionRequest::OVSessionRequest(std::string uri, OVDictionaryPtr header, OVDictionaryPtr body)
    : uri_(std::move(uri)), header_(std::move(header)), body_(std::move(body)) {}

OVSessionRequest::OVSessionRequest(std::string uri, OVDictionaryPtr body)
    : OVSessionRequest(std::move(uri), MakeOVDictionary(), std::move(body)) {}

int32_t OVSessionRequest::transactionNo() const {
  if (!header_) return 0;
  const OVValue* number = header_->Find(keyTransactionNo);
  if (!number) return 0;
  // A number outside the 32-bit range, or a value of another kind, also reads as 0.
  return number->AsWholeInt32().value_or(0);
}

void OVSessionRequest::SetTransactionNo(int32_t number) {
  if (!header_) header_ = MakeOVDictionary();
  header_->Remove(keyTransactionNo);
  header_->Set(keyTransactionNo, OVValue(number));
}

std::optional<std::string> OVSessionRequest::RequestString() const {
  OVListPtr frame = MakeOVList();
  frame->push_back(OVValue(uri_));
  frame->push_back(OVValue(header_));
  frame->push_back(OVValue(body_));
  return OVJson::Write(OVValue(frame));
}

std::optional<std::string> OVSessionRequest::EncodedRequestString() const {
  std::optional<std::string> text = RequestString();
  if (!text) return std::nullopt;
  return rt::Base64Encode(rt::AsBytes(*text));
}

std::string OVSessionRequest::ToString() const {
  std::string text = "{\"uri\":" + OVJson::Write(OVValue(uri_)).value_or("null");
  text += ",\"header\":" + OVJson::Write(OVValue(header_)).value_or("?");
  text += ",\"body\":" + OVJson::Write(OVValue(body_)).value_or("?");
  text += "}";
  return text;
}
