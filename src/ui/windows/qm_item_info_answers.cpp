#include "ui/windows/qm_item_info_answers.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "context/inventory/cd_inventory_item.h"
#include "field/placement/object_manager.h"
#include "ui/slots/social/qm_game_feed_payloads.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_preview.h"
#include "ui/windows/dress_room/qm_ui_window_item_preview.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "ui/windows/social/qm_ui_window_nick_name_change.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

class ItemInfoNeighbours final : public IQmItemInfoNeighbours {
 public:
  void OpenDyeItemUI(const std::shared_ptr<CDInventoryStackItem>& dye) override {
    if (QmUIWindowDyeMain* w = QmUIMode::WindowDyeMain()) w->OpenDyeItemUI(dye, nullptr, false);
  }
  void DressRoomEquipItemClear(const std::shared_ptr<CDInventoryUniqItem>& item) override {
    if (QmUIWindowDressRoom* w = QmUIMode::WindowDressRoom()) w->EquipItemClear(item, true);
  }
  void DressRoomItemEquip(const std::shared_ptr<CDInventoryUniqItem>& item) override {
    if (QmUIWindowDressRoom* w = QmUIMode::WindowDressRoom()) w->ItemEquip(item, QmUIWindowDressRoom::eEquip::Max, false);
  }
  void DressRoomRefreshList() override {
    if (QmUIWindowDressRoom* w = QmUIMode::WindowDressRoom()) w->UpdateDressItemList();
  }
  void PerfumeChangeSetInfo(const Quenmar::GameData::DBC_ItemData* item) override {
    if (QmUIWindowPerfumeChange* w = QmUIMode::WindowPerfumeChange()) w->SetInfo(item);
  }
  void ShowItemPreview(const Quenmar::GameData::DBC_ItemData* item) override {
    if (QmUIWindowItemPreview* w = QmUIMode::WindowItemPreview()) w->ShowPreviewWindow(item);
  }
  void ShowDyePreview(const Quenmar::GameData::DBC_ItemData* item) override {
    if (QmUIWindowDyePreview* w = QmUIMode::WindowDyePreview()) w->ShowDyePreview(item);
  }
  void TimelineWriteFoodFeed(int32_t itemId, int32_t remainFood) override {
    if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite()) w->SetGameFeedWrite_Food(itemId, remainFood, false);
  }
  void ShowFoodPasswordKeyPad(const std::shared_ptr<CDFieldObject>& food) override {
    if (QmUIWindowFoodPasswordKeypad* w = QmUIMode::WindowFoodPasswordKeypad()) w->ShowPasswordKeyPadInvenInfo(food);
  }
  void ShowFoodPasswordUnlock(const std::shared_ptr<CDFieldObject>& food) override {
    if (QmUIWindowFoodPasswordUnlock* w = QmUIMode::WindowFoodPasswordUnlock()) w->ShowFoodPasswordUnlock(food, false);
  }
  bool IsMyPetInField() override { return QmIsMyPetInField(); }
  void BeginPetCare(int32_t focusItemId) override { QmBeginPetCare(focusItemId); }
  // A ticket opens the lucky-box main window on the game's own box group.
  void ShowLuckyBoxGroupMain() override {
    CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = QmLuckyBoxMgr::LuckyBoxGroup_Dovrel;
    QmUIMode::Begin(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask);
  }
  // The edit mode starts with the stack on the edit bar, to be put down.
  void StartPlacingStack(const std::shared_ptr<CDInventoryStackItem>& stack) override {
    if (ObjectManager* objects = ObjectManager::instance()) objects->SetEditMode(stack, nullptr, true, true);
  }
  // The return from the cash shop keeps the item shop's tab.
  void KeepItemShopTab() override {
    if (QmUIWindowShop* shop = QmUIWindowShop::Existing()) shop->IsKeepTab = true;
  }
};

