// The loopback server's WebSocket framing over a raw socket: frames however the bytes arrive
// (several in one write, one split across writes, the longer length forms), the answers in
// the order asked, and a frame announcing more bytes than could ever come.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <nlohmann/json.hpp>
#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/loopback_platform_server/loopback_server.h"
#include "build_paths.h"
#include "runtime/base/clock.h"

namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;

// A masked client frame.
std::string ClientFrame(uint8_t opcode, const std::string& payload, bool fin = true) {
  const uint8_t mask[4] = {0x37, 0xFA, 0x21, 0x3D};
  std::string frame;
  frame += static_cast<char>((fin ? 0x80 : 0x00) | opcode);
  const size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(0x80 | size);
  } else if (size <= 0xFFFF) {
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>((size >> 8) & 0xFF);
    frame += static_cast<char>(size & 0xFF);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  }
  for (uint8_t m : mask) frame += static_cast<char>(m);
  for (size_t i = 0; i < size; ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
  return frame;
}

std::string Request(const std::string& uri, int txNo, const std::string& padding = "") {
  return nlohmann::json::array({uri, {{"txNo", txNo}}, {{"pad", padding}}}).dump();
}

struct ServerFrame {
  uint8_t opcode = 0;
  std::string payload;
};

class LoopbackFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    Handshake();
  }

  // Connects socket_ and opens a session on it.
  void Handshake() {
    input_.clear();
    boost::system::error_code ec;
    socket_.connect({asio::ip::make_address("127.0.0.1"), server_.Port()}, ec);
    ASSERT_FALSE(ec) << ec.message();
    timeval limit{5, 0};  // a missing answer fails the test instead of hanging it
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    Write("GET /session HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    while (input_.find("\r\n\r\n") == std::string::npos) ASSERT_TRUE(ReadMore());
    ASSERT_EQ(input_.rfind("HTTP/1.1 101", 0), 0u) << input_;
    input_.erase(0, input_.find("\r\n\r\n") + 4);
  }
  void TearDown() override {
    boost::system::error_code ignored;
    socket_.close(ignored);
    server_.Stop();
  }

  void Write(const std::string& bytes) {
    boost::system::error_code ec;
    asio::write(socket_, asio::buffer(bytes), ec);
    ASSERT_FALSE(ec) << ec.message();
  }

  bool ReadMore() {
    char chunk[4096];
    boost::system::error_code ec;
    size_t n = socket_.read_some(asio::buffer(chunk), ec);
    input_.append(chunk, n);
    return !ec;
  }

  // The next whole frame the server wrote (unmasked, lengths of every form).
  std::optional<ServerFrame> Next() {
    while (true) {
      if (input_.size() >= 2) {
        size_t size = static_cast<uint8_t>(input_[1]) & 0x7F;
        size_t at = 2;
        if (size == 126 && input_.size() >= 4) {
          size = (static_cast<uint8_t>(input_[2]) << 8) | static_cast<uint8_t>(input_[3]);
          at = 4;
        } else if (size == 127 && input_.size() >= 10) {
          size = 0;
          for (size_t i = 2; i < 10; ++i) size = (size << 8) | static_cast<uint8_t>(input_[i]);
          at = 10;
        }
        if (size < 126 || at > 2) {
          if (input_.size() >= at + size) {
            ServerFrame frame{static_cast<uint8_t>(input_[0] & 0x0F), input_.substr(at, size)};
            input_.erase(0, at + size);
            return frame;
          }
        }
      }
      if (!ReadMore()) return std::nullopt;
    }
  }

  // The next frame as JSON, when it is a text frame that reads.
  nlohmann::ordered_json NextReply() {
    std::optional<ServerFrame> frame = Next();
    if (!frame || frame->opcode != 0x1) return nullptr;
    return nlohmann::ordered_json::parse(frame->payload, nullptr, false);
  }

  // A game request under the next transaction number, and the next reply.
  nlohmann::ordered_json Ask(const char* uri, const nlohmann::json& body) {
    Write(ClientFrame(0x1, nlohmann::json::array({uri, {{"txNo", ++tx_}}, body}).dump()));
    return NextReply();
  }
  // The same, passing over the pushes (a login's) that come before the reply to `uri`.
  nlohmann::ordered_json AskPastPushes(const char* uri, const nlohmann::json& body) {
    nlohmann::ordered_json reply = Ask(uri, body);
    while (reply.is_array() && reply[0] != uri) reply = NextReply();
    return reply;
  }
  // The part of that reply at `part` ("" for the whole answer), or null.
  nlohmann::ordered_json AskFor(const char* uri, const nlohmann::json& body, std::initializer_list<const char*> part) {
    nlohmann::ordered_json reply = Ask(uri, body);
    if (!reply.is_array()) return nlohmann::ordered_json();
    nlohmann::ordered_json at = reply[2];
    for (const char* key : part) at = at.is_object() && at.contains(key) ? at[key] : nlohmann::ordered_json();
    return at;
  }

  // The transaction number of the next frame, which must be a text reply.
  int NextReplyTxNo() {
    std::optional<ServerFrame> frame = Next();
    if (!frame || frame->opcode != 0x1) return -1;
    nlohmann::json reply = nlohmann::json::parse(frame->payload, nullptr, false);
    if (!reply.is_array() || reply.size() < 2 || !reply[1].contains("txNo")) return -1;
    return reply[1]["txNo"].get<int>();
  }

  int tx_ = 0;
  loopback::Server server_;
  asio::io_context io_;
  asio::ip::tcp::socket socket_{io_};
  std::string input_;
};

TEST_F(LoopbackFramesTest, FramesAreReadHoweverTheBytesArriveAndAnsweredInOrder) {
  // A ping and two requests in one write: the pong, then both replies, in that order.
  Write(ClientFrame(0x9, "7") + ClientFrame(0x1, Request("test://a", 1)) +
        ClientFrame(0x1, Request("test://b", 2)));
  std::optional<ServerFrame> pong = Next();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->opcode, 0xA);
  EXPECT_EQ(pong->payload, "7");
  EXPECT_EQ(NextReplyTxNo(), 1);
  EXPECT_EQ(NextReplyTxNo(), 2);

  // One request of the 16-bit length form split inside its header, its mask and its payload.
  const std::string medium = ClientFrame(0x1, Request("test://c", 3, std::string(300, 'm')));
  ASSERT_EQ(static_cast<uint8_t>(medium[1]) & 0x7F, 126);
  Write(medium.substr(0, 3));
  Write(medium.substr(3, 3));
  Write(medium.substr(6, 100));
  Write(medium.substr(106));
  EXPECT_EQ(NextReplyTxNo(), 3);

  // The 64-bit length form, and a message in two fragments.
  Write(ClientFrame(0x1, Request("test://d", 4, std::string(70000, 'l'))));
  EXPECT_EQ(NextReplyTxNo(), 4);
  const std::string whole = Request("test://e", 5);
  Write(ClientFrame(0x1, whole.substr(0, 10), false) + ClientFrame(0x0, whole.substr(10)));
  EXPECT_EQ(NextReplyTxNo(), 5);

  std::vector<std::string> frames = server_.Frames();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(nlohmann::json::parse(frames[2])[2]["pad"].get<std::string>().size(), 300u);
  EXPECT_EQ(nlohmann::json::parse(frames[3])[2]["pad"].get<std::string>().size(), 70000u);
  EXPECT_EQ(frames[4], whole);
  std::vector<std::string> wire = server_.WireEvents();
  ASSERT_GE(wire.size(), 2u);
  EXPECT_EQ(wire[0], "ping");
  EXPECT_EQ(wire[1], "pong");
}

