// Where an item put down in the edit mode is proposed: beside the copies placed last (the row
// continuation, the four sides, the parent's tile, wall neighbours, the last fallback) or by the
// camera search; and the area, wall and room rules beside it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "../../home_world_fake.h"
#include "../../player_fixture.h"
#include "../../gamedata_support.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_util_placement.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

using namespace Quenmar::GameData;
using K = eQmFieldAreaKind;

// Plain pairs let gtest compare whole lists of tiles and print them readably when they differ.
std::vector<std::pair<int, int>> Pairs(const std::vector<TileCoord>& tiles) {
  std::vector<std::pair<int, int>> out;
  for (const TileCoord& t : tiles) out.push_back({t.x, t.y});
  return out;
}

// The object being placed: free tiles are the only ones it may move to; every question is kept.
struct FakePlacing : IQmPlacementSearchObject {
  std::shared_ptr<CDFieldObject> record;
  std::set<std::pair<int, int>> free;
  std::vector<TileCoord> asked;
  std::vector<bool> flips;
  std::vector<TileCoord> nearStarts;
  // Empty means that the ring search finds no tile.
  std::optional<TileCoord> nearAnswer;
  int32_t nearMaxSide = 0;

  const CDFieldObject* ContextData() const override { return record.get(); }
  void SetIsFlip(bool flip) override { flips.push_back(flip); }
  // The question is recorded before it is answered, so asked holds refused tiles as well and shows
  // the exact order of the search.
  bool CheckFieldObjectMove(TileCoord tile, bool includeInActive) override {
    EXPECT_FALSE(includeInActive);
    asked.push_back(tile);
    return free.count({tile.x, tile.y}) > 0;
  }
  // When there is no answer, result is left untouched, so the tile a test then sees comes from the
  // search's own fallback.
  bool GetNearPlacementTileCoord(TileCoord start, int32_t maxSide, TileCoord& result) override {
    nearStarts.push_back(start);
    nearMaxSide = maxSide;
    if (!nearAnswer) return false;
    result = *nearAnswer;
    return true;
  }
};

struct FakeField : IQmPlacementSearchField {
  // Keyed by the client key of the record. The pointers are not owned; the fixture's objects_ list
  // destroys them.
  std::map<int64_t, QmFieldObject*> placed;
  rt::Vector3 camera;
  // Null stands for a record whose object is not on the field, a case the search has to survive.
  QmFieldObject* GetFurnitureByClientKey(int64_t key) override {
    auto it = placed.find(key);
    return it == placed.end() ? nullptr : it->second;
  }
  rt::Vector3 CameraPosition() override { return camera; }
};

// Item 5 a chair, 6 a wall lamp, 9 a farm plot, 12 a beach parasol (no floor row of its own).
constexpr const char* kItems =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceLocate, FarmType, FloorType, IsFloor, IsBeach) VALUES"
    " (5, 2, 0, 0, 0, 0, 1, 0), (6, 2, 0, 1, 0, 0, 0, 0), (9, 2, 2, 0, 1, 0, 0, 0), (12, 2, 0, 0, 0, 2, 0, 1);";

