#include "ui/windows/home_edit/qm_room_edit_windows_answers.h"

#include "characters/qm_camera.h"
#include "context/home/cd_field_object.h"
#include "field/placement/qm_room_edit_windows.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/transform.h"
#include "ui/windows/home_edit/qm_ui_window_object_circle_ui.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui/windows/home_edit/qm_ui_window_timer_hold.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The field's edit session asks the edit bar, its ring of buttons and the hold gauge.
class RoomEditWindows final : public IQmRoomEditWindows {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& record,
                        bool callFocusEdit) override {
    // The copies of buy-and-place are held by the buy-and-place ring, not the edit bar.
    if (QmUIWindowShopEditCircle::IsShopEdit) return true;
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->SetEditModeValue(item, record, callFocusEdit);
  }
  void AskWrongPositions(int32_t count, std::function<void(bool)> answer) override {
    Quenmar::GameData::QmString::MsgBox(
        Quenmar::GameData::Ref_MessageBox::Room_Edit_Pos_Failed_Deco,
        [answer = std::move(answer)](QmMsgBox&, QmMsgBoxAnswer reply) {
          if (answer) answer(reply == QmMsgBoxAnswer::OkYes);
        },
        {std::to_string(count)});
  }
  bool FieldObjectToInven(int64_t clientKey, bool isTempObject) override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    const bool moved = bar && bar->OnEdit_FieldObjectToInven(clientKey, isTempObject);
    // The object edit ended with the ring hidden: the zone edit's balloons come back.
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown()) zoneEdit->ResetBallonOnHideCircleUI(false);
    return moved;
  }
  void ShowCircleUI(bool show) override {
    if (QmUIWindowShopEditCircle::IsShopEdit) return;
    QmUIWindowObjectCircleUI* ring = QmUIWindowObjectCircleUI::Current();
    if (!ring) return;
    if (show)
      ring->ShowCircleUI();
    else
      ring->HideCircleUI();
  }
  void ShowHoldTimer(int, rt::Vector3 worldPoint, float showSeconds, float coolSeconds) override {
    QmUIWindowTimerHold* timer = QmUIWindowTimerHold::Current();
    if (!timer) return;
    if (rt::Transform* t = timer->MyTransform()) {
      const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(worldPoint, true);
      t->SetPosition({ui.x, ui.y, t->Position().z});
    }
    // A press on a placed object starts from the gauge's own first step.
    if (showSeconds <= 0)
      timer->StartTimer();
    else
      timer->StartTimer(showSeconds, coolSeconds);
  }
  void CloseHoldTimer() override {
    if (QmUIWindowTimerHold* timer = QmUIWindowTimerHold::Current()) timer->StopTimer();
  }
};

}  // namespace

std::shared_ptr<IQmRoomEditWindows> MakeQmRoomEditWindows() { return std::make_shared<RoomEditWindows>(); }
