#include "loopback_server.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/buffers_iterator.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "runtime/base/base64.h"
#include "runtime/base/hash.h"

namespace loopback {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Json = nlohmann::ordered_json;

std::string AcceptKey(const std::string& key) {
  std::string joined = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  return rt::Base64Encode(rt::Sha1(rt::AsBytes(joined)));
}

std::string HeaderValue(const std::string& request, const std::string& name) {
  std::string lower = request;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string wanted = "\r\n" + name + ":";
  size_t at = lower.find(wanted);
  if (at == std::string::npos) return "";
  size_t start = at + wanted.size();
  size_t end = request.find("\r\n", start);
  std::string value = request.substr(start, end - start);
  value.erase(0, value.find_first_not_of(" \t"));
  value.erase(value.find_last_not_of(" \t") + 1);
  return value;
}

// An unmasked server frame.
std::string EncodeFrame(uint8_t opcode, std::string_view payload) {
  std::string frame;
  frame += static_cast<char>(0x80 | opcode);
  size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(size);
  } else if (size <= 0xFFFF) {
    frame += static_cast<char>(126);
    frame += static_cast<char>((size >> 8) & 0xFF);
    frame += static_cast<char>(size & 0xFF);
  } else {
    frame += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  }
  frame.append(payload);
  return frame;
}

Answer AnswerFromJson(const Json& j) {
  Answer answer;
  if (j.contains("status")) answer.status = j["status"].get<int64_t>();
  if (j.contains("desc")) {
    answer.desc = j["desc"].is_null() ? std::nullopt
                                      : std::optional<std::string>(j["desc"].get<std::string>());
  }
  if (j.contains("content")) answer.content = j["content"].dump();
  if (j.contains("echoBody")) answer.echoBody = j["echoBody"].get<bool>();
  if (j.contains("delayMs")) answer.delayMs = j["delayMs"].get<int>();
  if (j.contains("drop")) answer.drop = j["drop"].get<bool>();
  if (j.contains("hold")) answer.hold = j["hold"].get<bool>();
  if (j.contains("rawBody")) answer.rawBody = j["rawBody"].get<std::string>();
  return answer;
}

}  // namespace

struct Server::Impl : std::enable_shared_from_this<Server::Impl> {
  struct Connection : std::enable_shared_from_this<Connection> {
    Connection(Impl& server, tcp::socket s) : owner(server), socket(std::move(s)) {}

    Impl& owner;
    tcp::socket socket;
    asio::streambuf input;
    std::deque<std::string> output;
    bool writing = false;
    bool open = false;
    std::string message;  // a fragmented text message being put together

    void Start() {
      auto self = shared_from_this();
      asio::async_read_until(
          socket, input, "\r\n\r\n", [self](boost::system::error_code ec, size_t n) {
            if (ec) return self->Shut();
            std::string request(asio::buffers_begin(self->input.data()),
                                asio::buffers_begin(self->input.data()) + static_cast<long>(n));
            self->input.consume(n);
            self->Handshake(request);
          });
    }

    void Handshake(const std::string& request) {
      std::string key = HeaderValue(request, "sec-websocket-key");
      if (owner.refuse.load() || key.empty()) {
        Write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", true);
        return;
      }
      Write(
          "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Accept: " +
              AcceptKey(key) + "\r\n\r\n",
          false);
      open = true;
      owner.Opened(shared_from_this());
      ReadFrames();
    }

    void ReadFrames() {
      while (ParseOne()) {
      }
      if (!socket.is_open()) return;
      auto self = shared_from_this();
      asio::async_read(socket, input, asio::transfer_at_least(1),
                       [self](boost::system::error_code ec, size_t) {
                         if (ec) return self->Shut();
                         self->ReadFrames();
                       });
    }

    // One complete frame from the input, when there is one.
    bool ParseOne() {
      auto data = input.data();
      std::string bytes(asio::buffers_begin(data), asio::buffers_end(data));
      if (bytes.size() < 2) return false;
      auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
      bool fin = byte(0) & 0x80;
      uint8_t opcode = byte(0) & 0x0F;
      bool masked = byte(1) & 0x80;
      uint64_t size = byte(1) & 0x7F;
      size_t at = 2;
      if (size == 126) {
        if (bytes.size() < 4) return false;
        size = (uint64_t{byte(2)} << 8) | byte(3);
        at = 4;
      } else if (size == 127) {
        if (bytes.size() < 10) return false;
        size = 0;
        for (size_t i = 2; i < 10; ++i) size = (size << 8) | byte(i);
        at = 10;
      }
      uint8_t mask[4] = {0, 0, 0, 0};
      if (masked) {
        if (bytes.size() < at + 4) return false;
        for (int i = 0; i < 4; ++i) mask[i] = byte(at + static_cast<size_t>(i));
        at += 4;
      }
      if (bytes.size() < at + size) return false;
      std::string payload = bytes.substr(at, size);
      for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
      input.consume(at + size);

      switch (opcode) {
        case 0x0:
        case 0x1:
          message += payload;
          if (fin) {
            std::string text = std::move(message);
            message.clear();
            owner.OnText(shared_from_this(), text);
          }
          break;
        case 0x8:
          Write(EncodeFrame(0x8, payload.substr(0, 2)), true);
          break;
        case 0x9:
          owner.OnPing(shared_from_this(), payload);
          break;
        default:
          break;
      }
      return true;
    }

