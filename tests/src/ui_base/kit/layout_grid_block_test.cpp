#include <gtest/gtest.h>

#include "src/ui_base/kit/layout_fixture.h"

namespace kit_test {
namespace {

// Children of a node that are items, spaces or groups, as letters: I, S, G.
std::string Kinds(const QmUILayoutRect& n) {
  std::string s;
  for (auto& c : n.mChildRect)
    s += dynamic_cast<QmUILayoutGroup*>(c.get()) ? 'G' : dynamic_cast<QmUILayoutItem*>(c.get()) ? 'I' : 'S';
  return s;
}

class GridTest : public LayoutTest {
 protected:
  GridTest() {
    cell = MakeTemplate<TestRow>("Cell", 60, 60);
    filler = MakeTemplate<FillerRow>("Filler", 60, 60);
    sv->m_LayoutBasePrefab = {{cell, 0, 0, 0}, {filler, 0, 0, 0}};
    sv->InitBasePrefab(true);
  }
  QmUILayoutScrollView::Records Records(int n) {
    QmUILayoutScrollView::Records r;
    for (int i = 0; i < n; ++i) r.push_back(Rec(i));
    return r;
  }
  TestRow* cell = nullptr;
  FillerRow* filler = nullptr;
};

TEST_F(GridTest, SevenRecordsThreeALineMakeRowsOfThreeThreeAndOne) {
  sv->AutoLayoutItemCountForLine = 3;
  const auto recs = Records(7);
  auto items = sv->AutoSettingLayout(false, 7, &recs);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 7u);
  const auto& main = *sv->MainLayoutGroup();
  ASSERT_EQ(Kinds(main), "GGG");
  EXPECT_EQ(Kinds(*main.mChildRect[0]), "III");
  EXPECT_EQ(Kinds(*main.mChildRect[2]), "I");
  EXPECT_EQ(static_cast<QmUILayoutGroup*>(main.mChildRect[1].get())->mName, "Auto row =1");
  EXPECT_EQ(sv->TotalHeight(), 180);
  // Items follow the records, in order.
  for (int i = 0; i < 7; ++i) EXPECT_EQ((*items)[i]->GetDrawData<TestRecord>()->index, i);
  // The short line keeps its length with spaces of one item's size.
  sv->AutoLayoutGroupSizeFixMode = true;
  sv->AutoSettingLayout(false, 7, &recs);
  const auto& last = *sv->MainLayoutGroup()->mChildRect[2];
  EXPECT_EQ(Kinds(last), "ISS");
  EXPECT_EQ(last.mChildRect[1]->mViewRect.width, 60);
  sv->RefreshScrollView(true, false);
  // The 200 x 200 view shows all three lines; 7 rows drawn (spaces draw nothing).
  EXPECT_EQ(ShownIndices(), Range(0, 6));
}

// The nodes of one grid share their memory: an item a window keeps outlives the tree it was built in
// (and the trees built after it), and a grid larger than one block of that memory lays out whole.
TEST_F(GridTest, AKeptItemOutlivesItsTreeAndLargeGridsLayOutWhole) {
  sv->AutoLayoutItemCountForLine = 2;
  const auto recs = Records(5);
  std::shared_ptr<QmUILayoutItem> kept = (*sv->AutoSettingLayout(false, 5, &recs))[3];
  std::weak_ptr<QmUILayoutRect> line = kept->mParent();
  const auto many = Records(3000);
  auto items = sv->AutoSettingLayout(false, 3000, &many);
  sv->ClearLayout(false);
  EXPECT_TRUE(line.expired());
  EXPECT_EQ(kept->GetDrawData<TestRecord>()->index, 3);
  EXPECT_EQ(kept->mViewRect.width, 60);
  EXPECT_EQ(kept->mParent(), nullptr);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 3000u);
  for (int i : {0, 1499, 2999}) EXPECT_EQ((*items)[static_cast<size_t>(i)]->GetDrawData<TestRecord>()->index, i);
  EXPECT_EQ((*items)[2999]->mViewRect.y, 1499 * 60);
}

