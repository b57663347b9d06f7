// The guide book's collection rows: the progress (completed in the book's own colour), the time
// left (counting, the last-day notice, ended, running out by itself with the closed cover), the
// tag, the book's tap guard, and a pooled row keeping nothing of another record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_lock_slot.h"
#include "src/ui/slots/activity/guide_book_recorder.h"
#include "src/ui/windows/countdown_check.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Collection = QmUILayoutGuideBookCollectionSlot;

const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (90, 0, 'apple', 1), (91, 0, 'gem', 1);
)";

class GuideBookCollectionRowsTest : public ActivityRowsTest {
 protected:
  GuideBookCollectionRowsTest() : ActivityRowsTest(440, 300) {
    OpenRows(kRows);
  }
  rt::DateTime Now() const { return clock_->UtcNow(); }
  // A page of `target` items with `progress` gathered; hoursLeft 0 means no time limit.
  std::shared_ptr<Collection::ItemSlotData> Page(int32_t id, int32_t progress, int32_t target, double hoursLeft = 0) {
    auto page = std::make_shared<CDGuideBookData>();
    page->BookId = id;
    page->BookType = 1;
    page->Collection_ItemId = id == 1 ? 90 : 91;
    page->Collection_Name = "Set " + std::to_string(id);
    page->ProgressValue = progress;
    page->TargetValue = target;
    if (hoursLeft != 0) page->endDate = Now() + rt::TimeSpan::FromHours(hoursLeft);
    auto record = std::make_shared<Collection::ItemSlotData>(page, nullptr);
    record->Owner = book->Owner();
    return record;
  }
  static rt::Color LabelColor(const rt::ui::UILabel* label) { return label->color(); }

  std::shared_ptr<rt::ManualClock> clock_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{clock_};
  std::shared_ptr<BookRecorder> book = std::make_shared<BookRecorder>();
};

TEST_F(GuideBookCollectionRowsTest, ProgressShowsGatheringInWhiteAndACompletedCollectionInTheBooksColour) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Page(1, 4, 10), Page(2, 10, 10), Page(3, 0, 0)}, 2);
  Collection* gathering = Nth<Collection>(0);
  Collection* done = Nth<Collection>(1);
  Collection* empty = Nth<Collection>(2);
  ASSERT_TRUE(gathering && done && empty);
  EXPECT_EQ(gathering->Label_Collection_Amount->text(), "4/10");
  EXPECT_FLOAT_EQ(gathering->Sprite_Amount_gauge_fg->value(), 0.4f);
  EXPECT_EQ(gathering->SubState->LastSubStateName(), "Window_Show");
  const rt::Color white = LabelColor(gathering->Label_Collection_Amount.Get());
  EXPECT_FLOAT_EQ(white.r, 1.0f);
  EXPECT_FLOAT_EQ(white.b, 1.0f);
  EXPECT_EQ(gathering->Label_Collection_Name->text(), "Set 1");
  EXPECT_EQ(gathering->Group_Item_Icon->Icon->spriteName(), "apple");

  EXPECT_EQ(done->Label_Collection_Amount->text(), "10/10");
  EXPECT_EQ(done->SubState->LastSubStateName(), "Book_Collection_Complete");
  const rt::Color gold = LabelColor(done->Label_Collection_Amount.Get());
  EXPECT_FLOAT_EQ(gold.r, 1.0f);
  EXPECT_NEAR(gold.g, 0xF2 / 255.0f, 1e-3f);
  EXPECT_NEAR(gold.b, 0x92 / 255.0f, 1e-3f);
  EXPECT_FALSE(Shown(done->Sprite_closed.Get()));
  // A page that asks for nothing reads complete rather than dividing by zero.
  EXPECT_FLOAT_EQ(empty->Sprite_Amount_gauge_fg->value(), 1.0f);
  EXPECT_EQ(empty->SubState->LastSubStateName(), "Book_Collection_Complete");
}

