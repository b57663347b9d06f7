// Rows that show an item as a model: the object handler on the row's template spawns a copy of
// the item's field object, fits it into the row's icon and clips it by the list, so the part of
// a row scrolled past the list's edge draws nothing; a pooled row refilled keeps no copy of its
// last record; an item whose model cannot be made shows its icon; the empty plate row shows the
// plate emptied and hands it back in its normal form; a pet shows through the same handler.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "ui/slots/activity/qm_ui_layout_food_empty_slot.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "bench/bench_placed_blocks.h"
#include "src/ui/slots/counted_bodies.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using Slot = QmUILayoutInventorySlot;
using Data = QmUILayoutInventorySlot::ItemSlotData;

// 6 a chair and 40 a plate with templates; 7 names a template nobody made; 1 an apple.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, UseType, UseAloneType, BoxId, IconId, IconId_ColorA, IconId_ColorB,
  AtlasType, IsUnique, UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, PlaceWidth, PlaceHeight, ResId,
  Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 0, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Apple', 'Apple', 'Apple', '', '', ''),
  (6, 2, 0, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'test_chair', 'Chair', 'Chair', 'Chair', '', '', ''),
  (7, 2, 0, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'test_ghost', 'Ghost', 'Ghost', 'Ghost', '', '', ''),
  (40, 2, 0, 0, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'test_plate', 'Plate', 'Plate', 'Plate', '', '', '');
)";

const rt::Color32 kChairBlue(40, 110, 220, 255);
const rt::Color32 kPlateFull(220, 70, 60, 255);
const rt::Color32 kPlateEmpty(70, 190, 90, 255);

// The chair's blue in any of its shades (the camera's clear colour is a greyer blue).
bool Blue(rt::Color32 c) { return c.b >= 100 && c.r * 4 <= c.b + 20 && c.g * 3 >= c.b; }

class SlotModelViewTest : public SlotListTest {
 protected:
  SlotModelViewTest() {
    OpenFixture(kItems);
    QmPlacementTemplates::Register(
        "test_chair", [] { return bench_support::BlockTemplate("test_chair", kChairBlue, 0.9f); });
    QmPlacementTemplates::Register("test_plate", [] {
      rt::GameObject* go = rt::GameObject::Create("test_plate");
      go->SetActive(false);
      auto* placed = go->AddComponent<QmPlacementObject>();
      placed->MyDrawObject = bench_support::BlockPicture(go, "Draw", kPlateFull, 0.5f);
      placed->MyFoodEmptyObject = bench_support::BlockPicture(go, "Empty", kPlateEmpty, 0.2f);
      return go;
    });
    row = LoadRow<Slot>("InventorySlot");
  }

  static std::shared_ptr<Data> Item(int32_t id) {
    auto s = std::make_shared<CDInventoryStackItem>(id, 1);
    s->Item_ClientKey = id * 10;
    return std::make_shared<Data>(s, InvenType::Main_Inven, true, eQmIndicatorOption::None, false);
  }
  static QmObjectHandler* HandlerOf(Slot* r) { return r ? dynamic_cast<QmObjectHandler*>(r->m_ObjectHandler.Get()) : nullptr; }
  static rt::ui::UISprite* IconOf(Slot* r) { return r->m_ItemSlotInfo->m_ItemIconSprite.Get(); }
  static rt::Renderer* PictureOf(QmFieldObject* copy, const char* node) {
    rt::Transform* t = copy->GetTransform()->Find(node);
    return t ? t->GetGameObject()->GetComponent<rt::Renderer>() : nullptr;
  }
  // The screen pixel at a point of the root's space.
  static rt::Color32 Pixel(const rt::Texture2D& shot, rt::Vector2 p) {
    return shot.GetPixel32(static_cast<int>(640 + p.x), static_cast<int>(360 + p.y));
  }
  rt::Vector2 RootPoint(rt::Vector3 world) const {
    const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(world);
    return {p.x, p.y};
  }

