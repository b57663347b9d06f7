// The level-up result from its template: what is applied when it is prepared and what only
// when it closes (the cash, with or without a fly-out), the guild entry at level 10, the
// contents widgets, the character cheering every five seconds, the contexts' hooks, and a
// picture.

#include <memory>
#include <string>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "cheer_check.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "engine_log_capture.h"
#include "src/ui/slots/counted_bodies.h"
#include "gamedata/items/level_tables.h"
#include "network/messages/shared_records.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "flow/wiring/qm_client_wiring.h"

namespace framework_test {
namespace {

using Quenmar::GameData::DBC_CreateTableSql;
using Quenmar::GameData::DBC_LevelTable;
using Quenmar::GameData::Ref_RewardType;

// Builds a level-up as a reply would carry it. cashReward is the amount the window prints, while
// cashFree is the player's whole free cash afterwards, so a test passes different numbers to tell
// the two apart. The experience, level * 100, agrees with the LevelTable rows of the fixture:
// level 9 gives 900.
LevelUpInfo LevelUp(int32_t level, int32_t cashReward, int64_t gold, int32_t cashFree) {
  LevelUpInfo info;
  info.level = level;
  info.exp = level * 100;
  info.reward = std::make_shared<Reward>();
  info.reward->rewardType = static_cast<int32_t>(Ref_RewardType::CASH);
  info.reward->statusValue = cashReward;
  info.userMoney = std::make_shared<UserMoney>();
  info.userMoney->gold = gold;
  // Heart and mPoint are the same for every level-up made here; the first test expects exactly 7
  // and 3 in the profile.
  info.userMoney->heart = 7;
  info.userMoney->mPoint = 3;
  info.userMoney->cashFree = cashFree;
  return info;
}

// Each test starts with a new player and reset contexts, since the menu, the level-up result and
// the client data are shared by the whole process. A guild opened by one test would otherwise
// still be open in the next.
class LevelUpWindowTest : public FrameworkTest {
 protected:
  LevelUpWindowTest() {
    // A constructor cannot use the ASSERT macros, because they return from the function, so a
    // missing bundle is reported here and the test runs on.
    EXPECT_TRUE(UseSampleBundleFiles());
    CDMainMenu::ResetForTests();
    CDLevelUpResult::ResetForTests();
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The table has rows for levels 1, 9, 10 and 11 only. The tests that use levels 3, 4 and 12
    // run without a row for them.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_LevelTable::TableInfo()),
                                 "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (9, 900), (10, 1000), (11, 1100);"});
  }
  ~LevelUpWindowTest() override {
    // The windows go first, while the contexts and the player they show are still in place.
    QmUIGlobalWindowMgr::Reset();
    CDMainMenu::ResetForTests();
    CDLevelUpResult::ResetForTests();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  CDUser& User() { return *ClientData::MyUser(); }
  // Prepares the window, then shows it: the first call applies the money, the second puts the
  // window on screen. A window that cannot be made is reported and comes back as null, so the
  // caller has to stop before using it.
  QmUIWindowLevelUpResult* Show(const LevelUpInfo& info) {
    QmUIWindowLevelUpResult* w = QmUIWindowLevelUpResult::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->SetLevelUpResultWindow(info);
    w->ShowLevelUpResultWindow();
    RunBatches();
    h.Step(10);
    return w;
  }
  // Closes through the button's own handler, because the waiting cash is paid on that path, then
  // gives the closing 30 frames to finish.
  void Close(QmUIWindowLevelUpResult* w) {
    w->OnButton_CloseLevelUpResultWindow();
    RunBatches();
    h.Step(30);
  }
};

TEST_F(LevelUpWindowTest, MoneyIsAppliedWhenPreparedAndCashOnlyWhenItClosesEvenWithoutAFlyOut) {
  // Level 9 pays 20 cash and brings the free cash to 120. The label must read 20, and the profile
  // must go from 0 to 120 only at the close.
  QmUIWindowLevelUpResult* w = Show(LevelUp(9, 20, 5000, 120));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::CHR_LevelUP_Result));
  EXPECT_EQ(User().LevelInfo->UserLevel(), 9);
  EXPECT_EQ(User().Profile->Gold(), 5000);
  EXPECT_EQ(User().Profile->Heart(), 7);
  EXPECT_EQ(User().Profile->MPoint(), 3);
  EXPECT_EQ(User().Profile->Cash_Free(), 0) << "the cash waits for the closing";
  EXPECT_EQ(w->m_txtLevel->text(), "9");
  EXPECT_EQ(w->m_txtReward->text(), "20");
  ASSERT_TRUE(w->RewardIcon);
  EXPECT_EQ(w->RewardIcon->spriteName(), "icon_cash_s") << "the cash it pays, beside its icon";
  EXPECT_TRUE(w->RewardIcon->isValid());
  EXPECT_TRUE(CDLevelUpResult::Get()->IsBtnShare());
  EXPECT_FALSE(CDLevelUpResult::Get()->IsShowTolloShare());
  EXPECT_FALSE(CDMainMenu::Get()->IsOpenGuild()) << "only level 10 opens the guild";
  for (const auto& widget : w->ContentsWidgets) EXPECT_FALSE(widget->GetGameObject()->ActiveSelf()) << "nothing opens";
  Close(w);
  EXPECT_FALSE(Shown(eQmWindowType::CHR_LevelUP_Result));
  EXPECT_EQ(User().Profile->Cash_Free(), 120) << "no fly-out manager, yet the cash is the player's";
  EXPECT_EQ(CDLevelUpResult::Get()->mLevelUpInfo, nullptr);

  // A reward that is not cash leaves the last cash reward shown.
  LevelUpInfo gold = LevelUp(10, 0, 6000, 120);
  // The label's 20 can only come from the level-up before: this one was built with a cash reward
  // of 0 and then turned into 999 gold, so a label filled from it would read 0 or 999.
  gold.reward->rewardType = static_cast<int32_t>(Ref_RewardType::GOLD);
  gold.reward->statusValue = 999;
  w = Show(gold);
  EXPECT_EQ(w->m_txtReward->text(), "20");
  EXPECT_TRUE(CDMainMenu::Get()->IsOpenGuild()) << "level 10 opens the guild";
  Close(w);
}

