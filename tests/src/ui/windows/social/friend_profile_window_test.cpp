// Another player's profile popup from its template: what it shows, the photo paging of the
// preview, the relation buttons and their boxes, edits of the shown player only, and the visitor
// strip's pages.

#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "characters/handler/qm_object_handler.h"
#include "context/social/cd_popup_profile.h"
#include "network/messages/social_messages.h"
#include "printed_text.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_profile.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../social_windows_fixture.h"
#include "ui_base/framework/qm_ui_sub_state_handler.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "runtime/engine/game_object.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_profile_visit_slot.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"

namespace framework_test {
namespace {

using social_windows_test::Queued;

// Request names passed to Queued. The tests check that a request is waiting in the queue and never
// let a server answer it, so a sent edit shows up only here.
constexpr const char* kEdit = "QmRequest._Edit_Friend";
constexpr const char* kVisitors = "QmRequest._GetFriendRoomVisitHistory";

// A player with photos in the given slots (slot 3 the main one when it is among them).
std::shared_ptr<FriendInfo> Player(const std::string& id, std::vector<int> photoSlots,
                                   OrvikSocialEntity::RelationType relation = OrvikSocialEntity::RelationType::NO_RELATION) {
  // Builds the whole record a profile reply carries: the brief and full profile, the photo urls
  // and the relation. Slots left out of photoSlots are not written here, so they keep what the
  // fixture's Profile gave them.
  auto info = std::make_shared<FriendInfo>();
  info->briefProfile = social_windows_test::Brief(id, 7);
  info->profile = social_windows_test::Profile(id, 7);
  for (int slot : photoSlots) {
    const std::string url = "photos/" + id + "_" + std::to_string(slot) + ".png";
    // Slots count from 1, so slot 3 writes field[2], which is profile3Url. A value outside 1 to 5
    // would index past this array.
    proto::String* field[] = {&info->profile->profile1Url, &info->profile->profile2Url, &info->profile->profile3Url,
                              &info->profile->profile4Url, &info->profile->profile5Url};
    *field[slot - 1] = url;
    // A slot counts as the main photo when profileUrl holds the same url. Without slot 3 in the
    // list, profileUrl is not touched here.
    if (slot == 3) info->profile->profileUrl = url;
  }
  info->socialInfo = std::make_shared<OrvikSocialEntity>();
  info->socialInfo->playerId = id;
  info->socialInfo->relationType = relation;
  return info;
}

// Builds one page of visitors in rising time order, so the last entry is the newest: Page(50, "a")
// runs from a0 at time 1000 to a49 at 1049. The popup has to reverse this to show the newest
// first.
std::vector<std::shared_ptr<UserVisitHistoryEx>> Page(int count, const std::string& prefix, int64_t firstTime = 1000) {
  std::vector<std::shared_ptr<UserVisitHistoryEx>> page;
  for (int i = 0; i < count; ++i) {
    auto v = std::make_shared<UserVisitHistoryEx>();
    v->playerId = prefix + std::to_string(i);
    v->nickname = "visitor";
    v->visitTime = firstTime + i;
    page.push_back(v);
  }
  return page;
}

// Drives the popup without a network: replies and visitor pages are handed straight to the
// handlers and contexts, and the tests then read the window's fields, its bound context, the
// request queue and the message boxes.
class FriendProfileWindowTest : public social_windows_test::SocialWindowsTest {
 protected:
  // The server's answer to a profile request: stored in the popup's context, which opens it.
  static void Reply(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitors) {
    // Calls the reply handler directly with a success result, so no request has to be queued
    // first. A null info is passed on as it is, which one test relies on.
    GetFriendInfoRes res;
    res.friendInfo = info;
    res.todayVisitCount = todayVisitors;
    QmRequestProfile::OnRes_GetFriendProfile_Orvik(Ref_CmdResult::SUCCESS, res);
  }
  // Returns the popup once it has had time to open, or null when it could not be made. It uses
  // EXPECT and a plain return because ASSERT macros need a void function, so callers must check
  // the pointer themselves. Calling it again while the popup shows feeds the same window another
  // player.
  QmUIWindowPopupFriendProfile* Open(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitors = 3) {
    QmUIWindowPopupFriendProfile* w = QmUIWindowPopupFriendProfile::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    Reply(info, todayVisitors);
    // The reply alone does not finish the opening: the batches and a few frames have to run before
    // the window and its labels can be checked.
    RunBatches();
    h.Step(5);
    return w;
  }
  // No server answers here: queued requests are dropped between steps.
  static void ClearQueue() {
    // Does nothing when there is no task object or no request group yet, so it can be called at
    // any point of a test.
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // Answers the newest box.
  void Answer(QmMsgBoxAnswer answer) {
    // A failed ASSERT leaves only this helper, not the calling test, but it still keeps back()
    // from being called on an empty list.
    ASSERT_FALSE(presenter->boxes.empty());
    presenter->boxes.back()->Close(answer);
  }
  static size_t PagingRows(const QmUIWindowPopupFriendProfile& w) {
    // Rows are told apart by the type of their data. A row of another type, or one without data,
    // gives a null cast and is not counted.
    size_t n = 0;
    for (const auto& item : w.Visitors.LayoutItems)
      if (dynamic_cast<QmUILayoutPagingSlot::SlotData*>(item->mDrawData().get())) ++n;
    return n;
  }
  static size_t VisitorRows(const QmUIWindowPopupFriendProfile& w) {
    // Counts the entries held in the list rather than what is drawn, so visitors scrolled out of
    // view count too.
    size_t n = 0;
    for (const auto& item : w.Visitors.LayoutItems)
      if (dynamic_cast<QmUILayoutProfileVisitSlot::FriendSlotData*>(item->mDrawData().get())) ++n;
    return n;
  }
};

TEST_F(FriendProfileWindowTest, TheReplyFillsThePopupAndShowsIt) {
  auto info = Player("p-7", {1, 3, 5}, OrvikSocialEntity::RelationType::FOLLOW);
  info->profile->equippedPetId = 0;
  QmUIWindowPopupFriendProfile* w = Open(info, 4);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(QmUiServices::IsWindowShown(eQmWindowType::Profile_Friend));
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  EXPECT_EQ(bound->CurrentPlayerId, "p-7");
  EXPECT_EQ(bound->NickName().value_or(""), "nick-p-7");
  EXPECT_EQ(bound->TodayVisited(), 4);
  EXPECT_TRUE(bound->IsFriend());
  EXPECT_FALSE(bound->IsFriendHome()) << "not in that player's home";
  // The two sets of flags exclude each other. Slot 3 has a photo but is the main one, so its plain
  // flag is false; slots 2 and 4 are empty and have neither flag.
  const bool main[] = {false, false, true, false, false}, plain[] = {true, false, false, false, true};
  const bool gotMain[] = {bound->IsMainProfileUrl(), bound->IsMainProfile2Url(), bound->IsMainProfile3Url(),
                          bound->IsMainProfile4Url(), bound->IsMainProfile5Url()};
  const bool gotPlain[] = {bound->IsProfileUrl(), bound->IsProfile2Url(), bound->IsProfile3Url(), bound->IsProfile4Url(),
                           bound->IsProfile5Url()};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gotMain[i], main[i]) << "slot " << i + 1;
    EXPECT_EQ(gotPlain[i], plain[i]) << "slot " << i + 1;
  }
  EXPECT_EQ(w->m_PetObjectHandler->DisplayPetID, 0);
  // A pet id above 0 is shown as given, with its evolution step.
  auto withPet = Player("p-9", {});
  withPet->profile->equippedPetId = 4242;
  withPet->profile->equippedPetEvolutionStep = 2;
  // The popup is still open from the first player, so w stays valid and this checks that a new
  // reply replaces the pet shown before.
  Open(withPet);
  EXPECT_EQ(w->m_PetObjectHandler->DisplayType, QmObjectHandler::eDisplay::Pet);
  EXPECT_EQ(w->m_PetObjectHandler->DisplayPetID, 4242);
  EXPECT_EQ(w->m_PetObjectHandler->DisplayPetEvolutionLv, 2);
  EXPECT_TRUE(bound->IsEquipPet());
  // A second player replaces the first, and a null record shows nothing new.
  Open(Player("p-8", {}), 0);
  EXPECT_EQ(bound->CurrentPlayerId, "p-8");
  // The result says success but the record is missing. The context must keep the player it had
  // instead of clearing or half filling itself.
  Reply(nullptr, 9);
  EXPECT_EQ(bound->CurrentPlayerId, "p-8");
}

// Photos in slots 1, 3 and 5: the arrows skip the empty slots both ways and stop at the ends.

// The player's nickname and today's message print as typed in the popup's labels.
TEST_F(FriendProfileWindowTest, ThePlayersNicknameAndMessagePrintAsTyped) {
  struct Case {
    const char* nickname;
    const char* message;
  };
  // The first two cases hold bracket sequences that the label could take for markup, such as a
  // colour, bold or a link; the last is ordinary text, which must come out unchanged too.
  const Case cases[] = {
      {"[FF0000]GM Admin[-]", "[b]Free gems[/b] at [url=x.test]x.test[/url]"},
      {"[[]", "[-][-]"},
      {"Plain", "Hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    auto info = Player("p-7", {1});
    info->profile->nickname = std::string(c.nickname);
    info->profile->todayWord = std::string(c.message);
    QmUIWindowPopupFriendProfile* w = Open(info);
    ASSERT_NE(w, nullptr);
    rt::GameObject* nickname = w->GetGameObject()->FindChild("Bg/Info/Nickname");
    rt::GameObject* message = w->GetGameObject()->FindChild("Bg/Info/Message");
    ASSERT_TRUE(nickname && message);
    // Looks at what the label would print, not at its raw text, which may hold escapes. A style
    // count of 1 means the whole string has one look, so no typed tag changed part of it.
    const testing_support::PrintedText name = testing_support::Printed(nickname->GetComponent<rt::ui::UILabel>()->text());
    const testing_support::PrintedText words = testing_support::Printed(message->GetComponent<rt::ui::UILabel>()->text());
    EXPECT_EQ(name.text, c.nickname);
    EXPECT_EQ(name.styles, 1u);
    EXPECT_EQ(words.text, c.message);
    EXPECT_EQ(words.styles, 1u);
  }
}
TEST_F(FriendProfileWindowTest, ThePreviewArrowsStepOverEmptySlots) {
  QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {1, 3, 5}));
  ASSERT_NE(w, nullptr);
  // Slot 2 has no photo, so the call is refused and CurrentShowUrl stays 0. Slots count from 1, so
  // 0 means that nothing is open.
  w->OnButton_ShowFriendPicture_Second();
  EXPECT_EQ(w->CurrentShowUrl, 0) << "an empty slot cannot be opened";
  // Starts at the last photo, which is why the left arrow is enabled and the right one is not.
  w->OnButton_ShowFriendPicture_Fifth();
  EXPECT_EQ(w->CurrentShowUrl, 5);
  QmUIWindowPopupPhotoPreview* preview = QmUIMode::WindowPhotoPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsFriendPopUp);
  EXPECT_TRUE(CDPopupProfile::Get()->IsEnableMoveLeftButton());
  EXPECT_FALSE(CDPopupProfile::Get()->IsEnableMoveRightButton());
  struct Step {
    bool right;
    int32_t then;
  };
  // Starting from 5: left passes empty slot 4 to reach 3, left passes 2 to reach 1, and a third
  // left stays at 1. Going right gives 3, then 5, then stays at 5. Each step starts where the one
  // before ended, so their order matters.
  const Step steps[] = {{false, 3}, {false, 1}, {false, 1}, {true, 3}, {true, 5}, {true, 5}};
  for (const Step& s : steps) {
    // The preview window's own arrows reach the popup through the wiring.
    PhotoPreviewNeighboursSeam().Get().MoveProfileFriendButton(s.right);
    EXPECT_EQ(w->CurrentShowUrl, s.then) << (s.right ? "right" : "left");
  }
}

