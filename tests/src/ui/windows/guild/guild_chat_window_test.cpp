// The guild square's chat window from its template: the flood block on one clock, a failed send
// keeping its text, repeated ids from the first line on with a report naming only the id, gaps
// asked of the guild square's own connection, player text shown as typed, emotion lines, the
// 100-row cap, the sizes with the keyboard frame, and the guild square's lines reaching it; the
// corner version label beside the guild HUD's buttons.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../social_windows_fixture.h"
#include "../../../windows_pictures.h"
#include "context/guild/cd_guild_chat.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "network/messages/chat_messages.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/time_span.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "social/qm_guild_mgr.h"
#include "context/chat/cd_space_chat.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "field/placement/object_manager.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_chat.h"
#include "ui/windows/guild/qm_ui_window_guild_main_menu.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace social_windows_test {
namespace {

using Quenmar::GameData::DBC_UserEmotion;
using rt::ui::UIText::EscapeSymbols;
constexpr const char* kGapFetch = "QmRequest._GetMessageReq_New";
constexpr const char* kSend = "QmRequest._SendMessageReq_New";
using Size = QmUIWindowGuildChat::eChatBgSize;

class GuildChatTest : public SocialWindowsTest {
 protected:
  GuildChatTest() {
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
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    QmSquareMgr::Get()->IsChatServerConnecting = false;
    QmGuildMgr::Get()->IsChatServerConnecting = true;
    QmGuildMgr::Get()->m_CurChannelID = 9;
    // The player stands in the guild square.
    scene_ = rt::GameObject::Create("Scene");
    scene_->AddComponent<ObjectManager>()->SetCurFieldType(FieldType::Association);
  }
  ~GuildChatTest() override {
    ClientData::SetCurrent(nullptr);
    rt::Clock::SetCurrent(nullptr);
  }

  QmUIWindowGuildChat* Open() {
    QmUIWindowGuildChat* w = QmUIWindowGuildChat::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIMode::Begin(eQmUIMode::Guild_Joined, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    EXPECT_TRUE(w->IsShowWindow());
    return w;
  }
  void Later(double seconds) { clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(seconds)); }
  static AssociationPlayerInfo Sender(const std::string& id, const std::string& nickname, bool isFriend = false) {
    AssociationPlayerInfo member;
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
    m.channelId = 9;
    m.message = text;
    return m;
  }
  static void Send(QmUIWindowGuildChat& w, const std::string& text) {
    w.chatInput->SetValue(text);
    w.ChatSendMessage();
  }
  static std::vector<std::string> Lines(const QmUIWindowGuildChat& w) {
    std::vector<std::string> lines;
    for (const auto& info : w.ChatInfolist) lines.push_back(info->message);
    return lines;
  }
  static std::vector<std::string> ScreenIds(const QmUIWindowGuildChat& w) {
    std::vector<std::string> ids;
    if (!w.VerticalGroup) return ids;
    for (const auto& child : w.VerticalGroup->mChildRect)
      if (auto* row = dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(
              std::static_pointer_cast<QmUILayoutItem>(child)->mDrawData().get()))
        ids.push_back(row->mChatinfo->messageId);
    return ids;
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }

