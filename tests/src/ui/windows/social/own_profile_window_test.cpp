// The player's own profile popup from its template: each showing fetches the profile and gives
// way to no other popup, the reply fills the player's record, the slots and the popup's flags,
// photos pass the image gate as thumbnails, the visitor strip opens once per showing below its
// button, and the slot and greeting buttons.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "context/social/cd_popup_profile.h"
#include "context/social/cd_profile_greeting.h"
#include "foundation/util/qm_util_friends.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "../social_windows_fixture.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_post_row_fill.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_profile_visit_slot.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"

namespace social_windows_test {
namespace {

// These are the names under which the two requests sit in the task queue. Queued compares against
// them, so if a request is renamed the string must follow, or the EXPECT_FALSE checks here would
// pass without testing anything.
constexpr const char* kProfile = "QmRequest._Profile_Update";
constexpr const char* kVisitors = "QmRequest._GetMyRoomVisitHistory";

// Builds the record a profile reply carries. The addresses fill slots 1 to 5 in order; an empty
// string leaves its slot's field unset and entries past the fifth are ignored. The main photo is a
// separate address, so a test marks slot 2 as main by passing the same string that it put in slot
// 2.
std::shared_ptr<FriendInfo> Own(const std::vector<std::string>& slotUrls, const std::string& mainUrl) {
  auto info = std::make_shared<FriendInfo>();
  info->profile = Profile("me", 12);
  info->profile->nickname = "[ff0000]Me[-]";
  info->profile->todayWord = std::string("[b]hello");
  proto::String* field[] = {&info->profile->profile1Url, &info->profile->profile2Url, &info->profile->profile3Url,
                            &info->profile->profile4Url, &info->profile->profile5Url};
  for (size_t i = 0; i < slotUrls.size() && i < 5; ++i)
    if (!slotUrls[i].empty()) *field[i] = slotUrls[i];
  if (!mainUrl.empty()) info->profile->profileUrl = mainUrl;
  info->socialInfo = std::make_shared<OrvikSocialEntity>();
  info->socialInfo->counts = std::make_shared<SocialCounts>();
  // The three counts differ so that a wrong sum shows: followers are expected as 4 + 3 = 7 and
  // following as 2 + 3 = 5.
  info->socialInfo->counts->followedCount = 4;
  info->socialInfo->counts->followCount = 2;
  info->socialInfo->counts->friendCount = 3;
  return info;
}

// Makes visitors numbered from zero, so Page(3, "v") holds v0, v1 and v2, with visit times 1000,
// 1001 and 1002.
std::vector<std::shared_ptr<UserVisitHistoryEx>> Page(int count, const std::string& prefix) {
  std::vector<std::shared_ptr<UserVisitHistoryEx>> page;
  for (int i = 0; i < count; ++i) {
    auto v = std::make_shared<UserVisitHistoryEx>();
    v->playerId = prefix + std::to_string(i);
    v->visitTime = 1000 + i;
    page.push_back(v);
  }
  return page;
}

// Gives each test a fresh player record and takes it away afterwards. Tests drive the popup by
// handing replies and visitor pages straight to their handlers, and look at the task queue to see
// what the popup asked for.
class OwnProfileWindowTest : public SocialWindowsTest {
 protected:
  OwnProfileWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmImageUrlSettings::SetImageDomain("https://img.test/");
    // Only this host is on the list, which is what makes an address at any other host come out
    // empty in the thumbnail checks.
    QmImageUrlSettings::SetAllowedHosts({"img.test"});
  }
  ~OwnProfileWindowTest() override { ClientData::SetCurrent(nullptr); }
  static CDProfile& Me() { return *ClientData::MyUser()->Profile; }
  // Empties the request queue so that a later Queued check can only see what was asked for after
  // this point. It does nothing when there is no task object or no request group.
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // Runs the pending window batches and then five frames. Each show or close in these tests is
  // followed by this before its result is checked.
  void Settle() {
    RunBatches();
    h.Step(5);
  }
  QmUIWindowPopupProfile* Show() {
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed template is
    // reported here with its load error and null is returned; callers assert on the result.
    QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIWindow::ShowWindow(w);
    Settle();
    return w;
  }
  // The server's answer to the own-profile request.
  static void Reply(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitors) {
    // Calls the request's own result handler as a successful answer, so the record is filled
    // exactly as by a real reply. It does not settle, so a test that checks what is drawn must
    // call Settle itself.
    GetFriendInfoRes res;
    res.friendInfo = info;
    res.todayVisitCount = todayVisitors;
    QmRequestProfile::OnRes_GetProfile_Orvik(Ref_CmdResult::SUCCESS, res);
  }
  // Shown, then the server's answer.
  QmUIWindowPopupProfile* Open(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitors) {
    QmUIWindowPopupProfile* w = Show();
    if (!w) return nullptr;
    // Drops the profile request that the showing queued, since the answer is given by hand on the
    // next line.
    ClearQueue();
    Reply(info, todayVisitors);
    Settle();
    return w;
  }
  // The fallback text makes a wrong path or a missing label fail differently from a label that is
  // merely empty.
  static std::string Label(QmUIWindow* w, const char* path) {
    rt::GameObject* o = w->GetGameObject()->FindChild(path);
    rt::ui::UILabel* label = o ? o->GetComponent<rt::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string("<no label>");
  }
  // Counts the list's data items by type rather than the drawn slots, because visitors and the
  // paging row share one list.
  static size_t Rows(const QmUIWindowPopupProfile& w, bool paging) {
    size_t n = 0;
    for (const auto& item : w.Visitors.LayoutItems) {
      const bool isPaging = dynamic_cast<QmUILayoutPagingSlot::SlotData*>(item->mDrawData().get()) != nullptr;
      const bool isVisitor = dynamic_cast<QmUILayoutProfileVisitSlot::FriendSlotData*>(item->mDrawData().get()) != nullptr;
      if (paging ? isPaging : isVisitor) ++n;
    }
    return n;
  }
};

TEST_F(OwnProfileWindowTest, EveryShowingFetchesTheProfileAndClosesTheFriendPopup) {
  QmUIWindowPopupFriendProfile* other = QmUIWindowPopupFriendProfile::Get();
  ASSERT_NE(other, nullptr);
  // The friend popup has to be really open first, or finding it closed later would prove nothing.
  QmUIWindow::ShowWindow(other);
  Settle();
  ASSERT_TRUE(other->IsShowWindow());
  QmUIWindowPopupProfile* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_FALSE(other->IsShowWindow()) << "the friend popup gives way";
  EXPECT_TRUE(Queued(kProfile));
  // Without this the request of the first showing would still answer for the second one.
  ClearQueue();
  QmUIWindow::ForceCloseWindow(w);
  Settle();
  EXPECT_FALSE(Queued(kProfile));
  QmUIWindow::ShowWindow(w);
  Settle();
  EXPECT_TRUE(Queued(kProfile)) << "fetched again on the next showing";
  EXPECT_TRUE(QmUiServices::IsWindowShown(eQmWindowType::Profile_Main));
}

// A timeline, guest-book or notice row of the player's own opens this popup by its window type,
// which fetches the profile as any showing does.
TEST_F(OwnProfileWindowTest, TheTimelineRowsOwnProfileOpensThisPopup) {
  // The player's id must match the author id passed below, so that the row counts as the player's
  // own.
  Me().SetUserID(std::string("me"));
  QmPostRowFill::OpenAuthorProfile("me", "");
  Settle();
  QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(Queued(kProfile));
}

// Slots 1, 2 and 4 hold photos, slot 2 the main one; slot 4's address names a host off the list.
TEST_F(OwnProfileWindowTest, TheReplyFillsTheRecordTheFlagsAndTheGatedThumbnails) {
  auto info = Own({"photos/a.png", "photos/b.jpg", "", "http://elsewhere.test/c.png"}, "photos/b.jpg");
  QmUIWindowPopupProfile* w = Open(info, 6);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Me().NickName().value_or(""), "[ff0000]Me[-]");
  EXPECT_EQ(Me().Followers(), 7) << "followed by plus friends";
  EXPECT_EQ(Me().Following(), 5) << "following plus friends";
  EXPECT_EQ(Me().TodayVisited(), 6);
  EXPECT_EQ(Me().MainProfileUrlIdx(), 2);

