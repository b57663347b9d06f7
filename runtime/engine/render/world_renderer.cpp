#include "runtime/engine/render/world_renderer.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/base/signal.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"

namespace rt {
namespace {

constexpr float kDegToRad = 0.017453292f;

struct Ids {
  int mainTex = Shader::PropertyToID("_MainTex");
  int color = Shader::PropertyToID("_Color");
  int tintColor = Shader::PropertyToID("_TintColor");
  int blend = Shader::PropertyToID("_BlendMode");
  int clipRange[2] = {Shader::PropertyToID("_ClipRange0"), Shader::PropertyToID("_ClipRange1")};
  int clipArgs[2] = {Shader::PropertyToID("_ClipArgs0"), Shader::PropertyToID("_ClipArgs1")};
};
const Ids& I() {
  static const Ids ids;
  return ids;
}

Connection*& Hook() {
  static Connection* hook = nullptr;
  return hook;
}

std::vector<WorldRenderer::ItemSource>& Sources() {
  static std::vector<WorldRenderer::ItemSource> sources;
  return sources;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// The block's value of a property over the material's.
bool VectorOf(const MaterialPropertyBlock& block, const Material* m, int id, Vector4& out) {
  if (block.HasVector(id)) {
    out = block.GetVector(id);
    return true;
  }
  if (m && m->HasVector(id)) {
    out = m->GetVector(id);
    return true;
  }
  return false;
}

RasterTexture TextureOf(const Texture* texture) {
  RasterTexture t;
  if (!texture || !texture->IsAlive()) return t;
  const std::vector<Color32>* pixels = nullptr;
  if (auto* t2 = dynamic_cast<const Texture2D*>(texture)) pixels = &t2->GetPixels32();
  if (auto* rtex = dynamic_cast<const RenderTexture*>(texture)) pixels = &rtex->Pixels();
  if (!pixels || pixels->size() != static_cast<size_t>(texture->Width()) * texture->Height()) return t;
  t.pixels = pixels->data();
  t.width = texture->Width();
  t.height = texture->Height();
  t.repeat = texture->WrapMode() == TextureWrapMode::Repeat;
  t.point = texture->GetFilterMode() == FilterMode::Point;
  t.version = texture->UpdateCount();
  return t;
}

// The state a renderer's material and block give, and the tint they put over vertex colours.
// `fallback` is the texture drawn when neither the block nor the material has one.
RasterState StateOf(const Renderer& r, const Material* m, const Texture* fallback, Color& tint) {
  const MaterialPropertyBlock& block = r.PropertyBlock();
  RasterState s;
  std::shared_ptr<Texture> texture = block.GetTexture(I().mainTex);
  if (!texture && m) texture = m->GetTexture(I().mainTex);
  s.texture = TextureOf(texture ? texture.get() : fallback);
  s.blend = WorldRenderer::BlendOf(m);
  tint = Color::White();
  Vector4 v;
  if (VectorOf(block, m, I().color, v)) tint = Times(tint, FromVector(v));
  if (VectorOf(block, m, I().tintColor, v)) tint = Times(tint, FromVector(v));
  for (int k = 0; k < 2; ++k) {
    Vector4 range, args;
    if (!VectorOf(block, m, I().clipRange[k], range)) continue;
    if (!VectorOf(block, m, I().clipArgs[k], args)) args = {1000, 1000, 0, 1};
    RasterClip& c = s.clips[s.clipCount++];
    c = {range.x, range.y, range.z, range.w, args.x, args.y, args.z, args.w};
  }
  return s;
}

RasterVertex VertexAt(const ViewMapping& view, Vector3 world, float u, float v, Color c) {
  const Vector3 p = view.ToTarget(world);
  RasterVertex out;
  out.x = p.x;
  out.y = p.y;
  out.w = view.ortho ? 1.0f : p.z;
  out.u = u;
  out.v = v;
  out.c = c;
  out.wx = world.x;
  out.wy = world.y;
  return out;
}

bool InFront(const ViewMapping& view, const RasterVertex& v) { return view.ortho || v.w > view.nearClip; }

// A renderer's drawing as read from the scene: its state and its shapes on the target
// (triangles and quads, in drawing order).
struct PreparedShapes {
  RasterState state;
  std::vector<RasterVertex> corners;
  std::vector<uint8_t> sides;  // 3 or 4 corners a shape
  void Add(const RasterVertex* v, int n) {
    corners.insert(corners.end(), v, v + n);
    sides.push_back(static_cast<uint8_t>(n));
  }
};

void DrawShapes(const DrawItem& item, const DrawPass& pass) {
  const auto* shapes = static_cast<const PreparedShapes*>(item.prepared.get());
  if (!shapes) return;
  const RasterVertex* v = shapes->corners.data();
  for (uint8_t n : shapes->sides) {
    if (n == 4) {
      RasterQuad(v, shapes->state, pass.raster);
    } else {
      RasterTriangle(v[0], v[1], v[2], shapes->state, pass.raster);
    }
    v += n;
  }
}

// Keeps the shapes for the rows and describes them: the box round their corners and one piece.
void Keep(DrawItem& item, const DrawPass& pass, std::shared_ptr<PreparedShapes> shapes, DrawPieces* pieces) {
  const PixelBox area{pass.raster.x0, pass.raster.y0, pass.raster.x1, pass.raster.y1};
  item.box = {};
  if (!shapes->corners.empty()) {
    float minX = shapes->corners[0].x, maxX = minX, minY = shapes->corners[0].y, maxY = minY;
    // A corner that is not a number may land anywhere: the box is then the whole area.
    bool finite = true;
    for (const RasterVertex& v : shapes->corners) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
      finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
    }
    item.box = finite ? PixelBox::Around(minX, minY, maxX, maxY, area) : area;
  }
  if (pieces && !item.box.Empty()) {
    PieceHash h;
    h.Add(shapes->state);
    static_assert(sizeof(RasterVertex) == 11 * sizeof(float), "a corner is its floats alone, no padding");
    h.AddBytes(shapes->sides.data(), shapes->sides.size());
    h.AddBytes(shapes->corners.data(), shapes->corners.size() * sizeof(RasterVertex));
    pieces->push_back({item.box, h.h});
  }
  item.prepared = std::move(shapes);
}

void PrepareMeshPart(DrawItem& item, const DrawPass& pass, DrawPieces* pieces) {
  auto shapes = std::make_shared<PreparedShapes>();
  const auto* r = static_cast<const MeshRenderer*>(item.what);
  const auto* filter = r->GetComponent<MeshFilter>();
  if (!filter || !filter->SharedMesh()) return Keep(item, pass, std::move(shapes), pieces);
  const Mesh& mesh = *filter->SharedMesh();
  const Material* material = r->SharedMaterials()[static_cast<size_t>(item.part)].get();
  Color tint;
  shapes->state = StateOf(*r, material, nullptr, tint);
  const std::vector<Vector3>& positions = mesh.Vertices();
  const std::vector<Vector2>& uv = mesh.Uv();
  const std::vector<Color32>& colors = mesh.Colors32();
  const bool hasUv = uv.size() == positions.size(), hasColors = colors.size() == positions.size();
  const Matrix4x4& toWorld = r->GetTransform()->LocalToWorldMatrix();
  const std::vector<int>& tris = mesh.GetTriangles(item.part);
  shapes->corners.reserve(tris.size());
  shapes->sides.reserve(tris.size() / 3);
  // Only the vertices the sub-mesh uses are carried to the target.
  static thread_local std::vector<RasterVertex> verts;
  static thread_local std::vector<uint8_t> done;
  verts.resize(positions.size());
  done.assign(positions.size(), 0);
  auto vertex = [&](int i) -> const RasterVertex& {
    if (!done[static_cast<size_t>(i)]) {
      const Color c = hasColors ? Times(colors[static_cast<size_t>(i)].ToColor(), tint) : tint;
      const Vector2 t = hasUv ? uv[static_cast<size_t>(i)] : Vector2{};
      verts[static_cast<size_t>(i)] = VertexAt(*pass.view, toWorld.MultiplyPoint3x4(positions[static_cast<size_t>(i)]), t.x, t.y, c);
      done[static_cast<size_t>(i)] = 1;
    }
    return verts[static_cast<size_t>(i)];
  };
  for (size_t k = 0; k + 2 < tris.size(); k += 3) {
    const int a = tris[k], b = tris[k + 1], c = tris[k + 2];
    // Two triangles a-b-c, a-c-d (in either listing) make a quad, which may take the fast path.
    if (k + 5 < tris.size()) {
      const int p = tris[k + 3], q = tris[k + 4], s = tris[k + 5];
      int d = -1;
      if (p == a && q == c) d = s;
      else if (p == c && s == a) d = q;
      if (d >= 0 && d != b) {
        const RasterVertex quad[4] = {vertex(a), vertex(b), vertex(c), vertex(d)};
        if (InFront(*pass.view, quad[0]) && InFront(*pass.view, quad[1]) && InFront(*pass.view, quad[2]) &&
            InFront(*pass.view, quad[3]))
          shapes->Add(quad, 4);
        k += 3;
        continue;
      }
    }
    const RasterVertex tri[3] = {vertex(a), vertex(b), vertex(c)};
    if (InFront(*pass.view, tri[0]) && InFront(*pass.view, tri[1]) && InFront(*pass.view, tri[2])) shapes->Add(tri, 3);
  }
  Keep(item, pass, std::move(shapes), pieces);
}

void AddQuadAt(const ViewMapping& view, PreparedShapes& shapes, const Vector3 corners[4], const Rect& uv, Color c) {
  // Corners: lower left, upper left, upper right, lower right.
  const RasterVertex quad[4] = {VertexAt(view, corners[0], uv.x, uv.y, c),
                                VertexAt(view, corners[1], uv.x, uv.y + uv.height, c),
                                VertexAt(view, corners[2], uv.x + uv.width, uv.y + uv.height, c),
                                VertexAt(view, corners[3], uv.x + uv.width, uv.y, c)};
  for (const RasterVertex& v : quad)
    if (!InFront(view, v)) return;
  shapes.Add(quad, 4);
}

void PrepareSprite(DrawItem& item, const DrawPass& pass, DrawPieces* pieces) {
  auto shapes = std::make_shared<PreparedShapes>();
  const auto* r = static_cast<const SpriteRenderer*>(item.what);
  const Sprite& sprite = *r->GetSprite();
  Color tint;
  shapes->state = StateOf(*r, r->SharedMaterial().get(), sprite.GetTexture().get(), tint);
  const rt::Bounds local = sprite.GetBounds();
  float x0 = local.center.x - local.extents.x, x1 = local.center.x + local.extents.x;
  float y0 = local.center.y - local.extents.y, y1 = local.center.y + local.extents.y;
  Rect uv = sprite.TextureRectUv();
  // A flip mirrors the quad about the pivot: its sides trade places and the texture runs the
  // other way across them.
  if (r->FlipX()) {
    const float left = -x1, right = -x0;
    x0 = left;
    x1 = right;
    uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  }
  if (r->FlipY()) {
    const float bottom = -y1, top = -y0;
    y0 = bottom;
    y1 = top;
    uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  }
  const Matrix4x4& m = r->GetTransform()->LocalToWorldMatrix();
  const Vector3 corners[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}),
                              m.MultiplyPoint3x4({x1, y1, 0}), m.MultiplyPoint3x4({x1, y0, 0})};
  AddQuadAt(*pass.view, *shapes, corners, uv, Times(r->Color(), tint));
  Keep(item, pass, std::move(shapes), pieces);
}

