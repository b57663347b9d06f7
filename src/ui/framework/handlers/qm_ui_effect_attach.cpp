/*
 * Spawns pooled particle copies for UI elements and keeps track of them in a ring of slots.
 * QmUIEffectHandler forwards its events to its own QmUIEffectAttachInfo, whose Spawn fills the
 * slot at mNext and moves on, while the despawn calls empty slots through DespawnSlot. All infos
 * share one pool, installed by SetEffectPool, and until that has been called Spawn does nothing.
 * The ring gets its size on the first successful pass through Spawn's checks, so the other methods
 * simply find it empty before then.
 */
#include "src/ui/framework/handlers/qm_ui_effect_attach.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

// Only the settings are listed as fields. mRing and mNext are run-time state and stay out, so a
// new setting needs an entry here while new bookkeeping does not.
RT_ROOT_RECORD(QmUIEffectAttachInfo, RT_FIELD(EffectPrefab), RT_FIELD(SortingType), RT_FIELD(SortingPanel),
               RT_FIELD(SortingWidget), RT_FIELD(SortingOrder), RT_FIELD(AttachTrans), RT_FIELD(Pos), RT_FIELD(Angle),
               RT_FIELD(Scale), RT_FIELD(DespawnOnlyLoop), RT_FIELD(SpawnOnlyActive), RT_FIELD(SpawnLimit))
RT_ROOT_RECORD(QmUIEffectHandler, RT_FIELD(effectInfo), RT_FIELD(DespawnEffectByDisable))
RT_COMPONENT(QmUIEffectHandler)

namespace {
// The reference is a static inside the function, so it is built on first use and does not depend
// on the order in which other files' globals are set up.
rt::Ref<rt::SpawnPool>& EffectPool() {
  static rt::Ref<rt::SpawnPool> pool;
  return pool;
}

// One looping particle system anywhere among those found is enough: an effect with a looping glow
// and a one-shot burst counts as looping.
bool IsLooping(const rt::GameObject* go) {
  for (rt::ParticleSystem* ps : go->GetComponentsInChildren<rt::ParticleSystem>(true))
    if (ps->Loop()) return true;
  return false;
}
}  // namespace

// Changing the pool leaves existing copies alone. They are sorted out one by one in DespawnSlot,
// which asks the pool installed at that moment.
void QmUIEffectAttachInfo::SetEffectPool(rt::SpawnPool* pool) { EffectPool() = pool; }

// Slots can be empty after a despawn, so the count can be lower than the size of the ring.
int QmUIEffectAttachInfo::LiveCount() const {
  int n = 0;
  for (const auto& r : mRing)
    if (r) ++n;
  return n;
}

// The slot is emptied first, so it is free whichever way the copy leaves. A copy the current pool
// reports as spawned goes back to it for reuse; one it does not know, or one left when there is no
// pool, is destroyed. The index must be inside the ring, as it is not checked here.
void QmUIEffectAttachInfo::DespawnSlot(size_t i) {
  rt::GameObject* go = mRing[i].Get();
  mRing[i] = nullptr;
  if (!go) return;
  rt::SpawnPool* pool = EffectPool().Get();
  if (pool && pool->IsSpawned(go->GetTransform())) pool->Despawn(go->GetTransform());
  else rt::Object::Destroy(go);
}

void QmUIEffectAttachInfo::Spawn() {
  // This test also guards the arithmetic below: with a limit of 0 the ring would be empty and the
  // modulo by its size would divide by zero.
  if (SpawnLimit < 1) return;
  rt::Transform* attach = AttachTrans.Get();
  // With SpawnOnlyActive set, a missing attach transform counts as inactive and nothing spawns.
  // With it clear, a missing transform is allowed and the copy keeps the parent the pool gave it.
  if (SpawnOnlyActive && (!attach || !attach->GetGameObject()->ActiveInHierarchy())) return;
  rt::SpawnPool* pool = EffectPool().Get();
  if (!pool || !EffectPrefab) return;
  if (mRing.size() != static_cast<size_t>(SpawnLimit)) mRing.resize(SpawnLimit);
  // Brings the index back into range after the limit has changed: with mNext at 2 and a ring
  // resized from 3 to 2, 2 % 2 gives slot 0.
  mNext %= mRing.size();
  // The old copy leaves before the new one is requested, so the ring does not exceed its limit and
  // the pool can hand the same copy out again. With a limit of 2, the first two spawns fill slots
  // 0 and 1, and the third replaces the copy in slot 0.
  DespawnSlot(mNext);
  rt::Transform* copy = pool->Spawn(EffectPrefab.Get());
  // On failure mNext has not moved, so the slot stays empty and the next Spawn tries it again.
  if (!copy) return;
  if (attach) copy->SetParent(attach, false);
  // Position, angle and scale are all written on each spawn, because a reused copy may still carry
  // the values of its last use. They are local values, so they are set after the parent.
  copy->SetLocalPosition(Pos);
  copy->SetLocalEulerAngles(Angle);
  copy->SetLocalScale(Scale);
  // A reused copy may already have this component, perhaps with another owner's placement, so it
  // is fetched or added and then each of the four settings is overwritten. The two calls that
  // apply them must come after the assignments.
  auto* sorting = copy->GetGameObject()->GetOrAddComponent<QmUISortingOrderSetting>();
  sorting->m_Panel = SortingPanel;
  sorting->m_Widget = SortingWidget;
  sorting->m_SettingType = SortingType;
  sorting->m_OnlyValueSortingOrder = SortingOrder;
  sorting->ResettingSortingOrder();
  sorting->CheckChange();
  mRing[mNext] = copy->GetGameObject();
  mNext = (mNext + 1) % mRing.size();
}

// With DespawnOnlyLoop set, copies without a looping system are left to play out. They keep their
// slots until Spawn comes round to them or ForceDespawn clears the ring.
void QmUIEffectAttachInfo::Despawn() {
  for (size_t i = 0; i < mRing.size(); ++i)
    if (rt::GameObject* go = mRing[i].Get(); go && (!DespawnOnlyLoop || IsLooping(go))) DespawnSlot(i);
}

// Ignores DespawnOnlyLoop and empties the whole ring, which keeps its size.
void QmUIEffectAttachInfo::ForceDespawn() {
  for (size_t i = 0; i < mRing.size(); ++i) DespawnSlot(i);
}

// Hides or shows the copies without giving them up: they stay in their slots and LiveCount does
// not change.
void QmUIEffectAttachInfo::SetActive(bool on) {
  for (const auto& r : mRing)
    if (rt::GameObject* go = r.Get()) go->SetActive(on);
}

// Falls back to the component's own transform, so that an effect with no attach point set still
// passes the SpawnOnlyActive test in Spawn. An attach point that was set is kept.
void QmUIEffectHandler::Awake() {
  if (!effectInfo.AttachTrans) effectInfo.AttachTrans = GetTransform();
}

// Uses the forced form, so one-shot copies go too even when DespawnOnlyLoop is set; nothing is
// left playing for a disabled owner.
void QmUIEffectHandler::OnDisable() {
  if (DespawnEffectByDisable) effectInfo.ForceDespawn();
}
