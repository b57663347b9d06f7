// The draw-rect preview: a registered drawable is copied under the preview camera and fitted into
// the first offered rectangle, a ratio picks the nearest offered rectangle of a kind (the last one
// without a ratio otherwise) and shows only its panel, and the copies follow what happens to them
// and their sources from frame to frame.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_ngui_draw_rect_setting_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"

// A drawable that copies as a registered component.
class PreviewDrawable : public QmFieldDepthChecker {
 public:
  RT_DESCRIBED(PreviewDrawable);
};
RT_ROOT_RECORD(PreviewDrawable)
RT_COMPONENT(PreviewDrawable)

namespace {

// Each test gets an inactive root built up to a manager, one camera and two 100 by 100 rectangles,
// a_ on the left at x -200 and b_ on the right at x 200, and then woken. The drawable to preview
// stands outside that root, so the two can be destroyed separately.
class DrawRectPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = rt::GameObject::Create("Preview");
    // Kept inactive while it is built, so that the manager wakes only at SetActive(true), when the
    // camera, the panels and PreviewDataList are in place.
    root_->SetActive(false);
    mgr_ = root_->AddComponent<NGUIDrawRectSettingMgr>();
    auto* camera = rt::GameObject::Create("Camera");
    camera->GetTransform()->SetParent(root_->GetTransform(), false);
    camera->AddComponent<rt::Camera>();
    a_ = Panel("PanelA", camera, {-200, 0, 0});
    b_ = Panel("PanelB", camera, {200, 0, 0});
    // The order matters: the tests name the chosen entry by its index here. Small stands at 0
    // without a ratio, at 1 as 1:1 and at 2 as 2:1; Large has only index 3, and Preview is not
    // offered.
    mgr_->PreviewDataList = {{"Small", a_, false, 1, 1}, {"Small", b_, true, 1, 1}, {"Small", a_, true, 2, 1},
                             {"Large", b_, false, 1, 1}};
    root_->SetActive(true);
    source_ = rt::GameObject::Create("Lamp");
    auto* body = rt::GameObject::Create("Body");
    body->GetTransform()->SetParent(source_->GetTransform(), false);
    auto mesh = std::make_shared<rt::Mesh>("body");
    // The picture is 2 wide and 1 high, centred on the source's origin.
    mesh->SetVertices({{-1, -0.5f, 0}, {1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}});
    body->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
    body->AddComponent<rt::MeshRenderer>();
    drawable_ = source_->AddComponent<PreviewDrawable>();
    // The draw rects are made before anything is registered, since fitting a copy needs a record
    // of the kind. Preview gets none.
    ASSERT_NE(drawable_->GetNGUIDrawRectInfo(eNGUIRectKind::Small, true), nullptr);
    ASSERT_NE(drawable_->GetNGUIDrawRectInfo(eNGUIRectKind::Large, true), nullptr);
  }
  void TearDown() override {
    // A test that destroys the source itself must set source_ to null, or it would be destroyed a
    // second time here.
    if (source_) rt::Object::DestroyImmediate(source_);
    rt::Object::DestroyImmediate(root_);
    rt::ResetGlobalState();
  }
  // The offset goes on the inner rectangle while the panel stays at the camera's origin. The
  // widget returned sits below the panel, so its ActiveInHierarchy also tells whether the panel is
  // shown.
  rt::ui::UIWidget* Panel(const char* name, rt::GameObject* camera, rt::Vector3 at) {
    auto* panel = rt::GameObject::Create(name);
    panel->GetTransform()->SetParent(camera->GetTransform(), false);
    panel->AddComponent<rt::ui::UIPanel>();
    auto* rect = rt::GameObject::Create("Rect");
    rect->GetTransform()->SetParent(panel->GetTransform(), false);
    rect->GetTransform()->SetLocalPosition(at);
    auto* widget = rect->AddComponent<rt::ui::UIWidget>();
    widget->SetDimensions(100, 100);
    return widget;
  }
  // Looks the copy up by the source's instance id. Null means either no entry or an entry whose
  // copy is gone, and drawable_ must still be alive for the call.
  QmFieldDepthChecker* Clone() {
    auto it = mgr_->CloneDic.find(drawable_->GetInstanceID());
    return it == mgr_->CloneDic.end() ? nullptr : it->second.Clone.Get();
  }
  // The mean of the four corners, so their order does not matter.
  static rt::Vector3 Centre(const std::array<rt::Vector3, 4>& c) { return (c[0] + c[1] + c[2] + c[3]) * 0.25f; }

  testing_support::EngineHarness harness_;
  rt::GameObject* root_ = nullptr;
  rt::GameObject* source_ = nullptr;
  NGUIDrawRectSettingMgr* mgr_ = nullptr;
  PreviewDrawable* drawable_ = nullptr;
  rt::ui::UIWidget* a_ = nullptr;
  rt::ui::UIWidget* b_ = nullptr;
};

