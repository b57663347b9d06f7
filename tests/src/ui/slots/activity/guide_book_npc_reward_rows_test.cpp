// The guide book's NPC and reward rows: a met NPC's friendship progress from its level's
// threshold, a locked NPC's time left (counting, the last-day notice, ended, switching to ended
// by itself), the book's tap guard and what each tap opens; a reward's state, its reward and
// the page's count, and the achievement a tap opens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "context/achievement/cd_achievement.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/step_type.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_book_npc_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_npc_slot.h"
#include "src/ui/slots/activity/guide_book_recorder.h"
#include "src/ui/windows/countdown_check.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Npc = QmUILayoutGuideBookNPCSlot;
using Reward = QmUILayoutBookNPCRewardSlot;

// NPC 31 has friendship levels, 32 none. Achievements: 1 gold, 2 an item times 3, 3 a secret,
// 4 a single item; step 50 counts for the book, step 51 does not.
const char* kRows = R"(
INSERT INTO GFTable (GFLv, GFExp) VALUES (1, 0), (2, 100), (3, 300), (4, 600);
INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcObjName, IsGFTable) VALUES (31, 'Baker', 'npc_baker', 1), (32, 'Cat', 'npc_cat', 0);
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (70, 0, 'apple', 1);
INSERT INTO StepType (StepType, StepTypeIcon, StepValue1Type, ShortcutType, BookUseValue) VALUES (50, 'a', 0, 0, 1), (51, 'b', 0, 0, 0);
INSERT INTO AchieveInfoTable (AchieveId, IsSecret, StepType, Value2, RewType, RewStatusValue, RewItemId, RewItemCnt) VALUES
  (1, 0, 50, 5, 2, 1500, 0, 0), (2, 0, 51, 9, 5, 0, 70, 3), (3, 1, 50, 2, 2, 800, 0, 0), (4, 0, 50, 7, 5, 0, 70, 1);
)";

// Keeps the message boxes it is asked to show, so a test can read a box's text id afterwards. The
// packet wait and input lock calls do nothing, since no test here looks at them.
struct BoxRecorder : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

// Builds records by hand and binds them to pooled rows through List. The clock stands still until
// a test sets it, so every time left is exact. The book and screen recorders hold what the taps
// asked for, and each test starts with fresh ones.
class GuideBookNpcRewardRowsTest : public ActivityRowsTest {
 protected:
  GuideBookNpcRewardRowsTest() : ActivityRowsTest(440, 300) {
    // The create statements come before kRows because its inserts need the tables to exist.
    OpenRows(DBC_CreateTableSql(DBC_GFTable::TableInfo()) + DBC_CreateTableSql(DBC_NpcData::TableInfo()) +
             DBC_CreateTableSql(DBC_StepType::TableInfo()) + kRows);
    // The members are built before the constructor's body runs, so screen already holds a recorder
    // when it is installed.
    UiPresenterSeam().Install(screen);
  }
  rt::DateTime Now() const { return clock_->UtcNow(); }
  // Makes the record of an NPC not yet met: hasNPC is left alone, which puts the row in its lock
  // state. A negative hoursLeft gives an end already past, so -1 ended an hour ago. Without a
  // start the row shows no time at all, even with an end 30 hours away.
  std::shared_ptr<Npc::ItemSlotData> Locked(double hoursLeft, bool withStart = true, int32_t openType = 1) {
    CDGuideBookData page;
    page.NpcId = 31;
    page.Sprite_name = "npc_baker";
    page.NpcOpentype = openType;
    // Two days back keeps the start before the end even for a page that has already ended.
    if (withStart) page.startDate = Now() - rt::TimeSpan::FromHours(48);
    page.endDate = Now() + rt::TimeSpan::FromHours(hoursLeft);
    auto record = std::make_shared<Npc::ItemSlotData>(page);
    record->Owner = book->Owner();
    return record;
  }
  // Makes the record of a met NPC. exp and next are running totals over all levels, not amounts
  // inside the level: level 3 with 450 of 600 has gathered 150 of the 300 between its threshold
  // and the next.
  std::shared_ptr<Npc::ItemSlotData> Met(int32_t npc, int32_t level, int32_t exp, int32_t next) {
    CDGuideBookData page;
    page.NpcId = npc;
    page.hasNPC = true;
    page.NPC_Name = npc == 31 ? "Baker" : "Cat";
    page.Sprite_name = "npc_x";
    page.GF_Level = level;
    page.currentExp = exp;
    page.targetExp = next;
    auto record = std::make_shared<Npc::ItemSlotData>(page);
    record->Owner = book->Owner();
    return record;
  }
  // Makes a reward record from an achievement id in kRows. The two flags are independent inputs:
  // completable means it can be claimed now, rewarded that it already was.
  std::shared_ptr<Reward::ItemSlotData> RewardRecord(int32_t id, bool completable, bool rewarded, int32_t bookType) {
    CDAchievementInfo info;
    info.m_AchievementId = id;
    info.IsEnableComplete = completable;
    info.RewardComplete = rewarded;
    auto record = std::make_shared<Reward::ItemSlotData>(info, bookType, list);
    // The tap goes straight to the recorder instead of opening a window. The callback holds the
    // fixture's pointer, so the record must not be tapped after the test ends.
    record->openAchievement = [this](int32_t achieveId, bool isRewarded) { book->OpenAchievement(achieveId, isRewarded); };
    return record;
  }

