#pragma once
// What the edit session asks of the edit windows, which stand above the field, by type: the ring
// of buttons around the held object, the hold gauge, and the edit bar, which holds the edit's
// focus and its moves into the inventory and gives its verdict on both. The presenter makes each
// on first need and each answers for its life.

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/engine/math/vector3.h"

class CDFieldObject;
class CDInventoryItem;

// The edit bar's verdicts, asked of the bar by type: it takes the inventory item (one to place)
// or the record as the edit's focus, and moves an object into the inventory. A client without
// the bar lets an edit start and refuses every move into the inventory.
QmWindowAsk<void(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                 bool callFocusEdit, bool& accepted)>&
EditFocusAsk();
QmWindowAsk<void(int64_t clientKey, bool isTempObject, bool& moved)>& ToInventoryAsk();
// False when the bar refuses.
bool QmAskEditFocus(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                    bool callFocusEdit);
bool QmAskToInventory(int64_t clientKey, bool isTempObject);

// The ring around the held object: shown (true) or hidden.
QmWindowAsk<void(bool shown)>& EditRingAsk();

// The gauge over a pressed object: started at a world point (after showSeconds, running
// coolSeconds; showSeconds 0 starts from the gauge's own first step) or stopped.
struct QmHoldGaugeAsk {
  bool start = false;
  rt::Vector3 worldPoint{};
  float showSeconds = 0;
  float coolSeconds = 0;
};
QmWindowAsk<void(const QmHoldGaugeAsk&)>& HoldGaugeAsk();
