/*
 * Shows one character, pet or field object at the place of its component, and keeps a static
 * registry of these components by display type. A caller stores an id or a look, and SpawnObject
 * keeps the matching body or replaces it, then applies animation, layer, place, fit, clipping and
 * sorting. mCharObject and mFieldObject hold what is shown, and DepthChecker gives common access
 * to either. Update and LateUpdate carry place, titles, render queue and clipping along each
 * frame. Despawning either keeps the ids for a later spawn or forgets them.
 */
#include "characters/handler/qm_object_handler.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_my_pet_handler.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "context/character/cd_dress_room.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"

// The registry, z list and unique slots are static, so they outlive the handlers and need this
// reset.
RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmObjectHandler", [] { QmObjectHandler::ResetRegistry(); })

RT_ENUM_NAMES(QmObjectHandler::eDisplay, QM_OBJECT_HANDLER_DISPLAYS)
RT_ROOT_RECORD(QmObjectHandler, RT_FIELD(DisplayType), RT_FIELD(DisplayNpcID), RT_FIELD(DisplayFieldObjectID), RT_FIELD(DisplayFarmObjectID),
               RT_FIELD(DisplayPetID), RT_FIELD(DisplayPetEvolutionLv), RT_FIELD(SpawnOption), RT_FIELD(ClippingRectFirst), RT_FIELD(ClippingFirstSoftness),
               RT_FIELD(ClippingRectSecond), RT_FIELD(ClippingSecondSoftness), RT_FIELD(TransformRect),
               RT_FIELD(TargetNGUIRectKind), RT_FIELD(SpawnAtActive),
               RT_FIELD(DespawnAtInActive), RT_FIELD(IsUniqueRoomChar), RT_FIELD(StartDirIsLeft),
               RT_FIELD(StartDirIsFront), RT_FIELD(StartAniState), RT_FIELD(StartAttachedSkin),
               RT_FIELD(SortingLayerName), RT_FIELD(SortingOrder), RT_FIELD(ApplyMyLossyScale))
RT_COMPONENT(QmObjectHandler)

namespace {

using ePlayType = QmSkelAnimControl::ePlayType;

// The player's (or the visited friend's) own look; none until the player is set up.
std::shared_ptr<ICharLook> PlayerLook(bool friendHome) {
  auto data = ClientData::Current();
  CDUser* me = ClientData::MyUser();
  if (!data || !me || !me->IsInit) return nullptr;
  const std::shared_ptr<CDChar>& ch = friendHome ? (data->FriendData ? data->FriendData->Char : nullptr) : me->Char;
  if (!ch) return nullptr;
  // A new wrapper is made on each call, so two results for the same player are different objects.
  return std::make_shared<QmCharLookOfChar>(ch);
}

}  // namespace

QmObjectChar* QmObjectHandler::CharObj() const { return mCharObject.Get(); }
QmUISortingOrderSetting* QmObjectHandler::MySortingOrderSetting() const { return mySortingOrderSetting_.Get(); }
QmFieldObject* QmObjectHandler::FieldObj() const { return mFieldObject.Get(); }
QmFieldDepthChecker* QmObjectHandler::DepthChecker() const {
  // A character body goes before an object copy; null means that nothing is shown now.
  if (QmObjectChar* body = CharObj()) return body;
  return FieldObj();
}

bool QmObjectHandler::IsLayerUI() const { return GetGameObject()->Layer() == rt::LayerMask::NameToLayer("UI"); }

bool QmObjectHandler::IsDrawTitle() const {
  return ((DisplayType == eDisplay::MyChar || DisplayType == eDisplay::Friend) && IsUniqueRoomChar) ||
         DisplayType == eDisplay::VisitChar;
}

bool QmObjectHandler::IsDrawOuterBalloon() const {
  // Handlers on another layer, such as those inside windows, draw no balloon whatever they
  // display.
  if (GetGameObject()->Layer() != rt::LayerMask::NameToLayer("Character")) return false;
  switch (DisplayType) {
    case eDisplay::MyChar:
    case eDisplay::Friend: return IsUniqueRoomChar;
    case eDisplay::Npc:
    case eDisplay::VisitChar:
    case eDisplay::SquareChar:
    case eDisplay::GuildChar: return true;
    default: return false;
  }
}

// ---- the registry

void QmObjectHandler::SetUnique(rt::Ref<QmObjectHandler>& slot, QmObjectHandler* handler) {
  // A null handler empties the slot; the handler already in it is left as it is.
  if (!handler) {
    slot.Reset();
    return;
  }
  if (slot.Get() == handler) return;
  slot = rt::Ref<QmObjectHandler>(handler);
}

void QmObjectHandler::Register(QmObjectHandler* handler) {
  // The flag makes a second call harmless. The list is chosen by DisplayType, so a later change of
  // type has to go through SetDisplayType to move the entry.
  if (!handler || handler->isRegistered_) return;
  auto& list = HandlerDic[handler->DisplayType];
  if (handler->IsUniqueRoomChar) {
    // An occupied slot is never taken over.
    if (handler->DisplayType == eDisplay::Friend && !mWeakUniqueRoomFriendHandler)
      SetUnique(mWeakUniqueRoomFriendHandler, handler);
    else if (handler->DisplayType == eDisplay::MyChar && !mWeakUniqueRoomCharHandler)
      SetUnique(mWeakUniqueRoomCharHandler, handler);
  }
  handler->isRegistered_ = true;
  // New handlers go to the front, so GetHandlers returns the newest first.
  list.insert(list.begin(), rt::Ref<QmObjectHandler>(handler));
}

