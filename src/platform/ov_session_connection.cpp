/*
 * Runs the WebSocket session behind OVSessionConnection, whose methods work on a shared Core. Send
 * registers a request under a random transaction number, writes its frame and starts its timer;
 * OnMessage parses what comes back, queues pushes for the listeners and passes replies to OnReply,
 * which finds the request by number. Reply, time-out and Close compete for the same table entry,
 * and whichever removes it calls the callback. One mutex covers the shared state and is released
 * before callbacks and blocking socket calls. Close raises the generation, so replies still queued
 * from an earlier socket are ignored.
 */
#include "platform/ov_session_connection.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ov_configuration.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "platform/ov_session_request.h"
#include "platform/ov_transaction_number.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/random.h"
#include "runtime/engine/web_socket_client.h"

namespace {

// "GuildMemberInfosGsm" comes under its bare class name; without its own key its frame would be
// taken for a reply and dropped.
constexpr std::array<std::string_view, 17> kPushKeys = {"push://v1/online/onMessage",
                                                        "push://v2/online/onMessage",
                                                        "login/UserTutorialsGsm",
                                                        "login/FoodInfosGsm",
                                                        "login/UserAchievementInfoGsm",
                                                        "login/UserRequestResultGsm",
                                                        "login/UserMarketSalesGsm",
                                                        "login/TimelineInfoGsm",
                                                        "login/GoodsDiscountRateInfoGsm",
                                                        "login/GuestBookInfoGsm",
                                                        "login/FriendInfosGsm",
                                                        "login/BlockingIdsGsm",
                                                        "login/BlockerIdsGsm",
                                                        "quest/AddedUserQuestGsm",
                                                        "kick/KickUserGsm",
                                                        "ChatCsm",
                                                        "GuildMemberInfosGsm"};

// Numbers of sends without a callback whose replies may still come; kept so that a new request
// never takes such a number and receives a reply meant for another.
constexpr size_t kRememberedFireAndForget = 256;

// Runs `call` at once on the calling thread and logs what it throws under `where`, so an exception
// from a callback or listener does not escape into the main-thread queue.
template <typename F>
void Guarded(const char* where, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    OVDebug::Exception(std::string(where) + " : " + e.what());
  } catch (...) {
    OVDebug::Exception(std::string(where) + " : unknown exception");
  }
}

// The transaction number in the header of a frame whose whole text does not read
// (["uri", {header}, body]): only the header object is read, at most 4 KiB of it, so a reply
// with an unreadable number or too deep a body still names its request.
std::optional<int32_t> PeekTransactionNo(std::string_view text) {
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  auto at = [&](char c) { return i < text.size() && text[i] == c; };
  skipSpaces();
  if (!at('[')) return std::nullopt;
  ++i;
  skipSpaces();
  if (!at('"')) return std::nullopt;
  // Walks the uri to its closing quote. A backslash takes the next character with it, so in "a\"b"
  // the inner quote does not end the text.
  for (++i; i < text.size() && text[i] != '"'; ++i)
    if (text[i] == '\\') ++i;
  if (!at('"')) return std::nullopt;
  ++i;
  skipSpaces();
  if (!at(',')) return std::nullopt;
  ++i;
  skipSpaces();
  if (!at('{')) return std::nullopt;
  const size_t start = i;
  const size_t limit = std::min(text.size(), start + 4096);
  // Braces and brackets are counted together, and those inside texts are skipped. For
  // ["u",{"a":[1]},null] the depth goes 1, 2, 1, 0 and the scan stops at index 13, which gives
  // nine characters from index 5.
  int depth = 0;
  bool inText = false;
  for (; i < limit; ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') ++i;
      else if (c == '"') inText = false;
      continue;
    }
    if (c == '"') inText = true;
    else if (c == '{' || c == '[') ++depth;
    else if ((c == '}' || c == ']') && --depth == 0) break;
  }
  // The header did not close within the limit. An escape near the end can carry `i` past the
  // limit, hence >= and not ==.
  if (i >= limit) return std::nullopt;
  OVDictionaryPtr header = OVJson::JsonToDictionary(text.substr(start, i - start + 1));
  const OVValue* number = header ? header->Find(OVSessionRequest::keyTransactionNo) : nullptr;
  return number ? number->AsWholeInt32() : std::nullopt;
}

}  // namespace

