// The crafting recipe row: drawn from its entry (icon, product, lock, selection that survives a
// respawn), a locked recipe showing its conditions and refusing drags, an open one chosen by a
// tap, and a recipe dragged onto a crafting object chosen for it with the drag ended there.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "context/condition/context_utills.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "field/grid/constants.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/items/crafting_tables.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "field/placement/object_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "src/ui/slots/window_asks.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutCraftingDetailSlot;
using Data = QmUILayoutCraftingDetailSlot::ItemSlotData;

const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, IsUnique, UseSlot, Name_Kor, Name_Eng, Name_Jpn,
  Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 'apple', 1, 0, 1, 'Jam', 'Jam', 'Jam', '', '', ''),
  (2, 0, 0, 'coin', 1, 0, 1, 'Coin', 'Coin', 'Coin', '', '', '');
)";

// The crafting windows as the window that lists the rows gives them to the records; the
// open-condition tooltips as their context tells them.
class RecordingCraftWindows {
 public:
  std::vector<int32_t> selected;
  std::vector<std::shared_ptr<CDCraftingDetailSlot>> made;
  std::vector<int32_t> craftedAt;  // the placed objects' item ids
  int cancels = 0;
  size_t conditions() const { return asks.conditions.size(); }
  void Give(Data& record) {
    record.OnSelect = [this](int32_t id) { selected.push_back(id); };
    record.OnMake = [this](const std::shared_ptr<CDCraftingDetailSlot>& e) { made.push_back(e); };
    // Leaving the edit mode rolls it back and runs the step.
    record.OnLeaveEditMode = [this](std::function<void()> after) {
      ++cancels;
      ObjectManager::instance()->isEditMode = false;
      if (after) after();
    };
    record.OnCraftAt = [this](const std::shared_ptr<CDCraftingDetailSlot>& e, const std::shared_ptr<CDFieldObject>& at) {
      made.push_back(e);
      craftedAt.push_back(at ? at->Item_ID : 0);
    };
  }
  WindowAsks asks;
};

class CraftingSlotTest : public SlotListTest {
 protected:
  CraftingSlotTest() {
    OpenFixture(kItems);
    windows->asks.Listen();
    row = LoadRow<Row>("CraftingDetailSlot");
  }
  ~CraftingSlotTest() override { Constants::IsStartTutorial = false; }
  std::shared_ptr<CDCraftingDetailSlot> Entry(int32_t craftId, int32_t product, bool open) {
    auto recipe = std::make_shared<DBC_CraftingData>();
    recipe->SetCraftId(craftId);
    recipe->SetIconId(product == 1 ? "apple" : "coin");
    recipe->AtlasType = Type_AtlasType::ICONATLAS;
    recipe->GetItemIdArray = {product};
    recipes.push_back(recipe);
    auto entry = std::make_shared<CDCraftingDetailSlot>(recipe.get());
    entry->SetIsOpenCrafting(open);
    return entry;
  }
  // A record with the window's handlers, and the drag handler given.
  std::shared_ptr<Data> Rec(const std::shared_ptr<CDCraftingDetailSlot>& entry, Data::_OnCraftingSlotDragging drag = nullptr) {
    auto record = std::make_shared<Data>(entry, std::move(drag));
    windows->Give(*record);
    return record;
  }
  // Presses row i (80 high, the first centred at y 110) and pulls it sideways out of the list.
  void Pull(int i, float toX) {
    const float y = 150 - 40 - 80.0f * static_cast<float>(i);
    Down(0, y);
    Move(30, y);
    Move(60, y);
    for (float x = 100; x <= toX; x += 50) Move(x, y);
  }

  Row* row = nullptr;
  std::vector<std::shared_ptr<DBC_CraftingData>> recipes;
  std::shared_ptr<RecordingCraftWindows> windows = std::make_shared<RecordingCraftWindows>();
};