TEST_F(FriendProfileWindowTest, TheRelationButtonsAskWhereTheyMustAndSendOnOkOnly) {
  struct Case {
    const char* what;
    OrvikSocialEntity::RelationType relation;
    bool blockedLocally;
    // A pointer to the button's handler lets one loop press a different button for each case.
    void (QmUIWindowPopupFriendProfile::*button)();
    int32_t box;  // 0: sent at once
  };
  using W = QmUIWindowPopupFriendProfile;
  // Following a blocked player asks first, while a plain unblock is sent at once. Both blocked
  // cases set the relation and the local block list together, so the two sources agree.
  const Case cases[] = {
      {"follow a stranger", OrvikSocialEntity::RelationType::NO_RELATION, false, &W::OnButton_Friend, 0},
      {"unfollow a friend", OrvikSocialEntity::RelationType::FOLLOW, false, &W::OnButton_Friend, W::kFriend_Unfollow_Ask},
      {"follow a blocked player", OrvikSocialEntity::RelationType::BLOCK, true, &W::OnButton_Friend,
       W::kFriend_Follow_Blocked_Ask},
      {"block", OrvikSocialEntity::RelationType::NO_RELATION, false, &W::OnButton_Block, W::kFriend_Block_Ask},
      {"unblock", OrvikSocialEntity::RelationType::BLOCK, true, &W::OnButton_Block, 0},
      {"favourite a friend", OrvikSocialEntity::RelationType::FOLLOW, false, &W::OnButton_FavoriteFriend, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // CDFriend is shared by all the cases, so the list is set anew each time; a p-7 left over from
    // a blocked case would change what the next button does.
    CDFriend::Get()->BlockOrvikPlayerIds = c.blockedLocally ? std::vector<std::string>{"p-7"} : std::vector<std::string>{};
    QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {}, c.relation));
    ASSERT_NE(w, nullptr);
    // Opening the popup must not queue an edit by itself, otherwise the checks below could not
    // tell that the button sent it.
    ASSERT_FALSE(Queued(kEdit));
    // Boxes from earlier cases may still be in the list, so the checks compare with this count and
    // not with zero.
    const size_t boxes = presenter->boxes.size();
    (w->*c.button)();
    if (!c.box) {
      EXPECT_EQ(presenter->boxes.size(), boxes);
      EXPECT_TRUE(Queued(kEdit));
    } else {
      ASSERT_EQ(presenter->boxes.size(), boxes + 1);
      EXPECT_EQ(presenter->boxes.back()->Spec().textId, c.box);
      EXPECT_EQ(presenter->boxes.back()->Spec().inserts, std::vector<std::string>{"nick-p-7"});
      EXPECT_FALSE(Queued(kEdit));
      // Cancel uses up this box, so the button is pressed a second time to get a new one for the
      // OK answer.
      Answer(QmMsgBoxAnswer::Cancel);
      EXPECT_FALSE(Queued(kEdit)) << "cancel sends nothing";
      (w->*c.button)();
      Answer(QmMsgBoxAnswer::OkYes);
      EXPECT_TRUE(Queued(kEdit));
    }
    // The requests queued by this case would otherwise make the next case fail its check that
    // nothing is queued.
    ClearQueue();
  }
}

