// Encrypted preferences, remote options, provider paths of the sign-in adapter, the request
// anatomy's queue and holds, tracking and the network type checker.

#include <tuple>

#include "build_paths.h"
#include "context/loading/cd_loading.h"
#include "integration/pyrel_providers.h"
#include "integration/qm_network_type_checker.h"
#include "integration/qm_platform_scene.h"
#include "integration/qm_scene_instance.h"
#include "integration/qm_tollo_friend_info.h"
#include "gamedata/items/item_data.h"
#include "integration/zozaz_play_manager.h"
#include "../integration_fixture.h"
#include "runtime/engine/assets/resources.h"
#include "platform/ov_infodesk.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/preferences.h"
#include "runtime/sdk/permission_helper.h"
#include "runtime/sdk/sealed_box.h"

using rt::sdk::ExternalAnswer;
using rt::sdk::ExternalOutcome;
using rt::sdk::ExternalProvider;
using rt::sdk::ExternalSignIn;
using rt::sdk::MobileBackend;

// ---- Encrypted preferences ----

TEST_F(IntegrationTest, EncryptedPreferencesRoundTripAnyTextAndKeepNoNameOrValueInTheClear) {
  // The names matter as much as the values: both texts of the first pair are searched for in the
  // file below. The others cover multi-byte text, a long text and a single character.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Signed ID", "bk-0123456789"},
      {"unicode", "\xed\x95\x9c\xea\xb8\x80 \xe6\x97\xa5\xe6\x9c\xac"},
      {"long", std::string(5000, 'x')},
      {"one", "1"},
  };
  // Everything is written before anything is read back, so entries that overwrote each other would
  // be noticed.
  for (const auto& [key, value] : cases) CrypPlayerPrefs::SetString(key, value);
  CrypPlayerPrefs::SetInt("int", -42);
  CrypPlayerPrefs::SetBool("flag", true);
  CrypPlayerPrefs::SetFloat("float", 2.5f);
  // The file is read directly further down, so the values have to be on disk by then.
  CrypPlayerPrefs::Save();
  for (const auto& [key, value] : cases) EXPECT_EQ(CrypPlayerPrefs::GetString(key, "default"), value) << key;
  EXPECT_EQ(CrypPlayerPrefs::GetInt("int", 0), -42);
  // A number is kept as its decimal text, so reading it as a string gives the digits.
  EXPECT_EQ(CrypPlayerPrefs::GetString("int"), "-42");
  EXPECT_TRUE(CrypPlayerPrefs::GetBool("flag", false));
  EXPECT_FLOAT_EQ(CrypPlayerPrefs::GetFloat("float", 0), 2.5f);
  EXPECT_EQ(CrypPlayerPrefs::GetInt("missing", 9), 9);

  const std::string file = rt::ReadAllText(rt::PlayerPrefs::FilePath()).value_or("");
  // A missing file reads as empty text here, and the searches below would then pass without
  // proving anything.
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.find("Signed ID"), std::string::npos);
  EXPECT_EQ(file.find("bk-0123456789"), std::string::npos);
  // The key is the installation's own, kept in the secret store, not in the preferences.
  const std::string key = OVSecretStore::Get(CrypPlayerPrefs::kKeyEntry);
  EXPECT_FALSE(key.empty());
  EXPECT_EQ(file.find(key), std::string::npos);
  // Two writes of one value differ (a fresh nonce each time).
  const std::string name = CrypPlayerPrefs::StoredName("one");
  // The stored name of a key stays the same under one installation key, so the raw entry can be
  // found again after the second write.
  const std::string first = rt::PlayerPrefs::GetString(name);
  CrypPlayerPrefs::SetString("one", "1");
  EXPECT_NE(rt::PlayerPrefs::GetString(name), first);

  // Another installation (another key) reads nothing of these and names them differently.
  OVSecretStore::Reset();
  OVSecretStore::SetFilePath(dir_.File("other-identity.json"));
  // Comes after the store has been switched, so the next use takes its key from the new store.
  CrypPlayerPrefs::ResetForTests();
  EXPECT_NE(CrypPlayerPrefs::StoredName("one"), name);
  // The old entries are still in the preferences; they can't be found because this key gives other
  // names.
  EXPECT_FALSE(CrypPlayerPrefs::IsExist("Signed ID"));
}

