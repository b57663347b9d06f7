// The visited home's bar and header from their templates: the strip (NPC homes, then the friends
// the player may see), the previous and next friend of the friend order, the present button, the
// heart and food marks, the visitor pages, the heart sort shared with the friend list, the way
// home, and the header's today message.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/hud/cd_hud_display.h"
#include "context/social/cd_popup_profile.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "network/messages/home_records.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../social_windows_fixture.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/windows/social/qm_ui_window_friend.h"
#include "ui/windows/social/qm_ui_window_friend_room_top.h"
#include "ui/windows/social/qm_ui_window_friend_top.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"

namespace social_windows_test {
namespace {

using Infos = std::vector<std::shared_ptr<FriendInfo>>;
using Relation = OrvikSocialEntity::RelationType;
constexpr const char* kVisitors = "QmRequest._GetVisitHistoryReq";
constexpr const char* kVisit = "QmRequest._User_Visit";

std::shared_ptr<FriendInfo> Npc(const std::string& id) {
  auto f = Followed(id, 1);
  f->npc = true;
  return f;
}

std::vector<std::shared_ptr<UserVisitHistoryEx>> Visitors(int count, const std::string& prefix, int64_t firstTime) {
  std::vector<std::shared_ptr<UserVisitHistoryEx>> page;
  for (int i = 0; i < count; ++i) {
    auto v = std::make_shared<UserVisitHistoryEx>();
    v->playerId = prefix + std::to_string(i);
    v->nickname = "visitor";
    v->level = 3;
    v->visitTime = firstTime + i;
    page.push_back(v);
  }
  return page;
}

// Records the way home instead of loading the own field.
struct HomeRecorder : IQmVisitLoading {
  int goHome = 0;
  void LoadVisitedHome(const VisitToOtherHomeRes&, const std::shared_ptr<CDField>&, int32_t, bool) override {}
  void GoHome() override { ++goHome; }
};

class FriendRoomTopTest : public SocialWindowsTest {
 protected:
  FriendRoomTopTest() {
    auto client = std::make_shared<ClientData>();
    client->MyData = std::make_shared<CDUser>();
    client->MyData->Profile = std::make_shared<CDProfile>();
    client->FriendData = std::make_shared<CDFriendHome>();
    client->FriendData->Profile = std::make_shared<CDProfile>();
    ClientData::SetCurrent(client);
    VisitLoadingSeam().Install(home);
    using namespace Quenmar::GameData;
    gamedata_test::UseTextImage({
        DBC_CreateTableSql(DBC_GameString::TableInfo()),
        DBC_CreateTableSql(DBC_PresentShopInfo::TableInfo()),
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
        "(1117, 'k', 'e', 'No friends yet', 0), (1118, 'k', 'e', 'No visitors today', 0);",
        "INSERT INTO PresentShopInfo (PresentShopId, IconTag, IsShow, IsTestData) VALUES (1, 0, 1, 0), (2, 3, 1, 0);",
    });
  }
  ~FriendRoomTopTest() override {
    ClientData::SetCurrent(nullptr);
    rt::Application::SetPlatform(platform_);
  }

  // The shared friend list as the relations reply leaves it.
  static void Friends(const Infos& follows, const Infos& npcs = {}) {
    CDFriend* friends = CDFriend::Get();
    friends->SetOrvikFriend(follows);
    friends->OrvikNpcFriends.clear();
    for (const auto& npc : npcs) friends->OrvikNpcFriends.push_back(std::make_shared<OrvikFriendInfo>(*npc, false));
  }

  // Arrival in `host`'s home as the visit's loading step hands it over.
  QmUIWindowFriendRoomTop* Arrive(const std::shared_ptr<FriendInfo>& host, int32_t todayVisited = 0) {
    QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get();
    EXPECT_NE(bar, nullptr) << rt::TemplateData::LastError();
    if (!bar) return nullptr;
    VisitToOtherHomeRes res;
    res.info = host;
    res.todayVisitCount = todayVisited;
    QmUIMode::Init(eQmUIMode::Friend_home);
    bar->UserVisit(res);
    RunBatches();
    h.Step(5);
    return bar;
  }
  // Opens the strip as its button does.
  void OpenStrip(QmUIWindowFriendRoomTop& bar) {
    bar.UISubState->SetState("Friends_List_Show", true);
    bar.OnOpenList();
    h.Step(5);
  }