  CDPopupProfile* popup = CDPopupProfile::Get();
  // The two flags exclude each other: slot 2 is main and therefore not plain, and the empty slots
  // 3 and 5 are neither. Slot 4 is still plain although its host is refused, because the flags
  // follow the record and only the image loaders go through the gate.
  const bool main[] = {false, true, false, false, false}, plain[] = {true, false, false, true, false};
  const bool gotMain[] = {popup->IsMainProfileUrl(), popup->IsMainProfile2Url(), popup->IsMainProfile3Url(),
                          popup->IsMainProfile4Url(), popup->IsMainProfile5Url()};
  const bool gotPlain[] = {popup->IsProfileUrl(), popup->IsProfile2Url(), popup->IsProfile3Url(),
                           popup->IsProfile4Url(), popup->IsProfile5Url()};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gotMain[i], main[i]) << "slot " << i + 1;
    EXPECT_EQ(gotPlain[i], plain[i]) << "slot " << i + 1;
  }
  EXPECT_EQ(popup->CurrentSlotIdx(), 2) << "the preview points at the main photo";

  // A relative path gets the image domain in front and "_thumb" before its extension. Slot 3 is
  // empty because it has no photo, slot 4 because its address is refused.
  const char* want[] = {"https://img.test/photos/a_thumb.png", "https://img.test/photos/b_thumb.jpg", "", ""};
  for (int slot = 1; slot <= 4; ++slot)
    for (QmUIUrlImageLoader* loader : w->SlotLoaders(slot)) {
      ASSERT_NE(loader, nullptr);
      EXPECT_EQ(loader->ProfileImageURL(), want[slot - 1]) << "slot " << slot;
    }

  // The player's own text is shown as typed, markup and all; the title falls back to its text.
  EXPECT_EQ(Label(w, "Bg/Info/Name/Nickname"), "[ff0000]Me[-]");
  EXPECT_EQ(Label(w, "Bg/Info/Message"), "[b]hello");
  EXPECT_EQ(Label(w, "Bg/Info/Counts/Followers"), "7");
  // The title inside the player's part still shows the popup's own context.
  popup->SetProfileTitle(std::string("Gardener"));
  Settle();
  EXPECT_EQ(Label(w, "Bg/Info/Name/Title"), "Gardener");

  // A null record changes nothing.
  Reply(nullptr, 0);
  // Still the 6 of the first reply, although the null one carried a count of 0.
  EXPECT_EQ(Me().TodayVisited(), 6);
}

