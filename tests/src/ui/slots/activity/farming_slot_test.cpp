// The farming bottom list's row: the three kinds drawn from their records, a pooled row refilled
// for another kind, a drag that hands the copy to the window's handler on every move, the
// tooltips and guides of a tap, the locked and stock-less seeds, and the tutorial gate.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "field/grid/constants.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "src/util_support.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using util_test::RecordingPresenter;

using Slot = QmUILayoutFarmingSlot;
using Data = QmUILayoutFarmingSlot::SlotData;

// Seeds: 1 a crop that grows apples (item 1), 2 a tree, 3 a locked crop (level 99), 4 a reserved
// farm that uses up gems (item 4). Ampoules: 20 with a formatted buff, 21 with a custom tooltip.
const char* kRows = R"(
INSERT INTO OpenData (OpenDataId, OpenType) VALUES (5, 1);
INSERT INTO PriceType (Value, SmallIcon, Name_Jpn) VALUES (0, 'coin', 'Gold'), (1, 'gem', 'Gems');
INSERT INTO ValueFormatType (Value, ValueFormat_Kor, ValueFormat_Eng, ValueFormat_Jpn) VALUES (2, '{0}%', '{0}%', '{0}%');
INSERT INTO BuffDesc (Value, ValueFormat, BuffIconAtlasType, BuffIconSpriteName, UseCustomIconTooltip,
  IconToolTipDesc_Kor, IconToolTipDesc_Eng, IconToolTipDesc_Jpn) VALUES
  (1, 2, 1, 'gem', 0, '', '', ''), (2, 2, 1, '', 1, 'Faster', 'Faster', 'Faster');
INSERT INTO FarmData (FarmId, FarmType, MakeType, IconId, AtlasType, OpenDataId, OpenValue, UseItemId,
  BuyPriceType, BuyPriceValue, GetItemId) VALUES
  (1, 2, 1, 'apple', 1, NULL, NULL, 0, 0, 120, '1'),
  (2, 2, 2, 'chair', 1, NULL, NULL, 0, 0, 50, '1'),
  (3, 2, 1, 'apple', 1, '5', '99', 0, 0, 70, '1'),
  (4, 7, 1, 'gem', 1, NULL, NULL, 4, 0, 0, '1');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, BuffDesc, BuffDescValue, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 'apple', 1, NULL, NULL, 'Apple', 'Apple', 'Apple'),
  (4, 0, 'gem', 1, NULL, NULL, 'Gem', 'Gem', 'Gem'),
  (20, 0, 'coin', 1, '1', '15', 'Boost', 'Boost', 'Boost'),
  (21, 0, 'coin', 1, '2', '5', 'Quick', 'Quick', 'Quick');
)";

// The farming windows as a log of what the rows asked.
struct RecordingFarmingWindows {
  std::vector<std::string> log;
  bool farmingInfoShown = false, ampouleInfoShown = false;
  // The tips the farming list hands its rows, as a log.
  std::shared_ptr<QmFarmingRowTips> tips = [this] {
    auto t = std::make_shared<QmFarmingRowTips>();
    t->showOpenCondition = [this](const DBC_FarmData* farm, rt::Vector3) {
      log.push_back("open condition " + std::to_string(farm ? farm->FarmId() : 0));
    };
    t->showFarmingInfo = [this](const DBC_FarmData* farm, rt::Transform*, int32_t options) {
      farmingInfoShown = true;
      log.push_back("farm info " + std::to_string(farm ? farm->FarmId() : 0) + " " + std::to_string(options));
    };
    t->showAmpouleInfo = [this](const DBC_ItemData* item, rt::Transform*, int32_t options) {
      ampouleInfoShown = true;
      log.push_back("ampoule info " + std::to_string(item ? item->ItemId() : 0) + " " + std::to_string(options));
    };
    t->closeFarmingInfo = [this] {
      if (!farmingInfoShown) return;
      farmingInfoShown = false;
      log.push_back("close farm info");
    };
    t->closeAmpouleInfo = [this] {
      if (!ampouleInfoShown) return;
      ampouleInfoShown = false;
      log.push_back("close ampoule info");
    };
    t->showFarmingDragGuide = [this](const DBC_FarmData* farm, rt::Vector3, rt::Vector3) {
      log.push_back("farm guide " + std::to_string(farm ? farm->FarmId() : 0));
    };
    t->showItemDragGuide = [this](const DBC_ItemData* item, rt::Vector3, rt::Vector3) {
      log.push_back("item guide " + std::to_string(item ? item->ItemId() : 0));
    };
    return t;
  }();
};

class FarmingSlotTest : public ActivityRowsTest {
 protected:
  FarmingSlotTest() : ActivityRowsTest(400, 300) {
    OpenRows(kRows);
    UiPresenterSeam().Install(screen);
    row = LoadRow<Slot>("FarmingSlot");
  }
  ~FarmingSlotTest() override { Constants::IsStartTutorial = false; }

