#include "platform/ov_session_keeper.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ov_debug.h"
#include "runtime/engine/thread_pool.h"

struct OVSessionKeeper::State : std::enable_shared_from_this<State> {
  using Done = std::function<void(const OVResult&)>;

  State(OVSessionConnection& c, OVMainThreadQueue& m, rt::ThreadPool& p, OVSessionKeeperHooks h,
        std::chrono::milliseconds w)
      : connection(c), mainThread(m), pool(p), hooks(std::move(h)), wait(w) {}

  OVSessionConnection& connection;
  OVMainThreadQueue& mainThread;
  rt::ThreadPool& pool;
  OVSessionKeeperHooks hooks;
  const std::chrono::milliseconds wait;
  // Pool work and rounds' ends in flight: the keeper's end waits for them, since they reach the
  // connection and the main-thread queue, which go away with the core right after.
  std::mutex workLock;
  std::condition_variable workDone;
  int working = 0;
  bool closed = false;

  // Set by any check that found the socket alive; the main thread then starts the count of
  // reconnects over.
  std::atomic<bool> sawAlive{false};
  std::atomic<int> checks{0};  // checks whose answer has not reached the main thread yet
  // Main thread only.
  bool allowance = true;  // one reconnect per liveness tick
  int attempts = 0;
  bool lost = false;
  bool resuming = false;
  int connecting = 0;
  std::vector<Done> waiting;  // told when the resume under way ends

  // Sends share ping rounds: a round takes every send asked before its ping is written and, on
  // the pong, sends them in order on the socket it pinged; sends asked meanwhile wait for the
  // next round. The ping does not block a thread: the pong's own handler on the socket's I/O
  // thread writes the round's sends and pings for the next round, so a request costs no pool
  // thread and no hand-over between threads beyond the socket's own. Rounds belong to a socket
  // and run one at a time per socket: a ping hanging on a dropped socket never holds up the
  // sends (a resume's login among them) of the next one.
  using Pending = std::pair<std::shared_ptr<OVSessionRequest>, OVSessionCallback>;
  struct Lane {
    std::vector<Pending> next;
    bool running = false;
  };
  std::mutex sendLock;
  std::map<uint64_t, Lane> lanes;  // by socket number

  // Held by pool work and by a round's end while they run; false (they do nothing) once the
  // keeper ends.
  class Work {
   public:
    explicit Work(State& state) : state_(state) {
      std::lock_guard<std::mutex> guard(state_.workLock);
      entered_ = !state_.closed;
      if (entered_) ++state_.working;
    }
    ~Work() {
      if (!entered_) return;
      std::lock_guard<std::mutex> guard(state_.workLock);
      if (--state_.working == 0) state_.workDone.notify_all();
    }
    explicit operator bool() const { return entered_; }

   private:
    State& state_;
    bool entered_ = false;
  };

  void Close() {
    std::unique_lock<std::mutex> guard(workLock);
    closed = true;
    workDone.wait(guard, [this] { return working == 0; });
  }

  // Pool thread: the ping of socket number `socket`, or of the socket current when it is sent,
  // and its wait.
  bool PingNow(std::optional<uint64_t> socket) {
    bool alive = socket ? connection.CheckAliveOn(*socket, wait) : connection.CheckAlive(wait);
    if (alive) sawAlive.store(true);
    return alive;
  }

  void Check(std::function<void(bool)> onMain) { Check(std::nullopt, std::move(onMain)); }

  void Check(std::optional<uint64_t> socket, std::function<void(bool)> onMain) {
    std::weak_ptr<State> weak = weak_from_this();
    checks.fetch_add(1);
    auto answer = [weak, onMain](bool alive) {
      auto self = weak.lock();
      if (!self) return;
      self->checks.fetch_sub(1);
      if (onMain) onMain(alive);
    };
    bool queued = pool.Submit([weak, answer, socket] {
      auto self = weak.lock();
      if (!self) return;
      Work work(*self);
      if (!work) return;
      bool alive = self->PingNow(socket);
      self->mainThread.QueueOnMainThread([answer, alive] { answer(alive); });
    });
    if (!queued) mainThread.QueueOnMainThread([answer] { answer(false); });
  }