void QmObjectHandler::UnRegister(QmObjectHandler* handler) {
  if (!handler) return;
  auto it = HandlerDic.find(handler->DisplayType);
  if (it == HandlerDic.end()) return;
  auto& list = it->second;
  // Searches from the back of the list. When the handler is not under its current type nothing
  // changes, and isRegistered_ stays as it was; SetDisplayType relies on this.
  auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& r) { return r.Get() == handler; });
  if (found == list.rend()) return;
  if (mWeakUniqueRoomCharHandler.Get() == handler) SetUnique(mWeakUniqueRoomCharHandler, nullptr);
  if (mWeakUniqueRoomFriendHandler.Get() == handler) SetUnique(mWeakUniqueRoomFriendHandler, nullptr);
  handler->isRegistered_ = false;
  // A reverse iterator's base lies one past its element, hence the step. With three entries and a
  // match on the last, found.base() is the end and std::next(found).base() is index 2, the match
  // itself.
  list.erase(std::next(found).base());
  // Leaving the registry also takes down what is shown and forgets its ids.
  handler->DespawnObject(false);
}

QmObjectHandler* QmObjectHandler::GetUniqueRoomChar(eDisplay display) {
  // Returns the newest unique handler of this type, whereas the unique slots keep the first one
  // registered until it leaves.
  for (QmObjectHandler* h : GetHandlers(display))
    if (h->IsUniqueRoomChar) return h;
  return nullptr;
}

std::vector<QmObjectHandler*> QmObjectHandler::GetHandlers(eDisplay display) {
  std::vector<QmObjectHandler*> out;
  auto it = HandlerDic.find(display);
  if (it == HandlerDic.end()) return out;
  for (const auto& r : it->second)
    if (QmObjectHandler* h = r.Get()) out.push_back(h);
  return out;
}

// Every registered live handler; a copy, since the calls below may change the registry.
static std::vector<QmObjectHandler*> AllHandlers(
    const std::map<QmObjectHandler::eDisplay, std::vector<rt::Ref<QmObjectHandler>>>& dic) {
  std::vector<QmObjectHandler*> out;
  for (const auto& [display, list] : dic)
    for (const auto& r : list)
      if (QmObjectHandler* h = r.Get()) out.push_back(h);
  return out;
}

void QmObjectHandler::InitObjectAll(eDisplay display) {
  // Works on the copied list, since creating a body may register or remove handlers.
  for (QmObjectHandler* h : GetHandlers(display)) h->InitCharObject();
}

void QmObjectHandler::DespawnAllObject() {
  for (QmObjectHandler* h : AllHandlers(HandlerDic)) h->DespawnObject(true);
}

void QmObjectHandler::SetOcclusionByUI(bool occlusion) {
  for (QmObjectHandler* h : AllHandlers(HandlerDic))
    if (!h->IsLayerUI()) h->SetIsOcclusionByUI(occlusion);
}

void QmObjectHandler::DespawnProcess() {
  if (HandlerDic.empty() || !isDirtyDespawn_) return;
  // Cleared before the loop, so a handler disabled during the despawns marks the next pass instead
  // of being lost.
  isDirtyDespawn_ = false;
  // The ids are kept, so a handler that spawns when activated can bring the same body back.
  for (QmObjectHandler* h : AllHandlers(HandlerDic))
    if (!h->GetGameObject()->ActiveInHierarchy() && h->DespawnAtInActive) h->DespawnObject(true);
}

void QmObjectHandler::StopAllCoroutinesInDic() {
  for (QmObjectHandler* h : AllHandlers(HandlerDic)) {
    h->StopAllCoroutines();
    if (QmObjectChar* body = h->CharObj()) {
      body->StopAllCoroutines();
      body->StopMoveCoroutine();
    }
  }
}

void QmObjectHandler::ResetRegistry() {
  HandlerDic.clear();
  zList_.clear();
  isModifiedZList_ = false;
  isDirtyDespawn_ = false;
  mWeakUniqueRoomCharHandler.Reset();
  mWeakUniqueRoomFriendHandler.Reset();
  // A negative gap makes ApplyZValueList number the sorting orders instead of spacing the handlers
  // in z.
  ZValueAutoSettingGap = -1;
}

// ---- the component's life

void QmObjectHandler::Awake() {
  mySortingOrderSetting_ = GetGameObject()->GetComponent<QmUISortingOrderSetting>();
  if (QmUISortingOrderSetting* sorting = mySortingOrderSetting_.Get()) {
    // The callbacks hold a reference instead of the bare pointer, so a signal that comes after the
    // handler is gone finds null and does nothing.
    rt::Ref<QmObjectHandler> self(this);
    sorting->OnChangeSortingOrder().Connect([self](const std::string& layer, int32_t order) {
      if (QmObjectHandler* h = self.Get()) {
        h->SettingSortingOrder(layer, order);
      }
    });
    // What is shown need not be a child of this object, so the sorting component is told where to
    // find the renderers.
    sorting->GetUpdateRendererTarget = [self]() -> rt::GameObject* {
      QmObjectHandler* h = self.Get();
      QmFieldDepthChecker* shown = h ? h->DepthChecker() : nullptr;
      return shown ? shown->GetGameObject() : nullptr;
    };
  }
  // Comes last, when the sorting callbacks are in place.
  Register(this);
}

void QmObjectHandler::OnEnable() {
  // spawnWhenShown_ is set by a SpawnObject call that came while the object was hidden; that spawn
  // is made up for here.
  if (SpawnAtActive || spawnWhenShown_) SpawnObject();
  // A body kept while hidden shows again the name its hiding took away.
  if (CharObj() && IsDrawTitle()) Titles().ShowTitle();
  // The flag keeps a handler from entering the z list twice.
  if (IsZValueAutoSetting() && !isAddedZList_) {
    zList_.emplace_back(this);
    isAddedZList_ = true;
    isModifiedZList_ = true;
  }
}

void QmObjectHandler::OnDisable() {
  if (titles_) titles_->HideTitle();
  // Only marks the work: the body stays until DespawnProcess runs, and a handler that is active
  // again by then keeps it.
  isDirtyDespawn_ = true;
  if (isAddedZList_) {
    // Removal leaves the list unmarked: the others keep their numbers until the next change.
    std::erase_if(zList_, [this](const auto& r) { return r.Get() == this || !r; });
    isAddedZList_ = false;
  }
}

void QmObjectHandler::OnDestroy() {
  if (titles_) titles_->SetHideBallonDialog(true);
  // Also despawns the body, since UnRegister ends with DespawnObject.
  UnRegister(this);
}

