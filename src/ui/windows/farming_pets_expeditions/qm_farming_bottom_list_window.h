#pragma once
// What the seed, item and ampoule lists at the bottom of the field share: the row list, the
// target the rows were made for (the list keeps its scroll place for the same target), the drag
// of a row over the field and the stop of a drag whose pick the server has not answered in time.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_field_list_window.h"

class QmUIDragDropItem;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_ItemData;
}

class QmFarmingBottomListWindow : public QmFarmingFieldListWindow {
 public:
  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  float PacketSendWaitSeconds = 5.0f;
  float PacketRecvWaitSeconds = 0.5f;
  float SelectElapsedSeconds = 0;
  int32_t mPrevTargetItemID = 0, mCurrentTargetItemID = 0;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  rt::Ref<QmUIDragDropItem> CurrentDragDropItem;

 protected:
  // The list's events: taps and the start and end of a row's drag.
  virtual void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) = 0;
  // A pick of this list is waiting for the server.
  virtual bool IsPickSent() const = 0;

  // Online a pick waits as long as the server's farming drag delay.
  void UseServerDragDelay();
  // The rows are now made for the object whose item is itemId.
  void TakeTarget(int32_t itemId);
  // Lays the records out as the list's rows (LayoutItemList), keeping the scroll place when the
  // target stayed the same.
  void LayOutRows(const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records);
  void StopCurrentDrag();
  // The ampoules an ampoule list offers: the use items used alone as ampoules, by name in the
  // order of the player's language, then by id.
  static std::vector<const Quenmar::GameData::DBC_ItemData*> AmpouleCandidates();
  // On hide: the wait clock cleared and the drag stopped and forgotten.
  void EndDrag();

  void OnAwakeUI() override;
  void OnUpdateUI() override;
};
