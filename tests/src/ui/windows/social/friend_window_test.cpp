// The friend list from its template: the row order (NPC homes, the recommended player, then the
// followed players by hearts left, favourite, level and id as text), the heart toggle against
// the day's heart total, the edit replies changing one row in place, the fetch on each showing
// and the relations stored in the friend context reaching the window while it shows.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/controls/ui_toggled_objects.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../social_windows_fixture.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"
#include "ui/windows/social/qm_ui_window_friend.h"
#include "ui/windows/social/qm_ui_window_friend_add.h"

namespace social_windows_test {
namespace {

using Infos = std::vector<std::shared_ptr<FriendInfo>>;

// Reads the rows' data, not the drawn slots, so rows scrolled out of view count too. An entry of
// another type, or one without friend info, becomes "?", which keeps its place in the list and
// makes an order check fail instead of crashing.
std::vector<std::string> RowIds(const QmUIWindowFriend& w) {
  std::vector<std::string> ids;
  for (const auto& d : w.FriendItemDatas) {
    auto* row = dynamic_cast<QmUILayoutFriendSlot::FriendSlotData*>(d.get());
    ids.push_back(row && row->orvikfriendInfo ? row->orvikfriendInfo->playerId() : "?");
  }
  return ids;
}

// Level 1 is the lowest used in these tests, so an NPC row at the top cannot owe its place to its
// level.
std::shared_ptr<FriendInfo> Npc(const std::string& id) {
  auto f = Followed(id, 1);
  f->npc = true;
  return f;
}

class FriendWindowTest : public SocialWindowsTest {
 protected:
  // Each test gets its own client data. The profile is added only when the user has none, because
  // tests write the day's heart count through ClientData::MyUser()->Profile. The destructor clears
  // the current client again, so nothing carries over into the next test.
  FriendWindowTest() {
    auto client = std::make_shared<ClientData>();
    client->MyData = std::make_shared<CDUser>();
    if (!client->MyData->Profile) client->MyData->Profile = std::make_shared<CDProfile>();
    ClientData::SetCurrent(client);
  }
  ~FriendWindowTest() override { ClientData::SetCurrent(nullptr); }
  // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. The result
  // can therefore be null, and callers must check it.
  QmUIWindowFriend* Window() {
    QmUIWindowFriend* w = QmUIWindowFriend::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The window shown through its mode, with the relations reply as the request gives it.
  QmUIWindowFriend* Open(const Infos& follows, const Infos& npcs = {}, std::shared_ptr<FriendInfo> recommended = nullptr) {
    QmUIWindowFriend* w = Window();
    if (!w) return nullptr;
    // The window has to be showing before the reply comes in, since a hidden one takes no rows.
    // The reply goes straight to the request's handler, so no server is involved, and the last
    // batches and steps let the list draw.
    QmUIMode::Begin(eQmUIMode::Friend, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(5);
    GetRelationsRes res;
    res.followInfos = follows;
    res.npcs = npcs;
    res.recommended = std::move(recommended);
    QmRequestFriend::OnRes_GetRelations_Orvik(Ref_CmdResult::SUCCESS, res);
    RunBatches();
    h.Step(5);
    return w;
  }
  void TapHeartToggle(QmUIWindowFriend& w, bool on) {
    // An ASSERT that fails here ends only this helper, not the test that called it.
    rt::ui::UIToggle* toggle = w.m_HeartToggle.Get();
    ASSERT_NE(toggle, nullptr);
    // The toggle takes its new value first, because the handler is then called by hand and is not
    // passed that value.
    toggle->Set(on, false);
    w.OnButton_SortByHeart();
  }
};

TEST_F(FriendWindowTest, RowsGoNpcThenRecommendedThenFriendsByFavouriteLevelAndIdAsText) {
  // The levels work against the expected order: "fav" is level 1 yet leads the friends, and "rec"
  // is level 50 yet stays behind both NPCs. "high" (30) follows the favourite, then the two at
  // level 5 go by id as text, where "10" comes before "9", and "low" (2) ends the list.
  QmUIWindowFriend* w = Open({Followed("9", 5), Followed("10", 5), Followed("low", 2), Followed("fav", 1, 0, true),
                              Followed("high", 30)},
                             {Npc("npc1"), Npc("npc2")}, Followed("rec", 50, 0, false, OrvikSocialEntity::RelationType::NO_RELATION));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "npc2", "rec", "fav", "high", "10", "9", "low"}));
  EXPECT_TRUE(w->IsOpenDone);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Friend);
  // Only the five followed players count; the NPCs and the recommended player do not.
  EXPECT_EQ(CDFriend::Get()->FriendCount(), 5);
  EXPECT_EQ(CDFriend::Get()->OrvikFriends.front()->playerId(), "fav") << "the shared list keeps the friend order";
  // The ids above come from data alone, so this makes sure that at least one slot is really drawn.
  std::vector<QmUILayoutFriendSlot*> rows = w->FriendLayoutScrollView->FindDrawItems<QmUILayoutFriendSlot>(true, false);
  ASSERT_FALSE(rows.empty());
}

