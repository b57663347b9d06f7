#pragma once
// The tutorial as list rows see it: whether it runs (Constants::IsStartTutorial), the tutorial
// manager's lock on taps that open windows, and where a row reports the item it dropped. The
// tap gate every row's tap passes first sits here too.

#include <cstdint>

#include "runtime/base/seam.h"

// The tutorial manager's part the rows use. Until the tutorial lands no step locks window
// openings and a reported drop goes nowhere.
class IQmSlotTutorial {
 public:
  virtual ~IQmSlotTutorial() = default;
  // Taps on rows that open windows are locked.
  virtual bool Lock_UI_Open() = 0;
  // The item id of the last drop a row made, read by a step that waits for a drop.
  virtual void SetDrop_TargetId(int32_t itemId) = 0;
};

class QmSlotNoTutorial : public IQmSlotTutorial, public rt::SeamFallback {
 public:
  bool Lock_UI_Open() override { return false; }
  void SetDrop_TargetId(int32_t) override {}
};

rt::Seam<IQmSlotTutorial>& SlotTutorialSeam();

namespace QmSlotTapGate {

// While the tutorial runs a row reacts to a tap only while it shows its indicator, and a row
// whose tap opens a window (checkUiOpenLock) also only while the manager does not lock it.
// Outside the tutorial every tap passes.
bool Passes(bool isShowIndicator, bool checkUiOpenLock);
bool IsStartTutorial();
// Reports a drop to the tutorial while it runs.
void ReportDrop(int32_t itemId);

}  // namespace QmSlotTapGate
