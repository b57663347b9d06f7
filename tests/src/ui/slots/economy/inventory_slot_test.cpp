// The inventory row: filled from stack items, dress-room items, placed objects and empty cells;
// refilled without leftovers when pooled; deaf to foreign records; its taps behind the tutorial
// gate; and an edit-bar row dragged out of the list asking the edit bar to place the item under
// the finger, once per drag.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "characters/handler/qm_object_handler.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/render/renderer.h"
#include "network/qm_network_etc_data.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "bench/bench_placed_blocks.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutInventorySlot;
using Data = QmUILayoutInventorySlot::ItemSlotData;

const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, UseType, UseAloneType, BoxId, IconId, IconId_ColorA, IconId_ColorB,
  AtlasType, IsUnique, UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, PlaceWidth, PlaceHeight, ResId,
  Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 0, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Apple', 'Apple', 'Apple', '', '', ''),
  (2, 2, 1, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Paper', 'Paper', 'Paper', '', '', ''),
  (3, 3, 0, 0, 0, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 1, 11, 1, 12, 1, 1, '', 'Shirt', 'Shirt', 'Shirt', '', '', ''),
  (4, 1, 0, 0, 5, 0, 'gem', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Recipe', 'Recipe', 'Recipe', '', '', ''),
  (5, 1, 0, 0, 8, 9, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Box', 'Box', 'Box', '', '', ''),
  (6, 2, 0, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 2, 3, 'sample_chair', 'Chair', 'Chair', 'Chair', '', '', '');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0), (13, 60, 170, 90, 255, 0);
)";

// The character layer's handler as a recorder that pooled copies of the row take along.
class CopyHandler : public rt::Cloneable<CopyHandler>, public IQmUIObjectHandler {
 public:
  void SetClippingRectFirst(rt::ui::UIPanel* rect) override { clip = rect; }
  void SetDisplayType(eDisplayType) override {}
  bool SpawnFieldObjectInUI(int32_t itemId) override {
    model = itemId;
    return model != 0;
  }
  void SpawnPetObjectInUI(int32_t, int32_t) override {}
  bool HasFieldObject() const override { return model != 0; }
  void DespawnObject() override { model = 0; }
  void InitCustomObject(const std::shared_ptr<CDPreviewChar>&) override {}
  void SettingStartAnimInfo(const std::string&) override {}
  rt::ui::UIPanel* clip = nullptr;
  int32_t model = 0;
};

// The windows a stack's tap opens, as the window that lists it hears them through its records.
class RecordingItemWindows {
 public:
  using Open = QmUILayoutInventorySlot::ItemSlotData::eOpen;
  std::vector<std::string> opened;
  QmUILayoutInventorySlot::ItemSlotData::_OnOpen Handler() {
    return [this](Open window, const std::shared_ptr<CDInventoryStackItem>& i) {
      const char* kind = window == Open::RecipeInfo ? "recipe " : window == Open::TreasureBox ? "box " : "info ";
      opened.push_back(kind + std::to_string(i->Item_ID()));
    };
  }
};

// The edit bar: creating an object attaches a placed object to the finger, as the real bar does.
class RecordingEditBar {
 public:
  struct Start {
    int64_t clientKey;
    TileCoord tile;
  };
  std::vector<Start> starts;
  std::vector<bool> dragFlags;
  int skinSlotDrops = 0;
  bool accept = true;
  rt::GameObject* attachedObject = nullptr;
  // What the bar gives its rows' records.
  QmEditBarHandlers Handlers() {
    QmEditBarHandlers bar;
    bar.startPlacing = [this](int64_t key, TileCoord tile) {
      starts.push_back({key, tile});
      if (!accept) return false;
      attachedObject = rt::GameObject::Create("Attached");
      ObjectManager::instance()->SetattachObject(attachedObject->AddComponent<QmPlacementObject>());
      return true;
    };
    bar.setStopped = [this](bool d) { dragFlags.push_back(d); };
    bar.skinByDrag = [this](rt::GameObject*, const std::shared_ptr<CDInventoryStackItem>&) {
      ++skinSlotDrops;
      return true;
    };
    return bar;
  }
};

class CountingSkinEdit : public QmSlotNoSkinEdit {
 public:
  int starts = 0, clears = 0;
  bool OnEdit_InvenToSkinSlot(int64_t) override { return ++starts > 0; }
  void ClearTempInvenItem() override { ++clears; }
};

class Locking : public QmSlotNoTutorial {
 public:
  bool lock = false;
  bool Lock_UI_Open() override { return lock; }
};

class InventorySlotTest : public SlotListTest {
 protected:
  InventorySlotTest() {
    OpenFixture(kItems);
    SlotSkinEditSeam().Install(skinEdit);
    row = LoadRow<Slot>("InventorySlot");
    handler = row->GetGameObject()->AddComponent<CopyHandler>();
    row->m_ObjectHandler = handler;
  }
  ~InventorySlotTest() override { Constants::IsStartTutorial = false; }

  static std::shared_ptr<CDInventoryStackItem> Stack(int32_t id, int32_t count, int64_t key = 0) {
    auto s = std::make_shared<CDInventoryStackItem>(id, count);
    s->Item_ClientKey = key ? key : id * 10;
    return s;
  }
  static std::shared_ptr<CDInventoryUniqItem> Uniq(int32_t id, int32_t a, int32_t b) {
    auto u = std::make_shared<CDInventoryUniqItem>();
    u->SetItem_ID(id);
    u->SetSkinColorIdA(a);
    u->SetSkinColorIdB(b);
    return u;
  }
  std::shared_ptr<Data> StackRecord(int32_t id, int32_t count, InvenType type = InvenType::Main_Inven,
                                    eQmIndicatorOption option = eQmIndicatorOption::None) {
    auto record = std::make_shared<Data>(Stack(id, count), type, type == InvenType::Main_Inven, option, false);
    record->OnOpen = itemWindows->Handler();
    if (type == InvenType::Edit_Inven) record->EditBar = editBar->Handlers();
    return record;
  }
  // An edit bar row's record of a stack, with the bar's handlers.
  std::shared_ptr<Data> BarRecord(std::shared_ptr<CDInventoryStackItem> stack, eQmIndicatorOption option) {
    auto record = std::make_shared<Data>(std::move(stack), InvenType::Edit_Inven, false, option, false);
    record->EditBar = editBar->Handlers();
    return record;
  }
  QmUIBaseItemSlotInfo* SlotOf(Slot* r) { return r->m_ItemSlotInfo.Get(); }

  Slot* row = nullptr;
  CopyHandler* handler = nullptr;
  std::shared_ptr<RecordingItemWindows> itemWindows = std::make_shared<RecordingItemWindows>();
  std::shared_ptr<RecordingEditBar> editBar = std::make_shared<RecordingEditBar>();
  std::shared_ptr<CountingSkinEdit> skinEdit = std::make_shared<CountingSkinEdit>();
};

TEST_F(InventorySlotTest, EachRecordKindFillsTheSlotFromItsItem) {
  auto placed = std::make_shared<CDFieldObject>(77);
  placed->Item_ID = 6;
  Records recs = {StackRecord(1, 12), std::make_shared<Data>(Uniq(3, 13, 0), InvenType::Main_Inven, true,
                                                             eQmIndicatorOption::None),
                  std::make_shared<Data>(placed, InvenType::Edit_Inven_Zone, false, eQmIndicatorOption::None),
                  std::make_shared<Data>(true, InvenType::Main_Inven, true, eQmIndicatorOption::None)};
  Show(row, recs, 4);
  ASSERT_EQ(Rows<Slot>().size(), 4u);
  QmUIBaseItemSlotInfo* stack = SlotOf(RowAt<Slot>(0));
  EXPECT_TRUE(Shown(stack->m_ItemCountLabel.Get()));
  EXPECT_EQ(stack->m_ItemCountLabel->text(), "12");
  EXPECT_EQ(stack->m_ItemIconSprite->spriteName(), "apple");
  // The dress-room item in its dye: layer A dyed green, layer B in the item's own colour.
  QmUIBaseItemSlotInfo* uniq = SlotOf(RowAt<Slot>(1));
  EXPECT_FALSE(Shown(uniq->m_ItemCountLabel.Get()));
  EXPECT_EQ(uniq->m_SkinColorBGLayerA->color().ToColor32(), rt::Color32(60, 170, 90, 255));
  EXPECT_EQ(uniq->m_SkinColorBGLayerB->color().ToColor32(), rt::Color32(40, 50, 120, 255));
  // The placed chair is a model in the list's rectangle, its icon hidden.
  Slot* chair = RowAt<Slot>(2);
  auto* copy = IQmUIObjectHandler::Of(chair->m_ObjectHandler.Get());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->HasFieldObject());
  EXPECT_EQ(static_cast<CopyHandler*>(chair->m_ObjectHandler.Get())->clip, list);
  EXPECT_FALSE(Shown(SlotOf(chair)->m_ItemIconSprite.Get()));
  // The empty cell: only the empty background.
  QmUIBaseItemSlotInfo* empty = SlotOf(RowAt<Slot>(3));
  EXPECT_TRUE(Shown(empty->m_ItemEmptyBG.Get()));
  EXPECT_FALSE(Shown(empty->m_ItemIconSprite.Get()));
  EXPECT_FALSE(Shown(empty->m_ItemBGSprite.Get()));
}

