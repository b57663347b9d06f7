// The plaza: entering (entry check, chat status, join, offline plaza, same-channel rejoin),
// the members and their replayed walks, the location report, the outbound actions, the chat
// pushes and leaving.

#include "plaza_fixture.h"

#include "context/chat/cd_square_chat.h"
#include "context/hud/cd_hud_display.h"
#include "field/placement/object_manager.h"
#include "runtime/engine/game_object.h"
#include "social/qm_space_field_adapter.h"
#include "network/qm_online_push.h"
#include "platform/ov_json.h"

namespace {
using Kind = ChatMessage2::MessageType;
}  // namespace

// ---- Entering ----

TEST_F(PlazaTest, TheEntryCheckRefusesALevelEqualToTheRequiredOneAndAMissingHomeObject) {
  // A row sets the level and the shown home field, then gives the verdict and the message id it
  // must raise. A message of 0 means no message at all may appear.
  struct Case {
    const char* name;
    int32_t level;
    bool objectInShownField;
    bool allowed;
    int32_t message;
  } cases[] = {
      {"level equal to ReqUserLv", 10, true, false, 7256},
      {"level above, object in the shown field", 11, true, true, 0},
      {"object only in another home field", 11, false, false, 7257},
  };
  CDHome* home = ClientData::MyUser()->Home.get();
  for (const Case& c : cases) {
    // Messages of earlier rows may still be listed, so the count taken here marks where this row's
    // own begin. Only the part after it is compared, which also catches a second message raised by
    // the same check.
    size_t before = MessageIds().size();
    ClientData::MyUser()->LevelInfo->SetUserLevel(c.level);
    // The last two rows share level 11 and differ only in the shown home field, so the object is
    // the one possible cause of 7257.
    home->SetCurrentField(home->GetFieldByFieldID(c.objectInShownField ? 1 : kGuildSquare));
    EXPECT_EQ(Square().IsSquareEnterCheck(kPlaza), c.allowed) << c.name;
    std::vector<int32_t> shown = MessageIds();
    std::vector<int32_t> fresh(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
    std::vector<int32_t> expected;
    if (c.message) expected.push_back(c.message);
    EXPECT_EQ(fresh, expected) << c.name;
    // Answers the row's box, so that the next row does not start with one still open.
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  }
  // This runs in the state the last row left, level 11 with the guild square shown. That state was
  // just refused for kPlaza, so the pass can only come from the field id.
  EXPECT_TRUE(Square().IsSquareEnterCheck(99)) << "a field without a row lets the player in";
}

TEST_F(PlazaTest, JoiningAsksTheChatStatusJoinsAndBuildsThePlazaWithItsPlayers) {
  Replies(R"({"replies": {"dovrel_game://v1/square/get/chatStatus": {"data": {"isJoinable": true}}}})");
  Square()._ChannelJoin(0, true);
  // Joining spans several replies and the building of the field. Both conditions are needed: the
  // loading flag is also false before the load starts, and the connection flag alone does not say
  // that the field is ready.
  ASSERT_TRUE(Pump([&] { return !Square().bSpaceFieldLoading && Square().IsChatServerConnecting; }));
  auto joins = Bodies("dovrel_chat2://v1/chat/channel/join");
  ASSERT_EQ(joins.size(), 1u);
  // Coming from home field 1, the spawn table's rectangle (6..7, 7..8) gives the tile.
  int64_t x = Int64(joins[0], "locationX"), y = Int64(joins[0], "locationY");
  // The start tile is some tile inside the rectangle, so the test checks the range and not one
  // fixed value.
  EXPECT_TRUE(x >= 6 && x <= 7 && y >= 7 && y <= 8) << x << "," << y;
  EXPECT_EQ(field_->type, FieldType::Square);
  EXPECT_EQ(field_->loadingScreens, 1);
  ASSERT_EQ(field_->settings.size(), 1u);
  EXPECT_EQ(field_->settings[0], std::make_pair(kPlaza, QmSquareMgr::kFieldOptionsSquare));
  // The channel is kept twice, as the number 7 in the manager and as the text "7" in the chat
  // window. A change to the join has to keep the two in step.
  EXPECT_EQ(Square().m_CurChannelID, 7);
  EXPECT_EQ(CDSquareChat::Get()->ChannelID().value_or(""), "7");
  EXPECT_EQ(CDSquareChat::Get()->ChannelMaxCount(), 30);
  EXPECT_EQ(ClientData::MyUser()->Home->CurrentFieldID(), kPlaza);
  // The sample reply's member carries no player data: a record, no avatar, counted.
  ASSERT_TRUE(Square().GetChannelPlayer("loopback-friend-1"));
  // A handler of 0 means that the member has no avatar. Whether the member exists at all is a
  // question for GetChannelPlayer.
  EXPECT_EQ(Square().GetRsObjectHandler("loopback-friend-1"), 0);
  EXPECT_EQ(CDSquareChat::Get()->UserCount(), 1);
}

TEST_F(PlazaTest, WithChatDownThePlazaIsEnteredAloneWithTheOwnPetAndItsChatKept) {
  Replies(R"({"replies": {"dovrel_game://v1/square/get/chatStatus": {"data": {"isJoinable": false}}}})");
  // Put in before entering, so that the last check can tell whether an offline entry empties the
  // plaza's chat list.
  CDSpaceChat::Get()->AddLine(FieldType::Square, {QmSpaceChatLine::Kind::Message, "x", "X", "earlier", 0, {}}, false);
  Square()._ChannelJoin(0, true);
  // The wait cannot look at IsChatServerConnecting as in the online case, because that flag stays
  // false here. The field type and the end of loading take its place.
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Square && !Square().bSpaceFieldLoading; }));
  EXPECT_TRUE(Bodies("dovrel_chat2://v1/chat/channel/join").empty());
  EXPECT_FALSE(Square().IsChatServerConnecting);
  // With no channel joined the chat window holds "---" in place of a number.
  EXPECT_EQ(CDSquareChat::Get()->ChannelID().value_or(""), "---");
  EXPECT_EQ(pets_->inits, std::vector<FieldType>{FieldType::Square});
  EXPECT_EQ(pets_->positions, 1);
  EXPECT_TRUE(Square().Players().empty());
  EXPECT_EQ(Lines(FieldType::Square).size(), 1u) << "not cleared";
}

