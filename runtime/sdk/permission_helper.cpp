/*
 * Decides permission calls through an optional responder and sends the results to a scene object
 * on a later frame. Call parses the names, asks the responder, queues the answer text and makes
 * sure a frame-start hook is in place; OnFrameStart then takes the due answers off the queue and
 * Deliver sends them. IsGranted uses the same responder but returns at once and queues nothing.
 * The mutex guards the shared state and is released before a responder or a receiver runs, since
 * either may call back in here.
 */
#include "runtime/sdk/permission_helper.h"

#include <any>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>

#include "runtime/base/signal.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

using Responder = PermissionHelper::Responder;

struct PendingAnswer {
  int64_t id = 0;
  std::string text;
  int callFrame = 0;  // answered on the first frame whose count differs
};

struct State {
  std::mutex mutex;
  Responder responder;
  std::string receiverName;
  std::vector<PermissionCall> calls;
  std::vector<PendingAnswer> pending;
  Engine* engine = nullptr;
  ScopedConnection frameHook;
};

State& S() {
  static State state;
  return state;
}

// Parses without exceptions, so malformed text comes back as no value. One item that is not a
// string rejects the whole list, while an empty array is a valid list of no names and still
// reaches the responder.
std::optional<std::vector<std::string>> ReadNames(std::string_view jsonText) {
  nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const nlohmann::json& item : json) {
    if (!item.is_string()) return std::nullopt;
    names.push_back(item.get<std::string>());
  }
  return names;
}

void Deliver(const PendingAnswer& answer) {
  // Read at delivery, so a name set after the call still counts. ReceiverName takes the mutex, so
  // Deliver must be called without it. An answer that finds no object is dropped, not queued
  // again, though the call's record keeps its result.
  const std::string name = PermissionHelper::ReceiverName();
  GameObject* host = name.empty() ? nullptr : GameObject::Find(name);
  if (!host) {
    Debug::LogError(std::string("Permission answer ") + std::to_string(answer.id) +
                    (name.empty() ? std::string(" is lost: no receiver is set")
                                  : " is lost: no object named " + name));
    return;
  }
  host->SendMessage(PermissionHelper::kAnswerMessage, std::any(answer.text));
}

void OnFrameStart() {
  State& s = S();
  std::vector<PendingAnswer> due;
  {
    std::lock_guard<std::mutex> guard(s.mutex);
    int frame = Time::FrameCount();
    std::vector<PendingAnswer> later;
    // An answer queued during frame 10 stays in the list if the hook runs while the count is still
    // 10, and goes out once it reads 11. Order is kept in both lists.
    for (PendingAnswer& answer : s.pending)
      (answer.callFrame != frame ? due : later).push_back(std::move(answer));
    s.pending = std::move(later);
    // With nothing left to wait for, the hook is dropped; the next queued answer connects it
    // again.
    if (s.pending.empty()) s.frameHook.Disconnect();
  }
  // Sent from a local list with the mutex released, so a receiver may make new permission calls,
  // which join the queue for a later frame.
  for (const PendingAnswer& answer : due) Deliver(answer);
}

// The hook lives on the engine that was current at the call; a new engine (a new test, a
// restart) gets a new one.
bool HookCurrentEngine(State& s) {
  // The caller must hold the mutex, as this changes the shared engine and hook.
  Engine* engine = Engine::Current();
  if (!engine) return false;
  // The same engine is not enough: OnFrameStart disconnects the hook whenever the queue empties.
  if (s.engine != engine || !s.frameHook.Connected()) {
    s.engine = engine;
    s.frameHook = engine->AddFrameHook(FramePhase::FrameStart, &OnFrameStart);
  }
  return true;
}

// No responder grants. A responder that throws is logged and counts as a refusal, so the caller
// still gets an answer; only a responder that returns no value leaves the call unanswered.
std::optional<bool> Decide(const Responder& responder, const PermissionCall& call) {
  if (!responder) return true;
  try {
    return responder(call);
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Permission responder failed: ") + e.what());
  } catch (...) {
    Debug::LogException("Permission responder failed");
  }
  return false;
}

