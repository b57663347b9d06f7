// The loading bar of timed actions: it takes its animation time whatever the answer's speed,
// holds at 100 % with the wait key raised until the answer, ends at once on a failed answer
// (key lowered, mode ended), and counts taps only while crafting.

#include "../item_info_fixture.h"

#include <functional>

#include "foundation/ui_services/qm_ui_services.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/edit/cd_edit_mode.h"
#include "context/user/cd_user.h"
#include "src/ui/slots/counted_bodies.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "../../../windows_pictures.h"

namespace items_test {
namespace {

constexpr const char* kLoadingRows =
    "INSERT INTO CraftingData (CraftId, CraftObjItemId, GetItemId, GetItemValue, AnimTime, AnimName, IsShow)"
    " VALUES (300, 0, '1', '1', 10, 'craft_saw', 1);"
    "INSERT INTO ZoneList (ZoneId, FieldId, AnimTime, AnimName) VALUES (11, 1, 4, 'open_gate');"
    "INSERT INTO FieldList (FieldId, AnimTime, AnimName) VALUES (7, 2, 'raise_roof');";

class CraftingLoadingTest : public ItemInfoWindowTest {
 protected:
  CraftingLoadingTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kLoadingRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
  }
  QmUIWindowCraftingLoading* Loading() {
    QmUIWindowCraftingLoading* w = QmUIMode::WindowCraftingLoading();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // Shows the crafting wait and runs the mode's batch (a few frames of the 10 s).
  QmUIWindowCraftingLoading* StartCrafting() {
    QmUIWindowCraftingLoading* w = Loading();
    if (!w) return nullptr;
    w->ShowCraftingLoadingWindow(Quenmar::GameData::DBC_CraftingData::GetData(300, false));
    RunBatches();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));
    return w;
  }
  void Seconds(double s) { h.Step(static_cast<int>(s * 20 + 0.5), 0.05); }
  static bool KeyRaised() { return QmUiServices::IsPacketWaitHeld(eQmLock::_Wait_LoadingUI); }
};

TEST_F(CraftingLoadingTest, TheBarTakesItsTimeAndHoldsForTheAnswer) {
  struct Case {
    const char* what;
    double answerAt;  // seconds after the start; the answer ends the wait
    double completeBy;
  };
  const Case cases[] = {{"an early answer does not shorten the bar", 3, 10.2},
                        {"a late answer is waited for at 100 %", 15, 15.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmUIWindowCraftingLoading* w = StartCrafting();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LastAnimName(), "craft_saw");
    double t = 0;
    bool sawHeld = false;
    while (t < c.answerAt && !w->IsComplete) {
      Seconds(0.25);
      t += 0.25;
      if (t < 9.0) {
        EXPECT_FALSE(KeyRaised()) << t;
      }
      if (t >= 10.5) {
        EXPECT_FLOAT_EQ(w->PercentValue, 100.0f);
        sawHeld = sawHeld || KeyRaised();
      }
    }
    EXPECT_EQ(sawHeld, c.answerAt > 10.5);
    EXPECT_FALSE(w->IsComplete) << "never before the answer";
    w->IsProcessEnd = true;
    while (!w->IsComplete && t < 30) {
      Seconds(0.05);
      t += 0.05;
    }
    EXPECT_TRUE(w->IsComplete);
    EXPECT_GE(t, 9.0);
    EXPECT_LE(t, c.completeBy);
    EXPECT_FALSE(KeyRaised()) << "the wait key goes with the wait";
    EXPECT_EQ(CDCraftingLoading::Get()->ItemProcessValue(), 100);
    QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
    RunBatches();
  }
}

// The bar's figure reads as the share of the wait gone by ("37%"), not as a bare count.
TEST_F(CraftingLoadingTest, TheBarsFigureIsAPercentage) {
  QmUIWindowCraftingLoading* w = StartCrafting();
  ASSERT_NE(w, nullptr);
  rt::GameObject* figure = w->GetGameObject()->FindChild("Percent");
  ASSERT_NE(figure, nullptr);
  auto* label = figure->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  double at = 0;
  for (double step : {3.8, 3.2, 4.0}) {  // at 3.8 s, 7 s and 11 s of the 10 s bar
    Seconds(step);
    at += step;
    const int shown = static_cast<int>(w->PercentValue);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(label->text(), std::to_string(shown) + "%") << at << " s";
  }
  EXPECT_EQ(label->text(), "100%") << "held full for the answer";
}

