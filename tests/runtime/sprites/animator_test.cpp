#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/sprites/sprite.h"
#include "sprite_fixture.h"

namespace sprite_test {
namespace {

using rt::sprites::SpriteAnimationClip;
using rt::sprites::SpriteAnimator;
using testing::ElementsAre;

class AnimatorTest : public SpriteTest {
 protected:
  AnimatorTest() {
    sprite = Make<rt::sprites::Sprite>("anim", "red");
    animator = sprite->GetGameObject()->AddComponent<SpriteAnimator>();
    animator->clips.push_back({"walk", {"a0", "a1", "a2", "a3"}, 10, SpriteAnimationClip::WrapMode::Loop});
    animator->clips.push_back({"hit", {"a0", "a1"}, 10, SpriteAnimationClip::WrapMode::Once});
    animator->clips.push_back({"bob", {"a0", "a1", "a2"}, 10, SpriteAnimationClip::WrapMode::PingPong});
  }
  std::string Shown() const { return sprite->CurrentSprite()->name; }
  // Frames of 0.05 s: two per animation frame at 10 a second.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      h.Step(1, 0.05);
      shown.push_back(Shown());
    }
    return shown;
  }
  rt::sprites::Sprite* sprite = nullptr;
  SpriteAnimator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipsShowTheirSpritesAtTheFrameRate) {
  ASSERT_TRUE(animator->Play("walk"));
  EXPECT_EQ(Shown(), "a0");
  EXPECT_THAT(Run(9), ElementsAre("a0", "a1", "a1", "a2", "a2", "a3", "a3", "a0", "a0"));
  EXPECT_FALSE(animator->Play("no such clip"));
  EXPECT_EQ(animator->CurrentClip()->name, "walk");
}

TEST_F(AnimatorTest, OnceEndsOnItsLastFrameAndSaysSo) {
  std::vector<std::string> done;
  animator->animationCompleted = [&](SpriteAnimator&, const SpriteAnimationClip& c) { done.push_back(c.name); };
  animator->Play("hit");
  EXPECT_THAT(Run(6), ElementsAre("a0", "a1", "a1", "a1", "a1", "a1"));
  EXPECT_THAT(done, ElementsAre("hit"));
  EXPECT_FALSE(animator->Playing());
}

TEST_F(AnimatorTest, PingPongTurnsAtBothEnds) {
  animator->Play("bob");
  EXPECT_THAT(Run(10), ElementsAre("a0", "a1", "a1", "a2", "a2", "a1", "a1", "a0", "a0", "a1"));
}

TEST_F(AnimatorTest, PauseAllHoldsEveryAnimatorAndResumesWhereItWas) {
  auto* other = Make<rt::sprites::Sprite>("other", "red");
  auto* otherAnim = other->GetGameObject()->AddComponent<SpriteAnimator>();
  otherAnim->clips = animator->clips;
  animator->Play("walk");
  otherAnim->Play("walk");
  Run(2);  // both at a1
  SpriteAnimator::SetAllPaused(true);
  EXPECT_THAT(Run(6), ElementsAre("a1", "a1", "a1", "a1", "a1", "a1"));
  EXPECT_EQ(other->CurrentSprite()->name, "a1");
  SpriteAnimator::SetAllPaused(false);
  EXPECT_THAT(Run(2), ElementsAre("a1", "a2"));  // the paused time did not count
  EXPECT_EQ(other->CurrentSprite()->name, "a2");
  // The animator's own pause is separate.
  animator->Pause();
  EXPECT_THAT(Run(4), ElementsAre("a2", "a2", "a2", "a2"));
  EXPECT_EQ(other->CurrentSprite()->name, "a0");
}

TEST_F(AnimatorTest, PlaysItsDefaultClipAtStart) {
  auto* s = Make<rt::sprites::Sprite>("auto", "red");
  auto* a = s->GetGameObject()->AddComponent<SpriteAnimator>();
  a->clips = animator->clips;
  a->defaultClip = "walk";
  a->playAutomatically = true;
  h.Step(1, 0.05);
  EXPECT_TRUE(a->Playing());
  EXPECT_EQ(s->CurrentSprite()->name, "a0");
}

}  // namespace
}  // namespace sprite_test
