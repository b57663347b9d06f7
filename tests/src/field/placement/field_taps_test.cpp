// Placed objects under the finger: the long touch that starts the edit, taps routed by farm
// status and field type, the view-mode gates, and summoned NPCs with their cap.

#include <gtest/gtest.h>

#include "../farm_tap_recorder.h"
#include "context/field/qm_field_balloons.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_room_edit_windows.h"
#include "../../field_placement_fixture.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/update_sleep.h"
#include "runtime/ui/events/ui_camera.h"

namespace field_placement_test {
namespace {

// The farming windows' asks, and the characters a tap walks.
class Taps : public FarmTapRecorder, public IQmPlacedObjectCharacters {
 public:
  std::vector<int32_t> out;
  int walks = 0;
  bool WalkToObject(QmPlacementObject*) override {
    ++walks;
    return true;
  }
  int32_t SummonedNpcCount() const override { return static_cast<int32_t>(out.size()); }
  bool IsNpcOut(int32_t id) const override { return std::find(out.begin(), out.end(), id) != out.end(); }
  void SpawnSummonNpc(int32_t id, int64_t) override { out.push_back(id); }
  void DespawnSummonNpc(int32_t id) override { out.erase(std::remove(out.begin(), out.end(), id), out.end()); }
};

// The hold gauge's asks, as the gauge window would hear them.
struct Timer {
  int shows = 0, closes = 0;
  rt::ScopedConnection heard = HoldGaugeAsk().OnAsked().Connect([this](const QmHoldGaugeAsk& ask) {
    ++(ask.start ? shows : closes);
  });
};

class FieldTapsTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    rt::InputDevice::Reset();
    input_ = scene_->AddComponent<QmInputManager>();
    taps_ = std::make_shared<Taps>();
    PlacedObjectCharactersSeam().Install(std::shared_ptr<IQmPlacedObjectCharacters>(taps_));
    timer_ = std::make_shared<Timer>();
    rt::ui::UICamera::selectedObject = camera_;
    AddItem({200, "plot", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::ONETOONETYPE});
    AddItem({201, "reserveplot", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::RESERVETYPE});
  }
  void TearDown() override {
    rt::ui::UICamera::selectedObject = nullptr;
    rt::InputDevice::Reset();
    FieldPlacementTest::TearDown();
  }
  void Sort() {
    QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
  // Presses the tile's centre for `seconds` without moving, then lifts the finger.
  void Press(TileCoord t, double seconds) {
    Sort();
    const rt::Vector3 s = TileCentreOnScreen(t);
    rt::InputDevice::TouchDown(0, {s.x, s.y});
    const int frames = static_cast<int>(seconds / 0.05);
    harness_.Step(1, 0.05);
    for (int i = 1; i < frames; ++i) {
      rt::InputDevice::TouchMove(0, {s.x, s.y});
      harness_.Step(1, 0.05);
    }
    rt::InputDevice::TouchUp(0);
    harness_.Step(1, 0.05);
  }

  QmInputManager* input_ = nullptr;
  std::shared_ptr<Taps> taps_;
  std::shared_ptr<Timer> timer_;
};

TEST_F(FieldTapsTest, AShortHoldShowsTheTimerAndALongOneStartsTheEdit) {
  QmPlacementObject* chair = Add(100, 1, 1, {3, 3});
  Press({3, 3}, 0.6);
  EXPECT_EQ(timer_->shows, 1);
  EXPECT_GE(timer_->closes, 1);
  EXPECT_FALSE(registry_->isEditMode);
  EXPECT_EQ(taps_->walks, 0);  // the release closed the timer and used the tap

  Press({3, 3}, 1.3);
  EXPECT_TRUE(registry_->isEditMode);
  EXPECT_EQ(registry_->attachObject(), chair);

  // A friend's home allows no edit: the hold never becomes a long touch.
  registry_->AllEditComplete();
  registry_->SetCurFieldType(FieldType::FriendHome);
  Press({3, 3}, 1.3);
  EXPECT_FALSE(registry_->isEditMode);
}

// A still placed object's Update sleeps; a press, an attach and a child put on it each wake it,
// and it sleeps again once let go.
TEST_F(FieldTapsTest, AStillObjectSleepsUntilAPressAnAttachOrAChildWakesIt) {
  QmPlacementObject* chair = Add(100, 1, 1, {3, 3});
  QmPlacementObject* table = Add(101, 2, 2, {6, 6});
  harness_.Step(2);
  EXPECT_TRUE(rt::UpdateAsleep(*chair));
  EXPECT_TRUE(rt::UpdateAsleep(*table));

  Press({3, 3}, 1.3);  // the long touch is counted in its Update
  EXPECT_TRUE(registry_->isEditMode);
  ASSERT_EQ(registry_->attachObject(), chair);
  harness_.Step(2);
  EXPECT_FALSE(rt::UpdateAsleep(*chair)) << "attached";
  EXPECT_TRUE(rt::UpdateAsleep(*table));
  registry_->AllEditComplete();
  harness_.Step(1);
  EXPECT_TRUE(rt::UpdateAsleep(*chair));

  // Attached without a press: its tile follows where it is put.
  registry_->SetattachObject(table);
  table->GetTransform()->SetPosition(mgr_->GetWorldPosByTileCoord({8, 8}, eQmFieldZValue::Object));
  harness_.Step(1);
  EXPECT_EQ(table->MyCoord(), TileCoord(8, 8));
  registry_->SetattachObject(nullptr);
  harness_.Step(1);
  EXPECT_TRUE(rt::UpdateAsleep(*table));

  chair->SetPutonParent(table);
  EXPECT_FALSE(rt::UpdateAsleep(*table));
  harness_.Step(2);
  EXPECT_FALSE(rt::UpdateAsleep(*table)) << "it places its child";
  chair->SetPutonParent(nullptr);
  harness_.Step(1);
  EXPECT_TRUE(rt::UpdateAsleep(*table));
}

TEST_F(FieldTapsTest, TapsOnFarmPlotsOpenTheWindowOfTheirStatus) {
  struct Case {
    int32_t item;
    CDFarm::eStatus status;
    FieldType field;
    const char* opened;
  };
  const std::vector<Case> cases = {
      {200, CDFarm::eStatus::Ready, FieldType::Dovrel, "select"},
      {200, CDFarm::eStatus::Produce1, FieldType::Dovrel, "info"},
      {200, CDFarm::eStatus::Complete, FieldType::Dovrel, "gather"},
      {201, CDFarm::eStatus::Complete, FieldType::Dovrel, "select"},  // a reserve farm
      // A friend's plot gives its heart through the heart request and opens no farming window.
      {200, CDFarm::eStatus::Complete, FieldType::FriendHome, nullptr},
  };
  // Every farm tap first asks the camera to glide to the plot, before its window opens.
  std::vector<std::pair<rt::Transform*, float>> glides;
  rt::ScopedConnection focus = QmPlacementObject::OnCameraFocus().Connect([&](rt::Transform* target, float seconds) {
    glides.emplace_back(target, seconds);
    EXPECT_TRUE(taps_->opened.empty()) << "the glide comes first";
  });
  int64_t key = 10;
  for (const Case& c : cases) {
    registry_->SetCurFieldType(c.field);
    QmPlacementObject* plot = Add(c.item, key, key, {static_cast<int32_t>(key % 10), 5});
    plot->contextData()->CurrentFarm()->SetCurrentStatus(c.status);
    taps_->opened.clear();
    glides.clear();
    EXPECT_TRUE(plot->OnDownObject());
    EXPECT_TRUE(plot->OnReleaseObject(false));
    EXPECT_EQ(taps_->opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
        << (c.opened ? c.opened : "friend home");
    EXPECT_EQ(taps_->walks, 0);
    ASSERT_EQ(glides.size(), 1u);
    EXPECT_EQ(glides[0].first, plot->GetTransform()) << "a plot without a camera node is its own target";
    EXPECT_FLOAT_EQ(glides[0].second, 0.4f);
    ++key;
  }
  // Not a farm: no glide.
  registry_->SetCurFieldType(FieldType::Dovrel);
  QmPlacementObject* chair = Add(100, 99, 99, {2, 8});
  glides.clear();
  EXPECT_TRUE(chair->OnDownObject());
  chair->OnReleaseObject(false);
  EXPECT_TRUE(glides.empty());
}

// A shortcut's balloons point at objects until the player taps one: any released object ends them.
TEST_F(FieldTapsTest, ATappedObjectTakesTheShortcutsBalloonsDown) {
  struct Balloons : QmNoFieldBalloons {
    std::vector<Quenmar::GameData::Ref_BalloonIconType> removed;
    void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType kind) override { removed.push_back(kind); }
  };
  auto balloons = std::make_shared<Balloons>();
  FieldBalloonsSeam().Install(balloons);
  QmPlacementObject* plot = Add(200, 30, 30, {4, 4});
  EXPECT_TRUE(plot->OnDownObject());
  EXPECT_TRUE(plot->OnReleaseObject(false));
  EXPECT_EQ(balloons->removed, std::vector<Quenmar::GameData::Ref_BalloonIconType>{
                                   Quenmar::GameData::Ref_BalloonIconType::SHORTCUT});
}

TEST_F(FieldTapsTest, TheViewModesDecideWhichObjectsReact) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* rug = Add(102, 2, 2, {5, 5});
  QmPlacementObject* berry = Add(106, 3, 3, {8, 8});
  struct Case {
    ViewModeType mode;
    bool chair, rug;
  };
  for (Case c : {Case{ViewModeType::NORMAL, true, true}, Case{ViewModeType::CARPET, false, true},
                 Case{ViewModeType::FLAT, true, false}}) {
    for (QmPlacementObject* o : {chair, rug, berry}) o->SetViewMode(c.mode);
    EXPECT_EQ(chair->OnDownObject(), c.chair);
    EXPECT_EQ(rug->OnDownObject(), c.rug);
    EXPECT_TRUE(berry->OnDownObject());  // a collect farm reacts in every mode
  }
  // An object nobody may move, sell or keep takes no press.
  items_[100]->SetIsMove(false);
  chair->SetViewMode(ViewModeType::NORMAL);
  EXPECT_FALSE(chair->OnDownObject());
  chair->ClearContextData();
  EXPECT_FALSE(chair->OnReleaseObject(false));
}

