/*
 * Starts the mobile back-end and sends analytics events and push-topic requests to it.
 * CheckFirebaseVersion begins the work: when its answer is good, it sets IsAvailable, initialises
 * analytics and cloud messages, then sets Auth. The event methods test IsAvailable first and
 * return quietly while it is false. Messages can also be queued, and they wait until
 * CheckMessageQueue or SendLogToFirebase is called. User, AccessToken, Auth and IsAvailable are
 * static, so the sign-in code shares them without holding a manager.
 */
#include "integration/pyrel_firebase.h"

#include "integration/qm_scene_instance.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

void PyrelFirebaseAnalytics::Initialize(std::function<void()> callbackFinished) {
  rt::sdk::MobileBackend::SetAnalyticsCollectionEnabled(true);
  rt::sdk::MobileBackend::SetUserProperty("sign_up_method", "Google");
  rt::sdk::MobileBackend::SetUserId("Temp");
  rt::sdk::MobileBackend::SetSessionTimeoutMinutes(30);
  // Sent while isInitialized is still false, which works because this event tests IsAvailable
  // only.
  AnalyticsAppOpen();
  // Opens LogCustomEvent; set before the callback, so the callback can already send custom events.
  isInitialized = true;
  if (callbackFinished) callbackFinished();
}

void PyrelFirebaseAnalytics::AnalyticsAppOpen() {
  if (!PyrelFirebaseManager::IsAvailable) return;
  rt::sdk::MobileBackend::LogEvent({"app_open", {}});
}

void PyrelFirebaseAnalytics::LogCustomEvent(const std::string& category,
                                            const std::string& eventName,
                                            const std::string& param1, const std::string& param2,
                                            int64_t value1, int64_t value2, int64_t value3) {
  if (!PyrelFirebaseManager::IsAvailable || !isInitialized) return;
  // Category "shop" with event "buy" gives "shop_buy"; an empty category gives "buy", without a
  // leading underscore.
  const std::string name =
      category.empty() ? eventName : rt::Format("{0}_{1}", {category, eventName});
  rt::sdk::MobileBackend::LogEvent({name,
                                    {{"param1", param1},
                                     {"param2", param2},
                                     {"value1", std::to_string(value1)},
                                     {"value2", std::to_string(value2)},
                                     {"value3", std::to_string(value3)}}});
}

void PyrelFirebaseAnalytics::AnalyticsLevelStart(const std::string& levelName) {
  if (!PyrelFirebaseManager::IsAvailable) return;
  rt::sdk::MobileBackend::LogEvent({"level_start", {{"level_name", levelName}}});
}

void PyrelFirebaseAnalytics::AnalyticsLevelEnd(const std::string& levelName, bool isSuccess) {
  if (!PyrelFirebaseManager::IsAvailable) return;
  rt::sdk::MobileBackend::LogEvent(
      {"level_end", {{"level_name", levelName}, {"success", isSuccess ? "1" : "0"}}});
}

void PyrelFirebaseAnalytics::SetAnalyticsMessageQueue(AnalyticsMessage message) {
  analyticsMessageQueue.push_back(std::move(message));
}

// False means the queue was empty; true means it has just been drained.
bool PyrelFirebaseAnalytics::CheckMessageQueue() {
  if (analyticsMessageQueue.empty()) return false;
  SendLogToFirebase();
  return true;
}

void PyrelFirebaseAnalytics::SendLogToFirebase() {
  // Each message taken off reaches the back-end; none is dropped unlogged.
  while (!analyticsMessageQueue.empty()) {
    // Moved out before the pop, which destroys the front element. Messages leave in the order they
    // were queued.
    AnalyticsMessage m = std::move(analyticsMessageQueue.front());
    analyticsMessageQueue.pop_front();
    LogCustomEvent(m.category, m.eventName, m.param1.Second, m.param2.Second,
                   m.value1long.Second, m.value2long.Second, m.value3long.Second);
  }
}

