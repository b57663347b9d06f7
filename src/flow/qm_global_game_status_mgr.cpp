// The status manager's instance and its life on the object "QmGlobalGameStatusMgr": made on
// first use, its hooks into the network core, the window manager and the engine's log set up
// when it wakes and taken down when it goes; each frame's housekeeping; the log hook's forward.

#include "flow/qm_global_game_status_mgr.h"

#include <cstdio>

#include "assets/qm_reset_stage.h"
#include "flow/managers/qm_global_local_db_mgr.h"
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
  if (m_Instance) return m_Instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  rt::GameObject* go = rt::GameObject::Create("QmGlobalGameStatusMgr");
  if (!go) return nullptr;
  auto* mgr = go->AddComponent<QmGlobalGameStatusMgr>();
  mgr->Init();
  mgr->InitStatusAllow();
  rt::Object::DontDestroyOnLoad(go);
  // Critical reports are kept from here on while the application is playing.
  QmNeighbourServices::RecordApplicationPlaying(rt::Application::IsPlaying());
  return mgr;
}

void QmGlobalGameStatusMgr::ResetForTests() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
  m_IsAllowMake = true;
  ShownFieldId = 0;
  Need_UnLoad = Need_GC = false;
  IsGC_TextureDestroy = IsGC_RendererClippingByNGUI = IsGC_Tk2dMaterialMgr = false;
  IsGC_SkeletonDataMgr = IsGC_RoomEdit = IsGC_UIModeInit = IsGC_ImageUrlLoadMgr = false;
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalGameStatusMgr::ResetForTests", &QmGlobalGameStatusMgr::ResetForTests)

void QmGlobalGameStatusMgr::Awake() {
  m_Instance = this;
  lastSendTimeMs_ = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  logHook_ = std::make_unique<rt::Debug::LogListener>(
      [this](const std::string& text, const std::string&, rt::LogType type) {
        if (type == rt::LogType::Exception) Write_ActionLog_Exception(text);
      });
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
  if (m_Instance == this) {
    m_Instance = nullptr;
  }
  logHook_.reset();
  connections_.clear();
  if (uiModeInitListener_ >= 0) QmFlowUiEvents::UnsubscribeUIModeInit(uiModeInitListener_);
  uiModeInitListener_ = -1;
  if (hooksRegistered_ && QmNetwork::IsInstancing()) {
    QmNetwork::Get()->RegisterDefaultPreCommonResponse(nullptr);
    QmNetwork::Get()->RegisterDefaultPostCommonResponse(nullptr);
  }
}

void QmGlobalGameStatusMgr::OnApplicationQuit() {
  m_IsAllowMake = false;
  if (m_Instance == this) m_Instance = nullptr;
}

void QmGlobalGameStatusMgr::Update() {
  HouseKeeping();
  BackKey();
}

// ---- The log hook and the platform ----

void QmGlobalGameStatusMgr::Write_ActionLog_Exception(const std::string& logString) {
  const int64_t now = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  int64_t last = lastSendTimeMs_.load();
  // One forward per 3 s, whichever thread wins the exchange.
  if (now - last < 3000 || !lastSendTimeMs_.compare_exchange_strong(last, now)) return;
  ++forwardedExceptions_;
  QmFlowPorts::UploadLog(logString);
}

void QmGlobalGameStatusMgr::RestartAppForAOS() {
  rt::Debug::Log("QmGlobalGameStatusMgr: restarting the application is an Android service, not built here");
}
