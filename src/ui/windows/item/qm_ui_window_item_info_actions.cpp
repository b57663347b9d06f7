// The item info window's buttons: use by kind, sell, buy, colour popup, favourite, the food
// plate's actions and the NPC invitation. Every lasting change goes to the server as one queued
// routine or one extra-data request; the window applies nothing itself but the sale's answer.

#include <optional>
#include <string>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/inventory/cd_perfume.h"
#include "context/itemslot/cd_item_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/objects/qm_util_placement.h"
#include "field/placement/object_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_npc_invite.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_shop.h"
#include "requests/qm_request_social_frame.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_item_windows.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Ref_MessageBox;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Type_ItemUseAloneType;

// The seam is a function-local static, so it is built on first use and is ready even if another
// static's start-up code asks for it first. Its factory gives QmNoItemInfoNeighbours as the
// default.
rt::Seam<IQmItemInfoNeighbours>& ItemInfoNeighboursSeam() {
  static rt::Seam<IQmItemInfoNeighbours> seam("IQmItemInfoNeighbours", "windows", [] {
    return std::shared_ptr<IQmItemInfoNeighbours>(std::make_shared<QmNoItemInfoNeighbours>());
  });
  return seam;
}
RT_SEAM_AT_START(ItemInfoNeighboursSeam);

namespace {

IQmItemInfoNeighbours& Neighbours() { return ItemInfoNeighboursSeam().Get(); }

CDUser* User() { return ClientData::MyUser(); }
// Null when there is no user, so callers need to test just the profile.
CDProfile* Profile() {
  CDUser* user = User();
  return user ? user->Profile.get() : nullptr;
}

// Without an object manager the field is None, which makes AtHomeOrRoom and InRoom false; use and
// sell then do nothing.
FieldType CurrentFieldType() {
  ObjectManager* objects = ObjectManager::instance();
  return objects ? objects->CurFieldType() : FieldType::None;
}
// Use and sell act only in the player's own home or room.
bool AtHomeOrRoom() {
  const FieldType type = CurrentFieldType();
  return type == FieldType::Dovrel || type == FieldType::Room;
}
bool InRoom() { return CurrentFieldType() == FieldType::Room; }

// A missing profile counts as not being able to pay, so the buyer gets the not-enough message
// instead of a request being sent.
bool Covers(Ref_PriceType type, int64_t price) {
  CDProfile* profile = Profile();
  return profile && profile->PaymentPrice(type, price, true);
}

// A price type without a row gives an empty name, and the message is still shown.
std::string PriceName(Ref_PriceType type) {
  const DBC_PriceType* row = DBC_PriceType::GetData(type, false);
  return row ? std::string(row->Name()) : std::string();
}

// Any answer other than OkYes counts as a no.
bool Confirmed(QmMsgBoxAnswer answer) { return answer == QmMsgBoxAnswer::OkYes; }

// Without a task runner the routine is dropped silently, and the result of Request is ignored.
// Callers that need to know whether it was accepted use QueueItemSell's way instead.
void Queue(const char* name, rt::Routine routine) {
  QmTask* task = QmTask::Get();
  if (task) task->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

// Static routines have no window of their own and look it up when they need it. The result can be
// null and has to be tested each time.
QmUIWindowItemInfo* Window() { return QmUIMode::WindowItemInfo(); }

}  // namespace

// May be called when no box is open, as hiding the window and the end of the cool time do.
void QmUIWindowItemInfo::CloseResetCoolTimeBox() {
  if (m_resetCoolTimeBox) {
    m_resetCoolTimeBox->Dismiss();
    m_resetCoolTimeBox.reset();
  }
}

// ---- Use

void QmUIWindowItemInfo::OnButton_ItemUse() {
  // Outside the home and the room the button is ignored without a message.
  if (!AtHomeOrRoom()) return;
  // A switched-off use button (clothes the player's body cannot wear) does nothing.
  if (!CDItemInfo::Get()->IsEnableButtonUsing()) return;
  if (onButtonUse) {
    // The key is read before the window closes. The first thing held wins, in the order stack,
    // unique item, field object, and the kind of key follows it: client key for the first and
    // last, unique key for the piece.
    const int64_t key = m_CurrentStackItem    ? m_CurrentStackItem->Item_ClientKey
                        : m_CurrentUniqItem    ? m_CurrentUniqItem->Item_UniqueKey
                        : m_CurrentFieldObject ? m_CurrentFieldObject->FieldObject_ClientKey
                                               : 0;
    const bool any = m_CurrentStackItem || m_CurrentUniqItem || m_CurrentFieldObject;
    // A copy, because the callback may show another item, and HoldItem would then overwrite the
    // member while it is still running.
    _OnButtonUse use = onButtonUse;
    CloseWindow(this);
    // With nothing held the window closes but the callback is not called, unlike the sell button,
    // which answers a post-box item with key 0.
    if (any) use(key);
    return;
  }
  if (m_CurrentStackItem) {
    const DBC_ItemData* row = m_CurrentStackItem->ItemData();
    if (!row) return;
    if (row->ItemType == Ref_ItemType::USEITEM) {
      // In a room, use items are refused with a message and the window stays open.
      if (InRoom()) {
        QmString::MsgBox(Ref_MessageBox::BuyRoom_UseItem_Failed);
        return;
      }
      ShowUseAloneAction(*row);
      return;
    }
    if (row->ItemType == Ref_ItemType::PLACEITEM) {
      // The room limit is tested before closing, so a refused item stays on show.
      if (InRoom() && !QmUtil::IsPossiblePlaceInRoom(row)) {
        QmString::MsgBox(Ref_MessageBox::BuyRoom_DontEditObjError);
        return;
      }
      // Own copies of the item are taken before CloseWindow here and in the branches below, so the
      // next step does not depend on what the window still holds after closing.
      std::shared_ptr<CDInventoryStackItem> stack = m_CurrentStackItem;
      CloseWindow(this);
      Neighbours().StartPlacingStack(stack);
      return;
    }
    // Kinds that are neither use nor place items end here. A yes queues _Item_Use, which only
    // tells the player that there is no such request.
    QmString::MsgBox(Ref_MessageBox::Item_Use_Ask, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (Confirmed(answer)) Queue("ItemInfo._Item_Use", _Item_Use());
    });
    return;
  }
  if (m_CurrentFieldObject) {
    const DBC_ItemData* row = DBC_ItemData::GetData(m_CurrentFieldObject->Item_ID, false);
    // A placed object whose row is missing or is not a place item is ignored, and the window stays
    // open.
    if (!row || row->ItemType != Ref_ItemType::PLACEITEM) return;
    std::shared_ptr<CDFieldObject> object = m_CurrentFieldObject;
    CloseWindow(this);
    if (ObjectManager* objects = ObjectManager::instance()) objects->SetEditMode(nullptr, object, true, true);
    return;
  }
  if (m_CurrentUniqItem) {
    std::shared_ptr<CDInventoryUniqItem> item = m_CurrentUniqItem;
    CloseWindow(this);
    // Tested as a bit, since the state can carry other flags as well. A worn piece is taken off,
    // any other is put on.
    if ((item->ItemState & eItemState_IsEquip) != 0) Neighbours().DressRoomEquipItemClear(item);
    else Neighbours().DressRoomItemEquip(item);
  }
}

