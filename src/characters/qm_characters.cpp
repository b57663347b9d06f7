/*
 * Runs a character's or pet's body: it builds one animation controller over the front and back
 * skeletons on first need and feeds it the look, states, facing, tint and sorting order. Each
 * frame Update derives the room layer from the tile underfoot, which also registers the body with
 * a stair or takes it off, then moves the effects and refits the touch box. Animation requests are
 * remembered in the body too, so they can be read back without a controller. Enabling, disabling
 * and destroying reach both the base drawable and the controller. The snapshot look and the two
 * seams with their do-nothing defaults are here as well.
 */
#include "characters/qm_characters.h"

#include "characters/effects/qm_skel_effects.h"
#include "characters/qm_character_body_owner.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/character/cd_char.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_stair.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

namespace {

class NoRoomCharacters final : public IQmRoomCharacters {
 public:
  bool SpawnMyRoomChar() override { return false; }
  void SetOcclusionByUI(bool) override {}
};

// Overrides only the pure virtual method; the other two calls fall to the interface's own empty
// bodies.
class NoCharacterHandlers final : public IQmCharacterHandlers {
 public:
  void InitCustomObject(rt::GameObject*, const ICharLook&, const std::string&) override {}
};

}  // namespace

// The seam is a function-local static, built on the first call, so code running during static
// initialisation can already use it.
rt::Seam<IQmRoomCharacters>& RoomCharactersSeam() {
  static rt::Seam<IQmRoomCharacters> seam("IQmRoomCharacters", "",
                                          [] { return std::shared_ptr<IQmRoomCharacters>(std::make_shared<NoRoomCharacters>()); });
  return seam;
}
RT_SEAM_AT_START(RoomCharactersSeam);

rt::Seam<IQmCharacterHandlers>& CharacterHandlersSeam() {
  static rt::Seam<IQmCharacterHandlers> seam(
      "IQmCharacterHandlers", "", [] { return std::shared_ptr<IQmCharacterHandlers>(std::make_shared<NoCharacterHandlers>()); });
  return seam;
}
RT_SEAM_AT_START(CharacterHandlersSeam);

RT_ROOT_RECORD(QmObjectChar, RT_FIELD(AllowStartAniState), RT_FIELD(MoveSpeed), RT_FIELD(StartAniState),
               RT_FIELD(StartDirIsLeft), RT_FIELD(StartDirIsFront))
RT_COMPONENT(QmObjectChar)

QmCharLookDefault::QmCharLookDefault(eQmCharKind kind, int32_t charid, int64_t charuniquekey, int32_t CharEolutionLv)
    : Char_Kind(kind), Char_ID(charid), Char_UniqueKey(charuniquekey), Char_EolutionLv(CharEolutionLv) {
  for (QmDyeingPartsInfo& part : m_DyeingPartsInfos) part.compareColor = rt::Color(0, 0, 0, 0);
}

// Copies the skin names into a map of its own, so later changes to the other look don't reach the
// snapshot. Skin item ids are not taken, so GetSkinItemID answers 0. Passing a QmCharLookDefault
// itself picks the implicit copy constructor instead, which shares the map.
QmCharLookDefault::QmCharLookDefault(const ICharLook& look)
    : QmCharLookDefault(look.GetCharKind(), look.GetCharID(), look.GetCharUniqueKey(), look.GetCharEolutionLv()) {
  SkinNameDic = std::make_shared<std::map<eSkinPart, std::string>>();
  // Walks the enum by number with both ends included, so a part added after accessory4 needs this
  // bound moved.
  for (int32_t part = static_cast<int32_t>(eSkinPart::None); part <= static_cast<int32_t>(eSkinPart::accessory4); ++part) {
    // A part the other look names nothing for is left out, so it still reads as none.
    if (const std::string* name = look.GetSkinName(static_cast<eSkinPart>(part)))
      (*SkinNameDic)[static_cast<eSkinPart>(part)] = *name;
  }
  m_DyeingPartsInfos = look.GetDyeingPartsInfos();
  isDyeingColor = look.UseDyeingColor();
  isPartsSkin = look.UsePartsSkin();
}

