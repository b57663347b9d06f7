/*
 * Turns a player action into progress on one achievement or quest step. RuleOf picks a counting
 * rule from the step type and the record kind, and QmLocalUpdateStep applies it by adding to the
 * progress, overwriting it with a count read from the user, or setting the completion flag.
 * QmLocalStepCountsState names the types that need no action to be counted, so a new state rule
 * has to be entered in both switches. The user is read and not changed; results leave through
 * progress and complete.
 */
#include "offline/qm_local_step_rules.h"

#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/world_enums.h"
#include "network/qm_network.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"

using namespace Quenmar::GameData;

namespace {

using S = Ref_StepType;
// These two numbers have a meaning of their own under quest rules, so RuleOf tests them as plain
// integers before its switch.
constexpr int32_t kGiveItem = 58;
constexpr int32_t kTotalDecoPoint = 59;

// AddValue, AddOne and AddValueOnKey accumulate, while Upgrade, Zone and Done set completion
// directly. The others, apart from Nothing, replace the progress with a current count, which can
// also go down.
enum class Rule { AddValue, AddOne, AddValueOnKey, Placed, Held, Level, Deco, TotalDeco, Upgrade, Zone,
                  InventorySlots, DressRoomSlots, Done, Nothing };

Rule RuleOf(QmLocalStepRules rules, int32_t type) {
  const bool quest = rules == QmLocalStepRules::Quest;
  if (quest && type == kGiveItem) return Rule::Held;
  if (quest && type == kTotalDecoPoint) return Rule::TotalDeco;
  switch (static_cast<S>(type)) {
    case S::MOVE_ITEM: case S::STORE_ITEM: case S::GET_ITEM_FROM_FARMING: case S::GET_ITEM_FROM_CRAFTING:
    case S::SELL_ITEM: case S::USE_ITEM: case S::WARE_ITEM: case S::BUY_ITEM: case S::REQUEST_FINISH_NPC:
    case S::REQUEST_ASK_ITEM: case S::GET_ITEM_FROM_LIST: case S::START_FARMING:
      return Rule::AddValue;
    case S::BUY_NPC_ITEM: case S::CHANGE_CHAR: case S::REQUEST_FINISH: case S::REQUEST_FINISH_FRIEND:
    case S::REQUEST_ASK:
      return Rule::AddOne;
    // From here some types count for one record kind alone: a market sale advances a quest, a
    // farming type count advances an achievement.
    case S::MARKET_SELL_ITEM: return quest ? Rule::AddValue : Rule::Nothing;
    case S::MARKET_SELL: return quest ? Rule::AddOne : Rule::Nothing;
    case S::FARMINGTYPE_COUNT: case S::CRAFTINGTYPE_COUNT: return quest ? Rule::Nothing : Rule::AddValueOnKey;
    case S::CRAFTING_COUNT: case S::UPGRADE_COUNT: return quest ? Rule::Nothing : Rule::AddValue;
    case S::PUT_ITEM: return Rule::Placed;
    case S::HAVE_ITEM: return Rule::Held;
    case S::LEVELUP: return Rule::Level;
    case S::DECOPOINT: return Rule::Deco;
    case S::UPGRADE_ITEM: return Rule::Upgrade;
    case S::EXPAND_ZONE: return Rule::Zone;
    case S::EXPAND_INVENTORY: return Rule::InventorySlots;
    case S::EXPAND_DRESSROOM: return Rule::DressRoomSlots;
    case S::FINISH_QUEST: return Rule::Done;
    default: return Rule::Nothing;
  }
}

// A user without a home or an inventory counts as owning none.
int32_t Placed(const QmDBUser& u, int32_t item) { return u.Home ? u.Home->GetFieldItemCount(item) : 0; }
int32_t Held(const QmDBUser& u, int32_t item) { return u.Inventory ? u.Inventory->GetItemCount(item, u) : 0; }

// An item of the target's group with at least its grade is owned (placed or held). Only an
// action on an item of that group looks.
bool UpgradeDone(const QmDBUser& u, int32_t target, int32_t key, bool& looked) {
  // looked tells "not concerned" apart from "not done": when it stays false, the caller leaves the
  // completion flag as it was.
  looked = false;
  const auto* targetRow = DBC_ItemData::GetData(target, false);
  const auto* keyRow = DBC_ItemData::GetData(key, false);
  if (!targetRow || !keyRow || targetRow->ItemGroupId() != keyRow->ItemGroupId()) return false;
  looked = true;
  int64_t owned = 0;
  for (int32_t id : QmDBInventory::GetGroupItemID(targetRow->ItemGroupId(), targetRow->Grade()))
    owned += Placed(u, id) + Held(u, id);
  return owned > 0;
}

}  // namespace

