/*
 * Runs the spots on field objects that a character can go to and use: sit, play an animation,
 * craft, open a window or leave the space. DoActionStart brings the character over as MoveType
 * asks, and DoAction then carries out ActionType, passing seats on to DoAttach and interface work
 * to QmSpotWorld. Spot and character point at each other, and SetAttachedHandler keeps the two
 * sides in step. Two static tables, one for room-out spots and one for shared spots by index, are
 * filled in Awake, emptied of a spot in OnDestroy and cleared by the global reset. Shared spots
 * differ mainly in sending a check-in for the player's own character before any seat is taken.
 */
#include "field/spots/qm_field_action_ctrl.h"

#include <array>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/spots/qm_spot_world.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

using ePlayType = IQmSpotCharacter::ePlayType;
using eActionType = QmFieldActionCtrl::eActionType;

// A new action type needs an entry in the list below as well as a case in DoAction, whose switch
// has no default: a type without a case would merely play the spot's animation.
#define QM_SPOT_MOVE_TYPE_MEMBERS(X) X(None) X(Instant) X(Walk)
#define QM_SPOT_ACTION_TYPE_MEMBERS(X)                                                                         \
  X(TargetToAttach) X(Only_Animation) X(RoomOut_Host) X(RoomOut_Guest) X(RoomOut_Npc) X(Play_Crafting)      \
  X(UI_BeginMode) X(UI_EndMode) X(UI_ShowWindow) X(UI_HideWindow) X(GoHome) X(ShowLuckyBox) X(PetTaming) \
  X(GoAssociation)
RT_ENUM_NAMES(QmFieldActionCtrl::eMoveType, QM_SPOT_MOVE_TYPE_MEMBERS)
RT_ENUM_NAMES(QmFieldActionCtrl::eActionType, QM_SPOT_ACTION_TYPE_MEMBERS)
RT_ROOT_RECORD(QmFieldActionCtrl, RT_FIELD(MoveType), RT_FIELD(ActionType), RT_FIELD(CraftingType), RT_FIELD(UIMode),
               RT_FIELD(UIWindowType), RT_FIELD(CraftObjItemId), RT_FIELD(LuckyBoxGroupId), RT_FIELD(mSortingLayerName),
               RT_FIELD(SortingOrder), RT_FIELD(animStateName), RT_FIELD(IsLookRightSide), RT_FIELD(SquareObjectIcon))
RT_COMPONENT(QmFieldActionCtrl)
RT_RECORD(QmFieldSharedActionCtrl, QmFieldActionCtrl, RT_FIELD(Index))
RT_COMPONENT(QmFieldSharedActionCtrl)

rt::Seam<std::function<void(const CDFieldObject&)>>& UpgradeFinishedBalloonSeam() {
  // Built on the first call, so code that runs during static initialisation can use it whatever
  // the order of the source files.
  static rt::Seam<std::function<void(const CDFieldObject&)>> seam("UpgradeFinishedBalloon", "");
  return seam;
}
RT_SEAM_AT_START(UpgradeFinishedBalloonSeam);

namespace {

constexpr const char* kStand = "stand01";
constexpr int32_t kReformCrafting = 11;

// The room-out spots of the loaded field: host, guest, NPC.
std::array<rt::Ref<QmFieldActionCtrl>, 3>& RoomOutSpots() {
  static std::array<rt::Ref<QmFieldActionCtrl>, 3> spots;
  return spots;
}
// Gives -1 for types without a slot. Callers must test for that before the cast to size_t, which
// would turn it into a huge index.
int RoomOutSlot(eActionType type) {
  switch (type) {
    case eActionType::RoomOut_Host: return 0;
    case eActionType::RoomOut_Guest: return 1;
    case eActionType::RoomOut_Npc: return 2;
    default: return -1;
  }
}

std::map<int32_t, rt::Ref<QmFieldSharedActionCtrl>>& IndexToObjectDic() {
  static std::map<int32_t, rt::Ref<QmFieldSharedActionCtrl>> dic;
  return dic;
}

// ResetRegistrations covers the room-out slots only, so the shared table is emptied separately.
void ResetSpots() {
  QmFieldActionCtrl::ResetRegistrations();
  IndexToObjectDic().clear();
}
RT_GLOBAL_RESET(kQmResetStageField, "QmFieldActionCtrl", &ResetSpots)

}  // namespace

// ---- Registration

void QmFieldActionCtrl::Awake() {
  // The owner is the nearest depth-sorted drawable at or above the spot's node.
  SetParentOwner(GetComponentInParent<QmFieldDepthChecker>(true));
  // Among spots with the same room-out type the last one to wake holds the slot, unlike shared
  // spots, where the first keeps its index.
  const int slot = RoomOutSlot(ActionType);
  if (slot >= 0) RoomOutSpots()[static_cast<size_t>(slot)] = this;
}

