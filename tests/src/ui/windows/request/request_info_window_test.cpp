// The request details window: an NPC request's base rewards with the hot time's bonus, the
// count text's colours, a second NPC row replacing the first, the confirmations that send only
// on OK, the share button that is off, the fill sequences under the request-accept lock
// (a table row's thanks wait, none without a row), and the replies heard for the window's life.

#include <functional>
#include <string>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "context/level/cd_level_up_result.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/shared_records.h"
#include "offline/qm_db_friend.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_headless_presenter.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "request_windows_fixture.h"

namespace framework_test {
namespace {

// Counts the level-up context's records and shows.
struct CountingLevelUps {
  std::vector<int32_t> levels;
  int shows = 0;
  rt::ScopedConnection taken = CDLevelUpResult::Get()->OnTakeLevelUpInfo().Connect(
      [this](const LevelUpInfo& record) { levels.push_back(record.level); });
  rt::ScopedConnection shown = CDLevelUpResult::Get()->OnShowLevelUpResult().Connect([this] { ++shows; });
};

class RequestInfoTest : public RequestWindowsTest {
 protected:
  QmUIWindowRequestInfo* Info() {
    QmUIWindowRequestInfo* w = QmUIMode::WindowRequestInfo();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  QmUIWindowRequestInfo* ShowNpc(const std::shared_ptr<CDRequestItem>& npc) {
    QmUIWindowRequestInfo* w = Info();
    if (!w) return nullptr;
    w->SetRequestInfoByNpc(npc);
    h.Step(10);
    return w;
  }
  static std::string Label(const QmUIWindowRequestInfo& w, int widget) {
    return w.m_NpcRewardLabels[widget] ? w.m_NpcRewardLabels[widget]->text() : "";
  }
  void HotTime(float goldRate) {
    Board().StartTime = rt::DateTime::UtcNow().AddHours(-1);
    Board().EndTime = rt::DateTime::UtcNow().AddHours(1);
    Board().SetEnableEvent(true);
    Board().RewardGoldBuffRate = goldRate;
  }
};

TEST_F(RequestInfoTest, AnNpcRequestShowsItsBaseRewardsAndTheHotTimesBonus) {
  HotTime(1.5f);
  QmUIWindowRequestInfo* w = ShowNpc(Npc(10, 2));  // 120 gold and 4 affinity
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->IsShowWindow());
  ASSERT_EQ(w->m_NpcRewardWidgets.size(), 8u);
  EXPECT_TRUE(w->m_NpcRewardWidgets[QmUIWindowRequestInfo::kGold]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Label(*w, QmUIWindowRequestInfo::kGold), "120");
  EXPECT_EQ(Label(*w, QmUIWindowRequestInfo::kAffinity), "+4");
  EXPECT_FALSE(w->m_NpcRewardWidgets[QmUIWindowRequestInfo::kExp]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(w->m_NpcRewardBuffGoldLabel->text(), "60");
  EXPECT_TRUE(CDRequestInfo::Get()->IsShowNpcBuffGold());
  EXPECT_EQ(CDRequestInfo::Get()->RequesterName().value_or(""), "Ole");

  // A second NPC row while the first shows: the window shows the new request and its rewards.
  QmUIWindowRequestInfo* again = ShowNpc(Npc(11, 1));  // 500 gold, 2 gems
  ASSERT_EQ(again, w);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_EQ(w->m_CurrentRequestItem->NpcRequest->id, 11);
  EXPECT_EQ(Label(*w, QmUIWindowRequestInfo::kGold), "500");
  EXPECT_EQ(Label(*w, QmUIWindowRequestInfo::kFirstItem), "2");
  EXPECT_FALSE(w->m_NpcRewardWidgets[QmUIWindowRequestInfo::kAffinity]->GetGameObject()->ActiveSelf());
}

// The window has no model view: a furniture item asked for keeps its icon in the item slot.
TEST_F(RequestInfoTest, AFurnitureAskedForShowsItsPicture) {
  QmUIWindowRequestInfo* w = ShowNpc(Npc(12, 3));
  ASSERT_NE(w, nullptr);
  QmUIBaseItemSlotInfo* slot = w->m_BaseItemInfo.Get();
  ASSERT_TRUE(slot && slot->m_ItemIconSprite);
  EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy());
}

// The window is one for every kind of request: each shows only its own rewards and buttons,
// whatever was shown before it.
TEST_F(RequestInfoTest, EachKindOfRequestShowsOnlyItsOwnRewardsAndButtons) {
  QmUIWindowRequestInfo* w = Info();
  ASSERT_NE(w, nullptr);
  auto shown = [w](const char* path) {
    rt::GameObject* o = w->GetGameObject()->FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->ActiveInHierarchy();
  };
  struct Step {
    const char* what;
    std::function<void()> open;
    bool npcRewards, friendReward, profileButton;  // the friend's photo shows with the friend's reward
    bool ownReward;
    QmObjectHandler::eDisplay character;  // how the requester is drawn
  };
  using D = QmObjectHandler::eDisplay;
  const std::vector<Step> steps = {
      {"an NPC's request", [&] { w->SetRequestInfoByNpc(Npc(10, 2)); }, true, false, false, false, D::CustomCharWithID},
      {"a friend's after it", [&] { w->SetRequestInfoByFriend(Friend("f1", 2, 1), nullptr, {}); }, false, true, true,
       false, D::CustomCharWithID},
      {"an NPC's after the friend's", [&] { w->SetRequestInfoByNpc(Npc(11, 1)); }, true, false, false, false,
       D::CustomCharWithID},
      // The own request's window shows from the board only.
      {"the player's own",
       [&] {
         ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Request, QmUIMode::useWindowTask));
         RunBatches();
         w->SetRequestInfoByUser(Own("m1"));
       },
       false, false, false, true, D::MyChar},
      {"an NPC's after the own", [&] { w->SetRequestInfoByNpc(Npc(10, 2)); }, true, false, false, false,
       D::CustomCharWithID},
      {"a friend's after the NPC's", [&] { w->SetRequestInfoByFriend(Friend("f2", 2, 1), nullptr, {}); }, false, true,
       true, false, D::CustomCharWithID},
  };
  for (const Step& step : steps) {
    step.open();
    h.Step(10);
    EXPECT_EQ(shown("Panel/Rewards"), step.npcRewards) << step.what;
    EXPECT_EQ(shown("Panel/FriendReward/Gold"), step.friendReward) << step.what;
    EXPECT_EQ(shown("Panel/MeReward/Values"), step.ownReward) << step.what;
    // The own request names no requester: the name of the last one shown must not stay.
    EXPECT_EQ(shown("Panel/Requester"), !step.ownReward) << step.what;
    if (step.ownReward) {
      // Two pieces at 30 pay 60; cancelling costs the fee of 12.
      auto text = [w](const char* path) {
        auto* label = w->GetGameObject()->FindChild(path)->GetComponent<rt::ui::UILabel>();
        return label ? label->text() : std::string("no label");
      };
      EXPECT_EQ(text("Panel/MeReward/Values/Gold"), "60");
      EXPECT_EQ(text("Panel/MeReward/Values/Fee"), "12");
    }
    auto* character = w->m_CharacterObjectHandler ? w->m_CharacterObjectHandler->GetComponent<QmObjectHandler>() : nullptr;
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->DisplayType, step.character) << step.what << ": the requester's character";
    EXPECT_EQ(shown("Panel/Friend/ProfileButton/Btn"), step.profileButton) << step.what;
    EXPECT_EQ(shown("Panel/Profile/Default"), step.friendReward) << step.what << ": the requester's photo";
  }
}

