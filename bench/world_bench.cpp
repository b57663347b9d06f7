// The field's physics and drawing at field scale: a 2D ray cast among 10 000 polygons (through
// the cell grid), the trigger pass of 10 000 resting 2D and 5 000 resting 3D triggers with 20
// colliders moving, and a 1280 x 720 picture of 5 000 sprites and meshes in ten sorting layers.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/random.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/raster.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"

namespace {

// An engine whose frames are one fixed step each.
class StepWorld {
 public:
  StepWorld() : engine_(&clock_) { rt::Time::SetFixedDeltaTime(0.02f); }
  void Step() {
    clock_.Advance(0.02);
    engine_.RunFrame();
  }

 private:
  rt::VirtualClock clock_;
  rt::Engine engine_;
};

float Uniform(rt::Random& r, float lo, float hi) { return lo + static_cast<float>(r.NextDouble()) * (hi - lo); }

// 10 000 four-sided polygons, 100 x 100 on a 2-unit pitch, of random size and skew.
void MakePolygonField(rt::Random& random, bool triggers) {
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < 100; ++j) {
      rt::GameObject* g = rt::GameObject::Create("poly");
      g->GetTransform()->SetPosition({i * 2.0f, j * 2.0f, 0});
      auto* p = g->AddComponent<rt::PolygonCollider2D>();
      const float s = Uniform(random, 0.3f, 0.8f);
      p->SetPoints({{-s, -s}, {s, Uniform(random, -s, 0)}, {Uniform(random, 0, s), s}, {-s, Uniform(random, 0, s)}});
      p->SetIsTrigger(triggers);
    }
}

void BM_Raycast2DAmong10000Polygons(benchmark::State& state) {
  StepWorld world;
  rt::Random random(11);
  MakePolygonField(random, false);
  world.Step();
  struct Cast {
    rt::Vector2 origin, direction;
  };
  std::vector<Cast> casts;
  for (int i = 0; i < 1000; ++i) {
    const float a = Uniform(random, 0, 6.2831853f);
    casts.push_back({{Uniform(random, -5, 205), Uniform(random, -5, 205)}, {std::cos(a), std::sin(a)}});
  }
  (void)rt::Physics2D::OverlapPoint({0, 0});  // the index, built once
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    const Cast& c = casts[i++ % casts.size()];
    hits += rt::Physics2D::Raycast(c.origin, c.direction, 1e8f) ? 1 : 0;
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast2DAmong10000Polygons);

// A collider switched off and on between queries: the 2D grid is built again over all 10 000.
void BM_Rebuild2DIndexOf10000Polygons(benchmark::State& state) {
  StepWorld world;
  rt::Random random(11);
  MakePolygonField(random, false);
  world.Step();
  auto* one = rt::KindRegistry<rt::Collider2D>::Items().front();
  bool on = true;
  for (auto _ : state) {
    on = !on;
    one->SetEnabled(on);
    benchmark::DoNotOptimize(rt::Physics2D::OverlapPoint({50, 50}));
  }
}
BENCHMARK(BM_Rebuild2DIndexOf10000Polygons)->Unit(benchmark::kMicrosecond);

// The field's own form: the camera looks straight at the plane, so the ray has no direction.
void BM_PointRay2DAmong10000Polygons(benchmark::State& state) {
  StepWorld world;
  rt::Random random(11);
  MakePolygonField(random, false);
  world.Step();
  std::vector<rt::Vector2> points;
  for (int i = 0; i < 1000; ++i) points.push_back({Uniform(random, -5, 205), Uniform(random, -5, 205)});
  (void)rt::Physics2D::OverlapPoint({0, 0});
  size_t i = 0;
  int hits = 0;
  for (auto _ : state) hits += rt::Physics2D::Raycast(points[i++ % points.size()], {0, 0}, 1e8f) ? 1 : 0;
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointRay2DAmong10000Polygons);

// A fixed step with 10 000 resting 2D trigger polygons, 5 000 resting 3D trigger boxes and 20
// bodies (10 in 2D, 10 in 3D) moving through them; the frame around the step included.
void BM_TriggerPassWith20Moving(benchmark::State& state) {
  StepWorld world;
  rt::Random random(5);
  MakePolygonField(random, true);
  for (int i = 0; i < 5000; ++i) {
    rt::GameObject* g = rt::GameObject::Create("box");
    g->GetTransform()->SetPosition({Uniform(random, 0, 200), 0, Uniform(random, 0, 200)});
    auto* b = g->AddComponent<rt::BoxCollider>();
    b->SetSize({1.5f, 1, 1.5f});
    b->SetIsTrigger(true);
  }
  std::vector<rt::Transform*> movers2d, movers3d;
  for (int i = 0; i < 10; ++i) {
    rt::GameObject* g = rt::GameObject::Create("walker2d");
    g->AddComponent<rt::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    g->AddComponent<rt::Rigidbody2D>();
    movers2d.push_back(g->GetTransform());
    rt::GameObject* h = rt::GameObject::Create("walker3d");
    h->AddComponent<rt::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
    h->AddComponent<rt::Rigidbody>()->SetUseGravity(false);
    movers3d.push_back(h->GetTransform());
  }
  world.Step();  // every pair examined once
  world.Step();
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    for (int i = 0; i < 10; ++i) {
      const float x = std::fmod(13.0f * i + 3.0f * t, 200.0f), y = std::fmod(17.0f * i + 2.0f * t, 200.0f);
      movers2d[static_cast<size_t>(i)]->SetPosition({x, y, 0});
      movers3d[static_cast<size_t>(i)]->SetPosition({x, 0, y});
    }
    world.Step();
  }
}
BENCHMARK(BM_TriggerPassWith20Moving)->Unit(benchmark::kMicrosecond);

