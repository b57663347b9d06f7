/*
 * Answers questions about levels and experience straight from the list that
 * DBC_LevelTable::GetAll() returns, without a copy of its own. SortTable orders that list in place
 * by UserLevel and has to run before the rest, because the top level is taken from the last row
 * and LevelOfExp keeps the last row whose UserExp is reached.
 */
#include "gamedata/items/level_curve.h"

#include <algorithm>

#include "gamedata/items/level_tables.h"

namespace Quenmar::GameData {
namespace {

const DBC_LevelTable::List* Rows() { return DBC_LevelTable::GetAll(); }

const DBC_LevelTable* RowOfLevel(int32_t level) {
  const auto* rows = Rows();
  if (rows == nullptr) return nullptr;
  for (const DBC_LevelTable* row : *rows)
    if (row->UserLevel() == level) return row;
  return nullptr;
}

}  // namespace

bool QmLevelCurve::SortTable() {
  DBC_LevelTable::List* rows = DBC_LevelTable::GetAll();
  if (rows == nullptr) return false;
  // A stable sort keeps rows of equal level in table order, so RowOfLevel still finds the
  // earliest.
  std::stable_sort(rows->begin(), rows->end(),
                   [](const auto* a, const auto* b) { return a->UserLevel() < b->UserLevel(); });
  return true;
}

int32_t QmLevelCurve::MaxUserLevel() {
  const auto* rows = Rows();
  return rows == nullptr || rows->empty() ? 0 : rows->back()->UserLevel();
}

int64_t QmLevelCurve::MaxUserExp() {
  const auto* rows = Rows();
  return rows == nullptr || rows->empty() ? 0 : rows->back()->UserExp();
}

int32_t QmLevelCurve::LevelOfExp(int64_t exp) {
  int32_t level = 0;
  if (const auto* rows = Rows())
    for (const DBC_LevelTable* row : *rows)
      if (row->UserExp() <= exp) level = row->UserLevel();
  return level;
}

QmLevelCurve::ExpResult QmLevelCurve::ByExp(int64_t previousExp, int64_t addedExp,
                                            LevelUp* record) {
  ExpResult r;
  const int64_t sum = previousExp + addedExp;
  // The stored experience stops at the top row: with a top of 1000, 950 + 100 gives 1000.
  r.exp = std::clamp<int64_t>(sum, 0, std::max<int64_t>(MaxUserExp(), 0));
  r.oldLevel = LevelOfExp(previousExp);
  r.newLevel = LevelOfExp(sum);
  // An old level of 0 means previousExp reached no row; the record is then left untouched.
  // Otherwise a jump from level 3 to 5 adds the cash of both 4 and 5 to what the record already
  // holds.
  if (record != nullptr && r.oldLevel != 0) {
    if (const auto* rows = Rows())
      for (const DBC_LevelTable* row : *rows)
        if (row->UserLevel() > r.oldLevel && row->UserExp() <= sum)
          record->rewardCash += row->RewCashValue();
    if (r.newLevel > r.oldLevel) {
      record->newLevel = r.newLevel;
      record->isLevelUp = true;
    }
  }
  return r;
}

int64_t QmLevelCurve::ExpOfLevel(int32_t level) {
  // Levels outside the table are pulled to 0 or the top level before the search; a level without a
  // row gives 0.
  const DBC_LevelTable* row = RowOfLevel(std::clamp(level, 0, std::max(MaxUserLevel(), 0)));
  return row == nullptr ? 0 : row->UserExp();
}

QmLevelCurve::Bar QmLevelCurve::ExpBar(int32_t level, int64_t exp) {
  Bar bar;
  if (level >= MaxUserLevel()) return bar;
  const DBC_LevelTable* now = RowOfLevel(level);
  const DBC_LevelTable* next = RowOfLevel(level + 1);
  if (now == nullptr || next == nullptr) return bar;
  // With rows at 100 and 250 and exp 130, current is 30 and span 150.
  bar.current = exp - now->UserExp();
  bar.span = next->UserExp() - now->UserExp();
  bar.nextLevelExp = next->UserExp();
  bar.atTop = false;
  return bar;
}

}  // namespace Quenmar::GameData
