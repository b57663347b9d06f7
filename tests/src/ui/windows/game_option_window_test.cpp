// The settings window under its mode: switches tapped, their effects, the gift policy, the
// texture question declined, and the options saved to the options file.

#include "../../framework_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "foundation/sound/qm_bgm_play.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/option/cd_game_option.h"
#include "integration/qm_game_flow_port.h"
#include "network/qm_network.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "ui_base/framework/notice/qm_ui_common_notify.h"
#include "temp_dir.h"

namespace framework_test {
namespace {

using ALLOW_GIFT = CDGameOption::ALLOW_GIFT;

// Points the option store at a temporary directory and replaces the platform, profile, texture and
// game flow seams with recorders. The recorders write into calls and gifts, so each test can see
// which effects a tap had and in what order.
class GameOptionWindowTest : public FrameworkTest {
 protected:
  GameOptionWindowTest() {
    // Kept so the destructor can put the process-wide data path back.
    previous = rt::Application::DataPath();
    rt::Application::SetDataPath(dir.File("data"));
    // Reset after the path has changed, so that options held from an earlier test are dropped and
    // the next load looks in the temporary directory.
    QmLocalOptionStore::ResetForTests();
    GameFlowSeam().Install(std::make_shared<QmRecordingGameFlow>());
    GameOptionPlatformSeam().Install(std::make_shared<Platform>(*this));
    GameOptionProfileSeam().Install(std::make_shared<Profile>(*this));
    SwitchHighTextureSeam().Install(QmSwitchHighTexture([this] { calls.push_back("SwitchHighTexture"); }));
    UseOptionTexts();
  }
  // The push subscription and the present-allow type as the fixture records them.
  struct Platform final : IQmGameOptionPlatform {
    explicit Platform(GameOptionWindowTest& t) : t(t) {}
    GameOptionWindowTest& t;
    void ShowNoticeView() override {}
    void ShowCouponPopup() override {}
    void ShowCSView() override {}
    void SetPushAlarm(bool, bool) override {}
    // Recorded in the same list as the texture switch, so an empty list means that neither effect
    // happened.
    void SetSubscribeState(bool on) override { t.calls.push_back(on ? "Subscribe" : "Unsubscribe"); }
  };
  struct Profile final : IQmGameOptionProfile {
    explicit Profile(GameOptionWindowTest& t) : t(t) {}
    GameOptionWindowTest& t;
    void ReloadProfileImage() override {}
    // Keeps every value sent, which shows a policy sent twice as well as one not sent at all.
    void EditAllowGift(int32_t type) override { t.gifts.push_back(type); }
  };
  ~GameOptionWindowTest() override {
    // The recorders hold a reference to this fixture, so the seams have to let go of them before
    // it is gone.
    GameOptionPlatformSeam().Reset();
    GameOptionProfileSeam().Reset();
    SwitchHighTextureSeam().Reset();
    QmUIGlobalWindowMgr::Reset();
    QmLocalOptionStore::ResetForTests();
    // A fresh recorder takes the place of the used one, so its status log does not reach the next
    // test.
    GameFlowSeam().Install(std::make_shared<QmRecordingGameFlow>());
    rt::Application::SetDataPath(previous);
  }
  // Builds a text image holding only the two texture questions. The high texture switch starts on,
  // so the first tap asks row 7231, "Switch to lighter textures?".
  void UseOptionTexts() {
    std::vector<std::string> sql = {
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, "
        "Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES "
        "(7230, 3, 0, 0, 'k', 'e', 'Download high-quality textures?', '', '', ''),"
        "(7231, 3, 0, 0, 'k', 'e', 'Switch to lighter textures?', '', '', '');",
    };
    gamedata_test::UseTextImage(sql);
  }
  // Registers a mode with the settings window alone, begins it and steps 30 frames before checking
  // that it is shown, so that taps meet a settled window. It can be called again after the mode
  // has ended; options changed earlier stay in the store.
  QmUIWindowGameOption* Open() {
    UseModes({Mode(eQmUIMode::Setting_main, {eQmWindowType::Setting_main})});
    QmUIWindowGameOption* w = QmUIMode::WindowGameOption();
    EXPECT_NE(w, nullptr);
    QmUIMode::Begin(eQmUIMode::Setting_main, 0);
    RunBatches();
    h.Step(30);
    EXPECT_TRUE(Shown(eQmWindowType::Setting_main));
    return w;
  }
  // A missing child fails the test, but the assertion leaves only this helper, so the caller
  // carries on with its next line.
  void TapChild(QmUIWindow* w, const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    ASSERT_NE(go, nullptr) << path;
    // The tap is given in the window's own space, so the child's world position is converted
    // first; this also holds for children nested under "Switches" or "Account".
    const rt::Vector3 p = w->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
  static CDGameOption& Option() { return QmLocalOptionStore::Get().GameOption(); }
  // A playing effect of the sound manager (a copy from its pool).
  static rt::AudioSource* PlayingEffect() {
    rt::GameObject* go = rt::GameObject::Create("Click");
    // The source is only a template and stays inactive; what plays is the copy returned by the
    // sound manager.
    go->SetActive(false);
    auto* source = go->AddComponent<rt::AudioSource>();
    source->SetClip(std::make_shared<rt::AudioClip>("Click", 100));
    // A looping clip cannot run out by itself, so when it is found stopped, the switch stopped it.
    source->SetLoop(true);
    QmSoundMgr* sounds = QmSoundMgr::Get();
    // Null when there is no sound manager; the caller asserts on the result before using it.
    return sounds ? sounds->Play(source) : nullptr;
  }
  // The scene's music, playing.
  static QmBGMPlay* PlayingMusic() {
    rt::GameObject* track = rt::GameObject::Create("Music.track");
    track->SetActive(false);
    auto* candidate = track->AddComponent<rt::AudioSource>();
    candidate->SetClip(std::make_shared<rt::AudioClip>("Music", 100));
    rt::GameObject* go = rt::GameObject::Create("Music");
    // Held inactive until the track list and the awake flag are set, so the player does not become
    // active half filled.
    go->SetActive(false);
    auto* player = go->AddComponent<QmBGMPlay>();
    player->AudioSourceList = {candidate};
    // With this off, the music starts from the explicit Play() below and from nothing else.
    player->IsPlayOnAwake = false;
    go->SetActive(true);
    player->Play();
    return player;
  }

  // Declared first and so destroyed last, after the destructor body has moved the data path away
  // from this directory.
  testing_support::TempDir dir;
  std::string previous;
  std::vector<std::string> calls;
  std::vector<int32_t> gifts;
};

TEST_F(GameOptionWindowTest, SwitchesTappedChangeTheOptionsAndSaveWritesThem) {
  rt::Application::SetPlaying(true);
  // A Ref rather than a raw pointer, because the stopped copy may be gone by the time it is
  // checked; the check below tests the Ref before asking whether it plays.
  rt::Ref<rt::AudioSource> effect = PlayingEffect();
  ASSERT_TRUE(effect);
  ASSERT_TRUE(effect->IsPlaying());
  // Switched off before the window opens, so it is the filling of the window, not a tap, that has
  // to stop the effect.
  Option().SetSound_FX_ON(false);
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // Filling: switched-off sound stops the playing effects at once.
  EXPECT_FALSE(effect && effect->IsPlaying()) << "the effect switch stops the playing effects";
  // Stopping is not enough: the copy must also have gone back to its pool.
  EXPECT_EQ(QmSoundMgr::Get()->Pool->SpawnedCount(), 0);
  EXPECT_FALSE(w->Toggle_Sound_FX->value());
  EXPECT_TRUE(w->Toggle_Sound_BGM->value());
  // Opening the window may have recorded effects of its own; the check after the music tap needs
  // an empty list to start from.
  calls.clear();

  QmBGMPlay* music = PlayingMusic();
  ASSERT_TRUE(music->currentSource && music->currentSource->IsPlaying());
  TapChild(w, "Switches/Toggle_Sound_BGM");
  EXPECT_FALSE(Option().Sound_BGM_ON());
  EXPECT_FALSE(music->currentSource->IsPlaying()) << "the music switch stops the music";
  // The source is already silent while the player still reports Stopping, so code waiting for
  // silence should not go by the status alone.
  EXPECT_EQ(music->CurrentStatus(), QmBGMPlay::eStatus::Stopping);
  EXPECT_TRUE(calls.empty());
  TapChild(w, "Switches/Toggle_Push");
  EXPECT_FALSE(Option().Push_Alarm_ON());
  EXPECT_EQ(calls.back(), "Unsubscribe");
  TapChild(w, "Switches/Toggle_Sound_FX");
  // This option was set to off at the start, so a single tap turns it on, while the music and push
  // switches go from on to off.
  EXPECT_TRUE(Option().Sound_FX_ON());
  TapChild(w, "Switches/Gift_Friend");
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_Friend);
  TapChild(w, "Account/Btn_Save");

