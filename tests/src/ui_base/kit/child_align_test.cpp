#include <gtest/gtest.h>

#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/ui_fixture.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

namespace kit_test {
namespace {

using Align = QmUIChildWidgetAlign;

class ChildAlignTest : public ui_test::UITest {
 protected:
  ChildAlignTest() {
    holder = Child(rootObject, "holder");
    align = holder->AddComponent<Align>();
  }
  rt::ui::UIWidget* Kid(rt::GameObject* parent, const std::string& name, int w, int hgt) {
    auto* widget = Child(parent, name)->AddComponent<rt::ui::UIWidget>();
    widget->SetDimensions(w, hgt);
    return widget;
  }
  static float X(rt::ui::UIWidget* w) { return w->GetTransform()->LocalPosition().x; }
  static float Y(rt::ui::UIWidget* w) { return w->GetTransform()->LocalPosition().y; }

  rt::GameObject* holder = nullptr;
  Align* align = nullptr;
};

TEST_F(ChildAlignTest, AGridLineIsCentredOnTheOrigin) {
  std::vector<rt::ui::UIWidget*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(Kid(holder, "k" + std::to_string(i), 40, 20));
  align->RepositionType = Align::eRepositionType::Grid;
  align->cellWidth = 50;
  align->cellHeight = 30;
  align->ReAlign();
  // Cells at 0, 50, 100; the block -20..120 moved by -50.
  EXPECT_EQ(X(kids[0]), -50);
  EXPECT_EQ(X(kids[1]), 0);
  EXPECT_EQ(X(kids[2]), 50);
  EXPECT_EQ(Y(kids[1]), 0);

  // Two to a line, placed from the top-left: the block's corner on the origin.
  align->maxPerLine = 2;
  align->SetAlign(rt::ui::UIWidget::Pivot::TopLeft);
  align->ReAlign();
  EXPECT_EQ(X(kids[0]), 20);
  EXPECT_EQ(Y(kids[0]), -10);
  EXPECT_EQ(X(kids[2]), 20);
  EXPECT_EQ(Y(kids[2]), -40);
  // An inactive child is left out.
  kids[1]->GetGameObject()->SetActive(false);
  align->ReAlign();
  EXPECT_EQ(X(kids[2]), 70);
  EXPECT_EQ(Y(kids[2]), -10);
}

// Hidden, its children are hidden too and left out of the grid: the line is laid out on the
// first frame it shows, and a later re-align while shown lays it out at once again.
TEST_F(ChildAlignTest, AGridAlignedWhileHiddenIsLaidOutOnTheFirstFrameItShows) {
  std::vector<rt::ui::UIWidget*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(Kid(holder, "k" + std::to_string(i), 40, 20));
  align->RepositionType = Align::eRepositionType::Grid;
  align->cellWidth = 50;
  holder->SetActive(false);
  align->ReAlign();
  EXPECT_EQ(X(kids[2]), 0);
  holder->SetActive(true);
  h.Step();
  EXPECT_FALSE(align->IsCompleteWaiting());
  EXPECT_EQ(X(kids[0]), -50);
  EXPECT_EQ(X(kids[1]), 0);
  EXPECT_EQ(X(kids[2]), 50);
  // Shown, one child hidden: laid out at once, and nothing is laid out again by the next frame.
  kids[1]->GetGameObject()->SetActive(false);
  align->ReAlign();
  EXPECT_EQ(X(kids[0]), -25);
  EXPECT_EQ(X(kids[2]), 25);
  kids[2]->GetTransform()->SetLocalPosition({7, 0, 0});
  h.Step();
  EXPECT_EQ(X(kids[2]), 7);
}

TEST_F(ChildAlignTest, TheToolkitGridLaysOutAndTheBlockIsMovedWhenItReports) {
  std::vector<rt::ui::UIWidget*> kids;
  for (int i = 0; i < 4; ++i) kids.push_back(Kid(holder, "k" + std::to_string(i), 40, 40));
  auto* grid = holder->AddComponent<rt::ui::UIGrid>();
  grid->cellWidth = 50;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  int realigned = 0;
  align->onReAlign = [&] { ++realigned; };
  align->ReAlign();
  h.Step();  // the grid lays out when it starts, then reports
  EXPECT_EQ(realigned, 1);
  // A 2 x 2 block of cells 50 apart, centred: -25 and 25 on each axis.
  EXPECT_EQ(X(kids[0]), -25);
  EXPECT_EQ(Y(kids[0]), 25);
  EXPECT_EQ(X(kids[3]), 25);
  EXPECT_EQ(Y(kids[3]), -25);
  // The completion is not left on the grid: a later reposition by itself does not move the block.
  grid->Reposition();
  EXPECT_EQ(realigned, 1);
}

TEST_F(ChildAlignTest, TablesAndWrappedRowsFollowTheirExamples) {
  std::vector<rt::ui::UIWidget*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(Kid(holder, "k" + std::to_string(i), 40, 20));
  align->RepositionType = Align::eRepositionType::TableLimitWidth;
  align->LimitWidth = 100;
  align->padding = {5, 0};
  align->ReAlign();
  // Rows of 100 and 50; the second starts 25 in (origins at 20, 70 and 45); the widgets span
  // 0..90, centred.
  EXPECT_EQ(X(kids[0]), 20 - 45);
  EXPECT_EQ(X(kids[1]), 70 - 45);
  EXPECT_EQ(X(kids[2]), 45 - 45);
  EXPECT_EQ(Y(kids[0]), Y(kids[1]));
  EXPECT_EQ(Y(kids[0]) - Y(kids[2]), 20);

  // Seven children three to a row: rows of 3, 3 and 1.
  for (int i = 3; i < 7; ++i) kids.push_back(Kid(holder, "k" + std::to_string(i), 40, 20));
  align->RepositionType = Align::eRepositionType::Table;
  align->columns = 3;
  align->padding = {0, 0};
  align->ReAlign();
  EXPECT_EQ(Y(kids[0]), Y(kids[2]));
  EXPECT_EQ(Y(kids[0]) - Y(kids[3]), 20);
  EXPECT_EQ(Y(kids[3]) - Y(kids[6]), 20);
  EXPECT_EQ(X(kids[6]), X(kids[0]));
}

TEST_F(ChildAlignTest, TheOwnWidgetWrapsTheBlockWithItsMarginsAndClamps) {
  auto* own = holder->AddComponent<rt::ui::UIWidget>();
  Kid(holder, "a", 100, 30);
  align->m_ChildBoundToWidgetSize = true;
  align->m_AdjustWidgetWidth = 5;  // 2.5 to each side rounds to the even 2
  align->m_AdjustWidgetHeight = 10;
  align->ReAlign();
  EXPECT_EQ(own->width(), 104);
  EXPECT_EQ(own->height(), 40);
  align->m_CalculateOption |= Align::MaxWidth | Align::MinWidth;
  align->m_MinWidth = 200;
  align->m_MaxWidth = 150;  // a maximum wins over a minimum
  align->ReAlign();
  EXPECT_EQ(own->width(), 150);

  // Centre alignment with a left margin of 10 only: the block's centre 5 right of the origin.
  align->m_AdjustWidgetWidth = 0;
  align->m_AdjustWidgetLeft = 10;
  align->ReAlign();
  EXPECT_EQ(X(holder->FindChild("a")->GetComponent<rt::ui::UIWidget>()), 5);
}

TEST_F(ChildAlignTest, AutoSizeWithNoChildToMeasureLeavesTheSizesAlone) {
  rt::ui::UIWidget* a = Kid(holder, "a", 30, 10);
  rt::ui::UIWidget* b = Kid(holder, "b", 60, 20);
  align->m_ChildAutoSize = Align::eChildAutoSize::MaxWidth;
  align->ReAlign();
  EXPECT_EQ(a->width(), 60);
  a->SetEnabled(false);
  b->SetEnabled(false);
  align->m_ChildAutoSize = Align::eChildAutoSize::MinHeight;
  align->ReAlign();
  EXPECT_EQ(a->height(), 10);
  EXPECT_EQ(b->height(), 20);
}

TEST_F(ChildAlignTest, InnerAlignersFirstAndAHiddenOneCompletesWhenShown) {
  rt::GameObject* inner = Child(holder, "inner");
  auto* innerAlign = inner->AddComponent<Align>();
  auto* innerWidget = inner->AddComponent<rt::ui::UIWidget>();
  Kid(inner, "x", 80, 20);
  innerAlign->m_ChildBoundToWidgetSize = true;
  std::vector<std::string> order;
  innerAlign->eventOnReAlign.push_back(rt::ui::EventDelegate([&] { order.push_back("inner"); }));
  align->eventOnReAlign.push_back(rt::ui::EventDelegate([&] {
    order.push_back("outer");
    EXPECT_EQ(Align::mCurrent, align);
  }));
  innerWidget->SetDimensions(2, 2);
  align->m_ChildBoundToWidgetSize = true;
  auto* own = holder->AddComponent<rt::ui::UIWidget>();
  align->ReAlign();
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_EQ(own->width(), 80);  // measured after the inner one grew to 80

  holder->SetActive(false);
  order.clear();
  align->ReAlign();
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(align->IsCompleteWaiting());
  holder->SetActive(true);
  h.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"outer"}));
  EXPECT_EQ(Align::mCurrent, nullptr);
}

}  // namespace
}  // namespace kit_test
