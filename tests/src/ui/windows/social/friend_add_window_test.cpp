// The friend search from its template: the short-text refusal, the search reply's filter and
// order, the edit replies on the found rows, the invite promotion panel with its next reward
// centred, and the tabs.

#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/social/cd_friend_add.h"
#include "context/quest/qm_ui_link.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../social_windows_fixture.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_friend_add_slot.h"
#include "ui/slots/social/qm_ui_layout_invite_reward_slot.h"
#include "ui/windows/social/qm_ui_window_friend_add.h"

namespace social_windows_test {
namespace {

using Profiles = std::vector<std::shared_ptr<UserProfile>>;

// Drives the friend search window through its handlers, the reply callback and the two contexts
// CDFriendAdd and CDFriend, then reads back the rows, the message boxes and the queued requests.
// No server answers: a test hands a reply or an edit straight to the code that would receive it.
// Open shows the window and runs enough frames for it to settle, and Rows reduces the window's row
// data to id and friend flag, so a whole list can be compared in order. The contexts are shared
// state, so whether a test fills them before or after opening the window decides which path it
// covers.
struct Found {
  std::string id;
  bool isFriend;
  bool operator==(const Found&) const = default;
};

// Reads the data behind the list, not the drawn slots, so rows scrolled out of sight count too. A
// row of another data type becomes "?" and a profile without an id becomes an empty id, so either
// shows up as a mismatch instead of a crash.
std::vector<Found> Rows(const QmUIWindowFriendAdd& w) {
  std::vector<Found> rows;
  for (const auto& d : w.FriendSearchItemDatas) {
    auto* row = dynamic_cast<QmUILayoutFriendAddSlot::FriendSlotData*>(d.get());
    rows.push_back(row ? Found{row->userProfile->playerId.value_or(""), row->IsFriend} : Found{"?", false});
  }
  return rows;
}

// The condition travels as text while the amount is a number, so Reward(5, 1) holds the condition
// "5" and the amount 1.
std::shared_ptr<PromotionReward> Reward(int32_t condition, int32_t amount) {
  auto r = std::make_shared<PromotionReward>();
  r->rewardCondition = std::to_string(condition);
  r->rewardAmount = amount;
  return r;
}

class FriendAddWindowTest : public SocialWindowsTest {
 protected:
  // Uses EXPECT and a null return because ASSERT works only in functions returning void; callers
  // assert on the result. It may be called again after a close, as the promotion test does to have
  // the panel built anew.
  QmUIWindowFriendAdd* Open() {
    QmUIWindowFriendAdd* w = QmUIWindowFriendAdd::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIWindow::ShowWindow(w);
    RunBatches();
    h.Step(5);
    return w;
  }
  // Looks at the widget's own flag, so the answer does not depend on whether the page around it is
  // active.
  bool FailShown(QmUIWindowFriendAdd& w) { return w.m_SearchResultFailWidget->ActiveSelf(); }
  // Sets the text and calls the button's handler directly, leaving out focus, the keyboard and the
  // tap.
  void Search(QmUIWindowFriendAdd& w, const std::string& text) {
    w.m_SearchInput->SetValue(text);
    w.OnButton_SearchFriend();
  }
};

TEST_F(FriendAddWindowTest, ASearchShorterThanTwoCharactersNeverReachesTheServer) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  for (const char* text : {"", "a"}) {
    // Clearing first means the comparison below sees only the boxes of this text: exactly one,
    // with id 7133.
    presenter->boxes.clear();
    Search(*w, text);
    EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7133}) << "'" << text << "'";
    EXPECT_FALSE(Queued("QmRequest._Friend_Search")) << "'" << text << "'";
  }
  presenter->boxes.clear();
  // The leading space counts towards the length, so " b" has two characters and passes where "a"
  // was refused. It runs after the refusals, so its request cannot be in the queue when they check
  // that nothing was sent.
  Search(*w, " b");
  EXPECT_TRUE(presenter->boxes.empty());
  EXPECT_TRUE(Queued("QmRequest._Friend_Search")) << "two characters are sent as typed";
}