  std::shared_ptr<rt::ManualClock> clock_ = std::make_shared<rt::ManualClock>();
  rt::GameObject* scene_ = nullptr;
};

// Eight sends in 10 s pass; the ninth shows 1154, empties the input and blocks for 300 s of the
// server's clock, also when that clock runs hours ahead of the device's; reopening the window
// keeps the block; the first send after its end passes.
TEST_F(GuildChatTest, TheNinthSendBlocksForFiveMinutesOnTheServersClock) {
  QmNetwork::SettingPacketRecvServerTime("test", clock_->UtcNow() + rt::TimeSpan::FromHours(3));
  QmUIWindowGuildChat* w = Open();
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
  EXPECT_EQ(w->chatInput->value(), "");

  QmUIWindow::CloseWindow(w);
  h.Step(2);
  QmUIWindow::ShowWindow(w);
  h.Step(3);
  Later(10);
  Send(*w, "after reopening");
  EXPECT_FALSE(Queued(kSend)) << "the send times start again, the block stays";
  Later(289);
  Send(*w, "still blocked");
  EXPECT_FALSE(Queued(kSend));
  EXPECT_EQ(Lines(*w).back(), "Slow down");
  Later(2);
  Send(*w, "free again");
  EXPECT_TRUE(Queued(kSend));
  EXPECT_FALSE(w->bChatBlock);
}

// Without the chat connection the offline line shows and the text stays to be sent again; a
// forbidden or empty text stays too. In the plaza the plaza's manager sends.
TEST_F(GuildChatTest, ASendThatCannotGoOutKeepsItsText) {
  UIForbiddenWordSeam().Install(
      std::make_shared<QmUIForbiddenWordCheck>([](const std::string& t) { return t.find("bad") != std::string::npos; }));
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* name;
    const char* text;
    bool guildUp, squareUp;
    FieldType field;
    bool sent, kept;
    const char* lastLine;
  };
  const Case cases[] = {
      {"offline", "anyone?", false, false, FieldType::Association, false, true, "Chat is offline"},
      {"a forbidden word", "a bad word", true, false, FieldType::Association, false, true, nullptr},
      {"guild square", "hello guild", true, false, FieldType::Association, true, false, nullptr},
      {"plaza down", "hello plaza", true, false, FieldType::Square, false, true, nullptr},
      {"plaza", "hello plaza", true, true, FieldType::Square, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmGuildMgr::Get()->IsChatServerConnecting = c.guildUp;
    QmSquareMgr::Get()->IsChatServerConnecting = c.squareUp;
    ObjectManager::instance()->SetCurFieldType(c.field);
    const size_t lines = w->ChatInfolist.size();
    Send(*w, c.text);
    EXPECT_EQ(Queued(kSend), c.sent);
    EXPECT_EQ(w->chatInput->value(), c.kept ? c.text : "");
    if (c.lastLine) EXPECT_EQ(Lines(*w).back(), c.lastLine);
    else EXPECT_EQ(w->ChatInfolist.size(), lines);
    ClearQueue();
    Later(5);
  }
}

// A repeat of the last line is dropped also when it is the only line, and the report names the
// message id only. A live id jumping from 10 to 14 asks the guild square for 11 to 13; the
// fetched lines go before the first later one.
TEST_F(GuildChatTest, RepeatsAreDroppedFromTheFirstLineAndGapsAskTheGuildSquare) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  QmNeighbourServices::RecordApplicationPlaying(true);
  QmUtil::InitCrashlytics = true;
  QmUtil::lastSendTime = clock_->UtcNow() - rt::TimeSpan::FromSeconds(10);
  const AssociationPlayerInfo ann = Sender("ann", "Ann");
  w->AddChatMessage_New(Message(10, "ann", "ten"), ann, false);
  w->AddChatMessage_New(Message(10, "ann", "ten again"), ann, false);
  EXPECT_EQ(w->ChatInfolist.size(), 1u);
  const std::vector<QmCrashReport> reports = QmCrashLog::Reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().name, QmUIWindowGuildChat::kOverlapReport);
  EXPECT_EQ(reports.back().reason, "messageId = 10");

  EXPECT_FALSE(Queued(kGapFetch));
  w->AddChatMessage_New(Message(14, "ann", "fourteen"), ann, false);
  ASSERT_TRUE(Queued(kGapFetch)) << "asked of the guild square, the plaza being offline";
  QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
  ASSERT_NE(group, nullptr);
  ClearQueue();
  w->AddChatMessage_New(Message(15, "ann", "fifteen"), ann, false);
  EXPECT_FALSE(Queued(kGapFetch)) << "15 follows 14";
  // The range comes back in order.
  w->AddChatMessage_New(Message(11, "ann", "eleven"), ann, true);
  w->AddChatMessage_New(Message(12, "ann", "twelve"), ann, true);
  h.Step(1);
  EXPECT_EQ(ScreenIds(*w), (std::vector<std::string>{"10", "11", "12", "14", "15"}));
  QmGuildMgr::Get()->IsChatServerConnecting = false;
  w->AddChatMessage_New(Message(20, "ann", "twenty"), ann, false);
  EXPECT_FALSE(Queued(kGapFetch)) << "nothing is asked without the connection";
  // A jump far past the mark asks for the newest 100 ids the list keeps, in pages of 20.
  QmGuildMgr::Get()->IsChatServerConnecting = true;
  ClearQueue();
  w->AddChatMessage_New(Message(int64_t{1} << 62, "ann", "far"), ann, false);
  EXPECT_EQ(framework_test::QueuedRequestCount(kGapFetch), 5u) << "not 4.6 x 10^18 ids in one request";
}

