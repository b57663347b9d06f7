/*
 * Turns a list of 2D or 3D points into a mesh on a game object. Make only creates the object and
 * stores the points; Draw maps them to world space for the current camera and has BuildLineMesh
 * fill the mesh, so changed points or colours show after the next Draw. Lines with dynamic
 * visibility also join a list that is walked after late update, where each drawn line's renderer
 * is switched by whether its bounds are in view. The camera and the mesh-lines switch are settings
 * shared by the whole process.
 */
#include "runtime/lines/line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "runtime/engine/engine_hook.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/math/same_bits.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/lines.h"

namespace rt::lines {

namespace {

struct Settings {
  rt::Ref<rt::Camera> camera;
  bool meshLines = false;
};

Settings& S() {
  static Settings settings;
  return settings;
}

// Screen points lie this far beyond the near plane, less a step per level of draw depth.
constexpr float kScreenPlaneSpan = 0.256f;
constexpr float kDepthStep = 0.001f;
// Level 0 lies 0.256 beyond the near plane and level 255 lies 0.256 - 0.255 = 0.001 beyond it; one
// level more would land on the plane itself.
constexpr int kDepthLevels = 256;

// Compares exactly, without a tolerance: a matrix that is off by a rounding error counts as a real
// transform and takes the multiplying path in Draw.
bool IsIdentity(const rt::Matrix4x4& m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (m.m[r][c] != (r == c ? 1.0f : 0.0f)) return false;
  return true;
}

}  // namespace

void Lines::SetCamera(rt::Camera* camera) { S().camera = camera; }

// Falls back from the camera set by hand to the main one, then to the first of all cameras; null
// only when there is none.
rt::Camera* Lines::GetCamera() {
  if (rt::Camera* c = S().camera.Get()) return c;
  if (rt::Camera* c = rt::Camera::Main()) return c;
  std::vector<rt::Camera*> all = rt::Camera::AllCameras();
  return all.empty() ? nullptr : all.front();
}

void Lines::SetUseMeshLines(bool on) { S().meshLines = on; }
bool Lines::UseMeshLines() { return S().meshLines; }
void Lines::Reset() { S() = Settings{}; }

// The lines that follow the camera's view, checked once a frame after the cameras moved.
class LineVisibility {
 public:
  // The hook is made with the first line added. A line already listed is not added twice.
  static void Add(Line* line) {
    static rt::EngineHook hook(rt::FramePhase::AfterLateUpdate, &Run);
    hook.Ensure();
    if (std::find(List().begin(), List().end(), line) == List().end()) List().push_back(line);
  }
  static void Remove(Line* line) { std::erase(List(), line); }
  // viewStamp: the pass's stamp of `view`, under which the answer is kept; 0 asks from scratch.
  static void Apply(Line& line, const ViewMapping* view, uint64_t viewStamp = 0) {
    rt::MeshRenderer* r = line.Renderer();
    if (!r) return;
    // Without a view, as in a pass that finds no camera, the line is hidden.
    const bool show = view && Shown(line, *r, *view, viewStamp);
    if (r->Enabled() != show) r->SetEnabled(show);
  }