// Picks the action by the item's use-alone type. Most cases close this window before the next
// screen opens; EAT leaves it open behind the question, and an unlisted type does nothing.
void QmUIWindowItemInfo::ShowUseAloneAction(const DBC_ItemData& row) {
  std::shared_ptr<CDInventoryStackItem> stack = m_CurrentStackItem;
  switch (row.UseAloneType) {
    case Type_ItemUseAloneType::EAT:
      QmString::MsgBox(Ref_MessageBox::Item_Use_Ask, [](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (Confirmed(answer)) Queue("ItemInfo._Item_Use", _Item_Use());
      });
      return;
    case Type_ItemUseAloneType::COLORPOTION:
      CloseWindow(this);
      Neighbours().OpenDyeItemUI(stack);
      return;
    case Type_ItemUseAloneType::AMPLEPOTION:
      CloseWindow(this);
      QmItemWindows::QuickMove(row.ItemId(), QmItemWindows::kQuickMoveFarmAmpoule);
      return;
    case Type_ItemUseAloneType::TICKET:
      CloseWindow(this);
      Neighbours().ShowLuckyBoxGroupMain();
      return;
    case Type_ItemUseAloneType::USETOME:
      CloseWindow(this);
      UsePerfume(row);
      return;
    case Type_ItemUseAloneType::PETFOOD:
      // Checked before closing, so without a pet in the field the message appears and the item
      // stays on show.
      if (!Neighbours().IsMyPetInField()) {
        QmString::MsgBox(Ref_MessageBox::Pet_empty);
        return;
      }
      CloseWindow(this);
      Neighbours().BeginPetCare(row.ItemId());
      return;
    default:
      return;
  }
}