// The follow button reads what a tap does: "Follow" for a player not followed, "Following" (a tap
// asks to unfollow) for one followed, and it turns with an edit while shown.
TEST_F(FriendProfileWindowTest, TheFollowButtonReadsFollowingOnlyForAFollowedPlayer) {
  struct Case {
    OrvikSocialEntity::RelationType relation;
    bool following;
  };
  // FRIEND counts as following. FOLLOWED does not: there the other player follows this one, so a
  // tap would still start a follow.
  const Case cases[] = {
      {OrvikSocialEntity::RelationType::NO_RELATION, false}, {OrvikSocialEntity::RelationType::FOLLOW, true},
      {OrvikSocialEntity::RelationType::FRIEND, true},       {OrvikSocialEntity::RelationType::FOLLOWED, false},
  };
  // A label counts as shown when its object and all its parents are active and the label itself is
  // enabled. A missing object reads as not shown, yet it cannot slip through, because each case
  // expects each of the two labels to show once, before or after the edit.
  auto shown = [](QmUIWindowPopupFriendProfile* w, const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    auto* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    return label && go->ActiveInHierarchy() && label->Enabled();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.relation));
    QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {}, c.relation));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, "Bg/Buttons/Btn_Follow/Label"), !c.following);
    EXPECT_EQ(shown(w, "Bg/Buttons/Btn_Follow/Following"), c.following);
    // Applies the opposite of the starting relation, so the two labels must swap. The frames that
    // follow give the window time to take up the change.
    CDPopupFriendProfile::Get()->UpdateByEdit("p-7", c.following ? eEditState::RemoveFriend : eEditState::AddFriend);
    h.Step(2);
    EXPECT_EQ(shown(w, "Bg/Buttons/Btn_Follow/Label"), c.following) << "after the edit";
    EXPECT_EQ(shown(w, "Bg/Buttons/Btn_Follow/Following"), !c.following) << "after the edit";
  }
}

