// The WebSocket client against small servers of the test's own. One can hold its reads back: a
// client closed while one of its writes is still going out ends that write before its text is
// freed, frees the text once, and closes politely. The other records what arrives: sends made on
// the I/O thread (from a pong's answer) and from other threads leave once each, in the order
// asked, pings included. A client dropped, however its connection ended, leaves nothing of
// itself behind.

#include "runtime/engine/web_socket_client.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// Serves one client at a time on 127.0.0.1: answers its handshake, reads nothing until Release,
// then reads every message until the client's close. Received() lists the sizes of the whole
// messages read, and a 0 for an end other than a close frame.
class HeldReadServer {
 public:
  HeldReadServer() : acceptor_(io_, {asio::ip::address_v4::loopback(), 0}) {
    // A small receive window (which also turns its growth off): a large message cannot be
    // taken by the kernels' buffers while nothing reads.
    acceptor_.set_option(asio::socket_base::receive_buffer_size(4096));
  }
  ~HeldReadServer() {
    if (thread_.joinable()) thread_.join();
  }

  std::string Url() const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
  }

  void ServeOne() {
    released_ = std::promise<void>();
    received_ = std::promise<std::vector<size_t>>();
    thread_ = std::thread([this] {
      std::vector<size_t> sizes;
      try {
        websocket::stream<tcp::socket> ws(acceptor_.accept());
        ws.read_message_max(kLargest);
        ws.accept();
        released_.get_future().wait();
        for (;;) {
          beast::flat_buffer buffer;
          ws.read(buffer);
          sizes.push_back(buffer.size());
        }
      } catch (const beast::system_error& e) {
        if (e.code() != websocket::error::closed) sizes.push_back(0);  // anything but a close
      }
      received_.set_value(sizes);
    });
  }
  void Release() { released_.set_value(); }
  // The sizes of the messages read, once the client has closed.
  std::vector<size_t> Received() {
    auto sizes = received_.get_future();
    EXPECT_EQ(sizes.wait_for(10s), std::future_status::ready) << "the client never closed";
    thread_.join();
    return sizes.get();
  }

  static constexpr size_t kLargest = 64u << 20;

 private:
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
  std::promise<void> released_;
  std::promise<std::vector<size_t>> received_;
};

// Serves one client on 127.0.0.1 and lists, in the order read, its text messages and a "ping"
// for each ping, until the client's close.
class RecordingServer {
 public:
  RecordingServer() : acceptor_(io_, {asio::ip::address_v4::loopback(), 0}) {
    thread_ = std::thread([this] {
      std::vector<std::string> events;
      try {
        websocket::stream<tcp::socket> ws(acceptor_.accept());
        ws.accept();
        ws.control_callback([&events](websocket::frame_type kind, beast::string_view) {
          if (kind == websocket::frame_type::ping) events.emplace_back("ping");
        });
        for (;;) {
          beast::flat_buffer buffer;
          ws.read(buffer);
          events.push_back(beast::buffers_to_string(buffer.data()));
        }
      } catch (const beast::system_error& e) {
        if (e.code() != websocket::error::closed) events.emplace_back("(not a close)");
      }
      received_.set_value(events);
    });
  }
  ~RecordingServer() {
    if (thread_.joinable()) thread_.join();
  }
  std::string Url() const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
  }
  std::vector<std::string> Received() {
    auto events = received_.get_future();
    EXPECT_EQ(events.wait_for(10s), std::future_status::ready) << "the client never closed";
    thread_.join();
    return events.get();
  }

 private:
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
  std::promise<std::vector<std::string>> received_;
};

std::shared_ptr<rt::WebSocketClient> Open(const std::string& url, std::vector<std::string>* errors) {
  rt::WebSocketHandlers handlers;
  handlers.onError = [errors](const std::string& message) { errors->push_back(message); };
  rt::WebSocketOptions options;
  options.allowPlain = true;
  std::string error;
  auto client = rt::WebSocketClient::Create(url, std::move(handlers), options, &error);
  EXPECT_TRUE(client) << error;
  if (client && !client->Connect()) client.reset();
  return client;
}

// Far more than the server's window and the client's largest send buffer together (4 MiB each
// by default), so the write is surely still going out when the close is asked for.
constexpr size_t kHeldText = 16u << 20;