bool QmLocalUpdateStep(QmLocalStepRules rules, const QmLocalStepRow& row, int32_t key, int32_t value,
                       const QmDBUser& u, int32_t& progress, bool& complete) {
  // A key of 0 or a row without a target thing passes. The comparison uses itemId, not value1, so
  // with value1 100 and itemId 101 a key of 101 goes on and a key of 100 is dropped.
  if (key != 0 && row.value1 != 0 && key != row.itemId) return false;
  // Kept to tell the caller whether anything changed.
  const int32_t old = progress;
  // A copy, because the two slot rules take their target from an expansion row instead.
  int32_t target = row.target;
  switch (RuleOf(rules, row.stepType)) {
    case Rule::AddValue: progress += value; break;
    case Rule::AddOne: progress += 1; break;
    case Rule::AddValueOnKey:
      // The filter above lets key 0 through for any row, so the key is matched again here.
      if (key == row.value1) progress += value;
      break;
    // Assigned, not added: with 3 placed and one taken away, progress falls to 2 and the change is
    // reported.
    case Rule::Placed: progress = Placed(u, row.itemId); break;
    case Rule::Held: progress = Held(u, row.itemId); break;
    case Rule::Level: progress = u.LevelInfo ? u.LevelInfo->UserLevel : 0; break;
    case Rule::Deco: progress = u.Profile ? u.Profile->DecoPoint : 0; break;
    case Rule::TotalDeco: progress = u.Profile ? u.Profile->PlusDecoPoint : 0; break;
    case Rule::Upgrade: {
      bool looked = false;
      const bool done = UpgradeDone(u, row.itemId, key, looked);
      if (looked) complete = done;
      break;
    }
    case Rule::Zone: complete = u.Home && u.Home->IsCheckZoneOpen(row.itemId); break;
    case Rule::InventorySlots: {
      progress = u.Inventory ? u.Inventory->InventorySlotCount() : 0;
      const auto* expand = DBC_InventoryExpandData::GetData(row.itemId, false);
      target = expand ? expand->MaxCnt() : 0;
      break;
    }
    case Rule::DressRoomSlots: {
      progress = u.Inventory ? u.Inventory->DressRoomSlotCount() : 0;
      const auto* expand = DBC_DressroomExpandData::GetData(row.itemId, false);
      target = expand ? expand->MaxCnt() : 0;
      break;
    }
    case Rule::Done: complete = true; break;
    case Rule::Nothing: break;
  }
  // Also holds for a step that came in complete and was not reset by its rule.
  if (complete) return true;
  if (progress == old) return false;
  const bool handOver = rules == QmLocalStepRules::Quest && row.stepType == kGiveItem;
  // With progress 3, target 5 and an added value of 2, progress reaches 5 and the step completes.
  // A hand-over step still reports its new held count.
  if (progress >= target && !handOver) complete = true;
  return true;
}

// UPGRADE_ITEM is absent although it looks at owned items, because its check needs the key of an
// action.
bool QmLocalStepCountsState(QmLocalStepRules rules, int32_t type) {
  switch (static_cast<S>(type)) {
    case S::PUT_ITEM: case S::HAVE_ITEM: case S::LEVELUP: case S::DECOPOINT: case S::EXPAND_ZONE:
    case S::EXPAND_INVENTORY: case S::EXPAND_DRESSROOM: case S::FINISH_QUEST:
      return true;
    default:
      return rules == QmLocalStepRules::Quest && (type == kGiveItem || type == kTotalDecoPoint);
  }
}

// Both bounds are inclusive: a window starting or ending exactly now is open.
bool QmLocalTableWindowOpen(const std::string& start, const std::string& end) {
  const rt::DateTime now = QmNetwork::CalculateServerLocalNow();
  if (!start.empty()) {
    auto from = QmParseTableDateUtc(start);
    if (!from || from->Ticks() > now.Ticks()) return false;
  }
  if (!end.empty()) {
    auto to = QmParseTableDateUtc(end);
    if (!to || to->Ticks() < now.Ticks()) return false;
  }
  return true;
}