TEST_F(CraftingSlotTest, ARowShowsItsRecipeAndProductAndALockedRecipeItsLock) {
  auto open = Entry(21, 1, true);
  auto locked = Entry(22, 2, false);
  Show(row, {Rec(open, nullptr), Rec(locked, nullptr)});
  Row* a = RowAt<Row>(0);
  Row* b = RowAt<Row>(1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->m_ItemIconSprite->spriteName(), "apple");
  EXPECT_EQ(a->m_BaseItemInfo->m_ItemNameLabel->text(), "Jam");
  EXPECT_FALSE(Shown(a->m_OpenLockedWidget.Get()));
  EXPECT_TRUE(Shown(b->m_OpenLockedWidget.Get()));
  EXPECT_EQ(b->m_BaseItemInfo->m_ItemNameLabel->text(), "Coin");
}

// A product's name keeps to one line inside the row, shrunk when long: the loom's armchair once
// wrapped its last character onto a second line.
TEST_F(CraftingSlotTest, AProductsNameKeepsToOneLineInsideTheRow) {
  Show(row, {Rec(Entry(21, 1, true), nullptr)});
  Row* a = RowAt<Row>(0);
  ASSERT_TRUE(a);
  rt::ui::UILabel* name = a->m_BaseItemInfo->m_ItemNameLabel.Get();
  ASSERT_TRUE(name);
  auto* frame = a->GetTransform()->Find("Frame")->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  ASSERT_TRUE(frame);
  const float rowRight = frame->worldCorners()[2].x;
  EXPECT_LE(name->worldCorners()[2].x, rowRight);
  for (const char* text : {"ひじ掛けいす", "Armchair", "Jam"}) {
    SCOPED_TRACE(text);
    name->SetText(text);
    EXPECT_EQ(name->lineCount(), 1);
    EXPECT_TRUE(name->fitsAll());
    EXPECT_LE(name->printedSize().x, static_cast<float>(name->width()));
  }
}

TEST_F(CraftingSlotTest, ATapChoosesAnOpenRecipeAndShowsALockedOnesConditions) {
  auto open = Entry(21, 1, true);
  auto locked = Entry(22, 2, false);
  Show(row, {Rec(open, nullptr), Rec(locked, nullptr)});
  TapOn(RowAt<Row>(1));
  EXPECT_EQ(windows->conditions(), 1);
  EXPECT_TRUE(windows->made.empty());
  TapOn(RowAt<Row>(0));
  EXPECT_EQ(windows->selected, std::vector<int32_t>{21});
  ASSERT_EQ(windows->made.size(), 1u);
  EXPECT_EQ(windows->made[0], open);
  // During the tutorial a row without its indicator does not react.
  Constants::IsStartTutorial = true;
  TapOn(RowAt<Row>(0));
  EXPECT_EQ(windows->made.size(), 1u);
}

TEST_F(CraftingSlotTest, ARecipeDraggedOntoACraftingObjectIsChosenForItAndTheDragEnds) {
  auto open = Entry(21, 1, true);
  int moves = 0;
  // The window's handler: past x 200 the copy is over a crafting object of the window's kind.
  auto handler = [&](Row* dragged, Data*) {
    ++moves;
    if (Where(dragged).x > 200) Row::SetCurrentDragCrafting();
  };
  Show(row, {Rec(open, handler), Rec(Entry(22, 2, false), handler)});
  Pull(0, 150);
  EXPECT_GT(moves, 0);
  EXPECT_TRUE(windows->made.empty());
  EXPECT_TRUE(Row::msDragSlot);
  Move(250, 110);
  ASSERT_EQ(windows->made.size(), 1u);
  EXPECT_EQ(windows->made[0], open);
  EXPECT_EQ(windows->selected, std::vector<int32_t>{21});
  EXPECT_FALSE(Row::msDragSlot);
  // The drag is over: further moves reach no handler and nothing more is chosen.
  const int seen = moves;
  Move(300, 110);
  Up();
  EXPECT_EQ(moves, seen);
  EXPECT_EQ(windows->made.size(), 1u);
  EXPECT_TRUE(sv->Enabled());

  // A locked recipe cannot be dragged at all.
  moves = 0;
  Pull(1, 300);
  Up();
  EXPECT_EQ(moves, 0);
}

