#include <memory>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode_field.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "engine_harness.h"
#include "../../home_world_fake.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "../../player_fixture.h"
#include "runtime/engine/game_object.h"

namespace player_test {
namespace {

// Item 5 a chair (sells for 55 gold), 6 a lamp (sells for 7), 20 a farm plot, 21 a collect
// spot; field 1 has zone 34 (group 15).
constexpr const char* kTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, SellPriceType, SellPriceValue, PlaceSkinType,"
    " DecoPoint) VALUES (5, 2, 0, 0, 0, 55, 0, 1), (6, 2, 0, 0, 0, 7, 0, 1), (20, 2, 2, 1, 0, 1, 0, 0),"
    " (21, 2, 2, 4, 0, 1, 0, 0), (8008, 2, 0, 0, 0, 0, 0, 0), (4001, 2, 1, 0, 0, 30, 1, 2);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES (34, 1, 15, 100), (35, 1, 16, 10);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);";

std::shared_ptr<UserFieldObject> Obj(int64_t id, int32_t itemId, int32_t x, int64_t parent = 0) {
  auto o = std::make_shared<UserFieldObject>();
  o->id = id;
  o->itemId = itemId;
  o->zoneSeq = 16;
  o->posX = x;
  o->parentId = parent;
  return o;
}

class EditFieldTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kTables);
    user_ = &NewLogin();
    // A chair with a lamp on it, another lamp, a chair to sell, a farm plot, a collect spot.
    UserFieldData d = home_test::OneZoneHome(
        {Obj(1, 5, 1), Obj(2, 6, 1, 1), Obj(3, 6, 3), Obj(4, 5, 4), Obj(5, 20, 5), Obj(6, 21, 6)});
    d.zones->front()->floorSkinItemId = 4001;
    user_->Home->SetByDB(&d, nullptr, false);
    live_ = user_->Home->CurrentField();
    ASSERT_NE(live_, nullptr);
  }
  void TearDown() override {
    FieldWorldSeam().Reset();
    PlayerTest::TearDown();
  }
  std::shared_ptr<CDFieldObject> Live(int64_t id) const { return live_->GetFieldObjectByFieldObjectUniqueKey(id); }
  std::shared_ptr<CDFieldObject> Work(int64_t id) const { return edit_.GetFieldObjectByFieldObjectUniqueKey(id); }
  // Positions, flips and parents of the live field, to see that nothing moved.
  std::vector<std::string> LiveShape() const {
    std::vector<std::string> out;
    for (const auto& [key, o] : live_->FieldObjectDic)
      out.push_back(std::to_string(o->FieldObject_UniqueKey) + "@" + std::to_string(o->baseTileCoord_X) + "," +
                    std::to_string(o->baseTileCoord_Y) + (o->isFlip ? "f" : "") + "^" +
                    std::to_string(o->Parent_UniqueKey));
    return out;
  }

  CDUser* user_ = nullptr;
  std::shared_ptr<CDField> live_;
  CDEditModeField edit_;
};

