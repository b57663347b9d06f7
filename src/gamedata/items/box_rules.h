#pragma once
// What the box window shows of a box row: the random groups in use and the sorted preview.

#include <cstdint>
#include <utility>
#include <vector>

namespace Quenmar::GameData {

class DBC_BoxData;

class QmBoxRules {
 public:
  static constexpr int kRandomGroups = 7;

  struct PreviewEntry {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t rate = 0;
    bool operator==(const PreviewEntry&) const = default;
  };

  // One random reward group: parallel lists of item ids, counts and count rates (the rates order
  // the preview).
  struct RandomGroup {
    const std::vector<int32_t>* items;
    const std::vector<int32_t>* counts;
    const std::vector<int32_t>* rates;
  };
  // Groups 1 to 7, empty ones too.
  static std::vector<RandomGroup> RandomGroups(const DBC_BoxData& box);

  // A box is selectable for BoxType SELECT; any other value is a random box.
  static bool IsSelectBox(const DBC_BoxData& box);
  // The random groups whose item list is not empty (the description line's number).
  static int RandomGroupCount(const DBC_BoxData& box);
  // Every entry of groups 1 to 7 (or the selectable rewards, rate 0), sorted by rate, item id
  // and count, ascending. A count or rate missing from a shorter parallel list reads as 0.
  static std::vector<PreviewEntry> Preview(const DBC_BoxData& box);
  // The summed rate of each item over all random groups, items in order of first appearance.
  static std::vector<std::pair<int32_t, int32_t>> RateSums(const DBC_BoxData& box);
};

}  // namespace Quenmar::GameData