// Game replies carry the server's clock as the first member of their content, fresh for every
// request, unless the script gave one; the rest of the content is kept as it stands.
TEST_F(LoopbackFramesTest, GameRepliesAreStampedWithTheClockOfEachAnswer) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"replies": {
      "test://stamped": {"data": {"a": 1, "b": [true, "x"]}},
      "test://own": {"utcNow": 5, "data": {}},
      "test://bare": {}}})"));
  auto clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  int64_t previous = 0;
  for (int tx = 1; tx <= 3; ++tx) {
    const int64_t before = clock();
    Write(ClientFrame(0x1, Request("test://stamped", tx)));
    nlohmann::ordered_json reply = NextReply();
    ASSERT_TRUE(reply.is_array()) << reply.dump();
    EXPECT_EQ(reply[1]["txNo"], tx);
    const nlohmann::ordered_json& content = reply[2]["content"];
    ASSERT_TRUE(content.is_object() && content.size() == 2) << content.dump();
    EXPECT_EQ(content.begin().key(), "utcNow");
    const int64_t stamp = content["utcNow"].get<int64_t>();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, clock());
    EXPECT_GE(stamp, previous);
    previous = stamp;
    EXPECT_EQ(content["data"], nlohmann::ordered_json::parse(R"({"a": 1, "b": [true, "x"]})"));
  }
  Write(ClientFrame(0x1, Request("test://own", 4)));
  nlohmann::ordered_json own = NextReply();
  ASSERT_TRUE(own.is_array());
  EXPECT_EQ(own[2]["content"], nlohmann::ordered_json::parse(R"({"utcNow": 5, "data": {}})"));
  Write(ClientFrame(0x1, Request("test://bare", 5)));
  nlohmann::ordered_json bare = NextReply();
  ASSERT_TRUE(bare.is_array());
  ASSERT_TRUE(bare[2]["content"].is_object());
  EXPECT_EQ(bare[2]["content"].size(), 1u);
  EXPECT_TRUE(bare[2]["content"]["utcNow"].is_number_integer());
}

// The stamp is the server's own clock, the one its records time crops by and its "{now+N}" texts
// read: a clock moved ahead (as a test moves it) moves the stamp with it, so a crop the server
// grew again ripens on the client when the server finds it ripe.
TEST_F(LoopbackFramesTest, GameRepliesAreStampedWithTheServersOwnClock) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"replies": {"test://stamped": {"data": {"at": "{now+0}"}}}})"));
  auto calendar = std::make_shared<rt::ManualClock>(rt::DateTime(2030, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped(calendar);
  const int64_t start = calendar->UtcNow().ToUnixTimeMilliseconds();
  for (int tx = 1; tx <= 2; ++tx) {
    SCOPED_TRACE(tx);
    Write(ClientFrame(0x1, Request("test://stamped", tx)));
    nlohmann::ordered_json reply = NextReply();
    ASSERT_TRUE(reply.is_array()) << reply.dump();
    const int64_t now = start + (tx - 1) * 90000;
    EXPECT_EQ(reply[2]["content"]["utcNow"], now);
    EXPECT_EQ(reply[2]["content"]["data"]["at"], now) << "the texts read the same clock";
    calendar->Advance(rt::TimeSpan::FromSeconds(90));
  }
}

// A reply with cases answers by a field of the request's body, a text, a whole number or a flag,
// or a list by its first entry; any other value, or one no case names, gets the reply's own answer.
TEST_F(LoopbackFramesTest, AReplyChoosesItsCaseByATextANumberOrAFlagOfTheRequest) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"replies": {
      "test://claim": {"data": {"id": 0}, "by": "missionId",
                       "cases": {"2": {"data": {"id": 2}}, "two": {"data": {"id": 22}}, "true": {"data": {"id": 1}}}}}})"));
  const struct {
    nlohmann::json value;
    int answered;
  } cases[] = {{2, 2},        {"two", 22}, {true, 1}, {false, 0}, {3, 0}, {2.5, 0}, {nullptr, 0},
               {{"two", 2}, 22}, {{3, 2}, 0}, {nlohmann::json::array(), 0}};
  int tx = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    Write(ClientFrame(0x1, nlohmann::json::array({"test://claim", {{"txNo", ++tx}}, {{"missionId", c.value}}}).dump()));
    nlohmann::ordered_json reply = NextReply();
    ASSERT_TRUE(reply.is_array()) << reply.dump();
    EXPECT_EQ(reply[2]["content"]["data"]["id"], c.answered);
  }
}

// A reply's "{player}" and "{now+S}" texts are filled wherever they stand among the reply's many
// other texts, next to each other and at its very end; look-alikes stay as written.
TEST_F(LoopbackFramesTest, ThePlayerAndClockTextsAreFilledAmongManyOthers) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"replies": {"test://filled": {"data": {
      "a": ["x", "y", "{player}", "z"], "b": ["{player}", "{player}"], "c": "x{player}", "d": "{player",
      "e": "{now+5}", "f": ["{now-2}", "{now+3}"], "g": "{now+}", "h": "{now+1x}", "i": "{now+1234567890123}",
      "j": "{now", "last": "{player}"}}}})"));
  const auto clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const int64_t before = clock();
  Write(ClientFrame(0x1, Request("test://filled", 1)));
  nlohmann::ordered_json reply = NextReply();
  const int64_t after = clock();
  ASSERT_TRUE(reply.is_array()) << reply.dump();
  const nlohmann::ordered_json& data = reply[2]["content"]["data"];
  const std::string player = "loopback-player-1";
  EXPECT_EQ(data["a"], nlohmann::ordered_json::array({"x", "y", player, "z"}));
  EXPECT_EQ(data["b"], nlohmann::ordered_json::array({player, player}));
  EXPECT_EQ(data["last"], player);
  EXPECT_EQ(data["c"], "x{player}");
  EXPECT_EQ(data["d"], "{player");
  const struct {
    const nlohmann::ordered_json& value;
    int64_t seconds;
  } stamps[] = {{data["e"], 5}, {data["f"][0], -2}, {data["f"][1], 3}};
  for (const auto& stamp : stamps) {
    ASSERT_TRUE(stamp.value.is_number_integer()) << data.dump();
    EXPECT_GE(stamp.value.get<int64_t>(), before + stamp.seconds * 1000);
    EXPECT_LE(stamp.value.get<int64_t>(), after + stamp.seconds * 1000);
  }
  EXPECT_EQ(data["g"], "{now+}");
  EXPECT_EQ(data["h"], "{now+1x}");
  EXPECT_EQ(data["i"], "{now+1234567890123}");
  EXPECT_EQ(data["j"], "{now");
}

// Where the player records are configured, a followed reply is applied as often as the request
// asks, and a heart taken in a friend's home is listed by the next visit there.
TEST_F(LoopbackFramesTest, TheRecordsSeeTheRequestOfAFollowedReplyAndAVisitListsTheHeartsTaken) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"records": {"follow": ["dovrel_game://v1/field/object/craft"],
                                                      "times": {"dovrel_game://v1/field/object/craft": "count"}},
      "replies": {
        "dovrel_game://v1/session/login2": {"data": {"userInfo": {"gameData": {"level": 3, "exp": 40, "gold": 500},
                                                                  "stackItemInventory": {}}}},
        "dovrel_game://v1/field/object/craft": {"data": {"userExp": 45, "money": {"gold": 450}}},
        "dovrel_game://v1/field/heart/harvest": {"data": {"harvestHeartInfo": {"friendId": "juno",
                                                 "friendFieldObjectId": 7101, "heartCnt": 1}}},
        "dovrel_game://v1/social/visit": {"data": {"todayVisitCount": 1, "harvestedFriendHeart": []}}}})"));
  auto ask = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  ask("dovrel_game://v1/session/login2", nlohmann::json::object());
  const nlohmann::ordered_json crafted = ask("dovrel_game://v1/field/object/craft", {{"craftingId", 1}, {"count", 3}});
  EXPECT_EQ(crafted["money"]["gold"], 350) << crafted.dump();
  EXPECT_EQ(crafted["userExp"], 55);
  EXPECT_EQ(ask("dovrel_game://v1/social/visit", {{"targetUserId", "juno"}})["harvestedFriendHeart"],
            nlohmann::ordered_json::array());
  ask("dovrel_game://v1/field/heart/harvest", {{"ownerId", "juno"}, {"fieldObjectId", 7102}});
  const nlohmann::ordered_json hearts = ask("dovrel_game://v1/social/visit", {{"targetUserId", "juno"}})["harvestedFriendHeart"];
  ASSERT_EQ(hearts.size(), 1u) << hearts.dump();
  EXPECT_EQ(hearts[0]["friendFieldObjectId"], 7102) << "the object the request named";
  EXPECT_EQ(ask("dovrel_game://v1/social/visit", {{"targetUserId", "tove"}})["harvestedFriendHeart"],
            nlohmann::ordered_json::array());
}

