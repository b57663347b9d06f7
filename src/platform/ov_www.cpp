/*
 * Runs HTTP exchanges through libcurl, either on worker threads with the answer delivered by a
 * routine, or directly on the calling thread. Both ways meet in Perform, which checks the URL,
 * prepares an easy handle and lets RunTransfer drive it. An asynchronous exchange is shared
 * between its worker, its waiting routine and its caller: the worker fills in the result, then
 * sets `finished`, and readers must see that flag before they touch the result. Aborts come from
 * other threads through a per-transfer flag, a global epoch and a registry of running transfers. A
 * separate count of asynchronous exchanges lets a caller wait for them to drain.
 */
#include "platform/ov_www.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/ov_configuration.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "runtime/base/text.h"
#include "runtime/engine/component.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/url_escape.h"

namespace {

// What another thread needs to end one transfer: the flag the transfer's loop reads and its
// multi handle, woken under the registry's lock (the loop leaves the registry before cleanup).
std::atomic<uint64_t> abortEpoch{0};  // AbortAll moves it on: every earlier transfer ends

// The epoch is taken when the control is constructed, not when the transfer starts. An exchange
// still queued when AbortAll runs therefore holds the old number and ends at its first check,
// while one created afterwards holds the new number and runs.
struct TransferControl {
  std::atomic<bool> aborted{false};
  uint64_t epoch = abortEpoch.load();  // when the exchange was asked for
  void* multi = nullptr;  // CURLM*, set while the transfer runs; under the registry's lock
};

std::mutex transfersLock;
// Raw pointers, so RunTransfer must take its control out before it returns: the control lives in
// an exchange or on a blocking caller's stack.
std::set<TransferControl*> transfers;  // under transfersLock

// The flag is set before the registry is searched. A transfer that has not registered yet finds
// the flag on its first pass; a registered one may be sleeping in its poll and needs the wake-up.
// Holding the lock keeps the multi handle from being cleaned up during that call.
void AbortTransfer(TransferControl& control) {
  control.aborted.store(true);
  std::lock_guard<std::mutex> guard(transfersLock);
  if (transfers.count(&control) && control.multi) curl_multi_wakeup(static_cast<CURLM*>(control.multi));
}

}  // namespace

// The strings and the status are plain fields, handed over by `finished`: a release store after
// the last write, an acquire load before the first read.
struct OVHttpExchange {
  std::atomic<bool> finished{false};
  std::string error;  // empty on success
  std::string body;
  long status = 0;
  TransferControl control;
};

namespace {

// Passed to libcurl as the limit for the whole transfer, so time spent waiting for a free worker
// does not count against it.
constexpr long kAsyncTimeoutMs = 60000;
constexpr long kGetTimeoutMs = 100000;
constexpr long kPostTimeoutMs = 30000;
constexpr long kConnectTimeoutMs = 15000;

std::mutex caFileLock;
std::string caFile;  // under caFileLock

// Workers and blocking callers can arrive here together; the once flag gives the library a single
// initialisation, finished before anyone goes on to create a handle.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::atomic<size_t> maxBodyBytes{OVWWW::kDefaultMaxBodyBytes};

// `body` points into the Outcome of the running Perform. `overflowed` lets Perform tell its own
// cap from a genuine write error, since libcurl reports the same code for both.
struct BodySink {
  std::string* body;
  size_t limit;
  bool overflowed = false;
};

// Stops the exchange (a short count makes the library fail it) once the body passes its cap.
size_t Append(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<BodySink*>(target);
  const size_t bytes = size * count;
  // Compares with the room left rather than adding sizes, and the min keeps the unsigned
  // subtraction from going below zero. With a limit of 100 and 90 bytes held, a chunk of 10 still
  // fits and one of 11 ends the exchange.
  if (bytes > sink->limit - std::min(sink->limit, sink->body->size())) {
    sink->overflowed = true;
    return 0;
  }
  sink->body->append(data, bytes);
  return bytes;
}

struct Outcome {
  std::string error;  // empty on success
  std::string body;
  long status = 0;
};

// The one place libcurl is called. Error statuses count as failures, with "HTTP/1.1 <code>" as
// their error text.
constexpr const char* kAbortedText = "the exchange was aborted";

// Runs the prepared handle on a multi handle of its own, so that an abort from another thread
// wakes the wait at once instead of after the transfer's time-out.
CURLcode RunTransfer(CURL* curl, TransferControl& control) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, curl);
  {
    std::lock_guard<std::mutex> guard(transfersLock);
    control.multi = multi;
    transfers.insert(&control);
  }
  CURLcode result = CURLE_OK;
  bool done = false;
  while (!done) {
    // Checked before the first perform too, so a transfer aborted while it was queued never opens
    // a connection. The flag is set here because Perform looks only at the flag, and an epoch
    // change alone would otherwise go unnoticed there.
    if (control.aborted.load() || abortEpoch.load() != control.epoch) {
      control.aborted.store(true);
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    int left = 0;
    // The transfer's real result arrives only as a message; curl_multi_perform's return value
    // speaks for the multi handle alone.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE) {
        result = message->data.result;
        done = true;
      }
    }
    if (done || running == 0) break;
    // Sleeps until there is socket activity, a wake-up or at most one second. A wake-up sent just
    // before the poll is remembered by libcurl and ends it at once, so an abort between the check
    // above and this line is not lost.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  {
    // Leaving the registry under the lock comes before the cleanup: once the entry is gone, no
    // aborting thread can reach the handle about to be freed.
    std::lock_guard<std::mutex> guard(transfersLock);
    transfers.erase(&control);
    control.multi = nullptr;
  }
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return result;
}

