// The local farming rules: starting a farm with its buffs, the extra products decided at the
// start, harvesting, finishing early, ampoules, and the collect spots a field keeps filled.

#include <algorithm>
#include <cmath>
#include <utility>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/farm_rules.h"
#include "gamedata/world/field_collect_data.h"
#include "gamedata/world/field_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/world_enums.h"
#include "network/qm_key_generator.h"
#include "network/qm_net_random.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_farm.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_player_view.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;
using Quenmar::Network::QmNetRandom;
using Result = QmDBFarm::eFarmResult;

namespace {

int32_t Buff(const QmDBUser& user, Ref_BuffDesc desc) { return user.GetBuffValue(static_cast<int32_t>(desc)); }
// A roll below p: a draw from [0, 100) that is less than p.
bool RollBelow(double p) { return QmNetRandom::CreateRandomNumber(0, 100) < p; }

const DBC_FarmData* FirstFarmRow(int32_t itemId) {
  const QmNetGameData* data = QmNetGameData::Get();
  const auto* rows = data ? data->GetFarmDatasByItemID(itemId) : nullptr;
  return rows && !rows->empty() ? rows->front() : nullptr;
}

// The item's buffs in the order its row lists them, each with its values.
std::vector<std::pair<int32_t, std::vector<int32_t>>> OrderedBuffs(const DBC_ItemData& item) {
  // A vector rather than a map, because DoUseAmpoule carries a running sum from entry to entry and
  // so depends on the row's order. Ids {7, 9, 7} with values {10, 5, 20} become 7 with {10, 20},
  // then 9 with {5}. The shorter of the two arrays sets how many pairs are read.
  std::vector<std::pair<int32_t, std::vector<int32_t>>> buffs;
  for (size_t i = 0; i < item.BuffIDArray.size() && i < item.BuffValueArray.size(); ++i) {
    auto entry = std::find_if(buffs.begin(), buffs.end(), [&](const auto& b) { return b.first == item.BuffIDArray[i]; });
    if (entry == buffs.end()) entry = buffs.insert(buffs.end(), {item.BuffIDArray[i], {}});
    entry->second.push_back(item.BuffValueArray[i]);
  }
  return buffs;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- QmDBFarm ----

double QmDBFarm::GrowthSeconds() const { return (CompleteTime - StartTime).TotalSeconds(); }

// Farm_ID stays 0 until InitFarming has run, so a farm that is still waiting for a choice has no
// row.
const DBC_FarmData* QmDBFarm::FarmData() const { return Farm_ID < 1 ? nullptr : DBC_FarmData::GetData(Farm_ID, false); }

bool QmDBFarm::InitFarming(const DBC_FarmData* row, double elapsedSeconds, QmDBUser& dbUser) {
  if (!row) return false;
  Farm_ID = row->FarmId();
  SetState(QmDBFarm::eState::Producing);
  // The start is moved back by whole seconds, and a negative elapsed time counts as 0, so a farm
  // cannot start in the future.
  StartTime = QmTimeSystem::UtcNow().AddSeconds(-std::floor(std::max(0.0, elapsedSeconds)));
  // The buff is taken off in seconds first and the percentage applies to what is left. A growth
  // time of 600 with a buff of 60 and 10 percent gives 540, then 90 * 540 / 100 = 486 seconds.
  // Both steps stop at 0, so CompleteTime is not before StartTime.
  const int64_t base = std::max<int64_t>(0, int64_t{row->GrowthTime()} - Buff(dbUser, Ref_BuffDesc::BN_FARMTIME));
  const int64_t percent = QmLocalPlayerView::Get().FarmTimePercent();
  const int64_t growth = std::max<int64_t>(0, (100 - percent) * base / 100);
  CompleteTime = StartTime.AddSeconds(static_cast<double>(growth));
  // Needs Farm_ID to be set already, since the quest drops are matched against it.
  CalculateProduceItem(*row, dbUser);
  return true;
}

void QmDBFarm::CalculateProduceItem(const DBC_FarmData& row, QmDBUser& dbUser) {
  RareItemDic.clear();
  const int64_t rareRate = Buff(dbUser, Ref_BuffDesc::BN_RARERATE);
  // Rolled once for the whole run: when it hits, each successful rare draw below gives one more.
  const int32_t extra = RollBelow(Buff(dbUser, Ref_BuffDesc::BN_RAREOUTPUT)) ? 1 : 0;
  if (!row.RareItemIdArray.empty() && !row.RareItemRateArray.empty()) {
    const int64_t deco = dbUser.Profile ? dbUser.Profile->DecoBonusRate : 0;
    // Each round is a draw of its own over the same list, so one run can yield several different
    // rare items or the same one repeatedly.
    for (int32_t n = 0; n < row.RareItemCnt(); ++n) {
      std::vector<int32_t> weights;
      weights.reserve(row.RareItemRateArray.size());
      for (int32_t rate : row.RareItemRateArray)
        weights.push_back(static_cast<int32_t>(int64_t{rate} * (100 + rareRate + deco) / 100));
      // The weights are raised by the buff and decoration bonuses, the total passed along is not.
      // A rate of 200 with bonuses of 20 and 5 weighs 200 * 125 / 100 = 250. A pick outside the id
      // or value list gives nothing for this round.
      const int pick = QmNetFunction::SelectChance(weights, row.RareItemRateMax(), true);
      if (pick < 0 || static_cast<size_t>(pick) >= row.RareItemIdArray.size() ||
          static_cast<size_t>(pick) >= row.RareItemValueArray.size())
        continue;
      // Counts add up: an item worth 2 that is drawn twice with the extra ends at 6.
      RareItemDic[row.RareItemIdArray[pick]] += row.RareItemValueArray[pick] + extra;
    }
  }
  // The bonus unit of each normal product is kept with the rare items, because the normal products
  // are not stored at all: DoHarvestReward reads them from the row.
  if (RollBelow(Buff(dbUser, Ref_BuffDesc::BN_FARMOUTPUT)))
    for (int32_t id : row.GetItemIdArray) RareItemDic[id] += 1;
  // Quest items dropped by this farm for the open "get from the list" steps.
  const auto* steps = dbUser.Quest ? dbUser.Quest->GetStepTypeDict(static_cast<int32_t>(Ref_StepType::GET_ITEM_FROM_LIST))
                                   : nullptr;
  if (steps) {
    for (const auto& [stepId, questId] : *steps) {
      const auto* step = DBC_QuestStepTable::GetData(stepId, false);
      if (!step || step->Value4Array.empty()) continue;
      for (int32_t farm : step->Value5Array) {
        // Value3 is a fraction, so 0.25 becomes a chance of 25 in 100. Each entry of Value5Array
        // that names this farm gets its own roll.
        if (farm != Farm_ID || !RollBelow(static_cast<float>(step->Value3() * 100))) continue;
        const int32_t low = step->Value4Array.front(), high = step->Value4Array.back();
        // With a single entry, or a high not above low, the low count is used as it is, which
        // keeps the random draw from being asked for an empty range.
        RareItemDic[step->Value1()] += high > low ? QmNetRandom::CreateRandomNumber(low, high) : low;
      }
    }
  }
  // Worked out in 64 bits so that the product cannot overflow before the division. A base of 40
  // with a buff of 25 gives 40 * 125 / 100 = 50, and a buff below -100 gives 0 rather than a loss.
  RewardUserExp = static_cast<int32_t>(int64_t{row.UserExp()} *
                                       std::max<int64_t>(0, 100 + Buff(dbUser, Ref_BuffDesc::BN_FARMEXP)) / 100);
}

// Credits the run but leaves the state at Complete and the extra products in place. The caller has
// to restart, drop or remove the farm after a success, or the next call would credit the same run
// again.
Result QmDBFarm::DoHarvestReward(const std::string& userId, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo,
                                 std::vector<QmFarmProduct>* granted) {
  const DBC_FarmData* row = FarmData();
  if (!row) return Result::NotFarmingObject;
  // Only the state is looked at, not the clock. The callers first turn a growing farm whose time
  // is up into a complete one.
  if (!IsState(QmDBFarm::eState::Complete)) return Result::NotFarmingComplete;
  if (dbUser.Inventory) {
    for (const QmFarmProduct& product : QmFarmProducts(*row)) {
      dbUser.Inventory->AddItemToInventory(userId, "Harvest Normal", product.itemId, product.count, false, dbUser,
                                           levelUpInfo);
      if (granted) granted->push_back(product);
    }
    for (const auto& [itemId, count] : RareItemDic) {
      dbUser.Inventory->AddItemToInventory(userId, "Harvest Rare", itemId, count, false, dbUser, levelUpInfo);
      if (granted) granted->push_back({itemId, count});
    }
  }
  // Experience does not depend on the inventory: without one the products are skipped and this is
  // still credited.
  if (dbUser.LevelInfo) dbUser.LevelInfo->AddUserExp(RewardUserExp, dbUser.Home.get(), levelUpInfo);
  // InitFarming does not touch the ampoule, so it is cleared here before the next run begins.
  AmpouleItem_ID = 0;
  return Result::Success;
}

int32_t QmDBFarm::NeededPassPrice() const {
  const DBC_FarmData* row = FarmData();
  const float remain = RemainSeconds();
  if (!row || row->PassPriceValue() < 1 || remain <= 0) return 0;
  // A started second counts as a whole one: 30.2 seconds left are priced as 31.
  return QmFarmPassPrice(*row, static_cast<int32_t>(std::ceil(remain)));
}

Result QmDBFarm::DoFarmingComplete(Ref_PriceType passPriceType, int32_t passPriceValue, QmDBProfile& profile) {
  const DBC_FarmData* row = FarmData();
  if (!row) return Result::NotFarmingObject;
  if (IsState(QmDBFarm::eState::Complete)) return Result::AlreadyComplete;
  if (!IsState(QmDBFarm::eState::Producing)) return Result::NotFarmingComplete;
  if (passPriceType != row->PassPriceType) return Result::MissmathPassPrice;
  // Computed from the time left at this moment, so the amount can be lower than the one the client
  // saw when it asked. An offer above it passes, an offer below it is refused.
  const int32_t needed = NeededPassPrice();
  if (passPriceValue < needed) return Result::MissmathPassPrice;
  // The table's price is charged, whatever the client offered above it.
  if (!profile.IsCanPayment(row->PassPriceType, needed)) return Result::NotEnoughPassPrice;
  profile.PaymentPrice(row->PassPriceType, needed);
  // CompleteTime keeps its old value, so from here the state alone says that the farm is finished.
  SetState(QmDBFarm::eState::Complete);
  return Result::Success;
}

int32_t QmDBFarm::DoUseAmpoule(int32_t ampouleItemId, QmDBUser& dbUser) {
  // Cleared before any check: a refused ampoule leaves the farm without one.
  AmpouleItem_ID = 0;
  const DBC_FarmData* row = FarmData();
  if (!row) return AmpouleNotFarmingObject;
  // The state is not moved on by a timer, so a farm whose time has run out may still say Producing
  // when it gets here.
  if (IsState(eState::Producing) && RemainSeconds() <= 0) SetState(eState::Complete);  // due: no ampoule
  if (!Contains(row->AmpouleItemIdArray, ampouleItemId) || !IsState(QmDBFarm::eState::Producing)) return NotFarmingAmpoule;
  const DBC_ItemData* ampoule = DBC_ItemData::GetData(ampouleItemId, false);
  if (!ampoule) return NotAmpouleItem;
  if (!dbUser.Inventory || dbUser.Inventory->GetItemCount(ampouleItemId, dbUser) < 1) return NotEnoughItemCount;
  // Every refusal lies above this line, so an item is taken only when its effects are going to be
  // applied.
  dbUser.Inventory->SubtractItem(ampouleItemId, 1);
  AmpouleItem_ID = ampouleItemId;
  // An entry sees the values of the known entries before it plus its own. If a FARMEXP entry of 10
  // is followed by a FARMTIME entry of 60, the second one moves CompleteTime by 70 seconds.
  // Reordering the entries therefore changes the outcome.
  int64_t v = 0;  // runs on across the entries
  for (const auto& [descId, values] : OrderedBuffs(*ampoule)) {
    const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(static_cast<Ref_BuffDesc>(descId), false);
    if (!desc) continue;
    for (int32_t value : values) v += value;
    switch (desc->BuffType) {
      case Type_BuffType::FARMEXP:
        // The percentage is of the row's base experience, not of the amount already raised by
        // buffs: a base of 50 with v at 20 adds 10.
        RewardUserExp += static_cast<int32_t>(int64_t{row->UserExp()} * std::max<int64_t>(0, v) / 100);
        break;
      case Type_BuffType::FARMOUTPUT:
        // The extra units held for the normal products are set back to 0 and the output roll is
        // made anew, with the ampoule and the user's own buff together. The buff stays in v for
        // the entries that follow. At 100 or more the roll cannot miss.
        for (int32_t id : row->GetItemIdArray)
          if (auto held = RareItemDic.find(id); held != RareItemDic.end()) held->second = 0;
        v += Buff(dbUser, Ref_BuffDesc::BN_FARMOUTPUT);
        if (RollBelow(static_cast<double>(v)))
          for (int32_t id : row->GetItemIdArray) RareItemDic[id] += 1;
        break;
      case Type_BuffType::FARMTIME:
        // This can put CompleteTime in the past. The state still says Producing then, until the
        // next harvest, finish or ampoule call notices it.
        CompleteTime = CompleteTime.AddSeconds(-static_cast<double>(v));
        break;
      case Type_BuffType::RAREOUTPUT:
        // Only this one buff id has an effect in this group. It uses the row's plain rates without
        // the user's bonuses, and gives a single unit, which is why the value list is not checked
        // here.
        if (static_cast<Ref_BuffDesc>(descId) == Ref_BuffDesc::BN_RAREOUTPUT_FORFISH && RollBelow(static_cast<double>(v))) {
          const int pick = QmNetFunction::SelectChance(row->RareItemRateArray, row->RareItemRateMax(), true);
          if (pick >= 0 && static_cast<size_t>(pick) < row->RareItemIdArray.size())
            RareItemDic[row->RareItemIdArray[pick]] += 1;
        }
        break;
      case Type_BuffType::FARMGETITEM:
        // The values are item ids here, each with its own roll out of 10000, so a rate of 2500
        // hits one time in four. The 1 added to the maximum makes it reachable, as the upper bound
        // is left out of the draw: 1 and 3 give 1, 2 or 3.
        for (int32_t itemId : values)
          if (DBC_ItemData::GetData(itemId, false) &&
              QmNetRandom::CreateRandomNumber(0, 10000) < desc->BuffFarmAddItemRate())
            RareItemDic[itemId] +=
                QmNetRandom::CreateRandomNumber(desc->BuffFarmAddItemMinCnt(), desc->BuffFarmAddItemMaxCnt() + 1);
        break;
      case Type_BuffType::FARMEXPLIMIT:
        // Works like FARMEXP with a ceiling on the gain: a base of 200 with v at 50 would add 100,
        // but a limit of 80 makes it 80.
        RewardUserExp += static_cast<int32_t>(std::min<int64_t>(desc->BuffFarmExpLimitMax(),
                                                                int64_t{row->UserExp()} * std::max<int64_t>(0, v) / 100));
        break;
      default:
        break;
    }
  }
  return AmpouleSuccess;
}

// ---- QmDBFieldObject ----

bool QmDBFieldObject::IsFarmingObject() const {
  const DBC_ItemData* item = DBC_ItemData::GetData(Item_ID, false);
  // An item without a row is not a farming object, so the methods that pass this test can use the
  // row afterwards without checking it again.
  return item && item->ItemType == Ref_ItemType::PLACEITEM && item->PlaceType == Type_ItemPlaceType::PRODUCETYPE;
}

void QmDBFieldObject::InitFarming(QmDBUser& dbUser) {
  FarmInfo = nullptr;
  if (!IsFarmingObject()) return;
  FarmInfo = std::make_shared<QmDBFarm>();
  const DBC_ItemData* item = DBC_ItemData::GetData(Item_ID, false);
  // For these two types the player picks what to grow. The farm made above stays in state None
  // with no Farm_ID until DoFarmingSelect fills it.
  if (item->FarmType == Type_FarmType::ONETOMULTITYPE || item->FarmType == Type_FarmType::USEITEMTYPE) return;
  const DBC_FarmData* first = FirstFarmRow(Item_ID);
  if (first && first->FarmType == item->FarmType) FarmInfo->InitFarming(first, 0, dbUser);
}

Result QmDBFieldObject::DoHarvest(const std::string& userId, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo,
                                  std::vector<QmFarmProduct>* granted) {
  // Time is checked when someone asks, not in the background: this is where a run that is due
  // becomes harvestable.
  if (FarmInfo && FarmInfo->IsState(QmDBFarm::eState::Producing) && FarmInfo->RemainSeconds() <= 0)
    FarmInfo->SetState(QmDBFarm::eState::Complete);
  if (!IsFarmingObject() || !FarmInfo) return Result::NotFarmingObject;
  const Result reward = FarmInfo->DoHarvestReward(userId, dbUser, levelUpInfo, granted);
  if (reward != Result::Success) return reward;
  const DBC_ItemData* item = DBC_ItemData::GetData(Item_ID, false);
  switch (item->FarmType) {
    case Type_FarmType::ONETOONETYPE: {
      const DBC_FarmData* first = FirstFarmRow(Item_ID);
      // The next run starts at once, with fresh random draws and the buffs the user has now.
      if (first && first->FarmType == item->FarmType) FarmInfo->InitFarming(first, 0, dbUser);
      return Result::Success;
    }
    case Type_FarmType::CONSUMETYPE:
      // One use is spent per harvest. From 2 it drops to 1 and the same row is grown again; from 1
      // it drops to 0, the farm goes, and QmDBField::DoHarvest removes the object.
      RemainCount -= 1;
      if (RemainCount >= 1)
        FarmInfo->InitFarming(FarmInfo->FarmData(), 0, dbUser);
      else
        FarmInfo = nullptr;
      return Result::Success;
    case Type_FarmType::ONETOMULTITYPE:
    case Type_FarmType::COLLECTTYPE:
    case Type_FarmType::USEITEMTYPE:
      // Nothing regrows by itself for these types. A later DoFarmingSelect makes a new farm for
      // the two that let the player choose, and the field removes an object of the collect type.
      FarmInfo = nullptr;
      return Result::Success;
    default:
      return Result::NotFarmingObject;
  }
}

int32_t QmDBFieldObject::DoFarmingSelect(int32_t farmId, double elapsedSeconds, QmDBUser& dbUser) {
  using R = RES_FARMING_SELECT;
  if (!IsFarmingObject()) return R::NotFarmingObject;
  const DBC_ItemData* item = DBC_ItemData::GetData(Item_ID, false);
  const DBC_FarmData* row = nullptr;
  const QmNetGameData* data = QmNetGameData::Get();
  if (const auto* rows = data ? data->GetFarmDatasByItemID(Item_ID) : nullptr)
    for (const DBC_FarmData* candidate : *rows)
      if (candidate && candidate->FarmId() == farmId) {
        // The search covers only the rows of this item, so a farm id that belongs to another item
        // ends as MissmathFarmingObject.
        row = candidate;
        break;
      }
  const bool useItem = item->FarmType == Type_FarmType::USEITEMTYPE;
  if (!useItem && item->FarmType != Type_FarmType::ONETOMULTITYPE) return R::NotFarmingSelect;
  if (!row) return R::MissmathFarmingObject;
  if (!QmNetFunction::IsCheckOpenCondition(dbUser, row->OpenDataIdArray, row->OpenValueArray))
    return R::OpenConditionFailed;
  // Payment comes after all other checks, so a refused choice costs nothing. One type pays with an
  // item, the other with the row's price.
  if (useItem) {
    if (!dbUser.Inventory || dbUser.Inventory->GetItemCount(row->UseItemId(), dbUser) < 1) return R::NotEnoughUseItem;
    dbUser.Inventory->SubtractItem(row->UseItemId(), 1);
  } else if (!dbUser.Profile || !dbUser.Profile->PaymentPrice(row->BuyPriceType, row->BuyPriceValue())) {
    return R::NotEnoughPrice;
  }
  if (!FarmInfo) FarmInfo = std::make_shared<QmDBFarm>();
  FarmInfo->InitFarming(row, elapsedSeconds, dbUser);
  return R::Success;
}

Result QmDBFieldObject::DoFarmingComplete(Ref_PriceType passPriceType, int32_t passPriceValue, QmDBUser& dbUser) {
  // Done before the price is considered: a farm whose time has already run out is answered with
  // AlreadyComplete and the player is not charged.
  if (FarmInfo && FarmInfo->IsState(QmDBFarm::eState::Producing) && FarmInfo->RemainSeconds() <= 0)
    FarmInfo->SetState(QmDBFarm::eState::Complete);
  if (!IsFarmingObject() || !FarmInfo || !dbUser.Profile) return Result::NotFarmingObject;
  return FarmInfo->DoFarmingComplete(passPriceType, passPriceValue, *dbUser.Profile);
}

int32_t QmDBFieldObject::DoUseAmpoule(int32_t ampouleItemId, QmDBUser& dbUser) {
  if (!IsFarmingObject() || !FarmInfo) return QmDBFarm::AmpouleNotFarmingObject;
  return FarmInfo->DoUseAmpoule(ampouleItemId, dbUser);
}

// ---- QmDBField ----

std::shared_ptr<QmDBFieldObject> QmDBField::FarmObject(int64_t key) const {
  if (key < 1) return nullptr;
  auto found = FieldObjectDic.find(key);
  return found == FieldObjectDic.end() ? nullptr : found->second;
}

void QmDBField::LogUpdated(const std::shared_ptr<QmDBFieldObject>& object) {
  // Logged by key, so several changes to an object leave one entry. Without a ModifiedInfo nothing
  // is recorded and the change itself still stands.
  if (ModifiedInfo && object) ModifiedInfo->UpdateFieldObjectDic[object->FieldObject_UniqueKey] = object;
}

std::shared_ptr<QmDBCollectFarm> QmDBField::GetCollectFarm(int64_t key) const {
  auto found = CollectFarmDic.find(key);
  return found == CollectFarmDic.end() ? nullptr : found->second;
}

bool QmDBField::AddCollectFarm(const std::string& userId, const DBC_FarmData* row, QmDBUser& dbUser) {
  if (!row || row->FarmType != Type_FarmType::COLLECTTYPE) return false;
  if (row->ItemId() < 1) {
    QmNetFunction::LogError("QmDBField.AddCollectFarm [ ItemID is zero. FarmID = " + std::to_string(row->FarmId()) +
                            ", FarmName = " + row->Name() + "");
    return false;
  }
  auto spot = std::make_shared<QmDBCollectFarm>();
  spot->CollectFarm_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userId, "QmDBField.AddCollectFarm");
  spot->Item_ID = row->ItemId();
  spot->InitFarming(row, 0, dbUser);
  // The field and the change record share this one spot object, so what happens to it later shows
  // in both.
  CollectFarmDic[spot->CollectFarm_UniqueKey] = spot;
  if (ModifiedInfo) ModifiedInfo->UpdateCollectFarmDic[spot->CollectFarm_UniqueKey] = spot;
  return true;
}

void QmDBField::RemoveCollectFarm(int64_t key) {
  // A key the field does not hold leaves the change record alone.
  if (!CollectFarmDic.erase(key)) return;
  if (ModifiedInfo) {
    // A spot added and harvested within the same record must not be reported as updated and
    // removed at once, so its update entry goes first.
    ModifiedInfo->UpdateCollectFarmDic.erase(key);
    ModifiedInfo->RemoveCollectFarmList.push_back(key);
  }
}

bool QmDBField::UpdateCollectFarms(const std::string& userId, QmDBUser& dbUser) {
  // Without level information the limits are those for level 0.
  const int32_t level = dbUser.LevelInfo ? dbUser.LevelInfo->UserLevel : 0;
  std::vector<std::pair<Type_GatherFarmType, int32_t>> wanted;  // in table order
  if (const auto* rows = DBC_FieldCollectData::GetAll(Field_ID))
    for (const DBC_FieldCollectData* row : *rows) {
      if (!row) continue;
      // When several rows share a gather type, the last one in table order sets the limit; limits
      // are not summed.
      const int32_t limit = QmFieldCollectLimit(*row, level);
      auto entry = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == row->GatherFarmType; });
      if (entry == wanted.end())
        wanted.emplace_back(row->GatherFarmType, limit);
      else
        entry->second = limit;
    }
  for (auto it = CollectFarmDic.begin(); it != CollectFarmDic.end();) {
    const DBC_FarmData* row = it->second ? it->second->FarmData() : nullptr;
    if (!row || row->FarmType != Type_FarmType::COLLECTTYPE) {
      it = CollectFarmDic.erase(it);  // not a collect spot any more: dropped unlogged
      continue;
    }
    auto entry = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == row->GatherFarmType; });
    // Turns the limit into the number still missing: a limit of 5 with 3 spots standing leaves 2
    // to add. It may fall below 0 after a limit has shrunk; the surplus spots then stay and no new
    // ones are added.
    if (entry != wanted.end()) --entry->second;
    ++it;
  }
  bool added = false;
  const QmNetGameData* data = QmNetGameData::Get();
  for (const auto& [type, count] : wanted) {
    if (count < 1) continue;
    const auto* rows = data ? data->GetFarmDatasByGatherFarmType(type) : nullptr;
    if (!rows) continue;
    std::vector<const DBC_FarmData*> candidates;
    for (const DBC_FarmData* row : *rows)
      if (row && QmNetFunction::IsCheckOpenCondition(dbUser, row->OpenDataIdArray, row->OpenValueArray))
        candidates.push_back(row);
    // This also protects the draw below, which needs at least one candidate.
    if (candidates.empty()) {
      QmNetFunction::LogError("QmDBField.UpdateCollectFarms [ FarmList is zero. gatherFarmType = " +
                              std::to_string(static_cast<int32_t>(type)));
      continue;
    }
    for (int32_t i = 0; i < count; ++i) {
      // The upper bound is left out of the draw, so the result is a valid index. Spots are drawn
      // independently and the same farm can come up more than once.
      const int32_t pick = QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(candidates.size()));
      AddCollectFarm(userId, candidates[static_cast<size_t>(pick)], dbUser);
    }
    added = true;
  }
  return added;
}

