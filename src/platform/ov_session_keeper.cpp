#include "platform/ov_session_keeper.h"

#include <mutex>

#include "platform/ov_debug.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

struct OVSessionKeeper::State : std::enable_shared_from_this<State> {
  State(OVSessionConnection& c, OVMainThreadQueue& m, rt::ThreadPool& p, rt::Timers& t,
        OVSessionKeeperHooks h)
      : connection(c), mainThread(m), pool(p), timers(t), hooks(std::move(h)) {}

  OVSessionConnection& connection;
  OVMainThreadQueue& mainThread;
  rt::ThreadPool& pool;
  rt::Timers& timers;
  OVSessionKeeperHooks hooks;
  std::mutex lock;
  rt::TimerId pingTimer = 0;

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
    if (!hooks.isAuthorized || !hooks.isAuthorized()) {
      StopPing();
      return;
    }
    std::weak_ptr<State> weak = weak_from_this();
    pool.Submit([weak] {
      auto self = weak.lock();
      if (!self || self->connection.CheckAlive()) return;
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

  void StopPing() {
    rt::TimerId timer;
    {
      std::lock_guard<std::mutex> guard(lock);
      timer = pingTimer;
      pingTimer = 0;
    }
    if (timer != 0) timers.Cancel(timer);
  }
};

OVSessionKeeper::OVSessionKeeper(OVSessionConnection& connection, OVMainThreadQueue& mainThread,
                                 rt::ThreadPool& pool, rt::Timers& timers,
                                 OVSessionKeeperHooks hooks)
    : state_(std::make_shared<State>(connection, mainThread, pool, timers, std::move(hooks))) {}

OVSessionKeeper::~OVSessionKeeper() { state_->StopPing(); }

void OVSessionKeeper::SendRequest(std::shared_ptr<OVSessionRequest> request,
                                  OVSessionCallback callback) {
  if (!request) {
    OVDebug::Error("OVCore::AssertCallback called : request is null");
    if (callback) {
      state_->mainThread.QueueOnMainThread(
          [callback] { callback(OVResult(4000, std::string("request is null")), nullptr); });
    }
    return;
  }
  std::weak_ptr<State> weak = state_;
  bool queued = state_->pool.Submit([weak, request, callback] {
    auto self = weak.lock();
    if (!self) return;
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

void OVSessionKeeper::StartPing() {
  StopPing();
  std::weak_ptr<State> weak = state_;
  OVMainThreadQueue& mainThread = state_->mainThread;
  rt::TimerId timer = state_->timers.SchedulePeriodic(0, kPingIntervalMs, [weak, &mainThread] {
    if (!weak.lock()) return;
    mainThread.QueueOnMainThread([weak] {
      if (auto self = weak.lock()) self->Tick();
    });
  });
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->pingTimer = timer;
}

void OVSessionKeeper::StopPing() { state_->StopPing(); }

void OVSessionKeeper::SendPing() { state_->Tick(); }
