#pragma once
// Farming while the start tutorial runs: planting on a base farm, finishing at once and
// harvesting play on the client only. Only the in-memory farm, the placed object's model and
// animations and the edit copy of the wallet change; the harvest is shown as fly-outs and adds
// nothing to the inventory or the experience. Main thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "requests/qm_tutorial_farming.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
class CDFarm;
class QmPlacementObject;

class QmLocalFarming {
 public:
  // True when the crop was planted.
  static bool Do_Farming_Select(rt::Object* placementObject, int32_t farmID, int32_t TargetItemID);
  // True when the crop was finished.
  static bool Do_Farming_Complete(rt::Object* placementObject);
  // True when the harvest was started.
  static bool Do_Farming_Harvest(rt::Object* placementObject);

  // The crops planted here and not yet harvested, by the object's unique key.
  static const std::map<int64_t, std::shared_ptr<CDFieldObject>>& Table();
  static void Reset();

 private:
  static rt::Routine _Harvest(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFieldObject> object,
                              std::shared_ptr<CDFarm> farm);
  // The object built again from its context when its model no longer matches it.
  static QmPlacementObject* RebuildWhenChanged(QmPlacementObject* placed);
};

// What the farming requests hand over while the start tutorial runs.
class QmLocalFarmingAnswers final : public IQmTutorialFarming {
 public:
  bool IsStartTutorial() const override;
  bool DoFarmingHarvest(rt::Object* placementObject) override;
  bool DoFarmingSelect(rt::Object* placementObject, int32_t farmID, int32_t targetItemID) override;
  bool DoFarmingComplete(rt::Object* placementObject) override;
  void CheckTutorialItemFarming(int32_t farmId) override;
};
