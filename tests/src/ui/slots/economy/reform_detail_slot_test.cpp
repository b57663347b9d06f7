// The reform recipe row: the stack's count and build-up level, its reform product, a locked
// entry's conditions, a tap choosing an open entry for the reform make window, a drag onto a
// crafting object that only selects the entry, and the go-to-crafting button in a room.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/condition/context_utills.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/placement/object_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui/slots/economy/qm_ui_layout_reform_detail_slot.h"
#include "src/ui/slots/window_asks.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutReformDetailSlot;
using Data = QmUILayoutReformDetailSlot::ItemSlotData;

// A built-up id is the level times 100000000 plus the base id: 300000005 is item 5 at level 3, and
// its name comes from ReformItemData because it has no ItemData row. The id 100000000 leaves a
// base of 0, so it is an ordinary item in spite of its size.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, IsUnique, UseSlot, Name_Kor, Name_Eng, Name_Jpn,
  Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (5, 0, 0, 'coin', 1, 0, 1, 'Coin', 'Coin', 'Coin', '', '', ''),
  (100000000, 0, 0, 'gem', 1, 0, 1, 'Odd', 'Odd', 'Odd', '', '', ''),
  (27, 2, 0, 'chair', 1, 0, 1, 'Armchair', 'Armchair', 'ひじ掛けいす', '', '', '');
INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, DecoPoint) VALUES (300000005, 5, 'Golden coin', 0);
)";

// The crafting windows as the crafting list gives them to the records; the open-condition
// tooltips as their context tells them.
class RecordingReformWindows {
 public:
  // Ids are kept in order with repeats, so a second choice of the same item is seen as {5, 5}.
  std::vector<int32_t> selected;
  // Holds the entries themselves, which lets a test check that the window got the very same object
  // and not an equal one.
  std::vector<std::shared_ptr<CDReformDetailSlot>> made;
  size_t conditions() const { return asks.conditions.size(); }
  // The callbacks hold a plain pointer to this recorder, so it must outlive any use of the
  // records. The fixture keeps it for the whole test.
  void Give(Data& record) {
    record.OnSelect = [this](int32_t id) { selected.push_back(id); };
    record.OnMake = [this](const std::shared_ptr<CDReformDetailSlot>& e) { made.push_back(e); };
  }
  WindowAsks asks;
};

// The text id is enough here; no test in this group reads inserts.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<int32_t> ids;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { ids.push_back(box->Spec().textId); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

class ReformSlotTest : public SlotListTest {
 protected:
  ReformSlotTest() {
    OpenFixture(kItems);
    windows->asks.Listen();
    UiPresenterSeam().Install(presenter);
    row = LoadRow<Row>("ReformDetailSlot");
  }
  // The stack is not added to the user's inventory, and the open state is set directly instead of
  // being worked out from conditions. A record therefore shows just what the arguments say.
  std::shared_ptr<Data> Rec(int32_t itemId, int32_t count, bool open) {
    auto entry = std::make_shared<CDReformDetailSlot>(std::make_shared<CDInventoryStackItem>(itemId, count), nullptr, nullptr);
    entry->SetIsOpenReform(open);
    auto record = std::make_shared<Data>(entry, nullptr);
    windows->Give(*record);
    return record;
  }
  Row* row = nullptr;
  std::shared_ptr<RecordingReformWindows> windows = std::make_shared<RecordingReformWindows>();
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
};

TEST_F(ReformSlotTest, TheCountAndBuildUpLevelFollowTheStackAndABuiltUpItemShowsItsReformName) {
  // The count of 0 hides the first row's count label, while the second row's count of 1 is still
  // written out.
  Show(row, {Rec(300000005, 0, true), Rec(100000000, 1, true), Rec(5, 4, false)});
  Row* golden = RowAt<Row>(0);
  Row* odd = RowAt<Row>(1);
  Row* locked = RowAt<Row>(2);
  ASSERT_TRUE(golden && odd && locked);
  // 300000005 divided by 100000000 gives 3, with 5 left over as the base item.
  EXPECT_EQ(golden->m_ItembuildUpLabel->text(), "+3");
  EXPECT_FALSE(Shown(golden->m_ItemCountLabel.Get()));
  EXPECT_EQ(golden->m_BaseItemInfo->m_BuildUpLabel->text(), "+3");
  EXPECT_EQ(golden->m_BaseItemInfo->m_ItemNameLabel->text(), "Golden coin");
  // Dividing 100000000 the same way would give level 1, but with nothing left over there is no
  // base item, so no level is shown.
  EXPECT_EQ(odd->m_ItembuildUpLabel->text(), "");
  EXPECT_TRUE(Shown(odd->m_ItemCountLabel.Get()));
  EXPECT_EQ(odd->m_ItemCountLabel->text(), "1");
  EXPECT_TRUE(Shown(locked->m_OpenLockedWidget.Get()));
  EXPECT_FALSE(Shown(golden->m_OpenLockedWidget.Get()));
}