TEST_F(IntegrationTest, ATamperedOrMovedValueReadsAsAbsentWhileItsEntryStillExists) {
  CrypPlayerPrefs::SetString("a", "first");
  CrypPlayerPrefs::SetString("b", "second");
  CrypPlayerPrefs::SetString("empty", "");
  const std::string nameA = CrypPlayerPrefs::StoredName("a");
  // Read past the encrypting layer to get the sealed text itself.
  std::string stored = rt::PlayerPrefs::GetString(nameA);
  // Flip one bit of the sealed bytes (still valid Base64).
  std::optional<rt::Bytes> bytes = rt::Base64Decode(stored);
  // The bytes are changed through the optional on the next line, so it has to hold a value.
  ASSERT_TRUE(bytes);
  (*bytes)[bytes->size() / 2] ^= 0x01;
  rt::PlayerPrefs::SetString(nameA, rt::Base64Encode(*bytes));
  // A value that does not open gives the caller's default, just like a missing one.
  EXPECT_EQ(CrypPlayerPrefs::GetString("a", "default"), "default");
  // HasKey asks only whether an entry is there, while IsExist also needs a value that opens and is
  // not empty. Code that wants a usable value has to ask IsExist.
  EXPECT_TRUE(CrypPlayerPrefs::HasKey("a"));
  EXPECT_FALSE(CrypPlayerPrefs::IsExist("a"));
  // A value copied under another name does not open there.
  rt::PlayerPrefs::SetString(nameA, rt::PlayerPrefs::GetString(CrypPlayerPrefs::StoredName("b")));
  // The sealed text is intact this time, so the failure shows that a value is bound to the name it
  // was written under.
  EXPECT_EQ(CrypPlayerPrefs::GetString("a"), "");
  // Not Base64 at all.
  rt::PlayerPrefs::SetString(nameA, "%%%");
  EXPECT_EQ(CrypPlayerPrefs::GetString("a"), "");
  // A stored empty text reads as absent.
  EXPECT_FALSE(CrypPlayerPrefs::IsExist("empty"));
  EXPECT_TRUE(CrypPlayerPrefs::HasKey("empty"));
  // Removes the entry under its own name; the copy placed under the other name plays no part in
  // the answer.
  CrypPlayerPrefs::DeleteKey("b");
  EXPECT_FALSE(CrypPlayerPrefs::HasKey("b"));
}

// ---- Remote options ----

TEST_F(IntegrationTest, RemoteOptionsHaveTheirDefaultsWithoutAnInfoDeskAndFollowANewOne) {
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  // The defaults below only mean something while no info desk is loaded, so this is checked first.
  ASSERT_FALSE(OVInfodesk::currentInfodesk());
  EXPECT_EQ(mgr->CDNAddress(), "");
  EXPECT_EQ(mgr->GameServerAddr(), "");
  EXPECT_EQ(mgr->RetryCount(), 1);
  EXPECT_FLOAT_EQ(mgr->RetryAllowSeconds(), 10.0f);
  EXPECT_EQ(mgr->MaxImageLoadingCount(), 3);
  EXPECT_TRUE(mgr->IsDestroyImmediate());
  EXPECT_FLOAT_EQ(mgr->MarketSuccessDelay(), 1.0f);
  EXPECT_EQ(mgr->SystemMemory_Low(), 2000);
  EXPECT_FLOAT_EQ(mgr->RawRemoveSeconds_High(), -1.0f);
  EXPECT_EQ(mgr->FpsHigh(), 45);
  // 21600 seconds are six hours.
  EXPECT_EQ(mgr->ExitSeconds(), 21600);
  EXPECT_TRUE(mgr->Default_MemHigh_TexHigh());
  EXPECT_FALSE(mgr->Default_MemLow_FpsHigh());

  // The platform start fetches the loopback server's info desk.
  bool started = false;
  // The answer has to be in place before the start, which asks for it. It mixes good values with a
  // text in a number field and an address without TLS, to show that one bad field does not spoil
  // the others.
  server_.SetHttpAnswer("GET /infodesk", loopback::HttpAnswer{200, R"({"status": 200, "desc": "Success",
    "content": {"appOption": {"cdnAddr": "https://cdn.example", "ReviewAppVerAOS": "9.9.9",
    "ReviewCdnAddrAOS": "https://review.example", "gameServerAddr": "wss://game.example/session",
    "RetryCount": "three", "MarketSuccessDelay": 2.5, "AOSFpsHigh": 60,
    "imageServerAddr": "http://images.example"}}})"});
  OVApplication::Start([&](const OVResultOf<bool>&) { started = true; });
  // The callback comes in a later frame, so frames are run until it has set the flag.
  ASSERT_TRUE(Pump([&] { return started; }));
  ASSERT_TRUE(OVInfodesk::currentInfodesk());
  EXPECT_EQ(mgr->CDNAddress(), "https://cdn.example");
  EXPECT_EQ(mgr->RetryCount(), 1) << "a text where a number belongs keeps the default";
  EXPECT_FLOAT_EQ(mgr->MarketSuccessDelay(), 2.5f);
  EXPECT_EQ(mgr->FpsHigh(), 60);
  // The answer has no such field, so the default is still in force after the fetch.
  EXPECT_EQ(mgr->SleepTimeout(), -1);
  EXPECT_EQ(mgr->ImageServerAddress(), "") << "a plain address to another host is refused";
  // Review mode: the review content address; the game server stays the keyed one.
  QmPlatformMgr::BuildVersion = "9.9.9";
  // The build version equals the review version of the answer, and that alone switches the mode;
  // no new fetch is needed.
  EXPECT_TRUE(mgr->IsInReview());
  EXPECT_EQ(mgr->CDNAddress(), "https://review.example");
  EXPECT_EQ(mgr->GameServerAddr(), "wss://game.example/session");
  // The version is a static, so clearing it ends the review mode and also keeps it out of later
  // tests.
  QmPlatformMgr::BuildVersion.clear();
  EXPECT_FALSE(mgr->IsInReview());
  EXPECT_EQ(mgr->CDNAddress(), "https://cdn.example");
  // Init drops the record; the next read rebuilds it from the current info desk.
  mgr->Init();
  EXPECT_EQ(mgr->CDNAddress(), "https://cdn.example");
}

