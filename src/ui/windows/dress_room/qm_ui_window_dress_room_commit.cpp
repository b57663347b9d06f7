// The dress room's sales while dressing, the one change-equipment request and its answer, the
// rollback, and the questions asked when the player leaves a scene, closes or goes to the dye
// window with pending changes.

#include <algorithm>

#include "runtime/ui/widgets/ui_widget.h"
#include "foundation/task/qm_task_group.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "characters/handler/qm_object_handler.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_sub_state_handler.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "characters/qm_characters.h"
#include "runtime/engine/input/input.h"

using namespace Quenmar::GameData;

namespace {

using eEquip = QmDBChar::eEquip;
// MakeCharChangeEquipReq compares exactly these slots, in this order, so a change in a slot
// missing from the list would never reach the Orvik request.
constexpr eEquip kWornSlots[] = {eEquip::Hair,       eEquip::Eye,        eEquip::Clothes,   eEquip::Accessory1,
                                 eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};
constexpr const char* kCommitStep = "QmUIWindowDressRoom._CharPreviewItemEquip";

CDUser* User() { return ClientData::MyUser(); }

// An empty slot reads as key 0. The change request and its answer rely on this: 0 as the old id
// means nothing was worn, and 0 as the new id means nothing is put on.
int64_t KeyIn(const CDChar& look, eEquip slot) {
  std::shared_ptr<CDEquipItem> item = look.GetSkinEquipItem(slot);
  return item ? item->Item_UniqueKey : 0;
}

// Accessories are numbered from 1, so Accessory1 gives 1 and Accessory4 gives 4, while hair, eyes
// and clothes give 0. The subtraction needs the four accessory values of eEquip to stay
// consecutive.
int32_t NewSlotOf(eEquip slot) {
  return slot >= eEquip::Accessory1 && slot <= eEquip::Accessory4
             ? static_cast<int32_t>(slot) - static_cast<int32_t>(eEquip::Accessory1) + 1
             : 0;
}

// Cancel and a plain refusal both give false, so callers that treat the two differently test for
// Cancel first.
bool Yes(QmMsgBoxAnswer answer) { return answer == QmMsgBoxAnswer::OkYes; }

}  // namespace

// ---- Selling while dressing

bool QmUIWindowDressRoom::Click_InfoItem_Sell(int64_t uniqueKey) {
  // The key decides whether a sale can be offered at all: the item must be in the live inventory,
  // have a data row, and have a sell price type that exists in the price table. The sale itself
  // happens later, in AddItemSell, when the sale window calls back, and that works on
  // m_CurrentUniqItem.
  CDUser* user = User();
  CDInventoryUniqItemPtr item = user && user->Inventory ? user->Inventory->GetUniqItemByUniqueKey(uniqueKey) : nullptr;
  const DBC_ItemData* row = item ? item->ItemData() : nullptr;
  if (!row || !DBC_PriceType::GetData(row->SellPriceType, false)) return false;
  const int32_t itemId = m_CurrentUniqItem ? m_CurrentUniqItem->Item_ID() : item->Item_ID();
  DressRoomNeighboursSeam()->ShowItemSellWindow(itemId, 1, [this] { return AddItemSell(); });
  return true;
}

// Nothing is sent from here. The item joins SellItemList, which travels with the next
// change-equipment request, and its price is credited to the edit copy of the wallet, so RollBack
// can still undo both.
bool QmUIWindowDressRoom::AddItemSell() {
  CDEditModeCharacterEquip* edit = Edit();
  CDEditMode* mode = CDEditMode::Get();
  if (!m_CurrentUniqItem || !edit || !mode) return false;
  // Taking it off to sell it needs no storage slot.
  if (edit->IsEquipItem(*m_CurrentUniqItem)) EquipItemClear(m_CurrentUniqItem, false);
  SellItemList.push_back(m_CurrentUniqItem);
  UpdateDressItemList();
  if (const DBC_ItemData* row = m_CurrentUniqItem->ItemData(); row && mode->EditProfile) {
    // Hearts, cash and gold are credited to the copy. An item with another price type is still put
    // up for sale but adds nothing to the wallet shown.
    switch (row->SellPriceType) {
      case Ref_PriceType::HEART: mode->EditProfile->AddHeart(row->SellPriceValue()); break;
      case Ref_PriceType::CASH: mode->EditProfile->AddCashFree(row->SellPriceValue()); break;
      case Ref_PriceType::GOLD: mode->EditProfile->AddGold(row->SellPriceValue()); break;
      default: break;
    }
  }
  UpdateButtonState(true);
  if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) {
    mgr->ShowWindow(eQmWindowType::invenroty_popup_info, false);
    mgr->ShowWindow(eQmWindowType::invenroty_popup_sell, false);
  }
  return true;
}

