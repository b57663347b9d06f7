#pragma once
// Rules over the reform and exchange tables: the next reform row offered for an item, the deco
// point gain of a reform, and what the exchange machine and the donation office take.

#include <cstdint>

namespace Quenmar::GameData {

class DBC_ReformItemData;
class DBC_ExchangeItemData;

class QmReformRules {
 public:
  // The row of the next reform level of an item id whose OpenValue does not exceed the guild
  // level (0 without a guild), or none: then the item is not offered.
  static const DBC_ReformItemData* NextReformRow(int32_t itemId, int32_t guildLevel);
  // The deco point gain a reform shows: for level 1 the row's DecoPoint minus the original
  // item's; for higher levels minus the DecoPoint of the row one level down (0 without it).
  static int32_t DecoPointGain(const DBC_ReformItemData& row, int32_t originalDecoPoint);
};

class QmExchangeRules {
 public:
  // At least one reward with a non-zero id and a count above 0.
  static bool HasReward(const DBC_ExchangeItemData& row);
  // ExchangeType 0: the exchange machine only; 1: the donation office only; other: both.
  static bool ShownAt(const DBC_ExchangeItemData& row, bool donationOffice);
  // How many can be exchanged at once: a unique item one, a stack up to 10 of those held.
  static int32_t MaxAtOnce(int32_t heldCount, bool isUnique);
  // The price of n items: n x ExchangePriceValue.
  static int64_t Price(const DBC_ExchangeItemData& row, int32_t count);
};

}  // namespace Quenmar::GameData
