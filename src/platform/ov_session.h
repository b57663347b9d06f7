#pragma once
// The session facade for the game: requests by uri and the push listeners. The platform core
// binds its connection, keeper and main-thread queue here when it is made (and unbinds them
// before they go); until then requests fail with 3001 and listeners are refused.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ov_session_connection.h"
#include "platform/ov_session_keeper.h"

class OVSession {
 public:
  using TypedCallback = std::function<void(const OVResultOf<OVDictionaryPtr>& result)>;

  static void Bind(OVSessionConnection* connection, OVSessionKeeper* keeper,
                   OVMainThreadQueue* mainThread);
  static void Unbind();

  // An empty uri reports 4000 "request is null" on a later frame and sends nothing. `timeOut`
  // is accepted and not used: the session time-out applies to every request.
  static void Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                      uint64_t timeOut, OVSessionCallback callback);
  // The same, with one result that carries the reply's content.
  static void Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                      uint64_t timeOut, TypedCallback callback);

  // False when nothing is bound.
  static bool RegisterOnlinePushListener(OVPushListener listener);
};