// The dress room's neighbours: a tapped row or worn slot shows its item in the item info window
// with the dress room's sell and use buttons, a sale goes through the one-item sell popup, a
// character edit offers the nickname change, a new preset is named in the name input, the share
// buttons open the timeline writer and a dye plays in the crafting loading window.
class DressRoomNeighbours final : public IQmDressRoomNeighbours {
 public:
  void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>& item, std::function<bool(int64_t)> onSell,
                    std::function<void()> onUse) override {
    QmUIWindowItemInfo* w = QmUIMode::WindowItemInfo();
    if (!w || !item) return;
    w->ShowItemInfo(
        item, [onSell = std::move(onSell)](int64_t key) { if (onSell) onSell(key); },
        [onUse = std::move(onUse)](int64_t) { if (onUse) onUse(); });
  }
  std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() override {
    const QmUIWindowItemInfo* w = QmUIMode::WindowItemInfo();
    return w ? w->CurrentUniqItem() : nullptr;
  }
  void ShowItemInfoOfOther(const std::shared_ptr<CDInventoryUniqItem>& item) override {
    if (QmUIWindowItemInfo* w = QmUIMode::WindowItemInfo(); w && item) w->ShowItemInfo(item, false);
  }
  void OpenNickNameChange() override {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) QmUIWindow::ShowWindow(w);
  }
  // The popup's confirm runs the dress room's own sale (the edit wallet, not a sell request).
  void ShowItemSellWindow(int32_t itemId, int32_t count, std::function<bool()> onSell) override {
    QmUIWindowPopupItemSell* popup = QmUIMode::WindowItemSell();
    if (!popup) return;
    popup->ShowItemSellWindow(
        [onSell = std::move(onSell)] {
          if (onSell) onSell();
        },
        itemId, count);
  }
  void ShowSetAddAvatar(const std::string& defaultName) override {
    if (QmUIWindowRoomNameEdit* w = QmUIWindowRoomNameEdit::Current()) w->ShowSetAddAvatar(defaultName);
  }
  // The card shows what the player wears: the writer takes the look from the player itself.
  void WriteAvatarFeed(const std::shared_ptr<CDChar>&) override {
    if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite()) w->SetGameFeedWrite_Avatar(nullptr, false);
  }
  void WriteDyeFeed(int32_t itemId, int32_t colorId, int32_t colorA, int32_t colorB) override {
    GameFeed_DyeColor color;
    color.ColorId = colorId;
    color.SkinColorAId = colorA;
    color.SkinColorBId = colorB;
    if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite()) w->SetGameFeedWrite_Dye(itemId, color, false);
  }
  void ShowDyeItemLoadingWindow(const Quenmar::GameData::DBC_ItemData* potion) override {
    if (QmUIWindowCraftingLoading* w = QmUIMode::WindowCraftingLoading()) w->ShowDyeItemLoadingWindow(potion);
  }
  void SetLoadingProcessEnd() override {
    if (QmUIWindowCraftingLoading* w = ExistingLoading()) w->IsProcessEnd = true;
  }
  // Without the window (or with no bar begun) the dye goes on: nothing is left to wait for.
  bool IsLoadingComplete() override {
    const QmUIWindowCraftingLoading* w = ExistingLoading();
    return !w || !w->IsShowWindow() || w->IsComplete;
  }
  bool IsLoadingShown() override {
    const QmUIWindowCraftingLoading* w = ExistingLoading();
    return w && w->IsShowWindow();
  }

 private:
  static QmUIWindowCraftingLoading* ExistingLoading() {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Loading) ? QmUIMode::WindowCraftingLoading() : nullptr;
  }
};

}  // namespace

std::shared_ptr<IQmItemInfoNeighbours> MakeQmItemInfoNeighbours() { return std::make_shared<ItemInfoNeighbours>(); }

std::shared_ptr<IQmDressRoomNeighbours> MakeQmDressRoomNeighbours() { return std::make_shared<DressRoomNeighbours>(); }