  Slot* row = nullptr;
};

TEST_F(SlotModelViewTest, AFurnitureRowShowsItsModelFittedIntoItsIconAndClippedByTheList) {
  ASSERT_TRUE(row);
  Show(row, {Item(6), Item(1)}, 2);
  Slot* chairRow = RowAt<Slot>(0);
  QmObjectHandler* handler = HandlerOf(chairRow);
  ASSERT_TRUE(handler) << "the template carries the handler";
  QmFieldObject* copy = handler->FieldObj();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(IQmUIObjectHandler::Of(handler)->HasFieldObject());
  EXPECT_EQ(copy->GetTransform()->Parent(), handler->GetTransform());
  EXPECT_EQ(copy->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(copy->SpawnType(), QmFieldDepthChecker::eQmSpawnType::UI);
  EXPECT_FALSE(Shown(IconOf(chairRow)));
  // The apple beside it is an icon, its handler empty.
  Slot* appleRow = RowAt<Slot>(1);
  ASSERT_TRUE(HandlerOf(appleRow));
  EXPECT_EQ(HandlerOf(appleRow)->FieldObj(), nullptr);
  EXPECT_TRUE(Shown(IconOf(appleRow)));

  // Fitted: the picture's larger side is the icon's, its centre the icon's centre.
  rt::Renderer* picture = PictureOf(copy, "Draw");
  ASSERT_TRUE(picture);
  const rt::Bounds b = picture->GetBounds();
  const auto icon = IconOf(chairRow)->worldCorners();
  const float iconSide = icon[2].x - icon[0].x;
  EXPECT_NEAR(std::max(b.Size().x, b.Size().y) / iconSide, 1.0f, 0.05f);
  EXPECT_NEAR(b.center.x, (icon[0].x + icon[2].x) / 2, iconSide * 0.05f);
  EXPECT_NEAR(b.center.y, (icon[0].y + icon[2].y) / 2, iconSide * 0.05f);
  // Clipped by the list's panel.
  const auto& clips = copy->GetClippingByNGUIs(false);
  ASSERT_FALSE(clips.empty());
  for (QmRendererClippingByNGUI* clip : clips) {
    EXPECT_TRUE(clip->Enabled());
    EXPECT_EQ(clip->FirstRect.Get(), list);
    EXPECT_EQ(clip->ClipCount(), 1);
  }

  // Drawn after the slot's background in the list's draw order.
  h.Step(2);
  auto* sorting = handler->GetGameObject()->GetComponent<QmUISortingOrderSetting>();
  ASSERT_TRUE(sorting);
  EXPECT_EQ(sorting->Current_Widget(), chairRow->m_ItemSlotInfo->m_ItemBGSprite.Get());
  ASSERT_TRUE(chairRow->m_ItemSlotInfo->m_ItemBGSprite->drawCall());
  EXPECT_EQ(sorting->Current_RenderQueue(), chairRow->m_ItemSlotInfo->m_ItemBGSprite->drawCall()->renderQueue());
  // Drawn: the model's colour where the icon would be.
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Blue(Pixel(*shot, RootPoint(picture->GetBounds().center))));

  // Scrolled so that the row straddles the list's top edge (150 above the centre): the model
  // still draws inside the list and nothing of it above the edge.
  ScrollTo(40);
  h.Step(2);
  ASSERT_EQ(RowAt<Slot>(0), chairRow);
  const rt::Bounds moved = picture->GetBounds();
  const rt::Vector2 top = RootPoint({moved.center.x, moved.Max().y, 0});
  const rt::Vector2 bottom = RootPoint({moved.center.x, moved.Min().y, 0});
  ASSERT_GT(top.y, 152) << "part of the model lies past the edge";
  ASSERT_LT(bottom.y, 146) << "part of it inside";
  shot = rt::ui::UIRenderer::CaptureScreen();
  int inside = 0, outside = 0;
  for (float y = bottom.y + 1; y < top.y - 1; y += 1) {
    const bool blue = Blue(Pixel(*shot, {top.x, y}));
    if (y < 148) inside += blue ? 1 : 0;
    if (y > 152) outside += blue ? 1 : 0;
  }
  EXPECT_GT(inside, 3);
  EXPECT_EQ(outside, 0) << "the list's clip cuts the model off at its edge";
}