  // Drops the options in memory, so the values checked below can only come from the saved file.
  QmLocalOptionStore::ResetForTests();
  ASSERT_TRUE(QmLocalOptionStore::Get().LoadOption());
  EXPECT_FALSE(Option().Sound_BGM_ON());
  EXPECT_FALSE(Option().Push_Alarm_ON());
  EXPECT_TRUE(Option().Sound_FX_ON());
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_Friend);
}

// Each switch's caption shows whole, on one line and at the size of the others, left of its
// switch ("High-quality textures" was once shrunk to fit a label narrower than itself).
TEST_F(GameOptionWindowTest, EverySwitchCaptionShowsWholeAtItsOwnSizeBesideItsSwitch) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  rt::Transform* switches = w->GetTransform()->Find("Switches");
  ASSERT_NE(switches, nullptr);
  // Counted and compared at the end, so that renamed or missing captions cannot let the loop pass
  // without checking anything.
  int captions = 0;
  for (int i = 0; i < switches->ChildCount(); ++i) {
    rt::Transform* caption = switches->GetChild(i);
    const std::string name = caption->GetGameObject()->Name();
    // True only for names that begin with the prefix, which skips the toggles and gift buttons
    // under the same parent.
    if (name.rfind("Caption_", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++captions;
    auto* label = caption->GetGameObject()->GetComponent<rt::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "not shrunk";
    EXPECT_EQ(label->fontSize(), 22);
    // The prefix "Caption_" is 8 characters long, so "Caption_Push" is paired with "Toggle_Push".
    // A caption and its switch must keep the same ending.
    rt::Transform* toggle = switches->Find("Toggle_" + name.substr(8));
    ASSERT_NE(toggle, nullptr);
    // Uses the printed text rather than the label's box, and takes both positions as centres in
    // the same parent. A caption at x -100 that prints 120 wide ends at -40, and its switch has to
    // begin to the right of that.
    const float right = caption->LocalPosition().x + label->printedSize().x / 2;
    const float toggleLeft =
        toggle->LocalPosition().x - toggle->GetGameObject()->GetComponent<rt::ui::UIWidget>()->width() / 2.0f;
    EXPECT_LT(right, toggleLeft);
  }
  EXPECT_EQ(captions, 9);
}

// The notice a switch raises stands clear of every row of the window: it once lay over the
// first row, half hiding its switch and "High performance".
TEST_F(GameOptionWindowTest, ASwitchsNoticeCoversNoRowOfTheWindow) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // The window and the notice are seen by different cameras, so their positions can be compared
  // only after both are converted to screen points.
  rt::Camera* hud = Mgr()->HudCamera.Get();
  rt::Camera* common = Common()->MyCamera();
  ASSERT_TRUE(hud && common);
  struct Box {
    float x0, y0, x1, y1;
  };
  // A widget's rectangle on the screen; a label's is the text it prints.
  auto onScreen = [](rt::Camera* camera, rt::ui::UIWidget* widget) {
    // Corners 0 and 2 are diagonal opposites, which is enough to describe an upright rectangle.
    auto c = widget->worldCorners();
    if (auto* label = dynamic_cast<rt::ui::UILabel*>(widget)) {
      const rt::Vector3 mid = (c[0] + c[2]) * 0.5f;
      // World units per unit of label width. A label 200 wide that spans 2 world units has a scale
      // of 0.01, so text printed 120 by 20 reaches 0.6 and 0.1 from the middle.
      const float scale = (c[2].x - c[0].x) / static_cast<float>(label->width());
      const rt::Vector2 half = label->printedSize() * (0.5f * scale);
      c[0] = {mid.x - half.x, mid.y - half.y, mid.z};
      c[2] = {mid.x + half.x, mid.y + half.y, mid.z};
    }
    const rt::Vector3 low = camera->WorldToScreenPoint(c[0]), high = camera->WorldToScreenPoint(c[2]);
    return Box{low.x, low.y, high.x, high.y};
  };
  for (const char* toggle : {"Switches/Toggle_Sound_FX", "Switches/Toggle_Field_Icon"}) {
    SCOPED_TRACE(toggle);
    TapChild(w, toggle);
    h.Step(10);
    // The cast gives null if the global notice is missing or of another type, and the assertion
    // stops the test there.
    auto* notice = dynamic_cast<QmUIWindowCommonNotify*>(Common()->m_Global_Notify_Window_Prefab.mWindow.Get());
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->IsShowWindow()) << "the switch raised its notice";
    const Box board = onScreen(common, notice->GetGameObject()->FindChild("Board")->GetComponent<rt::ui::UIWidget>());
    int rows = 0;
    for (const char* part : {"Switches", "GiftCaption", "Btn_GiftHistory", "Account"})
      for (rt::ui::UIWidget* widget : w->GetGameObject()->FindChild(part)->GetComponentsInChildren<rt::ui::UIWidget>()) {
        const Box b = onScreen(hud, widget);
        ++rows;
        // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so a
        // widget that ends at 200 beside a board that starts at 200 is clear of it.
        EXPECT_FALSE(b.x0 < board.x1 && board.x0 < b.x1 && b.y0 < board.y1 && board.y0 < b.y1)
            << widget->GetGameObject()->Name() << " under the notice";
      }
    // Counts widgets, not rows, and guards against an almost empty window passing because there
    // was nothing to cover.
    EXPECT_GT(rows, 30);
  }
}

