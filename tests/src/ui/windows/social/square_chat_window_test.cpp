// The plaza chat window from its template: the flood block on the server clock, forbidden words,
// the chat connection's notices, live pushes with gap fetches and repeated ids, the 100-row cap,
// player text shown as typed, emotion lines, the sizes and the keyboard lift.

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/chat/cd_square_chat.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/time_span.h"
#include "runtime/engine/game_object.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/text/markup.h"
#include "context/chat/cd_space_chat.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "../social_windows_fixture.h"
#include "field/placement/object_manager.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace social_windows_test {
namespace {

using Quenmar::GameData::DBC_UserEmotion;
constexpr const char* kGapFetch = "QmRequest._GetMessageReq_New";
constexpr const char* kSend = "QmRequest._SendMessageReq_New";

class SquareChatTest : public SocialWindowsTest {
 protected:
  SquareChatTest() {
    using namespace Quenmar::GameData;
    gamedata_test::UseTextImage({
        DBC_CreateTableSql(DBC_GameString::TableInfo()),
        DBC_CreateTableSql(DBC_UserEmotion::TableInfo()),
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
        "(1154, 'k', 'e', 'Slow down', 0), (1155, 'k', 'e', 'Chat is offline', 0), (1157, 'k', 'e', 'Notice: {0}', 0);",
        "INSERT INTO UserEmotion (Value, ChatMsg01_Jpn, ChatMsg02_Jpn, ChatMsg03_Jpn, ChatMsg04_Jpn) VALUES "
        "(4, '{0} waves', 'you wave at {0}', '{0} waves at you', '{0} waves at {1}');",
    });
    rt::Clock::SetCurrent(clock_);
    clock_->Set(rt::DateTime::UtcNow());
    QmNetwork::Get()->SetUserID("me");
    QmSquareMgr::Get()->IsChatServerConnecting = true;
    QmSquareMgr::Get()->m_CurChannelID = 7;
    // The player stands in the plaza.
    scene_ = rt::GameObject::Create("Scene");
    scene_->AddComponent<ObjectManager>()->SetCurFieldType(FieldType::Square);
  }
  ~SquareChatTest() override { rt::Clock::SetCurrent(nullptr); }

  QmUIWindowSquareChat* Open() {
    QmUIWindowSquareChat* w = QmUIWindowSquareChat::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIMode::Begin(eQmUIMode::Square, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    EXPECT_TRUE(w->IsShowWindow());
    return w;
  }
  void Later(double seconds) { clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(seconds)); }
  static ChannelPlayerInfo Sender(const std::string& id, const std::string& nickname, bool isFriend = false) {
    ChannelPlayerInfo member;
    member._PlayerInfo.playerId = id;
    member._PlayerInfo.nickname = nickname;
    member._PlayerLocation.serverIp = std::string("10.0.0.9");
    member.bFriend = isFriend;
    return member;
  }
  static Message2Csm Message(int64_t id, const std::string& sender, const std::string& text) {
    Message2Csm m;
    m.messageId = id;
    m.senderId = sender;
    m.channelId = 7;
    m.message = text;
    return m;
  }
  // Types the text and presses send.
  static void Send(QmUIWindowSquareChat& w, const std::string& text) {
    w.chatInput->SetValue(text);
    w.ChatSendMessage();
  }
  static std::vector<std::string> Lines(const QmUIWindowSquareChat& w) {
    std::vector<std::string> lines;
    for (const auto& info : w.ChatInfolist) lines.push_back(info->message);
    return lines;
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }

  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>();
  rt::GameObject* scene_ = nullptr;
};

// Eight sends in 10 s pass; the ninth starts a 300 s block in which every send is refused; the
// first one after it goes.
TEST_F(SquareChatTest, TheNinthSendWithinTenSecondsBlocksForFiveMinutes) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 8; ++i) {
    Send(*w, "hello " + std::to_string(i));
    EXPECT_TRUE(Queued(kSend)) << "send " << i + 1;
    ClearQueue();
    Later(1);
  }
  Send(*w, "ninth");
  EXPECT_FALSE(Queued(kSend));
  EXPECT_TRUE(w->bChatBlock);
  EXPECT_EQ(Lines(*w).back(), "Slow down");
  EXPECT_EQ(w->chatInput->value(), "") << "the refused text is gone too";
  const size_t lines = w->ChatInfolist.size();
  Later(299);
  Send(*w, "still blocked");
  EXPECT_FALSE(Queued(kSend));
  EXPECT_EQ(w->ChatInfolist.size(), lines + 1);
  EXPECT_EQ(Lines(*w).back(), "Slow down");
  Later(2);
  Send(*w, "free again");
  EXPECT_TRUE(Queued(kSend));
  EXPECT_FALSE(w->bChatBlock);
}

