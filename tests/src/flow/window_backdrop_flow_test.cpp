// A window open over the home keeps the taps around it off the field: a finger beside the bag's
// frame, on a floor tile the avatar would walk to, reaches the field only once the bag is closed
// (it once walked the avatar off behind the window).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/qm_field_tile_info.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "../flow_fixture.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "../ui/windows/popup_taps.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

class WindowBackdropFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseShippedCharacterTemplates();  // the home's own avatar
    rt::Screen::SetResolution(1280, 720);
  }

  // The field events a finger at the point raises, down and up.
  int FieldEventsOfATap(rt::Vector2 at) {
    int events = 0;
    rt::ScopedConnection seen =
        QmInputManager::OnInputEvent().Connect([&](eQmInputEvent, std::any) { ++events; });
    rt::InputDevice::TouchDown(0, at);
    RunFrames(2);
    rt::InputDevice::TouchUp(0);
    RunFrames(2);
    return events;
  }

  // The windows on the screen whose own dim is drawn.
  static std::vector<std::string> DrawnDims() {
    std::vector<std::string> drawn;
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    for (int t = 1; t <= static_cast<int>(eQmWindowType::LuckyBox_Popup_Rate); ++t) {
      const auto type = static_cast<eQmWindowType>(t);
      if (!mgr->IsShowWindow(type)) continue;
      QmUIWindow* w = mgr->GetWindow(type);
      rt::GameObject* dim = w ? w->GetGameObject()->FindChild("Dim") : nullptr;
      const rt::ui::UIWidget* widget = dim ? dim->GetComponent<rt::ui::UIWidget>() : nullptr;
      if (widget && dim->ActiveInHierarchy() && widget->alpha() > 0.001f) drawn.push_back(w->GetGameObject()->Name());
    }
    return drawn;
  }
};

TEST_F(WindowBackdropFlowTest, ATapBesideTheOpenBagStaysOffTheFieldUntilItCloses) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  RunFrames(60);
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  ASSERT_TRUE(own && own->CharObj()) << "the home has its own avatar";
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  ASSERT_NE(tiles, nullptr);

  // Points of the field that no HUD widget covers; the walkable floor tiles away from the avatar
  // among them are the ones a tap would walk it to.
  const TileCoord standing = own->CharObj()->MyCoord();
  struct FieldPoint {
    rt::Vector2 at;
    bool floor;
  };
  std::vector<FieldPoint> fieldPoints;
  for (float y = 12; y < 720; y += 8) {
    for (float x = 12; x < 1280; x += 8) {
      if (rt::ui::UICamera::Raycast({x, y})) continue;
      TileCoord tile, floor;
      const QmFieldTileInfo* info = tiles->GetTileInfoByScreenPos({x, y, 0}, tile, floor, false);
      fieldPoints.push_back({{x, y}, info && info->IsWalkableChar() && !(floor == standing)});
    }
  }

  QmUIWindowInventory::OpenInventory();
  RunFrames(60);
  QmUIWindowInventory* bag = QmUIMode::WindowInventory();
  ASSERT_TRUE(bag && bag->IsShowWindow()) << rt::TemplateData::LastError();
  rt::Camera* ui = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  rt::GameObject* frame = bag->GetGameObject()->FindChild("Frame");
  ASSERT_TRUE(ui && frame);
  const windows_test::ScreenBox box = windows_test::ColliderOnScreen(*ui, *frame);
  // Beside the frame: a floor tile when the camera shows one there, else any of the field.
  std::optional<FieldPoint> beside;
  for (const FieldPoint& p : fieldPoints)
    if (!windows_test::ScreenBox{box.l - 12, box.b - 12, box.r + 12, box.t + 12}.Holds(p.at.x, p.at.y) &&
        (!beside || (p.floor && !beside->floor)))
      beside = p;
  ASSERT_TRUE(beside) << "no field shows beside the bag";

  EXPECT_EQ(FieldEventsOfATap(beside->at), 0) << "the tap beside the bag reached the field";
  RunFrames(180);
  EXPECT_EQ(own->CharObj()->MyCoord(), standing) << "the avatar walked off behind the bag";
  EXPECT_TRUE(bag->IsShowWindow());

  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  RunFrames(60);
  ASSERT_FALSE(bag->IsShowWindow());
  EXPECT_GT(FieldEventsOfATap(beside->at), 0) << "the field takes the same tap once the bag is closed";
  RunFrames(180);
  if (beside->floor) {
    EXPECT_NE(own->CharObj()->MyCoord(), standing) << "and the avatar walks there";
  }
}

// A popup over the open bag darkens the field once: its dim stands for the bag's, which comes
// back when the popup closes; the taps beside both stay off the field all along.
TEST_F(WindowBackdropFlowTest, APopupOverTheBagDrawsTheOnlyDim) {
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  RunFrames(60);
  ASSERT_TRUE(DrawnDims().empty()) << testing::PrintToString(DrawnDims());
  QmUIWindowInventory::OpenInventory();
  RunFrames(60);
  QmUIWindowInventory* bag = QmUIMode::WindowInventory();
  ASSERT_TRUE(bag && bag->IsShowWindow()) << rt::TemplateData::LastError();
  const std::string bagName = bag->GetGameObject()->Name();
  ASSERT_EQ(DrawnDims(), std::vector<std::string>{bagName});
  ASSERT_FALSE(ClientData::MyUser()->Inventory->StackItemList.empty()) << "the sample bag holds items";

  struct Popup {
    const char* what;
    eQmWindowType type;
    std::function<void()> open;
  };
  const Popup popups[] = {
      {"the item info", eQmWindowType::invenroty_popup_info,
       [] {
         QmUIMode::WindowItemInfo()->ShowItemInfo(ClientData::MyUser()->Inventory->StackItemList.front(), nullptr,
                                                  nullptr, true);
       }},
      {"the bag's extension offer", eQmWindowType::invenroty_popup_expand,
       [] { QmUIMode::WindowPopupExtend()->ShowInventoryExtendWindow(); }},
  };
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  for (const Popup& p : popups) {
    SCOPED_TRACE(p.what);
    p.open();
    RunFrames(60);
    QmUIWindow* popup = mgr->GetWindow(p.type);
    ASSERT_TRUE(popup && popup->IsShowWindow());
    EXPECT_EQ(DrawnDims(), std::vector<std::string>{popup->GetGameObject()->Name()})
        << "one dim over the field, the popup's";
    EXPECT_EQ(FieldEventsOfATap({8, 360}), 0) << "a tap beside the popup and the bag reached the field";
    QmUIWindow::CloseWindow(popup);
    RunFrames(60);
    ASSERT_FALSE(popup->IsShowWindow());
    EXPECT_EQ(DrawnDims(), std::vector<std::string>{bagName}) << "the bag's dim is back";
    EXPECT_EQ(FieldEventsOfATap({8, 360}), 0) << "a tap beside the bag reached the field";
  }
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  RunFrames(60);
  EXPECT_TRUE(DrawnDims().empty()) << testing::PrintToString(DrawnDims());
  EXPECT_GT(FieldEventsOfATap({8, 360}), 0) << "the field takes the same tap once the bag is closed";
}

}  // namespace
