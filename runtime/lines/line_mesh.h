#pragma once
// The geometry of drawn lines: each segment becomes a quad whose width is a number of pixels
// on a camera's target, built in world space against the camera's view as it is now and then
// carried into the space of the line's object. A camera that moves later does not rebuild it.

#include <cstdint>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Camera;
class Mesh;
struct Bounds;
}  // namespace rt

namespace rt::lines {

enum class LineType {
  Discrete,    // each pair of points is one segment: n / 2 segments
  Continuous,  // each point joins the next: n - 1 segments
};

int SegmentCount(LineType type, int pointCount);

// A camera's mapping between world points and its target's pixels, read once.
class ViewMapping {
 public:
  explicit ViewMapping(const rt::Camera& camera);
  // x, y in pixels of the target; z the distance along the camera's forward.
  rt::Vector3 ToScreen(rt::Vector3 world) const;
  rt::Vector3 ToWorld(rt::Vector3 screen) const;
  bool Orthographic() const { return orthographic_; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  const rt::Rect& PixelRect() const { return rect_; }
  const rt::Matrix4x4& ToViewMatrix() const { return toView_; }
  const rt::Matrix4x4& ToWorldMatrix() const { return toWorld_; }
  // View units one pixel spans at distance 1 (perspective) or anywhere (orthographic).
  float UnitsPerPixel() const { return rect_.height > 0 ? 2 * halfHeight_ / rect_.height : 0; }
  // True when ToScreen maps every point of `other` to the same bits: the values it reads match
  // bit for bit (the inverse, toWorld, is not compared).
  bool SameScreenMapping(const ViewMapping& other) const;

 private:
  rt::Matrix4x4 toView_, toWorld_;
  rt::Rect rect_;
  bool orthographic_;
  float halfHeight_;  // orthographic: half the view height; perspective: tan of half the angle
  float aspect_;
  float near_, far_;
};

// Whether any of the box's corners maps inside the view's target and depth range (corners behind a
// perspective camera do not count).
bool BoundsInView(const rt::Bounds& bounds, const ViewMapping& view);

struct LineMeshInput {
  const std::vector<rt::Vector3>* worldPoints = nullptr;
  LineType type = LineType::Discrete;
  const std::vector<rt::Color32>* colors = nullptr;  // per segment; missing ones are white
  float widthPixels = 1;
  rt::Matrix4x4 worldToMesh = rt::Matrix4x4::Identity();
};

// Four vertices per segment (colour of the segment, UVs 0..1 across and along), two
// triangles for each that shows on the target: segments of zero length on the screen and
// segments with an end behind a perspective camera get none.
void BuildLineMesh(const LineMeshInput& input, const ViewMapping& view, rt::Mesh& mesh);

}  // namespace rt::lines
