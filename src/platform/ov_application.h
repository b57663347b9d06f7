#pragma once
// The platform client's facade for the rest of the game: start-up, resume and pause of the
// session, the game-server connect and the configuration, all forwarded to the process-wide
// core; and the runtime-permission questions answered by native code through the host.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ov_result.h"

class OVConfiguration;

class OVApplication {
 public:
  using ResultCallback = std::function<void(const OVResult& result)>;
  // Code and description of the info desk's fetch; content: whether the client is authorised.
  using StartCallback = std::function<void(const OVResultOf<bool>& result)>;
  using PermissionCallback = std::function<void(const OVResultOf<bool>& result)>;

  static void Start(StartCallback callback);
  static void Resume(ResultCallback callback);
  static void Pause();
  static void PauseGameServer();
  // `serverAddress` empty: the configuration's session url.
  static void ConnectGameServer(const std::string& idpId, const std::string& accessToken,
                                ResultCallback callback, const std::string& serverAddress = "");
  static std::shared_ptr<const OVConfiguration> configuration();
  static const char* sdkVersion();

  // Each question gets a new id (the first is 1); its answer comes on a later frame.
  static void CheckPermission(const std::string& permission, PermissionCallback callback);
  static void CheckPermissions(const std::vector<std::string>& permissions,
                               PermissionCallback callback);
  static void RequestPermission(const std::string& permission, PermissionCallback callback);
  static void RequestPermissions(const std::vector<std::string>& permissions,
                                 PermissionCallback callback);
  static int64_t callbackId();
  static void ResetCallbackId();  // tests

 private:
  static void AskPermissions(bool request, const std::vector<std::string>& permissions,
                             PermissionCallback callback);
};
