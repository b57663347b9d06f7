#include "loopback_server.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/buffers_iterator.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <cctype>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "runtime/base/base64.h"
#include "runtime/base/busy_poll.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/sdk/app_store.h"
#include "runtime/sdk/mobile_backend.h"
#include "chat_channels.h"
#include "self_signed_certificate.h"
#include "created_accounts.h"
#include "player_profiles.h"
#include "written_comments.h"
#include "kept_board.h"
#include "kept_mails.h"
#include "kept_missions.h"
#include "kept_writes.h"
#include "player_records.h"
#include "text_fill.h"
#include "tutorial_progress.h"

namespace loopback {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Json = nlohmann::ordered_json;

constexpr const char* kStoreReceiptUri = "dovrel_game://v1/shop/buy/storeReceipt";
constexpr int64_t kReceiptRefused = 301001;  // the game's "invalid parameter"

// A reply's content read, changed by `fill` and written back; a text that does not read stays as
// scripted, and so does one a `fill` returning false leaves.
template <typename Fill>
void Rewrite(std::string& text, Fill&& fill) {
  Json content = Json::parse(text, nullptr, false);
  if (content.is_discarded()) return;
  if constexpr (std::is_void_v<std::invoke_result_t<Fill&, Json&>>) {
    fill(content);
  } else if (!fill(content)) {
    return;
  }
  text = content.dump();
}

template <typename Fill>
void Rewrite(std::optional<std::string>& text, Fill&& fill) {
  if (text) Rewrite(*text, fill);
}

// The same for the content's "data"; a content without one stays as scripted.
template <typename Fill>
void RewriteData(std::optional<std::string>& text, Fill&& fill) {
  Rewrite(text, [&](Json& content) {
    if (!content.contains("data")) return false;
    if constexpr (std::is_void_v<std::invoke_result_t<Fill&, Json&>>) {
      fill(content["data"]);
      return true;
    } else {
      return fill(content["data"]);
    }
  });
}

// The answer of what the server keeps itself: its data on a success, an empty content otherwise.
Answer KeptAnswer(int64_t status, Json data) {
  Answer kept;
  kept.status = status;
  kept.desc = status == 200 ? "Success" : "Fail";
  kept.content = status == 200 ? Json{{"data", std::move(data)}}.dump() : std::string("{}");
  return kept;
}

std::string TextField(const Json& body, const char* key) {
  return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

// The store purchase's body names a product and transaction and carries their receipt.
bool StoreReceiptHolds(const std::vector<uint8_t>& key, const Json& body) {
  const std::string product = TextField(body, "productId");
  const std::string transaction = TextField(body, "transactionId");
  if (product.empty() || transaction.empty()) return false;
  return rt::sdk::VerifyStoreReceipt(key, TextField(body, "receipt"), product, transaction);
}

std::string AcceptKey(const std::string& key) {
  std::string joined = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  return rt::Base64Encode(rt::Sha1(rt::AsBytes(joined)));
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

// Whether a content text is an object without "utcNow", read once per distinct text: replies
// repeat, and reading a large one for every request cost more than the rest of the answer.
class StampableContents {
 public:
  bool Stampable(const std::string& content) {
    auto found = known_.find(content);
    if (found != known_.end()) return found->second;
    Json parsed = Json::parse(content, nullptr, false);
    const bool stampable = parsed.is_object() && !parsed.contains("utcNow");
    if (known_.size() >= kMaxKnown || bytes_ + content.size() > kMaxBytes) {
      known_.clear();  // contents made per request stay bounded
      bytes_ = 0;
    }
    known_.emplace(content, stampable);
    bytes_ += content.size();
    return stampable;
  }

 private:
  static constexpr size_t kMaxKnown = 512;
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  std::unordered_map<std::string, bool> known_;
  size_t bytes_ = 0;
};

// The content with "utcNow" (the server's clock, ms, the one its records and "{now}" texts
// read, so a crop's times and the reply's clock agree) as its first member, when it is an object
// without one; written into the text as it stands.
std::string StampUtcNow(const std::string& content, StampableContents& known, int64_t now) {
  if (!known.Stampable(content)) return content;
  const size_t open = content.find('{');  // an object: only white space before its brace
  const size_t next = content.find_first_not_of(" \t\r\n", open + 1);
  std::string stamped = "{\"utcNow\":" + std::to_string(now);
  if (content[next] != '}') stamped += ',';
  stamped.append(content, open + 1, std::string::npos);
  return stamped;
}

// A reply script's "{player}" texts become the player the session's game-server login named, so
// the login reply answers for the player who signed in.
constexpr const char* kDefaultPlayerId = "loopback-player-1";

std::string FillPlayer(std::string text, const std::string& player) {
  static const std::string placeholder = "\"{player}\"";
  return ReplaceText(std::move(text), placeholder, Json(player).dump());
}

// A text "{now+S}" or "{now-S}" (S whole seconds) stands for the server's clock that many seconds
// on or back, as milliseconds since 1970: a reply's farms and timers start where the run starts.
// "{nowSec+S}" is the same time in seconds, for the records the game server writes in seconds.
std::string FillNow(std::string text, int64_t nowMs) {
  static const std::string open = "\"{now";
  static const std::string inSeconds = "Sec";
  for (size_t at = FindText(text, open, 0); at != std::string::npos; at = FindText(text, open, at + 1)) {
    size_t p = at + open.size();
    const bool seconds = text.compare(p, inSeconds.size(), inSeconds) == 0;
    if (seconds) p += inSeconds.size();
    if (p >= text.size() || (text[p] != '+' && text[p] != '-')) continue;
    const bool back = text[p] == '-';
    size_t digits = ++p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') ++p;
    if (p == digits || p - digits > 12 || text.compare(p, 2, "}\"") != 0) continue;
    const int64_t offset = std::stoll(text.substr(digits, p - digits));
    const int64_t ms = nowMs + (back ? -offset : offset) * 1000;
    const std::string value = std::to_string(seconds ? ms / 1000 : ms);
    text.replace(at, p + 2 - at, value);
  }
  return text;
}

// A text "{request.MEMBER}" stands for that member of the request's body, whatever its kind: a
// write is answered with what the player wrote and for the entry it names. A member the request
// lacks leaves the text as written.
std::string FillRequest(std::string text, const Json& body) {
  static const std::string open = "\"{request.";
  static const std::string close = "}\"";
  if (!body.is_object()) return text;
  size_t from = 0;
  for (size_t at = FindText(text, open, from); at != std::string::npos; at = FindText(text, open, from)) {
    const size_t name = at + open.size();
    const size_t end = FindText(text, close, name);
    if (end == std::string::npos) break;
    const std::string member = text.substr(name, end - name);
    from = at + 1;
    if (member.empty() || member.find('"') != std::string::npos || !body.contains(member)) continue;
    const std::string value = body[member].dump();
    text.replace(at, end + close.size() - at, value);
    from = at + value.size();
  }
  return text;
}

// One game reply of a reply script as a session answer.
Answer GameReplyFromJson(const Json& j) {
  if (!j.is_object()) throw std::invalid_argument("a reply is not an object");
  Answer answer;
  answer.status = j.value("result", int64_t{200});
  answer.desc = answer.status == 200 ? "Success" : "Fail";
  Json content = Json::object();
  if (answer.status == 200) {
    answer.stampUtcNow = true;
    for (const char* key : {"utcNow", "data", "changeQuest", "changeAchieve",
                            "changeDailyMissionInfo", "levelUpInfos"}) {
      if (j.contains(key)) content[key] = j[key];
    }
  } else if (j.contains("txNo")) {
    content["txNo"] = j["txNo"];
  }
  answer.content = content.dump();
  answer.delayMs = j.value("delayMs", 0);
  answer.drop = j.value("drop", false);
  answer.hold = j.value("hold", false);
  if (j.contains("pushes")) {
    for (const auto& push : j["pushes"])
      answer.pushes.emplace_back(push.at("uri").get<std::string>(), push.at("body").dump());
  }
  if (j.contains("cases")) {
    answer.caseField = j.at("by").get<std::string>();
    answer.eachMember = j.value("each", std::string());
    for (const auto& [key, reply] : j["cases"].items()) answer.cases.emplace_back(key, GameReplyFromJson(reply));
  }
  return answer;
}

// The key a request's field names a case by: a text, a whole number (a mission's id, written as
// its digits in the script) or a flag ("true" or "false": a paid restock's fetch); none otherwise.
std::optional<std::string> CaseKey(const Json& field) {
  if (field.is_string()) return field.get<std::string>();
  if (field.is_number_integer()) return std::to_string(field.get<int64_t>());
  if (field.is_boolean()) return std::string(field.get<bool>() ? "true" : "false");
  return std::nullopt;
}

// A list answered entry by entry (see Answer::eachMember): the reply's member lists, in the
// request's order, what each entry's case holds there; an entry without a case is left out.
Answer GatherCases(Answer answer, const Json& list) {
  Json content = Json::parse(answer.content.value_or("{}"));
  Json gathered = Json::array();
  for (const Json& entry : list) {
    const std::optional<std::string> key = CaseKey(entry);
    for (const auto& [name, reply] : answer.cases) {
      if (!key || name != *key || !reply.content) continue;
      const Json part = Json::parse(*reply.content);
      if (part.contains("data") && part["data"].contains(answer.eachMember))
        gathered.push_back(part["data"][answer.eachMember]);
      break;
    }
  }
  content["data"][answer.eachMember] = std::move(gathered);
  answer.content = content.dump();
  return answer;
}

// The case of a reply for the player a request names (see Answer::cases).
Answer ChooseCase(Answer answer, const Json& body, const std::string& player) {
  if (answer.caseField.empty() || !body.is_object() || !body.contains(answer.caseField)) return answer;
  const Json& member = body[answer.caseField];
  if (member.is_array() && !answer.eachMember.empty()) return GatherCases(std::move(answer), member);
  // Otherwise a list names its case by its first entry (the articles asked for by their ids).
  const std::optional<std::string> named = CaseKey(member.is_array() && !member.empty() ? member.front() : member);
  if (!named) return answer;
  // A case may choose again by another member (a pet taken along or put away).
  for (auto& [key, reply] : answer.cases)
    if (key == *named || (key == "{player}" && *named == player))
      return ChooseCase(std::move(reply), body, player);
  return answer;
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

HttpAnswer HttpAnswerFromJson(const Json& j) {
  if (!j.is_object()) throw std::invalid_argument("an HTTP answer must be an object");
  HttpAnswer answer;
  if (j.contains("status")) answer.status = j["status"].get<int>();
  if (answer.status < 100 || answer.status > 599) {
    throw std::invalid_argument("HTTP status out of range: " + std::to_string(answer.status));
  }
  if (j.contains("body")) {
    answer.body = j["body"].is_string() ? j["body"].get<std::string>() : j["body"].dump();
  }
  if (j.contains("contentType")) answer.contentType = j["contentType"].get<std::string>();
  if (j.contains("delayMs")) answer.delayMs = j["delayMs"].get<int>();
  if (j.contains("drop")) answer.drop = j["drop"].get<bool>();
  return answer;
}

// "METHOD /path": a method without spaces, one space, a path from the root without a query.
bool IsRoute(const std::string& route) {
  size_t space = route.find(' ');
  return space != std::string::npos && space > 0 &&
         route.find(' ', space + 1) == std::string::npos && space + 1 < route.size() &&
         route[space + 1] == '/' && route.find('?') == std::string::npos;
}

// A small info desk whose app options point the game-server connect back at this server.
Json InfodeskContent(const std::string& sessionUrl) {
  return {{"appVerStatus", "noNeedToUpdate"},
          {"verRecent", "1.0.0"},
          {"svcStatus", "open"},
          {"marketUrl", ""},
          {"isWhitelist", false},
          {"notices", Json::array({Json{{"noticeId", "loopback-welcome"},
                                        {"msg", "Welcome! This sample server keeps your home until the game closes."},
                                        {"link", ""},
                                        {"displayRule", "once"},
                                        {"actionOnClose", "none"}}})},
          {"appOption",
           {{"gameServerAddr", sessionUrl}, {"RetryCount", 1}, {"RetryAllowSeconds", 10.0}, {"FpsHigh", 60}, {"FpsLow", 30}}},
          {"sdk", {{"sessionTimeout", 20000}, {"heartbeatInterval", 120000}}}};
}

// The answers the server gives until a script replaces them: the info desk, a device token, and
// a player record that carries the asked player id.
std::optional<HttpAnswer> BuiltInHttpAnswer(const std::string& route, const HttpRequest& request,
                                            const std::string& sessionUrl) {
  HttpAnswer answer;
  if (route == "GET /infodesk") {
    Json content = InfodeskContent(sessionUrl);
    answer.body = Json{{"status", 200}, {"desc", "Success"}, {"content", content}}.dump();
    return answer;
  }
  if (route == "POST /createOrvikDevice2Token") {
    answer.body =
        Json{{"status", 200}, {"desc", "Success"}, {"accessToken", "loopback-device-token"}}.dump();
    return answer;
  }
  if (route == "POST /client/getPlayer") {
    std::string playerId = request.Header("playerid");
    Json player = {{"playerId", playerId.empty() ? "loopback-player" : playerId},
                   {"customProperty", {{"nickname", "Loopback"}}}};
    answer.body = Json{{"status", 200}, {"desc", "Success"}, {"player", player}}.dump();
    return answer;
  }
  return std::nullopt;
}

constexpr size_t kMaxHeadBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

}  // namespace

struct Server::Impl : std::enable_shared_from_this<Server::Impl> {
  struct Connection : std::enable_shared_from_this<Connection> {
    Connection(Impl& server, tcp::socket s, asio::ssl::context* tlsContext)
        : owner(server), socket(std::move(s)) {
      if (tlsContext) tls.emplace(socket, *tlsContext);
    }

    Impl& owner;
    tcp::socket socket;
    // Over the socket above when TLS is on; declared after it, so it goes first.
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    asio::streambuf input;
    std::deque<std::string> output;
    bool writing = false;
    bool open = false;    // an open WebSocket session
    std::string message;  // a fragmented text message being put together
    std::string playerId;  // the player its game-server login named (the chat host's member)

    // The byte stream under both protocols: TLS or the plain socket. Everything above it (the
    // HTTP head and body, the WebSocket framing) is written once.
    template <typename Handler>
    void ReadMore(Handler&& handler) {
      if (tls) {
        asio::async_read(*tls, input, asio::transfer_at_least(1), std::forward<Handler>(handler));
      } else {
        asio::async_read(socket, input, asio::transfer_at_least(1), std::forward<Handler>(handler));
      }
    }
    template <typename Handler>
    void WriteBytes(const std::string& bytes, Handler&& handler) {
      if (tls) {
        asio::async_write(*tls, asio::buffer(bytes), std::forward<Handler>(handler));
      } else {
        asio::async_write(socket, asio::buffer(bytes), std::forward<Handler>(handler));
      }
    }

    void Start() {
      if (!tls) return ReadHead();
      auto self = shared_from_this();
      tls->async_handshake(asio::ssl::stream_base::server, [self](boost::system::error_code ec) {
        if (ec) return self->Shut();
        self->ReadHead();
      });
    }

    std::string InputText() const {
      auto data = input.data();
      return std::string(asio::buffers_begin(data), asio::buffers_end(data));
    }

    void ReadHead() {
      std::string bytes = InputText();
      size_t end = bytes.find("\r\n\r\n");
      if (end != std::string::npos) {
        input.consume(end + 4);
        return OnHead(bytes.substr(0, end + 2));
      }
      if (bytes.size() > kMaxHeadBytes) return AnswerHttp(431, "");
      auto self = shared_from_this();
      ReadMore([self](boost::system::error_code ec, size_t) {
        if (ec) return self->Shut();
        self->ReadHead();
      });
    }

    void OnHead(const std::string& head) {
      std::optional<HttpRequest> request = ParseHttpRequestHead(head);
      if (!request) return AnswerHttp(400, "");
      if (HeaderHasToken(request->Header("upgrade"), "websocket")) return Handshake(*request);
      if (owner.refuse.load()) return AnswerHttp(503, "");
      if (!request->Header("transfer-encoding").empty()) return AnswerHttp(411, "");
      size_t length = 0;
      std::string lengthText = request->Header("content-length");
      if (!lengthText.empty()) {
        if (lengthText.find_first_not_of("0123456789") != std::string::npos ||
            lengthText.size() > 9) {
          return AnswerHttp(lengthText.size() > 9 ? 413 : 400, "");
        }
        length = std::stoul(lengthText);
        if (length > kMaxBodyBytes) return AnswerHttp(413, "");
      }
      if (HeaderHasToken(request->Header("expect"), "100-continue")) {
        Write("HTTP/1.1 100 Continue\r\n\r\n", false);
      }
      ReadBody(std::make_shared<HttpRequest>(std::move(*request)), length);
    }

    void ReadBody(std::shared_ptr<HttpRequest> request, size_t length) {
      if (input.size() >= length) {
        auto data = input.data();
        request->body.assign(asio::buffers_begin(data),
                             asio::buffers_begin(data) + static_cast<long>(length));
        input.consume(length);
        return owner.OnHttp(shared_from_this(), *request);
      }
      auto self = shared_from_this();
      ReadMore([self, request, length](boost::system::error_code ec, size_t) {
        if (ec) return self->Shut();
        self->ReadBody(request, length);
      });
    }

    // A whole HTTP answer, then the connection ends.
    void AnswerHttp(int status, std::string_view body) { Write(HttpResponse(status, body), true); }

    void Handshake(const HttpRequest& request) {
      std::string key = request.Header("sec-websocket-key");
      if (owner.refuse.load() || key.empty()) return AnswerHttp(403, "");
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
      ReadMore([self](boost::system::error_code ec, size_t) {
        if (ec) return self->Shut();
        self->ReadFrames();
      });
    }

    // One complete frame from the input, when there is one.
    bool ParseOne() {
      // The stream buffer's readable bytes are one block: read the frame in place.
      auto data = input.data();
      std::string_view bytes(static_cast<const char*>(data.data()), data.size());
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
      if (bytes.size() - at < size) return false;  // every branch above left at <= size()
      std::string payload(bytes.substr(at, size));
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
      // What queued up meanwhile (a pong and a reply, a reply and its pushes) leaves in one
      // write, up to a close.
      while (output.size() > 1 && !output[1].empty()) {
        output.front() += output[1];
        output.erase(output.begin() + 1);
      }
      auto self = shared_from_this();
      WriteBytes(output.front(), [self](boost::system::error_code ec, size_t) {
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

  explicit Impl(ServerOptions serverOptions) : options(std::move(serverOptions)) {}

  // The I/O thread. After each event the loop keeps polling for a short while (rt::BusyPoll):
  // a session's next frame (the request after its pong) follows within microseconds, and waking
  // a sleeping thread takes longer than that. Ends when the loop runs out of work.
  void Run() {
    rt::BusyPoll<> wait;
    while (io.run_one() > 0) wait.AfterEvent([&] { return io.poll(); }, [&] { return io.stopped(); });
  }

  const ServerOptions options;
  asio::io_context io{1};  // one thread runs it
  asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(io)};
  tcp::acceptor acceptor{io};
  std::unique_ptr<asio::ssl::context> tlsContext;  // set by Start when TLS is on
  std::string certificatePem;                      // written by Start only
  std::thread thread;
  std::atomic<uint16_t> port{0};
  std::atomic<bool> refuse{false};

  mutable std::mutex lock;  // everything below
  mutable std::condition_variable changed;
  uint64_t generation = 0;
  std::vector<std::string> frames;
  // Pings received (-1), pongs written (-2) and text frames (their index in `frames`), in the
  // order they happened.
  std::vector<int64_t> wire;
  Answer defaultAnswer;
  std::map<std::string, Answer> answers;
  std::map<std::string, std::deque<Answer>> queuedAnswers;
  PongMode pongMode = PongMode::Answer;
  int pongDelayMs = 0;
  std::optional<PongMode> pongModeAfterSignIn;  // takes over once a sign-in frame arrives
  std::optional<std::vector<uint8_t>> idTokenKey;  // game-server logins must carry a valid token
  int refusedGameLogins = 0;
  std::optional<std::vector<uint8_t>> storeReceiptKey;  // store purchases must carry a valid receipt
  int refusedStoreReceipts = 0;
  // The player the last accepted game-server login named; game replies answer for it.
  std::string gamePlayerId = kDefaultPlayerId;
  int accepted = 0;
  int pings = 0;
  std::map<std::string, HttpAnswer> httpAnswers;
  std::vector<HttpRequest> httpRequests;
  std::function<void(const HttpRequest&)> httpObserver;
  StampableContents stampable;                              // I/O thread only
  std::vector<std::shared_ptr<Connection>> connections;    // open sessions; I/O thread only
  std::vector<std::weak_ptr<Connection>> everyConnection;  // HTTP too; I/O thread only
  std::vector<std::weak_ptr<asio::steady_timer>> delayed;  // I/O thread only
  struct Held {
    std::weak_ptr<Connection> connection;
    std::string frame;
  };
  std::vector<Held> held;
  std::function<void(const std::string&)> observer;
  bool hostChat = false;  // chat-channel requests go to the channels below
  ChatChannels chat;
  TutorialProgress tutorial;  // once configured: the login's tutorial state and the saves
  PlayerRecords records;      // once configured: the wallet, bag and placed objects kept
  CreatedAccounts created;    // the name and look of accounts made here, for their logins
  PlayerProfiles profiles;    // what players set of their profiles here, and their names
  WrittenComments comments;   // the timeline comments written here
  KeptMails mails;            // what the player did to the scripted mails here
  KeptWrites writes;          // the guest-book entries, articles and gifts written here
  KeptBoard board;            // the board's requests given up here
  KeptMissions missions;      // the day's mission board as each player left it here
  bool stopping = false;  // I/O thread only: no repeating script arms again

  static int64_t NowMs() { return rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds(); }
  // The chat pushes to their sessions; I/O thread only.
  void Deliver(const std::vector<ChatChannels::Delivery>& deliveries) {
    for (const auto& delivery : deliveries)
      for (auto& connection : connections)
        if (reinterpret_cast<ChatChannels::SessionId>(connection.get()) == delivery.session)
          connection->Write(EncodeFrame(0x1, delivery.frame), false);
  }
  // One event of a scripted member's loop, then the next one after the period; I/O thread only.
  void RepeatChat(std::string playerId, std::vector<std::pair<int32_t, std::string>> events, size_t next,
                  int periodMs) {
    if (stopping || events.empty()) return;
    auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(periodMs));
    std::erase_if(delayed, [](const auto& weak) { return weak.expired(); });
    delayed.push_back(timer);
    timer->async_wait([self = shared_from_this(), timer, playerId = std::move(playerId), events = std::move(events),
                       next, periodMs](boost::system::error_code ec) mutable {
      if (ec || self->stopping) return;
      std::vector<ChatChannels::Delivery> pushes;
      {
        std::lock_guard<std::mutex> guard(self->lock);
        Json fields = Json::parse(events[next].second, nullptr, false);
        if (fields.is_object() && self->chat.ChannelOf(playerId))
          pushes = self->chat.ScriptedEvent(playerId, events[next].first, fields, NowMs());
      }
      self->Deliver(pushes);
      const size_t following = (next + 1) % events.size();
      self->RepeatChat(std::move(playerId), std::move(events), following, periodMs);
    });
  }

  void PostDeliver(std::vector<ChatChannels::Delivery> deliveries) {
    if (deliveries.empty()) return;
    asio::post(io, [self = shared_from_this(), deliveries = std::move(deliveries)] { self->Deliver(deliveries); });
  }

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
      // Replies go out as soon as they are written, not after the client's acknowledgement.
      boost::system::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      auto connection =
          std::make_shared<Connection>(*self, std::move(socket), self->tlsContext.get());
      std::erase_if(self->everyConnection, [](const auto& weak) { return weak.expired(); });
      self->everyConnection.push_back(connection);
      connection->Start();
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
    std::vector<ChatChannels::Delivery> left;
    {
      std::lock_guard<std::mutex> guard(lock);
      left = chat.Forget(reinterpret_cast<ChatChannels::SessionId>(connection), NowMs());
    }
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [&](const auto& c) { return c.get() == connection; }),
                      connections.end());
    Deliver(left);
    Notify();
  }

  void OnPing(const std::shared_ptr<Connection>& connection, const std::string& payload) {
    PongMode mode;
    int delay;
    {
      std::lock_guard<std::mutex> guard(lock);
      ++pings;
      wire.push_back(-1);
      mode = pongMode;
      delay = pongDelayMs;
    }
    Notify();
    if (mode == PongMode::Silent) return;
    auto pong = [self = shared_from_this(), bytes = EncodeFrame(0xA, payload)](Connection& target) {
      {
        std::lock_guard<std::mutex> guard(self->lock);
        self->wire.push_back(-2);
      }
      target.Write(bytes, false);
    };
    if (mode == PongMode::Answer) return pong(*connection);
    Later(connection, delay, std::move(pong));
  }

  // Runs the action on the connection after the delay, unless the socket closed meanwhile or
  // the server stopped. The timer keeps the connection alive: an HTTP exchange has nothing else
  // that does while its answer waits.
  void Later(const std::shared_ptr<Connection>& connection, int delayMs,
             std::function<void(Connection&)> action) {
    auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(delayMs));
    std::erase_if(delayed, [](const auto& weak) { return weak.expired(); });
    delayed.push_back(timer);
    timer->async_wait(
        [timer, connection, action = std::move(action)](boost::system::error_code ec) {
          if (!ec && connection->socket.is_open()) action(*connection);
        });
  }

  void SendLater(const std::shared_ptr<Connection>& connection, std::string bytes, int delayMs) {
    Later(connection, delayMs,
          [bytes = std::move(bytes)](Connection& target) { target.Write(bytes, false); });
  }

  void OnHttp(const std::shared_ptr<Connection>& connection, const HttpRequest& request) {
    std::string route = request.method + " " + request.Path();
    std::function<void(const HttpRequest&)> watch;
    std::optional<HttpAnswer> answer;
    {
      std::lock_guard<std::mutex> guard(lock);
      watch = httpObserver;
      auto found = httpAnswers.find(route);
      if (found != httpAnswers.end()) answer = found->second;
    }
    if (watch) watch(request);
    if (!answer) {
      std::string scheme = tlsContext ? "wss://" : "ws://";
      answer = BuiltInHttpAnswer(route, request,
                                 scheme + "127.0.0.1:" + std::to_string(port.load()) + "/session");
    }
    if (!answer) {
      answer = HttpAnswer{404, Json{{"status", 404}, {"desc", "no such route: " + route}}.dump()};
    }
    {
      std::lock_guard<std::mutex> guard(lock);
      httpRequests.push_back(request);
    }
    Notify();
    std::function<void(Connection&)> finish;
    if (answer->drop) {
      finish = [](Connection& target) { target.Shut(); };
    } else {
      finish = [bytes = HttpResponse(answer->status, answer->body, answer->contentType)](
                   Connection& target) { target.Write(bytes, true); };
    }
    if (answer->delayMs > 0) return Later(connection, answer->delayMs, std::move(finish));
    finish(*connection);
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
        wire.push_back(static_cast<int64_t>(frames.size()));
        frames.push_back(text);
        if (heldReply) held.push_back({connection, *heldReply});
      }
      Notify();
    };
    std::string reply;
    std::string player;
    std::string nickname;  // the player's name, for the reply's "{nickname}" texts
    std::vector<std::string> pushFrames;
    std::vector<ChatChannels::Delivery> chatPushes;  // to the channel's other sessions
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
        auto queued = queuedAnswers.find(uri);
        const bool scripted = answers.count(uri) > 0 || (queued != queuedAnswers.end() && !queued->second.empty());
        const bool fromQueue = queued != queuedAnswers.end() && !queued->second.empty();
        if (fromQueue) {
          answer = std::move(queued->second.front());
          queued->second.pop_front();
        } else {
          auto found = answers.find(uri);
          answer = found != answers.end() ? found->second : defaultAnswer;
        }
        if (idTokenKey && uri == "session://v2/app/login") {
          // The game-server login names a player; only a back-end token issued for that
          // player (and not expired) lets it in.
          const Json& body = frame[2];
          std::string playerId, token;
          if (body.is_object()) {
            if (body.contains("playerId") && body["playerId"].is_string())
              playerId = body["playerId"].get<std::string>();
            if (body.contains("ovt") && body["ovt"].is_string())
              token = body["ovt"].get<std::string>();
          }
          const int64_t now = rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds();
          if (playerId.empty() ||
              !rt::sdk::VerifyBackendIdToken(*idTokenKey, token, playerId, now)) {
            answer = Answer{};
            answer.status = 401;
            answer.desc = "token refused";
            ++refusedGameLogins;
          }
        }
        if (storeReceiptKey && uri == kStoreReceiptUri && !StoreReceiptHolds(*storeReceiptKey, frame[2])) {
          // Only a receipt the store issued for the product and transaction it names is
          // delivered; a made-up or altered one is refused and delivers nothing.
          answer = Answer{};
          answer.status = kReceiptRefused;
          answer.desc = "receipt refused";
          answer.content = "{}";
          ++refusedStoreReceipts;
        }
        if (uri == "session://v2/app/login" && answer.status == 200 && frame[2].is_object() &&
            frame[2].contains("playerId") && frame[2]["playerId"].is_string() &&
            !frame[2]["playerId"].get<std::string>().empty()) {
          gamePlayerId = frame[2]["playerId"].get<std::string>();
          connection->playerId = gamePlayerId;
        }
        player = gamePlayerId;
        const std::string who = connection->playerId.empty() ? gamePlayerId : connection->playerId;
        answer = ChooseCase(std::move(answer), frame[2], who);
        if (answer.content) answer.content = FillRequest(FillNow(*answer.content, NowMs()), frame[2]);
        for (auto& [pushUri, pushBody] : answer.pushes) pushBody = FillNow(pushBody, NowMs());
        if (hostChat && ChatChannels::IsChatUri(uri)) {
          ChatChannels::Outcome outcome =
              chat.Handle(reinterpret_cast<ChatChannels::SessionId>(connection.get()), who, uri, frame[2], NowMs());
          answer = KeptAnswer(outcome.status, std::move(outcome.data));
          chatPushes = std::move(outcome.pushes);
        }
        if (tutorial.Hosting()) {
          if (uri == TutorialProgress::kSaveUri && !scripted) {
            // A scripted reply for the save (a test's refusal) goes first; otherwise the
            // player's records answer.
            TutorialProgress::Outcome outcome = tutorial.Save(who, frame[2], NowMs());
            answer = KeptAnswer(outcome.status, std::move(outcome.data));
            answer.stampUtcNow = outcome.status == 200;
          } else if (uri == TutorialProgress::kLoginUri && answer.status == 200) {
            Rewrite(answer.content, [&](Json& content) { tutorial.FillLogin(who, content); });
            for (auto& [pushUri, pushBody] : answer.pushes)
              if (pushUri == TutorialProgress::kRecordsPush) pushBody = tutorial.RecordsPush(who).dump();
          }
        }
        if (uri == KeptMissions::kLoginUri && answer.status == 200) {
          Rewrite(answer.content, [&](Json& content) { missions.FillLogin(who, content); });
        } else if (KeptMissions::Handles(uri) && answer.status == 200 && !fromQueue) {
          // Refused before the records pay it: a reward not due pays nothing.
          if (const int64_t due = missions.Check(who, uri, frame[2]); due != 200) answer = KeptAnswer(due, Json());
        }
        if (records.Hosting()) {
          if (uri == PlayerRecords::kLoginUri && answer.status == 200 && answer.content) {
            Rewrite(answer.content, [&](Json& content) { records.FillLogin(who, content); });
            for (auto& [pushUri, pushBody] : answer.pushes)
              Rewrite(pushBody, [&](Json& body) { records.FillLoginPush(who, pushUri, body); });
          } else if (!fromQueue) {
            // A queued reply (a test's refusal) goes first; otherwise the records answer what
            // they keep.
            std::optional<PlayerRecords::Outcome> outcome = records.Answer(who, uri, frame[2], NowMs());
            if (!outcome && answer.status == 200) {
              // A scripted success the records follow: its wallet and stacks become the player's,
              // the rest of the reply stays as scripted.
              RewriteData(answer.content, [&](Json& data) {
                outcome = records.Follow(who, uri, data, frame[2]);
                if (!outcome || outcome->status != 200) return false;
                data = std::move(outcome->data);
                outcome.reset();
                return true;
              });
            }
            if (outcome) {
              Answer kept = KeptAnswer(outcome->status, std::move(outcome->data));
              kept.stampUtcNow = outcome->status == 200;
              if (outcome->status == 200) kept.pushes = std::move(answer.pushes);
              answer = std::move(kept);
            }
          }
          if (PlayerRecords::Fills(uri) && answer.status == 200) {
            // What the records add to a scripted success (the hearts a visit lists as taken).
            RewriteData(answer.content, [&](Json& data) { records.FillReply(who, uri, frame[2], data); });
          }
        }
        if (answer.status == 200) {
          if (uri == CreatedAccounts::kCreateUri) {
            created.Remember(who, frame[2]);
          } else if (uri == CreatedAccounts::kLoginUri && created.Knows(who)) {
            Rewrite(answer.content, [&](Json& content) { created.FillLogin(who, content); });
          }
          profiles.Remember(who, uri, frame[2]);
          if (uri == PlayerProfiles::kLoginUri || uri == PlayerProfiles::kSetUri ||
              uri == PlayerProfiles::kFriendInfoUri || uri == PlayerProfiles::kCheckNicknameUri) {
            // The profile the player set here and the name a check asked about, which a scripted
            // reply does not know.
            Rewrite(answer.content, [&](Json& content) { profiles.Fill(who, uri, frame[2], content); });
          }
        }
        if (answer.status == 200 && WrittenComments::Handles(uri))
          RewriteData(answer.content, [&](Json& data) { comments.Answer(uri, frame[2], data); });
        if (answer.status == 200 && KeptWrites::Handles(uri))
          RewriteData(answer.content,
                      [&](Json& data) { writes.Answer(uri, who, records.Level(who), frame[2], data, NowMs()); });
        if (answer.status == 200 && KeptMissions::Handles(uri)) missions.Paid(who, uri, frame[2]);
        if (answer.status == 200 && KeptBoard::Handles(uri)) {
          // The list answered now is the board's list; the other requests answer against the
          // standing script's.
          Json list;
          if (uri != KeptBoard::kListUri)
            if (auto found = answers.find(KeptBoard::kListUri); found != answers.end() && found->second.content)
              if (Json content = Json::parse(*found->second.content, nullptr, false); content.is_object())
                list = content.value("data", Json());
          RewriteData(answer.content, [&](Json& data) {
            board.Answer(uri, frame[2], uri == KeptBoard::kListUri ? data : list, data, NowMs());
          });
        }
        if (answer.status == 200 && answer.content && KeptMails::Handles(uri)) {
          Json list;
          if (uri == KeptMails::kUnreadUri)
            if (auto found = answers.find(KeptMails::kListUri); found != answers.end() && found->second.content)
              list = Json::parse(*found->second.content, nullptr, false);
          Rewrite(answer.content, [&](Json& content) { mails.Answer(uri, frame[2], list, content); });
        }
        nickname = profiles.Nickname(player).value_or("");
        if (pongModeAfterSignIn && (uri == "session://v2/app/login" ||
                                    uri == "auth://v2/ovt/login" ||
                                    uri == "auth://v2/auth/loginOrvikDevice3")) {
          pongMode = *pongModeAfterSignIn;
        }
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
        } else if (answer.content && answer.stampUtcNow) {
          body += ",\"content\":" + StampUtcNow(*answer.content, stampable, NowMs());
        } else if (answer.content) {
          body += ",\"content\":" + *answer.content;
        }
        body += "}";
      }
      reply = FillNickname(FillPlayer("[" + Json(uri).dump() + "," + header.dump() + "," + body + "]", player), nickname);
      for (const auto& [pushUri, pushBody] : answer.pushes)
        pushFrames.push_back(
            FillNickname(FillPlayer("[" + Json(pushUri).dump() + ",{}," + pushBody + "]", player), nickname));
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
    // The pushes go in the same write as the reply, so they always follow it.
    std::string out = EncodeFrame(0x1, reply);
    for (const auto& push : pushFrames) out += EncodeFrame(0x1, push);
    if (delay > 0) {
      SendLater(connection, std::move(out), delay);
    } else {
      connection->Write(std::move(out), false);
    }
    Deliver(chatPushes);
  }

  void ToAll(std::string text) {
    asio::post(io, [self = shared_from_this(), text = std::move(text)] {
      std::string frame = EncodeFrame(0x1, text);
      for (auto& connection : self->connections) connection->Write(frame, false);
    });
  }
};