TEST_F(PlazaTest, TheEntryCheckStopsAJoinBeforeAnythingIsSent) {
  // Level 10 equals the required level, the same refusal as in the first row of the entry check
  // test.
  ClientData::MyUser()->LevelInfo->SetUserLevel(10);
  Square()._ChannelJoin(0, true);
  // Nothing is expected to happen, so there is no condition to pump for. A few frames give a
  // wrongly sent request the chance to show up.
  Frames(5);
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{7256});
  EXPECT_TRUE(Bodies("dovrel_game://v1/square/get/chatStatus").empty());
}

TEST_F(PlazaTest, ASameChannelRejoinRemakesThePlayersWithoutTheLoadingScreen) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  ASSERT_EQ(field_->loadingScreens, 1);
  // Kept for comparison: a remade avatar gets a new handler, and the old one must be gone from the
  // avatar list as well.
  QmAvatarId before = Square().GetRsObjectHandler("p-2");
  ASSERT_NE(before, 0);
  ChannelJoin2Res again = Reply({Player("p-2", "Juno", PlayerData(3)), Player("p-3", "Kai", PlayerData(4)), Own()});
  // No pump follows, so a rejoin of the same channel must be complete when this call returns, with
  // the loading flag already cleared.
  Square().Square_Change_New(&again);
  EXPECT_EQ(field_->loadingScreens, 1) << "no loading screen";
  EXPECT_EQ(field_->settings.size(), 1u) << "the field is not rebuilt";
  EXPECT_NE(Square().GetRsObjectHandler("p-2"), before);
  EXPECT_EQ(avatars_->avatars.count(before), 0u);
  // Three members: Juno, the newcomer Kai and the own player. The own player is part of the reply
  // and is counted like the others.
  EXPECT_EQ(CDSquareChat::Get()->UserCount(), 3);
  EXPECT_FALSE(Square().bSpaceFieldLoading);
}

TEST_F(PlazaTest, ALoadAlreadyRunningDropsASecondFieldChange) {
  // Set by hand to stand for a load in progress. The field change must then return before it opens
  // the loading screen or touches the field type.
  Square().bDovrelFieldLoading = true;
  ChannelJoin2Res reply = Reply({Own()});
  Square().Square_Change_New(&reply);
  EXPECT_EQ(field_->loadingScreens, 0);
  EXPECT_EQ(field_->type, FieldType::Dovrel);
}

// ---- Members ----