void QmFieldActionCtrl::OnDestroy() {
  // Compares before clearing, because another spot of the same type may have taken the slot since.
  for (auto& spot : RoomOutSpots())
    if (spot.Get() == this) spot = nullptr;
  // The character may already point at a different spot, and that newer link must survive this
  // one's end.
  if (auto handler = AttachedHandler(); handler && handler->AttachTargetCtrl() == this) handler->SetAttachTargetCtrl(nullptr);
}

QmFieldActionCtrl* QmFieldActionCtrl::RoomOutSpot(eActionType kind) {
  const int slot = RoomOutSlot(kind);
  return slot < 0 ? nullptr : RoomOutSpots()[static_cast<size_t>(slot)].Get();
}

void QmFieldActionCtrl::ResetRegistrations() {
  for (auto& spot : RoomOutSpots()) spot = nullptr;
}

std::optional<std::string> QmFieldActionCtrl::FirstSpotBeginMode(rt::Component& owner) {
  // The first spot in the children's order, found without listing them all (balloon refreshes
  // ask every placed object).
  const QmFieldActionCtrl* first = owner.GetComponentInChildren<QmFieldActionCtrl>(true);
  // Only the first spot counts: an object whose first spot is a seat and whose second opens a mode
  // yields nothing.
  if (!first || first->ActionType != eActionType::UI_BeginMode) return std::nullopt;
  return first->UIMode;
}

QmFieldDepthChecker* QmFieldActionCtrl::ParentOwner() const { return mParentOwner.Get(); }

// ---- The attached character, linked both ways

void QmFieldActionCtrl::SetAttachedHandler(const std::shared_ptr<IQmSpotCharacter>& handler) {
  // Moving a character from spot A to spot B, called on B, goes like this: B records the
  // character, A forgets it, and the character's target becomes B. A null handler just releases
  // the current occupant.
  std::shared_ptr<IQmSpotCharacter> old = AttachedHandler();
  if (old == handler) return;
  // This side changes first, so the spot already holds its new value when either character is
  // told.
  mWeakAttachedHandler = handler;
  if (old && old->AttachTargetCtrl() == this) old->SetAttachTargetCtrl(nullptr);
  if (handler) {
    QmFieldActionCtrl* previous = handler->AttachTargetCtrl();
    // Clears the old spot's side directly; going through its SetAttachedHandler would first set
    // the character's target to null. The last test leaves the old spot alone if it already holds
    // someone else.
    if (previous && previous != this && previous->AttachedHandler() == handler) previous->mWeakAttachedHandler.reset();
    handler->SetAttachTargetCtrl(this);
  }
}

// ---- Starting and performing

void QmFieldActionCtrl::DoActionStart(const std::shared_ptr<IQmSpotCharacter>& handler, TileCoord target,
                                      bool targetValid, DoActionResultFunc resultFunc) {
  // Stored even when there is no handler, while an empty function leaves an earlier callback in
  // place. CallResultFunc hands it out later.
  if (resultFunc) m_ResultFunc = std::move(resultFunc);
  if (!handler) return;
  QmFieldDepthTrigger* body = handler->Body();
  switch (MoveType) {
    case eMoveType::Walk:
      // A character already on the target tile is snapped to it and acts at once. Otherwise this
      // spot goes along with the walk and DoAction is not called here. Without a valid target the
      // action happens where the character stands.
      if (targetValid && body && body->MyCoord() == target) {
        body->SetPositionByTileCoord(target, true);
        DoAction(handler);
      } else if (targetValid) {
        handler->WalkTo(target, this);
      } else {
        DoAction(handler);
      }
      break;
    case eMoveType::Instant:
      // True means the shown field withholds the action, so the character only walks and no spot
      // is passed along. Instant is the only move type that asks this.
      if (DoActionByFieldType(handler.get())) {
        handler->WalkTo(target, nullptr);
      } else if (targetValid) {
        if (body) {
          body->SetPositionByTileCoord(target, true);
          body->CalculateAreaInfo();
        }
        handler->OnMoveDirectly(target);
        DoAction(handler);
        // Depth is sorted last, after the jump and the action have both had their effect on where
        // the character is.
        QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject, {}, true);
      } else {
        DoAction(handler);
      }
      break;
    case eMoveType::None:
      DoAction(handler);
      break;
  }
}

