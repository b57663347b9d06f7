#pragma once
// What the mine window asks of the seed list beside it (window type Farming_Bottom_List), which
// stands above it: the list answers this, so the mine window does not include it.

#include <memory>

class CDFarm;
class QmPlacementObject;

class QmMineSeedListTarget {
 public:
  virtual bool IsShowingFarmingData() const = 0;
  virtual bool IsListShown() const = 0;
  virtual void CloseList() = 0;
  virtual void ShowReservedFarmSelect(QmPlacementObject* placementObject, bool force) = 0;
  virtual bool ShowAmpouleSelect(QmPlacementObject* placementObject, std::shared_ptr<CDFarm> cdFarm, bool force) = 0;

 protected:
  ~QmMineSeedListTarget() = default;
};