// A forbidden word or an empty line stays in the input and counts no attempt; with the chat
// connection down the offline line is added and the input emptied.
TEST_F(SquareChatTest, ForbiddenWordsStayAndAnOfflineChatSaysSo) {
  UIForbiddenWordSeam().Install(
      std::make_shared<QmUIForbiddenWordCheck>([](const std::string& t) { return t.find("bad") != std::string::npos; }));
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  const auto seeded = w->fSeanMegTime;
  Send(*w, "a bad word");
  EXPECT_EQ(w->chatInput->value(), "a bad word");
  EXPECT_FALSE(Queued(kSend));
  EXPECT_EQ(w->fSeanMegTime, seeded) << "no attempt recorded";
  QmSquareMgr::Get()->IsChatServerConnecting = false;
  Send(*w, "anyone?");
  EXPECT_EQ(Lines(*w).back(), "Chat is offline");
  EXPECT_EQ(w->chatInput->value(), "");
  EXPECT_NE(w->fSeanMegTime, seeded) << "the attempt counts although nothing went out";
  EXPECT_FALSE(Queued(kSend));
}

// Live pushes: a jump past the highest id fetches the gap once; an older push leaves the highest
// id as it is; an id already shown is dropped, whatever its place.
TEST_F(SquareChatTest, GapsAreFetchedAfterTheHighestIdAndRepeatsDropped) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  const ChannelPlayerInfo ann = Sender("ann", "Ann");
  w->AddChatMessage_New(Message(7, "ann", "seven"), ann, false);
  EXPECT_FALSE(Queued(kGapFetch)) << "the first message has nothing before it";
  w->AddChatMessage_New(Message(8, "ann", "eight"), ann, false);
  EXPECT_FALSE(Queued(kGapFetch)) << "8 follows 7";
  w->AddChatMessage_New(Message(5, "ann", "five"), ann, false);
  EXPECT_FALSE(Queued(kGapFetch));
  ASSERT_TRUE(w->mLastMessageChatInfo);
  EXPECT_EQ(w->mLastMessageChatInfo->messageId, "8") << "an older push does not lower the mark";
  w->AddChatMessage_New(Message(11, "ann", "eleven"), ann, false);
  EXPECT_TRUE(Queued(kGapFetch)) << "9 and 10 are missing";
  ClearQueue();
  // The fetched history fills in before 11; a repeat of a shown id (not only the newest) goes.
  w->AddChatMessage_New(Message(9, "ann", "nine"), ann, true);
  w->AddChatMessage_New(Message(7, "ann", "seven again"), ann, true);
  w->AddChatMessage_New(Message(11, "ann", "eleven again"), ann, false);
  EXPECT_EQ(w->ChatInfolist.size(), 5u);
  h.Step(1);
  std::vector<std::string> screen;
  for (const auto& child : w->VerticalGroup->mChildRect)
    if (auto* row = dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(
            std::static_pointer_cast<QmUILayoutItem>(child)->mDrawData().get()))
      screen.push_back(row->mChatinfo->messageId);
  EXPECT_EQ(screen, (std::vector<std::string>{"7", "8", "5", "9", "11"}));
  EXPECT_FALSE(Queued(kGapFetch));
}

