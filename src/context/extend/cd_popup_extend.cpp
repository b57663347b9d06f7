/*
 * Fills the contexts behind the expansion offer, the expansion result and the item-sell popup. An
 * offer set-up finds the current step, looks up the one after it, and either sets the step size
 * and price and returns true, or leaves IsSetExtend cleared and returns false. Offer runs the
 * set-up of one kind, announces it, and opens the shared popup or closes it. The result methods
 * set their kind flags first, then the values that kind needs, and end in Show. The sell popup
 * keeps a unit price and derives the total and the button states from the count.
 */
#include "context/extend/cd_popup_extend.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet_house.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/pets_shops/season_rules.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/field_list.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/farm_slot_data.h"
#include "network/messages/home_records.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDPopupExtend, CDExtendOffer, QM_BIND_FIELD(TitleMessage),
          QM_BIND_FIELD(IsMultiPriceType), QM_BIND_FIELD(GoldPrice), QM_BIND_FIELD(CashPrice),
          QM_BIND_FIELD(HeartPrice), QM_BIND_FIELD(IsUseGoldPriceType), QM_BIND_FIELD(IsUseCashPriceType),
          QM_BIND_FIELD(IsUseHeartPriceType))
RT_RECORD(CDInvenExpandResult, rt::binding::Context, QM_BIND_FIELD(IsInventory), QM_BIND_FIELD(ExpandValue),
          QM_BIND_FIELD(IsRoom), QM_BIND_FIELD(RoomName), QM_BIND_FIELD(RoomIconAtlas), QM_BIND_FIELD(RoomIconName),
          QM_BIND_FIELD(IsDefault), QM_BIND_FIELD(IsPetHouse), QM_BIND_FIELD(IsAvatarStorage))
RT_RECORD(CDPopupItemSell, rt::binding::Context, QM_BIND_FIELD(ItemCount), QM_BIND_FIELD(ItemMaxCount),
          QM_BIND_FIELD(PriceValue), QM_BIND_FIELD(IsEnableAddCountButton), QM_BIND_FIELD(IsEnableMinusCountButton))

namespace {
// A given notice is used even when it is empty; only a missing one falls back to the game string,
// and a string that is not found gives empty text.
std::string Text(const std::optional<std::string>& notice, Ref_GameString fallback) {
  return notice ? *notice : QmString::Get(fallback).value_or(std::string());
}
}  // namespace

CDPopupExtend* CDPopupExtend::Get() { return QmContextSingleton<CDPopupExtend>::Get(); }
CDInvenExpandResult* CDInvenExpandResult::Get() { return QmContextSingleton<CDInvenExpandResult>::Get(); }

// Sets the four flags together, so the kind shown before leaves none behind in this shared
// context. IsInventory is not among them; ShowExpansion sets it.
void CDInvenExpandResult::SetKind(bool isDefault, bool room, bool petHouse, bool avatarStorage) {
  SetIsDefault(isDefault);
  SetIsRoom(room);
  SetIsPetHouse(petHouse);
  SetIsAvatarStorage(avatarStorage);
}

void CDInvenExpandResult::Show() {
  // Raised before the window is asked for; the callers have set their flags and values by then.
  m_Shown.Raise();
  QmUiServices::ShowWindow(eQmWindowType::Inventory_Expand_Result);
}

// Takes the id of the step whose added slots are shown, and reads it from the inventory or the
// dress-room table by the flag. A step without a row shows 0.
void CDInvenExpandResult::ShowExpansion(bool inventory, int32_t expandId) {
  SetKind(true, false, false, false);
  SetIsInventory(inventory);
  if (inventory) {
    const DBC_InventoryExpandData* row = DBC_InventoryExpandData::GetData(expandId, false);
    SetExpandValue(row ? row->AddCnt() : 0);
  } else {
    const DBC_DressroomExpandData* row = DBC_DressroomExpandData::GetData(expandId, false);
    SetExpandValue(row ? row->AddCnt() : 0);
  }
  // Raised for inventory and dress-room expansions only, and ahead of the m_Shown signal inside
  // Show.
  m_Expanded.Raise(inventory);
  Show();
}

