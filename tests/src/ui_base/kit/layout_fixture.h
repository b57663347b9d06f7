#pragma once
// A 200 x 200 soft-clipped list centred on the origin with a layout scroll view on its panel, a
// row template of 200 x 50 (row class TestRow), a hit area behind the rows that forwards touches
// to the list, and records that carry their index and key.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace kit_test {

class TestRecord : public QmUILayoutItem::DrawData {
 public:
  explicit TestRecord(int i, int64_t key = -1) : index(i), key(key) {}
  int RealIndex() const override { return index; }
  int64_t UniqueKey() const override { return key; }
  int index;
  int64_t key;
};

inline std::shared_ptr<TestRecord> Rec(int i, int64_t key = -1) { return std::make_shared<TestRecord>(i, key); }

class TestRow : public rt::Cloneable<TestRow, QmUILayoutDrawItem> {
 public:
  // Height the row's widget takes for its record (0: unchanged); makes the spawn report a new size.
  int growTo = 0;
  int spawns = 0;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override {
    QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
    ++spawns;
    if (growTo > 0) {
      mWidget()->SetHeight(growTo);
      return eQmLayoutSpawnResult::UpdateRect;
    }
    return eQmLayoutSpawnResult::None;
  }
};

class FillerRow : public rt::Cloneable<FillerRow, QmUILayoutDrawItem> {};

inline std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

struct EventRecord {
  eQmLayoutEvent event;
  int realIndex;  // of the item's record; -1 without one
  bool hasRow;
};

class LayoutTest : public ui_test::ControlTest {
 protected:
  LayoutTest() {
    listPanel = Panel(rootObject, "list", 2);
    listPanel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    listPanel->SetBaseClipRegion({0, 0, 200, 200});
    listPanel->SetClipSoftness({0, 0});
    // Touches on the list's empty area scroll it.
    Hit("bg", 0, 0, 200, 200, listPanel->GetGameObject())->GetGameObject()->AddComponent<QmUILayoutDrag>();
    rowTemplate = MakeTemplate<TestRow>("RowTemplate", 200, 50);
    sv = listPanel->GetGameObject()->AddComponent<QmUILayoutScrollView>();
    sv->m_LayoutBasePrefab.push_back({rowTemplate, 0, 0, 0});
    sv->InitBasePrefab(true);
    sv->SetOnLayoutEvent([this](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* row) {
      const auto rec = item ? item->GetDrawData<TestRecord>() : nullptr;
      events.push_back({e, rec ? rec->index : -1, row != nullptr});
    });
  }

  template <class Row>
  Row* MakeTemplate(const std::string& name, int w, int hgt) {
    rt::GameObject* go = Child(rootObject, name);
    go->SetActive(false);
    auto* widget = go->AddComponent<rt::ui::UIWidget>();
    widget->SetDimensions(w, hgt);
    return go->AddComponent<Row>();
  }

  // A vertical list of `n` rows of TestRow, refreshed at the top.
  std::vector<std::shared_ptr<QmUILayoutItem>> BuildList(int n) {
    std::vector<std::shared_ptr<QmUILayoutItem>> items;
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv->BeginVertical("rows");
    for (int i = 0; i < n; ++i) items.push_back(sv->AddItem(&typeid(TestRow), Rec(i)));
    sv->EndVertical();
    sv->EndLayoutScroll();
    sv->RefreshScrollView(true, false);
    return items;
  }

  // Real indices of the rows in use, sorted.
  std::vector<int> ShownIndices() {
    std::vector<int> out;
    for (TestRow* r : sv->FindDrawItems<TestRow>(true, false)) out.push_back(r->RealIndex());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<int> Range(int from, int to) { return kit_test::Range(from, to); }

  rt::ui::UIPanel* listPanel = nullptr;
  TestRow* rowTemplate = nullptr;
  QmUILayoutScrollView* sv = nullptr;
  std::vector<EventRecord> events;
};

}  // namespace kit_test