TEST_F(InventorySlotTest, APooledRowRefilledForAnotherRecordKeepsNothingOfTheLastOne) {
  QmNetworkEtcData::Get()->SetValue("FavoriteItem", "6", std::string("1"), "test");
  auto first = BarRecord(Stack(6, 3), eQmIndicatorOption::Normal);
  first->ShowSize = true;
  Records recs = {first};
  for (int i = 1; i < 40; ++i)
    recs.push_back(i % 2 ? std::make_shared<Data>(true, InvenType::Main_Inven, true, eQmIndicatorOption::None)
                         : StackRecord(3, 1));
  Show(row, recs, 1);
  Slot* shown = RowAt<Slot>(0);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(static_cast<CopyHandler*>(shown->m_ObjectHandler.Get())->model == 6);
  EXPECT_TRUE(HasIndicator(SlotOf(shown)->m_ItemBGSprite.Get()));
  EXPECT_TRUE(Shown(SlotOf(shown)->m_SizeAlignWidget.Get()));
  EXPECT_EQ(SlotOf(shown)->m_SizeLabel->text(), "2X3");
  EXPECT_TRUE(Shown(SlotOf(shown)->m_ItemCountLabel.Get()));
  EXPECT_TRUE(Shown(SlotOf(shown)->m_FavoriteWidget.Get()));
  // Scrolled on, the same row object shows another record: no model, indicator, size or count.
  for (int y = 76; y <= 76 * 30; y += 76) ScrollTo(static_cast<float>(y));
  ASSERT_EQ(RowAt<Slot>(0), nullptr);
  ASSERT_NE(IndexOf(shown), 0);
  auto rec = shown->MySlotData();
  ASSERT_TRUE(rec);
  EXPECT_EQ(static_cast<CopyHandler*>(shown->m_ObjectHandler.Get())->model, 0);
  EXPECT_FALSE(HasIndicator(SlotOf(shown)->m_ItemBGSprite.Get()));
  EXPECT_FALSE(Shown(SlotOf(shown)->m_SizeAlignWidget.Get()));
  EXPECT_FALSE(Shown(SlotOf(shown)->m_ItemCountLabel.Get()));
  EXPECT_FALSE(Shown(SlotOf(shown)->m_FavoriteWidget.Get()));
  EXPECT_EQ(shown->isShowIndicator, !rec->IsEmpty());
}