// ---- Provider paths ----

class ProviderTest : public IntegrationTest {
 protected:
  // The scene has to exist before the adapter can be found in it. The Facebook manager is
  // initialized here because the tests sign in through it without doing so themselves.
  void SetUp() override {
    IntegrationTest::SetUp();
    QmPlatformScene::Ensure();
    adapter_ = QmSceneInstance<PyrelPlatformAdapter>::Find();
    ASSERT_NE(adapter_, nullptr);
    QmSceneInstance<PyrelFacebookManager>::Find()->Initialize();
  }
  // Runs frames until the adapter calls back. The callback comes after a success, a cancel and a
  // failure alike, so a caller has to check IsSignedIn for the outcome. Not usable for platforms
  // that never call back, since the wait would fail.
  void SignIn(eLoginPlatform platform, bool cached = false) {
    bool done = false;
    adapter_->LogIn(platform, cached, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
  }
  // Borrowed from the scene, not owned by the test.
  PyrelPlatformAdapter* adapter_ = nullptr;
};

TEST_F(ProviderTest, GoogleFallsBackFromSilentToInteractiveAndACancelSignsNobodyIn) {
  // Queued answers are used up in order: the silent attempt gets the failure and the interactive
  // one the success.
  ExternalSignIn::Queue(ExternalProvider::Google, Answer(ExternalOutcome::Failure, "", "", "", "no session"));
  ExternalSignIn::Queue(ExternalProvider::Google, Answer(ExternalOutcome::Success, "g-id-token"));
  SignIn(eLoginPlatform::google);
  EXPECT_EQ(ExternalSignIn::Calls(ExternalProvider::Google),
            (std::vector<std::string>{"SignInSilently", "SignIn"}));
  EXPECT_TRUE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CurrentPlatform, eLoginPlatform::google);
  const std::string googleUser = PyrelFirebaseManager::User->UserId;

  // The cancel below has to start from a signed-out state, or a user left from the first round
  // could pass for its result.
  adapter_->LogOut(nullptr);
  EXPECT_FALSE(PyrelFirebaseManager::User);
  ExternalSignIn::Queue(ExternalProvider::Google, Answer(ExternalOutcome::Cancel));
  SignIn(eLoginPlatform::google);
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_FALSE(PyrelFirebaseManager::User) << "nothing of the earlier account completes this one";
  // 0 means that no platform is remembered, so nothing of the cancelled attempt is kept for a
  // later cached sign-in.
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), 0);
  EXPECT_NE(PyrelPlatformAdapter::LastError.find("cancelled"), std::string::npos);
  (void)googleUser;
}

TEST_F(ProviderTest, FacebookCancelAndSuccessAndTwitterErrorClearsTheCachedTokenPair) {
  ExternalSignIn::Queue(ExternalProvider::Facebook, Answer(ExternalOutcome::Cancel));
  SignIn(eLoginPlatform::facebook);
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  // The same adapter is used again right after the cancel, which must not stand in the way of the
  // next attempt.
  ExternalSignIn::Queue(ExternalProvider::Facebook, Answer(ExternalOutcome::Success, "fb-token"));
  SignIn(eLoginPlatform::facebook);
  EXPECT_TRUE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CachedPlatform(), static_cast<int>(eLoginPlatform::facebook));
  adapter_->LogOut(nullptr);

  // Twitter answers with a pair, so this is the case that fills both the token and the secret.
  ExternalSignIn::Queue(ExternalProvider::Twitter, Answer(ExternalOutcome::Success, "tw-token", "tw-secret"));
  SignIn(eLoginPlatform::twitter);
  EXPECT_TRUE(PyrelPlatformAdapter::IsSignedIn);
  // The token pair lives in the secret store only.
  EXPECT_EQ(OVSecretStore::Get(PyrelPlatformAdapter::SECRET_PREF_KEY), "tw-secret");
  EXPECT_FALSE(CrypPlayerPrefs::IsExist(PyrelPlatformAdapter::SECRET_PREF_KEY));
  adapter_->LogOut(nullptr);
  // The sign-out already clears the pair; the failed attempt below must not bring any of it back.
  EXPECT_EQ(PyrelPlatformAdapter::CachedToken(), "");
  ExternalSignIn::Queue(ExternalProvider::Twitter, Answer(ExternalOutcome::Failure, "", "", "", "denied"));
  SignIn(eLoginPlatform::twitter);
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CachedToken(), "");
  EXPECT_EQ(PyrelPlatformAdapter::CachedSecret(), "");
}