TEST_F(GridTest, BadSetUpsLeaveThePreviousRowsAndZeroRecordsGiveAnEmptyTree) {
  sv->AutoLayoutItemCountForLine = 2;
  sv->AutoSettingLayout(false, 4, nullptr);
  sv->RefreshScrollView(true, false);
  ASSERT_EQ(ShownIndices(), Range(0, 3));  // records made for the indices
  sv->AutoLayoutItemCountForLine = 0;
  EXPECT_FALSE(sv->AutoSettingLayout(false, 4, nullptr));
  sv->AutoLayoutItemCountForLine = 2;
  sv->AutoLayoutDirection = eQmLayoutDir::Horizontal;  // across a vertical list
  EXPECT_FALSE(sv->AutoSettingLayout(false, 4, nullptr));
  EXPECT_EQ(ShownIndices(), Range(0, 3));
  sv->AutoLayoutDirection = eQmLayoutDir::Vertical;
  auto none = sv->AutoSettingLayout(false, 0, nullptr);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(sv->TotalHeight(), 0);

  // A record list shorter than the count lays out what it has instead of reading past it.
  const auto three = Records(3);
  auto items = sv->AutoSettingLayout(false, 10, &three);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 3u);
}

TEST_F(GridTest, TheSavedPositionIsKeptOrCutToTheNewEnd) {
  sv->AutoLayoutItemCountForLine = 3;
  sv->AutoSettingLayout(false, 30, nullptr);  // 10 lines of 60: maximum 400
  sv->RefreshScrollView(true, false);
  sv->SetShowPosition({0, 120}, {}, true, false);
  sv->AutoSettingLayout(true, 30, nullptr);
  sv->RefreshScrollView(true, false);
  EXPECT_EQ(sv->GetShowPosition().y, 120);
  sv->AutoSettingLayout(true, 15, nullptr);  // 5 lines: maximum 100
  sv->RefreshScrollView(true, false);
  EXPECT_EQ(sv->GetShowPosition().y, 100);
}

TEST_F(GridTest, ResizingByLinesKeepsThePivotEdgeAndShowCountsFitTheView) {
  sv->ResizeKind = QmUILayoutScrollView::eResizeKind::AutoGroup;
  sv->ResizeByGroupSizeList.SizeList = {{200, 50}, {200, 100}, {200, 150}};
  sv->ResizePivot = rt::ui::UIWidget::Pivot::Top;
  sv->AutoLayoutItemCountForLine = 1;
  sv->AutoSettingLayout(false, 5, nullptr);
  const rt::Vector4 r = listPanel->baseClipRegion();
  EXPECT_EQ(r.w, 150);
  EXPECT_EQ(r.y + r.w / 2, 100);  // the upper edge stayed
  int x = 0, y = 0;
  listPanel->SetBaseClipRegion({0, 0, 500, 200});
  ASSERT_TRUE(sv->GetBasePrefabShowCount(0, x, y));
  EXPECT_EQ(x, 8);
  sv->m_LayoutBasePrefab.push_back({MakeTemplate<FillerRow>("Wide", 160, 60), 0, 0, 0});
  sv->InitBasePrefab(true);
  ASSERT_TRUE(sv->GetBasePrefabShowCount(2, x, y));
  EXPECT_EQ(x, 3);
  EXPECT_FALSE(sv->GetBasePrefabShowCount(5, x, y));
}

// Records of w x 1 cells.
QmUILayoutScrollView::Records Blocks(std::initializer_list<std::pair<int, int>> sizes) {
  QmUILayoutScrollView::Records r;
  int i = 0;
  for (auto [w, h] : sizes) {
    auto rec = Rec(i++);
    rec->SetLengthCount(w, h, 4, 4);
    r.push_back(rec);
  }
  return r;
}

