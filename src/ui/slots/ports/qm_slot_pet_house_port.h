#pragma once
// What the pet house rows ask of the pet house window: whether it is choosing pets to feed
// together (its rows then show their selection boxes). Without an install no feeding is ever
// under way.

#include "runtime/base/seam.h"

class IQmSlotPetHouseWindow {
 public:
  virtual ~IQmSlotPetHouseWindow() = default;
  virtual bool IsFeedingMode() = 0;
};

class QmSlotNoPetHouseWindow : public IQmSlotPetHouseWindow {
 public:
  bool IsFeedingMode() override { return false; }
};

rt::Seam<IQmSlotPetHouseWindow>& SlotPetHouseWindowSeam();
