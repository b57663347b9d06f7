// The client's wiring: after QmWireClient every seam is filled unless it names a subsystem the
// client is still waiting for (the list below shrinks as they land), and the answers it installs
// are the live ones.

#include "build_paths.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../gamedata_support.h"
#include "fresh_engine_test.h"
#include "engine_log_capture.h"
#include "characters/movement/qm_move_services.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/guild/cd_guild.h"
#include "context/menu/cd_main_menu.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/profile/qm_expedition_records.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "flow/qm_flow_play_start.h"
#include "foundation/neighbour_services.h"
#include "foundation/debug/qm_debug_mgr.h"
#include "foundation/debug/qm_debug_overlay.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_util_destroy.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "ov_json_parse.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/push_data.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_tollo_friend_info.h"
#include "network/messages/shared_records.h"
#include "network/qm_game_server_message.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_network.h"
#include "network/qm_request_etc_data.h"
#include "network/qm_server_constants.h"
#include "network/qm_online_push.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/clock.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/seam.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/notice/qm_ui_notices.h"

namespace {

// The subsystems not built yet. A seam that waits for one of them may stay empty after wiring;
// when a subsystem lands, its name leaves this list and its seams must be wired. Every one has
// landed.
const std::vector<std::string>& StillToCome() {
  static const std::vector<std::string> names;
  return names;
}
// A subsystem the checks below treat as still to come, to show that its seams may wait.
const std::vector<std::string>& OneStillToCome() {
  static const std::vector<std::string> names = {"field world"};
  return names;
}

// The seams left empty that name no subsystem still to come: "name (waits for ...)".
std::vector<std::string> UnwiredSeams(const std::vector<std::string>& stillToCome) {
  std::vector<std::string> unwired;
  for (rt::SeamBase* seam : rt::Seams()) {
    if (seam->Has()) continue;
#if !QM_DEVELOPMENT_BUILD
    if (seam == &UICheatCommandSeam()) continue;  // the cheat console is compiled out
#endif
    const std::string waitsFor = seam->WaitsFor();
    if (!waitsFor.empty() && std::find(stillToCome.begin(), stillToCome.end(), waitsFor) != stillToCome.end())
      continue;
    unwired.push_back(std::string(seam->Name()) + " (waits for \"" + waitsFor + "\")");
  }
  return unwired;
}

// This file's own probes of the check: a seam that names no subsystem, one that waits for a
// listed subsystem and one that waits for an unknown one.
using Probe = rt::Seam<std::function<int()>>;
Probe& ForgottenSeam() {
  static Probe seam("ForgottenHook");
  return seam;
}
Probe& WaitingSeam() {
  static Probe seam("WaitingHook", "field world");
  return seam;
}
Probe& UnknownSeam() {
  static Probe seam("UnknownHook", "teleporter");
  return seam;
}
// Registered when the program starts and touched by nothing before the check below.
Probe& UntouchedSeam() {
  static Probe seam("UntouchedHook");
  return seam;
}
RT_SEAM_AT_START(UntouchedSeam);

void FillProbes() {
  for (Probe* probe : {&ForgottenSeam(), &WaitingSeam(), &UnknownSeam(), &UntouchedSeam()})
    probe->Install(std::function<int()>([] { return 1; }));
}

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (rt::SeamBase* seam : rt::Seams()) names.emplace_back(seam->Name());
  return names;
}

// Every client source file with its text.
std::vector<std::pair<std::string, std::string>> ClientSources() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QM_SOURCE_DIR) + "/src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.emplace_back(entry.path().lexically_relative(QM_SOURCE_DIR).string(), text.str());
  }
  return files;
}

// The wiring runs in a running engine, as in the app.
using ClientWiringTest = testing_support::FreshEngineTest;

