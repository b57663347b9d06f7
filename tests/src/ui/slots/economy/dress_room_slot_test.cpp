// The dress-room row: an item the avatar's body cannot wear refused with the wearers' names as
// soon as it leaves the list, a drop on the avatar choosing the accessory slot by its position,
// a release over the grid equipping nothing, and drags and taps closed to empty cells and to
// tutorial steps that do not wait for a cloth.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/char_tables.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/slots/economy/qm_ui_layout_dress_room_slot.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutDressRoomSlot;
using Data = QmUILayoutDressRoomSlot::ItemSlotData;

const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, IsUnique, UseSlot, SkinType, ReqBodyType,
  Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (3, 3, 0, 'shirt', 1, 1, 1, 3, '200|201', 'Shirt', 'Shirt', 'Shirt', '', '', ''),
  (8, 3, 0, 'gem', 1, 1, 1, 10, '202', 'Ring', 'Ring', 'Ring', '', '', '');
INSERT INTO CharPartData (CharPartId, CharPartType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (200, 6, 'Tall', 'Tall', 'Tall'), (201, 6, 'Small', 'Small', 'Small'), (202, 6, 'Round', 'Round', 'Round');
)";

struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

// The drops and taps as the shown dress room hears them.
struct RecordingDressRoom {
  std::vector<int32_t> equipped, infos;
  rt::ScopedConnection drop = QmUILayoutDressRoomSlot::OnDropEquip().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item, int32_t slot) { equipped.push_back(item->Item_ID() * 10 + slot); });
  rt::ScopedConnection info = QmUILayoutDressRoomSlot::OnShowItemInfo().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item) { infos.push_back(item->Item_ID()); });
};

// The edit's working look the rows read.
struct EditLook {
  std::shared_ptr<CDEditModeCharacterEquip> look = std::make_shared<CDEditModeCharacterEquip>();
};

class ClothTutorial : public QmUINoTutorial {
 public:
  bool dropCloth = false;
  bool IsDropClothStep() override { return dropCloth; }
};

class DressRoomSlotTest : public SlotListTest {
 protected:
  DressRoomSlotTest() {
    OpenFixture(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) + kItems);
    UiPresenterSeam().Install(presenter);
    CDEditMode::Get()->EditCharactrEquip = edit->look;
    UITutorialSeam().Install(tutorial);
    User().Char->SetChar_ID(200);
    row = LoadRow<Row>("DressRoomSlot");
    // The avatar beside the list, to the right.
    avatar = Hit("Avatar", 330, 0, 160, 300);
  }
  ~DressRoomSlotTest() override { Constants::IsStartTutorial = false; }
  static std::shared_ptr<Data> Item(int32_t id) {
    auto u = std::make_shared<CDInventoryUniqItem>();
    u->SetItem_ID(id);
    return std::make_shared<Data>(u);
  }
  // Record i's row pressed where it is and pulled to (toX, toY).
  void Pull(int i, float toX, float toY) {
    const rt::Vector2 at = Where(RowAt<Row>(i));
    const float x = at.x, y = at.y;
    Down(x, y);
    for (float dx = 30; x + dx < toX; dx += 40) Move(x + dx, y);
    Move(toX, toY);
    Up();
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : presenter->boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
  Row* row = nullptr;
  ui_test::QuadWidget* avatar = nullptr;
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<RecordingDressRoom> dress = std::make_shared<RecordingDressRoom>();
  std::shared_ptr<EditLook> edit = std::make_shared<EditLook>();
  std::shared_ptr<ClothTutorial> tutorial = std::make_shared<ClothTutorial>();
};

TEST_F(DressRoomSlotTest, AnItemTheBodyCannotWearIsRefusedWithItsWearersAsItLeavesTheList) {
  User().Char->SetChar_ID(202);  // the shirt fits bodies 200 and 201 only
  Show(row, {Item(3), Item(8), std::make_shared<Data>(true)}, 4);
  Pull(0, 330, 0);
  ASSERT_EQ(Ids(), std::vector<int32_t>{7029});
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, (std::vector<std::string>{"Shirt", "Tall, Small"}));
  EXPECT_TRUE(dress->equipped.empty());
  EXPECT_TRUE(sv->Enabled());
  // The ring fits body 202: dropped on the avatar's right half, above its middle, it goes to
  // the first free right-hand slot.
  Pull(1, 330, 40);
  EXPECT_EQ(dress->equipped, std::vector<int32_t>{8 * 10 + 4});
}