TEST_F(FriendAddWindowTest, ReturnInTheSearchFieldSearchesTheTypedName) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  // The field has to be selected before typing, as typed characters and Return go to the selected
  // input. The step in between lets the text arrive before the key does.
  w->m_SearchInput->SetSelected(true);
  rt::sdk::TouchKeyboard::Type(u"Juno");
  h.Step();
  rt::InputDevice::KeyTap(rt::KeyCode::Return);
  h.Step(2);
  EXPECT_TRUE(Queued("QmRequest._Friend_Search"));
  EXPECT_EQ(w->m_SearchInput->value(), "Juno");
}

TEST_F(FriendAddWindowTest, TheSearchReplyDropsFriendsAndBlockedPlayersAndOrdersByLevelThenIdAsText) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(FailShown(*w)) << "an opened search shows no result yet";
  CDFriend* friends = CDFriend::Get();
  // The friend and both block lists must be in place before the replies, because the filter is
  // applied when a reply comes in.
  friends->SetOrvikFriend(std::vector<std::shared_ptr<FriendInfo>>{Followed("followed", 3)});
  friends->BlockOrvikPlayerIds = {"blocked"};
  friends->BlockerOrvikPlayerIds = {"blocker"};

  struct Case {
    const char* what;
    Profiles found;
    std::vector<Found> rows;
    bool noResultBox;
  };
  // In the first case each of the three players is on one of the lists, so nothing remains and the
  // no-result box appears. In the second, "followed" would lead with level 30 but is dropped, and
  // "top" leads with 8. The two at level 4 compare as text, where "p10" comes before "p9" because
  // '1' sorts before '9'. The case with rows stands last, as the count of drawn slots after the
  // loop relies on it.
  const std::vector<Case> cases = {
      {"only friends and blocks", {Profile("followed", 3), Profile("blocked", 9), Profile("blocker", 2)}, {}, true},
      {"level, then id as text",
       {Profile("p9", 4), Profile("p10", 4), Profile("top", 8), Profile("followed", 30)},
       {{"top", false}, {"p10", false}, {"p9", false}},
       false},
  };
  for (const Case& c : cases) {
    presenter->boxes.clear();
    SearchFriendRes res;
    res.userProfiles = c.found;
    // Hands the reply to the request's own callback, so filter, order and message box all run as
    // they do for a real answer.
    QmRequestFriend::OnRes_SearchFriend_Orvik(Ref_CmdResult::SUCCESS, res);
    EXPECT_EQ(Rows(*w), c.rows) << c.what;
    EXPECT_EQ(FailShown(*w), c.rows.empty()) << c.what;
    EXPECT_EQ(presenter->Ids() == std::vector<int32_t>{7171}, c.noResultBox) << c.what;
  }
  h.Step(5);
  std::vector<QmUILayoutFriendAddSlot*> shown =
      w->FriendSearchLayoutScrollView->FindDrawItems<QmUILayoutFriendAddSlot>(true, false);
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(FriendAddWindowTest, EditRepliesFlipOrRemoveTheFoundRowWithoutReSorting) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  CDFriendAdd* add = CDFriendAdd::Get();
  // The levels fall from a to c, so any sorting by level would leave this order alone; a changed
  // order in the checks below can only come from an edit.
  add->SetSearchFound({Profile("a", 9), Profile("b", 5), Profile("c", 1)});
  ASSERT_TRUE(w->IsShowWindow());
  CDFriend* friends = CDFriend::Get();

  // Becoming a friend only turns the row's flag on. The row stays in the list, unlike in a fresh
  // search reply, which drops friends.
  friends->UpdateByEditOrvikFriend("c", eEditState::AddFriend, nullptr);
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", false}, {"b", false}, {"c", true}}));
  friends->UpdateByEditOrvikFriend("c", eEditState::RemoveFriend, nullptr);
  friends->UpdateByEditOrvikFriend("a", eEditState::AddFavorite, nullptr);
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", false}, {"b", false}, {"c", false}})) << "other edits change nothing";
  // Blocking takes the row out, and the others keep their order.
  friends->UpdateByEditOrvikFriend("b", eEditState::AddBlock, nullptr);
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", false}, {"c", false}}));
  add->RemoveSearchFound("a");
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"c", false}}));
  // An id that is not in the result is ignored. One row is left, so the no-result notice must stay
  // hidden.
  add->RemoveSearchFound("nobody");
  EXPECT_EQ(Rows(*w).size(), 1u);
  EXPECT_FALSE(FailShown(*w));
}