TEST_F(GridTest, BlocksFillLinesInOrderAndGapsAreFilledWithEmptyRows) {
  const auto recs = Blocks({{2, 1}, {2, 1}, {1, 1}, {3, 1}, {1, 1}});
  auto items = sv->SetBlockLayoutView(&typeid(TestRow), &typeid(FillerRow), recs, 4, eQmLayoutDir::Vertical,
                                      eQmLayoutAlign::TopLeft);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ((*items)[i]->GetDrawData<TestRecord>()->index, i);
  const auto& main = *sv->MainLayoutGroup();
  ASSERT_EQ(Kinds(main), "GGG");
  auto widths = [](const QmUILayoutRect& line) {
    std::vector<float> w;
    for (auto& c : line.mChildRect) w.push_back(c->mViewRect.width / 60);
    return w;
  };
  EXPECT_EQ(widths(*main.mChildRect[0]), (std::vector<float>{2, 2}));
  EXPECT_EQ(widths(*main.mChildRect[1]), (std::vector<float>{1, 3}));
  EXPECT_EQ(widths(*main.mChildRect[2]), (std::vector<float>{1, 1, 1, 1}));
  // The last line: the record, then three fillers.
  const auto& last = *main.mChildRect[2];
  EXPECT_EQ(static_cast<QmUILayoutItem*>(last.mChildRect[0].get())->GetDrawData<TestRecord>()->index, 4);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(*static_cast<QmUILayoutItem*>(last.mChildRect[i].get())->GetBasePrefabType(), typeid(FillerRow));

  // Without an empty row class lines stay short.
  sv->SetBlockLayoutView(&typeid(TestRow), nullptr, recs, 4, eQmLayoutDir::Vertical, eQmLayoutAlign::TopLeft);
  EXPECT_EQ(widths(*sv->MainLayoutGroup()->mChildRect[2]), (std::vector<float>{1}));
}

TEST_F(GridTest, AOneCellBlockGoesIntoTheGapBesideATallerBlock) {
  const auto recs = Blocks({{1, 1}, {1, 2}, {1, 1}, {1, 1}, {1, 1}});
  auto items = sv->SetBlockLayoutView(&typeid(TestRow), nullptr, recs, 4, eQmLayoutDir::Vertical, eQmLayoutAlign::TopLeft);
  ASSERT_TRUE(items);
  const auto& main = *sv->MainLayoutGroup();
  ASSERT_EQ(Kinds(main), "G");
  const auto& line = *main.mChildRect[0];
  EXPECT_EQ(line.mViewRect.height, 120);  // two cells high
  // The first one-cell record is wrapped in a vertical line with the last record below it.
  ASSERT_EQ(Kinds(line), "GIII");
  auto* wrap = static_cast<QmUILayoutGroup*>(line.mChildRect[0].get());
  EXPECT_EQ(wrap->mDir, eQmLayoutDir::Vertical);
  EXPECT_EQ(wrap->mName, "Line");
  ASSERT_EQ(Kinds(*wrap), "II");
  EXPECT_EQ(static_cast<QmUILayoutItem*>(wrap->mChildRect[1].get())->GetDrawData<TestRecord>()->index, 4);
  EXPECT_EQ(items->back()->GetDrawData<TestRecord>()->index, 4);
}

TEST_F(GridTest, ARecordLongerThanALineTakesALineOfItsOwn) {
  QmUILayoutScrollView::Records recs = {Rec(0), Rec(1), Rec(2)};
  static_cast<TestRecord*>(recs[0].get())->wCount = 1;
  static_cast<TestRecord*>(recs[1].get())->wCount = 6;  // not capped by the window
  static_cast<TestRecord*>(recs[2].get())->wCount = 1;
  for (auto& r : recs) r->hCount = 1;
  auto items = sv->SetBlockLayoutView(&typeid(TestRow), &typeid(FillerRow), recs, 4, eQmLayoutDir::Vertical,
                                      eQmLayoutAlign::TopLeft);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->size(), 3u);
  const auto& main = *sv->MainLayoutGroup();
  ASSERT_EQ(Kinds(main), "GG");
  EXPECT_EQ(main.mChildRect[1]->mChildRect.size(), 1u);  // the long one alone
}

}  // namespace
}  // namespace kit_test
