#include "platform/ov_session.h"

#include <mutex>

#include "platform/ov_debug.h"

namespace {

struct Binding {
  std::mutex lock;
  OVSessionConnection* connection = nullptr;
  OVSessionKeeper* keeper = nullptr;
  OVMainThreadQueue* mainThread = nullptr;
};

Binding& Bound() {
  static Binding binding;
  return binding;
}

}  // namespace

void OVSession::Bind(OVSessionConnection* connection, OVSessionKeeper* keeper,
                     OVMainThreadQueue* mainThread) {
  std::lock_guard<std::mutex> guard(Bound().lock);
  Bound().connection = connection;
  Bound().keeper = keeper;
  Bound().mainThread = mainThread;
}

void OVSession::Unbind() { Bind(nullptr, nullptr, nullptr); }

void OVSession::Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                        uint64_t, OVSessionCallback callback) {
  OVSessionKeeper* keeper;
  OVMainThreadQueue* mainThread;
  {
    std::lock_guard<std::mutex> guard(Bound().lock);
    keeper = Bound().keeper;
    mainThread = Bound().mainThread;
  }
  if (!keeper || !mainThread) {
    OVDebug::Error("OVSession::Request : the platform client is not initialized");
    if (callback && mainThread) {
      mainThread->QueueOnMainThread([callback] { callback(OVResult(3001), nullptr); });
    }
    return;
  }
  if (uri.empty()) {
    OVDebug::Error("OVCore::AssertCallback called : request is null");
    if (callback) {
      mainThread->QueueOnMainThread(
          [callback] { callback(OVResult(4000, std::string("request is null")), nullptr); });
    }
    return;
  }
  keeper->SendRequest(std::make_shared<OVSessionRequest>(uri, std::move(header), std::move(body)),
                      std::move(callback));
}

void OVSession::Request(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                        uint64_t timeOut, TypedCallback callback) {
  OVSessionCallback plain;
  if (callback) {
    plain = [callback](const OVResult& result, OVDictionaryPtr content) {
      OVResultOf<OVDictionaryPtr> typed(result.code(), result.description());
      typed.SetContent(std::move(content));
      callback(typed);
    };
  }
  Request(uri, std::move(header), std::move(body), timeOut, std::move(plain));
}

bool OVSession::RegisterOnlinePushListener(OVPushListener listener) {
  std::lock_guard<std::mutex> guard(Bound().lock);
  if (!Bound().connection) return false;
  Bound().connection->AddOnlinePushListener(std::move(listener));
  return true;
}