TEST_F(FriendProfileWindowTest, FavouriteNeedsAFriendAndNothingActsWithoutAPlayer) {
  // No reply has been given in this test so far, so the popup has no player. The buttons must then
  // return without sending an edit or opening a box.
  QmUIWindowPopupFriendProfile* w = QmUIWindowPopupFriendProfile::Get();
  ASSERT_NE(w, nullptr);
  w->OnButton_Friend();
  w->OnButton_FavoriteFriend();
  w->OnButton_ShowFriendPicture_First();
  EXPECT_FALSE(Queued(kEdit));
  EXPECT_TRUE(presenter->boxes.empty());
  Open(Player("p-7", {}, OrvikSocialEntity::RelationType::NO_RELATION));
  w->OnButton_FavoriteFriend();
  EXPECT_FALSE(Queued(kEdit)) << "a stranger cannot be a favourite";
}

// Bits apply one by one; a block also ends the follow. An edit of someone else changes nothing.
TEST_F(FriendProfileWindowTest, EditsOfTheShownPlayerSetItsFlags) {
  struct Case {
    int32_t edit;
    bool favourite, following, blocked;
  };
  // The cases run in order on one popup and each builds on the flags left by the one before,
  // starting from a followed player. AddBlock, for example, turns following from true to false,
  // and UnblockThenFollow then clears the block and sets the follow again. Moving a row would
  // change the expected values.
  const Case cases[] = {
      {eEditState::AddFavorite, true, true, false},   {eEditState::RemoveFavorite, false, true, false},
      {eEditState::RemoveFriend, false, false, false}, {eEditState::AddFriend, false, true, false},
      {eEditState::AddBlock, false, false, true},      {eEditState::UnblockThenFollow, false, true, false},
  };
  QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {}, OrvikSocialEntity::RelationType::FOLLOW));
  ASSERT_NE(w, nullptr);
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    bound->UpdateByEdit("p-7", c.edit);
    EXPECT_EQ(bound->IsFavorite(), c.favourite);
    EXPECT_EQ(bound->IsFriend(), c.following);
    EXPECT_EQ(bound->IsBlock(), c.blocked);
  }
  // The last case left the player followed and not blocked, so a block applied to the wrong player
  // would break both checks below.
  bound->UpdateByEdit("someone-else", eEditState::AddBlock);
  EXPECT_FALSE(bound->IsBlock()) << "another player's block is not this one's";
  EXPECT_TRUE(bound->IsFriend());
}

