// The status manager's answers to the window manager's events.

#include <gtest/gtest.h>

#include <memory>

#include "flow/qm_flow_ui_events.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

class FlowUiEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { QmUiServices::Reset(); }
  void TearDown() override { QmUiServices::Reset(); }

  static int BoxesOf(int32_t id) {
    int count = 0;
    for (const auto& box : QmHeadlessUi()->Shown()) count += box->Spec().textId == id;
    return count;
  }
};

TEST_F(FlowUiEventsTest, AGuestRefusedAWindowSeesItsBoxOnlyPastTheVersionCheck) {
  constexpr int32_t kGuestCannotOpen = 7123;
  bool past = false;
  auto connections = QmFlowUiEvents::Subscribe([&] { return past; });
  auto& refused = QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption;
  refused.Raise(eQmUILimitOption::LoginDevice);
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 0);  // the game data's boxes are not there yet
  past = true;
  refused.Raise(eQmUILimitOption::Dev);  // another limit: not the guest's
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 0);
  refused.Raise(static_cast<eQmUILimitOption>(static_cast<int32_t>(eQmUILimitOption::LoginDevice) |
                                              static_cast<int32_t>(eQmUILimitOption::Dev)));
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 1);
  // Dropping the connections ends the subscription.
  connections.clear();
  refused.Raise(eQmUILimitOption::LoginDevice);
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 1);
}

}  // namespace
