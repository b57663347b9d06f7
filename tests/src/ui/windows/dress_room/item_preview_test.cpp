// The item preview: a wearable item tried on the player's look in an owned item's colours or the
// row's defaults, a floor skin on its sample, a background skin by its name only.

#include "dress_room_fixture.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/dress_room/qm_ui_window_item_preview.h"

namespace framework_test {
namespace dress_room_test {
namespace {

class ItemPreviewTest : public DressRoomWindowTest {
 protected:
  QmUIWindowItemPreview* Preview(int32_t itemId) {
    QmUIWindowItemPreview* w = QmUIMode::WindowItemPreview();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->ShowPreviewWindow(DBC_ItemData::GetData(itemId, false));
    h.Step(5);
    return w;
  }
  static std::shared_ptr<CDEquipItem> PreviewClothes() { return CDPreviewChar::Get()->GetSkinEquipItem(eEquip::Clothes); }
};

TEST_F(ItemPreviewTest, AWearableShowsAnOwnedItemsColoursElseTheRowsDefaults) {
  QmUIWindowItemPreview* w = Preview(15);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShowWindow());
  EXPECT_TRUE(w->GetGameObject()->FindChild("Avatar")->ActiveSelf()) << "the avatar layout";
  EXPECT_FALSE(w->GetGameObject()->FindChild("Object")->ActiveSelf());
  EXPECT_EQ(w->m_ItemNameLabel->text(), "Gown");
  ASSERT_TRUE(PreviewClothes());
  EXPECT_EQ(PreviewClothes()->Item_ID(), 15);
  EXPECT_EQ(PreviewClothes()->SkinColorIdA(), 4);
  EXPECT_EQ(PreviewClothes()->SkinColorIdB(), 5);

  auto owned = std::make_shared<CDInventoryUniqItem>();
  owned->SetItem_ID(15);
  owned->SetSkinColorIdA(7);
  owned->SetSkinColorIdB(8);
  neighbours->infoItem = owned;
  w->SettingPreviewWindow();
  ASSERT_TRUE(PreviewClothes());
  EXPECT_EQ(PreviewClothes()->SkinColorIdA(), 7);
  EXPECT_EQ(PreviewClothes()->SkinColorIdB(), 8);
}

TEST_F(ItemPreviewTest, AFloorSkinShowsItsSampleABackgroundOnlyItsName) {
  QmUIWindowItemPreview* w = Preview(71);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->GetGameObject()->FindChild("Object")->ActiveSelf()) << "the object layout";
  EXPECT_TRUE(w->m_FloorObject->ActiveSelf());
  EXPECT_FALSE(w->m_WallObject->ActiveSelf());
  QmUIWindow::CloseWindow(w);
  h.Step(5);
  w = Preview(70);
  EXPECT_EQ(w->m_ItemNameLabel->text(), "Sky");
  EXPECT_FALSE(w->m_FloorObject->ActiveSelf()) << "hidden again when the next row shows";
  EXPECT_FALSE(w->m_WallObject->ActiveSelf());
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