void QmObjectHandler::Update() {
  // The z values are set first because UpdateObjectTransform copies this object's position to an
  // unattached body in the same frame.
  if (isModifiedZList_ && !zList_.empty()) ApplyZValueList();
  UpdateObjectTransform();
  if (titles_) {
    titles_->CheckOuterBallon();
    titles_->UpdateIntervalEffectBuff();
  }
}

void QmObjectHandler::LateUpdate() {
  if (titles_) {
    titles_->FollowFieldKind();
    titles_->UpdateBalloonDialog();
  }
  // Done after the titles have been updated and repeated each frame, so skeletons that joined the
  // body since get the queue too.
  ApplyUIRenderQueue();
  // A list moves its rows under a still clipping panel: the clip follows every frame.
  if (IsClippingByNGUI() && DepthChecker()) ApplyClipping();
}

void QmObjectHandler::ApplyUIRenderQueue() {
  QmUISortingOrderSetting* sorting = MySortingOrderSetting();
  QmObjectChar* body = CharObj();
  // A negative queue means there is none to apply; DespawnObject writes -1 to the skeletons when
  // the body leaves.
  if (!sorting || !body || sorting->Current_RenderQueue() < 0) return;
  // The skeletons rebuild their materials: the queue the window's order asks for is theirs to keep.
  for (QmSpine::SkeletonRenderer* skeleton : BodySkeletons(*body))
    skeleton->SetRenderQueue(sorting->Current_RenderQueue());
}

const std::vector<QmSpine::SkeletonRenderer*>& QmObjectHandler::BodySkeletons(QmObjectChar& body) {
  // The clipping caches run parallel to this list by index. When the list is found anew they no
  // longer match it and are dropped with it.
  if (bodySkeletons_.Refresh(body.GetGameObject(), true)) {
    bodySkeletonClipsKept_ = false;
    bodySkeletonClippings_.clear();
  }
  return bodySkeletons_.Items();
}

void QmObjectHandler::ApplyZValueList() {
  // Cleared before the work, so a change made while the numbers are applied marks the list for the
  // next Update.
  isModifiedZList_ = false;
  const float gap = ZValueAutoSettingGap;
  // A positive gap spaces the handlers in depth: with a gap of 0.5 the first three get z 0, -0.5
  // and -1. A dead entry keeps its index, so it leaves a space.
  if (gap > 0) {
    for (size_t i = 0; i < zList_.size(); ++i) {
      QmObjectHandler* h = zList_[i].Get();
      if (!h) continue;
      rt::Transform* t = h->GetGameObject()->GetTransform();
      rt::Vector3 p = t->LocalPosition();
      p.z = -static_cast<float>(i) * gap;
      t->SetLocalPosition(p);
    }
    return;
  }
  // Zero turns the numbering off; below zero the handlers get sorting orders instead.
  if (gap == 0) return;
  using eType = QmUISortingOrderSetting::eSettingType;
  // Walks the list in order and numbers only the matching entries: front ones get 0, 1, 2 and back
  // ones 0, -1, -2. Entries of the other side or without a sorting component use up no number.
  auto pass = [](bool front, int32_t step) {
    int32_t added = 0;
    for (const auto& r : zList_) {
      QmObjectHandler* h = r.Get();
      QmUISortingOrderSetting* sorting = h ? h->MySortingOrderSetting() : nullptr;
      if (!sorting) continue;
      const eType type = sorting->m_SettingType;
      const bool match = front ? (type == eType::Panel_Front || type == eType::Widget_Front)
                               : (type == eType::Panel_Back || type == eType::Widget_Back);
      if (!match) continue;
      sorting->m_AddSortingOrder = added;
      // The added order is stored first, so that the reset can take it in.
      sorting->SortingOrderReSet(false);
      added += step;
    }
  };
  pass(true, 1);
  pass(false, -1);
}

// ---- activity

QmObjectHandler* QmObjectHandler::MyPetHandler() { return MyPetHandlerSeam().Get()(); }

void QmObjectHandler::SetIsObjectActive(bool active) {
  mIsObjectActive = active;
  // The wish and the occlusion are kept apart. A handler set active while covered stays hidden,
  // and SetIsOcclusionByUI(false) then shows it without a new request.
  SetObjectRealActive(active && !mIsOcclusionByUI);
  // The player's pet is hidden and shown with any other handler; it does not pass it on.
  QmObjectHandler* pet = MyPetHandler();
  if (pet && pet != this) {
    pet->mIsObjectActive = active;
    pet->SetObjectRealActive(active && !pet->mIsOcclusionByUI);
  }
}

void QmObjectHandler::SetIsOcclusionByUI(bool occlusion) {
  mIsOcclusionByUI = occlusion;
  // mIsObjectActive is read but not changed, so uncovering does not show a handler that was
  // switched off by its caller.
  SetObjectRealActive(mIsObjectActive && !occlusion);
}

void QmObjectHandler::SetObjectRealActive(bool active) {
  // An object copy needs no more than this; the steps below are for character bodies.
  if (QmFieldObject* copy = FieldObj()) copy->GetGameObject()->SetActive(active);
  QmObjectChar* body = CharObj();
  if (!body) return;
  body->GetGameObject()->SetActive(active);
  if (!active) {
    if (titles_) {
      titles_->HideTitle();
      if (IQmCharacterEdgePointer* pointer = titles_->OuterBallon()) pointer->SetActive(false);
    }
    return;
  }
  Titles().ShowTitle();
  // A body shown again starts over in StartAniState, not in the animation it was hidden with.
  if (QmSkelAnimControl* control = body->GetSkelAnimControl())
    control->SetAniState(StartAniState, ePlayType::AutoSetting, true, true, {}, true);
}

void QmObjectHandler::SetDisplayType(eDisplay display) {
  if (isRegistered_) {
    // This despawns and forgets ids, so a caller has to set the new id after changing the type, as
    // SetNpc does.
    UnRegister(this);
    DisplayType = display;
    // Not found under the old key: it stays registered there.
    if (!isRegistered_) Register(this);
    return;
  }
  DisplayType = display;
  Register(this);
}