  // The player ids of the strip's live rows, in the order they were attached.
  static std::vector<std::string> StripIds(QmUIWindowFriendRoomTop& bar) {
    std::vector<std::string> ids;
    for (QmUILayoutItem* item : bar.FriendLayoutScrollView->GetLayoutItems())
      if (auto* row = dynamic_cast<QmUILayoutFriendVisitSlot::FriendSlotData*>(item->mDrawData().get()))
        ids.push_back(row->friendInfoOrvik ? row->friendInfoOrvik->playerId() : "?");
    return ids;
  }
  static QmUILayoutFriendVisitSlot* RowOf(QmUIWindowFriendRoomTop& bar, const std::string& id) {
    for (const auto& item : bar.FriendItemDatas) {
      auto* row = dynamic_cast<QmUILayoutFriendVisitSlot::FriendSlotData*>(item->mDrawData().get());
      if (row && row->friendInfoOrvik && row->friendInfoOrvik->playerId() == id)
        return item->GetDrawItem<QmUILayoutFriendVisitSlot>();
    }
    return nullptr;
  }
  static std::string Prev() { return CDVisitInfo::Get()->PrevUserID().value_or(""); }
  static std::string Next() { return CDVisitInfo::Get()->NextUserID().value_or(""); }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }

  std::shared_ptr<HomeRecorder> home = std::make_shared<HomeRecorder>();
  rt::RuntimePlatform platform_ = rt::Application::Platform();
};

// NPC homes come first in the strip and in the friend order; the strip leaves out players
// blocked either way, the friend order keeps them (the visit refuses them).
TEST_F(FriendRoomTopTest, TheStripLeavesOutBlockedPlayersTheShortcutsDoNot) {
  Friends({Followed("a", 9), Followed("b", 8), Followed("c", 7), Followed("d", 6)}, {Npc("npc-1")});
  CDFriend::Get()->BlockOrvikPlayerIds = {"b"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"c"};
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9), 4);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsShowWindow());
  EXPECT_TRUE(QmUiServices::IsWindowShown(eQmWindowType::Friend_home_main));
  EXPECT_EQ(CDVisitInfo::Get()->TodayVisited(), 4);
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"npc-1", "a", "d"}));
  EXPECT_FALSE(CDVisitInfo::Get()->IsListNone());

  struct Case {
    const char* host;
    const char* prev;
    const char* next;
  };
  const Case cases[] = {
      {"npc-1", "", "a"},  // the first of the order has no previous friend
      {"a", "npc-1", "b"},
      {"b", "a", "c"},     // blocked players stay in the order
      {"d", "c", ""},
      {"stranger", "", ""},  // a visitor who is not a friend gets no shortcuts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    Arrive(std::string(c.host) == "npc-1" ? Npc("npc-1") : Followed(c.host, 1, 0, false, Relation::NO_RELATION));
    EXPECT_EQ(Prev(), c.prev);
    EXPECT_EQ(Next(), c.next);
  }
  // The previous button visits that friend; with no previous friend it sends nothing.
  Arrive(Followed("a", 9));
  bar->OnPrevVisit();
  EXPECT_TRUE(Queued(kVisit));
  ClearQueue();
  Arrive(Npc("npc-1"));
  bar->OnPrevVisit();
  EXPECT_FALSE(Queued(kVisit));
}

