// The guild square's differences from the plaza, and the emotion buttons of both spaces.

#include "build_paths.h"
#include "plaza_fixture.h"

#include "context/guild/cd_guild_chat.h"
#include "context/profile/cd_profile.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/controls/ui_button.h"
#include "social/qm_emoji_handler.h"

namespace {
using Kind = ChatMessage2::MessageType;
}  // namespace

// Befriending comes before the entry, so the relation is already known when the avatars are made.
// One player is a guild mate only, the other is a friend as well, and the balloon kind tells the
// two apart.
TEST_F(PlazaTest, GuildMembersWhoAreNoFriendsShowBlueNamesAndGuildBalloonsThroughAnOutfitChange) {
  Befriend("p-pal");
  EnterGuildSquare({Player("p-2", "Juno", PlayerData(3), 4, 5, "", 70), Player("p-pal", "Pal", PlayerData(3), 4, 5, "", 70)});
  EXPECT_EQ(field_->type, FieldType::Association);
  EXPECT_EQ(field_->settings.back(), std::make_pair(kGuildSquare, QmGuildMgr::kFieldOptionsGuild));
  // Two players are passed in, and EnterGuildSquare adds the own player as the third.
  EXPECT_EQ(CDGuildChat::Get()->UserCount(), 3);
  // The reference is taken once and read again after the outfit change, so the new look has to
  // arrive on the same avatar.
  FakeAvatar& juno = GuildAvatarOf("p-2");
  EXPECT_EQ(juno.spec.displayType, 11);
  EXPECT_TRUE(juno.color == QmGuildMgr::GuilddNameColor);
  EXPECT_EQ(juno.balloon, OtherUserType::Guild);
  EXPECT_EQ(GuildAvatarOf("p-pal").balloon, OtherUserType::Both);

  // From and Player use channel 7 unless told otherwise, so the guild's channel 70 is given in
  // both the event and the player it carries.
  auto modify = From<ModifyPlayer2Csm>("p-2", 70);
  modify.player = Player("p-2", "Juno", PlayerData(9), 4, 5, "", 70);
  Push(Guild(), {Event(Kind::ModifyPlayer, modify)});
  // The 9 travels as the avatar's CI inside the player data's JSON text, replacing the 3 the
  // player entered with.
  EXPECT_EQ(juno.lookCI, 9);
  EXPECT_TRUE(juno.color == QmGuildMgr::GuilddNameColor);
  Guild().UpdateFriendInfo("p-2");
  EXPECT_EQ(juno.balloon, OtherUserType::Guild) << "a guild mate keeps its balloon";
}

TEST_F(PlazaTest, TheGuildSquareDropsLinesNoticesAndEmotionsOfBlockedSenders) {
  EnterGuildSquare({Player("p-2", "Juno", PlayerData(3), 4, 5, "", 70)});
  // Blocking comes after the entry, so p-2 has an avatar on which a balloon or an icon could
  // appear; the empty results below are not due to a missing avatar.
  Block({"p-2"});
  auto emotion = From<Emotion2Csm>("p-2", 70);
  // Emotion 1 has a row with an icon in the fixture's tables, so an empty icon is not for want of
  // data.
  emotion.emotionId = "1";
  Push(Guild(), {Line("p-2", "hello"), Event(Kind::Emotion, emotion)});
  EXPECT_TRUE(GuildAvatarOf("p-2").dialog.empty());
  EXPECT_TRUE(GuildAvatarOf("p-2").emotionIcon.empty());
  EXPECT_TRUE(Lines(FieldType::Association).empty());
}

TEST_F(PlazaTest, TheGuildSquaresModifySendsTheGuildMasterMark) {
  // The mark is read from the own profile, so the guild type has to be set before the request is
  // built.
  ClientData::MyUser()->Profile->SetGuildType(1);
  EnterGuildSquare({});
  Guild().DressChange_ModifyPlayer2Req();
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kModify);
  ASSERT_EQ(sent.size(), 1u);
  // The properties are keyed by player id, and each value is a string that holds JSON itself. That
  // is why the own entry is parsed a second time before its fields can be read.
  const OVValue* properties = sent[0]->Find("properties");
  ASSERT_TRUE(properties && properties->AsDictionary());
  const OVValue* own = properties->AsDictionary()->Find(kOwnId);
  ASSERT_TRUE(own && own->AsString());
  std::optional<Guild_PlayerData> data = QmNetFunction::ToObject<Guild_PlayerData>(*own->AsString());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GuildMaster, 1);
}

