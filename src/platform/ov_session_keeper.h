#pragma once
// Keeps the platform session usable: every send first checks the socket with a ping written after
// it was asked for (sends waiting together share one ping; the pong's handler sends them), and a
// dead socket is reconnected through the core's resume; the core's liveness tick (every 30 s
// while authorised) does the same check and, when a resume brings the socket back, tells the game
// to release what lost requests had locked. The core owns one.
//
// No pong wait ever runs on the main thread: a send's check waits on nothing, the liveness check
// runs on the pool, and both report back through the main-thread queue. Reconnects are bounded:
// at most one starts per liveness tick (the send path shares the tick's allowance), and after
// kMaxReconnects in a row that never brought back a socket answering its pings, the session is
// reported lost and nothing reconnects until the game asks again (ResetReconnects).

#include <chrono>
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
  // Main thread: the reconnects ran out; the session is lost until the game resumes it.
  std::function<void()> onLost;
};

class OVSessionKeeper {
 public:
  static constexpr int kMaxReconnects = 3;

  // Everything given must outlive the keeper.
  OVSessionKeeper(OVSessionConnection& connection, OVMainThreadQueue& mainThread,
                  rt::ThreadPool& pool, OVSessionKeeperHooks hooks,
                  std::chrono::milliseconds livenessWait = OVSessionConnection::kLivenessWait);
  ~OVSessionKeeper();
  OVSessionKeeper(const OVSessionKeeper&) = delete;
  OVSessionKeeper& operator=(const OVSessionKeeper&) = delete;

  // Any thread. The request must be present (the core reports a missing one). It leaves on the
  // pong of the next ping round of the current socket, in the order asked; when that socket is
  // replaced first it goes to the new one's next round, and when it is dead, to the resume.
  void SendRequest(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback);

  // Main thread: one liveness tick. The check runs on a pool thread; a dead socket is resumed
  // on the main thread, at most once per tick.
  void CheckLiveness();

  // Main thread: the liveness check on a pool thread; `onMain` gets its answer on the main
  // thread (never when the keeper is gone by then).
  void CheckAlive(std::function<void(bool alive)> onMain);

  // Main thread: the core's own connect (a game-server connect) is under way; sends that find
  // the socket dead meanwhile go out on the socket it opened rather than reconnecting again.
  void BeginConnect();
  void EndConnect();

  // Main thread: the game asked for the session again; the count of reconnects starts over.
  void ResetReconnects();
  // Main thread: the game's own resume. The count starts over and the reconnect runs as the
  // keeper's own, so that sends finding the socket dead meanwhile wait for it rather than
  // starting another; `done` reports once.
  void Resume(std::function<void(const OVResult&)> done);

  // Main thread: reconnects in a row that have not yet seen a live socket; lost once they ran out.
  int reconnects() const;
  bool isLost() const;
  // Main thread: a check, a resume or a connect is under way (tests wait for quiet).
  bool IsBusy() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
