// The plaza's channel windows from their templates: the channel number as typed, the move to
// another channel (the current one answered with its box), the information window that opens
// only with the chat connection, counts every player of the reply and lists neither the player
// nor blocked players and ends above the window's buttons; the emotion picker against the chat
// panel's emotion point.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "context/chat/cd_square_chat.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_chat.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "social/qm_square_mgr.h"
#include "../social_windows_fixture.h"
#include "src/label_captions.h"
#include "field/placement/object_manager.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui/windows/social/qm_ui_window_square_chat_emoji.h"

namespace social_windows_test {
namespace {

using Quenmar::GameData::Ref_MessageBox;
// The name under which the channel information request waits in the task queue. It must match the
// request's own name, or the check that nothing was queued would pass for the wrong reason.
constexpr const char* kInfo = "QmRequest._GetChannelInfoReq_New";

class ChannelWindowsTest : public SocialWindowsTest {
 protected:
  // The client data comes first because the following lines write into its user. The same id,
  // "me", goes to both the network and the profile, and it is the id the player list is expected
  // to leave out. Channel 7 is the current one that the change window opens on and refuses.
  ChannelWindowsTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Get()->SetUserID("me");
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    QmSquareMgr::Get()->m_CurChannelID = 7;
    scene_ = rt::GameObject::Create("Scene");
    scene_->AddComponent<ObjectManager>()->SetCurFieldType(FieldType::Square);
  }
  // The client data is global, so it is dropped here to keep this user from reaching the next
  // test.
  ~ChannelWindowsTest() override { ClientData::SetCurrent(nullptr); }
  // Returns the window even when it closed itself while opening, as the information window does
  // without the chat connection. A non-null result therefore does not mean "shown", and tests ask
  // IsShowWindow separately. The batches and five frames let the opening finish first.
  template <class W>
  W* Show(W* w) {
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIWindow::ShowWindow(w);
    RunBatches();
    h.Step(5);
    return w;
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  static std::shared_ptr<PlayerInfo2> Player(const std::string& id) {
    auto p = std::make_shared<PlayerInfo2>();
    p->playerId = id;
    p->nickname = "nick-" + id;
    return p;
  }
  rt::GameObject* scene_ = nullptr;
};

// Needs no fixture, as ReadChannel is static and works on the text alone. The limit is tested on
// both sides: 9999999 is accepted and 10000000 refused. Leading zeros are allowed, so "007" is 7,
// but a space, a sign or a trailing letter refuses the whole text.
TEST(ChannelNumber, OnlyAWholeNumberFromOneToTheLimitIsAChannel) {
  const struct {
    const char* text;
    std::optional<int64_t> channel;
  } cases[] = {{"12", 12},  {"007", 7},       {"9999999", 9999999}, {"10000000", std::nullopt}, {"0", std::nullopt},
               {"-5", std::nullopt}, {"", std::nullopt}, {"5x", std::nullopt}, {" 5", std::nullopt}, {"abc", std::nullopt}};
  // Optionals are compared, so a refused text has to give no value at all. Returning 0 for "0" or
  // "abc" would fail.
  for (const auto& c : cases) EXPECT_EQ(QmUIWindowChannelChange::ReadChannel(c.text), c.channel) << c.text;
}

TEST_F(ChannelWindowsTest, TheChangeWindowRefusesTheCurrentChannelAndIgnoresANonChannel) {
  QmUIWindowChannelChange* w = Show(QmUIWindowChannelChange::Get());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->ChannelInput);
  EXPECT_EQ(w->ChannelInput->value(), "7") << "opens on the current channel";
  // The input still holds 7, the current channel, so this click must raise the box and leave the
  // window open.
  w->OnClick_ChannelChange();
  EXPECT_EQ(presenter->Ids(), (std::vector<int32_t>{static_cast<int32_t>(Ref_MessageBox::Square01_SameChannelNum)}));
  EXPECT_TRUE(w->IsShowWindow());
  w->ChannelInput->SetValue("10000000");
  w->OnClick_ChannelChange();
  // The count stays at the one box from the first click, which shows that the number past the
  // limit raised none of its own.
  EXPECT_EQ(presenter->boxes.size(), 1u);
  EXPECT_TRUE(w->IsShowWindow()) << "a number past the limit does nothing";

