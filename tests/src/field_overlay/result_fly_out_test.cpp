// Reward fly-outs from their own template: markers split by count and start, the HUD counter
// waiting only for markers that really fly and counting up to the total each marker carries,
// every end releasing it, and the hop-pause-flight road to the target.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/hud/cd_hud_display.h"
#include "engine_harness.h"
#include "fly_out_stage.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/debug/qm_layers.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite.h"
#include "runtime/sprites/sprite_collection.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace fly_out_test {
namespace {

using R = QmRewardType;
using P = QmPriceType;
using S = eQmHudStatus;
using TK = eQmUIResultTargetKind;

class FlyOutTest : public ::testing::Test {
 protected:
  FlyOutTest() {
    CDHudDisplay::SetGet(hud);
    EXPECT_NE(mgr, nullptr) << stage.error;
  }
  ~FlyOutTest() override {
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }
  std::vector<QmFarmingResultExp*> InFlight() const { return mgr->mObjPool.GetUsedItems<QmFarmingResultExp>(); }
  // The caller's part: counters frozen before the request.
  void Freeze() {
    for (CDHudValue* c : {hud->Gold.get(), hud->Cash.get(), hud->Heart.get(), static_cast<CDHudValue*>(hud->LevelInfo.get()),
                          static_cast<CDHudValue*>(hud->InventoryGageInfo.get())})
      c->SetStatus(S::WaitResultObj);
  }
  static std::string Text(QmFarmingResultExp* marker) {
    return marker->expText->GetGameObject()->ActiveSelf() ? marker->expText->text() : std::string("(none)");
  }