TEST_F(ProviderTest, AppleSaysItIsUnsupportedAndOutOfRangePlatformsDoNothing) {
  // The helper returning at all shows that the callback is called even for an unsupported
  // platform.
  SignIn(eLoginPlatform::apple);
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::LastError, "Apple sign-in is not supported");
  bool called = false;
  // LogIn is called directly because these two values never call back and the helper would wait in
  // vain.
  adapter_->LogIn(eLoginPlatform::None, false, [&] { called = true; });
  adapter_->LogIn(static_cast<eLoginPlatform>(6), false, [&] { called = true; });
  // Gives a callback that comes late a few frames to show itself.
  Frames(3);
  EXPECT_FALSE(called);
  // The nonce is the SHA-256 of a fresh GUID.
  auto* apple = QmSceneInstance<PyrelAppleAuthAdapter>::Find();
  // Only the platform switch refuses Apple; its own adapter still works when it is run directly.
  ExternalSignIn::Queue(ExternalProvider::Apple, Answer(ExternalOutcome::Success, "apple-id", "", "code"));
  rt::RoutineHandle run = apple->StartRoutine(apple->SignInWithApple());
  ASSERT_TRUE(Pump([&] { return run.IsDone(); }));
  EXPECT_TRUE(apple->IsLoginSuccess);
  EXPECT_EQ(ExternalSignIn::Calls(ExternalProvider::Apple), std::vector<std::string>{"QuickLogin"});
  // SHA-256 gives 32 bytes, and two hex digits for each make 64 characters.
  EXPECT_EQ(apple->appleUser->Nonce.size(), 64u);
  // The raw value is kept beside its hash, so hashing it again must give the same nonce.
  EXPECT_EQ(apple->appleUser->Nonce, PyrelAppleAuthAdapter::GenerateNonce(apple->appleUser->RawNonce));
  EXPECT_NE(PyrelAppleAuthAdapter::NewGuid(), PyrelAppleAuthAdapter::NewGuid());
}

TEST_F(ProviderTest, AFailedDeletionKeepsTheSignInAndASuccessfulOneResetsIt) {
  SignIn(eLoginPlatform::guest);
  // Copied now, because the user object is gone once the deletion has gone through.
  const std::string id = PyrelFirebaseManager::User->UserId;
  // Only the next deletion fails, so the same call can succeed the second time.
  MobileBackend::FailNext(rt::sdk::BackendOperation::DeleteUser, rt::sdk::BackendTaskState::Faulted);
  // An empty optional means not answered yet, which a plain bool could not tell from a failed
  // deletion.
  std::optional<bool> deleted;
  adapter_->StartRoutine(adapter_->DeleteUserCoroutine([&](bool ok) { deleted = ok; }));
  ASSERT_TRUE(Pump([&] { return deleted.has_value(); }));
  EXPECT_FALSE(*deleted);
  EXPECT_TRUE(PyrelPlatformAdapter::IsSignedIn);
  EXPECT_EQ(PyrelPlatformAdapter::CachedID(), id);
  // Without this the wait below would end at once on the answer of the first attempt.
  deleted.reset();
  adapter_->StartRoutine(adapter_->DeleteUserCoroutine([&](bool ok) { deleted = ok; }));
  ASSERT_TRUE(Pump([&] { return deleted.has_value(); }));
  EXPECT_TRUE(*deleted);
  EXPECT_FALSE(PyrelPlatformAdapter::IsSignedIn);
  // The account is gone at the back end too, not just signed out on the device.
  EXPECT_FALSE(MobileBackend::UserExists(id));
}

// ---- Back-end services ----

TEST_F(ProviderTest, TheBackEndLogsEveryQueuedMessageAndFollowsThePushOption) {
  auto* backend = QmSceneInstance<PyrelFirebaseManager>::Find();
  // The availability that the next line asserts is set by this check, so it has to run before the
  // back end is used.
  backend->CheckFirebaseVersion();
  ASSERT_TRUE(PyrelFirebaseManager::IsAvailable);
  EXPECT_FALSE(backend->analytics->CheckMessageQueue());
  for (int i = 0; i < 3; ++i) {
    AnalyticsMessage m;
    // The first message has no category and is logged under its bare name, "buy"; the others get
    // the category in front, "shop_buy".
    m.category = i == 0 ? "" : "shop";
    m.eventName = "buy";
    backend->analytics->SetAnalyticsMessageQueue(m);
  }
  // One call empties the whole queue, and its result tells whether there was anything to send.
  EXPECT_TRUE(backend->analytics->CheckMessageQueue());
  EXPECT_TRUE(backend->analytics->analyticsMessageQueue.empty());
  std::vector<std::string> names;
  for (const auto& event : MobileBackend::LoggedEvents()) names.push_back(event.Name);
  // "app_open" was never queued here; it is logged ahead of the queued messages.
  EXPECT_EQ(names, (std::vector<std::string>{"app_open", "buy", "shop_buy", "shop_buy"}));
  // The push option shows up as membership of one topic, so switching it off has to leave no
  // subscription.
  backend->SetSubscribeState(true);
  EXPECT_EQ(MobileBackend::SubscribedTopics(), std::vector<std::string>{"Default"});
  backend->SetSubscribeState(false);
  EXPECT_TRUE(MobileBackend::SubscribedTopics().empty());
}

// ---- Request anatomy ----

namespace {
// Holds the key for a number of frames and then counts itself as ended. The hold is a local of the
// coroutine, so it is let go both when the routine runs out and when it is stopped and its frame
// destroyed. The counter has to outlive the routine, and a stopped routine never reaches it.
rt::Routine HoldFor(int frames, int* ended) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  for (int i = 0; i < frames; ++i) {
    rt::NextFrame next;
    co_await next;
  }
  ++*ended;
}
}  // namespace