float ParticleHalfSide(const ParticleSystem& ps) {
  const Vector3 s = ps.GetTransform()->LossyScale();
  return 0.5f * ps.StartSize() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void PrepareParticles(DrawItem& item, const DrawPass& pass, DrawPieces* pieces) {
  auto shapes = std::make_shared<PreparedShapes>();
  const auto* r = static_cast<const ParticleSystemRenderer*>(item.what);
  if (const auto* ps = r->GetComponent<ParticleSystem>()) {
    Color tint;
    shapes->state = StateOf(*r, r->SharedMaterial().get(), nullptr, tint);
    const float h = ParticleHalfSide(*ps);
    const Vector3 centre = r->GetTransform()->Position();
    const Vector3 right = pass.view->rotation * Vector3{h, 0, 0}, up = pass.view->rotation * Vector3{0, h, 0};
    const Vector3 corners[4] = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
    AddQuadAt(*pass.view, *shapes, corners, {0, 0, 1, 1}, Times(ps->StartColor(), tint));
  }
  Keep(item, pass, std::move(shapes), pieces);
}

// The bounds reach into the view (a perspective box reaching behind the camera counts).
bool Visible(const ViewMapping& view, const rt::Bounds& b) {
  if (view.ortho) {
    // An affine map: the box's centre and the reach of its extents along each row.
    const Vector3 c = view.ToTarget(b.center), e = b.extents;
    auto reach = [&](const Vector3& r) { return std::fabs(r.x) * e.x + std::fabs(r.y) * e.y + std::fabs(r.z) * e.z; };
    const float rx = reach(view.row[0]), ry = reach(view.row[1]), rz = reach(view.row[2]);
    if (c.z + rz < view.nearClip || c.z - rz > view.farClip) return false;
    return c.x + rx >= view.view.x && c.x - rx <= view.view.x + view.view.width && c.y + ry >= view.view.y &&
           c.y - ry <= view.view.y + view.view.height;
  }
  const Vector3 lo = b.Min(), hi = b.Max();
  float minX = std::numeric_limits<float>::infinity(), minY = std::numeric_limits<float>::infinity(), maxX = -std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();
  float minZ = std::numeric_limits<float>::infinity(), maxZ = -std::numeric_limits<float>::infinity();
  bool behind = false;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const float depth = view.Depth(corner);
    minZ = std::min(minZ, depth);
    maxZ = std::max(maxZ, depth);
    if (!view.ortho && depth <= view.nearClip) {
      behind = true;
      continue;
    }
    const Vector3 p = view.ToTarget(corner);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (maxZ < view.nearClip || minZ > view.farClip) return false;
  if (behind) return true;
  return maxX >= view.view.x && minX <= view.view.x + view.view.width && maxY >= view.view.y &&
         minY <= view.view.y + view.view.height;
}

void CollectRenderers(Camera& camera, const ViewMapping& view, std::vector<DrawItem>& items) {
  const std::vector<Renderer*>& all = KindRegistry<Renderer>::Items();
  for (size_t i = 0; i < all.size(); ++i) {
    Renderer* r = all[i];
    if (!r->IsAlive() || !r->IsActiveAndEnabled() || !camera.Culls(r->GetGameObject()->Layer())) continue;
    DrawItem item;
    item.draw = &DrawShapes;
    item.bandSafe = true;
    item.sortingLayer = SortingLayer::GetLayerValueFromID(r->SortingLayerID());
    item.sortingOrder = r->SortingOrder();
    item.what = r;
    rt::Bounds bounds;
    if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
      const auto* filter = mr->GetComponent<MeshFilter>();
      const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
      if (!mesh || mesh->VertexCount() == 0) continue;
      bounds = mr->GetBounds();
      if (!Visible(view, bounds)) continue;
      item.distance = view.ortho ? view.Depth(bounds.center) : (bounds.center - view.position).Magnitude();
      item.prepare = &PrepareMeshPart;
      const auto& materials = mr->SharedMaterials();
      for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        if (sub >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(sub)]) continue;
        if (mesh->GetTriangles(sub).empty()) continue;
        DrawItem part = item;
        part.part = sub;
        part.renderQueue = materials[static_cast<size_t>(sub)]->RenderQueueValue();
        part.sequence = static_cast<int64_t>(i) * 256 + std::min(sub, 255);
        items.push_back(part);
      }
      continue;
    }
    if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
      if (!sr->GetSprite()) continue;
      bounds = sr->GetBounds();
      item.prepare = &PrepareSprite;
    } else if (auto* pr = dynamic_cast<ParticleSystemRenderer*>(r)) {
      const auto* ps = pr->GetComponent<ParticleSystem>();
      if (!ps || !ps->IsAlive(false)) continue;
      const float h = ParticleHalfSide(*ps);
      bounds = rt::Bounds(pr->GetTransform()->Position(), {2 * h, 2 * h, 2 * h});
      item.prepare = &PrepareParticles;
    } else {
      continue;
    }
    if (!Visible(view, bounds)) continue;
    item.distance = view.ortho ? view.Depth(bounds.center) : (bounds.center - view.position).Magnitude();
    const Material* m = r->SharedMaterial().get();
    item.renderQueue = m ? m->RenderQueueValue() : RenderQueue::Transparent;
    item.sequence = static_cast<int64_t>(i) * 256;
    items.push_back(item);
  }
}

}  // namespace

