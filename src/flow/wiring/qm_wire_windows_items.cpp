// The item and crafting windows' installs: the rows' and displays' ports to the item info
// window, and the requests' and contexts' questions about it. Where one interface also serves
// another family's windows, the other methods go to whatever that family installed before
// (nothing until it lands).

#include <memory>
#include <string>
#include <utility>

#include "flow/wiring/qm_client_wiring.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_item_info.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_plates.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/slots/ports/qm_slot_item_windows_port.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/item/qm_treasure_box_answers.h"
#include "ui/windows/crafting/qm_crafting_step_answers.h"
#include "ui/windows/crafting/qm_crafting_result_neighbours.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "ui/windows/qm_action_spot_answers.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/ref_item_kinds.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "field/camera/camera_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_slider.h"
#include "tutorial/qm_tutorial_seams.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_reform_make.h"
#include "ui/windows/crafting/qm_ui_window_recipe_info.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/item/qm_get_item_move_windows.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"
#include "ui/windows/dress_room/qm_ui_window_dye_preview.h"
#include "ui/windows/dress_room/qm_ui_window_item_preview.h"
#include "ui/windows/dress_room/qm_ui_window_perfume.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_item_farming_bottom_list.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/item/qm_ui_window_exchange_item.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "requests/qm_tutorial_farming.h"
#include "tutorial/qm_local_farming.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_shop.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_harvest.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/game_string.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "gamedata/items/item_data.h"

namespace {

QmUIWindowItemInfo* ItemInfo() { return QmUIMode::WindowItemInfo(); }
QmUIWindowPopupExtend* Extend() { return QmUIMode::WindowPopupExtend(); }
std::optional<std::string> NoticeOf(const std::string& notice) {
  return notice.empty() ? std::nullopt : std::optional<std::string>(notice);
}
QmUIWindowCraftingMake* MadeCraftingMake() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Ready) ? QmUIMode::WindowCraftingMake() : nullptr;
}
QmUIWindowCraftingDetail* CraftingList() { return QmUIMode::WindowCraftingDetail(); }
// The list only when it was made already: questions about it must not make it.
QmUIWindowCraftingDetail* MadeCraftingList() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Select) ? CraftingList() : nullptr;
}
QmUIWindowItemInfo* MadeItemInfo() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::invenroty_popup_info) ? ItemInfo() : nullptr;
}

void ShowRequest(const QmUIItemInfoRequest& r) {
  if (QmUIWindowItemInfo* w = ItemInfo())
    w->SetShowItemInfo(r.Item_ID, r.Item_State, r.IsFieldObject, r.IsMine, r.Item_Count, r.Item_BuffEndTime,
                       r.GoodsId, r.remainFoodCount, r.haveEatingUser, r.showSellButton, r.showUseButton,
                       r.showFoodButton);
}

