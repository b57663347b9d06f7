// The treasure box rows: an affinity item as its NPC's picture with "+" and the amount, items with
// their amount and model, the item information on a tap, and a choice that follows the selection
// window's answer, also after the row scrolls back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy_rows_fixture.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/economy/qm_ui_layout_treasure_item_slot.h"
#include "src/ui/slots/window_asks.h"

namespace slots_test {
namespace {

// 41 an NPC's affinity item, 42 a chair (furniture), 43 an apple.
const char* kTreasureRows = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng,
  Desc_Jpn) VALUES (41, 104, 0, 'gem', 1, 'Friendship', 'Friendship', 'Friendship', '', '', ''),
  (42, 2, 0, 'chair', 1, 'Chair', 'Chair', 'Chair', 'Oak', 'Oak', 'Oak'),
  (43, 0, 0, 'apple', 1, 'Apple', 'Apple', 'Apple', 'Fresh', 'Fresh', 'Fresh');
)";

// A choice box window that takes up to `limit` items, as it gives its choice to the records.
struct ChoiceWindow {
  size_t limit = 1;
  std::vector<SelectTreasureItem> choice;
  bool IsSelectedItem(int32_t id) const {
    return std::any_of(choice.begin(), choice.end(), [id](const SelectTreasureItem& s) { return s.ItemID == id; });
  }
  // The three closures work on this window's one choice list through a bare pointer, so records
  // given the same window share its limit, and the window must outlive them.
  QmTreasureChoice Choice() {
    QmTreasureChoice c;
    c.isSelected = [this](int32_t id) { return IsSelectedItem(id); };
    c.select = [this](const SelectTreasureItem& item) {
      // A full box drops the item without a word. Since select returns nothing, the refusal can be
      // seen only by asking isSelected afterwards.
      if (choice.size() < limit) choice.push_back(item);
    };
    c.deselect = [this](int32_t id) {
      // Removes every entry with this id, and changes nothing when the id was not chosen.
      choice.erase(std::remove_if(choice.begin(), choice.end(), [id](const SelectTreasureItem& s) { return s.ItemID == id; }),
                   choice.end());
    };
    return c;
  }
};

// A handler that can be cloned along with the row template, so the handler found in a laid-out row
// can be cast back to this class and its recorded fields read.
class CopiedHandler : public rt::Cloneable<CopiedHandler, kit_test::FakeObjectHandler> {};

class TreasureRowsTest : public EconomyRowsTest {
 protected:
  TreasureRowsTest() {
    OpenFixture(kTreasureRows);
    // Listening starts before any row exists, so the item information asked for by a tap is
    // collected in asks.itemInfos.
    asks.Listen();
  }
  // True only for a label that exists, is switched on itself and has exactly this text. It reads
  // the label's own flag, so a hidden parent does not make it false.
  static bool Has(const rt::Ref<rt::ui::UILabel>& l, const std::string& text) {
    return l && l->GetGameObject()->ActiveSelf() && l->text() == text;
  }
  std::shared_ptr<ChoiceWindow> window = std::make_shared<ChoiceWindow>();
  WindowAsks asks;
};

