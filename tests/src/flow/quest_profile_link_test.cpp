// The own profile opened from a quest window's link (a step whose link kind is the profile) in a
// played home: it shows over the quest window, a finger reaches its buttons, and the back key
// closes what was opened over the quest window back to it, the quest window's mode staying on.

#include <optional>
#include <string>

#include "../flow_windows_support.h"
#include "context/quest/qm_ui_link.h"
#include "runtime/engine/input/input.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"

namespace quest_profile_link {
namespace {

using flow_windows::Shown;

class QuestProfileLinkTest : public flow_windows::SampleHomeFlowTest {
 protected:
  static std::optional<QmUIWidgetSpot> Spot(const std::string& name) {
    for (const QmUIWidgetSpot& spot : QmUIWidgetMap())
      if (spot.name == name) return spot;
    return std::nullopt;
  }
  // The button is on the screen and a press at its centre reaches it.
  static bool Reachable(const std::string& name) {
    const std::optional<QmUIWidgetSpot> spot = Spot(name);
    return spot && spot->reachable;
  }
  // A finger where the widget map shows the button, once no request would lock the input under it.
  bool Tap(const std::string& name) {
    if (!RunUntil([&] { return RequestsSettled() && Reachable(name); }, 600)) return false;
    TapAt(Spot(name)->screen.Center());
    return true;
  }
  void Back() {
    rt::InputDevice::Back();
    RunFrames(2);
  }
};

constexpr const char* kTitle = "Profile_Main/Bg/Buttons/Btn_Title";

TEST_F(QuestProfileLinkTest, TheProfileFromAQuestLinkShowsOverTheQuestWindowAndTheBackKeyClosesBackToIt) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  struct Case {
    eQmUIMode mode;
    eQmWindowType screen;
  } cases[] = {
      {eQmUIMode::Quest_Retention, eQmWindowType::Quest_Retention},
      {eQmUIMode::Quest, eQmWindowType::Quest_main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.mode)));
    ASSERT_TRUE(QmUIMode::Begin(c.mode, QmUIMode::useWindowTask));
    ASSERT_TRUE(RunUntil([&] { return Shown(c.screen); })) << "the quest window";
    RunFrames(30);
    ASSERT_TRUE(RunUntil(RequestsSettled)) << "the quest window's reply";

    QmUtil::ShortCutUILink(Quenmar::GameData::Ref_UiLinkType::PROFILE);
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); })) << "the profile";
    RunFrames(45);  // its opening scale
    ASSERT_TRUE(RunUntil(RequestsSettled)) << "the profile's reply";
    EXPECT_TRUE(Shown(c.screen)) << "the quest window under the profile";
    EXPECT_TRUE(Reachable(kTitle)) << "the profile's title button lies under the quest window";

    // A finger on the title reaches it: the book covers both, and the back key brings both back.
    ASSERT_TRUE(Tap(kTitle)) << "the profile's title button never came within reach";
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Achievement_main); }, 600)) << "the book";
    RunFrames(30);
    Back();
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Achievement_main); }, 600)) << "the book stays";
    EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); }, 600)) << "the profile after the book";
    RunFrames(45);
    // The profile asks for itself again as it comes back; its wait covers the screen meanwhile.
    ASSERT_TRUE(RunUntil(RequestsSettled));
    EXPECT_TRUE(Shown(c.screen));
    EXPECT_TRUE(Reachable(kTitle)) << "the profile came back under the quest window";

    // The back key closes the profile only; the quest window and its mode stay.
    Back();
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Profile_Main); }, 600)) << "the profile stays";
    RunFrames(30);
    EXPECT_TRUE(Shown(c.screen)) << "the back key on the profile closed the quest window too";
    EXPECT_EQ(QmUIMode::Current(), c.mode);

    QmUIMode::End(c.mode, QmUIMode::useWindowTask);
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.screen); })) << "the quest window stays";
    RunFrames(30);
  }
}

}  // namespace
}  // namespace quest_profile_link

namespace quest_profile_link {
namespace {

// The bag's and the guild's links open what their buttons open: the bag in its mode on the
// all-items tab (even when the player left it on another tab), the guild's search window (both
// links once did nothing).
TEST_F(QuestProfileLinkTest, TheBagAndGuildLinksOpenTheirWindows) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(QmUtil::ShortCutUILink(Quenmar::GameData::Ref_UiLinkType::INVENTORY));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Inventory_main); })) << "the bag";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Inventory);
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Inventory_main); }));
  ASSERT_TRUE(RunUntil(RequestsSettled));

  ASSERT_TRUE(QmUtil::ShortCutUILink(Quenmar::GameData::Ref_UiLinkType::GUILD));
  EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Guild_Join); })) << "the guild's search";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Unentered);
}

}  // namespace
}  // namespace quest_profile_link