// The same step with nothing moving: the look for moves alone.
void BM_TriggerPassNothingMoving(benchmark::State& state) {
  StepWorld world;
  rt::Random random(5);
  MakePolygonField(random, true);
  for (int i = 0; i < 10; ++i) {
    rt::GameObject* g = rt::GameObject::Create("walker2d");
    g->AddComponent<rt::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    g->AddComponent<rt::Rigidbody2D>();
  }
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_TriggerPassNothingMoving)->Unit(benchmark::kMicrosecond);

std::shared_ptr<rt::Texture2D> Disc(int side, rt::Color32 c) {
  auto t = std::make_shared<rt::Texture2D>(side, side, rt::TextureFormat::RGBA32, false);
  std::vector<rt::Color32> px(static_cast<size_t>(side * side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
      const bool in = dx * dx + dy * dy < side * side / 4.0f;
      px[static_cast<size_t>(y * side + x)] = in ? c : rt::Color32(0, 0, 0, 0);
    }
  t->SetPixels32(px);
  t->Apply();
  return t;
}

// 4 000 sprites of 24 x 24 pixels and 1 000 meshes (a two-quad model of two sub-meshes, each
// about 24 x 32 pixels) spread over a 1280 x 720 view, in ten sorting layers with random orders.
void BM_Picture1280x720Of5000SpritesAndMeshes(benchmark::State& state) {
  StepWorld world;
  rt::Screen::SetResolution(1280, 720);
  rt::SortingLayer::Reset();
  for (int i = 1; i < 10; ++i) rt::SortingLayer::Register("Layer" + std::to_string(i));
  rt::Random random(3);
  rt::GameObject* camGo = rt::GameObject::Create("camera");
  camGo->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(360);  // one unit a pixel
  camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  std::vector<std::shared_ptr<rt::Sprite>> sprites;
  for (int k = 0; k < 8; ++k)
    sprites.push_back(rt::Sprite::Create(Disc(32, {static_cast<uint8_t>(40 + 25 * k), 120, static_cast<uint8_t>(220 - 20 * k), 255}),
                                         rt::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32.0f / 24));
  auto material = std::make_shared<rt::Material>(nullptr);
  material->SetRenderQueue(rt::RenderQueue::Transparent);
  auto tinted = std::make_shared<rt::Material>(*material);
  tinted->SetMainColor(rt::Color(0.8f, 0.5f, 0.3f, 1));
  auto texture = Disc(16, {230, 230, 230, 255});
  auto textured = std::make_shared<rt::Material>(*material);
  textured->SetMainTexture(texture);
  auto model = std::make_shared<rt::Mesh>("model");
  model->SetVertices({{-12, -16, 0}, {-12, 0, 0}, {12, 0, 0}, {12, -16, 0}, {-12, 0, 0}, {-12, 16, 0}, {12, 16, 0}, {12, 0, 0}});
  model->SetUv({{0, 0}, {0, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0.5f}, {0, 1}, {1, 1}, {1, 0.5f}});
  model->SetColors32(std::vector<rt::Color32>(8, rt::Color32(255, 255, 255, 255)));
  model->SetSubMeshCount(2);
  model->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  model->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
  for (int i = 0; i < 5000; ++i) {
    rt::GameObject* g = rt::GameObject::Create("thing");
    g->GetTransform()->SetPosition({Uniform(random, -640, 640), Uniform(random, -360, 360), Uniform(random, 0, 50)});
    rt::Renderer* r = nullptr;
    if (i % 5 != 4) {
      auto* s = g->AddComponent<rt::SpriteRenderer>();
      s->SetSprite(sprites[static_cast<size_t>(i % 8)]);
      s->SetSharedMaterial(material);
      r = s;
    } else {
      g->AddComponent<rt::MeshFilter>()->SetSharedMesh(model);
      auto* m = g->AddComponent<rt::MeshRenderer>();
      m->SetSharedMaterials({textured, tinted});
      r = m;
    }
    r->SetSortingLayerID(rt::SortingLayer::Layers()[static_cast<size_t>(i % 10)].id);
    r->SetSortingOrder(random.Next(0, 100));
  }
  world.Step();
  camera->Render();
  for (auto _ : state) {
    rt::ResetRasterPixelCount();
    camera->Render();
  }
  state.counters["pixels"] = static_cast<double>(rt::RasterPixelCount());
  rt::SortingLayer::Reset();
  rt::Screen::Reset();
}
BENCHMARK(BM_Picture1280x720Of5000SpritesAndMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
