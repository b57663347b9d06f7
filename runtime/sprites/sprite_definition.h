#pragma once
// One sprite of a collection: its quad (or complex mesh) in local units, where it sits in its
// texture, its material, and what colliders and sliced or tiled sprites read of it.
//
// Corners of a plain quad are stored bottom-left, bottom-right, top-left, top-right (positions
// and uvs 0..3); indices 0..5 make its two triangles. Bounds are (centre, size) pairs: `bounds`
// of the trimmed quad, `untrimmedBounds` of the image before transparent edges were cut away.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector4.h"

namespace rt {
class Material;
}

namespace rt::sprites {

// A mesh record shared by every sprite showing one definition; the game fills the slot and
// owns the record's mesh (DestroyMesh releases it).
class SharedMeshRecord {
 public:
  virtual ~SharedMeshRecord() = default;
  virtual void DestroyMesh() = 0;
};

// How the image was turned when it was packed: None is upright; the other two are stored a
// quarter turn one way or the other (their uvs run along y).
enum class SpriteFlip { None = 0, Rotated = 1, RotatedBack = 2 };

enum class SpritePhysics { Physics3D = 0, Physics2D = 1 };

// Unset leaves the sprite's own collider alone; Box sizes a box from `colliderVertices`
// (centre, half extents).
enum class SpriteColliderType { Unset = 0, None = 1, Box = 2 };

struct SpriteDefinition {
  std::string name;

  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  std::vector<Vector3> normals;   // empty, or one per position
  std::vector<Vector4> tangents;  // empty, or one per position

  std::array<Vector3, 2> boundsData{};           // centre, size
  std::array<Vector3, 2> untrimmedBoundsData{};  // centre, size
  Vector2 texelSize;                             // local units per texel

  std::shared_ptr<rt::Material> material;
  std::shared_ptr<rt::Material> materialInst;  // the material in use (a copy or the same)
  int materialId = 0;

  SpriteFlip flipped = SpriteFlip::None;
  SpritePhysics physicsEngine = SpritePhysics::Physics3D;
  SpriteColliderType colliderType = SpriteColliderType::Unset;
  std::vector<Vector3> colliderVertices;  // Box: centre, half extents

  // The quad was replaced by a mesh of its own (positions and indices beyond one quad).
  bool complexGeometry = false;

  // Extra free-form geometry drawn with its own material by sub-geometry sprites.
  std::vector<Vector3> subPositions;
  std::vector<Vector2> subUvs;
  std::vector<int> subIndices;
  std::shared_ptr<rt::Material> subMaterial;

  // Pixels of the image in its texture (origin top-left), for tools and pixel-exact drawing.
  int regionX = 0, regionY = 0, regionW = 0, regionH = 0;

  std::shared_ptr<SharedMeshRecord> meshInfo;

  // A definition without a name is a hole in the collection (a removed sprite).
  bool Valid() const { return !name.empty(); }
  bool HasSubGeometry() const { return !subPositions.empty() && !subUvs.empty() && !subIndices.empty(); }
  bool IsQuad() const { return positions.size() == 4 && !complexGeometry; }

  rt::Bounds GetBounds() const { return {boundsData[0], boundsData[1]}; }
  rt::Bounds GetUntrimmedBounds() const { return {untrimmedBoundsData[0], untrimmedBoundsData[1]}; }
};

}  // namespace rt::sprites