 private:
  static std::vector<Line*>& List() {
    static std::vector<Line*> lines;
    return lines;
  }
  static void Run() {
    if (List().empty()) return;
    rt::Camera* camera = Lines::GetCamera();
    std::optional<ViewMapping> view;
    if (camera) view.emplace(*camera);
    uint64_t stamp = 0;
    if (view) {
      // The first view raises the stamp to 1, so a pass with a view does not hand out 0, which
      // means "do not keep". A pass without a camera leaves the kept view alone: if the same
      // mapping returns, so does its stamp, and the lines' answers still hold.
      KeptView& kept = Kept();
      if (!kept.view || !kept.view->SameScreenMapping(*view)) {
        kept.view = view;
        ++kept.stamp;
      }
      stamp = kept.stamp;
    }
    // The pass walks a copy (a line may come or go meanwhile), in a buffer kept between passes.
    static std::vector<Line*> spare;
    std::vector<Line*> snapshot = std::move(spare);
    snapshot.assign(List().begin(), List().end());
    // A line not yet drawn is passed over and its renderer left as it was.
    for (Line* line : snapshot)
      if (line->IsAlive() && line->drawn_) Apply(*line, view ? &*view : nullptr, stamp);
    snapshot.clear();
    spare = std::move(snapshot);
  }
  // The renderer's world bounds in view. Under the same view the answer is taken again while
  // what MeshRenderer::GetBounds reads (the filter's mesh's bounds, the placement) holds the
  // same bits; those reads come first, as in GetBounds, so a mesh that is due is made either way.
  static bool Shown(Line& line, const rt::MeshRenderer& r, const ViewMapping& view, uint64_t viewStamp) {
    if (!viewStamp) return BoundsInView(r.GetBounds(), view);
    const rt::MeshFilter* filter = line.Filter();
    const rt::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    Line::Seen& seen = line.seen_;
    if (!mesh) {
      // No pass with a view has stamp 0, so the old answer cannot match once a mesh is back.
      seen.view = 0;
      return BoundsInView(r.GetBounds(), view);
    }
    const rt::Bounds& local = mesh->GetBounds();
    const rt::Matrix4x4& toWorld = r.GetTransform()->LocalToWorldMatrix();
    // Say the answer was kept under stamp 5: a line at rest gets it back without a new test, while
    // a view that maps otherwise (stamp 6), a moved line or changed mesh bounds leads to one.
    if (seen.view == viewStamp && rt::SameBits(seen.local, local) && rt::SameBits(seen.toWorld, toWorld)) return seen.shown;
    seen.view = viewStamp;
    seen.local = local;
    seen.toWorld = toWorld;
    seen.shown = BoundsInView(r.GetBounds(), view);
    return seen.shown;
  }
  // The last pass's view; its stamp moves when a pass's view maps otherwise.
  struct KeptView {
    std::optional<ViewMapping> view;
    uint64_t stamp = 0;
  };
  static KeptView& Kept() {
    static KeptView kept;
    return kept;
  }
};

Line* Line::Make(std::string name, std::vector<rt::Vector2> points, std::shared_ptr<rt::Material> material,
                 float widthPixels, LineType type) {
  Line* line = Make(name, std::vector<rt::Vector3>{}, std::move(material), widthPixels, type);
  // Decides which list PointCount and Draw read; points3_ stays empty for such a line.
  line->is2D_ = true;
  line->points2_ = std::move(points);
  return line;
}

Line* Line::Make(std::string name, std::vector<rt::Vector3> points, std::shared_ptr<rt::Material> material,
                 float widthPixels, LineType type) {
  rt::GameObject* go = rt::GameObject::Create(name);
  auto mesh = std::make_shared<rt::Mesh>(name);
  mesh->MarkDynamic();
  go->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = go->AddComponent<rt::MeshRenderer>();
  if (material) renderer->SetSharedMaterial(std::move(material));
  Line* line = go->AddComponent<Line>();
  // The line shares ownership of the mesh with the filter, so Draw can put it back if the filter
  // was given another.
  line->mesh_ = std::move(mesh);
  line->points3_ = std::move(points);
  line->type_ = type;
  line->width_ = widthPixels;
  return line;
}

// Destroys the whole game object, not just the component, and nulls the caller's pointer even if
// the line was already dead. Other copies of the pointer are not touched.
void Line::Destroy(Line*& line) {
  if (line && line->IsAlive()) rt::Object::DestroyImmediate(line->GetGameObject());
  line = nullptr;
}

int Line::PointCount() const { return static_cast<int>(is2D_ ? points2_.size() : points3_.size()); }

// A wrong count warns but is still applied as far as it goes: 3 colours for 5 segments set the
// first three, and the last two keep their earlier colour, or white if they had none. Surplus
// colours are ignored.
void Line::SetColors(const std::vector<rt::Color>& colors) {
  const size_t segments = static_cast<size_t>(SegmentCount());
  if (colors.size() != segments) {
    char text[160];
    std::snprintf(text, sizeof text, "Line %s: %zu colours for %zu segments", GetGameObject()->Name().c_str(),
                  colors.size(), segments);
    rt::Debug::LogWarning(text, this);
  }
  if (colors_.size() < segments) colors_.resize(segments, rt::Color32{255, 255, 255, 255});
  for (size_t i = 0; i < std::min(segments, colors.size()); ++i) colors_[i] = colors[i].ToColor32();
}

// Replaces the whole list, so unlike SetColors it also drops entries beyond the present segment
// count.
void Line::SetColor(rt::Color color) { colors_.assign(static_cast<size_t>(SegmentCount()), color.ToColor32()); }

std::shared_ptr<rt::Material> Line::GetMaterial() const {
  rt::MeshRenderer* r = Renderer();
  return r ? r->SharedMaterial() : nullptr;
}

void Line::SetMaterial(std::shared_ptr<rt::Material> material) {
  if (rt::MeshRenderer* r = Renderer()) r->SetSharedMaterial(std::move(material));
}

int Line::Layer() const { return GetGameObject()->Layer(); }
void Line::SetLayer(int layer) { GetGameObject()->SetLayer(layer); }

std::string Line::SortingLayerName() const {
  rt::MeshRenderer* r = Renderer();
  return r ? r->SortingLayerName() : "Default";
}

void Line::SetSortingLayerName(const std::string& name) {
  if (rt::MeshRenderer* r = Renderer()) r->SetSortingLayerName(name);
}

int Line::SortingOrder() const {
  rt::MeshRenderer* r = Renderer();
  return r ? r->SortingOrder() : 0;
}

void Line::SetSortingOrder(int order) {
  if (rt::MeshRenderer* r = Renderer()) r->SetSortingOrder(order);
}

rt::Transform* Line::DrawTransform() const { return drawTransform_.Get(); }

// Looks the components up again only when the object's component stamp has moved, which spares the
// visibility pass a search per line. The kept pointers are good only as long as adding or removing
// a component moves that stamp.
void Line::KeepParts() const {
  const uint64_t stamp = GetGameObject()->ComponentsStamp();
  if (stamp == partsStamp_) return;
  partsStamp_ = stamp;
  renderer_ = GetComponent<rt::MeshRenderer>();
  filter_ = GetComponent<rt::MeshFilter>();
}

rt::MeshRenderer* Line::Renderer() const {
  KeepParts();
  return renderer_;
}

rt::MeshFilter* Line::Filter() const {
  KeepParts();
  return filter_;
}

std::shared_ptr<rt::Mesh> Line::GetMesh() const { return mesh_; }

bool Line::Draw() {
  auto* filter = GetComponent<rt::MeshFilter>();
  if (!filter || !mesh_) return false;
  if (filter->SharedMesh() != mesh_) filter->SetSharedMesh(mesh_);
  rt::Mesh& mesh = *mesh_;
  rt::Camera* camera = Lines::GetCamera();
  if (!camera) {
    rt::Debug::LogWarning("Line " + GetGameObject()->Name() + ": no camera to draw against", this);
    // Emptied so that the shape built for an earlier camera does not stay on screen.
    mesh.Clear();
    return false;
  }
  const ViewMapping view(*camera);
  // With mesh lines on, 2D points are not pixels but world points at z = 0, and go through the
  // matrices like 3D ones.
  const bool screenPoints = is2D_ && !Lines::UseMeshLines();
  rt::Matrix4x4 toWorld = matrix_;
  // The line's own matrix acts first, then the draw transform. Screen points use neither.
  if (rt::Transform* t = drawTransform_.Get()) toWorld = t->LocalToWorldMatrix() * matrix_;
  world_.resize(static_cast<size_t>(PointCount()));
  if (screenPoints) {
    const int depth = std::clamp(drawDepth_, 0, kDepthLevels - 1);
    // A higher draw depth lies nearer the camera: with the near plane at 0.3, depth 10 gives 0.3 +
    // 0.256 - 0.010 = 0.546. Depths outside 0 to 255 are clamped, so 300 counts as 255.
    const float z = view.NearClip() + kScreenPlaneSpan - static_cast<float>(depth) * kDepthStep;
    for (size_t i = 0; i < points2_.size(); ++i) world_[i] = view.ToWorld({points2_[i].x, points2_[i].y, z});
  } else if (IsIdentity(toWorld)) {
    for (size_t i = 0; i < world_.size(); ++i) world_[i] = is2D_ ? rt::Vector3{points2_[i].x, points2_[i].y, 0} : points3_[i];
  } else if (is2D_) {
    for (size_t i = 0; i < points2_.size(); ++i) world_[i] = toWorld.MultiplyPoint3x4({points2_[i].x, points2_[i].y, 0});
  } else {
    for (size_t i = 0; i < points3_.size(); ++i) world_[i] = toWorld.MultiplyPoint3x4(points3_[i]);
  }
  LineMeshInput input;
  input.worldPoints = &world_;
  input.type = type_;
  input.colors = &colors_;
  input.widthPixels = width_;
  // The points are in world space but the mesh is placed by this object's transform, so the
  // inverse has to cancel that placement.
  input.worldToMesh = GetTransform()->WorldToLocalMatrix();
  BuildLineMesh(input, view, mesh);
  drawn_ = true;
  // Tested at once, without a stamp, so the renderer is right before the next pass; the answer is
  // not kept.
  if (dynamic_) LineVisibility::Apply(*this, &view);
  return true;
}

void Line::SetDynamicVisibility(bool on) {
  if (on == dynamic_) return;
  dynamic_ = on;
  if (on) {
    LineVisibility::Add(this);
    return;
  }
  LineVisibility::Remove(this);
  // The last pass may have left the renderer hidden, and no later one will show it again.
  if (rt::MeshRenderer* r = Renderer()) r->SetEnabled(true);
}

void Line::OnDestroy() {
  // The list holds plain pointers, so a line left in it would be read by the next pass after its
  // destruction.
  LineVisibility::Remove(this);
  if (mesh_) mesh_->Clear();
}

}  // namespace rt::lines
