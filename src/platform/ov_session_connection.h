#pragma once
// The one WebSocket session with the platform service: sends request frames with a transaction
// number, matches replies by that number, fails requests with 2001 on time-out or close, and
// hands server pushes to every listener. Every callback and listener runs on the main thread,
// through the main-thread queue.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ov_main_thread_queue.h"
#include "platform/ov_transaction.h"

using OVPushListener = std::function<void(const std::string& uri, OVDictionaryPtr body)>;

struct OVSessionOptions {
  bool allowPlainWebSocket = false;  // ws:// only when the configuration allows it
  std::chrono::milliseconds connectTimeout{10000};
  std::string caFile;  // extra trust anchors for wss://
};

class OVSessionConnection {
 public:
  static constexpr const char* keyOnlinePushMessageUri_v1 = "push://v1/online/onMessage";
  static constexpr const char* keyOnlinePushMessageUri_v2 = "push://v2/online/onMessage";
  static constexpr std::chrono::milliseconds kDefaultSessionTimeout{20000};
  static constexpr std::chrono::milliseconds kLivenessWait{5000};

  // The queue and the timers must outlive the connection.
  OVSessionConnection(OVMainThreadQueue& mainThread, rt::Timers& timers,
                      OVSessionOptions options = {});
  ~OVSessionConnection();
  OVSessionConnection(const OVSessionConnection&) = delete;
  OVSessionConnection& operator=(const OVSessionConnection&) = delete;

  // Closes any previous socket (its pending requests get 2001), then connects, blocking until the
  // attempt has finished. False when the address is refused (no socket is kept) or the connect
  // failed (the socket is kept, not open; the failure is logged).
  bool Open(const std::string& serverAddress);
  // Pending requests get 2001 in one main-thread action; the socket is closed and forgotten.
  void Close();
  // Any thread. The callback may be empty: then nothing waits for a reply.
  void Send(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback);
  // The same, only on the socket numbered `socket` (SocketGeneration): false, and nothing is
  // sent or kept, once that socket has been closed or replaced.
  bool SendOnSocket(uint64_t socket, std::shared_ptr<OVSessionRequest> request,
                    OVSessionCallback callback);
  // The number of the current socket; it changes whenever the socket is closed or replaced.
  uint64_t SocketGeneration() const;
  // Listeners are called in registration order, each in a main-thread action of its own.
  void AddOnlinePushListener(OVPushListener listener);
  // The listener kept under `key`: registering the key again replaces it in its place, so a
  // re-login that registers again is not called twice; a null listener removes the key.
  void SetOnlinePushListener(const std::string& key, OVPushListener listener);

  bool IsOpen() const;
  // The liveness check: a socket exists and answers a ping within `wait`. Blocks.
  bool CheckAlive(std::chrono::milliseconds wait = kLivenessWait) const;
  // The same check of the socket numbered `socket` only: false once it is not the current one.
  bool CheckAliveOn(uint64_t socket, std::chrono::milliseconds wait) const;
  // The same without blocking: `answer` runs once, on the socket's I/O thread, or at once on the
  // calling thread when that socket is gone or not open. Sends made from `answer` are written
  // after the ping. While Open runs, the check of the current socket waits for its connect.
  void CheckAliveOnThen(uint64_t socket, std::chrono::milliseconds wait,
                        std::function<void(bool alive)> answer) const;
  // One ping, its answer traced as "true" or "false".
  void SendPing() const;

  // The info desk's session time-out; zero or less falls back to the default of 20 s.
  void SetSessionTimeout(std::chrono::milliseconds timeout);
  // The local clock in 100-ns ticks since 0001-01-01 that seeds transaction numbers (tests).
  void SetTickSource(std::function<int64_t()> ticks);

  int PendingCount() const;

  static bool IsPushUri(std::string_view uri);

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};