void PieceHash::Add(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Add(static_cast<uint64_t>(bits));
}

void PieceHash::Add(const Color& c) {
  Add(c.r);
  Add(c.g);
  Add(c.b);
  Add(c.a);
}

void PieceHash::Add(const RasterState& s) {
  const RasterTexture& t = s.texture;
  Add(t.pixels);
  Add(t.version);
  Add(static_cast<uint64_t>(t.width) << 32 | static_cast<uint32_t>(t.height));
  Add(static_cast<uint64_t>(t.repeat) << 1 | static_cast<uint64_t>(t.point));
  Add(static_cast<uint64_t>(s.blend));
  Add(static_cast<uint64_t>(s.clipCount));
  for (int i = 0; i < s.clipCount; ++i) {
    const RasterClip& c = s.clips[i];
    for (float v : {c.cx, c.cy, c.ix, c.iy, c.sharpX, c.sharpY, c.sin, c.cos}) Add(v);
  }
}

void PieceHash::AddBytes(const void* data, size_t bytes) {
  constexpr uint64_t kMul = 0x9fb21c651e98df25ull;
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t lane[4] = {h, h ^ 0x2545f4914f6cdd1dull, h ^ 0x94d049bb133111ebull, h ^ 0xbf58476d1ce4e5b9ull};
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    for (int k = 0; k < 4; ++k) {
      uint64_t word;
      std::memcpy(&word, p + i + 8 * k, sizeof word);
      lane[k] = (lane[k] ^ word) * kMul;
      lane[k] ^= lane[k] >> 29;
    }
  }
  for (; i + 8 <= bytes; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    lane[0] = (lane[0] ^ word) * kMul;
    lane[0] ^= lane[0] >> 29;
  }
  uint64_t tail = 0;
  if (i < bytes) std::memcpy(&tail, p + i, bytes - i);
  h = lane[0];
  Add(tail);
  Add(static_cast<uint64_t>(bytes));
  Add(lane[1]);
  Add(lane[2]);
  Add(lane[3]);
}

