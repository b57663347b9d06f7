#pragma once
// How a limited item is counted toward its limit: by its item group when it has one, else by
// its limit-share rows (each listed item weighted), else by its own id. The player's count and
// the edit mode's working count use the same rule over their own stacks and fields.

#include <cstdint>
#include <memory>
#include <vector>

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_LimitShareGroup;
}  // namespace Quenmar::GameData
class CDField;
class CDInventoryStackItem;

class QmItemCountRule {
 public:
  explicit QmItemCountRule(const Quenmar::GameData::DBC_ItemData& item);
  int32_t InStacks(const std::vector<std::shared_ptr<CDInventoryStackItem>>& stacks) const;
  // The field's placed objects that count toward the item.
  int32_t OnField(const CDField& field) const;

 private:
  int32_t itemId_ = 0;
  int32_t group_ = 0;
  std::vector<const Quenmar::GameData::DBC_LimitShareGroup*> share_;
  bool hasShare_ = false;
};