// The pointer leads into the map, so it holds only while that entry does.
const std::string* QmCharLookDefault::GetSkinName(eSkinPart part) const {
  if (!SkinNameDic) return nullptr;
  auto it = SkinNameDic->find(part);
  return it == SkinNameDic->end() ? nullptr : &it->second;
}

QmObjectChar::QmObjectChar() = default;
QmObjectChar::~QmObjectChar() = default;

void QmObjectChar::Awake() {
  QmFieldDepthTrigger::Awake();
  GetSkelAnimControl();
}

// Looks at direct children only, by exact name. One side is enough to make the controller; with
// neither, nothing is stored and the next call searches again, so skeletons added later are still
// found.
QmSkelAnimControl* QmObjectChar::GetSkelAnimControl() {
  if (control_) return control_.get();
  QmSpine::SkeletonAnimation* front = nullptr;
  QmSpine::SkeletonAnimation* back = nullptr;
  for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
    rt::Transform* child = GetTransform()->GetChild(i);
    auto* skeleton = child->GetGameObject()->GetComponent<QmSpine::SkeletonAnimation>();
    if (!skeleton) continue;
    if (child->GetGameObject()->Name() == "Front") front = skeleton;
    else if (child->GetGameObject()->Name() == "Back") back = skeleton;
  }
  if (!front && !back) return nullptr;
  // Stored before InitAnimControl gets this body, so a call back into GetSkelAnimControl returns
  // this controller and doesn't start a second one.
  control_ = std::make_shared<QmSkelAnimControl>();
  // The effects get a raw pointer back to the controller that holds them; a shared one would make
  // a cycle.
  control_->Effects = std::make_shared<QmSkelEffects>(control_.get());
  control_->InitAnimControl(this, front, back);
  SetSkelAnimControl(control_);
  control_->SetIsDirLeft(StartDirIsLeft);
  control_->SetIsDirFront(StartDirIsFront);
  control_->SetMaterialNull_Is_DrawSkip(true);
  return control_.get();
}

void QmObjectChar::OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& prevStateName,
                                   const std::string& nextStateName) {
  // An owner that is only a plain field owner, or no owner at all, casts to null and the event is
  // dropped.
  const auto owner = std::dynamic_pointer_cast<IQmCharacterBodyOwner>(OwnerHandler());
  if (owner) owner->OnSkelAnimEvent(kind, prevStateName, nextStateName);
}

void QmObjectChar::Start() {
  if (!AllowStartAniState) return;
  if (QmSkelAnimControl* control = GetSkelAnimControl()) {
    // The skin is tied to the state before the state starts, so it is known when the first
    // animation is set up.
    control->SetAttachedSkinAtAniState(StartAniState, StartAttachedSkin);
    control->SetAniState(StartAniState, QmSkelAnimControl::ePlayType::AutoSetting, true, true, {}, true);
  }
}

void QmObjectChar::Update() {
  // GetRoomLayerKind does more than read: asking each frame is what steps the body on and off
  // stairs.
  SetCurrentRoomLayerKind(GetRoomLayerKind());
  if (control_) control_->UpdateEffectTransform();
  FitTouchBox();
}