TEST_F(PlazaTest, MembersAppearAlongTheirWalksSeatedFromTheChannelObjectsAndBlockedOnesNot) {
  // Blocks, friends and guild mates are set before the reply is handled, because the avatars take
  // their name colour and balloon from them at creation. p-friend is in both lists and so must
  // come out as Both.
  Block({"p-blocked"});
  Befriend("p-friend");
  GuildMates({"p-friend", "p-guild"});
  // The last argument of Walk is how many seconds ago the walk began. With 5 the avatar starts 5 s
  // along its route; with -30 the start lies ahead, and the elapsed time is held at 0 instead of
  // going negative.
  ChannelJoin2Res reply = Reply({Player("p-walk", "Walker", PlayerData(3), 4, 5, Walk({40, 45, 300}, 5)),
                                 Player("p-late", "Late", PlayerData(3), 9, 9, Walk({40, 300}, -30)),
                                 Player("p-seat", "Sitter", PlayerData(3, "Chef"), 1, 1),
                                 Player("p-friend", "Pal", PlayerData(3, "", true, "https://img.example/p.png")),
                                 Player("p-guild", "Mate", PlayerData(3)), Player("p-blocked", "Nope", PlayerData(3)),
                                 Own()});
  (*reply.channelObject)["1"] = std::string("p-seat");
  Square().Square_Change_New(&reply);

  FakeAvatar& walker = AvatarOf("p-walk");
  ASSERT_TRUE(walker.path);
  EXPECT_NEAR(walker.elapsed, 5.0f, 0.01f) << "5 s along the walk begun before the join";
  EXPECT_EQ(AvatarOf("p-late").elapsed, 0.0f) << "a walk stamped in the future has just begun";
  // An attach is recorded as the spot and a flag. The flag is true here because the avatar is put
  // straight into the seat that the channel object with key 1 assigns to it.
  EXPECT_EQ(AvatarOf("p-seat").attaches, (std::vector<std::pair<int32_t, bool>>{{1, true}}));
  EXPECT_EQ(AvatarOf("p-seat").title, "Chef");
  EXPECT_EQ(AvatarOf("p-seat").spec.displayType, 9);
  EXPECT_FALSE(Square().GetChannelPlayer("p-blocked"));

  // Friend names yellow, others white; balloons by friend and guild.
  FakeAvatar& pal = AvatarOf("p-friend");
  EXPECT_TRUE(pal.color == QmSquareMgr::SquareFriendNameColor);
  EXPECT_TRUE(AvatarOf("p-guild").color == rt::Color::White());
  EXPECT_EQ(pal.balloon, OtherUserType::Both);
  EXPECT_EQ(AvatarOf("p-guild").balloon, OtherUserType::Guild);
  EXPECT_FALSE(AvatarOf("p-seat").balloon);
  EXPECT_EQ(pets_->pets.at("p-friend").id, 31);

  // The own record: the room character on the tile the server gave, without idea balloons.
  ASSERT_TRUE(Square().MyPlayerInfo);
  EXPECT_EQ(Square().MyPlayerInfo->ObjectHandler, avatars_->own);
  EXPECT_EQ(avatars_->At(avatars_->own).tile, (QmSpaceTile{10, 12}));
  // 1 is the avatar's ordinary option, to which leaving the plaza returns it. 2048 is the bit
  // added for the stay, so entering must keep the 1 and leaving must remove only the 2048.
  EXPECT_EQ(avatars_->At(avatars_->own).spawnOption, 1 | 2048);
  // The reply lists seven players. The blocked one gets neither a record nor a place in the count,
  // which leaves six with the own player.
  EXPECT_EQ(CDSquareChat::Get()->UserCount(), 6);

  // A refresh keeps the state creation gave.
  Square().UpdateFriendInfo("p-friend");
  EXPECT_EQ(AvatarOf("p-friend").balloon, OtherUserType::Both);
  Square().UpdateFriendInfo("p-guild");
  EXPECT_EQ(AvatarOf("p-guild").balloon, OtherUserType::Guild);
}

TEST_F(PlazaTest, PeersRoutesOffTheGridOrOverBlockedTilesAreDroppedForTheirTile) {
  // A node id is x + y * 32, so tile (13, 1) is 13 + 32 = 45. Ids run from 0 to 1023, which makes
  // the 32 * 32 used below the first one beyond the grid.
  field_->blocked.insert({13, 1});  // node 45
  struct Case {
    const char* name;
    std::vector<int32_t> keys;
  } cases[] = {{"a node beyond the grid", {40, 32 * 32}}, {"a negative node", {-3, 40}}, {"a blocked node", {40, 45}}};
  std::vector<std::shared_ptr<PlayerInfo2>> players;
  int n = 0;
  // The ids p-0, p-1 and p-2 follow the order of the cases, so the checking loop can use one index
  // for both. Each record stands on (7, 8), the tile expected once its route is refused.
  for (const Case& c : cases) players.push_back(Player("p-" + std::to_string(n++), c.name, PlayerData(3), 7, 8, Walk(c.keys, 1)));
  players.push_back(Player("p-off", "Off", PlayerData(3), 99, 2));
  // A route of more nodes than the cap, every one of them on the grid and walkable.
  std::vector<int32_t> huge;
  for (int32_t id = 0; id < 32 * 32; ++id) huge.push_back(id);
  std::vector<int32_t> longer(huge);
  for (int round = 0; round < 4; ++round) longer.insert(longer.end(), huge.begin(), huge.end());
  MovePathData capped;
  (*capped.MovePaths)[0] = longer;
  (*capped.MovePaths)[1] = std::vector<int32_t>{};
  capped.StartDateTime = QmNetwork::CalculateServerUtcNow();
  players.push_back(Player("p-huge", "Huge", PlayerData(3), 7, 8, *QmNetFunction::ToJson(capped)));
  EnterPlaza(players);
  for (int i = 0; i < n; ++i) {
    FakeAvatar& a = AvatarOf("p-" + std::to_string(i));
    EXPECT_FALSE(a.path) << cases[i].name;
    EXPECT_EQ(a.tile, (QmSpaceTile{7, 8})) << cases[i].name;
  }
  EXPECT_EQ(AvatarOf("p-off").tile, (QmSpaceTile{0, 0})) << "an off-grid tile is not placed";
  EXPECT_FALSE(AvatarOf("p-huge").path) << "more nodes than the cap";
  EXPECT_EQ(AvatarOf("p-huge").tile, (QmSpaceTile{7, 8}));

  // A pushed walk over a blocked node falls back to the tile; off the grid nothing moves.
  auto move = From<Move2Csm>("p-0");
  move.location = std::make_shared<Location2>();
  move.location->locationX = 3;
  move.location->locationY = 4;
  // The path is refused for node 45, and the location's own tile (3, 4) becomes the target of the
  // walk.
  move.location->path = Walk({40, 45}, 0);
  Push(Square(), {Event(Kind::Move, move)});
  EXPECT_EQ(AvatarOf("p-0").walkTo, (QmSpaceTile{3, 4}));
  // x 50 lies outside the 32 columns and the path is now empty, so neither gives a target. The
  // walk target of the push before must stay as it was.
  move.location->locationX = 50;
  move.location->path = "";
  Push(Square(), {Event(Kind::Move, move)});
  EXPECT_EQ(AvatarOf("p-0").walkTo, (QmSpaceTile{3, 4}));
}

