/*
 * Answers reform and exchange questions from table rows and keeps no state of its own.
 * NextReformRow finds the row a reform leads to, and DecoPointGain measures such a row against the
 * step below it. The exchange rules are independent checks on one row or one held count, which the
 * caller combines: whether there is a reward, where the row is shown, how many go at once and what
 * they cost.
 */
#include "gamedata/items/reform_exchange_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"
#include "gamedata/items/item_rules.h"
#include "gamedata/items/reform_exchange_tables.h"

namespace Quenmar::GameData {

const DBC_ReformItemData* QmReformRules::NextReformRow(int32_t itemId, int32_t guildLevel) {
  const int32_t next = QmItemRules::NextReformItemId(itemId);
  // Id 0 means that the item has no next reform level.
  if (next == 0) return nullptr;
  const auto* rows = DBC_ReformItemData::GetAll(next);
  if (rows == nullptr) return nullptr;
  // The first row in list order that the guild level reaches wins, not the one with the highest
  // OpenValue: with OpenValue 0 then 3 and guild level 5, the row with 0 is returned.
  for (const DBC_ReformItemData* row : *rows)
    if (row->OpenValue() <= guildLevel) return row;
  return nullptr;
}

int32_t QmReformRules::DecoPointGain(const DBC_ReformItemData& row, int32_t originalDecoPoint) {
  // Level 1 has no reform row below it, so its base is the original item's DecoPoint, which the
  // caller supplies.
  if (QmItemRules::ReformLevel(row.ItemId()) <= 1) return row.DecoPoint() - originalDecoPoint;
  // Ids of neighbouring reform levels lie kReformStep apart, so the lower row is found by
  // subtraction.
  const DBC_ReformItemData* lower =
      DBC_ReformItemData::GetData(row.ItemId() - QmItemRules::kReformStep, false);
  // A row of 30 over a lower row of 20 gains 10; without the lower row the gain is 0, not 30.
  return lower == nullptr ? 0 : row.DecoPoint() - lower->DecoPoint();
}

bool QmExchangeRules::HasReward(const DBC_ExchangeItemData& row) {
  const auto& ids = row.RewItemIdArray;
  const auto& counts = row.RewItemValueArray;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Id 0 marks an empty slot; it is passed over and does not end the list, so later slots still
    // count.
    if (ids[i] == 0) continue;
    // Ids and counts pair by index. Once the counts run out, no later id has one either, so one
    // log line is enough and the search ends.
    if (i >= counts.size()) {
      DBC_Log("QmExchangeRules: item " + std::to_string(row.ItemId()) + " has no RewItemValue at " +
              std::to_string(i));
      break;
    }
    if (counts[i] > 0) return true;
  }
  return false;
}

bool QmExchangeRules::ShownAt(const DBC_ExchangeItemData& row, bool donationOffice) {
  switch (row.ExchangeType()) {
    case 0:
      return !donationOffice;
    case 1:
      return donationOffice;
    // An unknown type is shown in both places instead of being hidden.
    default:
      return true;
  }
}

// Holding 14 gives 10, holding 3 gives 3, and a unique item gives 1 however many are held.
int32_t QmExchangeRules::MaxAtOnce(int32_t heldCount, bool isUnique) {
  if (heldCount < 1) return 0;
  return isUnique ? 1 : std::min(heldCount, 10);
}

int64_t QmExchangeRules::Price(const DBC_ExchangeItemData& row, int32_t count) {
  // The count is widened before the multiplication: 50,000 items at 50,000 each make
  // 2,500,000,000, which does not fit in 32 bits.
  return int64_t{count} * row.ExchangePriceValue();
}

}  // namespace Quenmar::GameData