TEST_F(GameOptionWindowTest, TheGiftPolicyIsSentOnceOnCloseAndAnUnknownToggleKeepsIt) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // The starting policy matters: going to Allow_All and back to Deny leaves no difference to send
  // when the window closes.
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Deny);
  // There and back before closing: nothing to send.
  TapChild(w, "Switches/Gift_All");
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_All);
  TapChild(w, "Switches/Gift_Deny");
  rt::GameObject* stray = rt::GameObject::Create("Gift_Everybody");
  // The policy is chosen by the object's name, so an object called "Gift_Everybody" matches none
  // and leaves Deny in place.
  w->SetAllowGift(stray);
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Deny) << "an unknown policy name keeps the policy";
  rt::GameObject::DestroyImmediate(stray);
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  // The closing runs in the batches, so the sent values are read only after them.
  RunBatches();
  EXPECT_TRUE(gifts.empty());
  // Friends only, then closed: sent as 1; Deny goes as -1.
  w = Open();
  TapChild(w, "Switches/Gift_Friend");
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  RunBatches();
  // The window now opens with Allow_Friend in force, so Deny, which was no change in the first
  // round, is one here.
  w = Open();
  TapChild(w, "Switches/Gift_Deny");
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  RunBatches();
  EXPECT_EQ(gifts, (std::vector<int32_t>{1, -1}));
}

