/*
 * Runs a sign-in, messaging and analytics backend inside the process. Methods that return a task
 * do their work before returning, in one pattern: take the lock, record the call, use up a
 * scripted failure if there is one, and only then change state. The signed-in user can also be
 * kept in a device file, rewritten when that user or its providers change and loaded on demand by
 * CurrentUser and GetIdToken. Id tokens are signed with the key held here, while the two token
 * functions at the end use no shared state.
 */
#include "runtime/sdk/mobile_backend.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "runtime/base/clock.h"
#include "runtime/base/crypto_random.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/base/hex.h"
#include "runtime/sdk/sealed_box.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

// How a scripted operation ends in place of its normal work.
struct Failure {
  BackendTaskState outcome;
  std::string error;
};

// The lock is not recursive, so helpers that take a State& expect the caller to hold it already
// and never lock it themselves.
struct State {
  std::mutex lock;
  BackendDependencyStatus dependency = BackendDependencyStatus::Available;
  // Users by id. The entry and `current` share one object, so a provider removed through the map
  // is gone from the current user too.
  std::map<std::string, std::shared_ptr<BackendUser>> users;
  std::shared_ptr<BackendUser> current;
  // At most one pending failure for each operation; setting another replaces it.
  std::map<BackendOperation, Failure> failNext;
  // Empty means no key yet; KeyLocked makes one on first need.
  Bytes tokenKey;
  int64_t tokenLifetimeMs = 3600 * 1000;
  std::vector<std::string> calls;
  std::vector<BackendEvent> events;
  std::vector<std::string> topics;
  // Where the signed-in user is kept across runs (none: in memory only), and whether it was read.
  std::string deviceFile;
  // Also set by a write, because memory is then newer than the file and must not be overwritten
  // from it.
  bool deviceFileRead = false;
};

State& S() {
  static State state;
  return state;
}

// The reference is into the shared state, so use or copy it before the lock is released.
const Bytes& KeyLocked(State& s) {
  if (s.tokenKey.empty()) s.tokenKey = CryptoRandom::Bytes(32).value_or(Bytes(32, 0x5a));
  return s.tokenKey;
}

// A new task, its call recorded.
std::shared_ptr<BackendTask> Finish(State& s, BackendOperation, const std::string& name) {
  // Recorded before any failure is considered, so failed attempts appear in Calls as well.
  s.calls.push_back(name);
  auto task = std::make_shared<BackendTask>();
  return task;
}

// Hands out a scripted failure once: the entry is copied and then erased, so the next call of the
// same operation runs normally.
std::optional<Failure> TakeFailure(State& s, BackendOperation operation) {
  auto found = s.failNext.find(operation);
  if (found == s.failNext.end()) return std::nullopt;
  Failure failure = found->second;
  s.failNext.erase(found);
  return failure;
}

int64_t NowMs() { return Clock::Current()->UtcNow().ToUnixTimeMilliseconds(); }

// Accepts "bk-" followed by at least one lower-case hex digit: "bk-0a" passes, "bk-" and "bk-0A"
// do not. It keeps a damaged device file from producing a user.
bool IsBackendUserId(const std::string& id) {
  return id.size() > 3 && id.rfind("bk-", 0) == 0 &&
         id.find_first_not_of("0123456789abcdef", 3) == std::string::npos;
}

// The device file: the user id on the first line, then one linked provider a line.
void ReadDeviceFileLocked(State& s) {
  if (s.deviceFile.empty() || s.deviceFileRead) return;
  // Set before the attempt, so a missing or malformed file is not tried again until the path is
  // set anew or a restart is simulated.
  s.deviceFileRead = true;
  const std::optional<std::string> text = ReadAllText(s.deviceFile);
  if (!text) return;
  std::istringstream lines(*text);
  auto user = std::make_shared<BackendUser>();
  if (!std::getline(lines, user->UserId) || !IsBackendUserId(user->UserId)) return;
  for (std::string provider; std::getline(lines, provider);)
    if (!provider.empty()) user->ProviderIds.push_back(provider);
  // Entered in the map as well, because GetIdToken, Unlink and DeleteUser look users up there and
  // not in `current`.
  s.users[user->UserId] = user;
  s.current = user;
}

