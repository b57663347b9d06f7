#pragma once
// What the edit session asks of the edit windows, which stand above the field. The ring of
// buttons around the held object and the hold gauge are asked by type (the presenter makes them
// on first need and they answer for their life); the edit bar, which holds the edit's focus and
// its moves into the inventory, answers the two calls that need its verdict. Until it is built
// the fallback lets an edit start and refuses every move into the inventory.

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class CDFieldObject;
class CDInventoryItem;

class IQmRoomEditWindows {
 public:
  virtual ~IQmRoomEditWindows() = default;
  // The room edit window takes the inventory item (one to place) or the record as its focus;
  // false when it refuses.
  virtual bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                                bool callFocusEdit) = 0;
  // The object goes into the inventory; false when the window refuses.
  virtual bool FieldObjectToInven(int64_t clientKey, bool isTempObject) = 0;
};

class QmNoRoomEditWindows : public IQmRoomEditWindows, public rt::SeamFallback {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>&, const std::shared_ptr<CDFieldObject>&, bool) override {
    return true;
  }
  bool FieldObjectToInven(int64_t, bool) override { return false; }
};

rt::Seam<IQmRoomEditWindows>& RoomEditWindowsSeam();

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