TEST_F(SlotModelViewTest, APooledRowRefilledKeepsNoModelOfItsLastRecord) {
  ASSERT_TRUE(row);
  Records recs;
  for (int i = 0; i < 40; ++i) recs.push_back(Item(i % 3 == 0 ? 6 : 1));
  Show(row, recs, 1);
  QmPrefabPool* pool = QmPrefabPool::Get();
  ASSERT_TRUE(pool);
  const auto check = [&](const char* when, auto isChair) {
    int models = 0;
    for (Slot* r : Rows<Slot>()) {
      const int index = IndexOf(r);
      QmObjectHandler* handler = HandlerOf(r);
      ASSERT_TRUE(handler);
      const bool chair = isChair(index);
      QmFieldObject* copy = handler->FieldObj();
      EXPECT_EQ(copy != nullptr, chair) << when << " row " << index;
      EXPECT_EQ(Shown(IconOf(r)), !chair) << when << " row " << index;
      if (copy) {
        EXPECT_EQ(copy->SpawnUI_ItemID, 6);
        EXPECT_EQ(copy->GetTransform()->Parent(), handler->GetTransform()) << "under its own row";
        ++models;
      }
    }
    // Every copy out is shown by a visible row: none was left behind by a refilled one.
    EXPECT_EQ(pool->UsedCount(), models) << when;
  };
  const auto everyThird = [](int i) { return i % 3 == 0; };
  check("first shown", everyThird);
  for (int y = 76; y <= 76 * 20; y += 38) ScrollTo(static_cast<float>(y));
  check("scrolled", everyThird);
  Show(row, {Item(1), Item(1)}, 1);
  check("refilled with icons only", [](int) { return false; });
  EXPECT_EQ(pool->UsedCount(), 0);
}

TEST_F(SlotModelViewTest, AnItemWhoseModelCannotBeMadeShowsItsIcon) {
  ASSERT_TRUE(row);
  Show(row, {Item(7)}, 1);
  Slot* r = RowAt<Slot>(0);
  ASSERT_TRUE(HandlerOf(r));
  EXPECT_EQ(HandlerOf(r)->FieldObj(), nullptr);
  EXPECT_TRUE(Shown(IconOf(r)));
  EXPECT_EQ(IconOf(r)->spriteName(), "chair");
}

TEST_F(SlotModelViewTest, ThePlateRowShowsThePlateEmptiedAndHandsItBackWhole) {
  auto* plates = LoadRow<QmUILayoutFoodEmptySlot>("FoodEmptySlot");
  ASSERT_TRUE(plates);
  auto food = std::make_shared<CDFieldObject>();
  food->FieldObject_UniqueKey = 5;
  food->Item_ID = 40;
  CDFoodEmptySlot entry(food);
  ASSERT_TRUE(entry.itemData);
  Show(plates, {std::make_shared<QmUILayoutFoodEmptySlot::SlotData>(std::move(entry))}, 1);
  auto* plateRow = RowAt<QmUILayoutFoodEmptySlot>(0);
  ASSERT_TRUE(plateRow);
  auto* handler = dynamic_cast<QmObjectHandler*>(plateRow->m_objEmptyFood.Get());
  ASSERT_TRUE(handler);
  QmFieldObject* plate = handler->FieldObj();
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->CurrentDrawKind(), eQmFieldObjectDrawKind::FoodEmpty);
  EXPECT_TRUE(plate->MyFoodEmptyObject->ActiveSelf());
  EXPECT_FALSE(plate->MyDrawObject->ActiveSelf());
  h.Step(2);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // (The plate's cell lies half past the list's left edge: its right half is looked at.)
  const rt::Vector2 centre = RootPoint(PictureOf(plate, "Empty")->GetBounds().center);
  const rt::Color32 seen = Pixel(*shot, {centre.x + 16, centre.y});
  EXPECT_TRUE(seen.g > seen.r + 60) << "the emptied picture draws";

  // The row let go, the same copy goes to an inventory row whole again.
  Show(plates, {}, 1);
  EXPECT_EQ(handler->FieldObj(), nullptr);
  Show(row, {Item(40)}, 1);
  QmFieldObject* again = HandlerOf(RowAt<Slot>(0))->FieldObj();
  ASSERT_EQ(again, plate) << "the pool hands the parked copy out";
  EXPECT_EQ(again->CurrentDrawKind(), eQmFieldObjectDrawKind::Normal);
  EXPECT_TRUE(again->MyDrawObject->ActiveSelf());
  EXPECT_FALSE(again->MyFoodEmptyObject->ActiveSelf());
}