// The close comes while the text is being written and a ping waits behind it. The waiting ping
// fails at once (its answer lets the server read on); the close frame goes out between two
// fragments of the text, whose write then ends, and the server drops the cut message. Before,
// the close dropped the text from under its write, which read freed memory, and the write's end
// destroyed the text a second time.
TEST(WebSocketClientTest, ACloseDuringAWriteEndsTheWriteBeforeItsTextIsFreed) {
  HeldReadServer server;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    server.ServeOne();
    std::vector<std::string> errors;
    auto client = Open(server.Url(), &errors);
    ASSERT_TRUE(client);
    client->Send(std::string(kHeldText, 'x'));
    std::promise<bool> pinged;
    client->PingThen(10s, [&](bool alive) {
      pinged.set_value(alive);
      server.Release();  // on the client's I/O thread, from inside its close
    });
    EXPECT_EQ(rt::WebSocketClient::PingsInFlight(), 1u);
    client->Close();
    auto answer = pinged.get_future();
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(answer.get()) << "the ping queued behind the text is dropped by the close";
    const std::vector<size_t> received = server.Received();  // nothing but a polite close
    EXPECT_LE(received.size(), 1u);
    for (size_t size : received) EXPECT_EQ(size, kHeldText) << "a message is read whole or not at all";
    EXPECT_FALSE(client->IsAlive());
    client.reset();
    EXPECT_EQ(rt::WebSocketClient::PingsInFlight(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// The same race without holding anything back: a short text (long enough to live on the heap)
// and the close right after it, many times. Whichever of the two the I/O thread meets first,
// the text is written once and nothing is freed twice.
TEST(WebSocketClientTest, ACloseRightAfterASendNeverFreesTheTextTwice) {
  HeldReadServer server;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    server.ServeOne();
    server.Release();
    std::vector<std::string> errors;
    auto client = Open(server.Url(), &errors);
    ASSERT_TRUE(client);
    const std::string text(200, static_cast<char>('a' + round % 26));
    client->Send(text);
    client->Send(text);
    client->Close();
    const std::vector<size_t> received = server.Received();
    EXPECT_LE(received.size(), 2u);
    for (size_t size : received) EXPECT_EQ(size, text.size());
    client.reset();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// Each round: a send and a ping from the test's thread; on the pong (the client's I/O thread) a
// send, a second ping and a send asked after it; on the second pong a last send. The sends made
// on the I/O thread start their writes there when nothing of the client's is still queued; the
// send asked after the second ping must still leave after it, and nothing may be lost, doubled
// or reordered.
TEST(WebSocketClientTest, SendsFromAPongsAnswerLeaveOnceEachInTheOrderAsked) {
  RecordingServer server;
  std::vector<std::string> errors;
  auto client = Open(server.Url(), &errors);
  ASSERT_TRUE(client);
  constexpr int kRounds = 50;
  std::vector<std::string> expected;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::string n = std::to_string(round);
    std::promise<std::vector<bool>> done;
    auto answers = std::make_shared<std::vector<bool>>();
    client->Send("asked " + n);
    client->PingThen(10s, [&, n, answers](bool alive) {
      answers->push_back(alive);
      client->Send("on the pong " + n);
      client->PingThen(10s, [&, n, answers](bool again) {
        answers->push_back(again);
        client->Send("on the second pong " + n);
        done.set_value(*answers);
      });
      client->Send("after the second ping " + n);
    });
    auto finished = done.get_future();
    ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(finished.get(), (std::vector<bool>{true, true}));
    for (const char* each : {"asked ", "ping", "on the pong ", "ping", "after the second ping ",
                             "on the second pong "}) {
      expected.push_back(std::string(each) == "ping" ? "ping" : each + n);
    }
  }
  client->Close();
  EXPECT_EQ(server.Received(), expected);
  client.reset();
  EXPECT_EQ(rt::WebSocketClient::PingsInFlight(), 0u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each way a connection can end, then the client dropped: its handlers, and with them everything
// it held (its stream, its I/O context and that context's resolver thread), are freed by the time
// the drop returns. Before, the stream's callback for pongs held the client itself, so every
// client that had connected stayed for good, with a thread of its own.
TEST(WebSocketClientTest, AClientDroppedFreesItselfHoweverItsConnectionEnded) {
  enum class End { ClosedFirst, DroppedOpen, PingedThenDropped, NeverConnected };
  for (End end : {End::ClosedFirst, End::DroppedOpen, End::PingedThenDropped, End::NeverConnected}) {
    SCOPED_TRACE(static_cast<int>(end));
    HeldReadServer server;
    std::string url = server.Url();
    if (end == End::NeverConnected) {
      // A port nobody listens on: the one a closed acceptor had.
      asio::io_context io;
      tcp::acceptor closed(io, {asio::ip::address_v4::loopback(), 0});
      url = "ws://127.0.0.1:" + std::to_string(closed.local_endpoint().port()) + "/";
    } else {
      server.ServeOne();
      server.Release();
    }
    std::vector<std::string> errors;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    rt::WebSocketHandlers handlers;
    handlers.onError = [&errors, held](const std::string& message) { errors.push_back(message); };
    held.reset();
    rt::WebSocketOptions options;
    options.allowPlain = true;
    std::string error;
    auto client = rt::WebSocketClient::Create(url, std::move(handlers), options, &error);
    ASSERT_TRUE(client) << error;
    ASSERT_EQ(client->Connect(), end != End::NeverConnected);
    if (end == End::PingedThenDropped) {
      EXPECT_TRUE(client->Ping(10s));
    }
    if (end == End::ClosedFirst) client->Close();
    client.reset();
    EXPECT_TRUE(watch.expired()) << "the client outlived its last handle";
    EXPECT_EQ(rt::WebSocketClient::PingsInFlight(), 0u);
    if (end != End::NeverConnected) {
      EXPECT_TRUE(server.Received().empty()) << "only the close";
      EXPECT_TRUE(errors.empty()) << errors.front();
    }
  }
}

}  // namespace
