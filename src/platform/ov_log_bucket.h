#pragma once
// Game logs and event logs of the signed-in player, written to the platform service over the
// core's session (callers pass OVCore::instance()). One report per call, on the main thread and
// never inside the call; every callback may be empty.

#include <functional>
#include <optional>
#include <string>

#include "platform/ov_result.h"
#include "platform/ov_value.h"

class OVCore;

class OVLogBucket {
 public:
  using ResultCallback = std::function<void(const OVResult& result)>;

  // Not signed in: 3002; an empty code: 4000 "code is invalid"; a null body: 4000 "body is
  // invalid". A null tag is left out of the request. Without a local player the send path
  // reports 4000 "request is null".
  static void SendLog(OVCore& core, const std::string& code, const std::optional<std::string>& tag1,
                      const std::optional<std::string>& tag2, OVDictionaryPtr body,
                      ResultCallback callback);
  // Not signed in: 3002; an empty event id: 4000 "eventId is invalid". Null event data is left
  // out of the request.
  static void SendEventLog(OVCore& core, const std::string& eventId, OVDictionaryPtr eventData,
                           ResultCallback callback);
};