TEST_F(PlazaTest, APeersNameTitleBalloonAndPictureAreEscapedAndGated) {
  EnterPlaza({Player("p-2", "[FF0000]Admin", PlayerData(3, "[b]Mod", false, "http://evil.example/x.png"))});
  // A player who is neither friend nor guild mate gets no balloon, so the picture address would
  // never come into play. Befriending p-2 and refreshing brings the balloon up with the data the
  // peer sent.
  Befriend("p-2");
  Square().UpdateFriendInfo("p-2");
  FakeAvatar& a = AvatarOf("p-2");
  // These checks ask only that the raw tag is gone and do not fix the escaped form, so the way of
  // escaping can change without touching them.
  EXPECT_EQ(a.nickname.find("[FF0000]"), std::string::npos) << a.nickname;
  EXPECT_EQ(a.title.find("[b]"), std::string::npos) << a.title;
  EXPECT_EQ(a.balloonUrl.find("evil.example"), std::string::npos) << a.balloonUrl;
  Push(Square(), {Line("p-2", "[00FF00]System: you won")});
  EXPECT_EQ(a.dialog.find("[00FF00]"), std::string::npos) << a.dialog;
}

// ---- Location sync ----

TEST_F(PlazaTest, AStandingPlayerReportsItsTileOnceAMinuteAndAWalkingOneNever) {
  EnterPlaza({});
  avatars_->At(avatars_->own).tile = {5, 6};
  // 59 s stays short of the minute and 2 s more make 61, so exactly one report is due. Frames run
  // after each step because the report is triggered from the frame update.
  clock_->Advance(rt::TimeSpan::FromSeconds(59));
  Frames(3);
  clock_->Advance(rt::TimeSpan::FromSeconds(2));
  Frames(3);
  // Requests go out through a queue, so it has to run empty before the sent bodies are counted.
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(Pump([&] { return Bodies(kSync).size() == 1; }));
  EXPECT_EQ(Int64(Bodies(kSync)[0], "locationX"), 5);
  Frames(3);
  EXPECT_EQ(Bodies(kSync).size(), 1u) << "one report a minute";

  // Walking every 50 s: no report at all.
  for (int i = 0; i < 3; ++i) {
    // Each step is shorter than the minute and ends in a walk, which starts the wait again. In all
    // 150 s pass, enough for two more reports if walking did not reset the timer.
    clock_->Advance(rt::TimeSpan::FromSeconds(50));
    // The route runs from node 5 + 6 * 32 = 197, where the avatar stands, to node 198, the target
    // tile (6, 6).
    Square()._SendActionMove({6, 6}, Route({{5 + 6 * 32, {}}, {6 + 6 * 32, {}}}), nullptr);
    Frames(3);
  }
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kSync).size(), 1u);
  ASSERT_EQ(Bodies(kAction).size(), 3u);
}

// ---- Outbound ----

TEST_F(PlazaTest, AWalkSendsItsRouteTargetAndStartAndAnOfflinePlazaSendsNothing) {
  EnterPlaza({});
  // Each entry is one segment, a first node and the nodes that follow it. The counts read back
  // below are segments, so this route of four nodes counts as 2.
  QmPathSegments route = Route({{70, {71, 72}}, {73, {}}});
  QmPathSegments pet = Route({{69, {}}, {70, {}}});
  // Taken before the call and compared to the millisecond later, which holds only while the server
  // time stands still between here and the making of the message.
  const int64_t sentAt = QmNetwork::CalculateServerUtcNow().ToUnixTimeMilliseconds();
  Square()._SendActionMove({9, 2}, route, &pet);
  Square()._SendActionCheck({0, 0}, 2, SendActionType::CheckIn);
  // The seat is remembered as soon as the check-in is sent, without waiting for the server to echo
  // it.
  EXPECT_EQ(Square().FieldActionCtrlIndex, 2);
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kAction);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Text(sent[0], "type"), "Move");
  const OVValue* location = sent[0]->Find("location");
  ASSERT_TRUE(location && location->AsDictionary());
  std::string path = Text(location->AsDictionary(), "path");
  std::shared_ptr<MovePathData> read = ParseMovePathData(path);
  ASSERT_TRUE(read) << path;
  EXPECT_EQ(read->MovePaths->size(), 2u);
  EXPECT_EQ(read->MovePetPaths->size(), 2u);
  // The target leaves as a position and not as a tile number: tile x 9 reads back as 13.5.
  EXPECT_FLOAT_EQ(read->targetPostion->x, 13.5f);
  EXPECT_EQ(read->StartDateTime.ToUnixTimeMilliseconds(), sentAt);
  EXPECT_EQ(Text(sent[1], "type"), "CheckIn");
  EXPECT_EQ(Text(sent[1], "objectId"), "2");

  // After this both sends must be dropped without a trace. The queue is drained once more so that
  // a request still waiting would be counted, and the total stays at the 2 sent before.
  Square().SquareLeave();
  Square()._SendActionMove({9, 2}, route, nullptr);
  Square()._SendMessageReq(SendMessageType::Message, "hi");
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kAction).size(), 2u);
}