// `bodyMethod` names another method than POST for an exchange with a body (PUT).
Outcome Perform(const std::string& url, bool post, const OVWWW::Headers& headers,
                const std::string* postBody, long timeoutMs, size_t maxBody,
                TransferControl& control, const char* bodyMethod = nullptr) {
  Outcome outcome;
  // A refused URL returns before any libcurl call, with status 0 and only the error text set.
  if (std::string reason = OVTransportPolicy::RefusalReason(url); !reason.empty()) {
    outcome.error = "URL refused: " + reason;
    return outcome;
  }
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) {
    outcome.error = "cannot start an HTTP exchange";
    return outcome;
  }
  // Exactly the given headers: an empty value still goes out ("name;" is how the library sends
  // one), and the library's own defaults are switched off unless the caller gave them.
  curl_slist* list = nullptr;
  bool hasContentType = false;
  bool hasAccept = false;
  for (const auto& [name, value] : headers) {
    hasContentType = hasContentType || rt::EqualsOrdinalIgnoreCase(name, "Content-Type");
    hasAccept = hasAccept || rt::EqualsOrdinalIgnoreCase(name, "Accept");
    // {"X-Mark", ""} becomes "X-Mark;" and {"X-Mark", "1"} becomes "X-Mark: 1". A name followed by
    // a bare colon would instead remove the header.
    list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  list = curl_slist_append(list, "Expect:");  // no 100-continue handshake
  if (!hasAccept) list = curl_slist_append(list, "Accept:");
  // Without this line libcurl would label the body as a URL-encoded form.
  if (post && !hasContentType) list = curl_slist_append(list, "Content-Type:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  // Keeps libcurl from using signals for its time-outs, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string trusted = OVWWW::CaFile();
  if (!trusted.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trusted.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  BodySink sink{&outcome.body, maxBody == 0 ? OVWWW::MaxBodyBytes() : maxBody};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  if (post) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    const std::string empty;
    const std::string& bytes = postBody ? *postBody : empty;
    // The size must be set before the copy is made: libcurl then copies exactly that many bytes.
    // Otherwise it would stop at the first zero byte, which picture data sent by PUT can contain.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(bytes.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, bytes.c_str());
    // Replaces only the method word in the request; the body is still sent the way a POST sends
    // it.
    if (bodyMethod) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, bodyMethod);
  }
  CURLcode code = RunTransfer(curl, control);
  // The order of these tests decides the error text. An abort and an overflow both surface as
  // libcurl errors, so they are tested first to give their own message, and the partial body is
  // dropped.
  if (control.aborted.load()) {
    outcome.error = kAbortedText;
    outcome.body.clear();
  } else if (sink.overflowed) {
    outcome.error = "the answer body is larger than " + std::to_string(sink.limit) + " bytes";
    outcome.body.clear();
  } else if (code != CURLE_OK) {
    outcome.error = curl_easy_strerror(code);
  } else {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.status);
    // A 404 yields "HTTP/1.1 404" and keeps the received body in the outcome, though callbacks get
    // only the error text. A status below 400 leaves the error empty and counts as success.
    if (outcome.status >= 400) outcome.error = "HTTP/1.1 " + std::to_string(outcome.status);
  }
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return outcome;
}