  // Any thread: the send joins the next round of the current socket; starts one when none runs.
  void Enqueue(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback) {
    std::vector<Pending> one;
    one.emplace_back(std::move(request), std::move(callback));
    Join(connection.SocketGeneration(), std::move(one), false);
  }

  // `first`: sends of an earlier round that lost their socket go ahead of those asked later.
  void Join(uint64_t socket, std::vector<Pending> sends, bool first) {
    {
      std::lock_guard<std::mutex> guard(sendLock);
      Lane& lane = lanes[socket];
      if (first) {
        lane.next.insert(lane.next.begin(), std::make_move_iterator(sends.begin()),
                         std::make_move_iterator(sends.end()));
      } else {
        for (Pending& each : sends) lane.next.push_back(std::move(each));
      }
      if (lane.running) return;
      lane.running = true;
    }
    StartRound(socket);
  }

  // The lane is marked running: its waiting sends become the round, then the ping goes out.
  void StartRound(uint64_t socket) {
    auto round = std::make_shared<std::vector<Pending>>();
    {
      std::lock_guard<std::mutex> guard(sendLock);
      round->swap(lanes[socket].next);
    }
    std::weak_ptr<State> weak = weak_from_this();
    connection.CheckAliveOnThen(socket, wait, [weak, socket, round](bool alive) {
      if (auto self = weak.lock()) self->EndRound(socket, std::move(*round), alive);
    });
  }

  // On the pong (the socket's I/O thread) or its failure. All of it under the work guard: the
  // connection and the main-thread queue go away with the keeper.
  void EndRound(uint64_t socket, std::vector<Pending> round, bool alive) {
    Work work(*this);
    if (!work) return;
    size_t sent = 0;
    if (alive) {
      sawAlive.store(true);
      // Stops at the first send the socket no longer takes (closed or replaced meanwhile).
      while (sent < round.size() &&
             connection.SendOnSocket(socket, round[sent].first, round[sent].second)) {
        ++sent;
      }
    }
    if (sent < round.size()) {
      std::vector<Pending> unsent(std::make_move_iterator(round.begin() + sent),
                                  std::make_move_iterator(round.end()));
      // Another socket took this one's place: the sends go there, pinged again. This socket is
      // still the current one and dead: the reconnect path.
      uint64_t now = connection.SocketGeneration();
      if (now != socket) {
        Join(now, std::move(unsent), true);
      } else {
        FailRound(std::move(unsent));
      }
    }
    {
      std::lock_guard<std::mutex> guard(sendLock);
      auto lane = lanes.find(socket);
      if (lane == lanes.end() || lane->second.next.empty()) {
        if (lane != lanes.end()) lanes.erase(lane);
        return;
      }
    }
    StartRound(socket);
  }

  void FailRound(std::vector<Pending> round) {
    if (round.empty()) return;
    std::weak_ptr<State> weak = weak_from_this();
    mainThread.QueueOnMainThread([weak, round = std::move(round)]() mutable {
      auto self = weak.lock();
      if (!self) return;
      for (Pending& each : round) self->OnDeadSend(std::move(each.first), std::move(each.second));
    });
  }

  void OnDeadSend(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback) {
    // The core's own connect opened this socket just now: the request goes out on it (the
    // connect's game login is one of these), never into another reconnect.
    if (connecting > 0) {
      connection.Send(std::move(request), std::move(callback));
      return;
    }
    std::weak_ptr<State> weak = weak_from_this();
    Reconnect([weak, request, callback](const OVResult& result) {
      auto self = weak.lock();
      if (self && result.isSuccess()) {
        self->connection.Send(request, callback);
      } else if (callback) {
        callback(result, nullptr);
      }
    });
  }