// The own stall follows the player over a new login: the login's push of the own sales and the
// stall's list both say what the records keep, so a collected sale does not come back.
TEST_F(LoopbackFramesTest, TheLoginsSalesPushAndTheStallsListAreTheKeptSales) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"records": {},
      "replies": {
        "dovrel_game://v1/session/login2": {"data": {"userInfo": {"gameData": {"gold": 500}, "stackItemInventory": {
                                              "601": {"id": 601, "itemId": 1, "grade": 0, "count": 4}}}},
          "pushes": [{"uri": "login/UserMarketSalesGsm", "body": {"sales": [
            {"saleId": "sale-2", "sellerId": "{player}", "state": 2, "itemId": 18, "itemPrice": 100, "itemCount": 1}]}}]},
        "dovrel_game://v1/market/getMySales": {"data": {"userMarketId": 1, "sales": [
            {"saleId": "sale-2", "sellerId": "{player}", "state": 2, "itemId": 18, "itemPrice": 100, "itemCount": 1}]}}}})"));
  auto send = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {}); };
  auto pushedSales = [&] {
    send("dovrel_game://v1/session/login2", nlohmann::json::object());
    nlohmann::ordered_json push = NextReply();
    EXPECT_TRUE(push.is_array() && push[0] == "login/UserMarketSalesGsm") << push.dump();
    return push.is_array() ? push[2]["sales"] : nlohmann::ordered_json();
  };
  ASSERT_EQ(pushedSales().size(), 1u);
  EXPECT_EQ(send("dovrel_game://v1/market/completeSale", {{"saleId", "sale-2"}})["content"]["data"]["money"]["gold"], 590);
  EXPECT_EQ(send("dovrel_game://v1/market/completeSale", {{"saleId", "sale-2"}})["status"], 590014) << "collected once";
  const nlohmann::ordered_json put = send("dovrel_game://v1/market/registerSale",
                                          {{"itemId", 1}, {"itemPrice", 30}, {"itemCount", 2}, {"dressroomItemId", 0}});
  const nlohmann::ordered_json sale = put["content"]["data"]["sale"];
  EXPECT_EQ(sale["itemPrice"], 30) << put.dump();
  const nlohmann::ordered_json listed = send("dovrel_game://v1/market/getMySales", nlohmann::json::object())["content"]["data"]["sales"];
  EXPECT_EQ(listed, nlohmann::ordered_json::array({sale}));
  EXPECT_EQ(pushedSales(), nlohmann::ordered_json::array({sale})) << "the next login's push";
}

namespace {

std::string SampleScript(const char* file) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The sample server remembers what the player wrote of the own profile: the worn title and today's
// words come back in the write's answer, the player's own friend info and every later login, and
// another player's profile keeps its own. The sample replies name the player as the login does:
// the chosen name of an account made here, in the guild's member list and in a guest-book
// entry's JSON text alike.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheProfileWrittenAndNamesThePlayerByTheLoginsName) {
  for (const char* file : {"login_chain.json", "social_replies.json", "account_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) {
    nlohmann::ordered_json reply = AskPastPushes(uri, body);
    return reply.is_array() ? reply[2]["content"]["data"] : nlohmann::ordered_json();
  };
  constexpr const char* kLogin = "dovrel_game://v1/session/login2";
  constexpr const char* kFriend = "dovrel_game://v1/social/getFriendInfo";
  data("session://v2/app/login", {{"playerId", "p-7"}});
  EXPECT_EQ(data(kLogin, nlohmann::json::object())["userInfo"]["profile"]["titleId"], 0);
  nlohmann::ordered_json set = data("dovrel_game://v1/user/profile/set",
      {{"nickname", "Mira"}, {"gender", 1}, {"todayWords", "Rain again"}, {"birthday", 946684800000},
       {"showBirthDay", true}, {"titleId", 7}});
  EXPECT_EQ(set["profile"]["titleId"], 7) << set.dump();
  EXPECT_EQ(set["profile"]["todayWord"], "Rain again");
  EXPECT_EQ(set["profile"]["showBirthday"], true);
  EXPECT_EQ(set["profile"]["playerId"], "p-7");
  nlohmann::ordered_json own = data(kFriend, {{"objectPlayerId", "p-7"}})["friendInfo"];
  EXPECT_EQ(own["profile"]["titleId"], 7) << own.dump();
  EXPECT_EQ(own["profile"]["birthday"], 946684800000);
  EXPECT_EQ(own["briefProfile"]["todayWord"], "Rain again");
  EXPECT_FALSE(own["briefProfile"].contains("titleId")) << "a brief profile carries no title";
  nlohmann::ordered_json juno = data(kFriend, {{"objectPlayerId", "loopback-friend-1"}})["friendInfo"];
  EXPECT_EQ(juno["profile"]["nickname"], "Juno");
  EXPECT_EQ(juno["profile"]["titleId"], 6) << "another player's profile keeps her own title, not the player's";
  nlohmann::ordered_json again = data(kLogin, nlohmann::json::object())["userInfo"]["profile"];
  EXPECT_EQ(again["titleId"], 7) << "the title is still worn";
  EXPECT_EQ(again["todayWord"], "Rain again");

  // A new account: its chosen name, as the login gives it, is the one every reply names.
  data("session://v2/app/login", {{"playerId", "p-8"}});
  data("dovrel_game://v1/user/create", {{"nickname", "Rowan \"R\""}, {"characterId", 200}});
  nlohmann::ordered_json login = data(kLogin, nlohmann::json::object())["userInfo"];
  EXPECT_EQ(login["profile"]["nickname"], "Rowan \"R\"");
  EXPECT_EQ(login["profile"]["titleId"], 0) << "another player's writes are not this one's";
  nlohmann::ordered_json members = data("dovrel_game://v1/guild/member/get", {{"guildId", "guild-1"}})["guildMemberList"];
  ASSERT_EQ(members.size(), 2u) << members.dump();
  EXPECT_EQ(members[1]["playerId"], "p-8");
  EXPECT_EQ(members[1]["profile"]["nickname"], "Rowan \"R\"");
  nlohmann::ordered_json notice = data("dovrel_social://v1/guestbook/getGuestNotice", nlohmann::json::object())["guestBook"];
  EXPECT_EQ(notice["nickname"], "Rowan \"R\"");
  nlohmann::ordered_json inner = nlohmann::ordered_json::parse(notice["content"].get<std::string>(), nullptr, false);
  ASSERT_TRUE(inner.is_object()) << notice["content"];
  EXPECT_EQ(inner["nickName"], "Rowan \"R\"");
  // A nickname change renames the player from then on, the next login too.
  data("dovrel_game://v1/user/change/nickname", {{"nickname", "Wren"}});
  EXPECT_EQ(data("dovrel_game://v1/guild/member/get", {{"guildId", "guild-1"}})["guildMemberList"][1]["profile"]["nickname"], "Wren");
  nlohmann::ordered_json renamed = data(kLogin, nlohmann::json::object())["userInfo"];
  EXPECT_EQ(renamed["profile"]["nickname"], "Wren");
  EXPECT_EQ(renamed["guildMember"]["profile"]["nickname"], "Wren");
}

// The friend list's relations name the players the login pushed as the player's friends: one the
// login counts as followed is in the list too, so the list and its count match the login's.
TEST_F(LoopbackFramesTest, TheSampleRelationsFollowThePlayersTheLoginPushesAsFriends) {
  for (const char* file : {"login_chain.json", "social_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  Write(ClientFrame(0x1, nlohmann::json::array({"dovrel_game://v1/session/login2", {{"txNo", 1}},
                                                nlohmann::json::object()}).dump()));
  std::set<std::string> pushed;
  bool found = false;
  for (nlohmann::ordered_json frame = NextReply(); frame.is_array() && !found; frame = NextReply()) {
    if (frame[0] != "login/FriendInfosGsm") continue;
    found = true;
    for (const auto& info : frame[2]["friendInfos"]) pushed.insert(info["briefProfile"]["playerId"].get<std::string>());
  }
  ASSERT_TRUE(found) << "the login pushes the friends";
  constexpr const char* kRelations = "dovrel_game://v1/social/getRelations";
  Write(ClientFrame(0x1, nlohmann::json::array({kRelations, {{"txNo", 2}}, nlohmann::json::object()}).dump()));
  nlohmann::ordered_json reply = NextReply();
  while (reply.is_array() && reply[0] != kRelations) reply = NextReply();  // the login's last pushes
  ASSERT_TRUE(reply.is_array());
  std::set<std::string> related;
  for (const auto& info : reply[2]["content"]["data"]["followInfos"])
    related.insert(info["briefProfile"]["playerId"].get<std::string>());
  EXPECT_FALSE(pushed.empty());
  EXPECT_EQ(related, pushed);
}