ViewMapping ViewMapping::Of(const Camera& camera) {
  ViewMapping m;
  const Transform* t = camera.GetTransform();
  m.ortho = camera.Orthographic();
  m.position = t->Position();
  m.rotation = t->Rotation();
  m.toCamera = Quaternion::Inverse(m.rotation);
  m.view = camera.PixelRect();
  const float aspect = camera.Aspect();
  m.spanY = 2 * camera.OrthographicSize();
  m.spanX = m.spanY * aspect;
  m.tanY = std::tan(camera.FieldOfView() * 0.5f * kDegToRad);
  m.tanX = m.tanY * aspect;
  m.nearClip = camera.NearClipPlane();
  m.farClip = camera.FarClipPlane();
  // Rows of the world-to-camera rotation, scaled to pixels, and where world 0 lands.
  const Vector3 right = m.rotation * Vector3{1, 0, 0}, up = m.rotation * Vector3{0, 1, 0};
  const Vector3 forward = m.rotation * Vector3{0, 0, 1};
  m.row[0] = right * (m.view.width / m.spanX);
  m.row[1] = up * (m.view.height / m.spanY);
  m.row[2] = forward;
  m.offset = {m.view.x + 0.5f * m.view.width - Vector3::Dot(m.row[0], m.position),
              m.view.y + 0.5f * m.view.height - Vector3::Dot(m.row[1], m.position), -Vector3::Dot(m.row[2], m.position)};
  return m;
}