// A pushed id far past the last one asks only for the newest ids the list keeps (its 100 rows),
// in pages of 20, and the mark moves to it.
TEST_F(SquareChatTest, AJumpInTheIdsAsksForTheNewestIdsInPages) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  const ChannelPlayerInfo ann = Sender("ann", "Ann");
  w->AddChatMessage_New(Message(7, "ann", "seven"), ann, false);
  ClearQueue();
  w->AddChatMessage_New(Message(int64_t{1} << 62, "ann", "far"), ann, false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 5u) << "100 ids in pages of 20, not 4.6 x 10^18 in one";
  ASSERT_TRUE(w->mLastMessageChatInfo);
  EXPECT_EQ(w->mLastMessageChatInfo->messageId, std::to_string(int64_t{1} << 62));
  ClearQueue();
  // The highest id there is: the next push can never be past it.
  w->AddChatMessage_New(Message(std::numeric_limits<int64_t>::max(), "ann", "last"), ann, false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 5u);
  ClearQueue();
  w->AddChatMessage_New(Message(std::numeric_limits<int64_t>::max(), "ann", "again"), ann, false);
  w->AddChatMessage_New(Message(std::numeric_limits<int64_t>::min(), "ann", "lowest"), ann, false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 0u);
}

// Nicknames and messages keep their markup as typed; the own, a friend's and anyone else's line
// have their colours.
TEST_F(SquareChatTest, PlayerTextIsShownAsTypedInItsColours) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage_New(Message(1, "me", "[FF0000]red"), Sender("me", "Mira"), false);
  w->AddChatMessage_New(Message(2, "pal", "hi"), Sender("pal", "[Pal]", true), false);
  w->AddChatMessage_New(Message(3, "x", "yo"), Sender("x", "Xan"), false);
  using rt::ui::UIText::EscapeSymbols;
  EXPECT_EQ(Lines(*w), (std::vector<std::string>{"[C7FF2B]Mira:[-][FFFFFF]" + EscapeSymbols("[FF0000]red") + "[-]",
                                                  "[FFEE4E]" + EscapeSymbols("[Pal]") + ":hi[-]",
                                                  "[FFFFFF]Xan:[-][FFFFFF]yo[-]"}));
  // Emotions: no target; a target not in the channel gives a line without text.
  Emotion2Csm wave;
  wave.messageId = 4;
  wave.senderId = std::string("x");
  wave.emotionId = std::string("4");
  const DBC_UserEmotion* row = DBC_UserEmotion::GetData(4, false);
  ASSERT_NE(row, nullptr);
  w->AddChatMessage_New(wave, row, "[Xan]");
  EXPECT_EQ(Lines(*w).back(), "[FFAF00]" + EscapeSymbols("[Xan]") + " waves[-]");
  wave.targetPlayerId = std::string("gone");
  w->AddChatMessage_New(wave, row, "Xan");
  EXPECT_EQ(Lines(*w).back(), "");
  w->AddChatMessage_New(wave, nullptr, "Xan");
  EXPECT_EQ(w->ChatInfolist.size(), 5u) << "no emotion row, no line";
}

// The 101st row takes away the earliest added one, also when that row is not the topmost.
TEST_F(SquareChatTest, TheListKeepsTheLatestHundredRowsAdded) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  const ChannelPlayerInfo ann = Sender("ann", "Ann");
  w->AddChatMessage_New(Message(1000, "ann", "live"), ann, false);
  w->AddChatMessage_New(Message(10, "ann", "old history"), ann, true);  // above the first row
  for (int i = 0; i < 99; ++i) w->AddChatMessage(std::to_string(i));
  h.Step(1);
  EXPECT_EQ(w->m_ItemDatas.size(), 100u);
  ASSERT_EQ(w->VerticalGroup->mChildRect.size(), 100u);
  std::vector<std::string> ids;
  for (const auto& child : w->VerticalGroup->mChildRect)
    if (auto* row = dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(
            std::static_pointer_cast<QmUILayoutItem>(child)->mDrawData().get()))
      ids.push_back(row->mChatinfo->messageId);
  EXPECT_EQ(ids.front(), "10") << "the topmost row stays";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "1000"), 0) << "the first one added went";
  // Its id may be shown again once it is gone.
  w->AddChatMessage_New(Message(1000, "ann", "live"), ann, true);
  h.Step(1);
  EXPECT_EQ(w->m_ItemDatas.size(), 100u);
  EXPECT_EQ(w->ChatInfolist.back()->messageId, "1000");
}

