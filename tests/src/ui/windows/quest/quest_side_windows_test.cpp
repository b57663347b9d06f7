// The quest side windows from their templates: the cut scene's pages in table order with their
// slides, talk and avatar emotions; the step shortcut's choice between nothing, a direct move
// and its window of destinations (and its buttons through the client's wiring); the home quest
// list's order, its open and closed states and the colours it gives its rows.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/tweens/tweens.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui/windows/quest/qm_quest_window_links.h"
#include "ui/windows/quest/qm_ui_window_quest_cut_scene.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/quest/qm_ui_window_room_quest.h"
#include "tutorial/qm_tutorial_answers.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;

// Quest 5 has three pages in table order 501, 503, 502 (a talk, slides only, the avatar
// hidden); quest 6 one page. Items 41 to 44 are one upgrade group (grades 1, 2, 2, 3); farm 9
// harvests into item 41. Steps: 601 crafting (gender: 41 or 44 for the boy), 602 upgrade to 44,
// 603 start farm 9.
const char* kTables = R"(
INSERT INTO NpcData (NpcId, NpcName_Jpn) VALUES (7, 'Mina'), (8, 'Odo');
INSERT INTO UserEmotion (Value, AnimName, MediumIcon) VALUES (1, 'happy01', 'emo_happy'), (2, 'sad01', 'emo_sad');
INSERT INTO QuestCutSceneTable (CutSceneId, QuestId, CutSceneBg, NpcId, NpcPos, NpcAction, NpcAnim, MyAvataAnim,
  NpcScript_Kor, NpcScript_Eng, NpcScript_Jpn, IsTestData) VALUES
  (501, 5, '', '8', '2', '1', 'talk01', '1|2', 'k', 'e', 'Hello{0}!', 0),
  (503, 5, '', '7|8', '1|2', '0|2', 'walk01|walk01', NULL, 'k|k', 'e|e', 'a|b', 0),
  (502, 5, '', '7', '1', '1', 'talk01', '100', 'k', 'e', 'Bye', 0),
  (601, 6, '', '7', '1', '1', 'talk01', NULL, 'k', 'e', 'Only', 0);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, IsRewExtra) VALUES
  (1, 0, 7, 'Main', 0), (2, 1, 7, 'Sub two', 0), (3, 5, 7, 'Extra', 1), (4, 1, 7, 'Sub four', 0), (5, 1, 7, 'Cut', 0);
INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, ItemGroupId, Grade) VALUES
  (41, 0, 0, 99, 4, 1), (42, 0, 0, 99, 4, 2), (43, 0, 0, 99, 4, 2), (44, 0, 0, 99, 4, 3), (50, 0, 0, 99, 5, 1);
INSERT INTO FarmData (FarmId, ItemId, GetItemId) VALUES (9, 41, '41');
INSERT INTO StepType (StepType, ShortcutType, ToCashShop) VALUES (18, 1, 0), (14, 3, 0), (40, 1, 0), (19, 1, 1);
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, IsGenderCheck, StepDesc_Jpn,
  StepDescMale_Jpn) VALUES
  (601, 1, 18, 41, 3, 44, 1, 'Make it', 'Make it, sir'), (602, 1, 14, 44, 1, 0, 0, 'Upgrade', 'Upgrade'),
  (603, 1, 40, 9, 1, 0, 0, 'Farm', 'Farm'), (604, 1, 19, 41, 1, 0, 0, 'Buy it', 'Buy it');
INSERT INTO DailyMissionInfoTable (MissionId, StepType, Value1, StepDesc_Jpn, MissionDesc_Jpn) VALUES
  (70, 18, 50, 'Daily craft', ''), (71, 18, 50, 'Daily craft', 'Craft one today');
)";

// The where-to-get navigator's moves as the tests hear them.
struct Moves {
  struct Move {
    int32_t bits;
    std::vector<int32_t> ids;
    bool operator==(const Move&) const = default;
  };
  std::vector<Move> moves;
};

