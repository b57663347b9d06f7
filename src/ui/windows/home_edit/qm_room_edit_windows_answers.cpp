// The edit bar's answers to the field's edit session, which asks for them by type: its focus on
// an item or a record, and a move into the inventory. Beside the bar's own file because a move's
// end brings the zone edit's balloons back, and the zone edit stands on the bar.

#include "context/home/cd_field_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

void QmUIWindowRoomBottomEdit::ListenToEditSession() {
  focusAsked_ = EditFocusAsk().OnAsked().Connect([this](const std::shared_ptr<CDInventoryItem>& item,
                                                        const std::shared_ptr<CDFieldObject>& record, bool callFocusEdit,
                                                        bool& accepted) {
    if (Current() != this) return;
    // The copies of buy-and-place are held by the buy-and-place ring, not the edit bar.
    accepted = QmUIWindowShopEditCircle::IsShopEdit || SetEditModeValue(item, record, callFocusEdit);
  });
  toInventoryAsked_ = ToInventoryAsk().OnAsked().Connect([this](int64_t clientKey, bool isTempObject, bool& moved) {
    if (Current() != this) return;
    moved = OnEdit_FieldObjectToInven(clientKey, isTempObject);
    // The object edit ended with the ring hidden: the zone edit's balloons come back.
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown()) zoneEdit->ResetBallonOnHideCircleUI(false);
  });
}