// Handles three cases in order: a perfume of the same group is active, all slots are taken, or
// there is room. The group test comes first, so replacing one's own kind works through the
// question even when the slots are full.
void QmUIWindowItemInfo::UsePerfume(const DBC_ItemData& row) {
  CDUser* user = User();
  CDPerfume* perfume = user ? user->Perfume.get() : nullptr;
  const int32_t itemId = row.ItemId();
  CDPerfumeSlot* same = nullptr;
  if (perfume && perfume->IsSameGroup(row.BuffItemGroupId(), &same) && same) {
    const DBC_ItemData* active = DBC_ItemData::GetData(same->ItemId, false);
    // The id and slot index are copied out because the answer comes later, when the slot pointer
    // may no longer be valid. If item 501 is active in slot 2 and 502 is used, a yes marks slot 2
    // if it still holds 501 and then queues _UsePerfume(502, 501).
    const int32_t activeId = same->ItemId;
    const int32_t slotIndex = same->SlotIndex;
    QmString::MsgBox(Ref_MessageBox::UseItemChange_Confirm,
                     [itemId, activeId, slotIndex](QmMsgBox&, QmMsgBoxAnswer answer) {
                       if (!Confirmed(answer)) return;
                       // The slot is looked up again: the box may outlive a refresh of the slots.
                       CDUser* u = User();
                       if (CDPerfume* p = u ? u->Perfume.get() : nullptr)
                         for (const auto& slot : p->PerfumeSlots)
                           if (slot && slot->SlotIndex == slotIndex && slot->ItemId == activeId)
                             slot->CurrentStatus = CDPerfumeSlot::eStatus::RemoveByClient;
                       // Queued even when the slot was not found again; the marking above is a
                       // local change and the request does not depend on it.
                       Queue("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(itemId, activeId));
                     },
                     {active ? std::string(active->Name()) : std::string(), std::string(row.Name())});
    return;
  }
  // No slot is free and none holds the same group, so the choice of what to give up is left to the
  // perfume change step and nothing is sent from here.
  if (perfume && perfume->IsFullSlot()) {
    Neighbours().PerfumeChangeSetInfo(&row);
    return;
  }
  // The 0 means that no active perfume is being replaced.
  Queue("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(itemId, 0));
}

rt::Routine QmUIWindowItemInfo::_Item_Use() {
  // The live service has no plain use of an item: nothing is sent and nothing changes, and the
  // player is told so rather than left with a silent yes.
  rt::Debug::Log("ItemInfo._Item_Use: no live request for a plain use");
  QmString::MsgBox(Ref_CmdResult::UNDEFINED_REQUEST);
  // Makes this function a coroutine; without it the body would be a plain function that had to
  // return a Routine.
  co_return;
}

// ---- Sell

void QmUIWindowItemInfo::OnButton_ItemSell() {
  if (!AtHomeOrRoom()) return;
  // Without a callback the sell popup opens with the item id and the number held, which is 1 for a
  // placed object. A post-box item has nothing held, so nothing opens for it.
  if (!onButtonSell) {
    if (m_CurrentStackItem)
      QmItemWindows::ShowItemSellWindow(m_CurrentStackItem->Item_ID(), m_CurrentStackItem->Item_Count());
    else if (m_CurrentUniqItem)
      QmItemWindows::ShowItemSellWindow(m_CurrentUniqItem->Item_ID(), m_CurrentUniqItem->Item_Count());
    else if (m_CurrentFieldObject)
      QmItemWindows::ShowItemSellWindow(m_CurrentFieldObject->Item_ID, 1);
    return;
  }
  // The callback gets the key of the first thing held, in the same order as for use, but the
  // window stays open. With nothing held, a post-box item answers with key 0 and any other state
  // does nothing.
  if (m_CurrentStackItem) onButtonSell(m_CurrentStackItem->Item_ClientKey);
  else if (m_CurrentUniqItem) onButtonSell(m_CurrentUniqItem->Item_UniqueKey);
  else if (m_CurrentFieldObject) onButtonSell(m_CurrentFieldObject->FieldObject_ClientKey);
  else if ((ItemState & eItemState_IsPost) != 0) onButtonSell(0);
}

// False means the sale was not queued, either because there is no task runner or because Request
// turned it down.
bool QmUIWindowItemInfo::QueueItemSell(int32_t ItemSellCount) {
  QmTask* task = QmTask::Get();
  return task && task->Request(QmNamedRoutine{"ItemInfo._Item_Sell", _Item_Sell(ItemSellCount)}, false, {}, 100, 0);
}

namespace {
// What the sale was started for: the handler compares the window's thing with it.
struct SaleSubject {
  std::shared_ptr<CDInventoryStackItem> stack;
  std::shared_ptr<CDInventoryUniqItem> uniq;
};
}  // namespace

// Reads the window's item when it runs, not when it was queued, so what the window holds at that
// moment is what gets sold. The routine ends quietly if the window is gone or holds neither a
// stack nor a piece.
rt::Routine QmUIWindowItemInfo::_Item_Sell(int32_t ItemSellCount) {
  QmUIWindowItemInfo* w = Window();
  if (!w) co_return;
  // Own references keep the items alive across the wait for the reply, even if the window moves on
  // to something else.
  std::shared_ptr<CDInventoryStackItem> stack = w->m_CurrentStackItem;
  std::shared_ptr<CDInventoryUniqItem> uniq = w->m_CurrentUniqItem;
  if (!stack && !uniq) co_return;
  // The request has a field for each kind, and filling both would sell two things at once, so this
  // is reported and nothing is sent.
  if (stack && uniq) {
    QmUtil::Fabric_Exception("ItemInfo._Item_Sell", "Item_Sell : CurrentStackItem and CurrentUniqItem set at a time", 0);
    co_return;
  }
  // Counts outside 1..held are never sent: the popup's slider keeps to them, a caller may not.
  if (stack && (ItemSellCount < 1 || ItemSellCount > stack->Item_Count())) co_return;
  // A local of the coroutine, so the hold lasts through the wait for the reply and ends with the
  // routine, whichever way that ends.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<SellItemReq>();
  // A unique piece is sold whole by its key and ItemSellCount plays no part. A stack is sent as
  // item id and amount: five of item 1203 become the entry 1203 to 5.
  if (uniq) req->sellUniqItems = std::vector<int64_t>{uniq->Item_UniqueKey};
  if (stack) {
    req->sellStackItems.emplace();
    (*req->sellStackItems)[stack->Item_ID()] = ItemSellCount;
  }
  // The reply's analytics report reads the request back.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(*req);
  // The handler runs on the reply and does all the local updating; this routine just waits for it
  // to finish.
  rt::RoutineHandle sent = SendSocial<SellItemRes>(req, &Res_ItemSell_Orvik);
  co_await sent;
}

// A lost connection and a refused sale both return before anything local changes, with different
// response codes. On success the report is made first and the sale applied after it.
eCommonResponse QmUIWindowItemInfo::Res_ItemSell_Orvik(Ref_CmdResult cmdResult, SellItemRes& res) {
  if (IsConnectionLossCode(cmdResult)) return eCommonResponse::PassThrough;
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    if (std::optional<SellItemReq> req = analytics->GetZozazDictionary<SellItemReq>(true)) {
      CDProfile* profile = Profile();
      // Worked out against the profile as it was before the sale. ApplySale overwrites the money,
      // so reporting after it would find no difference left.
      const std::shared_ptr<UserMoney> adjust = profile && res.money ? profile->GetAdjustValue(*res.money) : nullptr;
      QmHomeLifeReports::TPStashWarehouse_ItemSell(*analytics, *req, res, adjust.get());
    }
  ApplySale(res);
  return eCommonResponse::PassThrough;
}

// Applies the reply in a fixed order: money, inventory, inventory window, this window, sell popup,
// and last the dress room and user updates. Later steps read what the earlier ones changed.
// Without a user or profile nothing is applied.
void QmUIWindowItemInfo::ApplySale(SellItemRes& res) {
  CDUser* user = User();
  CDProfile* profile = Profile();
  if (!user || !profile) return;
  std::shared_ptr<UserMoney> adjust;
  if (res.money) {
    // The change must be taken before SetByDB stores the new amounts, or it would be measured
    // against itself. The popup's closing step uses it again further down.
    adjust = profile->GetAdjustValue(*res.money);
    if (adjust) CDHudDisplay::SettingBegin(*adjust, false);
    profile->SetByDB(res.money.get());
  }
  if (CDInventory* inventory = user->Inventory.get()) {
    if (res.sellStackItems) {
      CDInventory::ItemCountMap stacks(res.sellStackItems->begin(), res.sellStackItems->end());
      inventory->UpateRemoveStackItems(&stacks);
    }
    if (res.sellUniqItems) {
      CDInventory::UniqItemMap uniques;
      // Ids are looked up while the pieces are still in the inventory. A key the inventory does
      // not know is left out of the removal.
      for (int64_t key : *res.sellUniqItems)
        if (auto item = inventory->GetUniqItemByUniqueKey(key)) uniques[key] = item->Item_ID();
      inventory->UpdateRemoveItems(nullptr, &uniques);
    }
  }
  // Runs after the removal, so the rebuilt list no longer contains what was sold.
  QmItemWindows::RebuildInventory(true);

  // The reply can arrive after the window has gone or moved to another item, so it is looked up
  // again and its present item is compared with the inventory.
  if (QmUIWindowItemInfo* w = Window()) {
    CDInventory* inventory = user->Inventory.get();
    const auto& stack = w->m_CurrentStackItem;
    CDInventoryStackItemPtr still =
        stack && inventory ? inventory->GetStackItemByClientKey(stack->Item_ClientKey) : nullptr;
    // If some of the stack is left, the lookup by client key finds it, and the window stays open
    // with the new count. If the stack is gone, or a unique piece or field object is on show, the
    // item windows close. A window holding nothing is left alone.
    if (stack && still) {
      CDItemInfo::Get()->UpdateItemSlotCount(still->Item_Count());
      w->EventExecuteUpdateInfo();
    } else if (stack || w->m_CurrentUniqItem || w->m_CurrentFieldObject) {
      QmItemWindows::HideItemWindows();
    }
  }
  // Both pointers are null when the reply carried no money.
  QmItemWindows::FinishSellPopup(adjust.get(), res.money.get());
  Neighbours().DressRoomRefreshList();
  user->LateUpdateInfo();
  CDHudDisplay::SettingEnd();
}

// ---- Buy

void QmUIWindowItemInfo::OnButton_ItemBuying() {
  CDItemInfo* info = CDItemInfo::Get();
  const DBC_PriceType* priceType = info->PriceTypeData;
  // No price type means the item on show has nothing to buy.
  if (!priceType) return;
  const auto type = static_cast<Ref_PriceType>(priceType->Value());
  const int64_t price = info->PriceValue();
  // Cash is asked about before it is spent, while other currencies buy at once. In both cases the
  // balance is tested first, so the question never appears for a price that cannot be paid.
  if (type == Ref_PriceType::CASH) {
    if (Covers(type, price)) {
      QmString::MsgBox(Ref_MessageBox::Cash_Pay_Ask,
                       [self = rt::Ref<QmUIWindowItemInfo>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
                         // The question can outlast the window, so the reference is resolved at
                         // the time of the answer and nothing is bought if it is gone.
                         if (Confirmed(answer))
                           if (QmUIWindowItemInfo* w = self.Get()) w->BuyNow();
                       },
                       {price, PriceName(type)});
      return;
    }
    // Done ahead of the not-enough message, and just when the main shop is the current mode.
    if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) Neighbours().KeepItemShopTab();
    QmUtil::ShowNotEnoughValueMsgBox(type);
    return;
  }
  if (Covers(type, price)) BuyNow();
  else QmUtil::ShowNotEnoughValueMsgBox(type);
}

void QmUIWindowItemInfo::BuyNow() {
  CDItemInfo* info = CDItemInfo::Get();
  // The total goes as the player saw it: the server refuses it when its own price differs.
  QmRequestShop::QueueItemBuying(static_cast<Goods_BuyPlaceType>(info->CurrentBuyPlaceType), info->CurrentGoodsId, 0,
                                 0, 0, static_cast<int64_t>(info->PriceValue()));
}

// ---- Colour popup, favourite, previews

void QmUIWindowItemInfo::OnButton_ItemColorPopup() {
  if (!m_ShowColorPopupTransform) return;
  const DBC_ItemData* row = CDItemInfo::Get()->CurrentItemData();
  int32_t a = 0, b = 0;
  // A piece's own colours win as a pair as soon as one of them is set. A piece with 0 and 7 shows
  // 0 and 7 even if the row says 3 and 4; a piece with 0 and 0 falls back to 3 and 4.
  if (m_CurrentUniqItem && (m_CurrentUniqItem->SkinColorIdA() != 0 || m_CurrentUniqItem->SkinColorIdB() != 0)) {
    a = m_CurrentUniqItem->SkinColorIdA();
    b = m_CurrentUniqItem->SkinColorIdB();
  } else if (row) {
    a = row->SkinColorAId();
    b = row->SkinColorBId();
  }
  // Without a unique piece and without any colour there is nothing to show. A unique piece opens
  // the popup even with both colours at 0.
  if (!m_CurrentUniqItem && a == 0 && b == 0) return;
  if (QmUIWindowPopupColorInfo* w = QmUIMode::WindowColorInfo()) w->SetPopupColorInfo(m_ShowColorPopupTransform->Position(), a, b);
}

void QmUIWindowItemInfo::OnButton_SetFavorite() {
  const DBC_ItemData* row = CDItemInfo::Get()->CurrentItemData();
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  if (!row || !etc) return;
  const int32_t itemId = row->ItemId();
  // The direction comes from the loaded data, not from the toggle's look, so the toggle cannot
  // drift into asking for the wrong change.
  const bool remove = etc->HasLoadedValue(eEtcDataType::FavoriteItem, std::to_string(itemId));
  // Outside the window: its show and hide actions stop its own routines, and the hold must end.
  if (QmTask* task = QmTask::Get()) task->StartCoroutine(SetFavoriteRoutine(remove, itemId));
}

// Static and given plain values, so it does not depend on the window staying alive. Once the
// request has ended, the window is looked up again.
rt::Routine QmUIWindowItemInfo::SetFavoriteRoutine(bool remove, int32_t itemId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_SetFavorite);
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  if (!etc) co_return;
  const std::string key = std::to_string(itemId);
  rt::RoutineHandle request = remove ? etc->RequestRemoveEtcData(eEtcDataType::FavoriteItem, key, nullptr)
                                     : etc->RequestSetEtcData(eEtcDataType::FavoriteItem, key, "", nullptr);
  co_await request;
  // Let go before the message box and the inventory rebuild below, which need no server reply.
  hold.Release();
  // What the server kept decides what is shown: a refused change keeps the old mark and says so.
  etc = QmNetworkEtcData::Get();
  const bool now = etc && etc->HasLoadedValue(eEtcDataType::FavoriteItem, key);
  if (QmUIWindowItemInfo* w = Window()) {
    w->m_favoriteShown = now;
    if (w->FavoriteToggle) w->FavoriteToggle->SetActive(now, true);
  }
  // A refused change was reported by the result handling; only a kept change is announced.
  if (now != remove) QmString::MsgBox(now ? Ref_MessageBox::Inventory_Favorite_On : Ref_MessageBox::Inventory_Favorite_Off);
  if (QmItemWindows::IsInventoryShown()) QmItemWindows::RebuildInventory(true);
}