TEST_F(IntegrationTest, ADuplicateRoutineIsRefusedAndTwoHoldsOnOneKeyDoNotReleaseEachOther) {
  int ended = 0;
  EXPECT_TRUE(QmRequest::Request("r", HoldFor(5, &ended)));
  // The refused routine never runs, so it does not count towards the endings below.
  EXPECT_FALSE(QmRequest::Request("r", HoldFor(5, &ended)));
  // The third argument lets a second routine in under a name that is still in use.
  EXPECT_TRUE(QmRequest::Request("r", HoldFor(5, &ended), true));
  // A routine started outside the queue (as the go-background request is) on the same key.
  QmRequest::DirectHost()->StartRoutine(HoldFor(8, &ended));
  // The queued routine needs 5 frames and the direct one 8, so at the first ending the direct one
  // is still running.
  ASSERT_TRUE(Pump([&] { return ended == 1; }));
  // The first let go; the direct one still holds the key, so input stays locked.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // Three endings are the two accepted requests and the direct routine. Only after the last of
  // them may the key be free.
  ASSERT_TRUE(Pump([&] { return ended == 3; }));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // A stopped routine lets go of its hold too.
  rt::RoutineHandle stopped = QmRequest::DirectHost()->StartRoutine(HoldFor(100, &ended));
  // The hold is taken as soon as the routine starts, with no frame run in between.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  stopped.Stop();
  Frames(2);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  EXPECT_TRUE(QmRequest::AddRequestUniqueKey(5));
  EXPECT_FALSE(QmRequest::AddRequestUniqueKey(5));
  // Clearing a key that was not added must leave the others alone.
  QmRequest::ClearRequestUniqueKey(9);
  EXPECT_TRUE(QmRequest::IsHaveRequestUniqueKey(5));
  // 0 is no key of its own here: it removes 5 as well.
  QmRequest::ClearRequestUniqueKey(0);
  EXPECT_FALSE(QmRequest::IsHaveRequestUniqueKey(5));
  EXPECT_EQ(QmRequest::PlayDisplayResultIno(3), nullptr);
}

// ---- Tracking ----

namespace {
// Stands in for a real tracking service and keeps the names it is given, so the test sees which
// events the manager picked and in what order.
struct RecordingProvider : QmTrackingBase {
  std::vector<std::string> reported;
  void TrackEvent(const TrackingEventInfo& info, const std::map<std::string, std::any>*) override {
    reported.push_back(info.name);
  }
};
}  // namespace

TEST_F(IntegrationTest, TrackingReportsTheFirstLoginEventTheMatchingLevelsAndLongAbsences) {
  QmTrackingMgr* tracking = QmTrackingMgr::Get();
  // The component belongs to the manager's game object, so the pointer is good only as long as
  // that object lives.
  auto* provider = tracking->GetGameObject()->AddComponent<RecordingProvider>();
  auto event = [](eTrackingEventType type, std::string name, int32_t condition) {
    TrackingEventInfo info;
    info.type = type;
    info.name = std::move(name);
    info.nCondition = condition;
    return info;
  };
  // The list holds near misses on purpose: a second login event, a level event for 10 and an
  // absence of 7 days.
  provider->eventList = {event(eTrackingEventType::Login, "login1", 0),
                         event(eTrackingEventType::Login, "login2", 0),
                         event(eTrackingEventType::LevelAchieve, "lv5a", 5),
                         event(eTrackingEventType::LevelAchieve, "lv5b", 5),
                         event(eTrackingEventType::LevelAchieve, "lv10", 10),
                         event(eTrackingEventType::CombackUser, "week", 7)};
  tracking->trackingList.emplace_back(provider);
  // Login stops at the first event of its kind, so "login2" is left out, while a level reports
  // every event whose condition equals it, here both for 5.
  tracking->Login(1);
  tracking->LevelUp(5);
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // 6.9 days fall short of the 7 of the event and 7.01 pass it, so just the second call is
  // reported.
  tracking->LastLoginDate(now - rt::TimeSpan::FromDays(6.9));
  tracking->LastLoginDate(now - rt::TimeSpan::FromDays(7.01));
  EXPECT_EQ(provider->reported, (std::vector<std::string>{"login1", "lv5a", "lv5b", "week"}));
}

