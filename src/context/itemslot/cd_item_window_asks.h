#pragma once
// What the item information asks of the where-to-get navigator, which stands above the item
// windows: the sources an item can be got from (eQuickMove bits), and a move to one of them. The
// navigator hears them from start-up.

#include <cstdint>
#include <vector>

#include "runtime/base/signal.h"

class CDItemWindowAsks {
 public:
  static CDItemWindowAsks& Get() {
    static CDItemWindowAsks asks;
    return asks;
  }
  // 0 (nowhere) while nothing answers.
  int32_t ItemQuickMove(int32_t itemId, int32_t itemState) {
    int32_t bits = 0;
    itemQuickMove_.Raise(itemId, itemState, bits);
    return bits;
  }
  void QuickMove(int32_t quickMove, const std::vector<int32_t>& itemIds) { quickMove_.Raise(quickMove, itemIds); }
  rt::Sink<void(int32_t itemId, int32_t itemState, int32_t& bits)> OnItemQuickMove() { return itemQuickMove_.GetSink(); }
  rt::Sink<void(int32_t quickMove, const std::vector<int32_t>& itemIds)> OnQuickMove() { return quickMove_.GetSink(); }

 private:
  rt::Signal<void(int32_t, int32_t, int32_t&)> itemQuickMove_;
  rt::Signal<void(int32_t, const std::vector<int32_t>&)> quickMove_;
};
