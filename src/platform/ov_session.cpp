/*
 * Forwards requests and push listeners to the one OVCore; both Request overloads end in the
 * plain-callback one, which hands the core a null request for an empty uri.
 */
#include "platform/ov_session.h"

#include "platform/ov_core.h"

void OVSession::Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                        uint64_t, OVSessionCallback callback) {
  OVCore& core = OVCore::instance();
  core.SendRequest(uri.empty() ? nullptr
                               : std::make_shared<OVSessionRequest>(uri, std::move(header),
                                                                    std::move(body)),
                   std::move(callback));
}

void OVSession::Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                        uint64_t timeOut, TypedCallback callback) {
  OVSessionCallback plain;
  // An empty typed callback leaves `plain` empty, so nothing waits for a reply; a wrapper would
  // look like a real callback and throw when called.
  if (callback) {
    plain = [callback](const OVResult& result, OVDictionaryPtr content) {
      OVResultOf<OVDictionaryPtr> typed(result.code(), result.description());
      typed.SetContent(std::move(content));
      callback(typed);
    };
  }
  Request(uri, std::move(header), std::move(body), timeOut, std::move(plain));
}

void OVSession::RegisterOnlinePushListener(const std::string& key, OVPushListener listener) {
  OVCore::instance().RegisterOnlinePushListener(key, std::move(listener));
}