TEST_F(IntegrationTest, TheTrackingManagerTakesItsProvidersAndEventsFromItsTemplateOrHasNone) {
  const std::string root = rt::Resources::Root();
  // The root has to point at the real resources before the first Get, which builds the manager
  // from its template.
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  QmTrackingMgr* tracking = QmTrackingMgr::Get();
  ASSERT_NE(tracking, nullptr);
  EXPECT_EQ(tracking->GetGameObject()->Name(), "QmTrackingMgr");
  ASSERT_EQ(tracking->trackingList.size(), 1u);
  // The list holds the base type, and the cast shows that the template named the right provider.
  auto* firebase = dynamic_cast<QmTrackingFirebase*>(tracking->trackingList[0].Get());
  ASSERT_NE(firebase, nullptr);
  ASSERT_FALSE(firebase->eventList.empty());
  EXPECT_EQ(firebase->eventList[0].type, eTrackingEventType::Login);
  int levelEvents = 0;
  for (const TrackingEventInfo& info : firebase->eventList) {
    EXPECT_FALSE(info.name.empty());
    if (info.type == eTrackingEventType::LevelAchieve) {
      // A level event with condition 0 could not match a level that a player reaches.
      EXPECT_GT(info.nCondition, 0);
      ++levelEvents;
    }
  }
  // Without the count, a template with no level event at all would pass the loop unnoticed.
  EXPECT_GT(levelEvents, 0);
  tracking->LevelUp(5);  // the base provider reports nothing, and nothing breaks

  // Without the template: an empty manager.
  QmTrackingMgr::ResetForTests();
  // Put back before the next Get, so the new manager looks where there is no template; the old one
  // had to be dropped first or it would simply be returned.
  rt::Resources::SetRoot(root);
  tracking = QmTrackingMgr::Get();
  ASSERT_NE(tracking, nullptr);
  EXPECT_TRUE(tracking->trackingList.empty());
}

// ---- Network type ----

TEST_F(IntegrationTest, TheNetworkTypeCheckerFollowsReachabilityAndStopEndsEveryPoll) {
  // Set before the checker exists, because its first reading is taken when it is made and is
  // tested before any poll runs.
  rt::Application::SetInternetReachability(rt::NetworkReachability::ReachableViaLocalAreaNetwork);
  QmNetworkTypeChecker* checker = QmNetworkTypeChecker::Get();
  EXPECT_EQ(CDLoading::Get()->NetworkConnectionType().value_or(""), "wifi");
  checker->StartPoll();
  Frames(2);
  rt::Application::SetInternetReachability(rt::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The poll does not look in every frame, so enough frames are run for the next look to come
  // round.
  Frames(15);
  EXPECT_EQ(CDLoading::Get()->NetworkConnectionType().value_or(""), "cellular");
  checker->Stop();
  // Counting the routines catches a poll that was left running.
  EXPECT_EQ(checker->RunningRoutineCount(), 0);
  rt::Application::SetInternetReachability(rt::NetworkReachability::NotReachable);
  Frames(15);
  // The connection is gone, but nobody polls any more, so the last known type stays.
  EXPECT_EQ(CDLoading::Get()->NetworkConnectionType().value_or(""), "cellular");
  rt::Object::DestroyImmediate(checker->GetGameObject());
  EXPECT_FALSE(QmNetworkTypeChecker::IsInstancing());
}

// ---- Permissions ----

TEST_F(IntegrationTest, StoragePermissionsAreAskedOnlyWhenMissingAndADenialQuitsAfterItsMessage) {
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  // Below level 23 nothing is asked.
  rt::RoutineHandle low = mgr->StartRoutine(mgr->_CheckAndroidPermission());
  // Done without a single frame, so nothing on the start path has to wait for it.
  EXPECT_TRUE(low.IsDone());
  EXPECT_TRUE(mgr->IsAndroidPermissionOk);
  EXPECT_TRUE(rt::sdk::PermissionHelper::Calls().empty());

  // From this level on the storage permissions are asked for at run time.
  QmPlatformMgr::ApiLevelOverride = 23;
  // Only the write permission is missing; the request for it is denied.
  rt::sdk::PermissionHelper::SetResponder([](const rt::sdk::PermissionCall& call) -> std::optional<bool> {
    // The list is tested for emptiness before its first entry is read.
    const bool write = !call.permissions.empty() &&
                       call.permissions[0] == "android.permission.WRITE_EXTERNAL_STORAGE";
    return !write;
  });
  rt::RoutineHandle check = mgr->StartRoutine(mgr->_CheckAndroidPermission());
  // The routine now waits on its message box, so it has to be answered before the routine can end.
  ASSERT_TRUE(Pump([&] { return !Ui().Shown().empty(); }));
  EXPECT_FALSE(mgr->IsAndroidPermissionOk);
  EXPECT_EQ(Boxes().back(), Free(QmPlatformMgr::kAOS_Permission));
  std::vector<std::string> requested;
  // Plain checks are left out and only requests are gathered, which shows that the permission
  // already granted was not asked for again.
  for (const auto& call : rt::sdk::PermissionHelper::Calls())
    if (call.method == rt::sdk::PermissionMethod::Request)
      requested.insert(requested.end(), call.permissions.begin(), call.permissions.end());
  EXPECT_EQ(requested, std::vector<std::string>{"android.permission.WRITE_EXTERNAL_STORAGE"});
  // This answer lets the waiting routine go on to the quit.
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return check.IsDone(); }));
  EXPECT_EQ(Flow().quits, 1);

  // A single check: granted calls the newest pending callback once; denied shows its box.
  int called = 0;
  // The responder from above is still in place and denies just the write permission, so the camera
  // is granted.
  mgr->CheckPermission("android.permission.CAMERA", [&] { ++called; }, 7190);
  ASSERT_TRUE(Pump([&] { return called == 1; }));
  rt::sdk::PermissionHelper::SetResponder([](const rt::sdk::PermissionCall&) -> std::optional<bool> { return false; });
  // Earlier boxes are still in the list, so the new one is recognized by the count going up by
  // one.
  const size_t boxes = Ui().Shown().size();
  mgr->CheckPermission("android.permission.WRITE_EXTERNAL_STORAGE", [&] { ++called; }, 7190);
  ASSERT_TRUE(Pump([&] { return Ui().Shown().size() == boxes + 1; }));
  EXPECT_EQ(Boxes().back(), Msg(7190));
  // The check locks input while it waits, and a denial has to release that lock as well.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_CheckPermission));
  mgr->CheckPermission("android.permission.CAMERA", [&] { ++called; }, QmPlatformMgr::kMsgBoxMax);
  Frames(20);
  EXPECT_EQ(Ui().Shown().size(), boxes + 1) << "Max stands for no message";
  // Still the one call for the granted camera: a denial never runs its callback.
  EXPECT_EQ(called, 1);
  // The responder is shared by the whole process and would go on denying in later tests.
  rt::sdk::PermissionHelper::Reset();
}