TEST_F(EditFieldTest, AnEditIsDiffedOnTheCopyAndTheLiveFieldWaitsForTheServer) {
  const auto before = LiveShape();
  edit_.Init(live_, false);
  const int64_t chairKey = Live(1)->FieldObject_ClientKey;
  // Move lamp 3, store chair 1 and place a new chair elsewhere with the lamp moved onto it, sell
  // chair 4, and move the plot and the collect spot.
  Work(3)->baseTileCoord_X = 40;
  edit_.RemoveFieldObject(Work(1));
  auto fresh = edit_.AddFieldObject(5, 0, true, 9, 9);
  Work(2)->Parent_ClientKey = fresh->FieldObject_ClientKey;
  Work(2)->Parent_UniqueKey = 0;
  const int64_t goldBefore = user_->Profile->Gold();
  ASSERT_TRUE(edit_.EditMode_SellFieldObject(Work(4), *user_->Profile));
  EXPECT_EQ(user_->Profile->Gold(), goldBefore + 55);
  Work(5)->baseTileCoord_X = 50;
  Work(6)->baseTileCoord_X = 60;

  FieldObjectDicT added, removed, sold, modified;
  ASSERT_TRUE(edit_.GetEditMode_ModifiedInfo(added, removed, sold, modified));
  EXPECT_EQ(added.Count(), 0);
  EXPECT_EQ(removed.Count(), 0) << "the stored chair became a move";
  ASSERT_EQ(sold.Count(), 1);
  EXPECT_EQ((*sold.Values().begin())->FieldObject_UniqueKey, 4);
  // Moves: the lamp, the chair (its own keys with the new place), the lamp on it, the plot.
  const auto* chair = modified.Find(chairKey);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ((*chair)->FieldObject_UniqueKey, 1);
  EXPECT_EQ((*chair)->baseTileCoord_X, 9);
  EXPECT_TRUE((*chair)->isFlip);
  const auto* lampOn = modified.Find(Live(2)->FieldObject_ClientKey);
  ASSERT_NE(lampOn, nullptr);
  EXPECT_EQ((*lampOn)->Parent_ClientKey, chairKey);
  EXPECT_EQ((*lampOn)->Parent_UniqueKey, 1);
  EXPECT_TRUE(modified.ContainsKey(Live(3)->FieldObject_ClientKey));
  EXPECT_TRUE(modified.ContainsKey(Live(5)->FieldObject_ClientKey));
  EXPECT_FALSE(modified.ContainsKey(Live(6)->FieldObject_ClientKey)) << "collect spots are never sent";
  EXPECT_EQ(modified.Count(), 4);

  // Nothing reached the live field, and a refused edit leaves it so; taking the copy again
  // shows the saved state.
  EXPECT_EQ(LiveShape(), before);
  edit_.Init(live_, true);
  EXPECT_EQ(Work(1)->baseTileCoord_X, 1);
  EXPECT_EQ(Work(4)->FieldObject_UniqueKey, 4);
  FieldObjectDicT a2, r2, s2, m2;
  EXPECT_FALSE(edit_.GetEditMode_ModifiedInfo(a2, r2, s2, m2)) << "nothing to send after the rollback";

  // The server says yes: its change set moves the live objects.
  FieldEditRes res;
  res.fieldSeq = 1;
  res.fieldObjects = std::make_shared<ModifiedInfo<int64_t, UserFieldObject>>();
  res.fieldObjects->updated.emplace();
  for (const auto& [key, object] : modified) {
    auto vo = std::make_shared<UserFieldObject>();
    object->ApplyToVO(*vo);
    (*res.fieldObjects->updated)[vo->id] = vo;
  }
  res.fieldObjects->removed.emplace() = {4};
  user_->UpdateByFieldEdit(res);
  EXPECT_EQ(Live(1)->baseTileCoord_X, 9);
  EXPECT_TRUE(Live(1)->isFlip);
  EXPECT_EQ(Live(1)->FieldObject_ClientKey, chairKey);
  EXPECT_EQ(Live(3)->baseTileCoord_X, 40);
  EXPECT_EQ(Live(4), nullptr);
  EXPECT_EQ(Live(6)->baseTileCoord_X, 6);
}

TEST_F(EditFieldTest, MatchingTakesTheFirstStoredOfTheItemAndNeverAProduce) {
  edit_.Init(live_, false);
  // Store both chairs and the plot, place one new chair and one new plot.
  edit_.RemoveFieldObject(Work(1));
  edit_.RemoveFieldObject(Work(4));
  edit_.RemoveFieldObject(Work(5));
  auto chair = edit_.AddFieldObject(5, 0, false, 2, 2);
  auto plot = edit_.AddFieldObject(20, 0, false, 3, 3);
  FieldObjectDicT added, removed, sold, modified;
  ASSERT_TRUE(edit_.GetEditMode_ModifiedInfo(added, removed, sold, modified));
  EXPECT_TRUE(modified.ContainsKey(Live(1)->FieldObject_ClientKey)) << "the first in the live order";
  EXPECT_TRUE(removed.ContainsKey(Live(4)->FieldObject_ClientKey));
  EXPECT_TRUE(removed.ContainsKey(Live(5)->FieldObject_ClientKey));
  EXPECT_TRUE(added.ContainsKey(plot->FieldObject_ClientKey));
  EXPECT_FALSE(added.ContainsKey(chair->FieldObject_ClientKey));
  EXPECT_EQ(Live(1)->baseTileCoord_X, 1) << "the live chair waits for the server";
}

