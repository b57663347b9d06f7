#pragma once
// The platform client's place in the scene: one object "OrvikSDK" carrying OVHostController,
// kept across scene changes. Through it the client's dispatcher gets its frames, the heartbeat
// and the liveness check their repeating timers, and native code answers by message.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/ov_component.h"
#include "platform/ov_result.h"
#include "runtime/engine/routine.h"

class OVCore;

class OVHostController : public OVSingletonComponent<OVHostController> {
 public:
  using PermissionCallback = std::function<void(const OVResultOf<bool>& result)>;

  OVHostController();

  // The core whose dispatcher and timers this host serves; null: none. A served core enables
  // its dispatcher here at once when the host is enabled.
  void Serve(OVCore* core);
  void Detach(OVCore* core);  // forgets `core` (and stops its timers) if it is the served one
  OVCore* servedCore() const { return core_; }

  // Repeating timers on game time: the first call comes on the next frame, then one every
  // `interval` seconds. Starting one stops the same kind first, so at most one of each runs.
  void StartHeartbeat(float interval);
  void StopHeartbeat();
  void StartPing(float interval);
  void StopPing();
  bool IsHeartbeatRunning() const;
  bool IsPingRunning() const;

  void OnHeartbeatTimer();
  void OnPingTimer();

  // An answer of the native permission helper: [{"txNo": id}, {"result": bool}, ...].
  void onReceiveMessage(const std::string& message);
  void ProcessSessionMessage(const std::string& message);

  void AddPermissionCallback(int64_t id, PermissionCallback callback);
  size_t PermissionCallbackCount() const { return permissionCallbackManager_.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  OVCore* core_ = nullptr;
  rt::RoutineHandle heartbeatTimer_;
  rt::RoutineHandle pingTimer_;
  std::map<int64_t, PermissionCallback> permissionCallbackManager_;
};

class OVHost {
 public:
  static constexpr const char* sdkVersion = "2.29.14";
  static constexpr const char* kHostObjectName = "OrvikSDK";

  static OVHost& instance();

  // Makes sure the host exists, then the held host component (null without a running engine).
  OVHostController* controller();
  // Taken only when no live host component is held.
  void SetController(OVHostController* controller);
  // Holds the first host component among the loaded objects, or makes the host object; true
  // only when it made it.
  bool EnsureHost();
  void Forget(OVHostController* controller);
  // The held host component without making one (null when none lives).
  OVHostController* heldController() const { return controller_.Get(); }

 private:
  rt::Ref<OVHostController> controller_;
};
