/*
 * Keeps raw pointers to effects whose lifetime the effect system manages, so each slot of the
 * attach record is also its effect's owner and forgets the effect when told it is gone. The
 * record's public calls all work on that one ring of slots, which stays empty until the first
 * Spawn. The path class holds its three effects directly, without such slots, and its setters let
 * go of the effect they replace. The template components derive from the Cloneable base and
 * prepare themselves in Awake or Start where they need to.
 */
#pragma once
// Effects shown on window widgets: an attach record (set on the window template) spawns HUD
// effects into a small ring of owner slots; a three-effect arrangement flies a looping effect
// along a cubic path in the UI; and the small components effect templates and debug screens carry.

#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui_base/kit/qm_effect.h"

namespace rt {
class ParticleSystem;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UIWidget;
}
class QmUITweenBezierMove;

// One place in the record's ring, holding at most one live copy; null means the place is free.
class QmUIEffectSpawnInfo : public QmEffectOwner {
 public:
  QmEffectControl* effectCtrl = nullptr;
  void OnDespawnedEffect(QmEffectControl* ctrl) override {
    // A slot may be refilled while its earlier copy is still playing out. The comparison keeps
    // that copy's late report from clearing the pointer to the newer one.
    if (effectCtrl == ctrl) effectCtrl = nullptr;
  }
};

// The one attach record: the window framework's effect handler carries it too.
class QmUIEffectAttachInfo {
 public:
  RT_DESCRIBED(QmUIEffectAttachInfo);
  virtual ~QmUIEffectAttachInfo() = default;
  rt::Ref<rt::GameObject> PrefabObj;
  QmUISortingOrderSetting::eSettingType SettingType = QmUISortingOrderSetting::eSettingType::Panel_Front;
  rt::Ref<rt::ui::UIPanel> Panel;
  rt::Ref<rt::ui::UIWidget> Widget;
  // Where the copies attach, and the object whose active state SpawnOnlyActive tests.
  // QmUIEffectHandler fills in its own transform when this is empty.
  rt::Ref<rt::Transform> AttachTrans;
  int32_t AttachType = QmEffect::FollowPos_AutoHudScale;
  rt::Vector3 Pos, Angle;
  // Used by Despawn and also by Spawn when it reuses a filled slot; ForceDespawn ignores it.
  bool DespawnOnlyLoop = false;
  // One factor for all three axes.
  float Scale = 1;
  int SortingOrderValue = 20000;
  bool SpawnOnlyActive = true;
  // With 1, each Spawn replaces the copy before it; anything below 1 turns spawning off.
  int MaxSpawnCount = 1;
  // The slot the next Spawn uses. It returns to 0 whenever the ring is resized, the first Spawn
  // included, so a value set by a template does not last.
  int NextSpawnIndex = 0;
  // Not among the described fields, so templates cannot set it. Slots are shared pointers, and
  // copying the vector would share the slots rather than duplicate them.
  std::vector<std::shared_ptr<QmUIEffectSpawnInfo>> mEffectSpawnInfos;

  virtual void Spawn();
  virtual void Despawn() { Release(DespawnOnlyLoop); }
  virtual void ForceDespawn() { Release(false); }
  // Enable and Disable switch the copies' objects on and off without spawning or despawning, so a
  // hidden copy keeps its slot.
  void Enable() { SetCopiesActive(true); }
  void Disable() { SetCopiesActive(false); }
  int CurrentEffectCount() const;

 private:
  void Release(bool onlyLoop);
  void SetCopiesActive(bool on);
};

// Set the looping effect, call InitPos, then Begin; the start and end effects are only held here
// for the caller to place and play.
class QmEffectBezierMove {
 public:
  // Filled by InitPos. The two middle points are control points that bend the curve, not places it
  // must pass through.
  rt::Vector3 startPos, middlePos0, middlePos1, endPos;
  QmEffectControl* Effect_Start() const { return m_fmStart; }
  QmEffectControl* Effect_Loop() const { return m_fmLoop; }
  QmEffectControl* Effect_End() const { return m_fmEnd; }
  void SetEffect_Start(QmEffectControl* e) { Replace(m_fmStart, e); }
  void SetEffect_Loop(QmEffectControl* e) { Replace(m_fmLoop, e); }
  void SetEffect_End(QmEffectControl* e) { Replace(m_fmEnd, e); }
  // Positions run from 0 at the start to 1 at the end; a height's sign picks the side of the line,
  // and its size scales with the distance.
  void InitPos(rt::Vector3 from, rt::Vector3 to, float control0_Pos, float control0_Height, float control1_Pos,
               float control1_Height, bool depthIsZero = true);
  QmUITweenBezierMove* Begin(float duration);
  void DespawnAllEffect();

 private:
  static void Replace(QmEffectControl*& slot, QmEffectControl* e);
  QmEffectControl* m_fmStart = nullptr;
  QmEffectControl* m_fmLoop = nullptr;
  QmEffectControl* m_fmEnd = nullptr;
};

class FMEffectScaleControl : public rt::Cloneable<FMEffectScaleControl> {
 public:
  rt::Vector3 InitLossyScale = rt::Vector3::One();
  float CurrentParticleScale = 1;
  std::vector<rt::Ref<rt::ParticleSystem>> Particles;

 protected:
  void Awake() override;
};

class FMEffectExtraParams : public rt::Cloneable<FMEffectExtraParams> {
 public:
  bool ApplyColliderHeight = false;
};

class FMDisplayFPS : public rt::Cloneable<FMDisplayFPS> {
 public:
  float timeA = 0;
  // fps is the running count of the window in progress, lastFPS the total of the last finished
  // one.
  int fps = 0, lastFPS = 0;
  void InitTime();

 protected:
  void Start() override;
  void Update() override;

 private:
  rt::Ref<rt::ui::UILabel> laFps;
};
