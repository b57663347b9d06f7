#include "flow/managers/qm_global_user_mgr.h"

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_queries.h"

QmGlobalUserMgr* QmGlobalUserMgr::Get() {
  if (m_Instance) return m_Instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  rt::GameObject* go = rt::GameObject::Create("QmGlobalUserMgr");
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  return go->AddComponent<QmGlobalUserMgr>();
}

void QmGlobalUserMgr::DestroyInstance() {
  if (!m_Instance) return;
  if (ClientData::Current() == m_Instance->data_) ClientData::SetCurrent(nullptr);
  rt::Object::Destroy(m_Instance->GetGameObject());
  m_Instance = nullptr;
}

void QmGlobalUserMgr::ResetForTests() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
  m_IsAllowMake = true;
  ClientData::SetCurrent(nullptr);
}

void QmGlobalUserMgr::Awake() { m_Instance = this; }

void QmGlobalUserMgr::Init() {
  data_ = std::make_shared<ClientData>();
  data_->Init();
  ClientData::SetCurrent(data_);
}

const std::shared_ptr<ClientData>& QmGlobalUserMgr::Data() {
  if (!data_) Init();
  return data_;
}

void QmGlobalUserMgr::SettingContext() {
  Data();
  ClientData::SetCurrent(data_);
  for (const char* root : {"QmUIGlobalWindowMgr", "QmUIGlobalCommon"}) {
    rt::GameObject* go = rt::GameObject::Find(root);
    if (!go) continue;
    auto* holder = go->GetComponent<rt::binding::RootContext>();
    if (!holder) holder = go->AddComponent<rt::binding::RootContext>();
    holder->SetContext(data_);
  }
}

void QmGlobalUserMgr::SpawnMyCharacter() {
  rt::Debug::Log("QmGlobalUserMgr: the player's room character waits for the character bodies");
}

void QmGlobalUserMgr::Update() {
  if (data_ && data_->MyHudDisplay) {
    data_->MyHudDisplay->Update();
    ++hudUpdates_;
  }
}

void QmGlobalUserMgr::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

void QmGlobalUserMgr::OnApplicationQuit() { m_IsAllowMake = false; }