void QmUIWindowItemInfo::OnButton_ShowPreviewWindow() {
  if (const DBC_ItemData* row = CDItemInfo::Get()->CurrentItemData()) Neighbours().ShowItemPreview(row);
}

void QmUIWindowItemInfo::OnButton_DyePreview() {
  const DBC_ItemData* row = CDItemInfo::Get()->CurrentItemData();
  // Other items have no dye to preview, so the button does nothing for them.
  if (row && row->UseAloneType == Type_ItemUseAloneType::COLORPOTION) Neighbours().ShowDyePreview(row);
}

// ---- Food plate

void QmUIWindowItemInfo::OnButton_FoodEmpty() {
  if (!m_CurrentFieldObject) return;
  // Emptying goes ahead without a question and passes true, while OnButton_FoodRemove asks first
  // and passes false.
  QmRequestPlates::Do_PutAwayPlate(m_CurrentFieldObject, true);
  CloseWindow(this);
}

void QmUIWindowItemInfo::OnButton_FoodRemove() {
  if (!m_CurrentFieldObject) return;
  if (!DBC_PriceType::GetData(Ref_PriceType::HEART, false)) return;
  QmServerConstants* constants = QmServerConstants::Get();
  // Without the constants the reward counts as 0, and the question is still asked.
  const int32_t perEater = constants ? constants->FOOD_BALLOON_HEART_REWARD_COUNT() : 0;
  // Widened before the multiplication so the product is computed in 64 bits. Four eaters at 5
  // hearts each put 20 into the question.
  const int64_t hearts = static_cast<int64_t>(m_CurrentFieldObject->EatingUserSlotList.size()) * perEater;
  std::shared_ptr<CDFieldObject> object = m_CurrentFieldObject;
  QmString::MsgBox(Ref_MessageBox::Food_Clear_Ask,
                   [object, self = rt::Ref<QmUIWindowItemInfo>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
                     if (!Confirmed(answer)) return;
                     // Acts on the plate captured when the button was pressed, even if the window
                     // has since closed or shows something else.
                     QmRequestPlates::Do_PutAwayPlate(object, false);
                     if (QmUIWindowItemInfo* w = self.Get()) CloseWindow(w);
                   },
                   {PriceName(Ref_PriceType::HEART), hearts});
}

