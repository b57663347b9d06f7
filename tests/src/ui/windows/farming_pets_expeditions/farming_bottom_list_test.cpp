// The seed list and drag planting with real touches: a drag across empty plots plants each one
// it passes and sends one batch when it ends, the mode ends when no empty plot of the kind is
// left, one-pick style stops after the first plot, a refused pick ends the mode, a pending batch
// refuses a new list, and ground presses and zooms close the list.

#include <any>

#include <cmath>
#include <vector>

#include "farming_windows_fixture.h"
#include "characters/handler/qm_object_handler.h"
#include "field/placement/object_pool_manager.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "runtime/engine/input/input.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Status = CDFarm::eStatus;
using Slot = QmUILayoutFarmingSlot;
constexpr const char* kSelect = "QmRequest._Farming_Select";

class FarmingBottomListTest : public FarmingWindowsTest {
 protected:
  explicit FarmingBottomListTest(const char* moreTables = "") : FarmingWindowsTest(true, moreTables) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    input = go->AddComponent<QmInputManager>();
    RunBatches();
  }
  ~FarmingBottomListTest() override { QmRequestFarmingSelect::Reset(); }

  QmUIWindowFarmingBottomList* List() { return QmUIMode::WindowFarmingBottomList(); }
  // Opens the list for the plot and lets the mode show it.
  QmUIWindowFarmingBottomList* OpenFor(QmPlacementObject* plot) {
    QmUIWindowFarmingBottomList* w = List();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->ShowFarmSelectList(plot, false);
    RunBatches();
    h.Step(20);
    return w;
  }
  // A screen point (virtual, centre 0, 0) of a world point seen by the UI camera.
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  // The field camera shows 72 screen pixels per field unit around the centre.
  static rt::Vector2 OverField(float x, float y) { return {x * 72, y * 72}; }
  void Down(rt::Vector2 p) {
    rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    h.Step(1, 0.02);
  }
  void Move(rt::Vector2 p) {
    rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    h.Step(1, 0.02);
  }
  void Up() {
    rt::InputDevice::TouchUp(0);
    h.Step(1, 0.02);
  }
  // Takes the row of farm `farmId` out of the list and drags it through the field points.
  void DragRow(QmUIWindowFarmingBottomList* w, int32_t farmId, const std::vector<rt::Vector2>& field, bool release = true) {
    Slot* row = nullptr;
    for (Slot* s : w->LayoutScroll->FindDrawItems<Slot>(true, false))
      if (s->MySlotData() && s->MySlotData()->FarmData && s->MySlotData()->FarmData->FarmId() == farmId) row = s;
    ASSERT_NE(row, nullptr) << "farm " << farmId << " has no row";
    const rt::Vector2 at = Virtual(row->GetTransform()->Position());
    Down(at);
    Move({at.x, at.y + 30});
    Move({at.x, at.y + 60});
    ASSERT_NE(Slot::msDragSlot, nullptr) << "the copy came out";
    for (rt::Vector2 p : field) {
      Move(OverField(p.x, p.y));
      Move(OverField(p.x, p.y + 0.01f));  // the contact of a move is seen by the next
    }
    if (release) Up();
  }
  int32_t Gold() const { return static_cast<int32_t>(ClientData::MyUser()->Profile->Gold()); }

  QmInputManager* input = nullptr;
};

// Farm 2's crop has a model of its own.
class FarmingDragModelTest : public FarmingBottomListTest {
 protected:
  FarmingDragModelTest() : FarmingBottomListTest("UPDATE FarmData SET ResId = 'test_crop_corn' WHERE FarmId = 2;") {
    QmPlacementTemplates::Register("test_crop_corn", [] {
      rt::GameObject* go = rt::GameObject::Create("test_crop_corn");
      go->SetActive(false);
      go->AddComponent<QmPlacementObject>();
      return go;
    });
  }
  ~FarmingDragModelTest() override { QmPlacementTemplates::Clear(); }
};