Server::Server() : Server(ServerOptions{}) {}

Server::Server(ServerOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {}

Server::~Server() { Stop(); }

namespace {

// The server side of TLS with a certificate made now; its PEM goes to `path` for clients.
std::unique_ptr<asio::ssl::context> MakeTlsContext(const std::string& path, std::string* pem,
                                                   std::string* error) {
  std::optional<SelfSignedCertificate> made = MakeSelfSignedCertificate(std::time(nullptr), error);
  if (!made) return nullptr;
  rt::FileError written = rt::WriteAllText(path, made->certificatePem);
  if (!written.message.empty()) {
    if (error) *error = "cannot write the certificate to " + path + ": " + written.message;
    return nullptr;
  }
  try {
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                         asio::ssl::context::no_tlsv1_1);
    context->use_certificate(asio::buffer(made->certificatePem), asio::ssl::context::pem);
    context->use_private_key(asio::buffer(made->privateKeyPem), asio::ssl::context::pem);
    *pem = std::move(made->certificatePem);
    return context;
  } catch (const std::exception& e) {
    if (error) *error = std::string("TLS setup: ") + e.what();
    return nullptr;
  }
}

}  // namespace

bool Server::Start(std::string* error) {
  if (impl_->thread.joinable()) {
    if (error) *error = "already started";
    return false;
  }
  if (!impl_->options.tlsCertificatePath.empty()) {
    std::string pem;
    impl_->tlsContext = MakeTlsContext(impl_->options.tlsCertificatePath, &pem, error);
    if (!impl_->tlsContext) return false;
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->certificatePem = std::move(pem);
  }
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
  impl_->thread = std::thread([impl = impl_] { impl->Run(); });
  return true;
}