TEST_F(EditFieldTest, SalesAddTheUpgradeBonusAndSkinsMoveOnTheCopyOnly) {
  struct Case {
    int32_t itemId;
    int64_t gold;
  } cases[] = {{5, 55}, {2 * 100000000 + 5, 66}, {100000000, 0}};
  for (const Case& c : cases) {
    edit_.Init(live_, false);
    auto object = edit_.AddFieldObject(c.itemId, 0, false, 0, 0);
    const int64_t before = user_->Profile->Gold();
    EXPECT_EQ(edit_.EditMode_SellFieldObject(object, *user_->Profile), c.gold > 0) << c.itemId;
    EXPECT_EQ(user_->Profile->Gold() - before, c.gold) << c.itemId;
  }
  // Skins: the live field's registered skins stay when the copy's floor skin is sold.
  live_->UpdateZoneData();
  live_->AddSkinItemToSkinDic(live_->GetZone(34, false)->Skin_Floor);
  ASSERT_EQ(live_->SkinObjectDic.Count(), 1);
  edit_.Init(live_, false);
  EXPECT_FALSE(edit_.GetEditMode_SkinItem_ModifiedInfo());
  std::shared_ptr<CDSkinItem> floor;
  ASSERT_TRUE(edit_.GetSkinItem(16, 1, floor));
  const int64_t before = user_->Profile->Gold();
  ASSERT_TRUE(edit_.EditMode_SellSkinItem(floor, *user_->Profile));
  EXPECT_EQ(user_->Profile->Gold() - before, 30);
  EXPECT_EQ(edit_.SkinObjectDic.Count(), 0);
  EXPECT_EQ(live_->SkinObjectDic.Count(), 1);
  EXPECT_EQ(live_->GetZone(34, false)->Skin_Floor->Item_ID(), 4001);
  EXPECT_TRUE(edit_.GetEditMode_SkinItem_ModifiedInfo());
  EXPECT_TRUE(edit_.RollBackToOriginZoneDic());
  EXPECT_EQ(edit_.SkinObjectDic.Count(), 1);
}

TEST_F(EditFieldTest, MovingObjectsAreReadWhereTheyStandWhileTheyLive) {
  testing_support::EngineHarness h;
  auto world = std::make_shared<home_test::FakeWorld>();
  FieldWorldSeam().Install(world);
  rt::GameObject* walker = rt::GameObject::Create("walker");
  world->furnitures.push_back({rt::Ref<rt::Object>(walker), eQmFieldObjectKind::Produce_Dynamic, 5});
  world->now[walker] = {12, 13, true};
  edit_.Init(live_, false);
  EXPECT_EQ(Work(5)->baseTileCoord_X, 12);
  EXPECT_TRUE(Work(5)->isFlip);
  world->now[walker] = {20, 21, false};
  edit_.Init(live_, true);  // a rollback puts it back where editing began
  EXPECT_EQ(Work(5)->baseTileCoord_X, 12);
  EXPECT_EQ(world->now[walker].x, 12);
  // Once its field is gone the handle reads as none and the stored tile is used.
  rt::Object::Destroy(walker);
  h.Step(1);
  edit_.Init(live_, false);
  EXPECT_EQ(Work(5)->baseTileCoord_X, 5);
}

}  // namespace
}  // namespace player_test
