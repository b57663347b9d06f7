// The sample home's mine and its eaten-up dining table, reached as a player reaches them: a tap
// on the mine shows its slots beside its products (one ready to take, one producing, one free,
// one to buy), a touch on the producing slot keeps its progress window open, a touch on the
// ready one takes it and leaves the freed slot without a picture; a tap on the table whose three
// portions were eaten lists its plate, the other table (a portion left) shows its food, and the
// neighbour invited to eat there is among who ate when it is tapped again.

#include <memory>
#include <string>
#include <vector>

#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_panel_mine_slot.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "../flow_windows_support.h"

namespace sample_mine_and_plates {
namespace {

constexpr int64_t kMine = 5032, kEatenTable = 5027, kTableWithAPortion = 5011;

using flow_windows::Shown;
using flow_windows::Window;

class SampleMineAndPlatesTest : public flow_windows::SampleHomeFlowTest {
 protected:
  static QmPlacementObject* Placed(int64_t uniqueKey) {
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == uniqueKey) return placed;
    return nullptr;
  }
  QmUIWindowMineMultiSlot* MineWindow() { return QmUIMode::WindowMineMultiSlot(); }
  std::vector<eQmUISubState> SlotStates() {
    std::vector<eQmUISubState> states;
    QmUIWindowMineMultiSlot* window = MineWindow();
    for (int32_t i = 0; window && i < window->slotSize(); ++i) states.push_back(window->m_mineSlots[i]->SlotState());
    return states;
  }
};

TEST_F(SampleMineAndPlatesTest, ATapOnTheMineShowsItsSlotsAndTheirTouchesAct) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* mine = Placed(kMine);
  ASSERT_NE(mine, nullptr) << "the sample home has its mine";
  ASSERT_TRUE(mine->OnReleaseObject(false)) << "the mine takes the tap";
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Mine_MultiSlot) && Shown(eQmWindowType::Farming_Bottom_List); },
                       1000))
      << "its slots beside its products";
  RunFrames(20);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
  QmUIWindow* list = Window(eQmWindowType::Farming_Bottom_List);
  EXPECT_EQ(list->GetGameObject()->GetComponentsInChildren<QmUIDragDropItem>(false).size(), 2u) << "ore and gems";
  using S = eQmUISubState;
  ASSERT_EQ(SlotStates(), (std::vector<S>{S::MineSlot_Complete, S::MineSlot_Production, S::MineSlot_Empty, S::MineSlot_Open}))
      << "three owned slots (ore ready, gems producing, one free) and the next to buy";

  // The producing slot's touch opens its progress window, which stays open.
  QmUIPanelMineSlot* producing = MineWindow()->m_mineSlots[1].Get();
  TouchUIObject(producing->GetGameObject()->FindChild("Btn_Slot"));
  RunFrames(10);
  EXPECT_TRUE(Shown(eQmWindowType::Mine_Progress)) << "the touch that opened the progress window does not close it";
  EXPECT_TRUE(Shown(eQmWindowType::Ampoule_Bottom_List) || Shown(eQmWindowType::Farming_Bottom_List));

  // The ready slot's touch takes the ore; the gems move up and the freed slot shows no product.
  const std::shared_ptr<CDFarm> gems = producing->farm();
  TouchUIObject(MineWindow()->m_mineSlots[0]->GetGameObject()->FindChild("Btn_Slot"));
  ASSERT_TRUE(RunUntil([&] { return SlotStates().size() > 1 && SlotStates()[1] == S::MineSlot_Empty; }, 2000));
  EXPECT_EQ(SlotStates()[0], S::MineSlot_Production) << "the gems in the first slot";
  rt::GameObject* freedIcon = MineWindow()->m_mineSlots[1]->GetGameObject()->FindChild("SlotInfo/Icon");
  ASSERT_NE(freedIcon, nullptr);
  EXPECT_FALSE(freedIcon->ActiveInHierarchy()) << "an emptied slot keeps no picture of what it held";
  rt::GameObject* producingIcon = MineWindow()->m_mineSlots[0]->GetGameObject()->FindChild("SlotInfo/Icon");
  EXPECT_TRUE(producingIcon && producingIcon->ActiveInHierarchy());
}

TEST_F(SampleMineAndPlatesTest, ATapOnTheEatenUpTableListsItsPlateAndTheOtherShowsItsFood) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* eaten = Placed(kEatenTable);
  ASSERT_NE(eaten, nullptr);
  EXPECT_EQ(eaten->contextData()->RemainCount, 0);
  EXPECT_EQ(eaten->contextData()->EatingUserSlotList.size(), 3u) << "the three who ate it";
  ASSERT_TRUE(eaten->OnReleaseObject(false));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Food_Empty_List); }, 1000)) << "the plate list";
  RunFrames(20);
  EXPECT_TRUE(Shown(eQmWindowType::Food_Empty_List)) << "it holds the plate, so it stays";
  QmUIWindow::CloseWindow(Window(eQmWindowType::Food_Empty_List));
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Food_Empty_List); }, 1000));

  QmPlacementObject* other = Placed(kTableWithAPortion);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->contextData()->RemainCount, 2);
  ASSERT_TRUE(other->OnReleaseObject(false));
  EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::invenroty_popup_info); }, 1000)) << "its food's information";
  EXPECT_FALSE(Shown(eQmWindowType::Food_Empty_List));
}

// The neighbour invited to the table with portions left eats one; a later tap on the table asks
// the server for its food infos again, and they list the neighbour after the friend who ate first.
TEST_F(SampleMineAndPlatesTest, TheNeighbourInvitedToTheTableIsAmongWhoAteWhenItIsTappedAgain) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* table = Placed(kTableWithAPortion);
  ASSERT_NE(table, nullptr);
  std::shared_ptr<CDFieldObject> food = table->contextData();
  ASSERT_TRUE(table->OnReleaseObject(false));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::invenroty_popup_info) && RequestsSettled(); }, 1000));
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr);
  std::vector<QmUILayoutInviteNpcSlot*> npcs = info->NpcInviteLayout->FindDrawItems<QmUILayoutInviteNpcSlot>(true, false);
  ASSERT_FALSE(npcs.empty()) << "the neighbour can be invited";
  TouchUIObject(npcs.front()->GetGameObject());
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::invenroty_popup_info) && RequestsSettled(); }, 3000))
      << "the invitation, answered yes, closes the window";
  auto eaters = [&] {
    std::vector<std::string> names;
    for (const CDFoodEaterSlot& eater : food->EatingUserSlotList) names.push_back(eater.PlayerNickName);
    return names;
  };
  ASSERT_EQ(eaters(), (std::vector<std::string>{"Juno", ""})) << "the meal as the invitation's reply gives it";

  RunFrames(30);
  ASSERT_TRUE(table->OnReleaseObject(false));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::invenroty_popup_info) && RequestsSettled(); }, 1000));
  RunFrames(10);
  EXPECT_EQ(eaters(), (std::vector<std::string>{"Juno", "Rovin"})) << "the food infos asked again";
  EXPECT_EQ(food->RemainCount, 1);
  std::vector<QmUILayoutFoodEatFriendSlot*> rows =
      info->FoodEatFriendsLayout->FindDrawItems<QmUILayoutFoodEatFriendSlot>(true, false);
  size_t shown = 0;
  for (QmUILayoutFoodEatFriendSlot* row : rows) shown += row->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
  EXPECT_EQ(shown, 2u) << "both rows of who ate";
}

}  // namespace
}  // namespace sample_mine_and_plates
