// Widget indicators from their own template: one overlay panel one step above the marked
// widget's panel with its clipping, one indicator per widget, the shop look kept apart from the
// default look, the tutorial's marker alone on screen, and removal by touch, by a hidden or a
// destroyed widget.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "build_paths.h"
#include "engine_harness.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "../ui_camera_support.h"

namespace indicator_test {
namespace {

using O = eQmIndicatorOption;

// Loads the indicator panel from its template for each test and builds panels and rows to mark.
// Loading happens in the constructor, where an ASSERT cannot stop the test, so a failed load only
// records a failure and leaves mgr null. That is why each test begins by asserting mgr.
class IndicatorTest : public ::testing::Test {
 protected:
  IndicatorTest() {
    rt::Debug::SetEcho(false);
    rt::Screen::SetResolution(1280, 720);
    // Input and UI camera state is static and outlives a test, so it is cleared before the scene
    // is built as well as in the destructor.
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    root = rt::GameObject::Create("UI Root");
    root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    test_support::MakeUiCamera();
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_Indicator.template");
    std::string error;
    auto data = rt::TemplateData::Compile("UI_Indicator.template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    rt::GameObject* go = data ? data->Instantiate(root) : nullptr;
    mgr = go ? go->GetComponent<QmUIPanelIndicatorMgr>() : nullptr;
  }
  ~IndicatorTest() override {
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }
  // Makes a panel directly under the UI root. With clip set, the region is 300 x 200 and centred
  // 40 below the origin, so it shows y from -140 to 60.
  rt::ui::UIPanel* Panel(const std::string& name, int depth, bool clip) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(root->GetTransform(), false);
    auto* panel = go->AddComponent<rt::ui::UIPanel>();
    panel->SetDepth(depth);
    if (clip) {
      panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
      panel->SetBaseClipRegion({0, 0, 300, 200});
      panel->SetClipOffset({0, -40});
    }
    return panel;
  }
  // Returns the sprite as a plain widget. It is always a UISprite underneath, which the slot test
  // relies on when it casts the result back.
  rt::ui::UIWidget* Row(rt::ui::UIPanel* panel, rt::Vector3 at, int w = 120, int h = 40) {
    rt::GameObject* go = rt::GameObject::Create("Row");
    // The parent is set before the sprite is added, so the widget finds its panel as it is made.
    go->GetTransform()->SetParent(panel->GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    auto* sprite = go->AddComponent<rt::ui::UISprite>();
    sprite->SetDimensions(w, h);
    return sprite;
  }
  // The look of an indicator: its frame's tint, which tells the default and shop looks apart.
  static rt::Color Look(QmUIIndicator* indicator) { return indicator->MyWidget->color(); }
  // Counts the parked indicators of one kind. A kind that has no pool data yet also gives 0, so 0
  // does not tell an emptied pool from one never used.
  int Spares(int kind) const {
    const QmUIPool::PoolData* pool = mgr->IndicatorPool.GetPoolData<QmUIIndicator>(kind);
    return pool ? static_cast<int>(pool->RemainItemDic.size()) : 0;
  }

  // As a member it is built before the constructor body and destroyed after the destructor body,
  // so the scene is set up and reset while it exists.
  testing_support::EngineHarness h;
  rt::GameObject* root = nullptr;
  // Points at a component of the instantiated template and does not own it. The slot test destroys
  // that object and sets this to null.
  QmUIPanelIndicatorMgr* mgr = nullptr;
};

// Spawning sets the overlay's depth and clipping at once, but the indicator itself is placed and
// shown only by the next step, so the checks come before and after Step.
TEST_F(IndicatorTest, AnIndicatorFollowsItsWidgetOnAPanelAboveItsOwnWithItsClipping) {
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmUIPanelIndicatorMgr::Get(), mgr);
  rt::ui::UIPanel* list = Panel("Panel_List", 7, true);
  rt::ui::UIWidget* row = Row(list, {30, -60, 0});
  QmUIIndicator* indicator = mgr->SpawnIndicator(row, O::Normal);
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->MyWidget->GetGameObject()->ActiveSelf()) << "hidden until it sits on its widget";
  EXPECT_EQ(mgr->MyPanel->depth(), 8);
  EXPECT_EQ(mgr->MyPanel->clipping(), rt::ui::UIPanel::Clipping::SoftClip);
  EXPECT_EQ(mgr->MyPanel->baseClipRegion(), list->baseClipRegion());
  h.Step();
  EXPECT_TRUE(indicator->MyWidget->GetGameObject()->ActiveSelf());
  EXPECT_EQ(indicator->MyWidget->width(), 120);
  // Corners 0 and 2 lie diagonally opposite, so half their sum is the row's centre.
  const auto corners = row->worldCorners();
  EXPECT_EQ(indicator->MyWidget->GetTransform()->Position(), (corners[0] + corners[2]) * 0.5f);
  // The list scrolls: the overlay takes the new clip offset, the indicator the row's new place.
  list->SetClipOffset({0, -80});
  // Row and clip offset both move down by 40, as in a real scroll: -60 to -100 and -40 to -80. The
  // corners have to be read again after this, because the earlier ones describe the old place.
  row->GetTransform()->SetLocalPosition({30, -100, 0});
  h.Step();
  EXPECT_EQ(mgr->MyPanel->clipOffset(), rt::Vector2(0, -80));
  const auto moved = row->worldCorners();
  EXPECT_EQ(indicator->MyWidget->GetTransform()->Position(), (moved[0] + moved[2]) * 0.5f);
}

// Colour tells which look was handed out, and pointer equality tells whether a parked instance was
// reused. Together they show that each look is kept in a pool of its own.
TEST_F(IndicatorTest, TheShopLookIsNeverHandedOutAsTheDefault) {
  ASSERT_NE(mgr, nullptr);
  // The two panels are built alike except for their names, so the name is what sets the shop apart
  // here.
  rt::ui::UIPanel* shop = Panel("Panel_Shop", 3, false);
  rt::ui::UIPanel* bag = Panel("Panel_Bag", 3, false);
  const rt::Color shopLook = mgr->IndicatorDefault_Shop->GetComponentInChildren<rt::ui::UIWidget>(true)->color();
  const rt::Color defaultLook = mgr->IndicatorDefault->GetComponentInChildren<rt::ui::UIWidget>(true)->color();
  // If both looks had the same tint, the colour checks below would prove nothing.
  ASSERT_NE(shopLook, defaultLook);
  rt::ui::UIWidget* goods = Row(shop, {});
  QmUIIndicator* first = mgr->SpawnIndicator(goods, O::Normal);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Look(first), shopLook);
  EXPECT_TRUE(mgr->DeSpawnIndicator(goods));
  EXPECT_EQ(mgr->TargetPanel.Get(), nullptr) << "the last one gone forgets the panel";