// Returns true when the action must not run. In a friend's home "Request" runs for a friend of the
// owner and "Inventory" is withheld; in the square "Request", "Market" and "Shop_NPC" run and
// other modes do not. Fields other than these two withhold nothing.
bool QmFieldActionCtrl::DoActionByFieldType(IQmSpotCharacter* handler) const {
  const FieldType field = QmSpotWorld::ShownField();
  // An item id of 0 never counts as public, so a crafting spot without an item is withheld in both
  // visited fields.
  const bool publicCraft = CraftObjItemId != 0 && QmSpotWorld::IsPublicCraftObject(CraftObjItemId);
  if (field == FieldType::FriendHome) {
    if (ActionType == eActionType::Play_Crafting) return !publicCraft;
    if (ActionType == eActionType::UI_BeginMode) {
      if (UIMode == "Request") return !QmSpotWorld::IsFriendOfVisitedOwner();
      if (UIMode == "Market") return !QmSpotWorld::IsFriendDataLoaded();
    }
    return true;
  }
  if (field == FieldType::Square) {
    // A side effect of asking: the player's own character is put into its standing pose whatever
    // the answer.
    if (handler && handler->IsMyCharacter()) handler->PlayAnimation(kStand, ePlayType::AutoSetting);
    if (ActionType == eActionType::Play_Crafting) return !publicCraft;
    if (ActionType == eActionType::UI_BeginMode) return !(UIMode == "Request" || UIMode == "Market" || UIMode == "Shop_NPC");
    return true;
  }
  return false;
}

void QmFieldActionCtrl::PlayStartAnimation(IQmSpotCharacter& handler) {
  handler.SetStartAnimation(animStateName, ePlayType::AutoSetting, true, "");
}

void QmFieldActionCtrl::DoAction(const std::shared_ptr<IQmSpotCharacter>& handler) {
  if (handler)
    if (QmFieldDepthTrigger* body = handler->Body()) body->StopByPath();
  // Comes after the path is stopped, so during the tutorial the character still halts at this spot
  // although nothing opens.
  if (Constants::IsStartTutorial && UIMode == "Post_main") return;
  namespace world = QmSpotWorld;
  const FieldType field = world::ShownField();
  // Cases that return are finished; those that break go on to the spot's start animation below the
  // switch.
  switch (ActionType) {
    case eActionType::Only_Animation: DoAnimation(handler); return;
    case eActionType::Play_Crafting: DoCrafting(handler); return;
    case eActionType::UI_BeginMode:
      if (UIMode == "ExchangeMachine" || UIMode == "HotAirBalloon_Main" || UIMode == "Voyage_Main") world::TouchMode(UIMode);
      if (field == FieldType::Square && handler && handler->IsMyCharacter())
        handler->PlayAnimation(kStand, ePlayType::AutoSetting);
      if (field == FieldType::FriendHome) {
        // These modes do not open in a friend's home, and returning here skips the animation as
        // well. The touch above has already been reported for "Voyage_Main".
        if (UIMode == "Inventory" || UIMode == "RoomEdit" || UIMode == "Voyage_Main") return;
        world::BeginMode(UIMode == "Market" ? "Market_Friend" : UIMode);
      } else {
        world::BeginMode(UIMode);
      }
      break;
    case eActionType::UI_EndMode: world::EndMode(UIMode); break;
    case eActionType::UI_ShowWindow: world::ShowWindow(UIWindowType, true); break;
    case eActionType::UI_HideWindow: world::ShowWindow(UIWindowType, false); break;
    // The action's numeric value travels with the request, which tells this exit apart from
    // GoAssociation.
    case eActionType::GoHome: world::LeaveSpace(static_cast<int32_t>(ActionType)); return;
    case eActionType::ShowLuckyBox:
      world::SetLuckyBoxGroup(LuckyBoxGroupId);
      world::BeginMode("LuckyBox_Main");
      return;
    case eActionType::PetTaming:
      if (handler) handler->PlayAnimation("search_down", ePlayType::Normal);
      world::AskTamingWindow();
      if (handler) handler->OnArrival();
      return;
    case eActionType::GoAssociation:
      // The guild square opens from level 10. At level 9 the player is refused, at level 10
      // without a guild the message leads on to joining one, and with a guild the space is left.
      if (ClientData::MyLevel() > 9 && ClientData::IsMyGuildJoined()) {
        world::LeaveSpace(static_cast<int32_t>(ActionType));
      } else if (ClientData::MyLevel() > 9) {
        world::ShowMessage(eQmSpotMessage::DontHaveGuild, [] { world::AskGuildJoin(); });
      } else {
        world::ShowMessage(eQmSpotMessage::GuildPermissionDenied, nullptr);
      }
      return;
    case eActionType::TargetToAttach:
    case eActionType::RoomOut_Host:
    case eActionType::RoomOut_Guest:
    case eActionType::RoomOut_Npc:
      DoAttach(handler, ePlayType::AutoSetting);
      return;
  }
  // The four UI types end with the spot's animation.
  if (handler) PlayStartAnimation(*handler);
}