  testing_support::EngineHarness h;
  std::shared_ptr<CDHudDisplay> hud = std::make_shared<CDHudDisplay>();
  bool quiet = (rt::Debug::SetEcho(false), true);  // the template's warnings stay out of the log
  FlyOutStage stage;
  rt::GameObject* root = stage.root;
  rt::GameObject* target = stage.target;
  QmUIPanelResultObjMgr* mgr = stage.mgr;
};

TEST_F(FlyOutTest, MarkersSplitByCountAndStartAndShowTheirNumber) {
  ASSERT_NE(mgr, nullptr);
  target->SetActive(true);
  struct Case {
    const char* name;
    bool field;
    int kind;  // 0 item, 1 price
    P price;
    int64_t amount;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"twelve field items: one marker", true, 0, P::GOLD, 12, {"+12"}},
      {"three field items: one each, no number", true, 0, P::GOLD, 3, {"(none)", "(none)", "(none)"}},
      {"a UI item result: one marker with its count", false, 0, P::GOLD, 4, {"+4"}},
      {"one field heart: an icon without a number", true, 1, P::HEART, 1, {"(none)"}},
      {"two field hearts fly one by one", true, 1, P::HEART, 2, {"(none)", "(none)"}},
      {"one heart from a UI result", false, 1, P::HEART, 1, {"+1"}},
      {"25 gold from the field: one tinted marker", true, 1, P::GOLD, 25, {"+25"}},
      {"real cash as cash", false, 1, P::REALCASH, 7, {"+7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t index = 0;
    if (c.kind == 0)
      mgr->AddItem(500, static_cast<int32_t>(c.amount), 40, index, c.field, {0, 0, 0});
    else
      mgr->AddPrice(c.price, c.amount, 1000, index, c.field, {0, 0, 0});
    std::vector<std::string> texts;
    for (QmFarmingResultExp* marker : InFlight()) texts.push_back(Text(marker));
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(index, static_cast<int32_t>(c.texts.size())) << "each marker takes the next start slot";
    if (c.price == P::REALCASH) {
      EXPECT_EQ(InFlight().front()->RewardType, R::CASH);
    }
    h.Step(240);
    EXPECT_TRUE(InFlight().empty());
  }
  int32_t index = 0;
  mgr->AddPrice(P::GOLD, 25, 1000, index, true, {});
  EXPECT_EQ(InFlight().front()->expText->color(), mgr->Famring_Gold_TintColor);
}

TEST_F(FlyOutTest, CountersWaitOnlyForMarkersThatReallyFly) {
  ASSERT_NE(mgr, nullptr);
  Freeze();
  int32_t index = 0;
  // No target ever registered: nothing flies and nothing is owed.
  mgr->AddPrice(P::GOLD, 10, 100, index, true, {});
  mgr->AddExp(10, 100, index, true, {});
  EXPECT_TRUE(InFlight().empty());
  EXPECT_EQ(hud->Gold->Status(), S::WaitResultObj) << "not marked before a fly-out starts";
  target->SetActive(true);
  // Nothing to show, or no template for the start: the same.
  mgr->AddPrice(P::GOLD, 0, 100, index, true, {});
  mgr->AddExp(0, 100, index, true, {});
  mgr->AddItem(500, 0, 0, index, true, {});
  mgr->AddPrice(P::ACTIONPOINT, 5, 100, index, true, {});
  mgr->UI_Gold = nullptr;
  mgr->AddPrice(P::GOLD, 10, 100, index, false, {});
  EXPECT_TRUE(InFlight().empty());
  EXPECT_EQ(hud->Gold->Status(), S::WaitResultObj);
  EXPECT_EQ(hud->LevelInfo->Status(), S::WaitResultObj);
  EXPECT_EQ(index, 0);
}

TEST_F(FlyOutTest, EachMarkerLandsWithItsOwnTotalAndTheLastOneReleasesTheCounter) {
  ASSERT_NE(mgr, nullptr);
  target->SetActive(true);
  Freeze();
  int32_t index = 0;
  mgr->AddItem(500, 1, 41, index, true, {-5, 0, 0});
  mgr->AddItem(501, 1, 42, index, true, {5, 0, 0});
  ASSERT_EQ(InFlight().size(), 2u);
  EXPECT_EQ(hud->InventoryGageInfo->Status(), S::HaveResultObj);
  EXPECT_EQ(InFlight()[0]->TotalValue + InFlight()[1]->TotalValue, 83) << "each carries the total it was given";
  // The first lands 0.1 s before the second: the counter waits for both.
  int frames = 0;
  while (InFlight().size() == 2 && frames < 300) {
    h.Step();
    ++frames;
  }
  ASSERT_EQ(InFlight().size(), 1u);
  EXPECT_EQ(hud->InventoryGageInfo->TargetValue, 41);
  EXPECT_EQ(hud->InventoryGageInfo->Status(), S::HaveResultObj);
  h.Step(30);
  EXPECT_TRUE(InFlight().empty());
  EXPECT_EQ(hud->InventoryGageInfo->TargetValue, 42);
  EXPECT_EQ(hud->InventoryGageInfo->Status(), S::ZeroResultObj);
}

TEST_F(FlyOutTest, AMarkerHopsPausesAndFliesToTheLastPlaceOfItsTarget) {
  ASSERT_NE(mgr, nullptr);
  target->SetActive(true);
  const rt::Vector3 targetLocal = mgr->GetTransform()->InverseTransformPoint(target->GetTransform()->Position());
  target->SetActive(false);  // gone from the HUD: its last place stays
  int32_t index = 0;
  mgr->AddExp(5, 50, index, false, mgr->GetTransform()->TransformPoint({-100, -100, 0}));
  ASSERT_EQ(InFlight().size(), 1u);
  QmFarmingResultExp* marker = InFlight().front();
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().x, -100, 1e-3f);
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().y, -100 + marker->BounceStartHeight, 1e-3f);
  const float hopSide = marker->mBounceGoal.x + 100;
  EXPECT_GE(std::abs(hopSide), marker->BounceRandomMinRange);
  EXPECT_LE(std::abs(hopSide), marker->BounceRandomMaxRange);
  h.Step(15);  // a quarter of the hop: rising
  EXPECT_GT(marker->GetTransform()->LocalPosition().y, -100 + marker->BounceStartHeight);
  h.Step(30);  // the hop ended on its goal: the pause
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().x, marker->mBounceGoal.x, 1e-3f);
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().y, marker->mBounceGoal.y, 1e-3f);
  h.Step(15 + 18);  // half way through the flight: bowed to the right of the way
  const rt::Vector3 mid = marker->GetTransform()->LocalPosition();
  const rt::Vector3 from = marker->mBounceGoal, to = marker->mTargetPos;
  const float cross = (to.x - from.x) * (mid.y - from.y) - (to.y - from.y) * (mid.x - from.x);
  EXPECT_LT(cross, 0) << "right of the direction of travel";
  h.Step(30);
  EXPECT_TRUE(InFlight().empty());
  EXPECT_NEAR(marker->mTargetPos.x, targetLocal.x, 1e-3f);
  EXPECT_NEAR(marker->mTargetPos.y, targetLocal.y, 1e-3f);
  EXPECT_EQ(marker->GetTransform()->Parent()->GetGameObject()->Name(), "UnUseNode");
}

TEST_F(FlyOutTest, ACounterIsNeverLeftWaitingWhenTheMarkersGoAnotherWay) {
  ASSERT_NE(mgr, nullptr);
  target->SetActive(true);
  Freeze();
  int32_t index = 0;
  mgr->AddPrice(P::HEART, 3, 30, index, true, {});
  EXPECT_EQ(hud->Heart->Status(), S::HaveResultObj);
  // The home's UI goes with the markers in flight.
  rt::Object::DestroyImmediate(mgr->GetGameObject());
  EXPECT_EQ(QmUIPanelResultObjMgr::Get(), nullptr);
  EXPECT_EQ(hud->Heart->Status(), S::ZeroResultObj);
  h.Step(240);  // the routines of the gone markers end quietly
  EXPECT_EQ(hud->Heart->Status(), S::ZeroResultObj);
}

