/*
 * Answers shop, inventory, request, pet and wear questions from table rows and the current player,
 * and opens a message box or an extension offer for some of the refusals. A purchase check runs
 * from CheckShopItemPrice to GetShopItemPayPrice for the amount and its kind, then to the player's
 * profile, and ends in the caller's callback, a confirmation or a refusal. A refusal for lack of
 * funds stores a tab in the shared MoveTabType before its box opens, and _MoveStore reads that tab
 * when the player answers yes.
 */
#include "context/util/qm_util_player.h"

#include <algorithm>
#include <cmath>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "context/inventory/cd_popup_extend.h"
#include "gamedata/tables/ref_game_string.h"
#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/farm_data.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

constexpr int32_t kShopCashMode = 42;  // the UI mode Shop_Cash
constexpr int32_t kUseWindowTask = 2;

// The answer is wrapped only when there is one: without it the message box service receives an
// empty callback rather than a wrapper that would call an empty function. The inserts and the
// callback are moved on, so the box does not depend on the caller's copies.
void ShowBox(Ref_MessageBox key, std::vector<std::string> inserts = {},
             std::function<void(Type_MessageBoxResult)> answer = nullptr) {
  QmMsgBoxCallback callback;
  if (answer) {
    callback = [answer = std::move(answer)](QmMsgBox&, QmMsgBoxAnswer result) {
      answer(static_cast<Type_MessageBoxResult>(result));
    };
  }
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(key), std::move(callback),
                       std::move(inserts));
}

}  // namespace

std::optional<int64_t> GetShopItemPayPrice(const DBC_ShopGoods* goods, int32_t Count,
                                           Ref_PriceType* priceType) {
  if (goods == nullptr) return std::nullopt;
  const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId());
  if (item == nullptr) return std::nullopt;
  Ref_PriceType kind = item->BuyPriceType;
  int64_t unit = item->BuyPriceValue();
  const Type_FarmType farmType = item->FarmType;
  // These three farm types are priced by the item row itself. For the others the farm row replaces
  // both the kind and the unit price, so an amount is never paired with the other row's currency.
  if (farmType != Type_FarmType::NOFARMTYPE && farmType != Type_FarmType::ONETOMULTITYPE &&
      farmType != Type_FarmType::USEITEMTYPE) {
    const DBC_FarmData* farm = DBC_FarmData::GetData(item->FarmId());
    if (farm == nullptr) return std::nullopt;
    kind = farm->BuyPriceType;
    unit = farm->BuyPriceValue();
  }
  // Written only once the needed rows are found, so a caller's variable is unchanged when the
  // result is empty.
  if (priceType != nullptr) *priceType = kind;
  // Count is widened first so that the whole product is formed in 64 bits. The discount is taken
  // from the total, not from each unit, so rounding up happens once: 2 x 5 x 33 = 330 at 15
  // percent gives 280.5 and is charged as 281, while discounting each unit first would give 29 x
  // 10 = 290.
  const int64_t total = static_cast<int64_t>(Count) * goods->ItemValue() * unit;
  const int32_t discount = CDShop::Get() != nullptr ? CDShop::Get()->GetDisCountByItemId(item->ItemId()) : 0;
  return GetPriceValue64(total, discount);
}

// True means the purchase may go on, not that onFinish has run: on the cash path it is returned
// once the box is requested, whatever the player answers. Callers must put the purchase itself in
// onFinish and not behind the return value.
bool CheckShopItemPrice(const DBC_ShopGoods* dbcShopGoodsData, int32_t Count, bool IsAskUseCash,
                        std::function<void()> onFinish) {
  Ref_PriceType kind = Ref_PriceType::GOLD;
  const std::optional<int64_t> pay = GetShopItemPayPrice(dbcShopGoodsData, Count, &kind);
  if (!pay) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Profile == nullptr) return false;
  if (!user->Profile->PaymentPrice(kind, *pay, true)) {
    ShowNotEnoughValueMsgBox(kind);
    return false;
  }
  if (kind == Ref_PriceType::CASH && IsAskUseCash) {
    const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH);
    if (cash == nullptr) return false;
    // The confirmation names the price that will be charged, the discount taken off.
    ShowBox(Ref_MessageBox::Cash_Pay_Ask, {std::to_string(*pay), cash->Name()},
            [onFinish](Type_MessageBoxResult result) {
              // The lambda holds its own copy of onFinish, since the answer may come after this
              // call has returned. Any answer other than OkYes drops the purchase without a
              // further callback.
              if (result == Type_MessageBoxResult::OkYes && onFinish) onFinish();
            });
    return true;
  }
  if (onFinish) onFinish();
  return true;
}

