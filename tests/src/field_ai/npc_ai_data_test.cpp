// NPC step scripts from table rows: every column carried both ways, texts of the current
// language, a group's steps in table order with the first of a repeated id kept, and the
// affinity range test that latches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field_ai/qm_npc_ai_data.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_language.h"

namespace {

using Quenmar::GameData::DBC_NPCAIData;
using Quenmar::GameData::DBC_NPCAIDataGroup;
using Quenmar::GameData::QmLanguage;

// A row with its ids and note set and the other columns left as a new row has them. The caller
// owns it, so lists of plain row pointers must not outlive it.
std::unique_ptr<DBC_NPCAIData> StepRow(int32_t group, int32_t id, std::string note = {}) {
  auto row = std::make_unique<DBC_NPCAIData>();
  row->SetAIGroupID(group);
  row->SetAIID(id);
  row->SetAIDes(std::move(note));
  return row;
}

// Every scalar column of two rows by its text form; lists are compared by the callers.
template <class Row>
void ExpectSameColumns(const Row& a, const Row& b) {
  // Without this count the helper would pass silently for a table that has no column with a text
  // form.
  int compared = 0;
  for (const auto& c : Row::TableInfo().columns) {
    // Columns without a text form are skipped; the array columns are compared by hand in the
    // tests.
    if (!c.text) continue;
    EXPECT_EQ(c.text(a), c.text(b)) << c.name;
    ++compared;
  }
  EXPECT_GT(compared, 4);
}

class NpcAIDataTest : public ::testing::Test {
 protected:
  // The language is static, so it goes back to _Jpn in the destructor, which also runs when an
  // assertion ends a test early.
  ~NpcAIDataTest() override { QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn; }
};

TEST_F(NpcAIDataTest, EveryColumnSurvivesTheRowAndBack) {
  auto row = StepRow(500, 503, "greets");
  row->SetIsStartType(true);
  // The raw column value 4 has to arrive as eQmNPCAItype::Talking, which is checked below.
  row->SetAIType(4);
  row->SetMove_Point_TileCoord_X(12);
  // Negative here and in the camera offset below, so a lost sign would show.
  row->SetMove_Point_TileCoord_Y(-3);
  // The texts are spread over the languages, English, Japanese and Korean in turn. A column copied
  // into the wrong language then differs in two places, since the empty ones are compared too.
  row->SetMove_ArriveText_Eng("hello");
  row->SetMove_ArriveRestTime(1.5f);
  row->Move_Anim_NamesArray = {"wave", "bow"};
  row->SetMove_NextAIID(504);
  row->SetMove_TouchLinkAIID(505);
  row->SetToTarget_Obj_ItemID(9001);
  row->SetToTarget_ArriveText_Jpn("tt");
  row->SetToTarget_ArriveRestTime(2.5f);
  row->SetToTarget_NextAIID(506);
  row->SetNoTarget_NextAIID(507);
  row->SetTotarget_TouchLinkAIID(508);
  row->SetTalk_AskText_Kor("ask");
  row->SetReplyCount(2);
  row->Talk_ReplyTextList_EngArray = {"yes", "no"};
  row->Talk_Reply_AI_Id_ListArray = {509, 510};
  row->SetTalk_RestTime(8);
  row->SetTalk_NoReplyAIID(511);
  row->SetIsAttatchCamera(true);
  row->SetCameraOffset_X(0.25f);
  row->SetCameraOffset_Y(-0.5f);
  row->SetZoomFactor(3);

  QmNPCAIData step;
  step.SetByDB(*row);
  EXPECT_EQ(step.AIType, eQmNPCAItype::Talking);
  EXPECT_EQ(step.Move_Point_TileCoord, TileCoord(12, -3));
  EXPECT_EQ(step.AI_Description, "greets");
  EXPECT_TRUE(step.isAttatchCamera);
  EXPECT_EQ(step.ToString(), "QmNPCAIData[AIID=503, AIGroupID=500]");

  // Going from row to step and back makes a column forgotten in either direction come out
  // different from the row that was filled in.
  const auto back = step.ConvertToDBCData();
  ExpectSameColumns(*back, *row);
  EXPECT_EQ(back->Move_Anim_NamesArray, row->Move_Anim_NamesArray);
  EXPECT_EQ(back->Talk_ReplyTextList_EngArray, row->Talk_ReplyTextList_EngArray);
  EXPECT_EQ(back->Talk_Reply_AI_Id_ListArray, row->Talk_Reply_AI_Id_ListArray);
}

TEST_F(NpcAIDataTest, TextsFollowTheLanguageWithEnglishForAnyOtherValue) {
  QmNPCAIData step;
  step.Move_ArriveText_Kor = "k-arrive", step.Move_ArriveText_Eng = "e-arrive", step.Move_ArriveText_Jpn = "j-arrive";
  step.ToTarget_ArriveText_Kor = "k-to", step.ToTarget_ArriveText_Eng = "e-to", step.ToTarget_ArriveText_Jpn = "j-to";
  step.Talk_AskText_Kor = "k-ask", step.Talk_AskText_Eng = "e-ask", step.Talk_AskText_Jpn = "j-ask";
  step.Talk_ReplyTextList_Kor = {"k"}, step.Talk_ReplyTextList_Eng = {"e"}, step.Talk_ReplyTextList_Jpn = {"j"};
  // 0, 1 and 2 select Korean, English and Japanese. 3 and -1 are outside the enum's languages and
  // must fall back to English instead of giving an empty text.
  const struct {
    int language;
    std::string prefix;
  } cases[] = {{0, "k"}, {1, "e"}, {2, "j"}, {3, "e"}, {-1, "e"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    QmLanguage::CurrentLanguage = static_cast<QmLanguage::eDefine>(c.language);
    EXPECT_EQ(step.Move_ArriveText(), c.prefix + "-arrive");
    EXPECT_EQ(step.ToTarget_ArriveText(), c.prefix + "-to");
    EXPECT_EQ(step.Talk_AskText(), c.prefix + "-ask");
    EXPECT_EQ(step.Talk_ReplyTextList(), std::vector<std::string>{c.prefix});
  }
}

TEST_F(NpcAIDataTest, AGroupLoadsItsStepsInTableOrderKeepingTheFirstOfARepeatedId) {
  // owned keeps the rows alive while the list holds plain pointers. 703 stands before 701, so
  // sorting by id would show; the second 703 must lose to the first, and the null entry must be
  // skipped.
  std::vector<std::unique_ptr<DBC_NPCAIData>> owned;
  owned.push_back(StepRow(700, 703, "first"));
  owned.push_back(StepRow(700, 701));
  owned.push_back(StepRow(700, 703, "second"));
  owned.push_back(nullptr);
  DBC_NPCAIData::List rows;
  for (const auto& r : owned) rows.push_back(r.get());

  QmNPCAIDataGroup group;
  group.AIGroupId = 700;
  // Ids that match none of the rows, so the steps held can only come from the rows' group id and
  // not from this list.
  group.NPCAIDataId_List = {1, 2};
  group.LoadAIData(rows);
  EXPECT_EQ(group.NpcAIDataDic.Keys(), (std::vector<int32_t>{703, 701}));
  ASSERT_NE(group.GetNPCAIData(703), nullptr);
  EXPECT_EQ(group.GetNPCAIData(703)->AI_Description, "first");
  EXPECT_EQ(group.GetNPCAIData(702), nullptr);

  // Comparing the address shows that a second load does not replace the step object. A script that
  // still points at it would otherwise be left with a step the group no longer holds.
  QmNPCAIData* held = group.GetNPCAIData(701);
  group.LoadAIData(rows);
  EXPECT_EQ(group.NpcAIDataDic.Count(), 2) << "loading again adds nothing";
  EXPECT_EQ(group.GetNPCAIData(701), held) << "and keeps the steps held";
  EXPECT_EQ(group.ConvertToDBCData()->NPCAIDataId_ListArray, (std::vector<int32_t>{703, 701}))
      << "the row lists the steps held, not the ids it was read with";

  group.ResetAIGroup();
  EXPECT_EQ(group.GetNPCAIData(703), nullptr);
}

TEST_F(NpcAIDataTest, AGroupRowCarriesItsHeaderAndRange) {
  DBC_NPCAIDataGroup row;
  row.SetAIGroupId(9990);
  row.SetAITargetType(1);
  row.SetNPCId(42);
  row.SetNpcGFMinLv(3);
  row.SetNpcGFMaxLv(5);
  row.AICondition_ZoneOpenListArray = {7, 8};
  QmNPCAIDataGroup group;
  group.SetByDB(row);
  EXPECT_EQ(group.AITargetType, Quenmar::GameData::Type_AITargetType::NPCQUEST);
  // The owner is kept under another name than the row's NPCId column, so it is checked directly as
  // well as through the round trip.
  EXPECT_EQ(group.OwnerNPCId, 42);
  ExpectSameColumns(*group.ConvertToDBCData(), row);
  EXPECT_EQ(group.ConvertToDBCData()->AICondition_ZoneOpenListArray, row.AICondition_ZoneOpenListArray);

  // Below, inside, then above the range: once inside the flag stays.
  const struct {
    // The order matters with the range 3 to 5: 2 and 6 fail while the flag is clear, 3 sets it,
    // and 9 passes only because it is set.
    int32_t level;
    bool available;
  } levels[] = {{2, false}, {6, false}, {3, true}, {9, true}};
  for (const auto& c : levels) EXPECT_EQ(group.IsAvailableAI(c.level), c.available) << c.level;

  QmNPCAIDataGroup open;
  open.NpcGFMinLv = 0;
  open.NpcGFMaxLv = 0;
  for (int32_t level : {0, 1, 50}) {
    // Clears the latch before each level; otherwise the first success would make the later ones
    // pass whatever the limits are.
    open.SetAvailableAI(false);
    EXPECT_TRUE(open.IsAvailableAI(level)) << "limits 0 and 0 hold every level: " << level;
  }
}

}  // namespace