// Called after every change of the signed-in user or of its providers.
void WriteDeviceFileLocked(State& s) {
  if (s.deviceFile.empty()) return;
  // Without this, a sign-in made before the first read would be followed by a load of the file in
  // CurrentUser.
  s.deviceFileRead = true;
  // With nobody signed in the file is removed, so the next run starts signed out.
  if (!s.current) {
    DeleteFile(s.deviceFile);
    return;
  }
  std::string text = s.current->UserId + "\n";
  for (const std::string& provider : s.current->ProviderIds) text += provider + "\n";
  WriteOwnerOnlyText(s.deviceFile, text);
}

}  // namespace

// BackendTask's fields are private; these helpers are friends through MobileBackend.
#define QM_TASK_END(task, st, err) \
  do {                              \
    (task)->state_ = (st);          \
    (task)->error_ = (err);         \
  } while (false)

// Calls back on the caller's thread, before returning.
void MobileBackend::CheckAndFixDependencies(std::function<void(BackendDependencyStatus)> answer) {
  BackendDependencyStatus status;
  {
    // The guard ends before the callback runs; a callback that calls MobileBackend again would
    // otherwise block on the lock its own thread holds.
    std::lock_guard<std::mutex> guard(S().lock);
    S().calls.push_back("CheckAndFixDependencies");
    status = S().dependency;
  }
  if (answer) answer(status);
}

// Makes a new user at each call; an earlier anonymous user stays in the map but is no longer
// current.
BackendTaskPtr MobileBackend::SignInAnonymously() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::SignInAnonymously, "SignInAnonymously");
  if (auto failure = TakeFailure(s, BackendOperation::SignInAnonymously)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  auto user = std::make_shared<BackendUser>();
  // Ten bytes give twenty hex digits, so the id is 23 characters long and has the form that
  // IsBackendUserId accepts when the file is read back.
  user->UserId = "bk-" + ToHexLower(CryptoRandom::Bytes(10).value_or(Bytes(10, 1)));
  s.users[user->UserId] = user;
  s.current = user;
  // Must follow the change of `current`, which is what gets written.
  WriteDeviceFileLocked(s);
  task->user_ = user;
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

BackendTaskPtr MobileBackend::SignInWithCredential(const BackendCredential& credential) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::SignInWithCredential,
                     "SignInWithCredential " + credential.Provider);
  if (auto failure = TakeFailure(s, BackendOperation::SignInWithCredential)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  // Both parts go into the user id, so neither may be empty. The current user is left as it was.
  if (credential.Provider.empty() || credential.Token.empty()) {
    QM_TASK_END(task, BackendTaskState::Faulted, "invalid credential");
    return task;
  }
  // One account per provider identity: the same provider token signs the same user in again.
  const std::string id =
      "bk-" + Sha256Hex(credential.Provider + "\n" + credential.Token).substr(0, 20);
  // The id hashes provider and token with a newline between them, so "ab" with "c" and "a" with
  // "bc" give different users. [] leaves a null slot for an unknown id, filled just below. A
  // deleted user who signs in again gets a new object under the same id.
  auto& user = s.users[id];
  if (!user) {
    user = std::make_shared<BackendUser>();
    user->UserId = id;
    user->ProviderIds.push_back(credential.Provider);
  }
  s.current = user;
  WriteDeviceFileLocked(s);
  task->user_ = user;
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

// Null when nobody is signed in. The first call after a path is set may load the user from the
// file.
std::shared_ptr<BackendUser> MobileBackend::CurrentUser() {
  std::lock_guard<std::mutex> guard(S().lock);
  ReadDeviceFileLocked(S());
  return S().current;
}

// Makes a new token at each call; forceRefresh changes only the recorded text. The user has to
// exist but need not be the current one.
BackendTaskPtr MobileBackend::GetIdToken(const std::string& userId, bool forceRefresh) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::GetIdToken,
                     forceRefresh ? "GetIdToken refresh" : "GetIdToken");
  // Has to come before the lookup, or a user kept from an earlier run would be reported as
  // missing.
  ReadDeviceFileLocked(s);
  if (auto failure = TakeFailure(s, BackendOperation::GetIdToken)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  if (!s.users.count(userId)) {
    QM_TASK_END(task, BackendTaskState::Faulted, "no such user");
    return task;
  }
  // At time 1000000 with the default lifetime the expiry is 1000000 + 3600000 = 4600000.
  task->text_ = MakeBackendIdToken(KeyLocked(s), userId, NowMs() + s.tokenLifetimeMs);
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

BackendTaskPtr MobileBackend::Unlink(const std::string& userId, const std::string& provider) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::Unlink, "Unlink " + provider);
  if (auto failure = TakeFailure(s, BackendOperation::Unlink)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  auto found = s.users.find(userId);
  if (found == s.users.end()) {
    QM_TASK_END(task, BackendTaskState::Faulted, "no such user");
    return task;
  }
  auto& ids = found->second->ProviderIds;
  // A provider that is not linked leaves the list as it is, and the task still completes.
  ids.erase(std::remove(ids.begin(), ids.end(), provider), ids.end());
  // Comparing pointers is enough, as both come from the same shared object. Other users are not in
  // the file, so their changes need no write.
  if (s.current == found->second) WriteDeviceFileLocked(s);
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

BackendTaskPtr MobileBackend::DeleteUser(const std::string& userId) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::DeleteUser, "DeleteUser");
  if (auto failure = TakeFailure(s, BackendOperation::DeleteUser)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  // erase returns the number removed, so zero means an unknown id.
  if (!s.users.erase(userId)) {
    QM_TASK_END(task, BackendTaskState::Faulted, "no such user");
    return task;
  }
  // `current` holds its own reference and would keep the deleted user signed in. Clearing it first
  // makes the write below delete the file.
  if (s.current && s.current->UserId == userId) {
    s.current.reset();
    WriteDeviceFileLocked(s);
  }
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

// Ends the session only: the user stays in the map, so UserExists still returns true. The device
// file goes even if it was never read.
void MobileBackend::SignOut() {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("SignOut");
  S().current.reset();
  WriteDeviceFileLocked(S());
}

// Only notes the path; the file is read at the next CurrentUser or GetIdToken. A valid user found
// there replaces the one in memory, unless a sign-in or sign-out writes the file first. An empty
// path turns keeping off.
void MobileBackend::KeepSignedInUserIn(std::string path) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  s.deviceFile = std::move(path);
  s.deviceFileRead = false;
}