// Holds the connection's state and does its work. The socket handlers, timers and queued actions
// that need it keep weak pointers, so they do nothing once it is gone. It has to be owned by a
// shared_ptr for weak_from_this to work.
struct OVSessionConnection::Core : std::enable_shared_from_this<Core> {
  Core(OVMainThreadQueue& queue, rt::Timers& timerService, OVSessionOptions sessionOptions)
      : mainThread(queue), timers(timerService), options(std::move(sessionOptions)) {}

  OVMainThreadQueue& mainThread;
  rt::Timers& timers;
  OVSessionOptions options;
  std::atomic<int64_t> sessionTimeoutMs{kDefaultSessionTimeout.count()};

  mutable std::mutex lock;  // the table, the listeners, the socket pointer, the tick source
  rt::OrderedMap<int32_t, std::shared_ptr<OVTransaction>> transactions;
  std::deque<int32_t> fireAndForget;
  std::vector<std::pair<std::string, OVPushListener>> listeners;  // (key, listener); "": no key
  // Null before the first Open and after Close. Code that sends, pings or closes uses a copy taken
  // under the lock, so a concurrent Close cannot destroy the socket in mid-call.
  std::shared_ptr<rt::WebSocketClient> ws;
  // Counts closes: a reply read from a socket before its close must not end a request of a later
  // socket that happens to carry the same transaction number.
  uint64_t generation = 0;
  std::function<int64_t()> ticks = OVLocalTicksNow;
  // While Open runs, checks of the current socket wait for its connect instead of failing on a
  // socket not there yet or still connecting: a round of sends moved over from the socket being
  // replaced then goes out on the new one, not into a reconnect.
  struct DeferredCheck {
    uint64_t socket;
    std::chrono::milliseconds wait;
    std::function<void(bool)> answer;
  };
  // A count and not a flag, as calls of Open may overlap: the waiting checks are released when the
  // last one finishes.
  int opening = 0;
  std::vector<DeferredCheck> checksAfterOpen;

  std::shared_ptr<rt::WebSocketClient> Socket() const {
    std::lock_guard<std::mutex> guard(lock);
    return ws;
  }

  // Call with the lock held. Send keeps it from this test to the registration, so two sends cannot
  // settle on the same number.
  bool NumberTaken(int32_t number) const {
    return transactions.ContainsKey(number) ||
           std::find(fireAndForget.begin(), fireAndForget.end(), number) != fireAndForget.end();
  }