TEST_F(RequestInfoTest, TheCountTextColoursHeldAndRequired) {
  struct Case {
    int32_t held;
    bool countBuff;
    const char* text;
  };
  const Case cases[] = {
      {3, false, "[d46a64FF]3[-][ad8b81FF]/5[-]"},
      {7, false, "[6c9231FF]7/5[-]"},
      {7, true, "[e88414FF]7/5[-]"},
  };
  for (const Case& c : cases) {
    User().Inventory->StackItemList.clear();
    Hold(2, c.held);
    HotTime(1);
    Board().RequestCountBuffRate = c.countBuff ? 0.5f : 1.0f;
    Board().SetEnableEvent(c.countBuff);
    auto friendRequest = Friend("f" + std::to_string(c.held) + (c.countBuff ? "b" : ""), 2, 5);
    QmUIWindowRequestInfo* w = Info();
    ASSERT_NE(w, nullptr);
    w->SetRequestInfoByFriend(friendRequest, nullptr, {});
    EXPECT_EQ(w->m_ItemCountLabel->text(), c.text) << c.held << " " << c.countBuff;
  }
}

TEST_F(RequestInfoTest, ConfirmationsSendOnlyOnOk) {
  QmUIWindowRequestInfo* w = ShowNpc(Npc(10, 1));
  ASSERT_NE(w, nullptr);
  ClearQueue();
  w->OnButton_RequestGiveUp();
  auto boxes = Common()->GetMsgBox();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->MessageText(), "Give this request up?");
  boxes[0]->OnButtonCancel();
  h.Step(5);
  EXPECT_FALSE(Queued("QmRequest._GiveUp_OrvikRequest"));
  EXPECT_TRUE(w->IsShowWindow()) << "a cancelled give-up keeps the window";
  w->OnButton_RequestGiveUp();
  Common()->GetMsgBox().back()->OnButtonOk();
  h.Step(5);
  EXPECT_TRUE(Queued("QmRequest._GiveUp_OrvikRequest"));

  ClearQueue();
  w->OnButton_RequestAccept();
  EXPECT_TRUE(Queued("QmRequest._Accept_OrvikRequest"));

  // An own request cancels for its fee.
  ClearQueue();
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Request, QmUIMode::useWindowTask));
  RunBatches();
  w->SetRequestInfoByUser(Own("m1"));
  h.Step(5);
  EXPECT_EQ(w->m_ItemCountLabel->text(), "[ad8b81FF]2[-]");
  w->OnButton_RequestGiveUp();
  boxes = Common()->GetMsgBox();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back()->MessageText(), "Cancel for a fee of 12 Gold?");
  boxes.back()->OnButtonOk();
  h.Step(5);
  EXPECT_TRUE(Queued("QmRequest._GiveUp_OrvikRequest"));
}

