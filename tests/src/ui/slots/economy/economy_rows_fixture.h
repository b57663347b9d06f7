#pragma once
// A running UI with the display fixture's tables and atlas, and a 640 x 400 soft-clipped list
// whose rows come from one row template of data/ui/slots/economy. Rows are filled through the
// scroll view and tapped through the UI camera at their place on screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui/kit/displays_fixture.h"
#include "ui/kit/qm_ui_layout_scroll_view.h"

namespace slots_test {

using namespace Quenmar::GameData;

class EconomyRowsTest : public kit_test::DisplayTest {
 protected:
  // The list over the template data/ui/slots/economy/<name>.template; the row class is Row.
  template <class Row>
  void MakeList(const std::string& name, int itemsPerLine = 4) {
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/slots/economy/" + name + ".template";
    const auto text = rt::ReadAllText(file);
    ASSERT_TRUE(text) << file;
    std::string error;
    rowTemplate = rt::TemplateData::Compile(name + ".template", *text, nullptr, &error);
    ASSERT_TRUE(rowTemplate) << error;
    list = Panel(rootObject, "list", 2);
    list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({0, 0, 640, 400});
    list->SetClipSoftness({0, 0});
    sv = list->GetGameObject()->AddComponent<QmUILayoutScrollView>();
    rt::GameObject* tpl = rowTemplate->Instantiate(rootObject);
    tpl->SetActive(false);
    for (auto* s : tpl->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(atlas.get());
    Row* row = tpl->GetComponent<Row>();
    ASSERT_NE(row, nullptr) << name << " has no row of the expected class";
    sv->m_LayoutBasePrefab = {{row, 0, 0, 0}};
    sv->AutoLayoutItemCountForLine = itemsPerLine;
    sv->InitBasePrefab(true);
    rowType = &typeid(Row);
  }

  // Lays the records out (itemsPerLine a line) and fills the visible rows.
  void Show(const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records) {
    sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv->BeginVertical("rows");
    for (size_t i = 0; i < records.size(); i += static_cast<size_t>(sv->AutoLayoutItemCountForLine)) {
      sv->BeginHorizontal("line");
      for (size_t j = i; j < records.size() && j < i + static_cast<size_t>(sv->AutoLayoutItemCountForLine); ++j)
        sv->AddItem(rowType, records[j]);
      sv->EndHorizontal();
    }
    sv->EndVertical();
    sv->EndLayoutScroll();
    sv->RefreshScrollView(true, false);
    h.Step();
  }

  // The row bound to the record, none when it is not in view.
  template <class Row>
  Row* RowOf(const std::shared_ptr<QmUILayoutItem::DrawData>& record) {
    for (Row* r : sv->template FindDrawItems<Row>(true, true))
      if (r->OwnerDrawData() == record) return r;
    return nullptr;
  }

  // A finger tap at the row's place on screen.
  void TapRow(const QmUILayoutDrawItem* row) {
    ASSERT_NE(row, nullptr);
    const rt::Vector3 at =
        rootObject->GetTransform()->InverseTransformPoint(row->GetGameObject()->GetTransform()->Position());
    Tap(at.x, at.y);
  }

  std::shared_ptr<const rt::TemplateData> rowTemplate;
  rt::ui::UIPanel* list = nullptr;
  QmUILayoutScrollView* sv = nullptr;
  QmLayoutRowType rowType = nullptr;
};

}  // namespace slots_test