std::atomic<int> g_inFlight{0};  // asynchronous exchanges started and not finished
std::mutex idleLock;
std::condition_variable idleChanged;

// The count drops under idleLock so that a waiter cannot test it, find it non-zero and miss the
// notification before it sleeps.
void ExchangeEnded() {
  {
    std::lock_guard<std::mutex> guard(idleLock);
    g_inFlight.fetch_sub(1);
  }
  idleChanged.notify_all();
}

// Blocking exchanges must not hold up the shared pool's pings, so HTTP has workers of its own.
rt::ThreadPool& HttpPool() {
  static rt::ThreadPool pool(4);
  return pool;
}

OVHttpHandle Start(const std::string& url, bool post, OVWWW::Headers headers,
                   std::string body, size_t maxBody = 0, const char* bodyMethod = nullptr) {
  auto exchange = std::make_shared<OVHttpExchange>();
  // Counted before submission, since a quick worker could otherwise finish and decrement first.
  g_inFlight.fetch_add(1);
  bool submitted = HttpPool().Submit([exchange, url, post, headers = std::move(headers),
                                      body = std::move(body), maxBody, bodyMethod] {
    Outcome outcome = Perform(url, post, headers, post ? &body : nullptr, kAsyncTimeoutMs,
                              maxBody, exchange->control, bodyMethod);
    exchange->error = std::move(outcome.error);
    exchange->body = std::move(outcome.body);
    exchange->status = outcome.status;
    // The TLS library keeps per-thread state that it would otherwise free only when the thread
    // ends, which for these workers is after the process has torn the library down.
    OPENSSL_thread_stop();
    // Must follow the writes to the result and precede ExchangeEnded: when WaitUntilIdle reports
    // true, the counted exchanges already read as finished.
    exchange->finished.store(true, std::memory_order_release);
    ExchangeEnded();
  });
  // The handle is still returned, already finished with an error, so the waiting routine reports
  // it like any other failure.
  if (!submitted) {
    exchange->error = "the HTTP workers are shut down";
    exchange->finished.store(true, std::memory_order_release);
    ExchangeEnded();
  }
  return exchange;
}

// Lives in the waiting routine's frame: a routine that ends before its answer (stopped, host
// destroyed, engine shut down) takes the transfer with it.
struct AbortUnlessFinished {
  OVHttpHandle exchange;
  ~AbortUnlessFinished() {
    if (exchange && !exchange->finished.load(std::memory_order_acquire)) OVWWW::Abort(exchange);
  }
};

rt::Routine WaitForExchange(OVHttpHandle exchange, bool post, bool traceBody,
                            OVWWW::Callback callback, const char* traceName = nullptr) {
  // Destroyed with the routine's frame, whether it ran to its end or was dropped at a wait. After
  // a normal end `finished` is set and the destructor does nothing.
  AbortUnlessFinished guard{exchange};
  // A fast exchange may be over before this routine starts: the answer still comes on a later
  // frame, never inside the call that made the request.
  rt::NextFrame later;
  co_await later;
  rt::WaitUntil finished{[exchange] { return exchange->finished.load(std::memory_order_acquire); }};
  co_await finished;
  const char* name =
      traceName ? traceName : post ? "OVWWW::RequestPostMethod" : "OVWWW::RequestGetMethod";
  if (!exchange->error.empty()) {
    OVDebug::Error(std::string(name) + " failed : " + exchange->error);
    if (callback) callback(false, exchange->error);
  } else {
    OVDebug::Debug(std::string(name) + " success : " +
                   (traceBody ? exchange->body
                              : std::to_string(exchange->body.size()) + " bytes"));
    if (callback) callback(true, exchange->body);
  }
}