// The template's box covers the figure standing on its feet. In a furniture pose (seated, lying)
// the figure reaches out of it, so the box grows over the drawing while the pose lasts and a press
// on her legs picks her; on her feet again she has the template's box.
void QmObjectChar::FitTouchBox() {
  if (!touchBox_) touchBox_ = GetComponent<rt::BoxCollider>();  // looked up once, not every frame
  rt::BoxCollider* box = touchBox_.Get();
  if (!box) return;
  // Taken before this method first resizes the box; read any later, a grown box would pass for the
  // template's.
  if (!standBox_) standBox_ = rt::Bounds(box->Center(), box->Size());
  // Every fit starts from the template's box, so growth never piles up from frame to frame and
  // ends with the pose.
  rt::Bounds fit = *standBox_;
  if (CurrentStatus() == eStatus::FurnitureAction) {
    rt::Transform* self = GetTransform();
    for (const char* side : {"Front", "Back"}) {
      rt::GameObject* part = GetGameObject()->FindChild(side);
      auto* filter = part && part->ActiveInHierarchy() ? part->GetComponent<rt::MeshFilter>() : nullptr;
      // A hidden side, or one with no vertices yet, adds nothing; the other side can still widen
      // the box.
      const std::shared_ptr<rt::Mesh>* mesh = filter ? &filter->SharedMesh() : nullptr;
      if (!mesh || !*mesh || (*mesh)->VertexCount() == 0) continue;
      const rt::Bounds& drawn = (*mesh)->GetBounds();
      const rt::Matrix4x4& toWorld = part->GetTransform()->LocalToWorldMatrix();
      // The two low bits of i pick the signs: 0 is (-x, -y), 1 is (+x, -y), 2 is (-x, +y) and 3 is
      // (+x, +y).
      for (int i = 0; i < 4; ++i) {
        const rt::Vector3 corner = drawn.center + rt::Vector3((i & 1) ? drawn.extents.x : -drawn.extents.x,
                                                              (i & 2) ? drawn.extents.y : -drawn.extents.y, 0);
        // From the skeleton's space through the world into the body's, where the collider is
        // measured. A corner at x 1.5 turns a box from -0.5 to 0.5 into one from -0.5 to 1.5:
        // centre 0.5, width 2.
        rt::Vector3 local = self->InverseTransformPoint(toWorld.MultiplyPoint3x4(corner));
        local.z = standBox_->center.z;  // the depth stays the template's
        fit.Encapsulate(local);
      }
    }
  }
  // The collider is written only when the fit differs, not every frame.
  if (fit.center == box->Center() && fit.Size() == box->Size()) return;
  box->SetCenter(fit.center);
  box->SetSize(fit.Size());
}

void QmObjectChar::OnChangeSpawnType(eQmSpawnType spawnType) {
  QmFieldDepthTrigger::OnChangeSpawnType(spawnType);
  // The cast goes by number, so both spawn type enums must keep equal values.
  if (QmSkelAnimControl* control = GetSkelAnimControl())
    control->SetSpawnType(static_cast<QmSpine::eQmSpawnType>(static_cast<int32_t>(spawnType)));
}

// Const for its callers, yet it updates the mutable last answer and the stair registration. Stair
// is tested before wall, so a tile with both counts as stair. Without a manager or tile the status
// is 0 and the pose alone decides.
QmObjectChar::eLayerKind QmObjectChar::GetRoomLayerKind() const {
  const QmFieldTileMgr* mgr = MyTileMgr();
  const QmFieldTileInfo* tile = mgr ? mgr->GetTileInfo(MyCoord()) : nullptr;
  const int32_t status = tile ? (tile->Status | tile->StatusByArea | tile->StatusByObject) : 0;
  if (status & Bits(eQmTileStatus::Stair)) {
    if (!stepOnStair_) StepOntoStair();
    return LastLayerKind = eLayerKind::NoSettingChar;
  }
  // Returns before LeaveStair, so a stair registration also lasts while the body is at the wall.
  if (status & Bits(eQmTileStatus::RoomWallLeft, eQmTileStatus::RoomWallRight)) return LastLayerKind;
  LeaveStair();
  const eStatus now = CurrentStatus();
  const bool floor = now == eStatus::Stand || now == eStatus::Move || now == eStatus::FarmingAction;
  return LastLayerKind = floor ? eLayerKind::Furniture_Floor : eLayerKind::NoSettingChar;
}

QmFieldStair* QmObjectChar::StepOnStair() const { return stepOnStair_.Get(); }

// When no stair is found the reference stays empty, so the next layer query on a stair tile tries
// again.
void QmObjectChar::StepOntoStair() const {
  QmFieldTileMgr* mgr = MyTileMgr();
  if (!mgr) return;
  QmFieldStair* found = nullptr;
  for (QmFieldArea* area : mgr->FieldAreas()) {
    if (!rt::IsAlive(area) || area->Info.AreaKind != eQmFieldAreaKind::Stair) continue;
    if (!area->Info.CheckInExpandEdge(MyCoord(), false)) continue;
    if (auto* stair = area->GetComponentInParent<QmFieldStair>(true)) found = stair;
  }
  if (!found) return;
  stepOnStair_ = found;
  found->RegisterObjectChar(const_cast<QmObjectChar*>(this));
}

