#pragma once
// Keeps the platform session usable: every send first checks the socket with a ping answered
// within 5 s (on a pool thread), and reconnects through the core's resume when it is dead; the
// core's liveness tick (every 30 s while authorised) does the same check and, when a resume
// brings the socket back, tells the game to release what lost requests had locked. The core
// owns one.

#include <functional>
#include <memory>

#include "platform/ov_main_thread_queue.h"
#include "platform/ov_session_connection.h"

namespace rt {
class ThreadPool;
}  // namespace rt

struct OVSessionKeeperHooks {
  // Main thread: reconnect and sign in again; reports once, on the main thread.
  std::function<void(std::function<void(const OVResult&)> done)> resume;
  // Main thread: after a liveness tick's resume brought the socket back (the game clears its
  // global input lock and its packet-wait window here).
  std::function<void()> onRevived;
};

class OVSessionKeeper {
 public:
  // Everything given must outlive the keeper.
  OVSessionKeeper(OVSessionConnection& connection, OVMainThreadQueue& mainThread,
                  rt::ThreadPool& pool, OVSessionKeeperHooks hooks);
  ~OVSessionKeeper();
  OVSessionKeeper(const OVSessionKeeper&) = delete;
  OVSessionKeeper& operator=(const OVSessionKeeper&) = delete;

  // Any thread. The request must be present (the core reports a missing one).
  void SendRequest(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback);

  // Main thread: one liveness tick. The check runs on a pool thread; a dead socket is resumed
  // on the main thread, at most once per tick.
  void CheckLiveness();

 private:
  struct State;
  std::shared_ptr<State> state_;
};