// Nicknames and messages keep their markup as typed, in the own, a friend's and anyone else's
// colours; emotion lines by target, and an emotion aimed at a player who has left has no text.
TEST_F(GuildChatTest, PlayerTextIsShownAsTypedInItsColours) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage_New(Message(1, "me", "[FF0000]red"), Sender("me", "Mira"), false);
  w->AddChatMessage_New(Message(2, "pal", "hi"), Sender("pal", "[Pal]", true), false);
  w->AddChatMessage_New(Message(3, "x", "yo"), Sender("x", "Xan"), false);
  EXPECT_EQ(Lines(*w), (std::vector<std::string>{"[C7FF2B]Mira:[-][FFFFFF]" + EscapeSymbols("[FF0000]red") + "[-]",
                                                  "[FFEE4E]" + EscapeSymbols("[Pal]") + ":[-][FFFFFF]hi[-]",
                                                  "[4E5FFF]Xan:[-][FFFFFF]yo[-]"}));
  const DBC_UserEmotion* row = DBC_UserEmotion::GetData(4, false);
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* name;
    const char* sender;
    const char* target;
    std::string line;
  };
  const Case cases[] = {
      {"no target", "x", "", "[FFAF00]" + EscapeSymbols("[Xan]") + " waves[-]"},
      {"the player waves", "me", "present", "[FFAF00]you wave at Tove[-]"},
      {"at the player", "x", "me", "[FFAF00]" + EscapeSymbols("[Xan]") + " waves at you[-]"},
      {"between others", "x", "present", "[FFAF00]" + EscapeSymbols("[Xan]") + " waves at Tove[-]"},
      {"target gone", "x", "gone", ""},
  };
  // Tove and the player stand in the square (the player's record planted like anyone's).
  GetChannelInfo2Res present;
  for (const char* who : {"present", "me"}) {
    auto player = std::make_shared<PlayerInfo2>();
    player->playerId = std::string(who);
    player->nickname = std::string(std::string(who) == "me" ? "Mira" : "Tove");
    if (!present.playerInfos) present.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{};
    present.playerInfos->push_back(player);
  }
  CDProfile& own = *ClientData::MyUser()->Profile;
  own.SetUserID(std::string("someone else"));
  QmGuildMgr::Get()->UpdateChannelPlayers_New(present);
  own.SetUserID(std::string("me"));
  ASSERT_NE(QmGuildMgr::Get()->GetChannelPlayer("present"), nullptr);
  ASSERT_NE(QmGuildMgr::Get()->GetChannelPlayer("me"), nullptr);
  int64_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Emotion2Csm wave;
    wave.messageId = ++id;
    wave.senderId = std::string(c.sender);
    wave.emotionId = std::string("4");
    if (*c.target) wave.targetPlayerId = std::string(c.target);
    w->AddChatMessage_New(&wave, row, "[Xan]");
    EXPECT_EQ(Lines(*w).back(), c.line);
  }
  const size_t lines = w->ChatInfolist.size();
  w->AddChatMessage_New(nullptr, row, "Xan");
  EXPECT_EQ(w->ChatInfolist.size(), lines);
}

