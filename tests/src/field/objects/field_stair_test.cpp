// Stairs draw the character bodies on them between their own pictures and what follows, in
// depth-sort order; which bodies count as on the stair; and the placement animation names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field/objects/qm_field_stair.h"
#include "field/objects/qm_placement_anim_info.h"
#include "field/objects/qm_trigger_relays.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/renderer.h"

namespace {

// A character body on tiles: it records the order it was given and uses one.
class Body : public QmFieldDepthChecker {
 public:
  // Set directly by MakeBody: the overrides below answer from this area alone, so a test decides
  // which tiles the body covers without placing it in a real field.
  QmFieldAreaInfo area;
  bool character = true;
  // Stays -1 until a sort reaches the body, so a body that was skipped can be told from one that
  // got an order.
  int order = -1;
  bool IsCharacterBody() const override { return character; }
  const QmFieldAreaInfo* GetMyAreaInfo() const override { return &area; }
  TileCoord GetFirstTileCoordinate() const override { return area.StartCoord; }
  TileCoord GetLastTileCoordinate() const override { return area.EndCoord; }
  // Stores the order it was handed, then moves the shared counter on by one: given 101, the body
  // keeps 101 and the next drawable gets 102.
  void SetSpriteDepth(const std::string&, int32_t& depth) override { order = depth++; }
};

class FieldStairTest : public ::testing::Test {
 protected:
  // Only root objects are listed in made_; the picture and other children go with their parents
  // and must not be destroyed a second time.
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  // A 2 x 3 stair at (0, 0) with one picture of its own.
  QmFieldStair* Stair() {
    auto* go = rt::GameObject::Create("Stair");
    made_.push_back(go);
    // Inactive until the picture and the size are set, so that the stair wakes with its setup
    // complete.
    go->SetActive(false);
    auto* picture = rt::GameObject::Create("Steps");
    picture->GetTransform()->SetParent(go->GetTransform(), false);
    renderer_ = picture->AddComponent<rt::SpriteRenderer>();
    auto* stair = go->AddComponent<QmFieldStair>();
    stair->MyDrawObject = picture;
    // The width runs along the second coordinate and the height along the first: with 3 and 2 the
    // tile {1, 2} is on the stair and {2, 2} is beyond it.
    stair->PlaceWidth = 3;
    stair->PlaceHeight = 2;
    go->SetActive(true);
    stair->CalculateAreaInfo();
    return stair;
  }
  Body* MakeBody(TileCoord start, TileCoord end) {
    auto* go = rt::GameObject::Create("Body");
    made_.push_back(go);
    auto* body = go->AddComponent<Body>();
    body->area.Init(eQmFieldAreaKind::Floor, start, end);
    body->SetMyCoord(start);
    return body;
  }

  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
  // Points at the picture of the stair made last by Stair(); the picture's object owns it.
  rt::SpriteRenderer* renderer_ = nullptr;
};

TEST_F(FieldStairTest, BodiesAreDrawnAfterTheStairInDepthOrderAndTheGapFollows) {
  QmFieldStair* stair = Stair();
  int32_t depth = 100;
  stair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(renderer_->SortingOrder(), 100);
  // The picture takes 100, the empty stair still uses 101, and the gap is added to 102.
  EXPECT_EQ(depth, 100 + 1 + 1 + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP) << "an empty stair still takes one order";

  Body* front = MakeBody({0, 0}, {0, 0});
  Body* back = MakeBody({1, 1}, {1, 1});
  stair->RegisterObjectChar(front);
  // No second SetSpriteDepth call is made here: registering alone sorts the body, from the depth
  // the stair was last given.
  EXPECT_EQ(front->order, 101) << "a new body is sorted at once";
  stair->RegisterObjectChar(back);
  stair->RegisterObjectChar(back);
  EXPECT_EQ(stair->OnOverCharList().size(), 2u) << "registered once";
  depth = 200;
  stair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(renderer_->SortingOrder(), 200);
  // The picture has 200, the body at (1, 1) gets 201 and the one at (0, 0) gets 202, although the
  // front body was registered first.
  EXPECT_EQ(back->order, 201) << "the body further back is drawn first";
  EXPECT_EQ(front->order, 202);
  // The counter after the last body and before the gap is added.
  EXPECT_EQ(stair->MyLastSortingOrder, 203);
  EXPECT_EQ(depth, 203 + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP);

  stair->UnRegisterObjectChar(back);
  EXPECT_EQ(stair->OnOverCharList().size(), 1u);
}

TEST_F(FieldStairTest, OnlyACharacterBodyWhollyOnTheStairIsOverIt) {
  QmFieldStair* stair = Stair();
  ASSERT_EQ(stair->AreaInfo.MyTileCoords.size(), 6u);
  struct Case {
    const char* name;
    TileCoord start, end;
    bool character;
    bool over;
  };
  // The third case starts on the stair and ends off it, which shows that one shared tile is not
  // enough.
  const Case cases[] = {
      {"one tile on it", {1, 2}, {1, 2}, true, true},
      {"two tiles on it", {0, 0}, {1, 0}, true, true},
      {"reaching beyond", {1, 2}, {2, 2}, true, false},
      {"not a character", {0, 0}, {0, 0}, false, false},
  };
  for (const Case& c : cases) {
    // The question is put to the stair directly; the body is never registered, so earlier cases
    // don't affect later ones.
    Body* body = MakeBody(c.start, c.end);
    body->character = c.character;
    EXPECT_EQ(stair->IsOverTileCoord(body), c.over) << c.name;
  }
  EXPECT_FALSE(stair->IsOverTileCoord(nullptr));
  EXPECT_EQ(stair->PlaceOption(), 0) << "the running game places nothing by a stair";
}

TEST_F(FieldStairTest, EveryColliderUnderTheStairRelaysToItOnce) {
  auto* go = rt::GameObject::Create("Stair");
  made_.push_back(go);
  // The whole tree has to exist before the stair wakes, because the relays are handed out to the
  // nodes found at that time.
  go->SetActive(false);
  go->AddComponent<rt::BoxCollider>();
  auto* rail = rt::GameObject::Create("Rail");
  rail->GetTransform()->SetParent(go->GetTransform(), false);
  rail->AddComponent<rt::BoxCollider>();
  rail->SetActive(false);  // inactive ones too
  auto* step = rt::GameObject::Create("Step");
  step->GetTransform()->SetParent(go->GetTransform(), false);
  step->AddComponent<rt::BoxCollider>();
  step->AddComponent<FurnitureColliderCtrl>();  // one already there stays the only one
  auto* bare = rt::GameObject::Create("Bare");
  bare->GetTransform()->SetParent(go->GetTransform(), false);
  auto* stair = go->AddComponent<QmFieldStair>();
  go->SetActive(true);
  for (rt::GameObject* node : {go, rail, step}) {
    SCOPED_TRACE(node->Name());
    const std::vector<FurnitureColliderCtrl*> relays = node->GetComponents<FurnitureColliderCtrl>();
    ASSERT_EQ(relays.size(), 1u);
    // Needed for the rail, whose relay was added while the node was inactive and learns its stair
    // only on waking. After the first pass the call changes nothing.
    rail->SetActive(true);  // its relay wakes with it
    EXPECT_EQ(relays[0]->parentDepthTrigger.Get(), stair);
  }
  EXPECT_TRUE(bare->GetComponents<FurnitureColliderCtrl>().empty()) << "a node without a collider gets none";
}

TEST(PlacementAnimInfoTest, EachStateNamesItsFieldAndOthersNothing) {
  QmPlacementAnimInfo info;
  info.UI_Shop = "shop";
  info.Produce_Select_Remove = "remove";
  info.Char_EatFood = "eat";
  info.Char_Farming_Start = "dig";
  using S = eQmPlacementAnimState;
  struct Case {
    S state;
    const char* name;
  };
  // The last two values are cast from numbers to cover states outside the named ones: they give an
  // empty name, as None does.
  for (const Case& c : {Case{S::UI_Shop, "shop"}, Case{S::Produce_Select_Remove, "remove"},
                        Case{S::Char_Eat_Food, "eat"}, Case{S::Char_Farming_Start, "dig"}, Case{S::None, ""},
                        Case{S::UI_Inventory, ""}, Case{static_cast<S>(18), ""}, Case{static_cast<S>(-1), ""}})
    EXPECT_EQ(info.GetAniName(c.state), c.name) << static_cast<int>(c.state);
  EXPECT_TRUE(info.Char_Farming_Select_ForceAni);
}

}  // namespace