  // `onSocket`: only while that socket is the current one; false (nothing sent, nothing kept)
  // once it has been closed or replaced.
  bool Send(std::shared_ptr<OVSessionRequest> request, OVSessionCallback callback,
            std::optional<uint64_t> onSocket = std::nullopt) {
    // False tells the caller that the request is free to go to another socket. It turns true once
    // the request is registered, before the write, so that a failed write does not lead to a
    // second send.
    bool sent = false;
    Guarded("OVSessionConnection::Send", [&] {
      if (!request) {
        OVDebug::Error("OVSessionConnection::Send : request is null");
        sent = true;  // nothing to send on another socket either
        return;
      }
      auto transaction = std::make_shared<OVTransaction>(request, std::move(callback));
      // Without a callback the send still gets a number, but no table entry and no timer.
      bool waits = static_cast<bool>(transaction->callback());
      std::shared_ptr<rt::WebSocketClient> socket;
      {
        std::lock_guard<std::mutex> guard(lock);
        // Checked with the registration: a close after this ends the transaction with 2001.
        if (onSocket && *onSocket != generation) return;
        socket = ws;
        // The remainder makes the tick count fit the 32-bit seed. The tick source runs under the
        // lock here, so one that calls back into the connection would block on it.
        rt::Random random(static_cast<int32_t>(ticks() % 2147483647));
        int32_t number = random.Next() + 1;
        // The same clock tick gives the same first number: draw on while it is still in use.
        while (NumberTaken(number)) number = random.Next() + 1;
        transaction->SetTransactionNo(number);
        if (waits) {
          transactions.Set(number, transaction);
        } else {
          fireAndForget.push_back(number);
          if (fireAndForget.size() > kRememberedFireAndForget) fireAndForget.pop_front();
        }
      }
      sent = true;
      if (waits && OVDebug::Writes(OVDebugLevel::Verbose)) {
        OVDebug::Verbose("transaction registered : " + transaction->ToString());
      }

      std::optional<std::string> text = request->RequestString();
      if (!text) {
        // Nothing can be sent; end the transaction now rather than leave it to wait for ever.
        OVDebug::Exception("OVSessionConnection::Send : the frame cannot be written");
        // If Close has emptied the table in the meantime, Take returns null and Close reports the
        // ending, so the callback does not hear 4001 as well.
        if (waits && Take(transaction->transactionNo(), transaction.get())) {
          OVSessionCallback done = transaction->callback();
          mainThread.QueueOnMainThread([done] {
            Guarded("OVSessionConnection::Send", [&] { done(OVResult(4001), nullptr); });
          });
        }
        return;
      }
      if (OVDebug::Writes(OVDebugLevel::Debug)) {
        OVDebug::Debug("OVSessionConnection::Send(" + *text + ")");
      }
      // With no socket, a waiting request stays in the table and still gets its timer below, so
      // its callback hears of the failure as a time-out.
      if (socket) {
        socket->Send(std::move(*text));
      } else {
        OVDebug::Error("OVSessionConnection::OnError : no socket; the frame is dropped");
      }
      // The timer takes the session time-out in force now; a later change does not reach it. If it
      // fires after the request has ended, Take in OnTimeout finds no entry and nothing is
      // reported twice.
      if (waits) {
        std::weak_ptr<Core> weakSelf = weak_from_this();
        std::weak_ptr<OVTransaction> weakTransaction = transaction;
        transaction->StartTimeoutTimer(timers, std::chrono::milliseconds(sessionTimeoutMs.load()),
                                       [weakSelf, weakTransaction] {
                                         auto self = weakSelf.lock();
                                         auto pending = weakTransaction.lock();
                                         if (self && pending) self->OnTimeout(pending);
                                       });
      }
    });
    return sent;
  }

  // Removes the entry under `number` when it is still `expected` (or any entry when null).
  std::shared_ptr<OVTransaction> Take(int32_t number, const OVTransaction* expected) {
    // Removing the entry gives the right to call its callback: of several paths that end one
    // request, the one that gets a non-null result here reports it. Finding and removing under one
    // lock keeps two callers from both winning.
    std::lock_guard<std::mutex> guard(lock);
    std::shared_ptr<OVTransaction>* found = transactions.Find(number);
    if (!found || !*found || (expected && found->get() != expected)) return nullptr;
    std::shared_ptr<OVTransaction> taken = *found;
    transactions.Remove(number);
    return taken;
  }

  // The table is looked at on the main thread and not here, so a reply handled there first wins
  // and this time-out finds no entry.
  void OnTimeout(const std::shared_ptr<OVTransaction>& transaction) {
    OVDebug::Error("OVSessionConnection::OnTimeout(" + transaction->ToString() + ")");
    std::weak_ptr<Core> weakSelf = weak_from_this();
    mainThread.QueueOnMainThread([weakSelf, transaction] {
      auto self = weakSelf.lock();
      if (!self) return;
      // Only this very transaction: its number may have been taken again since.
      std::shared_ptr<OVTransaction> taken =
          self->Take(transaction->transactionNo(), transaction.get());
      if (!taken || !taken->callback()) return;
      Guarded("OVSessionConnection::OnTimeout",
              [&] { taken->callback()(OVResult(OVResult::OVResultCode::ServerTimeout), nullptr); });
    });
  }

