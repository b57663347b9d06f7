#include <gtest/gtest.h>

#include "runtime/ui/controls/ui_grid.h"
#include "src/ui_base/kit/layout_fixture.h"
#include "ui_base/kit/qm_ui_list_view.h"

namespace kit_test {
namespace {

// Five item views of 200 x 50 in one column under a 200 x 200 clipping panel.
class ListViewTest : public ui_test::ControlTest {
 protected:
  ListViewTest() {
    listPanel = Panel(rootObject, "lv", 2);
    listPanel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    listPanel->SetBaseClipRegion({0, 0, 200, 200});
    rt::GameObject* go = Child(listPanel->GetGameObject(), "list");
    go->SetActive(false);
    auto* grid = go->AddComponent<rt::ui::UIGrid>();
    grid->arrangement = rt::ui::UIGrid::Arrangement::Vertical;
    grid->cellWidth = 200;
    grid->cellHeight = 50;
    for (int i = 0; i < 5; ++i) Child(go, "item" + std::to_string(i))->AddComponent<QmUIListViewItem>();
    list = go->AddComponent<QmUIListView>();
    list->movement = QmUIListView::Movement::Vertical;
    go->SetActive(true);
    list->onListViewItemChanged = [this](QmUIListViewItem* it) { ++changes[it->listIndex()]; };
  }
  std::vector<int> Shown() { return list->GetVisibleRealIndexList(); }

  rt::ui::UIPanel* listPanel = nullptr;
  QmUIListView* list = nullptr;
  std::map<int, int> changes;
};

TEST_F(ListViewTest, ItemViewsShowTheRealIndicesOfTheScrolledPosition) {
  list->SetRealItemCount(100);
  EXPECT_EQ(Shown(), Range(0, 4));
  EXPECT_EQ(list->MaxPosition().y, (100 - 4) * 50);
  EXPECT_EQ(list->ShowCountY(), 4);
  // The list's own object moves; the item views do not.
  const float top = list->GetTransform()->LocalPosition().y;
  list->SetDragAmount(0, 0.5f, true);
  EXPECT_EQ(list->ShowPosition().y, 2400);
  EXPECT_EQ(list->GetTransform()->LocalPosition().y, top + 2400);
  h.Step();  // the views follow at the end of the frame
  EXPECT_EQ(Shown(), Range(48, 52));
  EXPECT_EQ(list->GetVisibleRealIndexMin(), 48);
  EXPECT_EQ(list->GetVisibleRealIndexCenter(), 50);

  // Past the end: only the views with real items show, the others are hidden.
  list->SetRealItemCount(3);
  EXPECT_EQ(list->MaxPosition().y, 0);
  EXPECT_EQ(Shown(), Range(0, 2));
  EXPECT_FALSE(list->Items()[4]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(list->Items()[4]->CurrentState(), QmUIListViewItem::eState::OutListArea);
  list->SetRealItemCount(0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(list->GetVisibleRealIndexMin(), -1);
  EXPECT_EQ(list->Items()[0]->realIndex(), -1);
}

TEST_F(ListViewTest, FocusOnAnIndexMovesTheViewsAtOnceOrAnimated) {
  list->SetRealItemCount(100);
  // Already on screen: nothing moves.
  EXPECT_FALSE(list->FocusItemByRealIndex(2, 0, 0, 0));
  EXPECT_EQ(list->ShowPosition().y, 0);
  // At once: the views show the index now, not at the next scroll step.
  EXPECT_FALSE(list->FocusItemByRealIndex(80, 0, 0, 0));
  const std::vector<int> shown = Shown();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 80), shown.end());
  // Animated: true, and the move ends on the same target later.
  list->SetDragAmount(0, 0, true);
  EXPECT_TRUE(list->FocusItemByRealIndex(80, 0.25f, 0, 0));
  h.Step(30);
  EXPECT_EQ(Shown(), shown);
}

TEST_F(ListViewTest, PullingPastTheStartOffsetsByAtMostOneCellAndSpringsBack) {
  list->SetRealItemCount(100);
  list->SetDragAmount(0, -1, true);
  EXPECT_EQ(list->ShowPosition().y, 0);
  EXPECT_EQ(list->DragEffectPosition().y, -50);
  h.Step(120);
  EXPECT_NEAR(list->DragEffectPosition().y, 0, 1e-3f);
  list->dragEffect = QmUIListView::DragEffect::Momentum;
  list->SetDragAmount(0, -1, true);
  EXPECT_EQ(list->DragEffectPosition().y, 0);
}

}  // namespace
}  // namespace kit_test
