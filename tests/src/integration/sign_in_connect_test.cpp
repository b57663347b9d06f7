// Sign-in through the back-end stand-in and the game-server connect against the loopback server.

#include "../integration_fixture.h"
#include "network/messages/push_messages.h"
#include "platform/ov_session.h"
#include "runtime/base/file_io.h"

using rt::sdk::MobileBackend;

// Runs two starts in one process: a fresh guest sign-in through the fixture's helper, then a
// simulated restart that must reach the version check with no SignInNew call. The server keeps the
// login bodies of both, so the first start is logins[0] and the second is logins[1].
TEST_F(IntegrationTest, GuestSignInConnectsWithItsFreshIdTokenThenACachedStartSignsInSilently) {
  SignInAsGuestToVersionCheck();
  const std::string userId = PyrelFirebaseManager::User->UserId;
  EXPECT_EQ(QmNetwork::Get()->UserID(), userId);
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), static_cast<int>(eLoginPlatform::guest));
  EXPECT_EQ(PyrelPlatformAdapter::CachedID(), userId);
  EXPECT_TRUE(QmPlatformMgr::Get()->IsPushListenerRegistered());
  EXPECT_TRUE(QmNetwork::Get()->IsCanRequestOrvik());

  // The connect carried this sign-in's token, and the server accepted it as issued for the id.
  auto logins = Bodies("session://v2/app/login");
  // An ASSERT, because the checks below index logins[0] and would read past an empty vector.
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(Text(logins[0], "playerId"), userId);
  EXPECT_EQ(Text(logins[0], "ovt"), *PyrelFirebaseManager::AccessToken);
  // Verification takes the key, the expected user id and the time in milliseconds. The time
  // matters: the same token no longer verifies two hours later, as the last test here shows.
  EXPECT_TRUE(rt::sdk::VerifyBackendIdToken(MobileBackend::TokenKey(), Text(logins[0], "ovt"),
                                            userId, rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds()));
  EXPECT_EQ(server_.RefusedGameLogins(), 0);
  // The app login was reported with the signed-in id.
  bool loginApp = false;
  // Other events may be in the list, so the whole list is scanned, and the player_uuid pointer is
  // tested before it is read.
  for (const auto& event : rt::sdk::PlayerAnalytics::Sent())
    if (event.Kind == "LoginApp" && event.Find("player_uuid") && *event.Find("player_uuid") == userId)
      loginApp = true;
  EXPECT_TRUE(loginApp);

  // The next start: process state gone, the cached provider and the back-end's user kept.
  QmPlatformMgr::ResetForTests();
  QmNetwork::ResetForTests();
  PyrelFirebaseManager::ResetForTests();
  PyrelPlatformAdapter::ResetForTests();
  CrypPlayerPrefs::ResetForTests();
  // A restart instead of a full reset: the back-end has to keep its user, or the second start
  // could not come back with the same id.
  MobileBackend::SimulateRestart();
  // A new recorder starts without the VersionCheck status left by the first start, which would
  // otherwise end the wait below at once. It also gives the empty sub-state check its meaning.
  GameFlowSeam().Install(std::make_shared<QmRecordingGameFlow>());
  OVCore::SetInstance(std::make_unique<OVCore>(Services()));
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->Init();
  mgr->StartSignIn();
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::VersionCheck; }));
  EXPECT_TRUE(Flow().loginSubStates.empty()) << "no login buttons on a cached start";
  const auto calls = MobileBackend::Calls();
  // The first start did sign in anonymously, so zero holds only because the call list covers just
  // the time since the simulated restart.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SignInAnonymously"), 0) << "no new account";
  EXPECT_EQ(QmNetwork::Get()->UserID(), userId);
  logins = Bodies("session://v2/app/login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(Text(logins[1], "playerId"), userId);
  EXPECT_EQ(Text(logins[1], "ovt"), *PyrelFirebaseManager::AccessToken);
}

