/*
 * Projects world points onto a camera's target and turns point lists into flat quads facing that
 * camera. A ViewMapping copies the camera's values when constructed, so its results do not follow
 * later changes of the camera. BuildLineMesh takes the matrices and the pixel size from it, widens
 * each segment in view space and replaces the mesh's content. BoundsInView sends a box through the
 * same mapping and compares the result with the target and the depth range.
 */
#include "runtime/lines/line_mesh.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/same_bits.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/transform.h"

namespace rt::lines {

int SegmentCount(LineType type, int pointCount) {
  // Without this, an empty continuous list would give -1, which BuildLineMesh would turn into a
  // huge vertex count.
  if (pointCount < 2) return 0;
  // Five points make 5 / 2 = 2 discrete segments, the last point left over, or 4 continuous ones.
  return type == LineType::Discrete ? pointCount / 2 : pointCount - 1;
}

ViewMapping::ViewMapping(const rt::Camera& camera)
    : rect_(camera.PixelRect()),
      orthographic_(camera.Orthographic()),
      aspect_(camera.Aspect()),
      near_(camera.NearClipPlane()),
      far_(camera.FarClipPlane()) {
  const rt::Transform* t = camera.GetTransform();
  // A unit scale keeps view-space lengths equal to world lengths, so a scaled camera object does
  // not change line widths.
  toWorld_ = rt::Matrix4x4::TRS(t->Position(), t->Rotation(), rt::Vector3::One());  // scale is not used
  toView_ = toWorld_.Inverse();
  halfHeight_ = orthographic_ ? camera.OrthographicSize()
                              : std::tan(camera.FieldOfView() * 0.5f * 3.14159265f / 180.0f);
}

bool ViewMapping::SameScreenMapping(const ViewMapping& other) const {
  using rt::SameBits;
  // ToScreen does not read near and far, but BoundsInView does: matching views give the same
  // answer for the same box.
  return SameBits(toView_, other.toView_) && orthographic_ == other.orthographic_ && SameBits(rect_, other.rect_) &&
         SameBits(halfHeight_, other.halfHeight_) && SameBits(aspect_, other.aspect_) && SameBits(near_, other.near_) &&
         SameBits(far_, other.far_);
}

rt::Vector3 ViewMapping::ToScreen(rt::Vector3 world) const {
  const rt::Vector3 v = toView_.MultiplyPoint3x4(world);
  float scale = halfHeight_;
  // The absolute value keeps points behind the camera from flipping, and the floor avoids dividing
  // by zero at z 0. The returned z keeps its sign, which is how callers tell behind from in front.
  if (!orthographic_) scale *= std::max(std::fabs(v.z), 1e-12f);
  // Orthographic example: half height 5, aspect 2 and view x 5 give 5 / 20 + 0.5 = 0.75, which is
  // pixel 150 on a target 200 wide starting at 0.
  const float vx = v.x / (2 * scale * aspect_) + 0.5f;
  const float vy = v.y / (2 * scale) + 0.5f;
  return {rect_.x + vx * rect_.width, rect_.y + vy * rect_.height, v.z};
}

// Tests the rectangle around the projected corners, so a box that fills the view counts even when
// all its corners fall outside. A box can also pass when only that rectangle, not its own outline,
// touches the target.
bool BoundsInView(const rt::Bounds& b, const ViewMapping& view) {
  const rt::Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
  float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  bool any = false;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the high side of x, y and z: i = 5 is (hi.x, lo.y, hi.z).
    const rt::Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    const rt::Vector3 s = view.ToScreen(corner);
    if (!view.Orthographic() && s.z <= 0) continue;  // behind a perspective camera
    // The first counted corner sets the ranges; starting from the zeros would pull pixel (0, 0)
    // and depth 0 into them.
    if (!any) {
      minX = maxX = s.x;
      minY = maxY = s.y;
      minZ = maxZ = s.z;
      any = true;
      continue;
    }
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    minZ = std::min(minZ, s.z), maxZ = std::max(maxZ, s.z);
  }
  if (!any) return false;
  const rt::Rect& r = view.PixelRect();
  return maxX >= r.x && minX <= r.x + r.width && maxY >= r.y && minY <= r.y + r.height &&
         maxZ >= view.NearClip() && minZ <= view.FarClip();
}

// Undoes ToScreen for points in front of the camera. Under perspective, z 0 gives the camera's own
// position whatever x and y are.
rt::Vector3 ViewMapping::ToWorld(rt::Vector3 screen) const {
  const float vx = rect_.width != 0 ? (screen.x - rect_.x) / rect_.width : 0;
  const float vy = rect_.height != 0 ? (screen.y - rect_.y) / rect_.height : 0;
  float scale = halfHeight_;
  if (!orthographic_) scale *= screen.z;
  return toWorld_.MultiplyPoint3x4({(vx - 0.5f) * 2 * scale * aspect_, (vy - 0.5f) * 2 * scale, screen.z});
}

namespace {

// Uses the top three rows and no perspective divide, so the matrix has to be affine.
inline rt::Vector3 Point(const rt::Matrix4x4& a, const rt::Vector3& p) {
  return {a.m[0][0] * p.x + a.m[0][1] * p.y + a.m[0][2] * p.z + a.m[0][3],
          a.m[1][0] * p.x + a.m[1][1] * p.y + a.m[1][2] * p.z + a.m[1][3],
          a.m[2][0] * p.x + a.m[2][1] * p.y + a.m[2][2] * p.z + a.m[2][3]};
}

// A direction in the view plane (z 0) carried by the linear part.
inline rt::Vector3 PlaneDirection(const rt::Matrix4x4& a, float x, float y) {
  return {a.m[0][0] * x + a.m[0][1] * y, a.m[1][0] * x + a.m[1][1] * y, a.m[2][0] * x + a.m[2][1] * y};
}

}  // namespace

