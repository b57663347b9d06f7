// Applying server changes to the player: every response handler calls one operation with its
// record; each passes the record's pieces to the part that owns them in a fixed order.

#include "context/affinity/cd_gf_info.h"
#include "context/character/cd_char.h"
#include "context/context_neighbours.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "runtime/engine/log.h"

using Quenmar::GameData::DBC_ItemData;

namespace {
using FieldObjectsInfo = ModifiedInfo<int64_t, UserFieldObject>;

// A modified field-object record whose added map holds the objects under their ids.
std::shared_ptr<FieldObjectsInfo> AddedObjects(const std::vector<proto::Obj<UserFieldObject>>& objects) {
  // Wraps a plain list in the change-record form that the home and the field accept, filling only
  // its added part. Null entries are skipped, and if an id occurs twice the later object replaces
  // the earlier one.
  auto info = std::make_shared<FieldObjectsInfo>();
  // The added map is optional and starts out absent, so it must be created before the loop
  // dereferences it. An empty list therefore yields a present but empty map.
  info->added.emplace();
  for (const auto& object : objects)
    if (object) (*info->added)[object->id] = object;
  return info;
}
}  // namespace

// Each step expects a reply named res and takes the name of the field to pass on. STACKS and DRESS
// expand to the same call; the type of the record selects the SetByModifiedInfo overload, so the
// two names only tell the reader which items are meant.
#define QM_STEP_MONEY(f) Profile->SetByDB(res.f.get())
#define QM_STEP_DECO() Profile->SetDecoPoint(res.decoInfo)
#define QM_STEP_STACKS(f) Inventory->SetByModifiedInfo(res.f.get())
#define QM_STEP_DRESS(f) Inventory->SetByModifiedInfo(res.f.get())
#define QM_STEP_SLOTS() Inventory->UpdateUniqueSlotCountInfo()

namespace {
// The set-up always goes to the home's current field. The record may be null, as when an upgrade
// is completed, and is shared, so the queue can hold it after the caller returns.
void QueueSetup(CDHome& home, std::shared_ptr<FieldObjectsInfo> info) {
  ContextFieldWorldSeam()->QueueSettingField(home.CurrentField().get(), std::move(info));
}
}  // namespace

void CDUser::UpdateByCraftingMakeItem_Orvik(const CraftItemRes& res) {
  // Level and experience come as resulting values and are set, not added. The slot counts are
  // redone at the very end, after both item records are in.
  LevelInfo->SetByDB(res.userLevel, res.userExp);
  QM_STEP_MONEY(money);
  QM_STEP_STACKS(modifiedStackItems);
  QM_STEP_DRESS(modifiedDressroomItems);
  LateUpdateInfo();
  QM_STEP_SLOTS();
}

void CDUser::UpdateByReformMakeItem_Orvik(const ReformItemRes& res) {
  QM_STEP_MONEY(userMoney);
  QM_STEP_STACKS(modifiedUserStackItem);
  LateUpdateInfo();
}

void CDUser::UpdateByPresentGoods_Orvik(const BuyPresentGoodsRes& res) {
  QM_STEP_MONEY(userMoney);
  LateUpdateInfo();
  QM_STEP_SLOTS();
}

// The lucky-box forms: the caller may have applied the money itself (it computes the change).
#define QM_LUCKYBOX_STEPS(moneyAdd) \
  if (moneyAdd) QM_STEP_MONEY(money);  \
  QM_STEP_STACKS(stackItemInventory);  \
  QM_STEP_DRESS(dressroomItem);        \
  LateUpdateInfo();                    \
  QM_STEP_SLOTS()

// With moneyAdd false only the money step is skipped; items, refresh and slot counts still run.
// The shared steps expand to several statements, so they need a braced body of their own and must
// not hang under an unbraced if.
void CDUser::UpdateByLuckyboxTicket_Orvik(const BuyLuckyBoxTicketRes& res, bool moneyAdd) {
  QM_LUCKYBOX_STEPS(moneyAdd);
}
void CDUser::UpdateByLuckyboxFree_Orvik(const BuyFreeLuckyBoxRes& res, bool moneyAdd) {
  QM_LUCKYBOX_STEPS(moneyAdd);
}
void CDUser::UpdateByLuckyboxGoods_Orvik(const BuyLuckyBoxMoneyRes& res, bool moneyAdd) {
  QM_LUCKYBOX_STEPS(moneyAdd);
}
// This form has no flag, so the reply's money is always applied here.
void CDUser::UpdateByLuckyBoxMPoint_Orvik(const BuyLuckyBoxGoodsRes& res) { QM_LUCKYBOX_STEPS(true); }

