/*
 * Runs the kit's tweens for number labels, sprite fill, Bezier moves and anchors on live objects
 * and checks what they write on the way and at the end. The tests build an object in an engine
 * harness, start a tween through its static Begin and step frames by hand. The frame counts rest
 * on 60 frames a second, so Step(30) is half of a one-second run. For the fill and anchor tweens a
 * second Begin on the same object hands back the same component.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/base/culture.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_value_tweens.h"

namespace {

TEST(ValueTweenTest, ANumberLabelEndsOnItsGoalAlsoOnShortRuns) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("count");
  auto* label = go->AddComponent<rt::ui::UILabel>();
  // Both runs use the same object, so the second Begin has to put the label back from "12,345" to
  // "0" before a frame passes.
  for (float seconds : {2.0f, 0.5f}) {
    QmUITweenNumberLabel::Begin(go, seconds, 0, 12345.6f, QmUITweenNumberLabel::eValueType::Int);
    EXPECT_EQ(label->text(), "0");
    h.Step(static_cast<int>(seconds * 30));
    EXPECT_NE(label->text(), "12,345");  // under way
    // Together with the frames above this is one and a half times the run, so the end is reached.
    // Int drops the fraction of 12345.6 and does not round up to 12,346.
    h.Step(static_cast<int>(seconds * 60));
    EXPECT_EQ(label->text(), "12,345") << seconds;
  }
  // A text that is no number reads back as 0.
  label->SetText("many");
  EXPECT_EQ(go->GetComponent<QmUITweenNumberLabel>()->value(), 0);
}

TEST(ValueTweenTest, FillAmountAndBezierRunsAndZeroLengthOnes) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("gauge");
  auto* sprite = go->AddComponent<rt::ui::UISprite>();
  auto* t = QmUITweenSpriteAmount::Begin(go, 1, 0, 1);
  h.Step(30);
  EXPECT_NEAR(sprite->fillAmount(), 0.5f, 0.05f);
  // Started again while running: the same component from the new start.
  EXPECT_EQ(QmUITweenSpriteAmount::Begin(go, 1, 0.2f, 0.4f), t);
  EXPECT_NEAR(sprite->fillAmount(), 0.2f, 1e-6f);
  // A length of 0 writes the end value inside Begin and leaves the tween disabled, with no frame
  // stepped.
  QmUITweenSpriteAmount::Begin(go, 0, 0.2f, 0.9f);
  EXPECT_NEAR(sprite->fillAmount(), 0.9f, 1e-6f);
  EXPECT_FALSE(t->Enabled());

  // Quadratic and cubic with equal middles differ; both end on the end point.
  rt::GameObject* a = rt::GameObject::Create("a");
  rt::GameObject* b = rt::GameObject::Create("b");
  QmUITweenBezierMove::Begin(a, 1, {0, 0}, {50, 100}, {100, 0}, QmUITweenBezierMove::ePosType::ToUI);
  QmUITweenBezierMove::Begin(b, 1, {0, 0}, {50, 100}, {50, 100}, {100, 0}, QmUITweenBezierMove::ePosType::ToUI);
  h.Step(30);
  // Half way, y is 2 * 0.25 * 100 = 50 on the quadratic and 6 * 0.125 * 100 = 75 on the cubic; x
  // is 50 on both and would show no difference.
  EXPECT_NE(a->GetTransform()->Position().y, b->GetTransform()->Position().y);
  h.Step(40);
  EXPECT_NEAR(a->GetTransform()->Position().x, 100, 1e-3f);
  EXPECT_NEAR(b->GetTransform()->Position().y, 0, 1e-3f);
}

// Anchor offsets are written as the floor of the value (10 until 11 is reached); relative
// factors as they are; Set needs the object's own anchor tween.
TEST(ValueTweenTest, AnchorRunsFloorTheOffsetsAndSetNeedsATween) {
  testing_support::EngineHarness h;
  rt::GameObject* go = rt::GameObject::Create("panel");
  auto* w = go->AddComponent<rt::ui::UISprite>();
  EXPECT_EQ(QmUITweenAnchor::Set(go, {1, 2, 3, 4}, QmUITweenAnchor::ePosType::absolute), nullptr);
  EXPECT_EQ(w->leftAnchor.absolute, 0);
  w->leftAnchor.absolute = 10;
  w->rightAnchor.absolute = 20;
  auto* t = QmUITweenAnchor::Begin(go, 1, {11, 30, 0, -8}, nullptr, QmUITweenAnchor::ePosType::absolute);
  EXPECT_EQ(t->from.x, 10);
  // 45 frames are 0.75 of the run: the left offset stands at 10.75 and is written as 10.
  h.Step(45);
  EXPECT_EQ(w->leftAnchor.absolute, 10);
  EXPECT_EQ(w->rightAnchor.absolute, 27);  // floor(20 + 10 * 0.75)
  EXPECT_EQ(w->bottomAnchor.absolute, -6);  // floor(-6)
  h.Step(30);
  EXPECT_EQ(w->leftAnchor.absolute, 11);
  EXPECT_EQ(w->bottomAnchor.absolute, -8);
  EXPECT_FALSE(t->Enabled());

  EXPECT_EQ(QmUITweenAnchor::Begin(go, 0, {0.25f, 0.75f, 1, 0}, nullptr, QmUITweenAnchor::ePosType::relative), t);
  EXPECT_FLOAT_EQ(w->leftAnchor.relative, 0.25f);
  EXPECT_FLOAT_EQ(w->rightAnchor.relative, 0.75f);
  EXPECT_FALSE(t->Enabled());
  EXPECT_EQ(QmUITweenAnchor::Set(go, {0.5f, 0.5f, 0.5f, 0.5f}, QmUITweenAnchor::ePosType::relative), t);
  EXPECT_FLOAT_EQ(w->topAnchor.relative, 0.5f);
  EXPECT_EQ(w->leftAnchor.absolute, 11) << "the other mode is left alone";
}

}  // namespace
