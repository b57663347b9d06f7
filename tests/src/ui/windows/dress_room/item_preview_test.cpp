// The item preview: a wearable item tried on the player's look in an owned item's colours or the
// row's defaults, a floor skin on its sample, a background skin by its name only.

#include "../../../windows_pictures.h"
#include "bench/bench_placed_blocks.h"
#include "characters/handler/qm_object_handler.h"
#include "dress_room_fixture.h"
#include "field/placement/object_pool_manager.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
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

// A piece of furniture shows its field model, fitted into the window and drawn over its frame.
TEST_F(ItemPreviewTest, AFurnitureShowsItsFieldModelInsideTheWindow) {
  QmPlacementTemplates::Register("sample_desk", [] {
    return bench_support::BlockTemplate("sample_desk", rt::Color32(40, 90, 200, 255), 0.9f);
  });
  QmUIWindowItemPreview* w = Preview(72);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->GetGameObject()->FindChild("Object")->ActiveSelf()) << "the object layout";
  EXPECT_EQ(w->m_ItemNameLabel->text(), "Desk");
  auto* handler = dynamic_cast<QmObjectHandler*>(w->m_ObjectHandler.Get());
  ASSERT_TRUE(handler && handler->FieldObj()) << "no model of the desk";
  windows_test::Paint(w->GetGameObject());
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The model's place, the icon's square of the window: a grid over its middle finds the desk's
  // blue on a good part of it.
  const rt::Vector3 at = rt::ui::UICamera::FindCameraForLayer(w->GetGameObject()->Layer())->cachedCamera()->WorldToScreenPoint(
      w->m_ItemIconSprite->GetTransform()->Position());
  int blue = 0;
  for (int dy = -40; dy <= 40; dy += 20)
    for (int dx = -40; dx <= 40; dx += 20) {
      const rt::Color32 c = pic->GetPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
      blue += c.b > c.r + 60 && c.b > c.g + 40;
    }
  EXPECT_GE(blue, 6) << "the desk is not drawn in the window's middle";
  QmPlacementTemplates::Unregister("sample_desk");
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