    void Write(std::string bytes, bool closeAfter) {
      output.push_back(std::move(bytes));
      if (closeAfter) output.push_back(std::string());  // an empty entry means: close now
      if (!writing) WriteNext();
    }

    void WriteNext() {
      if (output.empty()) {
        writing = false;
        return;
      }
      if (output.front().empty()) {
        output.clear();
        writing = false;
        Shut();
        return;
      }
      writing = true;
      auto self = shared_from_this();
      asio::async_write(socket, asio::buffer(output.front()),
                        [self](boost::system::error_code ec, size_t) {
                          self->output.pop_front();
                          if (ec) {
                            self->output.clear();
                            self->writing = false;
                            return self->Shut();
                          }
                          self->WriteNext();
                        });
    }

    void Shut() {
      boost::system::error_code ignored;
      if (socket.is_open()) {
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
      }
      if (open) {
        open = false;
        owner.Closed(this);
      }
    }
  };

  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(io)};
  tcp::acceptor acceptor{io};
  std::thread thread;
  std::atomic<uint16_t> port{0};
  std::atomic<bool> refuse{false};

  mutable std::mutex lock;  // everything below
  mutable std::condition_variable changed;
  uint64_t generation = 0;
  std::vector<std::string> frames;
  Answer defaultAnswer;
  std::map<std::string, Answer> answers;
  PongMode pongMode = PongMode::Answer;
  int pongDelayMs = 0;
  int accepted = 0;
  int pings = 0;
  std::vector<std::shared_ptr<Connection>> connections;    // I/O thread only
  std::vector<std::weak_ptr<asio::steady_timer>> delayed;  // I/O thread only
  struct Held {
    std::weak_ptr<Connection> connection;
    std::string frame;
  };
  std::vector<Held> held;
  std::function<void(const std::string&)> observer;

  void Notify() {
    {
      std::lock_guard<std::mutex> guard(lock);
      ++generation;
    }
    changed.notify_all();
  }

  void Accept() {
    auto self = shared_from_this();
    acceptor.async_accept([self](boost::system::error_code ec, tcp::socket socket) {
      if (ec) return;
      std::make_shared<Connection>(*self, std::move(socket))->Start();
      self->Accept();
    });
  }

  void Opened(const std::shared_ptr<Connection>& connection) {
    connections.push_back(connection);
    {
      std::lock_guard<std::mutex> guard(lock);
      ++accepted;
    }
    Notify();
  }

  void Closed(Connection* connection) {
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [&](const auto& c) { return c.get() == connection; }),
                      connections.end());
    Notify();
  }

  void OnPing(const std::shared_ptr<Connection>& connection, const std::string& payload) {
    PongMode mode;
    int delay;
    {
      std::lock_guard<std::mutex> guard(lock);
      ++pings;
      mode = pongMode;
      delay = pongDelayMs;
    }
    Notify();
    if (mode == PongMode::Silent) return;
    std::string pong = EncodeFrame(0xA, payload);
    if (mode == PongMode::Answer) return connection->Write(pong, false);
    SendLater(connection, pong, delay);
  }

  void SendLater(const std::shared_ptr<Connection>& connection, std::string bytes, int delayMs) {
    auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(delayMs));
    std::erase_if(delayed, [](const auto& weak) { return weak.expired(); });
    delayed.push_back(timer);
    std::weak_ptr<Connection> weak = connection;
    timer->async_wait([timer, weak, bytes = std::move(bytes)](boost::system::error_code ec) {
      auto target = weak.lock();
      if (!ec && target && target->socket.is_open()) target->Write(bytes, false);
    });
  }

  void OnText(const std::shared_ptr<Connection>& connection, const std::string& text) {
    Answer answer;
    std::function<void(const std::string&)> watch;
    {
      std::lock_guard<std::mutex> guard(lock);
      watch = observer;
    }
    if (watch) watch(text);
    // The frame is recorded together with its held reply, so that a test that saw the frame
    // also finds the reply held.
    auto record = [&](const std::string* heldReply) {
      {
        std::lock_guard<std::mutex> guard(lock);
        frames.push_back(text);
        if (heldReply) held.push_back({connection, *heldReply});
      }
      Notify();
    };
    std::string reply;
    bool hold = false;
    int delay = 0;
    try {
      Json frame = Json::parse(text);
      if (!frame.is_array() || frame.size() < 3 || !frame[0].is_string()) {
        record(nullptr);
        return;
      }
      std::string uri = frame[0].get<std::string>();
      {
        std::lock_guard<std::mutex> guard(lock);
        auto found = answers.find(uri);
        answer = found != answers.end() ? found->second : defaultAnswer;
      }
      if (answer.drop) {
        record(nullptr);
        return;
      }
      Json header = Json::object();
      if (frame[1].is_object() && frame[1].contains("txNo")) header["txNo"] = frame[1]["txNo"];
      std::string body;
      if (answer.rawBody) {
        body = *answer.rawBody;
      } else {
        Json status = answer.status;
        body = "{\"status\":" + status.dump() +
               ",\"desc\":" + (answer.desc ? Json(*answer.desc).dump() : std::string("null"));
        if (answer.echoBody) {
          body += ",\"content\":" + frame[2].dump();
        } else if (answer.content) {
          body += ",\"content\":" + *answer.content;
        }
        body += "}";
      }
      reply = "[" + Json(uri).dump() + "," + header.dump() + "," + body + "]";
      hold = answer.hold;
      delay = answer.delayMs;
    } catch (const std::exception&) {
      record(nullptr);
      return;  // not JSON: recorded, not answered
    }
    if (hold) {
      record(&reply);
      return;
    }
    record(nullptr);
    if (delay > 0) {
      SendLater(connection, EncodeFrame(0x1, reply), delay);
    } else {
      connection->Write(EncodeFrame(0x1, reply), false);
    }
  }

  void ToAll(std::string text) {
    asio::post(io, [self = shared_from_this(), text = std::move(text)] {
      std::string frame = EncodeFrame(0x1, text);
      for (auto& connection : self->connections) connection->Write(frame, false);
    });
  }
};

