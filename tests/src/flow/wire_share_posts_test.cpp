// The share buttons of the achievement and lucky-box results reach the timeline's write window
// through the wiring: each opens it with its own card and the values the post carries.

#include <vector>

#include "../ui/framework_fixture.h"
#include "src/flow/wiring/qm_client_wiring.h"
#include "src/ui/windows/achievement/qm_ui_window_achieve_popups.h"
#include "src/ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"
#include "src/ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace framework_test {
namespace {

class WireSharePostsTest : public FrameworkTest {};

TEST_F(WireSharePostsTest, TheAchievementAndDrawSharesOpenTheWriteWindowWithTheirOwnCards) {
  UseTexts();
  ASSERT_NE(Mgr(), nullptr);
  ASSERT_NE(Common(), nullptr);
  EXPECT_FALSE(ShareAchievementPostSeam().Has());
  QmWireWindowsProgress();
  QmWireWindowsShop();
  ASSERT_TRUE(ShareAchievementPostSeam().Has());
  ASSERT_TRUE(LuckyBoxShareWriteSeam().Has());

  ShareAchievementPostSeam().Get()(QmUIWindowAchieveCompletePopup::kGameFeedAchievement, 501);
  h.Step(10);
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  ASSERT_NE(write, nullptr);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(write->GameFeed, 8);
  EXPECT_EQ(write->Value1, std::optional<std::string>("501"));

  LuckyBoxShareWriteSeam().Get()(14, 7, std::vector<int32_t>{2, 1});
  h.Step(10);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(write->GameFeed, 14);
  EXPECT_EQ(write->Value1, std::optional<std::string>("7"));
  ASSERT_TRUE(write->Value2);
  EXPECT_NE(write->Value2->find('2'), std::string::npos) << *write->Value2;
}

}  // namespace
}  // namespace framework_test