// A 30 x 30 field from (0, 0) with the item rows loaded and the search's registry faked.
class PlacementSearchTest : public ::testing::Test {
 protected:
  // The root stays inactive here: each test activates it itself, after adding any areas it needs.
  // The 900 tiles match the 30 x 30 size. The held object has key 100 and is item 5 unless a test
  // changes it.
  void SetUp() override {
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_ItemData::TableInfo()), kItems});
    root_ = rt::GameObject::Create("Field");
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealStartCoord = {0, 0};
    mgr_->RealEndCoord = {30, 30};
    mgr_->TileInfos.resize(900);
    field_ = std::make_shared<FakeField>();
    PlacementSearchFieldSeam().Install(field_);
    placing_.record = std::make_shared<CDFieldObject>(100, 0);
    placing_.record->Item_ID = 5;
  }
  void TearDown() override {
    for (rt::GameObject* go : objects_) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(root_);
    DBC_ItemData::Clear();
    gamedata_test::ResetFramework();
  }

  // Areas are hung under the field's root, and the tests add them before they activate it.
  void AddArea(K kind, TileCoord start, TileCoord end) {
    auto* go = rt::GameObject::Create("Area");
    go->GetTransform()->SetParent(root_->GetTransform());
    go->AddComponent<QmFieldArea>()->Info.Init(kind, start, end);
  }
  // A record of the item on the edited field; time orders the copies (larger is newer).
  std::shared_ptr<CDFieldObject> AddCopy(int64_t key, int64_t time, TileCoord tile, bool flip, int32_t item = 5) {
    auto copy = std::make_shared<CDFieldObject>(key, time);
    copy->Item_ID = item;
    copy->baseTileCoord_X = tile.x;
    copy->baseTileCoord_Y = tile.y;
    copy->isFlip = flip;
    // The copies are added in the order of the calls, and the tests for equal times rely on that
    // order. Keys must differ within one case.
    cdField_.FieldObjectDic.Add(key, copy);
    return copy;
  }
  // Makes the object half of a copy; AddCopy makes the record half. A key of 0 leaves the object
  // out of the registry, which suits a parent such as a table that is no copy itself.
  QmFieldObject* Place(int64_t key, TileCoord tile, bool flip, eQmFieldObjectKind kind, int32_t width,
                       int32_t height = 1) {
    auto* go = rt::GameObject::Create("Placed");
    objects_.push_back(go);
    auto* o = go->AddComponent<QmFieldObject>();
    o->ObjectKind = kind;
    o->PlaceWidth = width;
    o->PlaceHeight = height;
    o->SetIsFlip(flip);
    o->SetMyCoord(tile);
    // The area is derived from the kind, size, flip and coordinate, so this has to come after all
    // of them.
    o->CalculateAreaInfo();
    if (key != 0) field_->placed[key] = o;
    return o;
  }
  // A flipped floor object of 2 x 1 covers two tiles along x.
  QmFieldObject* PlaceCopy(int64_t key, int64_t time, TileCoord tile, bool flip = true) {
    // Record and object share one key, because the search goes from the newest record to its
    // placed object through GetFurnitureByClientKey.
    AddCopy(key, time, tile, flip);
    return Place(key, tile, flip, eQmFieldObjectKind::Furniture_Floor, 2);
  }
  // near goes in as well as out: some paths set or clear it and others leave it alone, so the
  // value a test starts with matters.
  TileCoord Find(bool isFirstSetting, bool& near) {
    return QmUtil::FindObjectPlacementTileCoord(cdField_, placing_, isFirstSetting, near);
  }
  // The centre offset puts the camera in the middle of the tile rather than on its edge, so it
  // maps back to the same tile.
  rt::Vector3 WorldOf(TileCoord t) {
    return mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Original) + mgr_->TileCenterDir();
  }

  testing_support::EngineHarness harness_;
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  std::vector<rt::GameObject*> objects_;
  std::shared_ptr<FakeField> field_;
  FakePlacing placing_;
  CDField cdField_;
};

TEST_F(PlacementSearchTest, ARowOfCopiesGrowsAwayFromTheSecondCopyThenTriesTheFourSidesInOrder) {
  root_->SetActive(true);
  struct Case {
    const char* name;
    std::set<std::pair<int, int>> free;
    std::pair<int, int> result;
    bool near;
    std::vector<std::pair<int, int>> asked;
  };
  // Newest at (4, 6), second at (2, 6): footprint 2 x 1, so the row goes on at (6, 6).
  const std::vector<std::pair<int, int>> allAsked = {{6, 6}, {4, 5}, {2, 6}, {4, 7}, {6, 6}};
  // From (4, 6) with a 2 x 1 footprint the four sides are (4, 5), (2, 6), (4, 7) and (6, 6): one
  // step along y, two along x. In the blocked case (6, 6) is asked twice, first as the row's next
  // tile and again as the fourth side. The last fallback is then (3, 5), one tile back on both
  // axes, with the flag cleared.
  const Case cases[] = {
      {"row continues", {{6, 6}}, {6, 6}, true, {{6, 6}}},
      {"third side", {{4, 7}}, {4, 7}, true, {{6, 6}, {4, 5}, {2, 6}, {4, 7}}},
      {"all blocked", {}, {3, 5}, false, allAsked},
  };
  PlaceCopy(1, 10, {2, 6});
  PlaceCopy(2, 20, {4, 6});
  for (const Case& c : cases) {
    placing_.free = c.free;
    placing_.asked.clear();
    // Starting from the opposite of the expected value proves that the search writes the flag in
    // each case.
    bool near = !c.near;
    const TileCoord got = Find(false, near);
    EXPECT_EQ(std::make_pair(got.x, got.y), c.result) << c.name;
    EXPECT_EQ(near, c.near) << c.name;
    EXPECT_EQ(Pairs(placing_.asked), c.asked) << c.name;
  }
  // One entry for each of the three Find calls: the flip is set once per search, not once per tile
  // tried.
  EXPECT_EQ(placing_.flips, (std::vector<bool>{true, true, true})) << "a series takes the newest copy's flip";
}

