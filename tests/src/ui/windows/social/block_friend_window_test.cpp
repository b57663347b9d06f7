// The block list window from its template: the order of the rows and of the blocked ids, the
// counter against the limit, the empty widget, a lifted block taking its row away without
// moving the list, the fetch on each showing, and the friend context's block list reaching it while shown.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/social/cd_friend.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_block_friend_slot.h"
#include "ui/windows/social/qm_ui_window_block_friend.h"

namespace framework_test {
namespace {

using Profiles = std::vector<std::shared_ptr<UserBriefProfile>>;

// Fills in only what these tests depend on. The nickname is built from the id, so the id "b" gives
// "nick-b", the text the drawn slot is later checked for.
std::shared_ptr<UserBriefProfile> Blocked(const std::string& id, int32_t level) {
  auto p = std::make_shared<UserBriefProfile>();
  p->playerId = id;
  p->nickname = "nick-" + id;
  p->level = level;
  return p;
}

// Reads the order from the window's row data, so no slot has to be drawn first. A row of another
// type, or one without friend info, becomes "?", which makes the comparison with the expected ids
// fail instead of dereferencing null.
std::vector<std::string> RowIds(const QmUIWindowBlockFriend& w) {
  std::vector<std::string> ids;
  for (const auto& d : w.BlockFriendItemDatas) {
    auto* row = dynamic_cast<QmUILayoutBlockFriendSlot::FriendSlotData*>(d.get());
    ids.push_back(row && row->orvikFriendInfo ? row->orvikFriendInfo->playerId() : "?");
  }
  return ids;
}

// A missing task manager or task group counts as "not queued", so a caller gets a plain false
// rather than a crash.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

class BlockFriendWindowTest : public FrameworkTest {
 protected:
  // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and cannot be
  // used in a constructor.
  BlockFriendWindowTest() { EXPECT_TRUE(UseSampleBundleFiles()); }
  ~BlockFriendWindowTest() override {
    // The window manager is shared between tests, so it is reset here to keep one test's windows
    // out of the next.
    QmUIGlobalWindowMgr::Reset();
    ForgetBuildInfo();
  }
  // A failed load is recorded here with the template loader's error, but null is still returned.
  // Each test therefore needs its own ASSERT_NE before using the pointer.
  QmUIWindowBlockFriend* Window() {
    QmUIWindowBlockFriend* w = QmUIWindowBlockFriend::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  std::string Counter(QmUIWindowBlockFriend& w) { return w.m_BlockFriendCountLabel->text(); }
  bool EmptyShown(QmUIWindowBlockFriend& w) { return w.m_EmptyBlockFriendWidget->ActiveSelf(); }
};

TEST_F(BlockFriendWindowTest, RowsAndBlockedIdsGoByLevelThenIdAsTextAndTheCounterShowsTheLimit) {
  struct Case {
    const char* what;
    Profiles given;
    std::vector<std::string> order;
    const char* counter;
  };
  // Levels 3, 9 and 5 come out as b, c, a. With equal levels the ids compare as text: "p10" goes
  // before "p2" because '1' sorts before '2' at the second character, where a numeric order would
  // put p2 first.
  const std::vector<Case> cases = {
      {"nobody blocked", {}, {}, "0/100"},
      {"higher level first", {Blocked("a", 3), Blocked("b", 9), Blocked("c", 5)}, {"b", "c", "a"}, "3/100"},
      {"equal levels by id as text", {Blocked("p9", 4), Blocked("p10", 4), Blocked("p2", 4)}, {"p10", "p2", "p9"}, "3/100"},
  };
  QmUIWindowBlockFriend* w = Window();
  ASSERT_NE(w, nullptr);
  // The window has to be shown before the profiles are set, since it builds no rows while hidden.
  QmUIWindow::ShowWindow(w);
  RunBatches();
  for (const Case& c : cases) {
    // The stale id proves that the list is replaced and not added to. It matters most for the
    // empty case, where a call that did nothing would otherwise pass.
    CDFriend::Get()->BlockOrvikPlayerIds = {"stale"};
    CDFriend::Get()->SetBlockedProfiles(c.given);
    EXPECT_EQ(RowIds(*w), c.order) << c.what;
    EXPECT_EQ(CDFriend::Get()->BlockOrvikPlayerIds, c.order) << c.what;
    EXPECT_EQ(Counter(*w), c.counter) << c.what;
    EXPECT_EQ(EmptyShown(*w), c.order.empty()) << c.what;
  }
}

TEST_F(BlockFriendWindowTest, ALiftedBlockTakesItsRowAwayAndKeepsTheScrollPosition) {
  QmUIWindowBlockFriend* w = Window();
  ASSERT_NE(w, nullptr);
  Profiles many;
  // Twelve rows of one level, u10 to u21. All ids have two digits, so the order as text is also
  // the numeric order and u15 sits in the middle of the list.
  for (int i = 0; i < 12; ++i) many.push_back(Blocked("u" + std::to_string(10 + i), 1));
  QmUIWindow::ShowWindow(w);
  RunBatches();
  h.Step(5);
  CDFriend::Get()->SetBlockedProfiles(many);
  h.Step(5);
  QmUILayoutScrollView* list = w->BlockFriendLayoutScrollView.Get();
  // Halfway down, the offset differs from the top, so a list that jumped back to its start on
  // removal would be noticed.
  list->SetDragAmount(0, 0.5f, false);
  const rt::Vector2 before = list->GetShowPosition();
  ASSERT_NE(before.y, 0.0f) << "the list must be scrolled for the check to mean anything";

  w->UpdateBlockFriendList("u15");
  const std::vector<std::string> left = RowIds(*w);
  EXPECT_EQ(left.size(), 11u);
  EXPECT_EQ(std::count(left.begin(), left.end(), "u15"), 0);
  EXPECT_EQ(Counter(*w), "11/100");
  // Compared exactly: removing a row must leave the offset untouched, not merely close to where it
  // was.
  EXPECT_EQ(list->GetShowPosition().y, before.y);

  // An id that is not in the list must change neither the rows nor the counter.
  w->UpdateBlockFriendList("not-listed");
  EXPECT_EQ(RowIds(*w).size(), 11u);
  EXPECT_EQ(Counter(*w), "11/100");
}

TEST_F(BlockFriendWindowTest, EachShowingFetchesTheListAndHidingClearsTheRows) {
  QmUIWindowBlockFriend* w = Window();
  ASSERT_NE(w, nullptr);
  // Checked before the showing, so that the request found afterwards can only come from
  // ShowWindow.
  EXPECT_FALSE(Queued("QmRequest._Get_BlockFriend_List"));
  QmUIWindow::ShowWindow(w);
  EXPECT_TRUE(Queued("QmRequest._Get_BlockFriend_List"));
  RunBatches();
  h.Step(5);
  CDFriend::Get()->SetBlockedProfiles({Blocked("old", 1)});
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(5);
  // Shown again before any new profiles arrive, so a row left from the previous showing would
  // still be in the data.
  QmUIWindow::ShowWindow(w);
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(w->BlockFriendItemDatas.empty()) << "the last showing's rows went when it hid";
  CDFriend::Get()->SetBlockedProfiles({Blocked("a", 1), Blocked("b", 3)});
  // The slots are looked up as drawn items below, so the list gets some frames to build them from
  // the new data first.
  h.Step(5);
  std::vector<QmUILayoutBlockFriendSlot*> rows =
      w->BlockFriendLayoutScrollView->FindDrawItems<QmUILayoutBlockFriendSlot>(true, false);
  ASSERT_EQ(rows.size(), 2u);
  // "b" has level 3 and "a" level 1, so the first drawn slot must be b's. This ties the drawn
  // order to the data order.
  EXPECT_EQ(rows[0]->m_FriendNickNameLabel->text(), "nick-b");
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(w->BlockFriendItemDatas.empty());
  EXPECT_EQ(CDFriend::Get()->BlockOrvikPlayerIds, (std::vector<std::string>{"b", "a"})) << "the ids outlive the window";
}

// The block list reply is stored in the friend context, shown or not; the shown window follows
// the stored list and the context's edits, and hears neither once hidden.
TEST_F(BlockFriendWindowTest, TheWindowFollowsTheFriendContextsBlockListWhileShownAndHearsNothingHidden) {
  QmUIWindowBlockFriend* w = Window();
  ASSERT_NE(w, nullptr);
  GetBlockInfosRes res;
  res.briefProfiles = Profiles{Blocked("x", 2), Blocked("y", 7)};
  // The reply handler is called directly, with the window loaded but not yet shown. The context
  // must store the ids anyway, y (level 7) before x (level 2).
  QmRequestFriend::OnRes_GetBlockInfos_Orvik(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(CDFriend::Get()->BlockOrvikPlayerIds, (std::vector<std::string>{"y", "x"}));
  EXPECT_TRUE(RowIds(*w).empty()) << "hidden, the window builds no rows";

  QmUIWindow::ShowWindow(w);
  RunBatches();
  h.Step(5);
  QmRequestFriend::OnRes_GetBlockInfos_Orvik(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"y", "x"}));
  // Lifting a block passes no profile, because the id alone identifies the entry to remove.
  CDFriend::Get()->UpdateByEditOrvikFriend("y", CDFriend::eEditState::RemoveBlock, nullptr);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"x"}));
  EXPECT_EQ(CDFriend::Get()->BlockOrvikPlayerIds, std::vector<std::string>{"x"});

  QmUIWindow::CloseWindow(w);
  RunBatches();
  // An ordinary close, unlike ForceCloseWindow elsewhere, is given 30 frames here. The assertion
  // below makes sure the window is really hidden before the context changes again.
  h.Step(30);
  ASSERT_FALSE(w->IsShowWindow());
  CDFriend::Get()->SetBlockedProfiles(Profiles{Blocked("z", 1)});
  // The stored list was just replaced by z alone, so lifting x matches nothing and z must remain.
  CDFriend::Get()->UpdateByEditOrvikFriend("x", CDFriend::eEditState::RemoveBlock, nullptr);
  EXPECT_TRUE(RowIds(*w).empty()) << "hidden, the window hears neither the list nor the edits";
  EXPECT_EQ(CDFriend::Get()->BlockOrvikPlayerIds, std::vector<std::string>{"z"});
}