// Another player's profile counts the relation the player has with her: a friend and a player
// the player follows each have the player among their followers (a friend among her following
// too), so the profile never shows them followed by nobody.
TEST_F(LoopbackFramesTest, TheSampleProfilesOfOtherPlayersCountThePlayerAmongTheirFollowers) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("social_replies.json")));
  const struct {
    const char* id;
    int relation;  // as the reply says: 2 friend, 1 followed by the player
  } players[] = {{"loopback-friend-1", 2}, {"loopback-player-2", 1}};
  int tx = 0;
  for (const auto& player : players) {
    SCOPED_TRACE(player.id);
    Write(ClientFrame(0x1, nlohmann::json::array({"dovrel_game://v1/social/getFriendInfo", {{"txNo", ++tx}},
                                                  {{"objectPlayerId", player.id}}}).dump()));
    nlohmann::ordered_json reply = NextReply();
    ASSERT_TRUE(reply.is_array()) << reply;
    const nlohmann::ordered_json social = reply[2]["content"]["data"]["friendInfo"]["socialInfo"];
    ASSERT_EQ(social.value("relationType", -1), player.relation) << social.dump();
    ASSERT_TRUE(social.contains("counts") && social["counts"].is_object()) << social.dump();
    const nlohmann::ordered_json& n = social["counts"];
    const int friends = n.value("friendCount", 0);
    EXPECT_GE(n.value("followedCount", 0) + friends, 1) << "the player follows her";
    if (player.relation == 2) {
      EXPECT_GE(friends, 1) << "she follows the player back";
    }
  }
}

TEST_F(LoopbackFramesTest, TheSampleNicknameCheckAnswersTheNameItChecked) {
  for (const char* script : {"account_replies.json", "new_player.json"}) {
    SCOPED_TRACE(script);
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(script)));
    int tx = 0;
    for (const char* name : {"Rowan", "Ro \"Ro\" \\ ok", "Mira"}) {
      SCOPED_TRACE(name);
      Write(ClientFrame(0x1, nlohmann::json::array({"dovrel_game://v1/user/profile/checkNickname",
                                                    {{"txNo", ++tx}}, {{"nickname", name}}}).dump()));
      nlohmann::ordered_json reply = NextReply();
      ASSERT_TRUE(reply.is_array()) << reply;
      EXPECT_EQ(reply[2]["content"]["data"]["nickname"], name) << reply.dump();
      EXPECT_EQ(reply[2]["content"]["data"]["errorCode"], 0);
    }
  }
}

// A player who has just made her account wears the looks she chose: the new player's login gives
// her the sample's clothes and hair to keep, worn by nobody (worn, the sample's short hair and
// striped shirt replaced the chosen hair colour and clothes at home).
TEST_F(LoopbackFramesTest, TheNewPlayersLoginWearsNothingOfTheSamplesDressroom) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("new_player.json")));
  // The first login finds no account; the one after the account is made answers the player.
  AskFor("dovrel_game://v1/session/login2", nlohmann::json::object(), {});
  nlohmann::ordered_json login = AskFor("dovrel_game://v1/session/login2", nlohmann::json::object(), {"content", "data"});
  ASSERT_TRUE(login.contains("userInfo"));
  const nlohmann::ordered_json& items = login["userInfo"]["dressroomItems"];
  ASSERT_FALSE(items.empty());
  for (const auto& [id, item] : items.items()) {
    EXPECT_FALSE(item.value("isEquip", false)) << "item " << id << " is worn";
    EXPECT_EQ(item.value("avatarId", 0), 0) << "item " << id;
  }
}

// The sample pet care answers the pet asked: each pet fed together gets its own record, in the
// order asked (a pet the sample lacks gets none), and an evolution, a play or a rename answers the
// pet it names; a rename uses up the free one.
TEST_F(LoopbackFramesTest, TheSamplePetCareAnswersEveryPetAsked) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("homelife_replies.json")));
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
  const struct {
    std::vector<int64_t> asked;
    std::vector<int64_t> answered;
  } feeds[] = {{{9003, 9001, 9005}, {9003, 9001, 9005}}, {{9004}, {9004}}, {{9001, 9999, 9004}, {9001, 9004}}};
  for (const auto& feed : feeds) {
    SCOPED_TRACE(nlohmann::json(feed.asked).dump());
    nlohmann::ordered_json fed = data("dovrel_game://v1/pet/giveFoods",
        {{"petUids", feed.asked}, {"foodItemId", 15}, {"foodItemCliCnt", 5}});
    ASSERT_TRUE(fed["changedUserPetInfo"].is_array()) << fed.dump();
    std::vector<int64_t> uids;
    for (const auto& pet : fed["changedUserPetInfo"]) {
      uids.push_back(pet["petUid"].get<int64_t>());
      EXPECT_GE(pet["foodExpireTime"].get<int64_t>(), before) << pet.dump();
    }
    EXPECT_EQ(uids, feed.answered) << fed.dump();
    EXPECT_EQ(fed["stackItemInventory"]["updated"]["615"]["count"], 4);
  }
  const char* named[] = {"dovrel_game://v1/pet/evolve", "dovrel_game://v1/pet/doDefaultAction",
                         "dovrel_game://v1/pet/changeName"};
  for (const char* uri : named) {
    for (int64_t uid : {9001, 9003, 9004, 9005}) {
      SCOPED_TRACE(std::string(uri) + " " + std::to_string(uid));
      nlohmann::ordered_json pet =
          data(uri, {{"petUid", uid}, {"nextEvId", 2}, {"foodPresetId", 1}, {"isFree", true}, {"petName", "Bun"}})
              ["changedUserPetInfo"];
      EXPECT_EQ(pet["petUid"], uid) << pet.dump();
      if (std::string(uri).ends_with("changeName")) {
        EXPECT_EQ(pet["petName"], "Bun");
        EXPECT_GE(pet["freeChangeNameTime"].get<int64_t>(), before) << "the next rename is paid";
      }
    }
  }
}

// The item shop sells a furniture set only between its start and end (seconds): the sample sets
// are on sale from before the server's answer until well after it.
TEST_F(LoopbackFramesTest, TheSampleShopsSetsAreOnSaleWhenTheServerAnswers) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("commerce_replies.json")));
  const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
  nlohmann::ordered_json sets =
      AskFor("dovrel_game://v1/shop/get/setgoods", nlohmann::json::object(), {"content", "data", "shopSetInfos"});
  ASSERT_TRUE(sets.is_array() && !sets.empty()) << sets.dump();
  for (const auto& set : sets) {
    SCOPED_TRACE(set.dump());
    ASSERT_TRUE(set.contains("startDate") && set["startDate"].is_number());
    ASSERT_TRUE(set.contains("endDate") && set["endDate"].is_number());
    EXPECT_LE(set["startDate"].get<int64_t>(), now);
    EXPECT_GT(set["endDate"].get<int64_t>(), now + 86400) << "on sale for a day of play at least";
  }
}

// A reply's "{request.MEMBER}" texts become that member of the request's body as it came, of
// whatever kind; a member the request lacks, and look-alikes, stay as written.
TEST_F(LoopbackFramesTest, ARequestsMembersAreFilledIntoItsReply) {
  ASSERT_TRUE(server_.LoadGameReplies(R"({"replies": {"test://echo": {"data": {
      "text": "{request.text}", "n": "{request.n}", "obj": ["{request.obj}", "{request.text}"],
      "missing": "{request.none}", "inside": "x{request.text}", "empty": "{request.}", "open": "{request.text",
      "player": "{player}"}}}})"));
  const nlohmann::json body = {{"text", "Say \"hi\" \\ {player} {now+5}"}, {"n", 7}, {"obj", {{"a", 1}}}};
  Write(ClientFrame(0x1, nlohmann::json::array({"test://echo", {{"txNo", 1}}, body}).dump()));
  nlohmann::ordered_json reply = NextReply();
  ASSERT_TRUE(reply.is_array()) << reply.dump();
  const nlohmann::ordered_json& data = reply[2]["content"]["data"];
  EXPECT_EQ(data["text"], body["text"]) << data.dump();
  EXPECT_EQ(data["n"], 7);
  EXPECT_EQ(data["obj"], nlohmann::ordered_json::parse(R"([{"a": 1}, "Say \"hi\" \\ {player} {now+5}"])"));
  EXPECT_EQ(data["missing"], "{request.none}");
  EXPECT_EQ(data["inside"], "x{request.text}");
  EXPECT_EQ(data["empty"], "{request.}");
  EXPECT_EQ(data["open"], "{request.text");
  EXPECT_EQ(data["player"], "loopback-player-1");
}

