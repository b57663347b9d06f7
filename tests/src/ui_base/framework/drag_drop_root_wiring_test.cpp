// The client's UI root carries the toolkit's drag-drop root beside its windows: a row dragged out
// of a window's list waits under it, drawn by its panel (which does not clip and draws above
// every panel of the window), and goes back into the list at the release.

#include <gtest/gtest.h>

#include "../../framework_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"

namespace framework_test {
namespace {

class DragDropRootWiringTest : public FrameworkTest {};

TEST_F(DragDropRootWiringTest, TheUIRootsDragRootTakesARowOutOfAWindowsListWhileItIsDragged) {
  ASSERT_TRUE(UseSampleBundleFiles());  // the windows and their rows as the client loads them
  QmUIGlobalWindowMgr* m = Mgr();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->HudCamera.Get(), nullptr);
  rt::ui::UIDragDropRoot* root = rt::ui::UIDragDropRoot::current();
  ASSERT_NE(root, nullptr) << "made with the UI root";
  rt::GameObject* hud = m->HudCamera->GetGameObject();
  EXPECT_EQ(root->GetGameObject()->Parent(), hud) << "where the windows are, seen by the same camera";
  EXPECT_EQ(root->GetGameObject()->Layer(), hud->Layer());
  rt::ui::UIPanel* panel = rt::ui::UIDragDropRoot::currentPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->clipping(), rt::ui::UIPanel::Clipping::None);

  QmUIWindowCraftingDetail* window = QmUIMode::WindowCraftingDetail();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  for (rt::ui::UIPanel* p : window->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true))
    EXPECT_GT(panel->depth(), p->depth()) << p->GetGameObject()->Name();
  rt::GameObject* list = window->GetGameObject()->FindChild("CraftingList");
  ASSERT_NE(list, nullptr);
  rt::ui::UIPanel* listPanel = list->GetComponent<rt::ui::UIPanel>();
  ASSERT_TRUE(listPanel && listPanel->hasClipping());
  window->GetGameObject()->SetActive(true);

  rt::GameObject* row = rt::GameObject::Create("Row");
  row->SetParent(list, false);
  row->SetLayer(hud->Layer());
  auto* widget = row->AddComponent<rt::ui::UIWidget>();
  auto* drag = row->AddComponent<rt::ui::UIDragDropItem>();
  h.Step();
  ASSERT_EQ(widget->panel(), listPanel);
  const rt::Vector3 before = row->GetTransform()->Position();
  drag->StartDragging();
  ASSERT_TRUE(drag->isDragging());
  EXPECT_EQ(row->Parent(), root->GetGameObject());
  EXPECT_EQ(widget->panel(), panel);
  EXPECT_NEAR((row->GetTransform()->Position() - before).Magnitude(), 0, 1e-5) << "it stays where it was on screen";
  drag->StopDragging();
  EXPECT_EQ(row->Parent(), list);
  EXPECT_EQ(widget->panel(), listPanel);
}

}  // namespace
}  // namespace framework_test
