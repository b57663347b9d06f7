#pragma once
// Rules that readers of the item catalogue share: listing, stacking, possession limits, reformed
// item ids and the prices that follow from a row.

#include <cstdint>

namespace Quenmar::GameData {

class DBC_ItemData;

class QmItemRules {
 public:
  static constexpr int32_t kReformStep = 100000000;

  // A row is listed when shown and, being a test row, only while the server allows test data.
  static bool IsListed(bool isShow, bool isTestData, bool testDataAllowed);

  // Units one inventory stack holds: MaxStack, or for 0 99 (stack item) and 1 (unique item).
  static int32_t StackLimit(const DBC_ItemData& item);

  // The possession limit at a player level: the LimitCnt entry at the last LimitCntLevel entry
  // the level reaches, walking from the start; when none is reached or that entry is 0, the
  // first LimitCnt entry (0 for an empty list).
  static int32_t PossessionLimit(const DBC_ItemData& item, int32_t userLevel);

  // Reformed ids: level x 100000000 + the original id. Level 0 for an ordinary id.
  static int32_t ReformLevel(int32_t itemId);
  static int32_t OriginalItemId(int32_t itemId);
  // The id of the next reform level, or 0 when it would not fit an int (no such row can exist).
  static int32_t NextReformItemId(int32_t itemId);
  // A reformed item's sell price: the price plus the whole part of level x 0.1 x price.
  static int32_t ReformedSellPrice(int32_t sellPrice, int32_t reformLevel);
  // The deco points a placed reformed item adds: the whole part of DecoPoint x level x 0.1.
  static int32_t ReformedDecoBonus(int32_t decoPoint, int32_t reformLevel);

  // Finishing an upgrade at once: PassPriceValue scaled by the share of GrowthTime still
  // remaining, rounded up, at least 1 and at most PassPriceValue.
  static int32_t UpgradePassPrice(const DBC_ItemData& target, int32_t remainingSeconds);
};

}  // namespace Quenmar::GameData
