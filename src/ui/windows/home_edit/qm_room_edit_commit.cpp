// The commit of a home edit: the misplaced-object check, one field-edit request built from the
// difference between the working copies and the saved state, its step and its answer.

#include <map>
#include <set>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/base/format.h"
#include "gamedata/items/item_enums.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_list.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/item_data.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemPlaceType;
using namespace home_edit;

namespace {

// Passed to SetRandomSummonNPCAction once a live edit has been applied.
constexpr int kSummonActionFurniture = 1;  // Type_SummonNpcActionType::FURNITURE

// The unique items sold in the committed edit that the field edit cannot carry (they were
// never placed on the server); they go in a sale of their own once the edit is saved.
std::vector<int64_t>& PendingUniqueSales() {
  // Static storage because the answer handler that reads the list has no edit bar to hand.
  // OnEdit_Complete_Orvik replaces the whole list just before its request; OnRes_FieldEdit_Orvik
  // then empties it, by clearing on failure or by taking the keys on success.
  static std::vector<int64_t> keys;
  return keys;
}

// The saved field the view goes back to.
std::shared_ptr<CDField> SavedField() {
  // Null when there is no user or no home yet; RebuildSavedField then leaves the view as it is.
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home->CurrentField() : nullptr;
}

// Draws the room again from the user's own field rather than from the working copies, so after a
// successful answer it has to run once the user data is updated. Only that success path passes
// true for dynamicFirstSet.
void RebuildSavedField(bool dynamicFirstSet) {
  if (ObjectManager* registry = ObjectManager::instance())
    if (auto field = SavedField()) registry->SettingRoom(field, false, dynamicFirstSet, false);
}

void EndEditOfRegistry() {
  if (ObjectManager* registry = ObjectManager::instance()) registry->AllEditComplete();
  if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) skins->HideAllSlots();
}

// Settles one entry against the objects new in this edit: a saved object needs no client key,
// and a parent that is saved is named by its server key.
void Settle(UserFieldObjectEx& entry, const std::set<int64_t>& newKeys, const CDField& field) {
  // Needs the whole set of new keys. Say new object 11 stands on new object 12: 12 is in newKeys,
  // so the entry keeps clientParentKey 12. If 12 is a saved object with server key 900, parentId
  // becomes 900 and clientParentKey becomes 0. A parent the field cannot find leaves the entry
  // untouched.
  if (entry.fieldObject && entry.fieldObject->id > 0) entry.clientKey = 0;
  if (entry.clientParentKey > 0 && !newKeys.contains(entry.clientParentKey)) {
    if (auto parent = field.GetFieldObjectByClientKey(entry.clientParentKey)) {
      if (entry.fieldObject) entry.fieldObject->parentId = parent->FieldObject_UniqueKey;
      entry.clientParentKey = 0;
    }
  }
}

proto::Obj<UserFieldObjectEx> ToEntry(const CDFieldObject& object) {
  // The inner fieldObject is created before ApplyToVO, which gets the entry by reference, and both
  // Settle and the request read the server id and parent from it.
  auto entry = std::make_shared<UserFieldObjectEx>();
  entry->fieldObject = std::make_shared<UserFieldObject>();
  object.ApplyToVO(*entry);
  return entry;
}

// A template because the skin manager's lists are read through the same member names whatever
// their packet type. An empty list gives nullopt, so the request field stays unset instead of
// carrying an empty list.
template <class Packet>
proto::List<proto::Obj<ZoneSkinInfo>> SkinInfos(const std::vector<Packet>& moves) {
  if (moves.empty()) return std::nullopt;
  std::vector<proto::Obj<ZoneSkinInfo>> list;
  for (const Packet& move : moves) {
    auto info = std::make_shared<ZoneSkinInfo>();
    info->zoneSeq = move.SkinItem_ZoneUniqueKey;
    info->type = static_cast<Quenmar::GameData::Type_ItemPlaceSkinType>(move.SkinType);
    info->skinItemId = move.Item_ID;
    list.push_back(info);
  }
  return list;
}