TEST_F(RequestInfoTest, AFriendsNameShowsItsBracketsAsWritten) {
  auto request = Friend("f1", 2, 1);
  request->friendInfo = std::make_shared<QmFriendInfo>();
  request->friendInfo->NickName = "[ff0000]Boss[-]";
  QmUIWindowRequestInfo* w = Info();
  ASSERT_NE(w, nullptr);
  w->SetRequestInfoByFriend(request, nullptr, {});
  EXPECT_EQ(CDRequestInfo::Get()->RequesterName().value_or(""), "[[]ff0000]Boss[[]-]");
}

TEST_F(RequestInfoTest, TheDisabledShareButtonSaysWhy) {
  QmUIWindowRequestInfo* w = Info();
  ASSERT_NE(w, nullptr);
  w->OnButton_Share_Disable();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Already shared today."});
}

TEST_F(RequestInfoTest, TheNpcBalloonGivesWayToTheReplyAfterTwoSeconds) {
  QmUIWindowRequestInfo* w = ShowNpc(Npc(10, 1));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_NpcDialogue->ActiveSelf());
  EXPECT_FALSE(w->m_ReplyNpcDialogue->ActiveSelf());
  h.Step(21, 0.1);
  EXPECT_FALSE(w->m_NpcDialogue->ActiveSelf());
  EXPECT_TRUE(w->m_ReplyNpcDialogue->ActiveSelf());
  w->SetRequestInfoByFriend(Friend("f1", 2, 1), nullptr, {});
  EXPECT_FALSE(w->m_NpcDialogue->ActiveSelf());
  EXPECT_FALSE(w->m_ReplyNpcDialogue->ActiveSelf());
}

TEST_F(RequestInfoTest, AFillPlaysItsThanksUnderTheLockThenRefreshesTheBoard) {
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  ASSERT_NE(board, nullptr);
  QmUIWindow::ShowWindow(board);
  h.Step(5);
  QmUIWindowRequestInfo* w = ShowNpc(Npc(10, 1));
  ASSERT_NE(w, nullptr);
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true;  // raised by the fill's send

  w->AfterOrvikNpcAcceptProcess(1, false, {});
  EXPECT_TRUE(w->IsSequenceRunning());
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::RequestAccept));
  EXPECT_EQ(CDRequestInfo::Get()->NpcScript().value_or(""), "Thank you!");
  h.Step(10, 0.1);
  EXPECT_TRUE(w->IsSequenceRunning()) << "the thanks last two seconds";
  h.Step(12, 0.1);
  EXPECT_FALSE(w->IsSequenceRunning());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::RequestAccept));
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow()) << "the board refresh closed the details";

  // Without a table row there is nothing to wait for.
  w = ShowNpc(Npc(12, 1));
  w->AfterOrvikNpcAcceptProcess(0, false, {});
  EXPECT_FALSE(w->IsSequenceRunning());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::RequestAccept));
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

TEST_F(RequestInfoTest, AFriendFillShowsItsLevelUpOnceAfterTheThanks) {
  auto levelUps = std::make_shared<CountingLevelUps>();
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  ASSERT_NE(board, nullptr);
  QmUIWindow::ShowWindow(board);
  h.Step(5);
  auto request = Friend("f1", 2, 2);
  QmUIWindowRequestInfo* w = Info();
  ASSERT_NE(w, nullptr);
  w->SetRequestInfoByFriend(request, nullptr, {});
  h.Step(10);
  auto up = std::make_shared<LevelUpInfo>();
  up->level = 8;
  w->AfterOrvikFriendAcceptProcess(request->UserRequest, {up});
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::RequestAccept));
  EXPECT_EQ(levelUps->shows, 0) << "not before the thanks";
  h.Step(12, 0.1);
  EXPECT_FALSE(w->IsSequenceRunning());
  EXPECT_EQ(levelUps->shows, 1);
  h.Step(20);  // the board refresh hid the details: nothing is shown again
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(levelUps->shows, 1);
  EXPECT_EQ(levelUps->levels, std::vector<int32_t>{8});
}

}  // namespace
}  // namespace framework_test

