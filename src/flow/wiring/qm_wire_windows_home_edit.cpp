// The home edit windows' installs: the edit session of the field, the list rows and the
// placement search reach the edit bar and its buttons through these.

#include <memory>

#include "flow/wiring/qm_client_wiring.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "src/characters/qm_camera.h"
#include "src/context/home/cd_field_object.h"
#include "src/context/home/qm_home_neighbours.h"
#include "src/context/inventory/cd_perfume.h"
#include "src/field/objects/qm_util_placement.h"
#include "src/field/overlay/qm_field_balloon_features.h"
#include "src/field/placement/object_manager.h"
#include "src/field/placement/qm_placement_object.h"
#include "src/field/placement/qm_room_edit_windows.h"
#include "src/field/placement/qm_view_mode_window.h"
#include "src/requests/qm_request_expansion.h"
#include "src/requests/qm_request_room.h"
#include "src/ui/framework/modes/qm_ui_mode.h"
#include "src/ui/framework/handlers/qm_ui_tab_handlers.h"
#include "src/ui/kit/qm_ui_layout_scroll_view.h"
#include "src/ui/slots/ports/qm_slot_edit_windows_port.h"
#include "src/ui/windows/home_edit/qm_home_edit_common.h"
#include "src/ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "src/ui/windows/item/qm_ui_window_item_info.h"
#include "src/ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "src/ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "src/ui/windows/home_edit/qm_ui_window_object_circle_ui.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_list.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_menu.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_upgrade.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_top.h"
#include "src/ui/windows/home_edit/qm_ui_window_timer_hold.h"
#include "src/ui/windows/home_edit/qm_ui_window_viewmode.h"
#include "src/ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "src/ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

namespace {

QmUIWindowRoomBottomEdit* Bar() { return QmUIWindowRoomBottomEdit::Current(); }

// The field's edit session asks the edit bar, its ring of buttons and the hold gauge.
class RoomEditWindows final : public QmNoRoomEditWindows {
 public:
  bool SetEditModeValue(const std::shared_ptr<CDFieldObject>& record, bool callFocusEdit) override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->SetEditModeValue(nullptr, record, callFocusEdit);
  }
  int64_t FocusedClientKey() const override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar ? bar->FocusedFieldObjectClientKey() : 0;
  }
  bool FieldObjectToInven(int64_t clientKey, bool isTempObject) override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->OnEdit_FieldObjectToInven(clientKey, isTempObject);
  }
  void ShowPositionFailed(int32_t messageId) override { home_edit::ShowMessage(messageId); }
  void ShowCircleUI(bool show) override {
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

// The food-password context asks the ring to redraw its lock; the buy-and-place price is not
// built, so it stays with the fallback.
class HomeWindows final : public QmNoHomeWindows {
 public:
  void RefreshCircleMenu() override {
    QmUIWindowObjectCircleUI* ring = QmUIWindowObjectCircleUI::Current();
    if (ring && ring->isShow) ring->UpdateFoodPasswordState();
  }
};

// The list rows ask the edit bar, the edit buttons, the room list, the name, swap and upgrade
// windows; the zone and shop windows of the port are not built, so those stay with the fallback.
class SlotEditWindows final : public QmSlotNoEditWindows {
 public:
  void EditModeCancel(std::function<void()> afterCancel) override {
    // A handler made in code, as the crafting rows use it.
    rt::GameObject* go = rt::GameObject::Create("RoomEditCancel");
    go->AddComponent<QmUIRoomEditHandler>()->EditModeCancel(std::move(afterCancel));
    rt::Object::DestroyImmediate(go);
  }
  bool OnEdit_InvenToFieldObjectStart(int64_t itemClientKey, TileCoord tile) override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar && bar->OnEdit_InvenToFieldObjectStart(itemClientKey, tile);
  }
  void OnEdit_FieldObjectMove(int64_t clientKey, const std::shared_ptr<CDFieldObject>& record) override {
    if (QmUIWindowRoomBottomEdit* bar = Bar()) bar->OnEdit_FieldObjectMove(clientKey, record);
  }
  void SetOnItemDrag(bool dragging) override {
    if (QmUIWindowRoomBottomEdit* bar = Bar()) bar->OnItemDrag = dragging;
  }
  QmUILayoutScrollView* ItemLayoutScrollView() override {
    QmUIWindowRoomBottomEdit* bar = Bar();
    return bar ? bar->ItemLayoutScrollView.Get() : nullptr;
  }
  bool ON_LocationView() override { return QmUIWindowRoomList::ON_LocationView; }
  void ShowRoomSwap(const std::shared_ptr<CDRoomInfo>& room) override {
    if (QmUIWindowRoomSwap* swap = QmUIMode::WindowRoomSwap()) swap->ShowRoomSwap(room);
  }
  void ShowRoomUpgrade(const std::shared_ptr<CDRoomInfo>& room) override {
    if (QmUIWindowRoomUpgrade* upgrade = QmUIWindowRoomUpgrade::Current()) upgrade->ShowWindow(room);
  }
  bool HasRoomNameEdit() override { return QmUIWindowRoomNameEdit::Current() != nullptr; }
  void ShowSetAvatarName(int32_t avatarId, const std::string& currentName) override {
    if (QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current()) names->ShowSetAvatarName(avatarId, currentName);
  }
  void ShowSetRoomName(int32_t roomKey, const std::string& currentName) override {
    if (QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current()) names->ShowSetRoomName(roomKey, currentName);
  }
  bool HasNewTag(int32_t roomKey) override { return QmUIWindowRoomList::HasNewTag(roomKey); }
};