TEST_F(GameOptionWindowTest, DecliningTheTextureQuestionPutsTheSwitchBackAndAcceptingRestarts) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // The stored quality starts high, so this tap moves the switch to off and raises the question
  // for lighter textures.
  TapChild(w, "Switches/Toggle_HighTexture");
  ASSERT_EQ(Common()->GetMsgBox().size(), 1u);
  EXPECT_EQ(Common()->GetMsgBox()[0]->MessageText(), "Switch to lighter textures?");
  Common()->GetMsgBox()[0]->OnButtonCancel();
  h.Step(30);
  EXPECT_TRUE(w->Toggle_HighTexture->value()) << "back in its old position";
  EXPECT_TRUE(Option().Set_High_Texture());
  // Putting the switch back changes its value again, and that change must not be taken for another
  // tap.
  EXPECT_TRUE(Common()->GetMsgBox().empty()) << "no second question";
  EXPECT_TRUE(RecordingGameFlow()->statusLog.empty());
  // The list may be empty, and back() must not be called on an empty vector; otherwise only the
  // last recorded effect matters here.
  EXPECT_TRUE(calls.empty() || calls.back() != "SwitchHighTexture");

  TapChild(w, "Switches/Toggle_HighTexture");
  ASSERT_EQ(Common()->GetMsgBox().size(), 1u);
  Common()->GetMsgBox()[0]->OnButtonOk();
  h.Step(2);
  EXPECT_FALSE(Option().Set_High_Texture());
  EXPECT_EQ(calls.back(), "SwitchHighTexture");
  // Compares the whole log, so a second restart or any other status would fail as well.
  EXPECT_EQ(RecordingGameFlow()->statusLog, std::vector<eQmGameStatus>{eQmGameStatus::ReLogin});
}

