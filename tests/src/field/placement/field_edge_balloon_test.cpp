// Expedition objects' edge balloons: the off-screen side of a viewport point, the balloon placed
// on its edge while the object is off screen, hidden in the edit mode and the tutorial, made
// only on the own home and destroyed with the object's return to the pool.

#include <gtest/gtest.h>

#include "context/expedition/cd_voyage.h"
#include "field/grid/constants.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "../../field_placement_fixture.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"

namespace field_placement_test {
namespace {

using Side = IQmEdgeBalloon::OuterSide;
using Obj = QmPlacementObjectWithBalloon;

// Keeps the last value of each call so that a test can read what the object told its balloon. Both
// type setters write the same field, so a test can't tell which of them was called.
class Widget : public IQmEdgeBalloon {
 public:
  int32_t type = -1;
  bool active = false, destroyed = false;
  Side side = Side::None;
  rt::Vector3 world;
  void SetBalloonType(int32_t t) override { type = t; }
  void ChangeBalloonType(int32_t t) override { type = t; }
  void ReturnBalloonType() override {}
  void ChangeState(bool) override {}
  void SetDirection(Side s) override { side = s; }
  void SetActive(bool a) override { active = a; }
  bool IsActive() const override { return active; }
  float WorldZ() const override { return 0; }
  void SetWorldPosition(rt::Vector3 w) override { world = w; }
  // Only marks the widget; the object itself lives on in Widgets::made, so the flag can still be
  // read after the ship has let go of it.
  void Destroy() override { destroyed = true; }
};

// Hands out one new widget per call and keeps a share of it, so the size of made counts how many
// balloons were asked for.
class Widgets : public IQmEdgeBalloons {
 public:
  std::vector<std::shared_ptr<Widget>> made;
  std::shared_ptr<IQmEdgeBalloon> Spawn(QmPlacementObject&) override {
    made.push_back(std::make_shared<Widget>());
    return made.back();
  }
};

class FieldEdgeBalloonTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    AddItem({400, "airballoon"});
    // Registered under the same name as the item's resource, which is how Add(400, ...) comes to
    // build an object with a balloon.
    QmPlacementTemplates::Register("airballoon", [] {
      auto* go = rt::GameObject::Create("airballoon");
      // Inactive so that the balloon type is set before the object wakes and asks for its widget.
      go->SetActive(false);
      go->AddComponent<QmPlacementObjectWithBalloon>()->m_balloonType = Obj::Type_ObjectWithBalloon::Voyage;
      return go;
    });
    widgets_ = std::make_shared<Widgets>();
    // Has to be in place before any Add, because the balloon is made while the object is being
    // placed.
    EdgeBalloonsSeam().Install(widgets_);
  }
  std::shared_ptr<Widgets> widgets_;
};

TEST_F(FieldEdgeBalloonTest, TheFirstMatchingEdgeOfAViewportPointIsItsSide) {
  struct Case {
    float x, y;
    Side side;
  };
  // Top and bottom win over left and right: (-0.5, -0.5) is BOTTOM and (1.5, 1.5) is TOP. The top
  // edge starts between 0.92 and 0.93, below the viewport's own 1, while x = 0 still counts as
  // inside.
  const Case cases[] = {
      {0.0f, 0.5f, Side::None},     {-0.1f, 0.5f, Side::LEFT}, {-0.5f, -0.5f, Side::BOTTOM}, {0.5f, 0.93f, Side::TOP},
      {1.5f, 1.5f, Side::TOP},      {1.1f, 0.5f, Side::RIGHT}, {0.5f, -0.1f, Side::BOTTOM},  {0.5f, 0.92f, Side::None},
  };
  for (const Case& c : cases) EXPECT_EQ(Obj::SideOfViewport({c.x, c.y, 0}), c.side) << c.x << ", " << c.y;
}

TEST_F(FieldEdgeBalloonTest, OffScreenTheBalloonStandsClampedOnItsEdge) {
  // The cast holds because the template for item 400 always carries a
  // QmPlacementObjectWithBalloon.
  auto* ship = static_cast<Obj*>(Add(400, 1, 1, {2, 2}));
  ASSERT_EQ(widgets_->made.size(), 1u);
  Widget& widget = *widgets_->made.front();
  EXPECT_EQ(widget.type, static_cast<int32_t>(Obj::Type_ObjectWithBalloon::Voyage));
  harness_.Step(1);
  EXPECT_FALSE(widget.active);  // on screen

  // The camera moves far down and left: the ship lies up and to the right.
  camera_->GetTransform()->SetPosition({-200, -200, -50});
  // The side and the place are worked out in the frame, so moving the camera shows no effect
  // before this step.
  harness_.Step(1);
  EXPECT_TRUE(widget.active);
  EXPECT_EQ(widget.side, Side::TOP);
  // The world position is turned back into a viewport point with the same camera, because the
  // clamping is done in viewport terms. The ship is past both the top and the right, so both x and
  // y end at their limits.
  const rt::Vector3 v = Cam()->WorldToViewportPoint(widget.world);
  EXPECT_NEAR(v.x, 0.78f, 1e-3f);
  EXPECT_NEAR(v.y, 0.85f, 1e-3f);

  // Never in the edit mode nor during the tutorial.
  registry_->isEditMode = true;
  harness_.Step(1);
  EXPECT_FALSE(widget.active);
  // Cleared before the tutorial flag is set, so that each flag is shown to hide the balloon by
  // itself.
  registry_->isEditMode = false;
  Constants::IsStartTutorial = true;
  harness_.Step(1);
  EXPECT_FALSE(widget.active);
  // The flag is static and shared by every test in the program, so it has to be put back. The same
  // widget then shows again without a new one being made.
  Constants::IsStartTutorial = false;
  harness_.Step(1);
  EXPECT_TRUE(widget.active);

  registry_->RemoveFurniture(ship, true);
  EXPECT_TRUE(widget.destroyed);
  EXPECT_EQ(ship->OuterBalloon(), nullptr);
}

