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
QmUIWindowCraftingMake* MadeCraftingMake() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Ready) ? QmUIMode::WindowCraftingMake() : nullptr;
}
QmUIWindowItemInfo* MadeItemInfo() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::invenroty_popup_info) ? ItemInfo() : nullptr;
}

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
