// A player who ate from a placed table, tapped in the lists that name the eaters: the table's
// information ("Who ate here") and an eaten-up plate's eater list. The friend's profile opens over
// the list it was tapped in, every panel of it above every panel of the list, and a finger reaches
// its buttons; closing it leaves the list as it was.

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../window_panel_depths.h"
#include "../flow_windows_support.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "context/home/cd_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_food_empty_slot.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"

namespace eater_profile_flow {
namespace {

using flow_windows::Shown;
using flow_windows::Window;

constexpr int64_t kEatenTable = 5027, kTableWithAPortion = 5011;

using test_support::PanelDepths;

class EaterProfileFlowTest : public flow_windows::SampleHomeFlowTest {
 protected:
  static QmPlacementObject* Placed(int64_t uniqueKey) {
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == uniqueKey) return placed;
    return nullptr;
  }
  // The shown eater row of the window that names the player.
  static rt::GameObject* EaterRow(eQmWindowType type, const std::string& nickname) {
    QmUIWindow* window = Window(type);
    if (!window || !window->IsShowWindow()) return nullptr;
    for (QmUILayoutFoodEatFriendSlot* row : window->GetGameObject()->GetComponentsInChildren<QmUILayoutFoodEatFriendSlot>(false)) {
      rt::GameObject* name = row->GetGameObject()->FindChild("FriendName");
      rt::ui::UILabel* label = name ? name->GetComponent<rt::ui::UILabel>() : nullptr;
      if (label && label->text() == nickname && row->GetGameObject()->ActiveInHierarchy()) return row->GetGameObject();
    }
    return nullptr;
  }
  static rt::GameObject* PlateEaterButton() {
    QmUIWindow* window = Window(eQmWindowType::Food_Empty_List);
    if (!window || !window->IsShowWindow()) return nullptr;
    for (QmUILayoutFoodEmptySlot* row : window->GetGameObject()->GetComponentsInChildren<QmUILayoutFoodEmptySlot>(false))
      if (rt::GameObject* button = row->GetGameObject()->FindChild("Eaters"); button && button->ActiveInHierarchy())
        return button;
    return nullptr;
  }
  static bool Reachable(const std::string& name) {
    for (const QmUIWidgetSpot& spot : QmUIWidgetMap())
      if (spot.name == name) return spot.reachable;
    return false;
  }
  // Taps Juno's row in the list, waits for the profile and checks it stands over the list.
  void OpenJunoFrom(eQmWindowType list) {
    rt::GameObject* row = nullptr;
    ASSERT_TRUE(RunUntil([&] { return RequestsSettled() && (row = EaterRow(list, "Juno")) != nullptr; }, 2000))
        << "Juno's row in the list";
    RunFrames(45);  // the list's opening scale moves its rows
    row = EaterRow(list, "Juno");
    ASSERT_NE(row, nullptr);
    TouchUIObject(row);
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Friend); }, 2000)) << "Juno's profile";
    RunFrames(45);  // its opening scale
    ASSERT_TRUE(RunUntil(RequestsSettled));
    EXPECT_TRUE(Shown(list)) << "the list stays under the profile";
    const std::pair<int, int> profile = PanelDepths(Window(eQmWindowType::Profile_Friend));
    const std::pair<int, int> under = PanelDepths(Window(list));
    EXPECT_GT(profile.first, under.second) << "the profile (from depth " << profile.first
                                           << ") draws under the list (up to " << under.second << ")";
    for (const char* button : {"Profile_Friend/Bg/Buttons/Btn_Visit", "Profile_Friend/Bg/Btn_Close"})
      EXPECT_TRUE(Reachable(button)) << button << " lies under the list";

    QmUIWindow::CloseWindow(Window(eQmWindowType::Profile_Friend));
    ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Profile_Friend); }, 1000));
    RunFrames(30);
    EXPECT_TRUE(Shown(list)) << "closing the profile closed the list";
  }
};

TEST_F(EaterProfileFlowTest, AnEatersProfileOpensOverTheListItWasTappedIn) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  {
    SCOPED_TRACE("the table's information");
    QmPlacementObject* table = Placed(kTableWithAPortion);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->OnReleaseObject(false));
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::invenroty_popup_info); }, 1000)) << "its information";
    ASSERT_NO_FATAL_FAILURE(OpenJunoFrom(eQmWindowType::invenroty_popup_info));
    QmUIWindow::CloseWindow(Window(eQmWindowType::invenroty_popup_info));
    ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::invenroty_popup_info); }, 1000));
    RunFrames(30);
  }
  {
    SCOPED_TRACE("an eaten-up plate's eaters");
    QmPlacementObject* table = Placed(kEatenTable);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->OnReleaseObject(false));
    rt::GameObject* eaters = nullptr;
    ASSERT_TRUE(RunUntil([&] { return RequestsSettled() && (eaters = PlateEaterButton()) != nullptr; }, 2000))
        << "the plate's eater button";
    RunFrames(45);
    TouchUIObject(PlateEaterButton());
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Food_Eat_FriendList); }, 1000)) << "the plate's eaters";
    ASSERT_NO_FATAL_FAILURE(OpenJunoFrom(eQmWindowType::Food_Eat_FriendList));
  }
}

}  // namespace
}  // namespace eater_profile_flow