  // At this point the only used indicator is the shop one, now parked. A pool shared by both looks
  // would hand it out here.
  QmUIIndicator* plain = mgr->SpawnIndicator(Row(bag, {}), O::Normal);
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain, first) << "the parked shop marker stays parked";
  EXPECT_EQ(Look(plain), defaultLook);
  // Now one indicator of each look is parked, so the next spawn has to choose by look and not by
  // what was parked last.
  mgr->DespawnAll();
  QmUIIndicator* again = mgr->SpawnIndicator(Row(shop, {}), O::Normal);
  EXPECT_EQ(again, first) << "the shop marker comes back for the shop";
  EXPECT_EQ(Look(again), shopLook);
}

// The single overlay can copy the depth and clipping of only one panel, so marking a widget on
// another panel first drops the indicators of the former one.
TEST_F(IndicatorTest, OneIndicatorPerWidgetAndOnePanelAtATime) {
  ASSERT_NE(mgr, nullptr);
  rt::ui::UIPanel* a = Panel("Panel_A", 2, false);
  rt::ui::UIPanel* b = Panel("Panel_B", 4, false);
  rt::ui::UIWidget* rowA = Row(a, {});
  rt::ui::UIWidget* rowA2 = Row(a, {0, 50, 0});
  QmUIIndicator* first = mgr->SpawnIndicator(rowA, O::Normal);
  // Marking a marked widget removes the old indicator before taking a new one from the pool. The
  // same instance therefore comes back, and the count stays at 1.
  QmUIIndicator* replaced = mgr->SpawnIndicator(rowA, O::Normal);
  EXPECT_EQ(replaced, first) << "the old instance went back to the pool and came out again";
  EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 1u);
  mgr->SpawnIndicator(rowA2, O::Normal);
  EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 2u);
  EXPECT_EQ(mgr->SpawnIndicator(rowA2, O::None), nullptr) << "option 0 only removes";
  EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 1u);

  mgr->SpawnIndicator(Row(b, {}), O::Normal);
  EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 1u) << "another panel's widget clears the former panel";
  EXPECT_EQ(mgr->TargetPanel.Get(), b);
  EXPECT_EQ(mgr->MyPanel->depth(), 5);
  // Its indicator already went when the panel changed, so there is nothing to remove and the
  // result is false. A null widget gives the same answer.
  EXPECT_FALSE(mgr->DeSpawnIndicator(rowA));
  EXPECT_FALSE(mgr->DeSpawnIndicator(nullptr));
}

