/*
 * Picks one counting method for an item in the constructor and applies it to inventory stacks and
 * to placed objects. Because both methods follow the same choice, their results can be added and
 * compared with one limit.
 */
#include "context/home/qm_item_count_rule.h"

#include "context/home/cd_field.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/derived_access.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"

using namespace Quenmar::GameData;

QmItemCountRule::QmItemCountRule(const DBC_ItemData& item)
    : itemId_(item.ItemId()), group_(item.ItemGroupId()) {
  // Group 0 means no group, and a group takes precedence over a share. A share id without rows
  // still counts as a share, so the total is 0 rather than a count by item id.
  hasShare_ = group_ == 0 && item.LimitShareGroupId() != 0;
  if (hasShare_) share_ = QmDerivedAccess::GetLimitShareDatas(item.LimitShareGroupId());
}

int32_t QmItemCountRule::InStacks(const std::vector<std::shared_ptr<CDInventoryStackItem>>& stacks) const {
  int32_t count = 0;
  for (const auto& stack : stacks) {
    if (group_ != 0) {
      const DBC_ItemData* other = stack->ItemData();
      if (other && other->ItemGroupId() == group_) count += stack->Item_Count();
    } else if (hasShare_) {
      // Each unit weighs its row's LsgLimitCnt: a stack of 3 with weight 2 adds 6.
      for (const DBC_LimitShareGroup* row : share_)
        if (row->LsgItemId() == stack->Item_ID()) count += stack->Item_Count() * row->LsgLimitCnt();
    } else if (stack->Item_ID() == itemId_) {
      count += stack->Item_Count();
    }
  }
  return count;
}

int32_t QmItemCountRule::OnField(const CDField& field) const {
  if (group_ != 0) return static_cast<int32_t>(field.GetFieldObjectsByItemGroupId(group_).size());
  if (!hasShare_) return static_cast<int32_t>(field.GetFieldObjectsByItemId(itemId_).size());
  int32_t count = 0;
  for (const DBC_LimitShareGroup* row : share_)
    count += static_cast<int32_t>(field.GetFieldObjectsByItemId(row->LsgItemId()).size()) * row->LsgLimitCnt();
  return count;
}