void QmUIWindowItemInfo::OnButton_FoodFeed() {
  if (!m_CurrentFieldObject) return;
  Neighbours().TimelineWriteFoodFeed(m_CurrentFieldObject->Item_ID, m_CurrentFieldObject->RemainCount);
}

void QmUIWindowItemInfo::OnButton_SetPassword() {
  // The keypad sets a password and the unlock step below removes it. Both are handed the placed
  // object itself and leave this window open.
  if (m_CurrentFieldObject) Neighbours().ShowFoodPasswordKeyPad(m_CurrentFieldObject);
}

void QmUIWindowItemInfo::OnButton_ReleasePassword() {
  if (m_CurrentFieldObject) Neighbours().ShowFoodPasswordUnlock(m_CurrentFieldObject);
}

// ---- NPC invitation

void QmUIWindowItemInfo::InviteNpcFood(int32_t npcId) {
  QmString::MsgBox(Ref_MessageBox::InviteNpcFood_Invite_Confirm,
                   [npcId, self = rt::Ref<QmUIWindowItemInfo>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
                     QmUIWindowItemInfo* w = self.Get();
                     // Everything is checked at the time of the answer: a closed window, an id of
                     // 0 or below, or a window that no longer holds a food sends nothing.
                     if (!Confirmed(answer) || npcId <= 0 || !w || !w->m_CurrentFieldObject) return;
                     // The food is handed to the routine before CloseWindow, so the request does
                     // not depend on the window's state after closing.
                     Queue("QmRequest._InviteNpcFood",
                           QmRequestNpcInvite::_InviteNpcFood(npcId, w->m_CurrentFieldObject));
                     CloseWindow(w);
                   });
}