void CDUser::UpdateByItemUpgrade(const BeginUpgradeFieldObjectRes& res) {
  QM_STEP_MONEY(money);
  QM_STEP_STACKS(modifiedStackItems);
  QM_STEP_DRESS(modifiedDressroomItems);
  // The reply may carry no object, or one the home does not hold. In both cases the object update
  // is skipped while money, items and the refresh still go through.
  if (res.updatedFieldObject)
    if (auto object = Home->GetFieldObjectByFieldObjectUniqueKey(res.updatedFieldObject->id))
      object->SetByDB(*res.updatedFieldObject, false, 0);
  LateUpdateInfo();
}

void CDUser::UpdateByItemUpgradeResult(const CompleteUpgradeFieldObjectRes& res) {
  QM_STEP_DECO();
  // The money record counts only when isPass is set; otherwise it is ignored, whatever it holds,
  // while the deco points are applied in either case.
  if (res.isPass) QM_STEP_MONEY(money);
  if (res.updatedFieldObject) {
    if (auto object = Home->GetFieldObjectByFieldObjectUniqueKey(res.updatedFieldObject->id)) {
      object->SetByDB(*res.updatedFieldObject, false, 0);
      // The object has been updated in place, so there is no added map to hand over and the record
      // is null. The call sits inside the lookup so that nothing is queued for an object the home
      // does not hold.
      QueueSetup(*Home, nullptr);
    }
  }
  LateUpdateInfo();
}

void CDUser::UpdateByGoodsBuy(const BuyGoodsRes& res) {
  QM_STEP_DECO();
  QM_STEP_MONEY(money);
  Inventory->SetByModifiedInfo(res.stackItemInventory.get());
  Inventory->SetByModifiedInfo(res.dressroomItem.get());
  // A single placed object is wrapped as a one-entry list to reuse the added-objects form. The
  // home takes the record first and the queue gets the same one, so the set-up describes objects
  // the model already holds.
  if (res.fieldObject) {
    auto placed = AddedObjects({res.fieldObject});
    Home->SetByModifiedInfo(placed.get(), 0);
    QueueSetup(*Home, placed);
  }
  if (res.addedUserPetInfo) PetHouse->AddPet(*res.addedUserPetInfo);
  LateUpdateInfo();
}

void CDUser::UpdateByContinuousGoodsBuy(const ContinuousBuyGoodsRes& res) {
  QM_STEP_DECO();
  QM_STEP_MONEY(money);
  // A missing list queues nothing, but a present and empty one still queues a set-up with an empty
  // map.
  if (res.fieldObjectList) {
    auto placed = AddedObjects(*res.fieldObjectList);
    Home->SetByModifiedInfo(placed.get(), 0);
    QueueSetup(*Home, placed);
  }
  LateUpdateInfo();
}

void CDUser::UpdateByCashGoodsBuy(const BuyCashGoodsRes& res) {
  QM_STEP_MONEY(userMoney);
  QM_STEP_STACKS(modifiedStackItems);
  QM_STEP_DRESS(modifiedDressroomItems);
  LateUpdateInfo();
}

namespace {
// Set purchases bring lists of change records rather than one, so each is applied in list order.
// Either list may be absent, and the other is still applied. The element types are template
// parameters because the two callers' replies name and type their lists separately.
template <class Stacks, class Dress>
void ApplyItemLists(CDInventory& inventory, const Stacks& stacks,
                    const Dress& dress) {
  if (stacks)
    for (const auto& item : *stacks) inventory.SetByModifiedInfo(item.get());
  if (dress)
    for (const auto& item : *dress) inventory.SetByModifiedInfo(item.get());
}
}  // namespace

void CDUser::UpdateBySetGoodsBuy(const BuySetGoodsRes& res) {
  QM_STEP_MONEY(money);
  ApplyItemLists(*Inventory, res.inventoryItems, res.dressroomItems);
  LateUpdateInfo();
}

