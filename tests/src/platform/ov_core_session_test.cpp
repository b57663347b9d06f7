/*
 * Runs OVCore against a loopback session server and a loopback HTTP server, and checks the frames
 * sent, the codes reported and the records stored. Calls into the core answer through callbacks,
 * so a test starts a call, pumps frames until its counter moves, and then looks at the result.
 * Three kinds of time are driven apart from each other: the manual clock decides when an
 * authorisation expires, harness frames run the heartbeat and liveness ticks, and sessionTimers_
 * runs request time-outs. CoreStartTest adds the start sequence, which may fetch the info desk
 * over HTTP.
 */
#include "platform/ov_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../log_capture.h"
#include "../platform_loopback_fixture.h"
#include "platform/ov_auth.h"
#include "platform/ov_configuration.h"
#include "platform/ov_host.h"
#include "platform/ov_infodesk.h"
#include "platform/ov_player.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "platform/ov_json.h"
#include "platform/ov_secret_store.h"
#include "platform/ov_session_keeper.h"
#include "runtime/engine/time.h"
#include "runtime/base/clock.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"

namespace {

using namespace std::chrono_literals;
// The instant the manual clock starts at. Expiry times are written as offsets from it in
// milliseconds, so kNow + 3600000 is one hour on.
constexpr int64_t kNow = 1700000000000;
// The old and the new token differ, so a test can tell which one was sent or stored and can search
// the log for either.
constexpr const char* kToken = "TOKEN-xyz-42";
constexpr const char* kNewOvt = "NEWOVT-777";

class CoreSessionTest : public PlatformLoopbackTest {
 protected:
  // The clock is installed before SetUp builds the core. Members are initialised in the order they
  // are declared, so clock_ has to stay above scoped_.
  CoreSessionTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_) {}

  // Services() comes from the base fixture, whose SetUp therefore runs first.
  void SetUp() override {
    PlatformLoopbackTest::SetUp();
    core_ = std::make_unique<OVCore>(Services());
    core_->SetOnRevived([this] { ++revived_; });
  }

  // The core goes before the base fixture is torn down, since it works with what that fixture
  // provides.
  void TearDown() override {
    core_.reset();
    PlatformLoopbackTest::TearDown();
  }

  // Moves game time on by `seconds` in frames of a third of a second (the longest one frame
  // takes), so every repeating tick due on the way runs.
  void PassGameTime(double seconds) {
    // The step count is rounded up: 30.5 seconds take 92 frames, or about 30.67 seconds, so a tick
    // due at 30 has surely been passed.
    for (double passed = 0; passed < seconds; passed += 1.0 / 3) harness_.Step(1, 1.0 / 3);
  }
  OVHostController* Host() { return OVHost::instance().heldController(); }
  // Gives 0 to 2: one for the heartbeat and one for the liveness ping. No held controller counts
  // as no timers.
  size_t RunningTimers() {
    OVHostController* host = Host();
    return host ? size_t(host->IsHeartbeatRunning()) + size_t(host->IsPingRunning()) : 0;
  }
  // The uris without the heartbeats, whose first tick leaves beside the login's next step.
  std::vector<std::string> UrisWithoutBeats() const {
    std::vector<std::string> uris = Uris();
    uris.erase(std::remove(uris.begin(), uris.end(), "presence://v2/player/heartbeat"),
               uris.end());
    return uris;
  }
  // Gives the number of frames when the uri is absent, so callers first wait until the frame has
  // come.
  size_t IndexOf(const std::string& uri) const {
    std::vector<std::string> uris = Uris();
    return static_cast<size_t>(std::find(uris.begin(), uris.end(), uri) - uris.begin());
  }
  size_t CountOf(const std::string& uri) const {
    std::vector<std::string> uris = Uris();
    return static_cast<size_t>(std::count(uris.begin(), uris.end(), uri));
  }

  // The uri of every frame the server received, in order.
  std::vector<std::string> Uris() const {
    std::vector<std::string> uris;
    for (const std::string& frame : server_.Frames()) {
      OVListPtr list = OVJson::JsonToList(frame);
      // A frame is a JSON list that starts with its uri. One that doesn't fit becomes "?" and is
      // not skipped, so that positions here still match those FrameBody takes.
      uris.push_back(list && !list->empty() && (*list)[0].AsString() ? *(*list)[0].AsString()
                                                                     : "?");
    }
    return uris;
  }
  // The body is the third element of a three-element frame. Anything else gives null, but an index
  // past the last frame throws from at().
  OVDictionaryPtr FrameBody(size_t index) const {
    OVListPtr list = OVJson::JsonToList(server_.Frames().at(index));
    return list && list->size() == 3 ? (*list)[2].AsDictionary() : nullptr;
  }
  // A null body, a missing key and a value that isn't text all give "", so a comparison with a
  // real text fails without a crash.
  static std::string Text(const OVDictionaryPtr& body, const char* key) {
    OVValue value;
    return body && body->TryGetValue(key, value) && value.AsString() ? *value.AsString() : "";
  }

  // Connects with the game server's player and token and pumps frames until the answer is in. The
  // code is to be read only when this returns true.
  bool Connect(int32_t& code) {
    int calls = 0;
    core_->ConnectGameServer("P1", kToken, [&](const OVResult& r) {
      code = r.code();
      ++calls;
    });
    return PumpUntil([&] { return calls == 1; });
  }

  // Gives the same answer to the token login and the device login: player P7 with kNewOvt, valid
  // for two hours (7200000 ms). A test then learns from the uri which login was used, and from the
  // token whether the answer was taken over.
  void ScriptStoredLogin() {
    loopback::Answer login;
    login.content = std::string(R"({"player":{"playerId":"P7","idpId":"U9"},"ovt":")") +
                    kNewOvt + R"(","ovtExpiryTime":)" + std::to_string(kNow + 7200000) + "}";
    server_.SetAnswer("auth://v2/ovt/login", login);
    server_.SetAnswer("auth://v2/auth/loginOrvikDevice3", login);
    loopback::Answer player;
    player.content = R"({"player":{"playerId":"P7"}})";
    server_.SetAnswer("profile://v2/player/getLocal", player);
  }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
  std::unique_ptr<OVCore> core_;
  int revived_ = 0;
};