int32_t QmDBField::DoHarvest(const std::string& userId, int64_t objectKey, int64_t collectFarmKey, bool flip,
                             int32_t tileX, int32_t tileY, QmDBUser& dbUser, ResLevelUpInfo* levelUpInfo,
                             std::vector<QmFarmProduct>* granted) {
  using R = RES_FARMING_HARVEST;
  // An object key takes precedence and the collect key is then ignored. With neither key there is
  // nothing to do and the answer is Success.
  if (objectKey >= 1) {
    auto object = FarmObject(objectKey);
    if (!object) return R::Unknown_FieldObject;
    switch (object->DoHarvest(userId, dbUser, levelUpInfo, granted)) {
      case Result::Success: break;
      case Result::NotFarmingObject: return R::NotFarmingObject;
      case Result::NotFarmingComplete: return R::NotFarmingComplete;
      case Result::MissmathPassPrice: return R::MissmathPassPrice;
      case Result::NotEnoughPassPrice: return R::NotEnoughPassPrice;
      default: return R::UnDefinedError;
    }
    // The client's placement is taken only after the harvest went through.
    object->isFlip = flip;
    object->baseTileCoord_X = tileX;
    object->baseTileCoord_Y = tileY;
    const DBC_ItemData* item = DBC_ItemData::GetData(object->Item_ID, false);
    // A consumed object with no uses left, or one of the collect type, leaves the field.
    // RemainCount was already lowered by the harvest above, so 0 here means that this was the last
    // use.
    const bool spent = item && ((item->FarmType == Type_FarmType::CONSUMETYPE && object->RemainCount < 1) ||
                                item->FarmType == Type_FarmType::COLLECTTYPE);
    if (spent)
      RemoveFieldObject(*object);
    else
      LogUpdated(object);
    return R::Success;
  }
  if (collectFarmKey < 1) return R::Success;
  auto spot = GetCollectFarm(collectFarmKey);
  if (!spot) return R::Unknown_CollectFarm;
  if (spot->IsState(QmDBFarm::eState::Producing) && spot->RemainSeconds() <= 0) spot->SetState(QmDBFarm::eState::Complete);
  switch (spot->DoHarvestReward(userId, dbUser, levelUpInfo, granted)) {
    case Result::Success: break;
    case Result::NotFarmingObject: return R::NotFarmingObject;
    default: return R::NotFarmingComplete;
  }
  // The spot has to go before the refill, since UpdateCollectFarms counts the spots still standing
  // against the limit and would otherwise find no gap.
  RemoveCollectFarm(collectFarmKey);
  UpdateCollectFarms(userId, dbUser);
  return R::Success;
}

