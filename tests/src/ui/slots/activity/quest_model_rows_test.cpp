// The quest rows' views: a home quest row shows its quest's NPC through the row's character
// view, clipped by the list's rectangle the record carries, greets only when the quest is new
// and hands the NPC back when the row is refilled or let go; a returning-player quest row shows
// a placeable step item as a model fitted into the step's icon and clipped by the list, and an
// icon-only step in the same pooled row keeps no model. Both views have the rows' one shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_placed_blocks.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_quest_retention_slot.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "src/ui/slots/counted_bodies.h"
#include "src/ui/slots/row_model_view.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

// Quest 1 (NPC 5) and 2 (NPC 6) at home; quest 30 puts the chair (6, with a template) down,
// quest 31 the apple (1, an icon only).
const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, UseType, UseAloneType, BoxId, IconId, IconId_ColorA, IconId_ColorB,
  AtlasType, IsUnique, UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, PlaceWidth, PlaceHeight, ResId,
  Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 0, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Apple', 'Apple', 'Apple', '', '', ''),
  (6, 2, 0, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'test_chair', 'Chair', 'Chair', 'Chair', '', '', '');
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, ReqNpcAnim, QuestGroupId) VALUES
  (1, 0, 5, 'wave', 0), (2, 1, 6, 'wave', 0), (30, 5, 8, '', 0), (31, 5, 8, '', 0);
INSERT INTO StepType (StepType, ShortcutType, StepTypeIconType, StepTypeIcon, StepValue1Type) VALUES (2, 0, 1, '', 0);
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, Value7, IsGenderCheck, IsPass,
  PassPriceType, PassPriceValue, PassValueFixed) VALUES
  (3001, 30, 2, 6, 1, 0, '', 0, 0, 0, 0, 0), (3101, 31, 2, 1, 1, 0, '', 0, 0, 0, 0, 0);
)";

// Strong in blue and weak in red, which the pixel check on the drawn chair relies on; another
// colour here needs that check changed too.
const rt::Color32 kChairBlue(40, 110, 220, 255);

// Gives null for a null component or one of another type, so callers assert the result before
// using it.
QmObjectHandler* View(rt::Component* c) { return dynamic_cast<QmObjectHandler*>(c); }

// Sets up the quest tables, a character source that counts what it hands out and takes back, and a
// block template for the chair. The tests list a record, keep the pointers to the pooled row and
// its view, then list another record to see what the refill leaves behind.
class QuestModelRowsTest : public ActivityRowsTest {
 protected:
  QuestModelRowsTest() : ActivityRowsTest(720, 320) {
    // The tables have to exist before kRows inserts into them, so the creating SQL comes first.
    // ItemData is not created here although kRows fills it, so OpenRows has to provide it.
    OpenRows(DBC_CreateTableSql(DBC_QuestInfoTable::TableInfo()) + DBC_CreateTableSql(DBC_QuestStepTable::TableInfo()) +
             DBC_CreateTableSql(DBC_StepType::TableInfo()) + DBC_CreateTableSql(DBC_QuestCutSceneTable::TableInfo()) +
             kRows);
    // The fixture keeps its own share of the bodies, so a test can read the counters while the
    // rows use the same object. The member's initializer has already run when this body starts.
    CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
    // The name has to equal the ResId of item 6 in kRows; that is how the chair finds its model,
    // while the apple's ResId is empty.
    QmPlacementTemplates::Register(
        "test_chair", [] { return bench_support::BlockTemplate("test_chair", kChairBlue, 0.9f); });
  }
  // Sets both new flags together, so a quest built here is either wholly new or wholly old.
  static std::shared_ptr<CDQuestInfo> Quest(int32_t id, bool isNew) {
    auto q = std::make_shared<CDQuestInfo>();
    q->m_QuestId = id;
    q->CompleteValue = 4;
    q->IsNew = isNew;
    q->bNewAnim = isNew;
    return q;
  }
  // Makes a quest with a single step. The step must belong to the quest in QuestStepTable, 3001 to
  // 30 and 3101 to 31, and its type 2 is the one StepType row in kRows.
  static std::shared_ptr<CDQuestRetention> Retention(int32_t quest, int32_t step) {
    auto q = std::make_shared<CDQuestInfo>();
    q->m_QuestId = quest;
    auto s = std::make_shared<CDQuestStepInfo>();
    s->StepId = step;
    s->StepType = 2;
    q->QuestStepInfoList.push_back(s);
    return std::make_shared<CDQuestRetention>(q);
  }

