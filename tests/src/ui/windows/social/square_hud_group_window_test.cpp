// The plaza's HUD group from its template, shown by the plaza's mode: the timeline button, the
// way home and the move question with its level and guild gates.

#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "social/qm_square_mgr.h"
#include "../social_windows_fixture.h"
#include "field/placement/object_manager.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui/windows/social/qm_ui_window_square_hud_group_rt.h"

namespace social_windows_test {
namespace {

using Quenmar::GameData::Ref_MessageBox;
constexpr const char* kLeave = "QmRequest._ChannelLeaveReq_New";
constexpr const char* kEnterLounge = "QmRequest._RequestEnterGuildLounge";
// The table pairs this state with guild members and 0 with players who have no guild.
constexpr int32_t kJoined = 2;

// Fixture that puts the player in a connected plaza channel. Most of what it sets is shared by the
// whole process (client data, menu, network, square manager), so the constructor sets it anew. The
// tests then run Open, TapButton and a look at the boxes, the queue or the mode.
class SquareHudGroupTest : public SocialWindowsTest {
 protected:
  SquareHudGroupTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    CDMainMenu::ResetForTests();
    QmNetwork::Get()->SetUserID("me");
    // The move table ends with this flag false, so setting it here gives each test a connected
    // start.
    QmSquareMgr::Get()->IsChatServerConnecting = true;
    QmSquareMgr::Get()->m_CurChannelID = 7;
    scene_ = rt::GameObject::Create("Scene");
    scene_->AddComponent<ObjectManager>()->SetCurFieldType(FieldType::Square);
  }
  // The windows are reset while the client data is still current, and only then is that data
  // dropped.
  ~SquareHudGroupTest() override {
    QmUIGlobalWindowMgr::Reset();
    CDMainMenu::ResetForTests();
    ClientData::SetCurrent(nullptr);
  }
  // Usable only between the constructor and the destructor, while a client data object is current.
  CDUser& User() { return *ClientData::MyUser(); }

  // Returns null after a recorded failure if the window can't be built. EXPECT doesn't stop a
  // test, so callers assert on the result before using it.
  QmUIWindowSquarehudGroupRT* Open() {
    QmUIWindowSquarehudGroupRT* w = QmUIMode::WindowSquarehudGroupRT();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIMode::Begin(eQmUIMode::Square, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    EXPECT_TRUE(w->IsShowWindow()) << "the plaza's mode shows the group";
    // Whatever opening the plaza queued is dropped, so later checks see only what the taps caused.
    ClearQueue();
    return w;
  }
  // Taps at the child's local position, without adding its parents' offsets. The ASSERT leaves
  // only this helper, so the calling test runs on after a failed lookup.
  void TapButton(QmUIWindowSquarehudGroupRT& w, const char* name) {
    rt::GameObject* go = w.GetGameObject()->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    const rt::Vector3 p = go->GetTransform()->LocalPosition();
    Tap(p.x, p.y);
    h.Step(2);
  }
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }

  rt::GameObject* scene_ = nullptr;
};

TEST_F(SquareHudGroupTest, TheTimelineButtonEntersTheTimelineAndHomeLeavesTheChannel) {
  QmUIWindowSquarehudGroupRT* w = Open();
  ASSERT_NE(w, nullptr);
  TapButton(*w, "Btn_Home");
  EXPECT_TRUE(Queued(kLeave));
  EXPECT_TRUE(presenter->boxes.empty());
  // Without this, the leave queued by Home would still be there and fail the last check.
  ClearQueue();
  TapButton(*w, "Btn_Timeline");
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::TimeLine);
  EXPECT_FALSE(Queued(kLeave));
}