  // Called by the socket's message handler: parsing is done here, and the main thread gets the
  // finished values. `socketGeneration` is the number the socket was opened under, not the current
  // one.
  void OnMessage(const std::string& text, uint64_t socketGeneration) {
    if (OVDebug::Writes(OVDebugLevel::Debug)) OVDebug::Debug("OVSessionConnection::OnMessage : " + text);
    std::optional<OVValue> value = OVJson::JsonToObject(text);  // logs a parse failure
    if (!value) {
      EndUnreadableReply(PeekTransactionNo(text), socketGeneration);
      return;
    }
    OVListPtr frame = value->AsList();
    // The tests build on each other: elements are indexed once the size is known. ["u",null,null]
    // passes with a null header and body, while ["u",{}] is logged and dropped.
    const char* problem = nullptr;
    if (!frame) {
      problem = "not an array";
    } else if (frame->size() < 3) {
      problem = "fewer than three elements";
    } else if (!(*frame)[0].AsString()) {
      problem = "the uri is not a text";
    } else if (!(*frame)[1].IsNull() && !(*frame)[1].AsDictionary()) {
      problem = "the header is not an object";
    } else if (!(*frame)[2].IsNull() && !(*frame)[2].AsDictionary()) {
      problem = "the body is not an object";
    }
    if (problem) {
      OVDebug::Exception(std::string("OVSessionConnection::OnMessage : malformed frame, ") +
                         problem + " : " + text);
      return;
    }
    std::string uri = *(*frame)[0].AsString();
    OVDictionaryPtr header = (*frame)[1].AsDictionary();
    OVDictionaryPtr body = (*frame)[2].AsDictionary();
    if (IsPushUri(uri)) {
      // A push goes to the listeners registered at this moment: one that is replaced or removed
      // before its queued action runs still receives it.
      std::vector<std::pair<std::string, OVPushListener>> current;
      {
        std::lock_guard<std::mutex> guard(lock);
        current = listeners;
      }
      for (auto& entry : current) {
        mainThread.QueueOnMainThread([listener = std::move(entry.second), uri, body] {
          // AddOnlinePushListener accepts an empty function without a test, and calling one would
          // throw.
          if (!listener) return;
          Guarded("OVSessionConnection::OnMessage", [&] { listener(uri, body); });
        });
      }
      return;
    }
    std::weak_ptr<Core> weakSelf = weak_from_this();
    mainThread.QueueOnMainThread([weakSelf, header, body, socketGeneration] {
      if (auto self = weakSelf.lock()) self->OnReply(header, body, socketGeneration);
    });
  }

  // A reply that does not read ends its request at once with 2003 (ServerInvalidResponse)
  // instead of leaving it to its time-out.
  void EndUnreadableReply(std::optional<int32_t> number, uint64_t socketGeneration) {
    if (!number) return;
    std::weak_ptr<Core> weakSelf = weak_from_this();
    mainThread.QueueOnMainThread([weakSelf, no = *number, socketGeneration] {
      auto self = weakSelf.lock();
      if (!self) return;
      {
        std::lock_guard<std::mutex> guard(self->lock);
        if (socketGeneration != self->generation) return;
        // Nobody waits for this reply; forgetting the number frees it to be drawn again.
        auto it = std::find(self->fireAndForget.begin(), self->fireAndForget.end(), no);
        if (it != self->fireAndForget.end()) {
          self->fireAndForget.erase(it);
          return;
        }
      }
      // Outside the block above because Take locks the same mutex, which is not recursive.
      std::shared_ptr<OVTransaction> transaction = self->Take(no, nullptr);
      if (!transaction) return;
      transaction->StopTimeoutTimer();
      OVDebug::Error("OVSessionConnection::OnMessage : unreadable reply for " + transaction->ToString());
      if (!transaction->callback()) return;
      Guarded("OVSessionConnection::OnMessage", [&] {
        transaction->callback()(OVResult(OVResult::OVResultCode::ServerInvalidResponse), nullptr);
      });
    });
  }

  // A socket whose read failed (a frame past the size limit, a reset) answers nothing more: the
  // connection closes at once, ending what waited on it, rather than at each time-out.
  void OnSocketError(const std::string& message, uint64_t socketGeneration) {
    OVDebug::Error("OVSessionConnection::OnError : " + message);
    // rfind at position 0 is a prefix test. Errors of other kinds are logged and leave the socket
    // and its requests as they are.
    if (message.rfind("read: ", 0) != 0) return;
    std::weak_ptr<Core> weakSelf = weak_from_this();
    mainThread.QueueOnMainThread([weakSelf, socketGeneration] {
      auto self = weakSelf.lock();
      if (!self) return;
      {
        std::lock_guard<std::mutex> guard(self->lock);
        if (socketGeneration != self->generation || !self->ws || self->ws->IsAlive()) return;
      }
      self->Close();
    });
  }