// The 101st row takes away the earliest added one; 500 rows in one frame keep the latest 100.
TEST_F(GuildChatTest, TheListKeepsTheLatestHundredRowsAdded) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  const AssociationPlayerInfo ann = Sender("ann", "Ann");
  w->AddChatMessage_New(Message(1000, "ann", "live"), ann, false);
  for (int i = 0; i < 99; ++i) w->AddChatMessage(std::to_string(i));
  h.Step(1);
  EXPECT_EQ(ScreenIds(*w).front(), "1000");
  w->AddChatMessage("the 101st");
  h.Step(1);
  EXPECT_EQ(w->m_ItemDatas.size(), 100u);
  const std::vector<std::string> ids = ScreenIds(*w);
  ASSERT_EQ(ids.size(), 100u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "1000"), 0);
  for (int i = 0; i < 500; ++i) w->AddChatMessage_New(Message(2000 + i, "ann", "burst"), ann, false);
  // Within the frame only the lines that survive the cap wait to be laid out.
  EXPECT_EQ(w->PendingRowCount(), 100u);
  EXPECT_TRUE(w->m_ItemDatas.empty()) << "the older rows went as the burst came in";
  EXPECT_EQ(w->ChatInfolist.size(), 200u) << "the received lines are kept to twice the cap";
  h.Step(1);
  EXPECT_EQ(w->PendingRowCount(), 0u);
  EXPECT_EQ(w->m_ItemDatas.size(), 100u);
  EXPECT_EQ(ScreenIds(*w).front(), "2400");
  EXPECT_EQ(ScreenIds(*w).back(), "2499");
}

// Two bursts wrap the kept lines around, so later lines reuse the records of earlier ones: every
// row and every kept line shows its own sender's colours and its own text, escaped where it was
// typed with "[", whether it was read before its row was laid out or not.
TEST_F(GuildChatTest, ReusedLineRecordsShowTheirOwnText) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  const AssociationPlayerInfo ann = Sender("ann", "[Ann]"), pal = Sender("pal", "Pal", true);
  auto text = [](int id) { return (id % 3 == 0 ? "[FF0000]" : "line ") + std::to_string(id); };
  auto shown = [&](int id) {
    const std::string typed = id % 3 == 0 ? EscapeSymbols(text(id)) : text(id);
    return (id % 2 ? "[FFEE4E]Pal" : "[4E5FFF]" + EscapeSymbols("[Ann]")) + ":[-][FFFFFF]" + typed + "[-]";
  };
  int id = 0;
  for (int burst = 0; burst < 3; ++burst) {
    for (int i = 0; i < 250; ++i) {
      ++id;
      w->AddChatMessage_New(Message(id, id % 2 ? "pal" : "ann", text(id)), id % 2 ? pal : ann, false);
      // Some lines are read while they wait for their row.
      if (id % 7 == 0) {
        EXPECT_EQ(w->ChatInfolist.back()->message, shown(id));
      }
    }
    h.Step(1);
  }
  ASSERT_EQ(w->ChatInfolist.size(), 200u);
  for (size_t i = 0; i < w->ChatInfolist.size(); ++i) {
    const int expected = 551 + static_cast<int>(i);
    EXPECT_EQ(w->ChatInfolist[i]->messageId, std::to_string(expected));
    EXPECT_EQ(w->ChatInfolist[i]->message, shown(expected));
  }
  ASSERT_EQ(w->m_ItemDatas.size(), 100u);
  int expected = 650;
  for (const auto& child : w->VerticalGroup->mChildRect) {
    auto* row = dynamic_cast<QmUILayoutChatSlot::ChatSlotData*>(
        std::static_pointer_cast<QmUILayoutItem>(child)->mDrawData().get());
    if (!row) continue;
    ++expected;
    EXPECT_EQ(row->mChatinfo->messageId, std::to_string(expected));
    EXPECT_EQ(row->mChatinfo->senderId, expected % 2 ? "pal" : "ann");
    EXPECT_EQ(row->mChatinfo->message, shown(expected));
  }
  EXPECT_EQ(expected, 750);
  // A line someone still holds keeps its text; the live mark keeps its line while a long fetched
  // history streams in.
  const std::shared_ptr<ChatInfo> held = w->ChatInfolist[0];
  for (int old = 1; old <= 450; ++old) w->AddChatMessage_New(Message(old, "ann", text(old)), ann, true);
  h.Step(1);
  EXPECT_EQ(held->messageId, "551");
  EXPECT_EQ(held->message, shown(551));
  ASSERT_TRUE(w->mLastMessageChatInfo);
  EXPECT_EQ(w->mLastMessageChatInfo->messageId, "750");
  EXPECT_EQ(w->mLastMessageChatInfo->message, shown(750));
}

