#pragma once
// A loopback stand-in for the platform service: a WebSocket server on 127.0.0.1 (ephemeral
// port) that speaks the session protocol. Every text frame received is recorded; requests are
// answered per uri from a script ([uri, {"txNo": N}, {"status", "desc", "content"}] with the
// request's own number), and switches let a test refuse connects, drop sockets, stop or delay
// pongs, delay, hold or drop replies, and push frames. Its WebSocket framing is written here by
// hand so that pongs can be withheld, and so that the client is tested against an
// implementation other than its own. Runs on its own I/O thread; every method is thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loopback {

struct Answer {
  int64_t status = 200;
  std::optional<std::string> desc = std::string("Success");  // none writes null
  std::optional<std::string> content;  // JSON text of "content"; none leaves the key out
  bool echoBody = false;               // "content" is the request's body
  int delayMs = 0;                     // answer after this long
  bool drop = false;                   // never answer
  bool hold = false;                   // keep the reply until ReleaseHeld
  std::optional<std::string> rawBody;  // JSON text that replaces the whole reply body
};

enum class PongMode { Answer, Silent, Delay };

class Server {
 public:
  Server();
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool Start(std::string* error = nullptr);
  void Stop();
  uint16_t Port() const;
  std::string Url() const;  // ws://127.0.0.1:PORT/session

  void SetDefaultAnswer(Answer answer);
  void SetAnswer(const std::string& uri, Answer answer);
  // {"default": {answer}, "answers": {"uri": {answer}, ...}} with the members of Answer
  // ("status", "desc", "content" as JSON, "echoBody", "delayMs", "drop", "hold", "rawBody").
  bool LoadScript(std::string_view json, std::string* error = nullptr);

  // To every open socket: a push frame [uri, {}, body] or any text.
  void Push(const std::string& uri, const std::string& bodyJson);
  void SendRaw(const std::string& text);
  // Sends the held replies, in arrival order or reversed; the number sent.
  size_t ReleaseHeld(bool reverse = false);

  void SetRefuseConnect(bool refuse);
  void DropConnections();  // closes every socket abruptly, without a close frame
  void SetPongMode(PongMode mode, int delayMs = 0);

  std::vector<std::string> Frames() const;  // every text frame received, in order
  size_t FrameCount() const;
  size_t HeldCount() const;
  int OpenConnections() const;
  int AcceptedConnections() const;
  int PingsReceived() const;

  // Waits (without polling the clock in a loop) until the condition holds or the time is up;
  // re-checked after every server event.
  bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

  // Called on the server thread for every frame received (the tool prints them).
  void SetFrameObserver(std::function<void(const std::string&)> observer);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace loopback
