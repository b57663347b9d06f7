// The air-balloon state rows: each reward kind's texts and button, the develop reward's button
// following the context, what a click asks for, the reward's NPC in the row's character view, and
// a pooled row keeping nothing of the kind it showed before.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "context/expedition/cd_air_balloon.h"
#include "gamedata/pets_shops/hab_reward_desc.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "src/ui/slots/counted_bodies.h"
#include "src/ui/slots/row_model_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_state_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutExploreStateSlot;
using VoyRow = QmUILayoutVoyExploreStateSlot;
using eType = Row::eCriterialType;

// One state entry per reward type (3 is unknown); season 7's develop reward needs 1000 points.
const char* kRows = R"(
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (2077, 'Ranking', 'Ranking', 'Ranking'), (2081, 'Counts', 'Counts', 'Counts'), (2082, 'Develop', 'Develop', 'Develop');
INSERT INTO NpcData (NpcId, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES (9, 'Pilot', 'Pilot', 'Pilot');
INSERT INTO HabRewardDesc (RewardId, RewardType, NpcId, "Desc") VALUES
  (1, 0, 9, 'Run often'), (2, 1, 9, 'Grow the balloon'), (3, 2, 9, 'Climb the ranks'), (4, 3, 77, 'Other');
INSERT INTO HabSeasonReward (Id, SeasonId, CriteriaType, CriteriaValue1, CriteriaValue2, GetItemIds, GetItemCount)
  VALUES (40, 7, 2, 1000, 0, '1', '1');
)";

