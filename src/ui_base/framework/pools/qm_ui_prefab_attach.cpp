/*
 * Fetches copies of a UI template from a shared spawn pool, fits them under a window's transform
 * and gives them back. A descriptor record drives the cycle: Spawn places the copy, remembers its
 * panel and tween players and links the component on the copy to the record. SelfEnable and Hide
 * then work through those players, and Despawn cuts the link before the pool gets the copy.
 * CurrentState holds the last step taken, which IsSelfDisableTweenFinished uses to choose its
 * test.
 */
#include "ui_base/framework/pools/qm_ui_prefab_attach.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_util_tween.h"

RT_ROOT_RECORD(QmUIPrefabAttachRoot)
RT_COMPONENT(QmUIPrefabAttachRoot)

namespace QmUIAttachSpawn {
namespace {
// Built at first use, so it can be reached during static initialisation whatever the order of the
// source files.
rt::Ref<rt::SpawnPool>& Common() {
  static rt::Ref<rt::SpawnPool> pool;
  return pool;
}
}  // namespace

void SetCommonPool(rt::SpawnPool* pool) { Common() = pool; }
rt::SpawnPool* CommonPool() { return Common().Get(); }

rt::ui::UIPanel* Spawn_UIPrefab(rt::SpawnPool* pool, rt::GameObject* prefab, rt::Transform* attachTrans,
                                rt::Vector3 pos, rt::Vector3 angle, rt::Vector3 scale, int addPanelDepth,
                                bool applyFirstWidgetPivot, rt::ui::UIWidget::Pivot pivot) {
  if (!prefab || !pool || !attachTrans) return nullptr;
  rt::ui::UIPanel* parentPanel = rt::ui::UIPanel::Find(attachTrans);
  if (!parentPanel) return nullptr;
  rt::Transform* inst = pool->Spawn(prefab);
  if (!inst) return nullptr;
  auto* panel = inst->GetGameObject()->GetComponent<rt::ui::UIPanel>();
  // The copy has already left the pool here, so it goes back before the failure is returned;
  // otherwise it would stay spawned with nobody holding it.
  if (!panel) {
    pool->Despawn(inst);
    return nullptr;
  }
  inst->SetParent(attachTrans, false);
  inst->SetLocalPosition(pos);
  inst->SetLocalEulerAngles(angle);
  inst->SetLocalScale(scale);
  std::vector<rt::ui::UIPanel*> panels = inst->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true);
  std::stable_sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->depth() < b->depth(); });
  if (!panels.empty()) {
    // Depths are counted from the copy's lowest panel: with panels at 3, 5 and 5, a parent at 10
    // and addPanelDepth 1, they become 11, 13 and 13. Subtracting the base also means that a
    // reused copy still carrying earlier depths is not pushed higher each time. The base is read
    // before the loop renumbers the front panel.
    const int base = panels.front()->depth();
    for (rt::ui::UIPanel* p : panels) p->SetDepth(addPanelDepth + parentPanel->depth() + (p->depth() - base));
  }
  if (applyFirstWidgetPivot)
    if (auto* w = inst->GetGameObject()->GetComponentInChildren<rt::ui::UIWidget>(true)) w->SetPivot(pivot);
  return panel;
}

void Despawn_UIPrefab(rt::SpawnPool* pool, rt::Transform* instTrans) {
  if (pool && instTrans) pool->Despawn(instTrans);
}

}  // namespace QmUIAttachSpawn

rt::ui::UIPanel* QmUIPrefabAttachInfo::InstancePanel() const { return mInstanceWeak.Get(); }

// The player list holds plain pointers into the current copy, so it is rebuilt on each call and
// left empty for a null panel.
void QmUIPrefabAttachInfo::SetInstancePanel(rt::ui::UIPanel* panel) {
  if (mInstanceWeak.Get() != panel) mInstanceWeak = panel;
  tweenPlayers.clear();
  if (panel) tweenPlayers = panel->GetGameObject()->GetComponentsInChildren<QmUITweenAnimPlayer>(true);
}

void QmUIPrefabAttachInfo::Spawn() {
  // A live copy is kept as it stands, so changed placement fields take effect only after a
  // Despawn.
  if (InstancePanel()) return;
  rt::ui::UIPanel* panel =
      QmUIAttachSpawn::Spawn_UIPrefab(QmUIAttachSpawn::CommonPool(), PrefabObject.Get(), AttachTrans.Get(), Pos,
                                      Angle, Scale, AddPanelDepth, ApplyFirstWidgetPivot, Pivot);
  SetInstancePanel(panel);
  if (!panel) return;
  auto* root = panel->GetGameObject()->GetOrAddComponent<QmUIPrefabAttachRoot>();
  root->SetAttachInfo(weak_from_this().lock());  // none when the record is not shared
  CurrentState = eState::Spawn;
}

void QmUIPrefabAttachInfo::Despawn() {
  if (rt::ui::UIPanel* panel = InstancePanel()) {
    // The link and the remembered panel go first: if giving the copy back disables it, OnDisable
    // finds no record and starts no further hide.
    if (auto* root = panel->GetGameObject()->GetComponent<QmUIPrefabAttachRoot>()) root->SetAttachInfo(nullptr);
    SetInstancePanel(nullptr);
    QmUIAttachSpawn::Despawn_UIPrefab(QmUIAttachSpawn::CommonPool(), panel->GetTransform());
  }
  CurrentState = eState::Despawn;
}

void QmUIPrefabAttachInfo::SelfEnable() {
  Spawn();
  if (!InstancePanel()) return;
  for (QmUITweenAnimPlayer* p : tweenPlayers) QmUtil::SetActiveWithTweenPlayer(p->GetGameObject(), true);
}

void QmUIPrefabAttachInfo::Hide(bool instant) {
  if (!InstancePanel() || tweenPlayers.empty()) return;
  CurrentState = eState::DisableTween;
  for (QmUITweenAnimPlayer* p : tweenPlayers) QmUtil::SetActiveWithTweenPlayer(p->GetGameObject(), false, instant, false);
}

void QmUIPrefabAttachInfo::SelfDisable() { Hide(false); }
void QmUIPrefabAttachInfo::SelfDisableInstant() { Hide(true); }

// After Spawn, finished means that the copy's own object has been switched off. After a hide it
// means that no player still runs its tween, so one of three still enabled gives false. The other
// states give false.
bool QmUIPrefabAttachInfo::IsSelfDisableTweenFinished() const {
  rt::ui::UIPanel* panel = InstancePanel();
  if (CurrentState == eState::Spawn) return panel && !panel->GetGameObject()->ActiveSelf();
  if (CurrentState == eState::DisableTween) {
    if (!panel || tweenPlayers.empty()) return false;
    return std::none_of(tweenPlayers.begin(), tweenPlayers.end(),
                        [](const QmUITweenAnimPlayer* p) { return p->IsSelfTweenEnabled(); });
  }
  return false;
}

void QmUIPrefabAttachRoot::SetAttachInfo(const std::shared_ptr<QmUIPrefabAttachInfo>& info) {
  if (mWeakAttachInfo.lock() == info) return;
  mWeakAttachInfo = info;
}

void QmUIPrefabAttachRoot::SelfDisable() {
  if (auto info = AttachInfo()) info->SelfDisable();
  else GetGameObject()->SetActive(false);
}

// The object is already going inactive, so the players are hidden with the instant flag instead of
// starting a timed tween.
void QmUIPrefabAttachRoot::OnDisable() {
  if (auto info = AttachInfo()) info->SelfDisableInstant();
}
