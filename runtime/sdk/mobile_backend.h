#pragma once
// The mobile back-end SDK on the desktop: authentication (anonymous and credential sign-in, the
// current user, ID tokens, unlinking, deletion, sign-out), analytics events and cloud-message
// topics. Nothing leaves the process; every call is recorded by name (never with a token) and a
// test can make the next call of an operation fail or be cancelled.
//
// ID tokens are signed: "bk1.<user id>.<expiry ms>.<hex HMAC-SHA-256>" under the back-end's
// token key (random per process unless set), so a game server given the same key can check
// that a token was issued for the player it names and has not expired.
//
// Tasks complete before the call returns; callers still read them only once they report
// completion, as they would a task finished on a worker thread. Main thread or any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/bytes.h"

namespace rt::sdk {

enum class BackendTaskState { Running, Completed, Faulted, Cancelled };

struct BackendUser {
  std::string UserId;
  std::vector<std::string> ProviderIds;  // in link order
};

class BackendTask {
 public:
  BackendTaskState State() const { return state_; }
  bool IsCompleted() const { return state_ != BackendTaskState::Running; }
  bool IsFaulted() const { return state_ == BackendTaskState::Faulted; }
  bool IsCanceled() const { return state_ == BackendTaskState::Cancelled; }
  bool IsCompletedSuccessfully() const { return state_ == BackendTaskState::Completed; }
  const std::string& Error() const { return error_; }
  // Sign-in: the user; token: none.
  const std::shared_ptr<BackendUser>& User() const { return user_; }
  // Token: the ID token (never log it).
  const std::string& Text() const { return text_; }

 private:
  friend class MobileBackend;
  BackendTaskState state_ = BackendTaskState::Running;
  std::string error_;
  std::shared_ptr<BackendUser> user_;
  std::string text_;
};
using BackendTaskPtr = std::shared_ptr<const BackendTask>;

struct BackendCredential {
  std::string Provider;  // "google.com", "facebook.com", "twitter.com"
  std::string Token;
  std::string Secret;
};

enum class BackendDependencyStatus { Available, UnavailableOther };

enum class BackendOperation {
  SignInAnonymously,
  SignInWithCredential,
  GetIdToken,
  Unlink,
  DeleteUser,
  RequestPermission,
  Subscribe,
  Unsubscribe,
};

struct BackendEvent {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Parameters;  // values as text
};

class MobileBackend {
 public:
  // Answers at once with the status a test set (Available by default).
  static void CheckAndFixDependencies(std::function<void(BackendDependencyStatus)> answer);

  static BackendTaskPtr SignInAnonymously();
  static BackendTaskPtr SignInWithCredential(const BackendCredential& credential);
  static std::shared_ptr<BackendUser> CurrentUser();
  static BackendTaskPtr GetIdToken(const std::string& userId, bool forceRefresh);
  static BackendTaskPtr Unlink(const std::string& userId, const std::string& provider);
  static BackendTaskPtr DeleteUser(const std::string& userId);
  static void SignOut();
  // The signed-in user (its id and linked providers) is kept in this file, owner-only, across
  // runs, as the phone's SDK keeps it on the device: read on the first ask, rewritten on every
  // sign-in, unlink, deletion and sign-out. Without a file it lives as long as the process.
  static void KeepSignedInUserIn(std::string path);

  // Analytics.
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserId(const std::string& id);
  static void SetSessionTimeoutMinutes(int minutes);
  static void LogEvent(BackendEvent event);
  static std::vector<BackendEvent> LoggedEvents();

  // Cloud messages.
  static BackendTaskPtr RequestNotificationPermission();
  static BackendTaskPtr Subscribe(const std::string& topic);
  static BackendTaskPtr Unsubscribe(const std::string& topic);
  static std::vector<std::string> SubscribedTopics();

  // ---- Tests ----
  static void SetDependencyStatus(BackendDependencyStatus status);
  // The next call of the operation ends so (Faulted or Cancelled), with the error text.
  static void FailNext(BackendOperation operation, BackendTaskState outcome,
                       std::string error = "failed");
  static void SetTokenKey(Bytes key);
  static Bytes TokenKey();
  // Token lifetime in milliseconds (one hour by default).
  static void SetTokenLifetimeMs(int64_t ms);
  static std::vector<std::string> Calls();
  // Users whose account exists (not deleted).
  static bool UserExists(const std::string& userId);
  // The process restarts: the signed-in user stays (the SDK keeps it on the device; with a file,
  // only what the file holds), the call record is dropped.
  static void SimulateRestart();
  // Everything forgotten, the token key and the file's path included (the file stays).
  static void Reset();
};

std::string MakeBackendIdToken(ByteSpan key, std::string_view userId, int64_t expiryUnixMs);
// True when the token was made under the key for this user and expires after nowUnixMs.
bool VerifyBackendIdToken(ByteSpan key, std::string_view token, std::string_view userId,
                          int64_t nowUnixMs);

}  // namespace rt::sdk