  // Declared before scoped_, which takes it in its initializer; members are built in this order,
  // so swapping the two would hand over an empty pointer.
  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  std::shared_ptr<BookRecorder> book = std::make_shared<BookRecorder>();
  std::shared_ptr<BoxRecorder> screen = std::make_shared<BoxRecorder>();
};

TEST_F(GuideBookNpcRewardRowsTest, ALockedNpcShowsItsTimeLeftInOneOfFourForms) {
  Npc* tpl = LoadRow<Npc>("GuideBookNPCSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Locked(30), Locked(5), Locked(30, false), Locked(-1)}, 2);
  // One row per record above: 30 hours left counts, 5 hours left gives the last-day notice, no
  // start gives no time at all, and an end an hour ago reads ended. Only the last is closed; a row
  // without a time is not.
  struct Case {
    bool counting, notice, ended, closed;
  } cases[] = {{true, false, false, false}, {false, true, false, false}, {false, false, false, false}, {false, false, true, true}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Npc* row = Nth<Npc>(i);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->SubState->LastSubStateName(), "Book_NPC_Lock");
    // The row adds the suffix to the page's Sprite_name, so npc_baker becomes npc_baker_lock here
    // and a met NPC's sprite ends in _open.
    EXPECT_EQ(row->Sprite_NPC_LOCK->spriteName(), "npc_baker_lock");
    EXPECT_EQ(Shown(row->Widget_TimeCount.Get()), cases[i].counting);
    EXPECT_EQ(Shown(row->Widget_Time_Close_Notice.Get()), cases[i].notice);
    EXPECT_EQ(Shown(row->Widget_TimeLimit.Get()), cases[i].ended);
    EXPECT_EQ(row->isClosed, cases[i].closed);
    EXPECT_EQ(row->isDeadLine, cases[i].notice);
  }
  EXPECT_TRUE(Shown(Nth<Npc>(1)->Sprite_icon_Time.Get())) << "the last-day icon";
  EXPECT_FALSE(Nth<Npc>(0)->Label_TimeCount->text().empty());

  // The last-day row runs out by itself; a lock tap then tells the NPC can no longer be met.
  Npc* closing = Nth<Npc>(1);
  // Six hours against the five that were left puts the end an hour in the past. The list is not
  // bound again, so the switch has to come from the row's own update during the steps.
  clock_->Set(Now() + rt::TimeSpan::FromHours(6));
  h.Step(2);
  EXPECT_TRUE(Shown(closing->Widget_TimeLimit.Get()));
  EXPECT_FALSE(Shown(closing->Widget_Time_Close_Notice.Get()));
  EXPECT_TRUE(closing->isClosed);
  EXPECT_FALSE(closing->showTime);
  TapOn(closing);
  ASSERT_EQ(screen->boxes.size(), 1u);
  // A closed NPC answers the tap with a message box and never reaches the book's lock window,
  // which is why locks stays empty below.
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Collection_NPC_DontGet));
  EXPECT_TRUE(book->locks.empty());
  EXPECT_FALSE(book->IsClickSlot()) << "the guard goes with the message";
}