// Friend edit replies rebuild the strip while it shows: each build shows every friend once.
TEST_F(FriendRoomTopTest, RebuildsAfterEditsLeaveNoDuplicateRows) {
  Friends({Followed("a", 9), Followed("b", 8)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  for (int i = 0; i < 3; ++i) {
    // The edit reply's path: the visited player again, which rebuilds the strip.
    CDFriend::Get()->UpdateByEditOrvikFriend("a", CDFriend::eEditState::AddFriend, Followed("a", 9));
    h.Step(2);
  }
  bar->UpdateList();
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(bar->FriendItemDatas.size(), 2u);
}

// The present button: only for a followed player (not an NPC), who allows presents from all or
// from mutual friends (then the friend entry must follow back); never on iOS.
TEST_F(FriendRoomTopTest, ThePresentButtonFollowsThePresentSetting) {
  struct Case {
    const char* what;
    bool npc;
    Relation relation;
    int32_t allow;
    bool ios;
    bool gift;
  };
  const Case cases[] = {
      {"all allowed, followed", false, Relation::FOLLOW, 0, false, true},
      {"friends only, mutual", false, Relation::FRIEND, 1, false, true},
      {"friends only, not followed back", false, Relation::FOLLOW, 1, false, false},
      {"denied", false, Relation::FRIEND, -1, false, false},
      {"unknown setting", false, Relation::FRIEND, 7, false, false},
      {"not a friend", false, Relation::NO_RELATION, 0, false, false},
      {"an NPC", true, Relation::FOLLOW, 0, false, false},
      {"iOS", false, Relation::FRIEND, 0, true, false},
  };
  QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->bShowGiftTag);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::Application::SetPlatform(c.ios ? rt::RuntimePlatform::IPhonePlayer : platform_);
    auto host = Followed("h", 5, 0, false, c.relation);
    host->npc = c.npc;
    host->briefProfile->presentAllowType = c.allow;
    Friends({host});
    Arrive(host);
    EXPECT_EQ(CDVisitInfo::Get()->IsGift(), c.gift);
    EXPECT_EQ(CDVisitInfo::Get()->IsFriend(), c.relation == Relation::FOLLOW || c.relation == Relation::FRIEND);
  }
  // The first present offer with a tag lit the tag once.
  EXPECT_TRUE(CDVisitInfo::Get()->IsGiftTag());
  EXPECT_FALSE(bar->bShowGiftTag);
}

// Three hearts from one friend (the per-friend cap) hide that row's heart mark and show its food
// mark while the player has not eaten there; eating hides the food mark.
TEST_F(FriendRoomTopTest, TheHeartCapSwapsTheHeartMarkForTheFoodMark) {
  Friends({Followed("a", 9), Followed("b", 8)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  QmUILayoutFriendVisitSlot* row = RowOf(*bar, "a");
  ASSERT_NE(row, nullptr) << "the visited friend's row is drawn";
  ASSERT_TRUE(row->Heart->ActiveSelf());
  ASSERT_FALSE(row->EatFood->ActiveSelf());
  UserHarvestFriendHeart heart;
  heart.friendId = std::string("a");
  for (int i = 1; i <= 3; ++i) {
    FriendRoomTopHeartsSeam().Get()(heart, i);
    EXPECT_EQ(row->Heart->ActiveSelf(), i < 3) << "after heart " << i;
  }
  EXPECT_EQ(CDFriend::Get()->GetOrvikFriendInfo("a")->socialInfo->contents->todayHeartCount, 3);
  EXPECT_TRUE(row->EatFood->ActiveSelf());
  CDVisitInfo::Get()->FoodEaten();
  EXPECT_FALSE(row->EatFood->ActiveSelf());
  ASSERT_NE(RowOf(*bar, "b"), nullptr);
  EXPECT_TRUE(RowOf(*bar, "b")->Heart->ActiveSelf()) << "another friend's row keeps its mark";
}

// The visitors tab asks for the newest page; a page's paging row in view asks for the next one at
// the advanced offset, the pages add up in the strip, and an empty page ends the paging.
TEST_F(FriendRoomTopTest, VisitorPagesAddUpAndAnEmptyPageEndsPaging) {
  Friends({Followed("a", 9)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  bar->OnClickMyVisitorList();
  EXPECT_TRUE(Queued(kVisitors));
  EXPECT_EQ(bar->offest, 50);
  ClearQueue();
  CDFriend::Get()->BlockOrvikPlayerIds = {"v1"};
  CDVisitInfo::Get()->VisitorsPageArrived(Visitors(3, "v", 100));
  h.Step(3);
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"v2", "v0"})) << "newest first, blocked left out";
  QmUILayoutScrollView* strip = bar->FriendLayoutScrollView.Get();
  ASSERT_TRUE(strip->onLayoutEvent());
  QmUILayoutItem* paging = nullptr;
  for (QmUILayoutItem* item : strip->GetLayoutItems())
    if (dynamic_cast<QmUILayoutPagingSlot::SlotData*>(item->mDrawData().get())) paging = item;
  ASSERT_NE(paging, nullptr);
  strip->onLayoutEvent()(eQmLayoutEvent::SpawnDrawItem, paging, nullptr);
  EXPECT_TRUE(Queued(kVisitors));
  EXPECT_EQ(bar->offest, 100);
  ClearQueue();
  CDVisitInfo::Get()->VisitorsPageArrived(Visitors(2, "w", 10));
  h.Step(3);
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"v2", "v0", "w1", "w0"}));
  CDVisitInfo::Get()->VisitorsPageArrived({});
  h.Step(3);
  EXPECT_FALSE(strip->onLayoutEvent()) << "an empty page ends the paging";
  EXPECT_EQ(StripIds(*bar).size(), 4u);
}

