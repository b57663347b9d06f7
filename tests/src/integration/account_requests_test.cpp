// The login, the daily reset and the account requests against the loopback server's replies.

#include "context/character/cd_account_create.h"
#include "context/context_neighbours.h"
#include "context/timer/cd_timer.h"
#include "context/visit/cd_friend_home.h"
#include "integration/zozaz_play_manager.h"
#include "../integration_fixture.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/push_messages.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"

namespace {
constexpr const char* kLogin = "dovrel_game://v1/session/login2";
constexpr const char* kExtra = "dovrel_game://v1/session/loginExtra";
constexpr const char* kDaily = "dovrel_game://v1/user/gamedata/dailyReset";
constexpr const char* kCheck = "dovrel_game://v1/user/profile/checkNickname";
constexpr const char* kCreate = "dovrel_game://v1/user/create";
constexpr const char* kLeave = "dovrel_game://v1/user/leave";
constexpr const char* kBackground = "dovrel_game://v1/session/goBackground";
}  // namespace

// Tests here start signed in as a guest at the version check, with the standard replies already
// scripted. A test that needs another answer scripts it itself before sending the request.
class AccountRequestsTest : public IntegrationTest {
 protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    ReplyFile("login_chain.json");
    ReplyFile("account_replies.json");
    SignInAsGuestToVersionCheck();
  }
  // The status has to be set before the login goes out, because a login reply that arrives in
  // another status is not kept.
  void Connect() {
    Flow().SetCurrentStatus(eQmGameStatus::GameServerConnect);
    QmRequest::InitValue();
    QmRequest::Do_Login(false);
  }
};

TEST_F(AccountRequestsTest, TheLoginKeepsItsReplyForPlayAndParksThePushesUntilTheStartOfPlay) {
  int blockers = 0;
  // The handler is registered before the login, so a push delivered too early would already be
  // counted.
  ASSERT_TRUE(QmGameServerMessage::Get()->SetHandler<BlockerIdsGsm>(
      [&](const BlockerIdsGsm&) { ++blockers; }));
  Connect();
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::LoadingHome; }));
  ASSERT_TRUE(QmRequest::IsHaveLoginData);
  ASSERT_TRUE(QmRequest::LoginRes_Orvik && QmRequest::LoginRes_Orvik->userInfo);
  EXPECT_EQ(QmRequest::LoginRes_Orvik->userInfo->profile->nickname.value_or(""), "Mira");
  EXPECT_TRUE(QmRequest::IsWaitExtraData);
  EXPECT_TRUE(Flow().allowSimpleNotice);
  EXPECT_EQ(Flow().dataVersion, "1");
  // The login itself carried the revision, the platform and the device.
  auto sent = Bodies(kLogin);
  ASSERT_EQ(sent.size(), 1u);
  // rfind with position 0 only matches at the start, which makes this a prefix check.
  EXPECT_EQ(Text(sent[0], "gameVer").rfind("Revision=", 0), 0u);
  EXPECT_FALSE(Text(sent[0], "deviceId").empty());
  // The extra login follows at once; the twelve pushes arrive and stay parked.
  ASSERT_TRUE(Pump([&] { return QmGameServerMessage::Get()->MissingLoginPushes().empty(); }));
  ASSERT_TRUE(Pump([&] { return Bodies(kExtra).size() == 1; }));
  // A few more frames give a wrongly released push the chance to reach the handler.
  Frames(5);
  EXPECT_EQ(blockers, 0) << "parked until the start of play";
  QmGameServerMessage::Get()->ExecuteParkedLoginPushes();
  EXPECT_EQ(blockers, 1);
  // The daily reset timer runs from the server's time: 12 hours.
  EXPECT_NEAR(QmRequest::DailyResetTimer().RemainSeconds(), 43200.0f, 5.0f);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(AccountRequestsTest, ALoginReplyOutsideTheConnectStatusKeepsNothingAndChangesNoStatus) {
  Flow().SetCurrentStatus(eQmGameStatus::Playing);
  QmRequest::Do_Login(true);
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // The status must not change in this case, so the release of the packet lock is what tells that
  // the exchange is over.
  ASSERT_TRUE(Pump([&] { return !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }));
  EXPECT_FALSE(QmRequest::IsHaveLoginData);
  EXPECT_EQ(Flow().status, eQmGameStatus::Playing);
  EXPECT_EQ(Flow().dataVersion, "1");
  // The extra login follows a login that was taken, so its absence shows that the reply was
  // dropped.
  EXPECT_TRUE(Bodies(kExtra).empty());
}