// The sample social replies answer for the player a relation request names and with what the
// player wrote: a follow adds the player followed, a search finds the name searched, and a
// guest-book entry, its reply, an article and a comment come back as written, for the book, entry
// or article they name, written now.
TEST_F(LoopbackFramesTest, TheSampleSocialRepliesAnswerTheRequestsPlayerAndText) {
  for (const char* file : {"login_chain.json", "social_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  const struct {
    const char* id;
    const char* nickname;
  } follows[] = {{"loopback-friend-1", "Juno"}, {"loopback-player-9", "Rook"}, {"loopback-player-2", "Tove"}};
  for (const auto& f : follows) {
    SCOPED_TRACE(f.id);
    nlohmann::ordered_json info = data("dovrel_game://v1/social/follow", {{"objectPlayerId", f.id}})["friendInfo"];
    EXPECT_EQ(info["profile"]["playerId"], f.id) << info.dump();
    EXPECT_EQ(info["profile"]["nickname"], f.nickname);
    EXPECT_EQ(info["briefProfile"]["playerId"], f.id);
  }
  const struct {
    const char* name;
    std::vector<std::string> found;
  } searches[] = {{"Juno", {"loopback-friend-1"}}, {"Tove", {"loopback-player-2"}}, {"Nobody", {}}};
  for (const auto& search : searches) {
    SCOPED_TRACE(search.name);
    std::vector<std::string> found;
    nlohmann::ordered_json answer = data("dovrel_game://v1/social/searchFriend", {{"nickname", search.name}});
    for (const auto& p : answer["userProfiles"])
      found.push_back(p["playerId"].get<std::string>());
    EXPECT_EQ(found, search.found);
  }

  const auto clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  const int64_t before = clock();
  const std::string body = R"({"userId":"loopback-player-1","nickName":"Mira","level":12,"content":"Hello guests"})";
  nlohmann::ordered_json entry = data("dovrel_game://v1/timeline/writeGuestBook",
      {{"hostId", "loopback-friend-1"}, {"content", body}, {"type", "GENERAL"}})["guestBook"];
  EXPECT_EQ(entry["content"], body) << entry.dump();
  EXPECT_EQ(entry["hostId"], "loopback-friend-1");
  EXPECT_EQ(entry["type"], 0);
  EXPECT_GE(entry["regTime"].get<int64_t>(), before);
  nlohmann::ordered_json notice = data("dovrel_game://v1/timeline/writeGuestBook",
      {{"hostId", "loopback-player-1"}, {"content", body}, {"type", "NOTICE"}})["guestBook"];
  EXPECT_EQ(notice["type"], 2) << "a notice is written as the book's notice";
  EXPECT_EQ(notice["hostId"], "loopback-player-1");
  nlohmann::ordered_json edited = data("dovrel_social://v1/guestbook/modifyGuestBook",
      {{"guestBookId", "gb-7"}, {"content", body}})["guestBook"];
  EXPECT_EQ(edited["guestBookId"], "gb-7");
  EXPECT_EQ(edited["content"], body);
  EXPECT_EQ(edited["type"], 0);
  nlohmann::ordered_json editedNotice = data("dovrel_social://v1/guestbook/modifyGuestBook",
      {{"guestBookId", "gb-notice"}, {"content", body}})["guestBook"];
  EXPECT_EQ(editedNotice["type"], 2) << "the notice edited stays the notice";
  EXPECT_EQ(editedNotice["content"], body);
  for (const char* uri : {"dovrel_social://v1/guestbook/writeGuestBookComment", "dovrel_social://v1/guestbook/modifyGuestBookComment"}) {
    SCOPED_TRACE(uri);
    nlohmann::ordered_json answered = data(uri, {{"guestBookId", "gb-2"}, {"comment", body}})["guestBook"];
    EXPECT_EQ(answered["guestBookId"], "gb-2") << "the reply is on the entry answered";
    EXPECT_EQ(answered["comment"], body);
    EXPECT_GE(answered["commentTime"].get<int64_t>(), before);
  }
  nlohmann::ordered_json article = data("dovrel_game://v1/timeline/writeUserArticle",
      {{"nickname", "Mira"}, {"level", 12}, {"content", "Sunny day"}, {"openLevel", 0}, {"lang", "ko"}})["article"];
  EXPECT_EQ(article["content"], "Sunny day") << article.dump();
  EXPECT_GE(article["regTime"].get<int64_t>(), before);
  EXPECT_EQ(article["loveCount"], 0) << "nobody loved an article just written";
  EXPECT_EQ(article["commentCount"], 0);
  nlohmann::ordered_json comment = data("dovrel_social://v1/timeline/comment/writeComment",
      {{"articleId", "art-2"}, {"content", "Nice one"}})["comment"];
  EXPECT_EQ(comment["articleId"], "art-2");
  EXPECT_EQ(comment["content"], "Nice one");
  EXPECT_GE(comment["regTime"].get<int64_t>(), before);
}

// A timeline comment written here is kept: the first page of its article's comments lists it
// after that article's scripted ones (another article's scripted comments are not listed there)
// and counts it, under a number of its own, until it is deleted.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheTimelineCommentsWritten) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("social_replies.json")));
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  constexpr const char* kList = "dovrel_social://v1/timeline/comment/getComments";
  auto listed = [&](const char* article, int offset) {
    nlohmann::ordered_json page = data(kList, {{"articleId", article}, {"offset", offset}, {"limit", 20}});
    std::vector<std::string> texts;
    for (const auto& c : page["comments"]) texts.push_back(c["content"].get<std::string>() + "@" + c["articleId"].get<std::string>());
    return std::make_pair(texts, page["commentCount"].get<int64_t>());
  };
  using Page = std::pair<std::vector<std::string>, int64_t>;
  EXPECT_EQ(listed("art-3", 0), (Page{{}, 0})) << "a new article has no comments yet";
  const int64_t no = data("dovrel_social://v1/timeline/comment/writeComment",
                          {{"articleId", "art-3"}, {"content", "Nice one"}})["comment"]["commentNo"].get<int64_t>();
  data("dovrel_social://v1/timeline/comment/writeComment", {{"articleId", "art-1"}, {"content", "Me too"}});
  const int64_t again = data("dovrel_social://v1/timeline/comment/writeComment",
                             {{"articleId", "art-3"}, {"content", "Again"}})["comment"]["commentNo"].get<int64_t>();
  EXPECT_NE(no, again) << "two comments of one article are told apart";
  EXPECT_EQ(listed("art-3", 0), (Page{{"Nice one@art-3", "Again@art-3"}, 2}));
  EXPECT_EQ(listed("art-3", 20), (Page{{}, 2})) << "a later page lists none again";
  EXPECT_EQ(listed("art-1", 0), (Page{{"Lovely!@art-1", "So orange@art-1", "Me too@art-1"}, 3}));
  data("dovrel_social://v1/timeline/comment/deleteComment", {{"articleId", "art-3"}, {"commentNo", no}});
  EXPECT_EQ(listed("art-3", 0), (Page{{"Again@art-3"}, 1}));
  EXPECT_EQ(listed("art-1", 0).second, 3) << "the other article keeps its own";
}

// A guild-board comment written here is kept as the timeline's are, written now: its board's first
// page lists it after the scripted ones and counts it, and it is gone once deleted.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheGuildBoardCommentsWritten) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("social_replies.json")));
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  auto listed = [&](const char* board, int offset) {
    nlohmann::ordered_json page = data("dovrel_game://v1/guildboard/comment/getComments",
                                       {{"guildBoardId", board}, {"offset", offset}, {"limit", 20}});
    std::vector<std::string> texts;
    for (const auto& c : page["comments"]) texts.push_back(c["content"].get<std::string>() + "@" + c["articleId"].get<std::string>());
    return std::make_pair(texts, page["commentCount"].get<int64_t>());
  };
  using Page = std::pair<std::vector<std::string>, int64_t>;
  EXPECT_EQ(listed("gb-board-1", 0), (Page{{"See you there@gb-board-1"}, 1}));
  const int64_t before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const nlohmann::ordered_json written = data("dovrel_game://v1/guildBoard/comment/writeComment",
                                              {{"guildBoardId", "gb-board-1"}, {"content", "Count me in"}})["comment"];
  ASSERT_TRUE(written["regTime"].is_number_integer()) << written.dump();
  EXPECT_GE(written["regTime"].get<int64_t>(), before) << "a comment written now";
  EXPECT_EQ(listed("gb-board-1", 0), (Page{{"See you there@gb-board-1", "Count me in@gb-board-1"}, 2}));
  EXPECT_EQ(listed("gb-board-1", 20), (Page{{}, 2})) << "a later page lists none";
  data("dovrel_game://v1/guildboard/comment/deleteComment",
       {{"guildBoardId", "gb-board-1"}, {"commentNo", written["commentNo"]}});
  EXPECT_EQ(listed("gb-board-1", 0), (Page{{"See you there@gb-board-1"}, 1}));
}

