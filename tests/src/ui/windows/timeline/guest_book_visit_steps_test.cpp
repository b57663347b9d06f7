// The guest book's steps that cross windows and modes, over the packed UI bundle as the client
// wires it: the end of a visit asked with the guest-book flag (the friend mode on the visited
// book, then, behind the loading steps, the write window titled with the friend's nickname as
// typed), and a follower notice opened from the activity window (the friend write window when
// the follower's book is open; else the guest book left and the follower visited).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../social_windows_fixture.h"
#include "context/social/cd_guest_book.h"
#include "foundation/task/qm_task_base.h"
#include "network/messages/social_records.h"
#include "runtime/ui/text/markup.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

namespace social_windows_test {
namespace {

constexpr const char* kVisit = "QmRequest._User_Visit";

// A task step that only waits: stands for the visited home's loading steps.
class WaitingStep final : public QmTask_Base {
 public:
  explicit WaitingStep(int frames) : frames_(frames) {}
  std::string DebugString() const override { return "WaitingStep"; }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    for (int i = 0; i < frames_; ++i) co_await rt::NextFrame{};
  }

 private:
  int frames_;
};

class GuestBookVisitStepsTest : public SocialWindowsTest {
 protected:
  GuestBookVisitStepsTest() {
    QmNetwork::Get()->SetUserID("me");
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  ~GuestBookVisitStepsTest() override { ClientData::SetCurrent(nullptr); }

  void Settle(int frames = 60) {
    RunBatches();
    h.Step(frames);
  }
  static bool InMode(eQmUIMode mode) {
    const std::vector<eQmUIMode> modes = QmUIMode::Array();
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
  }
  static std::shared_ptr<PlayerNotice> Follower(const std::string& player) {
    auto n = std::make_shared<PlayerNotice>();
    n->noticeSeq = 7;
    n->noticeGroup = PlayerNotice::NoticeGroup::GUEST_BOOK;
    n->noticeType = PlayerNotice::NoticeType::ADD_FOLLOWER;
    n->noticeState = PlayerNotice::NoticeState::NEW;
    n->noticePlayerId = player;
    n->noticePlayerNickname = std::string("Nick");
    n->modTime = 100;
    return n;
  }
  // The own book open with the activity window over it, showing one follower notice of `player`.
  QmUILayoutTimelinePlayerNoticeSlot* FollowerRow(const std::string& player) {
    EXPECT_TRUE(QmUIMode::Begin(eQmUIMode::Guestbook, QmUIMode::useWindowTask));
    Settle();
    QmUIWindowGuestBookActivity* activity = QmUIMode::WindowGuestBookActivity();
    EXPECT_NE(activity, nullptr);
    if (!activity) return nullptr;
    QmUIWindow::ShowWindow(activity);
    Settle();
    activity->SetPlayerNotices({Follower(player)});
    h.Step(3);
    EXPECT_TRUE(activity->IsShowWindow());
    for (const auto& item : activity->LayoutItems)
      if (auto* row = item->GetDrawItem<QmUILayoutTimelinePlayerNoticeSlot>()) return row;
    ADD_FAILURE() << "no follower row in view";
    return nullptr;
  }
};

// The visit's end begins the friend mode on the visited player's book; the write window waits
// behind the steps already queued, then opens for a new entry titled with the nickname as typed.
TEST_F(GuestBookVisitStepsTest, TheVisitEndsInTheFriendsBookWithItsWriteWindowOpen) {
  // Off the live network the book asks nothing, so no request stands in the step's way.
  QmNetwork::Kind = eQmNetworkKind::None;
  QmTask* task = QmTask::Get();
  ASSERT_NE(task, nullptr);
  task->AddTaskAtLast(std::make_shared<WaitingStep>(30));

  QmOpenGuestBookAfterVisit("friend-1", "[Tove]");
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Friend_Guestbook);
  QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->hostId, "friend-1");
  EXPECT_FALSE(main->IsMyGuestBook());
  h.Step(10);
  const QmUIWindowGuestBookFriendWrite* early = QmUIMode::WindowGuestBookFriendWrite();
  EXPECT_FALSE(early && early->IsShowWindow()) << "the loading steps go first";

  Settle();
  QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite();
  ASSERT_NE(write, nullptr);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(write->EditType, GuestBookEditType::WRITE);
  EXPECT_EQ(main->hostId, "friend-1");
  EXPECT_EQ(CDGuestBookWrite::Get()->TitleText().value_or(""), rt::ui::UIText::EscapeSymbols("[Tove]"));
  EXPECT_TRUE(main->IsShowWindow());
}

// A follower notice of the player whose book is open: the activity window closes and the friend
// write window opens on that book; the guest book stays and nobody is visited.
TEST_F(GuestBookVisitStepsTest, AFollowerOfTheOpenBookGetsTheWriteWindow) {
  QmUILayoutTimelinePlayerNoticeSlot* row = FollowerRow("pal");
  ASSERT_NE(row, nullptr);
  QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain();
  ASSERT_NE(main, nullptr);
  main->hostId = "pal";  // the book shown is the follower's
  row->OnClick();
  Settle();
  EXPECT_FALSE(QmUIMode::WindowGuestBookActivity()->IsShowWindow());
  QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite();
  ASSERT_NE(write, nullptr);
  EXPECT_TRUE(write->IsShowWindow());
  EXPECT_EQ(main->hostId, "pal");
  EXPECT_TRUE(InMode(eQmUIMode::Guestbook));
  EXPECT_FALSE(Queued(kVisit));
}

// Any other follower: the activity window closes, the guest book's mode ends and a visit to the
// follower is queued, without the guest-book flag's write window.
TEST_F(GuestBookVisitStepsTest, AnotherFollowerLeavesTheGuestBookAndIsVisited) {
  QmUILayoutTimelinePlayerNoticeSlot* row = FollowerRow("pal");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(QmUIMode::WindowGuestBookMain()->hostId, "pal");
  row->OnClick();
  EXPECT_TRUE(Queued(kVisit));
  h.Step(1);
  Settle();
  EXPECT_FALSE(QmUIMode::WindowGuestBookActivity()->IsShowWindow());
  EXPECT_FALSE(InMode(eQmUIMode::Guestbook));
  const QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite();
  EXPECT_FALSE(write && write->IsShowWindow());
}

}  // namespace
}  // namespace social_windows_test