// The room requests ask the room list, the room menu and the swap loading window; the result
// popup is not built: it goes to what was installed before, if anything.
class RoomWindows final : public IQmRoomWindows {
 public:
  explicit RoomWindows(std::shared_ptr<IQmRoomWindows> prev) : prev_(std::move(prev)) {}
  void RefreshOwnedRooms() override {
    if (QmUIWindowRoomList* list = QmUIWindowRoomList::Current()) list->RefreshHavInfos();
    if (prev_) prev_->RefreshOwnedRooms();
  }
  void RoomBought(int32_t fieldSeq, int32_t fieldId) override {
    QmUIWindowRoomList::AddNewTag(fieldSeq);
    if (QmUIWindowRoomList* list = QmUIWindowRoomList::Current()) list->RefreshBuyInfos();
    if (prev_) prev_->RoomBought(fieldSeq, fieldId);
  }
  void BindRoomMenu() override {
    if (QmUIWindowRoomMenu* menu = QmUIMode::WindowRoomMenu()) menu->SetRoominfo();
  }
  bool ShowRoomSwapLoading(const SwapZoneRes& res, std::shared_ptr<QmPacketWaitHold> lock) override {
    if (QmUIWindowRoomSwapLoading* loading = QmUIMode::WindowRoomSwapLoading())
      return loading->ShowRoomSwapLoading(res, std::move(lock));
    return prev_ && prev_->ShowRoomSwapLoading(res, std::move(lock));
  }

 private:
  std::shared_ptr<IQmRoomWindows> prev_;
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
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, std::function<void(int64_t)> sell,
                         std::function<void(int64_t)> use) override {
    if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo()) info->ShowItemInfo(stack, std::move(sell), std::move(use), false);
  }
};

// The zone opening's result goes to the zone-open result window; the loading animation stays
// with what was installed before (the crafting loading window).
class ZoneOpenResultWindows final : public IQmZoneOpenWindows {
 public:
  explicit ZoneOpenResultWindows(std::shared_ptr<IQmZoneOpenWindows> prev) : prev_(std::move(prev)) {}
  void ShowZoneOpenLoading(int32_t zoneId) override {
    if (prev_) prev_->ShowZoneOpenLoading(zoneId);
  }
  void ShowRoomUpgradeLoading(int32_t fieldId) override {
    if (prev_) prev_->ShowRoomUpgradeLoading(fieldId);
  }
  void SetLoadingProcessEnd() override {
    if (prev_) prev_->SetLoadingProcessEnd();
  }
  bool IsLoadingComplete() override { return !prev_ || prev_->IsLoadingComplete(); }
  bool IsLoadingShown() override { return prev_ && prev_->IsLoadingShown(); }
  void ShowZoneOpenResult() override {
    if (QmUIWindowZoneOpenResult* result = QmUIMode::WindowZoneOpenResult()) result->ShowZoneOpenResult();
  }