TEST_F(FieldTapsTest, SummonsStopAtTheCapAndWaitBeforeTheyAreDismissed) {
  items_[100]->SetIsSummonNpc(true);
  items_[100]->SummonNpcIdArray = {31, 32, 33, 34, 35};
  QmPlacementObject* bench = Add(100, 1, 1, {2, 2});
  taps_->out = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // nine out already
  EXPECT_TRUE(bench->OnReleaseObject(false));
  EXPECT_EQ(taps_->out.size(), 10u);  // only one more fits under the cap
  EXPECT_TRUE(bench->isSpawnedSummonNPC);
  EXPECT_TRUE(bench->LockSummonNPC);
  EXPECT_TRUE(bench->OnReleaseObject(false));  // within 5 s: nothing about the summons
  EXPECT_EQ(taps_->out.size(), 10u);
  harness_.Step(52, 0.1);
  EXPECT_FALSE(bench->LockSummonNPC);
  bench->OnReleaseObject(false);  // now a dismissal
  EXPECT_EQ(taps_->out.size(), 9u);
  harness_.Step(52, 0.1);
  EXPECT_FALSE(bench->isSpawnedSummonNPC);

  taps_->out = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // ten out: none more
  bench->OnReleaseObject(false);
  EXPECT_EQ(taps_->out.size(), 10u);
  EXPECT_FALSE(bench->isSpawnedSummonNPC);
}

}  // namespace
}  // namespace field_placement_test
