// A scrolled list of real item slots (the slot template of data/ui/kit) filled from item rows,
// drawn by the software renderer. QM_KIT_ITEM_LIST_PNG=FILE keeps the picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "src/displays_fixture.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace kit_test {
namespace {

// Apple (material), a wallpaper (placed skin: it keeps its icon), a shirt with two dye layers,
// a gem, a coin with a reform row, and the colours the shirts are dyed in.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique,
  UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor,
  Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 'Apple', 'Apple', 'Apple', 'Fresh{0}', 'Fresh{0}', 'Fresh{0}'),
  (2, 2, 1, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 'Chair', 'Chair', 'Chair', 'Oak', 'Oak', 'Oak'),
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 1, 11, 1, 12, 'Shirt', 'Shirt', 'Shirt', 'Cotton', 'Cotton',
   'Cotton'),
  (4, 0, 0, 'gem', '', '', 1, 0, 0, 0, 0, 0, 0, 'Gem', 'Gem', 'Gem', 'Shiny', 'Shiny', 'Shiny'),
  (5, 0, 0, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 'Coin', 'Coin', 'Coin', 'Old', 'Old', 'Old');
INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, DecoPoint) VALUES (200000005, 5, 'Lucky coin', 0);
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0), (13, 60, 170, 90, 255, 0), (14, 240, 210, 60, 255, 0);
)";

struct SlotRecord : QmUILayoutItem::DrawData {
  SlotRecord(int i, int32_t item, int32_t n, int32_t a = 0, int32_t b = 0, bool fresh = false)
      : index(i), itemId(item), count(n), dyeA(a), dyeB(b), isNew(fresh) {}
  int RealIndex() const override { return index; }
  int index;
  int32_t itemId, count, dyeA, dyeB;
  bool isNew;
};

// A list row holding one slot; it fills the slot from its record when it is taken from the pool.
class ItemSlotRow : public rt::Cloneable<ItemSlotRow, QmUILayoutDrawItem> {
 public:
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override {
    QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
    auto rec = GetDrawData<SlotRecord>();
    auto* slot = GetGameObject()->GetComponentInChildren<QmUIBaseItemSlotInfo>(true);
    if (!rec || !slot) return eQmLayoutSpawnResult::None;
    const int32_t rowId = rec->itemId % 100000000;
    slot->SetItemSlot(DBC_ItemData::GetData(rowId, false), rec->count, rec->dyeA, rec->dyeB, false,
                      GetGameObject()->GetComponentInParent<rt::ui::UIPanel>(), rec->isNew, false, nullptr, rec->itemId);
    return eQmLayoutSpawnResult::None;
  }
};

class ItemListPictureTest : public DisplayTest {};