// Clearing the reference makes a second call harmless: a body despawned and then destroyed
// unregisters once.
void QmObjectChar::LeaveStair() const {
  if (QmFieldStair* stair = stepOnStair_.Get()) stair->UnRegisterObjectChar(const_cast<QmObjectChar*>(this));
  stepOnStair_ = nullptr;
}

void QmObjectChar::OnEnable() {
  QmFieldDepthTrigger::OnEnable();
  // Uses the stored controller and doesn't make one; a body without it yet has nothing to resume.
  if (control_) control_->OnOwnerEnable();
  if (SpawnType() == eQmSpawnType::Field) {
    ResetRoomLayerKind();
    // The layer kind is recalculated only when the one last applied differs from the current one;
    // otherwise the depth is set as for any dynamic object.
    const int32_t options = static_cast<int32_t>(eSettingDepthOption::DynamicObject) |
                            (LastApplyRoomLayerKind == CurrentRoomLayerKind()
                                 ? 0
                                 : static_cast<int32_t>(eSettingDepthOption::CalculateLayerKind));
    SettingDepth(options);
  }
}

void QmObjectChar::OnDisable() {
  QmFieldDepthTrigger::OnDisable();
  if (control_) control_->OnOwnerDisable();
}

void QmObjectChar::OnDestroy() {
  LeaveStair();
  QmFieldDepthTrigger::OnDestroy();
  if (control_) control_->OnOwnerDestroy();
  SetOwnerHandler(nullptr);
}

void QmObjectChar::OnSpawned() {
  ++spawnedCount_;
  if (control_) control_->OnSpawned();
}

void QmObjectChar::OnDespawned() {
  ++despawnedCount_;
  if (control_) control_->StopAnimationCoroutine();
  StopAllRoutines();
  LeaveStair();
  ClearStayTriggerByDespawn();
  if (control_) control_->OnDespawned();
  // From here OnSkelAnimEvent finds nobody to tell until a new owner is set.
  SetOwnerHandler(nullptr);
}

bool QmObjectChar::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::PoolMessage::OnDespawned) {
    OnDespawned();
    return true;
  }
  return QmFieldDepthTrigger::OnMessage(name, arg);
}

// Must name the same messages that OnMessage takes, with the base's added.
bool QmObjectChar::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnDespawned || QmFieldDepthTrigger::HandlesMessage(name);
}

// Kind and id are kept even without a controller, since RayCast goes by the kind.
void QmObjectChar::InitObject(const ICharLook& look) {
  Char_Kind = look.GetCharKind();
  Char_ID = look.GetCharID();
  if (QmSkelAnimControl* control = GetSkelAnimControl()) control->SetLook(look);
}

void QmObjectChar::InitByLoadingScene(int32_t) {
  // Replaces the start state too, so a Start that runs afterwards plays the walk and not the old
  // state.
  StartAniState = "walk01";
  StartAttachedSkin.clear();
  requested_ = StartAniState;
  requestedLoop_ = true;
  if (QmSkelAnimControl* control = GetSkelAnimControl())
    control->SetAniState(StartAniState, QmSkelAnimControl::ePlayType::AutoSetting, true, true, "Max", true);
}

void QmObjectChar::SetMeshCashingInfo(bool caching, bool clearAtReset, eQmCharKind kind, int32_t instanceId) {
  meshCaching_ = caching;
  meshCacheId_ = instanceId;
  if (QmSkelAnimControl* control = GetSkelAnimControl()) {
    control->IsCashingClearAtReset = clearAtReset;
    control->InitSkelMeshCashingInfo(caching, static_cast<int>(kind), instanceId);
  }
}

void QmObjectChar::PlayAnimation(const std::string& name, bool loop) {
  // Noted before the controller is asked for, so AnimationName and AnimationLoops can answer for a
  // body without skeletons.
  requested_ = name;
  requestedLoop_ = loop;
  if (QmSkelAnimControl* control = GetSkelAnimControl())
    control->SetAniState(name, loop ? QmSkelAnimControl::ePlayType::AutoSetting : QmSkelAnimControl::ePlayType::Normal);
}