  void OnReply(const OVDictionaryPtr& header, const OVDictionaryPtr& body,
               uint64_t socketGeneration) {
    if (!header) return;
    {
      std::lock_guard<std::mutex> guard(lock);
      if (socketGeneration != generation) return;  // its socket was closed since
    }
    const OVValue* number = header->Find(OVSessionRequest::keyTransactionNo);
    if (!number) return;
    // A number outside 32 bits names no request of ours: wrapping it could end another one.
    std::optional<int32_t> checkedNo = number->AsWholeInt32();
    if (!checkedNo) {
      OVDebug::Exception("OVSessionConnection::OnReply : malformed reply, txNo is not a 32-bit "
                         "whole number");
      return;
    }
    const int32_t txNo = *checkedNo;
    {
      // A number stands either in this list or in the table, not in both, since NumberTaken looks
      // at the two before a number is given out.
      std::lock_guard<std::mutex> guard(lock);
      auto it = std::find(fireAndForget.begin(), fireAndForget.end(), txNo);
      if (it != fireAndForget.end()) {
        fireAndForget.erase(it);
        return;
      }
    }
    std::shared_ptr<OVTransaction> transaction = Take(txNo, nullptr);
    if (!transaction) return;  // late, unknown, or already ended
    transaction->StopTimeoutTimer();
    // A reference is enough: the local `transaction` keeps the callback alive although the table
    // no longer holds it.
    const OVSessionCallback& callback = transaction->callback();
    if (!callback) return;

    // A matched reply that cannot be read still ends its request, with 2003.
    const OVValue* status = body ? body->Find("status") : nullptr;
    const OVValue* desc = body ? body->Find("desc") : nullptr;
    const OVValue* content = body ? body->Find("content") : nullptr;
    std::optional<int32_t> code = status ? status->AsWholeInt32() : std::nullopt;
    // desc must be present but may be null, and content may be missing. So
    // {"status":7,"desc":null} gives code 7 with no description and null data, while {"status":7}
    // alone ends with 2003.
    bool usable = code && desc && (desc->IsNull() || desc->AsString()) &&
                  (!content || content->IsNull() || content->AsDictionary());
    if (!usable) {
      OVDebug::Error("OVSessionConnection::OnReply : unusable reply for " +
                     transaction->ToString());
      Guarded("OVSessionConnection::OnReply",
              [&] { callback(OVResult(OVResult::OVResultCode::ServerInvalidResponse), nullptr); });
      return;
    }
    std::optional<std::string> description;
    if (const std::string* text = desc->AsString()) description = *text;
    OVDictionaryPtr data = content ? content->AsDictionary() : nullptr;
    Guarded("OVSessionConnection::OnReply",
            [&] { callback(OVResult(*code, std::move(description)), data); });
  }

  void Close() {
    // The table is swapped out whole and worked through after the lock is released; sends that
    // arrive meanwhile register in the new, empty one and are not ended here.
    rt::OrderedMap<int32_t, std::shared_ptr<OVTransaction>> old;
    std::shared_ptr<rt::WebSocketClient> socket;
    {
      std::lock_guard<std::mutex> guard(lock);
      old.Swap(transactions);
      fireAndForget.clear();
      socket = std::move(ws);
      ws.reset();
      // Raised even when there was no socket. Replies and checks that carry the old number then
      // fail their comparison.
      ++generation;
    }
    std::vector<std::shared_ptr<OVTransaction>> ended;
    for (auto& [number, transaction] : old) {
      transaction->StopTimeoutTimer();
      ended.push_back(transaction);
    }
    if (!ended.empty()) {
      // Captures the transactions and not the core, because the destructor closes too and these
      // callbacks must still run once the core is gone. Guarding inside the loop keeps one
      // throwing callback from silencing the rest.
      mainThread.QueueOnMainThread([ended] {
        for (const auto& transaction : ended) {
          if (transaction->callback()) {
            Guarded("OVSessionConnection::Close", [&] {
              transaction->callback()(OVResult(OVResult::OVResultCode::ServerTimeout), nullptr);
            });
          }
        }
      });
    }
    // Closed outside the lock: a handler run meanwhile that asks this connection for something,
    // such as SocketGeneration, would otherwise block on the mutex.
    if (socket) socket->Close();
  }