TEST_F(CoreSessionTest, GameServerConnectLogsInThenFetchesTheInfodeskAndAuthorisesForAnHour) {
  // Declared before the connect, so that lines logged during the login are searched as well.
  LogCapture log;
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  EXPECT_EQ(code, 200);
  // The first heartbeat tick comes on the frame after the login, so it and the info desk leave
  // from pool threads in either order.
  ASSERT_TRUE(PumpUntil([&] { return CountOf("presence://v2/player/heartbeat") == 1; }));
  ASSERT_EQ(Uris().size(), 3u);
  EXPECT_EQ(Uris()[0], "session://v2/app/login");
  EXPECT_EQ(CountOf("infodesk://v2/getAppClient"), 1u);
  // The token and the secret do belong in the login frame; the search at the end of the test shows
  // that they stay out of the log.
  EXPECT_EQ(Text(FrameBody(0), "ovt"), kToken);
  EXPECT_EQ(Text(FrameBody(0), "appSecret"), kSecret);
  ASSERT_TRUE(core_->isAuthorized());
  // The hour is counted on the manual clock, which has not moved, so the sum is exact.
  EXPECT_EQ(core_->authData()->expiryTime(), kNow + 3600000);
  // Nothing of the game-server connect is stored.
  EXPECT_FALSE(OVAuthData::LoadFromPersistentStorage(*config_).has_value());

  // The heartbeat: sequence 1, the default interval in whole milliseconds.
  OVDictionaryPtr beat = FrameBody(IndexOf("presence://v2/player/heartbeat"));
  ASSERT_NE(beat, nullptr);
  EXPECT_EQ(*(*beat)["seq"].AsInt64(), 1);
  EXPECT_EQ(*(*beat)["heartbeatIntervals"].AsInt64(), 120000);

  // The player record over the open API, with a placeholder where a token would stand.
  ASSERT_TRUE(PumpUntil([&] { return !http_.Requests().empty(); }));
  // The first HTTP request of the test: the info desk went over the session, so only the player
  // fetch arrives here.
  HttpLoopbackServer::Recorded player = http_.Requests()[0];
  EXPECT_EQ(player.method, "POST");
  EXPECT_EQ(player.target, "/open/client/getPlayer");
  EXPECT_EQ(player.body, "");  // an empty form, not a JSON object
  EXPECT_EQ(player.headers["content-length"], "0");
  EXPECT_EQ(player.headers["appid"], "APP");
  EXPECT_EQ(player.headers["appsecret"], kSecret);
  EXPECT_EQ(player.headers["playerid"], "P1");
  EXPECT_EQ(player.headers["ovt"], "0");
  EXPECT_EQ(player.headers["deviceid"], "DEV");
  EXPECT_EQ(player.headers["country"], "zw");
  EXPECT_EQ(player.headers["os"], "linux");
  EXPECT_EQ(player.headers["market"], "mk");

  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }
}

TEST_F(CoreSessionTest, StoredLoginRunsInfodeskLoginAndLocalPlayerInOrderAndStores) {
  LogCapture log;
  ScriptStoredLogin();
  OVAccount account = *OVAccount::CreateDeviceAccount("U9", "DEVICE-AT");
  // Still valid for a minute on the manual clock, so the login goes by token and not by device
  // credentials.
  OVAuthData stored("P7", kToken, kNow + 60000);
  int calls = 0;
  int32_t infodesk = 0;
  std::optional<OVResult> last;
  // One callback reports both steps. The login result is optional, so it is checked for presence
  // before its code is read.
  core_->ConnectAndUpdateInfodeskAndLogin(
      account, stored, [&](const OVResult& i, const std::optional<OVResult>& l) {
        infodesk = i.code();
        last = l;
        ++calls;
      });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(infodesk, 200);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->code(), 200);
  EXPECT_EQ(UrisWithoutBeats(), (std::vector<std::string>{"infodesk://v2/getAppClient",
                                              "auth://v2/ovt/login",
                                              "profile://v2/player/getLocal"}));
  // A login with a stored token is marked "auto"; the fresh device sign-in in the next test is
  // marked "manual".
  EXPECT_EQ(Text(FrameBody(1), "loginType"), "auto");
  ASSERT_TRUE(core_->isAuthorized());
  EXPECT_EQ(core_->authData()->orvikAccessToken(), std::optional<std::string>(kNewOvt));
  std::optional<OVAuthData> saved = OVAuthData::LoadFromPersistentStorage(*config_);
  ASSERT_TRUE(saved.has_value());
  // The new token has to replace the old one in storage as well as in memory, or the next start
  // would send the old one.
  EXPECT_EQ(saved->orvikAccessToken(), std::optional<std::string>(kNewOvt));
  ASSERT_NE(core_->localPlayer(), nullptr);
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find(kNewOvt), std::string::npos) << line;
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }
}

