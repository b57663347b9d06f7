#pragma once
// The ampoule list (window type Ampoule_Bottom_List, UI mode Farming_Ampoule): the growth
// boosters the player owns that suit a tapped growing crop. Dragging a row over crops of the
// same farm boosts each one that can take it; the picks of one drag go out as one batch when it
// ends. A refused pick never stops the drag. QmUIWindowAmpouleInfo is the ampoule's tooltip.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "runtime/ui/widgets/ui_widget.h"  // the row header's indicators hold widget handles
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_ampoule_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_bottom_list_window.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_info.h"

class QmPlacementObject;
class QmUIDragDropItem;
class QmUILayoutItem;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_ItemData;
}

class QmUIWindowAmpouleBottomList : public QmFarmingBottomListWindow {
 public:
  RT_DESCRIBED(QmUIWindowAmpouleBottomList);
  using SlotData = QmUILayoutAmpouleSlot::SlotData;
  QmUIWindowAmpouleBottomList();
  ~QmUIWindowAmpouleBottomList() override;

  std::vector<std::shared_ptr<SlotData>> mAmpouleSlotDatas;

  int32_t FocusItemId() const { return mFocusItemId; }
  void SetFocusItemId(int32_t id) { mFocusItemId = id; }
  QmPlacementObject* SelectedPlacementObject() const;

  bool ShowAmpouleSelect(QmPlacementObject* placementObject);
  void SetSlotCount(int32_t ampouleId, int32_t count);
  void UpdateAllSlot();

 protected:
  void OnShowBefore() override;
  void OnListDisabled() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  void OnAmpouleSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData);
  bool OnUseAmpoule(QmPlacementObject* object, int32_t ampouleId);
  void UpdateLayoutScrollView();
  void EndAmpouleMode();
  void EndListMode() override { EndAmpouleMode(); }
  bool KeepsListFor(const QmPlacementObject* placed) const override;
  bool IsAmpouleMode() const;
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) override;
  bool IsPickSent() const override;

  int32_t mFocusItemId = 0;
  rt::Ref<QmPlacementObject> mSelectedPlacementObject;
  rt::ScopedConnection tapAsked_;
};
