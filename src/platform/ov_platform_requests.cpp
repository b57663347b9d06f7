#include "platform/ov_platform_requests.h"

#include <initializer_list>
#include <string_view>

#include "platform/ov_auth_data.h"
#include "platform/ov_configuration.h"
#include "platform/ov_message.h"
#include "platform/ov_system.h"

namespace {

OVValue Text(const std::optional<std::string>& text) {
  return text ? OVValue(*text) : OVValue(nullptr);
}

OVValue TextList(const std::vector<std::string>& texts) {
  OVListPtr list = MakeOVList();
  for (const std::string& text : texts) list->push_back(OVValue(text));
  return OVValue(list);
}

// None is written as null.
OVValue OptionalTextList(const std::vector<std::optional<std::string>>& texts) {
  OVListPtr list = MakeOVList();
  for (const auto& text : texts) list->push_back(text ? OVValue(*text) : OVValue());
  return OVValue(list);
}

// The value every request takes from the same source for `key`.
OVValue Common(const OVRequestEnvironment& env, std::string_view key, const OVAuthData* auth) {
  const OVConfiguration* config = env.configuration.get();
  const OVSystemInfo& d = env.device;
  if (key == "appId") return config ? Text(config->appId()) : OVValue(nullptr);
  if (key == "appSecret") return config ? Text(config->appSecret()) : OVValue(nullptr);
  if (key == "appVer") return config ? Text(config->appVersion()) : OVValue(nullptr);
  if (key == "market") return config ? Text(config->market()) : OVValue(nullptr);
  if (key == "sdkVer") return OVValue(env.sdkVersion);
  if (key == "os") return OVValue(d.os);
  if (key == "osVer") return OVValue(d.osVersion);
  if (key == "lang") return OVValue(d.languageCode);
  if (key == "country") return OVValue(d.countryCode);
  if (key == "deviceId") return OVValue(d.deviceId);
  if (key == "serialNo") return OVValue(d.serialNo);
  if (key == "telecom") return OVValue(d.telecom);
  if (key == "deviceModel") return OVValue(d.deviceModel);
  if (key == "network") {
    return OVValue(d.networkType.empty() ? OVSystem::networkType() : d.networkType);
  }
  if (key == "playerId" || key == "receiverId" || key == "modUser") {
    return auth ? Text(auth->playerId()) : OVValue(nullptr);
  }
  if (key == "ovt") return auth ? Text(auth->orvikAccessToken()) : OVValue(nullptr);
  return OVValue(nullptr);
}

// A body with the common values of `keys`, in that order; callers then replace in place.
OVDictionaryPtr Body(const OVRequestEnvironment& env, std::initializer_list<const char*> keys,
                     const OVAuthData* auth = nullptr) {
  OVDictionaryPtr body = MakeOVDictionary();
  for (const char* key : keys) body->Set(key, Common(env, key, auth));
  return body;
}

OVRequestPtr Make(const char* uri, OVDictionaryPtr body) {
  return std::make_shared<OVSessionRequest>(uri, std::move(body));
}

bool Valid(const OVAuthData* auth) { return auth && auth->IsValid(); }

const char* LoginType(bool autoLogin) {
  return autoLogin ? OVPlatformRequests::keyLoginType_Auto
                   : OVPlatformRequests::keyLoginType_Manual;
}

}  // namespace

OVRequestPtr OVPlatformRequests::GameLoginRequest(const OVRequestEnvironment& env,
                                                  const std::optional<std::string>& playerId,
                                                  const std::optional<std::string>& token) {
  OVDictionaryPtr body = Body(env, {"appId", "appSecret", "playerId", "ovt", "deviceId"});
  body->Set("playerId", Text(playerId));
  body->Set("ovt", Text(token));
  return Make("session://v2/app/login", body);
}

OVRequestPtr OVPlatformRequests::LoginRequest(const OVRequestEnvironment& env,
                                              const OVAccount* account,
                                              const OVAuthData* authData) {
  if (!account || !account->IsValid()) return nullptr;
  if (Valid(authData)) return OVTLoginRequest(env, authData, true);
  if (account->idpCode() == std::optional<std::string>(OVAccount::OVIdpCode::Device)) {
    return DeviceLoginRequest(env, account, false);
  }
  return nullptr;
}

OVRequestPtr OVPlatformRequests::OVTLoginRequest(const OVRequestEnvironment& env,
                                                 const OVAuthData* authData, bool autoLogin) {
  if (!Valid(authData)) return nullptr;
  OVDictionaryPtr body =
      Body(env,
           {"appId", "appSecret", "playerId", "ovt", "deviceId", "country", "lang", "appVer",
            "sdkVer", "os", "market", "telecom", "deviceModel", "osVer", "network"},
           authData);
  body->Set("loginType", OVValue(LoginType(autoLogin)));
  return Make("auth://v2/ovt/login", body);
}