void QmFieldActionCtrl::DoAnimation(const std::shared_ptr<IQmSpotCharacter>& handler) {
  if (handler) PlayStartAnimation(*handler);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject);
}

void QmFieldActionCtrl::CallResultFunc(std::shared_ptr<CDFieldObject> record) {
  // The callback is taken out and the member cleared before the call, so it runs at most once and
  // may itself store a new one. The explicit null is needed because a moved-from std::function has
  // an unspecified value.
  DoActionResultFunc func = std::move(m_ResultFunc);
  m_ResultFunc = nullptr;
  if (func) func(std::move(record));
}

bool QmFieldActionCtrl::IsAttachImmediate(const std::shared_ptr<IQmSpotCharacter>&) { return true; }

void QmFieldActionCtrl::DoAttach(const std::shared_ptr<IQmSpotCharacter>& handler, ePlayType playType) {
  if (!handler || !handler->Body()) return;
  // A taken spot is never handed over: the newcomer gets only the animation, and so does the
  // occupant when it asks again.
  if (AttachedHandler()) {
    handler->PlayNoMoveAnimation();
    return;
  }
  // On false nothing is attached in this call; the shared override has then sent a check-in
  // instead.
  if (IsAttachImmediate(handler)) DoAttachAction(handler, playType);
}

// ---- Sorting

void QmFieldActionCtrl::SetSpriteDepth(const std::string& sortingLayerName, int32_t& depth) {
  mSortingLayerName = sortingLayerName;
  SortingOrder = depth;
  std::shared_ptr<IQmSpotCharacter> handler = AttachedHandler();
  if (QmFieldDepthTrigger* body = handler ? handler->Body() : nullptr) {
    body->SetSpriteDepth(sortingLayerName, depth);
  } else {
    // An empty spot still uses up one sorting order: entered with 7, it keeps 7 and leaves 8 for
    // whatever is sorted next. With a character present, the running depth goes to its body
    // instead.
    ++depth;
  }
}

void QmFieldActionCtrl::SetSpriteZPos(const std::string& sortingLayerName, int32_t depth, rt::Vector3& zPos) {
  mSortingLayerName = sortingLayerName;
  SortingOrder = depth;
  std::shared_ptr<IQmSpotCharacter> handler = AttachedHandler();
  // Here depth is passed by value and does not advance, and an empty spot leaves zPos as it was.
  if (QmFieldDepthTrigger* body = handler ? handler->Body() : nullptr) body->SetSpriteZPos(sortingLayerName, depth, zPos);
}

// ---- Shared spots

void QmFieldSharedActionCtrl::Awake() {
  // The base part runs first, so even a spot that loses its index below has its owner set.
  QmFieldActionCtrl::Awake();
  auto& dic = IndexToObjectDic();
  auto it = dic.find(Index);
  // An entry whose spot is gone does not block the index and is overwritten.
  if (it != dic.end() && it->second && it->second.Get() != this) {
    SetEnabled(false);  // the index is taken
    return;
  }
  dic[Index] = this;
}

void QmFieldSharedActionCtrl::OnDestroy() {
  auto& dic = IndexToObjectDic();
  // A disabled duplicate has the same Index, so the entry is erased only if it belongs to this
  // spot. This must precede a new spot waking with that index.
  if (auto it = dic.find(Index); it != dic.end() && it->second.Get() == this) dic.erase(it);
  QmFieldActionCtrl::OnDestroy();
}

QmFieldSharedActionCtrl* QmFieldSharedActionCtrl::GetActionCtrl(int32_t index) {
  auto& dic = IndexToObjectDic();
  auto it = dic.find(index);
  // Null covers both an index never registered and an entry whose spot no longer exists.
  return it == dic.end() ? nullptr : it->second.Get();
}

bool QmFieldSharedActionCtrl::IsAttachImmediate(const std::shared_ptr<IQmSpotCharacter>& handler) {
  const FieldType field = QmSpotWorld::ShownField();
  // Other characters, and any character outside the square and the guild space, attach at once.
  // The player's own character there stands and checks in with this spot's Index.
  if (!handler || !handler->IsMyCharacter() || (field != FieldType::Square && field != FieldType::Association))
    return true;
  QmSpotWorld::SendCheckIn(Index);
  handler->PlayAnimation(kStand, ePlayType::AutoSetting);
  return false;
}
