#pragma once
// What the edit session asks of the edit windows (the room edit window, its circle menu, the
// inventory and the message boxes), which stand above the field. Until they are built the
// fallback lets an edit start, refuses every move into the inventory and answers a question as
// not confirmed.

#include <cstdint>
#include <functional>
#include <memory>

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
  virtual void ShowCircleUI(bool show) = 0;
  // "n objects stand where they may not": answered true for OK, false otherwise.
  virtual void AskWrongPositions(int32_t count, std::function<void(bool ok)> answer) = 0;
  // The hold-timer window at a world point, shown after showSeconds and running coolSeconds.
  virtual void ShowHoldTimer(int layer, rt::Vector3 worldPoint, float showSeconds, float coolSeconds) = 0;
  virtual void CloseHoldTimer() = 0;
};

class QmNoRoomEditWindows : public IQmRoomEditWindows, public rt::SeamFallback {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>&, const std::shared_ptr<CDFieldObject>&, bool) override {
    return true;
  }
  bool FieldObjectToInven(int64_t, bool) override { return false; }
  void ShowCircleUI(bool) override {}
  void AskWrongPositions(int32_t, std::function<void(bool)> answer) override {
    if (answer) answer(false);
  }
  void ShowHoldTimer(int, rt::Vector3, float, float) override {}
  void CloseHoldTimer() override {}
};

rt::Seam<IQmRoomEditWindows>& RoomEditWindowsSeam();