OVRequestPtr OVPlatformRequests::DeviceLoginRequest(const OVRequestEnvironment& env,
                                                    const OVAccount* account, bool autoLogin) {
  if (!account || !account->IsValid()) return nullptr;
  OVDictionaryPtr body =
      Body(env, {"appId", "appSecret", "deviceId", "serialNo", "accessToken", "country", "lang",
                 "appVer", "sdkVer", "os", "market", "telecom", "deviceModel", "osVer",
                 "network"});
  body->Set("deviceId", Text(account->userId()));
  body->Set("accessToken", Text(account->accessToken()));
  body->Set("loginType", OVValue(LoginType(autoLogin)));
  return Make("auth://v2/auth/loginOrvikDevice3", body);
}

OVRequestPtr OVPlatformRequests::OVTLogoutRequest(const OVRequestEnvironment& env,
                                                  const OVAuthData* authData) {
  if (!Valid(authData)) return nullptr;
  return Make("auth://v2/ovt/logout",
              Body(env,
                   {"appId", "appSecret", "playerId", "appVer", "sdkVer", "os", "market",
                    "deviceId", "ovt"},
                   authData));
}

OVRequestPtr OVPlatformRequests::OVTRefreshRequest(const OVRequestEnvironment& env,
                                                   const OVAuthData* authData) {
  if (!Valid(authData)) return nullptr;
  return Make("auth://v2/ovt/refreshToken",
              Body(env,
                   {"appId", "appSecret", "appVer", "sdkVer", "os", "market", "deviceId",
                    "playerId", "ovt"},
                   authData));
}

OVRequestPtr OVPlatformRequests::InfodeskRequest(const OVRequestEnvironment& env) {
  return Make("infodesk://v2/getAppClient",
              Body(env, {"appId", "appVer", "sdkVer", "os", "market", "lang", "deviceId"}));
}

OVRequestPtr OVPlatformRequests::LocalPlayerRequest(const OVRequestEnvironment& env,
                                                    const OVAuthData* authData) {
  if (!authData) return nullptr;  // present but expired still builds
  OVDictionaryPtr body = Body(env, {"appId", "playerId"}, authData);
  body->Set("fields", TextList({"playerId", "customProperty", "pushOption", "secureProperty",
                                "agreement"}));
  return Make("profile://v2/player/getLocal", body);
}

OVRequestPtr OVPlatformRequests::HeartbeatRequest(const OVRequestEnvironment& env,
                                                  const OVAuthData* authData, int64_t sequence,
                                                  int64_t intervalMs) {
  if (!Valid(authData)) return nullptr;
  OVDictionaryPtr body =
      Body(env, {"appId", "playerId", "os", "country", "market", "deviceId"}, authData);
  body->Set("seq", OVValue(sequence));
  body->Set("heartbeatIntervals", OVValue(intervalMs));
  return Make("presence://v2/player/heartbeat", body);
}

OVRequestPtr OVPlatformRequests::LogRequest(const OVRequestEnvironment& env,
                                            const std::optional<std::string>& localPlayerId,
                                            const std::string& code,
                                            const std::optional<std::string>& tag1,
                                            const std::optional<std::string>& tag2,
                                            OVDictionaryPtr logBody) {
  if (!localPlayerId) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId"});
  body->Set("playerId", OVValue(*localPlayerId));
  body->Set("code", OVValue(code));
  if (tag1) body->Set("tag1", OVValue(*tag1));
  if (tag2) body->Set("tag2", OVValue(*tag2));
  body->Set("logBody", OVValue(std::move(logBody)));
  return Make("log://v2/writePlayerLogForApp", body);
}

OVRequestPtr OVPlatformRequests::EventLogRequest(const OVRequestEnvironment& env,
                                                 const std::optional<std::string>& localPlayerId,
                                                 const std::string& eventId,
                                                 OVDictionaryPtr eventData) {
  if (!localPlayerId) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId"});
  body->Set("playerId", OVValue(*localPlayerId));
  body->Set("eventId", OVValue(eventId));
  if (eventData) body->Set("eventData", OVValue(std::move(eventData)));
  return Make("log://v3/app/writeEventLog", body);
}

OVRequestPtr OVPlatformRequests::LoadMessagesRequest(
    const OVRequestEnvironment& env, const OVAuthData* authData,
    const std::optional<std::string>& messageBoxId, int state, int64_t pageKey, int32_t count) {
  if (!Valid(authData) || count < 1 || !messageBoxId) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "receiverId"}, authData);
  body->Set("messageBoxId", OVValue(*messageBoxId));
  body->Set("count", OVValue(count));
  body->Set("nextPageKey", OVValue(pageKey));
  body->Set("states", TextList(OVMessage::StateTexts(state)));
  return Make("delivery://v2/message/getMessages", body);
}

OVRequestPtr OVPlatformRequests::LoadUnreadMessageCountRequest(
    const OVRequestEnvironment& env, const OVAuthData* authData,
    const std::optional<std::string>& messageBoxId) {
  if (!Valid(authData) || !messageBoxId) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "receiverId"}, authData);
  body->Set("messageBoxId", OVValue(*messageBoxId));
  return Make("delivery://v2/message/getUnreadMessageCount", body);
}

