#pragma once
// The seed list at the bottom of the own home (window type Farming_Bottom_List, UI mode
// Farming): opened by a tap on an empty plot with the seeds that grow on it, on a mine with the
// seeds its slots can queue or the ampoules one of its growing slots can take. Dragging a row
// across the field plants every empty plot of the right kind that the drag passes; the picks of
// one drag go out as one batch when it ends. The request layer predicts and sends; this window
// decides when a selection starts, what is picked, when the drag stops and when the mode ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "runtime/ui/widgets/ui_widget.h"  // the row header's indicators hold widget handles
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui/windows/farming_pets_expeditions/qm_mine_seed_list_target.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_bottom_list_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"

class CDFarm;
class QmObjectHandler;
class QmPlacementObject;
class QmUIDragDropItem;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIWindowMineMultiSlot;

#define QM_UI_FARMING_BOTTOM_LIST_STYLE_MEMBERS(X) X(DragPlantOne, 0) X(DragPlantMulti, 1)

class QmUIWindowFarmingBottomList : public QmFarmingBottomListWindow, public QmMineSeedListTarget {
 public:
  RT_DESCRIBED(QmUIWindowFarmingBottomList);
  RT_NESTED_ENUM(eStyle, int32_t, QM_UI_FARMING_BOTTOM_LIST_STYLE_MEMBERS);
  using SlotData = QmUILayoutFarmingSlot::SlotData;

  QmUIWindowFarmingBottomList();
  ~QmUIWindowFarmingBottomList() override;

  eStyle FarmingStyle = eStyle::DragPlantOne;
  std::vector<std::shared_ptr<SlotData>> mFarmingSlotDatas;
  rt::Ref<QmObjectHandler> TempObjHandler;
  bool IsShowFarmingData = false;
  rt::Ref<QmPlacementObject> m_placementObject;
  std::vector<int32_t> FocusFarmIDList;
  eQmIndicatorOption FocusIndicatorOption = eQmIndicatorOption::None;

  // The flags are accepted and have no effect.
  void ShowFarmSelectList(QmPlacementObject* placementObject, bool foce = false);
  void ShowFarmSelect(QmPlacementObject* placementObject, bool force = false);
  void ShowReservedFarmSelect(QmPlacementObject* placementObject, bool force = false) override;
  bool IsShowingFarmingData() const override { return IsShowFarmingData; }
  bool IsListShown() const override { return IsShowWindow(); }
  void CloseList() override { CloseWindow(this); }
  bool ShowAmpouleSelect(QmPlacementObject* placementObject, std::shared_ptr<CDFarm> cdFarm, bool force = false) override;
  void SetSlotCount(int32_t itemId, int32_t count);
  void FocusIndicatorByFarmID(int32_t farmId, eQmIndicatorOption option);
  void FocusIndicatorByFarmID(std::vector<int32_t> farmIds, eQmIndicatorOption option);
  void ClearIndicator(const TIndicatorOption* tutoOption);
  void OnFarmingSlotDragging(QmUILayoutDrawItem* drawItem, SlotData* slotData);

 protected:
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowBatchProcessing(const std::string& keyName, const QmUIModeArgs* args) override;

 private:
  // The common start of the three fills: the drag delay and the remembered target.
  void BeginFill(QmPlacementObject* placementObject);
  void ReplaceRows(std::vector<std::shared_ptr<SlotData>> rows);
  bool FillSeedRows(QmPlacementObject* placementObject);
  // Shows the list in mode Farming: begins the mode, or shows and lays out again within it.
  void ShowInFarmingMode();
  void UpdateLayoutScrollView();
  void OnFarming(QmPlacementObject* object, const SlotData& row);
  // A row the mine window took on one of its slots: queued with the reserved-farming batches.
  void OnReserveFarming(QmUIWindowMineMultiSlot* mineWindow, const SlotData& row);
  void EndFarmingMode();
  void EndListMode() override { EndFarmingMode(); }
  bool KeepsListFor(const QmPlacementObject* placed) const override;
  bool IsFarmingMode() const;
  bool IsMine(const QmPlacementObject* object) const;
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) override;
  bool IsPickSent() const override;
  void OnDraggingStart(QmUILayoutDrawItem* drawItem);
  void OnDraggingEnd(QmUILayoutDrawItem* drawItem);
  void FollowDrag(QmUILayoutDrawItem* drawItem);

  rt::ScopedConnection tapAsked_;
};

// The step that brings the field back to the player's last view mode, queued next when the
// list hides; the client's field wiring installs the field's task step.
rt::Seam<std::function<void()>>& QueueLastViewModeStepSeam();
// Whether the running tutorial is in one of its harvest steps (a planting drag picks nothing
// then); the tutorial installs it.
rt::Seam<std::function<bool()>>& FarmingTutorialHarvestStepSeam();
