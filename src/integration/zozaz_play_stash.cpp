// The shared stash operations of the analytics manager: each turns one kind of quantity that
// changed hands into the service's events. They record and never upload; the reporters that call
// them upload when they are done. Quantities go as single-precision numbers, as the service takes.

#include <algorithm>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_client_settings.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "runtime/base/bytes.h"
#include "runtime/base/hex.h"
#include "runtime/base/format.h"
#include "runtime/sdk/sealed_box.h"

using namespace Quenmar::GameData;

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// A float holds whole numbers exactly only up to 16,777,216; 16,777,217 is sent as 16,777,216.
// Sums and differences are therefore worked out in integers first and converted here as the last
// step.
std::string Quantity(int64_t value) { return rt::Format("{0}", {static_cast<float>(value)}); }

// These are the same five types that Components lists. The check gates currency gains only;
// TPStash_UseCurrencyByPriceType does not apply it.
bool IsWalletCurrency(Ref_PriceType type) {
  return type == Ref_PriceType::GOLD || type == Ref_PriceType::CASH || type == Ref_PriceType::HEART ||
         type == Ref_PriceType::MPOINT || type == Ref_PriceType::DBADGE;
}

// Returns a borrowed pointer that the user object still owns, or null when there is no user or no
// inventory yet, so callers must test it.
CDInventory* Inventory() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Inventory.get() : nullptr;
}

// Without an inventory the held count is 0, so an updated stack of 5 then looks like a gain of 5
// and never like a loss.
int32_t HeldCount(int32_t itemId) {
  CDInventory* inventory = Inventory();
  return inventory ? inventory->GetStackItemCount(itemId) : 0;
}

// The money change's components in the order the service expects, cash as free plus paid.
std::vector<std::pair<Ref_PriceType, int64_t>> Components(const UserMoney& money) {
  // Amounts keep their sign, positive for a gain and negative for a cost. The two cash parts are
  // netted in 64 bits: free 30 with paid -50 gives a single CASH entry of -20.
  return {{Ref_PriceType::GOLD, money.gold},
          {Ref_PriceType::HEART, money.heart},
          {Ref_PriceType::CASH, static_cast<int64_t>(money.cashFree) + money.cashPay},
          {Ref_PriceType::MPOINT, money.mPoint},
          {Ref_PriceType::DBADGE, money.dBadge}};
}

}  // namespace

// The same key and id give the same result, so events about one player can be matched without
// carrying the id itself. Changing the key changes every pseudonym.
std::string ZozazPlayManager::PseudonymousPlayerId(const std::string& playerId) {
  const std::string& key = QmClientSettings::Current().analyticsIdKey;
  // An empty key or id yields an empty string instead of a hash, so no pseudonym is ever made
  // without a key.
  if (key.empty() || playerId.empty()) return {};
  const rt::Bytes mac = rt::sdk::HmacSha256(rt::AsBytes(key), rt::AsBytes(playerId));
  // The HMAC-SHA256 result is 32 bytes, or 64 hex digits; keeping the first 32 digits leaves 16
  // bytes, or 128 bits.
  return rt::ToHexLower(mac).substr(0, 32);
}

// The common end point for currency gains. A type outside the five wallet currencies, or one with
// no price row, records nothing.
void ZozazPlayManager::TPStash_GetCurrencyByPriceType(Ref_PriceType priceType, int64_t currency_quantity,
                                                      const std::string& from_entity,
                                                      const std::string& from_category_slug,
                                                      const std::string& from_slug) {
  const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false);
  if (!row || !IsWalletCurrency(priceType)) return;
  Params params{{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"currency_slug", GetTPGameDataName(row)},
                {"currency_quantity", Quantity(currency_quantity)}};
  // When no total is known the field is left out, not sent as zero. It is added before the from
  // fields so that they stay last.
  if (auto total = GetTPCurrencyTotalQuantity(priceType)) params.emplace_back("currency_total_quantity", Quantity(*total));
  params.insert(params.end(), {{"from_entity", from_entity},
                               {"from_category_slug", from_category_slug},
                               {"from_slug", from_slug}});
  Record("GetCurrency", std::move(params));
}