class QuestSideWindowsTest : public FrameworkTest {
 protected:
  // The quest's cut scene opened in the window and shown.
  bool PlayCutScene(QmUIWindowQuestCutScene* w, int32_t questId) {
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return false;
    w->OpenCutScene(QuestInfo(questId));
    RunBatches();
    h.Step(2);
    return Shown(eQmWindowType::Cut_Scene_main);
  }
  QuestSideWindowsTest() {
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
    std::vector<std::string> sql;
    for (const DBC_TableInfo* t :
         {&DBC_NpcData::TableInfo(), &DBC_UserEmotion::TableInfo(), &DBC_QuestCutSceneTable::TableInfo(),
          &DBC_QuestInfoTable::TableInfo(), &DBC_ItemData::TableInfo(), &DBC_FarmData::TableInfo(),
          &DBC_StepType::TableInfo(), &DBC_QuestStepTable::TableInfo(), &DBC_DailyMissionInfoTable::TableInfo()})
      sql.push_back(DBC_CreateTableSql(*t));
    sql.push_back(kTables);
    gamedata_test::UseTextImage(sql);
    heard_ = QmGetItemMgr::OnQuickMove().Connect(
        [this](int32_t bits, const std::vector<int32_t>& ids) { moves_->moves.push_back({bits, ids}); });
    AnswerBits();
  }
  // The navigator answers the bits the case names.
  void AnswerBits() {
    QuestItemQuickMoveSeam().Install(QmQuestItemQuickMove([this](const std::vector<int32_t>& ids, int32_t stepType) {
      asked_.push_back({stepType, ids});
      return bits_;
    }));
  }
  ~QuestSideWindowsTest() override {
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  CDUser& User() { return *ClientData::MyUser(); }
  std::shared_ptr<CDQuestInfo> QuestInfo(int32_t id) {
    auto q = std::make_shared<CDQuestInfo>();
    q->m_QuestId = id;
    return q;
  }
  std::shared_ptr<CDQuestStepInfo> Step(int32_t stepId) {
    auto s = std::make_shared<CDQuestStepInfo>();
    s->StepId = stepId;
    if (const DBC_QuestStepTable* row = DBC_QuestStepTable::GetData(stepId, false))
      s->StepType = static_cast<int32_t>(row->StepType);
    return s;
  }
  bool Playing(const QmUIWindowQuestCutScene& w, int index) {
    return w.TweenPositionNpc[static_cast<size_t>(index)]->Enabled();
  }

  std::shared_ptr<Moves> moves_ = std::make_shared<Moves>();
  rt::ScopedConnection heard_;
  int32_t bits_ = 0;
  std::vector<std::pair<int32_t, std::vector<int32_t>>> asked_;
};

TEST_F(QuestSideWindowsTest, TheCutScenePlaysItsPagesInTableOrderSlidesRunOnAndTheLastPageExits) {
  QmUIWindowQuestCutScene* w = QmUIWindowQuestCutScene::Get();
  ASSERT_TRUE(PlayCutScene(w, 5));
  EXPECT_EQ(w->CutSceneIDList, (std::vector<int32_t>{501, 503, 502}));
  const CDQuestCutScene& scene = *CDQuestCutScene::Get();

  // Page 501: Odo talks at position 2; the avatar offers its two emotions.
  EXPECT_EQ(w->CurSceneIndex, 1);
  EXPECT_EQ(w->ObjectHandlerNpc[1]->DisplayNpcID, 8);
  EXPECT_TRUE(scene.Npc1.IsVisible());
  EXPECT_EQ(scene.Npc1.Name().value_or(""), "Odo");
  EXPECT_EQ(scene.Npc1.Dialogue().value_or(""), "Hello!");
  EXPECT_FALSE(scene.Npc0.IsVisible());
  EXPECT_TRUE(scene.IsShowMyAvata());
  EXPECT_EQ(scene.Emotion0().value_or(""), "emo_happy");
  EXPECT_EQ(scene.Emotion1().value_or(""), "emo_sad");
  EXPECT_EQ(scene.Emotion2().value_or(""), "");

  // Page 503: Mina slides in at 1, Odo slides out at 2; a tap during the slides is ignored.
  w->OnClickNextScene();
  EXPECT_EQ(w->CurSceneIndex, 2);
  EXPECT_EQ(w->ObjectHandlerNpc[0]->DisplayNpcID, 7);
  EXPECT_TRUE(Playing(*w, 0));
  EXPECT_TRUE(Playing(*w, 1));
  EXPECT_FALSE(scene.Npc1.IsVisible()) << "a new page clears the old balloons";
  h.Step(3);
  w->OnClickNextScene();
  EXPECT_EQ(w->CurSceneIndex, 2) << "next is ignored while a slide moves";
  // The slides end and the page runs on by itself.
  h.Step(40);
  EXPECT_FALSE(w->IsSlidePlaying());
  EXPECT_EQ(w->CurSceneIndex, 3);

  // Page 502: a first emotion of 100 hides the avatar.
  EXPECT_FALSE(scene.IsShowMyAvata());
  EXPECT_EQ(scene.Npc0.Dialogue().value_or(""), "Bye");
  w->OnClickNextScene();
  RunBatches();
  h.Step(2);
  EXPECT_FALSE(Shown(eQmWindowType::Cut_Scene_main)) << "the third page is the last";
  EXPECT_FALSE(scene.Npc0.IsVisible());
  for (const auto& slide : w->TweenPositionNpc) {
    EXPECT_FALSE(slide->Enabled());
    EXPECT_EQ(slide->tweenFactor(), 0) << "the slides are back at their start";
  }
}

// A page may have an NPC talk where it stands, without sliding in: on every showing, not only
// the first, that NPC stands in its place (a replay once left it where the last hiding had put
// the slides, beyond the window's edge, while its balloon showed).
TEST_F(QuestSideWindowsTest, AnNpcThatTalksWithoutSlidingStandsInItsPlaceOnEveryShowing) {
  QmUIWindowQuestCutScene* w = QmUIWindowQuestCutScene::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  for (const char* showing : {"first", "replay", "third"}) {
    SCOPED_TRACE(showing);
    w->OpenCutScene(QuestInfo(5));
    RunBatches();
    h.Step(2);
    ASSERT_TRUE(Shown(eQmWindowType::Cut_Scene_main));
    ASSERT_EQ(w->CurSceneIndex, 1);
    ASSERT_TRUE(CDQuestCutScene::Get()->Npc1.IsVisible()) << "Odo's balloon";
    QmObjectHandler* odo = w->ObjectHandlerNpc[1].Get();
    EXPECT_EQ(odo->DisplayNpcID, 8);
    const rt::ui::TweenPosition& place = *w->TweenPositionNpc[1];
    EXPECT_FALSE(place.Enabled());
    EXPECT_NEAR(place.value().x, place.to.x, 0.5f) << "Odo stands in the second place";
    EXPECT_NEAR(place.value().y, place.to.y, 0.5f);
    w->OnClickSkip();
    RunBatches();
    h.Step(2);
    ASSERT_FALSE(Shown(eQmWindowType::Cut_Scene_main));
  }
}

// The cut scene's ground is the tap that turns the page; a ground nothing can hit lets the tap
// through to the home behind, where it walks the avatar or opens what stands there.
TEST_F(QuestSideWindowsTest, ATapOnTheCutScenesGroundTurnsThePage) {
  QmUIWindowQuestCutScene* w = QmUIWindowQuestCutScene::Get();
  ASSERT_TRUE(PlayCutScene(w, 5));
  ASSERT_EQ(w->CurSceneIndex, 1);
  Tap(200, 0);  // between the NPCs, below the balloons
  EXPECT_EQ(w->CurSceneIndex, 2);
}

TEST_F(QuestSideWindowsTest, SkippingEmptiesTheDialoguesAndEndsTheCutScene) {
  QmWireWindowsQuest();
  UITutorialSeam().Install(std::make_shared<QmTutorialUIAnswers>());  // the tutorial's answers, as wired
  QmUIWindowQuestCutScene* w = QmUIWindowQuestCutScene::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  EXPECT_FALSE(UITutorialSeam()->IsCutSceneShown());
  w->OpenCutScene(QuestInfo(6));
  RunBatches();
  h.Step(2);
  ASSERT_TRUE(Shown(eQmWindowType::Cut_Scene_main));
  EXPECT_TRUE(UITutorialSeam()->IsCutSceneShown()) << "the tutorial lets its next buttons through";
  EXPECT_EQ(CDQuestCutScene::Get()->Npc0.Dialogue().value_or(""), "Only");
  w->OnClickSkip();
  EXPECT_EQ(CDQuestCutScene::Get()->Npc0.Dialogue().value_or("x"), "");
  RunBatches();
  h.Step(2);
  EXPECT_FALSE(Shown(eQmWindowType::Cut_Scene_main));
  EXPECT_FALSE(UITutorialSeam()->IsCutSceneShown());
}

TEST_F(QuestSideWindowsTest, AStepGoesNowhereStraightToItsOnePlaceOrShowsItsPlaces) {
  struct Case {
    const char* name;
    int32_t step;
    int32_t bits;
    bool boy;
    bool shown;
    std::vector<int32_t> items;  // what the navigator is asked about
    std::vector<Moves::Move> moves;
  };
  const std::vector<Case> cases = {
      {"nowhere", 601, 0, false, false, {41}, {}},
      {"one place moves with the item", 601, 16, false, false, {41}, {{16, {41}}}},
      {"the boy's item of a gendered step", 601, 16, true, false, {44}, {{16, {44}}}},
      {"an upgrade moves with every lower grade", 602, 16, false, false, {41, 42, 43}, {{16, {41, 42, 43}}}},
      {"a farm start by its farm's item", 603, 256, false, false, {41}, {{256, {41}}}},
      {"two places", 601, 1 | 4, false, true, {41}, {}},
      {"the lucky box alone still asks", 601, 8192, false, true, {41}, {}},
  };
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  CDQuestMain::Get()->SetQuestTitle(std::string("The chair"));
  CDQuestStep& step = CDQuestMain::Get()->Step1;
  step.SetProgressValue(1);
  step.SetComplateValue(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moves_->moves.clear();
    asked_.clear();
    bits_ = c.bits;
    User().Char->SetChar_ID(c.boy ? 200 : 100);
    w->OpenStepShortCut(Step(c.step), step);
    RunBatches();
    EXPECT_EQ(w->itemIdlist, c.items);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].second, c.items);
    EXPECT_EQ(moves_->moves, c.moves);
    EXPECT_EQ(Shown(eQmWindowType::Quest_Step_ShortCut), c.shown);
    if (w->IsShowWindow()) {
      QmUIWindow::CloseWindow(w);
      RunBatches();
    }
  }
}