// Returns a reference to the controller's or the body's own string; copy it to keep the name
// across a state change.
const std::string& QmObjectChar::AnimationName() const {
  return control_ && control_->CurrentAniStateName() != QmSkelAnimControl::kNoState ? control_->CurrentAniStateName()
                                                                                  : requested_;
}

bool QmObjectChar::AnimationLoops() const {
  // The skeleton's own flag wins over the request, as the controller may have moved on to another
  // animation since.
  if (control_ && control_->CurrentSkeleton()) return control_->CurrentSkeleton()->loop;
  return requestedLoop_;
}

// ---- the field drawable ----

void QmObjectChar::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  // Depth comes in as the first free order and leaves as the next object's. With skeletons and 100
  // coming in: the base draws from 101, both skeletons at 102, effects at 101 or 103, the last
  // order is 104 and 134 goes back. Without skeletons, front effects take 102, the last order is
  // 103 and 133 goes back.
  const int32_t s = depth;
  MyStartSortingOrder = s;
  MyLastSortingLayerName = sortinglayerName;
  // A copy, so whatever the base does to its depth argument leaves this numbering alone.
  int32_t own = s + 1;
  QmFieldDepthTrigger::SetSpriteDepth(sortinglayerName, own);
  bool anySkeleton = false;
  if (control_) {
    for (QmSpine::SkeletonAnimation* skeleton : control_->Skeletons) {
      skeleton->SetSpriteDepth(sortinglayerName, s + 2);
      anySkeleton = true;
    }
  }
  depth = anySkeleton ? s + 4 : s + 3;
  // Effects sort behind the skeletons (s + 1) or in front of them.
  if (control_ && control_->Effects) control_->Effects->SetSpriteDepth(sortinglayerName, s + 1, anySkeleton ? s + 3 : s + 2);
  MyLastSortingOrder = depth;
  depth += FIELD_OBJECT_SPRITE_DEPTH_GAP;
}

rt::Color QmObjectChar::GetSpriteVisibleColor(eVisibleColor kind) const {
  switch (kind) {
    case eVisibleColor::InGame: return InGameVisibleColor;
    case eVisibleColor::Field: return FieldVisibleColor;
    default: return rt::Color::White();
  }
}

void QmObjectChar::SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) {
  if (kind == eVisibleColor::InGame) InGameVisibleColor = newVisibleColor;
  else if (kind == eVisibleColor::Field) FieldVisibleColor = newVisibleColor;
  // The two tints multiply per channel, so neither overwrites the other: field red 0.5 with
  // in-game red 0.8 shows 0.4.
  if (control_)
    control_->SetTintColor({FieldVisibleColor.r * InGameVisibleColor.r, FieldVisibleColor.g * InGameVisibleColor.g,
                            FieldVisibleColor.b * InGameVisibleColor.b, FieldVisibleColor.a * InGameVisibleColor.a});
}

bool QmObjectChar::RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  // Kind 0 is also the default, so a body not yet given a look is passed over too. OnClickNPC
  // doesn't lift this; only OnClickPlayer does.
  if (Char_Kind == static_cast<eQmCharKind>(0) && !OnClickPlayer) return false;
  return QmFieldDepthTrigger::RayCast(kind, ray, hitInfo);
}

bool QmObjectChar::OnReleaseObject(bool) {
  if (OnClickNPC) OnClickNPC();
  if (OnClickPlayer) OnClickPlayer();
  return true;
}

// ---- the controller's owner ----

rt::Vector3 QmObjectChar::GetLossyScale() { return GetTransform()->LossyScale(); }

rt::Vector3 QmObjectChar::GetLocalScale() { return GetTransform()->LocalScale(); }

// The facing argument is ignored; the scale is applied exactly as the controller hands it over.
void QmObjectChar::SetLocalScale(rt::Vector3 scale, bool) { GetTransform()->SetLocalScale(scale); }