// Differs from the gain version in having no wallet check: any type with a price row is recorded.
// The quantity is expected as a positive amount, since the event name already says that it was
// spent.
void ZozazPlayManager::TPStash_UseCurrencyByPriceType(Ref_PriceType priceType, int64_t currency_quantity,
                                                      const std::string& where_to_entity,
                                                      const std::string& where_to_category_slug,
                                                      const std::string& where_to_slug) {
  const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false);
  if (!row) return;
  Params params{{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"currency_slug", GetTPGameDataName(row)},
                {"currency_quantity", Quantity(currency_quantity)}};
  if (auto total = GetTPCurrencyTotalQuantity(priceType)) params.emplace_back("currency_total_quantity", Quantity(*total));
  params.insert(params.end(), {{"where_to_entity", where_to_entity},
                               {"where_to_category_slug", where_to_category_slug},
                               {"where_to_slug", where_to_slug}});
  Record("UseCurrency", std::move(params));
}

// Picks the gains out of a mixed change. With gold +100 and heart -5, this records one event for
// 100 gold, and the heart part is left to TPStash_UseCurrency. Zero parts are recorded by neither.
void ZozazPlayManager::TPStash_GetCurrency(const UserMoney* adjustMoney, const std::string& from_entity,
                                           const std::string& from_category_slug, const std::string& from_slug) {
  if (!adjustMoney) return;
  for (const auto& [type, amount] : Components(*adjustMoney))
    if (amount > 0) TPStash_GetCurrencyByPriceType(type, amount, from_entity, from_category_slug, from_slug);
}

void ZozazPlayManager::TPStash_UseCurrency(const UserMoney* adjustMoney, const std::string& where_to_entity,
                                           const std::string& where_to_category_slug, const std::string& where_to_slug) {
  if (!adjustMoney) return;
  // The sign is flipped because the event carries the amount spent: a gold change of -250 is
  // recorded as 250.
  for (const auto& [type, amount] : Components(*adjustMoney))
    if (amount < 0) TPStash_UseCurrencyByPriceType(type, -amount, where_to_entity, where_to_category_slug, where_to_slug);
}

// Turns an item that stands for currency into the currency events behind it. TPStash_GetItem sends
// Currency items here, and the bundle branch calls back into TPStash_GetItem for the items inside.
void ZozazPlayManager::TPStash_GetCurrencyByItemID(int32_t itemId, int64_t quantity, const std::string& from_entity,
                                                   const std::string& from_category_slug, const std::string& from_slug) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  switch (row->ItemType) {
    // For the three single-currency item types the item quantity is itself the currency amount, so
    // the row's value columns are not read.
    case Ref_ItemType::GETGOLDITEM:
      TPStash_GetCurrencyByPriceType(Ref_PriceType::GOLD, quantity, from_entity, from_category_slug, from_slug);
      return;
    case Ref_ItemType::GETCASHITEM:
      TPStash_GetCurrencyByPriceType(Ref_PriceType::CASH, quantity, from_entity, from_category_slug, from_slug);
      return;
    case Ref_ItemType::GETHEARTITEM:
      TPStash_GetCurrencyByPriceType(Ref_PriceType::HEART, quantity, from_entity, from_category_slug, from_slug);
      return;
    // Only a bundle leaves the switch and reaches the code below; every other type has returned by
    // then.
    case Ref_ItemType::MONEYITEM: break;
    default: return;
  }
  // A bundle's contents are reported once, as the table gives them.
  if (row->GetGoldValue() > 0)
    TPStash_GetCurrencyByPriceType(Ref_PriceType::GOLD, row->GetGoldValue(), from_entity, from_category_slug, from_slug);
  if (row->GetHeartValue() > 0)
    TPStash_GetCurrencyByPriceType(Ref_PriceType::HEART, row->GetHeartValue(), from_entity, from_category_slug, from_slug);
  // Either cash part alone is enough to report, and both go out as one sum: free 10 and paid 0
  // records 10.
  if (row->GetFreeCashValue() > 0 || row->GetPayCashValue() > 0)
    TPStash_GetCurrencyByPriceType(Ref_PriceType::CASH,
                                   static_cast<int64_t>(row->GetFreeCashValue()) + row->GetPayCashValue(), from_entity,
                                   from_category_slug, from_slug);
  // A bundle without a pet skips this block. A pet id that has no pet row ends the report here, so
  // the listed items below are not recorded, while the currencies above already are.
  if (row->GetPetId() > 0) {
    if (!DBC_PetData::GetData(row->GetPetId(), false)) return;
    TPStash_GetPet(row->GetPetId(), 1, from_entity, from_category_slug, from_slug);
  }
  const auto& ids = row->GetItemIdArray;
  const auto& values = row->GetItemValueArray;
  // The two arrays are matched by index up to the shorter length. Skipping the bundle's own id
  // matters because TPStash_GetItem leads back to this method, and a bundle listing itself would
  // recurse without end.
  for (size_t i = 0; i < std::min(ids.size(), values.size()); ++i)
    if (ids[i] != itemId) TPStash_GetItem(ids[i], values[i], from_entity, from_category_slug, from_slug);
}

