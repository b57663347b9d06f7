#include <gtest/gtest.h>

#include <cmath>

#include "src/ui/kit/layout_fixture.h"

namespace kit_test {
namespace {

TEST_F(LayoutTest, RowsAreTakenAndReturnedAsTheyEnterAndLeaveTheClipRect) {
  auto items = BuildList(100);
  // 200 high view, 50 high rows: rows 0 to 3 (row 4 only touches the lower edge).
  EXPECT_EQ(ShownIndices(), Range(0, 3));
  EXPECT_EQ(sv->mMaxPosition().y, 100 * 50 - 200);
  ASSERT_EQ(events.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].event, eQmLayoutEvent::SpawnDrawItem);
    EXPECT_EQ(events[i].realIndex, i);
    EXPECT_TRUE(events[i].hasRow);
  }
  // Each row sits at its item's rect: row 0's centre 25 below the top edge.
  TestRow* row0 = items[0]->GetDrawItem<TestRow>();
  ASSERT_NE(row0, nullptr);
  EXPECT_EQ(row0->GetTransform()->LocalPosition().y, 75);
  EXPECT_EQ(row0->OwnerDrawData(), items[0]->mDrawData());

  // 60 down: row 0 still shows its lower part, row 5 comes in.
  events.clear();
  sv->SetShowPosition({0, 60}, {}, true, false);
  EXPECT_EQ(ShownIndices(), Range(1, 5));
  // Row 0 left (its row back in the pool, unbound), rows 4 and 5 came in.
  std::vector<std::pair<eQmLayoutEvent, int>> seen;
  for (auto& e : events) seen.push_back({e.event, e.realIndex});
  EXPECT_EQ(seen, (std::vector<std::pair<eQmLayoutEvent, int>>{{eQmLayoutEvent::DespawnDrawItem, 0},
                                                               {eQmLayoutEvent::SpawnDrawItem, 4},
                                                               {eQmLayoutEvent::SpawnDrawItem, 5}}));
  EXPECT_EQ(items[0]->GetDrawItem(), nullptr);
  // Row 1's top lies 10 above the view's top edge.
  TestRow* row1 = items[1]->GetDrawItem<TestRow>();
  EXPECT_EQ(row1->GetTransform()->LocalPosition().y, 100 + 10 - 25);

  // Scrolling through the whole list never holds more than the visible rows plus two.
  int most = 0;
  for (float y = 0; y <= sv->mMaxPosition().y; y += 37) {
    sv->SetShowPosition({0, y}, {}, true, false);
    const std::vector<int> shown = ShownIndices();
    const int first = static_cast<int>(y / 50);
    const int last = std::min(99, static_cast<int>(std::ceil((y + 200) / 50)) - 1);
    ASSERT_EQ(shown, Range(first, last)) << y;
    most = std::max(most, sv->UsedItemCount() + sv->RemainItemCount());
  }
  EXPECT_LE(most, 4 + 2);
}

TEST_F(LayoutTest, ShrinkingTheListWhileScrolledPullsThePositionBackToTheNewEnd) {
  BuildList(20);
  sv->SetShowPosition({0, 700}, {}, true, false);
  EXPECT_EQ(ShownIndices(), Range(14, 17));
  // A rebuild with fewer rows that keeps the position: 10 rows, maximum 300.
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, false);
  sv->BeginVertical("rows");
  for (int i = 0; i < 10; ++i) sv->AddItem(&typeid(TestRow), Rec(i));
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  EXPECT_EQ(sv->GetShowPosition().y, 300);
  EXPECT_EQ(ShownIndices(), Range(6, 9));

  // The start position survives a rebuild that clears the position.
  sv->ShowPositionToStartPosition();
  BuildList(10);
  EXPECT_EQ(sv->GetShowPosition().y, 0);
  sv->ApplyStartPosition();
  EXPECT_EQ(sv->GetShowPosition().y, 300);
}

TEST_F(LayoutTest, FocusScrollsToAnItemAtOnceOrAnimatedAndClampsAtTheEnds) {
  auto items = BuildList(40);
  struct Case {
    int index;
    eQmLayoutAlign align;
    float y;
  } cases[] = {{20, eQmLayoutAlign::Top, 1000},    {20, eQmLayoutAlign::Bottom, 1050 - 200},
               {20, eQmLayoutAlign::Center, 925},  {39, eQmLayoutAlign::Top, 1800},
               {39, eQmLayoutAlign::Bottom, 1800}, {1, eQmLayoutAlign::Bottom, 0}};
  for (const Case& c : cases) {
    EXPECT_FALSE(sv->FocusLayoutRect(items[c.index], c.align, 0));
    EXPECT_NEAR(sv->GetShowPosition().y, c.y, 1e-3f) << c.index << " " << static_cast<int>(c.align);
  }
  sv->FocusLayoutRect(items[20], eQmLayoutAlign::Top, 0);
  std::vector<int> want = Range(20, 23);
  EXPECT_EQ(ShownIndices(), want);

  // Animated over 0.2 s of game time: ends exactly on the target.
  sv->FocusLayoutRect(items[5], eQmLayoutAlign::Top, 0.2f);
  EXPECT_NEAR(sv->GetShowPosition().y, 1000, 1e-3f);
  h.Step(6);
  const float mid = sv->GetShowPosition().y;
  EXPECT_LT(mid, 1000);
  EXPECT_GT(mid, 250);
  h.Step(10);
  EXPECT_EQ(sv->GetShowPosition().y, 250);
  EXPECT_FALSE(sv->IsFocusMoving());
  EXPECT_EQ(ShownIndices(), Range(5, 8));

  // A node outside the tree does nothing.
  auto stray = std::make_shared<QmUILayoutSpace>(nullptr, 10, 10);
  sv->FocusLayoutRect(stray, eQmLayoutAlign::Top, 0);
  EXPECT_EQ(sv->GetShowPosition().y, 250);
}

