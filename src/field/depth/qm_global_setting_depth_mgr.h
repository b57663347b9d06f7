#pragma once
// Runs the field's depth sort late in every frame, after all updates and before drawing, so
// that all of a frame's requests are coalesced into one run.

#include "runtime/engine/component.h"

class QmGlobalSettingDepthMgr : public rt::Component {
 public:
  static inline bool m_IsAllowMake = true;

  // Makes the manager on first use while making is allowed.
  static QmGlobalSettingDepthMgr* Get();
  static bool IsInstancing() { return m_Instance != nullptr; }
  void Init() {}
  static void Reset();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static inline QmGlobalSettingDepthMgr* m_Instance = nullptr;
};
