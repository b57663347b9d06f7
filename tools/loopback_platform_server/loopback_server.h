#pragma once
// A loopback stand-in for the platform service on 127.0.0.1 (ephemeral port), plain or TLS.
//
// WebSocket: speaks the session protocol. Every text frame received is recorded; requests are
// answered per uri from a script ([uri, {"txNo": N}, {"status", "desc", "content"}] with the
// request's own number), and switches let a test refuse connects, drop sockets, stop or delay
// pongs, delay, hold or drop replies, and push frames. Its WebSocket framing is written here by
// hand so that pongs can be withheld, and so that the client is tested against an
// implementation other than its own.
//
// HTTP/1.1 on the same port: a request that is not a WebSocket upgrade is answered per
// "METHOD PATH" (the path without its query) from a script. Until a script replaces them,
// "GET /infodesk" (an info desk whose app option "gameServerAddr" is this server's Url()),
// "POST /createOrvikDevice2Token" (access token "loopback-device-token") and
// "POST /client/getPlayer" (the player named by the "playerId" header) have built-in answers;
// other routes answer 404. Bodies must come with Content-Length (a chunked body is refused with
// 411, a malformed head with 400); every answer closes the connection. Every request that
// reaches the routes is recorded (refused ones are not).
//
// TLS: with a certificate path in the options, Start makes a fresh self-signed certificate
// (127.0.0.1 and localhost, valid for a day), writes its PEM there for clients to trust, and
// both protocols go over TLS (wss://, https://). Sockets are closed without a TLS close_notify.
//
// Runs on its own I/O thread; every method is thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http_message.h"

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
  // Game replies: "utcNow" (the server's clock, ms) is put into an object "content" that has
  // none, and these push frames [uri, {}, body] follow the reply on the same socket.
  bool stampUtcNow = false;
  std::vector<std::pair<std::string, std::string>> pushes;  // uri, body JSON
  // Game replies that depend on whom a request names: the case whose key is the text of the
  // request body's member `caseField` ("{player}" keys the signed-in player) answers instead of
  // this one; without a matching case this one answers.
  std::string caseField;
  std::vector<std::pair<std::string, Answer>> cases;
  // Not empty: a list `caseField` is answered entry by entry, this member of "data" gathering
  // that member of each entry's case (a request for several pets answers every one).
  std::string eachMember;
};

// An HTTP answer for one route.
struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int delayMs = 0;    // answer (or drop) after this long
  bool drop = false;  // close the connection without answering
};

enum class PongMode { Answer, Silent, Delay };

struct ServerOptions {
  // Not empty: serve TLS; Start writes the certificate's PEM to this file before it returns.
  std::string tlsCertificatePath;
};

class Server {
 public:
  Server();
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool Start(std::string* error = nullptr);
  void Stop();
  uint16_t Port() const;
  std::string Url() const;      // ws://127.0.0.1:PORT/session (wss:// with TLS)
  std::string HttpUrl() const;  // http://127.0.0.1:PORT (https:// with TLS)
  bool Tls() const;
  std::string CertificatePem() const;  // empty without TLS or before Start

  void SetDefaultAnswer(Answer answer);
  void SetAnswer(const std::string& uri, Answer answer);
  // Answers for a whole sign-in over the session (device and token login, the local player, the
  // info desk), so a client signs in without a script; after Start, before any script.
  void AddSignInAnswers();
  // The answer to "METHOD PATH" (e.g. "GET /infodesk"); replaces a built-in one.
  void SetHttpAnswer(const std::string& route, HttpAnswer answer);
  // {"default": {answer}, "answers": {"uri": {answer}, ...}, "http": {"METHOD PATH": {http}}}
  // with the members of Answer ("status", "desc", "content" as JSON, "echoBody", "delayMs",
  // "drop", "hold", "rawBody") and of HttpAnswer ("status", "body" as a text or as any other
  // JSON value written compactly, "contentType", "delayMs", "drop"). Nothing is applied unless
  // the whole script reads.
  bool LoadScript(std::string_view json, std::string* error = nullptr);

  // Answers used once each, oldest first, before the uri's standing answer.
  void QueueAnswer(const std::string& uri, Answer answer);
  // A game reply script (a data file; see data/loopback/README.md):
  //   {"replies": {"dovrel_game://v1/...": REPLY or [REPLY, ...]}}
  //   REPLY: {"result": 200 (default) or a failure code, "data": any JSON, "utcNow": ms (else
  //   the server's clock), "changeQuest"/"changeAchieve"/"changeDailyMissionInfo"/
  //   "levelUpInfos": sub-info, "txNo": the transaction number of a failure, "delayMs", "drop",
  //   "hold" (kept until ReleaseHeld),
  //   "pushes": [{"uri": "login/FriendInfosGsm", "body": {...}}],
  //   "by": "objectPlayerId", "cases": {"{player}": REPLY, "loopback-friend-1": REPLY}}
  // ("by" and "cases": the reply for the player a request names; the reply itself otherwise).
  // A list is answered in order, its last reply standing for every later request. A script may
  // also (or only) carry "tutorial": the tutorial records the server keeps per player from then
  // on (tutorial_progress.h): the login reply and its tutorial push carry them, and a tutorial
  // save without a scripted reply is stored and answered from them. Nothing is applied unless
  // the whole script reads. A script may also (or only) carry "records": the wallet, bag and placed
  // objects the server keeps per player from then on (player_records.h), answering the login,
  // purchases, field edits, plantings and harvests from them. It may also carry "plaza": the chat channels' size and
  // a crowd of scripted members standing in them (ChatChannels::Configure); it switches the chat
  // host on. A text "{player}" in a reply or push becomes the
  // player the last accepted game-server login named ("loopback-player-1" before one), and a
  // text "{nickname}" that player's name (player_profiles.h). What a player writes of the own
  // profile is kept and answered by the later logins, profile writes and own friend infos.
  bool LoadGameReplies(std::string_view json, std::string* error = nullptr);

