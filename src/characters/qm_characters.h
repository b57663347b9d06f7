#pragma once
// The characters as the game flow and the system windows reach them: the look kinds, the body
// component, and the seams of the room characters and of the handlers windows place. Until the
// wiring fills them there are no room characters, nothing is hidden by windows and placed
// handlers keep their bodies.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/control/qm_skel_anim_control.h"
#include "context/character/cd_char.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/geometry.h"

// The look a body is made from.
class QmFieldStair;
namespace rt {
class BoxCollider;
}

class ICharLook {
 public:
  virtual ~ICharLook() = default;
  virtual eQmCharKind GetCharKind() const = 0;
  // The body, NPC or pet id.
  virtual int32_t GetCharID() const = 0;
  // The unique key of the character record (0 for none).
  virtual int64_t GetCharUniqueKey() const { return 0; }
  // A pet's evolution level.
  virtual int32_t GetCharEolutionLv() const { return 0; }
  // The skin worn on a part; null when the look names none for it.
  virtual const std::string* GetSkinName(eSkinPart /*part*/) const { return nullptr; }
  virtual int32_t GetSkinItemID(eSkinPart /*part*/) const { return 0; }
  // The 14 dye parts (all zeroed for a look without dyes).
  virtual std::array<QmDyeingPartsInfo, 14> GetDyeingPartsInfos() const { return {}; }
  virtual bool UseDyeingColor() const { return false; }
  virtual bool UsePartsSkin() const { return false; }
};

// The plain look record of NPCs, pets and any look kept as a snapshot: kind, ids and evolution
// level, and for a snapshot the other look's part skins, dye parts and both flags.
class QmCharLookDefault : public ICharLook {
 public:
  // Names no skin and holds 14 all-zero dye parts.
  QmCharLookDefault(eQmCharKind kind, int32_t charid, int64_t charuniquekey = 0, int32_t CharEolutionLv = 0);
  explicit QmCharLookDefault(const ICharLook& look);
  eQmCharKind GetCharKind() const override { return Char_Kind; }
  int32_t GetCharID() const override { return Char_ID; }
  int64_t GetCharUniqueKey() const override { return Char_UniqueKey; }
  int32_t GetCharEolutionLv() const override { return Char_EolutionLv; }
  const std::string* GetSkinName(eSkinPart part) const override;
  std::array<QmDyeingPartsInfo, 14> GetDyeingPartsInfos() const override { return m_DyeingPartsInfos; }
  bool UseDyeingColor() const override { return isDyeingColor; }
  bool UsePartsSkin() const override { return isPartsSkin; }

  eQmCharKind Char_Kind;
  int32_t Char_ID;
  int64_t Char_UniqueKey;
  int32_t Char_EolutionLv;
  // None for a look made from kind and id.
  std::shared_ptr<std::map<eSkinPart, std::string>> SkinNameDic;
  bool isDyeingColor = false;
  bool isPartsSkin = false;
  std::array<QmDyeingPartsInfo, 14> m_DyeingPartsInfos{};
};

// A character record's own look (the player's, the visited friend's): its part skins, worn items
// and dye parts as the record has them now, both flags on.
class QmCharLookOfChar final : public ICharLook {
 public:
  explicit QmCharLookOfChar(std::shared_ptr<CDChar> look) : look_(std::move(look)) {}
  eQmCharKind GetCharKind() const override { return look_->GetCharKind(); }
  int32_t GetCharID() const override { return look_->GetCharID(); }
  const std::string* GetSkinName(eSkinPart part) const override { return look_->GetSkinName(part); }
  int32_t GetSkinItemID(eSkinPart part) const override { return look_->GetSkinItemID(part); }
  std::array<QmDyeingPartsInfo, 14> GetDyeingPartsInfos() const override { return look_->GetDyeingPartsInfos(); }
  bool UseDyeingColor() const override { return true; }
  bool UsePartsSkin() const override { return true; }

 private:
  std::shared_ptr<CDChar> look_;
};

// The body of a character or pet: a field drawable carrying the front and back skeletons (the
// skeletons of its child objects "Front" and "Back"), the animation controller made on first use,
// its tints, its sorting orders and its taps.
class QmObjectChar : public QmFieldDepthTrigger, public ISkelAnimOwner {
 public:
  RT_DESCRIBED(QmObjectChar);
  enum class eCreateType : int32_t { Instantiate = 0, UsePool = 1 };
  static constexpr int32_t FIELD_OBJECT_SPRITE_DEPTH_GAP = 30;

  QmObjectChar();
  ~QmObjectChar() override;

  float MoveSpeed = 5;
  std::string StartAniState = "stand01";
  std::string StartAttachedSkin;
  // The body plays StartAniState by itself when it first runs.
  bool AllowStartAniState = true;
  bool StartDirIsLeft = true;
  bool StartDirIsFront = true;
  eQmCharKind Char_Kind{};
  int32_t Char_ID = 0;
  eCreateType CreateType = eCreateType::Instantiate;
  rt::Color FieldVisibleColor = rt::Color::White();
  rt::Color InGameVisibleColor = rt::Color::White();
  // Tap handlers (none: a player body is not hit by taps).
  std::function<void()> OnClickNPC;
  std::function<void()> OnClickPlayer;
  // The depth bucket the body last reported (kept while it stands at a wall's foot).
  mutable eLayerKind LastLayerKind = eLayerKind::Furniture_Floor;
  // The stair the body stands on and is drawn inside of; none off the stairs.
  QmFieldStair* StepOnStair() const;