TEST_F(OwnProfileWindowTest, ASlotButtonPointsThePreviewAtItsSlotEvenWhenEmpty) {
  QmUIWindowPopupProfile* w = Open(Own({}, ""), 0);
  ASSERT_NE(w, nullptr);
  CDPopupProfile* popup = CDPopupProfile::Get();
  EXPECT_FALSE(popup->IsProfileUrl() || popup->IsMainProfileUrl() || popup->IsProfile5Url());
  w->OnButton_SelectFourthSlot();
  EXPECT_EQ(popup->CurrentSlotIdx(), 4);
  EXPECT_EQ(popup->GetUrlByCurrentSlotIdx(), "");
  // Picking a second, different slot shows that the index follows the button and was not simply at
  // its starting value.
  w->OnButton_SelectFirstSlot();
  EXPECT_EQ(popup->CurrentSlotIdx(), 1);
}

TEST_F(OwnProfileWindowTest, TheVisitorStripOpensOncePerShowingAndSkipsBlockedVisitors) {
  QmUIWindowPopupProfile* w = Open(Own({}, ""), 0);
  ASSERT_NE(w, nullptr);
  w->OnButton_ShowVisitorList();
  EXPECT_FALSE(Queued(kVisitors)) << "no visitors today";
  Reply(Own({}, ""), 70);
  // The earlier click without visitors must not use up this showing's one load, so the same button
  // now has to fetch.
  w->OnButton_ShowVisitorList();
  EXPECT_TRUE(Queued(kVisitors));
  ClearQueue();

  // The page holds v0 to v49, so blocking v1 leaves 49 visitor rows plus one paging row, while the
  // offset counts all 50 received.
  CDFriend::Get()->BlockOrvikPlayerIds = {"v1"};
  CDPopupProfile::Get()->VisitorsPageArrived(Page(50, "v"));
  EXPECT_EQ(Rows(*w, false), 49u);
  EXPECT_EQ(Rows(*w, true), 1u);
  EXPECT_EQ(w->Visitors.Offset, 50) << "the blocked visitor still counts for the offset";
  w->OnButton_ShowVisitorList();
  EXPECT_FALSE(Queued(kVisitors)) << "loaded already in this showing";

  QmUIWindow::ForceCloseWindow(w);
  Settle();
  EXPECT_TRUE(w->Visitors.LayoutItems.empty());
  EXPECT_EQ(w->Visitors.Offset, 0);
  QmUIWindow::ShowWindow(w);
  Settle();
  Reply(Own({}, ""), 70);
  w->OnButton_ShowVisitorList();
  EXPECT_TRUE(Queued(kVisitors)) << "a fresh list on the next showing";
}