// Leaving the visitors tab for the friends tab brings back where the friends strip was.
TEST_F(FriendRoomTopTest, TheFriendsTabComesBackWhereItWasScrolled) {
  Infos many;
  for (int i = 0; i < 30; ++i) many.push_back(Followed("f" + std::to_string(100 + i), 5));
  Friends(many);
  QmUIWindowFriendRoomTop* bar = Arrive(many.front());
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  QmUILayoutScrollView* strip = bar->FriendLayoutScrollView.Get();
  strip->SetShowPosition(rt::Vector2{700, 0});
  bar->OnClickMyVisitorList();
  EXPECT_EQ(strip->GetShowPosition().x, 0);
  EXPECT_FALSE(bar->ToggleFriend->value());
  ClearQueue();
  bar->OnClickFriendList();
  h.Step(2);
  EXPECT_EQ(bar->ScrollPositionMyFriend.x, 700);
  EXPECT_EQ(strip->GetShowPosition().x, 700);
  EXPECT_EQ(StripIds(*bar).size(), 30u);
}

// The bar opens with the friend list's heart sort, and its toggle sets the friend list's.
TEST_F(FriendRoomTopTest, TheHeartSortIsSharedWithTheFriendList) {
  Friends({Followed("a", 9, 3), Followed("b", 1, 0)});
  QmUIWindowFriend* list = QmUIWindowFriend::Get();
  ASSERT_NE(list, nullptr);
  list->SetIsHeartSort(true);
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9, 3));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ToggleSort->value());
  OpenStrip(*bar);
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"b", "a"})) << "hearts left first";
  bar->ToggleSort->Set(false, false);
  bar->OnClickSortToggle();
  EXPECT_FALSE(list->IsHeartSort());
  EXPECT_EQ(StripIds(*bar), (std::vector<std::string>{"a", "b"})) << "level first";
}