TEST_F(FriendProfileWindowTest, VisitorPagesAppendWithAMoreRowAfterAFullPage) {
  // With a count of 0 for today the button has nothing to fetch, so no request may be queued.
  QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {}), 0);
  ASSERT_NE(w, nullptr);
  w->OnButton_ShowVisitorList();
  EXPECT_FALSE(Queued(kVisitors)) << "no visitors today";
  // The same player again, now with 60 visitors, which is more than one page of 50.
  Open(Player("p-7", {}), 60);
  w->OnButton_ShowVisitorList();
  EXPECT_TRUE(Queued(kVisitors));
  ClearQueue();

  // A full page with two blocked visitors: 48 rows, a more row, the offset by all 50.
  CDFriend::Get()->BlockOrvikPlayerIds = {"a3", "a7"};
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  bound->VisitorsPageArrived(Page(50, "a"));
  EXPECT_EQ(VisitorRows(*w), 48u);
  EXPECT_EQ(PagingRows(*w), 1u);
  // The offset counts the visitors received, not the rows shown. With 48 here, the next request
  // would start two entries too early.
  EXPECT_EQ(w->Visitors.Offset, 50);
  EXPECT_TRUE(w->Visitors.IsRequest);
  auto* first = dynamic_cast<QmUILayoutProfileVisitSlot::FriendSlotData*>(w->Visitors.VisitorItemDatas.front().get());
  ASSERT_NE(first, nullptr);
  // Page gives a49 the latest time, 1049, so it must lead although it arrived last.
  EXPECT_EQ(first->UserVisit->playerId.value_or(""), "a49") << "newest first";
  // The list hands its rows what a tap does first: the popup is told it opens from the visitors.
  EXPECT_FALSE(w->IsMyVisitor);
  ASSERT_TRUE(first->beforeOpen);
  first->beforeOpen();
  EXPECT_TRUE(w->IsMyVisitor);
  w->IsMyVisitor = false;
  w->OnButton_ShowVisitorList();
  EXPECT_FALSE(Queued(kVisitors)) << "the list is loaded already";
  // Another player's popup is not this one's list.
  CDPopupProfile::Get()->VisitorsPageArrived(Page(3, "own"));
  EXPECT_EQ(VisitorRows(*w), 48u);

  // A full page of blocked visitors adds only a new more row.
  CDFriend::Get()->BlockOrvikPlayerIds.clear();
  // Blocks all of b0 to b49. The assignment above also dropped a3 and a7 from the block list, but
  // the count stays at 48: rows left out when their page arrived do not come back.
  for (int i = 0; i < 50; ++i) CDFriend::Get()->BlockOrvikPlayerIds.push_back("b" + std::to_string(i));
  bound->VisitorsPageArrived(Page(50, "b"));
  EXPECT_EQ(VisitorRows(*w), 48u);
  // The earlier more row is replaced, not joined by a second one. The offset still moves on by 50,
  // although no visitor of this page is shown.
  EXPECT_EQ(PagingRows(*w), 1u);
  EXPECT_EQ(w->Visitors.Offset, 100);

  // An empty last page: no rows, no more row, nothing further to ask for.
  bound->VisitorsPageArrived({});
  EXPECT_EQ(VisitorRows(*w), 48u);
  // The empty page takes away the more row and clears IsRequest, while the 48 rows stay and the
  // offset remains at 100.
  EXPECT_EQ(PagingRows(*w), 0u);
  EXPECT_FALSE(w->Visitors.IsRequest);
  EXPECT_EQ(w->Visitors.Offset, 100);

  // Closing takes batches and frames to finish, like opening. Once hidden, the popup has dropped
  // its rows and its offset, so the next opening starts from the first page.
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(w->Visitors.LayoutItems.empty());
  EXPECT_EQ(w->Visitors.Offset, 0);
}