  void Reconnect(Done done) {
    if (resuming) {
      waiting.push_back(std::move(done));
      return;
    }
    if (sawAlive.exchange(false)) attempts = 0;
    if (!hooks.resume) {
      done(OVResult(OVResult::OVResultCode::NetworkFailure));
      return;
    }
    if (!lost && allowance && attempts >= kMaxReconnects) {
      lost = true;
      OVDebug::Error("OVSessionKeeper : the session is lost after " +
                     std::to_string(attempts) + " reconnects");
      if (hooks.onLost) hooks.onLost();
    }
    if (lost || !allowance) {
      done(OVResult(static_cast<int32_t>(OVResult::OVResultCode::NetworkFailure),
                    std::string(lost ? "the session is lost"
                                     : "the session reconnects at the next liveness tick")));
      return;
    }
    allowance = false;
    ++attempts;
    resuming = true;
    waiting.push_back(std::move(done));
    std::weak_ptr<State> weak = weak_from_this();
    hooks.resume([weak](const OVResult& result) {
      auto self = weak.lock();
      if (!self) return;
      self->resuming = false;
      std::vector<Done> told;
      told.swap(self->waiting);
      for (Done& each : told) each(result);
    });
  }

  void Tick() {
    allowance = true;
    if (resuming) return;  // the reconnect under way answers for this tick too
    std::weak_ptr<State> weak = weak_from_this();
    const uint64_t socket = connection.SocketGeneration();
    Check(socket, [weak, socket](bool alive) {
      auto self = weak.lock();
      if (!self || alive) return;
      // Another open socket took the checked one's place meanwhile (a connect of the game's
      // own): it is checked by its sends and the next tick, and a reconnect now would replace it.
      if (self->connection.SocketGeneration() != socket && self->connection.IsOpen()) return;
      self->Reconnect([weak](const OVResult& result) {
        auto after = weak.lock();
        if (!after || !result.isSuccess()) return;
        // A socket still dead waits for the next tick.
        after->Check([weak](bool revived) {
          auto again = weak.lock();
          if (again && revived && again->hooks.onRevived) again->hooks.onRevived();
        });
      });
    });
  }
};

OVSessionKeeper::OVSessionKeeper(OVSessionConnection& connection, OVMainThreadQueue& mainThread,
                                 rt::ThreadPool& pool, OVSessionKeeperHooks hooks,
                                 std::chrono::milliseconds livenessWait)
    : state_(std::make_shared<State>(connection, mainThread, pool, std::move(hooks),
                                     livenessWait)) {}

OVSessionKeeper::~OVSessionKeeper() { state_->Close(); }

void OVSessionKeeper::SendRequest(std::shared_ptr<OVSessionRequest> request,
                                  OVSessionCallback callback) {
  if (!request) return;  // the core's guard reports it
  state_->Enqueue(std::move(request), std::move(callback));
}

void OVSessionKeeper::CheckLiveness() { state_->Tick(); }

void OVSessionKeeper::CheckAlive(std::function<void(bool alive)> onMain) {
  state_->Check(std::move(onMain));
}

void OVSessionKeeper::BeginConnect() { ++state_->connecting; }

void OVSessionKeeper::EndConnect() {
  if (state_->connecting > 0) --state_->connecting;
}

void OVSessionKeeper::ResetReconnects() {
  state_->attempts = 0;
  state_->lost = false;
  state_->allowance = true;
}

void OVSessionKeeper::Resume(std::function<void(const OVResult&)> done) {
  ResetReconnects();
  state_->Reconnect(std::move(done));
}

int OVSessionKeeper::reconnects() const {
  return state_->sawAlive.load() ? 0 : state_->attempts;
}
bool OVSessionKeeper::isLost() const { return state_->lost; }

bool OVSessionKeeper::IsBusy() const {
  return state_->checks.load() > 0 || state_->resuming || state_->connecting > 0;
}