  // Any thread; see DeferredCheck.
  void CheckThen(uint64_t socketGeneration, std::chrono::milliseconds wait,
                 std::function<void(bool)> answer) {
    std::shared_ptr<rt::WebSocketClient> socket;
    {
      std::lock_guard<std::mutex> guard(lock);
      // When Open replaces socket 4, its Close makes the number 5. From then on a check of 5 waits
      // in this list, while a check of 4 falls through and is answered false.
      if (opening > 0 && generation == socketGeneration) {
        checksAfterOpen.push_back({socketGeneration, wait, std::move(answer)});
        return;
      }
      if (generation == socketGeneration) socket = ws;
    }
    if (!socket) {
      answer(false);
      return;
    }
    socket->PingThen(wait, std::move(answer));
  }

  // Wraps OpenNow so that checks wait while it runs, then puts them through CheckThen again, which
  // compares their socket number once more. After a refused address there is no socket and they
  // are answered false.
  bool Open(const std::string& address) {
    {
      std::lock_guard<std::mutex> guard(lock);
      ++opening;
    }
    bool opened = OpenNow(address);
    std::vector<DeferredCheck> deferred;
    {
      std::lock_guard<std::mutex> guard(lock);
      // Counted down and emptied under one lock: a check that comes later sees zero and goes
      // straight to the socket, not into a list that nobody empties.
      if (--opening == 0) deferred.swap(checksAfterOpen);
    }
    for (DeferredCheck& check : deferred) CheckThen(check.socket, check.wait, std::move(check.answer));
    return opened;
  }

  bool OpenNow(const std::string& address) {
    // Comes first, so even a refused address ends the old session. It also raises the generation
    // that the new handlers capture below.
    Close();
    // Plain sockets carry the secret and the tokens in clear: loopback or named hosts only.
    std::optional<OVEndpoint> endpoint = OVParseEndpoint(address);
    if (!endpoint) {
      OVDebug::Error("OVSessionConnection::Open : " + OVTransportPolicy::RefusalReason(address));
      return false;
    }
    if (endpoint->scheme == "ws" && !OVIsLoopbackHost(endpoint->host) &&
        !OVTransportPolicy::IsUrlAllowed(address)) {
      OVDebug::Error("OVSessionConnection::Open : " + OVTransportPolicy::RefusalReason(address));
      return false;
    }
    uint64_t socketGeneration;
    {
      std::lock_guard<std::mutex> guard(lock);
      socketGeneration = generation;
    }
    // The core holds the socket and the socket holds these handlers, so a strong pointer here
    // would keep both alive for ever.
    std::weak_ptr<Core> weakSelf = weak_from_this();
    rt::WebSocketHandlers handlers;
    handlers.onOpen = [](const std::string& event) {
      OVDebug::Debug("OVSessionConnection::OnOpen : " + event);
    };
    handlers.onMessage = [weakSelf, socketGeneration](const std::string& text) {
      if (auto self = weakSelf.lock()) self->OnMessage(text, socketGeneration);
    };
    handlers.onError = [weakSelf, socketGeneration](const std::string& message) {
      if (auto self = weakSelf.lock()) self->OnSocketError(message, socketGeneration);
    };
    rt::WebSocketOptions socketOptions;
    socketOptions.allowPlain = options.allowPlainWebSocket;
    socketOptions.connectTimeout = options.connectTimeout;
    socketOptions.caFile = options.caFile;
    std::string error;
    std::shared_ptr<rt::WebSocketClient> socket =
        rt::WebSocketClient::Create(address, std::move(handlers), socketOptions, &error);
    if (!socket) {
      OVDebug::Error("OVSessionConnection::Open : " + error);
      return false;
    }
    {
      // Stored before Connect, so that Close can reach a socket still connecting and a Send made
      // meanwhile picks it up.
      std::lock_guard<std::mutex> guard(lock);
      ws = socket;
    }
    return socket->Connect();
  }
};

OVSessionConnection::OVSessionConnection(OVMainThreadQueue& mainThread, rt::Timers& timers,
                                         OVSessionOptions options)
    : core_(std::make_shared<Core>(mainThread, timers, std::move(options))) {}

OVSessionConnection::~OVSessionConnection() { core_->Close(); }

bool OVSessionConnection::Open(const std::string& serverAddress) {
  return core_->Open(serverAddress);
}

void OVSessionConnection::Close() { core_->Close(); }

void OVSessionConnection::Send(std::shared_ptr<OVSessionRequest> request,
                               OVSessionCallback callback) {
  core_->Send(std::move(request), std::move(callback));
}

