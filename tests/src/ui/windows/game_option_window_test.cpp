// The settings window under its mode: switches tapped, their effects, the gift policy, the
// texture question declined, and the options saved to the options file.

#include "../framework_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "src/context/option/cd_game_option.h"
#include "src/integration/qm_game_flow_port.h"
#include "src/network/qm_network.h"
#include "src/ui/windows/qm_ui_window_game_option.h"
#include "temp_dir.h"

namespace framework_test {
namespace {

using ALLOW_GIFT = CDGameOption::ALLOW_GIFT;

class GameOptionWindowTest : public FrameworkTest {
 protected:
  GameOptionWindowTest() {
    previous = rt::Application::DataPath();
    rt::Application::SetDataPath(dir.File("data"));
    QmLocalOptionStore::ResetForTests();
    QmGameFlowPort::Install(nullptr);
    auto& n = QmUIGameOptionNeighbours::Get();
    n = {};
    n.StopFXSounds = [this] { calls.push_back("StopFXSounds"); };
    n.StopBGM = [this] { calls.push_back("StopBGM"); };
    n.PlayBGM = [this] { calls.push_back("PlayBGM"); };
    n.SetSubscribeState = [this](bool on) { calls.push_back(on ? "Subscribe" : "Unsubscribe"); };
    n.SwitchHighTexture = [this] { calls.push_back("SwitchHighTexture"); };
    n.EditAllowGift = [this](int32_t type) { gifts.push_back(type); };
    UseOptionTexts();
  }
  ~GameOptionWindowTest() override {
    QmUIGameOptionNeighbours::Get() = {};
    QmUIGlobalWindowMgr::Reset();
    QmLocalOptionStore::ResetForTests();
    QmGameFlowPort::Install(nullptr);
    rt::Application::SetDataPath(previous);
  }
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
  void TapChild(QmUIWindow* w, const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    ASSERT_NE(go, nullptr) << path;
    const rt::Vector3 p = w->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
  static CDGameOption& Option() { return QmLocalOptionStore::Get().GameOption(); }

  testing_support::TempDir dir;
  std::string previous;
  std::vector<std::string> calls;
  std::vector<int32_t> gifts;
};

TEST_F(GameOptionWindowTest, SwitchesTappedChangeTheOptionsAndSaveWritesThem) {
  Option().SetSound_FX_ON(false);
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  // Filling: switched-off sound stops at once; the push subscription follows the stored value.
  EXPECT_GE(std::count(calls.begin(), calls.end(), "StopFXSounds"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "StopBGM"), 0) << "music stays on";
  EXPECT_FALSE(w->Toggle_Sound_FX->value());
  EXPECT_TRUE(w->Toggle_Sound_BGM->value());
  calls.clear();

  TapChild(w, "Switches/Toggle_Sound_BGM");
  EXPECT_FALSE(Option().Sound_BGM_ON());
  EXPECT_EQ(calls, std::vector<std::string>{"StopBGM"});
  TapChild(w, "Switches/Toggle_Push");
  EXPECT_FALSE(Option().Push_Alarm_ON());
  EXPECT_EQ(calls.back(), "Unsubscribe");
  TapChild(w, "Switches/Toggle_Sound_FX");
  EXPECT_TRUE(Option().Sound_FX_ON());
  TapChild(w, "Switches/Gift_Friend");
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_Friend);
  TapChild(w, "Account/Btn_Save");

  QmLocalOptionStore::ResetForTests();
  ASSERT_TRUE(QmLocalOptionStore::Get().LoadOption());
  EXPECT_FALSE(Option().Sound_BGM_ON());
  EXPECT_FALSE(Option().Push_Alarm_ON());
  EXPECT_TRUE(Option().Sound_FX_ON());
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_Friend);
}

TEST_F(GameOptionWindowTest, TheGiftPolicyIsSentOnceOnCloseAndAnUnknownToggleKeepsIt) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Deny);
  // There and back before closing: nothing to send.
  TapChild(w, "Switches/Gift_All");
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Allow_All);
  TapChild(w, "Switches/Gift_Deny");
  rt::GameObject* stray = rt::GameObject::Create("Gift_Everybody");
  w->SetAllowGift(stray);
  EXPECT_EQ(Option().Allow_Gift(), ALLOW_GIFT::Deny) << "an unknown policy name keeps the policy";
  rt::GameObject::DestroyImmediate(stray);
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  RunBatches();
  EXPECT_TRUE(gifts.empty());
  // Friends only, then closed: sent as 1; Deny goes as -1.
  w = Open();
  TapChild(w, "Switches/Gift_Friend");
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  RunBatches();
  w = Open();
  TapChild(w, "Switches/Gift_Deny");
  QmUIMode::End(eQmUIMode::Setting_main, 0);
  RunBatches();
  EXPECT_EQ(gifts, (std::vector<int32_t>{1, -1}));
}

TEST_F(GameOptionWindowTest, DecliningTheTextureQuestionPutsTheSwitchBackAndAcceptingRestarts) {
  QmUIWindowGameOption* w = Open();
  ASSERT_NE(w, nullptr);
  TapChild(w, "Switches/Toggle_HighTexture");
  ASSERT_EQ(Common()->GetMsgBox().size(), 1u);
  EXPECT_EQ(Common()->GetMsgBox()[0]->MessageText(), "Switch to lighter textures?");
  Common()->GetMsgBox()[0]->OnButtonCancel();
  h.Step(30);
  EXPECT_TRUE(w->Toggle_HighTexture->value()) << "back in its old position";
  EXPECT_TRUE(Option().Set_High_Texture());
  EXPECT_TRUE(Common()->GetMsgBox().empty()) << "no second question";
  EXPECT_TRUE(QmGameFlowPort::Recording()->statusLog.empty());
  EXPECT_TRUE(calls.empty() || calls.back() != "SwitchHighTexture");

  TapChild(w, "Switches/Toggle_HighTexture");
  ASSERT_EQ(Common()->GetMsgBox().size(), 1u);
  Common()->GetMsgBox()[0]->OnButtonOk();
  h.Step(2);
  EXPECT_FALSE(Option().Set_High_Texture());
  EXPECT_EQ(calls.back(), "SwitchHighTexture");
  EXPECT_EQ(QmGameFlowPort::Recording()->statusLog, std::vector<eQmGameStatus>{eQmGameStatus::ReLogin});
}

TEST_F(GameOptionWindowTest, ATextureQuestionThatCannotBeAskedPutsTheSwitchBack) {
  // Texts without the question's row: no box opens.
  QmSqliteDBMgr::Instance()->Clear();
  auto image = QmBuildImage({DBC_CreateTableSql(DBC_MessageBox::TableInfo())});
  ASSERT_TRUE(image.bytes) << image.error;
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(*image.bytes)));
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
  const eQmNetworkKind kind = QmNetwork::Kind;
  for (eQmNetworkKind k : {eQmNetworkKind::Client, eQmNetworkKind::Orvik}) {
    QmNetwork::Kind = k;
    const bool before = Option().Push_Night_ON();
    TapChild(w, "Switches/Toggle_Push_Night");
    h.Step(1);
    EXPECT_EQ(Option().Push_Night_ON(), !before) << static_cast<int>(k);
  }
  QmNetwork::Kind = kind;
  EXPECT_FALSE(w->IsInitMode());
}

}  // namespace
}  // namespace framework_test