void Server::Stop() {
  if (!impl_->thread.joinable()) return;
  asio::post(impl_->io, [impl = impl_] {
    boost::system::error_code ignored;
    impl->stopping = true;
    impl->acceptor.close(ignored);
    for (auto& weak : impl->everyConnection) {
      if (auto connection = weak.lock()) connection->Shut();
    }
    impl->everyConnection.clear();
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

std::string Server::Url() const {
  return (Tls() ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(Port()) + "/session";
}

std::string Server::HttpUrl() const {
  return (Tls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

bool Server::Tls() const { return !impl_->options.tlsCertificatePath.empty(); }

std::string Server::CertificatePem() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->certificatePem;
}

void Server::SetDefaultAnswer(Answer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->defaultAnswer = std::move(answer);
}

void Server::SetAnswer(const std::string& uri, Answer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->answers[uri] = std::move(answer);
}

void Server::AddSignInAnswers() {
  // The token never expires within a run: the answer is fixed text (2100-01-01).
  constexpr int64_t kExpiry = 4102444800000;
  Answer login;
  login.content = Json{{"player", {{"playerId", "loopback-player-1"}, {"idpId", "loopback-user"}}},
                       {"ovt", "loopback-ovt"},
                       {"ovtExpiryTime", kExpiry}}
                      .dump();
  Answer player;
  player.content =
      Json{{"player", {{"playerId", "loopback-player-1"},
                       {"customProperty", {{"nickname", "Loopback"}}}}}}.dump();
  Answer infodesk;
  infodesk.content = InfodeskContent(Url()).dump();
  SetAnswer("auth://v2/auth/loginOrvikDevice3", login);
  SetAnswer("auth://v2/ovt/login", login);
  SetAnswer("profile://v2/player/getLocal", player);
  SetAnswer("infodesk://v2/getAppClient", infodesk);
}

void Server::SetHttpAnswer(const std::string& route, HttpAnswer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->httpAnswers[route] = std::move(answer);
}

bool Server::LoadScript(std::string_view json, std::string* error) {
  std::optional<Answer> fallback;
  std::vector<std::pair<std::string, Answer>> answers;
  std::vector<std::pair<std::string, HttpAnswer>> httpAnswers;
  try {
    Json script = Json::parse(json);
    if (!script.is_object()) throw std::invalid_argument("a script must be an object");
    if (script.contains("default")) fallback = AnswerFromJson(script["default"]);
    if (script.contains("answers")) {
      for (auto& [uri, answer] : script["answers"].items()) {
        answers.emplace_back(uri, AnswerFromJson(answer));
      }
    }
    if (script.contains("http")) {
      for (auto& [route, answer] : script["http"].items()) {
        if (!IsRoute(route)) throw std::invalid_argument("not a \"METHOD /path\" route: " + route);
        httpAnswers.emplace_back(route, HttpAnswerFromJson(answer));
      }
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  if (fallback) SetDefaultAnswer(std::move(*fallback));
  for (auto& [uri, answer] : answers) SetAnswer(uri, std::move(answer));
  for (auto& [route, answer] : httpAnswers) SetHttpAnswer(route, std::move(answer));
  return true;
}

void Server::QueueAnswer(const std::string& uri, Answer answer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->queuedAnswers[uri].push_back(std::move(answer));
}

bool Server::LoadGameReplies(std::string_view json, std::string* error) {
  std::vector<std::pair<std::string, std::vector<Answer>>> replies;
  try {
    Json script = Json::parse(json);
    if (!script.is_object()) throw std::invalid_argument("a reply script must be an object");
    // A script of tutorial records or of the plaza alone needs no replies.
    const Json noReplies = Json::object();
    const bool sectionsOnly =
        (script.contains("tutorial") || script.contains("plaza") || script.contains("records")) && !script.contains("replies");
    const Json& scripted = sectionsOnly ? noReplies : script.at("replies");
    for (auto& [uri, reply] : scripted.items()) {
      std::vector<Answer> answers;
      if (reply.is_array()) {
        for (const auto& one : reply) answers.push_back(GameReplyFromJson(one));
        if (answers.empty()) throw std::invalid_argument("no reply for " + uri);
      } else {
        answers.push_back(GameReplyFromJson(reply));
      }
      replies.emplace_back(uri, std::move(answers));
    }
    if (script.contains("tutorial")) {
      // The records take the save over from the replies of earlier scripts; this script's own
      // save reply, if any, goes first again.
      std::lock_guard<std::mutex> guard(impl_->lock);
      impl_->tutorial.Configure(script["tutorial"]);
      impl_->answers.erase(TutorialProgress::kSaveUri);
      impl_->queuedAnswers.erase(TutorialProgress::kSaveUri);
    }
    if (script.contains("records")) {
      std::lock_guard<std::mutex> guard(impl_->lock);
      impl_->records.Configure(script["records"]);
    }
    if (script.contains("plaza")) {
      // The plaza's crowd stands in the channels this server hosts.
      std::vector<ChatChannels::Delivery> pushes;
      {
        std::lock_guard<std::mutex> guard(impl_->lock);
        pushes = impl_->chat.Configure(script["plaza"], Impl::NowMs());
        impl_->hostChat = true;
      }
      impl_->PostDeliver(std::move(pushes));
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  for (auto& [uri, answers] : replies) {
    SetAnswer(uri, answers.back());
    for (size_t i = 0; i + 1 < answers.size(); ++i) QueueAnswer(uri, std::move(answers[i]));
  }
  return true;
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
    auto every = impl->everyConnection;
    for (auto& weak : every) {
      if (auto connection = weak.lock()) connection->Shut();
    }
  });
}

void Server::SetPongMode(PongMode mode, int delayMs) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->pongMode = mode;
  impl_->pongDelayMs = delayMs;
}

void Server::SetStoreReceiptKey(std::vector<uint8_t> key) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->storeReceiptKey = std::move(key);
}

int Server::RefusedStoreReceipts() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->refusedStoreReceipts;
}

void Server::SetIdTokenKey(std::vector<uint8_t> key) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->idTokenKey = std::move(key);
}

int Server::RefusedGameLogins() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->refusedGameLogins;
}

void Server::SetPongModeAfterSignIn(PongMode mode) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->pongModeAfterSignIn = mode;
}

std::vector<std::string> Server::WireEvents() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::vector<std::string> events;
  events.reserve(impl_->wire.size());
  for (int64_t event : impl_->wire)
    events.push_back(event == -1 ? "ping" : event == -2 ? "pong" : impl_->frames[static_cast<size_t>(event)]);
  return events;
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

void Server::HostChatChannels(bool host) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->hostChat = host;
}

