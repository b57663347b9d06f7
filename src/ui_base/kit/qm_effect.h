#pragma once
// Particle effects handed out by one shared pool: `QmEffectControl` on every effect object
// places it (at a point, following an attach point, or as its child), scales and mirrors it,
// runs its life clock on scaled game time and returns it to the pool when it has played out,
// telling its owner first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/base/members_decl.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Material;
class ParticleSystem;
class Renderer;
class SpawnPool;
}
class QmEffectControl;

class QmEffectOwner {
 public:
  virtual ~QmEffectOwner() = default;
  virtual void OnDespawnedEffect(QmEffectControl* ctrl) = 0;
};

namespace QmEffect {
enum class ePool : int32_t { GameEffect = 0, HudEffect = 1 };
enum eAttachType : int32_t {
  None = 0, FollowPos = 1, FollowRot = 2, FollowPosRot = 3, FollowScale = 4, FollowAll = 7, Child = 8,
  AutoHudScale = 20, FollowPos_AutoHudScale = 21, FollowPosRot_AutoHudScale = 23, Child_AutoHudScale = 28,
  PosY_Zero = 32, Prefab_Rot = 64
};
}  // namespace QmEffect

class QmEffectControl : public rt::Cloneable<QmEffectControl> {
 public:
  RT_DESCRIBED(QmEffectControl);
  QmEffectControl() = default;
  QmEffectControl(const QmEffectControl& o) : rt::Cloneable<QmEffectControl>(o), m_DespawnByParticleAlive(o.m_DespawnByParticleAlive) {}

  std::string PrefabName;
  bool IsSpawned = false;
  bool IsSpawndByPool = false;
  QmEffect::ePool poolType = QmEffect::ePool::GameEffect;
  rt::Vector3 PrefabLocalScale = rt::Vector3::One();
  rt::Ref<rt::Transform> AttachTrans;
  int32_t AttachType = QmEffect::None;
  bool m_DespawnByParticleAlive = true;

  bool Init(QmEffect::ePool pool, const std::string& name, rt::Transform* trans, int32_t attachType, rt::Vector3 pos,
            rt::Vector3 angle, rt::Vector3 scale, bool xMirror);
  std::shared_ptr<QmEffectOwner> MyOwner() const;
  void SetMyOwner(const std::shared_ptr<QmEffectOwner>& owner);
  bool IsHaveOwner() const { return mIsHaveOwner; }
  bool IsLoopEffect() const { return m_IsLoopEffect; }
  float maxLifeTime() const { return mMaxLifeTime; }
  const std::string& GetPrefabName() const { return PrefabName; }

  void ApplyCurrentScale(rt::Vector3 scale, bool force);
  void UpdateAttachInfo();
  void UpdateMirrorMaterial();
  void InitLifeTime();
  void StopParticles();
  void PlayParticles();
  void OnPauseMode(bool bPause);
  float GetMaxDuration() const;
  bool IsActive() const;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
  void OnEnable() override { InitLifeTime(); }
  void LateUpdate() override;

 private:
  std::vector<rt::Ref<rt::ParticleSystem>> mParticles;
  std::vector<std::shared_ptr<rt::Material>> MirrorMaterials;
  std::weak_ptr<QmEffectOwner> mWeakMyOwner;
  bool mIsHaveOwner = false;
  bool m_IsLoopEffect = false;
  float mMaxLifeTime = 0, elapedLifeTime = 0;
  rt::Vector3 m_posOffset, m_rotOffset, m_initScale, m_currentScale = rt::Vector3::One();
  bool m_xMirror = false;
  bool isPause = false;
};

// The shared pool of effects. Made on first use by the maker the game installs (it instantiates
// the pool's template); none after quit or without a maker.
// The predefined effect kinds the pool names itself.
enum class eQmCommonEffect : int32_t { HarvestRareGet = 0 };

class QmEffectPool : public rt::Cloneable<QmEffectPool, QmMonoSingleton>,
    public QmSingletonInstance<QmEffectPool> {
 public:
  using Maker = std::function<QmEffectPool*()>;
  static QmEffectPool* Get();
  static void SetMaker(Maker maker);
  static void Reset();

  std::string HarvestRareGetEffectName;
  rt::SpawnPool* Pool();
  bool IsHaveEffect(const std::string& name);
  QmEffectControl* Spawn_Effect(rt::GameObject* prefab, rt::Vector3 pos, rt::Quaternion rot);
  QmEffectControl* Spawn_Effect(const std::string& name, rt::Vector3 pos, rt::Quaternion rot);
  // A predefined kind by the name the pool's template gives it (none when it gives none).
  QmEffectControl* Spawn_Effect(eQmCommonEffect kind, rt::Vector3 pos, rt::Quaternion rot, rt::Vector3 scale,
                                bool xMirror);
  void DeSpawn_Effect(rt::Transform* trans, bool lateDespawn);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  QmEffectControl* Take(rt::Transform* t);
  rt::Ref<rt::SpawnPool> mPool;
  std::vector<rt::Ref<rt::Transform>> lateDespawnList;
};

namespace QmEffect {
QmEffectControl* Spawn(rt::GameObject* obj, rt::Vector3 pos, rt::Quaternion rot, rt::Vector3 scale, bool xMirror);
QmEffectControl* Spawn(rt::GameObject* obj, rt::Transform* trans, int32_t attachType, rt::Vector3 vecOffset,
                       rt::Vector3 scale, bool xMirror);
QmEffectControl* SpawnHud(rt::GameObject* obj, rt::Vector3 pos, rt::Vector3 angle, rt::Vector3 scale, bool xMirror,
                          rt::Transform* trans = nullptr, int32_t attachType = None);
void DeSpawn(QmEffectControl* effectCtrl, bool lateDespawn = false);
// Returns a looping effect (or any, without OnlyLoop) and forgets the caller's link and owner; a
// one-shot effect released with OnlyLoop plays out and returns by itself.
void DeSpawnEffectCtrl(QmEffectControl*& effectCtrl, bool OnlyLoop = true, bool lateDespawn = false);
}  // namespace QmEffect
