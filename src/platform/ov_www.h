#pragma once
// Plain HTTP exchanges of the platform client, through libcurl. OVWWW is asynchronous: the
// exchange runs on a worker thread and a routine on the host component waits for it and calls
// back on the main thread. OVHttpRequest blocks the calling thread.
//
// Every trace passes through the platform logger, which masks credentials; URLs must be https
// unless the configuration allows plain transport (OVTransportPolicy), and a refused URL fails
// like a transport error. Server certificates are always verified.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ov_value.h"

namespace rt {
class Component;
}

// One exchange in flight: written by the worker thread until `finished` is set, then only read.
struct OVHttpExchange;
using OVHttpHandle = std::shared_ptr<OVHttpExchange>;

class OVWWW {
 public:
  enum class OVHttpMethod { Get = 0, Post = 1 };
  // (success, the answer body on success or the error text on failure)
  using Callback = std::function<void(bool, const std::string&)>;
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Without a host component: an error trace, and the callback gets (false, that text) on the
  // next frame (through a stand-in host), so every caller still hears once. A method outside Get and Post does nothing.
  static void Request(rt::Component* monoBehaviour, const std::string& url, OVHttpMethod method,
                      const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                      Callback callback);
  static void Request(rt::Component* monoBehaviour, const std::string& url, int method,
                      const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                      Callback callback);
  static OVHttpHandle RequestGetMethod(rt::Component* monoBehaviour, const std::string& url,
                                       Callback callback);
  // A GET with a body cap of its own (0: MaxBodyBytes()) and, for binary downloads, a trace that
  // names the body's length instead of its text.
  struct GetOptions {
    size_t maxBodyBytes = 0;
    bool traceBody = true;
  };
  static OVHttpHandle RequestGetMethod(rt::Component* monoBehaviour, const std::string& url,
                                       const GetOptions& options, Callback callback);
  // The body goes out as compact JSON in insertion order, with exactly the given headers.
  static OVHttpHandle RequestPostMethod(rt::Component* monoBehaviour, const std::string& url,
                                        const Headers& headerDic, const OVDictionaryPtr& bodyDic,
                                        Callback callback);

  // The bytes as the whole body of a PUT, with exactly the given headers (the trace names the
  // body's length only). An error status fails it like a transport error.
  static OVHttpHandle RequestPutMethod(rt::Component* monoBehaviour, const std::string& url,
                                       const Headers& headerDic, const std::vector<uint8_t>& body,
                                       Callback callback);

  // An empty form: no body at all (Content-Length 0).
  static OVHttpHandle RequestPostEmptyForm(rt::Component* monoBehaviour, const std::string& url,
                                           const Headers& headerDic, Callback callback);

  // Answer bodies larger than this fail their exchange (OVHttpRequest's too); 0 restores the
  // default.
  static constexpr size_t kDefaultMaxBodyBytes = size_t{4} << 20;
  static void SetMaxBodyBytes(size_t bytes);
  static size_t MaxBodyBytes();

  // Whether the exchange has finished (any thread may ask).
  static bool IsDone(const OVHttpHandle& handle);
  // Exchanges started here whose answer (or failure) has not come back yet (any thread).
  static int ExchangesInFlight();
  // Waits until no exchange is in flight or the time is up; true when none is (any thread).
  static bool WaitUntilIdle(std::chrono::milliseconds timeout);

  // Ends the transfer at once (any thread): it fails with "the exchange was aborted". An
  // exchange whose waiting routine ends first (its host destroyed, the engine shut down) is
  // aborted the same way, so nothing waits for a transfer's own time-out at quit.
  static void Abort(const OVHttpHandle& handle);
  // Every transfer in flight, blocking ones included (the client's quit).
  static void AbortAll();

  // A PEM file of trust anchors for https, read by every later exchange (OVHttpRequest too),
  // e.g. a loopback server's own certificate. It takes the place of the default bundle file;
  // the system's certificate folder still applies. Empty (the default): the system's only.
  static void SetCaFile(std::string path);
  static std::string CaFile();

 private:
  static OVHttpHandle Post(rt::Component* monoBehaviour, const std::string& url,
                           const Headers& headerDic, std::string body, Callback callback);
};

class OVHttpRequest {
 public:
  // The answer text, or none after logging a web error (transport failure, time-out, error
  // status, refused URL). GET keeps the default time-out (100 s); POST sends no body, has the
  // given headers and a 30 s time-out.
  static std::optional<std::string> GetResponse(const std::string& url);
  static std::optional<std::string> GetResponsePost(
      const std::string& url, const std::map<std::string, std::string>& headerParams);
};

// url + "?" + name=value pairs joined by "&", names and values escaped.
std::string OVBuildQueryUrl(const std::string& url,
                            const std::vector<std::pair<std::string, std::string>>& query);
