// The parts a placed object holds, on their own: the long touch's timing and the characters
// farming at it (held once, let go only when they still target the object, written in order).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/placement/qm_farming_action_chars.h"
#include "field/placement/qm_placement_touch.h"

namespace {

// Drives the touch timing through a table of fresh touches: each is pressed, begun unless the row
// says otherwise, then asked what is due at one press time. The farming half puts recording
// characters into one list, lets one expire and another change its target, then compares the
// shared write log and the targets left behind. Press, Began, Hold is the order a long touch
// needs, and Reset undoes it.
struct HoldCase {
  const char* name;
  bool began;
  bool timerShown;
  float pressSeconds;
  bool showTimer;
  bool longTouch;
};

TEST(PlacementTouchTest, HoldIsDueByPressTimeOncePerTouch) {
  constexpr float kLong = 1.0f;
  const HoldCase cases[] = {
      {"too short for the timer", true, false, 0.3f, false, false},
      {"the timer after 0.4 s", true, false, 0.5f, true, false},
      {"a shown timer is not shown again", true, true, 0.5f, false, false},
      {"timer and long touch in one frame", true, false, 1.5f, true, true},
      {"long touch with the timer shown", true, true, 1.5f, false, true},
      {"no new touch: nothing", false, false, 1.5f, false, false},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlacementTouch touch;
    touch.Press();
    // Without Began, Hold reports nothing however long the press: the last row holds 1.5 s against
    // a limit of 1 s.
    if (c.began) touch.Began();
    const QmPlacementTouch::Due due = touch.Hold(c.pressSeconds, c.timerShown, kLong);
    EXPECT_EQ(due.showTimer, c.showTimer);
    EXPECT_EQ(due.longTouch, c.longTouch);
    EXPECT_EQ(touch.longPressDetected, c.longTouch);
    // A detected long touch ends the touch: holding on starts nothing more.
    if (c.longTouch) {
      // The press is now 2.5 s and the timer is passed as not shown, so only the ended touch
      // explains two false results.
      const QmPlacementTouch::Due again = touch.Hold(c.pressSeconds + 1, false, kLong);
      EXPECT_FALSE(again.showTimer);
      EXPECT_FALSE(again.longTouch);
    }
    EXPECT_TRUE(touch.mIsHoldThisItem);
  }
}

TEST(PlacementTouchTest, ResetEndsThePressAndTheTouch) {
  QmPlacementTouch touch;
  touch.Press();
  touch.Began();
  touch.Reset();
  EXPECT_FALSE(touch.mIsClickThisITem);
  EXPECT_FALSE(touch.mIsHoldThisItem);
  // Five seconds is far past the limit of 1, so false here can only come from Reset having ended
  // the touch.
  EXPECT_FALSE(touch.Hold(5, false, 1).longTouch);
}

class Character : public IQmFarmingActionChar {
 public:
  Character(std::string name, std::vector<std::string>& writes) : name_(std::move(name)), writes_(writes) {}
  QmPlacementObject* FarmingTargetPlacementObject() const override { return target; }
  void SetFarmingTargetPlacementObject(QmPlacementObject* t) override { target = t; }
  void SetSpriteDepth(const std::string& layer, int32_t& depth) override {
    writes_.push_back(name_ + "@" + layer + ":" + std::to_string(depth));
    depth += 10;
  }
  void SetSpriteZPos(const std::string&, int32_t depth, rt::Vector3& zPos) override {
    writes_.push_back(name_ + " z:" + std::to_string(depth));
    zPos.z -= 1;
  }
  QmPlacementObject* target = nullptr;

 private:
  std::string name_;
  std::vector<std::string>& writes_;
};

TEST(FarmingActionCharsTest, HeldOnceWrittenInOrderAndLetGoOnlyByTheirTarget) {
  // These addresses serve only as identities to compare. No object lives there, so code under test
  // must not dereference them.
  auto* owner = reinterpret_cast<QmPlacementObject*>(0x10);
  auto* other = reinterpret_cast<QmPlacementObject*>(0x20);
  std::vector<std::string> writes;
  auto a = std::make_shared<Character>("a", writes);
  auto b = std::make_shared<Character>("b", writes);
  auto gone = std::make_shared<Character>("gone", writes);
  QmFarmingActionChars chars;
  EXPECT_FALSE(chars.Add(nullptr, owner));
  EXPECT_TRUE(chars.Add(a, owner));
  EXPECT_FALSE(chars.Add(a, owner));
  EXPECT_TRUE(chars.Add(gone, owner));
  EXPECT_TRUE(chars.Add(b, owner));
  EXPECT_EQ(chars.Count(), 3u);
  EXPECT_EQ(a->target, owner);
  gone.reset();  // an expired character is skipped by the writes

  int32_t depth = 5;
  chars.SetSpriteDepth("Field", depth);
  rt::Vector3 z{0, 0, 0};
  chars.SetSpriteZPos("Field", 7, z);
  // The depth is passed by reference through the list: a gets 5 and adds 10, b gets 15 and leaves
  // 25. The z order stays 7 for both, while z.z drops by 1 per character to -2.
  EXPECT_EQ(writes, (std::vector<std::string>{"a@Field:5", "b@Field:15", "a z:7", "b z:7"}));
  EXPECT_EQ(depth, 25);
  EXPECT_EQ(z.z, -2);

  // A character that moved on to another object keeps that target when this one lets it go.
  b->SetFarmingTargetPlacementObject(other);
  chars.Remove(b, owner);
  EXPECT_EQ(b->target, other);
  // The two left are a and the expired character: expiry alone does not lower the count.
  EXPECT_EQ(chars.Count(), 2u);
  chars.ReleaseAll(owner);
  EXPECT_EQ(a->target, nullptr);
  EXPECT_EQ(chars.Count(), 0u);
}

}  // namespace