// Null reads as off here, so an unset reference fails an EXPECT_TRUE without a crash but satisfies
// an EXPECT_FALSE. Only the object's own flag is read, so a hidden parent does not count.
bool On(const rt::GameObject* o) { return o && o->ActiveSelf(); }
bool On(const rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

// The count-reward openings as the shown air-balloon window hears them.
struct RecordingPopups {
  std::vector<int> shown;  // one entry per opening
  // The connection lasts as long as the recorder and its handler holds this, so the recorder stays
  // at one address behind a shared_ptr. It is declared after shown and therefore disconnects
  // before the vector goes.
  rt::ScopedConnection listen =
      QmUILayoutExploreStateSlot::OnShowCountReward().Connect([this] { shown.push_back(1); });
};

class ExploreStateSlotTest : public ActivityRowsTest {
 protected:
  // The balloon context is one shared object, so it is emptied before and after each test; a
  // season held by one test would otherwise switch the develop button of the next. The members
  // below are built before this body runs, so the tables open with the manual clock and the log
  // listener already in place.
  ExploreStateSlotTest() {
    CDAirBalloon::ResetForTests();
    // The tables must be created ahead of kRows, whose inserts go into them.
    OpenRows(DBC_CreateTableSql(DBC_NpcData::TableInfo()) + DBC_CreateTableSql(DBC_HabRewardDesc::TableInfo()) +
             DBC_CreateTableSql(DBC_HabSeasonReward::TableInfo()) + DBC_CreateTableSql(DBC_UIString::TableInfo()) +
             kRows);
  }
  // Whether a request of that name went through the task queue (the task logs every routine it
  // ends; without a server the request ends at once).
  bool Requested(const std::string& name) const {
    // Both marks must stand in the same log line. The blank after the name ends the match there,
    // so a longer request name that merely begins the same way is not counted.
    for (const std::string& line : log_)
      if (line.find("TaskEnd") != std::string::npos && line.find("QmRequest." + name + " ") != std::string::npos)
        return true;
    return false;
  }
  ~ExploreStateSlotTest() override {
    CDAirBalloon::ResetForTests();
    QmNetwork::PacketRecvTimeGap = {};
  }

  // The item name is left empty unless a test is about it. An id without a table row is allowed:
  // Record(99) still builds a record, which reports the kind Max.
  std::shared_ptr<Row::SlotData> Record(int32_t id, std::string item = {}) {
    return std::make_shared<Row::SlotData>(DBC_HabRewardDesc::GetData(id, false), std::move(item));
  }
  // Season 7 running with 1200 develop points; the player has been on `runs` expeditions.
  void HoldSeason(int32_t runs) {
    // The server clock reads the test's clock, as if a response had just arrived.
    QmNetwork::PacketRecvServerTime = clock_->UtcNow();
    QmNetwork::PacketRecvTimeGap = {};
    // Season times are Unix milliseconds counted from the test's clock. Start lies 86400 seconds
    // back, end as far ahead and the reward end two days ahead, so the current moment is always
    // inside the season whatever date the clock holds.
    auto ms = [&](double s) { return (clock_->UtcNow() + rt::TimeSpan::FromSeconds(s)).ToUnixTimeMilliseconds(); };
    auto season = std::make_shared<GmHabSeasonRecord>();
    season->seasonId = 7;
    season->startTime = ms(-86400);
    season->endTime = ms(86400);
    season->rewardEndTime = ms(2 * 86400);
    // 1200 is above the 1000 points that season 7's develop row asks for, so the points never stop
    // the reward and the run count alone decides.
    season->developPoint = 1200;
    // Both records are new objects on each call, so a second HoldSeason replaces the first season
    // and player instead of adding to them.
    CDAirBalloon::Get()->SetGMHabSeasonRecord(season);
    auto player = std::make_shared<UserHabSeasonRecord>();
    player->ecount = runs;
    CDAirBalloon::Get()->SetHabSeasonRecord(player);
  }

  // Declaration order matters: the clock has to exist before scoped_ installs it, and log_ before
  // listener_, which writes to it. Destruction runs the other way round, so the listener is gone
  // before its vector.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
  std::vector<std::string> log_;
  rt::Debug::LogListener listener_{[this](const std::string& line, const std::string&, rt::LogType) { log_.push_back(line); }};
};

struct KindCase {
  int32_t id;
  eType type;
  const char* button;
  bool showsItem;
  bool popup;
  const char* request;  // the request queued by a click, or none
};
// GoogleTest finds this overload by the parameter's type and names the reward in its failure
// output instead of dumping the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "reward " << c.id; }

class ExploreStateKindTest : public ExploreStateSlotTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ExploreStateKindTest, EachRewardKindShowsItsTextsAndItsClickAsksForItsReward) {
  const KindCase& c = GetParam();
  // Each kind is given an item name, also those that must not show one, so a row that printed it
  // regardless of kind would fail.
  const auto record = Record(c.id, "Golden basket");
  EXPECT_EQ(record->criterialType(), c.type);
  List(LoadRow<Row>("ExploreStateSlot"), {record});
  Row* row = Nth<Row>(0);
  ASSERT_TRUE(row);
  // Reward 4 names NPC 77, which has no NpcData row, so its name label stays empty; the other
  // three name NPC 9, the Pilot.
  EXPECT_EQ(row->m_petNameLabel->text(), c.id == 4 ? "" : "Pilot");
  EXPECT_EQ(row->m_buttonLabel->text(), c.button);
  EXPECT_EQ(On(row->m_pioneerRewardItemName.Get()), c.showsItem);
  EXPECT_EQ(On(row->m_rewardTitle.Get()), c.showsItem);
  EXPECT_EQ(row->m_pioneerRewardItemName->text(), c.showsItem ? "Golden basket" : "");
  // No season is held: no mark, and only the develop reward shows its disabled button.
  EXPECT_FALSE(On(row->m_noticeIcon.Get()));
  // The unknown kind of reward 4 keeps the enabled button as well; only the develop reward swaps
  // it for the disabled one.
  EXPECT_EQ(On(row->m_btnCountReward.Get()), c.type != eType::Develop_Reward);
  EXPECT_EQ(On(row->m_btnDisable.Get()), c.type == eType::Develop_Reward);
  // The handler is called directly and not through a tap, so reward 2 sends its request even
  // though its enabled button is hidden at this point.
  row->OnButton_Click();
  EXPECT_EQ(popups->shown.size(), c.popup ? 1u : 0u);
  // Both names are checked for each kind, so a click that sends the other kind's request fails
  // too. The null test has to come first, because a std::string must not be built from a null
  // pointer.
  for (const char* name : {"_ReceiveSeasonReward", "_GetHabEPointRank"})
    EXPECT_EQ(Requested(name), c.request && std::string(c.request) == name) << name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExploreStateKindTest,
                         testing::Values(KindCase{1, eType::Count_Reward, "Counts", false, true, nullptr},
                                         KindCase{2, eType::Develop_Reward, "Develop", true, false, "_ReceiveSeasonReward"},
                                         KindCase{3, eType::Ranking_Reward, "Ranking", false, false, "_GetHabEPointRank"},
                                         KindCase{4, eType::Max, "", false, false, nullptr}),
                         [](const testing::TestParamInfo<KindCase>& info) { return "Reward" + std::to_string(info.param.id); });

TEST_F(ExploreStateSlotTest, ARewardWithoutATableRowIsNoKind) { EXPECT_EQ(Record(99)->criterialType(), eType::Max); }