TEST_F(AccountRequestsTest, AnExpiredDailyResetTimerRefreshesTheDayAndStartsTheTimerAgain) {
  // A login is only taken with its player's record (here a bare one).
  Replies(R"({"replies": {"dovrel_game://v1/session/login2": {"data": {"userInfo": {"profile": {}}, "intervalNextDailyReset": 0}}}})");
  int refreshed = 0;
  RefreshDailyMissionSeam().Install(QmContextRequest([&] { ++refreshed; }));
  // The list starts with an entry, so finding it empty later proves that the reset reply was
  // handled.
  CDVisitInfo::Get()->EatFoodUniqueKeyList = std::vector<int64_t>{41};
  Connect();
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::LoadingHome; }));
  // The reply empties the day's visit bookkeeping.
  ASSERT_TRUE(Pump([&] {
    // Expiry is driven by hand in each polling round. The condition needs both the request and the
    // emptied list, because the request alone would stop the pump before its reply was processed.
    CDTimer::UpdateTimers();
    return !Bodies(kDaily).empty() && CDVisitInfo::Get()->EatFoodUniqueKeyList->empty();
  }));
  EXPECT_EQ(refreshed, 2) << "the expiry and the reply each refresh the daily missions";
  // The second run lasts a whole day, 86400 s, and no longer the 0 given by the login.
  EXPECT_NEAR(QmRequest::DailyResetTimer().RemainSeconds(), 86400.0f, 5.0f);
  // Further frames and one more timer update would bring out a second reset if the expired timer
  // fired again.
  Frames(10);
  CDTimer::UpdateTimers();
  EXPECT_EQ(Bodies(kDaily).size(), 1u) << "one expiry, one reset";
}

TEST_F(AccountRequestsTest, ANewPlayerGoesToThePrologueOnceThenARefusedAndAnAcceptedNameCreateTheAccount) {
  // Arrays are answered in order: the first name check is refused and the second passes, and the
  // first create fails while the second succeeds. The login result 301101 is what leads to the
  // prologue.
  Replies(R"({"replies": {
    "dovrel_game://v1/session/login2": [{"result": 301101}],
    "dovrel_game://v1/user/profile/checkNickname": [
      {"data": {"errorCode": 100011, "bannedWord": "bad"}},
      {"data": {"errorCode": 0, "nickname": "Mira"}}],
    "dovrel_game://v1/user/create": [{"result": 100009}, {"data": {}}]}})");
  auto* analytics = QmSceneInstance<ZozazPlayManager>::Find();
  ASSERT_NE(analytics, nullptr);
  Connect();
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::LoadingPrologue; }));
  EXPECT_TRUE(QmRequest::IsGoCreateUser);
  // The test moves the status on itself, since the login after the creation must be taken from the
  // prologue and end in Prologue_AfterCreateAccount.
  Flow().SetCurrentStatus(eQmGameStatus::Prologue);

  CDAccountCreate* create = CDAccountCreate::Get();
  create->SetNickName(std::string("Mira"));
  create->SetChar_ID(100);
  create->SetStarTreeID(3);
  // Do_CheckNickName takes only a name, so the object the confirmed creation works from is set
  // before the check.
  QmRequest::PendingAccountCreate = create;
  // A banned word: the message names it.
  QmRequest::Do_CheckNickName("bad name");
  // The empty test comes first because back() on an empty list is undefined. Later waits can leave
  // it out, as one box has been shown by then.
  ASSERT_TRUE(Pump([&] { return !Boxes().empty() && Boxes().back() == Msg(QmRequest::kMake_Account_Failed_Nick_Included); }));
  EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{"bad"});
  EXPECT_TRUE(Bodies(kCreate).empty());
  // A free name asks for confirmation; OK creates; the name is taken meanwhile: no login.
  Frames(3);  // the first check's step leaves the queue
  QmRequest::Do_CheckNickName("Mira");
  ASSERT_TRUE(Pump([&] { return Boxes().back() == Msg(QmRequest::kMake_Account_Confirm_Nick); }));
  // The count is taken before the confirmation, so the refused creation must leave it unchanged
  // and the accepted one must raise it by exactly one.
  const size_t loginsBefore = Bodies(kLogin).size();
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Boxes().back() == Msg(QmRequest::kMake_Account_Failed_Nick_Occupied); }));
  Frames(10);
  EXPECT_EQ(Bodies(kLogin).size(), loginsBefore);
  EXPECT_FALSE(QmRequest::msCreateUserSuccess);
  // Again: created, and the login follows right away from the prologue.
  Frames(3);
  // This calls the creation directly, without another name check, and uses up the second scripted
  // create reply.
  QmRequest::Do_CreateUser(create);
  // The login is still scripted to answer 301101, so the normal chain is put back before pumping
  // lets the login after the creation go out.
  ReplyFile("login_chain.json");
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::Prologue_AfterCreateAccount; }));
  auto created = Bodies(kCreate);
  // The refused attempt counts too, so index 1 is the accepted one.
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(Text(created[1], "nickname"), "Mira");
  EXPECT_EQ(Bodies(kLogin).size(), loginsBefore + 1);
  EXPECT_TRUE(QmRequest::IsHaveLoginData);
  // The first character was reported and its mark taken away.
  EXPECT_TRUE(analytics->GetZozazDictionary(ZozazPlayManager::ZOZAZ_GET_CHARACTER).empty());
  bool character = false;
  // The event may still be queued or already be uploaded, depending on timing, so both lists are
  // searched.
  for (const auto& event : rt::sdk::PlayerAnalytics::Recorded())
    if (event.Kind == "GetCharacter") character = true;
  for (const auto& event : rt::sdk::PlayerAnalytics::Sent())
    if (event.Kind == "GetCharacter") character = true;
  EXPECT_TRUE(character);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(AccountRequestsTest, LeavingDeletesThePlatformUserOnlyAfterTheServerConfirmed) {
  // The id is copied first because it is still needed to query the backend after the sign-out.
  const std::string userId = PyrelFirebaseManager::User->UserId;
  // The first attempt is refused and the second accepted, so one test covers both outcomes in
  // order.
  Replies(R"({"replies": {"dovrel_game://v1/user/leave": [{"result": 500}, {"data": {}}]}})");
  QmRequest::Do_Leave();
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_Leave));
  ASSERT_TRUE(Pump([&] { return !QmUiServices::IsPacketWaitHeld(eQmLock::_Leave); }));
  EXPECT_TRUE(rt::sdk::MobileBackend::UserExists(userId)) << "the server refused: the account stays";
  EXPECT_TRUE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(Boxes().back(), Free(QmRequest::kLeave_Failed));

  // The frames let the refused request finish before the same request is made again.
  Frames(3);
  QmRequest::Do_Leave();
  ASSERT_TRUE(Pump([&] { return Boxes().back() == Free(QmRequest::kOption_Deactivate_Success); }));
  EXPECT_FALSE(rt::sdk::MobileBackend::UserExists(userId));
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), 0);
  EXPECT_EQ(Flow().savedConfigs, 1);
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(Flow().quits, 1);
  EXPECT_EQ(Bodies(kLeave).size(), 2u);
}