void PyrelFirebaseCloudMessage::Initialize() {
  // Received messages and registration tokens are not logged: both can carry personal data.
  LogTaskCompletion(*rt::sdk::MobileBackend::RequestNotificationPermission(),
                    "RequestPermissionAsync");
  // Records that permission was requested, not that it was granted.
  isInitialized = true;
}

void PyrelFirebaseCloudMessage::Subscribe() {
  LogTaskCompletion(*rt::sdk::MobileBackend::Subscribe(topic), "SubscribeAsync");
}

void PyrelFirebaseCloudMessage::Unsubscribe() {
  LogTaskCompletion(*rt::sdk::MobileBackend::Unsubscribe(topic), "UnsubscribeAsync");
}

// Looks at the task's state once, without waiting: a task still running logs nothing and returns
// false. Cancellation and error are tested first, so "completed" is logged only for a task that
// had neither.
bool PyrelFirebaseCloudMessage::LogTaskCompletion(const rt::sdk::BackendTask& task,
                                                  const std::string& operation) {
  if (task.IsCanceled()) {
    rt::Debug::Log(operation + " canceled.");
    return false;
  }
  if (task.IsFaulted()) {
    rt::Debug::Log(operation + " encounted an error.");
    rt::Debug::Log("Error.: " + task.Error());
    return false;
  }
  if (task.IsCompleted()) {
    rt::Debug::Log(operation + " completed");
    return true;
  }
  return false;
}

PyrelFirebaseManager* PyrelFirebaseManager::Instance() {
  return QmSceneInstance<PyrelFirebaseManager>::Instance();
}

void PyrelFirebaseManager::Awake() {
  // Without a game object both pointers stay null, which is why each later use tests them.
  if (rt::GameObject* go = GetGameObject()) {
    analytics = go->GetOrAddComponent<PyrelFirebaseAnalytics>();
    cloudMessage = go->GetOrAddComponent<PyrelFirebaseCloudMessage>();
  }
}

void PyrelFirebaseManager::CheckFirebaseVersion() {
  // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
  // instead of using this.
  rt::Ref<PyrelFirebaseManager> self(this);
  rt::sdk::MobileBackend::CheckAndFixDependencies([self](rt::sdk::BackendDependencyStatus status) {
    if (status != rt::sdk::BackendDependencyStatus::Available) {
      rt::Debug::LogError("Could not resolve all back-end dependencies: UnavailableOther");
      return;
    }
    // Must come before SetUpAnalytics, whose app_open event is dropped while this is false.
    IsAvailable = true;
    if (PyrelFirebaseManager* manager = self.Get()) {
      manager->SetUpAnalytics();
      if (manager->cloudMessage) manager->cloudMessage->Initialize();
    }
    // Set even if the manager is gone, since the flag is static.
    Auth = true;
  });
}

void PyrelFirebaseManager::SetUpAnalytics() {
  if (analytics) analytics->Initialize(nullptr);
}

void PyrelFirebaseManager::SetUpCloudMessage() {
  if (cloudMessage) cloudMessage->Initialize();
}

// Static, so that a sign-in attempt can set the flag without a manager instance.
void PyrelFirebaseManager::SetUpAuth() { Auth = true; }

void PyrelFirebaseManager::Subscribe() {
  if (cloudMessage) cloudMessage->Subscribe();
}

void PyrelFirebaseManager::Unsubscribe() {
  if (cloudMessage) cloudMessage->Unsubscribe();
}

void PyrelFirebaseManager::SetSubscribeState(bool state) {
  if (state) {
    Subscribe();
  } else {
    Unsubscribe();
  }
}

// Clears the shared statics only; the analytics and message components keep their own flags and
// queue.
void PyrelFirebaseManager::ResetForTests() {
  Auth = false;
  User.reset();
  AccessToken.reset();
  IsAvailable = false;
}
RT_GLOBAL_RESET(kQmResetStageIntegration, "PyrelFirebaseManager::ResetForTests", &PyrelFirebaseManager::ResetForTests)