TEST_F(FriendWindowTest, TheHeartToggleSortsByHeartsLeftOnlyWhileTheDayHasHeartsToTake) {
  struct Case {
    const char* what;
    int32_t heartsTakenToday;
    bool toggle;
    std::vector<std::string> order;
  };
  // The first and last cases expect the same order for different reasons: in one the toggle is
  // off, in the other it is on but 150 hearts are already taken, so the sort falls back to level.
  const std::vector<Case> cases = {
      {"toggle off", 0, false, {"a", "b", "c"}},
      {"toggle on, hearts left", 0, true, {"c", "b", "a"}},
      {"toggle on, the day's total taken", 150, true, {"a", "b", "c"}},
  };
  // Levels fall from a to c (9, 5, 1) while the heart figures 3, 1, 0 put c first, so the two
  // sorts give opposite orders and cannot be mistaken for each other.
  QmUIWindowFriend* w = Open({Followed("a", 9, 3), Followed("b", 5, 1), Followed("c", 1, 0)});
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    // The cases share one window, so each sets both the count and the toggle; the count goes first
    // so that the sort started by the tap sees it.
    ClientData::MyUser()->Profile->SetTodayHeartCount(c.heartsTakenToday);
    TapHeartToggle(*w, c.toggle);
    EXPECT_EQ(RowIds(*w), c.order) << c.what;
    EXPECT_EQ(w->IsHeartSort(), c.toggle) << c.what << ": the toggle's value is kept either way";
  }
}

TEST_F(FriendWindowTest, TheToggleDoesNothingBeforeTheRelationsArriveAndTheSettingOutlivesTheShowing) {
  QmUIWindowFriend* w = Window();
  ASSERT_NE(w, nullptr);
  // The mode is begun by hand here because Open would also deliver the relations, and this test
  // needs the time before they arrive.
  QmUIMode::Begin(eQmUIMode::Friend, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(Queued("QmRequest._Get_Friend_List")) << "each showing fetches the relations";
  EXPECT_FALSE(w->IsOpenDone);
  TapHeartToggle(*w, true);
  EXPECT_FALSE(w->IsHeartSort()) << "ignored until the relations are in";
  EXPECT_TRUE(w->FriendItemDatas.empty());

  // A failed reply leaves the window empty and not done.
  GetRelationsRes failed;
  // The failed reply carries a friend on purpose: an empty list afterwards shows that the error
  // code decides, not missing data.
  failed.followInfos = Infos{Followed("x", 1)};
  QmRequestFriend::OnRes_GetRelations_Orvik(Ref_CmdResult::DB_ERROR, failed);
  EXPECT_FALSE(w->IsOpenDone);
  EXPECT_TRUE(w->FriendItemDatas.empty());

  // The setting made by the visited home's bar shows on the next list, sorted by hearts.
  w->SetIsHeartSort(true);
  // With 150 hearts taken, a tap on the toggle gives the level order, here a (9) before c (1). A
  // list that arrives with the setting already on goes by hearts regardless, so c (0) comes before
  // a (3).
  ClientData::MyUser()->Profile->SetTodayHeartCount(150);
  GetRelationsRes res;
  res.followInfos = Infos{Followed("a", 9, 3), Followed("c", 1, 0)};
  QmRequestFriend::OnRes_GetRelations_Orvik(Ref_CmdResult::SUCCESS, res);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"c", "a"})) << "a list opened with the toggle on sorts by hearts";
  EXPECT_TRUE(w->m_HeartToggle->value());
  auto* objects = w->m_HeartToggle->GetComponent<rt::ui::UIToggledObjects>();
  ASSERT_NE(objects, nullptr);
  ASSERT_FALSE(objects->activate.empty());
  EXPECT_TRUE(objects->activate.front()->ActiveSelf()) << "the toggle's objects show the heart sort";
}

