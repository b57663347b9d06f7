#pragma once
// The inventory's order by index (empty stacks last; optionally new and favourite stacks first;
// then the kind's index, the item's index, the item id and the count, largest first), written once
// for the lists sorted on every call and for the one the edit's working copy keeps between calls.

#include <cstdint>

class CDInventoryStackItem;

struct QmInventoryIndexFields {
  bool listed = false;  // the stack has a row and is no clothing
  bool empty = false;
  bool newMark = false;
  bool favourite = false;
  int32_t typeSortIndex = 0;
  int32_t sortIndex = 0;
  int32_t itemId = 0;
  int32_t count = 0;
  bool operator==(const QmInventoryIndexFields&) const = default;

  // Every field but the favourite mark, which lives outside the stack.
  static QmInventoryIndexFields Of(const CDInventoryStackItem& stack);
};

// A strict weak order in both directions: each reversed field compares the other way round.
bool QmInventoryIndexBefore(const QmInventoryIndexFields& a, const QmInventoryIndexFields& b, bool checkFavorites,
                            bool reverse);