  // The information window stays open only with the chat connection, and it has to be open here to
  // show that the move closes it too.
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  QmUIWindowChannelInfo* info = Show(QmUIWindowChannelInfo::Get());
  ASSERT_TRUE(info && info->IsShowWindow());
  w->ChannelInput->SetValue("12");
  w->OnClick_ChannelChange();
  h.Step(5);
  EXPECT_FALSE(w->IsShowWindow()) << "the move hides the window";
  EXPECT_FALSE(info->IsShowWindow()) << "and the channel information";
  EXPECT_EQ(presenter->boxes.size(), 1u);
}

TEST_F(ChannelWindowsTest, TheInformationWindowNeedsTheChatConnection) {
  // The chat connection has not been switched on in this test yet, so this showing must end closed
  // and without a fetch.
  QmUIWindowChannelInfo* w = Show(QmUIWindowChannelInfo::Get());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsShowWindow()) << "closed at once without the chat connection";
  EXPECT_FALSE(Queued(kInfo));

  // Opened before the information window, so that its closing below can be put down to that
  // window's opening.
  QmUIWindowPopupFriendProfile* profile = Show(QmUIWindowPopupFriendProfile::Get());
  ASSERT_TRUE(profile && profile->IsShowWindow());
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  // The same window object that closed itself above is shown again. Only the connection flag has
  // changed in between.
  Show(w);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(Queued(kInfo)) << "fetched anew on each opening";
  EXPECT_FALSE(profile->IsShowWindow()) << "the friend profile gives way";
}

TEST_F(ChannelWindowsTest, TheListLeavesOutThePlayerAndBlockedPlayersWhileTheCountCountsAll) {
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  QmUIWindowChannelInfo* w = Show(QmUIWindowChannelInfo::Get());
  ASSERT_NE(w, nullptr);
  GetChannelInfo2Res res;
  res.channelId = 7;
  res.maxChannelMemberSize = 50;
  // Three players, one of them the user. The first pass gives two rows, a and b; once b is
  // blocked, the same reply gives only a, while the count stays 3.
  res.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{Player("me"), Player("a"), Player("b")};
  w->SetChannelInfo_New(res);
  EXPECT_EQ(w->m_ItemDatas.size(), 2u);
  CDFriend::Get()->BlockOrvikPlayerIds = {"b"};
  // The same reply is applied twice without closing the window, so the rows must be rebuilt each
  // time. Appending would give three rows instead of one.
  w->SetChannelInfo_New(res);
  CDChannelInfo* info = CDChannelInfo::Get();
  EXPECT_EQ(info->ChannelID(), 7);
  EXPECT_EQ(info->PlayerCount(), 3) << "every player of the reply";
  EXPECT_EQ(info->PlayerMaxCount(), 50);
  ASSERT_EQ(w->m_ItemDatas.size(), 1u);
  auto* row = dynamic_cast<QmUILayoutFriendVisitSlot::FriendSlotData*>(w->m_ItemDatas.front().get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Channelplayerinfo.playerId, "a");
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  h.Step(3);
  EXPECT_TRUE(w->m_ItemDatas.empty());
}

