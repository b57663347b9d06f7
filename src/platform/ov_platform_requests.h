#pragma once
// The platform's own session requests: one builder per request, each giving a new request (uri,
// empty header, body with its keys in the wire order) or none when it must not be sent. Values
// come from the environment given (configuration, device facts, SDK version) and the auth data
// or account passed; a value absent at build time is written as null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_session_request.h"
#include "platform/ov_system_info.h"

class OVAccount;
class OVAuthData;
class OVConfiguration;
class OVMessage;

struct OVRequestEnvironment {
  std::shared_ptr<const OVConfiguration> configuration;  // null: its values are null
  OVSystemInfo device;
  std::string sdkVersion = "2.29.14";
};

using OVRequestPtr = std::shared_ptr<OVSessionRequest>;

class OVPlatformRequests {
 public:
  static constexpr const char* keyLoginType_Auto = "auto";
  static constexpr const char* keyLoginType_Manual = "manual";

  static OVRequestPtr GameLoginRequest(const OVRequestEnvironment& env,
                                       const std::optional<std::string>& playerId,
                                       const std::optional<std::string>& orvikAccessToken);
  // Stored valid auth data signs in again with its token ("auto"); otherwise a device account
  // signs in with its device credentials ("manual"); anything else gives none.
  static OVRequestPtr LoginRequest(const OVRequestEnvironment& env, const OVAccount* account,
                                   const OVAuthData* authData);
  static OVRequestPtr OVTLoginRequest(const OVRequestEnvironment& env, const OVAuthData* authData,
                                      bool autoLogin);
  static OVRequestPtr DeviceLoginRequest(const OVRequestEnvironment& env,
                                         const OVAccount* account, bool autoLogin);
  static OVRequestPtr OVTLogoutRequest(const OVRequestEnvironment& env,
                                       const OVAuthData* authData);
  static OVRequestPtr OVTRefreshRequest(const OVRequestEnvironment& env,
                                        const OVAuthData* authData);
  static OVRequestPtr InfodeskRequest(const OVRequestEnvironment& env);
  static OVRequestPtr LocalPlayerRequest(const OVRequestEnvironment& env,
                                         const OVAuthData* authData);
  static OVRequestPtr HeartbeatRequest(const OVRequestEnvironment& env,
                                       const OVAuthData* authData, int64_t sequence,
                                       int64_t intervalMs);
  // `localPlayerId` is the core's local player's id; none (no local player) gives none.
  static OVRequestPtr LogRequest(const OVRequestEnvironment& env,
                                 const std::optional<std::string>& localPlayerId,
                                 const std::string& code, const std::optional<std::string>& tag1,
                                 const std::optional<std::string>& tag2, OVDictionaryPtr logBody);
  static OVRequestPtr EventLogRequest(const OVRequestEnvironment& env,
                                      const std::optional<std::string>& localPlayerId,
                                      const std::string& eventId, OVDictionaryPtr eventData);
  // `state` is a set of OVMessage::OVMessageState flags.
  static OVRequestPtr LoadMessagesRequest(const OVRequestEnvironment& env,
                                          const OVAuthData* authData,
                                          const std::optional<std::string>& messageBoxId,
                                          int state, int64_t pageKey, int32_t count);
  static OVRequestPtr LoadUnreadMessageCountRequest(
      const OVRequestEnvironment& env, const OVAuthData* authData,
      const std::optional<std::string>& messageBoxId);
  static OVRequestPtr MarkAsReadMessagesRequest(const OVRequestEnvironment& env,
                                                const OVAuthData* authData,
                                                const std::vector<OVMessage>* messages);
  static OVRequestPtr DeleteMessagesRequest(const OVRequestEnvironment& env,
                                            const OVAuthData* authData,
                                            const std::vector<OVMessage>* messages);
  static OVRequestPtr LoadPlayersRequest(const OVRequestEnvironment& env,
                                         const std::vector<std::string>* playerIds);
  static OVRequestPtr LoadPlayersWithIdpIdsRequest(const OVRequestEnvironment& env,
                                                   const std::string& idpCode,
                                                   const std::vector<std::string>* idpIds);
  static OVRequestPtr SaveCustomPropertiesRequest(const OVRequestEnvironment& env,
                                                  const OVAuthData* authData,
                                                  OVDictionaryPtr customProperties);
  static OVRequestPtr SaveAgreementRequest(const OVRequestEnvironment& env,
                                           const OVAuthData* authData,
                                           OVDictionaryPtr agreements);
  static OVRequestPtr UseCouponRequest(const OVRequestEnvironment& env,
                                       const OVAuthData* authData,
                                       const std::string& couponCode);
  static OVRequestPtr LoadPromotionsRequest(const OVRequestEnvironment& env,
                                            const OVAuthData* authData, bool isHidden);
  static OVRequestPtr RegisterWhitelistRequest(const OVRequestEnvironment& env,
                                               const OVAuthData* authData,
                                               const std::string& deviceNickname);
  static OVRequestPtr GetAppClientRequest(const OVRequestEnvironment& env);
  static OVRequestPtr GetMaintenanceIds(const OVRequestEnvironment& env);
  static OVRequestPtr GetNoticeInfosRequest();
  static OVRequestPtr GetBlockedNoticeIds();
  static OVRequestPtr RegisterWhitelist(const OVRequestEnvironment& env);
  static OVRequestPtr AdminHelpGetCode();
};
