#pragma once
// The condition tooltip in its buy-condition kind, which the shop rows show for an offer that is
// open but cannot be bought (the item windows' port shows the open-condition kind only). Until the
// tooltip window is reached from here the fallback shows nothing.

#include <memory>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class CDUIOpenConditionRoot;

class IQmSlotBuyConditionTooltip {
 public:
  virtual ~IQmSlotBuyConditionTooltip() = default;
  // The conditions not met, at a UI world position (its side chosen by itself).
  virtual void ShowBuyCondition(rt::Vector3 uiWorldPos, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) = 0;
};

class QmSlotNoBuyConditionTooltip : public IQmSlotBuyConditionTooltip, public rt::SeamFallback {
 public:
  void ShowBuyCondition(rt::Vector3, const std::shared_ptr<CDUIOpenConditionRoot>&) override {}
};

rt::Seam<IQmSlotBuyConditionTooltip>& SlotBuyConditionTooltipSeam();
