/*
 * Spawns pooled effects for one skeletal character and keeps a record of those that follow the
 * skeleton or loop. AddEffect makes the records, grouped by template name and then by key; buff,
 * skin and mirror calls go through it. Despawning an effect empties its record but leaves the
 * record in EffectDatas, where the next AddEffect with the same name and key fills it again.
 * UpdateEffectTransform moves the following effects, and IsDirtyEffectDatas forces a pass when
 * records or the owner's facing changed.
 */
#include "characters/effects/qm_skel_effects.h"

#include <cmath>
#include <limits>

#include "skeletal/skeleton/animation.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

using QmSpine::Event;

// Puts the buff key counter back to the value it is declared with.
RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmSkelEffects", [] { QmSkelEffects::BuffTypeUniqueKey = 17000; })

namespace {

constexpr int kFollowing = Event::FollowPos | Event::FollowRot;

// Effects get the size of the owner's scale without its sign: an owner at x = -1.5 gives an effect
// 1.5. Mirroring is done by choosing another template, not by a negative scale.
rt::Vector3 Abs(rt::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// With no pool instance the answer is false, so no mirrored variant is then looked for.
bool PoolHas(const std::string& name) {
  QmEffectPool* pool = QmEffectPool::Get();
  return pool && pool->IsHaveEffect(name);
}

}  // namespace

// ---- one tracked effect ----

QmSkelEffectInfo::QmSkelEffectInfo(std::string key, QmEffectControl* effect, int type, std::string targetName,
                                   eSkelEffectKind kind, bool realMirror)
    : UniqueKey(std::move(key)),
      effectControl(effect),
      attachType(type),
      attachTargetName(std::move(targetName)),
      effectKind(kind),
      isRealMirror(realMirror) {}

bool QmSkelEffectInfo::IsFollowing() const { return (attachType & kFollowing) != 0; }

void QmSkelEffectInfo::ShowEffectObject() {
  if (QmEffectControl* e = effectControl.Get()) e->GetGameObject()->SetActive(true);
}

void QmSkelEffectInfo::HideEffectObject() {
  if (QmEffectControl* e = effectControl.Get()) e->GetGameObject()->SetActive(false);
}

void QmSkelEffectInfo::Despawn() {
  QmEffectControl* e = effectControl.Get();
  // The reference is emptied before the despawn call, so the record already counts as not live if
  // that call reports back to OnDespawnedEffect.
  effectControl = nullptr;
  if (!e) return;
  QmEffectControl* handle = e;
  QmEffect::DeSpawnEffectCtrl(handle, false, false);
}

void QmSkelEffectInfo::OnDespawnedEffect(QmEffectControl* ctrl) {
  // The record may have been given a new effect since; a late notice about the old one must not
  // drop the new one.
  if (effectControl.Get() == ctrl) effectControl = nullptr;
}

void QmSkelEffectInfo::UpdateTransform(QmSkelAnimControl& control) {
  QmEffectControl* e = effectControl.Get();
  if (!e || !e->IsSpawned || !IsFollowing()) return;
  rt::Vector3 position;
  rt::Quaternion rotation;
  // When the skeleton gives no transform for the target, the effect keeps its last pose and scale.
  if (!control.GetEffectTransform(attachTargetName, attachType, position, rotation)) return;
  // Position and rotation are written by their own flags: an effect with FollowPos alone moves
  // with its bone and keeps the rotation it was spawned with.
  if (attachType & Event::FollowPos) e->GetTransform()->SetPosition(position);
  if (attachType & Event::FollowRot) e->GetTransform()->SetRotation(rotation);
  e->ApplyCurrentScale(Abs(control.GetAnimOwnerLossyScale()), false);
}

void QmSkelEffectInfo::SetLayerRecursively(int layer) {
  if (QmEffectControl* e = effectControl.Get()) e->GetGameObject()->SetLayerRecursively(layer);
}

// Finds a record by key whether or not its effect is still live; the record stays owned by
// UniqueInfos.
QmSkelEffectInfo* QmSkelEffectData::GetEffectInfo(const std::string& key) {
  for (auto& info : UniqueInfos)
    if (info->UniqueKey == key) return info.get();
  return nullptr;
}

// ---- the character's effects ----

QmSkelEffects::~QmSkelEffects() {
  // Tracked effects outlive their records only as effects with no owner.
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos)
      if (QmEffectControl* e = info->effectControl.Get()) e->SetMyOwner(nullptr);
}

// The result points into the EffectDatas vector, so it must not be kept across a push_back or
// clear there.
QmSkelEffectData* QmSkelEffects::GetEffectData(const std::string& prefabName) {
  for (QmSkelEffectData& data : EffectDatas)
    if (data.PrefabName == prefabName) return &data;
  return nullptr;
}

QmSkelEffectInfo* QmSkelEffects::GetEffectInfo(const std::string& prefabName, const std::string& uniqueKey) {
  QmSkelEffectData* data = GetEffectData(prefabName);
  QmSkelEffectInfo* info = data ? data->GetEffectInfo(uniqueKey) : nullptr;
  // A record whose effect has ended counts as absent, which lets AddEffect spawn again under the
  // same key.
  return info && info->IsLive() ? info : nullptr;
}