// Looks the kind up in a small table that pairs each box with the shop tab to open. ACTIONPOINT
// leads to the CASH tab. A kind outside the table shows no box and leaves MoveTabType as it was.
void ShowNotEnoughValueMsgBox(Ref_PriceType priceType) {
  struct NotEnough {
    Ref_PriceType kind;
    Type_ShopTapType tab;
    Ref_MessageBox box;
  };
  static constexpr NotEnough kBoxes[] = {
      {Ref_PriceType::GOLD, Type_ShopTapType::GOLD, Ref_MessageBox::NotEnough_Gold},
      {Ref_PriceType::CASH, Type_ShopTapType::CASH, Ref_MessageBox::NotEnough_Cash},
      {Ref_PriceType::HEART, Type_ShopTapType::HEART, Ref_MessageBox::NotEnough_Heart},
      {Ref_PriceType::ACTIONPOINT, Type_ShopTapType::CASH, Ref_MessageBox::NotEnough_Energy},
  };
  for (const NotEnough& entry : kBoxes) {
    if (entry.kind != priceType) continue;
    // Set before the box is shown, because the answer callback passes only the result and
    // _MoveStore takes the tab from this variable. A later box overwrites it.
    MoveTabType = entry.tab;
    ShowBox(entry.box, {}, [](Type_MessageBoxResult result) { _MoveStore(result); });
    return;
  }
}

void _MoveStore(Type_MessageBoxResult result) {
  if (result != Type_MessageBoxResult::OkYes) return;
  // The window state is read once, before the tab is set, and serves both calls: an open shop just
  // changes its tab, a closed one gets the tab first and is then opened through its UI mode.
  const bool shown = QmUiServices::IsWindowShown(eQmWindowType::Shop_Cash);
  CDShop::Get()->SetCashShopTab(MoveTabType, shown);
  if (!shown) QmUiServices::Presenter().UIModeBegin(static_cast<eQmUIMode>(kShopCashMode), kUseWindowTask);
}

bool IsEnoghInventorySlot(int32_t ItemId, int32_t AddCount, const std::vector<int32_t>* ReqItemId,
                          const std::vector<int32_t>* ReqItemValue) {
  const DBC_ItemData* item = DBC_ItemData::GetData(ItemId);
  if (item == nullptr) return false;
  // Items that take no slot fit at once, even when no player is present.
  if (!item->UseSlot()) return true;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Inventory == nullptr) return false;
  CDInventory& inventory = *user->Inventory;
  QmNetGameData* derived = QmNetGameData::Get();
  // Clothes are counted in unique slots and asked for by item type, other items by their id. The
  // plain free count is tried first; the second call also receives the required materials, whose
  // slots may make the room.
  if (item->ItemType == Ref_ItemType::CLOTHITEM) {
    if (inventory.RemainUniqueSlotCount >= AddCount ||
        user->IsEnoughInventorySlotCount(Ref_ItemType::CLOTHITEM, AddCount, ReqItemId, ReqItemValue))
      return true;
    // An extension is offered only below the derived maximum, and only if a next expansion row
    // follows the current one; otherwise a box says so.
    if (inventory.MaxUniqueSlotCount() < derived->DressRoomSlotMaxCount) {
      if (derived->IsNextDressRoomExpandData(inventory.DressRoomExpandDataID())) {
        CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::DressRoom, std::nullopt);
      } else {
        ShowBox(Ref_MessageBox::MailBox_Failed_No_Dressroom);
      }
    }
    return false;
  }
  if (user->IsEnoughInventorySlotCount(ItemId, AddCount, ReqItemId, ReqItemValue)) return true;
  if (inventory.InventorySlotCount() < derived->InventorySlotMaxCount) {
    // An empty text is passed as no notice at all, so the offer can tell the two apart.
    const std::string notice = QmNeighbourServices::GameString(static_cast<int>(Ref_GameString::Store_Failed_Add_Space));
    CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Inventory,
                                notice.empty() ? std::nullopt : std::optional<std::string>(notice));
    return false;
  }
  ShowBox(Ref_MessageBox::Craft_Failed_No_Space);
  return false;
}

