#pragma once
// Watches how the device reaches the network while the loading screens show and hands the
// loading context the name of its icon: "lost", "wifi" or "cellular". Polls every 0.2 s while
// started; Stop ends every poll at once.

#include <cstdint>

#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

enum class eNetworkConnection : int32_t { Disconnected = 0, Wifi = 1, Data = 2 };

class QmNetworkTypeChecker : public rt::Component {
 public:
  static constexpr const char* IconID_data = "cellular";
  static constexpr const char* IconID_wifi = "wifi";
  static constexpr const char* IconID_dis = "lost";
  static constexpr float PollSeconds = 0.2f;

  static QmNetworkTypeChecker* Get();
  static bool IsInstancing();

  eNetworkConnection networkType() const { return networkType_; }
  void SetNetworkType(eNetworkConnection type);
  static const char* IconText(eNetworkConnection type);
  static eNetworkConnection ReadReachability();

  void Awake() override;
  void Start() override;  // the engine's first-frame start also begins one poll
  void StartPoll();
  void Stop();
  void OnDestroy() override;

 private:
  rt::Routine _Poll();
  void Push();
  eNetworkConnection networkType_ = eNetworkConnection::Disconnected;
};
