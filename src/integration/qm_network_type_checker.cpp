/*
 * Polls the engine's reachability on one persistent component and passes the matching icon name to
 * the loading context. Awake reads it once and pushes unconditionally, so the icon is set even
 * when the first reading equals the Disconnected default. Later readings from the poll go through
 * SetNetworkType, which pushes only when the type has changed.
 */
#include "integration/qm_network_type_checker.h"

#include "context/loading/cd_loading.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"

namespace {
QmNetworkTypeChecker* g_instance = nullptr;
}  // namespace

QmNetworkTypeChecker* QmNetworkTypeChecker::Get() {
  if (g_instance) return g_instance;
  rt::GameObject* go = rt::GameObject::Create("QmNetworkTypeChecker");
  rt::Object::DontDestroyOnLoad(go);
  g_instance = go->AddComponent<QmNetworkTypeChecker>();
  return g_instance;
}

bool QmNetworkTypeChecker::IsInstancing() { return g_instance != nullptr; }

const char* QmNetworkTypeChecker::IconText(eNetworkConnection type) {
  switch (type) {
    case eNetworkConnection::Data: return IconID_data;
    case eNetworkConnection::Wifi: return IconID_wifi;
    default: return IconID_dis;
  }
}

eNetworkConnection QmNetworkTypeChecker::ReadReachability() {
  switch (rt::Application::InternetReachability()) {
    case rt::NetworkReachability::ReachableViaCarrierDataNetwork: return eNetworkConnection::Data;
    case rt::NetworkReachability::ReachableViaLocalAreaNetwork: return eNetworkConnection::Wifi;
    // Any value other than carrier or local network counts as disconnected.
    default: return eNetworkConnection::Disconnected;
  }
}

void QmNetworkTypeChecker::SetNetworkType(eNetworkConnection type) {
  if (type == networkType_) return;
  networkType_ = type;
  Push();
}

void QmNetworkTypeChecker::Push() {
  // Without a loading context the push is dropped; only networkType_ keeps the reading.
  if (CDLoading* loading = CDLoading::Get()) loading->SetNetworkConnectionType(std::string(IconText(networkType_)));
}

void QmNetworkTypeChecker::Awake() {
  networkType_ = ReadReachability();
  Push();
}

void QmNetworkTypeChecker::Start() { StartPoll(); }

// Each call adds a routine. Polls running side by side send nothing extra, because SetNetworkType
// ignores an unchanged type.
void QmNetworkTypeChecker::StartPoll() { StartRoutine(_Poll()); }

void QmNetworkTypeChecker::Stop() { StopAllRoutines(); }

rt::Routine QmNetworkTypeChecker::_Poll() {
  while (true) {
    SetNetworkType(ReadReachability());
    rt::WaitForSeconds wait{PollSeconds};
    co_await wait;
  }
}

void QmNetworkTypeChecker::OnDestroy() {
  // Only the registered component clears the pointer; afterwards Get builds a new one.
  if (g_instance == this) g_instance = nullptr;
}