TEST_F(ExploreStateSlotTest, TheDevelopRewardButtonAndMarkFollowTheBalloon) {
  List(LoadRow<Row>("ExploreStateSlot"), {Record(2)});
  Row* row = Nth<Row>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_buttonDisableLabel->text(), "Develop");
  HoldSeason(0);  // enough points but never went on an expedition
  // HoldSeason changes only the context. The row is asked to read it again here, without being
  // listed anew.
  row->UpdateNotice();
  EXPECT_FALSE(On(row->m_noticeIcon.Get()));
  EXPECT_TRUE(On(row->m_btnDisable.Get()));
  // The context itself says no: 1200 points are enough, but the run count is 0. This ties the
  // hidden mark to the missing expedition.
  ASSERT_FALSE(CDAirBalloon::Get()->isAbleTakeDevelopReward());
  HoldSeason(1);
  ASSERT_TRUE(CDAirBalloon::Get()->isAbleTakeDevelopReward());
  row->UpdateNotice();
  EXPECT_TRUE(On(row->m_noticeIcon.Get()));
  EXPECT_TRUE(On(row->m_btnCountReward.Get()));
  EXPECT_FALSE(On(row->m_btnDisable.Get()));
}

TEST_F(ExploreStateSlotTest, APooledRowRefilledForAnotherKindKeepsNothingOfTheFirst) {
  // Both lists use the same template, which lets the second one take the row of the first from the
  // pool.
  Row* tpl = LoadRow<Row>("ExploreStateSlot");
  List(tpl, {Record(2, "Golden basket")});
  Row* first = Nth<Row>(0);
  ASSERT_TRUE(first);
  List(tpl, {Record(4)});
  Row* again = Nth<Row>(0);
  ASSERT_EQ(again, first);  // the same pooled row
  EXPECT_EQ(again->m_descLabel->text(), "Other");
  EXPECT_EQ(again->m_buttonLabel->text(), "");
  EXPECT_EQ(again->m_petNameLabel->text(), "");
  EXPECT_FALSE(On(again->m_pioneerRewardItemName.Get()));
  // With no season held, the develop reward had hidden the enabled button and shown the disabled
  // one, so the refill has to switch both back.
  EXPECT_TRUE(On(again->m_btnCountReward.Get()));
  EXPECT_FALSE(On(again->m_btnDisable.Get()));
}

TEST_F(ExploreStateSlotTest, APooledRowBoundToAForeignRecordShowsAndAsksNothingOfTheLast) {
  VoyRow* tpl = LoadRow<VoyRow>("VoyExploreStateSlot");
  // The voyage twin has its own SlotData type. Reward 2 fills the item name, the disabled caption
  // and the click's request, which gives the next record the most to clear.
  List(tpl, {std::make_shared<VoyRow::SlotData>(DBC_HabRewardDesc::GetData(2, false), "Golden basket")});
  VoyRow* first = Nth<VoyRow>(0);
  ASSERT_TRUE(first);
  // This is the balloon twin's record type, so the voyage row must treat it as no record at all.
  List(tpl, {Record(1)});
  ASSERT_EQ(Nth<VoyRow>(0), first);
  EXPECT_EQ(first->m_reward, nullptr);
  EXPECT_EQ(first->m_descLabel->text(), "");
  EXPECT_EQ(first->m_buttonDisableLabel->text(), "");
  EXPECT_FALSE(On(first->m_pioneerRewardItemName.Get()));
  EXPECT_FALSE(On(first->m_btnDisable.Get()));
  // With no reward bound the click must do nothing; a row that remembered reward 2 would ask for
  // the season reward here.
  first->OnButton_Click();
  EXPECT_FALSE(Requested("_ReceiveSeasonReward"));
}

TEST_F(ExploreStateSlotTest, EachTwinDrawsOnlyItsOwnRecordType) {
  // The foreign record comes first and the row's own type second, so one list shows that a refused
  // record leaves its neighbour drawn.
  List(LoadRow<VoyRow>("VoyExploreStateSlot"),
       {Record(1), std::make_shared<VoyRow::SlotData>(DBC_HabRewardDesc::GetData(3, false))});
  VoyRow* foreign = Nth<VoyRow>(0);
  VoyRow* own = Nth<VoyRow>(1);
  ASSERT_TRUE(foreign && own);
  EXPECT_EQ(foreign->m_descLabel->text(), "");
  EXPECT_EQ(foreign->m_reward, nullptr);
  foreign->OnButton_Click();
  // Reward 1 is a count reward and would open the popup if the row accepted it, so the empty list
  // shows that the click found no reward.
  EXPECT_TRUE(popups->shown.empty());
  EXPECT_EQ(own->m_descLabel->text(), "Climb the ranks");
  EXPECT_EQ(own->m_buttonLabel->text(), "Ranking");
}