class SlotItemWindows final : public QmSlotNoItemWindows {
 public:
  bool IsShowCraftingDetail() override {
    QmUIWindowCraftingDetail* w = MadeCraftingList();
    return w && w->IsShowWindow();
  }
  void SetSelectSlot(int32_t id) override {
    if (QmUIWindowCraftingDetail* w = MadeCraftingList()) w->SetSelectSlot(id);
  }
  std::shared_ptr<CDFieldObject> CurrentCraftingObject() override {
    QmUIWindowCraftingDetail* w = MadeCraftingList();
    return w ? w->CurrentCraftingObject() : nullptr;
  }
  void SetCraftingDetail(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object) override {
    if (QmUIWindowCraftingDetail* w = CraftingList())
      w->SetCraftingDetail(static_cast<Quenmar::GameData::Ref_CraftType>(craftType), itemId, object, false, false);
  }
  void FocusSlotByItemId(int32_t craftId) override {
    if (QmUIWindowCraftingDetail* w = CraftingList()) w->FocusSlotByItemId(craftId);
  }
  bool IsShowItemUpgrade() override {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    return mgr && mgr->IsShowWindow(eQmWindowType::Item_Upgrade_popup);
  }
  void CloseItemUpgrade() override {
    if (IsShowItemUpgrade()) QmUIMode::End(eQmUIMode::Upgrade_Ready, QmUIMode::useWindowTask);
  }
  void ShowOpenCondition(rt::Vector3 uiWorldPos, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) override {
    if (QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition())
      w->SetOpenCondition(uiWorldPos, conditions,
                          static_cast<int32_t>(Quenmar::GameData::Ref_OpenTooltipType::OPENCONDITION),
                          QmUIWindowOpenCondition::OpenConditionPosition::None);
  }
  void SetCraftingMakeWindow(const std::shared_ptr<CDCraftingDetailSlot>& entry,
                             const std::shared_ptr<CDFieldObject>& craftingObject) override {
    if (QmUIWindowCraftingMake* w = QmUIMode::WindowCraftingMake())
      w->SetCraftingMakeWindow(entry, craftingObject, false, false, false, false, false);
  }
  void SetReformMakeWindow(const std::shared_ptr<CDReformDetailSlot>& entry,
                           const std::shared_ptr<CDFieldObject>& craftingObject) override {
    if (QmUIWindowReformMake* w = QmUIMode::WindowReformMake())
      w->SetCraftingMakeWindow(entry, craftingObject, false, false, false, false, false);
  }
  void InviteNpcFood(int32_t npcId) override {
    if (QmUIWindowItemInfo* w = ItemInfo()) w->InviteNpcFood(npcId);
  }
  void SetShowItemInfo(const QmUIItemInfoRequest& request) override { ShowRequest(request); }
  void CloseItemInfoWindow() override {
    if (QmUIWindowItemInfo* w = MadeItemInfo()) w->CloseItemInfoWindow();
  }
  void ShowItemInfo(const std::shared_ptr<CDInventoryStackItem>& item, bool showFavourite) override {
    if (QmUIWindowItemInfo* w = ItemInfo()) w->ShowItemInfo(item, nullptr, nullptr, showFavourite);
  }
  void ShowTreasureBox(const std::shared_ptr<CDInventoryStackItem>& item,
                       const Quenmar::GameData::DBC_BoxData* box) override {
    if (QmUIWindowTreasureBox* w = QmUIMode::WindowTreaseurBox()) w->ShowTreasureBox(item, box);
  }
  bool IsSelectedItem(int32_t itemId) override {
    QmUIWindowTreasureBoxSelect* w = QmUIMode::WindowTreaseurSelectBox();
    return w && w->IsSelectedItem(itemId);
  }
  void SelectItem(const SelectTreasureItem& item) override {
    if (QmUIWindowTreasureBoxSelect* w = QmUIMode::WindowTreaseurSelectBox()) w->SelectItem(item);
  }
  void DeselectItem(int32_t itemId) override {
    if (QmUIWindowTreasureBoxSelect* w = QmUIMode::WindowTreaseurSelectBox()) w->DeselectItem(itemId);
  }
  void ShowRecipeInfo(const std::shared_ptr<CDInventoryStackItem>& item) override {
    if (QmUIWindowRecipeInfo* w = QmUIMode::WindowRecipeInfo()) w->ShowRecipeInfo(item);
  }
  void ShowDressRoomExtendWindow(const std::string& notice) override {
    if (QmUIWindowPopupExtend* w = Extend()) w->ShowDressRoomExtendWindow(NoticeOf(notice));
  }
  void ShowInventoryExtendWindow(const std::string& notice) override {
    if (QmUIWindowPopupExtend* w = Extend()) w->ShowInventoryExtendWindow(NoticeOf(notice));
  }
  void ShowMarketExtendWindow(const std::string& notice) override {
    if (QmUIWindowPopupExtend* w = Extend()) w->ShowMarketExtendWindow(NoticeOf(notice));
  }
};

// The loading bar of a zone opening or a room upgrade; the zone's result is another family's.
class ZoneOpenWindows final : public IQmZoneOpenWindows {
 public:
  explicit ZoneOpenWindows(std::shared_ptr<IQmZoneOpenWindows> prev) : prev_(std::move(prev)) {}
  void ShowZoneOpenLoading(int32_t zoneId) override {
    if (QmUIWindowCraftingLoading* w = Loading()) w->ShowZoneOpenLoadingWindow(Quenmar::GameData::DBC_ZoneList::GetData(zoneId, false));
  }
  void ShowRoomUpgradeLoading(int32_t fieldId) override {
    if (QmUIWindowCraftingLoading* w = Loading())
      w->ShowRoomUpgradeLoadingWindow(Quenmar::GameData::DBC_FieldList::GetData(fieldId, false));
  }
  void SetLoadingProcessEnd() override {
    if (QmUIWindowCraftingLoading* w = Loading()) w->IsProcessEnd = true;
  }
  // Without the window there is no bar to wait for.
  bool IsLoadingComplete() override {
    QmUIWindowCraftingLoading* w = Loading();
    return !w || w->IsComplete;
  }
  bool IsLoadingShown() override {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    return mgr && mgr->IsShowWindow(eQmWindowType::Craft_Loading);
  }
  void ShowZoneOpenResult() override {
    if (prev_) prev_->ShowZoneOpenResult();
  }