void AddCount(proto::Map<int32_t, int32_t>& map, int32_t itemId, int32_t count) {
  // The map is optional and is created on first use. Repeated calls for one item add up: counts of
  // 2 and then 1 for the same id leave 3.
  if (!map) map.emplace();
  (*map)[itemId] += count;
}

// The differences of the working copies, taken once for either branch.
struct EditDifference {
  CDEditModeInventory::ItemCountMap stackItems, sellStackItems;
  CDEditModeInventory::UniqClientKeyMap newUniq, removeUniq, sellUniq;
  FieldObjectDicT added, removed, sold, modified;
  bool changed = false;
};

EditDifference TakeDifference(CDEditMode& edit) {
  EditDifference d;
  // Each query runs in a statement of its own, since the calls also fill the maps. Joined directly
  // with || the later ones would be skipped as soon as one reported a change, and their
  // differences would be lost.
  const bool inventory = edit.EditInventory->GetEditMode_ModifiedInfo(d.stackItems, d.newUniq, d.removeUniq,
                                                                       d.sellStackItems, d.sellUniq);
  const bool field = edit.EditField->GetEditMode_ModifiedInfo(d.added, d.removed, d.sold, d.modified);
  const bool skins = edit.EditField->GetEditMode_SkinItem_ModifiedInfo();
  d.changed = inventory || field || skins;
  return d;
}

// A put-away object of an item that was also sold from the inventory more than once is the
// sold one: the object is sold and the stack sale drops by one.
void MoveStoredSalesToSold(EditDifference& d) {
  // Keys are noted first and moved afterwards, because removing from d.removed while iterating
  // over it would disturb the loop. Example: the stack sale of an item is 2 and two of its objects
  // were put away. The first object is noted and the count drops to 1; the second then fails the
  // >= 2 test and stays a stored object.
  std::vector<int64_t> noted;
  for (const auto& [key, object] : d.removed) {
    auto it = d.sellStackItems.find(object->Item_ID);
    if (it != d.sellStackItems.end() && it->second >= 2) {
      noted.push_back(key);
      --it->second;
    }
  }
  for (int64_t key : noted) {
    std::shared_ptr<CDFieldObject> object;
    if (d.removed.Remove(key, object)) d.sold.Set(key, object);
  }
}

}  // namespace

void home_edit::LeaveEditForSavedField() {
  // The placement edit is closed and the slots hidden before the room is set up again from the
  // saved field.
  EndEditOfRegistry();
  RebuildSavedField(false);
}

// ---- The check step

rt::Routine QmUIWindowRoomBottomEdit::OnEdit_Complete(rt::Ref<QmUIWindowRoomBottomEdit> self) {
  ObjectManager* registry = ObjectManager::instance();
  if (!self || !registry) co_return;
  // While an object is still attached the commit does not start: the routine waits one frame and
  // ends with no message, leaving the edit open.
  if (registry->attachObject()) {
    rt::NextFrame next;
    co_await next;
    co_return;
  }
  int32_t misplaced = 0;
  rt::Ref<QmPlacementObject> last;
  for (QmPlacementObject* object : registry->furnitures()) {
    if (registry->CheckPositionCorrect(object, QmObjectType::FURNITURE)) continue;
    const Quenmar::GameData::DBC_ItemData* row = object->dbcItemData();
    if (!row) continue;
    // Only movable furniture and produce other than the collect type count as misplaced. An object
    // of another kind that fails the position check, or one without an item row, does not hold up
    // the commit.
    const bool furniture = row->IsMove() && row->PlaceType == Type_ItemPlaceType::FUNITURETYPE;
    const bool produce = row->PlaceType == Type_ItemPlaceType::PRODUCETYPE && row->FarmType != Type_FarmType::COLLECTTYPE;
    if (furniture || produce) {
      ++misplaced;
      last = object;
    }
  }
  bool commit = true;
  if (misplaced > 0) {
    QmUtil::Fabric_KeyValue("CheckPositionCorrect", std::to_string(misplaced));
    QmUtil::Fabric_Exception("ObjectManager.CheckPositionCorrect", "FIELD_EDIT", 2);
    std::shared_ptr<QmMsgBox> box = ShowMessage(kRoom_Edit_Pos_Failed_Deco, {}, {std::to_string(misplaced)});
    // Polls once a frame until the box is closed or refused. Only an OkYes answer lets the commit
    // go on; if no box could be shown, commit becomes false.
    while (box && !box->IsClosed() && !box->IsRefused()) {
      rt::WaitForEndOfFrame endOfFrame;
      co_await endOfFrame;
    }
    commit = box && box->Answer() == QmMsgBoxAnswer::OkYes;
  }
  // The wait may have lasted many frames, so the bar behind the reference is tested again before
  // use. The same goes for last below, whose object may be gone by then.
  if (!self) co_return;
  if (!commit) {
    // The player chose to go back: the panels are set up again, and the last misplaced object
    // found is put in edit mode with the camera on it.
    self->InitEditPanels();
    if (last) {
      last->EditModeOn();
      if (CameraCtrl* camera = CameraCtrl::instance()) camera->FocusTarget(last->GetGameObject()->GetTransform());
    }
    co_return;
  }
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    self->OnEdit_Complete_Orvik();
  else if (QmNetwork::Kind == eQmNetworkKind::Client)
    self->OnEdit_Complete_Client();
}