namespace framework_test {
namespace {

// The board's replies reach the details through CDRequestInfo for the window's life: a friend's
// request with its owner is shown in the details made by type; hidden, a fill ends its sequence
// at once and frees the back key, a share marks the own request shown, the new own request is
// taken and shown again with the board.
TEST_F(RequestInfoTest, TheDetailsHearTheirContextForTheirLifeMadeByType) {
  UiPresenterSeam().Install(std::make_shared<QmUIHeadlessPresenter>());  // windows made by type
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Request_Info));
  auto request = Friend("f1", 2, 1);
  auto profile = std::make_shared<UserProfile>();
  profile->nickname = std::string("Juno");
  CDRequestInfo::Get()->ShowOwnerAsk().Raise({request, profile, {}});
  QmUIWindowRequestInfo* w = QmUIWindowRequestInfo::Existing();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(w->m_FriendData, request);
  EXPECT_EQ(w->m_FriendProfile, profile);
  h.Step(10);
  EXPECT_TRUE(w->IsShowWindow());

  QmUIWindow::ForceCloseWindow(w);
  h.Step(10);
  ASSERT_FALSE(w->IsShowWindow());
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true;  // raised by the fill's send
  QmRequestFill fill;
  fill.kind = eRequestType::Npc;
  fill.requestDataId = 1;
  CDRequestInfo::Get()->Filled(fill);
  EXPECT_FALSE(w->IsSequenceRunning()) << "a hidden window has nothing to play";
  EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::RequestAccept));

  auto own = Own("m1");
  CDRequestInfo::Get()->ShowOwnAsk().Raise(own);
  EXPECT_EQ(w->m_CurrentUserData, own);
  EXPECT_TRUE(board->IsOpenRequestInfoWindow) << "shown again once the board is back";
  ASSERT_EQ(own->UserRequest->shareTime, 0);
  CDRequestInfo::Get()->Shared();
  EXPECT_GT(own->UserRequest->shareTime, 0);
}

TEST_F(RequestInfoTest, OfflineTheButtonsQueueTheLocalCommandsByKey) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  auto npc = std::make_shared<CDRequestItem>();
  npc->RequestType = eRequestType::Npc;
  npc->RequestState = eOtherRequestState::Normal;
  npc->UniqueKey = 41;
  npc->m_RequestDataId = 1;
  QmUIWindowRequestInfo* w = ShowNpc(npc);
  ASSERT_NE(w, nullptr);
  ClearQueue();
  w->OnButton_RequestAccept();
  EXPECT_TRUE(Queued("QmRequest._Accept_Request"));
  EXPECT_FALSE(Queued("QmRequest._Accept_OrvikRequest"));
  h.Step(30);
  w->OnButton_RequestGiveUp();
  Common()->GetMsgBox().back()->OnButtonOk();
  EXPECT_TRUE(Queued("QmRequest._GiveUp_Request"));
  // The local sender answers every command with a failure: the holds end, nothing loops.
  h.Step(30);
  EXPECT_FALSE(Queued("QmRequest._Accept_Request"));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}


// A friend without a photo: the details show the placeholder in the friend's picture, which the
// window loads into (a friend with a photo has it there).
TEST_F(RequestInfoTest, AFriendWithoutAPhotoShowsThePlaceholderInTheFriendsPicture) {
  QmUIWindowRequestInfo* w = Info();
  ASSERT_NE(w, nullptr);
  w->SetRequestInfoByFriend(Friend("f1", 2, 1), std::make_shared<UserProfile>(), {});
  h.Step(10);
  ASSERT_TRUE(w->IsShowWindow());
  QmUIUrlImageLoader* picture = w->m_UrlLoader.Get();
  ASSERT_NE(picture, nullptr) << "the window has the friend's picture";
  ASSERT_NE(w->m_DefaultProfileSprite.Get(), nullptr);
  EXPECT_EQ(picture->m_DefaultDrawGroup.Get(), w->m_DefaultProfileSprite.Get()) << "its placeholder is the window's";
  EXPECT_TRUE(w->m_DefaultProfileSprite->ActiveInHierarchy()) << "no photo: the placeholder shows";
  EXPECT_TRUE(!picture->m_UITexture || !picture->m_UITexture->Enabled()) << "and no texture over it";
}

}  // namespace
}  // namespace framework_test