bool QmObjectHandler::PlaceBody(rt::Transform* body) {
  // Returns true only when the body became a child; the caller then sets its scale to 1, as the
  // handler's scale is inherited. Otherwise the world transform is copied over now and on each
  // Update.
  if (!IsAttachToChild()) {
    UpdateObjectTransform();
    return false;
  }
  body->SetParent(GetGameObject()->GetTransform(), false);
  body->SetLocalPosition(rt::Vector3{0, 0, 0});
  body->SetLocalRotation(rt::Quaternion::Identity());
  return true;
}

void QmObjectHandler::UpdateObjectTransform() {
  // The fit runs even for an attached body, ahead of the return below.
  if (IsAlwaysUpdateTransformRect() && IsTransformByUIRect()) FitToTransformRect();
  QmFieldDepthChecker* shown = DepthChecker();
  // An attached body follows through its parent and needs no copying.
  if (!shown || IsAttachToChild()) return;
  QmObjectChar* body = CharObj();
  rt::Transform* mine = GetGameObject()->GetTransform();
  if (!body) {
    rt::Transform* t = shown->GetTransform();
    t->SetPosition(mine->Position());
    t->SetRotation(mine->Rotation());
    // The copy hangs elsewhere in the tree, so it gets the handler's whole world scale as its own.
    t->SetLocalScale(mine->LossyScale());
    return;
  }
  rt::Transform* theirs = body->GetGameObject()->GetTransform();
  theirs->SetPosition(mine->Position());
  theirs->SetRotation(mine->Rotation());
  const rt::Vector3 scale = mine->LossyScale();
  if (QmSkelAnimControl* control = body->GetSkelAnimControl()) {
    // The control takes the world scale and sets the body's own from it; a body without a control
    // gets the same numbers directly.
    control->SetLocalScaleByLossyScale(scale);
    // The sign of the scale sets the facing: x = 1 turns the body left, x = -1 turns it right.
    if (ApplyMyLossyScale) control->SetIsDirLeft(scale.x > 0);
  } else {
    theirs->SetLocalScale(scale);
  }
}

// ---- the body

int32_t QmObjectHandler::ObjectID() const {
  // Zero stands for nothing to show; both spawn paths treat an id below 1 as a reason not to
  // spawn.
  switch (DisplayType) {
    case eDisplay::MyChar:
    case eDisplay::CloneMyChar:
    case eDisplay::Friend: {
      auto look = PlayerLook(DisplayType == eDisplay::Friend);
      return look ? look->GetCharID() : 0;
    }
    case eDisplay::Npc: return DisplayNpcID;
    case eDisplay::FieldObject: return DisplayFieldObjectID;
    case eDisplay::FarmObject: return DisplayFarmObjectID;
    case eDisplay::Pet: return DisplayPetID;
    default: return CustomCharLook ? CustomCharLook->GetCharID() : 0;
  }
}

const ICharLook* QmObjectHandler::ObjectLook() {
  switch (DisplayType) {
    case eDisplay::MyChar:
    case eDisplay::CloneMyChar:
    case eDisplay::Friend:
      // The look is rebuilt on each call and replaces the one before, so a pointer from an earlier
      // call must not be used after this.
      playerLook_ = PlayerLook(DisplayType == eDisplay::Friend);
      return playerLook_.get();
    case eDisplay::Npc:
      // NPCs and pets share NpcLook, so the kind is compared as well as the id: NPC 5 must not be
      // drawn with the look left by pet 5. An unchanged request keeps the same object.
      if (!NpcLook || NpcLook->GetCharKind() != eQmCharKind::Npc || NpcLook->GetCharID() != DisplayNpcID)
        NpcLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Npc, DisplayNpcID, 0, 0);
      return NpcLook.get();
    case eDisplay::Pet:
      // A new evolution level also needs a new look, even when the pet id is the same.
      if (!NpcLook || NpcLook->GetCharKind() != eQmCharKind::Pet || NpcLook->GetCharID() != DisplayPetID ||
          NpcLook->GetCharEolutionLv() != DisplayPetEvolutionLv)
        NpcLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Pet, DisplayPetID, 0, DisplayPetEvolutionLv);
      return NpcLook.get();
    case eDisplay::FieldObject:
    case eDisplay::FarmObject: return nullptr;
    default: return CustomCharLook.get();
  }
}

void QmObjectHandler::SetNpc(int32_t npcId) {
  // The type comes first because changing it can reset DisplayNpcID to 0. The body itself appears
  // with the next spawn.
  if (DisplayType != eDisplay::Npc || !isRegistered_) SetDisplayType(eDisplay::Npc);
  DisplayNpcID = npcId;
}