TEST_F(BlockFriendWindowTest, APictureOfTheBlockList) {
  QmUIWindowBlockFriend* w = Window();
  ASSERT_NE(w, nullptr);
  QmUIWindow::ShowWindow(w);
  RunBatches();
  // By level bo and ann come first. At level 7 "[dee]" precedes "cy", since '[' sorts before 'c',
  // so the fourth row checked below is cy's.
  CDFriend::Get()->SetBlockedProfiles({Blocked("ann", 12), Blocked("bo", 30), Blocked("cy", 7), Blocked("[dee]", 7)});
  windows_test::Paint(w->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  RunBatches();
  h.Step(20);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -70, -240), 0.36f, 0.72f, 0.34f)) << "the close button";
  // This point and the next lie 80 units apart, one on the last row and one below it. Their
  // expected colours differ by at most 0.08 in a channel, so the comparison's tolerance has to
  // stay under that to tell a row from the bare background. Moving or recolouring the template
  // means choosing these points anew.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 200, -60), 0.99f, 0.98f, 0.96f)) << "the fourth row";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 200, -140), 0.96f, 0.93f, 0.88f)) << "no fifth row";
  windows_test::KeepPicture("QM_BLOCK_LIST_PNG");
}

}  // namespace
}  // namespace framework_test
