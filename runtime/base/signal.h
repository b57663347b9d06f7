#pragma once
// Multicast delegates. Handlers may connect and disconnect (themselves or others) while the signal
// is being raised: handlers connected during a raise are first called by the next raise, handlers
// disconnected during a raise are not called any more. The owner keeps the Signal and raises it;
// listeners get a Sink, which can only connect.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

namespace signal_detail {
struct SlotState {
  bool connected = true;
  std::function<void()> detach;  // removes the slot from its signal, if the signal still exists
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
    if (auto s = state_.lock(); s && s->connected) {
      s->connected = false;
      if (s->detach) std::exchange(s->detach, nullptr)();
    }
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

  Signal() : core_(std::make_shared<Core>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() {
    if (core_) DisconnectAll();
  }

  Connection Connect(Handler h) {
    auto state = std::make_shared<signal_detail::SlotState>();
    std::weak_ptr<Core> weakCore = core_;
    signal_detail::SlotState* raw = state.get();
    state->detach = [weakCore, raw] {
      if (auto c = weakCore.lock()) c->Remove(raw);
    };
    core_->slots.push_back(Slot{std::move(h), state});
    return Connection(state);
  }

  void DisconnectAll() {
    auto slots = std::move(core_->slots);
    core_->slots.clear();
    for (auto& s : slots) {
      s.state->connected = false;
      s.state->detach = nullptr;
    }
  }

  bool Empty() const { return core_->slots.empty(); }
  size_t Count() const { return core_->slots.size(); }

  R Raise(Args... args) const {
    // Iterate over a snapshot: the list may change under us.
    auto core = core_;
    std::vector<Slot> snapshot = core->slots;
    if constexpr (std::is_void_v<R>) {
      for (auto& s : snapshot)
        if (s.state->connected) s.handler(args...);
    } else {
      R result{};
      for (auto& s : snapshot)
        if (s.state->connected) result = s.handler(args...);
      return result;
    }
  }
  R operator()(Args... args) const { return Raise(std::forward<Args>(args)...); }

  Sink<R(Args...)> GetSink() { return Sink<R(Args...)>(*this); }

 private:
  struct Slot {
    Handler handler;
    std::shared_ptr<signal_detail::SlotState> state;
  };
  struct Core {
    std::vector<Slot> slots;
    void Remove(signal_detail::SlotState* raw) {
      for (auto it = slots.begin(); it != slots.end(); ++it)
        if (it->state.get() == raw) {
          slots.erase(it);
          return;
        }
    }
  };
  std::shared_ptr<Core> core_;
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
