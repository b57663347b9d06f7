/*
 * Puts the signed-in player into a plaza or guild square and hands the managers the records a
 * server would send. SetUp fills the tables and installs the fakes and the managers' answers;
 * EnterPlaza and EnterGuildSquare then build a join reply and pass it to their manager. Later
 * events are packed by Event or Line and go through Push. The managers act on the shared fakes and
 * on the chat lines, which the tests read back through AvatarOf, GuildAvatarOf and Lines.
 */
#pragma once
// The plaza and guild square over the wire: a signed-in session against the loopback server,
// the managers' answers installed as the client wires them, a small field list (home 1, plaza 3
// from level 11 with object 501 at home, guild square 5), recording stand-ins for the world,
// and a calendar clock that moves only when told.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata_support.h"
#include "../social_requests_fixture.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/guild/cd_guild.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/json/qm_net_function.h"
#include "network/qm_network.h"
#include "network/qm_online_push.h"
#include "platform/ov_json.h"
#include "requests/qm_request_guild.h"
#include "runtime/base/clock.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_online_push_actions.h"
#include "social/qm_social_answers.h"
#include "social/qm_square_mgr.h"
#include "space_world_fakes.h"

using Quenmar::Network::QmNetFunction;

// Route segments from (way-point, run) pairs in walking order.
inline QmPathSegments Route(const std::vector<std::pair<int32_t, std::vector<int32_t>>>& items) {
  QmPathSegments segments;
  for (const auto& [key, run] : items) segments[key] = run;
  return segments;
}

class PlazaTest : public SocialRequestsTest {
 protected:
  // These two ids must match the FieldList rows in kTables and the fields SetUp adds to the home.
  static constexpr int32_t kPlaza = 3;
  static constexpr int32_t kGuildSquare = 5;
  // The routes by which tests pick out the sent requests; the text must match the sent route
  // exactly.
  static constexpr const char* kSync = "dovrel_chat2://v1/chat/player/syncLocation";
  static constexpr const char* kAction = "dovrel_chat2://v1/chat/send/action";
  static constexpr const char* kLeave = "dovrel_chat2://v1/chat/channel/leave";
  static constexpr const char* kModify = "dovrel_chat2://v1/chat/player/modifyPlayer";

  void SetUp() override {
    // The base comes first because the steps below need its session and the current user.
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    std::string script;
    // Creates every known table, so reading one without rows finds it empty and not missing. Each
    // is cleared on the way, so that rows loaded by an earlier test are not taken for this test's
    // data.
    for (const DBC_TableInfo* info : DBC_AllTables()) {
      script += DBC_CreateTableSql(*info);
      info->clear();
    }
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    // The seams and the fixture share these objects, so a test reads directly what the managers
    // did to them.
    SpaceFieldSeam().Install(field_);
    SpaceAvatarsSeam().Install(avatars_);
    SpacePetsSeam().Install(pets_);
    UiPresenterSeam().Install(screen_);
    ChatSpacesSeam().Install(MakeSocialChatSpaces());
    GuildLoungeSeam().Install(MakeSocialGuildLounge());
    SpaceLeaveSeam().Install(MakeSocialSpaceLeave());
    SharedSpacesSeam().Install(MakeSocialSharedSpaces());
    QmInstallSocialPushes();
    QmInstallOnlinePushActions();

    CDUser* user = ClientData::MyUser();
    // The plaza's row asks for level 10 and object 501. Level 11 and the chair placed at home
    // below meet both; a test of a refused entry has to take one of them away.
    user->LevelInfo->SetUserLevel(11);
    CDHome* home = user->Home.get();
    for (int32_t id : {1, kPlaza, kGuildSquare}) {
      auto field = std::make_shared<CDField>();
      field->Field_ID = id;
      home->FieldDic.Set(id, field);
    }
    auto chair = std::make_shared<CDFieldObject>();
    chair->Item_ID = 501;
    home->GetFieldByFieldID(1)->FieldObjectDic.Set(9, chair);
    // Every test starts at home, in field 1, until it enters a shared space.
    home->SetCurrentField(home->GetFieldByFieldID(1));
    avatars_->MakeOwn();
    // The clock is given the present time before it is made current. From then on it stands still,
    // so times worked out from it do not depend on how long a test runs.
    clock_->Set(rt::DateTime::UtcNow());
    rt::Clock::SetCurrent(clock_);
  }
  void TearDown() override {
    // The fixture's clock is taken out first, so the base is not torn down on a clock that stands
    // still.
    rt::Clock::SetCurrent(nullptr);
    SocialRequestsTest::TearDown();
    // Leaves no loaded rows behind that a test with other tables could read.
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }

  QmSquareMgr& Square() { return *QmSquareMgr::Get(); }
  QmGuildMgr& Guild() { return *QmGuildMgr::Get(); }

  // A member's player data as its client writes it.
  static std::string PlayerData(int32_t look, const std::string& title = "", bool pet = false,
                                const std::string& url = "") {
    // The text that travels in a player's properties. The level is fixed at 12, and the pet flag
    // decides all three pet fields together: pet 31 at evolution 2, or not equipped with both
    // numbers 0.
    Square_PlayerData data;
    data.avatar = std::make_shared<GameFeed_Avatar>();
    data.avatar->CI = look;
    data.title = title;
    data.ProfileUrl = url;
    data.level = 12;
    data.petInfo->isEquip = pet;
    data.petInfo->PetId = pet ? 31 : 0;
    data.petInfo->EvolutionLv = pet ? 2 : 0;
    return *Quenmar::Network::QmNetFunction::ToJson(data);
  }
  // A walk through the given way-points of the 32-wide grid, begun `ago` seconds back.
  std::string Walk(const std::vector<int32_t>& keys, double ago) const {
    MovePathData path;
    // Each way-point gets an empty run, so the path holds only the points themselves.
    for (int32_t key : keys) (*path.MovePaths)[key] = std::vector<int32_t>{};
    // The start is taken from the server's time, not the local one. An `ago` of 3 puts it three
    // seconds back, so the walk is already under way when it arrives.
    path.StartDateTime = QmNetwork::CalculateServerUtcNow() - rt::TimeSpan::FromSeconds(ago);
    return *Quenmar::Network::QmNetFunction::ToJson(path);
  }
  static std::shared_ptr<PlayerInfo2> Player(const std::string& id, const std::string& nickname,
                                             std::optional<std::string> data, int32_t x = 4, int32_t y = 5,
                                             const std::string& path = "", int64_t channel = 7) {
    auto player = std::make_shared<PlayerInfo2>();
    player->playerId = id;
    player->channelId = channel;
    player->nickname = nickname;
    // The player data is stored under the player's own id. Without data the dictionary is still
    // there but empty, which lets a test send a player who has no such entry.
    proto::Dictionary<std::string, OVValue> properties;
    if (data) properties.try_emplace(id, OVValue(*data));
    player->properties = properties;
    player->location = std::make_shared<Location2>();
    player->location->locationX = x;
    player->location->locationY = y;
    player->location->path = path;
    return player;
  }
  static ChannelJoin2Res Reply(std::vector<std::shared_ptr<PlayerInfo2>> players, int64_t channel = 7) {
    ChannelJoin2Res reply;
    reply.channelId = channel;
    reply.maxChannelMemberSize = 30;
    reply.playerInfos = std::move(players);
    reply.channelObject = proto::Dictionary<std::string, proto::String>{};
    // The own position is sent apart from the player list. It is the same 10, 12 that Own gives,
    // so the two places agree.
    reply.myLocation = std::make_shared<Location2>();
    reply.myLocation->locationX = 10;
    reply.myLocation->locationY = 12;
    return reply;
  }
  std::shared_ptr<PlayerInfo2> Own() const { return Player(kOwnId, "Mira", PlayerData(200), 10, 12); }

  // Into the joined plaza with these players (the own player included).
  void EnterPlaza(std::vector<std::shared_ptr<PlayerInfo2>> players, int64_t channel = 7) {
    // The own player is added last, so a test lists only the others and the space holds one more
    // than it passed. The reply is a local, handed over by address for the length of the call.
    players.push_back(Own());
    ChannelJoin2Res reply = Reply(std::move(players), channel);
    Square().Square_Change_New(&reply);
  }
  // Goes the same way as EnterPlaza but through the guild manager. The default channel is 70, so
  // players and events meant for this space need that number instead of their own default of 7.
  void EnterGuildSquare(std::vector<std::shared_ptr<PlayerInfo2>> players, int64_t channel = 70) {
    players.push_back(Own());
    ChannelJoin2Res reply = Reply(std::move(players), channel);
    Guild().Guild_Change_New(&reply);
  }