// What the player writes of the guest book, the timeline and gifts is kept while the server runs:
// an entry written is listed first in its host's book (not in another's) under an id of its own, a
// reply or an edit stays on its entry, a removed entry is gone and so is an emptied book's; an
// article written leads the feed and the player's own page and is fetched as written; a gift sent
// is listed among the sent gifts.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheGuestBookTimelineAndGiftsWritten) {
  for (const char* file : {"login_chain.json", "social_replies.json", "commerce_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  // A book's first page as "id:text:reply".
  auto book = [&](const char* host, int offset) {
    std::vector<std::string> rows;
    nlohmann::ordered_json page =
        data("dovrel_social://v1/guestbook/getGuestBooks", {{"hostId", host}, {"offset", offset}, {"limit", 20}});
    for (const auto& e : page["guestBooks"]) {
      const std::string content = e["content"].get<std::string>();
      const std::string comment = e["comment"].get<std::string>();
      rows.push_back(e["guestBookId"].get<std::string>() + ":" + (content.size() > 12 ? "scripted" : content) + ":" +
                     (comment.size() > 12 ? "scripted" : comment));
    }
    return rows;
  };
  using Rows = std::vector<std::string>;
  auto write = [&](const char* host, const char* text) {
    return data("dovrel_game://v1/timeline/writeGuestBook", {{"hostId", host}, {"content", text}, {"type", "GENERAL"}})
        ["guestBook"]["guestBookId"].get<std::string>();
  };
  auto notice = [&](const char* host) {
    return data("dovrel_social://v1/guestbook/getGuestNotice", {{"hostId", host}})["guestBook"]["guestBookId"]
        .get<std::string>();
  };
  EXPECT_EQ(notice("loopback-friend-1"), "gb-jnotice") << "each book has its owner's notice";
  EXPECT_EQ(notice("loopback-player-1"), "gb-notice");
  const std::string first = write("loopback-friend-1", "Hi Juno");
  const std::string second = write("loopback-friend-1", "Again");
  EXPECT_NE(first, second) << "two entries are told apart";
  write("loopback-player-2", "Hi Tove");
  data("dovrel_game://v1/timeline/writeGuestBook", {{"hostId", "loopback-friend-1"}, {"content", "n"}, {"type", "NOTICE"}});
  EXPECT_EQ(book("loopback-friend-1", 0), (Rows{second + ":Again:", first + ":Hi Juno:", "gb-j1:scripted:scripted"}))
      << "Juno's book has her own scripted entry, the player's with her reply";
  EXPECT_EQ(book("loopback-friend-1", 20), Rows{}) << "a later page lists none";
  data("dovrel_social://v1/guestbook/writeGuestBookComment", {{"guestBookId", "gb-1"}, {"comment", "Thanks!"}});
  data("dovrel_social://v1/guestbook/writeGuestBookComment", {{"guestBookId", first}, {"comment", "Hello"}});
  data("dovrel_social://v1/guestbook/modifyGuestBook", {{"guestBookId", first}, {"content", "Hi!"}});
  data("dovrel_social://v1/guestbook/removeGuestBook", {{"guestBookId", second}});
  EXPECT_EQ(book("loopback-friend-1", 0), (Rows{first + ":Hi!:Hello", "gb-j1:scripted:scripted"}));
  EXPECT_EQ(book("loopback-player-1", 0), (Rows{"gb-1:scripted:Thanks!"})) << "the reply stays on the scripted entry";
  data("dovrel_social://v1/guestbook/removeGuestBookComment", {{"guestBookId", "gb-1"}});
  EXPECT_EQ(book("loopback-player-1", 0), (Rows{"gb-1:scripted:"}));
  // A book emptied from an entry loses it and every older entry, scripted or written; one written
  // since stays, and no other book changes.
  const std::string later = write("loopback-friend-1", "Later");
  data("dovrel_social://v1/guestbook/removeAllGuestBook", {{"guestBookId", first}});
  EXPECT_EQ(book("loopback-friend-1", 0), (Rows{later + ":Later:"}));
  data("dovrel_social://v1/guestbook/removeAllGuestBook", {{"guestBookId", "gb-1"}});
  EXPECT_EQ(book("loopback-player-1", 0), Rows{}) << "the player's own book, emptied";
  ASSERT_EQ(book("loopback-player-2", 0).size(), 1u) << "Tove's book keeps the entry written there";

  const nlohmann::ordered_json written = data("dovrel_game://v1/timeline/writeUserArticle",
      {{"nickname", "Mira"}, {"level", 12}, {"content", "Sunny day"}, {"openLevel", 0}, {"lang", "ko"}})["article"];
  const std::string article = written["articleId"];
  EXPECT_NE(article, "art-3") << "a new article is not the scripted one of the player's page";
  auto ids = [&](const char* uri, const nlohmann::json& body) {
    std::vector<std::string> listed;
    const nlohmann::ordered_json page = data(uri, body);
    for (const auto& id : page["articleIds"]) listed.push_back(id.get<std::string>());
    return listed;
  };
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIds", {{"readerId", "loopback-player-1"}, {"offset", 0}}),
            (Rows{article, "art-2", "art-1"}));
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIdsOfAuthor", {{"authorId", written["authorId"]}, {"offset", 0}}),
            (Rows{article, "art-3"}));
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIdsOfAuthor", {{"authorId", "loopback-friend-9"}, {"offset", 0}}),
            (Rows{"art-3"})) << "another's page lists the script's only";
  nlohmann::ordered_json fetched = data("dovrel_social://v1/timeline/article/getArticles", {{"articleIds", {article, "art-2"}}});
  ASSERT_FALSE(fetched["articles"].empty());
  EXPECT_EQ(fetched["articles"][0]["articleId"], article);
  EXPECT_EQ(fetched["articles"][0]["content"], "Sunny day");
  EXPECT_EQ(data("dovrel_social://v1/timeline/article/getArticle", {{"articleId", article}})["article"]["content"], "Sunny day");
  data("dovrel_social://v1/timeline/article/removeArticle", {{"articleId", article}});
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIds", {{"offset", 0}}), (Rows{"art-2", "art-1"}));

  EXPECT_TRUE(data("dovrel_game://v1/shop/get/presentHistories", {{"offset", 0}, {"limit", 20}})["histories"].empty());
  data("dovrel_game://v1/shop/buy/present", {{"presentShopId", 2}, {"receiverId", "loopback-friend-1"}, {"presentMessage", "For you"}});
  nlohmann::ordered_json sent = data("dovrel_game://v1/shop/get/presentHistories", {{"offset", 0}, {"limit", 20}});
  ASSERT_EQ(sent["histories"].size(), 1u) << sent.dump();
  EXPECT_EQ(sent["histories"][0]["receiverId"], "loopback-friend-1");
  EXPECT_EQ(sent["histories"][0]["presentShopId"], 2);
  EXPECT_EQ(sent["histories"][0]["message"], "For you");
  EXPECT_EQ(sent["receiverProfileInfo"]["loopback-friend-1"]["nickname"], "Juno");
}