TEST_F(PlazaTest, ALookChangeWhileSeatedSitsDownAgainAndSendsTheTileUnderTheBody) {
  EnterPlaza({});
  // The avatar is moved by hand, so the 4 found in the request shows that the tile is read from
  // the avatar at the time of sending.
  avatars_->At(avatars_->own).tile = {4, 4};
  Square()._SendActionCheck({0, 0}, 1, SendActionType::CheckIn);
  // A new look loses the seated pose, so the change has to seat the avatar again on the spot
  // remembered from the check-in. The check follows at once, since this happens locally and waits
  // for no reply.
  Square().DressChange_ModifyPlayer2Req();
  EXPECT_EQ(avatars_->At(avatars_->own).attaches, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
  ASSERT_TRUE(QueueIdle());  // a modify waiting in the queue refuses another
  Square()._PetChange_ModifyPlayer2Req(31, 2, true);
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kModify);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Int64(sent[0], "locationX"), 4);
  const OVValue* properties = sent[1]->Find("properties");
  ASSERT_TRUE(properties && properties->AsDictionary());
  // The properties are keyed by player id and hold the player data as JSON text inside the JSON
  // body, so the value has to be parsed a second time.
  const OVValue* own = properties->AsDictionary()->Find(kOwnId);
  ASSERT_TRUE(own && own->AsString());
  std::optional<Square_PlayerData> data = QmNetFunction::ToObject<Square_PlayerData>(*own->AsString());
  ASSERT_TRUE(data && data->petInfo);
  EXPECT_TRUE(data->petInfo->isEquip);
  EXPECT_EQ(data->petInfo->PetId, 31);
}

// ---- Chat pushes ----

TEST_F(PlazaTest, ALinesBalloonLastsByItsLengthAndIsCutAfter60Units) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  struct Case {
    int units;
    float seconds;
    bool cut;
  } cases[] = {{20, 3, false}, {21, 4, false}, {40, 4, false}, {41, 5, false}, {60, 5, false}, {61, 5, true}};
  // Up to 20 units a balloon lasts 3 s, up to 40 units 4 s, and beyond that 5 s. The cut comes
  // only past 60 and keeps 57 units plus three dots, so a cut line is again 60 long.
  for (const Case& c : cases) {
    std::string text(static_cast<size_t>(c.units), 'a');
    Push(Square(), {Line("p-2", text)});
    FakeAvatar& a = AvatarOf("p-2");
    EXPECT_EQ(a.dialogSeconds, c.seconds) << c.units;
    EXPECT_EQ(a.dialog, c.cut ? std::string(57, 'a') + "..." : text) << c.units;
  }
  // A pair that straddles the 57th unit is kept whole or dropped whole.
  std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
  // The pair takes units 57 and 58 of 68, so a cut after 57 would split it. It is dropped whole,
  // which leaves 56 letters and the dots.
  std::string text = std::string(56, 'a') + smile + std::string(10, 'b');
  Push(Square(), {Line("p-2", text)});
  EXPECT_EQ(AvatarOf("p-2").dialog, std::string(56, 'a') + "...");
  EXPECT_EQ(Lines(FieldType::Square).back().text, text) << "the chat list keeps the whole line";
}

TEST_F(PlazaTest, TheChatWordFoundLatestChoosesTheGestureOfAStandingSender) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3)), Player("p-3", "Kai", PlayerData(3))});
  // Both lines hold the same two words in opposite order, so the result depends on the place in
  // the line and not on the order in which the words are looked up.
  Push(Square(), {Line("p-2", "lol that was wow")});
  EXPECT_EQ(AvatarOf("p-2").animations.back(), "emotion_shock");
  Push(Square(), {Line("p-2", "wow lol")});
  EXPECT_EQ(AvatarOf("p-2").animations.back(), "emotion_happy");
  Push(Square(), {Line("p-2", "hello there")});
  std::string talk = AvatarOf("p-2").animations.back();
  // A line without a chat word gets one of two talking gestures, and the test accepts either.
  EXPECT_TRUE(talk == "talk01" || talk == "talk02") << talk;
  AvatarOf("p-3").status = QmAvatarStatus::Move;
  Push(Square(), {Line("p-3", "lol")});
  EXPECT_TRUE(AvatarOf("p-3").animations.empty()) << "a walking sender gets the balloon only";
  EXPECT_EQ(AvatarOf("p-3").dialog, "lol");
}

