// The gather tool with real touches: the tool of the crop's kind over it, a drag harvesting the
// ripe crops of the tool's group it passes in one batch, a crop without a tool harvested by the
// tap, the idle send, and a ground press closing the tool and sending what was collected.

#include <any>

#include "farming_windows_fixture.h"
#include "requests/qm_request.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_mission.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/object_manager.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui/windows/mission/qm_progress_window_links.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;

class GatherToolWindowTest : public FarmingWindowsTest {
 protected:
  GatherToolWindowTest() : FarmingWindowsTest(true) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    go->AddComponent<QmInputManager>();
    go->AddComponent<ObjectManager>();
    h.Step();
  }
  ~GatherToolWindowTest() override { QmRequestHarvest::Reset(); }

  QmUIWindowMenuGatherTool* Tool() { return QmUIMode::WindowMenuGatherTool(); }
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  static rt::Vector2 OverField(float x, float y) { return {x * 72, y * 72}; }
  void Touch(rt::Vector2 p, bool down) {
    if (down) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    else rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    h.Step(1, 0.02);
  }
  // Takes the tool icon and drags it through the field points (each held a second frame).
  void DragTool(QmUIWindowMenuGatherTool* w, const std::vector<rt::Vector2>& field) {
    const rt::Vector2 at = Virtual(w->ToolIcon->GetTransform()->Position());
    Touch(at, true);
    Touch({at.x + 20, at.y + 20}, false);
    Touch({at.x + 40, at.y + 40}, false);
    ASSERT_NE(w->DragDropItem(), nullptr) << "the tool is being dragged";
    for (rt::Vector2 p : field) {
      Touch(OverField(p.x, p.y), false);
      Touch(OverField(p.x, p.y + 0.01f), false);
    }
  }
  void Release() {
    rt::InputDevice::TouchUp(0);
    h.Step(1, 0.02);
  }
  static size_t Harvested() { return QmRequestHarvest::HarvestEntityList ? QmRequestHarvest::HarvestEntityList->size() : 0; }
  // The batch request ran (it raises the wait window; with no server it is refused at once and
  // the batch closes).
  bool Sent() const { return presenter->waitShown > sentBefore && QmRequest::FarmingHarvestState == eFarmingHarvestState::None; }
  int sentBefore = 0;
};

TEST_F(GatherToolWindowTest, ADragHarvestsTheRipeCropsOfTheToolsGroupInOneBatch) {
  QmPlacementObject* a = Plot(1, {-2, 0, 0}, Status::Complete);
  QmPlacementObject* b = Plot(2, {-1, 0, 0}, Status::Complete, 50, 20, 2);  // corn: the same tool group
  QmPlacementObject* hoe = Plot(3, {0, 0, 0}, Status::Complete, 50, 40, 3);  // another group
  QmPlacementObject* c = Plot(4, {1, 0, 0}, Status::Complete);
  QmPlacementObject* growing = Plot(5, {2, 0, 0}, Status::Produce1);
  QmUIWindowMenuGatherTool* w = Tool();
  ASSERT_NE(w, nullptr);
  w->ShowFarmGatherTool(a);
  h.Step(10);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_EQ(w->CurrentGatherUIGroup, 7);
  EXPECT_EQ(w->ToolIcon->spriteName(), "icon_leaf") << "the scythe's sprite";
  const rt::Vector3 over = OnUi(a->BalloonPosition());
  EXPECT_NEAR(w->ToolTweenGroup->GetTransform()->Position().x, over.x, 1e-3) << "the tool over the crop";

  DragTool(w, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
  h.Step(30, 0.02);
  sentBefore = presenter->waitShown;
  EXPECT_EQ(Harvested(), 3u) << "a, b and c; not the hoe's crop nor the growing one";
  EXPECT_EQ(QmRequest::FarmingHarvestState, eFarmingHarvestState::Start);
  Release();
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_TRUE(Sent()) << "one batch at the end of the drag";
  EXPECT_EQ(FarmOf(hoe)->CurrentStatus(), Status::Complete);
  EXPECT_EQ(FarmOf(growing)->CurrentStatus(), Status::Produce1);
  (void)b;
  (void)c;
}

TEST_F(GatherToolWindowTest, ACropWithoutAToolIsHarvestedByTheTapAlone) {
  QmPlacementObject* moss = Plot(1, {0, 0, 0}, Status::Complete, 50, 30, 4);
  QmUIWindowMenuGatherTool* w = Tool();
  ASSERT_NE(w, nullptr);
  sentBefore = presenter->waitShown;
  w->ShowFarmGatherTool(moss);
  EXPECT_TRUE(Sent()) << "a batch of one";
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
  // An unripe crop opens nothing.
  QmPlacementObject* growing = Plot(2, {1, 0, 0}, Status::Produce2);
  w->ShowFarmGatherTool(growing);
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(GatherToolWindowTest, HoldingStillAfterAHitSendsTheBatchAndAGroundPressClosesTheTool) {
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Complete);
  Plot(2, {2, 2, 0}, Status::Complete);
  QmUIWindowMenuGatherTool* w = Tool();
  w->ShowFarmGatherTool(a);
  h.Step(10);
  w->PacketSendWaitSeconds = 0.5f;
  DragTool(w, {{-1, 0}, {0, -2}});
  h.Step(5, 0.02);
  ASSERT_EQ(Harvested(), 1u);
  ASSERT_TRUE(w->IsShowWindow());
  sentBefore = presenter->waitShown;
  for (int i = 0; i < 40 && w->IsShowWindow(); ++i) h.Step(1, 0.02);
  EXPECT_FALSE(w->IsShowWindow()) << "no new crop for longer than the wait";
  EXPECT_TRUE(Sent());
  Release();

  QmPlacementObject* next = Plot(3, {1, -1, 0}, Status::Complete);
  w->ShowFarmGatherTool(next);
  h.Step(10);
  ASSERT_TRUE(w->IsShowWindow());
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, std::any{});
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
}

// A tutorial save closes the tool first, through the mission windows' answer.
TEST_F(GatherToolWindowTest, ATutorialSaveClosesTheShownTool) {
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Complete);
  QmUIWindowMenuGatherTool* w = Tool();
  w->ShowFarmGatherTool(a);
  h.Step(10);
  ASSERT_TRUE(w->IsShowWindow());
  std::shared_ptr<IQmMissionWindows> windows = MakeQmMissionWindows();
  windows->CloseGatherTool();
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
  windows->CloseGatherTool();  // not shown: nothing to close
  h.Step(2);
  EXPECT_FALSE(w->IsShowWindow());
}

}  // namespace
}  // namespace farming_windows_test
