#pragma once
// Internal to the WebSocket client: the client over one stream type and the handle that owns
// its I/O thread. The plain and the TLS client are instantiated in two translation units
// (web_socket_client.cpp, web_socket_client_tls.cpp), so the heaviest part of the runtime's
// build runs in parallel. Include from those two files only.

#include "runtime/engine/web_socket_client.h"
#include "runtime/engine/url_endpoint.h"
#include "runtime/base/busy_poll.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace rt {
namespace web_socket_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

struct ParsedUrl {
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;
};

// The engine's one endpoint reading: the host connected to is the host any allow-list saw.
inline bool ParseUrl(const std::string& url, ParsedUrl& out, std::string& error) {
  std::string why;
  std::optional<UrlEndpoint> endpoint = ParseUrlEndpoint(url, &why);
  if (!endpoint || (endpoint->scheme != "ws" && endpoint->scheme != "wss")) {
    error = endpoint ? "not a WebSocket URL: " + url : "bad WebSocket URL (" + why + "): " + url;
    return false;
  }
  out.secure = endpoint->scheme == "wss";
  out.host = endpoint->host;
  out.port = std::to_string(endpoint->port);
  out.target = endpoint->target;
  return true;
}

// Pings of every socket in the process whose answer has not run yet (PingsInFlight).
inline std::atomic<size_t> pingsInFlight{0};

// One text message or one ping, written in queue order so that only one write runs at a time.
struct Outgoing {
  std::variant<std::string, websocket::ping_data> item;
};

// What the handle forwards to; lives on the I/O thread's handlers, which keep it alive.
class Core {
 public:
  virtual ~Core() = default;
  virtual bool Connect() = 0;
  virtual bool IsAlive() const = 0;
  virtual void Send(std::string text) = 0;
  virtual bool Ping(std::chrono::milliseconds wait) = 0;
  virtual void PingThen(std::chrono::milliseconds wait, std::function<void(bool alive)> answer) = 0;
  virtual void Close() = 0;
  // Drops the socket at once, without the closing handshake.
  virtual void ForceClose() = 0;
  // Set while the peer answers pings within kQuickPeer: the I/O thread then polls a moment
  // after each event instead of going to sleep at once.
  virtual std::shared_ptr<const std::atomic<bool>> QuickPeer() const = 0;
};

// A peer this close (the loopback server, a machine next door) answers before a sleeping
// thread would have woken; one farther away is waited for asleep.
constexpr std::chrono::microseconds kQuickPeer{1000};

// The I/O thread's loop: after an event, while the peer is a quick one, it polls a moment
// before sleeping (rt::BusyPoll), so the answer it is about to get (a pong, a reply, the next
// request) finds it awake. Ends when the loop runs out of work or is stopped.
inline void ServeIo(asio::io_context& io, const std::atomic<bool>& quick) {
  rt::BusyPoll<> wait;
  while (io.run_one() > 0) {
    if (!quick.load(std::memory_order_relaxed)) continue;
    wait.AfterEvent([&] { return io.poll(); }, [&] { return io.stopped(); });
  }
}

template <typename Stream>
class Client : public Core, public std::enable_shared_from_this<Client<Stream>> {
 public:
  Client(std::shared_ptr<asio::io_context> io, ParsedUrl url, WebSocketHandlers handlers,
         WebSocketOptions options, std::shared_ptr<asio::ssl::context> tls)
      : ioOwner_(std::move(io)),
        io_(*ioOwner_),
        url_(std::move(url)),
        handlers_(std::move(handlers)),
        options_(std::move(options)),
        tls_(std::move(tls)),
        resolver_(io_) {
    if constexpr (std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>) {
      ws_ = std::make_unique<Stream>(io_);
    } else {
      ws_ = std::make_unique<Stream>(io_, *tls_);
    }
  }

  ~Client() override { pingsInFlight.fetch_sub(pings_.size()); }  // never answered

