#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

// A widget, a model and a widget of one camera: the model takes a render queue and sorting
// order between the two widgets' draw calls and is drawn between them.
class JointOrderTest : public UITest {
 protected:
  void SetUp() override {
    MakeUICamera()->SetBackgroundColor(rt::Color(0, 0, 0, 1));
    panel = Panel(rootObject, "Panel", 0);
    back = Quad(panel->GetGameObject(), "Back", 0, &sourceA, {0, 0, 0});
    back->SetColor(rt::Color(1, 0, 0, 1));
    front = Quad(panel->GetGameObject(), "Front", 2, &sourceB, {80, 0, 0});
    front->SetColor(rt::Color(0, 0, 1, 1));
    // The model: a 100-unit quad in the panel's units, centred at x 40, green.
    rt::GameObject* go = Child(panel->GetGameObject(), "Model", {40, 0, 0});
    auto mesh = std::make_shared<rt::Mesh>("model");
    mesh->SetVertices({{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, -50, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
    model = go->AddComponent<rt::MeshRenderer>();
    auto m = std::make_shared<rt::Material>(nullptr);
    m->SetMainColor(rt::Color(0, 1, 0, 1));
    model->SetSharedMaterial(m);
    h.Step();
  }
  // The screen pixel at UI x (the screen's middle row).
  rt::Color32 At(int x) {
    auto pic = rt::ui::UIRenderer::CaptureScreen();
    return pic->GetPixel32(640 + x, 360);
  }
  FakeSource sourceA, sourceB;
  rt::ui::UIPanel* panel = nullptr;
  QuadWidget* back = nullptr;
  QuadWidget* front = nullptr;
  rt::MeshRenderer* model = nullptr;
};

const rt::Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

TEST_F(JointOrderTest, AModelGivenAQueueAndOrderBetweenTwoWidgetsIsDrawnBetweenThem) {
  ASSERT_EQ(panel->drawCalls().size(), 2u);
  const rt::ui::UIDrawCall& first = *panel->drawCalls()[0];
  const rt::ui::UIDrawCall& second = *panel->drawCalls()[1];
  ASSERT_LT(first.renderQueue(), second.renderQueue());
  struct Case {
    const char* what;
    int queue, order;
    rt::Color32 overBack, overBoth;  // at x 10 (back and model), x 40 (all three)
  };
  const Case cases[] = {
      {"in front of the back widget", first.renderQueue(), first.sortingOrder() + 50, kGreen, kBlue},
      {"behind the back widget", first.renderQueue(), first.sortingOrder() - 50, kRed, kBlue},
      {"in front of the front widget", second.renderQueue(), second.sortingOrder() + 50, kGreen, kGreen},
  };
  for (const Case& c : cases) {
    model->SharedMaterial()->SetRenderQueue(c.queue);
    model->SetSortingOrder(c.order);
    EXPECT_EQ(At(-30), kRed) << c.what;
    EXPECT_EQ(At(10), c.overBack) << c.what;
    EXPECT_EQ(At(40), c.overBoth) << c.what;
    EXPECT_EQ(At(80), c.overBoth) << c.what << ": the model and the front widget";
    EXPECT_EQ(At(115), kBlue) << c.what;
    EXPECT_EQ(At(150), kBlack) << c.what;
  }
}

}  // namespace
}  // namespace ui_test