TEST_F(FriendAddWindowTest, ThePromotionPanelFollowsTheInviteCountAndCentresTheNextReward) {
  CDFriendAdd* add = CDFriendAdd::Get();
  // The rewards come unsorted, with conditions 5, 1 and 3, and are set before opening so that the
  // window finds them when it shows. With 0 invited the next goal is 1, the lowest condition and
  // not the first in the list.
  add->SetPromotionRewardInfo(std::vector<std::shared_ptr<PromotionReward>>{Reward(5, 1), Reward(1, 3), Reward(3, 1)}, 0);
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_RewardPanel->ActiveSelf());
  ASSERT_EQ(w->InviteRewardItemDatas.size(), 3u);
  EXPECT_EQ(add->NextInviteCount(), 1);
  // The maximum is the event's end and does not follow from the rewards, whose highest condition
  // is 5.
  EXPECT_EQ(add->MaxInviteCount(), 40);

  struct Case {
    int32_t invited;
    int32_t next;
  };
  // With 2 invited the next condition is 3. With 5 or 9 no higher condition is left, so the value
  // stays at the last one, 5, and the panel still shows because 40 is not reached.
  for (const Case& c : {Case{2, 3}, Case{5, 5}, Case{9, 5}}) {
    // The window is closed before the count changes, so each case checks what opening makes of the
    // new count, not an update while shown.
    QmUIWindow::ForceCloseWindow(w);
    RunBatches();
    h.Step(5);
    add->SetCurrentInviteCount(c.invited);
    Open();
    EXPECT_EQ(add->NextInviteCount(), c.next) << c.invited << " invited";
    EXPECT_TRUE(w->m_RewardPanel->ActiveSelf()) << c.invited << " invited";
  }

  // Reaching the event's end lets the reward rows go at once and hides the panel from then on.
  h.Step(5);
  std::vector<QmUILayoutInviteRewardSlot*> rows =
      w->InviteRewardLayoutScrollView->FindDrawItems<QmUILayoutInviteRewardSlot>(true, false);
  ASSERT_FALSE(rows.empty());
  // Each drawn slot must hold its data now; otherwise the null checks after the count reaches 40
  // would prove nothing.
  for (QmUILayoutInviteRewardSlot* row : rows) ASSERT_NE(row->OwnerDrawData(), nullptr);
  // 40 equals the maximum, which ends the promotion. No frame runs before the slots are checked,
  // so the release has to happen inside this call.
  add->SetCurrentInviteCount(40);
  EXPECT_FALSE(add->IsShowPromotionUI());
  for (QmUILayoutInviteRewardSlot* row : rows) EXPECT_EQ(row->OwnerDrawData(), nullptr) << "let go at once";
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(5);
  Open();
  EXPECT_FALSE(w->m_RewardPanel->ActiveSelf());
  EXPECT_TRUE(w->InviteRewardItemDatas.empty());
}

TEST_F(FriendAddWindowTest, WithoutARewardListThePanelStaysHidden) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  // No reward info was set in this test, so the panel must be hidden by the opening itself.
  EXPECT_FALSE(w->m_RewardPanel->ActiveSelf());
  EXPECT_TRUE(w->InviteRewardItemDatas.empty());
}

TEST_F(FriendAddWindowTest, TheTabsShowTheirPagesAndTheMessengerTabStaysEmpty) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  // The pages are reached as the parents of a widget on each, so moving either widget in the
  // template to another parent changes what this test looks at.
  rt::GameObject* searchPage = w->m_SearchResultFailWidget->Parent();
  rt::GameObject* socialPage = w->m_IsToLloFriendWidget->Parent();
  EXPECT_EQ(w->m_CurrentTabType, eFriendAddTabType::SeachFriend) << "the template opens on the search";
  EXPECT_TRUE(searchPage->ActiveSelf());
  EXPECT_FALSE(socialPage->ActiveSelf());

  // OnClick_Tab takes no argument and learns the pressed tab from UIButton::current, so that is
  // set around the call and put back afterwards. The ASSERT leaves only this lambda, so a missing
  // tab records a failure and the test goes on.
  auto Tap = [&](const char* path) {
    rt::GameObject* tab = w->GetGameObject()->FindChild(path);
    ASSERT_NE(tab, nullptr) << path;
    rt::ui::UIButton* previous = rt::ui::UIButton::current;
    rt::ui::UIButton::current = tab->GetComponent<rt::ui::UIButton>();
    w->OnClick_Tab();
    rt::ui::UIButton::current = previous;
  };
  Tap("Bg/Tab_Social");
  EXPECT_EQ(w->m_CurrentTabType, eFriendAddTabType::SocialFriend);
  EXPECT_FALSE(searchPage->ActiveSelf());
  EXPECT_TRUE(socialPage->ActiveSelf());
  EXPECT_TRUE(w->m_IsToLloFriendWidget->ActiveSelf()) << "no messenger friends in this client";
  Tap("Bg/Tab_Search");
  EXPECT_EQ(w->m_CurrentTabType, eFriendAddTabType::SeachFriend);
  EXPECT_TRUE(searchPage->ActiveSelf());
}