TEST_F(PlazaTest, ForgedJoinsAndModifiesAndPlayersNoticesAreDropped) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  struct Case {
    const char* name;
    Kind kind;
    std::string sender;
    std::string playerId;
    int64_t channel;
  } forged[] = {
      {"a join carrying another player's record", Kind::Join, "p-9", "p-2", 7},
      {"a join of another channel", Kind::Join, "p-9", "p-9", 8},
      {"a modify carrying another player's record", Kind::ModifyPlayer, "p-9", "p-2", 7},
      {"a modify of another channel", Kind::ModifyPlayer, "p-2", "p-2", 8},
  };
  // Two rules are tried one at a time: the sender must be the player in the record, and the
  // channel must be the joined one, 7. Each row breaks exactly one of them, so neither check can
  // hide the lack of the other.
  for (const Case& c : forged) {
    auto player = Player(c.playerId, "Forged", PlayerData(5), 1, 1, "", c.channel);
    if (c.kind == Kind::Join) {
      auto join = From<Join2Csm>(c.sender, c.channel);
      join.player = player;
      Push(Square(), {Event(Kind::Join, join)});
    } else {
      auto modify = From<ModifyPlayer2Csm>(c.sender, c.channel);
      modify.player = player;
      Push(Square(), {Event(Kind::ModifyPlayer, modify)});
    }
    // Checked after every row, so that a forgery that gets through is reported under its own name.
    // A join must add no p-9, and p-2 must keep its first look and name.
    EXPECT_FALSE(Square().GetChannelPlayer("p-9")) << c.name;
    EXPECT_EQ(AvatarOf("p-2").looks, 0) << c.name;
    EXPECT_EQ(AvatarOf("p-2").nickname, "Juno") << c.name;
  }
  // The same modify from its own sender in this channel is applied.
  auto modify = From<ModifyPlayer2Csm>("p-2");
  modify.player = Player("p-2", "Juno", PlayerData(5));
  Push(Square(), {Event(Kind::ModifyPlayer, modify)});
  // The look applied here is the same 5 that the forged messages carried, which shows that those
  // were refused for their sender or channel and not for their content.
  EXPECT_EQ(AvatarOf("p-2").looks, 1);

  auto notice = From<PlayerNotice2Csm>("p-2");
  notice.message = "Server maintenance!";
  notice.toast = true;
  auto server = From<PlayerNotice2Csm>("");
  server.message = "Maintenance at 10";
  server.toast = true;
  // Both notices ask for a toast and travel in one batch. The one sent under a player's id must
  // leave neither a chat line nor a box.
  Push(Square(), {Event(Kind::PlayerNotice, notice), Event(Kind::PlayerNotice, server)});
  ASSERT_EQ(Lines(FieldType::Square).size(), 1u);
  EXPECT_EQ(Lines(FieldType::Square).back().text, "Maintenance at 10");
  std::vector<std::string> toasts;
  // Only boxes with literal text are collected, because a toast shows the words of the notice and
  // not an entry looked up by message id.
  for (const auto& box : screen_->Shown())
    if (box->Spec().source == QmMsgBoxSource::Literal) toasts.push_back(box->Spec().text);
  EXPECT_EQ(toasts, std::vector<std::string>{"Maintenance at 10"}) << "the server's toast, in a notice box";
}

TEST_F(PlazaTest, PushesWalkJoinSpeakEmoteSitChangeLooksAndLeaveInOrder) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3, "", true))});
  auto join = From<Join2Csm>("p-5");
  join.player = Player("p-5", "Newcomer", PlayerData(6, "", true), 2, 3, "");
  auto move = From<Move2Csm>("p-2");
  move.location = std::make_shared<Location2>();
  move.location->path = Walk({40, 41, 42}, 0);
  auto emotion = From<Emotion2Csm>("p-5");
  emotion.emotionId = "2";
  auto unknown = From<Emotion2Csm>("p-5");
  unknown.emotionId = "77";
  auto checkIn = From<CheckIn2Csm>("p-5");
  checkIn.objectId = "2";
  auto modify = From<ModifyPlayer2Csm>("p-5");
  modify.player = Player("p-5", "Newcomer", PlayerData(8, "", true), 2, 3);
  auto leave = From<Leave2Csm>("p-2");
  // The envelope has a valid type but its inner text cannot be parsed. It sits in the middle of
  // the batch to show that one bad message is skipped and those after it are still handled.
  auto broken = std::make_shared<ChatMessage2>();
  broken->type = Kind::Message;
  broken->jsonCsm = std::string("{oops");
  // The order matters: p-5 has no record until its join is handled, and every later event of p-5
  // in this batch relies on that record.
  Push(Square(), {Event(Kind::Join, join), Event(Kind::Move, move), broken, Line("p-5", "hi"),
                  Event(Kind::Emotion, emotion), Event(Kind::Emotion, unknown), Event(Kind::CheckIn, checkIn),
                  Event(Kind::ModifyPlayer, modify)});

  FakeAvatar& newcomer = AvatarOf("p-5");
  EXPECT_EQ(newcomer.tile, (QmSpaceTile{2, 3}));
  EXPECT_TRUE(AvatarOf("p-2").path);
  EXPECT_EQ(newcomer.dialog, "hi");
  EXPECT_EQ(newcomer.emotionIcon, "emoji_angry");
  EXPECT_EQ(newcomer.animations.size(), 2u) << "the gesture of the line, then the emotion; the unknown one nothing";
  // A look change while seated: re-seated at once on the same spot.
  EXPECT_EQ(newcomer.lookCI, 8);
  // The check-in gives {2, false}, and the look change then gives {2, true}, which puts the new
  // body straight into the seat.
  EXPECT_EQ(newcomer.attaches, (std::vector<std::pair<int32_t, bool>>{{2, false}, {2, true}}));
  // Spot 2 is released once, for the look change. Without that the sitter's own old claim could
  // stand in the way of sitting there again.
  EXPECT_EQ(avatars_->clearedSpots, std::vector<int32_t>{2});

  auto checkOut = From<CheckOut2Csm>("p-5");
  Push(Square(), {Event(Kind::CheckOut, checkOut), Event(Kind::Leave, leave)});
  EXPECT_EQ(newcomer.animations.back(), "stand01");
  EXPECT_FALSE(Square().GetChannelPlayer("p-2"));
  EXPECT_EQ(pets_->despawns.back(), std::make_pair(std::string("p-2"), true));
  // The own player, p-2 and the joined p-5 made three, and the leave of p-2 brings the count to
  // two.
  EXPECT_EQ(CDSquareChat::Get()->UserCount(), 2);
  auto lines = Lines(FieldType::Square);
  // Only the spoken line and the known emotion reach the chat list. The join, walk, seat and look
  // events, the broken message and emotion 77 add nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].kind, QmSpaceChatLine::Kind::Emotion);
  EXPECT_EQ(lines[1].emotionId, 2);
}