// The size buttons walk Min, Normal and Max; Max hides the square's menu and Normal shows it
// again. On a 2400-pixel display leaving 1500 visible the panel rises by 608 and the keyboard
// frame's top sits at -708.
TEST_F(GuildChatTest, SizesAndTheKeyboardFrame) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  QmUIWindowGuildMainMenu* menu = QmUIMode::WindowLoungeMainMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsShowWindow());
  struct Step {
    void (QmUIWindowGuildChat::*button)();
    Size then;
  };
  using W = QmUIWindowGuildChat;
  const Step steps[] = {{&W::OnButton_Min, Size::Normal}, {&W::OnButton_Max, Size::Max},    {&W::OnButton_Max, Size::Max},
                        {&W::OnButton_Min, Size::Min},    {&W::OnButton_Max, Size::Normal}, {&W::OnButton_ChatList, Size::Min}};
  for (const Step& s : steps) {
    (w->*s.button)();
    h.Step(1);
    EXPECT_EQ(w->mChatBGSize, s.then);
    EXPECT_EQ(CDGuildChat::Get()->IsShowMaxBtn(), s.then != Size::Max);
    EXPECT_EQ(w->btnMax->ActiveSelf(), s.then != Size::Max);
    EXPECT_EQ(w->btnMini->ActiveSelf(), s.then == Size::Max);
    EXPECT_EQ(menu->IsShowWindow(), s.then != Size::Max);
  }
  w->OnButton_Max();
  w->OnButton_Max();
  ASSERT_EQ(w->mChatBGSize, Size::Max);
  QmUIWindowSquareChat::HeightPixels = 2400;
  QmUIWindowSquareChat::VisibleFrameHeight = 1500;
  w->OnButton_KeyBoard();
  h.Step(2);
  ASSERT_TRUE(rt::sdk::TouchKeyboard::visible());
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 608);
  EXPECT_EQ(w->nUIAddKeyBoadrHeight, 608);
  EXPECT_EQ(w->ChatSizeKeyBoardMax->topAnchor.absolute, -708);
  w->chatInput->RemoveFocus();
  h.Step(2);
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 0);
  QmUIWindowSquareChat::HeightPixels = 0;
  w->OnButton_KeyBoard();
  h.Step(2);
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 0) << "no display height: no lift";
}

// The guild square's lines and clearing reach this window; the plaza's do not.
TEST_F(GuildChatTest, TheGuildSquaresLinesReachTheWindow) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  CDSpaceChat& spaces = *CDSpaceChat::Get();
  QmSpaceChatLine line;
  line.kind = QmSpaceChatLine::Kind::Notice;
  line.text = "[FFFF00]Welcome";
  spaces.AddLine(FieldType::Association, line, false);
  EXPECT_EQ(Lines(*w), std::vector<std::string>{"[FFFF00]Welcome"}) << "a notice is the system's own text";
  line.text = "for the plaza";
  spaces.AddLine(FieldType::Square, line, false);
  EXPECT_EQ(w->ChatInfolist.size(), 1u);
  spaces.SetNotice(FieldType::Association, "[Be] kind");
  QmGuildMgr::Get()->IsChatServerConnecting = false;
  spaces.ClearLines(FieldType::Association);
  EXPECT_EQ(Lines(*w), (std::vector<std::string>{"Notice: [Be] kind", "Chat is offline"}));
  EXPECT_FALSE(w->mLastMessageChatInfo);
  w->OnButton_SquareChannelInfo();
  EXPECT_EQ(Lines(*w).back(), "Chat is offline");
  EXPECT_EQ(w->ChatInfolist.size(), 3u);
}