// ---- The change-equipment request

std::shared_ptr<CharChangeEquipReq> QmUIWindowDressRoom::MakeCharChangeEquipReq(
    const CDChar& worn, const CDChar& edit, const std::vector<CDInventoryUniqItemPtr>& sells) {
  // Builds the difference between the two looks, one entry per slot whose key changed. Replacing
  // hair 10 by 12 gives old 10, new 12, slot 0. Moving item 5 from Accessory3 to Accessory1 gives
  // two entries: old 0, new 5, slot 1, and then old 5, new 0, slot 3.
  auto req = std::make_shared<CharChangeEquipReq>();
  // The change list is created even when no slot differs, so a request with sales alone carries an
  // empty list. The sale list below is left unset when there is nothing to sell.
  req->chagedEquipments.emplace();
  for (eEquip slot : kWornSlots) {
    const int64_t was = KeyIn(worn, slot), now = KeyIn(edit, slot);
    if (was == now) continue;
    auto change = std::make_shared<ChangingEquipmentInfo>();
    change->oldItemId = was;
    change->newItemId = now;
    change->newSlot = NewSlotOf(slot);
    req->chagedEquipments->push_back(change);
  }
  if (!sells.empty()) {
    req->sellDressroomItemIds.emplace();
    for (const CDInventoryUniqItemPtr& item : sells)
      if (item) req->sellDressroomItemIds->push_back(item->Item_UniqueKey);
  }
  return req;
}

void QmUIWindowDressRoom::OnCharPreviewItemEquip(QmUISubStateHandler* handler) {
  // Ignored while more than one finger is down. Otherwise the same button does different work by
  // scene, so callers that mean to save the dressing must call this while CurSceneType is still
  // DRESS_ROOM.
  if (rt::Input::TouchCount() > 1) return;
  switch (CurSceneType) {
    case DressRoomSceneType::DRESS_ROOM:
      QmRequest::Request(kCommitStep, _CharPreviewItemEquip(rt::Ref<QmUISubStateHandler>(handler)));
      break;
    case DressRoomSceneType::CHARACTER_EDIT:
      OnCharacterEditConfirm();
      break;
    // In the preset scene the button offers the next avatar expansion instead of saving. With
    // expansion id 4 it looks up row 5 for the default name, and it does nothing when there is no
    // next step.
    case DressRoomSceneType::AVATAR_PRESET: {
      CDAvatarPreset* presets = CDAvatarPreset::Get();
      QmNetGameData* data = QmNetGameData::Get();
      if (!presets || !data || !data->IsNextAvatarExpandData(presets->AvatarExpandId())) break;
      if (const DBC_AvatarInventoryExpandData* row = DBC_AvatarInventoryExpandData::GetData(presets->AvatarExpandId() + 1, false))
        DressRoomNeighboursSeam()->ShowSetAddAvatar(row->SlotDefaultName());
      break;
    }
  }
}