 private:
  static QmUIWindowCraftingLoading* Loading() { return QmUIMode::WindowCraftingLoading(); }
  std::shared_ptr<IQmZoneOpenWindows> prev_;
};

// The purchase answers close the item info window; the shop windows are another family's.
class ShopWindows final : public IQmShopWindows {
 public:
  explicit ShopWindows(std::shared_ptr<IQmShopWindows> prev) : prev_(std::move(prev)) {}
  void HideCircleUI() override {
    if (prev_) prev_->HideCircleUI();
    else IQmShopWindows::HideCircleUI();
  }
  void CancelCircleUI() override {
    if (prev_) prev_->CancelCircleUI();
    else IQmShopWindows::CancelCircleUI();
  }
  void CloseItemInfo() override {
    if (QmUIWindowItemInfo* w = MadeItemInfo()) w->CloseItemInfoWindow();
    if (prev_) prev_->CloseItemInfo();
  }
  void CloseSetWindows() override {
    if (prev_) prev_->CloseSetWindows();
    else IQmShopWindows::CloseSetWindows();
  }
  void RefreshShopLayout() override {
    if (prev_) prev_->RefreshShopLayout();
    else IQmShopWindows::RefreshShopLayout();
  }
  void RebuildCashShopList() override {
    if (prev_) prev_->RebuildCashShopList();
    else IQmShopWindows::RebuildCashShopList();
  }
  void RefreshNpcShop() override {
    if (prev_) prev_->RefreshNpcShop();
    else IQmShopWindows::RefreshNpcShop();
  }
  void FocusNpcShopGoods(int32_t a0) override {
    if (prev_) prev_->FocusNpcShopGoods(a0);
    else IQmShopWindows::FocusNpcShopGoods(a0);
  }
  void RebuildNpcShopList() override {
    if (prev_) prev_->RebuildNpcShopList();
    else IQmShopWindows::RebuildNpcShopList();
  }
  void RefreshSetBuyLimits(int32_t a0) override {
    if (prev_) prev_->RefreshSetBuyLimits(a0);
    else IQmShopWindows::RefreshSetBuyLimits(a0);
  }
  void CheckContinueShopEditBuy(int32_t a0) override {
    if (prev_) prev_->CheckContinueShopEditBuy(a0);
    else IQmShopWindows::CheckContinueShopEditBuy(a0);
  }
  void ReopenShop() override {
    if (prev_) prev_->ReopenShop();
    else IQmShopWindows::ReopenShop();
  }
  bool IsNpcShopShown() const override {
    return prev_ ? prev_->IsNpcShopShown() : IQmShopWindows::IsNpcShopShown();
  }
  void NpcShopUpdateStockProcess() override {
    if (prev_) prev_->NpcShopUpdateStockProcess();
    else IQmShopWindows::NpcShopUpdateStockProcess();
  }
  void NpcShopNewGoodsStocked() override {
    if (prev_) prev_->NpcShopNewGoodsStocked();
    else IQmShopWindows::NpcShopNewGoodsStocked();
  }
  void SeasonPurchased(const std::vector<int32_t>& a0) override {
    if (prev_) prev_->SeasonPurchased(a0);
    else IQmShopWindows::SeasonPurchased(a0);
  }
  void CloseSeasonShop() override {
    if (prev_) prev_->CloseSeasonShop();
    else IQmShopWindows::CloseSeasonShop();
  }
  void PromotionPurchased(int32_t a0, int32_t a1, std::function<void()> a2) override {
    if (prev_) prev_->PromotionPurchased(a0, a1, std::move(a2));
    else IQmShopWindows::PromotionPurchased(a0, a1, std::move(a2));
  }

