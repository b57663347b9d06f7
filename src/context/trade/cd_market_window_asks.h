#pragma once
// What the market's windows tell each other when the window told was made (nothing is made for
// it): an item's search found no sales (the market's search row shows a count of none), the
// registration window hid (the search that moved to it ends the item choice it opened). The
// window told hears it for its life.

#include <cstdint>

#include "runtime/base/signal.h"

class CDMarketWindowAsks {
 public:
  static CDMarketWindowAsks& Get() {
    static CDMarketWindowAsks asks;
    return asks;
  }
  void NoSalesFound(int32_t itemId) { noSalesFound_.Raise(itemId); }
  void ReadyHidden() { readyHidden_.Raise(); }
  rt::Sink<void(int32_t)> OnNoSalesFound() { return noSalesFound_.GetSink(); }
  rt::Sink<void()> OnReadyHidden() { return readyHidden_.GetSink(); }

 private:
  rt::Signal<void(int32_t)> noSalesFound_;
  rt::Signal<void()> readyHidden_;
};
