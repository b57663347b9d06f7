// The four box operations: each builds its request, sends it over the core's session and hands
// the reply (read by the readers of ov_message.cpp) to its callback.

#include "platform/ov_core.h"
#include "platform/ov_debug.h"
#include "platform/ov_message.h"
#include "platform/ov_platform_requests.h"

namespace {

const OVAuthData* AuthOf(const OVCore& core) {
  return core.authData() ? &*core.authData() : nullptr;
}

// The checks mark-as-read and delete make before anything is sent; true when one reported.
bool RefusedBeforeSend(OVCore& core, const std::vector<OVMessage>* messages,
                       const OVMessage::ResultCallback& callback) {
  if (core.AssertCallback(core.isAuthorized(), OVResult(3002), callback)) return true;
  return core.AssertCallback(messages && !messages->empty(),
                             OVResult(4000, std::string("messages is invalid")), callback);
}

// Logs the result at debug level whatever its code and passes it on.
OVCore::ResultContentCallback PassOn(const char* method, OVMessage::ResultCallback callback) {
  return [method, callback = std::move(callback)](const OVResult& result, OVDictionaryPtr) {
    OVDebug::Debug(std::string("OVMessage::") + method + " result : " + result.ToString());
    if (callback) callback(result);
  };
}

}  // namespace

void OVMessage::LoadMessages(OVCore& core, const std::optional<std::string>& messageBoxId,
                             int states, int64_t offset, int32_t count, PageCallback callback) {
  core.SendRequest(OVPlatformRequests::LoadMessagesRequest(core.environment(), AuthOf(core),
                                                           messageBoxId, states, offset, count),
                   [callback = std::move(callback)](const OVResult& result,
                                                    OVDictionaryPtr content) {
                     OVResultWith<OVMessageResponse> page = ReadMessagesReply(result, content);
                     if (callback) callback(page);
                   });
}

void OVMessage::LoadUnreadMessageCount(OVCore& core,
                                       const std::optional<std::string>& messageBoxId,
                                       CountCallback callback) {
  core.SendRequest(OVPlatformRequests::LoadUnreadMessageCountRequest(core.environment(),
                                                                     AuthOf(core), messageBoxId),
                   [callback = std::move(callback)](const OVResult& result,
                                                    OVDictionaryPtr content) {
                     OVResultWith<int32_t> count = ReadUnreadCountReply(result, content);
                     if (callback) callback(count);
                   });
}

void OVMessage::MarkAsReadMessages(OVCore& core, const std::vector<OVMessage>* messages,
                                   ResultCallback callback) {
  if (RefusedBeforeSend(core, messages, callback)) return;
  core.SendRequest(
      OVPlatformRequests::MarkAsReadMessagesRequest(core.environment(), AuthOf(core), messages),
      PassOn("MarkAsReadMessages", std::move(callback)));
}

void OVMessage::DeleteMessages(OVCore& core, const std::vector<OVMessage>* messages,
                               ResultCallback callback) {
  if (RefusedBeforeSend(core, messages, callback)) return;
  core.SendRequest(
      OVPlatformRequests::DeleteMessagesRequest(core.environment(), AuthOf(core), messages),
      PassOn("DeleteMessages", std::move(callback)));
}