TEST_F(PlazaTest, AKickedOutMemberIsSentHomeFromTheLoungeAndOnlyMarkedElsewhere) {
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  // The player is at home here: the notice changes the guild state, but there is no channel to
  // leave.
  OnlinePush(QmGuildMgr::kPushExceptGuildNotice);
  EXPECT_EQ(profile->GuildState(), QmGuildMgr::kGuildStateKickout);
  EXPECT_TRUE(Bodies(kLeave).empty());

  // Undoes the kick-out, since otherwise the entry below would leave at once and not because of
  // the notice that follows it.
  profile->SetGuildState(2);
  EnterGuildSquare({});
  OnlinePush(QmGuildMgr::kPushExceptGuildNotice);
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Dovrel; }));
  EXPECT_EQ(Bodies(kLeave).size(), 1u);

  // A lounge load that finds the player kicked out leaves right after the camera step.
  EnterGuildSquare({});
  // No new notice is pushed: the state is still the kicked-out one from the last notice. The list
  // of leave requests is not emptied between the parts, so 2 means one for each of the two
  // entries.
  ASSERT_TRUE(Pump([&] { return Bodies(kLeave).size() == 2 && field_->type == FieldType::Dovrel; }));
}

TEST_F(PlazaTest, TheMasterTransferBoxShowsOnceAfterTheLoadingScreenHasGone) {
  GuildMember member;
  member.changedMaster = true;
  member.type = 1;
  // The change of master is remembered here and shown later, so it has to be set before the
  // loading screen goes.
  Guild().SetGuildMember(&member);
  Guild().SetGuildMember(nullptr);  // an empty value keeps the old one
  EnterGuildSquare({});
  EXPECT_TRUE(MessageIds().empty()) << "not while loading";
  // The first call shows the box and uses up the change; the second finds nothing left. Comparing
  // the whole list of message ids proves that the box came exactly once.
  Guild().OnLoadingHidden();
  Guild().OnLoadingHidden();
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmGuildMgr::kMsgTransMaster});
}

TEST_F(PlazaTest, FromTheGuildSquareToThePlazaTheHomeIsNeverLoaded) {
  EnterGuildSquare({});
  Guild().ChannelLeaveGoSquare(70);
  // Waits for the loading flag as well as the field type, so the checks below look at a finished
  // move.
  ASSERT_TRUE(Pump([&] { return field_->type == FieldType::Square && !Square().bSpaceFieldLoading; }));
  // The chat channel and the guild lounge are left by separate requests, and each must go out
  // once.
  EXPECT_EQ(Bodies(kLeave).size(), 1u);
  EXPECT_EQ(Bodies("dovrel_game://v1/guild/lounge/leave").size(), 1u);
  // Looks at every recorded setting and not just the last, so a home load on the way to the plaza
  // would be caught too.
  for (const auto& setting : field_->settings) EXPECT_NE(setting.second, 195) << "a home load";
  EXPECT_EQ(field_->settings.back().first, kPlaza);
  EXPECT_FALSE(Guild().bNextSqaure);
  EXPECT_EQ(Guild().m_CurChannelID, 0);
}

TEST_F(PlazaTest, GuildHistoryGoesToTheGuildSquare) {
  EnterGuildSquare({Player("loopback-friend-1", "Juno", PlayerData(3), 4, 5, "", 70)});
  Guild()._GetMessageReq(100, 101);
  // The history comes back as an answer from the loopback server, so the frames have to run until
  // the lines arrive.
  ASSERT_TRUE(Pump([&] { return !Lines(FieldType::Association).empty(); }));
  EXPECT_EQ(Lines(FieldType::Association)[0].text, "Hello");
  // Both spaces keep their lines in the same CDSpaceChat, so an answer filed under the wrong space
  // would show up here.
  EXPECT_TRUE(Lines(FieldType::Square).empty());
}

// ---- Emotion buttons ----

