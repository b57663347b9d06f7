// A server notice reaches the common UI's notice bar: the simple-notice reply's immediate or
// scheduled notice scrolls across the screen (a picture of it on request).

#include "../../framework_fixture.h"
#include "network/messages/login_messages.h"
#include "flow/managers/qm_aes_util.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "ui/windows/qm_ui_window_notice_bar.h"
#include "../../windows_pictures.h"

namespace framework_test {
namespace {

class ServerNoticeTest : public FrameworkTest {
 protected:
  ~ServerNoticeTest() override {
    QmGlobalGameStatusMgr::ResetForTests();
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
  }
  QmUIWindowNoticeBar* Bar() { return dynamic_cast<QmUIWindowNoticeBar*>(Common()->WindowNoticeBar()); }
  static std::shared_ptr<SimpleNotice> Notice(int seq, const char* text, int64_t endTime = 0) {
    auto notice = std::make_shared<SimpleNotice>();
    notice->seq = seq;
    notice->content = std::string(text);
    notice->endTime = endTime;
    return notice;
  }
};

TEST_F(ServerNoticeTest, TheSimpleNoticeReplyScrollsItsNoticeAcrossTheNoticeBar) {
  QmUIGlobalCommon* c = Common();
  c->MyCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  c->MyCamera()->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
  QmUIWindowNoticeBar* bar = Bar();
  ASSERT_NE(bar, nullptr) << "the common UI keeps the notice bar window";
  windows_test::Paint(bar->GetGameObject());
  QmAESUtil::SetPassPhrase("server-notice-test-phrase");
  QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get();
  ASSERT_NE(mgr, nullptr);

  GetSimpleNoticeRes res;
  res.immediatelyNotice = Notice(3, "Maintenance tonight at 3 a.m.\\nThe spring festival has begun!");
  res.scheduledNotice = Notice(9, "A scheduled notice", 4102444800);
  mgr->Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(bar->Lines(), (std::vector<std::string>{"Maintenance tonight at 3 a.m.", "The spring festival has begun!"}));
  h.Step(540);  // 9 s: the first line is well inside the bar
  EXPECT_TRUE(bar->IsShowWindow());
  ASSERT_FALSE(bar->LinesOnScreen().empty());
  EXPECT_LT(bar->LinesOnScreen()[0]->Position(), 500) << "the first line has started to scroll";
  windows_test::KeepPicture("QM_NOTICE_BAR_PNG");

  // The same immediate notice again: the scheduled one takes the bar.
  mgr->Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(bar->Lines(), std::vector<std::string>{"A scheduled notice"});
  // A failed request shows nothing new.
  res.immediatelyNotice = Notice(4, "not shown");
  mgr->Res_GetSimpleNotice(Quenmar::GameData::Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT, res);
  EXPECT_EQ(bar->Lines(), std::vector<std::string>{"A scheduled notice"});
}

TEST_F(ServerNoticeTest, WithoutTheCommonUiANoticeIsOnlyLogged) {
  ASSERT_FALSE(QmUIGlobalCommon::IsInstancing());
  EXPECT_NO_FATAL_FAILURE(QmFlowPorts::ShowNotice("nobody sees this", 0, false));
  EXPECT_FALSE(QmUIGlobalCommon::IsInstancing()) << "a notice does not make the common UI";
}

}  // namespace
}  // namespace framework_test
