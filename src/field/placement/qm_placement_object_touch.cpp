// A placed object under the finger: the press and its gates, the long touch that starts the
// edit, the attached object's feedback each frame, and the tap dispatcher by farming kind,
// field type and farm status, with the summoned NPCs.

#include <algorithm>

#include "context/field/qm_field_balloons.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field_object.h"
#include "context/qm_context_tutorial.h"
#include "field/depth/qm_depth_sort_run.h"
#include "field/depth/qm_field_touch_state.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "gamedata/items/item_data.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_plates.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/update_sleep.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemFloorType;
using Quenmar::GameData::Type_ItemPlaceLocateType;
using Status = CDFarm::eStatus;

namespace {
constexpr int32_t kAlwaysFloorItem = 8008;  // never reacts to a tap in the carpet view
constexpr float kFarmFocusSeconds = 0.4f;
// Raised by DispatchTap for base farming; listeners connect through OnCameraFocus.
rt::Signal<void(rt::Transform*, float)> g_CameraFocus;
bool IsCarpetItem(const DBC_ItemData& item) {
  return item.PlaceLocate == Type_ItemPlaceLocateType::FLOORTYPE && item.FloorType == Type_ItemFloorType::CARPET;
}
}  // namespace

rt::Sink<void(rt::Transform*, float)> QmPlacementObject::OnCameraFocus() { return g_CameraFocus.GetSink(); }

// Tells whether the object takes part in its current view; OnDownObject refuses a press when it
// does not. The flat view leaves out carpets and the carpet view everything else, while collect
// items and objects without item data always pass.
bool QmPlacementObject::ShownInView() const {
  const DBC_ItemData* item = dbcItemData();
  if (!item || item->FarmType == Type_FarmType::COLLECTTYPE) return true;
  switch (CurrentObjectViewMode) {
    case ViewModeType::FLAT: return !IsCarpetItem(*item);
    case ViewModeType::CARPET: return IsCarpetItem(*item);
    default: return true;
  }
}

void QmPlacementObject::Update() {
  QmFieldObject::Update();
  ObjectManager* registry = ObjectManager::instance();
  // Not held, not attached, nothing put on it: nothing to do each frame until a press, an
  // attach or a child wakes it (OnDownObject, ObjectManager::SetattachObject, SetPutonParent).
  if (!UpdatesEveryFrame() && !touch_.mIsHoldThisItem && PutonChildren().empty() &&
      !(registry && registry->attachObject() == this)) {
    // The base Update has already run for this frame; the sleep only spares the following ones.
    rt::SetUpdateAsleep(*this, true);
    return;
  }
  if (SpawnType() != eQmSpawnType::Field) return;
  if (touch_.mIsHoldThisItem) CheckLongTouch();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (registry && mgr && registry->attachObject() == this) {
    // The tile must be refreshed from the position first, because the move check below judges the
    // object at its own coordinate.
    SetMyCoordByPosition();
    const bool child = ObjectKind == eQmFieldObjectKind::Furniture_Floor && PutonAreaKind == eQmPutonAreaKind::Child;
    // Floor furniture of the Child kind that stands on a parent is allowed without asking the
    // tiles, since the parent carries it. Anything else must pass the tile check.
    registry->isItemOnImpossible = child && PutonParent() ? false : !mgr->CheckFieldObjectMove(this, false);
    // The footprint under the held object tells whether it may stay there.
    if (FlatTileCtrl* tile = flatTile()) registry->isItemOnImpossible ? tile->SetDisableColor() : tile->SetEditModeColor();
    // The edit area and its arrows follow the held object.
    if (EditAreaCtrl* area = EditAreaCtrl::instance(); area && area->GetGameObject()->ActiveSelf()) {
      area->SetPosition(GetPosition());
      area->SetArrrowsPosition(GetPositionForArrow());
    }
  }
}

// ---- Press

bool QmPlacementObject::OnDownObject() {
  if (!contextData_) return false;
  const DBC_ItemData* item = dbcItemData();
  const bool collect = item && item->FarmType == Type_FarmType::COLLECTTYPE;
  // A collect item can be pressed without any option; the others need at least one of move, sell
  // or keep.
  if (!collect && !(isMove() || isSell() || isKeep())) return false;
  if (!ShownInView()) return false;
  touch_.Press();
  // Update puts an idle object to sleep, so without this wake the hold would not be followed by
  // CheckLongTouch.
  rt::SetUpdateAsleep(*this, false);
  ObjectManager* registry = ObjectManager::instance();
  if (!registry || !registry->isEditMode) return true;
  // A press on the attached object is passed to the registry. While any object is attached the
  // press ends here, so a second one cannot be picked up.
  if (registry->attachObject() == this) registry->OnMouseDown();
  if (registry->attachObject()) return true;
  // In edit mode with nothing attached, a press that came through the footprint starts the edit at
  // once. The flag serves one press and is then cleared.
  if (touch_.isSelectFromFlatTile) EditModeOn();
  touch_.isSelectFromFlatTile = false;
  return true;
}

