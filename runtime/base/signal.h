#pragma once
// Multicast delegates. Handlers may connect and disconnect (themselves or others) while the signal
// is being raised: handlers connected during a raise are first called by the next raise, handlers
// disconnected during a raise are not called any more. The owner keeps the Signal and raises it;
// listeners get a Sink, which can only connect.
//
// A raise walks the handler list in place (no copy): removals during a raise only mark their
// slot, and the list is swept when the outermost raise ends. A signal destroyed by one of its own
// handlers lets the raise finish safely. A moved-from signal is empty and can be used again.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

namespace signal_detail {

struct Core;

// One subscription's shared state; the handler lives in the derived slot of its Signal type.
struct SlotState {
  bool connected = true;
  Core* core = nullptr;  // null once the signal is gone
};

// The type-independent part of a signal: its slots in connection order, and the raise depth.
struct Core {
  std::vector<std::shared_ptr<SlotState>> slots;
  std::size_t connectedCount = 0;
  int depth = 0;            // raises in progress
  bool needsSweep = false;  // slots were disconnected during a raise
  bool orphaned = false;    // the signal was destroyed during a raise; the last raise frees this

  void Add(std::shared_ptr<SlotState> slot);
  void Remove(SlotState* slot);
  void DisconnectAll();
  // Called when a raise ends (depth already lowered): sweeps, or frees an orphaned core.
  static void EndRaise(Core* core);
};

void Disconnect(SlotState* slot);

// Raise depth for one raise, restored on every exit (a handler may throw).
class RaiseScope {
 public:
  explicit RaiseScope(Core* core) : core_(core) { ++core_->depth; }
  ~RaiseScope() {
    if (--core_->depth == 0 && (core_->needsSweep || core_->orphaned)) Core::EndRaise(core_);
  }
  RaiseScope(const RaiseScope&) = delete;
  RaiseScope& operator=(const RaiseScope&) = delete;

 private:
  Core* core_;
};

}  // namespace signal_detail

// A subscription. Copyable; Disconnect ends it for every copy. It does not end by itself.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<signal_detail::SlotState> state) : state_(std::move(state)) {}

  bool Connected() const {
    auto s = state_.lock();
    return s && s->connected;
  }
  void Disconnect() {
    if (auto s = state_.lock(); s && s->connected) signal_detail::Disconnect(s.get());
  }

 private:
  std::weak_ptr<signal_detail::SlotState> state_;
};

// A subscription that ends when it is destroyed, so a listener that dies is never called.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit on purpose
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::exchange(o.c_, Connection{});
    }
    return *this;
  }
  ~ScopedConnection() { c_.Disconnect(); }

  bool Connected() const { return c_.Connected(); }
  void Disconnect() { c_.Disconnect(); }
  Connection Release() { return std::exchange(c_, Connection{}); }

 private:
  Connection c_;
};

template <class Signature>
class Signal;
template <class Signature>
class Sink;

// Signal<R(Args...)>: Raise calls every handler in connection order and returns the last
// handler's result (R{} when there is none), as a multicast delegate does.
template <class R, class... Args>
class Signal<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&& o) noexcept : core_(std::exchange(o.core_, nullptr)) {}
  Signal& operator=(Signal&& o) noexcept {
    if (this != &o) {
      Release();
      core_ = std::exchange(o.core_, nullptr);
    }
    return *this;
  }
  ~Signal() { Release(); }

  Connection Connect(Handler h) {
    if (!core_) core_ = new signal_detail::Core();
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(h);
    std::weak_ptr<signal_detail::SlotState> weak = slot;
    core_->Add(std::move(slot));
    return Connection(std::move(weak));
  }

  void DisconnectAll() {
    if (core_) core_->DisconnectAll();
  }

  bool Empty() const { return !core_ || core_->connectedCount == 0; }
  size_t Count() const { return core_ ? core_->connectedCount : 0; }
  // A raise of this signal is in progress (possibly nested).
  bool Raising() const { return core_ && core_->depth > 0; }

  R Raise(Args... args) const {
    signal_detail::Core* core = core_;
    if (!core) return R();
    signal_detail::RaiseScope scope(core);
    const size_t n = core->slots.size();  // handlers connected from here on wait for the next raise
    if constexpr (std::is_void_v<R>) {
      for (size_t i = 0; i < n; ++i) {
        signal_detail::SlotState* s = core->slots[i].get();
        if (s->connected) static_cast<Slot*>(s)->handler(args...);
      }
    } else {
      R result{};
      for (size_t i = 0; i < n; ++i) {
        signal_detail::SlotState* s = core->slots[i].get();
        if (s->connected) result = static_cast<Slot*>(s)->handler(args...);
      }
      return result;
    }
  }
  R operator()(Args... args) const { return Raise(std::forward<Args>(args)...); }

  Sink<R(Args...)> GetSink() { return Sink<R(Args...)>(*this); }

 private:
  struct Slot final : signal_detail::SlotState {
    Handler handler;
  };

  void Release() {
    signal_detail::Core* core = std::exchange(core_, nullptr);
    if (!core) return;
    core->DisconnectAll();
    if (core->depth > 0) {
      core->orphaned = true;  // the raise in progress frees it
    } else {
      delete core;
    }
  }

  signal_detail::Core* core_ = nullptr;  // made at the first Connect
};

// The right to subscribe, without the right to raise.
template <class R, class... Args>
class Sink<R(Args...)> {
 public:
  explicit Sink(Signal<R(Args...)>& s) : signal_(&s) {}
  Connection Connect(typename Signal<R(Args...)>::Handler h) { return signal_->Connect(std::move(h)); }

 private:
  Signal<R(Args...)>* signal_;
};

}  // namespace rt