// Going home with the strip open closes the strip and runs the way home; the next arrival opens
// the friends tab again, and an empty visitors tab says so.
TEST_F(FriendRoomTopTest, GoingHomeClosesTheStripAndResetsTheTab) {
  Friends({Followed("a", 9)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  Friends({});
  OpenStrip(*bar);
  EXPECT_TRUE(CDVisitInfo::Get()->IsListNone());
  EXPECT_EQ(CDVisitInfo::Get()->ListNoneMsg().value_or(""), "No friends yet");
  Friends({Followed("a", 9)});
  bar->StateMyVisitor();
  OpenStrip(*bar);
  ClearQueue();
  CDVisitInfo::Get()->VisitorsPageArrived({});
  EXPECT_TRUE(CDVisitInfo::Get()->IsListNone());
  EXPECT_EQ(CDVisitInfo::Get()->ListNoneMsg().value_or(""), "No visitors today");
  ASSERT_EQ(bar->UISubState->LastSubStateName(), "Friends_List_Show");
  // The message after a block answers OK: the way home, which the bar hears first.
  QmRequestVisit::GoMyRoom();
  EXPECT_EQ(home->goHome, 1);
  EXPECT_EQ(bar->UISubState->LastSubStateName(), "Window_Show");
  EXPECT_TRUE(bar->bMyFriendVisit);
}

// Blocked by another friend while in a home: the strip drops them. Blocked by the host: told,
// and sent home on OK.
TEST_F(FriendRoomTopTest, ABlockByAnotherLeavesTheStripAndOneByTheHostSendsThePlayerHome) {
  Friends({Followed("a", 9), Followed("b", 8)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  ASSERT_EQ(StripIds(*bar), (std::vector<std::string>{"a", "b"}));
  CDFriend::Get()->BlockedByPush("b");
  h.Step(5);
  EXPECT_EQ(StripIds(*bar), std::vector<std::string>{"a"});
  EXPECT_TRUE(presenter->boxes.empty());
  ASSERT_EQ(CDVisitInfo::Get()->UserID(), "a");
  CDFriend::Get()->BlockedByPush("a");
  h.Step(5);
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{7139});
  EXPECT_EQ(home->goHome, 0) << "not before the player has read it";
  presenter->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  h.Step(5);
  EXPECT_EQ(home->goHome, 1);
}

// A visit from a profile reached through the own visitors opens the bar on the visitors tab;
// one from elsewhere on the friends tab.
TEST_F(FriendRoomTopTest, TheProfilePopupsVisitChoosesTheTab) {
  Friends({Followed("a", 9)});
  QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get();
  QmUIWindowPopupFriendProfile* popup = QmUIWindowPopupFriendProfile::Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(popup, nullptr);
  for (bool fromVisitors : {true, false}) {
    SCOPED_TRACE(fromVisitors ? "from the own visitors" : "from elsewhere");
    CDPopupFriendProfile::Get()->ShowProfile(
        std::make_shared<OrvikFriendInfo>(*Followed("v", 4, 0, false, Relation::NO_RELATION), false), 0, {});
    RunBatches();
    popup->IsMyVisitor = fromVisitors;
    popup->OnButton_VisitFriend();
    EXPECT_EQ(bar->bMyFriendVisit, !fromVisitors);
    EXPECT_TRUE(Queued(kVisit));
    ClearQueue();
  }
}

// The header shows the host's today message as typed for its show time, and a tap starts it again.
TEST_F(FriendRoomTopTest, TheHeaderShowsTheTodayMessageForItsTime) {
  ClientData::Current()->FriendData->Profile->SetTodayMessage(std::string("[FF0000]hi"));
  Friends({Followed("a", 9)});
  ASSERT_NE(Arrive(Followed("a", 9)), nullptr);
  QmUIWindowFriendTop* top = QmUIWindowFriendTop::Get();
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->IsShowWindow()) << "the mode shows the header";
  rt::GameObject* open = top->OpenTodayMsg->GetGameObject();
  rt::GameObject* closed = top->CloseTodayMsg->GetGameObject();
  EXPECT_EQ(top->TodayMessageLabel->text(), rt::ui::UIText::EscapeSymbols("[FF0000]hi"));
  EXPECT_TRUE(open->ActiveSelf());
  EXPECT_FALSE(closed->ActiveSelf());
  h.Step(60 * 3);
  top->OnTodayMessage();
  h.Step(60 * 3);
  EXPECT_TRUE(open->ActiveSelf()) << "the tap started the time again";
  h.Step(60 * 3);
  EXPECT_FALSE(open->ActiveSelf());
  EXPECT_TRUE(closed->ActiveSelf());
}

TEST_F(FriendRoomTopTest, APictureOfTheFriendHomeBar) {
  Friends({Followed("a", 9), Followed("b", 8, 3), Followed("c", 7)}, {Npc("npc-1")});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  windows_test::Paint(bar->GetGameObject());
  if (QmUIWindowFriendTop* top = QmUIWindowFriendTop::Get()) windows_test::Paint(top->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -615, 300), 0.36f, 0.72f, 0.34f, 14)) << "the home button";
  windows_test::KeepPicture("QM_FRIEND_HOME_BAR_PNG");
}