// A love of an article is kept while the server runs, and so is taking it back: the feed's bodies,
// the article fetched alone and its lovers' count show the count and the player's own love as she
// left them, on a scripted article and on one she wrote alike (whose lovers are not the script's);
// another article keeps its own.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheArticlesLovedAndUnloved) {
  for (const char* file : {"login_chain.json", "social_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  const std::string mine = data("dovrel_game://v1/timeline/writeUserArticle",
      {{"nickname", "Mira"}, {"level", 12}, {"content", "Sunny day"}, {"openLevel", 0}, {"lang", "ko"}})["article"]["articleId"];
  auto love = [&](const std::string& id, bool add) {
    data("dovrel_social://v1/timeline/article/preferArticle", {{"articleId", id}, {"addOrSubtract", add}});
  };
  // "count/own love" of each way the client reads an article.
  auto shown = [&](const std::string& id) {
    std::vector<std::string> seen;
    auto row = [](const nlohmann::ordered_json& a) {
      return std::to_string(a["loveCount"].get<int64_t>()) + "/" + std::to_string(a["preferenceType"].get<int64_t>());
    };
    const nlohmann::ordered_json page = data("dovrel_social://v1/timeline/article/getArticles", {{"articleIds", {id, "art-2"}}});
    for (const auto& a : page["articles"])
      seen.push_back(a["articleId"].get<std::string>() + ":" + row(a));
    seen.push_back("alone:" + row(data("dovrel_social://v1/timeline/article/getArticle", {{"articleId", id}})["article"]));
    // The lovers' count, and the lovers listed after a "|".
    const nlohmann::ordered_json lovers = data("dovrel_social://v1/timeline/article/getLoveReaders",
                                               {{"articeId", id}, {"offset", 0}, {"limit", 20}});
    std::string listed = "lovers:" + std::to_string(lovers["loveCount"].get<int64_t>()) + "|";
    for (const auto& p : lovers["players"]) listed += p["playerId"].get<std::string>() + " ";
    seen.push_back(listed);
    return seen;
  };
  using Seen = std::vector<std::string>;
  EXPECT_EQ(shown("art-1"), (Seen{"art-1:2/0", "art-2:2/0", "alone:2/0", "lovers:2|loopback-friend-1 "})) << "as scripted";
  love("art-1", true);
  const std::string both = "lovers:3|loopback-player-1 loopback-friend-1 ";
  EXPECT_EQ(shown("art-1"), (Seen{"art-1:3/1", "art-2:2/0", "alone:3/1", both})) << "she leads its lovers";
  love("art-1", true);
  EXPECT_EQ(shown("art-1"), (Seen{"art-1:3/1", "art-2:2/0", "alone:3/1", both})) << "a love counts once";
  love("art-1", false);
  EXPECT_EQ(shown("art-1"), (Seen{"art-1:2/0", "art-2:2/0", "alone:2/0", "lovers:2|loopback-friend-1 "}));
  EXPECT_EQ(shown(mine), (Seen{mine + ":0/0", "art-2:2/0", "alone:0/0", "lovers:0|"})) << "nobody loved it yet";
  love(mine, true);
  EXPECT_EQ(shown(mine), (Seen{mine + ":1/1", "art-2:2/0", "alone:1/1", "lovers:1|loopback-player-1 "}))
      << "the player loved her own";
  const nlohmann::ordered_json lovers = data("dovrel_social://v1/timeline/article/getLoveReaders",
                                             {{"articeId", mine}, {"offset", 0}, {"limit", 20}})["players"];
  ASSERT_EQ(lovers.size(), 1u) << lovers.dump();
  EXPECT_EQ(lovers[0]["playerId"], "loopback-player-1") << "she is its one lover";
}

// Where the player records are configured, the player listed among an article's lovers shows
// her level as her login gave it, on a scripted article and on one she wrote alike.
TEST_F(LoopbackFramesTest, TheLovingPlayerIsListedWithHerLevel) {
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("social_replies.json")));
  ASSERT_TRUE(server_.LoadGameReplies(R"({"records": {}, "replies": {"dovrel_game://v1/session/login2":
      {"data": {"userInfo": {"gameData": {"level": 17, "exp": 40, "gold": 500}, "stackItemInventory": {}}}}}})"));
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  data("dovrel_game://v1/session/login2", nlohmann::json::object());
  const std::string mine = data("dovrel_game://v1/timeline/writeUserArticle",
      {{"nickname", "Mira"}, {"level", 12}, {"content", "Sunny day"}, {"openLevel", 0}, {"lang", "ko"}})["article"]["articleId"];
  for (const std::string& id : {std::string("art-1"), mine}) {
    SCOPED_TRACE(id);
    data("dovrel_social://v1/timeline/article/preferArticle", {{"articleId", id}, {"addOrSubtract", true}});
    const nlohmann::ordered_json lovers = data("dovrel_social://v1/timeline/article/getLoveReaders",
                                               {{"articeId", id}, {"offset", 0}, {"limit", 20}})["players"];
    ASSERT_FALSE(lovers.empty());
    EXPECT_EQ(lovers[0]["playerId"], "loopback-player-1") << lovers.dump();
    EXPECT_EQ(lovers[0]["level"], 17);
  }
}

// The plaza's post to the board is a game card of the player's: it is answered and kept as she
// wrote it, new, under an id of its own, leads the feed and her page as the articles written do
// and is fetched as written.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsThePlazasBoardPost) {
  for (const char* file : {"login_chain.json", "social_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  const int64_t before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  auto post = [&](const char* text) {
    return data("dovrel_game://v1/timeline/writeGameFeedArticle",
                {{"nickname", "Mira"}, {"level", 12}, {"content", text}, {"openLevel", 0}, {"lang", "ja"},
                 {"imageUrl", nullptr}, {"thumbnailUrl", nullptr}, {"gameFeedType", 15}, {"gameFeedTags", ""},
                 {"gameFeedValue1", "7"}, {"gameFeedValue2", "Plaza"}})["article"];
  };
  const nlohmann::ordered_json written = post("Come chat");
  const std::string id = written["articleId"];
  EXPECT_EQ(written["content"], "Come chat") << written.dump();
  EXPECT_EQ(written["gameFeed"]["type"], 15);
  EXPECT_GE(written["regTime"].get<int64_t>(), before);
  const std::string again = post("Still here")["articleId"];
  EXPECT_NE(again, id) << "two posts are told apart";
  auto ids = [&](const char* uri, const nlohmann::json& body) {
    std::vector<std::string> listed;
    const nlohmann::ordered_json page = data(uri, body);
    for (const auto& i : page["articleIds"]) listed.push_back(i.get<std::string>());
    return listed;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIds", {{"offset", 0}}), (Ids{again, id, "art-2", "art-1"}));
  EXPECT_EQ(ids("dovrel_social://v1/timeline/article/getArticleIdsOfAuthor", {{"authorId", written["authorId"]}, {"offset", 0}}),
            (Ids{again, id, "art-3"}));
  const nlohmann::ordered_json fetched = data("dovrel_social://v1/timeline/article/getArticles", {{"articleIds", {id}}});
  ASSERT_EQ(fetched["articles"].size(), 1u) << fetched.dump();
  const nlohmann::ordered_json& a = fetched["articles"][0];
  EXPECT_EQ(a["content"], "Come chat");
  EXPECT_EQ(a["type"], 1) << "a game card";
  EXPECT_EQ(a["gameFeed"], (nlohmann::ordered_json{{"type", 15}, {"value1", "7"}, {"value2", "Plaza"}, {"tags", ""}}));
  EXPECT_EQ(a["loveCount"], 0) << "nobody loved a post just made";
  EXPECT_EQ(a["commentCount"], 0);
}

// The timeline asks for the bodies of the ids it was given, and each id is answered by its own
// article only: the player's page after a write, a hashtag's one article and the feed's page.
TEST_F(LoopbackFramesTest, TheSampleServerAnswersTheArticlesAskedForAndNoOthers) {
  for (const char* file : {"login_chain.json", "social_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto data = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content", "data"}); };
  const std::string written = data("dovrel_game://v1/timeline/writeUserArticle",
      {{"nickname", "Mira"}, {"level", 12}, {"content", "Sunny day"}, {"openLevel", 0}, {"lang", "ko"}})["article"]["articleId"];
  using Ids = std::vector<std::string>;
  const struct {
    const char* what;
    Ids asked;
  } cases[] = {{"the player's page", {written, "art-3"}},
               {"a hashtag's result", {"art-1"}},
               {"the feed's first page", {"notice-1", "art-2", "art-1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Ids answered;
    const nlohmann::ordered_json page = data("dovrel_social://v1/timeline/article/getArticles", {{"articleIds", c.asked}});
    for (const auto& a : page["articles"]) answered.push_back(a["articleId"].get<std::string>());
    EXPECT_EQ(answered, c.asked);
  }
}

// The sample mail box: each box lists its own mails, and what the player does to them is kept while
// the server runs. A mail read stays read, a deleted one and one whose every attachment was claimed
// (one by one or all at once) are gone, and the unread count counts what is left unread.
TEST_F(LoopbackFramesTest, TheSampleServerKeepsTheMailsReadDeletedAndClaimed) {
  ASSERT_TRUE(server_.LoadScript(SampleScript("platform_answers.json")));
  ASSERT_TRUE(server_.LoadGameReplies(SampleScript("commerce_replies.json")));
  auto content = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"content"}); };
  const nlohmann::json states = {"read", "unread"};
  // Each mail as "id:state:item codes" of a box's page.
  auto box = [&](const char* id) {
    nlohmann::ordered_json page =
        content("delivery://v2/message/getMessages", {{"messageBoxId", id}, {"count", 100}, {"states", states}});
    std::vector<std::string> listed;
    for (const auto& m : page["messages"]) {
      std::string row = m["message"]["messageId"].get<std::string>() + ":" + m["message"]["state"].get<std::string>() + ":";
      for (const auto& item : m["items"]) row += item["itemCode"].get<std::string>();
      listed.push_back(row);
    }
    EXPECT_EQ(page["totalCount"], listed.size());
    return listed;
  };
  auto unread = [&](const char* id) {
    return content("delivery://v2/message/getUnreadMessageCount", {{"messageBoxId", id}})["count"].get<int64_t>();
  };
  using Rows = std::vector<std::string>;
  EXPECT_EQ(box("systemMailBox"), (Rows{"mail-1:unread:13", "mail-4:read:"}));
  EXPECT_EQ(box("adminMailBox"), (Rows{"mail-2:unread:", "mail-3:read:2"}));
  EXPECT_EQ(unread("systemMailBox"), 1);
  EXPECT_EQ(unread("adminMailBox"), 1);
  const int64_t expiry = content("delivery://v2/message/getMessages",
                                 {{"messageBoxId", "adminMailBox"}, {"count", 100}})["messages"][0]["message"]["expiredTime"]
                             .get<int64_t>();
  EXPECT_GT(expiry, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count())
      << "the sample mails have not expired";

  content("delivery://v2/message/markAsRead", {{"messageIds", {"mail-2"}}});
  nlohmann::ordered_json claim = content("dovrel_game://v1/messageBox/getAttachedBenefit",
                                         {{"messageId", "mail-1"}, {"itemId", 1}, {"amount", 2}})["data"]["attachedBenefit"];
  EXPECT_EQ(claim["messageId"], "mail-1") << "the claim answers for the mail and item asked";
  EXPECT_EQ(claim["itemId"], 1);
  EXPECT_EQ(claim["addingUserItemResult"]["itemCnt"], 2);
  EXPECT_EQ(box("systemMailBox"), (Rows{"mail-1:unread:3", "mail-4:read:"})) << "its second attachment is left";
  EXPECT_EQ(box("adminMailBox"), (Rows{"mail-2:read:", "mail-3:read:2"}));
  EXPECT_EQ(unread("adminMailBox"), 0);

  content("delivery://v2/message/deleteMessages", {{"messageIds", {"mail-4"}}});
  nlohmann::ordered_json all = content("dovrel_game://v1/messageBox/getAttachedBenefits",
      {{"messageIds", {"mail-1", "mail-3"}}, {"itemIds", {3, 2}}, {"amounts", {1, 5}}})["data"];
  ASSERT_EQ(all["attachedBenefits"].size(), 2u) << all.dump();
  EXPECT_EQ(all["attachedBenefits"][1]["messageId"], "mail-3");
  EXPECT_EQ(all["attachedBenefits"][1]["addingUserItemResult"]["itemCnt"], 5);
  EXPECT_FALSE(all["attachedBenefits"][1]["addingUserItemResult"]["ids"].empty()) << "a served attachment names its stack";
  EXPECT_EQ(box("systemMailBox"), Rows{});
  EXPECT_EQ(box("adminMailBox"), (Rows{"mail-2:read:"}));
  EXPECT_EQ(unread("systemMailBox"), 0);
}

