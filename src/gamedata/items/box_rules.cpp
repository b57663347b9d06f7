/*
 * Turns the numbered list columns of a box row into uniform groups, from which the group count,
 * the preview and the rate sums are built. RandomGroups copies no lists; it hands out pointers
 * into the row, so the row must outlive the groups. Partner lists are read through At, which
 * stands in for entries that a shorter list lacks.
 */
#include "gamedata/items/box_rules.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "gamedata/framework/dbc_reader.h"
#include "gamedata/items/box_data.h"

namespace Quenmar::GameData {
namespace {

// Logs the gap and goes on with 0, so one short list does not drop the item from the preview.
int32_t At(const std::vector<int32_t>& list, size_t i, const DBC_BoxData& box, const char* what) {
  if (i < list.size()) return list[i];
  DBC_Log("QmBoxRules: box " + std::to_string(box.BoxId()) + " has no " + what + " at " +
          std::to_string(i));
  return 0;
}

}  // namespace

std::vector<QmBoxRules::RandomGroup> QmBoxRules::RandomGroups(const DBC_BoxData& b) {
  return {{&b.RanRew1ItemIdListArray, &b.RanRew1CntListArray, &b.RanRew1CntRateListArray},
          {&b.RanRew2ItemIdListArray, &b.RanRew2CntListArray, &b.RanRew2CntRateListArray},
          {&b.RanRew3ItemIdListArray, &b.RanRew3CntListArray, &b.RanRew3CntRateListArray},
          {&b.RanRew4ItemIdListArray, &b.RanRew4CntListArray, &b.RanRew4CntRateListArray},
          {&b.RanRew5ItemIdListArray, &b.RanRew5CntListArray, &b.RanRew5CntRateListArray},
          {&b.RanRew6ItemIdListArray, &b.RanRew6CntListArray, &b.RanRew6CntRateListArray},
          {&b.RanRew7ItemIdListArray, &b.RanRew7CntListArray, &b.RanRew7CntRateListArray}};
}

bool QmBoxRules::IsSelectBox(const DBC_BoxData& box) {
  return box.BoxType() == static_cast<int32_t>(Type_BoxItemType::SELECT);
}

int QmBoxRules::RandomGroupCount(const DBC_BoxData& box) {
  int n = 0;
  // Empty groups may lie between filled ones: with items in groups 1 and 3 only, the count is 2.
  for (const QmBoxRules::RandomGroup& g : QmBoxRules::RandomGroups(box)) n += g.items->empty() ? 0 : 1;
  return n;
}

std::vector<QmBoxRules::PreviewEntry> QmBoxRules::Preview(const DBC_BoxData& box) {
  std::vector<PreviewEntry> entries;
  if (IsSelectBox(box)) {
    const auto& items = box.SelRewItemIdListArray;
    for (size_t i = 0; i < items.size(); ++i)
      entries.push_back({items[i], At(box.SelRewCntListArray, i, box, "SelRewCntList"), 0});
  } else {
    for (const QmBoxRules::RandomGroup& g : QmBoxRules::RandomGroups(box))
      for (size_t i = 0; i < g.items->size(); ++i)
        entries.push_back(
            {(*g.items)[i], At(*g.counts, i, box, "count"), At(*g.rates, i, box, "count rate")});
  }
  // Selectable rewards all have rate 0, so they come out by item id and then count, not in table
  // order. Entries that tie on all three fields are identical, so an unstable sort does no harm.
  std::sort(entries.begin(), entries.end(), [](const PreviewEntry& a, const PreviewEntry& b) {
    return std::tie(a.rate, a.itemId, a.count) < std::tie(b.rate, b.itemId, b.count);
  });
  return entries;
}

// Reads the random groups whatever the BoxType. An item with rate 3000 in group 1 and 2000 in
// group 3 gives one pair with 5000.
std::vector<std::pair<int32_t, int32_t>> QmBoxRules::RateSums(const DBC_BoxData& box) {
  std::vector<std::pair<int32_t, int32_t>> sums;
  for (const QmBoxRules::RandomGroup& g : QmBoxRules::RandomGroups(box)) {
    for (size_t i = 0; i < g.items->size(); ++i) {
      const int32_t id = (*g.items)[i];
      auto it =
          std::find_if(sums.begin(), sums.end(), [id](const auto& p) { return p.first == id; });
      // The iterator has to be taken from insert, since growing the vector can invalidate the old
      // one.
      if (it == sums.end()) it = sums.insert(sums.end(), {id, 0});
      it->second += At(*g.rates, i, box, "count rate");
    }
  }
  return sums;
}

}  // namespace Quenmar::GameData