void QmObjectHandler::SpawnObject() {
  // Windows fill their views before they show, rows before their group shows: the spawn waits.
  spawnWhenShown_ = !GetGameObject()->ActiveInHierarchy();
  if (spawnWhenShown_) return;
  // Types that are not characters are shown as object copies and take the other path.
  if (!DisplayIsChar(DisplayType)) {
    SpawnObjectCopy();
    return;
  }
  const ICharLook* look = ObjectLook();
  // Without a look nothing is changed, so a body already shown stays.
  if (!look) return;
  const int32_t id = ObjectID();
  QmObjectChar* body = CharObj();
  // A body of the same id and kind is kept and only set up again. An id below 1 also keeps
  // whatever is there, even nothing, in which case the null check below ends the spawn.
  const bool keep = (body && body->Char_ID == id && body->Char_Kind == look->GetCharKind()) || id < 1;
  if (!keep) {
    // The ids must be saved here: the other form resets NpcLook and CustomCharLook, and look may
    // point into one of them.
    DespawnObject(true);
    mCharObject = CharacterBodiesSeam().Get().SpawnCharacter(*look, IsUsePool());
    body = CharObj();
  }
  if (!body) return;
  // The owner is set before InitObject, so it is known while the body is built.
  body->SetOwnerHandler(OwnerForBody());
  body->AllowStartAniState = false;  // the handler decides what the body plays
  body->InitObject(*look);
  body->StartDirIsFront = StartDirIsFront;
  body->StartDirIsLeft = StartDirIsLeft;
  QmSkelAnimControl* control = body->GetSkelAnimControl();
  if (control) {
    control->IsIgnoreUnregisterMaterialAtDisable = HasOption(IgnoreUnregisterMaterialAtDisable);
    control->SetIsDirFront(StartDirIsFront);
    control->SetIsDirLeft(StartDirIsLeft);
  }
  // The request came before there was a body; it is replayed now and takes the place of the
  // default start animation.
  if (settingState_ == eAnimSettingState::WaitSpawn) {
    SettingStartAnimInfo(settingAniName_, settingSkin_, settingPlayType_, settingForce_, settingPrevAniName_);
  } else {
    body->StartAniState = StartAniState;
    body->StartAttachedSkin = StartAttachedSkin;
    if (control) {
      control->SetAttachedSkinAtAniState(StartAniState, StartAttachedSkin);
      control->SetAniState(StartAniState, ePlayType::AutoSetting, true, true, {}, false);
      control->ignoreSound = HasOption(IgnoreSound);
      control->ignoreEffect = HasOption(IgnoreEffect);
    }
  }
  if (IsUseColor()) SettingVisibleColor(VisibleColor);
  TakeSpawnType(*body);
  rt::GameObject* bodyObject = body->GetGameObject();
  // The whole body is moved to the handler's layer, so it is drawn where the handler is.
  if (bodyObject->Layer() != GetGameObject()->Layer()) bodyObject->SetLayerRecursively(GetGameObject()->Layer());
  // An unattached body already got its scale inside PlaceBody; only a child needs the neutral
  // scale, or the handler's would count twice.
  if (PlaceBody(bodyObject->GetTransform()) && control) {
    control->SetLocalScaleByLossyScale(rt::Vector3{1, 1, 1});
  }
  // The skeletons build their meshes first: a body is fitted by the picture it draws.
  if (control) control->SkeletonLateUpdate();
  if (IsTransformByUIRect()) FitToTransformRect();
  ApplyClipping();
  body->SetSpriteDepth(SortingLayerName, SortingOrder);
  // Runs a second time so that this pass comes after the fit, the clipping and the depth have been
  // set.
  if (control) control->SkeletonLateUpdate();
  // A body drawn among a window's widgets takes its place in their order.
  if (QmUISortingOrderSetting* sorting = MySortingOrderSetting()) {
    sorting->ResettingSortingOrder();
    ApplyUIRenderQueue();
  }
  Titles().OnSpawnEffectBuff();
  // A body of a titled kind shows its name as soon as it stands (the option may hide it).
  if (IsDrawTitle()) Titles().ShowTitle();
  // Each spawn gets a fresh edge pointer (when this kind draws one).
  Titles().DestroyOuterBallon();
  Titles().SpawnOuterBallon(Titles().CustomChar_ProfileUrl, 0);
}

// With true the ids and looks stay, and SpawnObject can make the same thing again; with false the
// handler is emptied for another use.
void QmObjectHandler::DespawnObject(bool isSaveObjectId) {
  QmObjectChar* body = CharObj();
  if (titles_) titles_->DestroyOuterBallon();
  // The clipping components are switched off before the body leaves, so it does not go on being
  // clipped by this window.
  if (QmFieldDepthChecker* shown = DepthChecker())
    for (QmRendererClippingByNGUI* clip : shown->GetClippingByNGUIs(false))
      if (rt::IsAlive(clip)) clip->SetEnabled(false);
  if (QmFieldObject* copy = FieldObj()) {
    // Takes back the tint given by SettingVisibleColor before the copy goes to another user.
    copy->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, rt::Color::White());
    // A pooled copy may come back in another form: it leaves in its normal one.
    copy->SetCurrentDrawKind(eQmFieldObjectDrawKind::Normal);
    if (QmPrefabPool::IsInstancing()) QmPrefabPool::Get()->Despawn_FieldObjectForUI(copy);
    mFieldObject.Reset();
  }
  if (body) {
    body->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, rt::Color::White());
    // A pooled body leaves the window's order behind.
    if (MySortingOrderSetting())
      for (QmSpine::SkeletonRenderer* skeleton : body->GetGameObject()->GetComponentsInChildren<QmSpine::SkeletonRenderer>(true))
        skeleton->SetRenderQueue(-1);
    CharacterBodiesSeam().Get().DespawnCharacter(body);
    // The character ids and looks are dropped only together with a body; the object ids further
    // down are cleared in either case.
    if (!isSaveObjectId) {
      DisplayNpcID = 0;
      DisplayPetID = 0;
      NpcLook.reset();
      CustomCharLook.reset();
    }
    mCharObject.Reset();
  }
  if (!isSaveObjectId) {
    // Also cancels a spawn that was waiting for the object to be shown.
    spawnWhenShown_ = false;
    DisplayFieldObjectID = 0;
    DisplayFarmObjectID = 0;
    FieldObjectUniqueKey = 0;
  }
  // Comes after the references are reset, when DepthChecker no longer returns what has just left.
  if (QmUISortingOrderSetting* sorting = MySortingOrderSetting()) sorting->UpdateRenderer();
}

bool QmObjectHandler::InitCustomObject(std::shared_ptr<ICharLook> look) {
  // These are the types whose look is read from CustomCharLook. For others the call returns false
  // and the given look is not stored.
  switch (DisplayType) {
    case eDisplay::CustomCharWithID:
    case eDisplay::RandomTestChar:
    case eDisplay::VisitChar:
    case eDisplay::SquareChar:
    case eDisplay::GuildChar: break;
    default: return false;
  }
  CustomCharLook = std::move(look);
  return InitCharObject();
}

bool QmObjectHandler::InitCharObject() {
  // The result tells whether the type is a character, not whether a body stands: it is true even
  // when there is no look yet.
  if (!DisplayIsChar(DisplayType)) return false;
  const ICharLook* look = ObjectLook();
  QmObjectChar* body = CharObj();
  if (!look) return true;
  if (!body || body->Char_ID != look->GetCharID() || body->Char_Kind != look->GetCharKind()) {
    // Another id or kind needs another body; the ids are kept so that SpawnObject can find the
    // look again.
    DespawnObject(true);
    SpawnObject();
    look = ObjectLook();  // the spawn may have taken the player's look anew
    if (!look) return true;
  }
  // This is how a new look with an unchanged id reaches a body that was kept. On a hidden handler
  // the spawn only waits, so there may be no body here.
  if (QmObjectChar* now = CharObj()) now->InitObject(*look);
  return true;
}