// A locked NPC's time left is made only when its whole seconds move; the NPC closes on the
// frame its end comes.
TEST_F(GuideBookNpcRewardRowsTest, ALockedNpcsTimeLeftIsMadeOnlyWhenItsWholeSecondsMove) {
  Npc* tpl = LoadRow<Npc>("GuideBookNPCSlot");
  ASSERT_TRUE(tpl);
  // The odd half second keeps the start of the count off a whole-second edge, so a change of the
  // text can be told from the first layout.
  const rt::DateTime end = Now() + rt::TimeSpan::FromMilliseconds(65'500);
  auto record = Locked(1);
  // Replaced before List binds the record, so the row's first layout already sees the short time.
  record->GuideBookData.endDate = end;
  List(tpl, {record});
  Npc* row = Nth<Npc>(0);
  ASSERT_TRUE(row);
  // The label followed below belongs to the last-day notice, so the row must be in that form or
  // the check would watch a label not in use.
  ASSERT_TRUE(row->isDeadLine);
  rt::ui::UILabel* label = row->Label_TimeCount_Notice.Get();
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, end,
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
  // Set to the end itself and not past it: zero time left already counts as ended, and a single
  // frame is enough to close the row.
  clock_->Set(end);
  h.Step();
  EXPECT_TRUE(row->isClosed);
  EXPECT_TRUE(Shown(row->Widget_TimeLimit.Get()));
}

TEST_F(GuideBookNpcRewardRowsTest, AMetNpcShowsProgressFromItsLevelsThreshold) {
  Npc* tpl = LoadRow<Npc>("GuideBookNPCSlot");
  ASSERT_TRUE(tpl);
  // Level 3 runs from 300 to 600; level 1 from 0 to 100; the cat has no friendship levels.
  List(tpl, {Met(31, 3, 450, 600), Met(31, 1, 25, 100), Met(32, 0, 0, 0)}, 2);
  Npc* third = Nth<Npc>(0);
  Npc* first = Nth<Npc>(1);
  Npc* cat = Nth<Npc>(2);
  ASSERT_TRUE(third && first && cat);
  EXPECT_EQ(third->SubState->LastSubStateName(), "Book_NPC_Open");
  EXPECT_EQ(third->Sprite_NPC_OPEN->spriteName(), "npc_x_open");
  // (450 - 300) / (600 - 300) is 0.5; dividing the plain totals would give 0.75. The level 1 row
  // cannot tell the two apart, as its threshold is 0 and 25 / 100 is 0.25 either way.
  EXPECT_FLOAT_EQ(third->GF_Exp_Progress->value(), 0.5f);
  EXPECT_EQ(third->Label_Like_Value->text(), "3");
  EXPECT_EQ(third->Label_NPC_Name->text(), "Baker");
  EXPECT_FLOAT_EQ(first->GF_Exp_Progress->value(), 0.25f);
  EXPECT_TRUE(Shown(first->Group_GFLevel.Get()));
  // NPC 32 has IsGFTable 0, so both the level and the progress group are hidden rather than shown
  // at zero.
  EXPECT_FALSE(Shown(cat->Group_GFLevel.Get()));
  EXPECT_FALSE(Shown(cat->Group_ExpProgress.Get()));
  EXPECT_FALSE(Shown(third->Widget_TimeLimit.Get()));
  // The tag and its background show only on a tagged page.
  EXPECT_FALSE(Shown(third->Label_Tag.Get()));
  EXPECT_FALSE(third->Sprite_Tag->GetGameObject()->ActiveInHierarchy()) << "no empty tag over the name";
  auto tagged = Met(31, 1, 25, 100);
  tagged->GuideBookData.IconTag = Ref_IconTagType::EVENT;
  tagged->GuideBookData.tag = "New";
  List(tpl, {tagged}, 1);
  // Fetched again after the second List, because the pointers taken above may now belong to rows
  // bound to another record or to none.
  ASSERT_TRUE(Nth<Npc>(0));
  EXPECT_TRUE(Shown(Nth<Npc>(0)->Label_Tag.Get()));
  EXPECT_TRUE(Nth<Npc>(0)->Sprite_Tag->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Nth<Npc>(0)->Label_Tag->text(), "New");
}

TEST_F(GuideBookNpcRewardRowsTest, TheBooksGuardLetsOneTapThroughAndEachTapOpensItsWindow) {
  Npc* tpl = LoadRow<Npc>("GuideBookNPCSlot");
  ASSERT_TRUE(tpl);
  // All three records share one Owner and so one guard: a tap on any row holds off the others.
  List(tpl, {Met(31, 3, 450, 600), Locked(30, true, 1), Locked(30, true, 3)}, 3);
  TapOn(Nth<Npc>(0));
  TapOn(Nth<Npc>(0));
  EXPECT_EQ(book->details, std::vector<int32_t>{31}) << "the second tap waits for the detail page";
  EXPECT_TRUE(book->IsClickSlot());
  // Another row and another window, yet the tap is dropped, because the detail page opened by the
  // first row still holds the guard.
  TapOn(Nth<Npc>(1));
  EXPECT_TRUE(book->locks.empty());
  book->SetIsClickSlot(false);  // as the detail page does a second after showing
  TapOn(Nth<Npc>(1));
  EXPECT_EQ(book->locks, std::vector<int32_t>{31});
  EXPECT_TRUE(book->IsClickSlot());
  // An open type that names no way opens nothing and does not keep the book's taps held off.
  book->SetIsClickSlot(false);
  TapOn(Nth<Npc>(2));
  // The request still reaches the recorder, so the count goes from one to two, but the guard is
  // released again since no window will come to do it.
  EXPECT_EQ(book->locks.size(), 2u);
  EXPECT_FALSE(book->IsClickSlot());
}

TEST_F(GuideBookNpcRewardRowsTest, ARewardShowsItsStateItsRewardAndThePagesCount) {
  Reward* tpl = LoadRow<Reward>("BookNPCRewardSlot");
  ASSERT_TRUE(tpl);
  // The expected values follow from kRows. Achievement 1 pays 1500 and so has a price badge
  // reading 1,500; achievement 2 pays three items and has an amount badge; achievement 4 pays one
  // item, which needs no badge; achievement 3 is secret and not reached, so it shows neither.
  struct Case {
    int32_t id;
    bool completable, rewarded;
    int32_t bookType;
    const char* state;
    // At most one of the two is true in a case, which lets both badges share the one text below.
    bool price, amount;
    const char* text;  // the price or the amount badge's text
    // Book type 0 shows the count by the like widget and type 1 by the reward widget. The number
    // is the achievement's Value2, such as 5 for achievement 1. Achievement 2 has neither, because
    // its step 51 has BookUseValue 0.
    bool likeCount, rewardCount;
    const char* count;
  } cases[] = {
      {1, false, true, 0, "Book_Reward_Complete", true, false, "1,500", true, false, "5"},
      {1, true, false, 1, "Book_Reward_Open", true, false, "1,500", false, true, "5"},
      {2, false, false, 1, "Window_Show", false, true, "3", false, false, ""},
      {4, false, false, 0, "Window_Show", false, false, "", true, false, "7"},
      {3, false, false, 0, "Book_Reward_Lock", false, false, "", true, false, "2"},
  };
  for (const Case& c : cases) {
    // The id is part of the trace because two cases share the state Window_Show.
    SCOPED_TRACE(c.state + std::to_string(c.id));
    List(tpl, {RewardRecord(c.id, c.completable, c.rewarded, c.bookType)});
    Reward* row = Nth<Reward>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->SubState->LastSubStateName(), c.state);
    EXPECT_EQ(row->isRewarded, c.rewarded);
    EXPECT_EQ(Shown(row->Widget_Badge_Price.Get()), c.price);
    EXPECT_EQ(Shown(row->Widget_Badge_Amount.Get()), c.amount);
    if (c.price) {
      EXPECT_EQ(row->Label_Price->text(), c.text);
    }
    if (c.amount) {
      EXPECT_EQ(row->Label_Amount->text(), c.text);
    }
    EXPECT_EQ(Shown(row->Widget_Like_Count.Get()), c.likeCount);
    EXPECT_EQ(Shown(row->Widget_Reward_Count.Get()), c.rewardCount);
    if (c.likeCount) {
      EXPECT_EQ(row->Label_Like_value->text(), c.count);
    }
    if (c.rewardCount) {
      EXPECT_EQ(row->Label_Reward_Count->text(), c.count);
    }
    // These two pay item 70, whose icon is the apple.
    if (c.id == 2 || c.id == 4) {
      EXPECT_EQ(row->Group_Item_Icon->Icon->spriteName(), "apple");
    }
  }
  // A tap opens the achievement window at it: a claimed one among the titles.
  List(tpl, {RewardRecord(1, false, true, 0)});
  TapOn(Nth<Reward>(0));
  List(tpl, {RewardRecord(2, true, false, 0)});
  TapOn(Nth<Reward>(0));
  // The second value is the record's rewarded flag, so achievement 2, reached but not yet claimed,
  // gives false. Both taps arrive with nothing released between them: reward rows are not held by
  // the book's guard.
  EXPECT_EQ(book->achievements, (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}}));
}