TEST_F(TreasureRowsTest, ContentsShowAffinityAmountsItemAmountsAndModels) {
  MakeList<QmUILayoutTreasureItemSlot>("TreasureItemSlot", 4);
  auto* tpl = static_cast<QmUILayoutTreasureItemSlot*>(RowTemplate());
  // The fake handler goes onto the template before Show, because the rows are made from the
  // template and take their handler from it.
  tpl->m_ObjectHandler = tpl->GetGameObject()->AddComponent<CopiedHandler>();
  using Record = QmUILayoutTreasureItemSlot::ItemSlotData;
  // Amounts 30 and 1 of the same affinity item show both sides of its label: "+30" for the first,
  // no label for the second, with the NPC group visible in both.
  auto npc30 = std::make_shared<Record>(41, 30, nullptr);
  auto npc1 = std::make_shared<Record>(41, 1, nullptr);
  auto chair = std::make_shared<Record>(42, 1, nullptr);
  auto apples = std::make_shared<Record>(43, 4, nullptr);
  Show({npc30, npc1, chair, apples});

  auto* row = RowOf<QmUILayoutTreasureItemSlot>(npc30);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->Group_NPC.Get()));
  EXPECT_FALSE(Shown(row->m_BaseItemInfo.Get()));
  EXPECT_TRUE(Has(row->Label_GF_Amount, "+30"));
  EXPECT_FALSE(Shown(row->Label_Amount.Get()));
  row = RowOf<QmUILayoutTreasureItemSlot>(npc1);
  EXPECT_TRUE(Shown(row->Group_NPC.Get()));
  EXPECT_FALSE(Shown(row->Label_GF_Amount.Get()));

  row = RowOf<QmUILayoutTreasureItemSlot>(chair);
  auto* handler = dynamic_cast<CopiedHandler*>(row->m_ObjectHandler.Get());
  ASSERT_NE(handler, nullptr);
  // The chair is the item with a model here: the handler was asked for item id 42 and was given
  // the list's panel to clip it.
  EXPECT_EQ(handler->fieldObject, 42);
  EXPECT_EQ(handler->clip, list);
  EXPECT_FALSE(Shown(row->Label_Amount.Get())) << "amount 1 shows no amount";
  row = RowOf<QmUILayoutTreasureItemSlot>(apples);
  // The apple has no model, so its handler made no copy and the ordinary item picture is shown
  // instead.
  EXPECT_FALSE(dynamic_cast<CopiedHandler*>(row->m_ObjectHandler.Get())->hasCopy);
  EXPECT_TRUE(Shown(row->m_BaseItemInfo.Get()));
  EXPECT_TRUE(Has(row->Label_Amount, "4"));
  TapRow(row);
  // Exactly one request, which also guards the index used below. It must carry the apple's id and
  // the record's amount of 4.
  ASSERT_EQ(asks.itemInfos.size(), 1u);
  EXPECT_EQ(asks.itemInfos[0].Item_ID, 43);
  EXPECT_EQ(asks.itemInfos[0].Item_Count, 4);
  EXPECT_EQ(asks.itemInfos[0].GoodsId, 0);
}

TEST_F(TreasureRowsTest, AChoiceFollowsTheWindowsAnswer) {
  MakeList<QmUILayoutTreasureItemSelectSlot>("TreasureItemSelectSlot", 1);
  using Record = QmUILayoutTreasureItemSelectSlot::ItemSlotData;
  auto chair = std::make_shared<Record>(42, 1, nullptr);
  auto apples = std::make_shared<Record>(43, 3, nullptr);
  // Both records answer to the same window, so its limit of one counts across the two rows and not
  // for each row.
  chair->choice = apples->choice = window->Choice();
  Show({chair, apples});
  auto* chairRow = RowOf<QmUILayoutTreasureItemSelectSlot>(chair);
  auto* appleRow = RowOf<QmUILayoutTreasureItemSelectSlot>(apples);
  ASSERT_TRUE(chairRow && appleRow);
  EXPECT_EQ(chairRow->Label_ItemName->text(), "Chair");
  EXPECT_EQ(chairRow->Label_ItemInfo->text(), "Oak");
  EXPECT_TRUE(Shown(chairRow->Select_Off.Get()));

  // The chair fills the only place: the choice grows from 0 to 1, and the row's mark comes on.
  TapRow(chairRow);
  EXPECT_TRUE(Shown(chairRow->Select_On.Get()));
  EXPECT_EQ(window->choice.size(), 1u);
  TapRow(appleRow);  // the box takes one: the apples stay out
  EXPECT_FALSE(Shown(appleRow->Select_On.Get()));
  EXPECT_EQ(window->choice.size(), 1u);
  TapRow(chairRow);  // a second tap takes the chair out
  EXPECT_FALSE(Shown(chairRow->Select_On.Get()));
  EXPECT_TRUE(window->choice.empty());

  // Chosen, scrolled away and back into view: the mark shows the choice.
  TapRow(appleRow);
  // Taking the chair out freed the place, so the apples refused earlier are now accepted, with the
  // record's full count of 3 and not a single piece.
  ASSERT_EQ(window->choice.size(), 1u);
  EXPECT_EQ(window->choice[0].ItemCount, 3);
  sv->ClearLayout(false);
  Show({chair, apples});
  // The rows are looked up again by record, since a refilled list need not give a record its
  // former row. The window's list was not touched by the clearing, so the apples are marked and
  // the chair is not.
  EXPECT_TRUE(Shown(RowOf<QmUILayoutTreasureItemSelectSlot>(apples)->Select_On.Get()));
  EXPECT_FALSE(Shown(RowOf<QmUILayoutTreasureItemSelectSlot>(chair)->Select_On.Get()));
}

}  // namespace
}  // namespace slots_test
