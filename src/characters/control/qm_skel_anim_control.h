#pragma once
// The animation controller of a skeletal character or object: keeps its front and back
// skeletons on one named state of the animation lists, turns the owner left/right and
// front/back, chains states (random idles on looping states, the next state after a one-shot
// one), tracks completions and hands the skeletons' events to listeners, sounds, effects and UI
// handlers. A plain object owned by the owner, which forwards its lifecycle here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skin_effect_info.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

namespace rt {
class AudioSource;
class Component;
class GameObject;
}  // namespace rt
namespace QmSpine {
class AnimationState;
class SkeletonAnimation;
class SkeletonRenderer;
enum class eQmSpawnType;
}  // namespace QmSpine
class QmSkelAnimControl;
class ICharLook;
namespace Quenmar::GameData {
enum class Ref_AnimationLists : int32_t;
}

// An automatic state change the owner is told about.
enum class eSkelAnimEvent : int32_t { WithRandom = 0, CompleteNext = 1 };
// Which skeletons hold an animation.
enum class eHaveAniResult : int32_t { None = 0, Front = 1, Back = 2, Both = 3 };

class ISkelAnimOwner {
 public:
  virtual ~ISkelAnimOwner() = default;
  virtual QmSkelAnimControl* GetSkelAnimControl() = 0;
  virtual rt::GameObject* MyObject() = 0;
  // The component the controller runs its routines on.
  virtual rt::Component* RoutineHost() = 0;
  virtual rt::Vector3 GetLossyScale() = 0;
  virtual rt::Vector3 GetLocalScale() = 0;
  virtual void SetLocalScale(rt::Vector3 scale, bool isDirLeft) = 0;
  // Whether requests made while the owner is inactive are kept for its next enable.
  virtual bool IsAllowWaitState() = 0;
  virtual void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName,
                               const std::string& nextStateName) = 0;
};

// Kinds of skeleton-bound effects, as bits of a despawn mask.
enum class eSkelEffectKind : int32_t { Normal = 1, Skin = 2, Buff = 4, PetBuff = 8, All = 2147483647 };

// The effects bound to the skeletons: of eff_ events, worn skins and buffs (effects/ builds
// them; the body gives its controller one). None: effects are ignored.
class IQmSkelBoundEffects {
 public:
  virtual ~IQmSkelBoundEffects() = default;
  // `attachType` holds Event::eAttachType bits.
  virtual void AddEffect(const std::string& prefabName, const std::string& uniqueKey, int attachType,
                         const std::string& attachTargetName, eSkelEffectKind kind) = 0;
  virtual void RemoveEffectInfo(const std::string& prefabName, const std::string& uniqueKey) = 0;
  // An empty target is the root bone; each buff gets a key of its own.
  virtual void AddBuffEffectInfo(const std::string& prefabName, const std::string& targetName, bool useFollow,
                                 bool useRot, eSkelEffectKind kind) = 0;
  virtual void ApplySkinEffectInfos(const std::vector<QmSpine::QmSkinEffectInfo>& infos) = 0;
  // Every tracked live effect whose kind shares a bit with the mask.
  virtual void DespawnAllEffect(int kindMask) = 0;
  virtual void ShowAllEffect(bool show) = 0;
  // Forgets the records and the applied skin-effect keys (the effects are left as they are).
  virtual void DestroyEffectDatas() = 0;
  // Following effects move with the owner (each frame).
  virtual void UpdateEffectTransform() = 0;
  // Following effects re-spawn as their mirrored variant when the owner flipped.
  virtual void UpdateEffectMirror() = 0;
  virtual void SetSpriteDepth(const std::string& layerName, int backOrder, int frontOrder) = 0;
};

// What the start tutorial asks when the character first sits down (none: no tutorial manager).
class IQmCharSeatTutorial {
 public:
  virtual ~IQmCharSeatTutorial() = default;
  virtual bool CharSeatComplete() = 0;
  virtual void SetCharSeatComplete() = 0;
};
rt::Seam<IQmCharSeatTutorial>& CharSeatTutorialSeam();

class QmSkelAnimControl : public IQmSkelAnimControl {
 public:
  enum class ePlayType : int32_t { Normal = 0, WithRandom = 1, CompleteNext = 2, AutoSetting = 3, ImmediateNext = 4 };
  struct AnimationInfo {
    std::string AniName;
    float Duration = 0;
  };
  using EventAction = std::function<void(QmSpine::Event&)>;

  static constexpr float DIR_CHANGE_MIN_DISTANCE = 0.2f;
  static inline const std::string kNoState = "Max";
  static inline const std::string kFallbackState = "stand01";