TEST_F(FieldEdgeBalloonTest, OnlyTheOwnHomeMakesEdgeBalloons) {
  // Set before Add, since whether a balloon is made is decided when the object is placed.
  registry_->SetCurFieldType(FieldType::FriendHome);
  auto* ship = static_cast<Obj*>(Add(400, 1, 1, {2, 2}));
  EXPECT_TRUE(widgets_->made.empty());
  EXPECT_EQ(ship->OuterBalloon(), nullptr);
  camera_->GetTransform()->SetPosition({-200, -200, -50});
  harness_.Step(1);  // nothing to show, nothing fails
}

// A field balloon record as the balloon panel keeps it.
class BalloonRecord : public IQmFieldBalloonDepth {
 public:
  void SetSpriteDepth(const std::string&, int&) override {}
};

TEST_F(FieldEdgeBalloonTest, DuringTheShipsExpeditionItsFieldBalloonIsPinnedBesideIt) {
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 3, 1, 12, 0, 0));
  rt::ScopedClock scoped(clock);
  // The server time and the clock start at the same instant, so the offsets from at() mean the
  // same to code that reads either one.
  QmNetwork::PacketRecvServerTime = clock->UtcNow();
  const auto at = [&](double seconds) {
    return (clock->UtcNow() + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds();
  };
  auto season = std::make_shared<GmVoySeasonRecord>();
  season->seasonId = 1;
  // The season began an hour ago and ends in a day, and the voyage has ten minutes left, so the
  // present lies inside both.
  season->startTime = at(-3600);
  season->endTime = at(86400);
  CDVoyage::Get()->SetGMVoySeasonRecord(season);
  auto voyage = std::make_shared<UserVoyExpedition>();
  voyage->seasonId = 1;
  voyage->endTime = at(600);
  CDVoyage::Get()->SetVoyExpedition(voyage);
  // Without this state nothing would be pinned, and the checks below would fail for a reason that
  // has nothing to do with the balloon.
  ASSERT_EQ(CDVoyage::Get()->GetCurrentExploreState(), CDExpeditionBase::eExploreState::Exploring);

  auto* ship = static_cast<Obj*>(Add(400, 1, 1, {2, 2}));
  // Set before the record is given, because the pinned place is the ship's position plus this
  // offset, taken at that moment.
  ship->subBalloonTargetPos = {0.5f, 2.0f, 0};
  // Read before any record is set: this is the ordinary place that the later cases must come back
  // to.
  const rt::Vector3 unpinned = ship->BalloonPosition();
  auto first = std::make_shared<BalloonRecord>();
  ship->SetUIBalloonInfo(first);
  const rt::Vector3 pinned = ship->GetPosition() + ship->subBalloonTargetPos;
  EXPECT_EQ(ship->BalloonPosition(), pinned);
  // Makes sure the two places differ; if they were equal, the later comparisons with unpinned
  // would prove nothing.
  EXPECT_FALSE(unpinned == pinned);

  // No voyage out any more: the next record finds its place again.
  CDVoyage::Get()->SetVoyExpedition(nullptr);
  ASSERT_NE(CDVoyage::Get()->GetCurrentExploreState(), CDExpeditionBase::eExploreState::Exploring);
  auto second = std::make_shared<BalloonRecord>();
  ship->SetUIBalloonInfo(second);
  // The place is chosen again each time a record is set, so the earlier pin doesn't outlast the
  // voyage.
  EXPECT_EQ(ship->BalloonPosition(), unpinned);

  // A reward object never pins, whatever the voyage does.
  CDVoyage::Get()->SetVoyExpedition(voyage);
  ASSERT_EQ(CDVoyage::Get()->GetCurrentExploreState(), CDExpeditionBase::eExploreState::Exploring);
  // The voyage is out again and the record is the one that was pinned before, so the type is the
  // only thing that can make the difference.
  ship->m_balloonType = Obj::Type_ObjectWithBalloon::Reward;
  ship->SetUIBalloonInfo(first);
  EXPECT_EQ(ship->BalloonPosition(), unpinned);
}

}  // namespace
}  // namespace field_placement_test