// The player's double cheers as the window opens and again every five seconds of play while it
// stays, with nothing logged about a routine that could not start.
TEST_F(LevelUpWindowTest, TheCharacterCheersAtOnceAndAgainEveryFiveSeconds) {
  // The double is made from the player's own character, so the player needs to be initialised and
  // have a character id before the window is prepared.
  User().IsInit = true;
  User().Char = std::make_shared<CDChar>();
  User().Char->SetChar_ID(21);
  CharacterBodiesSeam().Install(std::make_shared<slots_test::CountedBodies>());
  // The capture starts before the window is made, so a routine refused while the window opens is
  // counted too.
  testing_support::EngineLogCapture log;
  // This test does not go through Show(), because the standing animation has to be set between
  // getting the window and preparing it.
  QmUIWindowLevelUpResult* w = QmUIWindowLevelUpResult::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmObjectHandler* character = w->m_ObjectHandler.Get();
  ASSERT_NE(character, nullptr);
  character->SettingStartAnimInfo("stand01");  // what the body would play without the cheer
  w->SetLevelUpResultWindow(LevelUp(9, 20, 5000, 120));
  w->ShowLevelUpResultWindow();
  RunBatches();
  QmObjectChar* body = character->CharObj();
  ASSERT_NE(body, nullptr) << "the double stands in the window";
  // Counted from here, the check looks after 240 frames (4 s), when the cheer must not have come
  // back, and after 310 frames (about 5.2 s), when it must have.
  ExpectCheersAtOnceAndEveryFiveSeconds(*character, *body, h);
  EXPECT_EQ(log.CountContaining("routine could not be started"), 0);
  Close(w);
}

// The share button hands the player's level to the timeline write window as a level-up card.
TEST_F(LevelUpWindowTest, ShareWritesTheLevelAsALevelUpCard) {
  QmUIWindowLevelUpResult* w = Show(LevelUp(10, 5, 100, 0));
  ASSERT_NE(w, nullptr);
  w->OnButton_Share();
  RunBatches();
  h.Step(3);
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  ASSERT_NE(write, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(write->GameFeed, 1) << "a LEVELUP card";
  // Value1 is optional; an unset value reads as an empty string and fails the comparison instead
  // of throwing.
  EXPECT_EQ(write->Value1.value_or(""), "10");
}

// The other tests call the window directly. Here the level-up enters through the context, and only
// the wiring done first connects it to the window.
TEST_F(LevelUpWindowTest, TheContextsHooksReachTheWindow) {
  QmWireWindowsSocial();
  // The cast gives the null pointer the type of the list, so this is a call with no list at all;
  // it must open nothing.
  CDLevelUpResult::Get()->ShowLevelUpInfo(static_cast<const std::vector<std::shared_ptr<LevelUpInfo>>*>(nullptr));
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::CHR_LevelUP_Result));
  // Two level-ups in one response: levels 3 and 4 are passed together, and the window is expected
  // to end on 4.
  auto list = std::vector<std::shared_ptr<LevelUpInfo>>{std::make_shared<LevelUpInfo>(LevelUp(3, 5, 10, 1)),
                                                         std::make_shared<LevelUpInfo>(LevelUp(4, 6, 20, 2))};
  CDLevelUpResult::Get()->ShowLevelUpInfo(&list);
  RunBatches();
  h.Step(10);
  EXPECT_TRUE(Shown(eQmWindowType::CHR_LevelUP_Result));
  EXPECT_EQ(CDLevelUpResult::Get()->LevelValue(), 4) << "the last level-up of a response";
}

TEST_F(LevelUpWindowTest, APictureOfALevelUp) {
  QmUIWindowLevelUpResult* w = Show(LevelUp(12, 30, 100, 30));
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  // A plain backdrop keeps the field's colours out of the picture, so the points checked below
  // depend on the window alone.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(20);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 140, 140), 1, 0.85f, 0.35f)) << "the level plate";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -280, 200), 0.35f, 0.65f, 0.9f)) << "the header";
  // The colour checks above do not stop the test, so the picture is kept even when one of them
  // fails.
  windows_test::KeepPicture("QM_LEVEL_UP_PNG");
  Close(w);
}

}  // namespace
}  // namespace framework_test
