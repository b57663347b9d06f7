#pragma once
// The slots of a mine beside it (window type Mine_MultiSlot), shown with the seed list in mode
// Farming: the owned slots and the next one to buy, each with the farm it produces in order of
// queuing. Seeds dragged from the list onto a slot's circle queue there (slots fill in order),
// ampoules onto a producing slot boost it; a complete slot is harvested by a tap, a producing
// one opens its progress window, the slot to buy opens the expansion popup.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "runtime/ui/widgets/ui_widget.h"  // the row header's indicators hold widget handles
#include "ui/windows/farming_pets_expeditions/qm_farming_field_list_window.h"
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"

class CDFarm;
class QmPlacementObject;
class QmUIPanelMineSlot;
class QmUISubState;
namespace Quenmar::GameData {
class DBC_FarmSlotData;
}
namespace rt {
class AudioSource;
class CircleCollider2D;
class GameObject;
}  // namespace rt

class QmUIWindowMineMultiSlot : public QmFarmingFieldListWindow {
 public:
  RT_DESCRIBED(QmUIWindowMineMultiSlot);
  using SlotData = QmUILayoutFarmingSlot::SlotData;
  QmUIWindowMineMultiSlot();
  ~QmUIWindowMineMultiSlot() override;

  rt::Ref<QmUISubState> m_subState;
  std::vector<rt::Ref<QmUIPanelMineSlot>> m_mineSlots;
  std::vector<rt::Ref<rt::CircleCollider2D>> m_slotCollider2D;
  rt::Ref<rt::AudioSource> m_mineProductionSound;
  rt::Ref<rt::AudioSource> m_seaShellProductionSound;

  QmPlacementObject* placementObj() const;
  const Quenmar::GameData::DBC_FarmSlotData* currFarmSlotData() const { return m_currFarmSlotData; }
  const Quenmar::GameData::DBC_FarmSlotData* nextFarmSlotData() const { return m_nextFarmSlotData; }
  int32_t slotSize() const { return m_slotSize; }
  const std::shared_ptr<CDFarm>& useAmpouleFarm() const { return m_useAmpouleFarm; }
  // The mine's unique key, 0 without a mine.
  int64_t fieldObject_uniqueKey() const;
  // Farms whose status this window listens to (one connection each).
  size_t ListenedFarmCount() const { return farmStatus_.size(); }

  void ShowMineMultSlot(QmPlacementObject* placementObject, bool isPass);
  void UpdateMineSlot(bool isPass);
  void UpdateSlot(bool isPass);
  // A seed-list row dragged over goSlot: true when the slot takes it (the list then queues it).
  bool CheckCollider(rt::GameObject* goSlot, const SlotData* slotData);
  void UpdateAmpouleState(const std::shared_ptr<CDFarm>& farm);
  void OnPlayNewSlotOpenEffect(int32_t slotIndex);
  void HarvestFarmData(std::shared_ptr<CDFarm> harvestFarm, rt::Vector3 worldPos);
  void OnButton_Close();

  // The slot circle under a screen point, or null.
  rt::GameObject* SlotCircleAt(rt::Vector3 screenPos) const;
  // Called by the slot panels.
  void OnSlotTapped(QmUIPanelMineSlot& panel);
  void OnOpenSlotTapped(QmUIPanelMineSlot& panel);
  void CloseProgressOf(const std::shared_ptr<CDFarm>& farm);

  // The step the expansion popup queues: buys the level after the mine's current one.
  static rt::Routine _ExpandMineslot();
  // That level: the family's row after the current one (0 past the last), or the family's second
  // row for a mine without slot data.
  static int32_t FarmSlotIndexToBuy(const QmPlacementObject* mine);

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  // A bought slot: the levels again, the new slot's effect, and the seeds on offer.
  void OnSlotOpened(int32_t slotIndex);
  std::vector<std::shared_ptr<CDFarm>> SortedFarms() const;
  void OnFarmStatusChanged(int32_t current);
  void ManageSeedList(const std::vector<std::shared_ptr<CDFarm>>& farms, bool anyWithoutAmpoule, bool isPass);
  void PlayProductionEffect();
  void EndFarmingMode();
  void EndListMode() override { EndFarmingMode(); }
  bool KeepsListFor(const QmPlacementObject* placed) const override;
  void StopListeningToFarms();

  rt::Ref<QmPlacementObject> m_placementObj;
  const Quenmar::GameData::DBC_FarmSlotData* m_currFarmSlotData = nullptr;
  const Quenmar::GameData::DBC_FarmSlotData* m_nextFarmSlotData = nullptr;
  int32_t m_slotSize = 0;
  rt::Ref<rt::GameObject> m_currObject;
  std::shared_ptr<CDFarm> m_useAmpouleFarm;
  std::vector<rt::ScopedConnection> farmStatus_;
};
