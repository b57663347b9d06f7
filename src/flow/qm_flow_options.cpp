/*
 * Reads named remote options and spreads them over the settings of the network, time, bundle,
 * atlas, material and crash-log code. Lookups go through Number, which asks an installed source or
 * else the infodesk, and falls back to the caller's value. SettingPlatformOption first works out
 * the memory class, since later defaults and option names depend on it. It then loads the player's
 * first-run choices before reading the texture quality from them.
 */
#include "flow/qm_flow_options.h"

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "foundation/util/qm_util_crash.h"
#include "network/qm_network.h"
#include "platform/ov_infodesk.h"
#include "runtime/engine/log.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "assets/qm_reset_stage.h"

namespace {

QmFlowOptions::Source& CurrentSource() {
  static QmFlowOptions::Source source;
  return source;
}

// Turns any bool or numeric option into a double, with true as 1 and false as 0. Other types count
// as not set, so a number written as text gives the caller's fallback.
std::optional<double> FromInfodesk(const std::string& name) {
  auto desk = OVInfodesk::currentInfodesk();
  if (!desk || !desk->appOption()) return std::nullopt;
  OVValue value;
  if (!desk->appOption()->TryGetValue(name, value)) return std::nullopt;
  if (const bool* b = value.AsBool()) return *b ? 1.0 : 0.0;
  if (const int32_t* i = value.AsInt32()) return *i;
  if (const int64_t* l = value.AsInt64()) return static_cast<double>(*l);
  if (const double* d = value.AsDouble()) return *d;
  if (const float* f = value.AsFloat()) return *f;
  return std::nullopt;
}

}  // namespace

void QmFlowOptions::SetSource(Source source) { CurrentSource() = std::move(source); }
// A null source puts lookups back on the infodesk.
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowOptions::Source", [] { QmFlowOptions::SetSource(nullptr); })

double QmFlowOptions::Number(const std::string& name, double fallback) {
  // An installed source replaces the infodesk entirely: a name it does not know gets the fallback
  // and is not looked up there.
  std::optional<double> value = CurrentSource() ? CurrentSource()(name) : FromInfodesk(name);
  return value.value_or(fallback);
}

// The low bound is inclusive and the high bound exclusive. With the default limits, 2048 MB gives
// 1, 3000 MB gives 2 and 4096 MB gives 3.
int32_t QmFlowOptions::MemoryClass(int deviceMegabytes) {
  if (deviceMegabytes <= Number("SystemMemory_Low", 2048)) return 1;
  if (deviceMegabytes < Number("SystemMemory_High", 4096)) return 2;
  return 3;
}

void QmFlowOptions::SettingPlatformOption(int deviceMegabytes, int32_t* memoryKind) {
  const int32_t kind = MemoryClass(deviceMegabytes);
  // The class is also handed to the caller, who may pass null if it is not needed.
  if (memoryKind) *memoryKind = kind;
  QmGlobalTimeMgr::FpsLow = static_cast<int>(Number("FpsLow", 30));
  QmGlobalTimeMgr::FpsHigh = static_cast<int>(Number("FpsHigh", 45));
  // The current value serves as the fallback here and in similar lines below, so an option that is
  // not set changes nothing. The frame rates above instead return to 30 and 45.
  QmNetwork::RetryAllowSeconds = static_cast<float>(Number("RetryAllowSeconds", QmNetwork::RetryAllowSeconds));
  QmNetwork::RetryCount = static_cast<int>(Number("RetryCount", QmNetwork::RetryCount));
  QmNetwork::RequestConnectionWaitSeconds =
      static_cast<float>(Number("RequestConnectionWaitSeconds", QmNetwork::RequestConnectionWaitSeconds));
  QmNetwork::UseNewProtocolParser = Flag("UseNewProtocolParser", QmNetwork::UseNewProtocolParser);
  // The first run takes the quality defaults of the device's memory class; later runs keep the
  // player's choices.
  QmLocalOptionStore& options = QmLocalOptionStore::Get();
  if (!options.IsOptionLoaded()) {
    // Where the options are not set, class 3 starts with high frame rate and high textures, class
    // 2 with high textures only, and class 1 with neither.
    const char* prefix = kind == 3 ? "Default_MemHigh_" : kind == 2 ? "Default_MemMid_" : "Default_MemLow_";
    options.ApplyFirstRunDefaults(Flag(std::string(prefix) + "FpsHigh", kind == 3),
                                  Flag(std::string(prefix) + "TexHigh", kind >= 2));
  }
  // Must follow the first-run defaults, or a new player's quality would be read before it is
  // chosen. The one choice sets both bundle and atlas quality, which keeps the two in step.
  const bool highTexture = options.GameOption().Set_High_Texture();
  QmAssetBundlesMgr::Quality = highTexture ? eBundleQuality::High : eBundleQuality::Low;
  rt::ui::UIAtlas::AssetBundle_AtlasQuality =
      highTexture ? rt::ui::UIAtlas::eUIAtlasQuality::High : rt::ui::UIAtlas::eUIAtlasQuality::Low;
  QmUtil::UseFabricLog = Flag("UseFabricLog", QmUtil::UseFabricLog);
  QmUtil::UseFabricProtocol = Flag("UseFabricProtocol", QmUtil::UseFabricProtocol);
  QmUtil::UseFabricException = Flag("UseFabricException", QmUtil::UseFabricException);
  QmAssetBundlesMgr::AssetBundleUnloadWithDestroy =
      Flag("AssetBundleUnloadWithDestroy", QmAssetBundlesMgr::AssetBundleUnloadWithDestroy);
  // Each memory class has its own option name for the material unload wait; all three share the
  // current wait as fallback.
  const char* removeKey =
      kind == 3 ? "RawRemoveSeconds_High" : kind == 2 ? "RawRemoveSeconds_Mid" : "RawRemoveSeconds_Low";
  const BuildInfo* build = QmLoadAsset::buildinfo();
  QmTk2dMaterialMgr::ApplyRemoteOptions(
      {static_cast<float>(Number(removeKey, QmTk2dMaterialMgr::UnLoadWaitSeconds)),
       static_cast<int32_t>(Number("RawAsyncLoadingCount", QmTk2dMaterialMgr::RawAsyncLoadingCount)),
       build != nullptr && build->IsBundleLoad,
       Flag("AllowMaterialForceUnLoad", QmTk2dMaterialMgr::AllowMaterialForceUnLoad),
       Flag("AllowDestroyAssetMaterial", QmTk2dMaterialMgr::AllowDestroyAssetMaterial)});
}