// The move question's answers, by the player's level and guild; the lounge entry is watched
// without a chat connection, where the leave goes straight to the guild square's request.
TEST_F(SquareHudGroupTest, TheMoveQuestionGoesHomeOrToTheGuildSquareOnlyForGuildMembersFromLevelTen) {
  // One answer to the question. The boxes are listed in order and begin with the question itself,
  // since the presenter keeps closed boxes in its list.
  struct Case {
    const char* name;
    QmMsgBoxAnswer answer;
    int32_t level;
    int32_t guildState;
    bool connected;
    std::vector<int32_t> boxes;  // after the question
    const char* queued;          // nullptr: nothing
  };
  const int32_t ask = static_cast<int32_t>(Ref_MessageBox::Select_Move_Space3);
  const int32_t denied = static_cast<int32_t>(Ref_MessageBox::Guild_Permission_Denied);
  const int32_t noGuild = static_cast<int32_t>(Ref_MessageBox::Dont_Have_Guild);
  // Levels 9 and 10 sit on either side of the gate: a member at 9 gets the question, then the
  // denial, while at 10 only the guild state decides. Home at level 3 without a guild shows that
  // No passes neither gate.
  const Case cases[] = {
      {"home", QmMsgBoxAnswer::No, 3, 0, true, {ask}, kLeave},
      {"stay", QmMsgBoxAnswer::Cancel, 12, kJoined, true, {ask}, nullptr},
      {"level nine in a guild", QmMsgBoxAnswer::OkYes, 9, kJoined, false, {ask, denied}, nullptr},
      {"level ten without a guild", QmMsgBoxAnswer::OkYes, 10, 0, false, {ask, noGuild}, nullptr},
      {"level ten in a guild", QmMsgBoxAnswer::OkYes, 10, kJoined, false, {ask}, kEnterLounge},
  };
  QmUIWindowSquarehudGroupRT* w = Open();
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one window, so boxes and requests of the previous case must go first.
    presenter->boxes.clear();
    ClearQueue();
    User().LevelInfo->SetUserLevel(c.level);
    User().Profile->SetGuildState(c.guildState);
    QmSquareMgr::Get()->IsChatServerConnecting = c.connected;
    TapButton(*w, "Btn_Move");
    // An assert, because back() on an empty list would be undefined.
    ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{ask});
    presenter->boxes.back()->Close(c.answer);
    h.Step(2);
    EXPECT_EQ(presenter->Ids(), c.boxes);
    // This compares pointers, which works because the table holds these same constants. For a null
    // entry both comparisons are false, so neither request may be queued.
    EXPECT_EQ(Queued(kLeave), c.queued == kLeave);
    EXPECT_EQ(Queued(kEnterLounge), c.queued == kEnterLounge);
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Square) << "no answer here changes the mode";
  }
}

// Without a guild the refusal offers the guild list; declining it stays in the plaza.
TEST_F(SquareHudGroupTest, TheNoGuildRefusalOpensTheGuildListOnlyWhenAccepted) {
  QmUIWindowSquarehudGroupRT* w = Open();
  ASSERT_NE(w, nullptr);
  // Level 15 clears the level gate, so the missing guild is what refuses the move.
  User().LevelInfo->SetUserLevel(15);
  User().Profile->SetGuildState(0);
  // No comes first because accepting leaves the plaza mode, and the second round needs its move
  // button.
  for (QmMsgBoxAnswer second : {QmMsgBoxAnswer::No, QmMsgBoxAnswer::OkYes}) {
    presenter->boxes.clear();
    TapButton(*w, "Btn_Move");
    ASSERT_EQ(presenter->boxes.size(), 1u);
    presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
    ASSERT_EQ(presenter->Ids(), (std::vector<int32_t>{static_cast<int32_t>(Ref_MessageBox::Select_Move_Space3),
                                                      static_cast<int32_t>(Ref_MessageBox::Dont_Have_Guild)}));
    // The newest box is now the refusal, not the question.
    presenter->boxes.back()->Close(second);
    RunBatches();
    h.Step(2);
    const bool accepted = second == QmMsgBoxAnswer::OkYes;
    EXPECT_EQ(QmUIMode::Current(), accepted ? eQmUIMode::Guild_Unentered : eQmUIMode::Square);
  }
  // The queue isn't cleared between rounds, so this covers both answers.
  EXPECT_FALSE(Queued(kLeave));
}

// The group beside the plaza chat; the move button's badge follows the menu's guild news.
TEST_F(SquareHudGroupTest, APictureOfThePlazaHud) {
  // Set before the window opens, so the badge is already due when the group first shows.
  CDMainMenu::Get()->SetIsNewGuild(true);
  QmUIWindowSquarehudGroupRT* w = Open();
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  if (QmUIWindowSquareChat* chat = QmUIWindowSquareChat::Get()) windows_test::Paint(chat->GetGameObject());
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 550, -70), 0.75f, 0.55f, 0.3f, 14)) << "the move button";
  // Sampled 56 units from the move button's point on both axes, where the badge's colour shows
  // instead of the button's.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 606, -14), 1.0f, 0.25f, 0.2f, 14)) << "the guild news badge";
  windows_test::KeepPicture("QM_PLAZA_HUD_PNG");
}

}  // namespace
}  // namespace social_windows_test