void CDInvenExpandResult::ShowRoomBought(int32_t fieldId) {
  SetKind(false, true, false, false);
  if (const DBC_FieldList* field = DBC_FieldList::GetData(fieldId, false)) {
    SetRoomName(std::string(field->Name()));
    SetRoomIconAtlas(field->FieldAtlasType);
    SetRoomIconName(std::string(field->FieldIcon()));
  }
  Show();
}

void CDInvenExpandResult::ShowPetHouseExpansion(int32_t beforePetHouseId, int32_t afterPetHouseId) {
  SetKind(false, false, true, false);
  const DBC_PetHouseExpend* before = DBC_PetHouseExpend::GetData(beforePetHouseId, false);
  const DBC_PetHouseExpend* after = DBC_PetHouseExpend::GetData(afterPetHouseId, false);
  // The gain is the difference between the two steps' slot numbers: from 8 to 12 shows 4. A later
  // step with fewer slots shows 0 instead of a negative number.
  if (before && after) SetExpandValue(std::max(0, after->PetHouseSlotNum() - before->PetHouseSlotNum()));
  Show();
}

// Sets the kind alone; this result carries no amount of its own.
void CDInvenExpandResult::ShowAvatarStorageExpansion() {
  SetKind(false, false, false, true);
  Show();
}
CDPopupItemSell* CDPopupItemSell::Get() { return QmContextSingleton<CDPopupItemSell>::Get(); }

bool CDPopupExtend::SetInventoryExtendContext(int32_t slotExpandId, const std::optional<std::string>& noticeMessage) {
  SetIsMultiPriceType(false);
  SetTitleMessage(QmString::Get(Ref_UIString::Title_Inventory_Expand));
  SetNoticeMessage(Text(noticeMessage, Ref_GameString::Expand_Inventory_Ask));
  const DBC_InventoryExpandData* current = DBC_InventoryExpandData::GetData(slotExpandId, false);
  // Stored even when the row is missing or no step follows, so it matches the id of the latest
  // call.
  CurrentInventoryExpandData = current;
  // Steps have consecutive ids, so the next is the current id plus 1, looked up only when the game
  // data says that one exists.
  const DBC_InventoryExpandData* next =
      current && QmNetGameData::Get()->IsNextInventoryExpandData(current->InvenId())
          ? DBC_InventoryExpandData::GetData(current->InvenId() + 1, false)
          : nullptr;
  // The title and notice are already the new ones here, while no new price or step size has been
  // set; the cleared flag marks that there is nothing to buy.
  if (!next) {
    SetIsSetExtend(false);
    return false;
  }
  // The inventory's step size is the difference of the two steps' capacities.
  SetSinglePrice(next->MaxCnt() - current->MaxCnt(), next->BuyPriceValue(), next->BuyPriceType);
  return true;
}

bool CDPopupExtend::SetMarketExtendContext(const std::optional<std::string>& noticeMessage) {
  SetIsMultiPriceType(false);
  SetTitleMessage(QmString::Get(Ref_UIString::Title_Market_Expand));
  SetNoticeMessage(Text(noticeMessage, Ref_GameString::Expand_Market_Ask));
  const DBC_MarketExpandData* next = MarketNextStep(CDMarket::Get()->CurrentMarketExpandId);
  if (!next) {
    SetIsSetExtend(false);
    return false;
  }
  // The market row states its own added slots, so no difference between steps is taken as the
  // inventory does.
  SetSinglePrice(next->AddCnt(), next->BuyPriceValue(), next->BuyPriceType);
  return true;
}

// An id without a string gives no notice, so the set-up then uses its own default text.
bool CDPopupExtend::Offer(eOffer offer, int32_t noticeGameStringId) {
  return Offer(offer, QmString::Get(static_cast<Ref_GameString>(noticeGameStringId)));
}