  std::shared_ptr<Data> Seed(int32_t farmId) {
    auto data = std::make_shared<Data>(DBC_FarmData::GetData(farmId, false), Handler());
    data->Tips = farming->tips;
    return data;
  }
  std::shared_ptr<Data> Ampoule(int32_t itemId) {
    auto data = std::make_shared<Data>(DBC_ItemData::GetData(itemId, false), Handler());
    data->Tips = farming->tips;
    return data;
  }
  Slot::_OnFarmingSlotDragging Handler() {
    return [this](QmUILayoutDrawItem* copy, Data* data) { moves.push_back({copy, data}); };
  }
  void Own(int32_t itemId, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }

  struct DragCall {
    QmUILayoutDrawItem* copy;
    Data* data;
  };
  std::shared_ptr<RecordingFarmingWindows> farming = std::make_shared<RecordingFarmingWindows>();
  std::shared_ptr<RecordingPresenter> screen = std::make_shared<RecordingPresenter>();
  Slot* row = nullptr;
  std::vector<DragCall> moves;
};

TEST_F(FarmingSlotTest, EachKindShowsItsOwnGroupAndTheSeedStockStopsAt999) {
  struct Case {
    int owned;
    bool shown;
    std::string text;
  };
  // The price icon's sprite names no atlas in the row template: the row gives it the currency's.
  row->m_ImageCost->SetAtlas(nullptr);
  for (const Case& c : {Case{0, false, ""}, Case{999, true, "999"}, Case{1000, true, "999+"}}) {
    SCOPED_TRACE(c.owned);
    User().Inventory->StackItemList.clear();
    if (c.owned) Own(1, c.owned);
    List(row, {Seed(1), Seed(2), Ampoule(20)});
    Slot* crop = Nth<Slot>(0);
    ASSERT_TRUE(crop);
    EXPECT_TRUE(Shown(crop->m_FarmingItem.Get()));
    EXPECT_FALSE(Shown(crop->m_ReservUseItem.Get()));
    EXPECT_FALSE(Shown(crop->m_AmpouleItem.Get()));
    EXPECT_EQ(Shown(crop->m_HaveItemCount.Get()), c.shown);
    EXPECT_EQ(crop->m_HaveItemCount->text(), c.text);
    EXPECT_EQ(crop->m_TextCost->text(), "120");
    EXPECT_EQ(crop->m_ImageCost->spriteName(), "coin");
    EXPECT_EQ(crop->m_ImageCost->atlas(), atlas.get()) << "a price icon without an atlas draws nothing";
    // A tree never shows a stock, whatever the player holds of its product.
    EXPECT_FALSE(Shown(Nth<Slot>(1)->m_HaveItemCount.Get()));
  }
}

TEST_F(FarmingSlotTest, APooledRowRefilledForAnotherKindKeepsNothingOfTheLastRecord) {
  List(row, {Ampoule(20)});
  Slot* slot = Nth<Slot>(0);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(Shown(slot->m_AmpouleItem.Get()));
  EXPECT_TRUE(Shown(slot->m_Tooltip.Get()));
  EXPECT_EQ(slot->m_TextBuffValue->text(), "15%");
  EXPECT_TRUE(Shown(slot->m_ImageBuff.Get()));

  // The same pooled row, now for the custom-tooltip ampoule: its own text, no buff icon.
  List(row, {Ampoule(21)});
  ASSERT_EQ(Nth<Slot>(0), slot);
  EXPECT_EQ(slot->m_TextBuffValue->text(), "Faster");
  EXPECT_FALSE(Shown(slot->m_ImageBuff.Get()));

  // And for a reserved seed: only its group, with the player's gems as its stock.
  Own(4, 3);
  List(row, {Seed(4)});
  ASSERT_EQ(Nth<Slot>(0), slot);
  EXPECT_FALSE(Shown(slot->m_AmpouleItem.Get()));
  EXPECT_TRUE(Shown(slot->m_ReservUseItem.Get()));
  EXPECT_EQ(slot->m_ReservItemHaveItemCount->text(), "3");
  EXPECT_EQ(slot->MySlotData()->ItemCount, 3);
}

TEST_F(FarmingSlotTest, AForeignRecordDrawsNothingAndItsTapAsksNothing) {
  struct Other : Data {
    using Data::Data;
  };
  List(row, {std::make_shared<Other>(DBC_FarmData::GetData(3, false), nullptr)});
  Slot* slot = Nth<Slot>(0);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->MySlotData(), nullptr);
  EXPECT_EQ(slot->m_TextCost->text(), "");
  EXPECT_FALSE(slot->IsCanDragDrop());
  TapOn(slot);
  EXPECT_TRUE(farming->log.empty());
}