// The DrawBack flag picks between two orders in one layer. Both start at 5, so front and back
// differ only after SetSpriteDepth gives them different numbers.
void QmSkelEffects::ApplySorting(QmEffectControl& effect, int attachType) {
  const int order = attachType & Event::DrawBack ? EffectSortingOrderBack : EffectSortingOrderFront;
  for (rt::Renderer* r : effect.GetComponentsInChildren<rt::Renderer>(true)) {
    r->SetSortingLayerName(EffectSortingLayerName);
    r->SetSortingOrder(order);
  }
}

void QmSkelEffects::AddEffect(const std::string& prefabName, const std::string& uniqueKey, int attachType,
                              const std::string& attachTargetName, eSkelEffectKind kind) {
  // One name and key hold at most one live effect: a repeated call is ignored, and its attach type
  // and target are not taken over.
  if (GetEffectInfo(prefabName, uniqueKey)) return;
  QmEffectPool* pool = QmEffectPool::Get();
  rt::GameObject* owner = control_->SkelAnimOwner ? control_->SkelAnimOwner->MyObject() : nullptr;
  if (!pool || !owner) return;
  rt::Vector3 position;
  rt::Quaternion rotation;
  control_->GetEffectTransform(attachTargetName, attachType, position, rotation);
  const rt::Vector3 ownerScale = owner->GetTransform()->LossyScale();
  // The mirrored template is used only if the pool has it: for "hit" and an owner at x = -1,
  // "hit_r" is spawned when present, else plain "hit" with isRealMirror false.
  const bool realMirror = !(ownerScale.x >= 0) && pool->IsHaveEffect(prefabName + "_r");
  const std::string spawnName = realMirror ? prefabName + "_r" : prefabName;
  QmEffectControl* effect = pool->Spawn_Effect(spawnName, position, rotation);
  if (!effect) return;
  effect->Init(QmEffect::ePool::GameEffect, spawnName, nullptr, QmEffect::None, position, rotation.EulerAngles(),
               Abs(ownerScale), false);
  effect->GetGameObject()->SetLayerRecursively(owner->Layer());
  ApplySorting(*effect, attachType);
  // An effect that neither follows nor loops leaves here without a record, so it cannot be removed
  // by key, hidden or despawned by kind.
  if (!(attachType & kFollowing) && !effect->IsLoopEffect()) return;

  QmSkelEffectData* data = GetEffectData(prefabName);
  if (!data) {
    EffectDatas.push_back({prefabName, {}});
    // The pointer is taken after push_back, which may move the vector's elements.
    data = &EffectDatas.back();
  }
  std::shared_ptr<QmSkelEffectInfo> info;
  // The check at the top let through only a key with no live effect, so a match here is a record
  // left by an ended one. Reusing it keeps one record per key.
  for (auto& existing : data->UniqueInfos)
    if (existing->UniqueKey == uniqueKey) info = existing;
  if (info) {
    // A record is reused with its kind; the effect it held goes first.
    info->Despawn();
    info->effectControl = effect;
    info->attachType = attachType;
    info->attachTargetName = attachTargetName;
    info->isRealMirror = realMirror;
  } else {
    info = std::make_shared<QmSkelEffectInfo>(uniqueKey, effect, attachType, attachTargetName, kind, realMirror);
    data->UniqueInfos.push_back(info);
  }
  // The owner link lets the effect tell its record when it ends; the record is then no longer
  // live.
  effect->SetMyOwner(info);
  // Makes the next UpdateEffectTransform place the new effect even if the owner stands still.
  IsDirtyEffectDatas = true;
}

void QmSkelEffects::RemoveEffectInfo(const std::string& prefabName, const std::string& uniqueKey) {
  // Only the effect goes; its empty record stays for a later AddEffect.
  if (QmSkelEffectInfo* info = GetEffectInfo(prefabName, uniqueKey)) info->Despawn();
}

void QmSkelEffects::AddBuffEffectInfo(const std::string& prefabName, const std::string& targetName, bool useFollow,
                                      bool useRot, eSkelEffectKind kind) {
  if (prefabName.empty()) return;
  // A new key for every call lets the same buff effect be shown twice: after a reset the keys are
  // 17001, then 17002. The key is not returned, so callers remove these effects by kind.
  ++BuffTypeUniqueKey;
  const int attachType = Event::Bone | (useFollow ? Event::FollowPos : 0) | (useRot ? Event::FollowRot : 0);
  AddEffect(prefabName, std::to_string(BuffTypeUniqueKey), attachType, targetName.empty() ? "root" : targetName, kind);
}