// Deco points are not part of UserMoney, so they get their own path. One signed delta covers both
// gains and costs, and its sign picks the event name and the matching family of field names.
void ZozazPlayManager::TPStash_DecoModify(int32_t deltaDeco, const std::string& from_entity,
                                          const std::string& category_slug, const std::string& slug) {
  if (deltaDeco == 0) return;
  CDUser* user = ClientData::MyUser();
  // The total is the profile's value at the time of the call, or 0 when there is no user or
  // profile. The delta is not added here.
  const int64_t total = user && user->Profile ? user->Profile->DecoPoint() : 0;
  const bool spent = deltaDeco < 0;
  // A delta of -3 becomes UseCurrency with quantity 3 and where_to fields; +3 becomes GetCurrency
  // with quantity 3 and from fields. The delta is widened before the sign flip because the lowest
  // 32-bit value has no positive counterpart in 32 bits.
  Record(spent ? "UseCurrency" : "GetCurrency",
         {{"player_uuid", player_uuid()},
          {"character_uuid", character_uuid()},
          {"currency_slug", deco_currency_slug()},
          {"currency_quantity", Quantity(spent ? -static_cast<int64_t>(deltaDeco) : deltaDeco)},
          {"currency_total_quantity", Quantity(total)},
          {spent ? "where_to_entity" : "from_entity", from_entity},
          {spent ? "where_to_category_slug" : "from_category_slug", category_slug},
          {spent ? "where_to_slug" : "from_slug", slug}});
}

// Routes a gained item by its type: Etc is not reported, Currency is unfolded into currency
// events, and the rest are recorded under the event name that GetTPGetItemEntity gives for the
// type.
void ZozazPlayManager::TPStash_GetItem(int32_t itemId, int64_t item_quantity, const std::string& from_entity,
                                       const std::string& from_category_slug, const std::string& from_slug) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  const ItemType type = GetTPItemType(row);
  if (type == ItemType::Etc) return;
  if (type == ItemType::Currency) {
    TPStash_GetCurrencyByItemID(itemId, item_quantity, from_entity, from_category_slug, from_slug);
    return;
  }
  Record(GetTPGetItemEntity(type), {{"player_uuid", player_uuid()},
                                    {"character_uuid", character_uuid()},
                                    {"item_slug", GetTPGameDataName(row)},
                                    {"item_quantity", Quantity(item_quantity)},
                                    {"from_entity", from_entity},
                                    {"from_category_slug", from_category_slug},
                                    {"from_slug", from_slug}});
}

// Reports one reward according to its type. The type is stored as a number and cast, so values not
// listed fall to the default and record nothing.
void ZozazPlayManager::TPStash_GetItem(const GivenReward* givenReward, const std::string& from_entity,
                                       const std::string& from_category_slug, const std::string& from_slug) {
  if (!givenReward || !givenReward->reward) return;
  const Reward& reward = *givenReward->reward;
  switch (static_cast<Ref_RewardType>(reward.rewardType)) {
    case Ref_RewardType::GOLD:
      // Gold is the only kind that adds the buffed part: a statusValue of 100 with a buffedValue
      // of 20 records 120. Heart and cash report statusValue alone.
      TPStash_GetCurrencyByPriceType(Ref_PriceType::GOLD, static_cast<int64_t>(reward.statusValue) + reward.buffedValue,
                                     from_entity, from_category_slug, from_slug);
      return;
    case Ref_RewardType::HEART:
      TPStash_GetCurrencyByPriceType(Ref_PriceType::HEART, reward.statusValue, from_entity, from_category_slug, from_slug);
      return;
    case Ref_RewardType::CASH:
      TPStash_GetCurrencyByPriceType(Ref_PriceType::CASH, reward.statusValue, from_entity, from_category_slug, from_slug);
      return;
    case Ref_RewardType::ITEM:
      // Items are reported from the result of adding them, with its id and count, not from the
      // reward's own values. A result with item id 0 ends the case before the pet check; an absent
      // result goes on to it.
      if (const auto& result = givenReward->addingUserItemResult) {
        if (result->itemId == 0) return;
        TPStash_GetItem(result->itemId, result->itemCnt, from_entity, from_category_slug, from_slug);
      }
      // A pet can arrive with an item result or without one, so it is tested separately and
      // counted as one.
      if (givenReward->addedUserPetInfo)
        TPStash_GetPet(givenReward->addedUserPetInfo->petId, 1, from_entity, from_category_slug, from_slug);
      return;
    default: return;
  }
}