TEST_F(ClientWiringTest, AfterWiringOnlySeamsWaitingForASubsystemStillToComeAreEmpty) {
  QmWireClient();
  FillProbes();  // they are the next test's, and may have been made already in this process
  EXPECT_EQ(UnwiredSeams(StillToCome()), std::vector<std::string>{});
  // The seams whose answers exist are among those checked, and filled.
  for (rt::SeamBase* seam : std::vector<rt::SeamBase*>{&FlowStateSeam(), &SoundOptionsSeam(), &GameStringSeam(),
                                                       &DailyResetHourSeam(), &AchievementAlarmSeam(),
                                                       &PlayerLevelReportSeam(), &GameFlowSeam(), &DestroyRulesSeam(),
                                                       &FriendRulesSeam(), &SessionSenderSeam(), &PostBoxStateSeam(),
                                                       &EtcDataLoginSeam(), &UIPatchProgressSeam(),
                                                       &ObjectsInMemorySeam(), &UiPresenterSeam(),
                                                       &Quenmar::GameData::DataLogSeam(), &AfterPlatformStartSeam(),
                                                       &LateUpdateLimitSeam()}) {
    EXPECT_TRUE(seam->Has()) << seam->Name();
    EXPECT_STREQ(seam->WaitsFor(), "") << seam->Name();
  }
}

// One presenter answers the screen: in a window the framework's, whose boxes wait for the
// player; in a headless run one that answers each box OK at once and lets everything else
// reach the window framework as in a window.
TEST_F(ClientWiringTest, InAWindowThePlayerAnswersBoxesAndHeadlessEveryBoxIsAnsweredOkUnseen) {
  QmWireClient(QmClientScreen::Window);
  EXPECT_NE(dynamic_cast<QmUIFrameworkPresenter*>(&QmUiServices::Presenter()), nullptr);
  EXPECT_EQ(QmHeadlessUi(), nullptr) << "nobody answers for the player";

  rt::ResetGlobalState();
  QmWireClient(QmClientScreen::Headless);
  ASSERT_NE(QmHeadlessUi(), nullptr);
  std::vector<QmMsgBoxAnswer> answers;
  auto box = QmUiServices::MsgBox(QmMsgBoxSource::Literal, 0, [&](QmMsgBox&, QmMsgBoxAnswer a) { answers.push_back(a); });
  EXPECT_EQ(answers, std::vector<QmMsgBoxAnswer>{QmMsgBoxAnswer::OkYes});
  // Modes, windows and their names are the framework's (the bare headless presenter knows none).
  EXPECT_EQ(QmUiServices::Presenter().UIModeName(eQmUIMode::Book), "Book");
}

// The check can fail: a seam that names no subsystem, or one not on the list, is reported while
// it is empty and not once it is installed.
TEST_F(ClientWiringTest, ASeamLeftEmptyIsReportedUnlessItWaitsForASubsystemStillToCome) {
  Probe& forgotten = ForgottenSeam();
  Probe& unknown = UnknownSeam();
  WaitingSeam();
  UntouchedSeam().Install(std::function<int()>([] { return 4; }));  // the next test's
  QmWireClient();
  const std::vector<std::string> unwired = UnwiredSeams(OneStillToCome());
  EXPECT_EQ(unwired, (std::vector<std::string>{"ForgottenHook (waits for \"\")", "UnknownHook (waits for \"teleporter\")"}));
  forgotten.Install(std::function<int()>([] { return 1; }));
  unknown.Install(std::function<int()>([] { return 2; }));
  EXPECT_EQ(UnwiredSeams(OneStillToCome()), std::vector<std::string>{});
  // Once the field world lands and leaves the list, its seams must be filled.
  std::vector<std::string> fewer;
  std::copy_if(OneStillToCome().begin(), OneStillToCome().end(), std::back_inserter(fewer),
               [](const std::string& name) { return name != "field world"; });
  const std::vector<std::string> afterFieldWorld = UnwiredSeams(fewer);
  EXPECT_NE(std::find(afterFieldWorld.begin(), afterFieldWorld.end(), "WaitingHook (waits for \"field world\")"),
            afterFieldWorld.end());
}

// A seam nobody has asked for yet is in the registry from the start: left empty with no
// subsystem named, it fails the check before anything touches it.
TEST_F(ClientWiringTest, ASeamNothingTouchedIsSeenAndReportedWhileEmpty) {
  QmWireClient();
  const std::vector<std::string> unwired = UnwiredSeams(StillToCome());
  EXPECT_NE(std::find(unwired.begin(), unwired.end(), "UntouchedHook (waits for \"\")"), unwired.end());
  UntouchedSeam().Install(std::function<int()>([] { return 3; }));
  const std::vector<std::string> after = UnwiredSeams(StillToCome());
  EXPECT_EQ(std::find(after.begin(), after.end(), "UntouchedHook (waits for \"\")"), after.end());
}