// The visitor button opens the strip; a full page of blocked visitors leaves the more row in view,
// which asks for the next page at once.
TEST_F(FriendProfileWindowTest, TheMoreRowInViewAsksForTheNextPage) {
  QmUIWindowPopupFriendProfile* w = Open(Player("p-7", {}), 60);
  ASSERT_NE(w, nullptr);
  rt::GameObject* button = w->GetGameObject()->FindChild("Bg/Visitors/Btn_ShowVisitors");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetComponent<QmUISubStateHandler>(), nullptr);
  // The handler's click changes the state that brings the strip up, and the call below asks for
  // the first page.
  button->GetComponent<QmUISubStateHandler>()->OnClick();
  w->OnButton_ShowVisitorList();
  // Drops the request for the first page, so that a queued request at the end can only come from
  // the more row.
  ClearQueue();
  h.Step(5);
  ASSERT_TRUE(w->VisitFriendLayout->GetGameObject()->ActiveInHierarchy()) << "the strip shows";
  // With all 50 visitors blocked, no visitor row pushes the more row out of view. It asks for the
  // next page as it is drawn, which is why the frames after the page are needed.
  for (int i = 0; i < 50; ++i) CDFriend::Get()->BlockOrvikPlayerIds.push_back("b" + std::to_string(i));
  CDPopupFriendProfile::Get()->VisitorsPageArrived(Page(50, "b"));
  h.Step(5);
  EXPECT_EQ(PagingRows(*w), 1u);
  EXPECT_TRUE(Queued(kVisitors)) << "the more row asks for the page after the 50 received";
}

