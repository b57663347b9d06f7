#include "platform/ov_session_keeper.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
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
  // Pool work in flight: the keeper's end waits for it, since it reaches the connection and the
  // main-thread queue, which go away with the core right after.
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
  bool tickChecking = false;
  int connecting = 0;
  std::vector<Done> waiting;  // told when the resume under way ends

  // Held by a pool task while it runs; false (the task does nothing) once the keeper ends.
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

  // Pool thread: the ping and its wait.
  bool PingNow() {
    bool alive = connection.CheckAlive(wait);
    if (alive) sawAlive.store(true);
    return alive;
  }

  void Check(std::function<void(bool)> onMain) {
    std::weak_ptr<State> weak = weak_from_this();
    checks.fetch_add(1);
    auto answer = [weak, onMain](bool alive) {
      auto self = weak.lock();
      if (!self) return;
      self->checks.fetch_sub(1);
      if (onMain) onMain(alive);
    };
    bool queued = pool.Submit([weak, answer] {
      auto self = weak.lock();
      if (!self) return;
      Work work(*self);
      if (!work) return;
      bool alive = self->PingNow();
      self->mainThread.QueueOnMainThread([answer, alive] { answer(alive); });
    });
    if (!queued) mainThread.QueueOnMainThread([answer] { answer(false); });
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
    if (tickChecking || resuming) return;
    tickChecking = true;
    std::weak_ptr<State> weak = weak_from_this();
    Check([weak](bool alive) {
      auto self = weak.lock();
      if (!self) return;
      self->tickChecking = false;
      if (alive) return;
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
  std::weak_ptr<State> weak = state_;
  auto onDead = [weak, request, callback] {
    if (auto self = weak.lock()) self->OnDeadSend(request, callback);
  };
  bool queued = state_->pool.Submit([weak, request, callback, onDead] {
    auto self = weak.lock();
    if (!self) return;
    State::Work work(*self);
    if (!work) return;
    if (self->PingNow()) {
      self->connection.Send(request, callback);
      return;
    }
    self->mainThread.QueueOnMainThread(onDead);
  });
  if (!queued) state_->mainThread.QueueOnMainThread(onDead);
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

int OVSessionKeeper::reconnects() const {
  return state_->sawAlive.load() ? 0 : state_->attempts;
}
bool OVSessionKeeper::isLost() const { return state_->lost; }

bool OVSessionKeeper::IsBusy() const {
  return state_->checks.load() > 0 || state_->resuming || state_->tickChecking ||
         state_->connecting > 0;
}