TEST_F(GuideBookCollectionRowsTest, TheTimeLeftTakesOneOfFourFormsAndRunsOutByItself) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Page(1, 1, 5, 30), Page(1, 1, 5, 5), Page(1, 1, 5), Page(1, 1, 5, -1)}, 2);
  struct Case {
    bool counting, notice, ended;
  } cases[] = {{true, false, false}, {false, true, false}, {false, false, false}, {false, false, true}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Collection* row = Nth<Collection>(i);
    ASSERT_TRUE(row);
    EXPECT_EQ(Shown(row->Widget_Time_Count.Get()), cases[i].counting);
    EXPECT_EQ(Shown(row->Widget_Time_Close_Notice.Get()), cases[i].notice);
    EXPECT_EQ(Shown(row->Widget_Time_Close.Get()), cases[i].ended);
    EXPECT_EQ(Shown(row->Sprite_closed.Get()), cases[i].ended) << "the cover over an ended page";
    EXPECT_EQ(row->showTime, cases[i].counting || cases[i].notice);
    EXPECT_EQ(row->isDeadLine, cases[i].notice);
  }
  EXPECT_TRUE(Shown(Nth<Collection>(1)->Sprite_icon_Time.Get())) << "the last-day icon";
  EXPECT_FALSE(Nth<Collection>(0)->Label_Time_Count->text().empty());

  // An hour on the last-day text counts down; after six the page has ended by itself, while the
  // page with a day and more left keeps counting (the notice comes with the next layout).
  Collection* counting = Nth<Collection>(0);
  Collection* closing = Nth<Collection>(1);
  const std::string before = closing->Label_TimeCount_Notice->text();
  clock_->Set(Now() + rt::TimeSpan::FromHours(1));
  h.Step(2);
  EXPECT_NE(closing->Label_TimeCount_Notice->text(), before);
  EXPECT_TRUE(Shown(closing->Widget_Time_Close_Notice.Get()));
  clock_->Set(Now() + rt::TimeSpan::FromHours(5));
  h.Step(2);
  EXPECT_TRUE(Shown(closing->Widget_Time_Close.Get()));
  EXPECT_TRUE(Shown(closing->Sprite_closed.Get()));
  EXPECT_FALSE(Shown(closing->Widget_Time_Close_Notice.Get()));
  EXPECT_FALSE(closing->showTime);
  EXPECT_TRUE(Shown(counting->Widget_Time_Count.Get()));
  EXPECT_FALSE(Shown(counting->Sprite_closed.Get()));
  EXPECT_FALSE(counting->isDeadLine);
}

// The time left is made only when its whole seconds move, and its group lines up again only
// when the text changed: a count of days and hours reads the same through many seconds.
TEST_F(GuideBookCollectionRowsTest, TheTimeLeftIsMadeOnlyWhenItsWholeSecondsMoveAndRealignedOnlyWhenItChanged) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  auto closing = Page(1, 1, 5);
  closing->GuideBookData->endDate = Now() + rt::TimeSpan::FromMilliseconds(65'500);
  auto counting = Page(2, 1, 5, 30.5);
  List(tpl, {closing, counting}, 2);
  Collection* notice = Nth<Collection>(0);
  Collection* count = Nth<Collection>(1);
  ASSERT_TRUE(notice && count);
  ASSERT_TRUE(notice->isDeadLine);
  auto* align = count->Widget_Time_Count ? count->Widget_Time_Count->GetComponent<QmUIChildWidgetAlign>() : nullptr;
  ASSERT_NE(align, nullptr);
  int realigns = 0;
  align->onReAlign = [&realigns] { ++realigns; };
  rt::ui::UILabel* label = notice->Label_TimeCount_Notice.Get();
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, closing->GuideBookData->endDate,
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
  EXPECT_EQ(realigns, 0) << "a day and six hours through a minute";
  const std::string before = count->Label_Time_Count->text();
  clock_->Set(Now() + rt::TimeSpan::FromHours(1));
  h.Step();
  EXPECT_NE(count->Label_Time_Count->text(), before);
  EXPECT_EQ(realigns, 1) << "once for the new text";
  // The last-day page ended on the frame its end came.
  EXPECT_TRUE(Shown(notice->Sprite_closed.Get()));
  EXPECT_FALSE(notice->showTime);
}