// The newest copy and the second one are those a stable newest-first sort of the copies puts
// first: among copies placed at the same time the one listed first wins. Copies of other items
// and the held object's own record do not count.
TEST_F(PlacementSearchTest, TheNewestAndSecondCopiesAreTheFirstTwoOfAStableNewestFirstOrder) {
  root_->SetActive(true);
  struct Copy {
    int64_t key, time;
    std::pair<int, int> tile;
    int32_t item;
  };
  struct Case {
    const char* name;
    std::vector<Copy> copies;
    std::pair<int, int> result;  // the row goes on beside the newest, away from the second
  };
  // In the first tie (4, 6) has to be the newest and (6, 6) the second, so the row goes on at 4 -
  // 2 = 2. Taken the other way round, it would go from (6, 6) to (8, 6). In the second tie (2, 6)
  // must win as the second copy, which sends the row to (6, 6); with the copy at (6, 6) it would
  // go to (2, 6).
  const Case cases[] = {
      {"newest listed last", {{1, 10, {2, 6}, 5}, {2, 20, {4, 6}, 5}}, {6, 6}},
      {"newest listed first", {{2, 20, {4, 6}, 5}, {1, 10, {2, 6}, 5}}, {6, 6}},
      {"a tie: the first listed is the newest",
       {{3, 20, {4, 6}, 5}, {4, 20, {6, 6}, 5}, {5, 10, {8, 6}, 5}}, {2, 6}},
      {"a tie for second: the first listed of them",
       {{6, 30, {4, 6}, 5}, {7, 20, {2, 6}, 5}, {8, 20, {6, 6}, 5}}, {6, 6}},
      {"a newer copy of another item and the own record are left out",
       {{9, 10, {2, 6}, 5}, {10, 20, {4, 6}, 5}, {11, 90, {8, 8}, 6}, {100, 80, {8, 6}, 5}}, {6, 6}},
  };
  for (const Case& c : cases) {
    cdField_.FieldObjectDic.Clear();
    field_->placed.clear();
    for (const Copy& copy : c.copies) {
      AddCopy(copy.key, copy.time, {copy.tile.first, copy.tile.second}, true, copy.item);
      // Key 100 is the held object's own record, so it gets no placed object.
      if (copy.key != 100) Place(copy.key, {copy.tile.first, copy.tile.second}, true, eQmFieldObjectKind::Furniture_Floor, 2);
    }
    // The possible row ends are all free, so a wrong choice of copies shows up as a wrong result
    // instead of being hidden by a blocked tile.
    placing_.free = {{2, 6}, {6, 6}, {8, 6}};
    placing_.asked.clear();
    bool near = false;
    const TileCoord got = Find(false, near);
    EXPECT_EQ(std::make_pair(got.x, got.y), c.result) << c.name;
  }
}