TEST_F(IntegrationTest, TheSynchronousPermissionCheckIsTrueOnlyWhenEveryNamedPermissionIsGranted) {
  rt::sdk::PermissionHelper::SetResponder([](const rt::sdk::PermissionCall& call) -> std::optional<bool> {
    // A question without names is denied, so the empty list can come out as true only if it is
    // never asked.
    if (call.permissions.empty()) return false;
    if (call.permissions[0] == "android.permission.CAMERA") return false;
    // The check is synchronous and can't wait for an answer, so no answer has to count as not
    // granted.
    if (call.permissions[0] == "android.permission.SILENT") return std::nullopt;  // never answers
    return true;
  });
  const std::vector<std::string> none;
  const std::vector<std::string> granted{"android.permission.READ_EXTERNAL_STORAGE",
                                         "android.permission.POST_NOTIFICATIONS"};
  // The denied one stands second and the responder looks at the first name of a call, so this case
  // holds only if the permissions are asked one by one.
  const std::vector<std::string> oneDenied{"android.permission.READ_EXTERNAL_STORAGE",
                                           "android.permission.CAMERA"};
  const std::vector<std::string> unanswered{"android.permission.SILENT"};
  struct Case {
    const char* name;
    // A pointer, so that no list at all can be told from an empty one.
    const std::vector<std::string>* permissions;
    bool expected;
  };
  for (const Case& c : {Case{"no list", nullptr, true}, Case{"empty list", &none, true},
                        Case{"all granted", &granted, true}, Case{"one denied", &oneDenied, false},
                        Case{"never answered", &unanswered, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QmPlatformMgr::CheckPermissions(c.permissions), c.expected);
  }
  rt::sdk::PermissionHelper::Reset();
}

TEST_F(IntegrationTest, ALevelChangeAfterAKnownLevelIsReportedAndTheFirstIsOnlyRemembered) {
  QmPlatformScene::Ensure();
  Frames(1);
  QmPlatformMgr::SetPlayerLevel(6);  // no manager yet: nothing
  QmPlatformMgr::Get();
  // The first level the manager sees has nothing to be compared with, so it is kept and not sent.
  QmPlatformMgr::SetPlayerLevel(6);
  // A lower level counts as a change too; only the difference matters, not its direction.
  QmPlatformMgr::SetPlayerLevel(5);
  std::vector<std::string> levels;
  for (const auto& event : rt::sdk::PlayerAnalytics::Sent())
    if (event.Kind == "LevelUpCharacter")
      levels.push_back(*event.Find("level_to") + "<-" + *event.Find("level_from"));
  // One entry in all, so the first level caused no event of its own.
  EXPECT_EQ(levels, std::vector<std::string>{"5<-6"});
}

// The messenger wake-up keeps its friend as the target; a friend missing any of the three
// is refused with its box and leaves the last target in place.
TEST_F(IntegrationTest, AWakeUpKeepsItsFriendAsTheTargetAndAnIncompleteOneOnlyShowsTheBox) {
  QmPlatformMgr* mgr = QmPlatformMgr::Get();
  // There is no target before the first wake-up, so a reader has to check before using it.
  EXPECT_FALSE(mgr->CurrentWakeUpTarget());
  mgr->OnTolloFriendWakeUp("loopback-friend-1", "uuid-7", "Juno");
  ASSERT_TRUE(mgr->CurrentWakeUpTarget());
  EXPECT_EQ(mgr->CurrentWakeUpTarget()->playerId, "loopback-friend-1");
  EXPECT_EQ(mgr->CurrentWakeUpTarget()->uuid, "uuid-7");
  EXPECT_EQ(mgr->CurrentWakeUpTarget()->nickname, "Juno");
  // A complete friend is accepted without any box.
  EXPECT_TRUE(Ui().Shown().empty());
  // Each round leaves out one of the three values and keeps the other two, so every check is
  // reached on its own.
  for (const auto& [player, uuid, nick] : {std::tuple{"", "uuid-8", "Tove"}, std::tuple{"p-8", "", "Tove"},
                                           std::tuple{"p-8", "uuid-8", ""}}) {
    mgr->OnTolloFriendWakeUp(player, uuid, nick);
    EXPECT_EQ(Boxes().back(), Msg(7227));
    EXPECT_EQ(mgr->CurrentWakeUpTarget()->playerId, "loopback-friend-1");
  }
  // One box for each refused friend, and none for the accepted one.
  EXPECT_EQ(Boxes().size(), 3u);
}

// ---- Analytics item kinds ----

TEST_F(IntegrationTest, ItemRowsAreSortedIntoTheServicesItemKinds) {
  using namespace Quenmar::GameData;
  using Kind = ZozazPlayManager::ItemType;
  // Everything but the type keeps its default, so each case below shows the effect of the one
  // field it sets.
  auto row = [](Ref_ItemType type) {
    DBC_ItemData item;
    item.ItemType = type;
    return item;
  };
  DBC_ItemData cloth = row(Ref_ItemType::CLOTHITEM);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&cloth), Kind::Cosmetic);
  // A single buff turns clothing from decoration into equipment.
  cloth.BuffIDArray.push_back(3);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&cloth), Kind::Equipment);
  DBC_ItemData placed = row(Ref_ItemType::PLACEITEM);  // not eatable, no crafting, not produce, not sold
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&placed), Kind::Infrastructure);
  // The same row goes on changing: being sold makes it equipment, and being eatable then wins over
  // being sold. The order of these tests in the sorting therefore matters.
  placed.SetIsSell(true);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&placed), Kind::Equipment);
  placed.SetEatable(true);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&placed), Kind::Consumable);
  DBC_ItemData ticket = row(Ref_ItemType::USEITEM);
  // Items to be used are sorted by their second type, so one item type gives both tokens and
  // random boxes.
  ticket.UseAloneType = Type_ItemUseAloneType::TICKET;
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&ticket), Kind::Token);
  ticket.UseAloneType = Type_ItemUseAloneType::BOXITEM;
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&ticket), Kind::RandomBox);
  DBC_ItemData gold = row(Ref_ItemType::GETGOLDITEM);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&gold), Kind::Currency);
  DBC_ItemData exp = row(Ref_ItemType::GETEXPITEM);
  // A type without a kind of its own ends up in the same group as a missing row.
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(&exp), Kind::Etc);
  EXPECT_EQ(ZozazPlayManager::GetTPItemType(nullptr), Kind::Etc);
  EXPECT_STREQ(ZozazPlayManager::GetTPGetItemEntity(Kind::RandomBox), "GetRandomBox");
  // Currency has no dismissal name of its own and falls back to the common one.
  EXPECT_STREQ(ZozazPlayManager::GetTPDismissItemEntity(Kind::Currency), "Etc");
  // The clothing row still has its buff from above, which is why it counts as equipment here.
  EXPECT_STREQ(ZozazPlayManager::GetTPEquipEntity(&cloth), "EquipEquipment");
  EXPECT_TRUE(ZozazPlayManager::GetTPIsUsableItemType(Kind::Material));
  EXPECT_FALSE(ZozazPlayManager::GetTPIsUsableItemType(Kind::Cosmetic));
}