TEST_F(LayoutTest, RefreshesAskedForDuringTheFrameStepBecomeOne) {
  BuildList(100);
  // A flick: the momentum and the spring both move the list in the frames after it.
  Down(0, 0);
  Move(0, 20);
  Move(0, 60);
  Move(0, 100);
  const int before = sv->RefreshCount();
  Up();
  int frames = 0, refreshes = sv->RefreshCount();
  float last = sv->GetShowPosition().y;
  bool moved = false;
  for (; frames < 120; ++frames) {
    h.Step();
    EXPECT_LE(sv->RefreshCount() - refreshes, 1) << frames;
    refreshes = sv->RefreshCount();
    moved = moved || sv->GetShowPosition().y != last;
    last = sv->GetShowPosition().y;
  }
  EXPECT_TRUE(moved);
  EXPECT_GT(sv->RefreshCount(), before);

  // A refresh asked for while the list is hidden runs once, on its first active frame.
  listPanel->GetGameObject()->SetActive(false);
  const int hidden = sv->RefreshCount();
  sv->RefreshScrollView(true, false);
  sv->RefreshScrollView(true, false);
  EXPECT_EQ(sv->RefreshCount(), hidden);
  listPanel->GetGameObject()->SetActive(true);
  h.Step();
  EXPECT_EQ(sv->RefreshCount(), hidden + 1);
}

TEST_F(LayoutTest, AFlickKeepsMovingAndDiesAwayAndPullingPastTheTopSpringsBack) {
  BuildList(100);
  // Upwards finger, content follows: the show position runs down the list.
  Down(0, 0);
  Move(0, 50);  // past the touch's drag threshold; the smooth start: this step moves nothing
  EXPECT_EQ(sv->GetShowPosition().y, 0);
  Move(0, 80);
  Move(0, 120);
  const float atRelease = sv->GetShowPosition().y;
  EXPECT_NEAR(atRelease, 70, 1e-3f);
  Up();
  h.Step(5);
  const float early = sv->GetShowPosition().y;
  EXPECT_GT(early, atRelease);
  h.Step(200);
  const float settled = sv->GetShowPosition().y;
  h.Step(10);
  EXPECT_EQ(sv->GetShowPosition().y, settled);  // the momentum is spent
  EXPECT_GT(settled, early);

  // Back to the top, then pulled 30 past it.
  sv->SetShowPosition({0, 0}, {}, true, true);
  Down(0, 0);
  Move(0, -45);
  Move(0, -75);
  EXPECT_EQ(sv->GetShowPosition().y, 0);
  EXPECT_NEAR(sv->DragEffectPosition().y, -30, 1e-3f);
  // Drawn 30 lower: row 0's centre at 75 - 30.
  EXPECT_NEAR(sv->MainLayoutGroup()->mChildRect[0]->mChildRect[0]->mRealRect.Center().y, 75 - 30, 1e-3f);
  // Held still, the momentum fades; released, the spring alone pulls the list back.
  h.Step(30);
  sv->dragSpringThreshold = 0.5f;
  Up();
  float prev = sv->DragEffectPosition().y;
  for (int i = 0; i < 10; ++i) {
    h.Step();
    EXPECT_GE(sv->DragEffectPosition().y, prev);  // shrinks towards zero
    prev = sv->DragEffectPosition().y;
  }
  h.Step(300);
  EXPECT_EQ(sv->DragEffectPosition().y, 0);
  EXPECT_EQ(sv->GetShowPosition().y, 0);
}

TEST_F(LayoutTest, OverscrollIsLimitedAndFitsDoNotScrollWhenAsked) {
  BuildList(100);
  sv->SetDragAmount(0, -1, true);  // 4800 past the top
  EXPECT_EQ(sv->DragEffectPosition().y, -100);
  sv->dragEffect = QmUILayoutScrollView::DragEffect::Momentum;
  sv->SetDragAmount(0, -1, true);
  EXPECT_EQ(sv->DragEffectPosition().y, 0);

  BuildList(3);
  sv->disableDragIfFits = true;
  Down(0, 0);
  Move(0, 20);
  Move(0, 80);
  Up();
  h.Step(30);
  EXPECT_EQ(sv->GetShowPosition().y, 0);
  EXPECT_EQ(sv->Momentum().Magnitude(), 0);
}

}  // namespace
}  // namespace kit_test
