#include "runtime/lines/line_mesh.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/transform.h"

namespace rt::lines {

int SegmentCount(LineType type, int pointCount) {
  if (pointCount < 2) return 0;
  return type == LineType::Discrete ? pointCount / 2 : pointCount - 1;
}

ViewMapping::ViewMapping(const rt::Camera& camera)
    : rect_(camera.PixelRect()),
      orthographic_(camera.Orthographic()),
      aspect_(camera.Aspect()),
      near_(camera.NearClipPlane()),
      far_(camera.FarClipPlane()) {
  const rt::Transform* t = camera.GetTransform();
  toWorld_ = rt::Matrix4x4::TRS(t->Position(), t->Rotation(), rt::Vector3::One());  // scale is not used
  toView_ = toWorld_.Inverse();
  halfHeight_ = orthographic_ ? camera.OrthographicSize()
                              : std::tan(camera.FieldOfView() * 0.5f * 3.14159265f / 180.0f);
}

rt::Vector3 ViewMapping::ToScreen(rt::Vector3 world) const {
  const rt::Vector3 v = toView_.MultiplyPoint3x4(world);
  float scale = halfHeight_;
  if (!orthographic_) scale *= std::max(std::fabs(v.z), 1e-12f);
  const float vx = v.x / (2 * scale * aspect_) + 0.5f;
  const float vy = v.y / (2 * scale) + 0.5f;
  return {rect_.x + vx * rect_.width, rect_.y + vy * rect_.height, v.z};
}

rt::Vector3 ViewMapping::ToWorld(rt::Vector3 screen) const {
  const float vx = rect_.width != 0 ? (screen.x - rect_.x) / rect_.width : 0;
  const float vy = rect_.height != 0 ? (screen.y - rect_.y) / rect_.height : 0;
  float scale = halfHeight_;
  if (!orthographic_) scale *= screen.z;
  return toWorld_.MultiplyPoint3x4({(vx - 0.5f) * 2 * scale * aspect_, (vy - 0.5f) * 2 * scale, screen.z});
}

void BuildLineMesh(const LineMeshInput& in, const ViewMapping& view, rt::Mesh& mesh) {
  static const std::vector<rt::Vector3> kNone;
  const std::vector<rt::Vector3>& pts = in.worldPoints ? *in.worldPoints : kNone;
  const int segments = SegmentCount(in.type, static_cast<int>(pts.size()));
  const size_t vertexCount = static_cast<size_t>(segments) * 4;
  std::vector<rt::Vector3> vertices(vertexCount);
  std::vector<rt::Vector2> uv(vertexCount);
  std::vector<rt::Color32> colors(vertexCount);
  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(segments) * 6);
  const float half = std::max(0.0f, in.widthPixels) * 0.5f;
  const int step = in.type == LineType::Discrete ? 2 : 1;
  for (int s = 0; s < segments; ++s) {
    const size_t at = static_cast<size_t>(s) * 4;
    const rt::Vector3& a = pts[static_cast<size_t>(s * step)];
    const rt::Vector3& b = pts[static_cast<size_t>(s * step + 1)];
    const rt::Color32 c = in.colors && static_cast<size_t>(s) < in.colors->size()
                              ? (*in.colors)[static_cast<size_t>(s)]
                              : rt::Color32{255, 255, 255, 255};
    std::fill(colors.begin() + static_cast<std::ptrdiff_t>(at), colors.begin() + static_cast<std::ptrdiff_t>(at + 4), c);
    uv[at] = {0, 0};
    uv[at + 1] = {0, 1};
    uv[at + 2] = {1, 1};
    uv[at + 3] = {1, 0};
    const rt::Vector3 sa = view.ToScreen(a), sb = view.ToScreen(b);
    const float dx = sb.x - sa.x, dy = sb.y - sa.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const bool behind = !view.Orthographic() && (sa.z <= 0 || sb.z <= 0);
    if (len <= 1e-6f || behind) {
      const rt::Vector3 m = in.worldToMesh.MultiplyPoint3x4(a);
      std::fill(vertices.begin() + static_cast<std::ptrdiff_t>(at), vertices.begin() + static_cast<std::ptrdiff_t>(at + 4), m);
      continue;
    }
    const float nx = -dy / len * half, ny = dx / len * half;
    vertices[at] = in.worldToMesh.MultiplyPoint3x4(view.ToWorld({sa.x - nx, sa.y - ny, sa.z}));
    vertices[at + 1] = in.worldToMesh.MultiplyPoint3x4(view.ToWorld({sa.x + nx, sa.y + ny, sa.z}));
    vertices[at + 2] = in.worldToMesh.MultiplyPoint3x4(view.ToWorld({sb.x + nx, sb.y + ny, sb.z}));
    vertices[at + 3] = in.worldToMesh.MultiplyPoint3x4(view.ToWorld({sb.x - nx, sb.y - ny, sb.z}));
    const int v = static_cast<int>(at);
    triangles.insert(triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetUv(std::move(uv));
  mesh.SetColors32(std::move(colors));
  mesh.SetTriangles(std::move(triangles));
}

}  // namespace rt::lines