TEST_F(CoreSessionTest, FreshDeviceSignInUsesTheDeviceCredentials) {
  ScriptStoredLogin();
  ASSERT_TRUE(sessionTimers_.PendingCount() == 0);
  OVAccount account = *OVAccount::CreateDeviceAccount("U9", "DEVICE-AT");
  int calls = 0;
  int32_t code = 0;
  // Login works on a session that is already open, so the test opens it. The combined call in the
  // test above does that itself.
  ASSERT_TRUE(core_->sessionConnection()->Open(server_.Url()));
  // Without auth data there is no token to send, so the core uses the account's own credentials.
  core_->Login(account, std::nullopt, [&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 200);
  // Login alone asks for neither the info desk nor the player. No heartbeat needs filtering out,
  // since its first tick comes on a later frame.
  ASSERT_EQ(Uris(), (std::vector<std::string>{"auth://v2/auth/loginOrvikDevice3"}));
  EXPECT_EQ(Text(FrameBody(0), "loginType"), "manual");
  // The account's id, U9, is what travels as the device id, not the DEV of the environment.
  EXPECT_EQ(Text(FrameBody(0), "deviceId"), "U9");
  EXPECT_EQ(Text(FrameBody(0), "accessToken"), "DEVICE-AT");
  EXPECT_TRUE(core_->isAuthorized());
}

TEST_F(CoreSessionTest, RefusedLoginErasesStoredRecordsOnlyFor401And406) {
  struct Case {
    int status;
    bool erased;
  };
  for (const Case c : {Case{401, true}, Case{406, true}, Case{500, false}}) {
    SCOPED_TRACE(c.status);
    OVAccount account = *OVAccount::CreateDeviceAccount("U9", "DEVICE-AT");
    OVAuthData stored("P7", kToken, kNow + 60000);
    // Saved anew in each round, since the round before may have erased both records.
    ASSERT_TRUE(account.SaveToPersistentStorage(*config_));
    ASSERT_TRUE(stored.SaveToPersistentStorage(*config_));
    loopback::Answer refused;
    refused.status = c.status;
    refused.desc = std::string("no");
    server_.SetAnswer("auth://v2/ovt/login", refused);
    // A refused login closes the session, so each round opens it again.
    ASSERT_TRUE(core_->sessionConnection()->Open(server_.Url()));
    int calls = 0;
    int32_t code = 0;
    core_->Login(account, stored, [&](const OVResult& r) {
      code = r.code();
      ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    // The status of the service reaches the caller unchanged as the result code.
    EXPECT_EQ(code, c.status);
    EXPECT_FALSE(core_->isAuthorized());
    EXPECT_FALSE(core_->sessionConnection()->IsOpen());
    // After a 500 the credentials may still be good and are kept for another try; after 401 or 406
    // both records have to go.
    EXPECT_EQ(OVAuthData::LoadFromPersistentStorage(*config_).has_value(), !c.erased);
    EXPECT_EQ(OVAccount::LoadFromPersistentStorage(*config_).has_value(), !c.erased);
  }
}

TEST_F(CoreSessionTest, DroppedSocketFoundByPingIsResumedWithTheStoredCredentials) {
  LogCapture log;
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(code, 200);
  // The first heartbeat leaves on the frame after the login; dropped before it, the heartbeat's
  // send would find the dead socket ahead of the liveness tick and resume it itself.
  ASSERT_TRUE(PumpUntil([&] { return CountOf("presence://v2/player/heartbeat") == 1; }));
  server_.DropConnections();
  // The tick must meet a socket that is already dead, so the server's count has to reach zero
  // before game time moves.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  PassGameTime(30.5);  // the next liveness tick
  auto logins = [&] {
    std::vector<std::string> uris = Uris();
    return std::count(uris.begin(), uris.end(), "session://v2/app/login");
  };
  // All three must hold in the same frame: the callback has run once, the second login has arrived
  // and the client is authorised again.
  ASSERT_TRUE(PumpUntil([&] { return revived_ == 1 && logins() == 2 && core_->isAuthorized(); }));
  // The first connection and a single resume; a third would mean that the drop was handled twice.
  EXPECT_EQ(server_.AcceptedConnections(), 2);
  std::vector<std::string> uris = Uris();
  // Both logins are checked, so the resume is shown to send the player and token that the game
  // first gave.
  for (size_t i = 0; i < uris.size(); ++i) {
    if (uris[i] != "session://v2/app/login") continue;
    EXPECT_EQ(Text(FrameBody(i), "playerId"), "P1");
    EXPECT_EQ(Text(FrameBody(i), "ovt"), kToken);
  }
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }
}

TEST_F(CoreSessionTest, SessionThatStopsAnsweringPingsIsReconnectedABoundedNumberOfTimes) {
  // Pong waits short enough for a test, long enough that a frame blocked on one shows.
  constexpr auto kWait = 600ms;
  // The wait is part of the services handed to the constructor, so a new core takes the place of
  // the one SetUp built.
  OVCoreServices services = Services();
  services.livenessWait = kWait;
  core_ = std::make_unique<OVCore>(services);
  int lost = 0;
  core_->SetOnSessionLost([&lost] { ++lost; });
  // Pongs stop only after a sign-in, so every reconnect gets through its login and then falls
  // silent again.
  server_.SetPongModeAfterSignIn(loopback::PongMode::Silent);
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(code, 200);

  // Frames run at 60 a second of game time; after each liveness tick the test lets the pool's
  // checks finish on still frames. No frame may wait for a pong: one that did would last a whole
  // wait at every tick, while a loaded machine stalls a frame that long only now and then.
  const int firstFrame = rt::Time::FrameCount();
  int steps = 0;
  int framesAsLongAsAWait = 0;
  auto frame = [&](double dt) {
    auto start = std::chrono::steady_clock::now();
    harness_.Step(1, dt);
    // The comparison adds 1 when this one frame took at least a whole pong wait, and 0 otherwise.
    framesAsLongAsAWait += std::chrono::steady_clock::now() - start >= kWait;
    ++steps;
  };
  // Three ticks more than there are reconnects to spend, so that one attempt too many would show
  // up in the counts.
  const int ticks = OVSessionKeeper::kMaxReconnects + 3;
  for (int tick = 0; tick < ticks; ++tick) {
    // 1800 frames of a sixtieth of a second make 30 seconds, the time from one liveness tick to
    // the next.
    for (int i = 0; i < 30 * 60; ++i) frame(1.0 / 60);
    auto deadline = std::chrono::steady_clock::now() + 60s;  // only against a hang
    while (core_->sessionKeeper()->IsBusy() && std::chrono::steady_clock::now() < deadline) {
      // A frame of zero length delivers results without moving game time, so the next tick cannot
      // come due while a check is still running.
      frame(0.0);
      std::this_thread::yield();
    }
    ASSERT_FALSE(core_->sessionKeeper()->IsBusy()) << tick;
  }
  // The first connection is not a reconnect and is taken off; the login count below includes it
  // for the same reason.
  EXPECT_EQ(server_.AcceptedConnections() - 1, OVSessionKeeper::kMaxReconnects);
  EXPECT_EQ(CountOf("session://v2/app/login"), 1u + OVSessionKeeper::kMaxReconnects);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(RunningTimers(), 0u);  // the lost session stops ticking
  EXPECT_EQ(rt::Time::FrameCount() - firstFrame, steps);
  // Frames that blocked would be counted at about every tick. Half that number leaves room for
  // stalls that come from a busy machine.
  EXPECT_LT(framesAsLongAsAWait, ticks / 2) << "frames waited for pongs";
  EXPECT_EQ(revived_, 0);

  // The game's own resume is heard again (here the server answers pongs once more).
  server_.SetPongModeAfterSignIn(loopback::PongMode::Answer);
  int calls = 0;
  // Giving up stops the automatic reconnects but keeps the credentials, so a resume asked for by
  // the game still logs in and starts both timers.
  core_->Resume([&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 200);
  EXPECT_EQ(RunningTimers(), 2u);
}

TEST_F(CoreSessionTest, GameServerAddressFromTheRemoteOptionsMustBeAnAllowedHost) {
  const std::string port = std::to_string(server_.Port());
  struct Case {
    std::string address;
    int32_t code;
  };
  // localhost leads to the same machine but is refused, because the host's text is compared and
  // not where it leads. User information is refused even in front of the right host.
  const Case refused[] = {{"ws://game.example:" + port + "/session", 4000},
                          {"ws://localhost:" + port + "/session", 4000},
                          {"ws://127.0.0.1@game.example/session", 4000},
                          {"ws://[127.0.0.1]@127.0.0.1:" + port + "/session", 4000},
                          {"ws://user@127.0.0.1:" + port + "/session", 4000},
                          {"not an address", 4000}};
  for (const Case& c : refused) {
    int calls = 0;
    int32_t code = 0;
    core_->ConnectGameServer("P1", kToken, [&](const OVResult& r) {
      code = r.code();
      ++calls;
    }, c.address);
    // A refusal, too, is reported from a later frame and not from inside the call.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; })) << c.address;
    EXPECT_EQ(code, c.code) << c.address;
  }
  // The address is checked before anything is opened, so the token never leaves the client.
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_TRUE(http_.Requests().empty());  // not even the player fetch with the app secret

  // A host the settings name is connected to, as is the session url's own.
  auto hosts = MakeOVList();
  hosts->push_back(OVValue("LOCALHOST"));
  // Set after the core was built and still in force for the next connect. LOCALHOST also shows
  // that the comparison ignores case.
  config_->Set(OVConfiguration::keyGameServerHosts, OVValue(hosts));
  // Brackets only hold an IPv6 literal: a bracketed name is refused, not connected to.
  {
    int calls = 0;
    int32_t code = 0;
    core_->ConnectGameServer("P1", kToken, [&](const OVResult& r) {
      code = r.code();
      ++calls;
    }, "ws://[localhost]:" + port + "/session");
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(code, 4000);
    EXPECT_EQ(server_.AcceptedConnections(), 0);
  }
  // The first address is allowed by the list just set, the second because it is the configured
  // session address.
  for (const std::string& address : {"ws://localhost:" + port + "/session", server_.Url()}) {
    int calls = 0;
    int32_t code = 0;
    core_->ConnectGameServer("P1", kToken, [&](const OVResult& r) {
      code = r.code();
      ++calls;
    }, address);
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; })) << address;
    EXPECT_EQ(code, 200) << address;
  }
  EXPECT_EQ(server_.AcceptedConnections(), 2);
}

