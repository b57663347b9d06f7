#pragma once
// Field art that is not a quad: a sprite that draws its definition's free-form sub-geometry with
// the sub-geometry material; a generator that turns stored collider triangles into a trigger mesh
// collider; and the record of one collider outline.

#include <memory>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/sprites/sprite.h"

namespace rt {
class Mesh;
}

class QmTk2dSubGeometrySprite : public rt::sprites::Sprite {
 public:
  bool IsHaveSubGeometry() const;
  int GetNumSubVertices() const;
  int GetNumSubIndices() const;
  // Sub positions scaled by the sprite's scale; nothing without sub positions.
  void SetSubPositions(std::vector<rt::Vector3>& positions) const;
  void SetSubColors(std::vector<rt::Color32>& colors) const;

  // A definition without sub-geometry builds nothing and leaves the mesh as it was.
  void Build() override;
  void UpdateGeometry() override { Build(); }
  void UpdateVertices() override { Build(); }
  void UpdateColors() override { Build(); }
  void UpdateMaterial() override;
  // The sprite has no collider.
  void CreateCollider() override {}
};

struct QmTk2dSpriteColliderIsland {
  bool connected = true;
  std::vector<rt::Vector3> points;

  // A closed outline needs three points, an open one two.
  bool IsValid() const { return connected ? points.size() >= 3 : points.size() >= 2; }
  void CopyFrom(const QmTk2dSpriteColliderIsland& source) {
    connected = source.connected;
    points = source.points;
  }
  bool CompareTo(const QmTk2dSpriteColliderIsland& other) const;
};

class QmTk2dMeshColliderGenerator : public rt::Component {
 public:
  enum class eCap : int32_t { None = 0, FrontAndBack = 1, Front = 2, Back = 3 };

  std::vector<QmTk2dSpriteColliderIsland> IsLands;
  eCap polyColliderCap = eCap::FrontAndBack;
  float ColliderDepth = 0.1f;
  std::vector<rt::Vector3> colliderVertices;
  std::vector<int> colliderIndicesFwd;
  std::vector<int> colliderIndicesBack;
  bool colliderConvex = false;
  bool colliderSmoothSphereCollisions = false;
  std::shared_ptr<rt::Mesh> meshColliderMesh;
  std::vector<rt::Vector3> meshColliderPositions;

  // A trigger mesh collider of the stored triangles, on a body without gravity.
  void CreateCollider();

 protected:
  void Awake() override { CreateCollider(); }
};