TEST_F(ItemListPictureTest, AScrolledListShowsRealSlotsWithIconsDyeLayersAndCountsInsideTheClip) {
  OpenFixture(kItems);
  const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/kit/ItemSlot.template";
  const auto text = rt::ReadAllText(file);
  ASSERT_TRUE(text);
  std::string error;
  auto slotTemplate = rt::TemplateData::Compile("ItemSlot.template", *text, nullptr, &error);
  ASSERT_TRUE(slotTemplate) << error;

  // A backdrop, and a 360 x 320 soft-clipped list on it.
  auto* back = Add<rt::ui::UISprite>(panel->GetGameObject(), "Backdrop");
  back->SetAtlas(atlas.get());
  back->SetSpriteName("white");
  back->SetDimensions(400, 360);
  back->SetColor(rt::Color(0.93f, 0.9f, 0.86f, 1));
  rt::ui::UIPanel* list = Panel(rootObject, "list", 2);
  list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  list->SetBaseClipRegion({0, 0, 360, 320});
  list->SetClipSoftness({0, 0});
  auto* sv = list->GetGameObject()->AddComponent<QmUILayoutScrollView>();

  // The row template: 340 x 76, its slot at the left.
  rt::GameObject* tpl = Child(rootObject, "ItemRowTemplate");
  tpl->SetActive(false);
  auto* frame = tpl->AddComponent<rt::ui::UISprite>();
  frame->SetAtlas(atlas.get());
  frame->SetSpriteName("white");
  frame->SetDimensions(340, 72);
  frame->SetColor(rt::Color(1, 0.98f, 0.94f, 1));
  rt::GameObject* slotGo = slotTemplate->Instantiate(tpl);
  slotGo->GetTransform()->SetLocalPosition({-130, 0, 0});
  for (auto* s : slotGo->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(atlas.get());
  auto* row = tpl->AddComponent<ItemSlotRow>();
  sv->m_LayoutBasePrefab = {{row, 0, 4, 0}};
  sv->InitBasePrefab(true);

  // Twelve records: counts, dyed shirts (their own colours and two dyes), a reformed coin, a new gem.
  std::vector<std::shared_ptr<SlotRecord>> recs = {
      std::make_shared<SlotRecord>(0, 1, 12),          std::make_shared<SlotRecord>(1, 2, 1),
      std::make_shared<SlotRecord>(2, 1, 12),          std::make_shared<SlotRecord>(3, 3, 1),
      std::make_shared<SlotRecord>(4, 3, 1, 13, 14),   std::make_shared<SlotRecord>(5, 200000005, 2),
      std::make_shared<SlotRecord>(6, 4, 3, 0, 0, true), std::make_shared<SlotRecord>(7, 1, 1),
      std::make_shared<SlotRecord>(8, 2, 5),           std::make_shared<SlotRecord>(9, 4, 1),
      std::make_shared<SlotRecord>(10, 3, 1, 14, 13),  std::make_shared<SlotRecord>(11, 5, 40)};
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  for (const auto& r : recs) sv->AddItem(&typeid(ItemSlotRow), r);
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  // 100 down: row 1 (76..152 in the view) is cut at the clip's top edge.
  sv->SetShowPosition({0, 100}, {}, true, false);
  h.Step();
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_KIT_ITEM_LIST_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);

  auto at = [&](int x, int y) { return shot->GetPixel32(640 + x, 360 + y); };
  auto near = [](rt::Color32 got, rt::Color32 want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
  };
  // Row k spans view y 76k..76k+76, drawn at 160 - (76k - 100) downwards: row 2 centre y 70,
  // row 3 centre -6, row 4 centre -82.
  EXPECT_TRUE(near(at(-130, 70), rt::Color32(220, 40, 45, 255)));   // row 2: the apple
  EXPECT_TRUE(near(at(-130, -6), rt::Color32(220, 60, 60, 255)));   // row 3: the shirt in its own colour A
  EXPECT_TRUE(near(at(-130, -82), rt::Color32(60, 170, 90, 255)));  // row 4: dyed green on layer A
  // Nothing of the list outside the clip: above its top and below its bottom the backdrop shows.
  const rt::Color32 backdrop = at(190, 0);
  EXPECT_EQ(at(-130, 170), backdrop);
  EXPECT_EQ(at(-130, -170), backdrop);

  // The slots themselves: counts above 1 shown, the reform level and the reform row's name.
  std::map<int, QmUIBaseItemSlotInfo*> byIndex;
  for (ItemSlotRow* r : sv->FindDrawItems<ItemSlotRow>(true, false))
    byIndex[r->RealIndex()] = r->GetGameObject()->GetComponentInChildren<QmUIBaseItemSlotInfo>(true);
  ASSERT_EQ(byIndex.size(), 5u);  // rows 1 to 5 meet the clip
  EXPECT_EQ(byIndex.begin()->first, 1);
  ASSERT_TRUE(byIndex.count(5));
  EXPECT_TRUE(Shown(byIndex[2]->m_ItemCountLabel.Get()));
  EXPECT_EQ(byIndex[2]->m_ItemCountLabel->text(), "12");
  EXPECT_FALSE(Shown(byIndex[3]->m_ItemCountLabel.Get()));
  EXPECT_EQ(byIndex[2]->m_ItemDescLabel->text(), "Fresh");
  EXPECT_EQ(byIndex[5]->m_BuildUpLabel->text(), "+2");
  EXPECT_EQ(byIndex[5]->m_ItemNameLabel->text(), "Lucky coin");
}

}  // namespace
}  // namespace kit_test
