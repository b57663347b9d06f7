// The material and item search rows: a required item's count against the need and its state
// shown by the template's bindings to the material context, taps opening the item information
// window, a search row's given or table name, and the request board's search refusing an item
// at its limit with the limit count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "ui/slots/economy/qm_ui_layout_material_item_slot.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "src/ui/slots/window_asks.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Material = QmUILayoutMaterialItemSlot;
using Search = QmUILayoutSearchItemSlot;

// The expectations below read these rows back by id. Item 2 is the one with IsLimit set, and its
// limit count is the text '3', so a stack of three puts it exactly at the limit. Item 3 is the one
// with ItemType 2, which makes it the furniture case.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, IsUnique, UseSlot, IsLimit, LimitCntLevel,
  LimitCnt, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 'apple', 1, 0, 1, 0, NULL, NULL, 'Apple', 'Apple', 'Apple', '', '', ''),
  (2, 0, 0, 'gem', 1, 0, 1, 1, '1', '3', 'Gem', 'Gem', 'Gem', '', '', ''),
  (3, 2, 0, 'chair', 1, 0, 1, 0, NULL, NULL, 'Stool', 'Stool', 'Stool', '', '', '');
)";

// Keeps the boxes whole rather than just their text ids, because the limit test also reads the
// inserts out of the box's spec.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

class MaterialSearchSlotTest : public SlotListTest {
 protected:
  // Both recorders are members, so they are already built when this body hands them out.
  MaterialSearchSlotTest() {
    OpenFixture(kItems);
    asks.Listen();
    UiPresenterSeam().Install(presenter);
  }
  // Appends a new stack straight to the user's list without looking for one of the same item, so
  // two calls with one id leave two stacks.
  void Hold(int32_t itemId, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  WindowAsks asks;
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
};

TEST_F(MaterialSearchSlotTest, AMaterialShowsWhatThePlayerHasAgainstTheNeedAndWhetherItIsEnough) {
  Hold(1, 3);
  Hold(2, 5);
  // Both materials need five. Three held falls short, while five held is the boundary: a count
  // equal to the need already reads as enough.
  auto lacking = std::make_shared<CDItemMaterialSlot>(1, 5);
  auto enough = std::make_shared<CDItemMaterialSlot>(2, 5);
  auto* tpl = LoadRow<Material>("MaterialItemSlot");
  Show(tpl, {std::make_shared<Material::ItemSlotData>(lacking), std::make_shared<Material::ItemSlotData>(enough)}, 2);
  // The test never writes the labels itself, so frames must pass before the count and colour are
  // read.
  h.Step(2);
  // Finds the label by its child name in the template. Nothing here checks for null, so renaming
  // "Count" in the template stops the test with a crash instead of a failed expectation.
  auto label = [](Material* r) { return r->GetTransform()->Find("Count")->GetGameObject()->GetComponent<rt::ui::UILabel>(); };
  Material* a = RowAt<Material>(0);
  Material* b = RowAt<Material>(1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(label(a)->text(), "3/5");
  EXPECT_EQ(label(b)->text(), "5/5");
  // Compared as Color32, so small float differences within a channel's rounding do not fail the
  // test.
  EXPECT_EQ(label(a)->color().ToColor32(), rt::Color(0.85f, 0.2f, 0.2f, 1).ToColor32());
  EXPECT_EQ(label(b)->color().ToColor32(), rt::Color(0.2f, 0.5f, 0.25f, 1).ToColor32());
  EXPECT_TRUE(lacking->IsShowItemIcon());
  TapOn(a);
  ASSERT_EQ(asks.itemInfos.size(), 1u);
  EXPECT_EQ(asks.itemInfos[0].Item_ID, 1);
  EXPECT_EQ(asks.itemInfos[0].Item_State, 32);
  // The window is asked about one piece of the item, not the three held or the five needed.
  EXPECT_EQ(asks.itemInfos[0].Item_Count, 1);
  EXPECT_TRUE(asks.itemInfos[0].showSellButton && asks.itemInfos[0].showUseButton);
  EXPECT_FALSE(asks.itemInfos[0].showFoodButton || asks.itemInfos[0].IsMine || asks.itemInfos[0].IsFieldObject);
}

// A furniture material whose model cannot be made (item 3 has no field object) shows its icon,
// and the material says so.
TEST_F(MaterialSearchSlotTest, AFurnitureMaterialWithoutAModelShowsItsIcon) {
  auto stool = std::make_shared<CDItemMaterialSlot>(3, 1);
  auto* tpl = LoadRow<Material>("MaterialItemSlot");
  Show(tpl, {std::make_shared<Material::ItemSlotData>(stool)}, 1);
  h.Step(2);
  Material* row = RowAt<Material>(0);
  ASSERT_TRUE(row);
  // Checked before the sprite is dereferenced below, so a template without the icon fails here
  // cleanly.
  ASSERT_TRUE(row->m_ItemIconSprite);
  EXPECT_TRUE(stool->IsShowItemIcon());
  EXPECT_TRUE(row->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the icon shows as the material says";
  EXPECT_EQ(row->m_ItemIconSprite->spriteName(), "chair");
}

TEST_F(MaterialSearchSlotTest, ASearchRowShowsItsGivenOrTableNameAndTheBoardsSearchRespectsTheLimit) {
  std::vector<const DBC_ItemData*> ready;
  // The pick signal is static and outlives the test. The scoped connection is declared after the
  // list its handler fills, so it is destroyed first and no later pick can reach a dead list.
  rt::ScopedConnection picks =
      Search::OnRequestPick().Connect([&](const DBC_ItemData* item) { ready.push_back(item); });
  Hold(2, 3);  // at its limit of 3
  auto* tpl = LoadRow<Search>("SearchItemSlot");
  // The taps below go by this order: row 0 has a given name, row 1 an empty one that falls back to
  // the table's "Apple", and rows 2 and 3 are request choices for an item without a limit and for
  // the one at its limit.
  Show(tpl, {std::make_shared<Search::ItemData>(1, "Red apple", nullptr), std::make_shared<Search::ItemData>(1, std::string(), nullptr),
             std::make_shared<Search::ItemData>(1, eSearchUIType::RequestSelect),
             std::make_shared<Search::ItemData>(2, eSearchUIType::RequestSelect)});
  EXPECT_EQ(RowAt<Search>(0)->Label_Name->text(), "Red apple");
  EXPECT_EQ(RowAt<Search>(1)->Label_Name->text(), "Apple");
  TapOn(RowAt<Search>(0));
  ASSERT_EQ(asks.itemInfos.size(), 1u);
  EXPECT_EQ(asks.itemInfos[0].Item_ID, 1);
  EXPECT_EQ(asks.itemInfos[0].Item_Count, 1);
  // A request row reports its item through the signal, whereas the plain row above opened the
  // information window.
  TapOn(RowAt<Search>(2));
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0]->ItemId(), 1);
  // Three held against a limit of three is refused: the list of picks stays at one and a box
  // appears instead.
  TapOn(RowAt<Search>(3));
  EXPECT_EQ(ready.size(), 1u);
  ASSERT_EQ(presenter->boxes.size(), 1u);
  EXPECT_EQ(presenter->boxes[0]->Spec().textId, 7057);
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, std::vector<std::string>{"3"});
  // Still the single request from row 0, which shows that neither request row opened the
  // information window, whether its pick was accepted or refused.
  EXPECT_EQ(asks.itemInfos.size(), 1u);
}

}  // namespace
}  // namespace slots_test