// A length no payload can reach (2^64 - 1 bytes) is waited for like any partial frame: the
// frames before it are answered, nothing after it is taken as a frame, and other sessions go on.
TEST_F(LoopbackFramesTest, AFrameLongerThanAnyInputIsNeverTakenWhole) {
  std::string huge;
  huge += static_cast<char>(0x81);
  huge += static_cast<char>(0x80 | 127);
  for (int i = 0; i < 8; ++i) huge += static_cast<char>(0xFF);
  huge += std::string("\x01\x02\x03\x04", 4);
  Write(ClientFrame(0x1, Request("test://before", 1)) + huge + std::string(64, 'x'));
  EXPECT_EQ(NextReplyTxNo(), 1);
  Write(ClientFrame(0x1, Request("test://after", 2)));

  // A second session is answered meanwhile; the first one has taken nothing past its request.
  asio::ip::tcp::socket first = std::move(socket_);
  socket_ = asio::ip::tcp::socket(io_);
  Handshake();
  Write(ClientFrame(0x1, Request("test://other", 3)));
  EXPECT_EQ(NextReplyTxNo(), 3);
  std::vector<std::string> frames = server_.Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], Request("test://before", 1));
  EXPECT_EQ(frames[1], Request("test://other", 3));
  EXPECT_EQ(server_.OpenConnections(), 2);
  boost::system::error_code ignored;
  first.close(ignored);
}

}  // namespace

// The day's mission board pays each step's reward once, for a step done, and the day's total
// reward once, after every step's; a claim not due is refused before the records pay it, and
// every later login lists the board as the player left it.
TEST_F(LoopbackFramesTest, TheDaysTotalMissionRewardIsPaidOnceAndOnlyAfterEveryStepsReward) {
  constexpr const char* kStep = "dovrel_game://v1/mission/receiveEachReward";
  constexpr const char* kTotal = "dovrel_game://v1/mission/receiveCompleteReward";
  constexpr const char* kLogin = "dovrel_game://v1/session/login2";
  ASSERT_TRUE(server_.LoadGameReplies(R"({"records": {"follow": ["dovrel_game://v1/mission/receiveEachReward",
                                                                 "dovrel_game://v1/mission/receiveCompleteReward"]},
      "replies": {
        "dovrel_game://v1/session/login2": {"data": {"userInfo": {"gameData": {"level": 3, "exp": 40, "gold": 500}},
            "userDailyMissionInfo": {"userDailyMission": {"missionTime": 9, "openLevel": 1, "state": 0},
              "userDailyMissionSteps": {"1": {"missionTime": 9, "missionId": 1, "state": 1},
                                        "2": {"missionTime": 9, "missionId": 2, "state": 1}}}}},
        "dovrel_game://v1/mission/receiveEachReward": {"data": {"userExp": 40,
            "givenRewards": [{"reward": {"rewardType": 2, "statusValue": 10}}]}},
        "dovrel_game://v1/mission/receiveCompleteReward": {"data": {"userExp": 40,
            "givenRewards": [{"reward": {"rewardType": 2, "statusValue": 100}}]}}}})"));
  auto status = [&](const char* uri, const nlohmann::json& body) { return AskFor(uri, body, {"status"}); };
  auto board = [&] {
    const nlohmann::ordered_json data = AskFor(kLogin, nlohmann::json::object(), {"content", "data"});
    const nlohmann::ordered_json& info = data["userDailyMissionInfo"];
    std::string states = std::to_string(info["userDailyMission"]["state"].get<int>()) + ":";
    for (const auto& [key, step] : info["userDailyMissionSteps"].items()) states += std::to_string(step["state"].get<int>());
    return states + " gold " + std::to_string(data["userInfo"]["gameData"]["gold"].get<int64_t>());
  };
  EXPECT_EQ(board(), "0:11 gold 500");
  struct Case {
    const char* what;
    const char* uri;
    int missionId;  // 0: the total reward
    int64_t status;
  };
  const Case cases[] = {
      {"the total before any step's reward", kTotal, 0, 306004},
      {"a step done", kStep, 1, 200},
      {"the same step again", kStep, 1, 306004},
      {"the total with a step's reward left", kTotal, 0, 306004},
      {"a step the board does not have", kStep, 7, 306004},
      {"the last step", kStep, 2, 200},
      {"the total", kTotal, 0, 200},
      {"the total again", kTotal, 0, 306004},
  };
  for (const Case& c : cases) {
    nlohmann::json body = {{"missionTime", 9}};
    if (c.missionId) body["missionId"] = c.missionId;
    EXPECT_EQ(status(c.uri, body), c.status) << c.what;
  }
  EXPECT_EQ(board(), "2:22 gold 620") << "each reward paid once: two steps' 10 gold and the total's 100";
}

// The sample board: only step 2 is done, so its reward is paid and the day's total is refused.
TEST_F(LoopbackFramesTest, TheSampleMissionBoardRefusesTheTotalRewardWhileStepsAreLeft) {
  for (const char* file : {"login_chain.json", "commerce_replies.json"})
    ASSERT_TRUE(server_.LoadGameReplies(SampleScript(file))) << file;
  auto status = [&](const char* uri, const nlohmann::json& body) { return AskPastPushes(uri, body)[2]["status"]; };
  AskPastPushes("dovrel_game://v1/session/login2", nlohmann::json::object());
  const nlohmann::json time = {{"missionTime", 1700000000000}};
  EXPECT_EQ(status("dovrel_game://v1/mission/receiveCompleteReward", time), 306004);
  EXPECT_EQ(status("dovrel_game://v1/mission/receiveEachReward", {{"missionTime", 1700000000000}, {"missionId", 2}}), 200);
  EXPECT_EQ(status("dovrel_game://v1/mission/receiveEachReward", {{"missionTime", 1700000000000}, {"missionId", 1}}), 306004)
      << "step 1 is not done";
  EXPECT_EQ(status("dovrel_game://v1/mission/receiveCompleteReward", time), 306004);
}
