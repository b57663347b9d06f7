#pragma once
// The balloon over a growing crop (window type Farming_Progress): the crop's remaining time and
// skip price bound from its farm, and a button that finishes the crop at once for that price.
// It closes itself when the crop completes, on an outside click, a press on the field or a drag.

#include <memory>

#include "context/home/cd_farm.h"
#include "runtime/engine/object.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_field_progress_closer.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_field_pos.h"

class QmMsgBox;
class QmPlacementObject;

class QmUIWindowFarmingProgress : public QmUIWindowFieldPos {
 public:
  RT_DESCRIBED(QmUIWindowFarmingProgress);
  QmUIWindowFarmingProgress();
  ~QmUIWindowFarmingProgress() override;

  rt::Ref<QmPlacementObject> OwnerObject;
  CDFarm::eStatus LastFarmStatus = CDFarm::eStatus::Ready;
  std::shared_ptr<QmMsgBox> MsgBox_CasyPayAsk;

  void ShowFarmInfo(QmPlacementObject* placementObject);
  void CloseFarmInfo();
  bool IsMyOwnerObject(const QmPlacementObject* placementObject) const;
  void OnImmediateHarvest();

 protected:
  void OnUpdateUI() override;
  void OnHideBefore() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<CDFarm> OwnerFarm() const;
  void OnImmediateHarvestOk();
  QmUIFieldProgressCloser closer_;
  rt::ScopedConnection tapAsked_, finished_;
};