  // From now on the game-server login ("session://v2/app/login") must carry, as its "ovt", a
  // mobile back-end ID token made under this key for the player it names (runtime/sdk/
  // mobile_backend.h); any other is answered 401 "token refused".
  void SetIdTokenKey(std::vector<uint8_t> key);
  int RefusedGameLogins() const;
  // From now on a store purchase ("dovrel_game://v1/shop/buy/storeReceipt") must carry a receipt
  // the device's store made under this key for the product and transaction it names
  // (runtime/sdk/app_store.h); any other is answered with result 301001 and delivers nothing.
  void SetStoreReceiptKey(std::vector<uint8_t> key);
  int RefusedStoreReceipts() const;

  // The chat server (chat_channels.h): from now on the chat-channel requests are answered from
  // the channels this server hosts, not from the replies, and their events pushed to the other
  // members. Scripted members are the players a test plays: they join, act (type: the chat
  // message kind, fields: its own fields as JSON) and keep what reached them (ChatMessage2
  // JSON texts).
  void HostChatChannels(bool host);
  void ChatAddScripted(int64_t channel, const std::string& playerId, const std::string& nickname,
                       const std::string& playerData, int32_t x, int32_t y, const std::string& path = "");
  bool ChatScripted(const std::string& playerId, int32_t type, const std::string& fieldsJson);
  std::vector<std::string> ChatInbox(const std::string& playerId) const;
  // The scripted member plays these events (type, fields JSON) in a loop, one every periodMs,
  // until the server stops.
  void ChatRepeat(const std::string& playerId, std::vector<std::pair<int32_t, std::string>> events, int periodMs);
  // The player the last accepted game-server login named (the chat host's member id for it).
  std::string GamePlayerId() const;
  // The tutorial records a reply script's "tutorial" member switched on: the player's overall
  // state (-1 for a player not seen yet) and the save points reached, oldest first.
  int32_t TutorialState(const std::string& playerId) const;
  std::vector<int32_t> TutorialSavePoints(const std::string& playerId) const;
  // The records a reply script's "records" member switched on (player_records.h), as JSON text:
  // the player's wallet, the count of an item in the bag, a placed object ("" when none).
  std::string RecordsWallet(const std::string& playerId) const;
  int64_t RecordsBagCount(const std::string& playerId, int32_t itemId) const;
  std::string RecordsPlacedObject(const std::string& playerId, int64_t objectId) const;

  // To every open socket: a push frame [uri, {}, body] or any text.
  void Push(const std::string& uri, const std::string& bodyJson);
  void SendRaw(const std::string& text);
  // Sends the held replies, in arrival order or reversed; the number sent.
  size_t ReleaseHeld(bool reverse = false);

  // While on, WebSocket upgrades get 403 and HTTP requests 503 (neither is recorded).
  void SetRefuseConnect(bool refuse);
  void DropConnections();  // closes every socket abruptly, without a close frame or an answer
  void SetPongMode(PongMode mode, int delayMs = 0);
  // From the first sign-in frame on (device, token or game-server login), pongs follow `mode`:
  // a session that opens and signs in but then stops answering pings.
  void SetPongModeAfterSignIn(PongMode mode);

  std::vector<std::string> Frames() const;  // every text frame received, in order
  // The sessions' traffic in the order it happened: "ping" for a ping received, "pong" for a
  // pong written, and each text frame received.
  std::vector<std::string> WireEvents() const;
  size_t FrameCount() const;
  size_t HeldCount() const;
  int OpenConnections() const;
  int AcceptedConnections() const;
  int PingsReceived() const;
  std::vector<HttpRequest> HttpRequests() const;  // every HTTP request received, in order
  size_t HttpRequestCount() const;

  // Waits (without polling the clock in a loop) until the condition holds or the time is up;
  // re-checked after every server event.
  bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

  // Called on the server thread for every frame received (the tool prints them).
  void SetFrameObserver(std::function<void(const std::string&)> observer);
  // Called on the server thread for every HTTP request, before it is answered.
  void SetHttpObserver(std::function<void(const HttpRequest&)> observer);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace loopback
