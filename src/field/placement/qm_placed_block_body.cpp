#include "field/placement/qm_placed_block_body.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/constants.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"

RT_ROOT_RECORD(QmPlacedBlockBody, RT_FIELD(Colour), RT_FIELD(Height))
RT_COMPONENT(QmPlacedBlockBody)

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
// The footprint in the field's tilt (the tile grid's rotation), centred on the origin, in the
// body's own space.
std::array<rt::Vector3, 4> WindowFootprint(const QmPlacementObject& owner) {
  const float w = static_cast<float>(std::max(1, owner.IsFlip() ? owner.PlaceHeight : owner.PlaceWidth)) * Constants::TILE_SIZE_X;
  const float h = static_cast<float>(std::max(1, owner.IsFlip() ? owner.PlaceWidth : owner.PlaceHeight)) * Constants::TILE_SIZE_Y;
  const rt::Quaternion tilt = rt::Quaternion::Euler(60, 0, 45);
  const rt::Vector3 corners[4] = {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
  std::array<rt::Vector3, 4> out;
  for (int i = 0; i < 4; ++i) {
    out[i] = tilt * corners[i];
    out[i].z = 0;
  }
  return out;
}

}  // namespace

bool QmPlacedBlockBody::Covers(const rt::Ray& ray) const {
  const auto* filter = GetComponent<rt::MeshFilter>();
  const std::shared_ptr<rt::Mesh> mesh = filter ? filter->SharedMesh() : nullptr;
  if (!mesh || mesh->Vertices().empty()) return true;
  // The faces lie in the body's own plane z = 0: where the ray crosses it, inside a face.
  const rt::Transform* t = GetTransform();
  const rt::Vector3 o = t->InverseTransformPoint(ray.origin);
  const rt::Vector3 d = t->InverseTransformPoint(ray.origin + ray.direction) - o;
  if (std::fabs(d.z) < 1e-6f) return false;
  const rt::Vector3 at = o + d * (-o.z / d.z);
  const std::vector<rt::Vector3>& v = mesh->Vertices();
  const std::vector<int>& tri = mesh->Triangles();
  auto side = [&](const rt::Vector3& a, const rt::Vector3& b) {
    return (b.x - a.x) * (at.y - a.y) - (b.y - a.y) * (at.x - a.x);
  };
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    const rt::Vector3 &a = v[tri[i]], &b = v[tri[i + 1]], &c = v[tri[i + 2]];
    const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

QmPlacementObject* QmPlacedBlockBody::Owner() {
  if (QmPlacementObject* kept = owner_.Get()) {
    const rt::Transform* t = GetTransform();
    bool same = true;
    for (size_t i = 0; same && i < ownerChain_.size(); ++i) {
      same = t->Parent() == ownerChain_[i];
      t = t->Parent();
    }
    if (same && t == kept->GetTransform()) return kept;
  }
  QmPlacementObject* found = GetComponentInParent<QmPlacementObject>(true);
  owner_ = rt::Ref<QmPlacementObject>(found);
  ownerChain_.clear();
  if (found)
    for (const rt::Transform* t = GetTransform(); t != found->GetTransform(); t = t->Parent())
      ownerChain_.push_back(t->Parent());
  return found;
}

void QmPlacedBlockBody::LateUpdate() {
  QmPlacementObject* owner = Owner();
  if (!owner) return;
  const bool inWindow = owner->SpawnType() == QmFieldDepthChecker::eQmSpawnType::UI;
  const rt::Color tint = owner->FieldVisibleColor * owner->InGameVisibleColor;
  if (owner->MyCoord() != lastCoord_ || owner->IsFlip() != lastFlip_ || inWindow != lastInWindow_ || tint != lastTint_)
    Rebuild();
  // Nothing of this can change until the owner sets one of them or a parent above moves, and
  // either wakes the body.
  owner->WatchDrawnState(*this);
  rt::SetLateUpdateAsleep(*this, true);
}

void QmPlacedBlockBody::Rebuild() {
  QmPlacementObject* owner = Owner();
  auto* filter = GetComponent<rt::MeshFilter>();
  if (!owner || !filter) return;
  lastCoord_ = owner->MyCoord();
  lastFlip_ = owner->IsFlip();
  lastInWindow_ = owner->SpawnType() == QmFieldDepthChecker::eQmSpawnType::UI;
  lastTint_ = owner->FieldVisibleColor * owner->InGameVisibleColor;
  const rt::Color32 colour = (Colour.ToColor() * lastTint_).ToColor32();
  // A copy shown in a window stands on no field tile: its footprint is the field's tilted tile
  // shape around its own origin, so the window can fit and clip it wherever it is.
  const bool inWindow = owner->SpawnType() == QmFieldDepthChecker::eQmSpawnType::UI;
  std::array<rt::Vector3, 4> local;
  if (inWindow) local = WindowFootprint(*owner);
  const std::array<rt::Vector3, 4>& p = inWindow ? local : owner->GetPositionForFlatTile();
  const rt::Vector3 up{0, Height, 0};
  std::array<rt::Vector3, 4> base;
  if (inWindow) {
    for (int i = 0; i < 4; ++i) base[i] = rt::Vector3{p[i].x, p[i].y, 0};
  } else {
    // The footprint's world corners in the body's own space: a flipped owner mirrors its
    // children, and the block must still stand on the tiles, with the slant of its wall.
    const rt::Transform* t = GetTransform();
    const float z = t->Position().z;
    for (int i = 0; i < 4; ++i) {
      base[i] = t->InverseTransformPoint({p[i].x, p[i].y, z});
      base[i].z = 0;
    }
  }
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
  // The footprint's winding: a side whose outward normal points up the screen is behind the
  // top and the front sides, which cover it whole, so it is not drawn.
  float winding = 0;
  for (int i = 0; i < 4; ++i) winding += base[i].x * base[(i + 1) % 4].y - base[(i + 1) % 4].x * base[i].y;
  for (size_t i = 0; i < sides.size(); ++i) {
    const std::array<rt::Vector3, 4>& q = sides[i].second;
    const float outwardY = winding > 0 ? -(q[1].x - q[0].x) : (q[1].x - q[0].x);
    if (outwardY > 0) continue;
    quad(q, Shade(colour, i < 2 ? 0.55f : 0.75f));
  }
  quad({base[0] + up, base[1] + up, base[2] + up, base[3] + up}, colour);
  auto mesh = std::make_shared<rt::Mesh>("block");
  mesh->SetVertices(v);
  mesh->SetColors32(c);
  mesh->SetTriangles(t);
  filter->SetSharedMesh(std::move(mesh));
  // The touch target is the drawn blocks' rectangle, from the foot of the front corner to the
  // top of the back one, over each body of the object (a food table's empty one too), so it
  // holds whichever is shown; Covers trims its empty corners. A copy in a window is never touched.
  if (auto* box = owner->GetComponent<rt::BoxCollider>(); box && !inWindow) {
    const rt::Transform* t = owner->GetTransform();
    rt::Vector3 lo{1e9f, 1e9f, 0}, hi{-1e9f, -1e9f, 0};
    for (QmPlacedBlockBody* body : owner->GetComponentsInChildren<QmPlacedBlockBody>(true)) {
      const auto* drawn = body->GetComponent<rt::MeshFilter>();
      if (body->Owner() != owner || !drawn || !drawn->SharedMesh()) continue;
      for (const rt::Vector3& corner : drawn->SharedMesh()->Vertices()) {
        const rt::Vector3 at = t->InverseTransformPoint(body->GetTransform()->TransformPoint(corner));
        lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), 0};
        hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), 0};
      }
    }
    if (lo.x <= hi.x) {
      box->SetCenter((lo + hi) * 0.5f);
      box->SetSize({std::max(0.5f, hi.x - lo.x), std::max(0.5f, hi.y - lo.y), 4.0f});
    }
  }
  if (auto* renderer = GetComponent<rt::MeshRenderer>(); renderer && !renderer->SharedMaterial())
    renderer->SetSharedMaterial(BodyMaterial());
  // Drawn art carries the rectangle a window frames its object by (the crafting list's close-up);
  // the block's is its own bounds, kept with its footprint.
  if (!inWindow) {
    if (owner->GetNGUIDrawRectInfo(eNGUIRectKind::Large, false)) {
      owner->SetNGUIDrawRectByBound(eNGUIRectKind::Large);
    } else {
      owner->GetNGUIDrawRectInfo(eNGUIRectKind::Large, true);
    }
  }
}