void QmSkelEffects::ApplySkinEffectInfos(const std::vector<QmSpine::QmSkinEffectInfo>& infos) {
  bool same = infos.size() == LastApplySkinEffectsUniqueKeys.size();
  // The order counts too: keys 3, 5 asked again change nothing, while 5, 3 despawns the skin
  // effects and spawns them anew.
  for (size_t i = 0; same && i < infos.size(); ++i) same = infos[i].UniqueKey == LastApplySkinEffectsUniqueKeys[i];
  if (same) return;
  DespawnAllEffect(static_cast<int>(eSkelEffectKind::Skin));
  LastApplySkinEffectsUniqueKeys.clear();
  for (const QmSpine::QmSkinEffectInfo& info : infos) {
    if (info.EffectPrefabName.empty()) continue;
    AddEffect(info.EffectPrefabName, std::to_string(info.UniqueKey), info.AttachType, info.AttachTargetName,
              eSkelEffectKind::Skin);
    LastApplySkinEffectsUniqueKeys.push_back(info.UniqueKey);
  }
}

// Kinds are tested as bits, so one call can cover several kinds, while passing Skin alone leaves
// the other kinds running.
void QmSkelEffects::DespawnAllEffect(int kindMask) {
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos)
      if (info->IsLive() && (static_cast<int>(info->effectKind) & kindMask)) info->Despawn();
}

void QmSkelEffects::ShowAllEffect(bool show) {
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos) show ? info->ShowEffectObject() : info->HideEffectObject();
}

void QmSkelEffects::DestroyEffectDatas() {
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos)
      if (QmEffectControl* e = info->effectControl.Get()) e->SetMyOwner(nullptr);
  EffectDatas.clear();
  // Forgetting the keys lets the same skin list spawn its effects again after the records are
  // gone.
  LastApplySkinEffectsUniqueKeys.clear();
}

void QmSkelEffects::UpdateEffectTransform() {
  if (EffectDatas.empty()) {
    IsDirtyEffectDatas = false;
    return;
  }
  if (!IsDirtyEffectDatas) {
    bool anyFollowing = false;
    for (QmSkelEffectData& data : EffectDatas)
      for (auto& info : data.UniqueInfos) anyFollowing = anyFollowing || (info->IsLive() && info->IsFollowing());
    if (!anyFollowing) return;
    rt::GameObject* owner = control_->SkelAnimOwner ? control_->SkelAnimOwner->MyObject() : nullptr;
    if (!owner) return;
    const rt::Vector3 at = owner->GetTransform()->Position();
    // The smallest positive float serves as the threshold, so practically any change of position
    // counts as a move and only an unchanged one skips the pass.
    const float eps = std::numeric_limits<float>::denorm_min();
    const bool moved = std::fabs(at.x - lastOwnerPosition_.x) > eps || std::fabs(at.y - lastOwnerPosition_.y) > eps ||
                       std::fabs(at.z - lastOwnerPosition_.z) > eps;
    if (!moved) return;
    lastOwnerPosition_ = at;
  }
  // After a dirty pass lastOwnerPosition_ still holds the older position, so the next frame may
  // make one more pass.
  IsDirtyEffectDatas = false;
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos) info->UpdateTransform(*control_);
}

void QmSkelEffects::UpdateEffectMirror() {
  if (EffectDatas.empty()) return;
  // Set even when no template is swapped, since a flip of the owner moves the bones the effects
  // follow.
  IsDirtyEffectDatas = true;
  rt::GameObject* owner = control_->SkelAnimOwner ? control_->SkelAnimOwner->MyObject() : nullptr;
  if (!owner) return;
  const float scale = owner->GetTransform()->LossyScale().x;
  // Re-adding changes the records: walk a copy of what must change.
  struct Swap {
    std::string name, key, target;
    int attachType;
    eSkelEffectKind kind;
  };
  std::vector<Swap> swaps;
  for (QmSkelEffectData& data : EffectDatas) {
    // The wanted state is worked out per template: without an "_r" variant it stays false, and a
    // flip then swaps nothing.
    const bool realMirror = scale < 0 && PoolHas(data.PrefabName + "_r");
    for (auto& info : data.UniqueInfos) {
      if (!info->IsLive() || !info->IsFollowing() || info->isRealMirror == realMirror) continue;
      // The old effect must go before the new one is added, or AddEffect would find the key live
      // and return. The same key then reuses this record.
      info->Despawn();
      swaps.push_back({data.PrefabName, info->UniqueKey, info->attachTargetName, info->attachType, info->effectKind});
    }
  }
  for (const Swap& s : swaps) AddEffect(s.name, s.key, s.attachType, s.target, s.kind);
}

void QmSkelEffects::SetSpriteDepth(const std::string& layerName, int backOrder, int frontOrder) {
  // The values are kept for effects spawned later and applied at once to the tracked ones.
  EffectSortingLayerName = layerName;
  EffectSortingOrderBack = backOrder;
  EffectSortingOrderFront = frontOrder;
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos)
      if (QmEffectControl* e = info->effectControl.Get()) ApplySorting(*e, info->attachType);
}

void QmSkelEffects::SetLayerRecursively(int layer) {
  for (QmSkelEffectData& data : EffectDatas)
    for (auto& info : data.UniqueInfos) info->SetLayerRecursively(layer);
}