TEST_F(QuestSideWindowsTest, TheWindowShowsItsPlacesAndItsButtonsMoveThroughTheWiring) {
  QmWireWindowsQuest();  // the where-to-get buttons' answers laid over the navigator
  AnswerBits();
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  CDQuestMain::Get()->SetQuestTitle(std::string("The chair"));
  CDQuestStep& step = CDQuestMain::Get()->Step1;
  step.SetProgressValue(1);
  step.SetComplateValue(3);
  User().Char->SetChar_ID(200);
  bits_ = 1 | 4 | 2;
  w->OpenStepShortCut(Step(601), step);
  RunBatches();
  ASSERT_TRUE(Shown(eQmWindowType::Quest_Step_ShortCut));
  const CDQuestStepShortcut& shown = *CDQuestStepShortcut::Get();
  EXPECT_EQ(shown.QuestTitle().value_or(""), "The chair");
  EXPECT_EQ(shown.StepDesc().value_or(""), "Make it, sir");
  EXPECT_EQ(shown.ProgressValue(), 1);
  EXPECT_EQ(shown.ComplateValue(), 3);
  EXPECT_TRUE(shown.IsToShop());
  EXPECT_TRUE(shown.IsToMarket());
  EXPECT_TRUE(shown.IsToFarming());
  EXPECT_FALSE(shown.IsToCrafting());
  EXPECT_FALSE(shown.IsFarmStart());
  rt::GameObject* market = w->GetGameObject()->FindChild("Bg/Destinations/Btn_Market");
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->ActiveSelf());
  EXPECT_FALSE(w->GetGameObject()->FindChild("Bg/Destinations/Btn_Crafting")->ActiveSelf());
  rt::ui::UIButton* button = market->GetComponent<rt::ui::UIButton>();
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->onClick.size(), 1u);
  EXPECT_TRUE(button->onClick[0].Execute()) << "the button reaches its handler by name";
  EXPECT_EQ(moves_->moves, (std::vector<Moves::Move>{{4, {44}}}));

  // Hidden, the window hears its buttons no more.
  QmUIWindow::CloseWindow(w);
  RunBatches();
  EXPECT_TRUE(button->onClick[0].Execute());
  EXPECT_EQ(moves_->moves, (std::vector<Moves::Move>{{4, {44}}}));

  // A farm start shows the farm start, never the farm.
  bits_ = 2 | 256;
  w->OpenStepShortCut(Step(603), step);
  RunBatches();
  EXPECT_TRUE(shown.IsFarmStart());
  EXPECT_FALSE(shown.IsToFarming());

  // The daily mission board's shortcut: its step text as the title, its mission text (or the
  // step text when it has none) below.
  for (int32_t mission : {70, 71}) {
    QmUIWindow::CloseWindow(w);
    RunBatches();
    bits_ = 1 | 4;
    w->OpenStepShortCut_Mission(*DBC_DailyMissionInfoTable::GetData(mission), Type_ShortcutType::ITEMSHORTCUT, 2, 5);
    RunBatches();
    EXPECT_TRUE(Shown(eQmWindowType::Quest_Step_ShortCut));
    EXPECT_EQ(shown.QuestTitle().value_or(""), "Daily craft");
    EXPECT_EQ(shown.StepDesc().value_or(""), mission == 70 ? "Daily craft" : "Craft one today");
    EXPECT_EQ(shown.ComplateValue(), 5);
    EXPECT_EQ(w->itemIdlist, std::vector<int32_t>{50});
  }
}

