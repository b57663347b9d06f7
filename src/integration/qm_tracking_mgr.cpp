/*
 * Passes login, level and return-after-absence milestones from the manager to its providers, where
 * each one is matched against that provider's configured event list. The manager is a single
 * component that Get makes on demand from a template and keeps across scene loads. Two file-level
 * variables hold that instance and whether a new one may be made; quitting, destruction and the
 * reset all change them.
 */
#include "integration/qm_tracking_mgr.h"

#include "foundation/util/qm_util_resources.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "assets/qm_reset_stage.h"

RT_ENUM_NAMES(eTrackingEventType, QM_TRACKING_EVENT_TYPE_MEMBERS)
RT_ROOT_RECORD(TrackingEventInfo, RT_FIELD(type), RT_FIELD(name), RT_FIELD(nCondition),
               RT_FIELD(sCondition), RT_FIELD(fCondition), RT_FIELD(dCondition), RT_FIELD(bCondition))
RT_ROOT_RECORD(QmTrackingBase, RT_FIELD(eventList))
RT_COMPONENT(QmTrackingBase)
RT_RECORD(QmTrackingFirebase, QmTrackingBase)
RT_COMPONENT(QmTrackingFirebase)
RT_ROOT_RECORD(QmTrackingMgr, RT_FIELD(trackingList))
RT_COMPONENT(QmTrackingMgr)

namespace {
QmTrackingMgr* g_instance = nullptr;
// Cleared on application quit so that a late Get cannot build a new manager; only ResetForTests
// sets it again.
bool g_allowMake = true;
}  // namespace

void QmTrackingBase::Login(int32_t) {
  for (const TrackingEventInfo& event : eventList) {
    if (event.type != eTrackingEventType::Login) continue;
    TrackEvent(event, nullptr);
    return;  // only the first
  }
}

// The level must equal nCondition exactly: an event set to 10 fires for LevelUp(10), not for 11.
// Several events with the same level all fire.
void QmTrackingBase::LevelUp(int32_t level) {
  for (const TrackingEventInfo& event : eventList)
    if (event.type == eTrackingEventType::LevelAchieve && event.nCondition == level)
      TrackEvent(event, nullptr);
}

// Every threshold already reached fires, not just the largest. After 7.5 days away, events set to
// 3 and 7 both fire and one set to 30 does not. Days are fractional and counted from the server's
// clock.
void QmTrackingBase::ComebackUser(rt::DateTime lastLoginDate) {
  const double days = (QmNetwork::CalculateServerUtcNow() - lastLoginDate).TotalDays();
  for (const TrackingEventInfo& event : eventList)
    if (event.type == eTrackingEventType::CombackUser && event.nCondition <= days)
      TrackEvent(event, nullptr);
}

QmTrackingMgr* QmTrackingMgr::Get() {
  // Once making is barred, this returns whatever instance is left, which may be null, so callers
  // must check.
  if (g_instance || !g_allowMake || rt::Application::IsQuitting()) return g_instance;
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(kTemplatePath));
  rt::GameObject* go = prefab ? QmUtil::PrefabToGameObject(prefab, false, kTemplatePath) : nullptr;
  if (!go) go = rt::GameObject::Create("QmTrackingMgr");  // no template: no providers
  if (!go) return nullptr;                                 // no engine
  go->SetName("QmTrackingMgr");
  rt::Object::DontDestroyOnLoad(go);
  // A template that already carries the component keeps its configured providers; the bare
  // fallback object gets a new component with an empty list.
  g_instance = go->GetOrAddComponent<QmTrackingMgr>();
  return g_instance;
}

bool QmTrackingMgr::IsInstancing() { return g_instance != nullptr; }

void QmTrackingMgr::ResetForTests() {
  if (g_instance) rt::Object::DestroyImmediate(g_instance->GetGameObject());
  // Cleared after the destroy call, so the next Get starts afresh whether or not OnDestroy has run
  // by then.
  g_instance = nullptr;
  g_allowMake = true;
}
RT_GLOBAL_RESET(kQmResetStageIntegration, "QmTrackingMgr::ResetForTests", &QmTrackingMgr::ResetForTests)

void QmTrackingMgr::SetUserName(const std::string& userName) {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->SetUserName(userName);
}
void QmTrackingMgr::SetUserId(const std::string& userId) {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->SetUserId(userId);
}
void QmTrackingMgr::UnsetUserId() {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->UnsetUserId();
}
void QmTrackingMgr::Login(int32_t platformCode) {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->Login(platformCode);
}
void QmTrackingMgr::LevelUp(int32_t level) {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->LevelUp(level);
}
void QmTrackingMgr::LastLoginDate(int64_t lastLoginDateUnixMs) {
  LastLoginDate(rt::DateTime::FromUnixTimeMilliseconds(lastLoginDateUnixMs));
}
void QmTrackingMgr::LastLoginDate(rt::DateTime lastLoginDate) {
  for (const rt::Ref<QmTrackingBase>& provider : trackingList)
    if (QmTrackingBase* p = provider.Get()) p->ComebackUser(lastLoginDate);
}

void QmTrackingMgr::OnApplicationQuit() {
  // Providers drop the user id before this manager stops being the instance.
  UnsetUserId();
  g_allowMake = false;
  if (g_instance == this) g_instance = nullptr;
}

void QmTrackingMgr::OnDestroy() {
  // The comparison keeps a second manager's destruction from clearing the pointer to the current
  // one.
  if (g_instance == this) g_instance = nullptr;
}
