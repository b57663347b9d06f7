#pragma once
// Indexes built from the item group and share group tables: the upgrade chain of each item group
// and the listed members of each share group.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Quenmar::GameData {

class DBC_GroupItemData;
class DBC_LimitShareGroup;

class QmItemUpgradeChain {
 public:
  // Whether an item's catalogue row is listed (shown, and not a test row unless allowed).
  using ItemListed = std::function<bool(int32_t itemId)>;

  // group -> grade -> item id, in table order; the first row of a group and grade wins.
  void Build(const std::vector<const DBC_GroupItemData*>& rows);
  // The item at grade + 1 of the group: -1 for a group without rows, 0 when the group has no item
  // at that grade or its row is not listed, else the item id.
  int32_t NextLevelItemId(int32_t itemGroupId, int32_t grade, const ItemListed& listed) const;

 private:
  std::map<int32_t, std::map<int32_t, int32_t>> grades_;
};

class QmShareGroups {
 public:
  // LsgId -> the listed rows of the group in table order (rows with IsShow false take no part).
  void Build(const std::vector<const DBC_LimitShareGroup*>& rows, bool testDataAllowed);
  // The group's listed rows; empty for an unknown group.
  const std::vector<const DBC_LimitShareGroup*>& Rows(int32_t lsgId) const;
  // The first listed row of the group for the item, or none.
  const DBC_LimitShareGroup* RowOf(int32_t lsgId, int32_t itemId) const;
  // How many units of the group's limit one unit of the item counts for: its row's LsgLimitCnt,
  // or 1 when the item has no row in the group.
  int32_t Weight(int32_t lsgId, int32_t itemId) const;

 private:
  std::map<int32_t, std::vector<const DBC_LimitShareGroup*>> groups_;
};

}  // namespace Quenmar::GameData