  bool Connect() override {
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    auto self = this->shared_from_this();
    asio::post(io_, [self, done] { self->StartResolve(done); });
    if (result.wait_for(options_.connectTimeout + std::chrono::seconds(2)) !=
        std::future_status::ready) {
      asio::post(io_, [self] { self->Abort("connect timed out"); });
      return false;
    }
    return result.get();
  }

  bool IsAlive() const override { return open_.load(); }

  void Send(std::string text) override {
    // On the I/O thread, with nothing of ours still waiting in its queue, the write starts at
    // once: a request sent from a pong's handler then leaves before the read is started again
    // and before the sender's own work after the send, not after both.
    if (posted_.load(std::memory_order_acquire) == 0 && io_.get_executor().running_in_this_thread()) {
      SendNow(std::move(text));
      return;
    }
    auto self = this->shared_from_this();
    Post([self, text = std::move(text)]() mutable { self->SendNow(std::move(text)); });
  }

  bool Ping(std::chrono::milliseconds wait) override {
    auto answered = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answered->get_future();
    PingThen(wait, [answered](bool alive) { answered->set_value(alive); });
    // The I/O thread answers by `wait`; the margin only guards against a thread that is stuck.
    return result.wait_for(wait + std::chrono::seconds(1)) == std::future_status::ready &&
           result.get();
  }

  void PingThen(std::chrono::milliseconds wait, std::function<void(bool alive)> answer) override {
    if (!open_) {
      answer(false);
      return;
    }
    uint64_t id;
    {
      std::lock_guard<std::mutex> guard(pingLock_);
      id = ++pingCounter_;
      pings_[id].answer = std::move(answer);
      pingsInFlight.fetch_add(1);
    }
    auto self = this->shared_from_this();
    Post([self, id, wait] {
      if (!self->open_) {
        self->AnswerPing(id, false);
        return;
      }
      const auto deadline = std::chrono::steady_clock::now() + wait;
      {
        std::lock_guard<std::mutex> guard(self->pingLock_);
        auto it = self->pings_.find(id);
        if (it == self->pings_.end()) return;  // failed meanwhile
        it->second.deadline = deadline;
        it->second.sent = deadline - wait;
        it->second.timed = true;
      }
      self->ArmPingTimer(deadline);
      self->Enqueue(Outgoing{websocket::ping_data(std::to_string(id))});
    });
  }

  void Close() override {
    if (closed_.exchange(true)) return;
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    auto self = this->shared_from_this();
    Post([self, done] { self->StartClose(done); });
    if (ioThread_ != std::this_thread::get_id()) finished.wait_for(std::chrono::seconds(2));
  }

  void ForceClose() override {
    auto self = this->shared_from_this();
    Post([self] {
      self->closed_ = true;
      self->open_ = false;
      self->resolver_.cancel();
      beast::error_code ignored;
      beast::get_lowest_layer(*self->ws_).socket().close(ignored);
      self->FailPings();
    });
  }

  std::shared_ptr<const std::atomic<bool>> QuickPeer() const override { return quickPeer_; }

  void SetIoThread(std::thread::id id) { ioThread_ = id; }

 private:
  // Work that writes, pings or closes goes through here, counted until it has run: a send made
  // on the I/O thread meanwhile must queue behind it, not overtake it.
  template <typename F>
  void Post(F&& work) {
    posted_.fetch_add(1, std::memory_order_acq_rel);
    asio::post(io_, [this, work = std::forward<F>(work)]() mutable {
      work();
      posted_.fetch_sub(1, std::memory_order_acq_rel);
    });
  }

  void SendNow(std::string text) {
    if (!open_) {
      ReportError("send on a socket that is not open");
      return;
    }
    Enqueue(Outgoing{std::move(text)});
  }

  void StartResolve(std::shared_ptr<std::promise<bool>> done) {
    connectDone_ = std::move(done);
    auto self = this->shared_from_this();
    resolver_.async_resolve(url_.host, url_.port,
                            [self](beast::error_code ec, tcp::resolver::results_type results) {
                              if (ec) return self->FinishConnect(false, "resolve: " + ec.message());
                              self->StartConnect(results);
                            });
  }