TEST_F(QuestSideWindowsTest, APictureOfAStepWithTwoPlaces) {
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  CDQuestMain::Get()->SetQuestTitle(std::string("The chair"));
  CDQuestStep& step = CDQuestMain::Get()->Step1;
  step.SetProgressValue(1);
  step.SetComplateValue(3);
  bits_ = 1 | 4;
  w->OpenStepShortCut(Step(601), step);
  RunBatches();
  windows_test::Paint(w->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -120, -70), 0.36f, 0.62f, 0.85f)) << "the shop button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 30, -70), 0.36f, 0.62f, 0.85f)) << "the market beside it";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 225, -70), 0.96f, 0.93f, 0.88f)) << "no third place";
  windows_test::KeepPicture("QM_QUEST_STEP_SHORTCUT_PNG");
}

TEST_F(QuestSideWindowsTest, TheWiredNavigatorGivesTheSourcesTheStepKindAllows) {
  QmWireWindowsQuest();  // the where-to-get navigator answers the step's sources
  QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  CDQuestStep& step = CDQuestMain::Get()->Step1;
  // A kind that allows no source: nowhere to go.
  w->OpenStepShortCut(Step(601), step);
  RunBatches();
  EXPECT_TRUE(moves_->moves.empty());
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Step_ShortCut));
  // A kind that sends to the currency shop: straight there with the item.
  w->OpenStepShortCut(Step(604), step);
  RunBatches();
  EXPECT_EQ(moves_->moves, (std::vector<Moves::Move>{{4096, {41}}}));
  EXPECT_FALSE(Shown(eQmWindowType::Quest_Step_ShortCut));
}