TEST_F(FriendWindowTest, EditRepliesChangeOneRowInPlaceAndKeepTheScrollPosition) {
  Infos many;
  // Equal levels leave the id as the only sort key, and starting at u10 gives every id two digits,
  // so text order matches number order up to u21. Twelve rows and the recommended one are enough
  // to scroll.
  for (int i = 0; i < 12; ++i) many.push_back(Followed("u" + std::to_string(10 + i), 1));
  QmUIWindowFriend* w = Open(many, {}, Followed("rec", 50, 0, false, OrvikSocialEntity::RelationType::NO_RELATION));
  ASSERT_NE(w, nullptr);
  QmUILayoutScrollView* list = w->FriendLayoutScrollView.Get();
  // Scrolls halfway down, so that a list rebuilt from the top would show up as a changed position
  // at the end.
  list->SetDragAmount(0, 0.5f, false);
  const float before = list->GetShowPosition().y;
  ASSERT_NE(before, 0.0f) << "the list must be scrolled for the check to mean anything";
  CDFriend* friends = CDFriend::Get();
  ASSERT_TRUE(w->IsShowWindow());

  // Looks the row up afresh each time, because an edit may drop it or swap its record. The pointer
  // does not own the record, and null means that no row has the id.
  auto Info = [&](const std::string& id) -> OrvikFriendInfo* {
    for (const auto& d : w->FriendItemDatas)
      if (auto* row = dynamic_cast<QmUILayoutFriendSlot::FriendSlotData*>(d.get()))
        if (row->orvikfriendInfo->playerId() == id) return row->orvikfriendInfo.get();
    return nullptr;
  };
  friends->UpdateByEditOrvikFriend("u12", eEditState::AddFavorite, nullptr);
  ASSERT_NE(Info("u12"), nullptr);
  EXPECT_TRUE(Info("u12")->IsFavorite());
  // The rows are rec, u10, u11, u12, so u12 has index 3. A new sort would have moved the favourite
  // up to index 1, ahead of u10.
  EXPECT_EQ(RowIds(*w)[3], "u12") << "not re-sorted";
  friends->UpdateByEditOrvikFriend("u12", eEditState::RemoveFavorite, nullptr);
  EXPECT_FALSE(Info("u12")->IsFavorite());

  // Following the recommended player: its row goes, the new friend comes at the end.
  friends->UpdateByEditOrvikFriend("rec", eEditState::AddFriend, Followed("rec", 50));
  std::vector<std::string> ids = RowIds(*w);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "rec"), 1);
  // At level 50 a sorted "rec" would stand first among the friends, so the last place shows that
  // the row was appended.
  EXPECT_EQ(ids.back(), "rec");
  EXPECT_FALSE(Info("rec")->IsRecommand);

  friends->UpdateByEditOrvikFriend("u15", eEditState::RemoveFriend, nullptr);
  friends->UpdateByEditOrvikFriend("u16", eEditState::AddBlock, nullptr);
  // u17 was never blocked; the edit only sets its relation to NO_RELATION, and unlike the two
  // edits before it, it takes no row away.
  friends->UpdateByEditOrvikFriend("u17", eEditState::RemoveBlock, nullptr);
  ids = RowIds(*w);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "u15"), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "u16"), 0);
  ASSERT_NE(Info("u17"), nullptr) << "an unblock keeps the row";
  EXPECT_EQ(Info("u17")->socialInfo->relationType, OrvikSocialEntity::RelationType::NO_RELATION);
  // Following "rec" swapped one row for another, so the count was still thirteen before these
  // edits.
  EXPECT_EQ(ids.size(), 11u) << "thirteen rows, less the unfollowed and the blocked";
  EXPECT_EQ(list->GetShowPosition().y, before);
}