// A secret reward shows a lock where the reward would be, also in a row that showed an item
// before; reached, the same row shows its reward and no lock.
TEST_F(GuideBookNpcRewardRowsTest, ALockedRewardShowsALockMarkAndNotTheReward) {
  Reward* tpl = LoadRow<Reward>("BookNPCRewardSlot");
  ASSERT_TRUE(tpl);
  // The sprites of the lock drawn over the row, other than its plain tint.
  auto lockMarks = [](Reward* row) {
    std::vector<std::string> marks;
    for (rt::ui::UISprite* s : row->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(false)) {
      bool underLock = false;
      // Climbs from the sprite to the row and stops there, so a sprite counts when it or any
      // parent inside the row is named Lock.
      for (rt::Transform* t = s->GetTransform(); t && t != row->GetTransform(); t = t->Parent())
        underLock = underLock || t->GetGameObject()->Name() == "Lock";
      if (underLock && s->spriteName() != "white") marks.push_back(s->spriteName());
    }
    return marks;
  };
  // The item reward goes first so that the row has an apple left over when the secret one is bound
  // to it.
  List(tpl, {RewardRecord(2, false, false, 1)});
  Reward* row = Nth<Reward>(0);
  ASSERT_TRUE(row);
  ASSERT_EQ(row->Group_Item_Icon->Icon->spriteName(), "apple");
  EXPECT_TRUE(lockMarks(row).empty());

  List(tpl, {RewardRecord(3, false, false, 1)});
  // Without the same pooled row the checks below would prove nothing about leftovers.
  ASSERT_EQ(Nth<Reward>(0), row);
  EXPECT_EQ(row->SubState->LastSubStateName(), "Book_Reward_Lock");
  EXPECT_EQ(lockMarks(row), std::vector<std::string>{"icon_lock"});
  EXPECT_FALSE(row->Group_Item_Icon->GetGameObject()->ActiveInHierarchy()) << "the last row's apple stays hidden";
  EXPECT_FALSE(Shown(row->Widget_Badge_Price.Get()));

  // Back from locked to reached in the same row: the lock has to go and the icon hidden for it has
  // to return.
  List(tpl, {RewardRecord(1, true, false, 1)});
  ASSERT_EQ(Nth<Reward>(0), row);
  EXPECT_EQ(row->SubState->LastSubStateName(), "Book_Reward_Open");
  EXPECT_TRUE(lockMarks(row).empty());
  EXPECT_TRUE(row->Group_Item_Icon->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(Shown(row->Widget_Badge_Price.Get()));
}

TEST_F(GuideBookNpcRewardRowsTest, TheNpcRowsAsAPicture) {
  Npc* tpl = LoadRow<Npc>("GuideBookNPCSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Met(31, 3, 450, 600), Met(32, 0, 0, 0), Locked(30), Locked(5)}, 2);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // The variable's value is the path to write to. When it is unset nothing is written, and the
  // test only checks that a capture can be made and the rows are there.
  if (const char* keep = std::getenv("QM_GUIDE_BOOK_NPC_ROWS_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  EXPECT_EQ(Rows<Npc>().size(), 4u);
  EXPECT_TRUE(Shown(Nth<Npc>(3)->Widget_Time_Close_Notice.Get()));
}

}  // namespace
}  // namespace slots_test