class RoomQuestTest : public QuestSideWindowsTest {
 protected:
  void Hold(std::vector<int32_t> ids) {
    for (int32_t id : ids) {
      UserQuest q;
      q.questId = id;
      q.readState = 1;
      q.userQuestSteps.emplace();
      User().Quest->SetQuestInfo(&q);
    }
  }
  std::vector<int32_t> Listed(const QmUIWindowRoomQuest& w) {
    std::vector<int32_t> ids;
    for (const auto& q : w.QuestInfoList) ids.push_back(q->m_QuestId);
    return ids;
  }
};

TEST_F(RoomQuestTest, TheListHidesExtraRewardQuestsOrdersBySortThenIdAndRebuildsOnlyWhileOpen) {
  Hold({4, 3, 2, 1});
  QmWireWindowsQuest();
  QmUIWindowRoomQuest* w = QmUIWindowRoomQuest::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  RunBatches();
  ASSERT_TRUE(w->IsListOpenState()) << "the list starts open";
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4})) << "the main quest first, ties by id, no extra-reward quest";
  EXPECT_EQ(w->LayoutItems.size(), 3u);

  // Closed, it keeps what it had when the quest log tells it of a change.
  w->OnClcikQuestListClose();
  EXPECT_FALSE(w->IsListOpenState());
  Hold({5});
  User().Quest->RefreshQuestWindows();
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4}));
  w->OnClcikQuestListOpen();
  EXPECT_TRUE(w->IsListOpenState());
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4, 5}));

  // The rows take their colours from the window.
  auto record = std::dynamic_pointer_cast<QmUILayoutQuestSlot::ItemSlotData>(w->LayoutItems.at(0));
  ASSERT_TRUE(record && record->ListOwner());
  EXPECT_EQ(record->ListOwner()->main, w->QuestTypeMain);
  EXPECT_EQ(record->ListOwner()->sub, w->QuestTypeSub);
  EXPECT_EQ(record->ListOwner()->event, w->QuestTypeEvent);
  EXPECT_NE(w->QuestTypeMain, w->QuestTypeSub) << "the template gives each type its own colour";
}