TEST_F(FriendWindowTest, TheSearchOnTopKeepsTheRowsAndLeavingTheModeClearsThem) {
  QmUIWindowFriend* w = Open({Followed("a", 3), Followed("b", 2)});
  ASSERT_NE(w, nullptr);
  QmUIWindowFriendAdd* add = QmUIWindowFriendAdd::Get();
  ASSERT_NE(add, nullptr) << rt::TemplateData::LastError();
  // Opens and closes a second window over the list. The rows must survive this, because only the
  // end of the mode clears them.
  QmUIWindow::ShowWindow(add);
  RunBatches();
  h.Step(5);
  QmUIWindow::CloseWindow(add);
  RunBatches();
  h.Step(30);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"a", "b"}));

  QmUIMode::End(eQmUIMode::Friend, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_TRUE(w->FriendItemDatas.empty());
  EXPECT_EQ(CDFriend::Get()->OrvikFriends.size(), 2u) << "the shared list outlives the window";
}

// The window draws from the friend context's relations and edits while it shows; hidden, a reply
// or an edit stored there reaches no row; the heart sort orders the rows, not the shared list.
TEST_F(FriendWindowTest, TheListFollowsTheFriendContextWhileShownAndHearsNothingHidden) {
  QmUIWindowFriend* w = Open({Followed("a", 2)});
  ASSERT_NE(w, nullptr);
  CDFriend* friends = CDFriend::Get();
  // The arguments run NPCs, recommended, follows, unlike Open, which takes the follows first. No
  // request is made here: the context alone makes the window replace its old row "a".
  friends->SetRelations(Infos{Npc("npc1")}, nullptr, Infos{Followed("b", 1, 0), Followed("c", 9, 3)});
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "c", "b"}));
  TapHeartToggle(*w, true);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "b", "c"}));
  EXPECT_EQ(friends->OrvikFriends.front()->playerId(), "c") << "the window sorts its rows, not the shared list";
  // The context's edits while shown: an unfollow takes the row away; a follow that changed
  // nothing in the context adds no row.
  friends->UpdateByEditOrvikFriend("b", eEditState::RemoveFriend, nullptr);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "c"}));
  // "c" is already followed, so the context stays as it is; a window that added a row for every
  // follow edit would now show "c" twice.
  friends->UpdateByEditOrvikFriend("c", eEditState::AddFriend, Followed("c", 9, 3));
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "c"}));
  // So does an unblock whose follow changed nothing; one that followed adds the row.
  friends->UpdateByEditOrvikFriend("c", eEditState::UnblockThenFollow, Followed("c", 9, 3));
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "c"}));
  // Blocked first, so that the unblock has something to undo and the follow really adds a friend
  // to the context.
  friends->AddBlockOrvikFriend("f");
  friends->UpdateByEditOrvikFriend("f", eEditState::UnblockThenFollow, Followed("f", 5));
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"npc1", "c", "f"}));
  friends->UpdateByEditOrvikFriend("f", eEditState::RemoveFriend, nullptr);

  QmUIMode::End(eQmUIMode::Friend, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(30);
  ASSERT_FALSE(w->IsShowWindow());
  // Left true by the showing, so it is reset by hand; if it turned true again, the hidden window
  // would have received the relations.
  w->IsOpenDone = false;
  friends->SetRelations(Infos{}, nullptr, Infos{Followed("d", 4)});
  EXPECT_TRUE(w->FriendItemDatas.empty());
  EXPECT_FALSE(w->IsOpenDone) << "a hidden window is not told";
  friends->UpdateByEditOrvikFriend("e", eEditState::AddFriend, Followed("e", 2));
  EXPECT_TRUE(w->FriendItemDatas.empty()) << "nor of the edits";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Friend);
  // SetRelations replaced the old follows with "d", and the edit then added "e", which makes two.
  EXPECT_EQ(friends->OrvikFriends.size(), 2u) << "the context took both";
}

