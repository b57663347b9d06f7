#pragma once
// The particle effects of one skeletal character: effects of its animations' eff_ events, of
// its worn skins and of its buffs, spawned from the game-effect pool at a bone, a slot or the
// owner. Effects that follow the skeleton or loop are tracked (by template name and key): they
// move with the owner, swap to their mirrored "_r" variant when the owner flips, show and hide
// with it and are despawned by kind. Others are left to end on their own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/control/qm_skel_anim_control.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/kit/qm_effect.h"

class QmSkelEffectInfo final : public QmEffectOwner {
 public:
  QmSkelEffectInfo(std::string key, QmEffectControl* effect, int attachType, std::string targetName,
                   eSkelEffectKind kind, bool realMirror);
  std::string UniqueKey;
  rt::Ref<QmEffectControl> effectControl;
  int attachType = 0;
  std::string attachTargetName;
  eSkelEffectKind effectKind = eSkelEffectKind::Normal;
  bool isRealMirror = false;

  bool IsLive() const { return effectControl.Get() != nullptr; }
  bool IsFollowing() const;
  void ShowEffectObject();
  void HideEffectObject();
  void Despawn();
  void OnDespawnedEffect(QmEffectControl* ctrl) override;
  void UpdateTransform(QmSkelAnimControl& control);
  void SetLayerRecursively(int layer);
};

struct QmSkelEffectData {
  std::string PrefabName;
  std::vector<std::shared_ptr<QmSkelEffectInfo>> UniqueInfos;
  QmSkelEffectInfo* GetEffectInfo(const std::string& key);
};

class QmSkelEffects final : public IQmSkelBoundEffects {
 public:
  explicit QmSkelEffects(QmSkelAnimControl* control) : control_(control) {}
  ~QmSkelEffects() override;

  static inline int64_t BuffTypeUniqueKey = 17000;
  std::string EffectSortingLayerName = "Field";
  int EffectSortingOrderFront = 5;
  int EffectSortingOrderBack = 5;
  bool IsDirtyEffectDatas = false;
  std::vector<int64_t> LastApplySkinEffectsUniqueKeys;
  std::vector<QmSkelEffectData> EffectDatas;

  void AddEffect(const std::string& prefabName, const std::string& uniqueKey, int attachType,
                 const std::string& attachTargetName, eSkelEffectKind kind) override;
  void RemoveEffectInfo(const std::string& prefabName, const std::string& uniqueKey) override;
  void AddBuffEffectInfo(const std::string& prefabName, const std::string& targetName, bool useFollow, bool useRot,
                         eSkelEffectKind kind) override;
  void ApplySkinEffectInfos(const std::vector<QmSpine::QmSkinEffectInfo>& infos) override;
  void DespawnAllEffect(int kindMask) override;
  void ShowAllEffect(bool show) override;
  void DestroyEffectDatas() override;
  void UpdateEffectTransform() override;
  void UpdateEffectMirror() override;
  void SetSpriteDepth(const std::string& layerName, int backOrder, int frontOrder) override;
  void SetLayerRecursively(int layer);

  QmSkelEffectData* GetEffectData(const std::string& prefabName);
  // The info when its effect is live, else none.
  QmSkelEffectInfo* GetEffectInfo(const std::string& prefabName, const std::string& uniqueKey);

 private:
  void ApplySorting(QmEffectControl& effect, int attachType);
  QmSkelAnimControl* control_;
  rt::Vector3 lastOwnerPosition_;
};