// Runs as a request step and reaches the window through Current() instead of this, looking it up
// again after the wait because the window may have changed or gone by then. The inner block limits
// the life of the packet-wait hold, so the hold has ended before the dye window opens or the
// sub-state is set.
rt::Routine QmUIWindowDressRoom::_CharPreviewItemEquip(rt::Ref<QmUISubStateHandler> handler) {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
    QmUIWindowDressRoom* window = Current();
    CDUser* user = User();
    CDEditMode* mode = CDEditMode::Get();
    if (window && user && user->Char && mode && mode->EditCharactrEquip) {
      if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
        // The live character is the old side and the edit copy the new side. The live one must
        // therefore stay untouched until the answer arrives, or the difference would come out
        // empty.
        std::shared_ptr<CharChangeEquipReq> req =
            MakeCharChangeEquipReq(*user->Char, *mode->EditCharactrEquip, window->SellItemList);
        rt::RoutineHandle sent;
        if (QmNetwork* network = QmNetwork::Get()) {
          QmOrvikEvent<CharChangeEquipRes, EventArgs> event = [](Ref_CmdResult code, CharChangeEquipRes& res,
                                                                const EventArgs&, const Res_OrvikSubInfo*) {
            return Res_CharPreviewItemEquip_Orvik(code, res);
          };
          sent = network->RequestOrvik<CharChangeEquipRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                     QmRequest::StandardOptions());
        }
        co_await sent;
      } else {
        // The local sender answers nothing: the wait ends with it and the state stays as it was.
        auto local = std::make_shared<Req_CharEquipChange>();
        // Unlike the Orvik request, this command lists the whole edited outfit by unique key, not
        // just the slots that changed. Sales are sent as a map from unique key to item id.
        for (const auto& [slot, worn] : mode->EditCharactrEquip->EquipItems)
          if (worn) local->charEquipChangeList.push_back(worn->Item_UniqueKey);
        for (const CDInventoryUniqItemPtr& item : window->SellItemList)
          if (item) local->sellUniqItems[item->Item_UniqueKey] = item->Item_ID();
        rt::RoutineHandle sent = QmSendLocalCommand(local);
        co_await sent;
      }
    }
  }
  // Lowered above on every path; the dye window and the sub-state follow whatever the answer.
  if (QmUIWindowDressRoom* window = Current(); window && window->IsMoveDyeWindow) {
    // The flag is set by OnClickOpenDye when the player chose to save first. It is cleared after
    // use so that a later ordinary save does not open the dye window again.
    window->OpenDyeUI();
    window->IsMoveDyeWindow = false;
  }
  // The handler is null when the save came from the dye question, as no scene layout follows
  // there. It is held as a Ref because it has to outlast the wait for the answer.
  if (QmUISubStateHandler* h = handler.Get()) h->OnSettingSubState();
}

eCommonResponse QmUIWindowDressRoom::Res_CharPreviewItemEquip_Orvik(Ref_CmdResult code, CharChangeEquipRes& res) {
  // On failure nothing is touched: the edited look, the sell list and the credited wallet copy
  // stay as they were, so the player can try again or roll back.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!user || !user->Profile || !user->Char || !user->Inventory) return eCommonResponse::PassThrough;
  if (res.decoInfo) {
    // Inside a room the new decoration info is stored as ServerDecoInfo; elsewhere it goes through
    // SetDecoPoint.
    if (FieldWorldSeam().Get().InRoom()) user->Profile->ServerDecoInfo = res.decoInfo;
    else user->Profile->SetDecoPoint(res.decoInfo);
  }
  user->Profile->SetByDB(res.money.get());

  QmHomeLifeReports::EquipChanges equipChanges;
  equipChanges.SetByDB(res);
  // Must be read before the equipment below changes, since the analytics report compares it with
  // the values read again at the end.
  const std::vector<BuffValueInfo> buffsBefore = QmUtil::GetPlayerBuffValueInfos(user->Char.get());

  const int32_t avatarId = user->Avatar ? user->Avatar->AvatarId : 0;
  // All old items come off before any new one goes on. Suppose key 5 moves from Accessory3 to
  // Accessory1 and the answer lists the Accessory1 entry first: a single pass would put it on and
  // then remove it again by its key.
  if (res.chagedEquipments) {
    for (const auto& change : *res.chagedEquipments) {
      if (!change || change->oldItemId == 0) continue;
      user->Char->RemoveEquipByUniqueKey(change->oldItemId);
      user->Inventory->SetUniqItemAvatarId(change->oldItemId, 0);
    }
    for (const auto& change : *res.chagedEquipments) {
      if (!change || change->newItemId == 0) continue;
      // The inventory item is tied to the current avatar here, just as the first pass set the id
      // of each removed item back to 0. An item in both passes ends with the avatar's id.
      user->Inventory->SetUniqItemAvatarId(change->newItemId, avatarId);
      CDInventoryUniqItemPtr item = user->Inventory->GetUniqItemByUniqueKey(change->newItemId);
      if (!item) continue;
      // The slot is written to the inventory item before CopyTo, so the copy is made from the
      // updated item. The character wears this separate CDEquipItem, not the inventory object.
      item->AccessorySlot = static_cast<Type_AccessorySlot>(change->newSlot);
      auto worn = std::make_shared<CDEquipItem>();
      item->CopyTo(*worn);
      user->Char->AddEquip(GetItemEquipType(*item), worn);
    }
  }
  QmUIWindowDressRoom* window = Current();
  // The sales are settled by this answer, so the pending list is emptied before AfterCommit
  // refreshes the item list.
  if (window) window->SellItemList.clear();
  if (res.sellDressroomItemIds) {
    CDEditMode* mode = CDEditMode::Get();
    // Sold items leave both the live inventory and the edit copy, which would otherwise go on
    // offering them. The slot counts are recalculated once, after all removals.
    for (int64_t key : *res.sellDressroomItemIds) {
      user->Inventory->RemoveUniqItemByUniqueKey(key);
      if (mode && mode->EditInventory) mode->EditInventory->RemoveUniqItemByUniqueKey(key);
    }
    user->Inventory->UpdateUniqueSlotCountInfo();
    if (mode && mode->EditInventory) mode->EditInventory->UpdateUniqueSlotCountInfo();
  }
  // Comes after the character, both inventories and the sell list are up to date, because it
  // refreshes the window from them.
  if (window) window->AfterCommit();
  QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
  // A dye window that is already showing has its own character object, so that one is rebuilt from
  // the changed look as well.
  if (QmUIWindowDyeMain* dye = QmUIWindowDyeMain::Current(); dye && dye->IsShowWindow() && dye->ObjectHandler)
    dye->ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(user->Char));
  user->LateUpdateInfo();

  const std::vector<BuffValueInfo> buffsAfter = QmUtil::GetPlayerBuffValueInfos(user->Char.get());
  // The report is skipped when there is no analytics manager. It is given pointers to local
  // objects, which are valid only during the call.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
    QmHomeLifeReports::BuffChanges buffChanges;
    buffChanges.SetModifiedInfo(buffsBefore, buffsAfter);
    QmHomeLifeReports::TPStashZone_EquipItemChanged(*analytics, &equipChanges, &buffChanges);
  }
  return eCommonResponse::PassThrough;
}