// One popup window serves the three kinds, so each call replaces what the previous offer put into
// the context.
bool CDPopupExtend::Offer(eOffer offer, const std::optional<std::string>& noticeMessage) {
  const CDUser* user = ClientData::MyUser();
  bool set = false;
  switch (offer) {
    case eOffer::Inventory:
      // A missing user or inventory counts as no offer, and the context then keeps its earlier
      // texts because the set-up does not run.
      set = user && user->Inventory &&
            SetInventoryExtendContext(user->Inventory->InventorySlotExpandID(), noticeMessage);
      break;
    case eOffer::DressRoom: set = SetDressRoomExtendContext(noticeMessage); break;
    case eOffer::Market: set = SetMarketExtendContext(noticeMessage); break;
  }
  // Recorded and announced before the window opens, and also when there is nothing to offer;
  // listeners can already read the new kind and values.
  LastOffer = offer;
  m_Offered.Raise();
  constexpr auto kPopup = eQmWindowType::invenroty_popup_expand;
  if (set) {
    QmUiServices::ShowWindow(kPopup);
  } else if (QmUiServices::IsWindowShown(kPopup)) {
    // Nothing to offer: a popup left open by an earlier offer would otherwise stay up without a
    // step to buy.
    IQmUiPresenter& ui = QmUiServices::Presenter();
    ui.CloseWindow(ui.GetWindow(kPopup));
  }
  return set;
}

bool CDPopupExtend::SetDressRoomExtendContext(const std::optional<std::string>& noticeMessage) {
  SetIsMultiPriceType(false);
  SetTitleMessage(QmString::Get(Ref_UIString::Title_Dressroom_Expand));
  SetNoticeMessage(Text(noticeMessage, Ref_GameString::Expand_Dressroom_Ask));
  const CDUser* user = ClientData::MyUser();
  // The row after the user's current step; when the table has none, the dress room is at its last
  // step.
  const DBC_DressroomExpandData* next =
      user ? DBC_DressroomExpandData::GetData(user->Inventory->DressRoomExpandDataID() + 1, false) : nullptr;
  if (!next) {
    SetIsSetExtend(false);
    return false;
  }
  SetSinglePrice(next->AddCnt(), next->BuyPriceValue(), next->BuyPriceType);
  return true;
}

// Fills the context and returns; Offer has no case for the pet house, so opening the popup is left
// to the caller.
bool CDPopupExtend::SetPetHouseExtendContext(const std::optional<std::string>& noticeMessage) {
  SetIsMultiPriceType(false);
  SetTitleMessage(QmString::Get(Ref_GameString::PetHouse_Expend_Title));
  SetNoticeMessage(Text(noticeMessage, Ref_GameString::PetHouse_Expend_Desc));
  CDUser* user = ClientData::MyUser();
  // Kept optional so that a missing user or pet house is not mistaken for step 0.
  const std::optional<int32_t> step =
      user && user->PetHouse ? std::optional<int32_t>(user->PetHouse->petHouseId()) : std::nullopt;
  const DBC_PetHouseExpend* current = step ? DBC_PetHouseExpend::GetData(*step, false) : nullptr;
  const DBC_PetHouseExpend* next = step ? DBC_PetHouseExpend::GetData(*step + 1, false) : nullptr;
  // Both rows are needed, since the step size is the difference of their slot numbers: 10 and then
  // 12 slots offers 2.
  if (!current || !next) {
    SetIsSetExtend(false);
    return false;
  }
  SetSinglePrice(std::max(0, next->PetHouseSlotNum() - current->PetHouseSlotNum()), next->PetHouseBuyPriceValue(),
                 next->PetHouseBuyPriceType);
  return true;
}