// The quest's "-N" marker: shown where the caller says, the wait it asks for, back in the pool
// once its show animation has played, and the same copy again for the next removal.
TEST_F(FlyOutTest, AQuestItemMarkerShowsItsCountAndGoesBackAfterItsShow) {
  ASSERT_NE(mgr, nullptr);
  ASSERT_NE(mgr->Quest_ItemMinus.Get(), nullptr) << "the template carries the marker";
  auto shownMarkers = [&] { return mgr->mObjPool.GetUsedItems<QmQuestMinusItem>(); };
  bool shown = false;
  const rt::Vector3 at{0.25f, -0.1f, 0.5f};
  const float wait = mgr->QuestItemMinus(500, 3, at, &shown);
  EXPECT_TRUE(shown);
  ASSERT_EQ(shownMarkers().size(), 1u);
  QmQuestMinusItem* marker = shownMarkers().front();
  EXPECT_FLOAT_EQ(wait, marker->WaitTime) << "a marker with a tween player asks for its wait";
  EXPECT_EQ(marker->lacount->text(), "-3");
  const rt::Vector3 local = mgr->GetTransform()->InverseTransformPoint(at);
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().x, local.x, 1e-3f);
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().y, local.y, 1e-3f);
  EXPECT_NEAR(marker->GetTransform()->LocalPosition().z, local.z, 1e-3f) << "the depth is kept";
  const float show = marker->tweenPlayer->SelfEnableTotalDuration();
  ASSERT_GT(show, 0.1f);
  h.Step(static_cast<int>(show * 60) - 3);
  EXPECT_EQ(shownMarkers().size(), 1u) << "still showing";
  h.Step(6);
  EXPECT_TRUE(shownMarkers().empty()) << "back after its show";
  EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
  EXPECT_EQ(marker->GetTransform()->Parent()->GetGameObject()->Name(), "UnUseNode");
  // The next removal reuses the parked marker.
  mgr->QuestItemMinus(501, 12, {}, &shown);
  ASSERT_EQ(shownMarkers().size(), 1u);
  EXPECT_EQ(shownMarkers().front(), marker);
  EXPECT_EQ(marker->lacount->text(), "-12");
  // Two at once take two markers.
  mgr->QuestItemMinus(502, 1, {}, &shown);
  EXPECT_EQ(shownMarkers().size(), 2u);
}

TEST_F(FlyOutTest, AQuestItemMarkerWithoutTemplateOrTweenAsksForNoWait) {
  ASSERT_NE(mgr, nullptr);
  rt::GameObject* tpl = mgr->Quest_ItemMinus.Get();
  ASSERT_NE(tpl, nullptr);
  bool shown = true;
  mgr->Quest_ItemMinus = nullptr;
  EXPECT_FLOAT_EQ(mgr->QuestItemMinus(500, 2, {}, &shown), 0);
  EXPECT_FALSE(shown) << "nothing to show it with";
  // A template without a show animation: shown, no wait, back a frame later.
  rt::GameObject* plain = rt::GameObject::Create("Plain_ItemMinus");
  plain->SetActive(false);
  plain->AddComponent<QmQuestMinusItem>();
  mgr->Quest_ItemMinus = plain;
  EXPECT_FLOAT_EQ(mgr->QuestItemMinus(500, 2, {}, &shown), 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(mgr->mObjPool.GetUsedItems<QmQuestMinusItem>().size(), 1u);
  h.Step(2);
  EXPECT_TRUE(mgr->mObjPool.GetUsedItems<QmQuestMinusItem>().empty());
  rt::Object::DestroyImmediate(plain);
}

// A marker whose icon is a sprite of a collection: the named sprite, or the collection's dummy
// icon when it has no such sprite; it flies like the others and lands without a trace.
TEST_F(FlyOutTest, ASpriteMarkerShowsItsSpriteOrTheDummyIconAndFlies) {
  auto collection = std::make_shared<rt::sprites::SpriteCollectionData>("Icons");
  rt::sprites::SpriteDefinition dummy, acorn;
  dummy.name = QmFarmingResultObject::kFallbackIconName;
  acorn.name = "icon_acorn";
  collection->spriteDefinitions = {dummy, acorn};
  for (const char* name : {"icon_acorn", "icon_nothing"}) {
    SCOPED_TRACE(name);
    rt::GameObject* go = rt::GameObject::Create("Marker");
    go->GetTransform()->SetParent(root->GetTransform(), false);
    auto* marker = go->AddComponent<QmFarmingResultObject>();
    rt::GameObject* icon = rt::GameObject::Create("Icon");
    icon->GetTransform()->SetParent(go->GetTransform(), false);
    marker->IconSprite = icon->AddComponent<rt::sprites::Sprite>();
    int32_t index = 0;
    marker->InitObject(collection, name, index, {-50, -50, 0}, {200, 100, 0});
    EXPECT_EQ(marker->IconSprite->spriteName(), std::string(name) == "icon_acorn" ? "icon_acorn" : "dummy_item_icon");
    EXPECT_NEAR(marker->mStartPos.y, -50 + marker->BounceStartHeight, 1e-4f);
    EXPECT_NEAR(marker->mTargetPos.x, 200, 1e-4f);
    h.Step(200);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 200, 1e-3f) << "landed";
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, 100, 1e-3f);
    EXPECT_TRUE(go->ActiveSelf()) << "and does nothing more";
    rt::Object::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace fly_out_test