bool QmObjectHandler::InitPetObject() { return DisplayType == eDisplay::Pet && InitCharObject(); }

void QmObjectHandler::SettingStartAnimInfo(const std::string& aniName, const std::string& attachedSkin,
                                           int32_t playType, bool force, const std::string& prevAniName) {
  // Stored before anything else, since a spawn replays them. In a replay the arguments are these
  // very members, and assigning a string to itself leaves it unchanged.
  settingAniName_ = aniName;
  settingSkin_ = attachedSkin;
  settingPlayType_ = playType;
  settingForce_ = force;
  settingPrevAniName_ = prevAniName;
  QmObjectChar* body = CharObj();
  if (!body) {
    QmFieldObject* copy = FieldObj();
    if (!copy) {
      // Neither a body nor a copy stands yet, so the request waits for the spawn.
      settingState_ = eAnimSettingState::WaitSpawn;
      return;
    }
    copy->StopMoveCoroutine();
    settingState_ = eAnimSettingState::SettingComplete;
    StartAniState = aniName;
    StartAttachedSkin = attachedSkin;
    // Only a placement object can play the state; for another kind of copy just the names are
    // kept.
    if (auto* placed = dynamic_cast<QmPlacementObject*>(copy)) placed->SetAniState(aniName, playType, force);
    return;
  }
  body->StopMoveCoroutine();
  // From here on the names live in StartAniState and StartAttachedSkin, so later character spawns
  // use them without a replay.
  settingState_ = eAnimSettingState::SettingComplete;
  StartAniState = body->StartAniState = aniName;
  StartAttachedSkin = body->StartAttachedSkin = attachedSkin;
  if (QmSkelAnimControl* control = body->GetSkelAnimControl()) {
    // The skin is tied to the state before the state starts, so the first picture already has it.
    control->SetAttachedSkinAtAniState(aniName, attachedSkin);
    control->SetAniState(aniName, static_cast<ePlayType>(playType), true, force, prevAniName, true);
  }
}

void QmObjectHandler::SettingVisibleColor(rt::Color color) {
  // Remembered so that a later spawn can tint its body too, when the handler uses a colour.
  VisibleColor = color;
  if (QmObjectChar* body = CharObj()) body->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, color);
  if (QmFieldObject* copy = FieldObj()) copy->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, color);
}

// A body or copy among a window's widgets is drawn for the window (its skeletons play on under a
// full-screen one); anywhere else it is the field's.
void QmObjectHandler::TakeSpawnType(QmFieldDepthChecker& shown) const {
  shown.SetSpawnType(IsLayerUI() ? QmFieldDepthChecker::eQmSpawnType::UI : QmFieldDepthChecker::eQmSpawnType::Field);
}

// ---- object copies inside windows

void QmObjectHandler::SpawnObjectCopy() {
  const int32_t id = ObjectID();
  QmFieldObject* copy = FieldObj();
  // The same rule as for characters, with the item id alone: an equal id keeps the copy, and an id
  // below 1 keeps whatever is there.
  const bool keep = (copy && copy->SpawnUI_ItemID == id) || id < 1;
  if (!keep) {
    DespawnObject(true);
    if (QmPrefabPool* pool = QmPrefabPool::Get()) {
      copy = DisplayType == eDisplay::FarmObject ? pool->Spawn_FarmObjectForUI(nullptr, id)
                                                 : pool->Spawn_FieldObjectForUI(nullptr, id);
      mFieldObject = rt::Ref<QmFieldObject>(copy);
    }
  }
  // Read again because the despawn may have emptied the reference and the pool may have given
  // nothing.
  copy = FieldObj();
  if (!copy) return;
  copy->SetOwnerHandler(OwnerForBody());
  auto* placed = dynamic_cast<QmPlacementObject*>(copy);
  // Unlike the character path, a request already fulfilled is replayed as well, because a new copy
  // knows nothing of it.
  if (settingState_ != eAnimSettingState::None) {
    SettingStartAnimInfo(settingAniName_, settingSkin_, settingPlayType_, settingForce_, settingPrevAniName_);
  } else if (placed) {
    using eAnim = eQmPlacementAnimState;
    // With no request the kind of rectangle decides: Large plays the shop state, the rest the
    // inventory state.
    switch (TargetNGUIRectKind) {
      case eNGUIRectKind::Preview: placed->SetAniState(eAnim::UI_Inventory, true, QmPlacementObject::PlayNormal); break;
      case eNGUIRectKind::Large: placed->SetAniState(eAnim::UI_Shop, false, QmPlacementObject::PlayNormal); break;
      default: placed->SetAniState(eAnim::UI_Inventory, false, QmPlacementObject::PlayNormal); break;
    }
  }
  if (IsUseColor()) SettingVisibleColor(VisibleColor);
  rt::GameObject* go = copy->GetGameObject();
  TakeSpawnType(*copy);
  if (go->Layer() != GetGameObject()->Layer()) copy->SetLayerRecursively(GetGameObject()->Layer());
  // As a child the copy inherits the handler's scale, so its own must be 1.
  if (PlaceBody(go->GetTransform())) go->GetTransform()->SetLocalScale(rt::Vector3{1, 1, 1});
  // Built bodies take their window shape now, so the first fit measures the real picture.
  for (QmPlacedBlockBody* block : go->GetComponentsInChildren<QmPlacedBlockBody>(true)) block->Rebuild();
  if (IsTransformByUIRect()) FitToTransformRect();
  ApplyClipping();
  // A newly made copy forces the order to be applied; a kept one may skip it when its layer and
  // order already fit.
  ReSettingSortingOrder(!keep);
}