// Goes through three connects: refused, accepted on retry, refused again. The fixture's sign-in
// helper cannot be used, since it waits for a version check that a refused token never reaches.
TEST_F(IntegrationTest, ARefusedTokenEndsInTheErrorBoxWhoseOkRetriesAndWhoseOtherAnswerQuits) {
  // The server trusts another key: every token of this back-end is refused.
  server_.SetIdTokenKey(rt::Bytes(32, 7));
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->Init();
  mgr->StartSignIn();
  ASSERT_TRUE(Pump([&] { return !Flow().loginSubStates.empty(); }));
  mgr->SignInNew(eLoginPlatform::guest);
  // A code of 0 means no answer yet, so this wait ends on success and refusal alike and leaves the
  // verdict to the next line.
  ASSERT_TRUE(Pump([&] { return mgr->LastConnectCode() != 0; }));
  EXPECT_EQ(mgr->LastConnectCode(), 401);
  EXPECT_EQ(server_.RefusedGameLogins(), 1);
  EXPECT_NE(Flow().status, eQmGameStatus::VersionCheck);
  EXPECT_FALSE(QmNetwork::Get()->IsCanRequestOrvik());
  EXPECT_FALSE(mgr->IsPushListenerRegistered());
  ASSERT_FALSE(Ui().Shown().empty());
  const auto& box = Ui().Shown().back();
  EXPECT_EQ(box->Spec().source, QmMsgBoxSource::FreeBundleString);
  EXPECT_EQ(box->Spec().textId, QmPlatformMgr::kOVGameServer_Error);
  ASSERT_EQ(box->Spec().inserts.size(), 1u);
  EXPECT_EQ(box->Spec().inserts[0], "401");

  // OK tries again (now with a server that trusts the back-end).
  server_.SetIdTokenKey(MobileBackend::TokenKey());
  // This answer starts the retry, so the server's key has to be switched before the box is closed.
  box->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::VersionCheck; }));
  EXPECT_EQ(mgr->ConnectCount(), 2);
  EXPECT_EQ(Flow().quits, 0);

  // Another refusal answered with Cancel quits.
  server_.SetIdTokenKey(rt::Bytes(32, 7));
  mgr->DoPlatformStart(false);
  // Both conditions are needed: a nonzero code alone could be left from the second connect, and
  // the count alone may rise before the answer is in.
  ASSERT_TRUE(Pump([&] { return mgr->ConnectCount() == 3 && mgr->LastConnectCode() != 0; }));
  EXPECT_EQ(mgr->LastConnectCode(), 401);
  Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_EQ(Flow().quits, 1);
}

// The failure happens in the back-end sign-in, before any game-server connect, which is why the
// connect count stays 0 and the status returns to None.
TEST_F(IntegrationTest, ASignInWithoutACachedPlatformShowsTheLoginFailureAndTheLoginInput) {
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->Init();
  mgr->StartSignIn();
  ASSERT_TRUE(Pump([&] { return !Flow().loginSubStates.empty(); }));
  // Armed only once the login input is up, so that the guest sign-in below is the call that takes
  // the failure.
  MobileBackend::FailNext(rt::sdk::BackendOperation::SignInAnonymously,
                          rt::sdk::BackendTaskState::Faulted, "offline");
  // Drops the entry that ended the first wait; left in, it would count towards the two sub-states
  // expected after the failure.
  Flow().loginSubStates.clear();
  mgr->SignInNew(eLoginPlatform::guest);
  ASSERT_TRUE(Pump([&] { return Flow().loginSubStates.size() >= 2; }));
  EXPECT_EQ(Flow().loginSubStates.back(), eQmLoginSubState::Login_Input);
  EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kOVAuth_Login_Failed));
  EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{"CANCEL"});
  EXPECT_EQ(mgr->ConnectCount(), 0);
  EXPECT_EQ(mgr->Status, QmPlatformMgr::ePlatformStatus::None);
  EXPECT_NE(PyrelPlatformAdapter::LastError.find("anonymous sign-in failed"), std::string::npos);
}

TEST_F(IntegrationTest, ASecondPlatformStartWhileTheFirstWaitsIsRefusedAndOnlyOneConnectionIsMade) {
  SignInAsGuestToVersionCheck();
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  // The helper has already made one login, so the checks count from here: before is 1 and the
  // expected total is 2.
  const size_t before = Bodies("session://v2/app/login").size();
  mgr->DoPlatformStart(false);
  // Two frames of 1/60 s are about 0.03 s, well inside the half second, so the second call lands
  // while the first is still waiting.
  Frames(2);  // the first start is waiting its half second
  mgr->DoPlatformStart(false);
  ASSERT_TRUE(Pump([&] { return Bodies("session://v2/app/login").size() == before + 1; }));
  // Sixty frames are one second of game time, twice the wait, so a second start that had been let
  // through would show up as an extra login.
  Frames(60);
  EXPECT_EQ(Bodies("session://v2/app/login").size(), before + 1);
  EXPECT_EQ(mgr->ConnectCount(), 2);
}