void ZozazPlayManager::TPStash_GetItem(const std::vector<std::shared_ptr<GivenReward>>* givenRewards,
                                       const std::string& from_entity, const std::string& from_category_slug,
                                       const std::string& from_slug) {
  if (!givenRewards) return;
  // Null entries need no check here, because the single-reward overload returns on null.
  for (const auto& reward : *givenRewards) TPStash_GetItem(reward.get(), from_entity, from_category_slug, from_slug);
}

// Only consumables, tokens and materials have a use event. Other types return from the switch, so
// kind is set by the time it reaches Record.
void ZozazPlayManager::TPStash_UseItem(int32_t itemId, int64_t item_quantity, const std::string& where_to_entity,
                                       const std::string& where_to_category_slug, const std::string& where_to_slug) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  const char* kind = nullptr;
  switch (GetTPItemType(row)) {
    case ItemType::Consumable: kind = "UseConsumable"; break;
    case ItemType::Token: kind = "UseToken"; break;
    case ItemType::Material: kind = "UseMaterial"; break;
    default: return;
  }
  Record(kind, {{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"item_slug", GetTPGameDataName(row)},
                {"item_quantity", Quantity(item_quantity)},
                {"where_to_entity", where_to_entity},
                {"where_to_category_slug", where_to_category_slug},
                {"where_to_slug", where_to_slug}});
}

// A dismissal carries no origin or destination fields, only what left and how much. Currency and
// Etc items are filtered out before an event name is asked for.
void ZozazPlayManager::TPStash_DismissItem(int32_t itemId, int64_t item_quantity) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  const ItemType type = GetTPItemType(row);
  if (type == ItemType::Currency || type == ItemType::Etc) return;
  Record(GetTPDismissItemEntity(type), {{"player_uuid", player_uuid()},
                                        {"character_uuid", character_uuid()},
                                        {"item_slug", GetTPGameDataName(row)},
                                        {"item_quantity", Quantity(item_quantity)}});
}

// Applies to equipment, infrastructure and cosmetics; other types record nothing. The status text
// is passed through as the caller gives it, and the event adds the levels of both the character
// and the item.
void ZozazPlayManager::TPStash_EquipItem(int32_t itemId, const std::string& equip_status) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  const char* kind = nullptr;
  switch (GetTPItemType(row)) {
    case ItemType::Equipment: kind = "EquipEquipment"; break;
    case ItemType::Infrastructure: kind = "EquipInfrastructure"; break;
    case ItemType::Cosmetic: kind = "EquipCosmetic"; break;
    default: return;
  }
  Record(kind, {{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"item_slug", GetTPGameDataName(row)},
                {"equip_status", equip_status},
                {"character_level", std::to_string(character_level())},
                {"item_level", std::to_string(GetTPItemLevel(itemId))}});
}

// Pets have their own table, so the slug is the pet's name and the level comes from the player's
// own pet record. The status text is derived from isEquip, so the record must already hold the
// state to be reported.
void ZozazPlayManager::TPStash_EquipPet(const UserPetInfo& petInfo) {
  const DBC_PetData* row = DBC_PetData::GetData(petInfo.petId, false);
  if (!row) return;
  Record("EquipPet", {{"player_uuid", player_uuid()},
                      {"character_uuid", character_uuid()},
                      {"item_slug", row->PetName()},
                      {"equip_status", petInfo.isEquip ? "Equip" : "Unequip"},
                      {"character_level", std::to_string(character_level())},
                      {"item_level", std::to_string(GetPetLevel(petInfo))}});
}