// A seed dragged out of the list shows its crop's model with the finger: the window's model
// view holds the farm's copy and stands at the dragged card on every move; the copy goes when
// the drag ends.
TEST_F(FarmingDragModelTest, TheDraggedSeedsModelGoesWithTheFinger) {
  QmPlacementObject* plot = Plot(1, {-2, 0, 0}, Status::Ready);
  QmUIWindowFarmingBottomList* w = OpenFor(plot);
  ASSERT_TRUE(w && w->IsShowWindow());
  QmObjectHandler* model = w->TempObjHandler.Get();
  ASSERT_NE(model, nullptr) << "the list has a place for the dragged seed's model";
  EXPECT_EQ(model->FieldObj(), nullptr) << "nothing before a drag";
  DragRow(w, 2, {{0, -2}}, false);  // over empty ground
  ASSERT_NE(Slot::msDragSlot, nullptr);
  QmFieldObject* copy = model->FieldObj();
  ASSERT_NE(copy, nullptr) << "the crop's model shows";
  EXPECT_EQ(copy->SpawnUI_ItemID, 2);
  EXPECT_TRUE(copy->GetGameObject()->ActiveInHierarchy());
  std::vector<rt::Vector2> seen;
  for (rt::Vector2 p : {rt::Vector2{0, -2}, rt::Vector2{2, 1}}) {
    Move(OverField(p.x, p.y));
    const rt::Vector2 card = Virtual(Slot::msDragSlot->GetTransform()->Position());
    const rt::Vector2 at = Virtual(model->GetTransform()->Position());
    EXPECT_NEAR(at.x, card.x, 1.0f);
    EXPECT_NEAR(at.y, card.y, 1.0f);
    const rt::Vector2 body = Virtual(copy->GetTransform()->Position());
    EXPECT_LT(std::abs(body.x - card.x) + std::abs(body.y - card.y), 150.0f) << "the model stands by the finger";
    seen.push_back(at);
  }
  EXPECT_GT(std::abs(seen[1].x - seen[0].x), 50.0f) << "it moved with the finger";
  Up();
  EXPECT_EQ(model->FieldObj(), nullptr) << "the model goes with the drag";
}

TEST_F(FarmingBottomListTest, ADragPlantsEveryEmptyPlotOnItsPathAndSendsOneBatch) {
  QmPlacementObject* a = Plot(1, {-2, 0, 0}, Status::Ready);
  QmPlacementObject* b = Plot(2, {0, 0, 0}, Status::Ready);
  QmPlacementObject* c = Plot(3, {2, 0, 0}, Status::Ready);
  QmPlacementObject* other = Plot(4, {1, 0, 0}, Status::Ready, 50, 30);  // another kind on the path
  QmPlacementObject* away = Plot(5, {0, 3, 0}, Status::Ready);          // off the path
  QmUIWindowFarmingBottomList* w = OpenFor(a);
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
  ASSERT_EQ(w->mFarmingSlotDatas.size(), 2u) << "both farms of the plot's item";
  EXPECT_EQ(w->FarmingStyle, QmUIWindowFarmingBottomList::eStyle::DragPlantMulti);

  DragRow(w, 2, {{-2, 0}, {0, 0}, {1, 0}, {2, 0}});
  for (QmPlacementObject* p : {a, b, c}) EXPECT_EQ(FarmOf(p)->Farm_ID(), 2) << "planted";
  EXPECT_EQ(FarmOf(other)->Farm_ID(), 0) << "another kind is passed over";
  EXPECT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::End);
  EXPECT_TRUE(Queued(kSelect));
  ASSERT_TRUE(QmRequestFarmingSelect::ReqFarmingSelectInfo);
  EXPECT_EQ(QmRequestFarmingSelect::ReqFarmingSelectInfo->SelectEntityDic.size(), 3u) << "one batch, three picks";
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming) << "one empty plot of the kind is left";
  (void)away;
}

TEST_F(FarmingBottomListTest, OnePickStyleStopsAtTheFirstAPendingBatchRefusesANewListAndTheLastPlotEndsTheMode) {
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Ready);
  QmPlacementObject* b = Plot(2, {1, 0, 0}, Status::Ready);
  QmPlacementObject* rice = Plot(3, {0, 3, 0}, Status::Ready, 50, 40);
  QmUIWindowFarmingBottomList* w = OpenFor(a);
  ASSERT_TRUE(w && w->IsShowWindow());
  w->FarmingStyle = QmUIWindowFarmingBottomList::eStyle::DragPlantOne;
  DragRow(w, 1, {{-1, 0}, {1, 0}}, false);
  EXPECT_EQ(FarmOf(a)->Farm_ID(), 1);
  EXPECT_EQ(FarmOf(b)->Farm_ID(), 0) << "the drag stopped after its first pick";
  EXPECT_EQ(Slot::msDragSlot, nullptr);
  EXPECT_TRUE(Queued(kSelect)) << "the stopped drag ended its batch";
  Up();
  RunBatches();
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Farming) << "b is still empty";

  // While the batch is pending another plot's tap refills nothing.
  ASSERT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::End);
  w->ShowFarmSelectList(rice, false);
  EXPECT_EQ(w->mFarmingSlotDatas.front()->FarmData->ItemId(), 20);
}

