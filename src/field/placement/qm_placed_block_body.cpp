#include "field/placement/qm_placed_block_body.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/transform.h"

namespace {
rt::Color32 Shade(rt::Color32 c, float f) {
  return rt::Color32(static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f), c.a);
}
std::shared_ptr<rt::Material> BodyMaterial() {
  static std::weak_ptr<rt::Material> shared;
  if (auto m = shared.lock()) return m;
  auto m = std::make_shared<rt::Material>(nullptr);
  m->SetRenderQueue(rt::RenderQueue::Transparent);
  m->SetMainColor(rt::Color::White());
  m->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
  shared = m;
  return m;
}
}  // namespace

void QmPlacedBlockBody::LateUpdate() {
  QmPlacementObject* owner = GetComponentInParent<QmPlacementObject>(true);
  if (!owner) return;
  if (owner->MyCoord() == lastCoord_ && owner->IsFlip() == lastFlip_) return;
  Rebuild();
}

void QmPlacedBlockBody::Rebuild() {
  QmPlacementObject* owner = GetComponentInParent<QmPlacementObject>(true);
  auto* filter = GetComponent<rt::MeshFilter>();
  if (!owner || !filter) return;
  lastCoord_ = owner->MyCoord();
  lastFlip_ = owner->IsFlip();
  const std::array<rt::Vector3, 4>& p = owner->GetPositionForFlatTile();
  const rt::Vector3 origin = GetTransform()->Position();
  const rt::Vector3 up{0, Height, 0};
  std::array<rt::Vector3, 4> base;
  for (int i = 0; i < 4; ++i) base[i] = rt::Vector3{p[i].x - origin.x, p[i].y - origin.y, 0};
  std::vector<std::pair<float, std::array<rt::Vector3, 4>>> sides;
  for (int i = 0; i < 4; ++i) {
    const rt::Vector3 a = base[i], b = base[(i + 1) % 4];
    sides.push_back({(a.y + b.y) / 2, {a, b, b + up, a + up}});
  }
  // Faces further up the screen lie further back.
  std::sort(sides.begin(), sides.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<rt::Vector3> v;
  std::vector<rt::Color32> c;
  std::vector<int> t;
  auto quad = [&](const std::array<rt::Vector3, 4>& q, rt::Color32 colour) {
    const int b = static_cast<int>(v.size());
    v.insert(v.end(), q.begin(), q.end());
    c.insert(c.end(), 4, colour);
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  };
  for (size_t i = 0; i < sides.size(); ++i) quad(sides[i].second, Shade(Colour, i < 2 ? 0.55f : 0.75f));
  quad({base[0] + up, base[1] + up, base[2] + up, base[3] + up}, Colour);
  auto mesh = std::make_shared<rt::Mesh>("block");
  mesh->SetVertices(v);
  mesh->SetColors32(c);
  mesh->SetTriangles(t);
  filter->SetSharedMesh(std::move(mesh));
  // The touch target covers the footprint's middle.
  if (auto* box = owner->GetComponent<rt::BoxCollider>()) {
    const rt::Vector3 mid = (p[0] + p[2]) * 0.5f - owner->GetTransform()->Position();
    box->SetCenter({mid.x, mid.y + Height * 0.5f, 0});
    box->SetSize({std::max(0.5f, std::fabs(p[1].x - p[3].x)), std::max(0.5f, Height + 0.4f), 4.0f});
  }
  if (auto* renderer = GetComponent<rt::MeshRenderer>(); renderer && !renderer->SharedMaterial())
    renderer->SetSharedMaterial(BodyMaterial());
}

void RegisterSamplePlacementTemplates() {
  struct Sample {
    const char* name;
    eQmFieldObjectKind kind;
    rt::Color32 colour;
    float height;
    bool seat = false;  // a seat spot the avatar sits on when the piece is tapped
  };
  // The sample catalogue's furniture, produce and wall items, drawn as blocks.
  static const Sample samples[] = {
      {"obj_021", eQmFieldObjectKind::Furniture_Floor, {196, 120, 80, 255}, 0.9f},
      {"obj_022", eQmFieldObjectKind::Furniture_Floor, {90, 130, 190, 255}, 0.7f, true},
      {"obj_023", eQmFieldObjectKind::Furniture_Floor, {120, 170, 90, 255}, 1.3f},
      {"obj_024", eQmFieldObjectKind::Furniture_Floor, {220, 190, 90, 255}, 0.6f, true},
      {"obj_025", eQmFieldObjectKind::Furniture_Floor, {150, 100, 160, 255}, 1.1f},
      {"obj_026", eQmFieldObjectKind::Furniture_Floor, {170, 60, 70, 255}, 0.04f},
      {"obj_027", eQmFieldObjectKind::Furniture_Floor, {70, 120, 130, 255}, 0.04f},
      {"obj_028", eQmFieldObjectKind::Furniture_Floor, {110, 80, 60, 255}, 1.6f},
      {"obj_029", eQmFieldObjectKind::Furniture_Floor, {230, 130, 60, 255}, 0.8f},
      {"obj_030", eQmFieldObjectKind::Furniture_Floor, {100, 100, 110, 255}, 1.0f},
      {"obj_031", eQmFieldObjectKind::Produce_Static, {110, 80, 50, 255}, 0.15f},
      {"obj_032", eQmFieldObjectKind::Produce_Static, {90, 160, 60, 255}, 0.5f},
      {"obj_033", eQmFieldObjectKind::Produce_Static, {200, 60, 60, 255}, 0.4f},
      {"obj_034", eQmFieldObjectKind::Produce_Static, {240, 200, 70, 255}, 0.4f},
      {"obj_035", eQmFieldObjectKind::Produce_Static, {60, 140, 70, 255}, 1.4f},
      {"obj_039", eQmFieldObjectKind::Furniture_Wall, {200, 200, 220, 255}, 0.8f},
      {"obj_040", eQmFieldObjectKind::Furniture_Floor, {160, 140, 110, 255}, 0.9f},
  };
  for (const Sample& s : samples) {
    QmPlacementTemplates::Register(s.name, [s] {
      auto* go = rt::GameObject::Create(s.name);
      go->SetActive(false);
      auto* object = go->AddComponent<QmPlacementObject>();
      object->ObjectKind = s.kind;
      auto* box = go->AddComponent<rt::BoxCollider>();
      box->SetSize({0.8f, 0.8f, 4.0f});
      auto* draw = rt::GameObject::Create("Draw");
      draw->GetTransform()->SetParent(go->GetTransform(), false);
      draw->AddComponent<rt::MeshFilter>();
      draw->AddComponent<rt::MeshRenderer>();
      auto* body = draw->AddComponent<QmPlacedBlockBody>();
      body->Colour = s.colour;
      body->Height = s.height;
      object->MyDrawObject = draw;
      if (s.seat) {
        auto* seat = rt::GameObject::Create("Seat");
        seat->GetTransform()->SetParent(go->GetTransform(), false);
        auto* spot = seat->AddComponent<QmFieldActionCtrl>();
        spot->ActionType = QmFieldActionCtrl::eActionType::TargetToAttach;
        spot->animStateName = "sitchairstart01";
        object->overDrawObjects.emplace_back(seat);
      }
      // Furniture is drawn by the field camera only, on the layer the edit controls use too.
      if (const int layer = rt::LayerMask::NameToLayer("BuildObject"); layer >= 0) go->SetLayerRecursively(layer);
      return go;
    });
  }
}
