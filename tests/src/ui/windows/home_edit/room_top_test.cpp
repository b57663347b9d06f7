// The home's top bar: expired-perfume notices one at a time on the game clock (a waiting
// duplicate dropped, one held back until the bundles are set up), the perfume slot buttons, the
// fly-out starts, and what the bar shows in the guild square.

#include <gtest/gtest.h>

#include "../windows_stage.h"
#include "context/guild/cd_guild_office.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/inventory/cd_perfume.h"
#include "home_edit_fixture.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/home_edit/qm_perfume_notice_ctrl.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/kit/displays/qm_ui_perfume_notice.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_message_box.h"

namespace home_edit_test {
namespace {

struct Recorded {
  std::vector<std::string> calls;
  void Wire(PerfumeNoticeCtrl& ctrl) {
    ctrl.ShowFunc = [this](int32_t item, int32_t slot) { calls.push_back("show " + std::to_string(item) + "@" + std::to_string(slot)); };
    ctrl.CloseFunc = [this] { calls.push_back("close"); };
  }
};

TEST(PerfumeNoticeCtrlTest, NoticesShowOneAfterAnotherAndAWaitingDuplicateIsDropped) {
  PerfumeNoticeCtrl ctrl;
  Recorded r;
  r.Wire(ctrl);
  ctrl.ShowDuration = 0.5f;
  ctrl.CloseDuration = 0.5f;
  ctrl.Add(501, 0);
  ctrl.Add(502, 1);
  ctrl.Add(502, 1);  // waiting already
  ctrl.Add(503, 2);
  ctrl.Add(501, 0);  // the one taken out is not compared: it comes again
  EXPECT_TRUE(ctrl.IsUpdate());
  // Held back until the bundles are set up, not lost.
  ctrl.UpdateCtrl(1.0f, false);
  EXPECT_TRUE(r.calls.empty());
  // Each notice takes 0.5 + 2 + 0.5 s of game time; step a tenth of a second.
  int openAtOnce = 0, open = 0;
  for (float now = 1.0f; now < 20.0f; now += 0.1f) {
    const size_t before = r.calls.size();
    ctrl.UpdateCtrl(now, true);
    for (size_t i = before; i < r.calls.size(); ++i) open += r.calls[i] == "close" ? -1 : 1;
    openAtOnce = std::max(openAtOnce, open);
  }
  EXPECT_EQ(openAtOnce, 1) << "never two at once";
  EXPECT_EQ(r.calls, (std::vector<std::string>{"show 501@0", "close", "show 502@1", "close", "show 503@2", "close",
                                               "show 501@0", "close"}));
  EXPECT_FALSE(ctrl.IsUpdate());
  EXPECT_EQ(ctrl.CurrentStatus, PerfumeNoticeCtrl::NoticeStatus::NONE);
}

TEST(PerfumeNoticeCtrlTest, ANoticeWaitsItsTimeOnScreen) {
  PerfumeNoticeCtrl ctrl;
  Recorded r;
  r.Wire(ctrl);
  ctrl.Add(501, 0);
  ctrl.UpdateCtrl(5.0f, true);
  ASSERT_EQ(r.calls.size(), 1u);
  ctrl.UpdateCtrl(5.0f, true);  // no show tween: straight to waiting
  EXPECT_EQ(ctrl.CurrentStatus, PerfumeNoticeCtrl::NoticeStatus::WAIT);
  ctrl.UpdateCtrl(6.9f, true);
  EXPECT_EQ(ctrl.CurrentStatus, PerfumeNoticeCtrl::NoticeStatus::WAIT);
  ctrl.UpdateCtrl(7.0f, true);
  EXPECT_EQ(ctrl.CurrentStatus, PerfumeNoticeCtrl::NoticeStatus::CLOSE);
  ctrl.UpdateCtrl(7.0f, true);
  EXPECT_EQ(r.calls.back(), "close");
}

struct RecordingPerfumeWindows : IQmRoomTopPerfumeWindows {
  std::vector<int32_t> shown;
  int closed = 0;
  void ShowPerfumeRemove(int32_t slot) override { shown.push_back(slot); }
  void ClosePerfumeRemove() override { ++closed; }
};

struct GuildSquare : QmNoSharedSpaces {
  bool IsChatServerConnecting(FieldType space) const override { return space == FieldType::Association; }
};

class RoomTopTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    RoomTopPerfumeWindowsSeam().Install(perfume_);
    top_ = stage_->Make<QmUIWindowRoomTop>("UI/Room_Hud_Top");
    ASSERT_NE(top_, nullptr);
  }
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  std::shared_ptr<RecordingPerfumeWindows> perfume_ = std::make_shared<RecordingPerfumeWindows>();
  QmUIWindowRoomTop* top_ = nullptr;
};

TEST_F(RoomTopTest, SlotButtonsNameTheirSlotAndANoticeClosesTheRemovalWindow) {
  ASSERT_EQ(top_->m_PerfumeSlotBtns.size(), 3u);
  top_->OnButton_PerfumeSlot(top_->m_PerfumeSlotBtns[2].Get());
  top_->OnButton_PerfumeSlot(nullptr);
  top_->OnButton_PerfumeSlot(top_->GetGameObject());  // not a slot button
  EXPECT_EQ(perfume_->shown, std::vector<int32_t>{2});
  // The perfume context's notice reaches the bar, which keeps the context told that it runs.
  PerfumeNoticeAsk().Raise(501, 1);
  EXPECT_EQ(perfume_->closed, 1);
  EXPECT_TRUE(top_->IsUpdatePerfumeNotice());
  ASSERT_TRUE(ClientData::MyUser()->Perfume);
  EXPECT_TRUE(ClientData::MyUser()->Perfume->NoticeRunning);
  // The fly-outs start at the wallet's own buttons.
  EXPECT_EQ(top_->EditGoldWorldPos().x, top_->m_EditGoldStart->GetTransform()->Position().x);
  EXPECT_NE(top_->EditGoldWorldPos().x, top_->EditCashWorldPos().x);
}