// Every seam the client defines registers when the program starts: its accessor is named in an
// RT_SEAM_AT_START line, and its name is in the registry.
TEST(ClientSeamRegistryTest, EverySeamOfTheClientRegistersWhenTheProgramStarts) {
  const std::regex accessor(R"re(rt::Seam<[^;{]*?>&\s*([A-Za-z_][A-Za-z_0-9:]*)\(\)\s*\{)re");
  const std::regex registration(R"re(RT_SEAM_AT_START\(\s*([A-Za-z_][A-Za-z_0-9:]*)\s*\))re");
  const std::regex definition(R"re(static\s+rt::Seam<[^;]*?>\s+seam\(\s*"([^"]+)")re");
  std::set<std::string> defined, registered;
  std::vector<std::pair<std::string, std::string>> names;  // seam name, file
  for (const auto& [file, text] : ClientSources()) {
    if (text.find("rt::Seam<") == std::string::npos && text.find("RT_SEAM_AT_START") == std::string::npos) continue;
    std::istringstream lines(text);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
      if (std::regex_search(line, match, accessor)) defined.insert(match[1].str());
      if (std::regex_search(line, match, registration)) registered.insert(match[1].str());
    }
    // A definition may run over a few lines: read from each start to its end.
    for (size_t at = text.find("static rt::Seam<"); at != std::string::npos; at = text.find("static rt::Seam<", at + 1)) {
      const std::string piece = text.substr(at, text.find(';', at) - at);
      if (std::regex_search(piece, match, definition, std::regex_constants::match_continuous))
        names.emplace_back(match[1].str(), file);
    }
  }
  ASSERT_GT(defined.size(), 50u) << "the scan found the client's seams";
  std::vector<std::string> notAtStart;
  for (const std::string& name : defined)
    if (!registered.count(name)) notAtStart.push_back(name);
  EXPECT_EQ(notAtStart, std::vector<std::string>{}) << "accessors without RT_SEAM_AT_START";
  const std::vector<std::string> inRegistry = RegisteredNames();
  std::vector<std::string> missing;
  for (const auto& [name, file] : names)
    if (std::find(inRegistry.begin(), inRegistry.end(), name) == inRegistry.end()) missing.push_back(name + " (" + file + ")");
  EXPECT_EQ(missing, std::vector<std::string>{}) << "seams not in the registry";
}

// The answers the wiring installs reach the player's contexts: the platform mailbox's flags land
// on the post box, the login's etc-data on the invitation count and the guide book's badge, and
// blocking reads the friend contexts' lists.
TEST_F(ClientWiringTest, TheMailboxFlagsEtcDataAndBlockingReachThePlayersContexts) {
  QmWireClient();
  EXPECT_FALSE(PostBoxStateSeam()->IsNewPost()) << "no player yet: nothing read";
  ASSERT_TRUE(QmGlobalUserMgr::Get()->Init());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->PostBox);
  PostBoxStateSeam()->SetNewPostState(true);
  PostBoxStateSeam()->SetPostBoxStateClose(true);
  EXPECT_TRUE(user->PostBox->IsNewPost());
  EXPECT_TRUE(user->PostBox->IsEmpyt());
  EXPECT_TRUE(PostBoxStateSeam()->IsNewPost());

  EtcDataLoginSeam()->SetTodayInviteCount(3);
  EXPECT_EQ(CDFriendAdd::Get()->TodayInviteCount, 3);
  CDMainMenu::Get()->SetGuideBook_ShowNewBadge(true);
  EtcDataLoginSeam()->ClearGuideBookNewBadge();
  EXPECT_FALSE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  EtcDataLoginSeam()->SetMarketKeywordList({"pear"});
  ASSERT_TRUE(CDMarket::Get()->MarketKeywordList);
  EXPECT_EQ(*CDMarket::Get()->MarketKeywordList, std::vector<std::string>{"pear"});

  QmNetwork::Kind = eQmNetworkKind::Client;  // the local mode's lists
  CDFriend::Get()->BlockFriendIDList = {"blocked"};
  CDFriend::Get()->BlockMeFriendIDList = {"blocker"};
  EXPECT_TRUE(QmUtil::IsBlockOrBlocker("blocked"));
  EXPECT_TRUE(QmUtil::IsBlockOrBlocker("blocker"));
  EXPECT_FALSE(QmUtil::IsBlockOrBlocker("friend"));
  QmNetwork::Kind = eQmNetworkKind::None;
}

