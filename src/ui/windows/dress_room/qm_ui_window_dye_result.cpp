/*
 * Presents the dyed item, offers to put it on, and leads back to dyeing. Opening stores the item
 * and its colour ids, fills the shared dye context and works out whether equipping can be offered.
 * Confirming either returns to the dye main window directly or first sends an equip request, and
 * then the successful response updates the character and inventory before returning. The routine
 * and its response handler are static and reach the window through Current(), so they test it for
 * null. Sharing uses the ids stored at opening.
 */
#include "ui/windows/dress_room/qm_ui_window_dye_result.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowDyeResult, QmUIWindow, RT_FIELD(ResultItem), RT_FIELD(CustomColor), RT_FIELD(ToggleEquip))
QM_UI_WINDOW_REGISTER(WindowDyeResult, Dye_Result, QmUIWindowDyeResult)

#define QM_UI_DYE_RESULT_METHODS(X) X(OnClickOk) X(OnClickItemInfo) X(OnButton_Share)
RT_MESSAGE_NAMES(QmUIDyeResultMessages, QM_UI_DYE_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DYE_RESULT_METHODS)

namespace {

constexpr const char* kEquipStep = "QmUIWindowDyeResult._CharItemEquip";

CDUser* User() { return ClientData::MyUser(); }

// Goes by the row's UseAloneType and not by an item id, so a colour potion of any kind counts.
// Null stacks and stacks without a row are passed over.
bool HasColourPotion(const CDUser& user) {
  if (!user.Inventory) return false;
  for (const CDInventoryStackItemPtr& stack : user.Inventory->StackItemList) {
    const DBC_ItemData* row = stack ? stack->ItemData() : nullptr;
    if (row && row->UseAloneType == Type_ItemUseAloneType::COLORPOTION) return true;
  }
  return false;
}

}  // namespace

QmUIWindowDyeResult::QmUIWindowDyeResult() { RT_MESSAGE_METHODS(QmUIDyeResultMessages, QM_UI_DYE_RESULT_METHODS); }

QmUIWindowDyeResult* QmUIWindowDyeResult::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(eQmWindowType::Dye_Result) : nullptr;
  return row ? dynamic_cast<QmUIWindowDyeResult*>(row->Inst()) : nullptr;
}

void QmUIWindowDyeResult::OnAwakeUI() {
  // A non-owning handle: the dye context outlives the window's use of it and is not deleted
  // through it.
  if (CDDye* dye = CDDye::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), dye));
}

// Only eye and hair are told apart. Everything else, including an item without a row, counts as
// clothes, so callers get no sign of an unknown kind.
QmUIWindowDyeResult::eEquip QmUIWindowDyeResult::GetItemEquipType(const CDInventoryUniqItem& item) {
  const DBC_ItemData* row = item.ItemData();
  const Type_ItemCharSkinType skin = row ? row->SkinType : Type_ItemCharSkinType::Max;
  if (skin == Type_ItemCharSkinType::EYE) return eEquip::Eye;
  if (skin == Type_ItemCharSkinType::HAIR) return eEquip::Hair;
  return eEquip::Clothes;
}

// Expects a real item: on null it returns before the item and the ids are stored, though the
// window is shown and the characters are hidden by then.
void QmUIWindowDyeResult::OpenDyeResultUI(const CDInventoryUniqItemPtr& Item, int32_t colorid) {
  QmUIWindow::ShowWindow(this);
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(false);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(false);
  CDDye* dye = CDDye::Get();
  if (dye) dye->SetIsBtnShare(true);
  if (!Item) return;
  if (const DBC_ItemData* row = Item->ItemData(); row && dye) dye->SetResultItemName(row->Name());
  mUniqItem = Item;
  ColorId = colorid;
  // The ids are copied at this moment, so OnButton_Share posts the dye as it came out even if the
  // item is recoloured later.
  ItemID = Item->Item_ID();
  SkinColorAId = Item->SkinColorIdA();
  SkinColorBId = Item->SkinColorIdB();
  if (ResultItem) ResultItem->SetItemSlot(Item.get(), 1, nullptr, false);
  // The flag says that the item can be put on, not that it is worn: CheckEquipItem returns false
  // for a worn item.
  if (dye) dye->SetIsEquipItem(CheckEquipItem(*Item));
  // Starts off for each result, so confirming without touching it sends no equip request.
  if (ToggleEquip) ToggleEquip->Set(false, false);
  EventExecuteUpdateInfo();
}

// Refuses an item that is already worn or does not fit the body type. An AvatarId of 0 or less
// ties the item to no avatar and passes; an AvatarId of 3 passes only while the user's current
// avatar is 3.
bool QmUIWindowDyeResult::CheckEquipItem(const CDInventoryUniqItem& item) {
  CDUser* user = User();
  if (!user || !user->Char) return false;
  if (user->Char->IsEquipItem(item) || !user->Char->IsReqBodyType(item)) return false;
  if (item.AvatarId <= 0) return true;
  return user->Avatar && user->Avatar->AvatarId == item.AvatarId;
}

// Both the flag and the toggle are needed, so a toggle switched on for an item that cannot be worn
// has no effect. When equipping, the return to dyeing is left to the response handler.
void QmUIWindowDyeResult::OnClickOk() {
  CDDye* dye = CDDye::Get();
  const bool equip = dye && dye->IsEquipItem() && ToggleEquip && ToggleEquip->value();
  if (equip) QmRequest::Request(kEquipStep, _CharItemEquip());
  else OpenDyeMain();
}

