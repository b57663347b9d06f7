#include <gtest/gtest.h>

#include "runtime/ui/controls/ui_drag_drop_surface.h"
#include "src/ui_base/kit/layout_fixture.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"

namespace kit_test {
namespace {

// Rows that take touches and drag a copy of themselves; a slot beside the list takes drops.
class DragRow : public rt::Cloneable<DragRow, QmUILayoutDrawItem> {
 public:
  bool allow = true;
  bool IsCanDragDrop() override { return allow; }
};

class LayoutDragDropTest : public LayoutTest {
 protected:
  LayoutDragDropTest() {
    dragTemplate = MakeTemplate<DragRow>("DragTemplate", 200, 50);
    rt::GameObject* tpl = dragTemplate->GetGameObject();
    auto* w = tpl->GetComponent<rt::ui::UIWidget>();
    w->SetDepth(5);
    rt::ui::UIWidget::AddWidgetCollider(w);
    tpl->AddComponent<QmUIDragDropItem>()->cloneOnDrag = true;
    dragTemplate->DrawItemOption = QmUILayoutDrawItem::Dragging_EventClipRect | QmUILayoutDrawItem::Dragging_EventOriginalRect;
    sv->m_LayoutBasePrefab = {{dragTemplate, 0, 0, 0}};
    sv->InitBasePrefab(true);
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv->BeginVertical("rows");
    for (int i = 0; i < 10; ++i) sv->AddItem(&typeid(DragRow), Rec(i));
    sv->EndVertical();
    sv->EndLayoutScroll();
    sv->RefreshScrollView(true, false);
    slot = Hit("slot", 300, 0, 80, 80);
    slot->GetGameObject()->AddComponent<rt::ui::UIDragDropSurface>()->onDrop = [this](rt::GameObject* dropped) {
      auto* row = dropped ? dropped->GetComponent<QmUILayoutDrawItem>() : nullptr;
      auto rec = row ? row->GetDrawData<TestRecord>() : nullptr;
      droppedIndex = rec ? rec->index : -2;
    };
    h.Step();
  }
  std::vector<eQmLayoutEvent> DragEvents() const {
    std::vector<eQmLayoutEvent> out;
    for (auto& e : events)
      if (e.event != eQmLayoutEvent::SpawnDrawItem && e.event != eQmLayoutEvent::DespawnDrawItem) out.push_back(e.event);
    return out;
  }

  DragRow* dragTemplate = nullptr;
  ui_test::QuadWidget* slot = nullptr;
  int droppedIndex = -1;
};

TEST_F(LayoutDragDropTest, ARowDraggedOntoASlotBringsItsRecordAndTheListScrollsNoMore) {
  // Row 1 (centre at 25) dragged out of the list onto the slot.
  Down(0, 25);
  Move(0, 25);
  Move(60, 25);  // past the drag threshold: the drag starts
  EXPECT_FALSE(sv->Enabled());
  Move(150, 10);
  Move(300, 0);
  EXPECT_EQ(sv->GetShowPosition().y, 0);  // the drag did not scroll the list
  Up();
  EXPECT_EQ(droppedIndex, 1);
  EXPECT_TRUE(sv->Enabled());  // a copy was dragged: the list is back at once
  const auto seen = DragEvents();
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.front(), eQmLayoutEvent::DraggingStart);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), eQmLayoutEvent::DraggingClipRectOut), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), eQmLayoutEvent::DraggingOriginalRectOut), 1);
  EXPECT_EQ(seen.back(), eQmLayoutEvent::DraggingEnd);
  // The source row is still in the list, bound to its record; the copy is gone.
  h.Step();
  EXPECT_EQ(sv->FindDrawItems<DragRow>(true, false).size(), 4u);
  // (the group of rows is registered first, then the rows)
  EXPECT_EQ(sv->GetLayoutItems()[2]->GetDrawItem<DragRow>()->RealIndex(), 1);
}

TEST_F(LayoutDragDropTest, ARowThatRefusesStaysAnOrdinaryPressAndDragScrollsTheList) {
  for (DragRow* r : sv->FindDrawItems<DragRow>(true, false)) r->allow = false;
  Down(0, 25);
  Move(0, 70);  // past the drag threshold: the smooth start moves nothing yet
  Move(0, 110);
  Up();
  EXPECT_EQ(droppedIndex, -1);
  EXPECT_TRUE(DragEvents().empty());
  EXPECT_GT(sv->GetShowPosition().y, 0);
}

}  // namespace
}  // namespace kit_test