TEST_F(FriendAddWindowTest, TheFriendAddLinkOpensTheSearchOverTheFriendList) {
  // The window is not opened beforehand, so the link alone has to switch the mode, show both
  // windows and queue the request for the friend list.
  ASSERT_TRUE(QmUtil::ShortCutUILink(Quenmar::GameData::Ref_UiLinkType::FRIENDSADD));
  RunBatches();
  h.Step(10);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Friend);
  EXPECT_TRUE(Shown(eQmWindowType::Friends_main));
  EXPECT_TRUE(Shown(eQmWindowType::Friends_Add));
  EXPECT_TRUE(Queued("QmRequest._Get_Friend_List"));
}

TEST_F(FriendAddWindowTest, APictureOfTheFriendSearch) {
  CDFriendAdd::Get()->SetPromotionRewardInfo(
      std::vector<std::shared_ptr<PromotionReward>>{Reward(1, 3), Reward(3, 1), Reward(5, 2)}, 2);
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  CDFriendAdd::Get()->SetSearchFound({Profile("mo", 14), Profile("[00ff00]lime", 9), Profile("kai", 21)});
  windows_test::Paint(w->GetGameObject());
  // A solid backdrop gives the picture a known colour behind the window, so the sampled points
  // don't depend on a scene.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  RunBatches();
  h.Step(20);
  // Painted a second time because the frames in between can bring in objects, such as list rows,
  // that the first pass did not meet.
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The points are sampled at fixed coordinates, so moving these parts in the template means
  // moving the points too.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 75, -300), 0.36f, 0.72f, 0.34f)) << "the close button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -280, 140), 0.99f, 0.95f, 0.85f)) << "the promotion panel";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 200, -175), 0.99f, 0.98f, 0.96f)) << "the first found player";
  windows_test::KeepPicture("QM_FRIEND_SEARCH_PNG");
}

// The search rows follow the friend-add context's result, its removals and the friend edits while
// the window shows; hidden, it hears none of them.
TEST_F(FriendAddWindowTest, TheSearchFollowsItsContextWhileShownAndHearsNothingHidden) {
  QmUIWindowFriendAdd* w = Open();
  ASSERT_NE(w, nullptr);
  CDFriendAdd* add = CDFriendAdd::Get();
  CDFriend* friends = CDFriend::Get();
  add->SetSearchFound({Profile("a", 9), Profile("b", 5)});
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", false}, {"b", false}}));
  friends->UpdateByEditOrvikFriend("a", eEditState::AddFriend, nullptr);
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", true}, {"b", false}}));
  add->RemoveSearchFound("b");
  EXPECT_EQ(Rows(*w), (std::vector<Found>{{"a", true}}));
  EXPECT_EQ(add->SearchFound.size(), 1u) << "the result loses the row too";

  QmUIWindow::CloseWindow(w);
  RunBatches();
  // A normal close takes frames to finish, so the test waits and then asserts that the window is
  // hidden before it changes the contexts.
  h.Step(30);
  ASSERT_FALSE(w->IsShowWindow());
  // Taken after the hide and compared as a whole, so the test holds whether or not closing clears
  // the rows. A window still listening would show "c" after the next call.
  const std::vector<Found> atHide = Rows(*w);
  add->SetSearchFound({Profile("c", 1)});
  friends->UpdateByEditOrvikFriend("a", eEditState::RemoveFriend, nullptr);
  add->RemoveSearchFound("a");
  EXPECT_EQ(Rows(*w), atHide) << "hidden, the window hears neither the result nor the edits";
}

}  // namespace
}  // namespace social_windows_test