// Works in the camera's view space: the pixel offset across a segment is a fixed view-space
// offset at each end (scaled by the end's distance under a perspective camera), so each
// segment costs two point transforms and two direction transforms.
void BuildLineMesh(const LineMeshInput& in, const ViewMapping& view, rt::Mesh& mesh) {
  // A null point list acts as an empty one, and the mesh ends up with no geometry.
  static const std::vector<rt::Vector3> kNone;
  const std::vector<rt::Vector3>& pts = in.worldPoints ? *in.worldPoints : kNone;
  const int segments = SegmentCount(in.type, static_cast<int>(pts.size()));
  const size_t vertexCount = static_cast<size_t>(segments) * 4;
  std::vector<rt::Vector3> vertices(vertexCount);
  std::vector<rt::Vector2> uv(vertexCount);
  std::vector<rt::Color32> colors(vertexCount);
  std::vector<int> triangles(static_cast<size_t>(segments) * 6);
  size_t tri = 0;
  const bool perspective = !view.Orthographic();
  const float upp = view.UnitsPerPixel();
  // Half the width at distance 1. With an orthographic half height of 5 on 1000 pixels, a pixel is
  // 0.01 units, so a 4 pixel line gets 0.02. Negative widths become 0.
  const float halfUnits = std::max(0.0f, in.widthPixels) * 0.5f * upp;
  const float minLength = 1e-6f * upp;
  const rt::Matrix4x4& toView = view.ToViewMatrix();
  const rt::Matrix4x4 viewToMesh = in.worldToMesh * view.ToWorldMatrix();
  const int step = in.type == LineType::Discrete ? 2 : 1;
  const rt::Color32 white{255, 255, 255, 255};
  for (int s = 0; s < segments; ++s) {
    const size_t at = static_cast<size_t>(s) * 4;
    const rt::Color32 c = in.colors && static_cast<size_t>(s) < in.colors->size() ? (*in.colors)[static_cast<size_t>(s)] : white;
    colors[at] = colors[at + 1] = colors[at + 2] = colors[at + 3] = c;
    uv[at] = {0, 0};
    uv[at + 1] = {0, 1};
    uv[at + 2] = {1, 1};
    uv[at + 3] = {1, 0};
    const rt::Vector3 va = Point(toView, pts[static_cast<size_t>(s * step)]);
    const rt::Vector3 vb = Point(toView, pts[static_cast<size_t>(s * step + 1)]);
    const rt::Vector3 ma = Point(viewToMesh, va);
    // Stacking the four vertices on one point keeps segment s at vertex 4 * s, while writing no
    // triangles leaves it undrawn.
    if (perspective && (va.z <= 0 || vb.z <= 0)) {  // an end behind the camera
      vertices[at] = vertices[at + 1] = vertices[at + 2] = vertices[at + 3] = ma;
      continue;
    }
    const float ka = perspective ? 1 / va.z : 1.0f, kb = perspective ? 1 / vb.z : 1.0f;
    // Dividing by z puts both ends on the plane at distance 1, so this is the direction as seen on
    // the screen.
    const float dx = vb.x * kb - va.x * ka, dy = vb.y * kb - va.y * ka;  // on the screen, in view units
    const float len = std::sqrt(dx * dx + dy * dy);
    // A segment pointing straight at the camera has no direction across it, and dividing by its
    // length would give unusable vertices.
    if (len <= minLength) {
      vertices[at] = vertices[at + 1] = vertices[at + 2] = vertices[at + 3] = ma;
      continue;
    }
    // The direction turned by 90 degrees: a segment running right gets an offset straight up.
    const float nx = -dy / len * halfUnits, ny = dx / len * halfUnits;
    const rt::Vector3 mb = Point(viewToMesh, vb);
    // Scaling by each end's own distance cancels the perspective shrink, so both ends look equally
    // wide.
    const rt::Vector3 oa = PlaneDirection(viewToMesh, nx, ny) * (perspective ? va.z : 1.0f);
    const rt::Vector3 ob = perspective ? PlaneDirection(viewToMesh, nx, ny) * vb.z : oa;
    vertices[at] = ma - oa;
    vertices[at + 1] = ma + oa;
    vertices[at + 2] = mb + ob;
    vertices[at + 3] = mb - ob;
    const int v = static_cast<int>(at);
    // For a segment running right this goes lower left, upper left, upper right: clockwise as the
    // camera sees it.
    triangles[tri] = v;
    triangles[tri + 1] = v + 1;
    triangles[tri + 2] = v + 2;
    triangles[tri + 3] = v;
    triangles[tri + 4] = v + 2;
    triangles[tri + 5] = v + 3;
    tri += 6;
  }
  // The list was sized as if every segment showed; the unused tail of zeros is cut off.
  triangles.resize(tri);
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetUv(std::move(uv));
  mesh.SetColors32(std::move(colors));
  mesh.SetTriangles(std::move(triangles));
}

}  // namespace rt::lines