TEST_F(DrawRectPreviewTest, ACopyFillsTheChosenRectangleAndFollowsItsSource) {
  EXPECT_EQ(NGUIDrawRectSettingMgr::Get(), mgr_);
  mgr_->Register(drawable_);
  QmFieldDepthChecker* clone = Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, drawable_);
  EXPECT_EQ(clone->GetTransform()->Parent(), mgr_->MyCamera->GetTransform());
  mgr_->Register(drawable_);  // once only
  EXPECT_EQ(mgr_->CloneDic.size(), 1u);
  // Fitted into the first offered rectangle.
  auto fitted = [&](rt::ui::UIWidget* w, eNGUIRectKind kind) {
    // Index 4 is the centre, after the four corners. Only x and y are compared, so a copy may
    // stand at another depth than the rectangle.
    const auto& corners = clone->GetNGUIDrawRectWorldCorners(kind);
    const rt::Vector3 c = corners[4], want = Centre(w->worldCorners());
    return std::abs(c.x - want.x) < 1e-2f && std::abs(c.y - want.y) < 1e-2f;
  };
  EXPECT_TRUE(fitted(a_, eNGUIRectKind::Small));

  struct Case {
    eNGUIRectKind kind;
    float x, y;
    bool found;
    int32_t chosen;
    rt::ui::UIWidget* rect;
  };
  // The cases run in order on one copy. 1.9 by 1.1 is about 1.73:1, nearer to 2:1 than to 1:1, so
  // index 2; 1.1 by 0.9 is about 1.22:1, so index 1. Preview finds nothing and leaves the 3 chosen
  // by the Large case before it.
  for (const Case& c : {Case{eNGUIRectKind::Small, 1.9f, 1.1f, true, 2, a_}, Case{eNGUIRectKind::Small, 1.1f, 0.9f, true, 1, b_},
                        Case{eNGUIRectKind::Large, 3, 3, true, 3, b_}, Case{eNGUIRectKind::Preview, 1, 1, false, 3, b_}}) {
    EXPECT_EQ(mgr_->SetPreviewData(drawable_, c.kind, c.x, c.y), c.found) << c.x;
    EXPECT_EQ(mgr_->CloneDic.begin()->second.CurrentPreviewData, c.chosen) << c.x;
    // A refused kind has no draw rect to measure, so the panel and fit checks are left out.
    if (!c.found) continue;
    EXPECT_EQ(a_->GetGameObject()->ActiveInHierarchy(), c.rect == a_) << c.x;
    EXPECT_EQ(b_->GetGameObject()->ActiveInHierarchy(), c.rect == b_) << c.x;
    EXPECT_TRUE(fitted(c.rect, c.kind)) << c.x;
  }
  // A copy that goes is made again; a source that goes takes its copy with it.
  rt::Object::DestroyImmediate(clone->GetGameObject());
  // The clone pointer dangles from here on, and the fitted lambda holds it by reference, so
  // neither may be used again; the new copy is looked up afresh.
  harness_.Step(2);
  QmFieldDepthChecker* again = Clone();
  ASSERT_NE(again, nullptr);
  // A handle, not the pointer: the copy is freed with its source.
  rt::Ref<rt::GameObject> againObject = again->GetGameObject();
  rt::Object::DestroyImmediate(source_);
  // Tells TearDown that the source is already gone.
  source_ = nullptr;
  harness_.Step(2);
  EXPECT_TRUE(mgr_->CloneDic.empty());
  EXPECT_FALSE(againObject);
}

}  // namespace