// The local mode's shop marks land in the local file's record, and the messenger friends'
// wait at the start of play is the platform layer's registry.
TEST_F(ClientWiringTest, TheLocalShopMarksAndTheMessengerFriendsAreThePlatformAndLocalRecords) {
  QmWireClient();
  QmNetwork::Get()->SetUserID("local-player");
  EXPECT_FALSE(ShopTagCheckInfo::Local().IsNewTagByTab(201));
  ASSERT_TRUE(Quenmar::GameData::LocalShopTagCheckSeam().Has());
  Quenmar::GameData::LocalShopTagCheckSeam().Get()(201, {});
  EXPECT_TRUE(ShopTagCheckInfo::Local().IsNewTagByTab(201)) << "a tab seen the first time is new";
  ShopTagCheckInfo::Local().SetTagValue(201, false);
  Quenmar::GameData::LocalShopTagCheckSeam().Get()(201, {});
  EXPECT_FALSE(ShopTagCheckInfo::Local().IsNewTagByTab(201)) << "nothing unseen: the mark stays off";

  IQmPublisherFriends& friends = PublisherFriendsSeam().Get();
  QmToLloFriendInfo::Get().AddTolloFriendByErrorCode("uuid-1", -530);
  friends.ClearPublisherFriendInfo();
  EXPECT_TRUE(QmToLloFriendInfo::Get().ResCodeToLloFriends().empty());
  std::optional<rt::Routine> fetch = friends.FetchPublisherFriendInfo();
  EXPECT_TRUE(fetch.has_value()) << "the platform layer's fetch runs at the character set-up";
  EXPECT_TRUE(friends.IsPublisherFriendInfoDone());
}

// The expeditions and the timeline stand above the player's core: the wiring carries the
// profile's season records to the air balloon and the voyage, and the login-counters push to
// the timeline. Unwired, the profile keeps its records and the push has no handler.
TEST_F(ClientWiringTest, TheProfilesSeasonRecordsAndTheCountersPushReachTheirFeatureContexts) {
  auto hab = std::make_shared<UserHabSeasonRecord>();
  hab->seasonId = 4;
  auto unwired = std::make_shared<CDProfile>();
  unwired->SetByDB(hab);
  EXPECT_EQ(unwired->m_habSeasonRecord, hab);
  EXPECT_EQ(CDAirBalloon::Get()->m_habSeasonRecord, nullptr) << "not wired: the profile only";
  auto push = [] {
    QmGameServerMessage::Get()->RecvBody(
        "login/TimelineInfoGsm",
        testing_support::ParseJson(R"({"loginInfo": {"playerNoticeCount": 2, "timelineUnreadCount": 5}})").AsDictionary());
  };
  push();
  EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 0);

  QmWireClient();
  ASSERT_TRUE(QmGlobalUserMgr::Get()->Init());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Profile);
  user->Profile->SetByDB(hab);
  auto voy = std::make_shared<UserVoySeasonRecord>();
  voy->seasonId = 6;
  user->Profile->SetByDB(voy);
  EXPECT_EQ(CDAirBalloon::Get()->m_habSeasonRecord, hab);
  EXPECT_EQ(CDVoyage::Get()->m_voySeasonRecord, voy);
  push();
  EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 2);
  EXPECT_EQ(CDTimeline::Get()->NewArticleCount(), 5);
  EXPECT_EQ(CDMainMenu::Get()->TimelineAlarmCount(), 7);
}