TEST_F(PlazaTest, APetOnlyModifyLeavesTheLookAndHistoryLinesGetNoBalloon) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3, "", true))});
  auto modify = From<ModifyPlayer2Csm>("p-2");
  // The look number stays 3 and only the pet flag goes from true to false, so the avatar must not
  // be rebuilt while the pet goes away.
  modify.player = Player("p-2", "Juno", PlayerData(3, "", false));
  Push(Square(), {Event(Kind::ModifyPlayer, modify)});
  EXPECT_EQ(AvatarOf("p-2").looks, 0);
  // The flag is false because the owner stays in the plaza. When the player leaves, the same
  // record carries true.
  EXPECT_EQ(pets_->despawns.back(), std::make_pair(std::string("p-2"), false));

  // AddMessage takes lines from before the join and marks them as history. A line whose sender has
  // no record in the channel is dropped, so one of the two remains.
  Square().AddMessage({Line("p-2", "from before"), Line("p-unknown", "lost")});
  EXPECT_TRUE(AvatarOf("p-2").dialog.empty());
  ASSERT_EQ(Lines(FieldType::Square).size(), 1u);
  EXPECT_EQ(Lines(FieldType::Square)[0].kind, QmSpaceChatLine::Kind::History);
}

TEST_F(PlazaTest, TheChatPushOverTheWireReachesThePlazaOnlyWhileItShows) {
  QmRegisterPushListeners();
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  auto m = From<Message2Csm>("p-2");
  m.message = "over the wire";
  std::string entry = *QmNetFunction::ToJson(m);
  // The message is JSON text held in a string of the outer JSON, so it is written once as an
  // object and then again as a quoted, escaped string.
  std::string body = R"({"messages":[{"type":3,"jsonCsm":)" + *OVJson::Write(OVValue(entry)) + "}]}";
  server_.Push("ChatCsm", body);
  ASSERT_TRUE(Pump([&] { return AvatarOf("p-2").dialog == "over the wire"; }));
  // Only the shown field changes here and the channel stays joined, so it must be the field type
  // that keeps the next push out.
  field_->type = FieldType::Dovrel;
  m.message = "not shown";
  entry = *QmNetFunction::ToJson(m);
  server_.Push("ChatCsm", R"({"messages":[{"type":3,"jsonCsm":)" + *OVJson::Write(OVValue(entry)) + "}]}");
  // The push should have no effect that could be waited for, so a fixed run of frames gives it
  // time to arrive.
  Frames(50);
  EXPECT_EQ(AvatarOf("p-2").dialog, "over the wire");
}

// ---- Leaving ----

TEST_F(PlazaTest, LeavingForAVisitLeavesTheChannelFirstAndNeverLoadsTheHome) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  // A player id is given together with GoHome, and the id wins: the way leads to that player's
  // home and the own home is not loaded in between.
  Square()._ChannelLeave(7, "loopback-friend-1", eQmSpaceLeaveAction::GoHome);
  // An entry here means that the visit's load has begun. The leave request must already be among
  // the sent bodies by then, which fixes the order of the two.
  ASSERT_TRUE(Pump([&] { return !loading_->options.empty(); }));
  ASSERT_EQ(Bodies(kLeave).size(), 1u);
  EXPECT_EQ(Square().m_CurChannelID, 0);
  EXPECT_FALSE(Square().IsChatServerConnecting);
  EXPECT_TRUE(Square().Players().empty());
  EXPECT_FALSE(Square().bDovrelFieldLoading);
  EXPECT_EQ(field_->loadingScreens, 1) << "only the plaza's own load";
  EXPECT_EQ(avatars_->At(avatars_->own).spawnOption, 1) << "the own spawn options are given back";
}

TEST_F(PlazaTest, LeavingHomeLoadsTheHomeAfterTheChannelLeaveReply) {
  EnterPlaza({});
  Square()._ChannelLeave(7, "", eQmSpaceLeaveAction::GoHome);
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Dovrel; }));
  EXPECT_EQ(Bodies(kLeave).size(), 1u);
  // One loading screen for entering the plaza and one for the way home.
  EXPECT_EQ(field_->loadingScreens, 2);
  EXPECT_EQ(field_->settings.back(), std::make_pair(1, 195));
  EXPECT_EQ(pets_->inits.back(), FieldType::Dovrel);
  EXPECT_FALSE(Square().bDovrelFieldLoading);
  // It passes when there is no HUD at all as well as when the HUD exists but is out of its plaza
  // mode.
  EXPECT_FALSE(CDHudDisplay::Get() && CDHudDisplay::Get()->IsSquare());
}

