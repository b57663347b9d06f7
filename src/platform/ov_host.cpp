/*
 * Ties the platform client to the engine through one scene object that is found or created on
 * demand. The controller serves at most one core at a time: enabling and disabling the component
 * switches that core's dispatcher, and two repeating routines call back into it until stopped or
 * the core is detached. Native messages arrive by name, are reduced to text, and permission
 * answers are matched by id to callbacks that must have been added beforehand.
 */
#include "platform/ov_host.h"

#include <any>

#include "platform/ov_core.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/message_names.h"

namespace {

// Runs `tick` on the next frame, then every `interval` seconds of real time, until stopped.
// Keep-alive must not follow the time scale: at scale 0 (a pause, the prologue's skip question)
// a scaled wait never ends and a dead socket would go unnoticed.
rt::Routine RepeatEvery(std::function<void()> tick, float interval) {
  // Keeps the first tick out of StartHeartbeat and StartPing themselves, so the timer handle is
  // already stored when it runs.
  rt::NextFrame first;
  co_await first;
  while (true) {
    tick();
    rt::WaitForSecondsRealtime wait{interval};
    co_await wait;
  }
}

// Messages from native code carry their text; anything else reads as empty.
std::string MessageText(const std::any& arg) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so each type
  // can be tried in turn.
  if (const std::string* text = std::any_cast<std::string>(&arg)) return *text;
  if (const char* const* text = std::any_cast<const char*>(&arg)) return *text ? *text : "";
  return {};
}

}  // namespace

// What native code sends the host by name.
#define OV_HOST_MESSAGES(X) X(onReceiveMessage) X(ProcessSessionMessage)
RT_MESSAGE_NAMES(OVHostMessages, OV_HOST_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(OV_HOST_MESSAGES)

OVHostController::OVHostController() {
  SetName("OVHostController");
  RegisterMessage(std::string(OVHostMessages::onReceiveMessage),
                  [this](const std::any& arg) { onReceiveMessage(MessageText(arg)); });
  RegisterMessage(std::string(OVHostMessages::ProcessSessionMessage),
                  [this](const std::any& arg) { ProcessSessionMessage(MessageText(arg)); });
}

// Changing cores stops the old one's timers through Detach; passing null only detaches. If the
// host is not enabled yet, OnEnable turns the dispatcher on later.
void OVHostController::Serve(OVCore* core) {
  if (core_ == core) return;
  if (core_) Detach(core_);
  core_ = core;
  rt::Engine* engine = rt::Engine::Current();
  if (core_ && engine && IsActiveAndEnabled()) core_->asyncManager().Enable(*engine);
}

// A core that has already been replaced is ignored here, so its late call cannot stop the timers
// of its successor.
void OVHostController::Detach(OVCore* core) {
  if (!core || core_ != core) return;
  StopHeartbeat();
  StopPing();
  core_ = nullptr;
}

void OVHostController::StartHeartbeat(float interval) {
  // Overwriting the handle of a running routine would leave it ticking with no way to stop it.
  StopHeartbeat();
  heartbeatTimer_ = StartRoutine(RepeatEvery([this] { OnHeartbeatTimer(); }, interval));
}

void OVHostController::StopHeartbeat() {
  StopRoutine(heartbeatTimer_);
  heartbeatTimer_ = rt::RoutineHandle();
}

void OVHostController::StartPing(float interval) {
  StopPing();
  pingTimer_ = StartRoutine(RepeatEvery([this] { OnPingTimer(); }, interval));
}

void OVHostController::StopPing() {
  StopRoutine(pingTimer_);
  pingTimer_ = rt::RoutineHandle();
}

bool OVHostController::IsHeartbeatRunning() const { return heartbeatTimer_.IsRunning(); }
bool OVHostController::IsPingRunning() const { return pingTimer_.IsRunning(); }

// StartHeartbeat does not require a served core, so a tick without one does nothing.
void OVHostController::OnHeartbeatTimer() {
  if (core_) core_->SendHeartbeat();
}

void OVHostController::OnPingTimer() {
  if (core_) core_->SendPing();
}

void OVHostController::onReceiveMessage(const std::string& message) {
  OVListPtr list = OVJson::JsonToList(message);
  if (!list) {
    OVDebug::Error("messageList is null");
    return;
  }
  // The elements are read by position and extra ones are ignored. An empty list leaves both null
  // and ends at the missing txNo error below.
  OVDictionaryPtr header = list->size() > 0 ? (*list)[0].AsDictionary() : nullptr;
  OVDictionaryPtr body = list->size() > 1 ? (*list)[1].AsDictionary() : nullptr;
  OVValue txNo;
  // The id must be a whole number: the JSON reader stores 7 as a 64-bit integer, while "7" or 7.0
  // has another kind and is rejected.
  const int64_t* id = header && header->TryGetValue("txNo", txNo) ? txNo.AsInt64() : nullptr;
  if (!id) {
    OVDebug::Error("permission answer without txNo: " + message);
    return;
  }
  auto entry = permissionCallbackManager_.find(*id);
  if (entry == permissionCallbackManager_.end()) {
    OVDebug::Error("permissionCallbackManager has no key :" + std::to_string(*id));
    return;
  }
  OVValue granted;
  const bool* flag = body && body->TryGetValue("result", granted) ? granted.AsBool() : nullptr;
  OVResultOf<bool> result(200, std::string("Succeed"));
  // A missing or non-boolean result counts as not granted, still with code 200: [{"txNo":7}] gives
  // callback 7 a content of false.
  result.SetContent(flag && *flag);
  // Ids stay: a repeated answer reaches the same callback again.
  PermissionCallback callback = entry->second;
  // Running a copy lets the callback replace its own map entry through AddPermissionCallback
  // without destroying the function being executed.
  if (callback) callback(result);
}

void OVHostController::ProcessSessionMessage(const std::string& message) {
  OVDebug::Debug("OVHostController::ProcessSessionMessage : " + message);
}

void OVHostController::AddPermissionCallback(int64_t id, PermissionCallback callback) {
  permissionCallbackManager_[id] = std::move(callback);
}

void OVHostController::OnEnable() {
  rt::Engine* engine = rt::Engine::Current();
  if (core_ && engine) core_->asyncManager().Enable(*engine);
}

void OVHostController::OnDisable() {
  if (core_) core_->asyncManager().Disable();
}

void OVHostController::OnDestroy() { OVHost::instance().Forget(this); }

OVHost& OVHost::instance() { return OVSingleton<OVHost>::instance(); }

OVHostController* OVHost::controller() {
  EnsureHost();
  return controller_.Get();
}

void OVHost::SetController(OVHostController* controller) {
  if (!controller_) controller_ = controller;
}

// False does not mean failure: it also covers a host already held or found, so callers look at
// controller_ afterwards.
bool OVHost::EnsureHost() {
  if (controller_) return false;
  if (!rt::Engine::Current()) return false;
  if (OVHostController* existing = rt::FindObjectOfType<OVHostController>()) {
    controller_ = existing;
    return false;
  }
  rt::GameObject* object = rt::GameObject::Create(kHostObjectName);
  if (!object) return false;
  controller_ = object->AddComponent<OVHostController>();
  rt::Object::DontDestroyOnLoad(object);
  OVDebug::Debug("OVHost : host object created");
  return true;
}

void OVHost::Forget(OVHostController* controller) {
  // The comparison keeps the destruction of some other controller from dropping the held one.
  if (controller_.Get() == controller) controller_.Reset();
}
