#include "flow/qm_flow_start.h"

#include <memory>
#include <optional>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/scenes/qm_start_base.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/util/qm_client_settings.h"
#include "platform/ov_configuration.h"
#include "runtime/base/format.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"

bool QmFlowStart::UsePlatformServer(const std::string& serverUrl, std::string* error) {
  std::string url = serverUrl;
  while (!url.empty() && url.back() == '/') url.pop_back();
  const bool plain = url.rfind("http://", 0) == 0;
  const bool secure = url.rfind("https://", 0) == 0;
  const size_t hostStart = plain ? 7 : 8;
  if ((!plain && !secure) || url.size() <= hostStart ||
      url.find_first_of("/?#", hostStart) != std::string::npos) {
    if (error) *error = "expected http://HOST:PORT or https://HOST:PORT, got " + serverUrl;
    return false;
  }
  auto config = std::make_shared<OVConfiguration>();
  config->Set(OVConfiguration::keyInfodeskUrl, OVValue(url + "/infodesk"));
  config->Set(OVConfiguration::keyOpenApiUrl, OVValue(url));
  config->Set(OVConfiguration::keySessionUrl,
              OVValue((plain ? "ws://" : "wss://") + url.substr(hostStart) + "/session"));
  config->Set(OVConfiguration::keyAllowPlainTransport, OVValue(plain));
  OVTransportPolicy::SetAllowPlainTransport(plain);
  if (std::string reason = OVTransportPolicy::RefusalReason(url); !reason.empty()) {
    OVTransportPolicy::SetAllowPlainTransport(false);
    if (error) *error = "refused " + serverUrl + ": " + reason;
    return false;
  }
  OVConfiguration::SetCurrent(config);
  return true;
}

bool QmFlowStart::Configure(const QmFlowStartOptions& options, std::string* error) {
  if (!options.platformServer.empty() && !UsePlatformServer(options.platformServer, error))
    return false;
  // The picture, link and content hosts come from the client's own settings, never from a
  // server: without them nothing could be shown, opened or patched.
  std::string why;
  std::optional<QmClientSettings> settings =
      QmClientSettings::Load(options.settingsFile, options.settingsOverride, &why);
  if (!settings) {
    if (error) *error = "the client settings cannot be read: " + why;
    return false;
  }
  settings->ForPlatform(options.platformServer).Apply();
  rt::Debug::Log(rt::Format("QmFlowStart: client settings allow {0} image, {1} link and {2} content hosts",
                            {static_cast<int32_t>(QmClientSettings::Current().imageHosts.size()),
                             static_cast<int32_t>(QmClientSettings::Current().linkHosts.size()),
                             static_cast<int32_t>(QmClientSettings::Current().contentHosts.size())}));
  if (!options.cdnAddress.empty()) {
    if (std::string reason = QmClientSettings::ContentServerRefusal(options.cdnAddress); !reason.empty()) {
      if (error) *error = "refused the content server " + options.cdnAddress + ": " + reason;
      return false;
    }
    QmPatcher::CDNAddress = options.cdnAddress;
  }
  BuildInfo info;
  info.IsBundleLoad = true;
  info.CurrentAssetBundleLoadType =
      options.cdnAddress.empty() ? eAssetBuldleLoadType::Local_Bundle
                                 : eAssetBuldleLoadType::Hybrid_Ftp_Streaming;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = options.bundleFolder;
  if (!options.resourcesFolder.empty()) rt::Resources::SetRoot(options.resourcesFolder);
  QmStartPatch::SplashSeconds = options.splashSeconds;
  return true;
}

void QmFlowStart::Begin() {
  QmGlobalGameStatusMgr::Get();
  QmGlobalLocalDBMgr::Get().AttachToEngine();
  QmFlowWindows::Make();
  rt::SceneManager::LoadScene("MainLogo");
}