// The visitor rows appear below the button that opened them, not over it.
TEST_F(OwnProfileWindowTest, TheVisitorRowsLeaveTheButtonFree) {
  QmUIWindowPopupProfile* w = Open(Own({}, ""), 5);
  ASSERT_NE(w, nullptr);
  w->OnButton_ShowVisitorList();
  ClearQueue();
  CDPopupProfile::Get()->VisitorsPageArrived(Page(3, "v"));
  Settle();
  struct Box {
    float x0, y0, x1, y1;
  };
  auto box = [](const rt::ui::UIWidget& widget) {
    const std::array<rt::Vector3, 4> c = widget.worldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    // Takes the smallest and largest coordinates over all four corners, so the result does not
    // depend on corner order.
    for (const rt::Vector3& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
  };
  rt::GameObject* button = w->GetGameObject()->FindChild("Bg/Visitors/Btn_ShowVisitors");
  ASSERT_NE(button, nullptr);
  auto* buttonWidget = button->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(buttonWidget, nullptr);
  const Box b = box(*buttonWidget);
  size_t rows = 0;
  for (const auto& item : w->Visitors.LayoutItems) {
    auto* row = item ? item->GetDrawItem<QmUILayoutProfileVisitSlot>() : nullptr;
    auto* widget = row ? row->GetComponent<rt::ui::UIWidget>() : nullptr;
    // Items without a drawn or active slot have no place on screen and are skipped; the final
    // count of 3 makes sure the overlap check did not pass by skipping rows.
    if (!widget || !row->GetGameObject()->ActiveInHierarchy()) continue;
    ++rows;
    const Box r = box(*widget);
    // The comparisons are strict, so a row that ends at y 40 where the button begins at y 40 does
    // not overlap it.
    const bool overlap = r.x0 < b.x1 && b.x0 < r.x1 && r.y0 < b.y1 && b.y0 < r.y1;
    EXPECT_FALSE(overlap) << "row " << rows << " spans y " << r.y0 << ".." << r.y1 << ", the button "
                          << b.y0 << ".." << b.y1;
  }
  EXPECT_EQ(rows, 3u);
}

TEST_F(OwnProfileWindowTest, TheGreetingButtonFetchesSetGreetingsOrStoresRandomOnes) {
  QmUIWindowPopupProfile* w = Open(Own({}, ""), 0);
  ASSERT_NE(w, nullptr);
  CDUser* me = ClientData::MyUser();
  if (!me->Greeting) me->Greeting = std::make_shared<CDProfileGreeting>();
  for (bool isSet : {false, true}) {
    // Both request names are checked in each round, so the first round's request must be gone
    // before the second click.
    ClearQueue();
    me->Greeting->m_bGreetingSetting = isSet;
    w->OnButton_GreetingMessage();
    EXPECT_EQ(Queued("QmRequest._Greeting_GetMessage"), isSet);
    EXPECT_EQ(Queued("QmRequest._Greeting_SetRandomMessage"), !isSet);
  }
}

// The popup draws the reply its context stores while it shows; hidden, a reply still fills the
// player's record (the request does) but reaches no part of the popup, nor does a visitor page.
TEST_F(OwnProfileWindowTest, ThePopupFollowsItsContextWhileShownAndHearsNothingHidden) {
  QmUIWindowPopupProfile* w = Open(Own({"photos/a.png"}, ""), 6);
  ASSERT_NE(w, nullptr);
  // This loader is kept through the close below, so the same image can be read while the popup is
  // shown and after it is hidden.
  QmUIUrlImageLoader* slot1 = w->SlotLoaders(1)[1];
  ASSERT_NE(slot1, nullptr);
  EXPECT_EQ(slot1->ProfileImageURL(), "https://img.test/photos/a_thumb.png");
  // The window is not shown again here, so the change from a to b can only come from the new reply
  // reaching the open popup.
  Reply(Own({"photos/b.png"}, ""), 7);
  Settle();
  EXPECT_EQ(slot1->ProfileImageURL(), "https://img.test/photos/b_thumb.png");
  CDPopupProfile::Get()->VisitorsPageArrived(Page(3, "v"));
  EXPECT_EQ(Rows(*w, false), 3u);

  QmUIWindow::ForceCloseWindow(w);
  Settle();
  ASSERT_FALSE(w->IsShowWindow());
  // Each reply in this test has its own photo and visitor count, so 8 can only come from this one.
  Reply(Own({"photos/c.png"}, ""), 8);
  Settle();
  EXPECT_EQ(Me().TodayVisited(), 8) << "the request fills the player's record";
  EXPECT_NE(slot1->ProfileImageURL(), "https://img.test/photos/c_thumb.png") << "hidden, the popup draws nothing";
  CDPopupProfile::Get()->VisitorsPageArrived(Page(3, "late"));
  // Zero covers two things: closing removed the three earlier rows, and the late page added none.
  EXPECT_EQ(Rows(*w, false), 0u) << "hidden, a late page reaches no row";
}

}  // namespace
}  // namespace social_windows_test