std::optional<double> QmDBField::ClientElapsedSeconds(rt::DateTime clientSelect, rt::DateTime clientStart,
                                                      rt::DateTime clientEnd) {
  // The selection must lie between the client's start and end. With start at second 0, selection
  // at 4 and end at 10, the result is 6, and InitFarming starts the run 6 seconds before now.
  const double before = (clientSelect - clientStart).TotalSeconds();
  const double elapsed = (clientEnd - clientSelect).TotalSeconds();
  if (before < 0 || elapsed < 0) return std::nullopt;
  // Growth follows the game clock: the client may only say it acted a little while ago.
  const double sinceEnd = (QmTimeSystem::UtcNow() - clientEnd).TotalSeconds();
  // The first test limits the gap to the game clock in both directions, the second keeps a long
  // elapsed time from bringing growth forward.
  if (std::abs(sinceEnd) > kMaxClientSkewSeconds || elapsed > kMaxClientSkewSeconds) return std::nullopt;
  return elapsed;
}

int32_t QmDBField::DoFarmingSelect(const std::string&, const QmRequestFarmingSelectEntity& entity,
                                   rt::DateTime clientStart, rt::DateTime clientEnd, QmDBUser& dbUser) {
  using R = RES_FARMING_SELECT;
  auto object = FarmObject(entity.FieldObject_UniqueKey);
  if (!object) return R::Unknown_FieldObject;
  const auto elapsed = ClientElapsedSeconds(entity.ClientSelectTime, clientStart, clientEnd);
  if (!elapsed) {
    // The object is logged here although nothing changed; refusals from the object itself, further
    // down, are not logged.
    LogUpdated(object);
    return R::WrongSelectTime;
  }
  const int32_t result = object->DoFarmingSelect(entity.Select_FarmID, *elapsed, dbUser);
  if (result == R::Success) LogUpdated(object);
  return result;
}