void CDUser::UpdateBySeasonShopSetItems(const BuySeasonShopSetItemsRes& res) {
  QM_STEP_MONEY(money);
  ApplyItemLists(*Inventory, res.userStackItems, res.userDressroomItems);
  LateUpdateInfo();
}

void CDUser::UpdateByFieldEdit(const FieldEditRes& res) {
  QM_STEP_DECO();
  QM_STEP_MONEY(money);
  Home->UpdateByFieldEdit(res);
  QM_STEP_STACKS(stackItemInventory);
  LateUpdateInfo();
}

void CDUser::UpdateByOpenZone(const OpenZoneRes& res, bool applyMoney) {
  // The flag lets a caller hold back the money step; deco points, items and the zone itself are
  // applied either way.
  if (applyMoney) QM_STEP_MONEY(money);
  QM_STEP_DECO();
  QM_STEP_STACKS(stackItemInventory);
  QM_STEP_DRESS(modifiedDressroomItems);
  Home->UpdateByOpenZone(res);
  LateUpdateInfo();
}

void CDUser::UpdateByFarmingHarvest(const HarvestFarmedObjectRes& res) {
  QM_STEP_DECO();
  // The harvest reply's object changes go to the home before the items and the level. There is no
  // money step in this operation.
  Home->SetByModifiedInfo(res.fieldObjects.get(), 0);
  QM_STEP_STACKS(stackItemInventory);
  LevelInfo->SetByDB(res.userLevel, res.userExp);
  LateUpdateInfo();
}

void CDUser::UpdateByFarmingSelect(const SelectFarmObjectRes& res) {
  // The updated objects go in the second of the three map arguments. The first takes added objects
  // and stays null, so this call only changes objects and places none; the ampoule operation does
  // the same.
  Home->SetByModifiedInfo(nullptr, &res.updatedUserFieldObjects, nullptr, 0);
  QM_STEP_MONEY(money);
  QM_STEP_STACKS(modifiedStackItems);
  QM_STEP_DRESS(modifiedDressroomItems);
  LateUpdateInfo();
}

void CDUser::UpdateByFarmingComplete(const CompleteFarmingObjectRes& res) {
  Home->UpdateByFarmingComplete(res);
  QM_STEP_MONEY(money);
  LateUpdateInfo();
}

void CDUser::UpdateUseAmpoule(const UseAmpouleFarmObjectRes& res) {
  Home->SetByModifiedInfo(nullptr, &res.updatedUserFieldObjects, nullptr, 0);
  QM_STEP_STACKS(stackItemInfo);
  LateUpdateInfo();
}

void CDUser::UpdateRoomBuy(const BuyFieldRes& res) {
  QM_STEP_MONEY(userMoney);
  Home->AddRoomInfo(res);
  LateUpdateInfo();
}

void CDUser::UpdateRoomUpgrade(const FieldUpgradeRes& res) {
  QM_STEP_DECO();
  QM_STEP_MONEY(money);
  QM_STEP_STACKS(stackItemInventory);
  QM_STEP_DRESS(dressroomItemInventory);
  // The home is upgraded once deco points, money and items are in, just ahead of the refresh.
  Home->UpdateByRoomUpgrade(res);
  LateUpdateInfo();
}

void CDUser::UpdateRoomSwap(const SwapZoneRes& res) {
  Home->UpdateByRoomSwap(res);
  QM_STEP_DECO();
  LateUpdateInfo();
}

// ---- Rewards

namespace {
// These numbers are compared with the rewardType that arrives in the reply, so they must keep the
// values its sender uses; a changed number would send a reward to the wrong part or to none.
constexpr int32_t REWARD_TYPE_EXP = 1, REWARD_TYPE_GOLD = 2, REWARD_TYPE_HEART = 3,
                  REWARD_TYPE_CASH = 4, REWARD_TYPE_ITEM = 5, REWARD_TYPE_GF = 6,
                  REWARD_TYPE_OPENFIELD = 7;
}  // namespace