// The product's name reads on one line at its size, inside the row, clear of the icon; the
// stack's count reads on the row's light frame.
TEST_F(ReformSlotTest, TheProductsNameStaysOnOneLineInsideTheRow) {
  // The expected text is this item's Japanese name, whose wide characters make it a good test of
  // the room the label has.
  Show(row, {Rec(27, 1, true)});
  Row* shown = RowAt<Row>(0);
  ASSERT_NE(shown, nullptr);
  auto* name = shown->GetTransform()->Find("Product/Name")->GetGameObject()->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "ひじ掛けいす");
  const int size = name->finalFontSize();
  // A label that shrinks its text to fit would report a smaller final size than the one it was
  // given.
  EXPECT_EQ(size, name->fontSize()) << "not shrunk";
  // At size 20 the limit is 30, which one line stays under and two lines, at about 40, would
  // exceed.
  EXPECT_LT(name->printedSize().y, 1.5f * static_cast<float>(size)) << "one line";
  // All three bounds are absolute, so widgets under different parents can be compared directly.
  const rt::ui::UIBounds frame = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(shown->GetTransform()->Find("Frame"));
  const rt::ui::UIBounds label = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(name->GetTransform());
  const rt::ui::UIBounds icon = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(shown->m_ItemIconSprite->GetTransform());
  EXPECT_LE(label.max.x, frame.max.x);
  EXPECT_GE(label.min.x, icon.max.x);
  ASSERT_NE(shown->m_ItemCountLabel.Get(), nullptr);
  EXPECT_LT(shown->m_ItemCountLabel->color().r, 0.5f) << "dark on the light frame";
}

TEST_F(ReformSlotTest, ATapChoosesAnOpenEntryADragOnlySelectsItAndInARoomTheShortcutRefuses) {
  auto open = Rec(5, 2, true);
  // The open record is kept by name because the test later compares its entry and attaches a drag
  // handler to it. Both rows use item 5, so an id alone would not tell them apart.
  Show(row, {open, Rec(5, 1, false)});
  // The locked row asks for its conditions and chooses nothing; the exact list {5} after the next
  // tap confirms that.
  TapOn(RowAt<Row>(1));
  EXPECT_EQ(windows->conditions(), 1);
  TapOn(RowAt<Row>(0));
  EXPECT_EQ(windows->selected, std::vector<int32_t>{5});
  ASSERT_EQ(windows->made.size(), 1u);
  // Compares pointers, so the make window must receive the entry this record holds.
  EXPECT_EQ(windows->made[0], open->Item());

  // Dragged onto a crafting object (the handler says so past x 200): selected, nothing opened.
  open->OnReformSlotDragging = [this](Row* dragged, Data*) {
    if (Where(dragged).x > 200) Row::SetCurrentDragCrafting();
  };
  // This height falls on the first row, the one whose record has the handler.
  const float y = 150 - 40;
  Down(0, y);
  // Steps of 30 first pass 200 at x 210, so the handler marks the crafting object from there up to
  // the release at 300.
  for (float x = 30; x <= 300; x += 30) Move(x, y);
  Up();
  // The second 5 comes from the drag. The made list stays at one, which is how selecting differs
  // from a tap.
  EXPECT_EQ(windows->selected, (std::vector<int32_t>{5, 5}));
  EXPECT_EQ(windows->made.size(), 1u);
  // The dragged slot is static, so one left behind would carry over into the next drag.
  EXPECT_FALSE(Row::msDragSlot);

  // In a room the go-to-crafting button says so; outside it does nothing.
  RowAt<Row>(0)->OnButton_ItemInfoToCrafting();
  EXPECT_TRUE(presenter->ids.empty());
  // Created after the first press on purpose: that press runs with no field to ask about, and this
  // one with a field that is a room.
  auto* objects = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  objects->SetCurFieldType(FieldType::Room);
  RowAt<Row>(0)->OnButton_ItemInfoToCrafting();
  EXPECT_EQ(presenter->ids, std::vector<int32_t>{7293});
}