TEST_F(DressRoomSlotTest, ARefusedItemEndsItsDragAsItLeavesTheListBeforeTheFingerLifts) {
  User().Char->SetChar_ID(202);  // the shirt fits bodies 200 and 201 only
  int ends = 0;
  sv->SetOnLayoutEvent([&](eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem*) {
    if (e == eQmLayoutEvent::DraggingEnd) ++ends;
  });
  Show(row, {Item(3)}, 4);
  const rt::Vector2 at = Where(RowAt<Row>(0));
  Down(at.x, at.y);
  for (float x = at.x + 30; x < 330; x += 40) Move(x, at.y);
  Move(330, 0);
  ASSERT_EQ(Ids(), std::vector<int32_t>{7029});
  EXPECT_EQ(ends, 1) << "stopped as a release over nothing, not left to the finger";
  Up();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(dress->equipped.empty());
  EXPECT_TRUE(sv->Enabled());
}

TEST_F(DressRoomSlotTest, TheAccessorySlotFollowsTheDropPositionAndTheSlotsTaken) {
  struct Case {
    rt::Vector3 drop;
    std::vector<eEquip> taken;
    eEquip slot;
  };
  const Case cases[] = {
      {{-1, 1, 0}, {}, eEquip::Accessory1},
      {{-1, 1, 0}, {eEquip::Accessory1}, eEquip::Accessory3},
      {{-1, 1, 0}, {eEquip::Accessory1, eEquip::Accessory3}, eEquip::Accessory3},
      {{-1, -1, 0}, {eEquip::Accessory1, eEquip::Accessory3}, eEquip::Accessory1},
      {{1, 1, 0}, {}, eEquip::Accessory2},
      {{1, 1, 0}, {eEquip::Accessory2, eEquip::Accessory4}, eEquip::Accessory4},
      {{1, -1, 0}, {eEquip::Accessory2, eEquip::Accessory4}, eEquip::Accessory2},
      {{0, 0, 0}, {eEquip::Accessory2}, eEquip::Accessory4},
  };
  for (const Case& c : cases) {
    edit->look->EquipItems.clear();
    for (eEquip e : c.taken) edit->look->EquipItems[e] = std::make_shared<CDEquipItem>();
    EXPECT_EQ(Row::AccessorySlotAt(c.drop), static_cast<int32_t>(c.slot)) << c.drop.x << "," << c.drop.y;
  }
}

TEST_F(DressRoomSlotTest, AReleaseOverTheGridEquipsNothingAndEmptyCellsAndOtherTutorialStepsDoNotDrag) {
  Show(row, {Item(3), Item(3), std::make_shared<Data>(true)}, 4);
  // Over the other row of the grid.
  rt::GameObject* other = RowAt<Row>(1)->GetGameObject();
  other->SetName("Dress_inven_LayoutItem(Clone)");
  const rt::Vector2 otherAt = Where(RowAt<Row>(1));
  Pull(0, otherAt.x, otherAt.y);
  EXPECT_TRUE(dress->equipped.empty());
  // An empty cell: no drag and no tap.
  Pull(2, 330, 0);
  TapOn(RowAt<Row>(2));
  EXPECT_TRUE(dress->equipped.empty());
  EXPECT_TRUE(dress->infos.empty());
  // During a tutorial step that waits for no cloth, nothing drags; a cloth step drags.
  Constants::IsStartTutorial = true;
  Pull(0, 330, 0);
  EXPECT_TRUE(dress->equipped.empty());
  tutorial->dropCloth = true;
  Pull(0, 330, 0);
  EXPECT_EQ(dress->equipped.size(), 1u);
}

}  // namespace
}  // namespace slots_test
