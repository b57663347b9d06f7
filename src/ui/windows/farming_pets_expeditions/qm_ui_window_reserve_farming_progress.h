#pragma once
// The progress window of one producing slot of a mine (window type Mine_Progress), shown beside
// the slot in the mine window: remaining time and skip price bound from the slot's farm, an
// ampoule mark when the farm carries one, and a finish-now button.

#include <memory>

#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_field_progress_closer.h"

class CDFarm;
class QmMsgBox;
class QmPlacementObject;
namespace rt {
class Component;
class GameObject;
}  // namespace rt

class QmUIWindowReserveFarmingProgress : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowReserveFarmingProgress);
  QmUIWindowReserveFarmingProgress();
  ~QmUIWindowReserveFarmingProgress() override;

  rt::Ref<rt::GameObject> m_ampouleEffect;

  const std::shared_ptr<CDFarm>& currFarm() const { return m_currFarm; }
  QmPlacementObject* ownerObject() const;

  // mineSlot: the slot panel asking (it must exist) and slotFarm the farm it shows; position:
  // world space, the slot's progress anchor.
  void ShoWFarmingInfo(QmPlacementObject* placementObj, rt::Object* mineSlot, std::shared_ptr<CDFarm> slotFarm,
                       rt::Vector3 position);
  void OnButton_Immediate();

 protected:
  void OnUpdateUI() override;
  void OnHideBefore() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnImmediate();
  std::shared_ptr<CDFarm> m_currFarm;
  rt::Ref<QmPlacementObject> m_ownerObject;
  std::shared_ptr<QmMsgBox> m_msgBox_CasyPayAsk;
  QmUIFieldProgressCloser closer_;
};
