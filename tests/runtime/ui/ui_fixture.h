#pragma once
// A running engine with a UI root and helpers that build widget trees for the toolkit's tests.

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_draw_source.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace ui_test {

// An orthographic camera two units high looking at the UI root: one virtual pixel is one screen
// pixel on a 720-pixel-high screen.
inline rt::Camera* MakeUICamera(rt::GameObject** object = nullptr) {
  rt::GameObject* go = rt::GameObject::Create("UI Camera");
  go->GetTransform()->SetPosition({0, 0, -1});
  auto* camera = go->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1);
  camera->SetNearClipPlane(0.1f);
  if (object) *object = go;
  return camera;
}

// A source with no pixels: draw calls break where sources change.
class FakeSource : public rt::ui::UIDrawSource {
 public:
  rt::ui::UIPixels SourcePixels() const override { return {}; }
};

// A widget that draws its rect as one quad with a given source.
class QuadWidget : public rt::ui::UIWidget {
 public:
  const rt::ui::UIDrawSource* source = nullptr;
  int fills = 0;
  const rt::ui::UIDrawSource* drawSource() const override { return source; }

 protected:
  void OnFill(rt::ui::UIGeometry& g) override {
    ++fills;
    const rt::Vector4 d = drawingDimensions();
    g.verts = {{d.x, d.y, 0}, {d.x, d.w, 0}, {d.z, d.w, 0}, {d.z, d.y, 0}};
    g.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    g.cols.assign(4, drawColor());
  }
};

class UITest : public ::testing::Test {
 protected:
  UITest() {
    rt::Screen::SetResolution(1280, 720);
    rootObject = rt::GameObject::Create("UI Root");
    root = rootObject->AddComponent<rt::ui::UIRoot>();
    root->UpdateScale();
  }
  ~UITest() override { rt::Screen::Reset(); }

  rt::GameObject* Child(rt::GameObject* parent, std::string name, rt::Vector3 pos = {}) {
    rt::GameObject* go = rt::GameObject::Create(std::move(name));
    go->SetParent(parent, false);
    go->GetTransform()->SetLocalPosition(pos);
    return go;
  }
  rt::ui::UIPanel* Panel(rt::GameObject* parent, std::string name, int depth) {
    rt::GameObject* go = Child(parent, std::move(name));
    auto* p = go->AddComponent<rt::ui::UIPanel>();
    p->SetDepth(depth);
    return p;
  }
  QuadWidget* Quad(rt::GameObject* parent, std::string name, int depth,
                   const rt::ui::UIDrawSource* source, rt::Vector3 pos = {}, int w = 100, int h = 100) {
    rt::GameObject* go = Child(parent, std::move(name), pos);
    auto* q = go->AddComponent<QuadWidget>();
    q->source = source;
    q->SetDepth(depth);
    q->SetDimensions(w, h);
    return q;
  }

  testing_support::EngineHarness h;
  rt::GameObject* rootObject = nullptr;
  rt::ui::UIRoot* root = nullptr;
};

}  // namespace ui_test