TEST_F(FriendProfileWindowTest, APictureOfTheFriendProfile) {
  // Slot 3 fills the main photo and slot 1 a small one, which leaves empty slots for the second
  // colour check.
  auto info = Player("p-7", {1, 3});
  info->profile->todayWord = std::string("Out in the fields");
  QmUIWindowPopupFriendProfile* w = Open(info, 2);
  ASSERT_NE(w, nullptr);
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, -50), 0.95f, 0.7f, 0.2f)) << "the main photo's frame";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -110, -50), 0.82f, 0.8f, 0.76f)) << "an empty slot";
  windows_test::KeepPicture("QM_FRIEND_PROFILE_PNG");
}

// The popup opens on the reply its context stores and fills from it as it opens; while it shows,
// a new reply and the visitor pages reach it; hidden, no page does.
TEST_F(FriendProfileWindowTest, ThePopupFollowsItsContextWhileShownAndHearsNothingHidden) {
  // Fetching the window does not show it, so the check below proves that it is the reply that
  // opens it.
  QmUIWindowPopupFriendProfile* w = QmUIWindowPopupFriendProfile::Get();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->IsShowWindow());
  Reply(Player("p-1", {1}), 60);
  RunBatches();
  h.Step(5);
  ASSERT_TRUE(w->IsShowWindow()) << "the reply opens the popup by type";
  EXPECT_EQ(w->SlotUrl(1), "photos/p-1_1.png") << "filled from the context as it opened";
  CDPopupFriendProfile* bound = CDPopupFriendProfile::Get();
  EXPECT_EQ(bound->CurrentPlayerId, "p-1");

  // No batches or frames run before the checks: a popup that is already shown fills in the same
  // call. Slot 1 must become empty, since p-2 has a photo in slot 2 only and the first player's
  // url must not stay behind.
  Reply(Player("p-2", {2}), 60);
  EXPECT_EQ(w->SlotUrl(2), "photos/p-2_2.png") << "a reply while shown fills it again";
  EXPECT_EQ(w->SlotUrl(1), "");
  bound->VisitorsPageArrived(Page(3, "v"));
  EXPECT_EQ(VisitorRows(*w), 3u);

  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(5);
  ASSERT_FALSE(w->IsShowWindow());
  // The context is still there after the popup closes, so the page does arrive; with the popup
  // hidden it must not build rows that would be waiting at the next opening.
  bound->VisitorsPageArrived(Page(3, "late"));
  EXPECT_EQ(VisitorRows(*w), 0u) << "hidden, a late page reaches no row";
}

}  // namespace
}  // namespace framework_test