TEST_F(GuideBookCollectionRowsTest, ATagShowsItsNameAndAPooledRowKeepsNoneOfAnotherRecord) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  auto tagged = Page(1, 2, 4, 30);
  tagged->GuideBookData->IconTag = Ref_IconTagType::EVENT;
  tagged->GuideBookData->tag = "Event";
  List(tpl, {tagged});
  Collection* row = Nth<Collection>(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(Shown(row->Label_tab_tag.Get()));
  EXPECT_TRUE(row->Sprite_Tag->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(row->Label_tab_tag->text(), "Event");

  // The same pooled row bound to a plain page without a limit: no tag, no count, its own item.
  List(tpl, {Page(2, 1, 3)});
  Collection* reused = Nth<Collection>(0);
  ASSERT_EQ(reused, row);
  EXPECT_FALSE(Shown(reused->Label_tab_tag.Get()));
  EXPECT_FALSE(reused->Sprite_Tag->GetGameObject()->ActiveInHierarchy()) << "no empty tag over the name";
  EXPECT_EQ(reused->Label_tab_tag->text(), "");
  EXPECT_FALSE(Shown(reused->Widget_Time_Count.Get()));
  EXPECT_FALSE(reused->showTime);
  EXPECT_EQ(reused->Label_Collection_Name->text(), "Set 2");
  EXPECT_EQ(reused->Group_Item_Icon->Icon->spriteName(), "gem");

  // A record of another row draws nothing new and opens nothing.
  List(tpl, {std::make_shared<QmUILayoutGuideBookLockSlot::ItemSlotData>("Quest")});
  Collection* foreign = Nth<Collection>(0);
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->Label_Collection_Name->text(), "Set 2");
  TapOn(foreign);
  EXPECT_TRUE(book->details.empty());
  EXPECT_FALSE(book->IsClickSlot());
}

// A long name is printed smaller rather than running out of its tile or under the progress.
TEST_F(GuideBookCollectionRowsTest, ALongNameStaysInsideItsTile) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  auto named = [&](const char* name) {
    auto page = Page(1, 1, 5);
    page->GuideBookData->Collection_Name = name;
    return page;
  };
  List(tpl, {named("Set"), named("A very long name of a collection")}, 2);
  rt::Transform* root = rootObject->GetTransform();
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    Collection* row = Nth<Collection>(i);
    ASSERT_TRUE(row);
    rt::ui::UILabel* name = row->Label_Collection_Name.Get();
    const auto* tile = row->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UIWidget>();
    const auto* icon = row->Group_Item_Icon->Icon.Get();
    ASSERT_TRUE(tile && icon);
    ASSERT_EQ(name->pivot(), rt::ui::UIWidget::Pivot::Left);
    const auto nc = name->worldCorners();
    const rt::Vector3 low = root->InverseTransformPoint(nc[0]), high = root->InverseTransformPoint(nc[2]);
    const float scale = (high.x - low.x) / static_cast<float>(name->width());
    const float textRight = low.x + name->printedSize().x * scale;
    EXPECT_TRUE(name->fitsAll());
    EXPECT_LT(textRight, root->InverseTransformPoint(tile->worldCorners()[2]).x) << "inside the tile";
    EXPECT_GT(low.x, root->InverseTransformPoint(icon->worldCorners()[2]).x) << "clear of the item's icon";
  }
  EXPECT_EQ(Nth<Collection>(0)->Label_Collection_Name->finalFontSize(), 15) << "a short name at its full size";
}

TEST_F(GuideBookCollectionRowsTest, TheBooksGuardLetsOneTapThroughToTheDetailPage) {
  Collection* tpl = LoadRow<Collection>("GuideBookCollectionSlot");
  ASSERT_TRUE(tpl);
  List(tpl, {Page(1, 1, 5), Page(2, 5, 5)}, 2);
  TapOn(Nth<Collection>(0));
  TapOn(Nth<Collection>(1));
  EXPECT_EQ(book->details, std::vector<int32_t>{1}) << "the second tap waits for the detail page";
  EXPECT_TRUE(book->IsClickSlot());
  book->SetIsClickSlot(false);  // as the detail page does a second after showing
  TapOn(Nth<Collection>(1));
  EXPECT_EQ(book->details, (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace slots_test
