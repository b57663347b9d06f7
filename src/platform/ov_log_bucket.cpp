#include "platform/ov_log_bucket.h"

#include "platform/ov_core.h"
#include "platform/ov_platform_requests.h"
#include "platform/ov_player.h"

namespace {

std::optional<std::string> LocalPlayerId(const OVCore& core) {
  std::shared_ptr<OVLocalPlayer> player = core.localPlayer();
  return player ? player->playerId() : std::nullopt;
}

// The request is written on a pool thread: it carries a copy taken now.
OVDictionaryPtr Snapshot(const OVDictionaryPtr& dictionary) {
  return dictionary ? CopyOVDictionary(*dictionary) : nullptr;
}

OVCore::ResultContentCallback ReadReply(const char* method, OVLogBucket::ResultCallback callback) {
  return [method, callback = std::move(callback)](const OVResult& result, OVDictionaryPtr) {
    OVResult outcome = OVLogBucketReply::Read(method, result);
    if (callback) callback(outcome);
  };
}

}  // namespace

void OVLogBucket::SendLog(OVCore& core, const std::string& code,
                          const std::optional<std::string>& tag1,
                          const std::optional<std::string>& tag2, OVDictionaryPtr body,
                          ResultCallback callback) {
  if (core.AssertCallback(core.isAuthorized(), OVResult(3002), callback)) return;
  if (core.AssertCallback(!code.empty(), OVResult(4000, std::string("code is invalid")),
                          callback)) {
    return;
  }
  if (core.AssertCallback(body != nullptr, OVResult(4000, std::string("body is invalid")),
                          callback)) {
    return;
  }
  core.SendRequest(OVPlatformRequests::LogRequest(core.environment(), LocalPlayerId(core), code,
                                                  tag1, tag2, Snapshot(body)),
                   ReadReply("SendLog", std::move(callback)));
}

void OVLogBucket::SendEventLog(OVCore& core, const std::string& eventId,
                               OVDictionaryPtr eventData, ResultCallback callback) {
  if (core.AssertCallback(core.isAuthorized(), OVResult(3002), callback)) return;
  if (core.AssertCallback(!eventId.empty(), OVResult(4000, std::string("eventId is invalid")),
                          callback)) {
    return;
  }
  core.SendRequest(OVPlatformRequests::EventLogRequest(core.environment(), LocalPlayerId(core),
                                                       eventId, Snapshot(eventData)),
                   ReadReply("SendEventLog", std::move(callback)));
}