bool QmUIWindowRoomBottomEdit::CheckInvalidDeco(const std::vector<std::shared_ptr<CDFieldObject>>& objects) const {
  bool negative = false;
  for (const auto& object : objects) {
    const Quenmar::GameData::DBC_ItemData* row = object->ItemData();
    if (row && row->DecoPoint() < 0) negative = true;
  }
  const CDEditMode* edit = CDEditMode::Get();
  // Both conditions must hold to refuse. Adding an item worth -5 while the working profile shows
  // 20 passes, and so does a profile at -3 when no added item is negative. Without a working
  // profile the check passes.
  if (negative && edit->EditProfile && edit->EditProfile->DisplayDecoPoint() < 0) {
    ShowMessage(kRoom_Edit_Finish_Failed);
    return false;
  }
  return true;
}

// The way out when the live commit cannot go on: it leaves the mode, shows the saved field again,
// logs the stage reached, tells the player, and lets go of the hold and the flag so that a later
// edit can be committed.
void QmUIWindowRoomBottomEdit::AbandonCommit(const std::string& stage) {
  QmUIMode::End(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
  LeaveEditForSavedField();
  QmUtil::Fabric_Exception(rt::Format("QmUIWindowRoomBottomEdit.OnEdit_Complete_Orvik [ step = {0} ]", {stage}));
  ShowMessage(kRoom_Edit_Finish_Failed_Revert);
  RoomEditCommitHold().Release();
  IsDoing_OnEditComplete = false;
  UseCollectAll = false;
}

// ---- The live request

bool QmUIWindowRoomBottomEdit::OnEdit_Complete_Orvik() {
  FieldWorldSeam().Get().SetSummonNPCActive(true, true);
  // A second call while a commit is under way returns here, so no second request is built and the
  // hold is not raised again. Each path that ends the commit must therefore reset this flag and
  // release the hold; on the sent path _Room_Edit_Orvik_Finish does both.
  if (IsDoing_OnEditComplete) return true;
  IsDoing_OnEditComplete = true;
  RoomEditCommitHold() = QmUiServices::RaisePacketWait(eQmLock::_Room_Edit);

  std::string stage = "Start";
  CDEditMode* edit = CDEditMode::Get();
  if (!edit->EditInventory || !edit->EditField) {
    AbandonCommit(stage);
    return true;
  }
  EditDifference d = TakeDifference(*edit);
  stage = "Difference";
  // With nothing changed no request goes out. The mode ends here directly, and false tells the
  // caller that nothing was sent.
  if (!d.changed) {
    QmUIMode::End(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
    LeaveEditForSavedField();
    RoomEditCommitHold().Release();
    IsDoing_OnEditComplete = false;
    return false;
  }
  auto req = std::make_shared<FieldEditReq>();
  // The member and req share one object, so what is filled in below is visible through both.
  RequestFieldEdit_Orvik = req;
  req->fieldSeq = edit->EditField->Field_UniqueKey;
  req->deployNewFieldObjects.emplace();

  std::vector<std::shared_ptr<CDFieldObject>> added;
  for (const auto& [key, object] : d.added) added.push_back(object);
  if (!CheckInvalidDeco(added)) {
    // A refused edit stays in room edit mode: the placement edit is closed and the toggle switched
    // off, but the saved field is not rebuilt, so the working copies remain for the player to
    // correct.
    RoomEditCommitHold().Release();
    EndEditOfRegistry();
    if (Button_Toggle) Button_Toggle->Set(false, false);
    IsDoing_OnEditComplete = false;
    return false;
  }
  stage = "NewObjects";
  std::set<int64_t> newKeys;
  for (const auto& [key, object] : d.added) {
    req->deployNewFieldObjects->push_back(ToEntry(*object));
    newKeys.insert(object->FieldObject_ClientKey);
  }
  // A second pass, because newKeys is complete only after the first. Settling inside the first
  // loop would treat a new parent listed after its child as a saved one and replace its client key
  // with a server key it does not have yet.
  for (auto& entry : *req->deployNewFieldObjects) Settle(*entry, newKeys, *edit->EditField);

  stage = "Stored";
  // Must run before the stored and sold lists are filled, since it moves objects from one to the
  // other and lowers the stack counts read further down.
  MoveStoredSalesToSold(d);
  req->storeFieldObjectIds.emplace();
  for (const auto& [key, object] : d.removed) req->storeFieldObjectIds->push_back(object->FieldObject_UniqueKey);

  stage = "Moved";
  req->moveFieldObjects.emplace();
  for (const auto& [key, object] : d.modified) {
    auto entry = ToEntry(*object);
    Settle(*entry, newKeys, *edit->EditField);
    req->moveFieldObjects->push_back(entry);
  }

  stage = "Sold";
  req->sellFieldObjectIds.emplace();
  req->sellInventoryStackItems.emplace();
  std::vector<int64_t> uniqueSales;
  for (const auto& [key, object] : d.sold) {
    // An object with a server key is sold by that key. One without was placed and sold within this
    // same edit, so it is sold as the inventory item it came from: by count if it has no unique
    // key, otherwise through the separate unique sale.
    if (object->FieldObject_UniqueKey > 0)
      req->sellFieldObjectIds->push_back(object->FieldObject_UniqueKey);
    else if (object->Item_UniqueKey == 0)
      AddCount(req->sellInventoryStackItems, object->Item_ID, 1);
    else
      uniqueSales.push_back(object->Item_UniqueKey);
  }
  for (const auto& [key, unique] : d.sellUniq)
    if (unique && unique->Item_UniqueKey > 0) uniqueSales.push_back(unique->Item_UniqueKey);
  for (const auto& [itemId, count] : d.sellStackItems)
    if (count > 0) AddCount(req->sellInventoryStackItems, itemId, count);

  stage = "Skins";
  if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) {
    // Called before the lists are read. They are copied into the request and then cleared, so the
    // next commit does not send the same skin changes again.
    skins->ConfirmSkinEdit();
    for (const auto& sale : skins->GetInvenToSellList()) AddCount(req->sellInventoryStackItems, sale.Item_ID, sale.Count);
    req->changeSkin = SkinInfos(skins->GetInvenToZoneList());
    req->storeSkin = SkinInfos(skins->GetZoneToInvenList());
    req->sellSkin = SkinInfos(skins->GetZoneToSellList());
    skins->GetInvenToZoneList().clear();
    skins->GetZoneToInvenList().clear();
    skins->GetZoneToSellList().clear();
    skins->GetInvenToSellList().clear();
  }
  stage = "Clear";
  focusedItemClientKey_ = 0;
  EndEditOfRegistry();
  PendingUniqueSales() = std::move(uniqueSales);
  // If the step cannot be started, nobody else would release the hold or reset the flag, so the
  // commit is abandoned here.
  if (!QmRequest::Request("_Room_Edit_Orvik", _Room_Edit_Orvik(req))) {
    AbandonCommit(stage);
    return true;
  }
  return true;
}

rt::Routine QmUIWindowRoomBottomEdit::_Room_Edit_Orvik(std::shared_ptr<FieldEditReq> req) {
  // This step's own hold lives in its frame: it goes with the step whatever ends it.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Room_Edit);
  // Without a network object no request is sent, but the step still leaves the mode and asks for
  // the finish step, which frees the bar's hold and flag.
  QmNetwork* network = QmNetwork::Get();
  if (network) {
    QmOrvikEvent<FieldEditRes, EventArgs> handler = [](Ref_CmdResult code, FieldEditRes& res, const EventArgs&,
                                                       const Res_OrvikSubInfo*) { return OnRes_FieldEdit_Orvik(code, res); };
    rt::RoutineHandle sent = network->RequestOrvik<FieldEditRes>(req, std::move(handler), QmRequest::StandardOptions());
    // The answer handler does the applying or the reverting; what follows runs after either
    // result, so a failed edit leaves the mode as well.
    co_await sent;
  }
  QmUIMode::End(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
  QmRequest::Request("_Room_Edit_Orvik_Finish", _Room_Edit_Orvik_Finish());
  rt::NextFrame next;
  co_await next;
}

rt::Routine QmUIWindowRoomBottomEdit::_Room_Edit_Orvik_Finish() {
  // Releases the hold raised by OnEdit_Complete_Orvik, which is separate from the one in the
  // request step's frame. The bar is looked up anew because it may be gone by now.
  RoomEditCommitHold().Release();
  IsDoing_OnEditComplete = false;
  if (QmUIWindowRoomBottomEdit* bar = Current()) bar->UseCollectAll = false;
  co_return;
}

eCommonResponse QmUIWindowRoomBottomEdit::OnRes_FieldEdit_Orvik(Ref_CmdResult code, FieldEditRes& res) {
  CDUser* user = ClientData::MyUser();
  if (code != Ref_CmdResult::SUCCESS || !user) {
    // A failed edit must not be followed by its unique sale, so the keys are dropped before the
    // view returns to the saved field.
    PendingUniqueSales().clear();
    RebuildSavedField(false);
    rt::Debug::LogError("QmUIWindowRoomBottomEdit.OnRes_FieldEdit_Orvik: " + std::to_string(static_cast<int32_t>(code)));
    return eCommonResponse::NextExecute;
  }
  // The counters that grow are held until the answer is applied, then count up.
  std::shared_ptr<UserMoney> change = res.money && user->Profile ? user->Profile->GetAdjustValue(*res.money) : nullptr;
  CDHudDisplay::SettingBegin(change ? *change : UserMoney{}, true);
  // The flag is raised only around the updates made from this answer and must be lowered again
  // before the function returns.
  QmRequest::Set_m_isAddInventoryEditMode(true);
  user->UpdateByFieldEdit(res);
  user->UpdateRoomDeconInfo();
  CDRoomList::Get()->OwnedRoomsChanged();
  QmRequest::Set_m_isAddInventoryEditMode(false);
  CDHudDisplay::SettingEnd();
  // Comes after UpdateByFieldEdit, because the rebuild reads the user's current field and would
  // otherwise draw the room as it was before the edit.
  RebuildSavedField(true);
  FieldWorldSeam().Get().SetRandomSummonNPCAction(kSummonActionFurniture, 0.5f);
  // The unique items sold off the field go out as a sale of their own; the server prices it.
  if (std::vector<int64_t> keys = std::exchange(PendingUniqueSales(), {}); !keys.empty()) {
    // The exchange has already emptied the shared list, so the same keys cannot be sent twice.
    auto sale = std::make_shared<SellItemReq>();
    sale->sellUniqItems = std::move(keys);
    sale->sellStackItems.emplace();
    QmRequest::Request("_Room_Edit_SellUnique", _Room_Edit_SellUnique(sale));
  }
  return eCommonResponse::PassThrough;
}

rt::Routine QmUIWindowRoomBottomEdit::_Room_Edit_SellUnique(std::shared_ptr<SellItemReq> req) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Room_Edit);
  QmNetwork* network = QmNetwork::Get();
  if (!network) co_return;
  QmOrvikEvent<SellItemRes, EventArgs> handler = [](Ref_CmdResult code, SellItemRes& res, const EventArgs&,
                                                    const Res_OrvikSubInfo*) {
    CDUser* user = ClientData::MyUser();
    // On failure the inventory and money stay as they are. On success only the keys named in the
    // answer are removed, not those that were asked for.
    if (code != Ref_CmdResult::SUCCESS || !user) return eCommonResponse::NextExecute;
    if (user->Profile && res.money) user->Profile->SetByDB(res.money.get());
    if (user->Inventory && res.sellUniqItems)
      for (int64_t key : *res.sellUniqItems) user->Inventory->RemoveUniqItemByUniqueKey(key);
    return eCommonResponse::PassThrough;
  };
  rt::RoutineHandle sent = network->RequestOrvik<SellItemRes>(req, std::move(handler), QmRequest::StandardOptions());
  co_await sent;
}

