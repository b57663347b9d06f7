#pragma once
// A drawn line: a component on its own object (with a MeshFilter and a MeshRenderer), so it can
// be parented, hidden (its object switched off) and destroyed like any object. Points, colours
// (one per segment), width in pixels, material and sorting are set first; Draw builds the mesh
// once against the package's camera (runtime/lines/lines.h), and again only when asked.
//
// Draw space: points go through `Matrix()`, then through the draw transform when one is set
// (its local-to-world), else they are world points. Draw depth orders lines drawn from screen
// points: a deeper line lies nearer the camera, so it covers shallower ones.
// Dynamic visibility: while on, the line's renderer is switched off in every frame its bounds
// lie outside the package camera's view, and on again when they come back; colours stay as set.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/lines/line_mesh.h"

namespace rt {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace rt

namespace rt::lines {

class Line final : public rt::Component {
 public:
  // A new object named `name` carrying the line.
  static Line* Make(std::string name, std::vector<rt::Vector2> points, std::shared_ptr<rt::Material> material,
                    float widthPixels, LineType type = LineType::Discrete);
  static Line* Make(std::string name, std::vector<rt::Vector3> points, std::shared_ptr<rt::Material> material,
                    float widthPixels, LineType type = LineType::Discrete);
  // Destroys the line's object (and so its mesh) at once; `line` reads null afterwards.
  static void Destroy(Line*& line);

  bool Is2D() const { return is2D_; }
  // The points, to change in place before the next Draw (the set made with).
  std::vector<rt::Vector2>& Points2() { return points2_; }
  std::vector<rt::Vector3>& Points3() { return points3_; }
  int PointCount() const;
  LineType Type() const { return type_; }
  void SetType(LineType type) { type_ = type; }
  int SegmentCount() const { return lines::SegmentCount(type_, PointCount()); }

  // One colour per segment. A list of another length is applied as far as it goes (a warning
  // is logged); segments without a colour keep theirs.
  void SetColors(const std::vector<rt::Color>& colors);
  void SetColor(rt::Color color);
  const std::vector<rt::Color32>& Colors() const { return colors_; }

  float LineWidth() const { return width_; }
  void SetLineWidth(float pixels) { width_ = pixels; }
  std::shared_ptr<rt::Material> GetMaterial() const;
  void SetMaterial(std::shared_ptr<rt::Material> material);
  // The object's layer (which cameras see it).
  int Layer() const;
  void SetLayer(int layer);
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int SortingOrder() const;
  void SetSortingOrder(int order);
  int DrawDepth() const { return drawDepth_; }
  void SetDrawDepth(int depth) { drawDepth_ = depth; }
  rt::Transform* DrawTransform() const;
  void SetDrawTransform(rt::Transform* transform) { drawTransform_ = transform; }
  const rt::Matrix4x4& Matrix() const { return matrix_; }
  void SetMatrix(const rt::Matrix4x4& m) { matrix_ = m; }

  // Builds the mesh now; false (the mesh emptied, a warning logged) when there is no camera.
  bool Draw();
  // Drawn since made (the mesh holds the points of the last Draw).
  bool IsDrawn() const { return drawn_; }

  void SetDynamicVisibility(bool on);
  bool DynamicVisibility() const { return dynamic_; }

  rt::MeshRenderer* Renderer() const;
  std::shared_ptr<rt::Mesh> GetMesh() const;
  rt::MeshFilter* Filter() const;

 protected:
  void OnDestroy() override;

 private:
  friend class LineVisibility;
  // The object's renderer and filter, looked for again only when its components' stamp moves:
  // the visibility pass asks for them every frame.
  void KeepParts() const;
  mutable uint64_t partsStamp_ = 0;
  mutable rt::MeshRenderer* renderer_ = nullptr;
  mutable rt::MeshFilter* filter_ = nullptr;

  bool is2D_ = false;
  std::vector<rt::Vector2> points2_;
  std::vector<rt::Vector3> points3_;
  LineType type_ = LineType::Discrete;
  std::vector<rt::Color32> colors_;
  float width_ = 1;
  int drawDepth_ = 0;
  rt::Ref<rt::Transform> drawTransform_;
  rt::Matrix4x4 matrix_ = rt::Matrix4x4::Identity();
  bool drawn_ = false;
  bool dynamic_ = false;
  std::shared_ptr<rt::Mesh> mesh_;  // the line's own, shared with its MeshFilter
  std::vector<rt::Vector3> world_;  // scratch of Draw
  // The visibility pass's last answer and what it was made of: the pass's view (its stamp, 0 for
  // none), the filter's mesh's bounds and the placement, which are all the renderer's world
  // bounds are made of.
  struct Seen {
    uint64_t view = 0;
    rt::Bounds local;
    rt::Matrix4x4 toWorld;
    bool shown = false;
  };
  Seen seen_;
};

}  // namespace rt::lines