TEST_F(CraftingSlotTest, WithoutAHandlerTheCopyMovesButChoosesNothingAndASelectionSurvivesARespawn) {
  auto open = Entry(21, 1, true);
  Records recs = {Rec(open, nullptr)};
  for (int i = 1; i < 30; ++i) recs.push_back(Rec(Entry(30 + i, 2, true), nullptr));
  Show(row, recs);
  Pull(0, 300);
  Up();
  EXPECT_TRUE(windows->made.empty());
  // Selected, scrolled away and back: the row shows the selection again.
  RowAt<Row>(0)->SetToggle(true, true);
  EXPECT_TRUE(open->IsToggle());
  ScrollTo(1500);
  EXPECT_EQ(RowAt<Row>(0), nullptr);
  ScrollTo(0);
  Row* back = RowAt<Row>(0);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->m_Toggle->value());
  EXPECT_FALSE(RowAt<Row>(1)->m_Toggle->value());
}

TEST_F(CraftingSlotTest, TheDraggedCopyHidesItsProductInsideTheListAndShowsEverythingOnceOut) {
  auto open = Entry(21, 1, true);
  rt::Ref<Row> copy;
  std::vector<bool> productShown;
  auto handler = [&](Row* dragged, Data*) {
    copy = dragged;
    productShown.push_back(dragged->m_BaseItemInfo->GetGameObject()->ActiveSelf());
  };
  Show(row, {Rec(open, handler)});
  Row* source = RowAt<Row>(0);
  Pull(0, 150);  // still inside the list (it ends at x 200)
  ASSERT_TRUE(copy);
  ASSERT_NE(copy.Get(), source);
  EXPECT_FALSE(productShown.back()) << "inside the list the copy shows the recipe icon only";
  EXPECT_FALSE(copy->GetTransform()->Find("Frame")->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().x, 1.2f);
  EXPECT_TRUE(source->m_BaseItemInfo->GetGameObject()->ActiveSelf()) << "the row in the list keeps its product";
  // Out of the list's rectangle every part of the copy shows; back in, it stays so.
  Move(260, 110);
  EXPECT_TRUE(copy->m_BaseItemInfo->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(copy->GetTransform()->Find("Frame")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(copy->m_MakeIconWidget->ActiveSelf());
  Move(120, 110);
  EXPECT_TRUE(copy->m_BaseItemInfo->GetGameObject()->ActiveSelf());
  Up();
  EXPECT_FALSE(copy) << "the copy is gone after the release";
  EXPECT_TRUE(windows->made.empty());
}

// The product model a handler shows in the row clips to the list through a renderer-clipping
// component; with a drag-drop root in use the dragged copy and its model leave the list's clipping.
TEST_F(CraftingSlotTest, UnderTheDragRootTheCopyAndItsProductModelAreNoLongerClippedByTheList) {
  auto open = Entry(21, 1, true);
  rt::Ref<Row> copy;
  auto handler = [&](Row* dragged, Data*) { copy = dragged; };
  Show(row, {Rec(open, handler)});
  Row* source = RowAt<Row>(0);
  ASSERT_TRUE(source);
  auto* model = Child(source->m_BaseItemInfo->GetGameObject(), "Model")->AddComponent<QmRendererClippingByNGUI>();
  model->FirstRect = list;
  auto modelOf = [](Row* r) { return r->GetGameObject()->GetComponentInChildren<QmRendererClippingByNGUI>(true); };

  // No root: the copy is dragged inside the list and its model keeps clipping to it.
  Pull(0, 300);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetGameObject()->Parent(), source->GetGameObject()->Parent());
  ASSERT_NE(modelOf(copy.Get()), nullptr);
  EXPECT_EQ(modelOf(copy.Get())->FirstRect.Get(), list);
  Up();
  EXPECT_FALSE(copy);

  rt::ui::UIPanel* rootPanel = Panel(rootObject, "drag root", 20);
  auto* dragRoot = rootPanel->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
  h.Step();
  Pull(0, 300);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetGameObject()->Parent(), dragRoot->GetGameObject());
  EXPECT_EQ(copy->m_ItemIconSprite->panel(), rootPanel) << "its widgets are drawn by the root's panel";
  EXPECT_FALSE(list->IsVisible(copy->GetTransform()->Position())) << "out where the list would cut it off";
  QmRendererClippingByNGUI* copied = modelOf(copy.Get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->FirstRect.Get(), rootPanel);
  EXPECT_EQ(copied->ClipCount(), 0) << "the root's panel does not clip";
  EXPECT_EQ(model->FirstRect.Get(), list) << "the row in the list still clips to it";
  EXPECT_EQ(model->ClipCount(), 1);
  Up();
  EXPECT_FALSE(copy);
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
  EXPECT_TRUE(sv->Enabled());
}