  void StartConnect(const tcp::resolver::results_type& results) {
    auto self = this->shared_from_this();
    auto& lowest = beast::get_lowest_layer(*ws_);
    lowest.expires_after(options_.connectTimeout);
    lowest.async_connect(results, [self](beast::error_code ec, tcp::endpoint) {
      if (ec) return self->FinishConnect(false, "connect: " + ec.message());
      // Requests and their replies are small and answered one by one: nothing is gained by
      // holding a frame back for the acknowledgement of the one before.
      beast::error_code ignored;
      beast::get_lowest_layer(*self->ws_).socket().set_option(tcp::no_delay(true), ignored);
      self->StartTls();
    });
  }

  void StartTls() {
    if constexpr (std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>) {
      auto& tls = ws_->next_layer();
      if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
        return FinishConnect(false, "tls: cannot set the server name");
      }
      tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      auto self = this->shared_from_this();
      tls.async_handshake(asio::ssl::stream_base::client, [self](beast::error_code ec) {
        if (ec) return self->FinishConnect(false, "tls: " + ec.message());
        self->StartHandshake();
      });
    } else {
      StartHandshake();
    }
  }

  // Time limits come from the TCP stream's expiry, not from the WebSocket's own timeouts: the
  // latter leave a timer behind after a failed handshake, which keeps the I/O thread busy.
  void StartHandshake() {
    auto self = this->shared_from_this();
    // The stream keeps its callback, so the callback must not keep the client: it runs only
    // inside a read of ours, whose handler holds the client meanwhile.
    ws_->control_callback([this](websocket::frame_type kind, beast::string_view payload) {
      if (kind != websocket::frame_type::pong) return;
      uint64_t id = 0;
      try {
        id = std::stoull(std::string(payload));
      } catch (...) {
        return;
      }
      AnswerPing(id, true);
    });
    const bool v6 = url_.host.find(':') != std::string::npos;
    std::string hostHeader = (v6 ? "[" + url_.host + "]" : url_.host) + ":" + url_.port;
    ws_->async_handshake(hostHeader, url_.target, [self](beast::error_code ec) {
      if (ec) return self->FinishConnect(false, "handshake: " + ec.message());
      beast::get_lowest_layer(*self->ws_).expires_never();
      self->open_ = true;
      self->FinishConnect(true, "");
      self->StartRead();
    });
  }

  void FinishConnect(bool ok, const std::string& error) {
    if (!ok) ReportError(error);
    if (ok && handlers_.onOpen) handlers_.onOpen("open");
    if (connectDone_) {
      connectDone_->set_value(ok);
      connectDone_.reset();
    }
  }

  void StartRead() {
    auto self = this->shared_from_this();
    ws_->async_read(readBuffer_, [self](beast::error_code ec, size_t) {
      if (ec) {
        bool wasOpen = self->open_.exchange(false);
        self->FailPings();
        if (wasOpen && !self->closed_) self->ReportError("read: " + ec.message());
        return;
      }
      std::string text = beast::buffers_to_string(self->readBuffer_.data());
      self->readBuffer_.consume(self->readBuffer_.size());
      if (self->handlers_.onMessage) self->handlers_.onMessage(text);
      // Once closing has begun the close operation reads the rest; a read of ours competing
      // with it can leave both suspended for ever.
      if (!self->closed_) self->StartRead();
    });
  }

  void Enqueue(Outgoing item) {
    queue_.push_back(std::move(item));
    if (!inFlight_) WriteNext();
  }

  // The item being written leaves the queue for inFlight_ and stays there until its write has
  // ended: the write reads the text until then, so a close or a failure that empties the queue
  // drops only the items still waiting.
  void WriteNext() {
    if (queue_.empty() || !open_) return;
    inFlight_.emplace(std::move(queue_.front()));
    queue_.pop_front();
    auto self = this->shared_from_this();
    auto finished = [self](beast::error_code ec, size_t = 0) {
      self->inFlight_.reset();
      if (ec) {
        self->open_ = false;
        self->FailPings();
        self->queue_.clear();
        if (!self->closed_) self->ReportError("write: " + ec.message());
        return;
      }
      self->WriteNext();
    };
    if (auto* text = std::get_if<std::string>(&inFlight_->item)) {
      ws_->text(true);
      ws_->async_write(asio::buffer(*text), finished);
    } else {
      ws_->async_ping(std::get<websocket::ping_data>(inFlight_->item),
                      [finished](beast::error_code ec) { finished(ec); });
    }
  }

  // I/O thread (and the timers of pings run there): each ping is answered once, outside the
  // lock, since an answer may ping again. A pong leaves the deadline timer armed: arming and
  // cancelling a timer per ping costs two kernel calls a round trip.
  void AnswerPing(uint64_t id, bool alive) {
    PendingPing ping;
    {
      std::lock_guard<std::mutex> guard(pingLock_);
      auto it = pings_.find(id);
      if (it == pings_.end()) return;
      ping = std::move(it->second);
      pings_.erase(it);
    }
    if (ping.timed) {  // a ping left unanswered makes the peer a slow one too
      quickPeer_->store(alive && std::chrono::steady_clock::now() - ping.sent < kQuickPeer,
                        std::memory_order_relaxed);
    }
    if (ping.answer) ping.answer(alive);
    pingsInFlight.fetch_sub(1);  // after the answer: what it started is seen before the count drops
  }

  // I/O thread. One timer for every ping in flight, set for the earliest deadline it knows of;
  // only a ping due before that moves it.
  void ArmPingTimer(std::chrono::steady_clock::time_point deadline) {
    if (pingTimerArmed_ && deadline >= pingTimerDue_) return;
    pingTimerArmed_ = true;
    pingTimerDue_ = deadline;
    pingTimer_.expires_at(deadline);  // a wait still pending ends with operation_aborted
    auto self = this->shared_from_this();
    pingTimer_.async_wait([self](beast::error_code ec) {
      if (!ec) self->OnPingTimer();
    });
  }

  void OnPingTimer() {
    pingTimerArmed_ = false;
    const auto now = std::chrono::steady_clock::now();
    std::vector<uint64_t> late;
    std::optional<std::chrono::steady_clock::time_point> next;
    {
      std::lock_guard<std::mutex> guard(pingLock_);
      for (const auto& [id, ping] : pings_) {
        if (!ping.timed) continue;
        if (ping.deadline <= now) {
          late.push_back(id);
        } else if (!next || ping.deadline < *next) {
          next = ping.deadline;
        }
      }
    }
    for (uint64_t id : late) AnswerPing(id, false);
    if (next) ArmPingTimer(*next);
  }

  // I/O thread.
  void FailPings() {
    std::map<uint64_t, PendingPing> failed;
    {
      std::lock_guard<std::mutex> guard(pingLock_);
      failed.swap(pings_);
    }
    pingTimerArmed_ = false;
    pingTimer_.cancel();
    for (auto& [id, ping] : failed) {
      if (ping.answer) ping.answer(false);
      pingsInFlight.fetch_sub(1);
    }
  }

  void StartClose(std::shared_ptr<std::promise<void>> done) {
    resolver_.cancel();
    if (!open_.exchange(false)) {
      beast::error_code ignored;
      beast::get_lowest_layer(*ws_).socket().close(ignored);
      FailPings();
      done->set_value();
      return;
    }
    FailPings();
    queue_.clear();  // the waiting items; one being written ends with its write
    auto self = this->shared_from_this();
    // The closing handshake waits at most a second for the server's answer.
    auto limit = std::make_shared<asio::steady_timer>(io_, std::chrono::seconds(1));
    limit->async_wait([self](beast::error_code ec) {
      if (ec) return;
      beast::error_code ignored;
      beast::get_lowest_layer(*self->ws_).socket().close(ignored);
    });
    ws_->async_close(websocket::close_code::normal, [self, done, limit](beast::error_code) {
      limit->cancel();
      beast::error_code ignored;
      beast::get_lowest_layer(*self->ws_).socket().close(ignored);
      done->set_value();
    });
  }

  void Abort(const std::string& why) {
    resolver_.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(*ws_).socket().close(ignored);
    if (connectDone_) FinishConnect(false, why);
  }

  void ReportError(const std::string& message) {
    if (handlers_.onError) handlers_.onError(message);
  }

  std::shared_ptr<asio::io_context> ioOwner_;
  asio::io_context& io_;
  ParsedUrl url_;
  WebSocketHandlers handlers_;
  WebSocketOptions options_;
  std::shared_ptr<asio::ssl::context> tls_;  // outlives the stream below
  tcp::resolver resolver_;
  std::unique_ptr<Stream> ws_;
  std::thread::id ioThread_;
  std::shared_ptr<std::promise<bool>> connectDone_;
  beast::flat_buffer readBuffer_;
  std::deque<Outgoing> queue_;        // I/O thread only: waiting to be written
  std::optional<Outgoing> inFlight_;  // I/O thread only: being written
  std::atomic<bool> open_{false};
  std::atomic<bool> closed_{false};
  std::atomic<int> posted_{0};  // posted by Post and not yet run
  struct PendingPing {
    std::function<void(bool)> answer;
    // Set on the I/O thread when the ping is queued.
    std::chrono::steady_clock::time_point sent;
    std::chrono::steady_clock::time_point deadline;
    bool timed = false;
  };
  std::shared_ptr<std::atomic<bool>> quickPeer_ = std::make_shared<std::atomic<bool>>(false);
  asio::steady_timer pingTimer_{io_};                // I/O thread only
  bool pingTimerArmed_ = false;                      // I/O thread only
  std::chrono::steady_clock::time_point pingTimerDue_;  // I/O thread only
  std::mutex pingLock_;
  uint64_t pingCounter_ = 0;
  std::map<uint64_t, PendingPing> pings_;
};

