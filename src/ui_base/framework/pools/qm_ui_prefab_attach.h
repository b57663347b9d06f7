#pragma once
// A template a widget shows attached under a transform of its window (a hint, a badge, a small
// panel): made on demand from the common UI pool, shown and hidden with the copy's own tweens,
// given back once its hide tween has finished. QmUIPrefabAttachRoot sits on the copy and points
// back at its descriptor, so the copy can be told to hide from outside.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/ui/widgets/ui_widget.h"

class QmUITweenAnimPlayer;
namespace rt {
class GameObject;
class SpawnPool;
class Transform;
}  // namespace rt
namespace rt::ui {
class UIPanel;
}

// Attaching a copy of a UI template from a spawn pool: under `attachTrans`, placed, its panels
// renumbered to keep their order and spacing with the lowest `addPanelDepth` above the nearest
// parent panel, the pivot applied to its first widget when asked. None when the template, the
// pool, the transform or a parent panel is missing, or the copy has no panel.
namespace QmUIAttachSpawn {

rt::ui::UIPanel* Spawn_UIPrefab(rt::SpawnPool* pool, rt::GameObject* prefab, rt::Transform* attachTrans,
                                rt::Vector3 pos, rt::Vector3 angle, rt::Vector3 scale, int addPanelDepth,
                                bool applyFirstWidgetPivot, rt::ui::UIWidget::Pivot pivot);
void Despawn_UIPrefab(rt::SpawnPool* pool, rt::Transform* instTrans);

// The common UI's pool; the common UI installs it when it is made (none: nothing attaches).
void SetCommonPool(rt::SpawnPool* pool);
rt::SpawnPool* CommonPool();

}  // namespace QmUIAttachSpawn

class QmUIPrefabAttachInfo : public std::enable_shared_from_this<QmUIPrefabAttachInfo> {
 public:
  enum class eState { None = 0, Spawn = 1, DisableTween = 2, Despawn = 3 };

  eState CurrentState = eState::None;
  std::function<void()> onUpdate;
  rt::Ref<rt::GameObject> PrefabObject;
  rt::Ref<rt::Transform> AttachTrans;
  int32_t AddPanelDepth = 1;
  rt::Vector3 Pos{0, 0, 0};
  rt::Vector3 Angle{0, 0, 0};
  rt::Vector3 Scale{1, 1, 1};
  bool ApplyFirstWidgetPivot = false;
  rt::ui::UIWidget::Pivot Pivot = rt::ui::UIWidget::Pivot::Center;
  std::vector<QmUITweenAnimPlayer*> tweenPlayers;

  rt::ui::UIPanel* InstancePanel() const;
  void SetInstancePanel(rt::ui::UIPanel* panel);

  void Spawn();
  void Despawn();
  void SelfEnable();
  void SelfDisable();
  void SelfDisableInstant();
  bool IsSelfDisableTweenFinished() const;

 private:
  void Hide(bool instant);
  rt::Ref<rt::ui::UIPanel> mInstanceWeak;
};

class QmUIPrefabAttachRoot : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPrefabAttachRoot);
  std::shared_ptr<QmUIPrefabAttachInfo> AttachInfo() const { return mWeakAttachInfo.lock(); }
  void SetAttachInfo(const std::shared_ptr<QmUIPrefabAttachInfo>& info);
  void SelfDisable();
  void OnDespawn() { mWeakAttachInfo.reset(); }

 protected:
  void OnDisable() override;

 private:
  std::weak_ptr<QmUIPrefabAttachInfo> mWeakAttachInfo;
};