  std::shared_ptr<CountedBodies> bodies = std::make_shared<CountedBodies>();
};

// Follows one pooled row through a new quest, an older quest and release, checking after each
// change how many NPCs were handed out and returned.
TEST_F(QuestModelRowsTest, AHomeQuestShowsItsNpcClippedByTheListsRectAndHandsItBackOnRefillAndRelease) {
  using Slot = QmUILayoutQuestSlot;
  Slot* tmpl = LoadRow<Slot>("QuestSlot");
  ASSERT_TRUE(tmpl);
  ExpectRowModelView(tmpl->ObjectHandler.Get(), QmObjectHandler::eDisplay::Npc, nullptr);
  EXPECT_EQ(tmpl->ObjectHandler->TransformRect->GetGameObject()->Name(), "NpcRect");

  // A new quest: its NPC, clipped by the rectangle its record carries, greets once.
  List(tmpl, {std::make_shared<Slot::ItemSlotData>(Quest(1, true), list)});
  Slot* row = Nth<Slot>(0);
  ASSERT_TRUE(row);
  QmObjectHandler* view = row->ObjectHandler.Get();
  ASSERT_TRUE(view);
  QmObjectChar* body = view->CharObj();
  ASSERT_TRUE(body) << "the quest's NPC shows";
  // NPC 5 is the ReqNpcId of quest 1; the ids are kept in the order the bodies were asked for.
  ASSERT_EQ(bodies->ids, std::vector<int32_t>{5});
  EXPECT_EQ(bodies->kinds[0], eQmCharKind::Npc);
  EXPECT_EQ(view->DisplayNpcID, 5);
  EXPECT_EQ(body->GetTransform()->Parent(), view->GetTransform());
  EXPECT_EQ(body->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(body->StartAniState, "wave") << "a new quest's NPC greets";
  h.Step();
  const auto& clips = body->GetClippingByNGUIs(false);
  ASSERT_FALSE(clips.empty());
  // The list is the second rectangle for a character but the first one for the chair's copy in the
  // next test, so the two checks cannot be swapped.
  EXPECT_EQ(clips.front()->SecondRect.Get(), list) << "clipped by the record's rectangle";
  EXPECT_EQ(clips.front()->ClipCount(), 1);
  auto* skeleton = body->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonRenderer>(true);
  ASSERT_TRUE(skeleton);
  EXPECT_TRUE(skeleton->clipping) << "the skeleton writes the list's rectangle";

  // The same pooled row with another, older quest: the first NPC goes back, the second stands.
  auto older = std::make_shared<Slot::ItemSlotData>(Quest(2, false), list);
  // The refill gives the first NPC back, so body is not read after this; the view is asked for its
  // current character instead.
  List(tmpl, {older});
  ASSERT_EQ(Nth<Slot>(0), row) << "the same pooled row";
  EXPECT_EQ(bodies->returned, 1);
  ASSERT_EQ(bodies->ids, (std::vector<int32_t>{5, 6}));
  ASSERT_TRUE(view->CharObj());
  // Quest 2 also has 'wave' in its table row, so the plain stand comes from the quest not being
  // new, not from a missing animation.
  EXPECT_EQ(view->CharObj()->StartAniState, "stand01") << "no greeting left over from the last quest";
  EXPECT_EQ(view->GetTransform()->ChildCount(), 1);

  // Let go: the NPC goes back and nothing stays under the view.
  sv->ClearLayout(false);
  h.Step();
  // Two bodies were handed out and two are back, so the refill and the release each returned
  // exactly one.
  EXPECT_EQ(bodies->returned, 2);
  EXPECT_EQ(view->CharObj(), nullptr);
  EXPECT_EQ(view->GetTransform()->ChildCount(), 0);
}

// Checks the template's three step views first, then fills one row with the chair's step and
// refills it with the apple's.
TEST_F(QuestModelRowsTest, AReturningPlayerQuestShowsAPlaceableStepItemAsAModelInTheStepsIconAndNoneForAnIcon) {
  using Slot = QmUILayoutQuestRetentionSlot;
  Slot* tmpl = LoadRow<Slot>("QuestRetentionSlot");
  ASSERT_TRUE(tmpl);
  // Must stop the test on failure, because the loop below indexes three views.
  ASSERT_EQ(tmpl->ObjectHandlerStepIcon.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The object names count from 1 and the views from 0, so view 0 belongs to
    // "Steps/Step1/Body/Icon".
    rt::Transform* icon = tmpl->GetTransform()->Find("Steps/Step" + std::to_string(i + 1) + "/Body/Icon");
    ASSERT_TRUE(icon);
    ExpectRowModelView(tmpl->ObjectHandlerStepIcon[i].Get(), QmObjectHandler::eDisplay::FieldObject,
                      icon->GetGameObject()->GetComponent<rt::ui::UISprite>());
  }

  // Step 3001 has item 6 in Value1, the chair, whose registered template makes it show as a model.
  List(tmpl, {std::make_shared<Slot::ItemSlotData>(Retention(30, 3001), list)});
  Slot* row = Nth<Slot>(0);
  ASSERT_TRUE(row);
  QmObjectHandler* view = View(row->ObjectHandlerStepIcon[0].Get());
  ASSERT_TRUE(view);
  QmFieldObject* copy = view->FieldObj();
  ASSERT_TRUE(copy) << "the chair to put down shows as its model";
  EXPECT_EQ(copy->GetTransform()->Parent(), view->GetTransform());
  rt::Transform* draw = copy->GetTransform()->Find("Draw");
  ASSERT_TRUE(draw);
  auto* renderer = draw->GetGameObject()->GetComponent<rt::Renderer>();
  ASSERT_TRUE(renderer);
  const rt::Bounds b = renderer->GetBounds();
  // Corners 0 and 2 are opposite each other, so their difference gives the icon's width and their
  // midpoint its centre.
  const auto icon = static_cast<rt::ui::UIWidget*>(view->TransformRect.Get())->worldCorners();
  const float side = icon[2].x - icon[0].x;
  // Only the larger side of the model has to match the icon's width, within 5 percent: for an icon
  // 100 wide it may measure 95 to 105, while the other side may be smaller.
  EXPECT_NEAR(std::max(b.Size().x, b.Size().y) / side, 1.0f, 0.05f) << "fitted into the step's icon";
  EXPECT_NEAR(b.center.x, (icon[0].x + icon[2].x) / 2, side * 0.05f);
  EXPECT_NEAR(b.center.y, (icon[0].y + icon[2].y) / 2, side * 0.05f);
  const auto& clips = copy->GetClippingByNGUIs(false);
  ASSERT_FALSE(clips.empty());
  for (QmRendererClippingByNGUI* clip : clips) EXPECT_EQ(clip->FirstRect.Get(), list) << "clipped by the list";
  EXPECT_EQ(row->mQuestRetention->GetQuestStep(0)->IconName().value_or(""), "") << "the model, not an icon";
  h.Step(2);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // The model's centre is taken again after the frames have run and turned into the root's own
  // coordinates. A model at the root's origin would be sampled at pixel 640, 360.
  const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(renderer->GetBounds().center);
  const rt::Color32 c = shot->GetPixel32(static_cast<int>(640 + p.x), static_cast<int>(360 + p.y));
  // The chair's own colour passes with blue 220 and red 40, as 40 * 4 = 160 is below 220 + 20 =
  // 240. A grey of 200 fails, as 800 is far above 220, so a pale frame showing instead of the
  // model is noticed.
  EXPECT_TRUE(c.b >= 100 && c.r * 4 <= c.b + 20) << "the model is drawn over the step's frame";

  // The same pooled row with the apple's step: no model left, the copy back in the pool, the icon.
  const int32_t used = QmPrefabPool::Get()->UsedCount();
  List(tmpl, {std::make_shared<Slot::ItemSlotData>(Retention(31, 3101), list)});
  ASSERT_EQ(Nth<Slot>(0), row) << "the same pooled row";
  // The earlier copy is back in the pool by now, so only the view is asked, not the copy pointer.
  EXPECT_EQ(view->FieldObj(), nullptr);
  EXPECT_EQ(QmPrefabPool::Get()->UsedCount(), used - 1);
  EXPECT_EQ(view->GetTransform()->ChildCount(), 0);
  EXPECT_NE(row->mQuestRetention->GetQuestStep(0)->IconName().value_or(""), "") << "the apple shows its icon";
}

// Lists the same quest twice, first with an owner whose handlers write down what they hear, then
// without one.
TEST_F(QuestModelRowsTest, AReturningPlayerQuestRowsButtonsAndFlyOutsGoToTheHandlersOfItsListAndDoNothingWithout) {
  using Slot = QmUILayoutQuestRetentionSlot;
  Slot* tmpl = LoadRow<Slot>("QuestRetentionSlot");
  ASSERT_TRUE(tmpl);
  std::vector<std::string> heard;
  int asked = 0;
  auto owner = std::make_shared<Slot::Owner>();
  owner->shortCut = [&](Slot&, int i) { heard.push_back("shortcut " + std::to_string(i)); };
  owner->pass = [&](Slot&, int i) { heard.push_back("pass " + std::to_string(i)); };
  owner->complete = [&](Slot&) { heard.emplace_back("complete"); };
  owner->playRewards = [&](const std::vector<RewardActionInfo>& r) { heard.push_back("rewards " + std::to_string(r.size())); };
  // The comma expression counts the question and then answers true.
  owner->quickMove = [&](const CDQuestStepInfo&) { return ++asked, true; };
  List(tmpl, {std::make_shared<Slot::ItemSlotData>(Retention(31, 3101), list, owner)});
  Slot* row = Nth<Slot>(0);
  ASSERT_TRUE(row);
  // Asked while the row was being filled, before any button is pressed, and once because the quest
  // has one step.
  EXPECT_EQ(asked, 1) << "the step's where-to-get mark asks the list";
  // The buttons count from 1 and the handlers get an index from 0, so ShortCut2 is heard as 1 and
  // PassStep3 as 2. Both are passed on although this quest has only one step.
  row->OnClickShortCut2();
  row->OnClickPassStep3();
  row->OnClickQuestComplete();
  auto gold = std::make_shared<GivenReward>();
  gold->reward = std::make_shared<Reward>();
  gold->reward->rewardType = static_cast<int32_t>(Ref_RewardType::GOLD);
  gold->reward->statusValue = 20;
  const std::vector<std::shared_ptr<GivenReward>> given{gold};
  // Calls the answer to a completed quest directly; the single gold reward reaches playRewards as
  // a list of one.
  row->OnRes_QuestComplete(&given);
  EXPECT_EQ(heard, (std::vector<std::string>{"shortcut 1", "pass 2", "complete", "rewards 1"}));

  // The same row listed without handlers: nothing is heard and nothing breaks.
  heard.clear();
  // The first owner is still alive here, so a row that kept its old handlers would write into
  // heard and fail the check below.
  List(tmpl, {std::make_shared<Slot::ItemSlotData>(Retention(31, 3101), list)});
  ASSERT_EQ(Nth<Slot>(0), row);
  row->OnClickShortCut1();
  row->OnClickPassStep1();
  row->OnClickQuestComplete();
  row->OnRes_QuestComplete(&given);
  float wait = 0;
  EXPECT_FALSE(row->ActionMinusItem(wait));
  EXPECT_TRUE(heard.empty());
  // The counter was not reset with heard, so 1 is still the first listing's question and the
  // second listing asked nobody.
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace slots_test
