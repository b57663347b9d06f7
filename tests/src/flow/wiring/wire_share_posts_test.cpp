// The share button of the lucky-box results reaches the timeline's write window through the
// wiring: it opens it with its own card and the values the post carries.

#include <vector>

#include "../../framework_fixture.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace framework_test {
namespace {

class WireSharePostsTest : public FrameworkTest {};

TEST_F(WireSharePostsTest, TheDrawShareOpensTheWriteWindowWithItsOwnCard) {
  UseTexts();
  ASSERT_NE(Mgr(), nullptr);
  ASSERT_NE(Common(), nullptr);
  EXPECT_FALSE(LuckyBoxShareWriteSeam().Has());
  QmWireWindowsShop();
  ASSERT_TRUE(LuckyBoxShareWriteSeam().Has());

  LuckyBoxShareWriteSeam().Get()(14, 7, std::vector<int32_t>{2, 1});
  h.Step(10);
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  ASSERT_NE(write, nullptr);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(write->GameFeed, 14);
  EXPECT_EQ(write->Value1, std::optional<std::string>("7"));
  ASSERT_TRUE(write->Value2);
  EXPECT_NE(write->Value2->find('2'), std::string::npos) << *write->Value2;
}

}  // namespace
}  // namespace framework_test
