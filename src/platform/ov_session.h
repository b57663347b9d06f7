#pragma once
// The session facade for the game: requests by uri and the push listeners, on the process-wide
// platform core (made on first use).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ov_session_connection.h"

class OVSession {
 public:
  using TypedCallback = std::function<void(const OVResultOf<OVDictionaryPtr>& result)>;

  // An empty uri reports 4000 "request is null" on a later frame and sends nothing. `timeOut`
  // is accepted and not used: the session time-out applies to every request.
  static void Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                      uint64_t timeOut, OVSessionCallback callback);
  // The same, with one result that carries the reply's content.
  static void Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                      uint64_t timeOut, TypedCallback callback);

  // One listener per key: a sign-in that registers again replaces its own listeners instead of
  // adding a second copy of each. Listeners run in registration order.
  static void RegisterOnlinePushListener(const std::string& key, OVPushListener listener);
};