// The login's state pushes reach the shop, the friends and the guild once wired.
TEST_F(ClientWiringTest, TheLoginStatePushesReachTheirContextsOnceWired) {
  auto push = [] {
    for (const auto& [key, body] : std::vector<std::pair<std::string, std::string>>{
             {"login/BlockerIdsGsm", R"({"blockerIds": ["loopback-player-9"]})"},
             {"login/GoodsDiscountRateInfoGsm", R"({"goodsDiscountRateInfo": {"1001": 10}})"},
             {"GuildMemberInfosGsm", R"({"guildMembers": [{"playerId": "g-1"}]})"}})
      QmGameServerMessage::Get()->RecvBody(key, testing_support::ParseJson(body).AsDictionary());
  };
  push();
  EXPECT_FALSE(CDFriend::Get()->IsBlockerOrvikFriend("loopback-player-9")) << "not wired";
  QmWireClient();
  push();
  EXPECT_TRUE(CDFriend::Get()->IsBlockerOrvikFriend("loopback-player-9"));
  EXPECT_EQ(CDShop::Get()->GetDisCountByItemId(1001), 10);
  EXPECT_NE(CDGuild::Get()->GetOrvikGuildInfo("g-1"), nullptr);
}

// The platform's online notices reach the player's state once wired (here a guest-book reply).
TEST_F(ClientWiringTest, TheOnlineNoticesReachThePlayersStateOnceWired) {
  gamedata_test::UseTextImage({Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_PushData::TableInfo()),
                               "INSERT INTO PushData (Value, Online) VALUES (10, 1);"});
  auto notice = [] {
    QmOnlinePush::RecvBody("", testing_support::ParseJson(R"({"pushDataId": 10})").AsDictionary());
  };
  notice();
  EXPECT_EQ(CDGuestBook::Get()->NoticeCount(), 0) << "not wired";
  QmWireClient();
  notice();
  EXPECT_EQ(CDGuestBook::Get()->NoticeCount(), 1);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 1);
}

// The sprites' atlas hooks reach the atlas materials once wired, and the reset takes them back.
TEST_F(ClientWiringTest, TheSpritesAtlasHooksAreWiredAndReset) {
  EXPECT_FALSE(rt::ui::UISprite::onAtlasRegister);
  QmWireClient();
  EXPECT_TRUE(rt::ui::UISprite::onAtlasRegister);
  EXPECT_TRUE(rt::ui::UISprite::onAtlasUnregister);
  rt::ResetGlobalState();
  EXPECT_FALSE(rt::ui::UISprite::onAtlasRegister);
  EXPECT_FALSE(rt::ui::UISprite::onAtlasUnregister);
}

TEST_F(ClientWiringTest, TheTimeFacetReadsTheServersDailyResetHourAndTheGameStrings) {
  QmWireClient();
  EXPECT_EQ(QmNeighbourServices::DAILY_RESET_TIME(), 5) << "the server constant's default";
  QmServerConstants::Get()->SetDAILY_RESET_TIME(7);
  EXPECT_EQ(QmNeighbourServices::DAILY_RESET_TIME(), 7);

  using namespace Quenmar::GameData;
  gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_GameString::TableInfo()),
                               "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
                               "(1092, 'k', 'e', '{0} s ago', 0), (1093, 'k', 'e', '{0} min ago', 0);"});
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1700000000000));
  rt::ScopedClock scoped(clock);
  const rt::DateTime now = QmNeighbourServices::CalculateServerUtcNow();
  EXPECT_EQ(QmUtil::GetTimelineWriteTime(now - rt::TimeSpan::FromSeconds(12)), "12 s ago");
  EXPECT_EQ(QmUtil::GetTimelineWriteTime(now - rt::TimeSpan::FromSeconds(150)), "2 min ago");
  gamedata_test::ResetFramework();
}