 private:
  std::shared_ptr<IQmZoneOpenWindows> prev_;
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
class ViewModeWindow final : public QmNoViewModeWindow {
 public:
  void SetSubsState(ViewModeType mode) override {
    if (QmUIWindowViewmode* window = QmUIWindowViewmode::Get())
      window->SetSubsState(QmUIWindowViewmode::SubStateOf(mode));
  }
  void SetViewMode() override {
    if (QmUIWindowViewmode* window = QmUIWindowViewmode::Get())
      window->SetViewMode();
    else
      QmNoViewModeWindow::SetViewMode();
  }
};

// The view-mode buttons switch the registry's mode; every other tab asks what was installed
// before (the other families' windows) or the fallback.
class ViewModeTabWindows final : public IQmUITabWindows {
 public:
  explicit ViewModeTabWindows(std::shared_ptr<IQmUITabWindows> next)
      : next_(next ? std::move(next) : std::make_shared<QmUINoTabWindows>()) {}
  bool HasObjectManager() override { return ObjectManager::instance() != nullptr; }
  void SetViewMode(RoomViewModeButtonType button) override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->SetViewMode(static_cast<ViewModeType>(button));
  }
  void SearchMarketItemByKeyword(const std::string& a0) override { next_->SearchMarketItemByKeyword(a0); }
  void SearchRequestItemByKeyword(const std::string& a0) override { next_->SearchRequestItemByKeyword(a0); }
  void SearchBookItemByKeyword(const std::string& a0) override { next_->SearchBookItemByKeyword(a0); }
  void SetMinSearchCount(int32_t a0) override { next_->SetMinSearchCount(a0); }
  void UpdateMarketTabByType(eMarketTabType a0) override { next_->UpdateMarketTabByType(a0); }
  void SelectEquipSlot(eQmEquipSlot a0, bool emptySlot) override { next_->SelectEquipSlot(a0, emptySlot); }
  void SelectNewEquipSlot(eQmEquipSlot a0) override { next_->SelectNewEquipSlot(a0); }
  void CloseEditCharacterIndicators() override { next_->CloseEditCharacterIndicators(); }
  bool IsDressRoomShown() override { return next_->IsDressRoomShown(); }
  bool IsDyeShown() override { return next_->IsDyeShown(); }
  void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType a0) override { next_->DressRoomSelectSkinType(a0); }
  void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType a0) override { next_->DyeSelectSkinType(a0); }
  void UpdateGenderTabByType(eQmGenderTab a0) override { next_->UpdateGenderTabByType(a0); }
  std::optional<int32_t> CurrentItemInfo() override { return next_->CurrentItemInfo(); }
  void OnClickQuickMove(int32_t quickMove, std::vector<int32_t> itemIds) override { next_->OnClickQuickMove(quickMove, std::move(itemIds)); }
  bool IsQuestShown() override { return next_->IsQuestShown(); }
  void OutQuestNpc() override { next_->OutQuestNpc(); }
  bool IsQuestShortcutShown() override { return next_->IsQuestShortcutShown(); }
  int32_t QuestShortcutType() override { return next_->QuestShortcutType(); }
  std::vector<int32_t> QuestShortcutItemIds() override { return next_->QuestShortcutItemIds(); }
  void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType a0) override { next_->UpdateInventoryTabByType(a0); }
  void UpdateRoomListTabByType(eRoomListTabType a0) override { next_->UpdateRoomListTabByType(a0); }
  void ShopTabClick(Quenmar::GameData::Type_ShopTapType a0) override { next_->ShopTabClick(a0); }
  void CashShopTabClick(Quenmar::GameData::Type_ShopTapType a0) override { next_->CashShopTabClick(a0); }
  void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType a0, bool a1) override { next_->ChangeShopNewTagTab(a0, a1); }
  int TouchCount() override { return next_->TouchCount(); }

 private:
  std::shared_ptr<IQmUITabWindows> next_;
};

// A zone's balloon opens the zone opening window.
class ZoneBalloonFeatures final : public QmFieldBalloonFeaturesLayer {
 public:
  using QmFieldBalloonFeaturesLayer::QmFieldBalloonFeaturesLayer;
  void OpenZoneOpenReady(int32_t zoneId) override {
    if (QmUIWindowZoneOpenReady* w = QmUIMode::WindowZoneOpenReady()) w->ShowZoneOpenReady(zoneId);
  }
};

}  // namespace

void QmWireWindowsHomeEdit() {
  RoomEditWindowsSeam().Install(std::make_shared<RoomEditWindows>());
  FieldBalloonFeaturesSeam().Install(std::make_shared<ZoneBalloonFeatures>(FieldBalloonFeaturesSeam().Installed()));
  HomeEditItemWindowsSeam().Install(std::make_shared<HomeEditItemWindows>());
  SlotEditWindowsSeam().Install(std::make_shared<SlotEditWindows>());
  PlacementSearchFieldSeam().Install(std::make_shared<PlacementSearchField>());
  HomeWindowsSeam().Install(std::make_shared<HomeWindows>());
  PerfumeNoticesSeam().Install(std::make_shared<PerfumeNotices>());
  RoomWindowsSeam().Install(std::make_shared<RoomWindows>(RoomWindowsSeam().Installed()));
  ViewModeWindowSeam().Install(std::make_shared<ViewModeWindow>());
  ZoneOpenWindowsSeam().Install(std::make_shared<ZoneOpenResultWindows>(ZoneOpenWindowsSeam().Installed()));
  UITabWindowsSeam().Install(std::make_shared<ViewModeTabWindows>(UITabWindowsSeam().Installed()));
}