  QmSkelAnimControl();
  ~QmSkelAnimControl() override;
  QmSkelAnimControl(const QmSkelAnimControl&) = delete;
  QmSkelAnimControl& operator=(const QmSkelAnimControl&) = delete;

  rt::Signal<void(const std::string&, const std::string&)> OnAniStateChanged;
  rt::Signal<void()> OnAniComplete;
  QmSpine::SkeletonAnimation* SkelFront = nullptr;
  QmSpine::SkeletonAnimation* SkelBack = nullptr;
  ISkelAnimOwner* SkelAnimOwner = nullptr;
  std::vector<QmSpine::SkeletonAnimation*> Skeletons;
  std::map<std::string, bool> AniStateCompleteDic;
  std::map<QmSpine::Event::eEventType, std::vector<EventAction>> AniEventActionDic;
  std::map<std::string, rt::Ref<rt::AudioSource>> SoundDic;
  std::shared_ptr<IQmSkelBoundEffects> Effects;
  bool IsResetAtFrontDir = false, IsResetAtBackDir = false;
  bool IsIgnoreUnregisterMaterialAtDisable = false;
  std::map<std::string, AnimationInfo> FrontAnimationDic, BackAnimationDic;
  bool ignoreSound = false, ignoreEffect = false;
  bool hasSeat = false;

  void InitAnimControl(ISkelAnimOwner* owner, QmSpine::SkeletonAnimation* front, QmSpine::SkeletonAnimation* back);

  void SetAniState(const std::string& name, ePlayType playType = ePlayType::AutoSetting, bool initAniRoutine = true,
                   bool force = false, const std::string& customPrevAniStateName = {}, bool allowLateUpdate = true);
  // The same with the state and the custom previous state as animation-list keys.
  void SetAniState(Quenmar::GameData::Ref_AnimationLists name, ePlayType playType, bool initAniRoutine, bool force,
                   Quenmar::GameData::Ref_AnimationLists customPrev, bool allowLateUpdate);
  void SetLoop(bool loop);
  void SetPause(bool pause);
  // True when the state has no entry.
  bool IsAniStateComplete(const std::string& name) const;
  bool IsMatchingOrRandomAnimation(const std::string& name) const;
  bool IsMatchingOrRandomAnimation(Quenmar::GameData::Ref_AnimationLists name) const;
  eHaveAniResult HaveAniResult(const std::string& name) const;
  float GetDuration(const std::string& name) const;
  const std::string& CurrentAniStateName() const { return m_CurrentAniStateName; }

  bool IsDirLeft() const { return m_IsDirLeft; }
  void SetIsDirLeft(bool left);
  bool IsDirFront() const { return m_IsDirFront; }
  void SetIsDirFront(bool front);
  void SetDir(rt::Vector3 d);
  QmSpine::SkeletonAnimation* CurrentSkeleton() const;
  void SetLocalScaleByLossyScale(rt::Vector3 scale);
  rt::Vector3 GetAnimOwnerLossyScale() const;

  // Plays the state once and then `next` (AutoSetting); a routine on the owner's host.
  rt::RoutineHandle SetAniStateWaitComplete(const std::string& name, const std::string& next, bool initAniRoutine);
  // Plays the state once and then its row's default next state.
  rt::RoutineHandle SetAniStateWaitComplete(const std::string& name);
  void StopAnimationCoroutine();

  void AddEventAction(QmSpine::Event::eEventType kind, EventAction action);
  void ClearEventAction();
  void ClearEventAction(QmSpine::Event::eEventType kind);
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SkeletonLateUpdate();

  // ---- effects (through Effects; nothing without one)
  void AddEffect(const std::string& prefabName, const std::string& uniqueKey, int attachType,
                 const std::string& attachTargetName, eSkelEffectKind kind);
  void RemoveEffectInfo(const std::string& prefabName, const std::string& uniqueKey);
  // Buff effects of worn items (Buff) and pets (PetBuff), at a bone ("root" when empty).
  void AddBuffEffectInfo(const std::string& prefabName, const std::string& targetName, bool useFollow, bool useRot,
                         eSkelEffectKind kind = eSkelEffectKind::Buff);
  void DespawnAllEffect(int kindMask);
  void UpdateEffectTransform();
  void UpdateEffectMirror();
  // Where an effect of that attach type stands: the owner's placement, or a bone's or slot's
  // (false when the bone or slot is missing; the owner's placement is given then).
  bool GetEffectTransform(const std::string& targetName, int attachType, rt::Vector3& position,
                          rt::Quaternion& rotation);
  bool GetBoneTransform(const std::string& boneName, rt::Vector3 baseRotation, rt::Vector3& position,
                        rt::Quaternion& rotation);
  bool GetSlotTransform(const std::string& slotName, rt::Vector3 baseRotation, rt::Vector3& position,
                        rt::Quaternion& rotation);

