#pragma once
// How the dye main window opens the dye's confirmation (window type Dye_Ready) for the potion
// and the item chosen. The confirmation hears the ask for its life.

#include <memory>

#include "foundation/ui_services/qm_window_ask.h"

class CDInventoryStackItem;
class CDInventoryUniqItem;

class CDDyeWindowAsks {
 public:
  static CDDyeWindowAsks& Get() {
    static CDDyeWindowAsks asks;
    return asks;
  }
  QmWindowAsk<void(const std::shared_ptr<CDInventoryStackItem>& potion, const std::shared_ptr<CDInventoryUniqItem>& target)>
      OpenReady{eQmWindowType::Dye_Ready};
};