// The change list is always created but stays empty when the item is already in its slot. If the
// slot holds key 40 and the item has key 55, one change goes from 40 to 55; with an empty slot the
// old key is 0.
std::shared_ptr<CharChangeEquipReq> QmUIWindowDyeResult::MakeCharItemEquipReq(const CDChar& worn,
                                                                              const CDInventoryUniqItem& item) {
  auto req = std::make_shared<CharChangeEquipReq>();
  req->chagedEquipments.emplace();
  std::shared_ptr<CDEquipItem> there = worn.GetSkinEquipItem(worn.GetItemEquipType(item.ItemData()));
  if (!there || there->Item_UniqueKey != item.Item_UniqueKey) {
    auto change = std::make_shared<ChangingEquipmentInfo>();
    change->oldItemId = there ? there->Item_UniqueKey : 0;
    change->newItemId = item.Item_UniqueKey;
    change->newSlot = 0;
    req->chagedEquipments->push_back(change);
  }
  return req;
}

rt::Routine QmUIWindowDyeResult::_CharItemEquip() {
  // A local of the coroutine, so it stays alive across the wait below and is released when the
  // routine ends, early returns included.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  QmUIWindowDyeResult* window = Current();
  CDUser* user = User();
  if (!window || !window->mUniqItem || !user || !user->Char) co_return;
  std::shared_ptr<CharChangeEquipReq> req = MakeCharItemEquipReq(*user->Char, *window->mUniqItem);
  rt::RoutineHandle sent;
  if (QmNetwork* network = QmNetwork::Get()) {
    QmOrvikEvent<CharChangeEquipRes, EventArgs> event = [](Ref_CmdResult code, CharChangeEquipRes& res,
                                                          const EventArgs&, const Res_OrvikSubInfo*) {
      return Res_CharItemEquip_Orvik(code, res);
    };
    sent = network->RequestOrvik<CharChangeEquipRes, EventArgs>(req, std::move(event), EventArgs{},
                                                               QmRequest::StandardOptions());
  }
  co_await sent;
}

// A failure returns before anything is touched, so the character, the inventory and the result
// window stay as they are.
eCommonResponse QmUIWindowDyeResult::Res_CharItemEquip_Orvik(Ref_CmdResult code, CharChangeEquipRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  QmUIWindowDyeResult* window = Current();
  if (user && user->Char && user->Inventory && res.chagedEquipments) {
    const int32_t avatarId = user->Avatar ? user->Avatar->AvatarId : 0;
    for (const auto& change : *res.chagedEquipments) {
      if (!change) continue;
      // The old item leaves the character and loses its avatar, then the new one takes the current
      // avatar's id. CheckEquipItem reads these ids later: with 0 the old item is tied to no
      // avatar and can be offered again.
      user->Char->RemoveEquipByUniqueKey(change->oldItemId);
      user->Inventory->SetUniqItemAvatarId(change->oldItemId, 0);
      user->Inventory->SetUniqItemAvatarId(change->newItemId, avatarId);
      if (CDInventoryUniqItemPtr item = user->Inventory->GetUniqItemByUniqueKey(change->newItemId)) {
        // The character gets its own CDEquipItem filled from the inventory item, so a later colour
        // change has to be written to both objects.
        auto worn = std::make_shared<CDEquipItem>();
        item->CopyTo(*worn);
        user->Char->AddEquip(GetItemEquipType(*item), worn);
      }
      QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
    }
    const DBC_ItemData* row = window && window->mUniqItem ? window->mUniqItem->ItemData() : nullptr;
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgEquipped, {}, {row ? row->Name() : std::string()});
  }
  // Reached even when the response carried no changes, so a successful answer still leads back to
  // dyeing.
  if (window) window->OpenDyeMain();
  return eCommonResponse::PassThrough;
}

// There are three ways on. If the potion stack chosen before still exists, dyeing reopens with it
// focused; if it is gone but another colour potion is held, dyeing reopens at the old list
// position; with none left, a message is shown and the dye mode ends.
void QmUIWindowDyeResult::OpenDyeMain() {
  CDUser* user = User();
  QmUIWindowDyeMain* main = QmUIMode::WindowDyeMain();
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (!user || !main || !mgr) return;
  CDInventoryStackItemPtr stack =
      user->Inventory ? user->Inventory->GetStackItemByClientKey(main->SelectDyeItem_ClientKey()) : nullptr;
  // Back to dyeing with the dyed item, handed over before the show, which reads it at once (a
  // window shown already takes it then). The dye mode is already the current one, so its window
  // table hides nothing; the result goes itself.
  const auto backToDyeing = [&](bool keepDyeListPosition) {
    main->OpenDyeItemUI(nullptr, mUniqItem, keepDyeListPosition);
    CloseWindow();
    mgr->ShowWindow(eQmWindowType::Dye_Main, true);
  };
  // A client key of 0 counts as no selection, so a stack found under it is not used.
  if (stack && main->SelectDyeItem_ClientKey() != 0) {
    backToDyeing(false);
    main->FocusDyeItem(stack);
    return;
  }
  if (!HasColourPotion(*user)) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgNoColourPotion);
    QmUIMode::End(eQmUIMode::Dye, QmUIMode::useWindowTask);
    return;
  }
  backToDyeing(true);
}

void QmUIWindowDyeResult::OnClickItemInfo() {
  if (mUniqItem) DressRoomNeighboursSeam()->ShowItemInfoOfOther(mUniqItem);
}

void QmUIWindowDyeResult::OnButton_Share() {
  DressRoomNeighboursSeam()->WriteDyeFeed(ItemID, ColorId, SkinColorAId, SkinColorBId);
}
