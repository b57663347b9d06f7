#include "ui/windows/home_edit/qm_room_edit_windows_answers.h"

#include "context/home/cd_field_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The field's edit session asks the edit bar for its verdict.
class RoomEditWindows final : public IQmRoomEditWindows {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                        bool callFocusEdit) override {
    // The copies of buy-and-place are held by the buy-and-place ring, not the edit bar.
    if (QmUIWindowShopEditCircle::IsShopEdit) return true;
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->SetEditModeValue(item, record, callFocusEdit);
  }
  bool FieldObjectToInven(int64_t clientKey, bool isTempObject) override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    const bool moved = bar && bar->OnEdit_FieldObjectToInven(clientKey, isTempObject);
    // The object edit ended with the ring hidden: the zone edit's balloons come back.
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown()) zoneEdit->ResetBallonOnHideCircleUI(false);
    return moved;
  }
};

}  // namespace

std::shared_ptr<IQmRoomEditWindows> MakeQmRoomEditWindows() { return std::make_shared<RoomEditWindows>(); }