TEST_F(FarmingSlotTest, TapsShowTheOpenConditionTheInfoAndGuidesOrWhyAReservedSeedCannotGrow) {
  List(row, {Seed(3), Seed(1), Seed(4), Ampoule(20)}, 4);
  Slot* locked = Nth<Slot>(0);
  ASSERT_TRUE(locked);
  // Locked: half-opaque icon, no drag, the tap opens the open condition.
  EXPECT_FLOAT_EQ(locked->m_ImageIcon->color().a, 0.5f);
  EXPECT_TRUE(Shown(locked->m_ImageLock.Get()));
  EXPECT_FALSE(locked->IsCanDragDrop());
  const int tapTooltip = QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;
  struct Case {
    int index;
    std::vector<std::string> log;
  };
  for (const Case& c : {Case{0, {"open condition 3"}},
                        Case{1, {"farm info 1 " + std::to_string(tapTooltip), "farm guide 1"}},
                        Case{3, {"ampoule info 20 " + std::to_string(tapTooltip)}}}) {
    SCOPED_TRACE(c.index);
    farming->log.clear();
    TapOn(Nth<Slot>(c.index));
    EXPECT_EQ(farming->log, c.log);
  }
  // The reserved seed without gems: message 7342 and where to get the item, nothing to drag.
  std::vector<QmUIItemInfoRequest> infos;
  asks->showItemInfo = [&](const QmUIItemInfoRequest& r) { infos.push_back(r); };
  Slot* reserved = Nth<Slot>(2);
  ASSERT_TRUE(reserved);
  EXPECT_FALSE(reserved->IsCanDragDrop());
  farming->log.clear();
  TapOn(reserved);
  EXPECT_EQ(screen->BoxIds(), std::vector<int32_t>{7342});
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Item_ID, 4);
  EXPECT_EQ(infos[0].Item_State, 32);
  EXPECT_EQ(infos[0].Item_Count, 0);
  // The window reports new stock: the label caps it and the row can be dragged.
  reserved->SetCount(1000);
  EXPECT_EQ(reserved->m_ReservItemHaveItemCount->text(), "999+");
  EXPECT_TRUE(reserved->IsCanDragDrop());
  TapOn(reserved);
  EXPECT_EQ(farming->log, (std::vector<std::string>{"farm info 4 " + std::to_string(tapTooltip), "item guide 4"}));
}

TEST_F(FarmingSlotTest, ADragOutOfTheListCallsTheHandlerOnEveryMoveOfTheCopyAndTheReleaseClosesTheTooltip) {
  List(row, {Seed(1), Seed(2)});
  Slot* source = Nth<Slot>(0);
  ASSERT_TRUE(source);
  const rt::Vector2 at = Where(source);
  Down(at.x, at.y);
  Move(at.x, at.y + 30);
  Move(at.x, at.y + 60);  // past the drag threshold, upwards: the copy comes out
  ASSERT_NE(Slot::msDragSlot, nullptr);
  const size_t afterStart = moves.size();
  const std::vector<float> path = {90, 140, 200, 260};
  for (float y : path) Move(at.x, at.y + y);
  // One call per move, each with the dragged copy (not the row in the list) and the row's record.
  EXPECT_EQ(moves.size() - afterStart, path.size());
  ASSERT_FALSE(moves.empty());
  for (const DragCall& m : moves) {
    EXPECT_NE(m.copy, source);
    EXPECT_EQ(m.data, source->MySlotData().get());
  }
  // Out of the list's clip: the copy shows all its parts again and the tooltip follows it.
  auto* copy = dynamic_cast<Slot*>(moves.back().copy);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(Shown(copy->m_FarmingItem.Get()));
  const int follow = QmSlotTooltipOption::Follow | QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;
  EXPECT_EQ(std::count(farming->log.begin(), farming->log.end(), "farm info 1 " + std::to_string(follow)), 1);
  EXPECT_TRUE(farming->farmingInfoShown);
  Up();
  EXPECT_FALSE(farming->farmingInfoShown);
  EXPECT_EQ(Slot::msDragSlot, nullptr);
}

TEST_F(FarmingSlotTest, DuringTheTutorialOnlyTheRowShowingItsIndicatorTakesATapAndAOneShotOptionShowsOnce) {
  ASSERT_TRUE(indicators);
  auto focused = Seed(1);
  focused->SetIndicatorOption(eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch);
  List(row, {focused, Seed(2)}, 2);
  Slot* first = Nth<Slot>(0);
  Slot* second = Nth<Slot>(1);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->isShowIndicator);
  EXPECT_TRUE(HasIndicator(first->m_ImageIcon.Get()));
  EXPECT_EQ(focused->IndicatorOption(), eQmIndicatorOption::None);  // given up once shown
  Constants::IsStartTutorial = true;
  TapOn(second);
  EXPECT_TRUE(farming->log.empty());
  TapOn(first);
  EXPECT_FALSE(farming->log.empty());
  // The next update finds the option cleared: the indicator goes.
  first->UpdateIndicator();
  EXPECT_FALSE(first->isShowIndicator);
  EXPECT_FALSE(HasIndicator(first->m_ImageIcon.Get()));
}

}  // namespace
}  // namespace slots_test