// Works on the object named by MineFieldObjectUniqueKey, which has to be set before the call. As
// with the pet house, no window is opened here.
bool CDPopupExtend::SetMineSlotExtendContext(const std::optional<std::string>& noticeMessage) {
  SetTitleMessage(QmString::Get(Ref_GameString::Field01_Expend_Title));
  SetNoticeMessage(Text(noticeMessage, Ref_GameString::Expand_Field01_Ask));
  // Cleared up front so that every early return below leaves no offer; it is set again only after
  // the prices are in place.
  SetIsSetExtend(false);
  const std::optional<int64_t> key = MineFieldObjectUniqueKey;
  CDUser* user = ClientData::MyUser();
  if (!key || !user || !user->Home) return false;
  const std::shared_ptr<UserFarmSlotData> slot = user->Home->GetUserFarmSlotDataById(*key);
  const std::shared_ptr<CDFieldObject> object = user->Home->GetFieldObjectByFieldObjectUniqueKey(*key);
  if (!slot || !object || !object->ItemData()) return false;
  const DBC_FarmSlotData* current = DBC_FarmSlotData::GetData(slot->farmSlotIndex, false);
  const DBC_FarmSlotData* next = DBC_FarmSlotData::GetData(slot->farmSlotIndex + 1, false);
  if (!current || !next) return false;
  const int32_t slotId = object->ItemData()->FarmSlotId();
  // Different slot ids share one table with running indexes, so the next index may belong to
  // another one. If the object's id is 3 and rows 14 and 15 carry 3 and 4, row 14 is its last step
  // and nothing is offered.
  if (current->FarmSlotId() != slotId || next->FarmSlotId() != slotId) return false;
  const std::vector<int32_t>& types = next->SlotOpenPriceTypeArray;
  const std::vector<int32_t>& values = next->SlotOpenPriceValueArray;
  if (types.empty() || values.empty()) return false;  // a step without a price cannot be bought
  SetExtendCount(next->FarmSlotCnt() - current->FarmSlotCnt());
  // A step with several price types fills the three separate prices below; a step with one type
  // uses the single price and its icon.
  SetIsMultiPriceType(types.size() > 1);
  if (IsMultiPriceType()) {
    int32_t gold = 0, cash = 0, heart = 0;
    // Types and values are read in pairs up to the shorter array. A type listed twice keeps its
    // last value, and types other than these three are skipped.
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
      switch (static_cast<Ref_PriceType>(types[i])) {
        case Ref_PriceType::GOLD: gold = values[i]; break;
        case Ref_PriceType::CASH: cash = values[i]; break;
        case Ref_PriceType::HEART: heart = values[i]; break;
        default: break;
      }
    }
    // All three are written each time, 0 included, so a price from an earlier offer cannot remain.
    SetGoldPrice(gold);
    SetCashPrice(cash);
    SetHeartPrice(heart);
    // A type that is absent from the step, or priced 0, ends up switched off.
    SetIsUseGoldPriceType(gold > 0);
    SetIsUseCashPriceType(cash > 0);
    SetIsUseHeartPriceType(heart > 0);
  } else {
    SetExtendPrice(values[0]);
    CurrPriceType = static_cast<Ref_PriceType>(types[0]);
    SetBuyPriceIconName(CurrPriceType);
  }
  SetIsSetExtend(true);
  return true;
}

// Opens the count at 1, so the first total is the unit price; the price is kept in ItemPrice for
// UpdatePrice to multiply.
void CDPopupItemSell::SetItemSellWindow(int32_t maxCount, int32_t unitPrice) {
  ItemPrice = unitPrice;
  SetItemMaxCount(maxCount);
  SetItemCount(1);
  SetPriceValue(unitPrice);
  SetIsEnableAddCountButton(1 < maxCount);
  SetIsEnableMinusCountButton(false);
}

void CDPopupItemSell::UpdatePrice(int32_t count) {
  // The inner max keeps the upper bound at 1 or more, because std::clamp needs its low bound not
  // to exceed the high one. With a maximum of 5 a request for 9 becomes 5; with a maximum of 0 the
  // count is still 1.
  count = std::clamp(count, 1, std::max(1, ItemMaxCount()));
  SetItemCount(count);
  // Multiplied in 64 bits and then capped: 3000 items at 1000000 make 3000000000, which is shown
  // as 2147483647 rather than overflowing.
  SetPriceValue(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(count) * ItemPrice, INT32_MAX)));
  // Each button is enabled only while its step stays in range; with a maximum of 1 both are off.
  SetIsEnableAddCountButton(count < ItemMaxCount());
  SetIsEnableMinusCountButton(count > 1);
}