// ---- Long touch

void QmPlacementObject::ResetLongTouch() {
  touch_.Reset();
  // Closed together with the touch state, so no timer stays up for a hold that has ended.
  if (ObjectManager* registry = ObjectManager::instance()) registry->closeTimer();
}

// Called by Update while the object is held. It resets the hold when a long touch is ruled out: no
// data, no registry or room edit, a collect item, no finger down, or an edit already running.
void QmPlacementObject::CheckLongTouch() {
  ObjectManager* registry = ObjectManager::instance();
  const QmFieldTouchState* input = QmFieldTouchState::Current();
  const bool collect = contextData_ && contextData_->FarmingKind() == eFarmingKind::CollectFarming;
  if (!contextData_ || !registry || !registry->UseRoomEditMode() || collect || !input || !input->OnTouch ||
      registry->isEditMode) {
    ResetLongTouch();
    return;
  }
  switch (input->phase) {
    case eQmTouchPhase::Stationary:
      // In the tutorial only the target item counts its hold; another item neither advances nor is
      // reset while the finger rests.
      if (!Constants::IsStartTutorial || contextData_->Item_ID == Constants::TUTO_LongTouch_TargetItemId)
        LongTouchProcess(input->PressTime());
      break;
    case eQmTouchPhase::Began: touch_.Began(); break;
    // Any phase other than resting or just begun, such as a moving finger, cancels the hold.
    default: ResetLongTouch(); break;
  }
}

void QmPlacementObject::LongTouchProcess(float pressSeconds) {
  ObjectManager* registry = ObjectManager::instance();
  if (!contextData_ || !registry) return;
  // Hold decides from the press time, whether the timer is already up, and the full duration. The
  // timer and the long touch are separate answers and are handled one after the other.
  const QmPlacementTouch::Due due =
      touch_.Hold(pressSeconds, registry->isShowTimer, Constants::FIELD_OBJECT_LONG_TOUCH_DURATION);
  if (due.showTimer) {
    farm_.IsWanderingMode = false;
    UpdateWandering(false);
    registry->showTimer(this);
  }
  if (due.longTouch) {
    registry->closeTimer();
    // Recorded before the edit starts, and before the target id is cleared below.
    if (Constants::IsStartTutorial) ContextTutorialSeam()->RecordObjectTouch(contextData_->Item_ID, true);
    EditModeOn();
    // The target serves one long touch; with the id at 0 the tutorial test in CheckLongTouch no
    // longer matches this item.
    Constants::TUTO_LongTouch_TargetItemId = 0;
  }
}

// ---- Release and taps

bool QmPlacementObject::OnReleaseObject(bool isCancel) {
  // In the tutorial a release on an item that is neither the tap target nor the long-touch target
  // ends here, and ReleaseObject is not called.
  if (Constants::IsStartTutorial && contextData_ && contextData_->Item_ID != Constants::TUTO_TargetItemId &&
      contextData_->Item_ID != Constants::TUTO_LongTouch_TargetItemId)
    return false;
  // The tutorial's tap check hears of the tap the gate let through.
  if (Constants::IsStartTutorial && contextData_ && !isCancel)
    ContextTutorialSeam()->RecordObjectTouch(contextData_->Item_ID, false);
  return ReleaseObject(isCancel);
}

// Settles a release in a fixed order: view gate, touch and timer, edit, then the tap itself. An
// object that DispatchTap does nothing with may still send a character walking to it, and only
// then can it summon.
bool QmPlacementObject::ReleaseObject(bool isCancel) {
  if (!contextData_) return false;
  const DBC_ItemData* item = dbcItemData();
  if (item && item->FarmType != Type_FarmType::COLLECTTYPE) {
    if (CurrentObjectViewMode == ViewModeType::FLAT && IsCarpetItem(*item)) return false;
    if (CurrentObjectViewMode == ViewModeType::CARPET && (item->ItemId() == kAlwaysFloorItem || !IsCarpetItem(*item)))
      return false;
  }
  ObjectManager* registry = ObjectManager::instance();
  touch_.Release();
  // Read before closeTimer, because a release that ends a hold with its timer showing must not
  // count as a tap further down.
  const bool timerShown = registry && registry->isShowTimer;
  if (registry) registry->closeTimer();
  // A shortcut's balloons point the player at objects; any tapped object ends the pointing.
  FieldBalloonsSeam().Get().RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType::SHORTCUT);
  // The mode as it was at the release. EditModeOn may run below, and the later return still has to
  // go by this value.
  const bool edit = registry && registry->isEditMode;
  if (edit && (PlaceOption() & static_cast<int32_t>(eQmPlaceOption::IsCanMove)) && !isCancel) {
    // Inside this block the name edit is the CDEditMode pointer and hides the bool of the same
    // name outside.
    CDEditMode* edit = CDEditMode::Get();
    if (!registry->attachObject()) {
      EditModeOn();
      edit->ObjectReleasedForEdit(contextData_->Zone_UniqueKey);
    }
    // Asked again rather than taken from the flag, since the calls just above can change the mode.
    if (registry->isEditMode) edit->EditControls(true);
    registry->selectedFurniture = false;
  }
  // A cancelled release has by now let go of the touch and closed the timer, but it does no tap.
  if (isCancel) return false;
  if (edit || timerShown) return true;
  if (DispatchTap()) return true;
  // Carpets draw no character, and without a tile manager there is no walk to start.
  if (ObjectKind == eQmFieldObjectKind::Carpet || !QmFieldTileMgr::Get()) return false;
  if (!PlacedObjectCharactersSeam().Get().WalkToObject(this)) return false;
  Summon();
  return true;
}

