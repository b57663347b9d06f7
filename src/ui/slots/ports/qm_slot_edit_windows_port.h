#pragma once
// What the inventory row asks of the field's skin manager, which does not yet take a skin from
// an inventory row: until it does, no skin edit starts.

#include <cstdint>

#include "runtime/base/seam.h"

class IQmSlotSkinEdit {
 public:
  virtual ~IQmSlotSkinEdit() = default;
  // Enters the edit bar's skin-edit state with the edit-mode inventory item as the pending skin
  // and lights the slots of its skin kind; false when the item or the slots are missing.
  virtual bool OnEdit_InvenToSkinSlot(int64_t itemClientKey) = 0;
  // Forgets the pending skin and closes every skin-slot indicator.
  virtual void ClearTempInvenItem() = 0;
};

class QmSlotNoSkinEdit : public IQmSlotSkinEdit, public rt::SeamFallback {
 public:
  bool OnEdit_InvenToSkinSlot(int64_t) override { return false; }
  void ClearTempInvenItem() override {}
};

rt::Seam<IQmSlotSkinEdit>& SlotSkinEditSeam();
