#pragma once
// A list of N records of one row template, for the row tests: the display fixture's item tables,
// atlas and window hooks, a soft-clipped list (a layout scroll view on its panel, centred on the
// origin) that lays the records out in lines, the indicator panel from its own template, and
// helpers that scroll the list, find the pooled rows by record and tap a row's widgets with real
// touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "src/displays_fixture.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace slots_test {

using Records = QmUILayoutScrollView::Records;

class SlotListTest : public kit_test::DisplayTest {
 protected:
  explicit SlotListTest(int listWidth = 400, int listHeight = 300) : width_(listWidth), height_(listHeight) {
    list = Panel(rootObject, "list", 2);
    list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    list->SetClipSoftness({0, 0});
    // Touches on the list's empty area scroll it.
    Hit("bg", 0, 0, width_, height_, list->GetGameObject())->GetGameObject()->AddComponent<QmUILayoutDrag>();
    sv = list->GetGameObject()->AddComponent<QmUILayoutScrollView>();
    // The indicator template names the game's atlas, which no test loads.
    rt::Debug::SetEcho(false);
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_Indicator.template");
    std::string error;
    auto data = rt::TemplateData::Compile("UI_Indicator.template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    rt::GameObject* go = data ? data->Instantiate(rootObject) : nullptr;
    indicators = go ? go->GetComponent<QmUIPanelIndicatorMgr>() : nullptr;
    rt::Debug::SetEcho(true);
  }

  // The row template of data/ui/slots/<name>.template, parked inactive; its sprites draw from
  // the fixture's atlas.
  template <class Row>
  Row* LoadRow(const std::string& name) {
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/slots/" + name + ".template";
    const auto text = rt::ReadAllText(file);
    EXPECT_TRUE(text) << file;
    std::string error;
    templates_.push_back(rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error));
    EXPECT_TRUE(templates_.back()) << error;
    if (!templates_.back()) return nullptr;
    rt::GameObject* go = templates_.back()->Instantiate(rootObject);
    go->SetActive(false);
    for (auto* s : go->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(atlas.get());
    Row* row = go->GetComponent<Row>();
    EXPECT_TRUE(row) << name << " has no row of the asked class";
    return row;
  }

  // A bare row template: one widget of w x h with the row class on it.
  template <class Row>
  Row* MakeRow(const std::string& name, int w, int hgt) {
    rt::GameObject* go = Child(rootObject, name);
    go->SetActive(false);
    go->AddComponent<rt::ui::UIWidget>()->SetDimensions(w, hgt);
    return go->AddComponent<Row>();
  }

  // Lays the records out with the row template, perLine to a line, shown from the top.
  void Show(QmUILayoutDrawItem* rowTemplate, const Records& records, int perLine = 1) {
    if (sv->m_LayoutBasePrefab.empty() || sv->m_LayoutBasePrefab.front().Prefab.Get() != rowTemplate) {
      sv->m_LayoutBasePrefab = {{rowTemplate, 0, 0, 0}};
      sv->InitBasePrefab(true);
    }
    sv->AutolayoutItemPrefabNum = 0;
    sv->AutoLayoutItemCountForLine = perLine;
    shown_ = records;
    sv->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
    sv->RefreshScrollView(true, false);
    h.Step();
  }

  // Where a row's record stands in the records last shown; -1 for none.
  int IndexOf(const QmUILayoutDrawItem* row) const {
    const auto data = row ? row->OwnerDrawData() : nullptr;
    for (size_t i = 0; data && i < shown_.size(); ++i)
      if (shown_[i] == data) return static_cast<int>(i);
    return -1;
  }
  // The rows in use, in the order of their records.
  template <class Row>
  std::vector<Row*> Rows() {
    std::vector<Row*> rows = sv->FindDrawItems<Row>(true, false);
    std::sort(rows.begin(), rows.end(), [this](Row* a, Row* b) { return IndexOf(a) < IndexOf(b); });
    return rows;
  }
  // The row showing record i of the records last shown, or none while it is out of view.
  template <class Row>
  Row* RowAt(int i) {
    for (Row* r : sv->FindDrawItems<Row>(true, false))
      if (IndexOf(r) == i) return r;
    return nullptr;
  }

  // Scrolls the content so that `y` layout pixels are above the view.
  void ScrollTo(float y) {
    sv->SetShowPosition({0, y}, {}, true, false);
    h.Step();
  }

  // A component's object as a virtual point (the touch helpers' coordinates).
  rt::Vector2 Where(const rt::Component* c) const {
    const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(c->GetTransform()->Position());
    return {p.x, p.y};
  }
  void TapOn(const rt::Component* c) {
    const rt::Vector2 p = Where(c);
    Tap(p.x, p.y);
  }

  bool HasIndicator(const rt::ui::UIWidget* w) const {
    if (!indicators || !w) return false;
    const auto it = indicators->CurrentIndicatorDic.find(w->GetInstanceID());
    return it != indicators->CurrentIndicatorDic.end() && it->second.mIndicator;
  }
  int IndicatorCount() const { return indicators ? static_cast<int>(indicators->CurrentIndicatorDic.size()) : 0; }

  rt::ui::UIPanel* list = nullptr;
  QmUILayoutScrollView* sv = nullptr;
  QmUIPanelIndicatorMgr* indicators = nullptr;

 private:
  int width_, height_;
  Records shown_;
  std::vector<std::shared_ptr<const rt::TemplateData>> templates_;
};

}  // namespace slots_test
