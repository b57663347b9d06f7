// The running client's start against the embedded loopback default, shared by the benches that
// play it: a fresh data root, then the flow configured against the started server.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "../tools/loopback_platform_server/embedded_default.h"
#include "build_paths.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start.h"
#include "flow/wiring/qm_client_wiring.h"
#include "platform/ov_configuration.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/preferences.h"

namespace bench_client {

// An empty data root under `base` with the free-bundle files the flow reads before any patch.
inline void PrepareDataRoot(const std::filesystem::path& base) {
  namespace fs = std::filesystem;
  fs::remove_all(base);
  fs::create_directories(base / "res/Singleton");
  fs::copy_file(std::string(QM_SOURCE_DIR) + "/data/resources/Singleton/QmFreeBundleDataManager.template",
                base / "res/Singleton/QmFreeBundleDataManager.template");
  fs::copy_file(std::string(QM_GAMEDATA_DIR) + "/FreeBundleString.bytes", base / "res/Singleton/FreeBundleString.bytes");
}

// The client wired and its flow configured against `embedded`, storing under `base`; the sign-in
// steps' report stays off the bench output. False with `error` when the flow refuses its options.
inline bool ConfigureAgainst(const loopback::EmbeddedDefault& embedded, const std::filesystem::path& base,
                             std::string* error) {
  rt::Application::SetRoot((base / "root").string());
  OVSecretStore::SetFilePath((base / "identity.json").string());
  rt::PlayerPrefs::SetFilePath((base / "prefs.json").string());
  OVConfigSetting::SetAssetPath(std::string(QM_SOURCE_DIR) + "/data/platform/OrvikConfiguration.json");
  QmFlowStartOptions options;
  options.platformServer = embedded.PlatformUrl();
  options.cdnAddress = embedded.CdnUrl();
  options.bundleFolder = QM_GAMEDATA_DIR;
  options.resourcesFolder = (base / "res").string();
  options.settingsFile = std::string(QM_SOURCE_DIR) + "/data/platform/ClientSettings.json";
  options.splashSeconds = 0.1f;
  QmWireClient();
  FlowReportSeam().Install(QmFlowReport{});
  return QmFlowStart::Configure(options, error);
}

// The embedded default started from the project's data and the client configured against it;
// none with `error` when either fails. Its player has every tutorial done, so the play starts
// without the home's tutorial.
inline std::unique_ptr<loopback::EmbeddedDefault> StartAgainstEmbeddedDefault(const std::filesystem::path& base,
                                                                               std::string* error) {
  auto embedded = loopback::StartEmbeddedDefault(std::string(QM_SOURCE_DIR) + "/data", error);
  if (!embedded) return nullptr;
  const auto tutorialsDone = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/tutorials_done.json");
  if (!tutorialsDone) {
    if (error) *error = "cannot read tutorials_done.json";
    return nullptr;
  }
  if (!embedded->server->LoadGameReplies(*tutorialsDone, error) || !ConfigureAgainst(*embedded, base, error))
    return nullptr;
  return embedded;
}

}  // namespace bench_client