void QmUIWindowItemInfo::OnButton_ResetReleaseCoolTime() {
  CDInviteNPC* invite = CDInviteNPC::Get();
  // Once the cool time has run out there is nothing left to pay for, so a late press is ignored.
  if (!invite || !invite->isRemainCoolTime()) return;
  if (!DBC_PriceType::GetData(Ref_PriceType::CASH, false)) return;
  // Tested before the question, so the player is not asked to confirm a price that cannot be
  // covered.
  if (!Covers(Ref_PriceType::CASH, invite->GetResetCoolTimePrice())) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return;
  }
  // One question at a time: a second press while the box is open is ignored.
  if (m_resetCoolTimeBox) return;
  // The box is kept so that CloseResetCoolTimeBox can withdraw it when the cool time ends or the
  // window hides. The price quoted is the one UpdateCoolTimeLabels last stored, the same as on the
  // label.
  m_resetCoolTimeBox = QmString::MsgBox(
      Ref_MessageBox::InviteNpcFood_Pass_Confirm,
      [self = rt::Ref<QmUIWindowItemInfo>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
        // Cleared on any answer, yes or no; if it stayed set, the check above would block every
        // later press. The purchase itself needs no window and is queued even if this one is gone.
        if (QmUIWindowItemInfo* w = self.Get()) w->m_resetCoolTimeBox.reset();
        if (Confirmed(answer)) Queue("QmRequest._BuyInviteNpcFoodCoolTime", QmRequestNpcInvite::_BuyInviteNpcFoodCoolTime());
      },
      {m_InviteNpcResetPrice, PriceName(Ref_PriceType::CASH)});
}