TEST_F(RoomQuestTest, TheListFollowsTheQuestLogWhileItShowsAndNotOnceHidden) {
  Hold({1, 2});
  QmUIWindowRoomQuest* w = QmUIWindowRoomQuest::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  RunBatches();
  ASSERT_TRUE(w->IsListOpenState());
  Hold({4});
  User().Quest->RefreshQuestWindows();
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4})) << "rebuilt at once, in the same frame";

  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  ASSERT_FALSE(w->IsShowWindow());
  EXPECT_FALSE(w->IsListeningWhileShown());
  Hold({5});
  User().Quest->RefreshQuestWindows();
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4})) << "a hidden list hears nothing";
  QmUIWindow::ShowWindow(w);
  RunBatches();
  EXPECT_EQ(Listed(*w), (std::vector<int32_t>{1, 2, 4, 5})) << "it reads the log again when it shows";
}

// The closed list's button carries the quest log's badges: the count while no tag shows, else
// the clear tag before the new one.
TEST_F(RoomQuestTest, TheOpenButtonShowsTheQuestCountOrTheNewOrClearTagAsTheLogStands) {
  Hold({1, 2});
  QmUIWindowRoomQuest* w = QmUIWindowRoomQuest::Get();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  RunBatches();
  w->OnClcikQuestListClose();
  h.Step(2);
  rt::GameObject* button = w->GetGameObject()->FindChild("Quest/Btn_Open");
  ASSERT_TRUE(button && button->ActiveInHierarchy()) << "the closed list shows its open button";
  struct Case {
    const char* name;
    bool newOne, completable;
    bool count, tagNew, tagClear;
  };
  const Case cases[] = {{"two quests in progress", false, false, true, false, false},
                        {"one of them unread", true, false, false, true, false},
                        {"and one completable", true, true, false, false, true},
                        {"only completable", false, true, false, false, true},
                        {"neither again", false, false, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().Quest->GetQuestInfo(2)->IsNew = c.newOne;
    User().Quest->GetQuestInfo(1)->IsEnableComplete = c.completable;
    User().Quest->GetQuestInfo(2)->IsEnableComplete = false;
    User().Quest->UpdateQuestState();
    h.Step(2);
    const std::pair<const char*, bool> badges[] = {{"Count", c.count}, {"New", c.tagNew}, {"Clear", c.tagClear}};
    for (const auto& [name, shown] : badges) {
      rt::GameObject* badge = button->FindChild(name);
      ASSERT_NE(badge, nullptr) << name;
      EXPECT_EQ(badge->ActiveInHierarchy(), shown) << name;
    }
    if (c.count) {
      rt::GameObject* value = button->FindChild("Count/Value");
      ASSERT_TRUE(value && value->GetComponent<rt::ui::UILabel>());
      EXPECT_EQ(value->GetComponent<rt::ui::UILabel>()->text(), "2");
    }
  }
}

}  // namespace
}  // namespace framework_test
