#pragma once
// Runs the field's depth sort late in every frame, after all updates and before drawing, so
// that all of a frame's requests are coalesced into one run.

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/engine/component.h"

class QmGlobalSettingDepthMgr : public rt::Component, public QmSingletonInstance<QmGlobalSettingDepthMgr> {
 public:

  // Makes the manager on first use while making is allowed.
  static QmGlobalSettingDepthMgr* Get();
  void Init() {}
  static void Reset();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
};
