#pragma once
// The item-seed list (window type Farming_S_Bottom_List, UI mode Farming_Select_type): the seeds
// of an empty plot that use up an inventory item per planting. A drag plants every empty plot of
// the kind it passes until the items run out; a refused pick stops the drag and ends the mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "runtime/ui/widgets/ui_widget.h"  // the row header's indicators hold widget handles
#include "ui/windows/farming_pets_expeditions/qm_farming_bottom_list_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_item_farming_slot.h"

class QmPlacementObject;
class QmUIDragDropItem;
class QmUILayoutItem;
class QmUILayoutScrollView;

class QmUIWindowItemFarmingBottomList : public QmFarmingBottomListWindow {
 public:
  RT_DESCRIBED(QmUIWindowItemFarmingBottomList);
  using SlotData = QmUILayoutItemFarmingSlot::SlotData;
  QmUIWindowItemFarmingBottomList();
  ~QmUIWindowItemFarmingBottomList() override;

  std::vector<std::shared_ptr<SlotData>> mFarmingSelectSlotDatas;

  void ShowFarmSelect(QmPlacementObject* placementObject);
  void SetSlotCount(int32_t itemId, int32_t count);

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  void OnFarmingSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData);
  bool OnFarming(QmPlacementObject* object, const SlotData& row);
  void UpdateLayoutScrollView();
  void EndMode();
  void EndListMode() override { EndMode(); }
  bool KeepsListFor(const QmPlacementObject* placed) const override;
  bool IsMode() const;
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) override;
  bool IsPickSent() const override;
  void OnRowClick(QmUILayoutDrawItem* drawItem);
  rt::ScopedConnection tapAsked_;
};

// Where to get a use item the player has none of: the item info window in its get-item state;
// the item windows install it (until then only the stock-out message shows).
rt::Seam<std::function<void(int32_t itemId)>>& ShowWhereToGetItemSeam();
