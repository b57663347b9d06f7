#pragma once
// A small world for the world renderer's tests and picture, in world units around (0, 0)
// (about 64 across and 48 high): sprites, a nine-slice panel built as a mesh (the way the
// sprite toolkit hands its sliced sprites over), a model of two sub-meshes with a material each,
// a particle system, lines as a mesh of thin quads with a colour per segment (the way the line
// package draws them), in several sorting layers.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/render/world_renderer.h"

namespace world_sample {

inline std::shared_ptr<rt::Texture2D> Texture(int w, int h, auto pixel) {
  auto t = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  std::vector<rt::Color32> px(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = pixel(x, y);
  t->SetPixels32(px);
  t->Apply();
  t->SetWrapMode(rt::TextureWrapMode::Clamp);
  return t;
}

inline std::shared_ptr<rt::Material> MaterialOf(std::shared_ptr<rt::Texture2D> tex, rt::Color tint,
                                                rt::BlendMode blend = rt::BlendMode::Alpha) {
  auto m = std::make_shared<rt::Material>(nullptr);
  m->SetRenderQueue(rt::RenderQueue::Transparent);
  if (tex) m->SetMainTexture(std::move(tex));
  m->SetMainColor(tint);
  m->SetFloat(rt::WorldRenderer::BlendModeId(), static_cast<float>(blend));
  return m;
}

inline rt::GameObject* Object(const char* name, rt::Vector3 at) {
  rt::GameObject* go = rt::GameObject::Create(name);
  go->GetTransform()->SetPosition(at);
  return go;
}

// A nine-slice mesh of w x h units whose corners keep `border` units of the texture's `edge`
// texels (of `side`).
inline std::shared_ptr<rt::Mesh> NineSlice(float w, float h, float border, int edge, int side) {
  const float xs[4] = {-w / 2, -w / 2 + border, w / 2 - border, w / 2};
  const float ys[4] = {-h / 2, -h / 2 + border, h / 2 - border, h / 2};
  const float e = static_cast<float>(edge) / side;
  const float us[4] = {0, e, 1 - e, 1};
  std::vector<rt::Vector3> v;
  std::vector<rt::Vector2> uv;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      v.push_back({xs[i], ys[j], 0});
      uv.push_back({us[i], us[j]});
    }
  std::vector<int> tris;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const int a = j * 4 + i, b = a + 4, c = a + 5, d = a + 1;  // lower left, upper left, upper right, lower right
      tris.insert(tris.end(), {a, b, c, a, c, d});
    }
  auto mesh = std::make_shared<rt::Mesh>("nine-slice");
  mesh->SetVertices(v);
  mesh->SetUv(uv);
  mesh->SetTriangles(tris);
  return mesh;
}

// A polyline as thin quads, one colour per segment.
inline std::shared_ptr<rt::Mesh> Lines(const std::vector<rt::Vector2>& points, float width,
                                       const std::vector<rt::Color32>& colors) {
  std::vector<rt::Vector3> v;
  std::vector<rt::Color32> c;
  std::vector<int> tris;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const rt::Vector2 a = points[i], b = points[i + 1], d = (b - a).Normalized();
    const rt::Vector2 n{-d.y * width / 2, d.x * width / 2};
    const int base = static_cast<int>(v.size());
    v.insert(v.end(), {{a.x - n.x, a.y - n.y, 0}, {a.x + n.x, a.y + n.y, 0}, {b.x + n.x, b.y + n.y, 0}, {b.x - n.x, b.y - n.y, 0}});
    c.insert(c.end(), 4, colors[i % colors.size()]);
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<rt::Mesh>("lines");
  mesh->SetVertices(v);
  mesh->SetColors32(c);
  mesh->SetTriangles(tris);
  return mesh;
}

