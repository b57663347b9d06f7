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

  // The transaction number of the next frame, which must be a text reply.
  int NextReplyTxNo() {
    std::optional<ServerFrame> frame = Next();
    if (!frame || frame->opcode != 0x1) return -1;
    nlohmann::json reply = nlohmann::json::parse(frame->payload, nullptr, false);
    if (!reply.is_array() || reply.size() < 2 || !reply[1].contains("txNo")) return -1;
    return reply[1]["txNo"].get<int>();
  }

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
  int tx = 0;
  auto ask = [&](const char* uri, const nlohmann::json& body) {
    Write(ClientFrame(0x1, nlohmann::json::array({uri, {{"txNo", ++tx}}, body}).dump()));
    nlohmann::ordered_json reply = NextReply();
    return reply.is_array() ? reply[2]["content"]["data"] : nlohmann::ordered_json();
  };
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
  int tx = 0;
  auto send = [&](const char* uri, const nlohmann::json& body) {
    Write(ClientFrame(0x1, nlohmann::json::array({uri, {{"txNo", ++tx}}, body}).dump()));
    nlohmann::ordered_json reply = NextReply();
    return reply.is_array() ? reply[2] : nlohmann::ordered_json();
  };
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
  int tx = 0;
  auto data = [&](const char* uri, const nlohmann::json& body) {
    Write(ClientFrame(0x1, nlohmann::json::array({uri, {{"txNo", ++tx}}, body}).dump()));
    nlohmann::ordered_json reply = NextReply();
    // The login's pushes follow its reply.
    while (reply.is_array() && reply[0] != uri) reply = NextReply();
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