void QmUIWindowDressRoom::AfterCommit() {
  UpdateDressItemList();
  UpdateButtonState();
  DefaultBuffValue();
  EditEquipBuffValue();
}

// ---- Rolling back

void QmUIWindowDressRoom::RollBack() {
  // What is undone depends on the scene, so a caller that wants the dressing rolled back must set
  // DRESS_ROOM first. The tags and buttons are refreshed in every case.
  switch (CurSceneType) {
    case DressRoomSceneType::DRESS_ROOM: {
      RollBackCharacter();
      UpdateCharacterEquip();
      if (!SellItemList.empty()) {
        SellItemList.clear();
        // The credited sales go back with the wallet copy.
        CDEditMode* mode = CDEditMode::Get();
        CDUser* user = User();
        // The wallet copy is overwritten from the live profile instead of subtracting each sale.
        // After two sales of 50 gold, the copy loses the whole 100 in one step.
        if (mode && mode->EditProfile && user && user->Profile) mode->EditProfile->Init(*user->Profile);
      }
      UpdateDressItemList();
      EditEquipBuffValue();
      break;
    }
    case DressRoomSceneType::CHARACTER_EDIT:
      RollBackCharacter();
      UpdateCharacterEquip();
      CharacterEditRollBack();
      break;
    case DressRoomSceneType::AVATAR_PRESET:
      DefaultAvatarPreset(CurListCharPartType);
      break;
  }
  UpdateCharEditTagState();
  UpdateButtonState(false);
}

void QmUIWindowDressRoom::RollBackDressRoom() {
  // The scene is switched first so that RollBack takes its dressing branch and not that of the
  // scene being left.
  SetSceneType(DressRoomSceneType::DRESS_ROOM);
  RollBack();
  if (SubStateHandlerDress) SubStateHandlerDress->OnSettingSubState();
}

void QmUIWindowDressRoom::OnClickRollBack() {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit || !edit->IsEnabledRollback()) return;
  const int32_t id = CurSceneType == DressRoomSceneType::AVATAR_PRESET ? kMsgRollBackPreset : kMsgRollBack;
  // The answer comes later, so the callback keeps a Ref and tests it, in case the window has been
  // destroyed while the box was open.
  rt::Ref<QmUIWindowDressRoom> self(this);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, id, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (Yes(answer) && self) self->RollBack();
  });
}