// The guild chat with a notice, the own, a friend's and another member's lines, one of them
// with markup shown as typed, and an emotion line (QM_GUILD_CHAT_PNG).
// The corner version label, drawn over every window, lies beside the guild HUD's buttons, not on
// the home button's corner.
TEST_F(GuildChatTest, TheVersionLabelLeavesTheGuildHudButtonsFree) {
  QmUIGlobalCommon* common = Common();
  ASSERT_TRUE(common && common->m_VersionText);
  QmUIWindowGuildMainMenu* hud = QmUIMode::WindowLoungeMainMenu();
  ASSERT_NE(hud, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(hud);
  RunBatches();
  h.Step(3);
  ASSERT_TRUE(hud->IsShowWindow());
  // Points on the virtual screen: the offsets up to the object under the UI camera.
  auto screenPoint = [](rt::GameObject* go, rt::Transform* top) {
    rt::Vector3 p{};
    for (rt::Transform* t = go->GetTransform(); t && t != top && !t->GetGameObject()->GetComponent<rt::Camera>();
         t = t->Parent())
      p = p + t->LocalPosition();
    return p;
  };
  struct Box {
    float left, bottom, right, top;
  };
  auto overlap = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
  };
  rt::ui::UILabel* version = common->m_VersionText.Get();
  const rt::Vector2 printed = version->printedSize();
  ASSERT_GT(printed.x, 0) << "the label prints its text";
  const rt::Vector3 v = screenPoint(version->GetGameObject(), nullptr);
  const Box label{v.x - printed.x / 2, v.y - printed.y / 2, v.x + printed.x / 2, v.y + printed.y / 2};
  EXPECT_TRUE(label.left >= -640 && label.right <= 640 && label.bottom >= -360 && label.top <= 360) << "on the screen";
  int buttons = 0;
  for (const char* name : {"Btn_Office", "Btn_Members", "Btn_Positions", "Btn_Board", "Btn_Home"}) {
    rt::GameObject* go = hud->GetGameObject()->FindChild(name);
    rt::ui::UIWidget* widget = go ? go->GetComponent<rt::ui::UIWidget>() : nullptr;
    ASSERT_NE(widget, nullptr) << name;
    ++buttons;
    const rt::Vector3 c = screenPoint(go, hud->GetTransform()->Parent());
    const Box box{c.x - widget->width() / 2.0f, c.y - widget->height() / 2.0f, c.x + widget->width() / 2.0f,
                  c.y + widget->height() / 2.0f};
    EXPECT_FALSE(overlap(label, box)) << "the version label [" << label.left << ", " << label.bottom << " .. " << label.right
                                      << ", " << label.top << "] over " << name << " [" << box.left << ", " << box.bottom
                                      << " .. " << box.right << ", " << box.top << "]";
  }
  EXPECT_EQ(buttons, 5);
}

TEST_F(GuildChatTest, APictureOfTheGuildChat) {
  QmUIWindowGuildChat* w = Open();
  ASSERT_NE(w, nullptr);
  w->AddChatMessage("[FFFF00]Welcome to the guild square[-]");
  w->AddChatMessage_New(Message(1, "pal", "Harvest party tonight!"), Sender("pal", "Juno", true), false);
  w->AddChatMessage_New(Message(2, "me", "Count me in [FF0000]red"), Sender("me", "Mira"), false);
  w->AddChatMessage_New(Message(3, "x", "I'll bring pie"), Sender("x", "Tove"), false);
  Emotion2Csm wave;
  wave.messageId = 4;
  wave.senderId = std::string("x");
  wave.emotionId = std::string("4");
  w->AddChatMessage_New(&wave, DBC_UserEmotion::GetData(4, false), "Tove");
  windows_test::Paint(w->GetGameObject());
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -140, -205), 0.36f, 0.72f, 0.34f, 14)) << "the send button";
  EXPECT_EQ(w->ChatInfolist.size(), 5u);
  windows_test::KeepPicture("QM_GUILD_CHAT_PNG");
}

}  // namespace
}  // namespace social_windows_test