// The caller supplies the slug, so there is no table lookup and nothing here that can drop the
// event.
void ZozazPlayManager::TPStash_DismissPet(const std::string& item_slug, int64_t item_quantity) {
  Record("DismissPet", {{"player_uuid", player_uuid()},
                        {"character_uuid", character_uuid()},
                        {"item_slug", item_slug},
                        {"item_quantity", Quantity(item_quantity)}});
}

// For callers that have a slug but no item id. With no id there is no level to look up, so
// item_level is missing here, while TPStash_EquipItem sends it for the same event name.
void ZozazPlayManager::TPStash_EquipInfrastructure(const std::string& item_slug, const std::string& equip_status) {
  Record("EquipInfrastructure", {{"player_uuid", player_uuid()},
                                 {"character_uuid", character_uuid()},
                                 {"item_slug", item_slug},
                                 {"equip_status", equip_status},
                                 {"character_level", std::to_string(character_level())}});
}

// The change lists new stack counts, not differences, so losses are found by comparing them with
// the inventory. It must run before the change is applied: afterwards the held count equals the
// new one and nothing would be reported.
void ZozazPlayManager::TPStash_DissItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo) {
  if (!modifiedInfo) return;
  CDInventory* inventory = Inventory();
  if (modifiedInfo->updated)
    for (const auto& [id, stack] : *modifiedInfo->updated) {
      if (!stack) continue;
      // Held 10 with a new count of 7 dismisses 3. An equal or higher count is skipped, and
      // increases belong to TPStash_GetItemModified.
      const int32_t held = HeldCount(stack->itemId);
      if (stack->count < held) TPStash_DismissItem(stack->itemId, held - stack->count);
    }
  // Removed entries are bare ids, so the lost amount is whatever the inventory still holds.
  // Without an inventory, or for a stack that is not held, there is no amount and no event.
  if (modifiedInfo->removed && inventory)
    for (int32_t itemId : *modifiedInfo->removed)
      if (auto stack = inventory->GetStackItem(itemId)) TPStash_DismissItem(itemId, stack->Item_Count());
}

// The gaining side of a stack change. Added stacks count in full, updated ones by their increase
// over the held count, and removed ones are ignored. As with losses, the inventory must still show
// the old counts.
void ZozazPlayManager::TPStash_GetItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo,
                                               const std::string& from_entity, const std::string& from_category_slug,
                                               const std::string& from_slug) {
  if (!modifiedInfo) return;
  if (modifiedInfo->added)
    for (const auto& [id, stack] : *modifiedInfo->added)
      if (stack) TPStash_GetItem(stack->itemId, stack->count, from_entity, from_category_slug, from_slug);
  if (modifiedInfo->updated)
    for (const auto& [id, stack] : *modifiedInfo->updated) {
      if (!stack) continue;
      // Held 4 with a new count of 9 records a gain of 5; a lower count is left to the methods
      // that report losses.
      const int32_t held = HeldCount(stack->itemId);
      if (stack->count > held) TPStash_GetItem(stack->itemId, stack->count - held, from_entity, from_category_slug, from_slug);
    }
}

// Finds the same decreases as TPStash_DissItemModified but records them as use where the item type
// allows it. Calling both for one change would count each loss twice.
void ZozazPlayManager::TPStash_UseItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo,
                                               const std::string& where_to_entity,
                                               const std::string& where_to_category_slug,
                                               const std::string& where_to_slug) {
  if (!modifiedInfo) return;
  // Usable types keep the destination fields; the rest fall back to a dismissal, which has none.
  // The lambda holds references to the parameters, so it must not outlive this call.
  auto useOrDismiss = [&](int32_t itemId, int64_t quantity) {
    if (GetTPIsUsableItemType(GetTPItemType(DBC_ItemData::GetData(itemId, false))))
      TPStash_UseItem(itemId, quantity, where_to_entity, where_to_category_slug, where_to_slug);
    else
      TPStash_DismissItem(itemId, quantity);
  };
  if (modifiedInfo->updated)
    for (const auto& [id, stack] : *modifiedInfo->updated) {
      if (!stack) continue;
      const int32_t held = HeldCount(stack->itemId);
      // The quantity is the drop from the held count, so it is always positive: held 6 with a new
      // count of 2 passes 4.
      if (stack->count < held) useOrDismiss(stack->itemId, held - stack->count);
    }
  // As the change gives no count for removed ids, the whole held stack is taken as the quantity,
  // and this part is skipped when there is no inventory.
  if (modifiedInfo->removed)
    if (CDInventory* inventory = Inventory())
      for (int32_t itemId : *modifiedInfo->removed)
        if (auto stack = inventory->GetStackItem(itemId)) useOrDismiss(itemId, stack->Item_Count());
}