// On the screen the bar fills from the left with the figure: at 30 % the fill has passed a tenth of
// the bar and not yet its middle; at 80 % it has passed the middle and not yet the end.
TEST_F(CraftingLoadingTest, TheBarFillsFromTheLeftAsItsFigureRises) {
  QmUIWindowCraftingLoading* w = StartCrafting();
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  // The bar is 500 wide, centred 60 below the middle of the screen.
  auto along = [](const rt::Texture2D& pic, float share) {
    return windows_test::At(pic, static_cast<int>(-250 + 500 * share), -60);
  };
  auto same = [](rt::Color32 a, rt::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  Seconds(3);
  ASSERT_NEAR(w->PercentValue, 30, 2);
  auto early = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(early);
  const rt::Color32 done = along(*early, 0.1f), left = along(*early, 0.6f);
  EXPECT_FALSE(same(done, left)) << "at 30 % the middle of the bar is still to fill";
  Seconds(5);
  ASSERT_NEAR(w->PercentValue, 80, 2);
  auto late = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(late);
  EXPECT_TRUE(same(along(*late, 0.1f), done)) << "what is done stays filled";
  EXPECT_TRUE(same(along(*late, 0.6f), done)) << "at 80 % the fill has passed the middle";
  EXPECT_TRUE(same(along(*late, 0.95f), left)) << "and not yet the end";
  windows_test::KeepPicture("QM_CRAFT_LOADING_BAR_PNG");
}

// The player works through every wait in the window, inside its frame: as she is for a crafting,
// and in the outfit being tried on for a dye.
TEST_F(CraftingLoadingTest, ThePlayerStandsInTheWindowThroughTheWaitInTheDyesTryOn) {
  User().IsInit = true;
  User().Char = std::make_shared<CDChar>();
  User().Char->SetChar_ID(21);
  auto bodies = std::make_shared<slots_test::CountedBodies>();
  CharacterBodiesSeam().Install(bodies);
  QmUIWindowCraftingLoading* w = StartCrafting();
  ASSERT_NE(w, nullptr);
  h.Step(2);
  auto* character = dynamic_cast<QmObjectHandler*>(w->CharacterHandler.Get());
  ASSERT_NE(character, nullptr) << "the window has a place for the player";
  QmObjectChar* body = character->CharObj();
  ASSERT_NE(body, nullptr) << "the player stands in the window";
  EXPECT_TRUE(body->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(bodies->ids.back(), 21);
  const rt::Vector3 at = body->GetTransform()->Position();
  const rt::ui::UIBounds frame =
      rt::ui::UIMath::CalculateAbsoluteWidgetBounds(w->GetGameObject()->FindChild("Frame")->GetTransform());
  EXPECT_GT(at.x, frame.min.x);
  EXPECT_LT(at.x, frame.max.x);
  EXPECT_GT(at.y, frame.min.y);
  EXPECT_LT(at.y, frame.max.y);
  w->IsProcessEnd = true;
  Seconds(11);
  ASSERT_TRUE(w->IsComplete);
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  RunBatches();
  ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));

  // A dye shows the look being edited, not the one worn.
  auto tryOn = std::make_shared<CDEditModeCharacterEquip>();
  tryOn->SetChar_ID(22);
  CDEditMode::Get()->EditCharactrEquip = tryOn;
  w->ShowDyeItemLoadingWindow(Quenmar::GameData::DBC_ItemData::GetData(8801, false));
  RunBatches();
  h.Step(2);
  ASSERT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));
  ASSERT_NE(character->CharObj(), nullptr);
  EXPECT_EQ(bodies->ids.back(), 22);
  CDEditMode::Get()->EditCharactrEquip = nullptr;
}

TEST_F(CraftingLoadingTest, AFailedAnswerEndsTheWaitAndLowersTheKey) {
  QmUIWindowCraftingLoading* w = StartCrafting();
  ASSERT_NE(w, nullptr);
  Seconds(11);
  ASSERT_TRUE(KeyRaised()) << "held at 100 %";
  w->SetProcessFailed();
  EXPECT_TRUE(w->IsComplete);
  EXPECT_TRUE(w->IsProcessFailed);
  EXPECT_FALSE(KeyRaised());
  RunBatches();
  h.Step(20);
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading)) << "the loading mode ended";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Loading);
}