// Both twins' buttons print the game's captions whole on one line inside the button ("Count
// rewards" and "Map rewards" once wrapped onto two lines).
TEST_F(ExploreStateSlotTest, EachButtonsCaptionShowsWholeOnOneLineInsideItsButton) {
  for (const char* name : {"ExploreStateSlot", "VoyExploreStateSlot"}) {
    SCOPED_TRACE(name);
    // VoyRow derives from Row, so one pointer type serves both templates. The labels are measured
    // on the template itself and no list is filled.
    Row* tpl = std::string(name) == "ExploreStateSlot" ? LoadRow<Row>(name) : LoadRow<VoyRow>(name);
    ASSERT_TRUE(tpl);
    for (const rt::Ref<rt::ui::UILabel>& ref : {tpl->m_buttonLabel, tpl->m_buttonDisableLabel}) {
      rt::ui::UILabel* label = ref.Get();
      ASSERT_NE(label, nullptr);
      // The template puts each caption directly under its button, so the label's parent is the
      // sprite whose width sets the limit.
      auto* button = label->GetTransform()->Parent()->GetGameObject()->GetComponent<rt::ui::UISprite>();
      ASSERT_NE(button, nullptr);
      for (const char* caption : {"Count rewards", "Map rewards", "Ranking"}) {
        SCOPED_TRACE(caption);
        label->SetText(caption);
        label->MarkAsChanged();
        const rt::Vector2 printed = label->printedSize();
        EXPECT_EQ(label->lineCount(), 1);
        // A caption that fits only because the label reduced its font must fail, so the final size
        // has to equal the set one.
        EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "not shrunk";
        // The text must leave at least 4 units of the width free: a button 100 wide takes a
        // caption of up to 96.
        EXPECT_LE(printed.x, static_cast<float>(button->width()) - 4) << "inside the button";
      }
    }
  }
}

// Both twins show the reward's NPC in the row's character view, clipped by the list; a pooled row
// bound to a record of the other twin hands its NPC back.
class ExploreStateNpcTest : public ExploreStateSlotTest, public testing::WithParamInterface<bool> {};

TEST_P(ExploreStateNpcTest, EachRowShowsItsRewardsNpcAndARowWithoutOneHandsItBack) {
  const bool voyage = GetParam();
  auto bodies = std::make_shared<CountedBodies>();
  // The counting bodies go in before any row is listed, so the bodies the rows ask for are
  // recorded from the first one.
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  Row* tpl = voyage ? LoadRow<VoyRow>("VoyExploreStateSlot") : LoadRow<Row>("ExploreStateSlot");
  ASSERT_TRUE(tpl);
  ExpectRowModelView(tpl->m_petHandler.Get(), QmObjectHandler::eDisplay::Npc);
  // The return type is written out because the two branches return pointers to different record
  // types, which a lambda cannot deduce.
  auto own = [&](int32_t id) -> std::shared_ptr<QmUILayoutItem::DrawData> {
    if (voyage) return std::make_shared<VoyRow::SlotData>(DBC_HabRewardDesc::GetData(id, false));
    return Record(id);
  };
  auto at = [&](size_t i) -> Row* { return voyage ? Nth<VoyRow>(i) : Nth<Row>(i); };
  List(tpl, {own(1), own(3)});
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Row* row = at(i);
    ASSERT_TRUE(row);
    QmObjectHandler* view = row->m_petHandler.Get();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->DisplayType, QmObjectHandler::eDisplay::Npc);
    EXPECT_EQ(view->DisplayNpcID, 9);
    EXPECT_TRUE(view->CharObj()) << "the NPC shows";
    EXPECT_EQ(view->ClippingRectFirst.Get(), list) << "clipped by the list";
  }
  // Rewards 1 and 3 both name NPC 9, so the same id appears twice: each row asks for a body of its
  // own.
  EXPECT_EQ(bodies->ids, (std::vector<int32_t>{9, 9}));
  EXPECT_EQ(bodies->kinds, (std::vector<eQmCharKind>{eQmCharKind::Npc, eQmCharKind::Npc}));

  Row* first = at(0);
  std::shared_ptr<QmUILayoutItem::DrawData> foreign;
  // The foreign record is for the same reward 1 the row has just shown, so only its type can be
  // the reason for the NPC to go.
  if (voyage) foreign = Record(1);
  else foreign = std::make_shared<VoyRow::SlotData>(DBC_HabRewardDesc::GetData(1, false));
  List(tpl, {foreign});
  ASSERT_EQ(at(0), first);
  EXPECT_FALSE(first->m_petHandler->CharObj()) << "no NPC without a reward";
  // The list also shrinks from two rows to one, so the second row may hand its body back too; the
  // count is therefore a minimum.
  EXPECT_GE(bodies->returned, 1);
}

INSTANTIATE_TEST_SUITE_P(Twins, ExploreStateNpcTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Voyage" : "Balloon"; });

}  // namespace
}  // namespace slots_test