// For the trace only. The dictionary holds one entry per name, so a repeated header shows its last
// value here, while the request itself sends each one.
std::string HeadersJson(const OVWWW::Headers& headers) {
  OVDictionaryPtr dictionary = MakeOVDictionary();
  for (const auto& [name, value] : headers) (*dictionary)[name] = OVValue(value);
  return OVJson::Write(OVValue(dictionary)).value_or("");
}

class StandInHost : public rt::Component {};

// Calls the callback without testing it, so the caller must pass a non-empty one. Host and text
// are parameters because they have to outlast the wait for the next frame.
rt::Routine AnswerLater(StandInHost* host, OVWWW::Callback callback, std::string text) {
  rt::NextFrame next;
  co_await next;
  callback(false, text);
  rt::Object::Destroy(host->GetGameObject());
}

}  // namespace

void OVWWW::Request(rt::Component* monoBehaviour, const std::string& url, OVHttpMethod method,
                    const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                    Callback callback) {
  Request(monoBehaviour, url, static_cast<int>(method), headerDic, bodyDic, std::move(callback));
}

void OVWWW::Request(rt::Component* monoBehaviour, const std::string& url, int method,
                    const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                    Callback callback) {
  // Comes before the host check, so an unknown method stays silent even without a host: no trace
  // and no callback.
  if (method != 0 && method != 1) return;
  if (!monoBehaviour) {
    static const std::string text = "OVWWW::Request - monoBehaviour is null";
    OVDebug::Error(text);
    if (callback && rt::Engine::Current()) {
      // A host of its own for this one answer; it removes itself once it has called back.
      auto* stand = rt::GameObject::Create("OVWWW.failure")->AddComponent<StandInHost>();
      stand->StartRoutine(AnswerLater(stand, std::move(callback), text));
    }
    return;
  }
  if (method == 1) {
    RequestPostMethod(monoBehaviour, url, headerDic, bodyDic, std::move(callback));
  } else {
    RequestGetMethod(monoBehaviour, url, std::move(callback));
  }
}

OVHttpHandle OVWWW::RequestGetMethod(rt::Component* monoBehaviour, const std::string& url,
                                     Callback callback) {
  return RequestGetMethod(monoBehaviour, url, GetOptions{}, std::move(callback));
}

OVHttpHandle OVWWW::RequestGetMethod(rt::Component* monoBehaviour, const std::string& url,
                                     const GetOptions& options, Callback callback) {
  OVDebug::Debug("OVWWW::RequestGetMethod url : " + url);
  OVHttpHandle exchange = Start(url, false, {}, {}, options.maxBodyBytes);
  // Without a host the exchange still runs, but no routine waits for it: the callback is never
  // called and the caller has to follow the returned handle with IsDone.
  if (monoBehaviour)
    monoBehaviour->StartRoutine(
        WaitForExchange(exchange, false, options.traceBody, std::move(callback)));
  return exchange;
}

OVHttpHandle OVWWW::RequestPostMethod(rt::Component* monoBehaviour, const std::string& url,
                                      const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                                      Callback callback) {
  // A null dictionary is sent as an empty JSON object. The text is written before this call
  // returns, so later changes to the shared dictionary do not reach the request.
  OVDictionaryPtr body = bodyDic ? bodyDic : MakeOVDictionary();
  return Post(monoBehaviour, url, headerDic, OVJson::Write(OVValue(body)).value_or("{}"),
              std::move(callback));
}

OVHttpHandle OVWWW::RequestPostEmptyForm(rt::Component* monoBehaviour, const std::string& url,
                                         const Headers& headerDic, Callback callback) {
  return Post(monoBehaviour, url, headerDic, std::string(), std::move(callback));
}

OVHttpHandle OVWWW::Post(rt::Component* monoBehaviour, const std::string& url,
                         const Headers& headerDic, std::string body, Callback callback) {
  OVDebug::Debug("OVWWW::RequestPostMethod url : " + url + ", headerDic : " +
                 HeadersJson(headerDic) + ", bodyDic : " + body);
  OVHttpHandle exchange = Start(url, true, headerDic, std::move(body));
  if (monoBehaviour)
    monoBehaviour->StartRoutine(WaitForExchange(exchange, true, true, std::move(callback)));
  return exchange;
}