void Call(PermissionMethod method, Activity activity, std::string_view jsonText, int64_t id) {
  State& s = S();
  PermissionCall call;
  call.method = method;
  call.activity = activity;
  call.jsonText = std::string(jsonText);
  call.id = id;
  std::optional<std::vector<std::string>> names = ReadNames(jsonText);
  if (names) call.permissions = std::move(*names);
  Responder responder;
  {
    std::lock_guard<std::mutex> guard(s.mutex);
    // Copied so that it can run unlocked, and so that replacing the responder meanwhile does not
    // destroy the one in use.
    responder = s.responder;
  }
  if (names) {
    call.answer = Decide(responder, call);
  } else {
    Debug::LogError("Permission call " + std::to_string(id) + ": not a JSON list of names");
    call.answer = false;
  }
  std::lock_guard<std::mutex> guard(s.mutex);
  if (call.answer) {
    if (HookCurrentEngine(s)) {
      s.pending.push_back({id, PermissionHelper::AnswerText(id, *call.answer, call.permissions),
                           Time::FrameCount()});
    } else {
      Debug::LogError("Permission call " + std::to_string(id) + ": no engine runs to answer it");
      // Nothing was queued, so the record must show the call as never answered.
      call.answer.reset();
    }
  }
  // Recorded after the responder has run, so a responder that reads Calls does not yet see the
  // call it is deciding.
  s.calls.push_back(std::move(call));
}

}  // namespace

void PermissionHelper::SetReceiverName(std::string name) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.mutex);
  s.receiverName = std::move(name);
}

std::string PermissionHelper::ReceiverName() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.mutex);
  return s.receiverName;
}

void PermissionHelper::CheckPermissions(Activity activity, std::string_view jsonText,
                                        int64_t id) {
  Call(PermissionMethod::Check, activity, jsonText, id);
}

void PermissionHelper::RequestPermissions(Activity activity, std::string_view jsonText,
                                          int64_t id) {
  Call(PermissionMethod::Request, activity, jsonText, id);
}

bool PermissionHelper::IsGranted(Activity activity, std::string_view permission) {
  State& s = S();
  PermissionCall call;
  call.method = PermissionMethod::Check;
  call.activity = activity;
  call.permissions = {std::string(permission)};
  // Builds the text a caller would have passed, for the record; invalid UTF-8 is replaced, because
  // dump would otherwise throw on it.
  call.jsonText = nlohmann::json(call.permissions)
                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Responder responder;
  {
    std::lock_guard<std::mutex> guard(s.mutex);
    responder = s.responder;
  }
  call.answer = Decide(responder, call);
  const bool granted = call.answer.value_or(false);
  std::lock_guard<std::mutex> guard(s.mutex);
  s.calls.push_back(std::move(call));
  return granted;
}

std::string PermissionHelper::AnswerText(int64_t id, bool result,
                                         const std::vector<std::string>& permissions) {
  // Three one-key objects in an array, so their order is fixed: id 7, granted, for the name "a"
  // gives [{"txNo":7},{"result":true},{"permissions":["a"]}].
  nlohmann::json answer = nlohmann::json::array({nlohmann::json{{"txNo", id}},
                                                 nlohmann::json{{"result", result}},
                                                 nlohmann::json{{"permissions", permissions}}});
  // Names come from the caller's text, which may hold anything: never throw on bad UTF-8.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PermissionHelper::SetResponder(Responder responder) {
  std::lock_guard<std::mutex> guard(S().mutex);
  S().responder = std::move(responder);
}

std::vector<PermissionCall> PermissionHelper::Calls() {
  std::lock_guard<std::mutex> guard(S().mutex);
  return S().calls;
}

size_t PermissionHelper::PendingAnswerCount() {
  std::lock_guard<std::mutex> guard(S().mutex);
  return S().pending.size();
}

void PermissionHelper::Reset() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.mutex);
  s.responder = nullptr;
  s.calls.clear();
  s.pending.clear();
  // The hook goes with the queue; the next queued answer finds it disconnected and connects to the
  // engine then current.
  s.frameHook.Disconnect();
  s.engine = nullptr;
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "PermissionHelper::Reset", &PermissionHelper::Reset)

}  // namespace rt::sdk