TEST_F(CoreSessionTest, FailedReconnectKeepsTheCredentialsForALaterResume) {
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  // Refusing starts before the drop, so no reconnect can slip in between the two.
  server_.SetRefuseConnect(true);
  server_.DropConnections();
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.OpenConnections() == 0; }, 5s));
  int calls = 0;
  core_->Resume([&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_NE(code, 200);
  // The failure must not clear the player and token, since the second resume has nothing else to
  // log in with.
  EXPECT_TRUE(core_->HasGameServerCredentials());
  server_.SetRefuseConnect(false);
  core_->Resume([&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  // The counter runs on from the first resume, so 2 means one answer for each.
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(core_->isAuthorized());
}

TEST_F(CoreSessionTest, ResumeWithoutCredentialsIsRefusedOnALaterFrame) {
  int calls = 0;
  int32_t code = 0;
  core_->Resume([&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  // The callback must not run inside Resume, even when the answer is known at once; a caller may
  // still be setting up its own state.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 3002);
  EXPECT_EQ(server_.AcceptedConnections(), 0);
}

TEST_F(CoreSessionTest, HeartbeatRenewsTheGameServerAuthorisationBeforeItExpires) {
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(CountOf("session://v2/app/login"), 1u);
  // Four minutes before the one-hour authorisation ends, near enough for the heartbeat tick to
  // renew it.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 56 * 60000));
  // The default heartbeat interval is 120 seconds; the half second makes sure that the tick is
  // passed.
  PassGameTime(120.5);  // the next heartbeat tick
  ASSERT_TRUE(PumpUntil([&] {
    // The auth data is tested for null first, as the condition is asked again on every pumped
    // frame.
    return core_->authData() && core_->authData()->expiryTime() > kNow + 3600000;
  }));
  // The new hour runs from the renewal: 56 minutes plus 60, so 116 minutes after the first login.
  EXPECT_EQ(core_->authData()->expiryTime(), kNow + 56 * 60000 + 3600000);
  std::vector<std::string> uris = Uris();
  // The renewal is a second app login over the session with the credentials kept from the connect.
  EXPECT_EQ(std::count(uris.begin(), uris.end(), "session://v2/app/login"), 2);
  // 61 minutes after the first login the client is still authorised.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 61 * 60000));
  EXPECT_TRUE(core_->isAuthorized());
}

TEST_F(CoreSessionTest, PushListenerRegisteredAgainOnReLoginIsCalledOnce) {
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  int first = 0;
  int second = 0;
  core_->RegisterOnlinePushListener("game", [&](const std::string&, OVDictionaryPtr) { ++first; });
  ASSERT_TRUE(Connect(code));  // a re-login registers again under the same key
  // The same key replaces the earlier listener. Were both kept, the first counter would move as
  // well.
  core_->RegisterOnlinePushListener("game",
                                    [&](const std::string&, OVDictionaryPtr) { ++second; });
  server_.Push("push://v2/online/onMessage", R"({"x":1})");
  ASSERT_TRUE(PumpUntil([&] { return second == 1; }));
  // A few more frames give a doubled call the time to show itself before the counts are read.
  harness_.Step(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// An empty component, needed only because the sign-in and the start take a component as their
// host.
class AuthHost : public rt::Component {};

TEST_F(CoreSessionTest, DeviceSignInGetsTheTokenThenSignsInOverTheSessionInOrder) {
  LogCapture log;
  // A server of its own for the token request, put in place through the open API address below.
  HttpLoopbackServer http;
  http.Script("/open/createOrvikDevice2Token", {200, R"({"accessToken":"DEVTOKEN-5"})"});
  config_->Set(OVConfiguration::keyOpenApiUrl, http.Url("/open"));
  OVTransportPolicy::SetAllowPlainTransport(true);
  ScriptStoredLogin();
  AuthHost* host = rt::GameObject::Create("auth-host")->AddComponent<AuthHost>();
  int calls = 0;
  int32_t code = 0;
  OVSystemInfo device;
  device.deviceId = "DEV";
  device.os = "linux";
  device.serialNo = "SN";
  // Takes two steps: the open API gives a device token for this system info, and the session login
  // then sends that token.
  OVAuth::Login(*core_, host, device, OVAccount::OVIdpCode::Device,
                [&](const OVResult& r) {
                  code = r.code();
                  ++calls;
                });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  OVTransportPolicy::SetAllowPlainTransport(false);
  EXPECT_EQ(code, 200);
  EXPECT_EQ(UrisWithoutBeats(), (std::vector<std::string>{"infodesk://v2/getAppClient",
                                              "auth://v2/auth/loginOrvikDevice3",
                                              "profile://v2/player/getLocal"}));
  // This token exists only in the HTTP reply, so finding it in the session frame proves that the
  // one step fed the other.
  EXPECT_EQ(Text(FrameBody(1), "accessToken"), "DEVTOKEN-5");
  EXPECT_EQ(Text(FrameBody(1), "deviceId"), "DEV");
  EXPECT_TRUE(OVAuth::isAuthorized(*core_));
  EXPECT_EQ(OVAuth::accessToken(*core_), std::optional<std::string>(kNewOvt));
  // Nothing was stored before this sign-in, so the account record comes from it.
  EXPECT_TRUE(OVAccount::LoadFromPersistentStorage(*config_).has_value());
  for (const std::string& line : log.Texts()) {
    EXPECT_EQ(line.find("DEVTOKEN-5"), std::string::npos) << line;
    EXPECT_EQ(line.find(kNewOvt), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }
}

TEST_F(CoreSessionTest, SignInFailuresReachTheCallerOnALaterFrame) {
  int calls = 0;
  int32_t code = 0;
  auto record = [&](const OVResult& r) {
    code = r.code();
    ++calls;
  };
  // A provider other than the device one is turned down with 9999 before the null host could
  // matter.
  OVAuth::Login(*core_, nullptr, {}, OVAccount::OVIdpCode::Facebook, record);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 9999);
  OVAuth::Logout(*core_, record);  // nobody signed in
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(code, 3002);
  // The device token refused by the open API: a failed device login, nothing on the session.
  http_.Script("/open/createOrvikDevice2Token", {500, "down"});
  std::string description;
  OVAuth::Login(*core_, core_->Host(), core_->environment().device, OVAccount::OVIdpCode::Device,
                [&](const OVResult& r) {
                  record(r);
                  description = r.description().value_or("");
                });
  ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
  // The HTTP status 500 is not passed on: whatever stopped the token request, the caller sees the
  // device login code.
  EXPECT_EQ(code, 4010);
  EXPECT_EQ(description, "Device login fail");
  EXPECT_EQ(server_.FrameCount(), 0u);
}

TEST_F(CoreSessionTest, LogoutErasesTheStoredRecordsAndClosesTheSession) {
  ScriptStoredLogin();
  int calls = 0;
  int32_t code = 0;
  // Signs in with only an account, which also writes the two records that the logout must erase.
  OVAuth::Authorize(*core_, OVAccount::CreateDeviceAccount("U9", "DEVICE-AT"),
                    [&](const OVResult& r) {
                      code = r.code();
                      ++calls;
                    });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  ASSERT_EQ(code, 200);
  ASSERT_TRUE(OVAuthData::LoadFromPersistentStorage(*config_).has_value());
  // The signed-in player is the game's current one until the logout.
  ASSERT_NE(core_->localPlayer(), nullptr);
  EXPECT_EQ(OVLocalPlayer::currentPlayer(), core_->localPlayer());
  OVAuth::Logout(*core_, [&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 2; }));
  EXPECT_EQ(code, 200);
  // The logout is sent while the session is still open, as the last frame the server gets apart
  // from heartbeats.
  EXPECT_EQ(UrisWithoutBeats().back(), "auth://v2/ovt/logout");
  EXPECT_FALSE(OVAuthData::LoadFromPersistentStorage(*config_).has_value());
  EXPECT_FALSE(OVAccount::LoadFromPersistentStorage(*config_).has_value());
  EXPECT_FALSE(core_->isAuthorized());
  EXPECT_FALSE(core_->sessionConnection()->IsOpen());
  // The static current player is cleared too, or the game would go on seeing someone who has
  // signed out.
  EXPECT_EQ(OVLocalPlayer::currentPlayer(), nullptr);
}

TEST_F(CoreSessionTest, HeartbeatIntervalComesFromTheInfodeskAndZeroStartsNoTimer) {
  struct Case {
    const char* sdk;
    size_t timers;  // liveness tick plus heartbeat
    int64_t beatMs;
  };
  // Zero and negative intervals leave the liveness tick alone, so one timer runs. A missing
  // interval gives the default of 120000 ms. A beatMs of 0 marks the cases where no beat is to be
  // waited for.
  for (const Case c : {Case{R"({"sdk":{"heartbeatInterval":0}})", 1, 0},
                       Case{R"({"sdk":{"heartbeatInterval":-5}})", 1, 0},
                       Case{R"({"sdk":{"heartbeatInterval":45000}})", 2, 45000},
                       // Kept between 1 s and 10 min, as the session time-out is.
                       Case{R"({"sdk":{"heartbeatInterval":9223372036854775807}})", 2, 600000},
                       Case{R"({"sdk":{"heartbeatInterval":10}})", 2, 1000},
                       Case{R"({"sdk":{}})", 2, 120000}}) {
    SCOPED_TRACE(c.sdk);
    loopback::Answer infodesk;
    infodesk.content = std::string(c.sdk);
    server_.SetAnswer("infodesk://v2/getAppClient", infodesk);
    int32_t first = 0, code = 0;
    // The info desk is asked for only after the login, so its interval arrives too late for the
    // heartbeat this connect starts. The second connect starts one that knows it.
    ASSERT_TRUE(Connect(first));  // fetches the info desk
    ASSERT_TRUE(Connect(code));   // starts the heartbeat with it
    // A connect that fails stops both timers: its code tells that apart from a timer stopped.
    EXPECT_EQ(RunningTimers(), c.timers) << "the connects answered " << first << " and " << code;
    if (c.beatMs == 0) continue;
    // A beat of the earlier connect may still be on its way: wait for one with this interval.
    auto beatWithInterval = [&] {
      std::vector<std::string> uris = Uris();
      for (size_t i = 0; i < uris.size(); ++i) {
        if (uris[i] != "presence://v2/player/heartbeat") continue;
        OVValue interval;
        OVDictionaryPtr beat = FrameBody(i);
        // The interval has to be present and a whole number before it is read; a beat without one
        // is passed over.
        if (beat && beat->TryGetValue("heartbeatIntervals", interval) && interval.AsInt64() &&
            *interval.AsInt64() == c.beatMs) {
          return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(PumpUntil(beatWithInterval));
  }
}

// Keep-alive waits in real time: with the game paused (time scale 0) the beats and the liveness
// check still go out.
TEST_F(CoreSessionTest, HeartbeatAndLivenessGoOnWhileTheTimeScaleIsZero) {
  // At 5 seconds a beat, 31 seconds hold six; the check below asks for five, which allows for one
  // at the edge.
  loopback::Answer infodesk;
  infodesk.content = std::string(R"({"sdk":{"heartbeatInterval":5000}})");
  server_.SetAnswer("infodesk://v2/getAppClient", infodesk);
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));  // fetches the info desk
  ASSERT_TRUE(Connect(code));  // starts the heartbeat with its 5 s
  ASSERT_TRUE(PumpUntil([&] { return CountOf("presence://v2/player/heartbeat") >= 1; }));
  rt::Time::SetTimeScale(0);
  // Counted after the time scale went to zero, so beats sent earlier don't help the check to pass.
  const size_t beats = CountOf("presence://v2/player/heartbeat");
  const int pings = server_.PingsReceived();
  PassGameTime(31);  // real time moves on; game time stands still
  const bool beaten = PumpUntil([&] { return CountOf("presence://v2/player/heartbeat") >= beats + 5; });
  const bool pinged = PumpUntil([&] { return server_.PingsReceived() > pings; });
  // The scale is shared by all tests, so it goes back to 1 before the results are judged.
  rt::Time::SetTimeScale(1);
  EXPECT_TRUE(beaten) << CountOf("presence://v2/player/heartbeat") - beats << " beats in 31 s";
  EXPECT_TRUE(pinged);
  EXPECT_EQ(RunningTimers(), 2u);
}

TEST_F(CoreSessionTest, ExpiredAuthorisationStopsTheHeartbeatAndARenewalRestartsIt) {
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(RunningTimers(), 2u);
  loopback::Answer refused;
  // Set after the first login went through, so it is the renewal that meets this refusal.
  refused.status = 500;
  server_.SetAnswer("session://v2/app/login", refused);
  // One minute past the hour that the connect was given.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 61 * 60000));
  EXPECT_FALSE(core_->isAuthorized());
  // The liveness tick finds the client unauthorised and stops; the heartbeat tick asks for a
  // renewal, which is refused, and stops too.
  PassGameTime(30.5);
  // Only the liveness tick, due every 30 seconds, has come round so far; the heartbeat is still
  // waiting for its 120.
  EXPECT_EQ(RunningTimers(), 1u);
  // Together with the 30.5 seconds before it, this passes the 120 seconds of the heartbeat.
  PassGameTime(90.5);
  ASSERT_TRUE(PumpUntil([&] {
    return CountOf("session://v2/app/login") == 2 && RunningTimers() == 0;
  }));
  EXPECT_TRUE(core_->HasGameServerCredentials());
  // Once the service accepts the login again, a resume authorises and restarts the timers.
  server_.SetAnswer("session://v2/app/login", loopback::Answer{});
  // The session is still open after the refused renewal. Closing it makes the resume connect and
  // log in from the start.
  core_->sessionConnection()->Close();
  int calls = 0;
  core_->Resume([&](const OVResult& r) {
    code = r.code();
    ++calls;
  });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(core_->isAuthorized());
  EXPECT_EQ(RunningTimers(), 2u);
}

// Prepares the start sequence: the info desk address leads to the HTTP server, and a host
// component is there to run the requests. A test that wants the session path stores a login before
// it calls RunStart.
class CoreStartTest : public CoreSessionTest {
 protected:
  void SetUp() override {
    CoreSessionTest::SetUp();
    config_->Set(OVConfiguration::keyInfodeskUrl, http_.Url("/desk"));
    host_ = rt::GameObject::Create("start-host")->AddComponent<AuthHost>();
  }

  // Runs one start and waits for its single callback. It also checks that the callback doesn't run
  // inside Start, so the three outputs still hold the caller's values when Start returns.
  bool RunStart(int32_t& code, std::string& description, bool& authorised) {
    int calls = 0;
    core_->Start(host_, [&](const OVResult& r, bool a) {
      code = r.code();
      description = r.description().value_or("");
      authorised = a;
      ++calls;
    });
    EXPECT_EQ(calls, 0);
    return PumpUntil([&] { return calls == 1; });
  }

  AuthHost* host_ = nullptr;
};

TEST_F(CoreSessionTest, InfodeskTimeOutIsKeptInASaneRange) {
  loopback::Answer infodesk;
  // The largest 64-bit number: any arithmetic on it that isn't limited first would overflow.
  infodesk.content = std::string(R"({"sdk":{"sessionTimeout":9223372036854775807}})");
  server_.SetAnswer("infodesk://v2/getAppClient", infodesk);
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(code, 200);
  loopback::Answer held;
  // The server takes the request and never answers, so only the time-out can end it.
  held.hold = true;
  server_.SetAnswer("test://held", held);
  int calls = 0;
  core_->SendRequest(std::make_shared<OVSessionRequest>("test://held", MakeOVDictionary()),
                     [&](const OVResult& r, OVDictionaryPtr) {
                       code = r.code();
                       ++calls;
                     });
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HeldCount() == 1; }, 5s));
  // The time-out may be armed a little after the frame has arrived; moving the timers before that
  // would miss it.
  ASSERT_TRUE(PumpUntil([&] { return sessionTimers_.PendingCount() == 1; }));
  // Ten minutes at most: a wrapped value would have timed out at once or never.
  sessionTimers_.AdvanceBy(599999);
  // Frames of zero length would deliver a time-out that had already fired, which makes the zero
  // below meaningful.
  harness_.Step(3, 0.0);
  EXPECT_EQ(calls, 0);
  // 599999 and 1 make exactly 600000 ms, the upper limit, and the request ends with 2001.
  sessionTimers_.AdvanceBy(1);
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 2001);
}

TEST_F(CoreStartTest, NothingStoredFetchesTheInfodeskOverHttpWithAnEscapedQuery) {
  // HTTP itself succeeds with 200; the code and the text that reach the caller are those inside
  // the body.
  http_.Script("/desk", {200, R"({"status":503,"desc":"maintenance","content":{"sdk":{}}})"});
  // A space, an "&" and an "=" would each break the query if sent raw; they arrive as "+", "%26"
  // and "%3d".
  config_->Set(OVConfiguration::keyAppVersion, std::string("1.0 b&x=y"));
  int32_t code = 0;
  std::string description;
  // Starts as true, so that false afterwards can only have come from the callback.
  bool authorised = true;
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 503);
  EXPECT_EQ(description, "maintenance");
  EXPECT_FALSE(authorised);
  // The content is kept although the status is 503, so a game can show what the info desk says
  // during maintenance.
  ASSERT_NE(core_->infodesk(), nullptr);
  EXPECT_TRUE(core_->infodesk()->ContainsKey("sdk"));
  ASSERT_EQ(http_.Requests().size(), 1u);
  EXPECT_EQ(http_.Requests()[0].target,
            "/desk?appId=APP&appVer=1.0+b%26x%3dy&sdkVer=2.29.14&os=linux&osVer=&market=mk&lang=en"
            "&deviceId=DEV&country=zw&whiteKey=DEV");
  // With no stored login there is nobody to sign in, so the session server is left alone.
  EXPECT_EQ(server_.AcceptedConnections(), 0);
}

TEST_F(CoreSessionTest, FetchedInfodeskIsTheGamesRecordAndSetsTheRequestTimeOut) {
  loopback::Answer infodesk;
  infodesk.content =
      std::string(R"({"svcStatus":"close","notices":[{"noticeId":"n1"}],"sdk":{"sessionTimeout":1000}})");
  server_.SetAnswer("infodesk://v2/getAppClient", infodesk);
  int32_t code = 0;
  ASSERT_TRUE(Connect(code));
  ASSERT_EQ(code, 200);
  // The record is reached through a static accessor, without the core at hand.
  std::shared_ptr<OVInfodesk> record = OVInfodesk::currentInfodesk();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->appServiceStatus(), OVInfodesk::OVInfodeskAppServiceStatus::Close);
  ASSERT_TRUE(record->notices().has_value());
  EXPECT_EQ(record->notices()->size(), 1u);

  // The socket was opened before this info desk came: its time-out still applies from now on.
  loopback::Answer held;
  held.hold = true;
  server_.SetAnswer("test://held", held);
  int calls = 0;
  core_->SendRequest(std::make_shared<OVSessionRequest>("test://held", MakeOVDictionary()),
                     [&](const OVResult& r, OVDictionaryPtr) {
                       code = r.code();
                       ++calls;
                     });
  // The time-out is armed on the sending pool thread, around the write: wait for both.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HeldCount() == 1; }, 5s));
  ASSERT_TRUE(PumpUntil([&] { return sessionTimers_.PendingCount() == 1; }));
  // One millisecond short of the 1000 that the info desk asked for; the next advance completes it.
  sessionTimers_.AdvanceBy(999);
  harness_.Step(3, 0.0);
  EXPECT_EQ(calls, 0);
  sessionTimers_.AdvanceBy(1);
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(code, 2001);

  // The record goes with its core.
  core_.reset();
  EXPECT_EQ(OVInfodesk::currentInfodesk(), nullptr);
}

TEST_F(CoreStartTest, InfodeskReplyWithoutStatusGives2003AndAnEmptyAddressSendsNothing) {
  // The status is missing but the content is there: the result is 2003, and the content is kept
  // all the same.
  http_.Script("/desk", {200, R"({"content":{"a":1}})"});
  int32_t code = 0;
  std::string description;
  bool authorised = true;
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 2003);
  ASSERT_NE(core_->infodesk(), nullptr);
  config_->Set(OVConfiguration::keyInfodeskUrl, std::string());
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 4000);
  EXPECT_EQ(description, "invalid infodeskUrl");
  // Still the one request of the first start: an empty address is refused before anything is sent.
  EXPECT_EQ(http_.Requests().size(), 1u);
}

