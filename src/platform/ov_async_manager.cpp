/*
 * Moves work between threads through one shared State. RunAsync hands an action to the pool, which
 * holds the state only weakly; QueueOnMainThread posts one to the queue, and the frame hook set by
 * Enable, or a direct RunOne, takes it out. A new manager is not disabled, so it accepts actions
 * before the first Enable, but they wait until something drains them.
 */
#include "platform/ov_async_manager.h"

#include <atomic>
#include <exception>
#include <string>

#include "platform/ov_debug.h"
#include "runtime/base/signal.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/main_thread_dispatcher.h"
#include "runtime/engine/thread_pool.h"

struct OVAsyncManager::State {
  rt::ThreadPool* pool = nullptr;
  std::atomic<bool> disabled{false};
  rt::MainThreadDispatcher queue;
  rt::ScopedConnection frameHook;
};

OVAsyncManager::OVAsyncManager(rt::ThreadPool* pool) : state_(std::make_shared<State>()) {
  state_->pool = pool;
}

OVAsyncManager::~OVAsyncManager() {
  // Pool work still holding the state must find it disabled.
  state_->disabled = true;
  // The hook holds a bare pointer to the state, so it has to go before the state does.
  state_->frameHook = rt::ScopedConnection();
  state_->queue.Clear();
}

void OVAsyncManager::QueueOnMainThread(std::function<void()> action) {
  if (state_->disabled || !action) return;
  state_->queue.Post([action = std::move(action)] {
    try {
      action();
    } catch (const std::exception& e) {
      OVDebug::Exception(std::string("main-thread action failed: ") + e.what());
    } catch (...) {
      OVDebug::Exception("main-thread action failed");
    }
  });
}

void OVAsyncManager::RunAsync(std::function<void()> action) {
  if (state_->disabled || !action) return;
  rt::ThreadPool& pool = state_->pool ? *state_->pool : rt::ThreadPool::Shared();
  std::weak_ptr<State> weak = state_;
  pool.Submit([weak, action = std::move(action)] {
    // Checked again on the pool thread: the manager may have been destroyed or disabled since the
    // submit.
    std::shared_ptr<State> state = weak.lock();
    if (!state || state->disabled) return;
    action();
  });
}

void OVAsyncManager::Enable(rt::Engine& engine) {
  state_->disabled = false;
  State* state = state_.get();
  // Assigning drops an earlier hook, so enabling twice still drains one action per frame.
  state_->frameHook = rt::ScopedConnection(
      engine.AddFrameHook(rt::FramePhase::AfterUpdate, [state] { state->queue.Drain(1); }));
  RunOne();
}

void OVAsyncManager::Disable() {
  state_->disabled = true;
  state_->frameHook = rt::ScopedConnection();
  state_->queue.Clear();
}

bool OVAsyncManager::IsDisabled() const { return state_->disabled; }

bool OVAsyncManager::RunOne() { return state_->queue.Drain(1) == 1; }

size_t OVAsyncManager::PendingCount() const { return state_->queue.PendingCount(); }