void QmObjectHandler::FitToTransformRect() {
  QmFieldDepthChecker* shown = DepthChecker();
  rt::ui::UIRect* rect = TransformRect.Get();
  // Max stands for no chosen kind, and then what is shown is not fitted.
  if (!shown || !rect || TargetNGUIRectKind == eNGUIRectKind::Max) return;
  // A template without a drawing rectangle of this kind is fitted by its picture's bounds.
  shown->GetNGUIDrawRectInfo(TargetNGUIRectKind, true);
  const auto c = rect->worldCorners();
  shown->SetTransformByNGUIRect(TargetNGUIRectKind, {c[0], c[1], c[2], c[3]}, true);
}

namespace {

// A body's skeleton clipped by a window's panels through the clipping component on its object:
// the skeleton rebuilds its renderer's values every frame, so it asks for the rectangles then.
class HandlerSkeletonClipping final : public QmSpine::ISkeletonClipping {
 public:
  explicit HandlerSkeletonClipping(QmRendererClippingByNGUI* clip) : clip_(clip) {}
  bool IsFor(const QmRendererClippingByNGUI* clip) const { return clip_.Get() == clip; }
  bool IsDrawRectMode() const override { return ClipCount() > 0; }
  // Once the clipping component is gone the count is 0, which also turns IsDrawRectMode off.
  int ClipCount() const override { return clip_ ? clip_->ClipCount() : 0; }
  // The renderer's own values carry the rectangles; the materials stay as they are.
  std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& material, int) override {
    return material;
  }
  void WriteClipping(rt::MaterialPropertyBlock& block) override {
    if (QmRendererClippingByNGUI* clip = clip_.Get()) clip->WriteClipping(block);
  }
  void WriteClippingInto(rt::MaterialPropertyBlock& block, uint64_t& kept) override {
    if (QmRendererClippingByNGUI* clip = clip_.Get()) clip->WriteClippingInto(block, kept);
    else kept = 0;
  }

 private:
  rt::Ref<QmRendererClippingByNGUI> clip_;
};

// The skeleton's clipping as the handler's own, or null; `left` is one of the handler's own or null.
HandlerSkeletonClipping* HandlerClippingOf(const QmSpine::SkeletonRenderer& skeleton,
                                           const std::shared_ptr<QmSpine::ISkeletonClipping>& left) {
  // The skeleton still has what the handler last gave it, so its type is known and the static cast
  // holds. Otherwise another owner may have set it, and the type has to be checked.
  if (left && skeleton.clipping == left) return static_cast<HandlerSkeletonClipping*>(left.get());
  return dynamic_cast<HandlerSkeletonClipping*>(skeleton.clipping.get());
}

// `left`: the handler's own clipping this skeleton was last left with, or null; kept up to date.
void SetSkeletonClipping(QmSpine::SkeletonRenderer& skeleton, QmRendererClippingByNGUI* clip,
                         std::shared_ptr<QmSpine::ISkeletonClipping>& left) {
  HandlerSkeletonClipping* current = HandlerClippingOf(skeleton, left);
  if (!clip) {
    // Only a clipping made by the handler is taken away; one set by someone else stays.
    if (current) skeleton.clipping.reset();
    left.reset();
    return;
  }
  // A new object is made only when the component differs. LateUpdate comes here each frame, so the
  // usual call changes nothing.
  if (!current || !current->IsFor(clip)) skeleton.clipping = std::make_shared<HandlerSkeletonClipping>(clip);
  left = skeleton.clipping;
}

}  // namespace

void QmObjectHandler::ApplyClipping() {
  QmFieldDepthChecker* shown = DepthChecker();
  if (!shown) return;
  rt::ui::UIRect* first = ClippingRectFirst.Get();
  rt::ui::UIRect* second = ClippingRectSecond.Get();
  // The option alone is not enough: with both rectangles missing, what is shown is treated as
  // unclipped.
  const bool clipped = IsClippingByNGUI() && (first || second);
  for (QmRendererClippingByNGUI* clip : shown->GetClippingByNGUIs(clipped)) {
    if (!rt::IsAlive(clip)) continue;
    // One rectangle may be null here; the values are stored before the material and the renderer
    // are updated from them.
    if (clipped) {
      clip->SetEnabled(true);
      clip->FirstRect = rt::Ref<rt::ui::UIRect>(first);
      clip->FirstSoftness = ClippingFirstSoftness;
      clip->SecondRect = rt::Ref<rt::ui::UIRect>(second);
      clip->SecondSoftness = ClippingSecondSoftness;
      clip->UpdateMaterial();
      clip->ApplyToRenderer();
    } else {
      // The rectangles are emptied and the material updated while the component is still enabled,
      // then it is switched off.
      clip->FirstRect.Reset();
      clip->SecondRect.Reset();
      clip->UpdateMaterial();
      clip->SetEnabled(false);
    }
  }
  QmObjectChar* body = CharObj();
  if (!body) return;
  const std::vector<QmSpine::SkeletonRenderer*>& skeletons = BodySkeletons(*body);
  // Gives each skeleton its slot by index; new slots start as null, meaning that nothing of the
  // handler's is known there yet.
  bodySkeletonClippings_.resize(skeletons.size());
  if (!clipped) {
    for (size_t i = 0; i < skeletons.size(); ++i)
      SetSkeletonClipping(*skeletons[i], nullptr, bodySkeletonClippings_[i]);
    return;
  }
  // Setting a skeleton's clipping changes no component, so the clips found stay the ones a
  // search would find now.
  if (!bodySkeletonClipsKept_) {
    bodySkeletonClips_.clear();
    for (QmSpine::SkeletonRenderer* skeleton : skeletons)
      bodySkeletonClips_.push_back(skeleton->GetGameObject()->GetComponent<QmRendererClippingByNGUI>());
    bodySkeletonClipsKept_ = true;
  }
  // A skeleton without a clipping component has null in its slot and so loses the handler's
  // clipping.
  for (size_t i = 0; i < skeletons.size(); ++i)
    SetSkeletonClipping(*skeletons[i], bodySkeletonClips_[i], bodySkeletonClippings_[i]);
}