int32_t QmDBField::DoFarmingComplete(const std::string&, int64_t objectKey, Ref_PriceType passPriceType,
                                     int32_t passPriceValue, QmDBUser& dbUser) {
  using R = RES_FARMING_COMPLETE;
  auto object = FarmObject(objectKey);
  if (!object) return R::Unknown_FieldObject;
  switch (object->DoFarmingComplete(passPriceType, passPriceValue, dbUser)) {
    case Result::Success: LogUpdated(object); return R::Success;
    case Result::NotFarmingObject: return R::NotFarmingObject;
    case Result::AlreadyComplete: return R::AlreadyFarmingComplete;
    case Result::MissmathPassPrice: return R::MissmathPassPrice;
    case Result::NotEnoughPassPrice: return R::NotEnoughPassPrice;
    // NotFarmingComplete has no case of its own above and is answered from here.
    default: return R::UnDefinedError;
  }
}

int32_t QmDBField::DoUseAmpoule(const std::string&, const QmRequestUseAmpouleEntity& entity, rt::DateTime clientStart,
                                rt::DateTime clientEnd, int32_t ampouleItemId, QmDBUser& dbUser) {
  using R = RES_USE_AMPOULE;
  auto object = FarmObject(entity.FieldObject_UniqueKey);
  if (!object) return R::Unknown_FieldObject;
  const auto elapsed = ClientElapsedSeconds(entity.ClientSelectTime, clientStart, clientEnd);
  // The elapsed time serves only as a check for ampoules; unlike a selection, the effect does not
  // depend on its length.
  const int32_t result = elapsed ? object->DoUseAmpoule(ampouleItemId, dbUser) : R::WrongSelectTime;
  // Logged for refusals too, because a refused ampoule can still change the farm: it clears
  // AmpouleItem_ID and may turn a due farm to Complete.
  LogUpdated(object);
  return result;
}