// Recorded only: LogEvent does not look at this setting and keeps events either way.
void MobileBackend::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back(enabled ? "AnalyticsCollection on" : "AnalyticsCollection off");
}

void MobileBackend::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("SetUserProperty " + name + "=" + value);
}

void MobileBackend::SetUserId(const std::string& id) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("SetUserId " + id);
}

void MobileBackend::SetSessionTimeoutMinutes(int minutes) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("SetSessionTimeout " + std::to_string(minutes));
}

// Events go to their own list and do not appear in Calls.
void MobileBackend::LogEvent(BackendEvent event) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().events.push_back(std::move(event));
}

std::vector<BackendEvent> MobileBackend::LoggedEvents() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().events;
}

BackendTaskPtr MobileBackend::RequestNotificationPermission() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::RequestPermission, "RequestNotificationPermission");
  if (auto failure = TakeFailure(s, BackendOperation::RequestPermission)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

BackendTaskPtr MobileBackend::Subscribe(const std::string& topic) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::Subscribe, "Subscribe " + topic);
  if (auto failure = TakeFailure(s, BackendOperation::Subscribe)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  // Subscribing twice keeps one entry, so the topics stay in the order of their first
  // subscription.
  if (std::find(s.topics.begin(), s.topics.end(), topic) == s.topics.end())
    s.topics.push_back(topic);
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

BackendTaskPtr MobileBackend::Unsubscribe(const std::string& topic) {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  auto task = Finish(s, BackendOperation::Unsubscribe, "Unsubscribe " + topic);
  if (auto failure = TakeFailure(s, BackendOperation::Unsubscribe)) {
    QM_TASK_END(task, failure->outcome, failure->error);
    return task;
  }
  // An unknown topic changes nothing and the task still completes.
  s.topics.erase(std::remove(s.topics.begin(), s.topics.end(), topic), s.topics.end());
  QM_TASK_END(task, BackendTaskState::Completed, "");
  return task;
}

std::vector<std::string> MobileBackend::SubscribedTopics() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().topics;
}