// A notice runs while the bar shows it and stops once it has closed: the perfume context hears
// both, and with nothing worn the perfume button goes with the last notice.
TEST_F(RoomTopTest, ThePerfumeContextHearsWhenTheLastNoticeHasClosed) {
  struct BundlesReady : QmUINoGameStatus {
    bool CurrentStatusIsAssetBundleAfter() override { return true; }
  };
  UIGameStatusSeam().Install(std::make_shared<BundlesReady>());
  QmUIWindow::ShowWindow(top_);
  harness_.Step(3);
  CDPerfume& perfume = *ClientData::MyUser()->Perfume;
  PerfumeNoticeAsk().Raise(501, 1);
  EXPECT_TRUE(perfume.NoticeRunning);
  harness_.Step(3);
  EXPECT_TRUE(perfume.NoticeRunning) << "shown, not yet closed";
  harness_.Step(10, 1.0);
  EXPECT_FALSE(top_->IsUpdatePerfumeNotice());
  EXPECT_FALSE(perfume.NoticeRunning);
  EXPECT_EQ(perfume.IsShowPerfume(), !perfume.IsEmptyPerfume());
  UIGameStatusSeam().Reset();
}

// An expired perfume is told on the bar: a balloon under the slots names the item, its tail
// points at the slot that wore it, a message box says so, and the balloon goes once its time is up.
TEST_F(RoomTopTest, AnExpiredPerfumeShowsItsBalloonAtItsSlotWithTheItemsName) {
  struct BundlesReady : QmUINoGameStatus {
    bool CurrentStatusIsAssetBundleAfter() override { return true; }
  };
  struct BoxRecorder : IQmUiPresenter {
    std::vector<std::shared_ptr<QmMsgBox>> boxes;
    void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
    void SetPacketWaitShown(bool) override {}
    void SetInputLocked(bool) override {}
  };
  UIGameStatusSeam().Install(std::make_shared<BundlesReady>());
  auto screen = std::make_shared<BoxRecorder>();
  UiPresenterSeam().Install(screen);
  QmUIWindow::ShowWindow(top_);
  harness_.Step(3);
  QmUIPerfumeNotice* notice = top_->m_UIPerfumeNotice.Get();
  ASSERT_NE(notice, nullptr) << "the bar carries the balloon";
  EXPECT_FALSE(notice->GetGameObject()->ActiveSelf()) << "hidden until a perfume runs out";
  ASSERT_EQ(notice->m_Tails.size(), top_->m_PerfumeSlotBtns.size()) << "one tail per slot";

  PerfumeNoticeAsk().Raise(101, 2);
  harness_.Step(3);
  ASSERT_TRUE(notice->GetGameObject()->ActiveInHierarchy());
  auto* name = notice->GetGameObject()->FindChild("Name")->GetComponent<rt::ui::UILabel>();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "Sofa");
  for (size_t i = 0; i < notice->m_Tails.size(); ++i) {
    ASSERT_TRUE(notice->m_Tails[i]);
    EXPECT_EQ(notice->m_Tails[i]->ActiveSelf(), i == 2) << "tail " << i;
  }
  EXPECT_NEAR(notice->m_Tails[2]->GetTransform()->Position().x,
              top_->m_PerfumeSlotBtns[2]->GetTransform()->Position().x, 1.0f)
      << "the tail stands under its slot";
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::UseItemTimeOut_Noti));
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, std::vector<std::string>{"Sofa"});

  harness_.Step(10, 1.0);
  EXPECT_FALSE(notice->GetGameObject()->ActiveSelf()) << "closed after its time";
  EXPECT_FALSE(top_->IsUpdatePerfumeNotice());
  UiPresenterSeam().Reset();
  UIGameStatusSeam().Reset();
}

TEST_F(RoomTopTest, TheGuildSquareShowsTheGuildsNameAsWrittenInsteadOfTheDeco) {
  SharedSpacesSeam().Install(std::make_shared<GuildSquare>());
  CDGuildOffince::Get()->SetGuildName(std::string("[FF0000]Moon"));
  registry_->SetCurFieldType(FieldType::Association);
  QmUIWindow::ShowWindow(top_);
  harness_.Step(3);
  ASSERT_TRUE(top_->m_GuildNameDisplay);
  EXPECT_TRUE(top_->m_GuildNameDisplay->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(top_->m_DecoDisplay->ActiveSelf());
  EXPECT_NE(top_->m_GuildNameDisplay->text(), "[FF0000]Moon") << "markup in a name is escaped";

  registry_->SetCurFieldType(FieldType::Dovrel);
  QmUIWindow::CloseWindow(top_);
  harness_.Step(3);
  QmUIWindow::ShowWindow(top_);
  harness_.Step(3);
  EXPECT_FALSE(top_->m_GuildNameDisplay->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(top_->m_DecoDisplay->ActiveSelf());
}

}  // namespace
}  // namespace home_edit_test
