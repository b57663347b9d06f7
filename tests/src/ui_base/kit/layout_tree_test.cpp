#include <gtest/gtest.h>

#include "engine_log_capture.h"
#include "src/ui_base/kit/layout_fixture.h"

namespace kit_test {
namespace {

std::shared_ptr<QmUILayoutSpace> Space(int w, int h) { return std::make_shared<QmUILayoutSpace>(nullptr, w, h); }

TEST(LayoutNodesTest, AVerticalGroupSumsItsActiveChildrenAndGivesEverySlotItsWidth) {
  auto g = std::make_shared<QmUILayoutGroup>(nullptr, eQmLayoutDir::Vertical, "g", eQmLayoutAlign::TopLeft, nullptr, nullptr);
  auto a = Space(100, 20), b = Space(60, 30), c = Space(80, 40);
  for (auto& n : {a, b, c}) g->AttachChild(n, -1);
  b->SetActive(false);
  g->CalculateRelativeRect();
  EXPECT_EQ(g->mViewRect.width, 100);
  EXPECT_EQ(g->mViewRect.height, 60);
  EXPECT_EQ(a->mRelativeRect.y, 0);
  EXPECT_EQ(c->mRelativeRect.y, 20);
  for (auto& n : {a, b, c}) EXPECT_EQ(n->mRelativeRect.width, 100);
  // The centred 80-wide space sits 10 into its 100-wide slot.
  g->CalculateViewPos();
  EXPECT_EQ(c->mViewRect.x, 10);
  EXPECT_EQ(c->mViewRect.y, 20 + 0);

  // An inactive group keeps its last size but takes no room in its parent.
  auto outer = std::make_shared<QmUILayoutGroup>(nullptr, eQmLayoutDir::Horizontal, "o", eQmLayoutAlign::TopLeft, nullptr, nullptr);
  outer->AttachChild(g, -1);
  outer->AttachChild(Space(30, 10), -1);
  g->SetActive(false);
  outer->CalculateRelativeRect();
  EXPECT_EQ(outer->mViewRect.width, 30);
  EXPECT_EQ(g->mViewRect.width, 100);
}

TEST(LayoutNodesTest, AlignmentMovesANodeInsideItsSlot) {
  struct Case {
    eQmLayoutAlign align;
    float x, y;
  } cases[] = {{eQmLayoutAlign::TopLeft, 0, 0},    {eQmLayoutAlign::Top, 10, 0},       {eQmLayoutAlign::TopRight, 20, 0},
               {eQmLayoutAlign::Left, 0, 15},      {eQmLayoutAlign::Center, 10, 15},   {eQmLayoutAlign::Right, 20, 15},
               {eQmLayoutAlign::BottomLeft, 0, 30}, {eQmLayoutAlign::Bottom, 10, 30}, {eQmLayoutAlign::BottomRight, 20, 30}};
  for (const Case& c : cases) {
    QmUILayoutItem item(nullptr, c.align, nullptr, nullptr);
    item.mRelativeRect = {0, 0, 100, 50};
    item.mViewRect = {0, 0, 80, 20};
    item.CalculateViewPos();
    EXPECT_EQ(item.mViewRect.x, c.x) << static_cast<int>(c.align);
    EXPECT_EQ(item.mViewRect.y, c.y) << static_cast<int>(c.align);
  }
}

TEST(LayoutNodesTest, ANodeThatOnlyTouchesTheClipRectIsOutside) {
  QmUILayoutItem item(nullptr, eQmLayoutAlign::TopLeft, nullptr, nullptr);
  item.mViewRect = {0, 0, 100, 50};
  // Real rect (0, 50) .. (100, 100) against a clip rect starting at y 100.
  item.CalculateClipping({0, 100}, eQmLayoutClippingKind::Clipping, {0, 100, 100, 100}, false);
  EXPECT_FALSE(item.mClippingRectIn());
  EXPECT_TRUE(item.mClipped());
  item.CalculateClipping({0, 101}, eQmLayoutClippingKind::Clipping, {0, 100, 100, 100}, false);
  EXPECT_TRUE(item.mClippingRectIn());
  EXPECT_TRUE(item.mVisible());
}

TEST_F(LayoutTest, TheBuildingCursorNestsGroupsAndIgnoresAMismatchedEnd) {
  auto main = sv->BeginLayout(eQmLayoutDir::Vertical);
  auto v = sv->BeginVertical("v");
  auto hz = sv->BeginHorizontal("h");
  sv->EndVertical();  // a horizontal group is current: nothing
  EXPECT_EQ(sv->CurrentGroup(), hz);
  sv->EndHorizontal();
  EXPECT_EQ(sv->CurrentGroup(), v);
  sv->EndVertical();
  EXPECT_EQ(sv->CurrentGroup(), main);
  EXPECT_EQ(hz->mParent(), v);
  EXPECT_EQ(v->mParent(), main);
  // No template of that class: no item.
  EXPECT_EQ(sv->AddItem(&typeid(FillerRow), Rec(0)), nullptr);
}

TEST_F(LayoutTest, TheRegistryFindsItemsByKeyAndKeepsTheFirstOfAKey) {
  sv->BeginLayout(eQmLayoutDir::Vertical);
  auto first = sv->AddItem(&typeid(TestRow), Rec(0, 7));
  auto second = sv->AddItem(&typeid(TestRow), Rec(1, 7));
  sv->AddItem(&typeid(TestRow), Rec(2, 0));  // keys of 0 or below are not kept
  EXPECT_EQ(sv->GetLayoutItems().size(), 3u);
  EXPECT_EQ(sv->GetLayoutItem(7), first.get());
  EXPECT_EQ(sv->GetLayoutItem(0), nullptr);
  // Taking the second record of the key away leaves the first one found.
  second->Detach();
  EXPECT_EQ(sv->GetLayoutItem(7), first.get());
  first->Detach();
  EXPECT_EQ(sv->GetLayoutItem(7), nullptr);

  // Moving an item between groups leaves it registered once.
  sv->BeginLayout(eQmLayoutDir::Vertical);
  auto g1 = sv->BeginVertical("g1");
  auto item = sv->AddItem(&typeid(TestRow), Rec(3, 9));
  sv->EndVertical();
  auto g2 = sv->BeginVertical("g2");
  sv->EndVertical();
  g2->AttachChild(item, -1);
  EXPECT_EQ(std::count(sv->GetLayoutItems().begin(), sv->GetLayoutItems().end(), item.get()), 1);
  EXPECT_EQ(sv->GetLayoutItem(9), item.get());
}

TEST_F(LayoutTest, TemplateSizesAndAdjustmentsGiveTheItemSizes) {
  TestRow* big = MakeTemplate<TestRow>("Big", 200, 80);
  sv->m_LayoutBasePrefab = {{nullptr, 0, 0, 0}, {big, 10, 4, 0}};
  sv->InitBasePrefab(true);
  // An empty first entry: the second is not found by index, only by class.
  EXPECT_EQ(sv->GetBasePrefab(1), nullptr);
  ASSERT_NE(sv->GetBasePrefab(&typeid(TestRow)), nullptr);
  auto main = sv->BeginLayout(eQmLayoutDir::Vertical);
  auto one = sv->AddItem(&typeid(TestRow), Rec(0));
  auto block = sv->AttachItem(main, &typeid(TestRow), Rec(1), eQmLayoutAlign::Center, 2, 3, -1);
  EXPECT_EQ(one->mViewRect.width, 210);
  EXPECT_EQ(one->mViewRect.height, 84);
  EXPECT_EQ(block->mViewRect.width, 420);
  EXPECT_EQ(block->mViewRect.height, 252);
}

TEST_F(LayoutTest, OverlayRoomSitsAtItsEdgeOnly) {
  sv->OverlayPosKind = eQmLayoutOverlayPos::Bottom;
  sv->OverlaySpace = 40;
  EXPECT_EQ(sv->MainBottomSpace(), 40);
  EXPECT_EQ(sv->MainTopSpace() + sv->MainLeftSpace() + sv->MainRightSpace(), 0);
}

TEST_F(LayoutTest, ClearLayoutParksTheRowsIdleWithoutDestroyingThem) {
  BuildList(10);
  ASSERT_EQ(sv->UsedItemCount(), 4);
  const int live = QmUILayoutDrawItem::Debug_Count;
  sv->ClearLayout(true);
  h.Step();
  EXPECT_TRUE(sv->GetLayoutItems().empty());
  EXPECT_EQ(sv->UsedItemCount(), 0);
  EXPECT_EQ(sv->RemainItemCount(), 4);
  EXPECT_EQ(QmUILayoutDrawItem::Debug_Count, live);
  for (TestRow* r : sv->FindDrawItems<TestRow>(false, false)) {
    EXPECT_FALSE(r->GetGameObject()->ActiveSelf());
    EXPECT_EQ(r->GetGameObject()->Parent(), sv->UnUseNode());
    EXPECT_EQ(r->RealIndex(), -1);
  }
  // A new list takes the idle rows before making new ones.
  BuildList(10);
  EXPECT_EQ(sv->UsedItemCount(), 4);
  EXPECT_EQ(sv->RemainItemCount(), 0);
  EXPECT_EQ(QmUILayoutDrawItem::Debug_Count, live);
}

TEST_F(LayoutTest, ARowThatGrowsAtItsSpawnIsLaidOutAgainBeforeTheRefreshEnds) {
  sv->m_LayoutBasePrefab[0].AdjustHeight = 4;
  rowTemplate->growTo = 120;
  sv->InitBasePrefab(true);
  int afters = 0;
  std::vector<float> heightsSeen;
  sv->onRefreshFinished = [&] {
    ++afters;
    heightsSeen.push_back(sv->TotalHeight());
  };
  auto items = BuildList(3);
  EXPECT_EQ(afters, 1);
  ASSERT_EQ(heightsSeen.size(), 1u);
  // Rows 0 and 1 were shown and grew to 124; row 2 now starts at 248, past the 200 view.
  EXPECT_EQ(items[0]->mViewRect.height, 124);
  EXPECT_EQ(items[1]->mViewRect.height, 124);
  EXPECT_EQ(items[1]->mViewRect.y, 124);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1}));
  // Spawn and grow; return rows 2 and 3 pushed out; a pass that changes nothing.
  EXPECT_EQ(sv->LastRefreshPasses(), 3);
}

// An item whose row reports a new size at every pass, as a row whose size flips with its
// visibility does.
class RestlessItem : public QmUILayoutItem {
 public:
  using QmUILayoutItem::QmUILayoutItem;
  void CalculateItemPos() override {
    QmUILayoutItem::CalculateItemPos();
    mLayout->IsRelativeDirty = true;
  }
};

TEST_F(LayoutTest, ARowWhoseSizeNeverSettlesStopsTheRefreshWithALogLine) {
  testing_support::EngineLogCapture log;
  auto main = sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  auto item = std::make_shared<RestlessItem>(sv, eQmLayoutAlign::Center, &typeid(TestRow), Rec(0));
  item->mViewRect = {0, 0, 200, 50};
  main->AttachChild(item, -1);
  sv->EndLayoutScroll();
  int afters = 0;
  sv->onRefreshFinished = [&] { ++afters; };
  sv->RefreshScrollView(true, false);
  EXPECT_EQ(afters, 1);
  EXPECT_EQ(sv->LastRefreshPasses(), QmUILayout::kMaxRefreshPasses);
  EXPECT_EQ(log.Count(rt::LogType::Error, "QmUILayout.Refresh"), 1);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0}));
}

}  // namespace
}  // namespace kit_test
