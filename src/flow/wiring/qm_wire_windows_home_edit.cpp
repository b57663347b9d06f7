// The home edit windows' installs: the edit session of the field, the list rows and the
// placement search reach the edit bar and its buttons through these.

#include <memory>

#include "flow/wiring/qm_client_wiring.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "gamedata/world/zone_icon_type.h"
#include "context/inventory/cd_perfume.h"
#include "field/objects/qm_util_placement.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_room_edit_windows.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_room.h"
#include "requests/qm_request_shop.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "ui/windows/home_edit/qm_ui_room_skin_slot.h"
#include "ui/windows/home_edit/qm_ui_window_object_circle_ui.h"
#include "ui/windows/home_edit/qm_ui_window_room_list.h"
#include "ui/windows/home_edit/qm_ui_window_room_menu.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/home_edit/qm_ui_window_room_upgrade.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/home_edit/qm_ui_window_timer_hold.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_bottom.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The field's edit session asks the edit bar, its ring of buttons and the hold gauge.
class RoomEditWindows final : public QmNoRoomEditWindows {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDFieldObject>& record, bool callFocusEdit) override {
    // The copies of buy-and-place are held by the buy-and-place ring, not the edit bar.
    if (QmUIWindowShopEditCircle::IsShopEdit) return true;
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->SetEditModeValue(nullptr, record, callFocusEdit);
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

// The inventory rows start placing a skin: the edit bar enters its skin edit with the slots of
// the open zones, and the slots of the skin's kind light up.
class SlotSkinEdit final : public IQmSlotSkinEdit {
 public:
  bool OnEdit_InvenToSkinSlot(int64_t itemClientKey) override {
    QmFieldSkinManager* skins = QmFieldSkinManager::instance();
    if (!skins) return false;
    if (!skins->isShowSkinEdit) {
      QmUIWindowRoomBottomEdit* bar = Bar();
      if (bar) bar->SetSubState(eQmUISubState::SkinEdit);
      skins->init(bar ? bar->GetGameObject() : nullptr);
      if (!skins->CheckZoneCountAndShowSlots()) return false;
    }
    return skins->SetPickedInvenSkin(itemClientKey);
  }
  void ClearTempInvenItem() override {
    if (QmFieldSkinManager* skins = QmFieldSkinManager::instance()) skins->ClearTempInvenItem();
  }
};

// The placement search finds the copies placed last in the object registry.
class PlacementSearchField final : public IQmPlacementSearchField {
 public:
  QmFieldObject* GetFurnitureByClientKey(int64_t clientKey) override {
    ObjectManager* registry = ObjectManager::instance();
    return registry ? registry->GetFurnitureByClientKey(clientKey) : nullptr;
  }
  rt::Vector3 CameraPosition() override {
    rt::Camera* camera = rt::Camera::Main();
    return camera ? camera->GetTransform()->Position() : rt::Vector3{};
  }
};

// The edit bar's item info and sales go to the item family's windows; the sale itself stays in
// the edit's working copies (the popup's confirm runs the bar's own sale).
class HomeEditItemWindows final : public IQmHomeEditItemWindows {
 public:
  void ShowItemSellWindow(int32_t itemId, int32_t maxCount, int32_t sellType,
                          std::function<bool(int32_t)> confirm) override {
    QmUIWindowPopupItemSell* popup = QmUIMode::WindowItemSell();
    if (!popup) return;
    using Type = QmUIWindowPopupItemSell::SELL_TYPE;
    popup->ShowItemSellWindow(
        [confirm](Type type) {
          if (confirm) confirm(static_cast<int32_t>(type));
        },
        static_cast<Type>(sellType), itemId, maxCount);
  }
  void ShowFieldObjectInfo(const std::shared_ptr<CDFieldObject>& object, bool showSell,
                           std::function<void()> sell) override {
    QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
    if (!info || !object) return;
    info->ShowItemInfo(
        object,
        [sell](int64_t) {
          if (sell) sell();
        },
        nullptr, showSell, false, false);
  }
  void ShowItemInfoById(int32_t itemId, int32_t count) override {
    if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
      info->SetShowItemInfo(itemId, 0, false, false, count, 0, 0, 0, false, false, false, false);
  }
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, int32_t useLabelId,
                         std::function<void(int64_t)> sell, std::function<void(int64_t)> use) override {
    QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
    if (!info) return;
    if (useLabelId > 0)
      info->ShowItemInfo(stack, useLabelId, std::move(sell), std::move(use));
    else
      info->ShowItemInfo(stack, std::move(sell), std::move(use), false);
  }
  void CloseItemWindows() override {
    if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo(); info && info->IsShowWindow()) QmUIWindow::CloseWindow(info);
    if (QmUIWindowPopupItemSell* sell = QmUIMode::WindowItemSell(); sell && sell->IsShowWindow())
      QmUIWindow::CloseWindow(sell);
  }
};

// The top bar's perfume slots open the perfume removal window for their slot.
class RoomTopPerfumeWindows final : public IQmRoomTopPerfumeWindows {
 public:
  void ShowPerfumeRemove(int32_t slotIndex) override {
    QmUIWindowPerfumeRemove* remove = QmUIMode::WindowPerfumeRemove();
    if (!remove) return;
    remove->SetInfo(slotIndex);
    if (!remove->IsShowWindow()) QmUIWindow::ShowWindow(remove);
  }
  void ClosePerfumeRemove() override {
    QmUIWindowPerfumeRemove* remove = QmUIMode::WindowPerfumeRemove();
    if (remove && remove->IsShowWindow()) QmUIWindow::CloseWindow(remove);
  }
};

// The perfume context's notices go to the home's top bar.
class PerfumeNotices final : public IQmPerfumeNotices {
 public:
  bool IsUpdatePerfumeNotice() const override {
    QmUIWindowRoomTop* top = QmUIWindowRoomTop::Current();
    return top && top->IsUpdatePerfumeNotice();
  }
  void AddPerfumeNotice(int32_t itemId, int32_t slotIndex) override {
    if (QmUIWindowRoomTop* top = QmUIWindowRoomTop::Current()) top->AddPerfumeNotice(itemId, slotIndex);
  }
};

// The registry's view-mode switches and re-applies reach the home's view-mode window.
}  // namespace

void QmWireWindowsHomeEdit() {
  RoomEditWindowsSeam().Install(std::make_shared<RoomEditWindows>());
  HomeEditItemWindowsSeam().Install(std::make_shared<HomeEditItemWindows>());
  SlotSkinEditSeam().Install(std::make_shared<SlotSkinEdit>());
  PlacementSearchFieldSeam().Install(std::make_shared<PlacementSearchField>());
  PerfumeNoticesSeam().Install(std::make_shared<PerfumeNotices>());
  RoomTopPerfumeWindowsSeam().Install(std::make_shared<RoomTopPerfumeWindows>());
}