// Applies one reward by its type, adding to what the player has instead of replacing it. It does
// not call LateUpdateInfo itself, unlike the operations above, so a caller that relies on that
// refresh has to run it.
void CDUser::SetByReward_Orvik(const GivenReward& gReward) {
  // Without the inner reward there is no type to go by, so nothing is applied, not even an item
  // result or a pet in the same record.
  if (!gReward.reward) return;
  const Reward& reward = *gReward.reward;
  const int32_t value = reward.statusValue;
  switch (reward.rewardType) {
    case REWARD_TYPE_EXP:
      LevelInfo->AddUserExp(value + reward.buffedValue);
      break;
    case REWARD_TYPE_GOLD:
      // Widened before the addition so that the sum is made in 64 bits: 2,000,000,000 plus a
      // buffed 500,000,000 gives 2,500,000,000, which is more than a 32-bit integer holds.
      Profile->AddGold(static_cast<int64_t>(value) + reward.buffedValue);
      break;
    case REWARD_TYPE_HEART:
      // Hearts, like free cash below, are added at the plain value; buffedValue is used only for
      // experience and gold.
      Profile->AddHeart(value);
      break;
    case REWARD_TYPE_CASH:
      Profile->AddCashFree(value);
      break;
    case REWARD_TYPE_ITEM: {
      // The item part and the pet part are applied each on its own: a result naming no item
      // does not drop a pet that came with it.
      if (const AddingUserItemResult* result = gReward.addingUserItemResult.get();
          result && result->itemId != 0) {
        // An item id with no row in the item data is skipped, since the row decides which of the
        // two ways of adding applies.
        if (const DBC_ItemData* row = DBC_ItemData::GetData(result->itemId, false)) {
          // Items that are not unique are added as a count to a stack. Unique ones need a record
          // per copy, so the ids drive the loop and itemCnt is not read: ids 71 and 72 give two
          // dressroom records with the same itemId.
          if (!row->IsUnique()) {
            Inventory->AddStackItem(result->itemId, result->itemCnt);
          } else if (result->ids) {
            for (int64_t key : *result->ids) {
              UserDressroomItem item;
              item.id = key;
              item.itemId = result->itemId;
              Inventory->SetByModifiedInfo(&item);
            }
          }
        }
      }
      if (gReward.addedUserPetInfo) PetHouse->AddPet(*gReward.addedUserPetInfo);
      break;
    }
    case REWARD_TYPE_GF:
      // The live server reports affinity in its own replies; the local mode adds it here.
      if (QmNetwork::Kind != eQmNetworkKind::Orvik && GFInfo) GFInfo->AddGFExp(reward.gfNpcId, reward.gfValue);
      break;
    case REWARD_TYPE_OPENFIELD: {
      // The reward names only a zone, so the field is found through it. If no field holds the
      // zone, the error is reported and the case ends before anything is changed or queued.
      std::shared_ptr<CDField> field = Home->GetFieldByZoneID(reward.zoneId);
      if (!field) {
        rt::Debug::LogError("SetByReward_Orvik: no field holds zone " + std::to_string(reward.zoneId));
        QmUtil::Fabric_Exception("CDUser.SetByReward_Orvik[ NoField ]");
        break;
      }
      std::shared_ptr<CDZone> zone = field->GetZone(reward.zoneId, true);
      std::vector<int64_t> unlocked;
      // The opened-zone record may be missing. The zone's stored state then stays as it is and no
      // ids are collected, but the set-up and the zone-open screen below still run.
      if (const UserZoneEx* opened = gReward.userZoneEx.get()) {
        field->SetZoneByDB(*zone, *opened);
        if (opened->fieldObjects) {
          auto added = AddedObjects(*opened->fieldObjects);
          field->SetByModifiedInfo(&added->added, nullptr, nullptr, 0);
          // Null entries are passed over just as AddedObjects does, so the ids match the objects
          // added: a list of 12, null and 15 gives 12 and 15.
          for (const auto& object : *opened->fieldObjects)
            if (object) unlocked.push_back(object->id);
        }
      }
      // Queued after the field has taken the zone and its objects. The id list is moved away here
      // and must not be read afterwards.
      ContextFieldWorldSeam()->QueueSettingZoneState(field.get(), std::move(unlocked));
      CDUIZoneOpen::Get()->InitZoneOpen(Quenmar::GameData::DBC_ZoneList::GetData(reward.zoneId, false));
      break;
    }
    // An unknown reward type is ignored without a log entry.
    default:
      break;
  }
}
