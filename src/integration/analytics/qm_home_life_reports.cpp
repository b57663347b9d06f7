/*
 * Turns replies about pets, zones, the warehouse, plates and avatars into analytics events. Most
 * reports first look up the table row or placed object that names the event, return early without
 * it, then record through the manager's TPStash calls or the local Record, and finish with
 * UploadData. Several also read live client state, so the moment of the call matters: a sale must
 * be reported while the sold items are still in the inventory, a warehouse expansion once the new
 * slot count is in place. AdjustOf supplies the wallet change that handlers can pass in as
 * adjustMoney.
 */
#include "integration/analytics/qm_home_life_reports.h"

#include <map>
#include <string>
#include <utility>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/inventory/cd_perfume.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/pet/qm_util_buff.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/account_messages.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/format.h"
#include "runtime/sdk/player_analytics.h"

using namespace Quenmar::GameData;

namespace {

// The slugs of these reports, as the analytics service's dashboards name them.
constexpr const char* kFeedSlug = "먹이주기";
constexpr const char* kEvolveSlug = "진화";
constexpr const char* kPetHouseSlug = "스타펫 하우스";
// Goes out as the slug with kPetHouseSlug as its category; the two warehouse slugs below are
// paired the same way.
constexpr const char* kPetHouseExpandSlug = "스타펫 하우스 확장";
constexpr const char* kFetchSlug = "물어오기";
constexpr const char* kReleaseSlug = "센터 보내기";
constexpr const char* kPutFoodSlug = "먹이 놓기";
constexpr const char* kKeepSlug = "보관하기";
constexpr const char* kZoneOpenSlug = "구역오픈";
constexpr const char* kAvatarOfficeSlug = "캐릭터 관리소";
constexpr const char* kWarehouseSlug = "창고";
constexpr const char* kWarehouseExpandSlug = "창고 확장";
constexpr const char* kInviteNpcSlug = "주민초대";
constexpr const char* kClearPlateSlug = "빈그릇치우기";
constexpr const char* kPutAwayFoodSlug = "음식 수거";
constexpr const char* kBuffSlug = "버프";
constexpr const char* kShareRequestSlug = "광고하기";

using Params = std::vector<std::pair<std::string, std::string>>;

// Takes the parameters by value and moves them into the event, so callers can build the list in
// place. Used for event kinds that are assembled in this file rather than by a TPStash call.
void Record(const char* kind, Params params) { rt::sdk::PlayerAnalytics::Record({kind, std::move(params)}); }

// An equip event without an item level (rooms, zones, the avatar's own parts).
void RecordEquip(ZozazPlayManager& m, const char* kind, const std::string& slug, const std::string& status) {
  Record(kind, {{"player_uuid", m.player_uuid()},
                {"character_uuid", m.character_uuid()},
                {"item_slug", slug},
                {"equip_status", status},
                {"character_level", std::to_string(m.character_level())}});
}

// Gives null both for an absent pet and for a pet without a table row. One check of the result
// therefore also proves that the pet itself is there, which the evolution report relies on when it
// reads evolutionStep.
const DBC_PetData* PetRow(const proto::Obj<UserPetInfo>& pet) {
  return pet ? DBC_PetData::GetData(pet->petId, false) : nullptr;
}

// The pointer is borrowed from the user, who owns the inventory; use it within the report and
// don't store it.
CDInventory* Inventory() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Inventory.get() : nullptr;
}

// Shared by both equip overloads, whose replies carry the same kind of map. An absent map records
// nothing, and an empty entry is skipped without stopping the rest.
void EquipPets(ZozazPlayManager& m, const proto::Map<int64_t, proto::Obj<UserPetInfo>>& pets) {
  if (!pets) return;
  for (const auto& [uid, pet] : *pets)
    if (pet) m.TPStash_EquipPet(*pet);
}

// Records one event for each item id with its count, so a map of {501: 2, 502: 1} gives two
// events. An absent map is accepted, which lets callers pass optional rewards unchecked.
void GetItems(ZozazPlayManager& m, const proto::Map<int32_t, int32_t>& items, const char* entity,
              const std::string& category, const std::string& slug) {
  if (!items) return;
  for (const auto& [itemId, count] : *items) m.TPStash_GetItem(itemId, count, entity, category, slug);
}