  // The controller, made on first use when the body has a skeleton; none without one.
  QmSkelAnimControl* GetSkelAnimControl() override;
  void InitObject(const ICharLook& look);
  // The body walks in place for the loading screen.
  void InitByLoadingScene(int32_t sceneType);
  void SetMeshCashingInfo(bool caching, bool clearAtReset, eQmCharKind kind, int32_t instanceId);
  // Plays a named state (looping states mix in their random idles; others go on to their next).
  void PlayAnimation(const std::string& name, bool loop);
  // The body sets itself up after it was made outside a pool.
  virtual void OnSpawned();
  // The body is put away: its routines stop and it forgets its owner and its animation.
  void OnDespawned();

  const std::string& AnimationName() const;
  bool AnimationLoops() const;
  int SpawnedCount() const { return spawnedCount_; }
  int DespawnedCount() const { return despawnedCount_; }
  bool IsMeshCaching() const { return meshCaching_; }
  int32_t MeshCacheId() const { return meshCacheId_; }

  // ---- the field drawable
  bool IsUseDepthChecker() const override { return SpawnType() == eQmSpawnType::Field; }
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  rt::Color GetSpriteVisibleColor(eVisibleColor kind) const override;
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) override;
  bool IsDynamicObject() const override { return true; }
  // The skeletons play on under a full-screen window only in a window's body.
  void OnChangeSpawnType(eQmSpawnType spawnType) override;
  // Sorted with the floor furniture while it stands, walks or farms; unsorted on a stair or in
  // any other pose; a wall's foot keeps the last answer.
  eLayerKind GetRoomLayerKind() const override;
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) override;
  bool OnDownObject() override { return true; }
  bool OnReleaseObject(bool isCancel) override;
  float CurrentSpeed() const override { return MoveSpeed; }

  // ---- the controller's owner
  rt::GameObject* MyObject() override { return GetGameObject(); }
  rt::Component* RoutineHost() override { return this; }
  rt::Vector3 GetLossyScale() override;
  rt::Vector3 GetLocalScale() override;
  void SetLocalScale(rt::Vector3 scale, bool isDirLeft) override;
  bool IsAllowWaitState() override { return SpawnType() != eQmSpawnType::Pool; }
  // Automatic state changes go to the owner handler (its idea lines).
  void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName, const std::string& nextStateName) override;

 protected:
  void Awake() override;
  void Start() override;
  // Effects that follow the skeleton move with the body.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // "OnDespawned": the body is being put away (pooled) or destroyed.
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  // Registers with the stair whose widened area holds the body's tile (the last one found).
  void StepOntoStair() const;
  void LeaveStair() const;
  void FitTouchBox();
  std::shared_ptr<QmSkelAnimControl> control_;
  // The template's touch box and its centre and size, read on the first fit.
  rt::Ref<rt::BoxCollider> touchBox_;
  std::optional<rt::Bounds> standBox_;
  mutable rt::Ref<QmFieldStair> stepOnStair_;
  std::string requested_;
  bool requestedLoop_ = false;
  int spawnedCount_ = 0;
  int despawnedCount_ = 0;
  bool meshCaching_ = false;
  int32_t meshCacheId_ = 0;
};

// The room characters and the UI's hold over them.
class IQmRoomCharacters {
 public:
  virtual ~IQmRoomCharacters() = default;
  // The player's room character is spawned (false: there is none to spawn).
  virtual bool SpawnMyRoomChar() = 0;
  // Characters are hidden by a window that covers the field (or shown again).
  virtual void SetOcclusionByUI(bool occlusion) = 0;
};

// The character handlers that windows place (an avatar being edited, a preview).
class IQmCharacterHandlers {
 public:
  virtual ~IQmCharacterHandlers() = default;
  // The handler on that object rebuilds its body with the look and starts the animation.
  virtual void InitCustomObject(rt::GameObject* handlerObject, const ICharLook& look, const std::string& startAnim) = 0;
  // The handler's body starts an animation with a skin attached (play type 3: set up itself),
  // optionally forced, after a previous animation (empty: none).
  virtual void SettingStartAnimInfo(rt::GameObject* /*handlerObject*/, const std::string& /*animName*/,
                                    const std::string& /*attachedSkin*/, int32_t /*playType*/,
                                    bool /*force*/, const std::string& /*previousAnim*/) {}
  // The handler shows another player's look (display type "custom character with id").
  virtual void SetCustomCharWithID(rt::GameObject* /*handlerObject*/, std::shared_ptr<CDChar> /*look*/) {}
};

// Filled by the client's wiring from the handler registry.
rt::Seam<IQmRoomCharacters>& RoomCharactersSeam();
rt::Seam<IQmCharacterHandlers>& CharacterHandlersSeam();