// The scene; sorting layers "Ground", "Objects" and "Effects" are registered when missing.
inline void Build() {
  for (const char* layer : {"Ground", "Objects", "Effects"})
    if (!rt::SortingLayer::Exists(layer)) rt::SortingLayer::Register(layer);
  // Ground: a checker of tiles, 40 units across.
  auto checker = Texture(8, 8, [](int x, int y) {
    return ((x / 4 + y / 4) % 2) ? rt::Color32(70, 120, 60, 255) : rt::Color32(90, 150, 75, 255);
  });
  checker->SetFilterMode(rt::FilterMode::Point);
  {
    auto* r = Object("ground", {0, 0, 5})->AddComponent<rt::SpriteRenderer>();
    r->SetSprite(rt::Sprite::Create(checker, rt::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 8.0f / 40));
    r->SetSortingLayerName("Ground");
  }
  // Sprites: discs with a soft edge, one flipped, tinted by their colour, in the objects layer.
  auto arrow = Texture(16, 16, [](int x, int y) {
    const float dx = x - 7.5f, dy = y - 7.5f, r = std::sqrt(dx * dx + dy * dy);
    const uint8_t a = static_cast<uint8_t>(std::clamp((7.5f - r) * 128.0f, 0.0f, 255.0f));
    return x < 8 ? rt::Color32(250, 220, 60, a) : rt::Color32(240, 90, 40, a);
  });
  const rt::Vector3 spots[3] = {{-22, 12, 0}, {-14, 10, 0}, {-18, 4, 0}};
  for (int i = 0; i < 3; ++i) {
    auto* r = Object("sprite", spots[i])->AddComponent<rt::SpriteRenderer>();
    r->SetSprite(rt::Sprite::Create(arrow, rt::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 16.0f / 10));
    r->SetSortingLayerName("Objects");
    r->SetSortingOrder(i);
    r->SetFlipX(i == 1);
    if (i == 2) r->SetColor(rt::Color(0.6f, 0.8f, 1, 1));
  }
  // The sliced panel: a dark 3-texel frame kept at 2 units while the middle stretches.
  auto frame = Texture(12, 12, [](int x, int y) {
    const bool edge = x < 3 || y < 3 || x > 8 || y > 8;
    return edge ? rt::Color32(60, 40, 30, 255) : rt::Color32(230, 210, 170, 230);
  });
  frame->SetFilterMode(rt::FilterMode::Point);
  {
    rt::GameObject* go = Object("sliced", {12, 12, 0});
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(NineSlice(24, 12, 2, 3, 12));
    auto* r = go->AddComponent<rt::MeshRenderer>();
    r->SetSharedMaterial(MaterialOf(frame, rt::Color::White()));
    r->SetSortingLayerName("Objects");
  }
  // The model: a body and a roof, one sub-mesh and one material each.
  {
    auto mesh = std::make_shared<rt::Mesh>("house");
    mesh->SetVertices({{-6, -5, 0}, {-6, 3, 0}, {6, 3, 0}, {6, -5, 0}, {-8, 3, 0}, {0, 9, 0}, {8, 3, 0}});
    mesh->SetColors32({{255, 255, 255, 255}, {200, 200, 200, 255}, {200, 200, 200, 255}, {255, 255, 255, 255},
                       {255, 255, 255, 255}, {255, 200, 200, 255}, {255, 255, 255, 255}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6}, 1);
    rt::GameObject* go = Object("model", {16, -8, 0});
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<rt::MeshRenderer>();
    r->SetSharedMaterials({MaterialOf(nullptr, rt::Color(0.85f, 0.75f, 0.55f, 1)),
                           MaterialOf(nullptr, rt::Color(0.7f, 0.15f, 0.15f, 1))});
    r->SetSortingLayerName("Objects");
  }
  // Particles: soft dots in their start colour, added over what lies below.
  auto dot = Texture(16, 16, [](int x, int y) {
    const float dx = x - 7.5f, dy = y - 7.5f, d = std::sqrt(dx * dx + dy * dy) / 8;
    return rt::Color32(255, 255, 255, static_cast<uint8_t>(std::clamp(1 - d, 0.0f, 1.0f) * 255));
  });
  const rt::Vector3 sparks[3] = {{-4, -10, 0}, {0, -6, 0}, {4, -12, 0}};
  const rt::Color colours[3] = {{1, 0.6f, 0.2f, 1}, {0.4f, 0.8f, 1, 1}, {1, 1, 0.5f, 1}};
  for (int i = 0; i < 3; ++i) {
    rt::GameObject* go = Object("particles", sparks[i]);
    auto* ps = go->AddComponent<rt::ParticleSystem>();
    ps->SetStartSize(8);
    ps->SetStartColor(colours[i]);
    auto* r = go->AddComponent<rt::ParticleSystemRenderer>();
    r->SetSharedMaterial(MaterialOf(dot, rt::Color::White(), rt::BlendMode::Additive));
    r->SetSortingLayerName("Effects");
  }
  // Lines: a zig-zag with a colour per segment, over everything.
  {
    rt::GameObject* go = Object("lines", {0, 0, 0});
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(
        Lines({{-28, -20}, {-20, -12}, {-12, -20}, {-4, -12}, {4, -20}, {12, -14}, {28, -20}}, 1.2f,
              {{255, 60, 60, 255}, {255, 200, 40, 255}, {60, 220, 90, 255}, {60, 140, 255, 255}, {200, 80, 255, 255}}));
    auto* r = go->AddComponent<rt::MeshRenderer>();
    r->SetSharedMaterial(MaterialOf(nullptr, rt::Color::White()));
    r->SetSortingLayerName("Effects");
    r->SetSortingOrder(10);
  }
}

// The main camera: orthographic, 48 units high, at z -10.
inline rt::Camera* MainCamera() {
  rt::GameObject* go = Object("Main Camera", {0, 0, -10});
  go->SetTag("MainCamera");
  auto* c = go->AddComponent<rt::Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(24);
  c->SetClearFlags(rt::CameraClearFlags::SolidColor);
  c->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1});
  return c;
}

// A second camera in the upper right quarter, closer in on the model and the panel.
inline rt::Camera* DetailCamera() {
  rt::GameObject* go = Object("Detail Camera", {14, 2, -10});
  auto* c = go->AddComponent<rt::Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(12);
  c->SetRect(rt::Rect(0.68f, 0.64f, 0.3f, 0.33f));
  c->SetDepth(1);
  c->SetClearFlags(rt::CameraClearFlags::SolidColor);
  c->SetBackgroundColor({0.3f, 0.3f, 0.35f, 1});
  return c;
}

}  // namespace world_sample