// The header says what its numbers are, "Channel 7" and "Players 100 / 100", and a count of
// three digits stays clear of its limit.
TEST_F(ChannelWindowsTest, TheHeaderCaptionsTheChannelAndItsPlayersAgainstTheLimit) {
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  QmUIWindowChannelInfo* w = Show(QmUIWindowChannelInfo::Get());
  ASSERT_TRUE(w && w->IsShowWindow());
  GetChannelInfo2Res res;
  res.channelId = 7;
  res.maxChannelMemberSize = 100;
  res.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{};
  // One hundred players against a limit of 100 make the count three digits wide, the case where it
  // could run into the limit beside it.
  for (int i = 0; i < 100; ++i) res.playerInfos->push_back(Player("p" + std::to_string(i)));
  w->SetChannelInfo_New(res);
  h.Step(2);
  // Gives null for a missing object as well as for one without a label, so a renamed template node
  // fails the assertion below instead of crashing.
  const auto label = [&](const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(std::string("Bg/") + path);
    return go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
  };
  ASSERT_TRUE(label("Channel") && label("Count") && label("Max"));
  EXPECT_EQ(label("Channel")->text(), "Channel 7");
  EXPECT_EQ(label("Count")->text(), "Players 100");
  EXPECT_EQ(label("Max")->text(), "/ 100");
  EXPECT_TRUE(ReadInOrder({label("Channel"), label("Count"), label("Max")}));
}