TEST_F(CraftingSlotTest, ADropOnACraftingObjectEndsTheDragAtOnceAndTheCopyGoes) {
  auto* dragRoot = Panel(rootObject, "drag root", 20)->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
  auto open = Entry(21, 1, true);
  rt::Ref<Row> copy;
  int ends = 0;
  sv->SetOnLayoutEvent([&](eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem*) {
    if (e == eQmLayoutEvent::DraggingEnd) ++ends;
  });
  auto handler = [&](Row* dragged, Data*) {
    copy = dragged;
    if (Where(dragged).x > 200) Row::SetCurrentDragCrafting();
  };
  Show(row, {Rec(open, handler)});
  Pull(0, 150);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetGameObject()->Parent(), dragRoot->GetGameObject());
  Move(250, 110);
  ASSERT_EQ(windows->made.size(), 1u);
  EXPECT_FALSE(copy) << "gone with the drag, before the finger lifts";
  EXPECT_EQ(ends, 1) << "the list heard that the drag ended";
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
  Up();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(sv->Enabled());
}

struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

TEST_F(CraftingSlotTest, TheShortcutRefusesInARoomAndAsksToLeaveEditModeBeforeGoingOn) {
  auto presenter = std::make_shared<RecordingPresenter>();
  UiPresenterSeam().Install(presenter);
  auto* objects = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  Show(row, {Rec(Entry(21, 1, true), nullptr), Rec(Entry(22, 2, false), nullptr)});
  objects->SetCurFieldType(FieldType::Room);
  RowAt<Row>(0)->OnButton_ItemInfoToCrafting();
  ASSERT_EQ(presenter->boxes.size(), 1u);
  EXPECT_EQ(presenter->boxes[0]->Spec().textId, 7293);
  // At home, a locked recipe shows its conditions; an open one in edit mode asks to leave it first.
  objects->SetCurFieldType(FieldType::Dovrel);
  RowAt<Row>(1)->OnButton_ItemInfoToCrafting();
  EXPECT_EQ(windows->conditions(), 1);
  objects->isEditMode = true;
  RowAt<Row>(0)->OnButton_ItemInfoToCrafting();
  ASSERT_EQ(presenter->boxes.size(), 2u);
  EXPECT_EQ(presenter->boxes[1]->Spec().textId, 7220);
  EXPECT_EQ(presenter->boxes[1]->Spec().inserts, std::vector<std::string>{"Jam"});
  presenter->boxes[1]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_EQ(windows->cancels, 0);
  RowAt<Row>(0)->OnButton_ItemInfoToCrafting();
  presenter->boxes[2]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(windows->cancels, 1);
  EXPECT_FALSE(objects->isEditMode);
  // The button ran again after the cancel: with no crafting object placed it stops there.
  EXPECT_EQ(presenter->boxes.size(), 3u);
  EXPECT_TRUE(windows->made.empty());
}

}  // namespace
}  // namespace slots_test
