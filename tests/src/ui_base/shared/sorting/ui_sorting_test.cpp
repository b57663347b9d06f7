/*
 * Checks the components that place effect renderers before or behind a UI panel or a single
 * widget, and the manager that captures a camera's picture. The sorting component writes sorting
 * orders, layer names and a render queue, the queue component writes render queues. Both read
 * their numbers from the draw calls of the panel, which exist only after frames have been stepped,
 * so the tests step before they compare. Draw calls of a panel lie 100 apart in sorting order and
 * 2 apart in render queue, and the expected values are worked out from that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_draw_source.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"

namespace sorting_test {
namespace {

// It has no pixels, since the tests need just two distinct objects whose addresses tell draw calls
// apart.
class Source : public rt::ui::UIDrawSource {
 public:
  rt::ui::UIPixels SourcePixels() const override { return {}; }
};

// A widget drawing its rect as one quad from a given source, so draw calls break where the
// source changes.
class Quad : public rt::ui::UIWidget {
 public:
  const rt::ui::UIDrawSource* source = nullptr;
  const rt::ui::UIDrawSource* drawSource() const override { return source; }

 protected:
  void OnFill(rt::ui::UIGeometry& g) override {
    const rt::Vector4 d = drawingDimensions();
    // The corners go round the rectangle from its low x and y, and the uvs follow the same order;
    // each vertex needs its own uv and colour.
    g.verts = {{d.x, d.y, 0}, {d.x, d.w, 0}, {d.z, d.w, 0}, {d.z, d.y, 0}};
    g.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    g.cols.assign(4, drawColor());
  }
};

using Sorting = QmUISortingOrderSetting;
using Queue = QmUIRenderQueueSetting;

// Builds panels with a known number of draw calls and effects with a known number of renderers.
// Nothing is drawn until the test steps the harness.
class SortingTest : public ::testing::Test {
 protected:
  SortingTest() { shader = rt::Shader::Register("Test/Effect", {}); }

  rt::ui::UIPanel* MakePanel(const char* name, int depth, int order, int drawCalls) {
    rt::GameObject* go = rt::GameObject::Create(name);
    auto* p = go->AddComponent<rt::ui::UIPanel>();
    p->SetDepth(depth);
    p->SetSortingOrder(order);
    // Depth rises with the index and the sources alternate, so no two neighbours can share a draw
    // call: three quads give a, b, a and three calls.
    for (int i = 0; i < drawCalls; ++i) AddQuad(go, i, i % 2 ? &b : &a);
    return p;
  }
  Quad* AddQuad(rt::GameObject* parent, int depth, const rt::ui::UIDrawSource* source) {
    rt::GameObject* go = rt::GameObject::Create("quad");
    go->SetParent(parent, false);
    auto* q = go->AddComponent<Quad>();
    q->source = source;
    q->SetDepth(depth);
    q->SetDimensions(10, 10);
    return q;
  }
  // An effect root with one renderer (and its material) per child.
  rt::GameObject* Effect(rt::GameObject* parent, std::vector<std::shared_ptr<rt::Material>> materials) {
    rt::GameObject* root = rt::GameObject::Create("effect");
    if (parent) root->SetParent(parent, false);
    for (auto& m : materials) {
      rt::GameObject* part = rt::GameObject::Create("part");
      part->SetParent(root, false);
      part->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(m);
    }
    return root;
  }
  // A new material for each call keeps a queue written for one renderer from showing up on
  // another; the sharing test passes one material twice on purpose.
  std::shared_ptr<rt::Material> NewMaterial() { return std::make_shared<rt::Material>(shader); }
  static std::vector<rt::Renderer*> Renderers(rt::GameObject* go) {
    // Inactive children are included, so an index stays the index of the child even when that
    // child is switched off.
    return go->GetComponentsInChildren<rt::Renderer>(true);
  }

  testing_support::EngineHarness h;
  std::shared_ptr<rt::Shader> shader;
  Source a, b;
};

TEST_F(SortingTest, PanelFrontPlacesRenderersPastEveryDrawCallOfThePanel) {
  rt::ui::UIPanel* panel = MakePanel("panel", 1, 10, 3);
  rt::GameObject* sorted = Effect(nullptr, {NewMaterial()});
  auto* s = sorted->AddComponent<Sorting>();
  s->m_Panel = panel;
  rt::GameObject* queued = Effect(nullptr, {NewMaterial()});
  auto* q = queued->AddComponent<Queue>();
  q->m_Panel = panel;
  h.Step(2);
  ASSERT_EQ(panel->drawCalls().size(), 3u);
  rt::Renderer* r = Renderers(sorted)[0];
  // The three calls sit at 10, 110 and 210. The next free place would be 310, and 50 on top of it
  // gives 360.
  EXPECT_EQ(r->SortingOrder(), 10 + 300 + 50);
  EXPECT_EQ(r->Materials()[0]->RenderQueueValue(), 3000);
  // Three calls at two queue values each take 3000 to 3005, and the effect lands at 3007.
  EXPECT_EQ(Renderers(queued)[0]->Materials()[0]->RenderQueueValue(), 3000 + 2 * 3 + 1);

  s->m_SettingType = Sorting::eSettingType::Panel_Back;
  q->m_SettingType = Queue::eSettingType::Panel_Back;
  // The type is read again in the frame, so a change made while running needs no reset call.
  h.Step();
  EXPECT_EQ(r->SortingOrder(), 10 - 50);
  EXPECT_EQ(Renderers(queued)[0]->Materials()[0]->RenderQueueValue(), 2999);
}

TEST_F(SortingTest, EffectsSharingAMaterialUnderTwoPanelsEachKeepTheirOwnQueue) {
  rt::ui::UIPanel* low = MakePanel("low", 1, 0, 1);
  rt::ui::UIPanel* high = MakePanel("high", 2, 0, 1);
  std::shared_ptr<rt::Material> shared = NewMaterial();
  shared->SetRenderQueue(4000);
  rt::GameObject* e1 = Effect(nullptr, {shared});
  rt::GameObject* e2 = Effect(nullptr, {shared});
  e1->AddComponent<Queue>()->m_Panel = low;
  e2->AddComponent<Queue>()->m_Panel = high;
  h.Step(2);
  // Each renderer has to hold its own copy of the material by now. With one object behind both,
  // the panel handled last would set the queue for the two effects.
  const int q1 = Renderers(e1)[0]->Materials()[0]->RenderQueueValue();
  const int q2 = Renderers(e2)[0]->Materials()[0]->RenderQueueValue();
  // One draw call makes the distance 2 * 1 + 1 = 3 from the first queue of the panel.
  EXPECT_EQ(q1, low->drawCalls()[0]->renderQueue() + 3);
  EXPECT_EQ(q2, high->drawCalls()[0]->renderQueue() + 3);
  EXPECT_NE(q1, q2);
  EXPECT_EQ(shared->RenderQueueValue(), 4000) << "the shared material is not written";
}

TEST_F(SortingTest, AWidgetPlacementFollowsItsDrawCallAndRaisesTheEventOnlyOnChange) {
  rt::ui::UIPanel* panel = MakePanel("panel", 1, 0, 2);
  panel->SetSortingOrder(100);  // draw calls at 100 and 200
  // The second quad is in the second draw call, so its order differs from the panel's own and a
  // mix-up of the two would show.
  Quad* target = panel->GetGameObject()->GetChild(1)->GetComponent<Quad>();
  rt::GameObject* fx = Effect(target->GetGameObject(), {NewMaterial()});
  auto* s = fx->AddComponent<Sorting>();
  s->m_SettingType = Sorting::eSettingType::Widget_Back;
  s->m_AddSortingOrder = 5;
  std::vector<int> raised;
  // Declared after the vector it writes to, so the connection ends before the vector is destroyed.
  rt::ScopedConnection c = s->OnChangeSortingOrder().Connect([&](const std::string&, int order) { raised.push_back(order); });
  EXPECT_EQ(s->m_Widget.Get(), target) << "the widget above the component by default";
  h.Step(5);
  ASSERT_NE(target->drawCall(), nullptr);
  EXPECT_EQ(target->drawCall()->sortingOrder(), 200);
  // Half of the step of 100 puts the effect between the first call at 100 and this one at 200; the
  // added 5 makes it 155.
  EXPECT_EQ(Renderers(fx)[0]->SortingOrder(), 200 - 50 + 5);
  // Just the last value is compared, because frames before the widget has its draw call can raise
  // others.
  EXPECT_EQ(raised.back(), 155);
  const size_t after = raised.size();
  h.Step(5);
  EXPECT_EQ(raised.size(), after) << "no event while nothing changes";

  // An explicit reset raises the event even though the values are the same, unlike the check made
  // in each frame.
  s->SortingOrderReSet(false);
  EXPECT_EQ(raised.size(), after + 1) << "a reset gives the same values again";
}

// The per-frame check reads the panel's or the draw call's layer name where it lies: a name
// changed there reaches the renderers and the event in the next frame, an emptied one keeps the
// last name, and a still frame raises nothing.
TEST_F(SortingTest, ALayerNameChangedOnThePanelIsFollowedInTheNextFrameAndAnEmptyOneKeepsTheLast) {
  rt::ui::UIPanel* panel = MakePanel("panel", 1, 10, 2);
  Quad* target = panel->GetGameObject()->GetChild(1)->GetComponent<Quad>();
  rt::GameObject* byPanel = Effect(nullptr, {NewMaterial()});
  auto* p = byPanel->AddComponent<Sorting>();
  p->m_Panel = panel;
  rt::GameObject* byWidget = Effect(target->GetGameObject(), {NewMaterial()});
  auto* w = byWidget->AddComponent<Sorting>();
  w->m_SettingType = Sorting::eSettingType::Widget_Front;
  std::vector<std::string> raisedByPanel, raisedByWidget;
  rt::ScopedConnection c1 =
      p->OnChangeSortingOrder().Connect([&](const std::string& l, int) { raisedByPanel.push_back(l); });
  rt::ScopedConnection c2 =
      w->OnChangeSortingOrder().Connect([&](const std::string& l, int) { raisedByWidget.push_back(l); });
  h.Step(3);
  ASSERT_NE(target->drawCall(), nullptr);
  struct Step {
    std::string set;       // the panel's new layer name
    std::string expected;  // the name both settings hold a frame later
    bool raised;           // whether each raised its event for it
  };
  // The rows build on each other: an empty name is expected to keep the name of the row before, so
  // they cannot be reordered freely.
  const std::vector<Step> steps = {
      {"Field", "Field", true}, {"Field", "Field", false}, {"", "Field", false},
      {"Top", "Top", true},     {"UI", "UI", true},        {"", "UI", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.set);
    const size_t panelBefore = raisedByPanel.size(), widgetBefore = raisedByWidget.size();
    panel->SetSortingLayerName(step.set);
    h.Step();
    EXPECT_EQ(p->Current_SortingLayerName(), step.expected);
    EXPECT_EQ(w->Current_SortingLayerName(), step.expected);
    EXPECT_EQ(raisedByPanel.size(), panelBefore + (step.raised ? 1 : 0));
    EXPECT_EQ(raisedByWidget.size(), widgetBefore + (step.raised ? 1 : 0));
    // The expectations above do not stop the test when they fail, and back() on an empty vector is
    // undefined.
    if (step.raised && !raisedByPanel.empty() && !raisedByWidget.empty()) {
      EXPECT_EQ(raisedByPanel.back(), step.expected);
      EXPECT_EQ(raisedByWidget.back(), step.expected);
    }
  }
}

// The widget has no panel above it at first and so gets no draw call. The sorting component then
// falls back to order 20000 with queue 3000, the queue component to queue 20000.
TEST_F(SortingTest, AWidgetWithoutADrawCallGivesTheFixedValuesUntilItGetsOne) {
  rt::GameObject* holder = rt::GameObject::Create("holder");
  auto* w = holder->AddComponent<Quad>();
  w->source = &a;
  w->SetDimensions(10, 10);
  rt::GameObject* fx = Effect(holder, {NewMaterial()});
  auto* s = fx->AddComponent<Sorting>();
  s->m_SettingType = Sorting::eSettingType::Widget_Front;
  rt::GameObject* fx2 = Effect(holder, {NewMaterial()});
  auto* q = fx2->AddComponent<Queue>();
  q->m_SettingType = Queue::eSettingType::Widget_Front;
  h.Step(2);
  EXPECT_EQ(Renderers(fx)[0]->SortingOrder(), 20000);
  EXPECT_EQ(Renderers(fx)[0]->Materials()[0]->RenderQueueValue(), 3000);
  EXPECT_EQ(Renderers(fx2)[0]->Materials()[0]->RenderQueueValue(), 20000);

  // A panel on the widget's own object is enough to give it a draw call, and both components pick
  // it up without being reset.
  auto* panel = holder->AddComponent<rt::ui::UIPanel>();
  panel->SetSortingOrder(40);
  h.Step(3);
  ASSERT_NE(w->drawCall(), nullptr);
  EXPECT_EQ(Renderers(fx)[0]->SortingOrder(), 40 + 50);
  // Widget placement goes one queue value past the widget's own call, not past the whole panel as
  // panel placement does.
  EXPECT_EQ(Renderers(fx2)[0]->Materials()[0]->RenderQueueValue(), w->drawCall()->finalRenderQueue() + 1);
}

// The difference lies between the two components: the sorting one writes order and queue to
// inactive renderers too, while the queue one counts and writes just the active renderer.
TEST_F(SortingTest, AnInactiveRendererGetsSortingValuesButNoRenderQueue) {
  rt::ui::UIPanel* panel = MakePanel("panel", 1, 0, 1);
  rt::GameObject* fx = Effect(nullptr, {NewMaterial(), NewMaterial()});
  fx->GetChild(1)->SetActive(false);
  auto* s = fx->AddComponent<Sorting>();
  s->m_SettingType = Sorting::eSettingType::OnlyValue;
  s->m_OnlyValueSortingOrder = 77;
  s->m_OnlyValueRenderQueue = 3500;
  rt::GameObject* fx2 = Effect(nullptr, {NewMaterial(), NewMaterial()});
  fx2->GetChild(1)->SetActive(false);
  auto* q = fx2->AddComponent<Queue>();
  q->m_Panel = panel;
  h.Step(2);
  EXPECT_EQ(s->ChildRendererCount(), 2);
  EXPECT_EQ(Renderers(fx)[1]->SortingOrder(), 77);
  EXPECT_EQ(Renderers(fx)[1]->Materials()[0]->RenderQueueValue(), 3500);
  EXPECT_EQ(q->ChildRendererCount(), 1);
  EXPECT_EQ(Renderers(fx2)[0]->Materials()[0]->RenderQueueValue(), panel->drawCalls()[0]->renderQueue() + 3);
  EXPECT_NE(Renderers(fx2)[1]->Materials()[0]->RenderQueueValue(), panel->drawCalls()[0]->renderQueue() + 3);
}

TEST_F(SortingTest, TheRenderCameraCapturesARectangleAndIsLeftOffWithThePreviousTargetActive) {
  rt::Screen::SetResolution(320, 240);
  auto* none = rt::GameObject::Create("NoCamera")->AddComponent<QmUIRenderCamMgr>();
  EXPECT_EQ(none->GetRenderTexture({0, 0, 10, 10}), nullptr);
  // Removed at once so that the manager made next is the one Get returns.
  rt::Object::DestroyImmediate(none->GetGameObject());

  rt::GameObject* go = rt::GameObject::Create("RenderCam");
  auto* cam = go->AddComponent<rt::Camera>();
  cam->SetClearFlags(rt::CameraClearFlags::SolidColor);
  cam->SetBackgroundColor({1, 0, 0, 1});
  auto* mgr = go->AddComponent<QmUIRenderCamMgr>();
  EXPECT_EQ(QmUIRenderCamMgr::Get(), mgr);
  // Adding the manager switches the camera off straight away, before a frame is stepped.
  EXPECT_FALSE(cam->Enabled()) << "off until asked";
  auto previous = std::make_shared<rt::RenderTexture>(8, 8, 0);
  // Stands in for a target that other code is drawing to; the capture has to put it back when it
  // is done.
  rt::RenderTexture::SetActive(previous.get());
  std::shared_ptr<rt::Texture2D> shot = mgr->GetRenderTexture({10, 20, 64.7f, 32});
  ASSERT_NE(shot, nullptr);
  // The width of 64.7 is cut to whole pixels, not rounded to 65.
  EXPECT_EQ(shot->Width(), 64);
  EXPECT_EQ(shot->Height(), 32);
  // Nothing else is in the scene, so the red clear colour shows that the camera really rendered
  // into the texture.
  EXPECT_EQ(shot->GetPixel(5, 5).r, 1) << "what the camera rendered";
  EXPECT_FALSE(cam->Enabled());
  EXPECT_EQ(cam->TargetTexture(), nullptr);
  EXPECT_EQ(rt::RenderTexture::Active(), previous.get());
  // The active target is set by raw pointer and previous is a local, so it has to be taken off
  // before it is destroyed.
  rt::RenderTexture::SetActive(nullptr);
  rt::Screen::Reset();
}

}  // namespace
}  // namespace sorting_test
