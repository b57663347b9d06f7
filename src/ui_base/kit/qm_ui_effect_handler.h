#pragma once
// The handler component that spawns and despawns a widget's UI particle effect from widget
// events; the effect itself is described by the widget kit's attach record.

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "ui_base/kit/qm_ui_effect_attach.h"

class QmUIEffectHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEffectHandler);
  QmUIEffectAttachInfo effectInfo;
  bool DespawnEffectByDisable = false;
  void Effect_Spawn() { effectInfo.Spawn(); }
  void Effect_Despawn() { effectInfo.Despawn(); }
  void Effect_Enable() { effectInfo.Enable(); }
  void Effect_Disable() { effectInfo.Disable(); }

 protected:
  void Awake() override;
  void OnDisable() override;
};