// With a drag-drop root in use the copy waits under it, its product model clips against the
// root's panel instead of the list, and a drop on a crafting object ends the drag at once.
TEST_F(ReformSlotTest, UnderTheDragRootTheModelLeavesTheListsClippingAndADropEndsTheDragAtOnce) {
  rt::ui::UIPanel* rootPanel = Panel(rootObject, "drag root", 20);
  auto* dragRoot = rootPanel->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
  auto open = Rec(5, 2, true);
  // Nothing here resets this reference. It reads as empty once the copy is destroyed, which is how
  // the test sees the drag end.
  rt::Ref<Row> copy;
  // Off for the first drag, which ends with the finger lifting, and on for the second, which ends
  // on the object.
  bool overObject = false;
  open->OnReformSlotDragging = [&](Row* dragged, Data*) {
    copy = dragged;
    if (overObject && Where(dragged).x > 200) Row::SetCurrentDragCrafting();
  };
  Show(row, {open});
  Row* source = RowAt<Row>(0);
  ASSERT_TRUE(source);
  // Added to the source row before the drag starts, so that the copy made from it carries the
  // component as well.
  auto* model = Child(source->GetGameObject(), "Model")->AddComponent<QmRendererClippingByNGUI>();
  model->FirstRect = list;
  const float y = 150 - 40;
  Down(0, y);
  for (float x = 30; x <= 300; x += 30) Move(x, y);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetGameObject()->Parent(), dragRoot->GetGameObject());
  auto* copied = copy->GetGameObject()->GetComponentInChildren<QmRendererClippingByNGUI>(true);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->FirstRect.Get(), rootPanel);
  // The source row is still in the list and must go on clipping against it; just the copy's
  // component is moved to the root's panel.
  EXPECT_EQ(model->FirstRect.Get(), list);
  Up();
  EXPECT_FALSE(copy);

  overObject = true;
  Down(0, y);
  // Stops at 180, short of the 200 the handler looks for, so the copy can be seen alive before the
  // move to 240 ends the drag.
  for (float x = 30; x <= 180; x += 30) Move(x, y);
  ASSERT_TRUE(copy);
  Move(240, y);
  // A single 5 also shows that the first drag, dropped on nothing, selected nothing.
  EXPECT_EQ(windows->selected, std::vector<int32_t>{5});
  EXPECT_FALSE(copy) << "the copy went with the drag, before the finger lifts";
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
  Up();
  // The finger lifts after the drag is already over, and the list must still be left able to
  // scroll.
  EXPECT_TRUE(sv->Enabled());
}

TEST_F(ReformSlotTest, TheDraggedCopyHidesItsProductInsideTheListAndShowsEverythingOnceOut) {
  auto open = Rec(5, 2, true);
  rt::Ref<Row> copy;
  open->OnReformSlotDragging = [&](Row* dragged, Data*) { copy = dragged; };
  Show(row, {open});
  const float y = 150 - 40;
  Down(0, y);
  // Up to x 150 the copy is still inside the list, where its product stays hidden; 260 is outside
  // it.
  for (float x = 30; x <= 150; x += 30) Move(x, y);
  ASSERT_TRUE(copy);
  // Belongs to the copy, so this plain pointer must not be used after the release below destroys
  // it.
  rt::GameObject* product = copy->GetTransform()->Find("Product")->GetGameObject();
  EXPECT_FALSE(product->ActiveSelf());
  // The source row's own product stays visible, so the hiding applies to the copy alone.
  EXPECT_TRUE(RowAt<Row>(0)->GetTransform()->Find("Product")->GetGameObject()->ActiveSelf());
  Move(260, y);
  EXPECT_TRUE(product->ActiveSelf());
  EXPECT_TRUE(copy->GetTransform()->Find("Frame")->GetGameObject()->ActiveSelf());
  // Back inside the list, at a position where the product was hidden on the way out. Leaving once
  // settles it for the rest of the drag.
  Move(100, y);
  EXPECT_TRUE(product->ActiveSelf()) << "coming back in changes nothing";
  Up();
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace slots_test
