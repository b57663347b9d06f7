// The item popup's entries: contents, drawn goods and box rewards, and the names their taps show.

#include <gtest/gtest.h>

#include "ui/slots/social/qm_ui_layout_timeline_popup_item_slot.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Goods 501 lead to item 1, so a tap on them is expected to name the apple as well. NPC 12
// supplies the picture for the friendship reward.
const char* kTables = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', 1, 'Apple', 'Apple', 'Apple');
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, LBItemGrade) VALUES (501, 9, 1, 1);
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES (12, 'coin', 1, 'B', 'B', 'B');
)";

// Stands in for the display framework and keeps the tooltip texts in the order they were asked
// for, ignoring the transform they are attached to.
struct TooltipRecorder : QmUIDisplayNoFramework {
  std::vector<std::string> tooltips;
  void ShowStringTooltip(const std::string& text, rt::Transform*) override { tooltips.push_back(text); }
};

class TimelinePopupItemTest : public SocialRowsTest {
 protected:
  using Slot = QmUILayoutTimelinePopupItemSlot;
  // tips is declared further down but already exists here, since members are initialised before
  // the constructor body runs. The recorder is installed before a row can be tapped.
  TimelinePopupItemTest() {
    OpenTables(kTables);
    UIDisplayFrameworkSeam().Install(tips);
    MakeList<Slot>("TimelinePopupItemSlot.template");
  }
  // Refills the list with a single record and returns its row. Rows are pooled, so a pointer from
  // an earlier call may now show the new record; the test takes the returned pointer again each
  // time.
  Slot* Show(std::shared_ptr<Slot::ItemSlotData> rec) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::ItemSlotData>>{std::move(rec)});
    return Rows<Slot>().front();
  }
  // An icon counts as filled when it exists, its object is active and it has a sprite name. A
  // missing icon therefore reads as empty instead of crashing.
  static bool Filled(const rt::Ref<QmUIItemIcon>& icon) {
    return icon && icon->Icon && icon->Icon->GetGameObject()->ActiveSelf() && !icon->Icon->spriteName().empty();
  }
  std::shared_ptr<TooltipRecorder> tips = std::make_shared<TooltipRecorder>();
};

TEST_F(TimelinePopupItemTest, EachKindOfEntryShowsItsPictureAndNamesItsItem) {
  Slot* row = Show(std::make_shared<Slot::ItemSlotData>(1, Ref_IconDataType::ITEM, list));
  EXPECT_TRUE(Filled(row->UIItemIcon));
  row->OnClick();
  row = Show(std::make_shared<Slot::ItemSlotData>(501, list));
  EXPECT_TRUE(Filled(row->LBItemIcon));
  EXPECT_FALSE(Filled(row->UIItemIcon)) << "the pooled row's content icon is emptied";
  row->OnClick();
  auto gf = std::make_shared<Reward>();
  gf->rewardType = 6;
  gf->gfNpcId = 12;
  gf->gfValue = 15;
  row = Show(std::make_shared<Slot::ItemSlotData>(gf, list));
  EXPECT_TRUE(row->BoxGFObj->ActiveSelf());
  EXPECT_EQ(row->BoxGFValue->text(), "15");
  EXPECT_FALSE(Filled(row->LBItemIcon));
  row->OnClick();  // a friendship reward names no item
  row = Show(std::make_shared<Slot::ItemSlotData>(7, Ref_IconDataType::FARM, list));
  row->OnClick();  // farms have no tooltip
  // Four taps leave two names: item 1 directly, and goods 501 through item 1. The friendship
  // reward and the farm add nothing, not even an empty text.
  EXPECT_EQ(tips->tooltips, (std::vector<std::string>{"Apple", "Apple"}));
}

}  // namespace
}  // namespace social_rows_test