// The public object: owns the I/O thread. Destroying it closes the socket and lets the thread
// run out of work; the io_context is shared with the thread, so a handle dropped from the
// thread's own handler is safe too (the thread is then left to finish by itself).
class Handle : public WebSocketClient {
 public:
  Handle(std::shared_ptr<asio::io_context> io, std::shared_ptr<Core> core,
         std::function<void(std::thread::id)> tellThread)
      : io_(std::move(io)), core_(std::move(core)), work_(asio::make_work_guard(*io_)) {
    auto finished = std::make_shared<std::promise<void>>();
    finished_ = finished->get_future();
    thread_ = std::thread([io = io_, quick = core_->QuickPeer(), finished] {
      ServeIo(*io, *quick);
      finished->set_value();
    });
    tellThread(thread_.get_id());
  }
  ~Handle() override {
    core_->Close();
    core_->ForceClose();
    core_.reset();
    work_.reset();
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
      return;
    }
    // Every operation has been cancelled, so the thread runs out of work; should one still
    // hang, stop the loop rather than the caller.
    if (finished_.wait_for(std::chrono::seconds(3)) != std::future_status::ready) io_->stop();
    thread_.join();
  }
  bool Connect() override { return core_->Connect(); }
  bool IsAlive() const override { return core_->IsAlive(); }
  void Send(std::string text) override { core_->Send(std::move(text)); }
  bool Ping(std::chrono::milliseconds wait) override { return core_->Ping(wait); }
  void PingThen(std::chrono::milliseconds wait, std::function<void(bool alive)> answer) override {
    core_->PingThen(wait, std::move(answer));
  }
  void Close() override { core_->Close(); }

 private:
  std::shared_ptr<asio::io_context> io_;
  std::shared_ptr<Core> core_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
  std::future<void> finished_;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// A wss:// client over a TLS context that verifies the peer (web_socket_client_tls.cpp).
std::shared_ptr<WebSocketClient> CreateTlsClient(std::shared_ptr<asio::io_context> io,
                                                 ParsedUrl parsed, WebSocketHandlers handlers,
                                                 const WebSocketOptions& options);

}  // namespace web_socket_detail
}  // namespace rt