float ViewMapping::Depth(Vector3 world) const { return Vector3::Dot(row[2], world) + offset.z; }

Vector3 ViewMapping::ToTarget(Vector3 world) const {
  if (ortho)
    return {Vector3::Dot(row[0], world) + offset.x, Vector3::Dot(row[1], world) + offset.y,
            Vector3::Dot(row[2], world) + offset.z};
  const Vector3 local = toCamera * (world - position);
  float vx, vy;
  if (ortho) {
    vx = local.x / spanX + 0.5f;
    vy = local.y / spanY + 0.5f;
  } else {
    const float z = std::fabs(local.z) > 1e-12f ? local.z : 1e-12f;
    vx = 0.5f + local.x / (2 * z * tanX);
    vy = 0.5f + local.y / (2 * z * tanY);
  }
  return {view.x + vx * view.width, view.y + vy * view.height, local.z};
}

void WorldRenderer::Install() {
  static Connection hook;
  if (hook.Connected()) return;
  hook = Camera::AddDrawHook([](Camera& c, DrawTarget& t) { Draw(c, t); });
  Hook() = &hook;
}

bool WorldRenderer::Installed() { return Hook() && Hook()->Connected(); }

void WorldRenderer::AddItemSource(ItemSource source) {
  auto& all = Sources();
  if (source && std::find(all.begin(), all.end(), source) == all.end()) all.push_back(source);
}