TEST_F(FarmingBottomListTest, PlantingTheLastEmptyPlotOfTheKindEndsTheMode) {
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Ready);
  Plot(3, {0, 3, 0}, Status::Ready, 50, 40);  // of another kind: it does not keep the list
  QmUIWindowFarmingBottomList* w = OpenFor(a);
  ASSERT_TRUE(w && w->IsShowWindow());
  DragRow(w, 1, {{-1, 0}});
  EXPECT_EQ(FarmOf(a)->Farm_ID(), 1);
  EXPECT_TRUE(Queued(kSelect));
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming);
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(FarmingBottomListTest, ARefusedPickStopsTheDragAndEndsTheMode) {
  SetGold(15);  // one seed of 10 gold
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Ready);
  QmPlacementObject* b = Plot(2, {1, 0, 0}, Status::Ready);
  Plot(3, {0, 3, 0}, Status::Ready);
  QmUIWindowFarmingBottomList* w = OpenFor(a);
  ASSERT_TRUE(w && w->IsShowWindow());
  DragRow(w, 1, {{-1, 0}, {1, 0}}, false);
  EXPECT_EQ(FarmOf(a)->Farm_ID(), 1);
  EXPECT_EQ(FarmOf(b)->Farm_ID(), 0) << "not enough gold for the second";
  EXPECT_EQ(Slot::msDragSlot, nullptr) << "stopped";
  Up();
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming);
}

// The list hands its rows the farming tips: a tap on a seed's row shows its farm info and the
// drag guide from the row; a release over nothing closes the info again.
TEST_F(FarmingBottomListTest, ASeedRowsTapShowsTheFarmInfoAndTheDragGuideTheListHandsIt) {
  QmPlacementObject* empty = Plot(1, {-1, 0, 0}, Status::Ready);
  QmUIWindowFarmingBottomList* w = OpenFor(empty);
  ASSERT_NE(w, nullptr);
  h.Step(2);
  Slot* row = nullptr;
  for (Slot* s : w->LayoutScroll->FindDrawItems<Slot>(true, false))
    if (s->MySlotData() && s->MySlotData()->FarmData) row = s;
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->MySlotData()->Tips) << "the list gave its rows their tips";
  QmUIWindowFarmingInfo* info = QmUIMode::WindowFarmingInfo();
  QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide();
  ASSERT_TRUE(info && guide);
  EXPECT_FALSE(info->IsShowWindow());
  row->OnClick();
  RunBatches();
  EXPECT_TRUE(info->IsShowWindow()) << "the seed's farm info";
  EXPECT_TRUE(guide->IsShowWindow()) << "the drag guide from the row";
  row->OnDragDropRelease(nullptr, false);
  RunBatches();
  EXPECT_FALSE(info->IsShowWindow());
}

TEST_F(FarmingBottomListTest, WhatCanOpenTheListAndWhatClosesIt) {
  QmPlacementObject* empty = Plot(1, {-1, 0, 0}, Status::Ready);
  QmPlacementObject* growing = Plot(2, {1, 0, 0}, Status::Produce1);
  QmPlacementObject* otherPlot = Plot(3, {2, 0, 0}, Status::Ready, 50, 30);
  QmUIWindowFarmingBottomList* w = List();
  ASSERT_NE(w, nullptr);
  w->ShowFarmSelectList(growing, false);
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming) << "a growing plot takes no seed";
  w->ShowFarmSelectList(otherPlot, false);
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming) << "no farm grows on item 30";

  OpenFor(empty);
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
  // A press on another one-to-many plot keeps the list; the ground and a zoom end the mode.
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_FieldDepthChecker, std::any(static_cast<QmFieldDepthChecker*>(otherPlot)));
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, std::any{});
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming);
  OpenFor(empty);
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
  CameraCtrl::OnZoomEvent()();
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Farming);
  EXPECT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::None) << "hiding forces the state back";
}