TEST_F(PlacementSearchTest, CopiesNotSideBySideOrOfAnotherFlipGoStraightToTheFourSides) {
  root_->SetActive(true);
  struct Case {
    const char* name;
    TileCoord second;
    bool secondFlip;
  };
  // The newest copy covers x 4 and 5 in row 6. A flipped copy at (1, 6) ends at x = 2 and leaves x
  // = 3 empty, an unflipped one at (2, 6) runs along y, and one at (2, 5) lies in another row.
  // None of them forms a row with the newest.
  for (const Case& c : {Case{"a gap between them", {1, 6}, true}, Case{"another flip", {2, 6}, false},
                        Case{"diagonal", {2, 5}, true}}) {
    cdField_.FieldObjectDic.Clear();
    field_->placed.clear();
    PlaceCopy(1, 10, c.second, c.secondFlip);
    PlaceCopy(2, 20, {4, 6});
    placing_.asked.clear();
    placing_.free = {{2, 6}};
    bool near = false;
    const TileCoord got = Find(false, near);
    EXPECT_EQ(got, TileCoord(2, 6)) << c.name;
    EXPECT_TRUE(near) << c.name;
    // A row continuation would have asked (6, 6) first. The list begins with the side at (4, 5),
    // so that step was skipped.
    EXPECT_EQ(Pairs(placing_.asked), (std::vector<std::pair<int, int>>{{4, 5}, {2, 6}})) << c.name;
  }
}

TEST_F(PlacementSearchTest, ACopyOnAParentOrAWallIsFollowedWithoutTheNearFlag) {
  root_->SetActive(true);
  // On a flipped table at (8, 8): the new copy goes onto the table, its flip inverted.
  QmFieldObject* table = Place(0, {8, 8}, true, eQmFieldObjectKind::Furniture_Floor, 2, 2);
  AddCopy(1, 10, {8, 8}, false);
  Place(1, {8, 8}, false, eQmFieldObjectKind::Furniture_Floor, 1)->SetPutonParent(table);
  // Set beforehand, so the search has to clear the flag itself.
  bool near = true;
  EXPECT_EQ(Find(false, near), TileCoord(8, 8));
  EXPECT_FALSE(near);
  EXPECT_EQ(placing_.flips, (std::vector<bool>{true}));
  // The parent's tile is proposed without asking whether the object may move there.
  EXPECT_TRUE(placing_.asked.empty());

  struct Case {
    bool flip;
    TileCoord result;
  };
  // The neighbour lies along the wall: an unflipped lamp on the left wall goes from (10, 4) to
  // (10, 3), a flipped one on the right wall to (9, 4). No tile is marked free in this test, so
  // neither result depends on a move check that passed.
  for (const Case& c : {Case{false, {10, 3}}, Case{true, {9, 4}}}) {
    cdField_.FieldObjectDic.Clear();
    field_->placed.clear();
    AddCopy(2, 20, {10, 4}, c.flip, 6);
    QmFieldObject* lamp = Place(2, {10, 4}, c.flip, eQmFieldObjectKind::Furniture_Wall, 1);
    ASSERT_EQ(lamp->AreaInfo.WallKind(), c.flip ? TileCoord::eWallKind::Right : TileCoord::eWallKind::Left);
    // The held item must be the lamp's, since only copies of the same item count.
    placing_.record->Item_ID = 6;
    near = true;
    EXPECT_EQ(Find(false, near), c.result) << c.flip;
    EXPECT_FALSE(near) << c.flip;
  }
}

TEST_F(PlacementSearchTest, TheCameraSearchStartsAtTheNearestAreaOfTheItemsKindAndKeepsTheNearFlag) {
  AddArea(K::Floor, {20, 20}, {24, 24});
  AddArea(K::Floor, {2, 2}, {6, 6});
  AddArea(K::Wall, {0, 0}, {12, 2});
  root_->SetActive(true);
  // From (9, 9) the floor area around (4, 4) is nearer than the one around (22, 22). The wall
  // area's middle is (6, 1).
  field_->camera = WorldOf({9, 9});
  struct Case {
    const char* name;
    int32_t item;
    bool firstSetting;
    bool withCopy;
    std::optional<TileCoord> nearAnswer;
    TileCoord start, result;
  };
  // The start is the middle tile of the chosen area, and it is also the result when the ring
  // search finds nothing. Item 12 needs a beach floor, which this field does not have, so its
  // search starts at the camera's own tile.
  const Case cases[] = {
      {"first of a series", 5, true, true, TileCoord{3, 3}, {4, 4}, {3, 3}},
      {"no earlier copy", 5, false, false, TileCoord{3, 3}, {4, 4}, {3, 3}},
      {"nothing fits within the rings", 5, true, false, std::nullopt, {4, 4}, {4, 4}},
      {"a wall item looks at the walls", 6, true, false, std::nullopt, {6, 1}, {6, 1}},
      {"no area of its kind: the camera's tile", 12, true, false, std::nullopt, {9, 9}, {9, 9}},
  };
  for (const Case& c : cases) {
    cdField_.FieldObjectDic.Clear();
    field_->placed.clear();
    // The copy at (15, 15) must have no effect, because the first of a series ignores earlier
    // copies.
    if (c.withCopy) PlaceCopy(1, 10, {15, 15});
    placing_.record->Item_ID = c.item;
    placing_.nearAnswer = c.nearAnswer;
    placing_.nearStarts.clear();
    // Both starting values are tried, since only the pair shows that the flag is left as it was
    // rather than set to a fixed value.
    for (const bool before : {false, true}) {
      bool near = before;
      EXPECT_EQ(Find(c.firstSetting, near), c.result) << c.name;
      EXPECT_EQ(near, before) << c.name;
    }
    // Two equal starts, one for each value of the flag.
    EXPECT_EQ(Pairs(placing_.nearStarts), Pairs({c.start, c.start})) << c.name;
    EXPECT_EQ(placing_.nearMaxSide, 70) << c.name;
    // This path relies on GetNearPlacementTileCoord alone and never asks CheckFieldObjectMove.
    EXPECT_TRUE(placing_.asked.empty()) << c.name;
  }
}