// The game data's errors reach the engine log (its chatter does not), and the platform start
// waits for the login scene's step, which goes on at once while no login scene is up.
TEST_F(ClientWiringTest, TheDataLogReachesTheEngineLogAndThePlatformStartAsksTheLoginScene) {
  testing_support::EngineLogCapture log;
  Quenmar::GameData::QmSqliteDBMgr::LogError("table guard said no");
  EXPECT_EQ(log.Count(rt::LogType::Warning, "table guard said no"), 0) << "silent before wiring";
  QmWireClient();
  Quenmar::GameData::QmSqliteDBMgr::LogError("table guard said no");
  Quenmar::GameData::QmSqliteDBMgr::LogNormal("chatter");
  EXPECT_EQ(log.Count(rt::LogType::Warning, "table guard said no"), 1);
  EXPECT_EQ(log.Count(rt::LogType::Log, "chatter"), 0);
  std::optional<bool> goOn;
  AfterPlatformStartSeam().Get()([&](bool go) { goOn = go; });
  EXPECT_EQ(goOn, std::optional<bool>(true));
}

// What the plaza's shared-space port was told, one line per call.
struct PlazaPortRecorder : QmNoSharedSpaces {
  std::vector<std::string> calls;
  static std::string Space(FieldType space) { return std::to_string(static_cast<int>(space)); }
  static std::string Keys(const QmPathSegments& segments) {
    std::string keys;
    for (const auto& [node, run] : segments) keys += std::to_string(node) + (run ? "+" : "-") + ",";
    return keys;
  }
  void DressChange_ModifyPlayer2Req(FieldType space) override { calls.push_back("dress " + Space(space)); }
  void PetChange_ModifyPlayer2Req(FieldType space, int32_t petId, int32_t evolution, bool equipped) override {
    calls.push_back("pet " + Space(space) + " " + std::to_string(petId) + " " + std::to_string(evolution) +
                    (equipped ? " on" : " off"));
  }
  void SendActionMove(FieldType space, QmSpaceTile target, const QmPathSegments& segments,
                      const QmPathSegments& petSegments) override {
    calls.push_back("move " + Space(space) + " " + std::to_string(target.x) + "," + std::to_string(target.y) + " " +
                    Keys(segments) + " pet " + Keys(petSegments));
  }
  void SendActionCheck(FieldType space, int32_t spotIndex, bool checkIn) override {
    calls.push_back("check " + Space(space) + " " + std::to_string(spotIndex) + (checkIn ? " in" : " out"));
  }
};

// A new look or pet from the home-life requests reaches the plaza's shared-space port, for the
// plaza itself and with the pet as given.
TEST_F(ClientWiringTest, TheHomeLifeRequestsTellThePlazaThroughItsPort) {
  QmWireClient();
  auto recorder = std::make_shared<PlazaPortRecorder>();
  SharedSpacesSeam().Install(recorder);
  PlazaDressChangeSeam().Get()();
  PlazaPetChangeSeam().Get()(7, 2, true);
  PlazaPetChangeSeam().Get()(0, 0, false);
  const std::string square = PlazaPortRecorder::Space(FieldType::Square);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"dress " + square, "pet " + square + " 7 2 on",
                                                        "pet " + square + " 0 0 off"}));
}

// The own avatar's walk in a shared space reaches the channel with its route's waypoints in
// walking order (the goal without a run) and the pet's route, or none; a spot left is a check-out.
TEST_F(ClientWiringTest, TheOwnWalksInASharedSpaceGoToThePlazaPortInWalkingOrder) {
  QmWireClient();
  auto recorder = std::make_shared<PlazaPortRecorder>();
  SharedSpacesSeam().Install(recorder);
  QmSegmentMap route;
  route.Add(40, std::vector<int32_t>{40, 41});
  route.Add(12, std::vector<int32_t>{12});
  route.Add(7, std::nullopt);
  QmSegmentMap pet;
  pet.Add(9, std::nullopt);
  SharedSpaceMovesSeam().Get().SendActionMove(FieldType::Square, TileCoord{3, 4}, route, pet);
  SharedSpaceMovesSeam().Get().SendActionMove(FieldType::Association, TileCoord{1, 2}, route, std::nullopt);
  SharedSpaceMovesSeam().Get().SendActionCheckOut(FieldType::Association, 2);
  const std::string square = PlazaPortRecorder::Space(FieldType::Square);
  const std::string guild = PlazaPortRecorder::Space(FieldType::Association);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"move " + square + " 3,4 40+,12+,7-, pet 9-,",
                                                        "move " + guild + " 1,2 40+,12+,7-, pet ",
                                                        "check " + guild + " 2 out"}));
}

}  // namespace
