/*
 * Turns table rows into two maps, one for upgrade steps and one for shared limits, and answers
 * lookups from those maps. The upgrade chain copies plain ids, while the share groups keep
 * pointers to the rows, so those rows must outlive the index. Build comes before any lookup and
 * has to run again when the rows change.
 */
#include "gamedata/items/item_group_index.h"

#include "gamedata/items/item_rules.h"
#include "gamedata/items/item_type_tables.h"

namespace Quenmar::GameData {

void QmItemUpgradeChain::Build(const std::vector<const DBC_GroupItemData*>& rows) {
  // Clearing first makes a rebuild replace the old chain; otherwise try_emplace would keep stale
  // entries.
  grades_.clear();
  for (const DBC_GroupItemData* row : rows) {
    if (row == nullptr) continue;
    grades_[row->ItemGroupId()].try_emplace(row->Grade(), row->ItemId());
  }
}

int32_t QmItemUpgradeChain::NextLevelItemId(int32_t itemGroupId, int32_t grade,
                                            const ItemListed& listed) const {
  auto group = grades_.find(itemGroupId);
  if (group == grades_.end()) return -1;
  auto next = group->second.find(grade + 1);
  if (next == group->second.end()) return 0;
  // An empty function means no filter, so the item is accepted unchecked.
  if (listed && !listed(next->second)) return 0;
  return next->second;
}

void QmShareGroups::Build(const std::vector<const DBC_LimitShareGroup*>& rows,
                          bool testDataAllowed) {
  groups_.clear();
  for (const DBC_LimitShareGroup* row : rows) {
    if (row == nullptr || !QmItemRules::IsListed(row->IsShow(), row->IsTestData(), testDataAllowed))
      continue;
    groups_[row->LsgId()].push_back(row);
  }
}

const std::vector<const DBC_LimitShareGroup*>& QmShareGroups::Rows(int32_t lsgId) const {
  // Static so that the reference returned for an unknown group stays valid. A reference into
  // groups_ lasts only until the next Build.
  static const std::vector<const DBC_LimitShareGroup*> none;
  auto it = groups_.find(lsgId);
  return it == groups_.end() ? none : it->second;
}

const DBC_LimitShareGroup* QmShareGroups::RowOf(int32_t lsgId, int32_t itemId) const {
  for (const DBC_LimitShareGroup* row : Rows(lsgId))
    if (row->LsgItemId() == itemId) return row;
  return nullptr;
}

int32_t QmShareGroups::Weight(int32_t lsgId, int32_t itemId) const {
  const DBC_LimitShareGroup* row = RowOf(lsgId, itemId);
  return row ? row->LsgLimitCnt() : 1;
}

}  // namespace Quenmar::GameData