  // ---- looks: each operation applies to every present skeleton, front first.
  // Part skins (a pet's by its evolution level) and dye colours; both hidden-side skeletons are
  // rebuilt when next shown.
  void SetLook(const ICharLook& look);
  void SetLookColor(const ICharLook& look);
  // `part` is a SkeletonRenderer::eParts value.
  void SetPartsSkin(int part, const std::string& skinName, bool reset, bool logError);
  void SetAnimationPartsSkin(int part, const std::string& skinName);
  // A skin worn on the "attached" part while a state plays (empty skin: the state wears none).
  void SetAttachedSkinAtAniState(const std::string& stateName, const std::string& skinName);
  void SetAttachedSkinAtAniState(Quenmar::GameData::Ref_AnimationLists state, const std::string& skinName);
  void ClearAttachedSkinAtAniState() { AniStateToAttachedSkin.clear(); }
  std::string CurrentAttachedSkin;
  std::map<std::string, std::string> AniStateToAttachedSkin;
  // Mesh-cache keys: front and back of one owner never share entries.
  void InitSkelMeshCashingInfo(bool isCashingMode, int cashingKind, int cashingInstID);
  // A reset skeleton drops its cached meshes first.
  bool IsCashingClearAtReset = false;

  // Render settings passed to every present skeleton.
  void SetTintColor(rt::Color color);
  void SetMaterialNull_Is_DrawSkip(bool skip);
  void SetSpawnType(QmSpine::eQmSpawnType spawnType);
  void ResetSkeleton();

  void OnOwnerEnable();
  void OnOwnerDisable();
  void OnSpawned();
  void OnDespawned();
  void OnOwnerDestroy();

  // The field body's view of the controller.
  void SetDirection(rt::Vector3 direction) override { SetDir(direction); }
  void PlayAnimation(const std::string& name, bool autoSetting) override {
    SetAniState(name, autoSetting ? ePlayType::AutoSetting : ePlayType::Normal);
  }
  void StopAnimationRoutine() override { StopAnimationCoroutine(); }

  const rt::RoutineHandle& RandomAnimationRoutine() const { return randomAnimationRoutine_; }
  const rt::RoutineHandle& WaitCompleteRoutine() const { return waitCompleteRoutine_; }
  bool IsWaitSetAniState() const { return isWaitSetAniState_; }
  const std::string& WaitAniStateName() const { return waitAniStateName_; }

 private:
  struct Subscriptions;
  bool OwnerActive() const;
  rt::Component* Host() const;
  void OnResetAfter(QmSpine::SkeletonAnimation& skeleton, QmSpine::AnimationState* state);
  // Both skeletons were cleared: each is reset before it draws again.
  void MarkClearedForReset();
  void ApplyAttachedSkinOfState(const std::string& name);
  void OnTrackStartOrEnd();
  void OnComplete(QmSpine::AnimationState& state, int track);
  void OnEvent(QmSpine::AnimationState& state, int track, QmSpine::Event& e);
  void PlaySound(const std::string& name);
  void StopSound(const std::string& name);
  void StopAllSounds();
  void DropOwnerState();
  static rt::Routine WaitCompleteThenNext(QmSkelAnimControl* self, std::weak_ptr<bool> alive, std::string previous,
                                          std::string name, ePlayType nextPlayType);
  static rt::Routine RandomIdles(QmSkelAnimControl* self, std::weak_ptr<bool> alive, std::string stateName);
  static rt::Routine PlayOnceThen(QmSkelAnimControl* self, std::weak_ptr<bool> alive, std::string name,
                                  std::string next, bool initAniRoutine, bool nextFromRow);

  bool m_IsDirLeft = true;
  bool m_IsDirFront = true;
  std::string m_CurrentAniStateName = kNoState;
  bool isWaitSetAniState_ = false;
  std::string waitAniStateName_ = kNoState;
  ePlayType waitPlayType_ = ePlayType::Normal;
  bool waitForce_ = false;
  bool isWaitSetLoop_ = false, waitSetLoop_ = false;
  bool isWaitSetPause_ = false, waitSetPause_ = false;
  rt::RoutineHandle randomAnimationRoutine_, waitCompleteRoutine_;
  std::unique_ptr<Subscriptions> subscriptions_;
  // The skeletons' objects may go first when the owner's hierarchy is destroyed.
  rt::Ref<QmSpine::SkeletonAnimation> frontRef_, backRef_;
  std::vector<QmSpine::SkeletonAnimation*> LiveSkeletons(bool backFirst) const;
  // Routines and skeleton hooks check it: the controller may go before its host's routines.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