void MobileBackend::SetDependencyStatus(BackendDependencyStatus status) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().dependency = status;
}

// After FailNext for Subscribe, the next Subscribe ends with this outcome and adds no topic; the
// one after it works normally.
void MobileBackend::FailNext(BackendOperation operation, BackendTaskState outcome,
                             std::string error) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().failNext[operation] = {outcome, std::move(error)};
}

// Tokens signed with an earlier key no longer verify against the new one. An empty key makes the
// next use create a fresh one.
void MobileBackend::SetTokenKey(Bytes key) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().tokenKey = std::move(key);
}

// Makes the key if there is none yet, so a verifier may ask for it before the first token exists.
Bytes MobileBackend::TokenKey() {
  std::lock_guard<std::mutex> guard(S().lock);
  return KeyLocked(S());
}

// With zero or less, a token has already expired when it is made, since verification needs the
// expiry to lie after the current time.
void MobileBackend::SetTokenLifetimeMs(int64_t ms) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().tokenLifetimeMs = ms;
}

std::vector<std::string> MobileBackend::Calls() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().calls;
}

bool MobileBackend::UserExists(const std::string& userId) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().users.count(userId) > 0;
}

// Clears the call and event logs, while users, topics, the token key and pending failures survive.
// With no device file the current user stays signed in too.
void MobileBackend::SimulateRestart() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  s.calls.clear();
  s.events.clear();
  // Kept on the device: the next run reads the signed-in user from its file.
  if (!s.deviceFile.empty()) {
    s.current.reset();
    s.deviceFileRead = false;
  }
}

// Forgets the device file's path but leaves the file itself on disk, so naming the same path later
// can bring its user back.
void MobileBackend::Reset() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.lock);
  s.dependency = BackendDependencyStatus::Available;
  s.users.clear();
  s.current.reset();
  s.failNext.clear();
  s.tokenKey.clear();
  s.tokenLifetimeMs = 3600 * 1000;
  s.calls.clear();
  s.events.clear();
  s.topics.clear();
  s.deviceFile.clear();
  s.deviceFileRead = false;
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "MobileBackend::Reset", &MobileBackend::Reset)

std::string MakeBackendIdToken(ByteSpan key, std::string_view userId, int64_t expiryUnixMs) {
  // The form is "bk1.<user id>.<expiry in ms>.<MAC>", where the MAC is 64 hex digits over
  // everything before its dot.
  const std::string payload = "bk1." + std::string(userId) + "." + std::to_string(expiryUnixMs);
  return payload + "." + ToHexLower(HmacSha256(key, AsBytes(payload)));
}

bool VerifyBackendIdToken(ByteSpan key, std::string_view token, std::string_view userId,
                          int64_t nowUnixMs) {
  // The MAC is hex and has no dots, so the last dot is where the signed part ends.
  const size_t mac = token.rfind('.');
  if (mac == std::string_view::npos) return false;
  const std::string_view payload = token.substr(0, mac);
  std::optional<Bytes> given = FromHex(token.substr(mac + 1));
  // Checked before the payload is interpreted, so the steps below only see text signed with this
  // key. The comparison's time does not tell how many bytes matched.
  if (!given || !ConstantTimeEqual(*given, HmacSha256(key, AsBytes(payload)))) return false;
  const std::string prefix = "bk1." + std::string(userId) + ".";
  // The prefix ends in a dot, so a token for "bk-12" does not pass for user "bk-1".
  if (payload.substr(0, prefix.size()) != prefix) return false;
  const std::string_view expiry = payload.substr(prefix.size());
  // Digits only, since stoll would also take leading spaces and a sign and would stop quietly at
  // trailing text.
  if (expiry.empty() || expiry.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  // Strictly later: an expiry of 5000 holds at 4999 and has run out at 5000.
  return std::stoll(std::string(expiry)) > nowUnixMs;
}

}  // namespace rt::sdk