// A placed object of the player's home and its item's name; none when either is missing.
struct HomeObject {
  // Shared ownership keeps the placed object alive while the report uses it, even if the home lets
  // go of it meanwhile.
  std::shared_ptr<CDFieldObject> object;
  const DBC_ItemData* item = nullptr;
  // Must be true before item or Name() is used, as Name() reads the item without a check of its
  // own.
  explicit operator bool() const { return object && item; }
  std::string Name() const { return std::string(item->Name()); }
};
// Resolves in two steps, from the unique key to the placed object and from its Item_ID to the item
// row. A missing user, home, object or row leaves a null member, so the result tests false instead
// of failing here.
HomeObject HomeObjectOf(int64_t uniqueKey) {
  CDUser* user = ClientData::MyUser();
  HomeObject found;
  found.object = user && user->Home ? user->Home->GetFieldObjectByFieldObjectUniqueKey(uniqueKey) : nullptr;
  found.item = found.object ? DBC_ItemData::GetData(found.object->Item_ID, false) : nullptr;
  return found;
}

}  // namespace

// The result is a difference from the profile's current money, so calling this after the new
// wallet is stored would compare the wallet with itself. The reports take a raw pointer, so the
// caller has to hold the returned shared_ptr until they return.
std::shared_ptr<UserMoney> QmHomeLifeReports::AdjustOf(const UserMoney* money) {
  CDUser* user = ClientData::MyUser();
  if (!money || !user || !user->Profile) return nullptr;
  return user->Profile->GetAdjustValue(*money);
}

// ---- Pets