// "Unblock and follow" from the block list over the open friend list: the unblock reply and then
// the follow reply each apply the edit; the follow adds the new friend's row to the list.
TEST_F(FriendWindowTest, UnblockAndFollowAddsTheFollowedPlayersRow) {
  QmUIWindowFriend* w = Open({Followed("a", 2)});
  ASSERT_NE(w, nullptr);
  CDFriend* friends = CDFriend::Get();
  friends->AddBlockOrvikFriend("rook");
  const QmEditTarget target{"rook", eEditState::UnblockThenFollow, std::string("Rook")};
  // Both replies get the same target, so its edit state cannot tell the two steps apart. This one
  // brings no friend record and only lifts the block; the row has to wait for the follow reply.
  QmRequestFriend::OnRes_PlainEdit(Ref_CmdResult::SUCCESS, target, false, false);
  EXPECT_FALSE(friends->IsBlockOrvikFriend("rook"));
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"a"})) << "the unblock alone follows nobody";
  FollowRes follow;
  follow.success = true;
  follow.friendInfo = Followed("rook", 4);
  follow.friendInfo->profile = Profile("rook", 4);
  QmRequestFriend::OnRes_Follow_Orvik(Ref_CmdResult::SUCCESS, follow, target);
  EXPECT_EQ(RowIds(*w), (std::vector<std::string>{"a", "rook"}));
  EXPECT_TRUE(friends->IsOrvikFriend("rook"));
}

TEST_F(FriendWindowTest, APictureOfTheFriendList) {
  // The nickname holds text that looks like a colour tag, to see whether the label takes it as
  // markup.
  auto odd = Followed("[ff0000]odd", 7, 0, false, OrvikSocialEntity::RelationType::FRIEND);
  QmUIWindowFriend* w = Open({Followed("ann", 12, 1, true), Followed("bo", 30), odd}, {Npc("npc-mia")},
                             Followed("rec", 20, 0, false, OrvikSocialEntity::RelationType::NO_RELATION));
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  // A plain clear colour puts one known tone behind the window in the picture.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  RunBatches();
  h.Step(20);
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  std::vector<QmUILayoutFriendSlot*> rows = w->FriendLayoutScrollView->FindDrawItems<QmUILayoutFriendSlot>(true, false);
  bool shownAsTyped = false;
  for (QmUILayoutFriendSlot* row : rows) {
    // StripSymbols removes live markup, so an unescaped nickname would come out as "nick-odd".
    // Only an escaped one keeps its brackets.
    if (row->m_FriendNickNameLabel && rt::ui::UIText::StripSymbols(row->m_FriendNickNameLabel->text()) == "nick-[ff0000]odd") shownAsTyped = true;
  }
  EXPECT_TRUE(shownAsTyped) << "a nickname with markup is shown as typed";
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 275, -265), 0.36f, 0.72f, 0.34f)) << "the close button";
  // The fifth row is the one with the odd name: npc-mia, rec, ann as the favourite, bo at level
  // 30, then level 7.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, -160), 0.99f, 0.98f, 0.96f)) << "the fifth row";
  windows_test::KeepPicture("QM_FRIEND_LIST_PNG");
}

}  // namespace
}  // namespace social_windows_test