bool OVSessionConnection::SendOnSocket(uint64_t socket, std::shared_ptr<OVSessionRequest> request,
                                       OVSessionCallback callback) {
  // Send compares the number under the same lock that registers the request, so no close can slip
  // in between.
  return core_->Send(std::move(request), std::move(callback), socket);
}

uint64_t OVSessionConnection::SocketGeneration() const {
  std::lock_guard<std::mutex> guard(core_->lock);
  return core_->generation;
}

void OVSessionConnection::AddOnlinePushListener(OVPushListener listener) {
  std::lock_guard<std::mutex> guard(core_->lock);
  // The empty key marks a listener that cannot be replaced or removed later, since
  // SetOnlinePushListener does not match empty keys.
  core_->listeners.emplace_back(std::string(), std::move(listener));
}

void OVSessionConnection::SetOnlinePushListener(const std::string& key, OVPushListener listener) {
  std::lock_guard<std::mutex> guard(core_->lock);
  auto& listeners = core_->listeners;
  // An empty key matches no entry: with a listener it appends on each call, as
  // AddOnlinePushListener does, and with a null one it changes nothing.
  auto entry = std::find_if(listeners.begin(), listeners.end(),
                            [&key](const auto& e) { return !key.empty() && e.first == key; });
  if (!listener) {
    if (entry != listeners.end()) listeners.erase(entry);
  } else if (entry != listeners.end()) {
    // Assigned in place to keep its turn: after A and B, a new A still runs before B.
    entry->second = std::move(listener);
  } else {
    listeners.emplace_back(key, std::move(listener));
  }
}

bool OVSessionConnection::IsOpen() const {
  std::shared_ptr<rt::WebSocketClient> socket = core_->Socket();
  return socket && socket->IsAlive();
}

bool OVSessionConnection::CheckAlive(std::chrono::milliseconds wait) const {
  // Ping can block for the whole `wait`, so it runs on a copy; holding the lock would stall the
  // sends meanwhile.
  std::shared_ptr<rt::WebSocketClient> socket = core_->Socket();
  return socket && socket->Ping(wait);
}

bool OVSessionConnection::CheckAliveOn(uint64_t socketGeneration,
                                       std::chrono::milliseconds wait) const {
  std::shared_ptr<rt::WebSocketClient> socket;
  {
    // Number and socket are read under one lock; read apart, a new socket could be pinged under
    // the old number.
    std::lock_guard<std::mutex> guard(core_->lock);
    if (core_->generation == socketGeneration) socket = core_->ws;
  }
  return socket && socket->Ping(wait);
}

void OVSessionConnection::CheckAliveOnThen(uint64_t socketGeneration,
                                           std::chrono::milliseconds wait,
                                           std::function<void(bool alive)> answer) const {
  core_->CheckThen(socketGeneration, wait, std::move(answer));
}

void OVSessionConnection::SendPing() const {
  OVDebug::Debug(std::string("OVSessionConnection::SendPing : ") +
                 (CheckAlive() ? "true" : "false"));
}

void OVSessionConnection::SetSessionTimeout(std::chrono::milliseconds timeout) {
  // Applies to requests sent from now on; 0 or -1 ms stores 20000.
  core_->sessionTimeoutMs.store(timeout.count() > 0 ? timeout.count()
                                                    : kDefaultSessionTimeout.count());
}

void OVSessionConnection::SetTickSource(std::function<int64_t()> ticks) {
  std::lock_guard<std::mutex> guard(core_->lock);
  // A null source restores the local clock, because Send calls `ticks` without testing it.
  core_->ticks = ticks ? std::move(ticks) : std::function<int64_t()>(OVLocalTicksNow);
}

int OVSessionConnection::PendingCount() const {
  std::lock_guard<std::mutex> guard(core_->lock);
  // Sends without a callback are not in this table and do not count.
  return core_->transactions.Count();
}

bool OVSessionConnection::IsPushUri(std::string_view uri) {
  for (std::string_view key : kPushKeys) {
    // A key may stand anywhere in the uri, so "x/ChatCsm/y" is a push. A reply's uri must contain
    // none of the keys, or OnMessage gives it to the listeners and does not look for its request.
    if (uri.find(key) != std::string_view::npos) return true;
  }
  return false;
}