// ---- The local request

bool QmUIWindowRoomBottomEdit::OnEdit_Complete_Client() {
  CDEditMode* edit = CDEditMode::Get();
  // Unlike the live branch, the early returns here only report false; they leave the mode and the
  // placement edit untouched.
  if (!edit->EditInventory || !edit->EditField) return false;
  EditDifference d = TakeDifference(*edit);
  if (!d.changed) return false;
  std::vector<std::shared_ptr<CDFieldObject>> added;
  for (const auto& [key, object] : d.added) added.push_back(object);
  if (!CheckInvalidDeco(added)) return false;

  auto command = std::make_shared<REQ_FIELD_EDIT>();
  command->FieldUniqueKey = edit->EditField->Field_UniqueKey;
  // Lists the client and server key of every object in the working field, changed or not, so that
  // the packets below can refer to objects by either key.
  for (const auto& [key, object] : edit->EditField->FieldObjectDic) {
    auto pair = std::make_shared<QmPacketFieldObjectKeyPair>();
    pair->FieldObject_ClientKey = object->FieldObject_ClientKey;
    pair->FieldObject_UniqueKey = object->FieldObject_UniqueKey;
    command->FieldObjectKeyPairs.push_back(pair);
  }
  for (const auto& [key, object] : d.added) {
    auto packet = std::make_shared<QmPacketInvenToFieldObject>();
    packet->Item_UniqueKey = object->Item_UniqueKey;
    packet->Item_ID = object->Item_ID;
    packet->FieldObject_ClientKey = object->FieldObject_ClientKey;
    // New objects name their parent by client key, as the parent may itself be new and have no
    // server key. Moved objects further down carry both parent keys.
    packet->Parent_ClientKey = object->Parent_ClientKey;
    packet->Zone_UniqueKey = object->Zone_UniqueKey;
    packet->isFlip = object->isFlip;
    packet->baseTileCoord_X = object->baseTileCoord_X;
    packet->baseTileCoord_Y = object->baseTileCoord_Y;
    command->InvenToFieldObjects.push_back(packet);
  }
  for (const auto& [key, object] : d.removed) {
    auto packet = std::make_shared<QmPacketFieldObjectToInven>();
    packet->FieldObject_ClientKey = object->FieldObject_ClientKey;
    packet->FieldObject_UniqueKey = object->FieldObject_UniqueKey;
    packet->Item_ID = object->Item_ID;
    command->FieldObjectToInvens.push_back(packet);
  }
  for (const auto& [key, object] : d.modified) {
    auto packet = std::make_shared<QmPacketFieldObjectMove>();
    packet->FieldObject_UniqueKey = object->FieldObject_UniqueKey;
    packet->Item_ID = object->Item_ID;
    packet->Parent_UniqueKey = object->Parent_UniqueKey;
    packet->isFlip = object->isFlip;
    packet->baseTileCoord_X = object->baseTileCoord_X;
    packet->baseTileCoord_Y = object->baseTileCoord_Y;
    packet->Zone_UniqueKey = object->Zone_UniqueKey;
    packet->FieldObject_ClientKey = object->FieldObject_ClientKey;
    packet->Parent_ClientKey = object->Parent_ClientKey;
    command->FieldObjectMoves.push_back(packet);
  }
  // Gathers stack sales from the inventory, from sold objects that have neither key, and from
  // skins, so each item ends up in one packet. Counts of 3, 1 and 2 for one item become a single
  // packet of 6.
  std::map<int32_t, int32_t> stackSales(d.sellStackItems.begin(), d.sellStackItems.end());
  for (const auto& [key, object] : d.sold) {
    if (object->FieldObject_UniqueKey > 0) {
      auto packet = std::make_shared<QmPacketFieldObjectSell>();
      packet->FieldObject_UniqueKey = object->FieldObject_UniqueKey;
      packet->Item_ID = object->Item_ID;
      command->FieldObjectSells.push_back(packet);
    } else if (object->Item_UniqueKey > 0) {
      auto packet = std::make_shared<QmPacketInvenUniqItemSell>();
      packet->Item_UniqueKey = object->Item_UniqueKey;
      packet->Item_ID = object->Item_ID;
      command->InvenUniqItemSells.push_back(packet);
    } else {
      ++stackSales[object->Item_ID];
    }
  }
  if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) {
    skins->ConfirmSkinEdit();
    for (const auto& sale : skins->GetInvenToSellList()) stackSales[sale.Item_ID] += sale.Count;
    auto copySkins = [](const auto& moves, auto& out) {
      using Packet = typename std::decay_t<decltype(out)>::value_type::element_type;
      // Packet is the type the target list's shared pointers hold, so one lambda serves all three
      // skin lists although their packet types differ.
      for (const auto& move : moves) {
        auto packet = std::make_shared<Packet>();
        packet->SkinItem_ZoneUniqueKey = move.SkinItem_ZoneUniqueKey;
        packet->Item_ID = move.Item_ID;
        packet->SkinType = static_cast<Quenmar::GameData::Type_ItemPlaceSkinType>(move.SkinType);
        packet->ClientKey = move.ClientKey;
        packet->ItemPrice = move.ItemPrice;
        out.push_back(packet);
      }
    };
    copySkins(skins->GetInvenToZoneList(), command->InvenToZoneSkinItems);
    copySkins(skins->GetZoneToInvenList(), command->ZoneToInvenSkinItems);
    copySkins(skins->GetZoneToSellList(), command->ZoneToSellSkinItems);
    skins->GetInvenToZoneList().clear();
    skins->GetZoneToInvenList().clear();
    skins->GetZoneToSellList().clear();
    skins->GetInvenToSellList().clear();
  }
  for (const auto& [itemId, count] : stackSales) {
    // Entries with no positive count are left out of the command.
    if (count <= 0) continue;
    auto packet = std::make_shared<QmPacketInvenStackItemSell>();
    packet->Item_ID = itemId;
    packet->Item_Count = count;
    command->InvenStackItemSells.push_back(packet);
  }
  focusedItemClientKey_ = 0;
  QmRequest::Request("_Room_Edit_Client", _Room_Edit_Client(command));
  // The command holds its own copies of the values by now, so closing the placement edit does not
  // alter it.
  EndEditOfRegistry();
  return true;
}

rt::Routine QmUIWindowRoomBottomEdit::_Room_Edit_Client(std::shared_ptr<REQ_FIELD_EDIT> command) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Room_Edit);
  // The local sender ends every command (a result or a failure), so this wait always ends.
  rt::RoutineHandle sent = QmSendLocalCommand(command);
  co_await sent;
  // Released by hand so that the wait is over before the mode ends, rather than at the end of the
  // routine.
  hold.Release();
  QmUIMode::End(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
}
