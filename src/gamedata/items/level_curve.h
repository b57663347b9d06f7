#pragma once
// The player level curve over LevelTable: the table's own cached list sorted in place by level,
// and the level of an amount of experience.

#include <cstdint>

namespace Quenmar::GameData {

class QmLevelCurve {
 public:
  // Sorts the cached whole-table list in place, ascending by UserLevel (rows of one level keep
  // their table order); every later GetAll() sees that order. False without the table.
  static bool SortTable();

  static int32_t MaxUserLevel();  // the last row's level, 0 without rows
  static int64_t MaxUserExp();    // the last row's UserExp, 0 without rows

  // The level of the last row, in level order, whose UserExp is at most exp; 0 below the first.
  static int32_t LevelOfExp(int64_t exp);

  struct LevelUp {
    bool isLevelUp = false;
    int32_t newLevel = 0;
    int64_t rewardCash = 0;
  };
  struct ExpResult {
    int64_t exp = 0;  // previous + added, held between 0 and MaxUserExp
    int32_t oldLevel = 0;
    int32_t newLevel = 0;  // from the unclamped sum
  };
  // Level from experience; with a record and an old level above 0, every row above the old
  // level that the sum reaches adds its RewCashValue, and a higher new level sets the flag.
  static ExpResult ByExp(int64_t previousExp, int64_t addedExp, LevelUp* record = nullptr);

  // The UserExp of a level held between 0 and MaxUserLevel; 0 when that level has no row.
  static int64_t ExpOfLevel(int32_t level);

  struct Bar {
    int64_t current = 0;  // exp - UserExp of the level
    int64_t span = 0;     // UserExp of the next level - UserExp of the level
    int64_t nextLevelExp = 0;
    bool atTop = true;
  };
  // The experience bar within a level; zeros and atTop at MaxUserLevel or when the level or
  // the next one has no row.
  static Bar ExpBar(int32_t level, int64_t exp);
};

}  // namespace Quenmar::GameData
