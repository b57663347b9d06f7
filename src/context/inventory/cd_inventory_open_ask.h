#pragma once
// The bag asked open afresh (its first tab, scrolled to the top) from below the windows, as its
// menu button opens it: the inventory window, made if need be, begins its mode. It hears the ask
// for its life.

#include "foundation/ui_services/qm_window_ask.h"

inline QmWindowAsk<void()>& InventoryOpenAsk() {
  static QmWindowAsk<void()> ask{eQmWindowType::Inventory_main};
  return ask;
}