TEST_F(PlazaTest, AnEmotionButtonPlaysOnTheOwnAvatarAndTellsOnlyAJoinedChannel) {
  rt::GameObject* go = rt::GameObject::Create("emoji");
  auto* button = go->AddComponent<QmSquareEmojiHandler>();
  button->Animation = 1;
  button->OnButton_Emoji();  // the offline plaza: played, not sent
  EXPECT_EQ(avatars_->At(avatars_->own).animations, std::vector<std::string>{"emotion_happy"});
  // The queue is run empty first; otherwise the missing request might only be one that has not
  // been sent yet.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kAction).empty());

  EnterPlaza({});
  button->Animation = 77;  // no row: sent, not played
  button->OnButton_Emoji();
  // The single entry is the happy emotion from the offline click; 77 added none.
  EXPECT_EQ(avatars_->At(avatars_->own).animations.size(), 1u);
  button->Animation = 2;
  // With a target, one action goes out for each player whose menu is open, in the order of the
  // menus, and the menus are closed.
  button->EmotionTarget = true;
  screen_->ShowMenus({"p-2", "p-3"});
  button->OnButton_Emoji();
  EXPECT_EQ(screen_->closed.size(), 2u) << "both menus close";
  EXPECT_TRUE(screen_->shown.empty());
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kAction);
  // One request came from the click without a target and two from the targeted one, for p-2 and
  // p-3.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Text(sent[0], "emotionId"), "77");
  EXPECT_EQ(Text(sent[0], "targetPlayerId"), "");
  EXPECT_EQ(Text(sent[1], "targetPlayerId"), "p-2");
  EXPECT_EQ(Text(sent[2], "targetPlayerId"), "p-3");

  // A walking own avatar: the targeted button closes the menus and does nothing else.
  avatars_->At(avatars_->own).standingAnimation = false;
  screen_->ShowMenus({"p-2"});
  button->OnButton_Emoji();
  // Two menus were closed before, and this one makes 3.
  EXPECT_EQ(screen_->closed.size(), 3u);
  EXPECT_TRUE(screen_->shown.empty());
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kAction).size(), 3u);
}

TEST_F(PlazaTest, AGuildSquareNotJoinedFailureJoinsTheGuildsOwnChannelAgain) {
  GuildProfile profile;
  // The profile's ccId is the channel to join again; the same 70 is expected in the request.
  profile.ccId = 70;
  Guild().SetGuildInfo(&profile);
  ChatSpacesSeam().Get().JoinAgain(FieldType::Association);
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_chat2://v1/chat/channel/join").empty(); }));
  EXPECT_EQ(Int64(Bodies("dovrel_chat2://v1/chat/channel/join")[0], "channelId"), 70);
  EXPECT_TRUE(MessageIds().empty()) << "no entry check";
}

// The emoji windows' buttons carry one emotion each; a click plays it on the own avatar.
TEST_F(PlazaTest, TheEmojiWindowsHoldOneButtonPerEmotionThatPlaysIt) {
  for (const char* name : {"Square_Chat_Emoji", "Guild_Chat_Emoji"}) {
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
    std::string error;
    auto data = rt::TemplateData::Compile(std::string(name) + ".template", text ? *text : "", nullptr, &error);
    ASSERT_TRUE(data) << error;
    rt::GameObject* window = data->Instantiate(nullptr);
    ASSERT_NE(window, nullptr);
    // Searching by the base class lets the same loop serve both windows.
    std::vector<QmEmojiHandlerBase*> buttons = window->GetComponentsInChildren<QmEmojiHandlerBase>();
    std::vector<int32_t> emotions;
    for (QmEmojiHandlerBase* b : buttons) emotions.push_back(b->Animation);
    // The order counts as well as the set: the buttons must come in this sequence, with 100 last.
    // The first one is then emotion 1, the happy one clicked below.
    EXPECT_EQ(emotions, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 100})) << name;
    auto* happy = buttons.front()->GetGameObject()->GetComponent<rt::ui::UIButton>();
    ASSERT_NE(happy, nullptr);
    // Both windows play on the same own avatar, so the first window's entry must not be left for
    // the second.
    avatars_->At(avatars_->own).animations.clear();
    // Runs the click handlers the template itself has wired up instead of calling the button's
    // method, so a button without its wiring would fail here.
    rt::ui::EventDelegate::Execute(happy->onClick);
    EXPECT_EQ(avatars_->At(avatars_->own).animations, std::vector<std::string>{"emotion_happy"}) << name;
  }
}