// The held-id set against a plain set: ids close together and far apart, removals from the
// middle of probe runs, growth past its first size, and clearing.
TEST(ChatIdSetTest, AgreesWithAPlainSet) {
  QmChatIdSet ids;
  std::set<int64_t> plain;
  uint64_t seed = 7;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return seed >> 33;
  };
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20000; ++i) {
      const uint64_t r = next();
      // Mostly a window of 400 ids, sometimes a far one.
      const int64_t id = r % 10 == 0 ? static_cast<int64_t>(r) : static_cast<int64_t>(r % 400);
      if (next() % 3 == 0) {
        ids.Erase(id);
        plain.erase(id);
      } else {
        ids.Insert(id);
        plain.insert(id);
      }
      ASSERT_EQ(ids.size(), plain.size()) << "step " << i;
    }
    for (int64_t id = 0; id < 400; ++id) EXPECT_EQ(ids.Contains(id), plain.count(id) == 1) << id;
    for (int64_t id : plain) EXPECT_TRUE(ids.Contains(id)) << id;
    ids.Clear();
    plain.clear();
    EXPECT_FALSE(ids.Contains(3));
  }
}

// The plaza's panel is made by the plaza's first line in CDSpaceChat and hears the plaza for its
// whole life, shown or not: a member's message as the channel names the sender, an emotion, a
// notice; a line of a sender the channel does not know, or of the guild square, never reaches it.
TEST_F(SquareChatTest, ThePanelIsMadeByThePlazasFirstLineAndHearsThePlazaForItsLife) {
  ASSERT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Square_chat_List));
  CDSpaceChat* chat = CDSpaceChat::Get();
  QmSpaceChatLine notice;
  notice.kind = QmSpaceChatLine::Kind::Notice;
  notice.text = "Welcome";
  chat->AddLine(FieldType::Square, notice, false);
  ASSERT_TRUE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Square_chat_List));
  QmUIWindowSquareChat* w = QmUIWindowSquareChat::Get();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_EQ(Lines(*w), std::vector<std::string>{"Welcome"}) << "heard while hidden";

  GetChannelInfo2Res members;
  auto ann = std::make_shared<PlayerInfo2>();
  ann->playerId = std::string("ann");
  ann->nickname = std::string("Ann");
  members.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{ann};
  QmSquareMgr::Get()->UpdateChannelPlayers_New(members);
  ASSERT_TRUE(QmSquareMgr::Get()->GetChannelPlayer("ann"));
  QmSpaceChatLine line{QmSpaceChatLine::Kind::Message, "ann", "Ann", "hi all", 0, {}, 7};
  chat->AddLine(FieldType::Square, line, true);
  line.senderId = "nobody";
  line.messageId = 8;
  chat->AddLine(FieldType::Square, line, true);
  chat->AddLine(FieldType::Association, notice, false);
  chat->AddLine(FieldType::Square, {QmSpaceChatLine::Kind::Emotion, "ann", "Ann", {}, 4, {}, 9}, true);
  ASSERT_EQ(w->ChatInfolist.size(), 3u);
  EXPECT_NE(w->ChatInfolist[1]->message.find("hi all"), std::string::npos);
  EXPECT_EQ(w->ChatInfolist[1]->senderId, "ann");
  EXPECT_NE(w->ChatInfolist[2]->message.find("Ann waves"), std::string::npos);

  Open();
  chat->ClearLines(FieldType::Association);
  EXPECT_EQ(w->ChatInfolist.size(), 3u) << "the guild square's clear is not the plaza's";
  chat->ClearLines(FieldType::Square);
  EXPECT_EQ(Lines(*w), std::vector<std::string>{});
}

// Clearing keeps the channel notice and the offline line.
TEST_F(SquareChatTest, ClearingAddsTheStandingNotices) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage("something");
  CDSpaceChat::Get()->SetNotice(FieldType::Square, "[Be] kind");
  QmSquareMgr::Get()->IsChatServerConnecting = false;
  CDSpaceChat::Get()->ClearLines(FieldType::Square);
  EXPECT_EQ(Lines(*w), (std::vector<std::string>{"Notice: [Be] kind", "Chat is offline"}));
  EXPECT_FALSE(w->mLastMessageChatInfo);
}