void Server::ChatAddScripted(int64_t channel, const std::string& playerId, const std::string& nickname,
                             const std::string& playerData, int32_t x, int32_t y, const std::string& path) {
  std::vector<ChatChannels::Delivery> pushes;
  {
    std::lock_guard<std::mutex> guard(impl_->lock);
    pushes = impl_->chat.AddScripted(channel, playerId, nickname, playerData, x, y, path, Impl::NowMs());
  }
  impl_->PostDeliver(std::move(pushes));
}

bool Server::ChatScripted(const std::string& playerId, int32_t type, const std::string& fieldsJson) {
  Json fields = Json::parse(fieldsJson, nullptr, false);
  if (fields.is_discarded() || !fields.is_object()) return false;
  std::vector<ChatChannels::Delivery> pushes;
  {
    std::lock_guard<std::mutex> guard(impl_->lock);
    if (!impl_->chat.ChannelOf(playerId)) return false;
    pushes = impl_->chat.ScriptedEvent(playerId, type, fields, Impl::NowMs());
  }
  impl_->PostDeliver(std::move(pushes));
  return true;
}

void Server::ChatRepeat(const std::string& playerId, std::vector<std::pair<int32_t, std::string>> events,
                        int periodMs) {
  asio::post(impl_->io, [impl = impl_, playerId, events = std::move(events), periodMs]() mutable {
    impl->RepeatChat(playerId, std::move(events), 0, periodMs);
  });
}

