#include "integration/qm_tracking_mgr.h"

#include "network/qm_network.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"

namespace {
QmTrackingMgr* g_instance = nullptr;
bool g_allowMake = true;
}  // namespace

void QmTrackingBase::Login(int32_t) {
  for (const TrackingEventInfo& event : eventList) {
    if (event.type != eTrackingEventType::Login) continue;
    TrackEvent(event, nullptr);
    return;  // only the first
  }
}

void QmTrackingBase::LevelUp(int32_t level) {
  for (const TrackingEventInfo& event : eventList)
    if (event.type == eTrackingEventType::LevelAchieve && event.nCondition == level)
      TrackEvent(event, nullptr);
}

void QmTrackingBase::ComebackUser(rt::DateTime lastLoginDate) {
  const double days = (QmNetwork::CalculateServerUtcNow() - lastLoginDate).TotalDays();
  for (const TrackingEventInfo& event : eventList)
    if (event.type == eTrackingEventType::CombackUser && event.nCondition <= days)
      TrackEvent(event, nullptr);
}

QmTrackingMgr* QmTrackingMgr::Get() {
  if (g_instance || !g_allowMake || rt::Application::IsQuitting()) return g_instance;
  // No template is packed: the manager is made without providers.
  rt::GameObject* go = rt::GameObject::Create("QmTrackingMgr");
  rt::Object::DontDestroyOnLoad(go);
  g_instance = go->GetOrAddComponent<QmTrackingMgr>();
  return g_instance;
}

bool QmTrackingMgr::IsInstancing() { return g_instance != nullptr; }

void QmTrackingMgr::ResetForTests() {
  if (g_instance) rt::Object::DestroyImmediate(g_instance->GetGameObject());
  g_instance = nullptr;
  g_allowMake = true;
}

void QmTrackingMgr::SetUserName(const std::string& userName) {
  for (QmTrackingBase* provider : trackingList) provider->SetUserName(userName);
}
void QmTrackingMgr::SetUserId(const std::string& userId) {
  for (QmTrackingBase* provider : trackingList) provider->SetUserId(userId);
}
void QmTrackingMgr::UnsetUserId() {
  for (QmTrackingBase* provider : trackingList) provider->UnsetUserId();
}
void QmTrackingMgr::Login(int32_t platformCode) {
  for (QmTrackingBase* provider : trackingList) provider->Login(platformCode);
}
void QmTrackingMgr::LevelUp(int32_t level) {
  for (QmTrackingBase* provider : trackingList) provider->LevelUp(level);
}
void QmTrackingMgr::LastLoginDate(int64_t lastLoginDateUnixMs) {
  LastLoginDate(rt::DateTime::FromUnixTimeMilliseconds(lastLoginDateUnixMs));
}
void QmTrackingMgr::LastLoginDate(rt::DateTime lastLoginDate) {
  for (QmTrackingBase* provider : trackingList) provider->ComebackUser(lastLoginDate);
}

void QmTrackingMgr::OnApplicationQuit() {
  UnsetUserId();
  g_allowMake = false;
  if (g_instance == this) g_instance = nullptr;
}

void QmTrackingMgr::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}