// A rectangle on the virtual screen.
struct Box {
  float left, bottom, right, top;
  // The comparisons are strict, so boxes that only share an edge do not overlap: a clip ending at
  // y = 100 is clear of a button whose top is at 100. The vertical axis points up, so bottom is
  // the smaller number.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
// Lets the failure message of the overlap check print both boxes' edges.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}
// Where an object of the window is on the virtual screen.
rt::Vector3 PointOf(QmUIWindow& w, rt::GameObject* go) {
  // Adds up local positions from the object through the window itself, stopping before the
  // window's parent. An object at (10, -20) in a Bg at (0, 5) in a window at the origin gives (10,
  // -15). Scale and rotation are not taken into account, so the result holds only where the
  // objects on the way have neither. A null object gives the origin.
  rt::Vector3 p{};
  for (rt::Transform* t = go ? go->GetTransform() : nullptr; t && t != w.GetTransform()->Parent(); t = t->Parent())
    p = p + t->LocalPosition();
  return p;
}

// With more rows than the list shows and the list scrolled, the rows stay inside a clip that
// ends above the buttons, so a tap anywhere on the change button opens the channel change.
TEST_F(ChannelWindowsTest, TheListEndsAboveTheButtonsSoTheChangeButtonTakesItsTaps) {
  QmSquareMgr::Get()->IsChatServerConnecting = true;
  QmUIWindowChannelInfo* w = Show(QmUIWindowChannelInfo::Get());
  ASSERT_TRUE(w && w->IsShowWindow() && w->m_SlotLayout);
  GetChannelInfo2Res res;
  res.channelId = 7;
  res.maxChannelMemberSize = 50;
  res.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{Player("me")};
  // With the user there are 13 players in the reply, but only 12 rows, as the user is left out.
  for (int i = 0; i < 12; ++i) res.playerInfos->push_back(Player("p" + std::to_string(i)));
  w->SetChannelInfo_New(res);
  h.Step(2);
  ASSERT_EQ(w->m_ItemDatas.size(), 12u);

  rt::GameObject* list = w->GetGameObject()->FindChild("Bg/ListPanel");
  ASSERT_NE(list, nullptr);
  const rt::Vector3 c = PointOf(*w, list);
  const rt::Vector4 r = list->GetComponent<rt::ui::UIPanel>()->finalClipRegion();
  // The region holds its centre in x and y and its full size in z and w, relative to the panel.
  // For a panel at y = 0, a centre of -20 and a height of 300 give edges at -170 and 130.
  const Box clip{c.x + r.x - r.z * 0.5f, c.y + r.y - r.w * 0.5f, c.x + r.x + r.z * 0.5f, c.y + r.y + r.w * 0.5f};
  std::optional<Box> change;
  int buttons = 0;
  rt::Transform* bg = w->GetGameObject()->FindChild("Bg")->GetTransform();
  for (int i = 0; i < bg->ChildCount(); ++i) {
    rt::GameObject* go = bg->GetChild(i)->GetGameObject();
    rt::BoxCollider* collider = go->GetComponent<rt::BoxCollider>();
    // Only direct children of Bg that have both a button and a collider are compared, since the
    // collider is what takes a tap.
    if (!go->GetComponent<rt::ui::UIButton>() || !collider) continue;
    ++buttons;
    const rt::Vector3 p = PointOf(*w, go), size = collider->Size();
    // The box is centred on the object's own position, and the collider's size is used as it is.
    const Box box{p.x - size.x * 0.5f, p.y - size.y * 0.5f, p.x + size.x * 0.5f, p.y + size.y * 0.5f};
    EXPECT_FALSE(clip.Overlaps(box)) << go->Name() << " " << box << " under the list's clip " << clip;
    if (go->Name() == "Btn_ChangeChannel") change = box;
  }
  // Without this count the loop could match nothing, for instance after a change in the template's
  // layout, and pass without comparing a single button.
  EXPECT_EQ(buttons, 3);
  ASSERT_TRUE(change);

  QmUILayoutScrollView* sv = w->m_SlotLayout.Get();
  ASSERT_GT(sv->mMaxPosition().y, 0) << "the rows overflow the list";
  // Halfway down, rows extend past the clip at both ends. That is when a row hidden below the edge
  // could take a tap meant for a button.
  sv->SetShowPosition({0, sv->mMaxPosition().y * 0.5f}, {}, true, true);
  h.Step(2);
  QmUIWindowChannelChange* changeWindow = QmUIWindowChannelChange::Get();
  ASSERT_NE(changeWindow, nullptr);
  // Moves the corner taps 4 units inwards, so they land inside the button and not on its very
  // edge.
  const float inset = 4;
  const struct {
    const char* where;
    float x, y;
  } taps[] = {{"centre", (change->left + change->right) / 2, (change->bottom + change->top) / 2},
              {"top left", change->left + inset, change->top - inset},
              {"top right", change->right - inset, change->top - inset},
              {"bottom right", change->right - inset, change->bottom + inset}};
  // Each tap has to start with the change window closed, or the window left open by the previous
  // tap would satisfy the check. The information window must survive every round, because the next
  // tap goes to its button.
  for (const auto& t : taps) {
    Tap(t.x, t.y);
    RunBatches();
    EXPECT_TRUE(changeWindow->IsShowWindow()) << "a tap at the change button's " << t.where << " missed it";
    QmUIWindow::ForceCloseWindow(changeWindow);
    RunBatches();
    h.Step(3);
    ASSERT_TRUE(w->IsShowWindow());
  }
}

TEST_F(ChannelWindowsTest, TheEmotionPickerSitsOnTheChatPanelsEmotionPoint) {
  QmUIWindowSquareChat* chat = Show(QmUIWindowSquareChat::Get());
  ASSERT_TRUE(chat && chat->Emoji);
  QmUIWindowSquareChatEmoji* emoji = Show(QmUIWindowSquareChatEmoji::Get());
  ASSERT_TRUE(emoji && emoji->EmojiList && emoji->EmojiBg);
  // Corner 0 is the bottom left one, so this is the height of the widget's lower edge in world
  // space.
  auto bottomY = [](rt::ui::UIWidget* w) { return w->worldCorners()[0].y; };
  const float pointY = chat->Emoji->GetTransform()->Position().y;
  // The list and its background are checked separately, since each has to rest on the point. The
  // small tolerance allows for rounding in the world positions.
  EXPECT_NEAR(bottomY(emoji->EmojiList.Get()), pointY, 0.01f);
  EXPECT_NEAR(bottomY(emoji->EmojiBg.Get()), pointY, 0.01f);
  // The point moves with the panel's size; the picker follows on the reset.
  rt::Vector3 p = chat->Emoji->GetTransform()->LocalPosition();
  chat->Emoji->GetTransform()->SetLocalPosition({p.x, p.y + 100, p.z});
  emoji->ResetLoc();
  EXPECT_NEAR(bottomY(emoji->EmojiList.Get()), chat->Emoji->GetTransform()->Position().y, 0.01f);
  // Proves that the point really rose in world space. Otherwise the check above would also pass
  // with a picker that never moved.
  EXPECT_GT(chat->Emoji->GetTransform()->Position().y, pointY);
}

}  // namespace
}  // namespace social_windows_test