// Ownership counts by group, so another item of the same group is enough. The search covers the
// unique item list and the objects on the current field; items held elsewhere do not count.
bool IsHaveGroupItem(int32_t ItemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(ItemId);
  if (item == nullptr) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr) return false;
  const int32_t group = item->ItemGroupId();
  if (user->Inventory != nullptr) {
    for (const auto& unique : user->Inventory->UniqueItemList) {
      const DBC_ItemData* row = unique != nullptr ? unique->ItemData() : nullptr;
      if (row != nullptr && row->ItemGroupId() == group) return true;
    }
  }
  if (user->Home != nullptr) {
    std::shared_ptr<CDField> field = user->Home->CurrentField();
    if (field != nullptr && !field->GetFieldObjectsByItemGroupId(group).empty()) return true;
  }
  return false;
}

int32_t CheckRequestItemValue(int32_t RequestItemValue) {
  const CDRequest* request = CDRequest::Get();
  if (request == nullptr || !request->IsEventRequestCountBuff()) return RequestItemValue;
  const float scaled = static_cast<float>(RequestItemValue) * request->RequestCountBuffRate;
  // Rounds down but never below 1: with a rate of 0.5, a request for 3 becomes 1 and a request for
  // 1 stays 1 instead of 0. A product that does not fit 32 bits falls back to the unscaled value.
  return std::max(1, QmUtil::CheckedToInt32(std::floor(scaled), RequestItemValue, "CheckRequestItemValue"));
}

// Only the pet's preset at index 0 is read, and an angry pet adds nothing. Both craft kinds are
// merged under the same description and take their amount from AddCraftCount, while the farm time
// kind takes PBPBuffTypeValue. Other kinds leave the list unchanged.
void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const CDPet* cdPet) {
  if (cdPet == nullptr || cdPet->IsAngry()) return;
  const DBC_PetBuffPresetData* preset = DBC_PetBuffPresetData::GetData(cdPet->GetPetBuffPresetId(0));
  if (preset == nullptr) return;
  switch (static_cast<Type_PetBuffType>(preset->PBPBuffType())) {
    case Type_PetBuffType::CRAFTCOUNTMAX:
    case Type_PetBuffType::GETITEMANDCRAFT:
      MergeBuffValueInfo(buffValueInfos, Ref_BuffDesc::BN_CRAFTCOUNTMAX, preset->AddCraftCount());
      break;
    case Type_PetBuffType::PET_FARMTIME_PERCENTAGE:
      MergeBuffValueInfo(buffValueInfos, Ref_BuffDesc::BN_FARMTIME_PERCENTAGE,
                         preset->PBPBuffTypeValue());
      break;
    default:
      break;
  }
}

bool IsCanWearItem(const DBC_ItemData* dbcItemData) {
  // A NULL list cell leaves the wearers absent: nobody may wear it.
  if (dbcItemData == nullptr || !dbcItemData->ReqBodyTypeArray) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Char == nullptr) return false;
  const int32_t charId = user->Char->Char_ID();
  // The list holds character ids in enum form, hence the cast before comparing. An empty list
  // matches nobody.
  for (Ref_CharData body : *dbcItemData->ReqBodyTypeArray)
    if (static_cast<int32_t>(body) == charId) return true;
  return false;
}

}  // namespace QmUtil
