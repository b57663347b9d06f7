#pragma once
// A UI particle effect described by its owner: template, where it draws among the UI (a sorting
// placement), where it is attached, and a ring of at most SpawnLimit live copies; and the
// handler component that spawns and despawns it from widget events.

#include <cstdint>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "src/ui/framework/sorting/qm_ui_sorting_settings.h"

namespace rt {
class GameObject;
class Transform;
class SpawnPool;
}  // namespace rt

class QmUIEffectAttachInfo {
 public:
  RT_DESCRIBED(QmUIEffectAttachInfo);
  rt::Ref<rt::GameObject> EffectPrefab;
  QmUISortingOrderSetting::eSettingType SortingType = QmUISortingOrderSetting::eSettingType::Panel_Front;
  rt::Ref<rt::ui::UIPanel> SortingPanel;
  rt::Ref<rt::ui::UIWidget> SortingWidget;
  int32_t SortingOrder = 20000;
  rt::Ref<rt::Transform> AttachTrans;
  rt::Vector3 Pos{0, 0, 0}, Angle{0, 0, 0}, Scale{1, 1, 1};
  bool DespawnOnlyLoop = false;
  bool SpawnOnlyActive = true;
  int32_t SpawnLimit = 1;

  // The copy comes from the effect pool with a sorting component set to the placement; the slot
  // it takes is the next of the ring, whose previous copy goes back first.
  virtual ~QmUIEffectAttachInfo() = default;
  virtual void Spawn();
  virtual void Despawn();
  void ForceDespawn();
  void Enable() { SetActive(true); }
  void Disable() { SetActive(false); }
  int LiveCount() const;
  const std::vector<rt::Ref<rt::GameObject>>& Spawned() const { return mRing; }

  // The HUD's effect pool (the effect spawner installs it; none: nothing spawns).
  static void SetEffectPool(rt::SpawnPool* pool);

 private:
  void SetActive(bool on);
  void DespawnSlot(size_t i);
  std::vector<rt::Ref<rt::GameObject>> mRing;
  size_t mNext = 0;
};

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