// Passing a TIndicatorOption asks for the tutorial's marker. Its arrow type serves as the pool
// kind, so each type is parked and counted separately.
TEST_F(IndicatorTest, TheTutorialMarkerStandsAloneAndReturnsToItsArrowPool) {
  ASSERT_NE(mgr, nullptr);
  rt::ui::UIPanel* a = Panel("Panel_A", 2, false);
  mgr->SpawnIndicator(Row(a, {}), O::Normal);
  mgr->SpawnIndicator(Row(a, {0, 50, 0}), O::Normal);
  rt::ui::UIWidget* button = Row(a, {0, -50, 0});
  struct Case {
    TArrowType type;
    TArrowDirection direction;
    float scaleX;
  };
  // Only the arrow pointing right is mirrored, with an x scale of -1. The first pass also has two
  // ordinary indicators to clear, while later passes start empty because each one removes its
  // marker.
  for (const Case& c : {Case{TArrowType::ARROW, TArrowDirection::RIGHT, -1}, Case{TArrowType::TAP, TArrowDirection::LEFT, 1},
                        Case{TArrowType::HOLD, TArrowDirection::LEFT, 1}}) {
    TIndicatorOption tuto;
    tuto.ArrowType = c.type;
    tuto.Arrowdirection = c.direction;
    tuto.ArrowAngle = 30;
    QmUIIndicator* marker = mgr->SpawnIndicator(button, O::Normal, &tuto);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 1u) << "every other marker went";
    EXPECT_EQ(marker->indicatorKind, static_cast<int>(c.type));
    EXPECT_FLOAT_EQ(marker->GetTransform()->LocalScale().x, c.scaleX);
    EXPECT_TRUE(mgr->DeSpawnIndicator(button));
    // Each type is first made in its own pass, so exactly one spare of that kind shows that the
    // marker went back to its own pool.
    EXPECT_EQ(Spares(static_cast<int>(c.type)), 1);
    EXPECT_EQ(marker->GetTransform()->Parent()->GetGameObject()->Name(), "Indicator_UnUse");
  }
  TIndicatorOption unknown;
  unknown.ArrowType = TArrowType::None;
  EXPECT_EQ(mgr->SpawnIndicator(button, O::Normal, &unknown), nullptr);
  // An explicit null option yields no indicator, whereas the call with two arguments makes an
  // ordinary one. The two calls are not interchangeable.
  EXPECT_EQ(mgr->SpawnIndicator(button, O::Normal, nullptr), nullptr);
}