// Counts one push at two levels: received at the session's raw listener, and gameServer at the
// typed handler behind the platform manager's own listeners. A listener left over from the first
// connect would make gameServer 2.
TEST_F(IntegrationTest, AReconnectKeepsOnePushListenerAndLogOutRemovesIt) {
  SignInAsGuestToVersionCheck();
  int received = 0;
  OVSession::RegisterOnlinePushListener("count", [&](const std::string&, OVDictionaryPtr) { ++received; });
  // Connect again (a re-login): the listeners are replaced, not added.
  QmPlatformMgr::Get()->DoPlatformStart(false);
  ASSERT_TRUE(Pump([&] { return QmPlatformMgr::Get()->ConnectCount() == 2 &&
                                QmPlatformMgr::Get()->LastConnectCode() != 0; }));
  ASSERT_EQ(QmPlatformMgr::Get()->LastConnectCode(), 200);
  int gameServer = 0;
  ASSERT_TRUE(QmGameServerMessage::Get()->SetHandler<BlockerIdsGsm>(
      [&](const BlockerIdsGsm&) { ++gameServer; }));
  server_.Push("login/BlockerIdsGsm", R"({"blockerIds": ["x"]})");
  ASSERT_TRUE(Pump([&] { return received == 1; }));
  // The wait above ends on the raw count alone; these frames give the typed handler, and any
  // duplicate delivery, time to arrive.
  Frames(5);
  EXPECT_EQ(gameServer, 1) << "one delivery per push after a second connect";

  // Set before the log-out, because its boxes come up while frames are pumped and nothing here
  // closes them by hand.
  Ui().SetStandingAnswer(QmMsgBoxAnswer::Cancel);
  QmPlatformMgr::Get()->DoLogout(false);
  ASSERT_TRUE(Pump([&] { return !QmPlatformMgr::Get()->IsPushListenerRegistered(); }));
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), 0);
  EXPECT_FALSE(PyrelFirebaseManager::User);
  EXPECT_EQ(QmNetwork::Get()->UserID(), "");
  EXPECT_EQ(Flow().savedConfigs, 1);
  EXPECT_EQ(Flow().quits, 0) << "a button other than OK ends the log-out without quitting";
  EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kOption_Logout_Success));
}

TEST_F(IntegrationTest, AReconnectHoursAfterSignInOffersAFreshTokenNotTheExpiredOne) {
  // Installed before the sign-in, so that the first token is issued by this clock and Advance can
  // carry it past its expiry.
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped(clock);
  SignInAsGuestToVersionCheck();
  const std::string first = *PyrelFirebaseManager::AccessToken;
  const std::string userId = PyrelFirebaseManager::User->UserId;
  clock->Advance(rt::TimeSpan::FromHours(2));
  const int64_t now = clock->UtcNow().ToUnixTimeMilliseconds();
  // Proves the premise: the first token is already expired, so the 200 below cannot have come from
  // offering it again.
  EXPECT_FALSE(rt::sdk::VerifyBackendIdToken(MobileBackend::TokenKey(), first, userId, now));
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  mgr->DoPlatformStart(false);
  ASSERT_TRUE(Pump([&] { return mgr->ConnectCount() == 2 && mgr->LastConnectCode() != 0; }));
  EXPECT_EQ(mgr->LastConnectCode(), 200);
  EXPECT_EQ(server_.RefusedGameLogins(), 0);
  // Index 0 is the login of the sign-in itself; index 1 is the reconnect's.
  const std::string second = Text(Bodies("session://v2/app/login")[1], "ovt");
  EXPECT_NE(second, first);
  EXPECT_TRUE(rt::sdk::VerifyBackendIdToken(MobileBackend::TokenKey(), second, userId, now));
}
