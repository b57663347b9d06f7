#pragma once
// What the food rows ask that nothing else answers yet: whether a player is a messenger friend,
// and the food-eater list window for a plate's eaters. Until they install themselves nobody is a
// messenger friend (no mark shows) and the eater list does not open.

#include <string>
#include <vector>

#include "runtime/base/seam.h"

struct CDFoodEaterSlot;

class IQmSlotFoodRows {
 public:
  virtual ~IQmSlotFoodRows() = default;
  virtual bool IsMessengerFriend(const std::string& playerId) = 0;
  virtual void ShowFoodEaters(const std::vector<CDFoodEaterSlot>& eaters) = 0;
};

class QmSlotNoFoodRows : public IQmSlotFoodRows {
 public:
  bool IsMessengerFriend(const std::string&) override { return false; }
  void ShowFoodEaters(const std::vector<CDFoodEaterSlot>&) override {}
};

rt::Seam<IQmSlotFoodRows>& SlotFoodRowsSeam();