// Three widgets on one panel carry different options, so each event must remove only the
// indicators whose options ask for it.
TEST_F(IndicatorTest, IndicatorsGoByTouchByAHiddenOrADestroyedWidgetAsTheirOptionsSay) {
  ASSERT_NE(mgr, nullptr);
  rt::ui::UIPanel* a = Panel("Panel_A", 2, false);
  rt::ui::UIWidget* byTouch = Row(a, {0, 100, 0});
  rt::ui::UIWidget* byHide = Row(a, {0, 0, 0});
  rt::ui::UIWidget* stays = Row(a, {0, -100, 0});
  mgr->SpawnIndicator(byTouch, O::Normal | O::DespawnByTouch);
  mgr->SpawnIndicator(byHide, O::Normal | O::DespawnByTargetInActive);
  mgr->SpawnIndicator(stays, O::Normal);
  // This row sits at the origin, which is screen point 640, 360, where the touch lands. The row
  // that reacts to touch is 100 higher, so it is removed without being pressed itself, and the
  // pressed row keeps its indicator.
  rt::ui::UIWidget::AddWidgetCollider(byHide);  // something in the UI to press on
  rt::InputDevice::TouchDown(0, {640, 360});
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_EQ(mgr->CurrentIndicatorDic.count(byTouch->GetInstanceID()), 0u) << "a press anywhere";
  EXPECT_EQ(mgr->CurrentIndicatorDic.size(), 2u);

  // Both widgets are hidden in the same step, so the option alone decides which indicator goes.
  byHide->GetGameObject()->SetActive(false);
  stays->GetGameObject()->SetActive(false);
  h.Step();
  EXPECT_EQ(mgr->CurrentIndicatorDic.count(byHide->GetInstanceID()), 0u);
  EXPECT_EQ(mgr->CurrentIndicatorDic.count(stays->GetInstanceID()), 1u) << "stays on the hidden widget's place";

  // The widget is gone after this and its instance id can no longer be asked for, so the check
  // below looks at the whole dictionary.
  rt::Object::DestroyImmediate(stays->GetGameObject());
  h.Step();
  EXPECT_TRUE(mgr->CurrentIndicatorDic.empty()) << "a destroyed widget takes its indicator";
  EXPECT_EQ(mgr->TargetPanel.Get(), nullptr);
  // The next indicator on a clipping panel applies its own clipping option again.
  rt::ui::UIPanel* clipped = Panel("Panel_Clip", 6, true);
  // The source panel uses SoftClip, which the overlay would copy without IgnorePanelClipping.
  mgr->SpawnIndicator(Row(clipped, {}), O::Normal | O::IgnorePanelClipping);
  EXPECT_EQ(mgr->MyPanel->clipping(), rt::ui::UIPanel::Clipping::ConstrainButDontClip);
}

// The kit's item and shop slots point the indicator at their background and take it away; with
// the panel gone their asks reach nobody.
TEST_F(IndicatorTest, TheKitsItemAndShopSlotsReachThePanelWhileItLives) {
  ASSERT_NE(mgr, nullptr);
  rt::ui::UIPanel* bag = Panel("Panel_Bag", 3, false);
  auto* item = rt::GameObject::Create("ItemSlot")->AddComponent<QmUIBaseItemSlotInfo>();
  item->m_ItemBGSprite = static_cast<rt::ui::UISprite*>(Row(bag, {}));
  auto* goods = rt::GameObject::Create("ShopSlot")->AddComponent<QmUIShopSlotInfo>();
  goods->m_ItemBGSprite = static_cast<rt::ui::UISprite*>(Row(bag, {0, 60, 0}));
  // Captures mgr by reference and uses it unchecked, so it must not be called once the panel is
  // destroyed below.
  auto marked = [&](rt::ui::UIWidget* w) { return mgr->CurrentIndicatorDic.count(w->GetInstanceID()) == 1; };

  item->SpawnIndicator(static_cast<int32_t>(O::Normal));
  goods->SpawnIndicator(static_cast<int32_t>(O::Normal | O::DespawnByTouch));
  EXPECT_TRUE(marked(item->m_ItemBGSprite.Get()));
  EXPECT_TRUE(marked(goods->m_ItemBGSprite.Get()));
  EXPECT_EQ(mgr->TargetPanel.Get(), bag);
  item->DespawnIndicator();
  EXPECT_FALSE(marked(item->m_ItemBGSprite.Get()));
  goods->SpawnIndicator(static_cast<int32_t>(O::None));
  EXPECT_FALSE(marked(goods->m_ItemBGSprite.Get())) << "option 0 only removes";

  rt::GameObject::DestroyImmediate(mgr->GetGameObject());
  mgr = nullptr;
  // The slots and their background sprites are still alive, and only the receiver is gone. Getting
  // through both calls without a crash is the whole check.
  item->SpawnIndicator(static_cast<int32_t>(O::Normal));  // nobody hears, nothing breaks
  goods->DespawnIndicator();
}

}  // namespace
}  // namespace indicator_test
