// The home quest rows: colours by quest type, new and clear tags, the progress gauge, the
// last-hour countdown on the virtual clock and a quest that runs out uncompleted leaving the
// list; and the quests with their NPCs as a picture (QM_SLOTS_QUESTS_PNG=FILE keeps it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/world/quest_info_table.h"
#include "runtime/base/clock.h"
#include "runtime/base/signal.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_quest_slot.h"
#include "src/ui/slots/slot_sample_bodies.h"
#include "src/ui/windows/countdown_check.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutQuestSlot;

// Quest 1 main, 2 sub, 3 event of a group.
const char* kRows = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1068, 'Ended', 'Ended', 'Ended');
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, ReqNpcAnim, QuestGroupId) VALUES
  (1, 0, 5, 'wave', 0), (2, 1, 6, 'wave', 0), (3, 2, 7, 'wave', 9), (4, 1, 8, 'wave', 0);
)";

class QuestSlotTest : public ActivityRowsTest {
 protected:
  QuestSlotTest() : ActivityRowsTest(520, 300) {
    OpenRows(DBC_CreateTableSql(DBC_QuestInfoTable::TableInfo()) + kRows);
    owner_->main = rt::Color(0.9f, 0.6f, 0.2f, 1);
    owner_->sub = rt::Color(0.4f, 0.7f, 0.4f, 1);
    owner_->event = rt::Color(0.7f, 0.4f, 0.8f, 1);
    owner_->openQuest = [this](int32_t id) { opened.push_back(id); };
    listen_ = ClientData::MyUser()->Quest->OnUpdateQuestList().Connect([this] { ++rebuilds; });
    row = LoadRow<Slot>("QuestSlot");
  }
  std::shared_ptr<CDQuestInfo> Quest(int32_t id, float progress, bool isNew, bool done, double secondsLeft = 0) {
    auto q = std::make_shared<CDQuestInfo>();
    q->m_QuestId = id;
    q->ProgressValue = static_cast<int32_t>(progress);
    q->CompleteValue = 4;
    q->IsNew = isNew;
    q->IsEnableComplete = done;
    if (secondsLeft != 0) {
      q->endDateTime = clock_->UtcNow() + rt::TimeSpan::FromSeconds(secondsLeft);
      q->endLimitTime = 1;
    }
    return q;
  }
  std::shared_ptr<Slot::ItemSlotData> Record(std::shared_ptr<CDQuestInfo> q) {
    return std::make_shared<Slot::ItemSlotData>(std::move(q), list, owner_);
  }
  // The quest log's list rebuilds, as the shown home list hears them.
  int Rebuilds() const { return rebuilds; }

  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  std::shared_ptr<Slot::Owner> owner_ = std::make_shared<Slot::Owner>();
  std::vector<int32_t> opened;
  int rebuilds = 0;
  rt::ScopedConnection listen_;
  Slot* row = nullptr;
};

TEST_F(QuestSlotTest, ColoursTagsAndGaugeFollowTheQuest) {
  List(row, {Record(Quest(1, 1, true, false)), Record(Quest(2, 4, false, true)), Record(Quest(3, 2, false, false))}, 4);
  Slot* main = Nth<Slot>(0);
  Slot* done = Nth<Slot>(1);
  Slot* event = Nth<Slot>(2);
  ASSERT_TRUE(main && done && event);
  EXPECT_EQ(main->NpcFg->color(), owner_->main);
  EXPECT_TRUE(Shown(main->QuestType.Get()));
  EXPECT_TRUE(Shown(main->TagNew.Get()));
  EXPECT_FLOAT_EQ(main->GaugeProgress->value(), 0.25f);
  EXPECT_TRUE(Shown(done->TagClear.Get()));
  EXPECT_FALSE(Shown(done->TagNew.Get()));
  EXPECT_FLOAT_EQ(done->GaugeProgress->value(), 1);
  EXPECT_EQ(event->QuestGaugeFg->color(), owner_->event);
  EXPECT_TRUE(Shown(event->eventTag.Get()));
  EXPECT_TRUE(Shown(event->GroupEvent.Get()));  // neither new nor done, and of a group
  EXPECT_FALSE(Shown(main->LeftTimeValue.Get()));  // no end: no time
  // A tap takes the new tag down and opens the quest.
  TapOn(main);
  EXPECT_FALSE(Shown(main->TagNew.Get()));
  EXPECT_EQ(opened, std::vector<int32_t>{1});
}