void QmHomeLifeReports::TPStashPet_PassFoodCoolTime(ZozazPlayManager& m, const PassPetFoodCoolTimeRes& res,
                                                    const UserMoney* adjustMoney) {
  const DBC_PetData* row = PetRow(res.changedUserPetInfo);
  if (!row) return;
  m.TPStash_UseCurrency(adjustMoney, "ChangeCustomAbility", kFeedSlug, row->PetName());
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_EvolvePet(ZozazPlayManager& m, const EvolvePetRes& res,
                                             const UserMoney* adjustMoney) {
  const DBC_PetData* row = PetRow(res.changedUserPetInfo);
  if (!row) return;
  // The reply holds the pet after evolving, so the step before is one lower: a reply with step 3
  // is reported as a change to 3 from 2.
  const int32_t step = res.changedUserPetInfo->evolutionStep;
  m.TPStash_ChangeCustomAbility(kEvolveSlug, row->PetName(), std::to_string(step), std::to_string(step - 1));
  m.TPStash_DissItemModified(res.stackItemInventory.get());
  m.TPStash_UseCurrency(adjustMoney, "ChangeCustomAbility", kEvolveSlug, row->PetName());
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_EquipPet(ZozazPlayManager& m, const EquipPetRes& res) {
  EquipPets(m, res.changedUserPetInfoMap);
}

void QmHomeLifeReports::TPStashPet_EquipPet(ZozazPlayManager& m, const KeepPetRes& res) {
  EquipPets(m, res.changedUserPetInfoMap);
}

void QmHomeLifeReports::TPStashPet_ExpandPetHouse(ZozazPlayManager& m, const ExpendPetHouseRes& res) {
  // The row of the house just reached carries the price, not the row of the one left behind: an
  // expansion from 2 to 3 reports the price in row 3.
  const DBC_PetHouseExpend* row = DBC_PetHouseExpend::GetData(res.afterPetHouseId, false);
  if (!row) return;
  m.TPStash_UseCurrencyByPriceType(row->PetHouseBuyPriceType, row->PetHouseBuyPriceValue(), "ChangeCustomAbility",
                                   kPetHouseSlug, kPetHouseExpandSlug);
  // The new value goes before the old one, as in the evolution report; swapping them would report
  // the expansion backwards.
  m.TPStash_ChangeCustomAbility(kPetHouseExpandSlug, kPetHouseSlug, std::to_string(res.afterPetHouseId),
                                std::to_string(res.beforePetHouseId));
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_ExplorePet(ZozazPlayManager& m, const ConfirmExplorePetRes& res) {
  const DBC_PetData* row = PetRow(res.changedUserPetInfo);
  if (!row) return;
  GetItems(m, res.rewardItemInfo, "GetMaterial", kFetchSlug, row->PetName());
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_DismissPet(ZozazPlayManager& m, const ReleasePetRes& res) {
  // The reply names the released pet by id rather than by a record, so its row is looked up
  // directly instead of through PetRow.
  const DBC_PetData* row = DBC_PetData::GetData(res.removedPetId, false);
  if (!row) return;
  CDUser* user = ClientData::MyUser();
  CDPetHouse* house = user ? user->PetHouse.get() : nullptr;
  // Compared by PetUid, since another pet may share the same petId. The temporary pet has to be
  // still in the pet house at this point; once it is cleared, its release would count as an
  // ordinary dismissal.
  const bool temporary = house && house->TempPet() && house->TempPet()->PetUid == res.removedPetUid;
  if (!temporary) m.TPStash_DismissPet(row->PetName(), 1);
  // Default and rare rewards are reported for a temporary pet too; only the dismiss event depends
  // on the check above.
  GetItems(m, res.defaultRewardItemMap, "DismissPet", kReleaseSlug, row->PetName());
  GetItems(m, res.rewardRareItemMap, "DismissPet", kReleaseSlug, row->PetName());
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_GiveFood(ZozazPlayManager& m, const GiveFoodReq& req, const GiveFoodRes& res) {
  const DBC_PetData* row = PetRow(res.changedUserPetInfo);
  if (!row) return;
  m.TPStash_UseItem(req.foodItemId, 1, "ChangeCustomAbility", kFeedSlug, row->PetName());
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_GiveFoods(ZozazPlayManager& m, const GiveFoodsReq& req, const GiveFoodsRes& res) {
  // Without a pet list there is nothing to count, so not even the upload is made.
  if (!res.changedUserPetInfo) return;
  for (const proto::Obj<UserPetInfo>& pet : *res.changedUserPetInfo) {
    const DBC_PetData* row = PetRow(pet);
    if (!row) return;
    // The count is 1 for each pet rather than a total: feeding four pets records four uses of the
    // same food.
    m.TPStash_UseItem(req.foodItemId, 1, "ChangeCustomAbility", kFeedSlug, row->PetName());
  }
  m.UploadData();
}

void QmHomeLifeReports::TPStashPet_ShareTimelineRequest(ZozazPlayManager& m, Ref_PriceType priceType,
                                                        int32_t priceValue, const std::string& requestId) {
  CDRequest* board = CDRequest::Get();
  const CDRequestItemPtr* own =
      board && board->OrvikMyRequests ? board->OrvikMyRequests->Find(requestId) : nullptr;
  // Find returns a pointer to a stored pointer, so both the entry and what it holds are tested
  // before ItemId is read. A request that isn't found skips the event but still reaches the
  // upload, while a found one without an item row returns before it.
  if (own && *own) {
    const DBC_ItemData* item = DBC_ItemData::GetData((*own)->ItemId(), false);
    if (!item) return;
    m.TPStash_UseCurrencyByPriceType(priceType, priceValue, "PlayQuest", kShareRequestSlug, std::string(item->Name()));
  }
  m.UploadData();
}

void QmHomeLifeReports::TPStashFriend_DoEatFood(ZozazPlayManager& m, const UserMoney* adjustMoney,
                                                const EatFoodRes& res) {
  std::shared_ptr<ClientData> data = ClientData::Current();
  // Only the hashed id of the friend goes into the events. Without a friend's home the bonus and
  // item events are still recorded, but the hearts event is left out.
  const std::shared_ptr<CDFriendHome> friendHome = data ? data->FriendData : nullptr;
  const std::string visited = friendHome ? ZozazPlayManager::PseudonymousPlayerId(friendHome->Friend_UserId()) : "";
  Record("GetBonus", {{"player_uuid", m.player_uuid()},
                      {"character_uuid", m.character_uuid()},
                      {"bonus_slug", ZozazPlayManager::bonus_slug_eatfood},
                      {"is_automated", "false"},
                      {"bonus_category_slug", ZozazPlayManager::bonus_category_slug_visit}});
  m.TPStash_GetItemModified(res.modifiedInventoryStackItems.get(), "GetBonus", ZozazPlayManager::bonus_category_slug_visit,
                            visited);
  // Only a gain is reported: a heart change of 5 records 5 hearts, while 0 or a negative change
  // records none.
  if (adjustMoney && adjustMoney->heart > 0 && friendHome)
    m.TPStash_GetCurrencyByPriceType(Ref_PriceType::HEART, adjustMoney->heart, "GetBonus",
                                     ZozazPlayManager::bonus_category_slug_visit, visited);
  m.UploadData();
}

void QmHomeLifeReports::TPStashSquare_PutPetFood(ZozazPlayManager& m, const PutFoodReq& req) {
  // Needs no table row, because the request already has the item and its count, and the slug
  // serves as both category and name.
  m.TPStash_UseItem(req.foodItemId, req.foodItemCliCnt, "GetPet", kPutFoodSlug, kPutFoodSlug);
  m.UploadData();
}

void QmHomeLifeReports::TPStashSquare_CatchPet(ZozazPlayManager& m, const UserPetInfo& petInfo) {
  const DBC_PetData* row = DBC_PetData::GetData(petInfo.petId, false);
  if (!row) return;
  m.TPStash_GetPet(petInfo.petId, 1, "GetPet", kKeepSlug, row->PetName());
  m.UploadData();
}

// ---- Zones, rooms and the warehouse

void QmHomeLifeReports::TPStashZone_OpenZone(ZozazPlayManager& m, const OpenZoneRes& res,
                                             const UserMoney* adjustMoney) {
  // A reply without a zone and a zone without a table row both end the report here, before
  // anything is recorded.
  const DBC_ZoneList* row = res.zone ? DBC_ZoneList::GetData(res.zone->zoneId, false) : nullptr;
  if (!row) return;
  // The same name goes into the currency, equip and item events, so the cost and the opened zone
  // can be matched.
  const std::string slug = ZozazPlayManager::GetTPGameDataName(row);
  m.TPStash_UseCurrency(adjustMoney, "EquipInfrastructure", kZoneOpenSlug, slug);
  m.TPStash_EquipInfrastructure(slug, "Equip");
  m.TPStash_UseItemModified(res.stackItemInventory.get(), "EquipInfrastructure", kZoneOpenSlug, slug);
  m.UploadData();
}

void QmHomeLifeReports::TPStashZone_BuyRoom(ZozazPlayManager& m, int32_t fieldId, const UserMoney* adjustMoney) {
  const DBC_FieldList* row = DBC_FieldList::GetData(fieldId, false);
  // Unlike the zone report, this one needs the wallet change as well: without it no equip event is
  // recorded either.
  if (!adjustMoney || !row) return;
  const std::string slug = ZozazPlayManager::GetTPGameDataName(row);
  m.TPStash_UseCurrency(adjustMoney, "EquipInfrastructure", ZozazPlayManager::buy_room_category_slug(), slug);
  m.TPStash_EquipInfrastructure(slug, "Equip");
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_ExpandStackItemInventory(ZozazPlayManager& m, int32_t prevSlotCount,
                                                                  const ExpandStackItemInventoryRes& res,
                                                                  const UserMoney*) {
  const DBC_InventoryExpandData* row = DBC_InventoryExpandData::GetData(res.stackItemInventoryId, false);
  if (!row) return;
  // The price comes from the table row of the expansion the reply names, not from a wallet
  // difference.
  m.TPStash_UseCurrencyByPriceType(row->BuyPriceType, row->BuyPriceValue(), "ChangeCustomAbility", kWarehouseSlug,
                                   kWarehouseExpandSlug);
  CDInventory* inventory = Inventory();
  // The new size is read from the live inventory and the old one comes from the caller. The
  // expansion must already be applied, or both values would be the same. Without an inventory the
  // new size is reported as 0.
  const int32_t now = inventory ? inventory->InventorySlotCount() : 0;
  m.TPStash_ChangeCustomAbility(kWarehouseExpandSlug, kWarehouseSlug, std::to_string(now),
                                std::to_string(prevSlotCount));
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_ItemSell(ZozazPlayManager& m, const SellItemReq& req, const SellItemRes& res,
                                                  const UserMoney*) {
  const std::string category = ZozazPlayManager::inventory_category_slug();
  // The 64-bit count makes the product 64-bit too: 3 items at a sell price of 50 are reported as
  // 150. The item's type decides which entity the money is booked under.
  auto earned = [&](const DBC_ItemData* row, int64_t count) {
    m.TPStash_GetCurrencyByPriceType(row->SellPriceType, count * row->SellPriceValue(),
                                     ZozazPlayManager::GetTPDismissItemEntity(ZozazPlayManager::GetTPItemType(row)),
                                     category, std::string(row->Name()));
  };
  // Earnings follow the request, which lists what was put up for sale, while the dismiss events
  // further down follow the reply.
  if (req.sellStackItems)
    for (const auto& [itemId, count] : *req.sellStackItems) {
      const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
      // Leaves the whole report, so the unique items, the dismiss events and the upload below are
      // skipped as well.
      if (!row) return;
      earned(row, count);
    }
  if (req.sellUniqItems)
    if (CDInventory* inventory = Inventory())
      for (int64_t key : *req.sellUniqItems) {
        // A unique item is known only by its key, so it has to be still in the inventory for its
        // row and price to be found. One that can't be resolved is passed over and the loop goes
        // on, unlike a stack.
        const auto item = inventory->GetUniqItemByUniqueKey(key);
        const DBC_ItemData* row = item ? DBC_ItemData::GetData(item->Item_ID(), false) : nullptr;
        if (row) earned(row, 1);
      }
  if (res.sellStackItems) m.TPStash_DismissItem(std::map<int32_t, int32_t>(res.sellStackItems->begin(), res.sellStackItems->end()));
  if (res.sellUniqItems)
    for (int64_t key : *res.sellUniqItems) m.TPStash_DismissUniqItem(key);
  m.UploadData();
}

// ---- Foods and plates in the home

void QmHomeLifeReports::TPStashWarehouse_InviteNPCFood(ZozazPlayManager& m, const InviteNpcFoodRes& res) {
  // Without newAtePiece the lookup runs with key 0, and the report ends unless a placed object
  // answers to it.
  const HomeObject food = HomeObjectOf(res.newAtePiece ? res.newAtePiece->userFieldObjectId : 0);
  if (!food) return;
  m.TPStash_GetItemModified(res.modifiedInventoryStackItems.get(), "UseConsumable", kInviteNpcSlug, food.Name());
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_ClearFoodCooltime(ZozazPlayManager& m, const BuyInviteNpcFoodCoolTimeRes&,
                                                           const UserMoney* adjustMoney) {
  // The reply isn't read and no placed object is involved, so the invite slug stands in for both
  // the category and the name.
  m.TPStash_UseCurrency(adjustMoney, "UseConsumable", kInviteNpcSlug, kInviteNpcSlug);
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlate(ZozazPlayManager& m, const PutAwayEmptyPlateReq& req,
                                                          const PutAwayEmptyPlateRes& res, const UserMoney* adjustMoney) {
  // The plate must still be placed in the home, so report before the object is removed; afterwards
  // the lookup fails and nothing is recorded.
  const HomeObject plate = HomeObjectOf(req.fieldObjectId);
  if (!plate) return;
  m.TPStash_DismissItem(plate.item->ItemId(), 1);
  m.TPStash_GetCurrency(adjustMoney, "DismissConsumable", kClearPlateSlug, plate.Name());
  m.TPStash_GetItemModified(res.stackItemInventory.get(), "DismissConsumable", kClearPlateSlug, plate.Name());
  m.UploadData();
}

// Builds the bonuses from the client's empty-plate list instead of a reply, so both that list and
// the home must still hold the plates when this runs.
void QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlateList(ZozazPlayManager& m,
                                                              const std::vector<int64_t>& emptyFoodUniqueKeyList) {
  CDFoodEmpty* empty = CDFoodEmpty::Get();
  if (!empty) return;
  std::map<int64_t, std::vector<std::shared_ptr<CDFoodEmptyBonusSlot>>> bonusByKey;
  // Indexed by key so each plate finds its bonuses without another scan; if two slots share a key,
  // the later one replaces the earlier.
  for (const CDFoodEmptySlot& slot : empty->GetFoodEmptySlotList()) bonusByKey[slot.fieldObjectUniqueKey] = slot.bonusSlotList;
  for (int64_t key : emptyFoodUniqueKeyList) {
    const HomeObject plate = HomeObjectOf(key);
    const auto bonus = bonusByKey.find(key);
    // A plate with no placed object or no list entry is skipped alone, and the remaining plates
    // are still reported.
    if (!plate || bonus == bonusByKey.end()) continue;
    m.TPStash_DismissItem(plate.item->ItemId(), 1);
    for (const auto& slot : bonus->second) {
      if (!slot) continue;
      // An item id below 1 marks a money bonus. A slot with ItemID 0 and PriceValue 20 records 20
      // of its price type, while ItemID 7 with ItemCount 2 records two of item 7.
      if (slot->ItemID() < 1)
        m.TPStash_GetCurrencyByPriceType(static_cast<Ref_PriceType>(slot->PriceType()), slot->PriceValue(),
                                         "DismissConsumable", kClearPlateSlug, plate.Name());
      else
        m.TPStash_GetItem(slot->ItemID(), slot->ItemCount(), "DismissConsumable", kClearPlateSlug, plate.Name());
    }
  }
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_PutAwayPlate(ZozazPlayManager& m, const PutAwayRemainedFoodReq& req,
                                                      const PutAwayRemainedFoodRes&, const UserMoney* adjustMoney) {
  // Differs from clearing an empty plate in its slug and in recording no items gained; the object
  // must likewise still be in the home.
  const HomeObject plate = HomeObjectOf(req.fieldObjectId);
  if (!plate) return;
  m.TPStash_DismissItem(plate.item->ItemId(), 1);
  m.TPStash_GetCurrency(adjustMoney, "DismissConsumable", kPutAwayFoodSlug, plate.Name());
  m.UploadData();
}

void QmHomeLifeReports::TPStashWarehouse_UseAmple(ZozazPlayManager& m, const UseAmpouleFarmObjectWithReservationRes& res) {
  // The farm object only supplies the name for the event; the ampoules used are taken from the
  // reply's stackItemInfo.
  const HomeObject farm = HomeObjectOf(res.userFieldObjectId);
  if (!farm) return;
  m.TPStash_UseItemModified(res.stackItemInfo.get(), "ChangeCustomAbility", kBuffSlug, farm.Name());
  m.UploadData();
}

// ---- Avatars

void QmHomeLifeReports::TPStashZone_ExpandAvatarSlot(ZozazPlayManager& m, const UserAvatar& userAvatar,
                                                     const UserMoney* adjustMoney) {
  const DBC_CharData* character = DBC_CharData::GetData(static_cast<Ref_CharData>(userAvatar.characterId), false);
  const DBC_CharPartData* face = DBC_CharPartData::GetData(userAvatar.faceSkinId, false);
  const DBC_CharPartData* body = DBC_CharPartData::GetData(userAvatar.bodyColorId, false);
  // All four are checked before the first event, so a new avatar is reported with character, face,
  // body and cost together or not at all.
  if (!adjustMoney || !character || !face || !body) return;
  const std::string archetype = character->BodyTypeName();
  Record("GetCharacter", {{"player_uuid", m.player_uuid()},
                          {"character_uuid", m.character_uuid()},
                          {"characterarchetype_slug", archetype},
                          {"from_entity", "GetCharacter"},
                          {"from_category_slug", kAvatarOfficeSlug},
                          {"from_slug", archetype}});
  // Face and body are separate equip events. They go through RecordEquip because these parts have
  // no item level.
  RecordEquip(m, "EquipCosmetic", ZozazPlayManager::GetTPGameDataName(face), "Equip");
  RecordEquip(m, "EquipCosmetic", ZozazPlayManager::GetTPGameDataName(body), "Equip");
  m.TPStash_UseCurrency(adjustMoney, "GetCharacter", kAvatarOfficeSlug, archetype);
  m.UploadData();
}

void QmHomeLifeReports::TPStashZone_EquipItemChanged(ZozazPlayManager& m, const EquipChanges* equipModifiedInfo,
                                                     const BuffChanges* buffModifiedInfo) {
  if (equipModifiedInfo) {
    if (equipModifiedInfo->equipChangeItemIdList)
      for (const auto& pair : *equipModifiedInfo->equipChangeItemIdList) {
        // The old item is reported before the new one, so a swap reads as Unequip then Equip. An
        // id of 0 or less means that side is empty: old 120 with new 0 records only the Unequip.
        if (!pair) continue;
        if (pair->oldItemId > 0) m.TPStash_EquipItem(pair->oldItemId, "Unequip");
        if (pair->newItemId > 0) m.TPStash_EquipItem(pair->newItemId, "Equip");
      }
    if (equipModifiedInfo->sellItemIdList)
      for (int32_t itemId : *equipModifiedInfo->sellItemIdList) {
        const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
        // A sold item without a row is skipped before its dismiss event, so an item is never
        // dismissed here without its earnings.
        if (!item) continue;
        m.TPStash_DismissItem(itemId, 1);
        m.TPStash_GetCurrencyByPriceType(item->SellPriceType, item->SellPriceValue(),
                                         ZozazPlayManager::GetTPDismissItemEntity(ZozazPlayManager::GetTPItemType(item)),
                                         ZozazPlayManager::equip_category_slug(), ZozazPlayManager::GetTPGameDataName(item));
      }
  }
  if (buffModifiedInfo && buffModifiedInfo->buffDesc_ValuePairDic)
    for (const auto& [text, pair] : *buffModifiedInfo->buffDesc_ValuePairDic) {
      // Only real changes are recorded: 10 before and 15 after gives stat_from 10 and stat_to 15,
      // while 10 and 10 gives nothing.
      if (!pair || pair->beforeValue == pair->afterValue) continue;
      Record("ChangeStat", {{"player_uuid", m.player_uuid()},
                            {"character_uuid", m.character_uuid()},
                            {"stat_slug", text},
                            {"stat_to", std::to_string(pair->afterValue)},
                            {"stat_category_slug", ZozazPlayManager::buff_category_slug()},
                            {"stat_from", std::to_string(pair->beforeValue)}});
    }
  m.UploadData();
}

// Collects into one list from three sources, each optional, so a missing character, perfume set or
// pet house just adds nothing. The list is a snapshot: to compare buffs around an equipment
// change, call this once before and once after it.
std::vector<BuffValueInfo> QmHomeLifeReports::CurrentBuffs() {
  std::vector<BuffValueInfo> buffs;
  CDUser* user = ClientData::MyUser();
  if (!user) return buffs;
  if (user->Char)
    for (const auto& [slot, item] : user->Char->EquipItems)
      if (item) QmUtil::AddBuffValueInfo(buffs, DBC_ItemData::GetData(item->Item_ID(), false));
  if (user->Perfume)
    for (const auto& slot : user->Perfume->PerfumeSlots)
      if (slot) QmUtil::AddBuffValueInfo(buffs, slot->ItemData());
  if (user->PetHouse)
    if (std::shared_ptr<CDPet> pet = user->PetHouse->GetEquipPet()) QmUtil::AddBuffValueInfo(buffs, pet.get());
  return buffs;
}