TEST_F(InventorySlotTest, AForeignRecordDrawsNothingAndItsTapOpensNothing) {
  struct Foreign : Data {
    using Data::Data;
  };
  auto foreign = std::make_shared<Foreign>(Stack(1, 12), InvenType::Main_Inven, true, eQmIndicatorOption::Normal, false);
  foreign->OnOpen = itemWindows->Handler();
  Show(row, {foreign});
  Slot* r = RowAt<Slot>(0);
  ASSERT_TRUE(r);
  EXPECT_FALSE(Shown(SlotOf(r)->m_ItemCountLabel.Get()));
  EXPECT_NE(SlotOf(r)->m_ItemIconSprite->spriteName(), "apple");
  EXPECT_EQ(IndicatorCount(), 0);
  TapOn(r);
  EXPECT_TRUE(itemWindows->opened.empty());
}

TEST_F(InventorySlotTest, ATapOpensTheRecipeBoxOrInfoWindowAndOnlyBehindTheTutorialGate) {
  Show(row, {StackRecord(4, 1), StackRecord(5, 1), StackRecord(1, 2, InvenType::Main_Inven, eQmIndicatorOption::Normal),
             std::make_shared<Data>(true, InvenType::Main_Inven, true, eQmIndicatorOption::Normal)},
       4);
  for (int i = 0; i < 4; ++i) TapOn(RowAt<Slot>(i));
  EXPECT_EQ(itemWindows->opened, (std::vector<std::string>{"recipe 4", "box 5", "info 1"}));

  // During the tutorial, once the window has set the indicators, only the row showing one reacts,
  // and not while the tutorial locks window openings.
  itemWindows->opened.clear();
  auto tutorial = std::make_shared<Locking>();
  SlotTutorialSeam().Install(tutorial);
  Constants::IsStartTutorial = true;
  Show(row, {StackRecord(4, 1), StackRecord(1, 2, InvenType::Main_Inven, eQmIndicatorOption::Normal)}, 4);
  for (Slot* r : Rows<Slot>()) r->UpdateIndicator();
  EXPECT_FALSE(RowAt<Slot>(0)->isShowIndicator);
  TapOn(RowAt<Slot>(0));
  TapOn(RowAt<Slot>(1));
  EXPECT_EQ(itemWindows->opened, (std::vector<std::string>{"info 1"}));
  tutorial->lock = true;
  TapOn(RowAt<Slot>(1));
  EXPECT_EQ(itemWindows->opened.size(), 1u);
}

