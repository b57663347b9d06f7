#include "platform/ov_session_keeper.h"

#include <condition_variable>
#include <mutex>

#include "runtime/engine/thread_pool.h"

struct OVSessionKeeper::State : std::enable_shared_from_this<State> {
  State(OVSessionConnection& c, OVMainThreadQueue& m, rt::ThreadPool& p, OVSessionKeeperHooks h)
      : connection(c), mainThread(m), pool(p), hooks(std::move(h)) {}

  OVSessionConnection& connection;
  OVMainThreadQueue& mainThread;
  rt::ThreadPool& pool;
  OVSessionKeeperHooks hooks;
  // Pool work in flight: the keeper's end waits for it, since it reaches the connection and the
  // main-thread queue, which go away with the core right after.
  std::mutex workLock;
  std::condition_variable workDone;
  int working = 0;
  bool closed = false;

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

  void Fallback(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback) {
    if (connection.CheckAlive()) {
      connection.Send(std::move(request), std::move(callback));
      return;
    }
    if (!hooks.resume) {
      if (callback) callback(OVResult(OVResult::OVResultCode::NetworkFailure), nullptr);
      return;
    }
    std::weak_ptr<State> weak = weak_from_this();
    hooks.resume([weak, request, callback](const OVResult& result) {
      auto self = weak.lock();
      if (self && result.isSuccess()) {
        self->connection.Send(request, callback);
      } else if (callback) {
        callback(result, nullptr);
      }
    });
  }

  void Tick() {
    std::weak_ptr<State> weak = weak_from_this();
    pool.Submit([weak] {
      auto self = weak.lock();
      if (!self) return;
      Work work(*self);
      if (!work || self->connection.CheckAlive()) return;
      self->mainThread.QueueOnMainThread([weak] {
        auto again = weak.lock();
        if (!again || !again->hooks.resume) return;
        again->hooks.resume([weak](const OVResult&) {
          auto after = weak.lock();
          // A socket still dead waits for the next tick.
          if (after && after->connection.CheckAlive() && after->hooks.onRevived) {
            after->hooks.onRevived();
          }
        });
      });
    });
  }
};

OVSessionKeeper::OVSessionKeeper(OVSessionConnection& connection, OVMainThreadQueue& mainThread,
                                 rt::ThreadPool& pool, OVSessionKeeperHooks hooks)
    : state_(std::make_shared<State>(connection, mainThread, pool, std::move(hooks))) {}

OVSessionKeeper::~OVSessionKeeper() { state_->Close(); }

void OVSessionKeeper::SendRequest(std::shared_ptr<OVSessionRequest> request,
                                  OVSessionCallback callback) {
  if (!request) return;  // the core's guard reports it
  std::weak_ptr<State> weak = state_;
  bool queued = state_->pool.Submit([weak, request, callback] {
    auto self = weak.lock();
    if (!self) return;
    State::Work work(*self);
    if (!work) return;
    if (self->connection.CheckAlive()) {
      self->connection.Send(request, callback);
      return;
    }
    self->mainThread.QueueOnMainThread([weak, request, callback] {
      if (auto again = weak.lock()) again->Fallback(request, callback);
    });
  });
  if (!queued) {
    state_->mainThread.QueueOnMainThread([weak, request, callback] {
      if (auto self = weak.lock()) self->Fallback(request, callback);
    });
  }
}

void OVSessionKeeper::CheckLiveness() { state_->Tick(); }