TEST_F(PlacementSearchTest, AFarmFollowsItsCopiesEvenFirstAndACopyWithoutAPlacedObjectFallsToTheCamera) {
  AddArea(K::Floor, {2, 2}, {6, 6});
  root_->SetActive(true);
  placing_.record->Item_ID = 9;
  AddCopy(1, 10, {12, 12}, false, 9);
  Place(1, {12, 12}, false, eQmFieldObjectKind::Produce_Static, 1);
  placing_.free = {{12, 11}};
  bool near = false;
  // Although this is the first of a series, the farm item follows its copy: from (12, 12) with a 1
  // x 1 footprint the first side is (12, 11).
  EXPECT_EQ(Find(true, near), TileCoord(12, 11));
  EXPECT_TRUE(near);
  EXPECT_TRUE(placing_.flips.empty()) << "the first of a series keeps its own flip";

  // The newest copy is only a record: the camera search, with the near flag set on the way.
  AddCopy(2, 20, {20, 20}, true, 9);
  placing_.nearAnswer = TileCoord{5, 5};
  near = false;
  EXPECT_EQ(Find(true, near), TileCoord(5, 5));
  EXPECT_TRUE(near);
  // A single start: the first Find above was settled by the copy and did not reach the ring
  // search.
  EXPECT_EQ(Pairs(placing_.nearStarts), Pairs({{4, 4}}));
}