class FieldUnderTheList {
 public:
  // A 10 x 10 floor seen by the main camera, and the object registry on the own home.
  FieldUnderTheList() {
    camera = rt::GameObject::Create("FieldCamera");
    camera->SetTag("MainCamera");
    auto* cam = camera->AddComponent<rt::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8);
    camera->GetTransform()->SetPosition({3, 3, -50});
    field = rt::GameObject::Create("Field");
    field->SetActive(false);
    tiles = field->AddComponent<QmFieldTileMgr>();
    tiles->RealStartCoord = {0, 0};
    tiles->RealEndCoord = {10, 10};
    tiles->TileInfos.resize(100);
    auto* area = rt::GameObject::Create("Floor");
    area->GetTransform()->SetParent(field->GetTransform());
    area->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {9, 9});
    field->SetActive(true);
    tiles->CalculateStatusByArea(false);
    objects = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  }
  rt::GameObject* camera = nullptr;
  rt::GameObject* field = nullptr;
  QmFieldTileMgr* tiles = nullptr;
  ObjectManager* objects = nullptr;
};

class EditBarDragTest : public InventorySlotTest {
 protected:
  EditBarDragTest() {
    item = Stack(6, 2, 555);
    Show(row, {BarRecord(item, eQmIndicatorOption::None),
               StackRecord(1, 3), std::make_shared<Data>(true, InvenType::Edit_Inven, false, eQmIndicatorOption::None)},
         1);
  }
  // Press on row i of the list (76 high, the first centred at y 112) and pull it to (x, y).
  void PullRow(int i, float x, float y, bool release = true) {
    const float rowY = 150 - 38 - 76.0f * static_cast<float>(i);
    Down(0, rowY);
    Move(0, rowY + 30);
    Move(0, rowY + 60);
    Move(x, y);
    if (release) Up();
  }
  FieldUnderTheList world;
  std::shared_ptr<CDInventoryStackItem> item;
};

TEST_F(EditBarDragTest, ADragOutOfTheEditBarAsksItToPlaceTheItemUnderTheFingerOncePerDrag) {
  // Out of the list's top (at y 150), where the floor is not: the bar is asked nothing yet.
  PullRow(0, 0, 250, false);
  EXPECT_TRUE(editBar->starts.empty());
  EXPECT_TRUE(editBar->dragFlags.back());
  // Over the floor left of the list the item is taken out there; back in and out again, once.
  Move(-250, 0);
  Move(0, 100);
  Move(-260, 10);
  ASSERT_EQ(editBar->starts.size(), 1u);
  EXPECT_EQ(editBar->starts[0].clientKey, 555);
  const TileCoord underFinger = world.tiles->GetTileCoordByScreenPos({640 - 250, 360, 0});
  EXPECT_NE(world.tiles->GetTileInfo(underFinger), nullptr);
  EXPECT_EQ(editBar->starts[0].tile, underFinger);
  EXPECT_EQ(world.objects->attachObject(), editBar->attachedObject->GetComponent<QmPlacementObject>());
  EXPECT_TRUE(world.objects->selectedFurniture) << "dragged by the finger";
  Up();
  // The object stays on the finger; the bar drags no more and its list scrolls again. The object is
  // no longer dragged: the field camera's drag moves the view again, not the object from the
  // take-out's stale point.
  EXPECT_TRUE(world.objects->attachObject());
  EXPECT_FALSE(world.objects->selectedFurniture);
  EXPECT_FALSE(editBar->dragFlags.back());
  EXPECT_EQ(skinEdit->clears, 1);
}

TEST_F(EditBarDragTest, InventoryRowsAndEmptyCellsNeverDragAndARefusedStartPlacesNothing) {
  editBar->accept = false;
  PullRow(1, -250, 0);  // an inventory-window row
  PullRow(2, -250, 0);  // an empty edit-bar cell
  EXPECT_TRUE(editBar->starts.empty());
  Constants::IsStartTutorial = true;  // an edit-bar row drags during the tutorial too
  PullRow(0, -250, 0);
  EXPECT_EQ(editBar->starts.size(), 1u);
  EXPECT_FALSE(world.objects->attachObject());
}

}  // namespace
}  // namespace slots_test