OVRequestPtr OVPlatformRequests::MarkAsReadMessagesRequest(
    const OVRequestEnvironment& env, const OVAuthData* authData,
    const std::vector<OVMessage>* messages) {
  if (!Valid(authData) || !messages) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "receiverId"}, authData);
  body->Set("messageIds", OptionalTextList(OVMessage::UnreadIds(*messages)));
  return Make("delivery://v2/message/markAsRead", body);
}

OVRequestPtr OVPlatformRequests::DeleteMessagesRequest(const OVRequestEnvironment& env,
                                                       const OVAuthData* authData,
                                                       const std::vector<OVMessage>* messages) {
  if (!Valid(authData) || !messages) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "receiverId"}, authData);
  body->Set("messageIds", OptionalTextList(OVMessage::AllIds(*messages)));
  return Make("delivery://v2/message/deleteMessages", body);
}

OVRequestPtr OVPlatformRequests::LoadPlayersRequest(const OVRequestEnvironment& env,
                                                    const std::vector<std::string>* playerIds) {
  if (!playerIds || playerIds->empty()) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId"});
  body->Set("playerIds", TextList(*playerIds));
  body->Set("fields", TextList({"playerId", "customProperty"}));
  return Make("profile://v2/player/getList", body);
}

OVRequestPtr OVPlatformRequests::LoadPlayersWithIdpIdsRequest(
    const OVRequestEnvironment& env, const std::string& idpCode,
    const std::vector<std::string>* idpIds) {
  if (idpCode.empty() || !idpIds || idpIds->empty()) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId"});
  body->Set("idpCode", OVValue(idpCode));
  body->Set("idpIds", TextList(*idpIds));
  body->Set("fields", TextList({"playerId", "customProperty", "idpId"}));
  return Make("profile://v2/player/getListWithIdpId", body);
}

OVRequestPtr OVPlatformRequests::SaveCustomPropertiesRequest(const OVRequestEnvironment& env,
                                                             const OVAuthData* authData,
                                                             OVDictionaryPtr customProperties) {
  if (!Valid(authData) || !customProperties) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "playerId"}, authData);
  body->Set("customProperty", OVValue(std::move(customProperties)));
  return Make("profile://v2/player/update", body);
}

OVRequestPtr OVPlatformRequests::SaveAgreementRequest(const OVRequestEnvironment& env,
                                                      const OVAuthData* authData,
                                                      OVDictionaryPtr agreements) {
  if (!Valid(authData) || !agreements) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "playerId"}, authData);
  body->Set("agreement", OVValue(std::move(agreements)));
  return Make("profile://v2/player/setAgreement", body);
}

OVRequestPtr OVPlatformRequests::UseCouponRequest(const OVRequestEnvironment& env,
                                                  const OVAuthData* authData,
                                                  const std::string& couponCode) {
  if (!Valid(authData) || couponCode.empty()) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "playerId"}, authData);
  body->Set("couponCode", OVValue(couponCode));
  return Make("coupon://v2/coupon/useForApp", body);
}

OVRequestPtr OVPlatformRequests::LoadPromotionsRequest(const OVRequestEnvironment& env,
                                                       const OVAuthData* authData,
                                                       bool isHidden) {
  if (!Valid(authData)) return nullptr;
  return Make(isHidden ? "promotion://v2/getHiddenPromotions"
                       : "promotion://v2/getStartingPopupPromotions",
              Body(env, {"appId", "playerId", "market"}, authData));
}

OVRequestPtr OVPlatformRequests::RegisterWhitelistRequest(const OVRequestEnvironment& env,
                                                          const OVAuthData* authData,
                                                          const std::string& deviceNickname) {
  if (!Valid(authData) || deviceNickname.empty()) return nullptr;
  OVDictionaryPtr body = Body(env, {"appId", "deviceId", "deviceNick", "modUser"}, authData);
  body->Set("deviceNick", OVValue(deviceNickname));
  return Make("infodesk://v2/registerWhitelist", body);
}

OVRequestPtr OVPlatformRequests::GetAppClientRequest(const OVRequestEnvironment& env) {
  return Make("infodesk://v2/getAppClient",
              Body(env, {"appId", "appVer", "sdkVer", "market", "os", "deviceId"}));
}

OVRequestPtr OVPlatformRequests::GetMaintenanceIds(const OVRequestEnvironment& env) {
  return Make("infodesk://v2/getMaintenanceIds", Body(env, {"appId", "market", "deviceId"}));
}

OVRequestPtr OVPlatformRequests::GetNoticeInfosRequest() {
  return Make("infodesk://v2/getNoticeInfos", MakeOVDictionary());
}

OVRequestPtr OVPlatformRequests::GetBlockedNoticeIds() {
  return Make("infodesk://v2/getBlockedNoticeIds", MakeOVDictionary());
}

OVRequestPtr OVPlatformRequests::RegisterWhitelist(const OVRequestEnvironment& env) {
  return Make("infodesk://v2/registerWhitelist", Body(env, {"appId"}));
}

OVRequestPtr OVPlatformRequests::AdminHelpGetCode() {
  return Make("infodesk://v2/admin/help/getCode", MakeOVDictionary());
}