void QmObjectHandler::SetEnable_RendererClippingByNGUI(bool enable) {
  if (!IsClippingByNGUI()) return;
  // Searches from this object down instead of using DepthChecker, so it reaches what is attached
  // here.
  QmFieldDepthChecker* shown = GetGameObject()->GetComponentInChildren<QmFieldDepthChecker>(true);
  if (!shown) return;
  for (QmRendererClippingByNGUI* clip : shown->GetClippingByNGUIs(true))
    if (rt::IsAlive(clip)) clip->SetEnabled(enable);
}

void QmObjectHandler::SettingSortingOrder(const std::string& layer, int32_t order) {
  // Kept even with nothing shown, since SpawnObject passes these values to the next body.
  SortingLayerName = layer;
  SortingOrder = order;
  if (QmObjectChar* body = CharObj()) body->SetSpriteDepth(SortingLayerName, SortingOrder);
  if (QmFieldObject* copy = FieldObj()) copy->SetSpriteDepth(SortingLayerName, SortingOrder);
}

void QmObjectHandler::ReSettingSortingOrder(bool isUpdateRenderer) {
  QmFieldDepthChecker* shown = DepthChecker();
  if (!shown) return;
  // Looked up again, so a sorting component added after Awake is found too.
  mySortingOrderSetting_ = GetGameObject()->GetComponent<QmUISortingOrderSetting>();
  if (QmUISortingOrderSetting* sorting = MySortingOrderSetting()) {
    // Skips the reset when the renderers are known and already carry the wanted layer and order,
    // unless the caller forces it for a new copy.
    if (sorting->IsHaveChildRenderer() && shown->MyLastSortingLayerName == sorting->Current_SortingLayerName() &&
        shown->MyStartSortingOrder == sorting->Current_SortingOrder() && !isUpdateRenderer)
      return;
    sorting->SortingOrderReSet(true);
    return;
  }
  // Without a sorting component the handler's own values decide, and they are written only when
  // the layer or the order differs.
  if (shown->MyLastSortingLayerName != SortingLayerName || shown->MyStartSortingOrder != SortingOrder)
    SettingSortingOrder(SortingLayerName, SortingOrder);
}

bool QmObjectHandler::SpawnFieldObjectInUI(int32_t itemId, int64_t uniqueKey, std::optional<eNGUIRectKind> rectKind) {
  if (DisplayType != eDisplay::FieldObject) return false;
  // The id and the rectangle kind are stored before the spawn, because a hidden handler spawns
  // from them later.
  DisplayFieldObjectID = itemId;
  FieldObjectUniqueKey = uniqueKey;
  if (rectKind) TargetNGUIRectKind = *rectKind;
  SpawnObject();
  // A hidden view makes its copy when it shows; whether it can is known now, so the caller
  // hides its icon for it, or keeps the icon.
  if (spawnWhenShown_) {
    QmPrefabPool* pool = QmPrefabPool::Get();
    return pool && pool->CanSpawn_FieldObjectForUI(itemId);
  }
  // The result is about what is shown after the call: with an item id below 1 a copy kept from
  // before still gives true.
  return FieldObj() != nullptr;
}

void QmObjectHandler::SpawnFarmObjectInUI(int32_t farmId, eNGUIRectKind rectKind) {
  if (DisplayType != eDisplay::FarmObject) return;
  DisplayFarmObjectID = farmId;
  TargetNGUIRectKind = rectKind;
  SpawnObject();
}

void QmObjectHandler::SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel, eNGUIRectKind rectKind) {
  // The type must already be Pet; in another type the call changes nothing, so the caller sets the
  // type first.
  if (DisplayType != eDisplay::Pet) return;
  DisplayPetID = petId;
  DisplayPetEvolutionLv = evolutionLevel;
  TargetNGUIRectKind = rectKind;
  SpawnObject();
}

// ---- the widget kit's port

void QmObjectHandler::SetClippingRectFirst(rt::ui::UIPanel* rect) { ClippingRectFirst = rt::Ref<rt::ui::UIRect>(rect); }

void QmObjectHandler::SetDisplayType(eDisplayType type) {
  eDisplay display = DisplayType;
  switch (type) {
    case eDisplayType::FieldObject: display = eDisplay::FieldObject; break;
    case eDisplayType::Pet: display = eDisplay::Pet; break;
    case eDisplayType::Character: display = eDisplay::CustomCharWithID; break;
    // None leaves both the type and what is shown as they are.
    case eDisplayType::None: return;
  }
  // Asked again on every fill: the same type keeps what is shown until the next spawn decides.
  if (display != DisplayType || !isRegistered_) SetDisplayType(display);
}

// Leaves the rectangle kind as it was set before and uses 0 as the unique key.
bool QmObjectHandler::SpawnFieldObjectInUI(int32_t itemId) { return SpawnFieldObjectInUI(itemId, 0, std::nullopt); }

void QmObjectHandler::SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel) {
  SpawnPetObjectInUI(petId, evolutionLevel, TargetNGUIRectKind);
}

bool QmObjectHandler::HasFieldObject() const { return FieldObj() != nullptr; }

// A row releasing its handler: nothing of the last record may come back with the next one.
void QmObjectHandler::DespawnObject() { DespawnObject(false); }

void QmObjectHandler::InitCustomObject(const std::shared_ptr<CDPreviewChar>& look) {
  if (!look) return;
  switch (DisplayType) {
    case eDisplay::CustomCharWithID:
    case eDisplay::RandomTestChar:
    case eDisplay::VisitChar:
    case eDisplay::SquareChar:
    case eDisplay::GuildChar: break;
    // A type that takes no custom look is changed first, otherwise the overload called below would
    // refuse it. This change also despawns what was shown.
    default: SetDisplayType(eDisplay::CustomCharWithID);
  }
  InitCustomObject(std::shared_ptr<ICharLook>(std::make_shared<QmCharLookOfChar>(look)));
}

void QmObjectHandler::SettingStartAnimInfo(const std::string& animName) {
  // Uses no attached skin and no previous animation, and forces the new one to start.
  SettingStartAnimInfo(animName, {}, static_cast<int32_t>(ePlayType::Normal), true, {});
}
