// The status manager's instance and its life on the object "QmGlobalGameStatusMgr": made on
// first use, its hooks into the network core, the window manager and the engine's log set up
// when it wakes and taken down when it goes; each frame's housekeeping; the device.

#include "flow/qm_global_game_status_mgr.h"

#include <cstdio>

#include "assets/qm_reset_stage.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_flow_options.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_ui_events.h"
#include "foundation/neighbour_services.h"
#include "gamedata/framework/qm_language.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"

using Quenmar::GameData::QmLanguage;
using Quenmar::GameData::Ref_CmdResult;

// ---- The instance ----

QmGlobalGameStatusMgr* QmGlobalGameStatusMgr::Get() {
  if (QmGlobalGameStatusMgr* instance = m_Instance.Get()) return instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  rt::GameObject* go = rt::GameObject::Create("QmGlobalGameStatusMgr");
  if (!go) return nullptr;
  auto* mgr = go->AddComponent<QmGlobalGameStatusMgr>();
  mgr->Init();
  mgr->statusAllow_.RegisterDefaults();
  rt::Object::DontDestroyOnLoad(go);
  // Critical reports are kept from here on while the application is playing.
  QmNeighbourServices::RecordApplicationPlaying(rt::Application::IsPlaying());
  return mgr;
}

void QmGlobalGameStatusMgr::ResetForTests() {
  ResetInstance();
  ResetPartsStatics();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalGameStatusMgr::ResetForTests", &QmGlobalGameStatusMgr::ResetForTests)

void QmGlobalGameStatusMgr::Awake() {
  m_Instance = this;
  AttachParts();
  // A developer's category masks apply before anything is subscribed.
  QmGlobalLocalDBMgr::LoadDebugLogOption();
  for (auto& connection : QmFlowUiEvents::Subscribe([this] { return CurrentStatusIsAssetBundleAfter(); }, this))
    connections_.push_back(std::move(connection));
  uiModeInitListener_ = QmFlowUiEvents::SubscribeUIModeInit();
  QmNetwork* network = QmNetwork::Get();
  if (network) {
    connections_.emplace_back(network->BasePreCommonRes().Connect(
        [this](const Res_Base* base, const Res_OrvikSubInfo* sub, bool) {
          GameServer_BasePreCommonRes(base, sub);
        }));
    connections_.emplace_back(network->BasePostCommonRes().Connect(
        [this](const Res_Base* base, const Res_OrvikSubInfo* sub, bool) {
          GameServer_BasePostCommonRes(base, sub);
        }));
  }
}

void QmGlobalGameStatusMgr::Init() {
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  rt::Application::SetTargetFrameRate(60);
  // The device's total memory; this machine answers from the system's own count.
  const auto info = rt::ReadAllText("/proc/meminfo");
  long kilobytes = 0;
  if (info && std::sscanf(info->c_str(), "MemTotal: %ld kB", &kilobytes) == 1) {
    deviceMemTotal = static_cast<int>(kilobytes / 1024);
  } else {
    rt::Debug::Log("Could not get Memory Info");
    deviceMemTotal = 0;
  }
}

void QmGlobalGameStatusMgr::Start() {
  if (QmNetwork* network = QmNetwork::Get()) {
    network->RegisterDefaultPreCommonResponse(
        [this](const rt::TypeInfo& type, Ref_CmdResult code, const std::vector<std::string>*,
               bool) { return static_cast<eCommonResponse>(GameServer_PreCommonResult(type, code)); });
    network->RegisterDefaultPostCommonResponse(
        [this](const rt::TypeInfo& type, Ref_CmdResult code, const std::vector<std::string>*,
               bool) { GameServer_PostCommonResult(type, code); });
    hooksRegistered_ = true;
  }
}

void QmGlobalGameStatusMgr::OnDestroy() {
  ForgetIfInstance(this);
  DetachParts();
  connections_.clear();
  if (uiModeInitListener_ >= 0) QmFlowUiEvents::UnsubscribeUIModeInit(uiModeInitListener_);
  uiModeInitListener_ = -1;
  if (hooksRegistered_ && QmNetwork::IsInstancing()) {
    QmNetwork::Get()->RegisterDefaultPreCommonResponse(nullptr);
    QmNetwork::Get()->RegisterDefaultPostCommonResponse(nullptr);
  }
}

void QmGlobalGameStatusMgr::OnApplicationQuit() {
  ForgetOnQuit(this);
}

void QmGlobalGameStatusMgr::Update() { UpdateParts(); }

// ---- The device ----

void QmGlobalGameStatusMgr::SettingPlatformOption() {
  QmFlowOptions::SettingPlatformOption(deviceMemTotal, &MemoryKind);
}

void QmGlobalGameStatusMgr::RestartAppForAOS() {
  rt::Debug::Log("QmGlobalGameStatusMgr: restarting the application is an Android service, not built here");
}