// While the HUD's heart counter is held for hearts taken here, the bar shows that counter; when
// the counter settles, or the bar hides, the count goes.
TEST_F(FriendRoomTopTest, TheBarShowsTheHeartCounterWhileItRuns) {
  Friends({Followed("a", 9)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  rt::GameObject* count = bar->GetGameObject()->FindChild("Bar/HeartCount");
  ASSERT_NE(count, nullptr);
  rt::GameObject* value = count->FindChild("Count/Value");
  ASSERT_NE(value, nullptr);
  CDHudValue& hearts = *ClientData::Current()->MyHudDisplay->Heart;
  hearts.SetValue(1234);
  h.Step(2);
  EXPECT_FALSE(count->ActiveSelf()) << "nothing taken: no count";
  hearts.SettingBegin();  // a heart harvest holds the counter for its fly-outs
  h.Step(2);
  ASSERT_TRUE(CDVisitInfo::Get()->IsShowHeartCount());
  EXPECT_TRUE(count->ActiveSelf());
  EXPECT_EQ(value->GetComponent<rt::ui::UILabel>()->text(), "1234");
  hearts.SettingEnd();
  h.Step(2);
  EXPECT_FALSE(count->ActiveSelf()) << "the counter settled";
  hearts.SettingBegin();
  h.Step(2);
  ASSERT_TRUE(count->ActiveSelf());
  QmUIWindow::ForceCloseWindow(bar);
  RunBatches();
  h.Step(5);
  EXPECT_FALSE(CDVisitInfo::Get()->IsShowHeartCount()) << "the bar hid";
  hearts.SettingEnd();
}

// The open strip is a solid board: the header window under it (the host's picture, name and
// message button) does not show through.
TEST_F(FriendRoomTopTest, TheOpenStripHidesTheHeaderUnderIt) {
  Friends({Followed("a", 9), Followed("b", 8)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  QmUIWindowFriendTop* top = QmUIWindowFriendTop::Get();
  ASSERT_TRUE(top && top->IsShowWindow());
  OpenStrip(*bar);
  h.Step(60);
  windows_test::Paint(bar->GetGameObject());
  windows_test::Paint(top->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The board's own colour left of the friends tab, over the header's picture frame, and where
  // nothing is under it.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -607, 222), 0.98f, 0.96f, 0.92f, 2)) << "over the header";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 245), 0.98f, 0.96f, 0.92f, 2)) << "over nothing";
  windows_test::KeepPicture("QM_FRIEND_HOME_STRIP_PNG");
}

// The bar hears the visit context while it shows (a visitor page, the way home); hidden, a page
// reaches no list and the way home runs without it.
TEST_F(FriendRoomTopTest, TheBarFollowsTheVisitContextWhileShownAndHearsNothingHidden) {
  Friends({Followed("a", 9)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("a", 9));
  ASSERT_NE(bar, nullptr);
  OpenStrip(*bar);
  bar->OnClickMyVisitorList();
  ClearQueue();
  CDVisitInfo::Get()->VisitorsPageArrived(Visitors(2, "v", 100));
  EXPECT_EQ(bar->OrvikVisits.size(), 2u);
  QmUIWindow::ForceCloseWindow(bar);
  RunBatches();
  h.Step(5);
  ASSERT_FALSE(bar->IsShowWindow());
  bar->StateMyVisitor();
  const size_t atHide = bar->OrvikVisits.size();
  CDVisitInfo::Get()->VisitorsPageArrived(Visitors(2, "w", 10));
  EXPECT_EQ(bar->OrvikVisits.size(), atHide) << "hidden, a page reaches no list";
  QmRequestVisit::GoMyRoom();
  EXPECT_EQ(home->goHome, 1) << "the way home runs without the bar";
  EXPECT_FALSE(bar->bMyFriendVisit) << "hidden, the bar is not told";
}

}  // namespace
}  // namespace social_windows_test

namespace social_windows_test {
namespace {

// A host and friends without a photo: the header's host picture and the bar's previous and next
// pictures show the placeholder, not an empty square.
TEST_F(FriendRoomTopTest, PlayersWithoutAPhotoShowThePlaceholder) {
  Friends({Followed("a", 9), Followed("b", 8), Followed("c", 7)});
  QmUIWindowFriendRoomTop* bar = Arrive(Followed("b", 8));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(Prev(), "a");
  ASSERT_EQ(Next(), "c");
  QmUIWindowFriendTop* top = QmUIWindowFriendTop::Get();
  ASSERT_TRUE(top && top->IsShowWindow());
  const struct {
    const char* what;
    QmUIUrlImageLoader* picture;
  } pictures[] = {
      {"host", top->PhotoImageLoader.Get()},
      {"previous friend", bar->PrevUrl.Get()},
      {"next friend", bar->NextUrl.Get()},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.what);
    EXPECT_NE(p.picture, nullptr);
    if (!p.picture) continue;
    EXPECT_TRUE(p.picture->GetGameObject()->ActiveInHierarchy());
    rt::GameObject* placeholder = p.picture->m_DefaultDrawGroup.Get();
    EXPECT_NE(placeholder, nullptr) << "the picture has a placeholder";
    if (!placeholder) continue;
    EXPECT_TRUE(placeholder->ActiveInHierarchy()) << "no photo: the placeholder shows";
    auto* sprite = placeholder->GetComponent<rt::ui::UISprite>();
    EXPECT_TRUE(sprite && !sprite->spriteName().empty()) << "a picture, not a bare square";
    EXPECT_TRUE(!p.picture->m_UITexture || !p.picture->m_UITexture->Enabled()) << "and no texture over it";
  }
}

}  // namespace
}  // namespace social_windows_test