// Needs contextData_, which ReleaseObject has checked. It picks the action by farming kind first,
// then by field and farm status. False means nothing was opened or sent, and ReleaseObject goes on
// to the walk.
bool QmPlacementObject::DispatchTap() {
  ObjectManager* registry = ObjectManager::instance();
  const FieldType field = registry ? registry->CurFieldType() : FieldType::None;
  const DBC_ItemData* item = dbcItemData();
  const eFarmingKind kind = contextData_->FarmingKind();
  const std::shared_ptr<CDFarm>& farm = contextData_->HeldFarm();
  // An object without a farm counts as Ready, so a base farming object that has none opens a
  // selection.
  const Status status = farm ? farm->CurrentStatus() : Status::Ready;
  const bool reserve = item && (item->FarmType == Type_FarmType::RESERVETYPE || item->FarmType == Type_FarmType::RESERVEUSEITEMTYPE);
  if (kind == eFarmingKind::BaseFarming) {
    // The focus is raised before the field and status are looked at, so it happens on each base
    // farming tap, a friend's home included. CameraTargetTrans takes precedence over the object's
    // own transform.
    rt::Transform* target = CameraTargetTrans.Get();
    g_CameraFocus.Raise(target ? target : GetTransform(), kFarmFocusSeconds);
    // In a friend's home the tap sends a heart whatever the farm status is.
    if (field == FieldType::FriendHome) {
      QmRequestHeart::Do_Visiting_Heart(GetGameObject());
      return true;
    }
    switch (status) {
      case Status::Ready:
        if (item && item->FarmType == Type_FarmType::USEITEMTYPE) QmFarmTaps::ShowItemFarmSelect(this);
        else QmFarmTaps::ShowFarmSelectList(this);
        return true;
      case Status::Produce1:
      case Status::Produce2:
        // The two reserve types open the selection list in every handled status: here, when
        // complete and, through the else branch above, when ready.
        if (reserve) QmFarmTaps::ShowFarmSelectList(this);
        else QmFarmTaps::ShowFarmingInfo(this);
        return true;
      case Status::Complete:
        if (reserve) QmFarmTaps::ShowFarmSelectList(this);
        else QmFarmTaps::ShowFarmGatherTool(this);
        return true;
      default: return false;
    }
  }
  if (kind == eFarmingKind::CollectFarming && field != FieldType::FriendHome) {
    // On the Square a collect item gives nothing, not even when complete.
    if (field == FieldType::Square) return false;
    if (status == Status::Complete) {
      QmFarmTaps::ShowFarmGatherTool(this);
      return true;
    }
    return false;
  }
  if (item && item->Eatable() && field != FieldType::FriendHome) {
    QmRequestPlates::Do_GetFoodInfoOne(contextData_->FieldObject_UniqueKey);
    return true;
  }
  return false;
}