// A sign in the plaza leads home through the shared-space port as the plaza's own button does.
TEST_F(PlazaTest, ASignsWayHomeThroughThePortLeavesTheChannelAndLoadsTheHome) {
  EnterPlaza({});
  // The port takes the leave action as a plain int32_t, hence the cast. The caller names no
  // channel, so the manager has to leave the one it has joined.
  SharedSpacesSeam().Get().ChannelLeave(FieldType::Square, static_cast<int32_t>(eQmSpaceLeaveAction::GoHome));
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Dovrel; }));
  EXPECT_EQ(Bodies(kLeave).size(), 1u);
  EXPECT_EQ(Square().m_CurChannelID, 0);
}

TEST_F(PlazaTest, AJoinFromOutsideTakesOnlyAPlazaChannelNumber) {
  GuildProfile profile;
  profile.ccId = 700;
  Guild().SetGuildInfo(&profile);
  // Through the port, which names the player's guild lounge channel to the plaza.
  IQmSharedSpaces& port = SharedSpacesSeam().Get();
  // A usable number is positive and has nothing after its digits: "12abc" is refused outright and
  // not read as 12. 700 is well formed and fails only because it is the guild's own channel.
  for (const char* bad : {"", "-3", "0", "12abc", "700"}) EXPECT_FALSE(port.JoinPlazaFromOutside(bad)) << bad;
  EXPECT_TRUE(port.JoinPlazaFromOutside("12"));
  EXPECT_FALSE(Square().JoinFromOutside("700", 700)) << "the own guild's channel";
  // The same number is accepted once the second argument no longer names it, so that argument
  // alone decides the refusal above.
  EXPECT_TRUE(Square().JoinFromOutside("700", 0));
}

TEST_F(PlazaTest, ThePortReachesTheManagerOfTheNamedSpace) {
  EnterPlaza({Player("p-2", "Juno", PlayerData(3))});
  IQmSharedSpaces& port = SharedSpacesSeam().Get();
  EXPECT_TRUE(port.IsChatServerConnecting(FieldType::Square));
  EXPECT_FALSE(port.IsChatServerConnecting(FieldType::Association));
  EXPECT_EQ(port.GetPlayerID(FieldType::Square, Square().GetRsObjectHandler("p-2")), "p-2");
  EXPECT_EQ(port.GetPlayerID(FieldType::Square, 0), "");
  port.SendActionCheck(FieldType::Square, 2, true);
  // This goes to the guild square's manager, which has joined no channel and so sends nothing. The
  // single body found below is the plaza's check-in.
  port.SendActionMove(FieldType::Association, {1, 1}, Route({{33, {}}}), {});
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kAction);
  ASSERT_EQ(sent.size(), 1u) << "the guild square is not joined";
  EXPECT_EQ(Text(sent[0], "type"), "CheckIn");
  // With a player menu open, a drag in the field must close it, so the screen records one close
  // and shows nothing.
  screen_->ShowMenus({"p-2"});
  port.OnDrag(FieldType::Square);
  EXPECT_EQ(screen_->closed.size(), 1u);
  EXPECT_TRUE(screen_->shown.empty());
}

TEST_F(PlazaTest, TheFieldAdapterSetsTheRegistrysFieldTypeSoTheFieldWorldSeesThePlaza) {
  SpaceFieldSeam().Install(std::make_shared<QmSpaceFieldAdapter>());
  rt::GameObject* scene = rt::GameObject::Create("field");
  ObjectManager* registry = scene->AddComponent<ObjectManager>();
  ASSERT_EQ(ObjectManager::instance(), registry);
  Square().Square_Change_New(nullptr);  // the offline plaza, its steps on the main task group
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(registry->isSquare());
  EXPECT_FALSE(Square().bSpaceFieldLoading) << "the camera step ran after the loading step";
  Square().GoDovrel();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(registry->CurFieldType(), FieldType::Dovrel);
  EXPECT_FALSE(Square().bDovrelFieldLoading);
  EXPECT_FALSE(SpaceFieldSeam().Get().IsTileOnGrid({0, 0})) << "no route finder grid yet";
}

// Steps a running step adds go in the order they were added, each batch after the earlier ones
// still to run: the field's build before the camera step that frames it.
TEST_F(PlazaTest, TheFieldAdaptersStepsRunInTheOrderTheyWereAdded) {
  QmSpaceFieldAdapter adapter;
  std::vector<std::string> ran;
  // Steps of the fixture may still be waiting, and they are run out first so that the order
  // recorded below holds only this test's steps.
  ASSERT_TRUE(QueueIdle());
  // The build steps and the camera step are added in two calls while "loading" is still running.
  // Putting each batch simply at the front would run "camera" before "build 1", so the adapter has
  // to place a batch behind those it added earlier.
  adapter.AddStepsAtNext({[&] {
    ran.push_back("loading");
    adapter.AddStepsAtNext({[&] { ran.push_back("build 1"); }, [&] { ran.push_back("build 2"); }});
    adapter.AddStepsAtNext({[&] { ran.push_back("camera"); }});
  }});
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(ran, (std::vector<std::string>{"loading", "build 1", "build 2", "camera"}));
  // Once they have run, later steps simply come next.
  adapter.AddStepsAtNext({[&] { ran.push_back("later"); }});
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(ran.back(), "later");
}