// Pets from rewards and from bundles both end here. A pet id with no table row records nothing,
// and the slug is the pet's name, as in the equip event.
void ZozazPlayManager::TPStash_GetPet(int32_t petId, int64_t item_quantity, const std::string& from_entity,
                                      const std::string& from_category_slug, const std::string& from_slug) {
  const DBC_PetData* row = DBC_PetData::GetData(petId, false);
  if (!row) return;
  Record("GetPet", {{"player_uuid", player_uuid()},
                    {"character_uuid", character_uuid()},
                    {"item_slug", row->PetName()},
                    {"item_quantity", Quantity(item_quantity)},
                    {"from_entity", from_entity},
                    {"from_category_slug", from_category_slug},
                    {"from_slug", from_slug}});
}

// The slug, status and category are recorded as given, so the caller must make sure that the quest
// exists; the reporters do so by looking up its row first.
void ZozazPlayManager::TPStash_PlayQuest(const std::string& quest_slug, const std::string& questStatus_,
                                         const std::string& quest_category_slug) {
  Record("PlayQuest", {{"player_uuid", player_uuid()},
                       {"character_uuid", character_uuid()},
                       {"quest_slug", quest_slug},
                       {"quest_status", questStatus_},
                       {"quest_category_slug", quest_category_slug}});
}

// is_automated is fixed to false, so a bonus granted without the player's action could not be told
// apart through this method.
void ZozazPlayManager::TPStash_GetBonus(const std::string& bonus_slug, const std::string& bonus_category_slug) {
  Record("GetBonus", {{"player_uuid", player_uuid()},
                      {"character_uuid", character_uuid()},
                      {"bonus_slug", bonus_slug},
                      {"bonus_category_slug", bonus_category_slug},
                      {"is_automated", "false"}});
}

// The box is named by its slug alone and is not looked up. Its contents are separate events,
// recorded by TPStash_GetRandomBoxReward.
void ZozazPlayManager::TPStash_GetRandomBox(const std::string& item_slug, int64_t item_quantity,
                                            const std::string& from_entity, const std::string& from_category_slug,
                                            const std::string& from_slug) {
  Record("GetRandomBox", {{"player_uuid", player_uuid()},
                          {"character_uuid", character_uuid()},
                          {"item_slug", item_slug},
                          {"item_quantity", Quantity(item_quantity)},
                          {"from_entity", from_entity},
                          {"from_category_slug", from_category_slug},
                          {"from_slug", from_slug}});
}

// The reward id names a row in the box goods table, not an item. That row gives the item and its
// amount, and going through TPStash_GetItem means that a currency reward is reported as currency.
void ZozazPlayManager::TPStash_GetRandomBoxReward(int32_t rewardId, const std::string& from_entity,
                                                  const std::string& from_category_slug, const std::string& from_slug) {
  const DBC_LBGoods* row = DBC_LBGoods::GetData(rewardId, false);
  if (!row) return;
  TPStash_GetItem(row->ItemId(), row->ItemValue(), from_entity, from_category_slug, from_slug);
}

void ZozazPlayManager::TPStash_ChangeCustomAbility(const std::string& custom_ability_slug,
                                                   const std::string& custom_ability_category_slug,
                                                   const std::string& custom_ability_to,
                                                   std::optional<std::string> custom_ability_from) {
  Params params{{"player_uuid", player_uuid()},
                {"character_uuid", character_uuid()},
                {"custom_ability_slug", custom_ability_slug},
                {"custom_ability_to", custom_ability_to},
                {"custom_ability_category_slug", custom_ability_category_slug}};
  // The previous value is optional and is appended only when given, so a change with no earlier
  // value omits the field. An empty string that was passed in is still sent.
  if (custom_ability_from) params.emplace_back("custom_ability_from", *custom_ability_from);
  Record("ChangeCustomAbility", std::move(params));
}