TEST_F(SlotModelViewTest, APetShowsInARowThroughTheSameHandlerAndLeavesWithTheRecord) {
  ASSERT_TRUE(row);
  auto bodies = std::make_shared<CountedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  Show(row, {Item(1)}, 1);
  Slot* r = RowAt<Slot>(0);
  QmObjectHandler* handler = HandlerOf(r);
  ASSERT_TRUE(handler);
  IQmUIObjectHandler* port = IQmUIObjectHandler::Of(handler);
  ASSERT_TRUE(port);
  port->SetClippingRectFirst(list);
  port->SetDisplayType(IQmUIObjectHandler::eDisplayType::Pet);
  port->SpawnPetObjectInUI(3, 2);
  QmObjectChar* pet = handler->CharObj();
  ASSERT_TRUE(pet);
  EXPECT_EQ(bodies->kinds, (std::vector<eQmCharKind>{eQmCharKind::Pet}));
  EXPECT_EQ(pet->Char_ID, 3);
  EXPECT_EQ(handler->DisplayPetEvolutionLv, 2);
  EXPECT_EQ(pet->GetTransform()->Parent(), handler->GetTransform());
  EXPECT_FALSE(port->HasFieldObject()) << "a pet is no field object";
  const auto& clips = pet->GetClippingByNGUIs(false);
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(clips.front()->FirstRect.Get(), list);
  EXPECT_TRUE(clips.front()->Enabled());
  // The skeleton, which rewrites its renderer's values every frame, writes the list's rectangle.
  auto* skeleton = pet->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonRenderer>(true);
  ASSERT_TRUE(skeleton && skeleton->clipping);
  EXPECT_TRUE(skeleton->clipping->IsDrawRectMode());
  rt::MaterialPropertyBlock written;
  skeleton->clipping->WriteClipping(written);
  const auto corners = list->worldCorners();
  EXPECT_NEAR(written.GetVector("_ClipRange0").z, 2 / (corners[2].x - corners[0].x), 1e-3f);
  // Unclipped again, the skeleton is let go.
  handler->ClippingRectFirst.Reset();
  h.Step();
  EXPECT_EQ(skeleton->clipping, nullptr);

  // Released with the row: the body goes back and nothing brings it back on the next showing.
  port->DespawnObject();
  EXPECT_EQ(handler->CharObj(), nullptr);
  EXPECT_EQ(bodies->returned, 1);
  EXPECT_EQ(handler->DisplayPetID, 0);
  handler->GetGameObject()->SetActive(false);
  handler->GetGameObject()->SetActive(true);
  EXPECT_EQ(handler->CharObj(), nullptr);
  EXPECT_EQ(bodies->kinds.size(), 1u);
}