OVHttpHandle OVWWW::RequestPutMethod(rt::Component* monoBehaviour, const std::string& url,
                                     const Headers& headerDic, const std::vector<uint8_t>& body,
                                     Callback callback) {
  OVDebug::Debug("OVWWW::RequestPutMethod url : " + url + ", headerDic : " +
                 HeadersJson(headerDic) + ", body : " + std::to_string(body.size()) + " bytes");
  // The worker keeps only the pointer to the method name, so it must outlive the exchange, as a
  // string literal does. The 0 selects the general body cap.
  OVHttpHandle exchange = Start(url, true, headerDic, std::string(body.begin(), body.end()), 0, "PUT");
  if (monoBehaviour)
    monoBehaviour->StartRoutine(
        WaitForExchange(exchange, true, true, std::move(callback), "OVWWW::RequestPutMethod"));
  return exchange;
}

// Perform reads the cap as it sets up a transfer, so a change reaches exchanges still queued but
// not those already running.
void OVWWW::SetMaxBodyBytes(size_t bytes) {
  maxBodyBytes.store(bytes == 0 ? kDefaultMaxBodyBytes : bytes);
}

size_t OVWWW::MaxBodyBytes() { return maxBodyBytes.load(); }

bool OVWWW::IsDone(const OVHttpHandle& handle) {
  return handle && handle->finished.load(std::memory_order_acquire);
}

int OVWWW::ExchangesInFlight() { return g_inFlight.load(); }

// Counts only exchanges begun through Start; blocking requests are not waited for.
bool OVWWW::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(idleLock);
  return idleChanged.wait_for(lock, timeout, [] { return g_inFlight.load() == 0; });
}

// A null handle is ignored. For a finished exchange this only sets the flag; the stored answer
// stays as it is.
void OVWWW::Abort(const OVHttpHandle& handle) {
  if (handle) AbortTransfer(handle->control);
}

void OVWWW::AbortAll() {
  // The epoch moves before the registry is walked: a transfer that registers after the walk then
  // finds the new epoch on its first pass, so none slips between the two steps.
  abortEpoch.fetch_add(1);
  std::lock_guard<std::mutex> guard(transfersLock);
  for (TransferControl* control : transfers) {
    control->aborted.store(true);
    if (control->multi) curl_multi_wakeup(static_cast<CURLM*>(control->multi));
  }
}

void OVWWW::SetCaFile(std::string path) {
  std::lock_guard<std::mutex> guard(caFileLock);
  caFile = std::move(path);
}

std::string OVWWW::CaFile() {
  std::lock_guard<std::mutex> guard(caFileLock);
  return caFile;
}

namespace {
std::optional<std::string> Blocking(const std::string& url, bool post,
                                    const OVWWW::Headers& headers, long timeoutMs) {
  OVDebug::Debug("OVHttpRequest::GetResponse(" + url + ")");
  // On the stack and never handed out, so only AbortAll can end a blocking transfer early.
  TransferControl control;
  Outcome outcome = Perform(url, post, headers, nullptr, timeoutMs, 0, control);
  if (!outcome.error.empty()) {
    OVDebug::Exception("OVHttpRequest::GetResponse failed : " + outcome.error);
    return std::nullopt;
  }
  OVDebug::Debug("OVHttpRequest::GetResponse return : " + outcome.body);
  return outcome.body;
}
}  // namespace

std::optional<std::string> OVHttpRequest::GetResponse(const std::string& url) {
  return Blocking(url, false, {}, kGetTimeoutMs);
}

std::optional<std::string> OVHttpRequest::GetResponsePost(
    const std::string& url, const std::map<std::string, std::string>& headerParams) {
  // The map's order carries over, so these headers go out sorted by name, one per name.
  OVWWW::Headers headers(headerParams.begin(), headerParams.end());
  return Blocking(url, true, headers, kPostTimeoutMs);
}

std::string OVBuildQueryUrl(const std::string& url,
                            const std::vector<std::pair<std::string, std::string>>& query) {
  std::string text = url;
  // "/a" with (x, 1) and (y, 2) gives "/a?x=1&y=2", and "/a?k=0" gives "/a?k=0&x=1&y=2". An empty
  // query returns the URL unchanged.
  char separator = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [name, value] : query) {
    text += separator;
    text += rt::EscapeURL(name) + "=" + rt::EscapeURL(value);
    separator = '&';
  }
  return text;
}
