/*
 * MakeInventoryGrid builds a UI scene, puts a single-atlas widget kit into the shared seam, and
 * turns one instantiated row into the scroll view's base prefab. The returned parts own the atlas
 * and the compiled template through shared pointers, while the view and the row are bare pointers
 * to components of scene objects. No item is added and no layout pass runs here.
 */
#pragma once
// The inventory grid the slot benchmarks scroll and refill: a soft-clipped 400 x 600 list of
// InventorySlot rows from the real template, every sprite on one solid atlas. The caller opens
// its tables and sets the client data first.

#include <memory>
#include <string>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/util/qm_util_widget_kit.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"

#include "bench_ui_scene.h"

namespace bench_support {

// Answers every atlas type with the same atlas, so a slot's sprites come from one texture
// whichever type it asks for. The kit shares ownership, and the bare pointer it hands out is good
// only while an owner remains.
struct OneAtlasKit : QmNoUtilWidgetKit {
  explicit OneAtlasKit(std::shared_ptr<rt::ui::UIAtlas> a) : atlas(std::move(a)) {}
  std::shared_ptr<rt::ui::UIAtlas> atlas;
  rt::ui::UIAtlas* FindAtlas(Quenmar::GameData::Type_AtlasType) const override { return atlas.get(); }
};

struct InventoryGridParts {
  std::shared_ptr<rt::ui::UIAtlas> atlas;
  std::shared_ptr<const rt::TemplateData> tpl;
  QmUILayoutScrollView* sv = nullptr;
  QmUILayoutInventorySlot* row = nullptr;
};

inline InventoryGridParts MakeInventoryGrid(int perLine) {
  InventoryGridParts grid;
  const UiScene scene = MakeUiScene();
  scene.cameraObject->AddComponent<rt::ui::UICamera>()->useMouse = false;
  rt::ui::UISpriteData s;
  s.name = "icon";
  s.width = s.height = 32;
  grid.atlas = MakeSolidAtlas("bench", 64, rt::Color32(200, 120, 60, 255), s);
  UtilWidgetKitSeam().Install(std::make_shared<OneAtlasKit>(grid.atlas));

  rt::GameObject* listObject = rt::GameObject::Create("List");
  listObject->SetParent(scene.root, false);
  auto* panel = listObject->AddComponent<rt::ui::UIPanel>();
  panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 400, 600});
  grid.sv = listObject->AddComponent<QmUILayoutScrollView>();

  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/InventorySlot.template");
  std::string error;
  grid.tpl = rt::TemplateData::Compile("InventorySlot.template", text ? *text : "", nullptr, &error);
  // A failed compile leaves tpl null; a bare object then takes the row's place so the calls below
  // have something to work on, but it carries no slot component.
  rt::GameObject* rowObject = grid.tpl ? grid.tpl->Instantiate(scene.root) : rt::GameObject::Create("Row");
  rowObject->SetActive(false);
  // The row was switched off just above, so the search is told to take in inactive objects too.
  for (auto* sprite : rowObject->GetComponentsInChildren<rt::ui::UISprite>(true)) sprite->SetAtlas(grid.atlas.get());
  grid.row = rowObject->GetComponent<QmUILayoutInventorySlot>();
  grid.sv->m_LayoutBasePrefab = {{grid.row, 0, 0, 0}};
  grid.sv->InitBasePrefab(true);
  grid.sv->AutolayoutItemPrefabNum = 0;
  grid.sv->AutoLayoutItemCountForLine = perLine;
  return grid;
}

}  // namespace bench_support