// The handler keeps its body's skeletons and their clips between frames. After each change of
// the body's components in turn, every skeleton's clipping must be the one a search from scratch
// gives: the clip on the skeleton's object when there is one, none otherwise.
TEST_F(SlotModelViewTest, APetsSkeletonsTakeTheClipsASearchFromScratchFindsAfterEveryChange) {
  ASSERT_TRUE(row);
  auto bodies = std::make_shared<CountedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  Show(row, {Item(1)}, 1);
  QmObjectHandler* handler = HandlerOf(RowAt<Slot>(0));
  ASSERT_TRUE(handler);
  IQmUIObjectHandler* port = IQmUIObjectHandler::Of(handler);
  port->SetClippingRectFirst(list);
  port->SetDisplayType(IQmUIObjectHandler::eDisplayType::Pet);
  port->SpawnPetObjectInUI(3, 2);
  QmObjectChar* pet = handler->CharObj();
  ASSERT_TRUE(pet);
  rt::GameObject* body = pet->GetGameObject();
  auto* first = body->GetComponentInChildren<QmSpine::SkeletonRenderer>(true);
  ASSERT_TRUE(first);
  rt::GameObject* added = nullptr;
  QmRendererClippingByNGUI* addedClip = nullptr;
  // Someone else's clipping: the handler replaces it while the skeleton's object has a clip.
  class OtherClipping final : public QmSpine::ISkeletonClipping {
   public:
    bool IsDrawRectMode() const override { return false; }
    int ClipCount() const override { return 0; }
    std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& m, int) override { return m; }
    void WriteClipping(rt::MaterialPropertyBlock&) override {}
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"nothing", [] {}},
      {"a skeleton added below the body",
       [&] {
         added = rt::GameObject::Create("added");
         added->SetParent(body, false);
         added->AddComponent<QmSpine::SkeletonRenderer>();
       }},
      {"a clip added on its object",
       [&] {
         addedClip = added->AddComponent<QmRendererClippingByNGUI>();
         addedClip->FirstRect = rt::Ref<rt::ui::UIRect>(list);
         addedClip->SecondRect = rt::Ref<rt::ui::UIRect>(list);
       }},
      {"the first skeleton's clipping replaced by another's",
       [&] { first->clipping = std::make_shared<OtherClipping>(); }},
      {"the added clip disabled", [&] { addedClip->SetEnabled(false); }},
      {"the added object deactivated", [&] { added->SetActive(false); }},
      {"the added clip destroyed", [&] { rt::Object::DestroyImmediate(addedClip); }},
      {"the added skeleton's object moved out of the body", [&] { added->SetParent(nullptr, false); }},
      {"moved in again", [&] { added->SetParent(body, false); }},
      {"a clip added on the first skeleton's object after its own",
       [&] { first->GetGameObject()->AddComponent<QmRendererClippingByNGUI>(); }},
      {"the first skeleton's own clip disabled",
       [&] { first->GetGameObject()->GetComponent<QmRendererClippingByNGUI>()->SetEnabled(false); }},
      {"the added skeleton destroyed", [&] { rt::Object::DestroyImmediate(added); }},
  };
  for (const Step& step : steps) {
    step.change();
    h.Step();
    for (QmSpine::SkeletonRenderer* skeleton : body->GetComponentsInChildren<QmSpine::SkeletonRenderer>(true)) {
      SCOPED_TRACE(std::string(step.what) + ", " + skeleton->GetGameObject()->Name());
      QmRendererClippingByNGUI* clip = skeleton->GetGameObject()->GetComponent<QmRendererClippingByNGUI>();
      if (!clip) {
        EXPECT_EQ(skeleton->clipping, nullptr);
        continue;
      }
      ASSERT_NE(skeleton->clipping, nullptr);
      EXPECT_EQ(skeleton->clipping->ClipCount(), clip->ClipCount());
      if (clip->Enabled()) {
        EXPECT_GT(skeleton->clipping->ClipCount(), 0) << "the clip's own rectangles";
      }
    }
  }
}

}  // namespace
}  // namespace slots_test