TEST_F(AccountRequestsTest, APauseSendsTheGoBackgroundRequestOnceAndALongAbsenceGivesItsMessage) {
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  // The manual clock is installed before the first pause, so both ends of each absence are read
  // from it and move only through Advance.
  rt::ScopedClock scoped(clock);
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->OnApplicationPause(true);
  // A repeated pause without a resume between must not send a second request.
  mgr->OnApplicationPause(true);
  ASSERT_TRUE(Pump([&] { return Bodies(kBackground).size() == 1; }));
  Frames(10);
  EXPECT_EQ(Bodies(kBackground).size(), 1u);
  EXPECT_TRUE(mgr->IsReconnectCheckMarked());
  // The limit is 6 hours, 21600 s: one second less stays silent, and the second absence below hits
  // the limit exactly and gets the message.
  clock->Advance(rt::TimeSpan::FromSeconds(21599));
  // Counting boxes before the resume keeps earlier ones out of the comparison.
  const size_t boxes = Ui().Shown().size();
  mgr->OnApplicationPause(false);
  EXPECT_EQ(Ui().Shown().size(), boxes) << "21599 s away: nothing";
  mgr->OnApplicationPause(true);
  clock->Advance(rt::TimeSpan::FromSeconds(21600));
  mgr->OnApplicationPause(false);
  ASSERT_EQ(Ui().Shown().size(), boxes + 1);
  EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kLongTime_Game_Exit));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(Flow().quits, 1);
}

TEST_F(AccountRequestsTest, GoingToTheBackgroundSendsAtOnceEvenWhileTheSessionIsNotReady) {
  // The session is marked as not able to send, so a request that waited for it would never arrive
  // and the pump below would fail.
  QmNetwork::Get()->SetIsCanRequestOrvik(false);
  QmRequest::Do_GoBackground();
  ASSERT_TRUE(Pump([&] { return Bodies(kBackground).size() == 1; }, 2000));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(AccountRequestsTest, ANicknameChangeHoldsItsOwnKeyAndHandsTheAnswerToItsWindow) {
  // An empty optional means no answer yet, while -1 would mean an answer without money, so the two
  // failures can be told apart.
  std::optional<int64_t> gold;
  NicknameChangedSeam().Install(QmNicknameChanged([&](const ChangeNicknameRes& res) {
    gold = res.money ? res.money->gold : -1;
  }));
  ASSERT_TRUE(QmRequest::Request("QmRequest._ChangeNickName", QmRequest::_ChangeNickName("Nova", 100)));
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_ChangeNickName));
  ASSERT_TRUE(Pump([&] { return gold.has_value(); }));
  EXPECT_EQ(*gold, 5000);
  auto sent = Bodies("dovrel_game://v1/user/change/nickname");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "nickname"), "Nova");
  // The release is awaited separately, so the test does not depend on whether the lock or the
  // window's handler comes first.
  ASSERT_TRUE(Pump([&] { return !QmUiServices::IsPacketWaitHeld(eQmLock::_ChangeNickName); }));
}