 private:
  std::shared_ptr<IQmShopWindows> prev_;
};

class ItemInfoWindows final : public QmNoItemInfoWindows {
 public:
  const CDInventoryUniqItem* CurrentUniqItem() const override {
    QmUIWindowItemInfo* w = MadeItemInfo();
    return w ? w->CurrentUniqItem().get() : nullptr;
  }
  int32_t GetItemQuickMove(int32_t itemId, int32_t state) const override {
    return QmGetItemMgr::GetItemQuickMove(itemId, state);
  }
};

class PlateWindows final : public IQmPlateWindows {
 public:
  explicit PlateWindows(std::shared_ptr<IQmPlateWindows> others) : others_(std::move(others)) {}
  void ShowFoodEmptyList(int64_t focusKey) override {
    if (others_) others_->ShowFoodEmptyList(focusKey);
  }
  void ShowFoodInfo(const std::shared_ptr<CDFieldObject>& food) override {
    if (QmUIWindowItemInfo* w = ItemInfo()) w->ShowFoodInfo(food, true);
  }
  void EmptyPlatesCleared(const PutAwayEmptyPlateListRes& res, int64_t key) override {
    if (others_) others_->EmptyPlatesCleared(res, key);
  }

 private:
  std::shared_ptr<IQmPlateWindows> others_;
};

// The result window's count is the make window's last craft, its share the timeline writer's
// crafting card, and its close the crafting guide's next step.
class CraftingResultNeighbours final : public IQmCraftingResultNeighbours {
 public:
  int32_t CraftingMakeCount() override {
    QmUIWindowCraftingMake* w = MadeCraftingMake();
    return w ? w->LastMakeCount : 1;
  }
  void WriteCraftFeed(int32_t mainItemId, const std::vector<ContentInfo>& rareContents) override {
    if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite())
      w->SetGameFeedWrite_Craft(mainItemId, rareContents, false);
  }
  void CheckStepAfterCrafting() override { QmCraftingStepMgr::Get()->CheckStepAfterCrafting(); }
};

}  // namespace

void QmWireWindowsItems() {
  QmInstallTreasureBoxAnswers();
  QmInstallCraftingStepTargets();
  SlotItemWindowsSeam().Install(std::make_shared<SlotItemWindows>());
  ItemInfoWindowsSeam().Install(std::make_shared<ItemInfoWindows>());
  PlateWindowsSeam().Install(std::make_shared<PlateWindows>(PlateWindowsSeam().Installed()));
  ZoneOpenWindowsSeam().Install(std::make_shared<ZoneOpenWindows>(ZoneOpenWindowsSeam().Installed()));
  ShopWindowsSeam().Install(std::make_shared<ShopWindows>(ShopWindowsSeam().Installed()));
  GetItemMoveWindowsSeam().Install(MakeQmGetItemMoveWindows());
  CraftingResultNeighboursSeam().Install(std::make_shared<CraftingResultNeighbours>());
  TutorialFarmingSeam().Install(std::make_shared<QmLocalFarmingAnswers>());
  GuildDonationPickerSeam().Install(QmGuildDonationPicker([] {
    if (QmUIWindowExchangeItemSelect* picker = QmUIMode::WindowExchangeItemSelect())
      picker->ShowExchangeItemSelect(eQmExchangeWindow::Guild_Donation_Office);
  }));
  ActionSpotWorldSeam().Install(MakeQmActionSpotAnswers());
  // The tutorial's lock of the make window's count slider, for a window already made.
  TutorialCraftSliderSeam().Install(QmTutorialCraftSliderActive([](bool active) {
    QmUIWindowCraftingMake* w = MadeCraftingMake();
    rt::ui::UISlider* slider = w ? w->m_CountSlider.Get() : nullptr;
    if (auto* collider = slider ? slider->GetGameObject()->GetComponent<rt::Collider>() : nullptr)
      collider->SetEnabled(active);
  }));
  ShowWhereToGetItemSeam().Install([](int32_t itemId) {
    if (QmUIWindowItemInfo* w = ItemInfo())
      w->SetShowItemInfo(itemId, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
  });
  ItemInfoShownSeam().Install(QmItemInfoShown([] {
    QmUIWindowItemInfo* w = MadeItemInfo();
    return w && w->IsShowWindow();
  }));
}