  // A chat push entry of one kind with its event record.
  template <class T>
  static std::shared_ptr<ChatMessage2> Event(ChatMessage2::MessageType type, const T& record) {
    auto message = std::make_shared<ChatMessage2>();
    message->type = type;
    // The event is carried as JSON text inside the message, so the manager has to parse it again
    // according to the message's type.
    message->jsonCsm = Quenmar::Network::QmNetFunction::ToJson(record);
    return message;
  }
  // Works for any event record with these three fields. Each one gets message id 1000, so a test
  // in which the ids matter must set its own.
  template <class T>
  static T From(const std::string& sender, int64_t channel = 7) {
    T record;
    record.senderId = sender;
    record.channelId = channel;
    record.messageId = 1000;
    return record;
  }
  static std::shared_ptr<ChatMessage2> Line(const std::string& sender, const std::string& text) {
    auto m = From<Message2Csm>(sender);
    m.message = text;
    return Event(ChatMessage2::MessageType::Message, m);
  }
  // The list is taken by value and lent to the manager by address, so it lasts only as long as the
  // call. Both managers take their events this way.
  template <class Mgr>
  static void Push(Mgr& mgr, std::vector<std::shared_ptr<ChatMessage2>> messages) {
    mgr.Recv_ChatCsm(&messages);
  }
  // An online push of that kind, as the session hands it over.
  static void OnlinePush(int32_t kind) { QmOnlinePush::RecvBody("", OVJson::JsonToDictionary(R"({"pushDataId":)" + std::to_string(kind) + "}")); }
  // Leads from the player id to the manager's object handle and from there to the recorded avatar.
  // The plaza and the guild square each look in their own manager, so the helper must match the
  // space entered.
  FakeAvatar& AvatarOf(const std::string& id) { return avatars_->At(Square().GetRsObjectHandler(id)); }
  FakeAvatar& GuildAvatarOf(const std::string& id) { return avatars_->At(Guild().GetRsObjectHandler(id)); }

  void Befriend(const std::string& id) {
    auto info = std::make_shared<FriendInfo>();
    info->briefProfile = std::make_shared<UserBriefProfile>();
    info->briefProfile->playerId = id;
    CDFriend::Get()->AddOrvikFriend(info);
  }
  void GuildMates(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<GuildMember>> members;
    for (const std::string& id : ids) {
      // The id is written both to the member and to its profile, as the two records each have a
      // field for it.
      auto m = std::make_shared<GuildMember>();
      m->playerId = id;
      m->profile = std::make_shared<UserBriefProfile>();
      m->profile->playerId = id;
      members.push_back(m);
    }
    CDGuild::Get()->SetOrvikGuild(members);
  }
  void Block(const std::vector<std::string>& ids) {
    std::vector<proto::String> list(ids.begin(), ids.end());
    CDFriend::Get()->SetBlockOrvikPlayerIds(list);
  }

  // The rows SetUp puts into the new tables. Only emotions 1 and 2 exist, which is why a test can
  // use 77 as one without a row. The single spawn entry is for going from home to the plaza,
  // starting in the 2 by 2 tiles at 6, 7. Push kinds 26 and 27 are the only ones listed, both
  // marked online, so a test that pushes another kind may need a row here first.
  static constexpr const char* kTables = R"(
INSERT INTO FieldList (FieldId, FieldType, BuyPriceType, ReqUserLv, ReqDovrelObjectIdList, isFirstSquare, Name_Eng, Name_Kor, Name_Jpn)
  VALUES (1, 0, 99, 0, NULL, 0, 'Home', 'Home', 'Home'), (3, 1, 0, 10, '501', 1, 'Plaza', 'Plaza', 'Plaza'),
         (5, 3, 0, 10, NULL, 1, 'Lounge', 'Lounge', 'Lounge');
INSERT INTO FieldSpawnTileCoord (SpawnIndex, FromFieldId, ToFieldId, StartPosTileX, StartPosTileY, StartPosWidth, StartPosHeight)
  VALUES (1, 1, 3, 6, 7, 2, 2);
INSERT INTO UserEmotion (Value, AnimName, MediumIcon) VALUES (1, 'emotion_happy', 'emoji_happy'), (2, 'emotion_angry', 'emoji_angry');
INSERT INTO EmotionChatData (EChatId, ChatWord, Animname) VALUES (1, 'lol', 'emotion_happy'), (2, 'wow', 'emotion_shock'),
  (3, 'yay', 'emotion_jump');
INSERT INTO PushData (Value, Online) VALUES (26, 1), (27, 1);
)";

  // Made anew with each fixture, so the recordings start empty in every test.
  std::shared_ptr<FakeSpaceField> field_ = std::make_shared<FakeSpaceField>();
  std::shared_ptr<FakeSpaceAvatars> avatars_ = std::make_shared<FakeSpaceAvatars>();
  std::shared_ptr<FakeSpacePets> pets_ = std::make_shared<FakeSpacePets>();
  std::shared_ptr<FakeMenuScreen> screen_ = std::make_shared<FakeMenuScreen>();
  // Each space's chat lines as the managers told them.
  static const std::deque<QmSpaceChatLine>& Lines(FieldType space) { return CDSpaceChat::Get()->Lines(space); }
  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>();
};