TEST(PlacementRules, FootprintEndsAndWallStrips) {
  struct Case {
    const char* name;
    bool areaWall;
    TileCoord areaStart, areaEnd;
    bool objectWall, flip;
    TileCoord start;
    int32_t w, h;
    bool inside;
  };
  // The end tile counts as inside: 3 x 1 from (3, 3) ends at (3, 5) and fits, from (3, 4) it ends
  // at (3, 6) and does not. Flipped, the width runs along x, so (3, 3) ends at (5, 3), past x = 3.
  // On the left wall's row 0 a start needs x < 3 and an end x <= 3: from (1, 0) a width of 2 ends
  // at 3 and fits, a width of 3 ends at 4.
  const Case cases[] = {
      // floor, not flipped: end (sx + h - 1, sy + w - 1)
      {"floor 3x1 along y fits", false, {0, 0}, {3, 5}, false, false, {3, 3}, 3, 1, true},
      {"floor 3x1 along y leaves", false, {0, 0}, {3, 5}, false, false, {3, 4}, 3, 1, false},
      {"floor flipped 3x1 along x leaves", false, {0, 0}, {3, 5}, false, true, {3, 3}, 3, 1, false},
      {"floor flipped 3x1 along x fits", false, {0, 0}, {3, 5}, false, true, {1, 5}, 3, 1, true},
      {"start outside", false, {0, 0}, {3, 5}, false, false, {-1, 0}, 1, 1, false},
      // left wall (0,0)-(5,2): end (sx + w + h - 1, sy + h - 1)
      {"left wall 2 wide", true, {0, 0}, {5, 2}, true, false, {0, 0}, 2, 1, true},
      {"left wall end one past the start's limit", true, {0, 0}, {5, 2}, true, false, {1, 0}, 2, 1, true},
      {"left wall too wide", true, {0, 0}, {5, 2}, true, false, {1, 0}, 3, 1, false},
      {"left wall start past its limit", true, {0, 0}, {5, 2}, true, false, {3, 0}, 1, 1, false},
      // right wall (0,0)-(2,5): a flipped object ends at (sx + h - 1, sy + w + h - 1)
      {"right wall flipped", true, {0, 0}, {2, 5}, true, true, {0, 0}, 3, 1, true},
      {"right wall flipped too wide", true, {0, 0}, {2, 5}, true, true, {0, 0}, 4, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUtil::CheckInArea(c.areaWall, c.areaStart.x, c.areaStart.y, c.areaEnd.x, c.areaEnd.y, c.objectWall,
                                  c.flip, c.start.x, c.start.y, c.w, c.h),
              c.inside)
        << c.name;

  // Row y = 1 of the left wall (0,0)-(5,2): a start tile 1 <= x < 4, an end tile 1 <= x <= 4.
  for (int x = -1; x <= 6; ++x) {
    EXPECT_EQ(QmUtil::CheckInWall(true, 0, 0, 5, 2, x, 1, false), x >= 1 && x < 4) << x;
    EXPECT_EQ(QmUtil::CheckInWall(true, 0, 0, 5, 2, x, 1, true), x >= 1 && x <= 4) << x;
  }
  // The right wall mirrors it by column.
  for (int y = -1; y <= 6; ++y) {
    EXPECT_EQ(QmUtil::CheckInWall(false, 0, 0, 2, 5, 1, y, false), y >= 1 && y < 4) << y;
    EXPECT_EQ(QmUtil::CheckInWall(false, 0, 0, 2, 5, 1, y, true), y >= 1 && y <= 4) << y;
  }
  // The strip shifts by one tile per row, so x = 3 would suit a row 3. Only the limit of y <= 2
  // rejects it.
  EXPECT_FALSE(QmUtil::CheckInWall(true, 0, 0, 5, 2, 3, 3, true)) << "rows beyond the strip";
}

TEST(PlacementRules, TheAreaKindAnItemNeeds) {
  using IT = Ref_ItemType;
  using PT = Type_ItemPlaceType;
  using PL = Type_ItemPlaceLocateType;
  struct Case {
    const char* name;
    IT type;
    PT place;
    PL locate;
    int32_t floorType;
    bool isFloor, beach, fishery;
    // Empty means that the function returns false.
    std::optional<K> kind;
  };
  const IT placeItem = IT::PLACEITEM;
  // The order of the rules shows in the rows with several flags set. A wall item gets Wall
  // whatever its floor flags say, and floor type 0 gives Floor even with beach and fishery set.
  // With another floor type, a floor row of its own comes before beach, and beach before fishery.
  const Case cases[] = {
      {"furniture on floors", placeItem, PT::FUNITURETYPE, PL::FLOORTYPE, 0, false, true, true, K::Floor},
      {"produce on walls", placeItem, PT::PRODUCETYPE, PL::WALLTYPE, 2, false, true, false, K::Wall},
      {"a floor row of its own", placeItem, PT::FUNITURETYPE, PL::FLOORTYPE, 2, true, true, false, K::Floor},
      {"beach", placeItem, PT::FUNITURETYPE, PL::FLOORTYPE, 2, false, true, true, K::BeachFloor},
      {"fishery", placeItem, PT::FUNITURETYPE, PL::FLOORTYPE, 2, false, false, true, K::Fishery},
      {"region", placeItem, PT::PRODUCETYPE, PL::FLOORTYPE, 1, false, false, false, K::RegionFloor},
      {"a skin", placeItem, PT::SKINTYPE, PL::FLOORTYPE, 0, true, false, false, std::nullopt},
      {"not a place item", static_cast<IT>(1), PT::FUNITURETYPE, PL::FLOORTYPE, 0, true, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    DBC_ItemData row;
    row.ItemType = c.type;
    row.PlaceType = c.place;
    row.PlaceLocate = c.locate;
    row.FloorType = static_cast<Type_ItemFloorType>(c.floorType);
    row.SetIsFloor(c.isFloor);
    row.SetIsBeach(c.beach);
    row.SetIsFishery(c.fishery);
    // Stair is expected by no successful case, so finding it afterwards proves that a refused item
    // leaves the output untouched.
    K kind = K::Stair;
    EXPECT_EQ(QmUtil::GetPlaceableAreaKind(&row, kind), c.kind.has_value()) << c.name;
    EXPECT_EQ(kind, c.kind.value_or(K::Stair)) << c.name;
  }
  K kind = K::Stair;
  // A null row is refused like an unsuitable item, again without touching the output.
  EXPECT_FALSE(QmUtil::GetPlaceableAreaKind(nullptr, kind));
  EXPECT_EQ(kind, K::Stair);
}

}  // namespace

namespace player_test {
namespace {

// Room field 2 has zones of groups 15 and 16; room field 3 none. The home field holds group 15
// (zone 34) and group 16 (zone 35). Item 5 a floor chair, 7 a cake, 12 a table off the floor.
constexpr const char* kRoomTables =
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceLocate, IsFloor, Eatable) VALUES"
    " (5, 2, 0, 0, 1, 0), (7, 2, 0, 0, 1, 1), (8, 2, 1, 0, 1, 0), (9, 2, 2, 0, 1, 0), (12, 2, 0, 0, 0, 0);"
    "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99), (2, 2, 0), (3, 2, 0);"
    "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (34, 1, 15), (35, 1, 16), (40, 2, 15), (41, 2, 16);";

class RoomPlacementTest : public PlayerTest {};

TEST_F(RoomPlacementTest, ARoomIsOfferedOnlyWhenEveryZoneGroupIsOpenAtHome) {
  OpenTables(kRoomTables);
  // Room 3 has no zones and would pass on that ground alone. These two refusals therefore come
  // from the missing player and then the missing home field.
  EXPECT_FALSE(QmUtil::IsOpenRoomFieldZone(3)) << "no player";
  CDUser& user = NewLogin();
  EXPECT_FALSE(QmUtil::IsOpenRoomFieldZone(3)) << "no home field";
  UserFieldData d = home_test::OneZoneHome({});
  d.zones->front()->zoneId = 34;
  // The second zone starts as a copy of the first and needs its own sequence, group and id to be
  // found separately as group 16.
  auto second = std::make_shared<UserZone>(*d.zones->front());
  second->zoneSeq = 17;
  second->zoneGroupId = 16;
  second->zoneId = 35;
  d.zones->push_back(second);
  user.Home->SetByDB(&d, nullptr, false);
  std::shared_ptr<CDField> home = user.Home->GetFieldByFieldID(CDHome::DovrelFieldID);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->GetZoneByGroupID(15), nullptr);
  ASSERT_NE(home->GetZoneByGroupID(16), nullptr);
  // Having no zone groups, room 3 has nothing left to wait for once the home field exists.
  EXPECT_TRUE(QmUtil::IsOpenRoomFieldZone(3)) << "a room without zones";
  home->GetZoneByGroupID(15)->ZoneState = eQmZoneState::Opened;
  // Group 15 is open but group 16 is still being built, and that one group is enough to refuse
  // room 2.
  home->GetZoneByGroupID(16)->ZoneState = eQmZoneState::Build;
  EXPECT_FALSE(QmUtil::IsOpenRoomFieldZone(2));
  home->GetZoneByGroupID(16)->ZoneState = eQmZoneState::Opened;
  EXPECT_TRUE(QmUtil::IsOpenRoomFieldZone(2));
}

TEST_F(RoomPlacementTest, OnlyFloorFurnitureAndSkinsThatAreNotFoodStandInARoom) {
  OpenTables(kRoomTables);
  // Item 7 fails because it can be eaten, 9 because of its place type and 12 because it is not for
  // floors. Item 404 has no row in the table and is refused as well.
  for (const auto& [item, possible] : std::vector<std::pair<int32_t, bool>>{
           {5, true}, {7, false}, {8, true}, {9, false}, {12, false}, {404, false}})
    EXPECT_EQ(QmUtil::IsPossiblePlaceInRoom(item), possible) << item;
}

}  // namespace
}  // namespace player_test
