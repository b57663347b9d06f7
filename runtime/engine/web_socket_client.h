#pragma once
// A WebSocket client (ws:// and wss://) with its own I/O thread. Connect blocks the caller until
// the socket is open or the attempt failed. Messages and errors are reported on the I/O thread
// (the receive thread); sends from any thread are queued and written in order. Nothing throws.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace rt {

struct WebSocketHandlers {
  std::function<void(const std::string& event)> onOpen;
  std::function<void(const std::string& text)> onMessage;
  std::function<void(const std::string& message)> onError;
};

struct WebSocketOptions {
  bool allowPlain = false;  // plain ws:// only when allowed
  std::chrono::milliseconds connectTimeout{10000};
  std::string caFile;  // extra trust anchors for wss:// (empty: the system's)
};

class WebSocketClient {
 public:
  // None (with the reason in *error) for an address that is not a usable WebSocket URL.
  static std::shared_ptr<WebSocketClient> Create(const std::string& url, WebSocketHandlers handlers,
                                                 const WebSocketOptions& options,
                                                 std::string* error);
  virtual ~WebSocketClient() = default;
  // Pings of every socket in the process whose answer has not run yet (tests wait for quiet).
  static size_t PingsInFlight();

  // Blocks until open (true) or failed (false; the error handler has been told why).
  virtual bool Connect() = 0;
  virtual bool IsAlive() const = 0;
  // Queued; on a socket that is not open the text is dropped and the error handler is told.
  virtual void Send(std::string text) = 0;
  // Sends a ping and blocks until its pong or `wait`; false on time-out or a dead socket.
  virtual bool Ping(std::chrono::milliseconds wait) = 0;
  // The same without blocking: `answer` runs once, on the I/O thread (true on the pong, false
  // after `wait` or when the socket fails), or on the calling thread when the socket is not open.
  // Sends queued by `answer` leave after everything queued before them, the ping included.
  virtual void PingThen(std::chrono::milliseconds wait, std::function<void(bool alive)> answer) = 0;
  // Closes the socket (politely when it can): a text already going out is finished first, the
  // sends still queued are dropped, later sends fail. Blocks briefly.
  virtual void Close() = 0;
};

}  // namespace rt