// ---- Leaving a scene, closing, the dye window

void QmUIWindowDressRoom::OpenComfirmPopup(bool close) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  rt::Ref<QmUIWindowDressRoom> self(this);
  // With nothing to confirm there is no question: a close ends the dress mode at once, and a plain
  // scene change is left to the caller.
  if (!edit->IsEnabledConfirm()) {
    if (close) QmUIMode::End(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
    return;
  }
  switch (CurSceneType) {
    case DressRoomSceneType::AVATAR_PRESET:
      // Closing in a Dovrel field returns to the dressing scene with its changes rolled back and
      // keeps the mode running. Otherwise the mode ends. Either way the preset window is shown and
      // no question is asked.
      if (close && FieldWorldSeam().Get().CurFieldType() == FieldType::Dovrel) {
        RollBackDressRoom();
      } else {
        SetSceneType(DressRoomSceneType::DRESS_ROOM);
        QmUIMode::End(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
      }
      if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->ShowWindow(eQmWindowType::Avatar_Preset, true);
      return;
    case DressRoomSceneType::DRESS_ROOM:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgSaveDressChanges, [self, close](QmMsgBox&, QmMsgBoxAnswer answer) {
        // Cancel keeps the scene and the pending changes. Any other answer moves on to character
        // editing, with or without saving.
        if (!self || answer == QmMsgBoxAnswer::Cancel) return;
        if (self->BuffTweenAnimPlayer) self->BuffTweenAnimPlayer->SelfDisable();
        if (Yes(answer)) {
          // The character-edit layout follows when the request has finished.
          self->OnCharPreviewItemEquip(self->SubStateHandlerEdit.Get());
          self->SetSceneType(DressRoomSceneType::CHARACTER_EDIT);
        } else {
          self->SetSceneType(DressRoomSceneType::CHARACTER_EDIT);
          if (self->SubStateHandlerEdit) self->SubStateHandlerEdit->OnSettingSubState();
        }
        if (close) QmUIMode::End(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
      });
      return;
    case DressRoomSceneType::CHARACTER_EDIT:
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgDropCharacterEdit, [self, close](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (!self || !Yes(answer)) return;
        // Switching first makes RollBack use the dressing branch, which also drops pending sales
        // and resets the wallet copy.
        self->SetSceneType(DressRoomSceneType::DRESS_ROOM);
        self->RollBack();
        if (self->SubStateHandlerDress) self->SubStateHandlerDress->OnSettingSubState();
        if (close) QmUIMode::End(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
      });
      return;
  }
}

void QmUIWindowDressRoom::OnClickOpenDye() {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit) return;
  // Without pending changes there is nothing to ask, and the dye window opens straight away.
  if (!edit->IsEnabledConfirm()) {
    OpenDyeUI();
    return;
  }
  rt::Ref<QmUIWindowDressRoom> self(this);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgSaveDressChanges, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (!self || answer == QmMsgBoxAnswer::Cancel) return;
    if (Yes(answer)) {
      // The request step opens the dye window when it has finished, whatever the answer.
      self->IsMoveDyeWindow = true;
      // No handler is passed because the player is leaving for the dye window and no scene layout
      // has to follow.
      self->OnCharPreviewItemEquip(nullptr);
    } else {
      self->OpenDyeUI();
    }
  });
}

void QmUIWindowDressRoom::OpenDyeUI() {
  // Dyeing needs at least one colour potion in the live inventory. Without one the player gets a
  // message and the dress room stays open, since the check comes before CloseWindow.
  CDUser* user = User();
  bool hasPotion = false;
  if (user && user->Inventory)
    for (const auto& stack : user->Inventory->StackItemList) {
      const DBC_ItemData* row = stack ? stack->ItemData() : nullptr;
      // A colour potion is recognised by all three fields together: a use item, used alone, whose
      // kind of use is COLORPOTION.
      if (row && row->ItemType == Ref_ItemType::USEITEM && row->UseType == Type_ItemUseType::ALONE &&
          row->UseAloneType == Type_ItemUseAloneType::COLORPOTION)
        hasPotion = true;
    }
  if (!hasPotion) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgNoColourPotion);
    return;
  }
  CloseWindow();
  if (QmUIWindowDyeMain* dye = QmUIMode::WindowDyeMain()) dye->OpenDyeItemUI(nullptr, nullptr, false);
}