TEST_F(QuestSlotTest, TheLastHourCountsDownAndAnUncompletedQuestLeavesAboutASecondAfterItsEnd) {
  auto soon = Quest(4, 1, false, false, 2);
  List(row, {Record(soon), Record(Quest(2, 1, false, false, 30 * 3600)), Record(Quest(1, 4, false, true, -5))}, 4);
  Slot* counting = Nth<Slot>(0);
  ASSERT_TRUE(counting);
  EXPECT_TRUE(counting->IsTimerRunning());
  EXPECT_TRUE(Shown(counting->TagTimeAlarm.Get()));
  EXPECT_FALSE(Nth<Slot>(1)->IsTimerRunning());
  EXPECT_FALSE(Shown(Nth<Slot>(1)->TagTimeAlarm.Get()));
  // Already past but completable: it stays, with the ended text.
  EXPECT_EQ(Nth<Slot>(2)->LeftTimeValue->text(), "Ended");
  EXPECT_EQ(Rebuilds(), 0);
  clock_->Set(clock_->UtcNow() + rt::TimeSpan::FromSeconds(3));
  h.Step(12);
  EXPECT_EQ(counting->LeftTimeValue->text(), "Ended");
  EXPECT_EQ(Rebuilds(), 0);  // the list waits a second before it lets the quest go
  h.Step(70);
  EXPECT_EQ(Rebuilds(), 1);
  EXPECT_FALSE(counting->IsTimerRunning());
}

// The last hour is looked at every 0.1 s but its text is made only when its whole seconds move;
// the quest still ends on the tick its last second runs out.
TEST_F(QuestSlotTest, TheLastHourIsMadeOnlyWhenItsWholeSecondsMove) {
  auto quest = Quest(4, 1, false, false, 65.5);
  List(row, {Record(quest)}, 4);
  Slot* counting = Nth<Slot>(0);
  ASSERT_TRUE(counting);
  ASSERT_TRUE(counting->IsTimerRunning());
  rt::ui::UILabel* label = counting->LeftTimeValue.Get();
  // Frames of 0.2 s: every frame is a tick of the row's timer.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, quest->endDateTime,
      countdown_check::OnLabel([this](int n) { h.Step(n, 0.2); }, label));
  clock_->Set(quest->endDateTime - rt::TimeSpan::FromMilliseconds(500));
  h.Step(1, 0.2);
  EXPECT_EQ(label->text(), "Ended") << "below one second left";
}

TEST_F(QuestSlotTest, AQuestAlreadyPastItsEndWhenListedIsRemovedAtOnceUnlessCompletable) {
  List(row, {Record(Quest(2, 1, false, false, -5))});
  EXPECT_EQ(Rebuilds(), 1);
}

TEST_F(QuestSlotTest, TheHomeQuestsAsAPicture) {
  // Each quest's NPC drawn with the sample character's skeletons.
  OpenRows(DBC_CreateTableSql(DBC_QuestInfoTable::TableInfo()) + DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
           kRows + kSampleStandRow);
  auto bodies = LoadSampleBodies();
  ASSERT_TRUE(bodies);
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  List(row, {Record(Quest(1, 1, true, false)), Record(Quest(2, 4, false, true)), Record(Quest(3, 2, false, false)),
             Record(Quest(4, 3, false, false, 1800))},
       4);
  h.Step(3);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_SLOTS_QUESTS_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  EXPECT_EQ(Rows<Slot>().size(), 4u);
  EXPECT_TRUE(Shown(Nth<Slot>(3)->LeftTimeValue.Get()));
  EXPECT_EQ(bodies->spawned, 4);
  // Each NPC stands inside its frame: its picture fills the rectangle's height, centred in it.
  for (Slot* r : Rows<Slot>()) {
    QmObjectChar* npc = r->ObjectHandler ? r->ObjectHandler->CharObj() : nullptr;
    ASSERT_TRUE(npc);
    const auto b = DrawnBounds(npc);
    ASSERT_TRUE(b);
    const auto c = static_cast<rt::ui::UIWidget*>(r->ObjectHandler->TransformRect.Get())->worldCorners();
    const float side = std::max(c[2].x - c[0].x, c[2].y - c[0].y);
    EXPECT_NEAR(std::max(b->Size().x, b->Size().y) / side, 1.0f, 0.1f);
    EXPECT_NEAR(b->center.x, (c[0].x + c[2].x) / 2, side * 0.1f);
  }
}

}  // namespace
}  // namespace slots_test