Server::Server() : impl_(std::make_shared<Impl>()) {}

Server::~Server() { Stop(); }

bool Server::Start(std::string* error) {
  try {
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->port = impl_->acceptor.local_endpoint().port();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
  return true;
}

void Server::Stop() {
  if (!impl_->thread.joinable()) return;
  asio::post(impl_->io, [impl = impl_] {
    boost::system::error_code ignored;
    impl->acceptor.close(ignored);
    auto connections = impl->connections;
    for (auto& connection : connections) connection->Shut();
    impl->connections.clear();
    // Delayed answers still waiting are abandoned; with nothing left to do the loop ends.
    for (auto& weak : impl->delayed) {
      if (auto timer = weak.lock()) timer->cancel();
    }
    impl->delayed.clear();
  });
  impl_->work.reset();
  impl_->thread.join();
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->held.clear();
}

uint16_t Server::Port() const { return impl_->port.load(); }

std::string Server::Url() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/session"; }

void Server::SetDefaultAnswer(Answer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->defaultAnswer = std::move(answer);
}

void Server::SetAnswer(const std::string& uri, Answer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->answers[uri] = std::move(answer);
}

bool Server::LoadScript(std::string_view json, std::string* error) {
  try {
    Json script = Json::parse(json);
    if (script.contains("default")) SetDefaultAnswer(AnswerFromJson(script["default"]));
    if (script.contains("answers")) {
      for (auto& [uri, answer] : script["answers"].items()) SetAnswer(uri, AnswerFromJson(answer));
    }
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

void Server::Push(const std::string& uri, const std::string& bodyJson) {
  impl_->ToAll("[" + Json(uri).dump() + ",{}," + bodyJson + "]");
}

void Server::SendRaw(const std::string& text) { impl_->ToAll(text); }

size_t Server::ReleaseHeld(bool reverse) {
  std::vector<Impl::Held> release;
  {
    std::lock_guard<std::mutex> guard(impl_->lock);
    release.swap(impl_->held);
  }
  if (reverse) std::reverse(release.begin(), release.end());
  asio::post(impl_->io, [release] {
    for (const auto& item : release) {
      if (auto connection = item.connection.lock()) {
        if (connection->socket.is_open()) connection->Write(EncodeFrame(0x1, item.frame), false);
      }
    }
  });
  return release.size();
}

void Server::SetRefuseConnect(bool refuse) { impl_->refuse = refuse; }

void Server::DropConnections() {
  asio::post(impl_->io, [impl = impl_] {
    auto connections = impl->connections;
    for (auto& connection : connections) connection->Shut();
  });
}

void Server::SetPongMode(PongMode mode, int delayMs) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->pongMode = mode;
  impl_->pongDelayMs = delayMs;
}

std::vector<std::string> Server::Frames() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->frames;
}

size_t Server::FrameCount() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->frames.size();
}

size_t Server::HeldCount() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->held.size();
}

int Server::OpenConnections() const {
  auto count = std::make_shared<std::promise<int>>();
  std::future<int> result = count->get_future();
  asio::post(impl_->io, [impl = impl_, count] {
    count->set_value(static_cast<int>(impl->connections.size()));
  });
  if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return -1;
  return result.get();
}

int Server::AcceptedConnections() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->accepted;
}

int Server::PingsReceived() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->pings;
}

bool Server::WaitUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    uint64_t seen;
    {
      std::lock_guard<std::mutex> guard(impl_->lock);
      seen = impl_->generation;
    }
    if (condition()) return true;
    std::unique_lock<std::mutex> guard(impl_->lock);
    if (!impl_->changed.wait_until(guard, deadline, [&] { return impl_->generation != seen; })) {
      guard.unlock();
      return condition();
    }
  }
}

void Server::SetFrameObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->observer = std::move(observer);
}

}  // namespace loopback