std::vector<std::string> Server::ChatInbox(const std::string& playerId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::vector<std::string> out;
  for (const Json& message : impl_->chat.Inbox(playerId)) out.push_back(message.dump());
  return out;
}

std::string Server::GamePlayerId() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->gamePlayerId;
}

int32_t Server::TutorialState(const std::string& playerId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  const TutorialProgress::Player* player = impl_->tutorial.Find(playerId);
  return player ? player->completedAllTutorial : -1;
}

std::string Server::RecordsWallet(const std::string& playerId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::optional<Json> wallet = impl_->records.Wallet(playerId);
  return wallet ? wallet->dump() : std::string();
}

int64_t Server::RecordsBagCount(const std::string& playerId, int32_t itemId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->records.BagCount(playerId, itemId);
}

std::string Server::RecordsPlacedObject(const std::string& playerId, int64_t objectId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::optional<Json> object = impl_->records.PlacedObject(playerId, objectId);
  return object ? object->dump() : std::string();
}

std::vector<int32_t> Server::TutorialSavePoints(const std::string& playerId) const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  std::vector<int32_t> ids;
  if (const TutorialProgress::Player* player = impl_->tutorial.Find(playerId))
    for (const TutorialProgress::Record& record : player->records) ids.push_back(record.savePointId);
  return ids;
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

std::vector<HttpRequest> Server::HttpRequests() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->httpRequests;
}

size_t Server::HttpRequestCount() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->httpRequests.size();
}

void Server::SetHttpObserver(std::function<void(const HttpRequest&)> observer) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->httpObserver = std::move(observer);
}

}  // namespace loopback