TEST_F(CraftingLoadingTest, TapsHurryOnlyACraftingBarUpToTheCeiling) {
  QmUIWindowCraftingLoading* w = StartCrafting();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->TouchBonus, 0.005f);
  EXPECT_FLOAT_EQ(w->TouchMaxBonus, 5.0f);
  EXPECT_FALSE(w->EnableTouchBuff) << "no buff raised them";
  EXPECT_FLOAT_EQ(w->TouchBonusPercent, 0.05f);
  // One injected tap: the frame's fill plus one bonus.
  const float before = w->PercentValue;
  rt::InputDevice::TouchDown(0, {640, 360});
  h.Step(1, 0.05);
  rt::InputDevice::TouchUp(0);
  EXPECT_NEAR(w->PercentValue - before, 0.5f + 0.05f, 1e-3f);
  EXPECT_NEAR(w->CurrentTouchBonus, 0.005f, 1e-6f);
  // Taps count until the summed bonus reaches the ceiling (the last one may pass it).
  int counted = 1;
  while (w->CurrentTouchBonus < w->TouchMaxBonus && counted < 2000) {
    w->TouchAnimEvent();
    ++counted;
  }
  EXPECT_NEAR(counted, 1000, 2);
  const float held = w->PercentValue;
  w->TouchAnimEvent();
  EXPECT_FLOAT_EQ(w->PercentValue, held) << "past the ceiling a tap adds nothing";
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_FALSE(w->IsTouchAnim);
  EXPECT_FLOAT_EQ(w->CurrentTouchBonus, 0);

  // A zone opening: taps change nothing.
  w->ShowZoneOpenLoadingWindow(Quenmar::GameData::DBC_ZoneList::GetData(11, false));
  RunBatches();
  EXPECT_EQ(w->LastAnimName(), "open_gate");
  const float zone = w->PercentValue;
  w->TouchAnimEvent();
  EXPECT_FLOAT_EQ(w->PercentValue, zone);
}

// A request's bar: its start makes and shows the window, which plays the row's bar and keeps the
// context's playing state; the answer told through the context ends it.
TEST_F(CraftingLoadingTest, ARequestsStartShowsTheBarAndItsAnswerToldThroughTheContextEndsIt) {
  struct Case {
    const char* what;
    std::function<void(CDCraftingLoading&)> start;
    const char* anim;
    double seconds;
  };
  const Case cases[] = {
      {"a zone opening", [](CDCraftingLoading& c) { c.StartZoneOpen(DBC_ZoneList::GetData(11, false)); }, "open_gate", 4},
      {"a room upgrade", [](CDCraftingLoading& c) { c.StartRoomUpgrade(DBC_FieldList::GetData(7, false)); }, "raise_roof",
       2},
  };
  CDCraftingLoading& context = *CDCraftingLoading::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(context.IsPlaying());
    c.start(context);
    ASSERT_TRUE(Mgr()->IsHaveWindow(eQmWindowType::Craft_Loading)) << "made by the start";
    RunBatches();
    QmUIWindowCraftingLoading* w = Loading();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));
    EXPECT_EQ(w->LastAnimName(), c.anim);
    EXPECT_TRUE(context.IsPlaying());
    Seconds(c.seconds + 1);
    EXPECT_TRUE(context.IsPlaying()) << "held at 100 % until the answer";
    EXPECT_TRUE(KeyRaised());
    context.AnswerIn();
    EXPECT_TRUE(w->IsProcessEnd);
    Seconds(0.1);
    EXPECT_FALSE(context.IsPlaying());
    EXPECT_TRUE(w->IsComplete);
    EXPECT_FALSE(KeyRaised());
    QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
    RunBatches();
  }
  // A start without a row plays nothing: nothing to wait for.
  context.StartZoneOpen(nullptr);
  RunBatches();
  EXPECT_FALSE(context.IsPlaying());
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Craft_Loading));
}

}  // namespace
}  // namespace items_test