bool WorldRenderer::Less(const DrawItem& a, const DrawItem& b) {
  if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.distance != b.distance) return a.distance > b.distance;
  if (a.group != b.group) return a.group < b.group;
  return a.sequence < b.sequence;
}

std::vector<DrawItem> WorldRenderer::Collect(Camera& camera) {
  std::vector<DrawItem> items;
  const ViewMapping view = ViewMapping::Of(camera);
  CollectRenderers(camera, view, items);
  for (ItemSource source : Sources()) source(camera, items);
  std::sort(items.begin(), items.end(), &Less);
  return items;
}

void WorldRenderer::Prepare(Camera& camera, DrawTarget& target, PreparedCamera& out, bool pieces) {
  out.camera = &camera;
  out.target = &target;
  out.items.clear();
  out.pieces.clear();
  out.bandSafe = true;
  out.area = {};
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  out.area = target.Area();
  if (out.area.Empty()) return;
  out.items = Collect(camera);
  out.view = ViewMapping::Of(camera);
  DrawPass whole;
  whole.camera = &camera;
  whole.target = &target;
  whole.view = &out.view;
  whole.raster = {target.pixels->data(), target.width, out.area.x0, out.area.y0, out.area.x1, out.area.y1};
  static uint64_t unknown = 0;
  for (DrawItem& item : out.items) {
    item.firstPiece = static_cast<uint32_t>(out.pieces.size());
    if (item.prepare) {
      item.prepare(item, whole, pieces ? &out.pieces : nullptr);
    } else {
      // Nothing says what it draws or where: anywhere, and new every frame.
      item.box = out.area;
      if (pieces) out.pieces.push_back({out.area, ++unknown});
    }
    item.pieceCount = static_cast<uint32_t>(out.pieces.size()) - item.firstPiece;
    out.bandSafe = out.bandSafe && item.bandSafe;
  }
}

void WorldRenderer::DrawBox(const PreparedCamera& prepared, const PixelBox& box) {
  const PixelBox cut = box.Intersect(prepared.area);
  if (cut.Empty()) return;
  DrawPass pass;
  pass.camera = prepared.camera;
  pass.target = prepared.target;
  pass.view = &prepared.view;
  pass.raster = {prepared.target->pixels->data(), prepared.target->width, cut.x0, cut.y0, cut.x1, cut.y1,
                 prepared.area.x0, prepared.area.x1};
  for (const DrawItem& item : prepared.items)
    if (item.draw && item.box.Overlaps(cut)) item.draw(item, pass);
}

// Prepared items are drawn in bands on a few threads when every one of them is band-safe; an
// item that reads the scene while it draws keeps the whole picture on this thread, with the
// same pixels.
void WorldRenderer::Draw(Camera& camera, DrawTarget& target) {
  PreparedCamera prepared;
  Prepare(camera, target, prepared, false);
  if (prepared.area.Empty()) return;
  if (!prepared.bandSafe) {
    DrawBox(prepared, prepared.area);
    return;
  }
  RenderBands::Draw(prepared.area.y0, prepared.area.y1, [&](int y0, int y1) {
    DrawBox(prepared, {prepared.area.x0, y0, prepared.area.x1, y1});
  });
}

int WorldRenderer::BlendModeId() { return I().blend; }

BlendMode WorldRenderer::BlendOf(const Material* material) {
  if (!material || !material->HasFloat(I().blend)) return BlendMode::Alpha;
  const int mode = static_cast<int>(std::lround(material->GetFloat(I().blend)));
  return mode >= 0 && mode <= 3 ? static_cast<BlendMode>(mode) : BlendMode::Alpha;
}

}  // namespace rt
