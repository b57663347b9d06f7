#pragma once
// The start tutorial's side of farming: while it runs, the farming entries hand each plot to
// its client-only farming and nothing goes to the server; the planting request tells it every
// crop planted. The tutorial's local farming (src/tutorial/qm_local_farming.h) answers it.

#include <cstdint>

#include "runtime/base/seam.h"

namespace rt {
class Object;
}

class IQmTutorialFarming {
 public:
  virtual ~IQmTutorialFarming() = default;
  virtual bool IsStartTutorial() const = 0;
  // The tutorial's own harvest, planting and completion of a plot; each answers whether it acted.
  virtual bool DoFarmingHarvest(rt::Object* placementObject) = 0;
  virtual bool DoFarmingSelect(rt::Object* placementObject, int32_t farmID, int32_t targetItemID) = 0;
  virtual bool DoFarmingComplete(rt::Object* placementObject) = 0;
  // A crop of that farm id is in a planting request (counted only while the start tutorial runs).
  virtual void CheckTutorialItemFarming(int32_t farmId) = 0;
};

class QmNoTutorialFarming final : public IQmTutorialFarming, public rt::SeamFallback {
 public:
  bool IsStartTutorial() const override { return false; }
  bool DoFarmingHarvest(rt::Object*) override { return false; }
  bool DoFarmingSelect(rt::Object*, int32_t, int32_t) override { return false; }
  bool DoFarmingComplete(rt::Object*) override { return false; }
  void CheckTutorialItemFarming(int32_t) override {}
};

rt::Seam<IQmTutorialFarming>& TutorialFarmingSeam();

// The start tutorial runs (the farming entries send nothing then).
bool IsStartTutorialFarming();