namespace slots_test {
namespace {

// The chair's template as the furniture bundle would give it: a block picture in the chair's
// wood colour.
rt::GameObject* SampleChair() {
  return bench_support::BlockTemplate("sample_chair", rt::Color32(190, 120, 70, 255), 0.9f);
}

TEST_F(InventorySlotTest, PictureOfAnInventoryGridWithModelsDyedIconsCountsAndAnIndicator) {
  // QM_INVENTORY_GRID_PNG=FILE keeps the picture.
  // The template's own model view draws the furniture (the fixture's recorder set aside).
  rt::GameObject* tpl = row->GetGameObject();
  rt::Object::DestroyImmediate(handler);
  row->m_ObjectHandler = tpl->GetTransform()->Find("Slot")->Find("Model")->GetGameObject()->GetComponent<QmObjectHandler>();
  ASSERT_TRUE(row->m_ObjectHandler);
  QmPlacementTemplates::Register("sample_chair", &SampleChair);
  // The indicator's frame in the fixture's atlas (the game's atlas is not loaded here).
  for (auto* s : indicators->GetComponentsInChildren<rt::ui::UISprite>(true)) {
    s->SetAtlas(atlas.get());
    s->SetSpriteName("slot_bg");
    s->SetColor(rt::Color(1, 0.8f, 0.1f, 0.45f));
  }
  auto* back = W<rt::ui::UISprite>("Backdrop");
  back->SetAtlas(atlas.get());
  back->SetSpriteName("white");
  back->SetDimensions(420, 320);
  back->SetColor(rt::Color(0.93f, 0.9f, 0.86f, 1));

  auto placed = std::make_shared<CDFieldObject>(77);
  placed->Item_ID = 6;
  Records recs = {StackRecord(1, 12),
                  std::make_shared<Data>(Uniq(3, 0, 0), InvenType::Main_Inven, true, eQmIndicatorOption::None),
                  std::make_shared<Data>(Uniq(3, 13, 11), InvenType::Main_Inven, true, eQmIndicatorOption::None),
                  std::make_shared<Data>(placed, InvenType::Edit_Inven_Zone, false, eQmIndicatorOption::None),
                  StackRecord(4, 3, InvenType::Main_Inven, eQmIndicatorOption::Normal),
                  StackRecord(5, 1),
                  StackRecord(6, 2),
                  StackRecord(1, 99)};
  for (int i = 0; i < 7; ++i) recs.push_back(std::make_shared<Data>(true, InvenType::Main_Inven, true, eQmIndicatorOption::None));
  Show(row, recs, 5);
  h.Step(30);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_INVENTORY_GRID_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  const auto at = [&](const rt::Component* c, float dx = 0, float dy = 0) {
    const rt::Vector2 p = Where(c);
    return shot->GetPixel32(static_cast<int>(640 + p.x + dx), static_cast<int>(360 + p.y + dy));
  };
  // The apple's red, the shirt dyed green on layer A, the placed chair's model in its tint.
  const auto near = [](rt::Color32 got, rt::Color32 want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
  };
  EXPECT_TRUE(near(at(SlotOf(RowAt<Slot>(0))->m_ItemIconSprite.Get(), 0, -3), rt::Color32(220, 40, 45, 255)));
  EXPECT_TRUE(near(at(SlotOf(RowAt<Slot>(2))->m_ItemIconSprite.Get(), 0, -3), rt::Color32(60, 170, 90, 255)));
  auto* chair = dynamic_cast<QmObjectHandler*>(RowAt<Slot>(3)->m_ObjectHandler.Get());
  ASSERT_TRUE(chair && chair->FieldObj());
  EXPECT_FALSE(dynamic_cast<QmObjectHandler*>(RowAt<Slot>(0)->m_ObjectHandler.Get())->HasFieldObject());
  // The placed chair's model in its wood colour, where its icon would be.
  const rt::Color32 wood = at(SlotOf(RowAt<Slot>(3))->m_ItemIconSprite.Get());
  EXPECT_TRUE(wood.r > wood.b + 40 && wood.g > wood.b) << int(wood.r) << " " << int(wood.g) << " " << int(wood.b);
  EXPECT_TRUE(HasIndicator(SlotOf(RowAt<Slot>(4))->m_ItemBGSprite.Get()));
  EXPECT_EQ(SlotOf(RowAt<Slot>(7))->m_ItemCountLabel->text(), "99");
}

}  // namespace
}  // namespace slots_test