TEST_F(GameOptionWindowTest, ATextureQuestionThatCannotBeAskedPutsTheSwitchBack) {
  // Texts without the question's row: no box opens.
  QmSqliteDBMgr::Instance()->Clear();
  // The table exists but has no rows, so the question's text is looked up and not found.
  auto image = QmBuildImage({DBC_CreateTableSql(DBC_MessageBox::TableInfo())});
  ASSERT_TRUE(image.bytes) << image.error;
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(*image.bytes)));
  // The constructor installed the texts with both questions; rows cached from that image have to
  // go, or the question could still be found.
  DBC_MessageBox::Clear();
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  TapChild(w, "Switches/Toggle_HighTexture");
  EXPECT_TRUE(Common()->GetMsgBox().empty());
  EXPECT_TRUE(w->Toggle_HighTexture->value()) << "the switch shows the stored quality";
  EXPECT_TRUE(Option().Set_High_Texture());
}

TEST_F(GameOptionWindowTest, NightPushChangesAreIgnoredWhileFillingAndAppliedInEitherNetworkKind) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // The network kind is shared by the whole process, so it is kept here and restored after the
  // loop.
  const eQmNetworkKind kind = QmNetwork::Kind;
  for (eQmNetworkKind k : {eQmNetworkKind::Client, eQmNetworkKind::Orvik}) {
    QmNetwork::Kind = k;
    // Compared with the value just before the tap, since the first round leaves the option flipped
    // for the second.
    const bool before = Option().Push_Night_ON();
    TapChild(w, "Switches/Toggle_Push_Night");
    h.Step(1);
    EXPECT_EQ(Option().Push_Night_ON(), !before) << static_cast<int>(k);
  }
  QmNetwork::Kind = kind;
  // Changes are ignored while this flag is on, so it must be off once the window has been filled.
  EXPECT_FALSE(w->IsInitMode());
}

}  // namespace
}  // namespace framework_test