// ---- The messenger's friends ----

TEST_F(IntegrationTest, TheMessengerFriendRegistryKeepsTheFirstCodeAndTheStartUpFetchEndsAFrameLater) {
  QmToLloFriendInfo& info = QmToLloFriendInfo::Get();
  // A friend is filed under one code only, so the second code for the same friend must neither
  // replace the first nor be added to it.
  info.AddTolloFriendByErrorCode("uuid-1", -530);
  info.AddTolloFriendByErrorCode("uuid-1", -1);  // the first code stays
  info.AddTolloFriendByErrorCode("uuid-2", -1);
  EXPECT_TRUE(info.IsContainFriendByErrorCode("uuid-1", -530));
  EXPECT_FALSE(info.IsContainFriendByErrorCode("uuid-1", -1));
  // An unknown friend matches no code, even one that is in use for another.
  EXPECT_FALSE(info.IsContainFriendByErrorCode("uuid-3", -530));
  // Nobody is a messenger friend in this client.
  EXPECT_FALSE(QmToLloFriendInfo::IsToLloFriend("uuid-1"));
  // With no messenger friends, the lookups answer with an empty id and a refusal, so callers need
  // no special case.
  EXPECT_EQ(QmToLloFriendInfo::GetTolloFriendId("uuid-1"), "");
  EXPECT_FALSE(QmToLloFriendInfo::GetTolloFriendAllowMsg("uuid-1"));
  info.Clear();
  EXPECT_TRUE(info.ResCodeToLloFriends().empty());
  // Without the messenger's sign-in the answer is in at once; the fetch still runs its frame.
  EXPECT_TRUE(info.IsResponseDone());
  rt::RoutineHandle fetch =
      QmRequest::DirectHost()->StartRoutine(QmToLloFriendInfo::SetToLloFriendInfosWhenStartProcess());
  // The routine is not done when it is started, so a caller that waits on it always loses at least
  // one frame.
  EXPECT_TRUE(fetch.IsRunning());
  Frames(2);
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_TRUE(info.IsResponseDone());
}
