#pragma once
// One production slot of a mine in the mine window: bought or still to buy, and then empty, a
// product queued, producing or complete. It binds its own slot context (icon, ampoule mark, the
// open button's state) and shows its state through its sub-state. Taps go to the mine window it
// sits in.

#include <memory>

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/object.h"
#include "src/ui/shared/qm_ui_sub_state_names.h"

class CDFarm;
class CDMineSlot;
class QmPlacementObject;
class QmUIEffectHandler;
class QmUISubState;
namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_FarmSlotData;
}  // namespace Quenmar::GameData
namespace rt {
class GameObject;
class Transform;
}  // namespace rt

class QmUIPanelMineSlot : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIPanelMineSlot);
  QmUIPanelMineSlot();
  ~QmUIPanelMineSlot() override;

  rt::Ref<QmUISubState> m_subState;
  rt::Ref<rt::Transform> m_progressPos;
  rt::Ref<rt::GameObject> m_widgetSlotInfo;
  rt::Ref<QmUIEffectHandler> m_completeEffect;
  rt::Ref<QmUIEffectHandler> m_slotOpenEffect;

  const std::shared_ptr<CDMineSlot>& cdMineSlot() const { return m_cdMineSlot; }
  const std::shared_ptr<CDFarm>& farm() const { return m_farm; }
  const Quenmar::GameData::DBC_FarmData* dbcFarmData() const { return m_dbcFarmData; }
  const Quenmar::GameData::DBC_FarmSlotData* dbcFarmSlotData() const { return m_dbcFarmSlotData; }
  QmPlacementObject* placementObj() const { return m_placementObj.Get(); }
  // The state last shown (None before the first).
  eQmUISubState SlotState() const { return m_state; }

  void SetMineSlot(bool isOpened, bool isEnable, const Quenmar::GameData::DBC_FarmSlotData* row);
  void SetMineSlotFarmData(std::shared_ptr<CDFarm> farm, QmPlacementObject* mine);
  void SetMineSlotData(const Quenmar::GameData::DBC_FarmData* row);
  void UpdateSlotState();
  void PlaySlotOpenEffect();

  void OnButton_Slot();
  void OnButton_OpenSlot();

 protected:
  void Awake() override;

 private:
  // The panel's own slot context, bound (made when the panel wakes, or at the first setting).
  void EnsureContext();
  void SetSlotState(eQmUISubState state);
  bool IsOpened() const;

  std::shared_ptr<CDMineSlot> m_cdMineSlot;
  rt::Ref<QmPlacementObject> m_placementObj;
  const Quenmar::GameData::DBC_FarmSlotData* m_dbcFarmSlotData = nullptr;
  std::shared_ptr<CDFarm> m_farm;
  const Quenmar::GameData::DBC_FarmData* m_dbcFarmData = nullptr;
  eQmUISubState m_state = eQmUISubState::None;
};