// The size buttons walk Min, Normal and Max; the keyboard lifts the panel on a phone display
// only (no screen height, no lift).
TEST_F(SquareChatTest, SizesAndTheKeyboardLift) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  using Size = QmUIWindowSquareChat::eChatBgSize;
  struct Step {
    void (QmUIWindowSquareChat::*button)();
    Size then;
  };
  using W = QmUIWindowSquareChat;
  const Step steps[] = {{&W::OnButton_Min, Size::Normal}, {&W::OnButton_Max, Size::Max}, {&W::OnButton_Max, Size::Max},
                        {&W::OnButton_Min, Size::Min},    {&W::OnButton_Max, Size::Normal}, {&W::OnButton_ChatList, Size::Min}};
  for (const Step& s : steps) {
    (w->*s.button)();
    EXPECT_EQ(w->mChatBGSize, s.then);
    EXPECT_EQ(CDSquareChat::Get()->IsShowMaxBtn(), s.then != Size::Max);
    EXPECT_EQ(w->btnMax->ActiveSelf(), s.then != Size::Max);
    EXPECT_EQ(w->btnMini->ActiveSelf(), s.then == Size::Max);
  }
  EXPECT_EQ(QmUIWindowSquareChat::KeyboardOffset(2000, 1200), 640);
  EXPECT_EQ(QmUIWindowSquareChat::KeyboardOffset(0, 0), 0);
  w->OnButton_KeyBoard();
  h.Step(2);
  ASSERT_TRUE(rt::sdk::TouchKeyboard::visible());
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 0) << "no display height: no lift";
  QmUIWindowSquareChat::HeightPixels = 2000;
  QmUIWindowSquareChat::VisibleFrameHeight = 1200;
  h.Step(2);
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 640);
  EXPECT_EQ(w->nUIAddKeyBoadrHeight, 640);
  w->chatInput->RemoveFocus();
  h.Step(2);
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 0);
}

TEST_F(SquareChatTest, APictureOfThePlazaChat) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage("Welcome to the plaza");
  w->AddChatMessage_New(Message(1, "pal", "Nice hat!"), Sender("pal", "Pal", true), false);
  w->AddChatMessage_New(Message(2, "me", "Thanks [grin]"), Sender("me", "Mira"), false);
  w->AddChatMessage_New(Message(3, "x", "Anyone up for fishing?"), Sender("x", "Xan"), false);
  windows_test::Paint(w->GetGameObject());
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -178, -320), 0.36f, 0.72f, 0.34f, 14)) << "the send button";
  windows_test::KeepPicture("QM_PLAZA_CHAT_PNG");
}

// The lines keep the colours their markup gives (the player's name green, a friend's line
// yellow) on a panel dark enough for them and for white text to read.
TEST_F(SquareChatTest, TheLinesShowTheirColoursOnADarkPanel) {
  QmUIWindowSquareChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage_New(Message(1, "pal", "Nice hat!"), Sender("pal", "Pal", true), false);
  w->AddChatMessage_New(Message(2, "me", "Thanks"), Sender("me", "Mira"), false);
  windows_test::Paint(w->GetGameObject());
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  int yellow = 0, green = 0, dark = 0, all = 0;
  // The panel, from its left edge to the scroll bar, above the input row.
  for (int y = -300; y < -110; ++y)
    for (int x = -620; x < -40; ++x) {
      const rt::Color32 c = windows_test::At(*pic, x, y);
      yellow += c.r > 235 && c.g > 210 && c.g < 250 && c.b < 130;
      green += c.r > 170 && c.r < 225 && c.g > 235 && c.b < 100;
      dark += 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 80;
      ++all;
    }
  EXPECT_GT(yellow, 10) << "no yellow text for the friend's line";
  EXPECT_GT(green, 10) << "no green text for the player's name";
  EXPECT_GT(dark, all * 3 / 4) << "the panel behind the lines is not dark";
}

}  // namespace
}  // namespace social_windows_test