// Works as a switch: one tap brings the item's NPCs out, a later one sends them away.
// LockSummonNPC refuses further taps until SummonSettle releases it.
void QmPlacementObject::Summon() {
  ObjectManager* registry = ObjectManager::instance();
  const DBC_ItemData* item = dbcItemData();
  if (!registry || registry->isFriendHome() || !item || !item->IsSummonNpc() || LockSummonNPC) return;
  IQmPlacedObjectCharacters& taps = PlacedObjectCharactersSeam().Get();
  const std::vector<int32_t>& ids = item->SummonNpcIdArray;
  // isSpawnedSummonNPC stays true until SummonSettle clears it after the wait, and the lock keeps
  // a second dismissal from starting meanwhile.
  if (isSpawnedSummonNPC) {
    LockSummonNPC = true;
    for (int32_t id : ids) taps.DespawnSummonNpc(id);
    StartRoutine(SummonSettle(rt::Ref<QmPlacementObject>(this), true));
    return;
  }
  // If one of the item's NPCs is already out, none is spawned. An id of 0 is an empty slot and is
  // skipped here and in the loop.
  if (std::any_of(ids.begin(), ids.end(), [&](int32_t id) { return id != 0 && taps.IsNpcOut(id); })) return;
  int32_t out = taps.SummonedNpcCount();
  if (out >= Constants::SUMMON_NPC_MAX_COUNT) return;
  LockSummonNPC = true;
  bool any = false;
  for (int32_t id : ids) {
    // The cap holds for every NPC summoned, not only for the count before the tap.
    if (id == 0 || out >= Constants::SUMMON_NPC_MAX_COUNT) continue;
    taps.SpawnSummonNpc(id, contextData_->FieldObject_ClientKey);
    ++out;
    any = true;
  }
  // True only if at least one NPC was spawned; otherwise the next tap after the wait tries to
  // summon again.
  isSpawnedSummonNPC = any;
  StartRoutine(SummonSettle(rt::Ref<QmPlacementObject>(this), false));
}

// Waits five seconds, then ends the lock. The object may be gone by then, so the reference is
// tested after the wait and before any member is touched.
rt::Routine QmPlacementObject::SummonSettle(rt::Ref<QmPlacementObject> self, bool dismissing) {
  rt::WaitForSeconds wait{5.0f};
  co_await wait;
  if (!self) co_return;
  if (dismissing) self->isSpawnedSummonNPC = false;
  self->LockSummonNPC = false;
}

void QmPlacementObject::OnClicked_UIBalloon() {
  if (!contextData_) return;
  const std::shared_ptr<CDFarm>& farm = contextData_->HeldFarm();
  // A click on the balloon acts only on a finished farm; in other states it is ignored.
  if (farm && farm->CurrentStatus() == Status::Complete) QmFarmTaps::ShowFarmGatherTool(this);
}

// ---- Ray casts

bool QmPlacementObject::CheckRayCastKind(eQmRayCastKind kind) const {
  if (!contextData_) return false;
  // Every drawable in front of the hit asks this on a touch: the normal ray needs no farm state.
  if (kind == eQmRayCastKind::Normal) return true;
  const eFarmingKind farming = contextData_->FarmingKind();
  const std::shared_ptr<CDFarm>& farm = contextData_->HeldFarm();
  // As in DispatchTap, no farm counts as Ready, which lets a base farming object without one
  // answer FarmingSelect.
  const Status status = farm ? farm->CurrentStatus() : Status::Ready;
  switch (kind) {
    case eQmRayCastKind::Normal: return true;  // answered above
    case eQmRayCastKind::FarmingSelect: return farming == eFarmingKind::BaseFarming && status == Status::Ready;
    case eQmRayCastKind::FarmingAmplue:
      // Producing and harvesting accept any farming kind but None, so collect items answer them
      // too; selecting is for base farming alone.
      return farming != eFarmingKind::None && (status == Status::Produce1 || status == Status::Produce2);
    case eQmRayCastKind::FarmingHarvest: return farming != eFarmingKind::None && status == Status::Complete;
  }
  return false;
}

// Narrows the base class's hit: a hit on the object's own collider counts only where an active
// block body covers the ray. A hit on another collider stands as it is.
bool QmPlacementObject::RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  if (!CheckRayCastKind(kind)) return false;
  if (!QmFieldObject::RayCast(kind, ray, hitInfo)) return false;
  // A drawn block's box is its rectangle: beside the block's top and foot it shows what stands
  // behind, so there only another of the object's colliders answers.
  const rt::Collider* own = GetComponent<rt::Collider>();
  if (!own || hitInfo.collider != own) return true;
  bool drawn = false;
  // One covering body is enough. drawn records that a block body was active but missed, which
  // tells a miss beside the block from an object with no block at all.
  for (rt::GameObject* node : {MyDrawObject.Get(), MyFoodEmptyObject.Get()}) {
    const QmPlacedBlockBody* body = node && node->ActiveInHierarchy() ? node->GetComponent<QmPlacedBlockBody>() : nullptr;
    if (!body) continue;
    if (body->Covers(ray)) return true;
    drawn = true;
  }
  // With no active block body the collider's box is all there is to go by, so its hit stands.
  if (!drawn) return true;
  // The object's other colliders get their turn, and a hit on one overwrites hitInfo. When false
  // is returned hitInfo may still hold the refused hit, so callers must go by the return value.
  for (rt::Collider* collider : MyColliders())
    if (collider != own && rt::IsAlive(collider) && collider->IsActiveAndEnabled() &&
        collider->Raycast(ray, hitInfo, QmDepthSort::kRayLength))
      return true;
  return false;
}
