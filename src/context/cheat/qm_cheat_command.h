#pragma once
// The developer command text ("gold.1000", "item.101,102.5", "zoneopenall" ...): which command
// it names and with which arguments. Compiled into development builds only; a release build
// has no trace of it.

#if QM_DEVELOPMENT_BUILD

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QmCheatCommand {
 public:
  // The answer codes of the command family.
  enum class Command : int32_t {
    None = 0, GetGold = 1, GetCash_free = 2, GetHeart = 3, GetActionPoint = 4, GetItem = 5,
    GetAllMaterialItems = 6, GetAllUseItems = 7, GetAllFurnitureItems = 8, GetAllClothItems = 9,
    GetAllEatableItems = 10, SetUserLevel = 11, AddUserExp = 12, SetWorldLevel = 13, AddWorldExp = 14,
    SetCraftingLevel = 15, AddCraftingExp = 16, AddInventorySlotCount = 17, SetShopNpcDayofWeek = 18,
    ZoneOpen = 19, QuestAdd = 20,
  };
  struct Parsed {
    Command command = Command::None;
    std::string word;                               // the command word as written
    int32_t value = 0;                              // N of the two-piece forms; L of "ulv" L E
    int32_t second = 0;                             // E of "ulv" L E
    std::string text;                               // V of "itemver"
    std::vector<std::pair<int32_t, int32_t>> items; // "item": ids and counts, in order
  };
  // Splits on "." (empty pieces dropped); command words match exactly. Bad input gives None.
  // An "item" list keeps the grants before a bad id and then answers None.
  static Parsed Parse(std::string_view text);
};

#endif  // QM_DEVELOPMENT_BUILD