TEST_F(FarmingBottomListTest, ADragThatRestsTooLongIsStopped) {
  QmPlacementObject* a = Plot(1, {-1, 0, 0}, Status::Ready);
  Plot(2, {3, 3, 0}, Status::Ready);
  QmUIWindowFarmingBottomList* w = OpenFor(a);
  ASSERT_TRUE(w);
  w->PacketSendWaitSeconds = 1.0f;
  DragRow(w, 1, {{-1, 0}, {0, -2}}, false);
  ASSERT_NE(Slot::msDragSlot, nullptr) << "still dragging on empty ground";
  for (int i = 0; i < 60 && Slot::msDragSlot; ++i) h.Step(1, 0.02);
  EXPECT_EQ(Slot::msDragSlot, nullptr) << "stopped after the idle limit";
  EXPECT_TRUE(Queued(kSelect));
  Up();
}

}  // namespace
}  // namespace farming_windows_test

namespace farming_windows_test {
namespace {

// A seed drag over the home's plots: the list at the bottom, the dragged seed over a plot just
// planted, the guide on its way to the middle and a growing crop's progress balloon. The plots
// are drawn as squares where the field camera shows them.
TEST_F(FarmingBottomListTest, APictureOfASeedDragOverThePlots) {
  std::vector<QmPlacementObject*> plots;
  for (float x : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) plots.push_back(Plot(static_cast<int64_t>(x * 10 + 50), {x, 0, 0}, Status::Ready));
  QmPlacementObject* growing = Plot(90, {-1.5f, 2.2f, 0}, Status::Produce1);
  rt::GameObject* ground = rt::GameObject::Create("Ground");
  ground->SetLayer(rt::LayerMask::NameToLayer("UI"));
  rt::Camera* ui = QmCamera::UICamera();
  ASSERT_NE(ui, nullptr);
  ground->GetTransform()->SetParent(ui->GetTransform(), false);
  auto* panel = ground->AddComponent<rt::ui::UIPanel>();
  panel->SetDepth(-10);
  std::vector<rt::ui::UISprite*> squares;
  for (QmPlacementObject* p : plots) {
    rt::GameObject* square = rt::GameObject::Create("Plot");
    square->SetLayer(ground->Layer());
    square->GetTransform()->SetParent(ground->GetTransform(), false);
    square->GetTransform()->SetPosition(OnUi(p->GetTransform()->Position()));
    auto* s = square->AddComponent<rt::ui::UISprite>();
    s->SetAtlas(windows_test::SampleAtlas().get());
    s->SetSpriteName("white");
    s->SetDimensions(80, 60);
    s->SetColor({0.55f, 0.38f, 0.22f, 1});
    squares.push_back(s);
  }
  ui->SetClearFlags(rt::CameraClearFlags::SolidColor);
  ui->SetBackgroundColor({0.45f, 0.68f, 0.4f, 1});
  QmUIWindowFarmingBottomList* w = OpenFor(plots[0]);
  ASSERT_TRUE(w && w->IsShowWindow());
  QmUIWindowFarmingProgress* balloon = QmUIMode::WindowFarmingProgress();
  balloon->ShowFarmInfo(growing);
  QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide();
  guide->DraggingDuration = 100;  // held half way for the picture
  guide->ShowFarmingDragGuide(DBC_FarmData::GetData(1, false), OnUi({2.5f, -3.5f, 0}), OnUi({2.5f, 1.5f, 0}));
  guide->ElapsedSeconds = 50;
  DragRow(w, 1, {{-3, 0}, {-1.5f, 0}}, false);
  h.Step(10);
  EXPECT_EQ(FarmOf(plots[0])->Farm_ID(), 1);
  EXPECT_EQ(FarmOf(plots[1])->Farm_ID(), 1);
  // Planted plots are drawn sown.
  for (size_t i = 0; i < plots.size(); ++i)
    if (FarmOf(plots[i])->Farm_ID() > 0) squares[i]->SetColor({0.35f, 0.5f, 0.2f, 1});
  h.Step();
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, -340), 0.96f, 0.92f, 0.8f, 12)) << "the list's frame";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 216, 0), 0.55f, 0.38f, 0.22f)) << "an empty plot";
  windows_test::KeepPicture("QM_FARMING_DRAG_PNG");
  Up();
}

}  // namespace
}  // namespace farming_windows_test