TEST_F(CoreStartTest, InfodeskStatusOutside32BitsIsMalformed) {
  // The number is 2^32 + 200. Cut down to 32 bits it would read as 200 and pass for success.
  http_.Script("/desk", {200, R"({"status":4294967496,"desc":"wrapped","content":{"a":1}})"});
  int32_t code = 0;
  std::string description;
  bool authorised = true;
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 2003);
}

TEST_F(CoreStartTest, PlayerFetchOverHttpReportsItsOutcome) {
  struct Case {
    HttpLoopbackServer::Answer answer;
    int32_t code;
  };
  // A readable body counts as success even without a player. Text that isn't JSON gives 2003,
  // while an empty body and an HTTP error both give 1001.
  const Case cases[] = {
      {{200, R"({"player":{"playerId":"P1"}})"}, 200},
      {{200, R"({"status":200})"}, 200},
      {{200, "not json"}, 2003},
      {{200, ""}, 1001},
      {{500, "oops"}, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    http_.Script("/open/client/getPlayer", c.answer);
    int calls = 0;
    int32_t code = 0;
    core_->GetPlayerViaHTTP(host_, "P1", [&](const OVResult& r) {
      code = r.code();
      ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(CoreStartTest, AnotherServerNeverReceivesTheStoredIdentityOfTheFirst) {
  ScriptStoredLogin();
  http_.Script("/desk", {200, R"({"status":200,"desc":"ok"})"});
  OVAccount account = *OVAccount::CreateDeviceAccount("U9", "DEVICE-AT");
  // Both records are saved while the configuration still names the first server's session address.
  ASSERT_TRUE(account.SaveToPersistentStorage(*config_));
  ASSERT_TRUE(OVAuthData("P7", kToken, kNow + 60000).SaveToPersistentStorage(*config_));
  loopback::Server other;
  ASSERT_TRUE(other.Start());
  other.AddSignInAnswers();
  // Stored records belong to the session address they were saved under, so after this change the
  // start finds none.
  config_->Set(OVConfiguration::keySessionUrl, other.Url());
  int32_t code = 0;
  std::string description;
  bool authorised = true;
  ASSERT_TRUE(RunStart(code, description, authorised));
  // The info desk step succeeds by itself, so the code is 200 although nobody is signed in.
  EXPECT_EQ(code, 200);
  EXPECT_FALSE(authorised);
  EXPECT_EQ(other.AcceptedConnections(), 0);
  EXPECT_EQ(other.FrameCount(), 0u);
  EXPECT_EQ(server_.AcceptedConnections(), 0);
  EXPECT_EQ(http_.Requests().size(), 1u);  // the info desk over HTTP, as for a new install
  // Back at the first server, its identity is still there.
  config_->Set(OVConfiguration::keySessionUrl, server_.Url());
  // Looking from the other address must not delete the records, only fail to find them.
  EXPECT_TRUE(OVAuthData::LoadFromPersistentStorage(*config_).has_value());
  other.Stop();
}

TEST_F(CoreStartTest, StoredLoginSignsInOverTheSessionAndExpiredTokenFallsBackToHttp) {
  ScriptStoredLogin();
  http_.Script("/desk", {200, R"({"status":200,"desc":"ok"})"});
  OVAccount account = *OVAccount::CreateDeviceAccount("U9", "DEVICE-AT");
  ASSERT_TRUE(account.SaveToPersistentStorage(*config_));
  // Valid for one more minute, which is enough for the start to choose the session login.
  ASSERT_TRUE(OVAuthData("P7", kToken, kNow + 60000).SaveToPersistentStorage(*config_));
  int32_t code = 0;
  std::string description;
  bool authorised = false;
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 200);
  EXPECT_TRUE(authorised);
  EXPECT_EQ(UrisWithoutBeats(), (std::vector<std::string>{"infodesk://v2/getAppClient",
                                              "auth://v2/ovt/login",
                                              "profile://v2/player/getLocal"}));
  // On this path the info desk comes over the session, so the HTTP address isn't used.
  EXPECT_TRUE(http_.Requests().empty());

  // The token stored by that login expires: the next start goes over HTTP, keeping the texts.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 7200001));
  ASSERT_TRUE(RunStart(code, description, authorised));
  EXPECT_EQ(code, 200);
  EXPECT_FALSE(authorised);
  EXPECT_EQ(http_.Requests().size(), 1u);
  EXPECT_TRUE(OVAccount::LoadFromPersistentStorage(*config_).has_value());
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow));
  // With the clock back before the expiry the token record loads again, so the start that found it
  // expired left it in place.
  EXPECT_TRUE(OVAuthData::LoadFromPersistentStorage(*config_).has_value());
}

TEST_F(CoreSessionTest, SessionLoginIsNeverRefreshedAndItsTimersStopAtTheServersExpiry) {
  ScriptStoredLogin();
  ASSERT_TRUE(core_->sessionConnection()->Open(server_.Url()));
  int calls = 0;
  // A session login gets its expiry from the server's answer, not the hour that a game-server
  // connect is given.
  core_->Login(*OVAccount::CreateDeviceAccount("U9", "DEVICE-AT"), std::nullopt,
               [&](const OVResult&) { ++calls; });
  ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
  ASSERT_TRUE(core_->isAuthorized());  // until kNow + 2 h
  // The first tick, far from the expiry: a plain heartbeat.
  ASSERT_TRUE(PumpUntil([&] { return Uris().size() == 2; }));
  EXPECT_EQ(Uris()[1], "presence://v2/player/heartbeat");
  // A minute before the expiry the beats go on and nothing asks for a new token.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 7200000 - 60000));
  PassGameTime(120.5);
  ASSERT_TRUE(PumpUntil([&] { return CountOf("presence://v2/player/heartbeat") == 2; }));
  EXPECT_EQ(RunningTimers(), 2u);
  // Past it, the next ticks stop both timers, still without a refresh.
  clock_->Set(rt::DateTime::FromUnixTimeMilliseconds(kNow + 7200000));
  // Long enough for both timers to tick, so each of them finds the client unauthorised and stops.
  PassGameTime(120.5);
  EXPECT_EQ(RunningTimers(), 0u);
  harness_.Step(3, 0.0);
  EXPECT_EQ(CountOf("auth://v2/ovt/refreshToken"), 0u);
  EXPECT_EQ(CountOf("presence://v2/player/heartbeat"), 2u);
  // Expiry stops the timers but leaves the token in the auth data as the login set it.
  EXPECT_EQ(core_->authData()->orvikAccessToken(), std::optional<std::string>(kNewOvt));
}

}  // namespace
